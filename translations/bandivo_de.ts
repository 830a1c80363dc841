<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uses the named platform plugin.</source>
        <translation>Verwendet das angegebene Plattform-Plugin.</translation>
    </message>
    <message>
        <source>Looks for platform plugins in the folder.</source>
        <translation>Sucht Plattform-Plugins im angegebenen Ordner.</translation>
    </message>
    <message>
        <source>Uses the named platform theme.</source>
        <translation>Verwendet das angegebene Plattform-Design.</translation>
    </message>
    <message>
        <source>Loads the named input plugin.</source>
        <translation>Lädt das angegebene Eingabe-Plugin.</translation>
    </message>
    <message>
        <source>Uses the named X display.</source>
        <translation>Verwendet die angegebene X-Anzeige.</translation>
    </message>
    <message>
        <source>Sets the X resource name.</source>
        <translation>Legt den X-Ressourcennamen fest.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s position, such as +100+50.</source>
        <translation>Legt die Position des Fensters fest, etwa +100+50.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Wie -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s title.</source>
        <translation>Legt den Titel des Fensters fest.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Wie -qwindowtitle.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s icon.</source>
        <translation>Legt das Symbol des Fensters fest.</translation>
    </message>
    <message>
        <source>Uses the named widget style.</source>
        <translation>Verwendet den angegebenen Widget-Stil.</translation>
    </message>
    <message>
        <source>Applies the style sheet.</source>
        <translation>Wendet das Stylesheet an.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Restores the desktop session.</source>
        <translation>Stellt die Desktop-Sitzung wieder her.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options.</source>
        <translation>Zeigt diese Hilfe mit den Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Translates between resistor colour bands and values.</source>
        <translation>Übersetzt zwischen den Farbringen eines Widerstands und seinem Wert.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Reports at exit how many widgets were left.</source>
        <translation>Meldet beim Beenden, wie viele Widgets übrig sind.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bandivo has ended.</source>
        <translation>Bandivo ist beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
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
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>spoken in full</comment>
        <translation>Abbrechen</translation>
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
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Bandivo developers</source>
        <translation>Bandivo-Entwickler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close about box</source>
        <translation>Info-Fenster schließen</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Version %1, free software, MIT licence</source>
        <translation>Version %1, freie Software, MIT-Lizenz</translation>
    </message>
    <message>
        <source>Internet: %1</source>
        <translation>Internet: %1</translation>
    </message>
    <message>
        <source>by Bandivo developers</source>
        <translation>von den Bandivo-Entwicklern</translation>
    </message>
    <message>
        <source>Mail on the Internet: %1</source>
        <translation>E-Mail im Internet: %1</translation>
    </message>
</context>
<context>
    <name>TBandivo</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Multiplier band cannot have a value greater than 6</source>
        <translation>Der Multiplikatorring darf keinen Wert über 6 haben</translation>
    </message>
    <message>
        <source>First band cannot have a value of 0</source>
        <translation>Der erste Ring darf nicht den Wert 0 haben</translation>
    </message>
    <message>
        <source>Edit resistor value</source>
        <translation>Widerstandswert bearbeiten</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Anschlussdraht</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Widerstandskörper</translation>
    </message>
    <message>
        <source>Band 1 - Click to change colour</source>
        <translation>Ring 1 – klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Band 1</source>
        <translation>Ring 1</translation>
    </message>
    <message>
        <source>Band 2 - Click to change colour</source>
        <translation>Ring 2 – klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Band 2</source>
        <translation>Ring 2</translation>
    </message>
    <message>
        <source>Band 3 - Click to change colour</source>
        <translation>Ring 3 – klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Band 3</source>
        <translation>Ring 3</translation>
    </message>
    <message>
        <source>Band 4 - Click to change colour</source>
        <translation>Ring 4 – klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Band 4</source>
        <translation>Ring 4</translation>
    </message>
    <message>
        <source>Tolerance Band - Click to change colour</source>
        <translation>Toleranzring – klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Tolerance Band</source>
        <translation>Toleranzring</translation>
    </message>
    <message>
        <source>Resistor &amp;Value</source>
        <translation>&amp;Widerstand</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close Bandivo</source>
        <translation>Bandivo beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>Setup resistor type</source>
        <translation>Widerstandstyp einstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Display about box</source>
        <translation>Informationen über Bandivo anzeigen</translation>
    </message>
    <message>
        <source>Bandivo</source>
        <translation>Bandivo</translation>
    </message>
    <message>
        <source>Resistor</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>Resistor Value</source>
        <translation>Widerstandswert</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1 ohms: %2</source>
        <translation>%1 Ohm: %2</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, jetzt %2</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <comment>spoken in full</comment>
        <translation>Widerstandstoleranz</translation>
    </message>
    <message>
        <source>%1; tolerance %2</source>
        <translation>%1; Toleranz %2</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <translation>Kein Wert: %1</translation>
    </message>
    <message>
        <source>The value holds at most %1 characters. %2</source>
        <translation>Der Wert hat höchstens %1 Zeichen. %2</translation>
    </message>
    <message>
        <source>Bandivo, the resistor colour code: a resistor drawn as coloured bands, and the value they stand for. Type a value, such as 47K, and the bands follow. %1 switches between 4 and 5 bands, %2 shows the About box, %3 ends the program. After every change the colours are read out.</source>
        <translation>Bandivo, der Farbcode für Widerstände: ein Widerstand als farbige Ringe, und der Wert, für den sie stehen. Geben Sie einen Wert ein, etwa 47K, und die Ringe folgen. %1 wechselt zwischen 4 und 5 Ringen, %2 zeigt die Info, %3 beendet das Programm. Nach jeder Änderung werden die Farben vorgelesen.</translation>
    </message>
