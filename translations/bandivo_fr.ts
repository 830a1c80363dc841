<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uses the named platform plugin.</source>
        <translation>Utilise le module de plateforme indiqué.</translation>
    </message>
    <message>
        <source>Looks for platform plugins in the folder.</source>
        <translation>Cherche les modules de plateforme dans le dossier indiqué.</translation>
    </message>
    <message>
        <source>Uses the named platform theme.</source>
        <translation>Utilise le thème de plateforme indiqué.</translation>
    </message>
    <message>
        <source>Loads the named input plugin.</source>
        <translation>Charge le module d’entrée indiqué.</translation>
    </message>
    <message>
        <source>Uses the named X display.</source>
        <translation>Utilise l’affichage X indiqué.</translation>
    </message>
    <message>
        <source>Sets the X resource name.</source>
        <translation>Définit le nom de ressource X.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s position, such as +100+50.</source>
        <translation>Définit la position de la fenêtre, par exemple +100+50.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Identique à -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s title.</source>
        <translation>Définit le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Identique à -qwindowtitle.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s icon.</source>
        <translation>Définit l’icône de la fenêtre.</translation>
    </message>
    <message>
        <source>Uses the named widget style.</source>
        <translation>Utilise le style de widgets indiqué.</translation>
    </message>
    <message>
        <source>Applies the style sheet.</source>
        <translation>Applique la feuille de style.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Restores the desktop session.</source>
        <translation>Restaure la session du bureau.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options.</source>
        <translation>Affiche cette aide avec les options propres à Qt.</translation>
    </message>
    <message>
        <source>Translates between resistor colour bands and values.</source>
        <translation>Traduit entre les bandes de couleur d’une résistance et sa valeur.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Reports at exit how many widgets were left.</source>
        <translation>Indique en quittant combien de widgets restent.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bandivo has ended.</source>
        <translation>Bandivo est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Relancer</translation>
    </message>
</context>
<context>
    <name>SelectionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>spoken in full</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandivo</source>
        <translation>Bandivo</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>Bandivo developers</source>
        <translation>Développeurs de Bandivo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close about box</source>
        <translation>Fermer la fenêtre À propos</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Version %1, free software, MIT licence</source>
        <translation>Version %1, logiciel libre, licence MIT</translation>
    </message>
    <message>
        <source>Internet: %1</source>
        <translation>Internet&#xa0;: %1</translation>
    </message>
    <message>
        <source>by Bandivo developers</source>
        <translation>par les développeurs de Bandivo</translation>
    </message>
    <message>
        <source>Mail on the Internet: %1</source>
        <translation>Courriel sur Internet&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TBandivo</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Multiplier band cannot have a value greater than 6</source>
        <translation>La bande multiplicatrice ne peut pas avoir une valeur supérieure à 6</translation>
    </message>
    <message>
        <source>First band cannot have a value of 0</source>
        <translation>La première bande ne peut pas avoir la valeur 0</translation>
    </message>
    <message>
        <source>Edit resistor value</source>
        <translation>Modifier la valeur de la résistance</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Patte</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Corps de la résistance</translation>
    </message>
    <message>
        <source>Band 1 - Click to change colour</source>
        <translation>Bande 1 – cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Band 1</source>
        <translation>Bande 1</translation>
    </message>
    <message>
        <source>Band 2 - Click to change colour</source>
        <translation>Bande 2 – cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Band 2</source>
        <translation>Bande 2</translation>
    </message>
    <message>
        <source>Band 3 - Click to change colour</source>
        <translation>Bande 3 – cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Band 3</source>
        <translation>Bande 3</translation>
    </message>
    <message>
        <source>Band 4 - Click to change colour</source>
        <translation>Bande 4 – cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Band 4</source>
        <translation>Bande 4</translation>
    </message>
    <message>
        <source>Tolerance Band - Click to change colour</source>
        <translation>Bande de tolérance – cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Tolerance Band</source>
        <translation>Bande de tolérance</translation>
    </message>
    <message>
        <source>Resistor &amp;Value</source>
        <translation>&amp;Valeur</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close Bandivo</source>
        <translation>Quitter Bandivo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Setup resistor type</source>
        <translation>Choisir le type de résistance</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Display about box</source>
        <translation>Afficher les informations sur Bandivo</translation>
    </message>
    <message>
        <source>Bandivo</source>
        <translation>Bandivo</translation>
    </message>
    <message>
        <source>Resistor</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Resistor Value</source>
        <translation>Valeur de la résistance</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>%1 ohms: %2</source>
        <translation>%1 ohms : %2</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, actuellement %2</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <comment>spoken in full</comment>
        <translation>Tolérance de la résistance</translation>
    </message>
    <message>
        <source>%1; tolerance %2</source>
        <translation>%1 ; tolérance %2</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <translation>Aucune valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The value holds at most %1 characters. %2</source>
        <translation>La valeur compte au plus %1 caractères. %2</translation>
    </message>
    <message>
        <source>Bandivo, the resistor colour code: a resistor drawn as coloured bands, and the value they stand for. Type a value, such as 47K, and the bands follow. %1 switches between 4 and 5 bands, %2 shows the About box, %3 ends the program. After every change the colours are read out.</source>
        <translation>Bandivo, le code des couleurs des résistances : une résistance dessinée en bandes de couleur, et la valeur qu’elles représentent. Tapez une valeur, comme 47K, et les bandes suivent. %1 passe de 4 à 5 bandes et retour, %2 affiche la boîte À propos, %3 quitte le programme. Après chaque changement, les couleurs sont lues.</translation>
    </message>
