<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uses the named platform plugin.</source>
        <translation>Usa el complemento de plataforma indicado.</translation>
    </message>
    <message>
        <source>Looks for platform plugins in the folder.</source>
        <translation>Busca los complementos de plataforma en la carpeta indicada.</translation>
    </message>
    <message>
        <source>Uses the named platform theme.</source>
        <translation>Usa el tema de plataforma indicado.</translation>
    </message>
    <message>
        <source>Loads the named input plugin.</source>
        <translation>Carga el complemento de entrada indicado.</translation>
    </message>
    <message>
        <source>Uses the named X display.</source>
        <translation>Usa la pantalla X indicada.</translation>
    </message>
    <message>
        <source>Sets the X resource name.</source>
        <translation>Define el nombre de recurso X.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s position, such as +100+50.</source>
        <translation>Define la posición de la ventana, por ejemplo +100+50.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Igual que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s title.</source>
        <translation>Define el título de la ventana.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Igual que -qwindowtitle.</translation>
    </message>
    <message>
        <source>Sets the window&apos;s icon.</source>
        <translation>Define el icono de la ventana.</translation>
    </message>
    <message>
        <source>Uses the named widget style.</source>
        <translation>Usa el estilo de widgets indicado.</translation>
    </message>
    <message>
        <source>Applies the style sheet.</source>
        <translation>Aplica la hoja de estilo.</translation>
    </message>
    <message>
        <source>Lays the windows out right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Restores the desktop session.</source>
        <translation>Restaura la sesión del escritorio.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Displays this help with Qt&apos;s own options.</source>
        <translation>Muestra esta ayuda con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Translates between resistor colour bands and values.</source>
        <translation>Traduce entre las bandas de color de una resistencia y su valor.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Reports at exit how many widgets were left.</source>
        <translation>Indica al salir cuántos widgets quedan.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Bandivo has ended.</source>
        <translation>Bandivo ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Volver a empezar</translation>
    </message>
</context>
<context>
    <name>SelectionDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>spoken in full</comment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bandivo</source>
        <translation>Bandivo</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>Bandivo developers</source>
        <translation>Desarrolladores de Bandivo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close about box</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>Version %1, free software, MIT licence</source>
        <translation>Versión %1, software libre, licencia MIT</translation>
    </message>
    <message>
        <source>Internet: %1</source>
        <translation>Internet: %1</translation>
    </message>
    <message>
        <source>by Bandivo developers</source>
        <translation>por los desarrolladores de Bandivo</translation>
    </message>
    <message>
        <source>Mail on the Internet: %1</source>
        <translation>Correo en Internet: %1</translation>
    </message>
</context>
<context>
    <name>TBandivo</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Multiplier band cannot have a value greater than 6</source>
        <translation>La banda multiplicadora no puede tener un valor mayor que 6</translation>
    </message>
    <message>
        <source>First band cannot have a value of 0</source>
        <translation>La primera banda no puede tener el valor 0</translation>
    </message>
    <message>
        <source>Edit resistor value</source>
        <translation>Editar el valor de la resistencia</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Patilla</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Cuerpo de la resistencia</translation>
    </message>
    <message>
        <source>Band 1 - Click to change colour</source>
        <translation>Banda 1: haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Band 1</source>
        <translation>Banda 1</translation>
    </message>
    <message>
        <source>Band 2 - Click to change colour</source>
        <translation>Banda 2: haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Band 2</source>
        <translation>Banda 2</translation>
    </message>
    <message>
        <source>Band 3 - Click to change colour</source>
        <translation>Banda 3: haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Band 3</source>
        <translation>Banda 3</translation>
    </message>
    <message>
        <source>Band 4 - Click to change colour</source>
        <translation>Banda 4: haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Band 4</source>
        <translation>Banda 4</translation>
    </message>
    <message>
        <source>Tolerance Band - Click to change colour</source>
        <translation>Banda de tolerancia: haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Tolerance Band</source>
        <translation>Banda de tolerancia</translation>
    </message>
    <message>
        <source>Resistor &amp;Value</source>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close Bandivo</source>
        <translation>Cerrar Bandivo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Setup resistor type</source>
        <translation>Configurar el tipo de resistencia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Display about box</source>
        <translation>Mostrar información sobre Bandivo</translation>
    </message>
    <message>
        <source>Bandivo</source>
        <translation>Bandivo</translation>
    </message>
    <message>
        <source>Resistor</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Resistor Value</source>
        <translation>Valor de la resistencia</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>%1 ohms: %2</source>
        <translation>%1 ohmios: %2</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ahora %2</translation>
    </message>
    <message>
        <source>Resistor Tolerance</source>
        <comment>spoken in full</comment>
        <translation>Tolerancia de la resistencia</translation>
    </message>
    <message>
        <source>%1; tolerance %2</source>
        <translation>%1; tolerancia %2</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <translation>Sin valor: %1</translation>
    </message>
    <message>
        <source>The value holds at most %1 characters. %2</source>
        <translation>El valor tiene como máximo %1 caracteres. %2</translation>
    </message>
    <message>
        <source>Bandivo, the resistor colour code: a resistor drawn as coloured bands, and the value they stand for. Type a value, such as 47K, and the bands follow. %1 switches between 4 and 5 bands, %2 shows the About box, %3 ends the program. After every change the colours are read out.</source>
        <translation>Bandivo, el código de colores de las resistencias: una resistencia dibujada como bandas de colores, y el valor que representan. Escriba un valor, como 47K, y las bandas lo siguen. %1 cambia entre 4 y 5 bandas, %2 muestra el cuadro Acerca de, %3 cierra el programa. Tras cada cambio se leen los colores.</translation>
    </message>