</context>
<context>
    <name>TColourSelector</name>
    <message>
        <source>Colour Selector</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>0 Black</source>
        <translation>0 Schwarz</translation>
    </message>
    <message>
        <source>1 Brown</source>
        <translation>1 Braun</translation>
    </message>
    <message>
        <source>2 Red</source>
        <translation>2 Rot</translation>
    </message>
    <message>
        <source>3 Orange</source>
        <translation>3 Orange</translation>
    </message>
    <message>
        <source>4 Yellow</source>
        <translation>4 Gelb</translation>
    </message>
    <message>
        <source>5 Green</source>
        <translation>5 Grün</translation>
    </message>
    <message>
        <source>6 Blue</source>
        <translation>6 Blau</translation>
    </message>
    <message>
        <source>7 Violet</source>
        <translation>7 Violett</translation>
    </message>
    <message>
        <source>8 Grey</source>
        <translation>8 Grau</translation>
    </message>
    <message>
        <source>9 White</source>
        <translation>9 Weiß</translation>
    </message>
    <message>
        <source>Accept colour change</source>
        <translation>Farbänderung übernehmen</translation>
    </message>
    <message>
        <source>Cancel colour change</source>
        <translation>Farbänderung verwerfen</translation>
    </message>
</context>
<context>
    <name>TSetupBox</name>
    <message>
        <source>Setup Resistor Type</source>
        <translation>Widerstandstyp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>4 Band</source>
        <translation>4 Ringe</translation>
    </message>
    <message>
        <source>5 Band</source>
        <translation>5 Ringe</translation>
    </message>
    <message>
        <source>Accept resistor type change</source>
        <translation>Widerstandstyp übernehmen</translation>
    </message>
    <message>
        <source>Cancel resistor type change</source>
        <translation>Widerstandstyp nicht ändern</translation>
    </message>
</context>
<context>
    <name>TToleranceSelector</name>
    <message>
        <source>Tolerance Selector</source>
        <translation>Toleranzauswahl</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>1% Brown</source>
        <translation>1&#x202f;% Braun</translation>
    </message>
    <message>
        <source>2% Red</source>
        <translation>2&#x202f;% Rot</translation>
    </message>
    <message>
        <source>5% Gold</source>
        <translation>5&#x202f;% Gold</translation>
    </message>
    <message>
        <source>10% Silver</source>
        <translation>10&#x202f;% Silber</translation>
    </message>
    <message>
        <source>Accept tolerance change</source>
        <translation>Toleranzänderung übernehmen</translation>
    </message>
    <message>
        <source>Cancel tolerance change</source>
        <translation>Toleranzänderung verwerfen</translation>
    </message>
</context>
</TS>