</context>
<context>
    <name>TColourSelector</name>
    <message>
        <source>Colour Selector</source>
        <translation>Choix de la couleur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>0 Black</source>
        <translation>0 Noir</translation>
    </message>
    <message>
        <source>1 Brown</source>
        <translation>1 Marron</translation>
    </message>
    <message>
        <source>2 Red</source>
        <translation>2 Rouge</translation>
    </message>
    <message>
        <source>3 Orange</source>
        <translation>3 Orange</translation>
    </message>
    <message>
        <source>4 Yellow</source>
        <translation>4 Jaune</translation>
    </message>
    <message>
        <source>5 Green</source>
        <translation>5 Vert</translation>
    </message>
    <message>
        <source>6 Blue</source>
        <translation>6 Bleu</translation>
    </message>
    <message>
        <source>7 Violet</source>
        <translation>7 Violet</translation>
    </message>
    <message>
        <source>8 Grey</source>
        <translation>8 Gris</translation>
    </message>
    <message>
        <source>9 White</source>
        <translation>9 Blanc</translation>
    </message>
    <message>
        <source>Accept colour change</source>
        <translation>Valider le changement de couleur</translation>
    </message>
    <message>
        <source>Cancel colour change</source>
        <translation>Annuler le changement de couleur</translation>
    </message>
</context>
<context>
    <name>TSetupBox</name>
    <message>
        <source>Setup Resistor Type</source>
        <translation>Type de résistance</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>4 Band</source>
        <translation>4 bandes</translation>
    </message>
    <message>
        <source>5 Band</source>
        <translation>5 bandes</translation>
    </message>
    <message>
        <source>Accept resistor type change</source>
        <translation>Valider le type de résistance</translation>
    </message>
    <message>
        <source>Cancel resistor type change</source>
        <translation>Garder le type de résistance</translation>
    </message>
</context>
<context>
    <name>TToleranceSelector</name>
    <message>
        <source>Tolerance Selector</source>
        <translation>Choix de la tolérance</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>1% Brown</source>
        <translation>1% Marron</translation>
    </message>
    <message>
        <source>2% Red</source>
        <translation>2% Rouge</translation>
    </message>
    <message>
        <source>5% Gold</source>
        <translation>5% Or</translation>
    </message>
    <message>
        <source>10% Silver</source>
        <translation>10% Argent</translation>
    </message>
    <message>
        <source>Accept tolerance change</source>
        <translation>Valider le changement de tolérance</translation>
    </message>
    <message>
        <source>Cancel tolerance change</source>
        <translation>Annuler le changement de tolérance</translation>
    </message>
</context>
</TS>