</context>
<context>
    <name>TColourSelector</name>
    <message>
        <source>Colour Selector</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>0 Black</source>
        <translation>0 Negro</translation>
    </message>
    <message>
        <source>1 Brown</source>
        <translation>1 Marrón</translation>
    </message>
    <message>
        <source>2 Red</source>
        <translation>2 Rojo</translation>
    </message>
    <message>
        <source>3 Orange</source>
        <translation>3 Naranja</translation>
    </message>
    <message>
        <source>4 Yellow</source>
        <translation>4 Amarillo</translation>
    </message>
    <message>
        <source>5 Green</source>
        <translation>5 Verde</translation>
    </message>
    <message>
        <source>6 Blue</source>
        <translation>6 Azul</translation>
    </message>
    <message>
        <source>7 Violet</source>
        <translation>7 Violeta</translation>
    </message>
    <message>
        <source>8 Grey</source>
        <translation>8 Gris</translation>
    </message>
    <message>
        <source>9 White</source>
        <translation>9 Blanco</translation>
    </message>
    <message>
        <source>Accept colour change</source>
        <translation>Aceptar el cambio de color</translation>
    </message>
    <message>
        <source>Cancel colour change</source>
        <translation>Cancelar el cambio de color</translation>
    </message>
</context>
<context>
    <name>TSetupBox</name>
    <message>
        <source>Setup Resistor Type</source>
        <translation>Tipo de resistencia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>4 Band</source>
        <translation>4 bandas</translation>
    </message>
    <message>
        <source>5 Band</source>
        <translation>5 bandas</translation>
    </message>
    <message>
        <source>Accept resistor type change</source>
        <translation>Aceptar el tipo de resistencia</translation>
    </message>
    <message>
        <source>Cancel resistor type change</source>
        <translation>Conservar el tipo de resistencia</translation>
    </message>
</context>
<context>
    <name>TToleranceSelector</name>
    <message>
        <source>Tolerance Selector</source>
        <translation>Selector de tolerancia</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>1% Brown</source>
        <translation>1&#x202f;% Marrón</translation>
    </message>
    <message>
        <source>2% Red</source>
        <translation>2&#x202f;% Rojo</translation>
    </message>
    <message>
        <source>5% Gold</source>
        <translation>5&#x202f;% Oro</translation>
    </message>
    <message>
        <source>10% Silver</source>
        <translation>10&#x202f;% Plata</translation>
    </message>
    <message>
        <source>Accept tolerance change</source>
        <translation>Aceptar el cambio de tolerancia</translation>
    </message>
    <message>
        <source>Cancel tolerance change</source>
        <translation>Cancelar el cambio de tolerancia</translation>
    </message>
</context>
</TS>
