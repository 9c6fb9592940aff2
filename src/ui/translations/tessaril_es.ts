<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 no es un estado guardado que este editor pueda editar: %2.</translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation>No se ha podido %2 el archivo de estado %1.

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>No se han podido escribir tus cambios en el juego.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Tus cambios se han escrito en el juego, pero después algo ha fallado.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Tus cambios se han enviado al juego, pero no se sabe si los ha conservado. Aquí siguen sin guardar: vuelve a guardar para asegurarte.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>No se ha podido convertir %1 en el estado %2.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>No se ha podido crear un archivo nuevo en %1: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Ha fallado la operación «%1» en %2: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>El archivo %1 ha cambiado en el disco desde que se cargó. ¿Guardar tus cambios en él de todos modos?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Ya existen todas las copias numeradas, de %1.bak2 a %1.bak%2. Elimina las copias que ya no necesites (Archivo &gt; Versiones… las muestra) para conservar también esta versión.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>No se ha podido escribir la copia de seguridad %1.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>¿Guardar sin copia de seguridad?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>El archivo %1 ha cambiado en el disco desde que se cargó. ¿Convertir %2 en el estado de todos modos? El estado tal como está ahora en el disco se conserva como copia.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>¿Convertir %1 en el estado de todos modos? El estado %2 tal como está ahora en el disco no se conservará en ningún sitio.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>El archivo %1 ha cambiado en el disco desde que se cargó. ¿Guardar tus cambios en esa versión con el nombre nuevo?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>PV actuales</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>PM actuales</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agilidad</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalidad</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Inteligencia</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Espíritu</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>PV máximos</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>PM máximos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Ataque izquierdo</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Evasión izquierda</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Defensa izquierda</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Defensa mágica izquierda</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Ataque derecho</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Evasión derecha</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Defensa derecha</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Defensa mágica derecha</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, dinero del grupo</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerrero</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Luchador</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Ladrón</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Mago</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Clérigo</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazona</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Nombre del %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 del %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Datos del %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1: de vuelta a %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1: de nuevo %2</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1: se ha ajustado a %2, el máximo posible.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1: se ha ajustado a %2, el mínimo posible.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>dinero %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>Desde que el editor leyó el juego, este ha cambiado %1, y tus cambios también lo modifican. ¿Escribir tus cambios sobre los valores del juego?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>Se ha abierto %1.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>Se ha abierto %1 (%2).</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>Mostrando al %1.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>Estados de Zsnes</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>Estados de Snes9x</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>Estados de RetroArch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Conectar con RetroArch</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Puerto de comandos de red de RetroArch (Ajustes &gt; Red &gt; Comandos de red):</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmAbout</name>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Programming: The Tessaril Editor team</source>
        <translation>Programación: el equipo de Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offsets:  exploradores de estados &amp; jugadores de Tessaril</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Serie de editores de estados guardados, n.º 1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Aunque no lo creas, lo mejor de este editor es el </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>editor de experiencia. La Exp. se guarda de la forma más </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>rara que he visto nunca. Abre un estado en xxd y verás a </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>qué me refiero.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- Compatible con estados de ZSNES, Snes9x y RetroArch</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Guarda copias de tus estados: a veces el juego da fallos</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>Acerca de Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>PM:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>Fue:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Agi:</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>Int:</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>Espíritu:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Suerte:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Ataque:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Defensa:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Evasión:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Def. mág.:</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc:</translation>
    </message>
    <message>
        <source>tessaril.example</source>
        <translation>tessaril.example</translation>
    </message>
    <message>
        <source>Tessaril Editor v1.0</source>
        <translation>Tessaril Editor v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versiones…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>Conectar con &amp;RetroArch…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Idioma (a partir del próximo inicio)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>Idioma del editor: %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>Idioma del editor a partir del próximo inicio: %1.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>No se puede cambiar el grupo hasta que termine la tarea en curso.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (no responde)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>El editor aún está leyendo el juego: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>Se está restaurando una versión: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>Ya hay un guardado en curso: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 se abrirá cuando termine; hasta entonces no se puede cambiar el grupo.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>vuelve a guardar cuando termine.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1 no se ha abierto, para que tus cambios se mantengan aquí.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>¿Guardar el estado editado con otro nombre?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Restaurar sin copia</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>consulta las versiones cuando termine.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 ya no está en el disco. ¿Convertir %2 de nuevo en el estado %1?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>¿Convertir %1 en el estado %2? El estado tal como está ahora se conserva como copia.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Tus cambios sin guardar se descartarán.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>el juego</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Tus cambios sin guardar de %1 se descartarán al leer el grupo desde RetroArch. ¿Conectar de todos modos?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>el editor se conectará con RetroArch cuando termine; hasta entonces no se puede cambiar el grupo.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Conectando con RetroArch en el puerto %1…</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>No se ha podido leer el grupo desde RetroArch.

%1</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>Se cerrará cuando RetroArch responda.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>Se cerrará cuando termine el guardado en curso.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>el estado</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>copia de antes del primer guardado</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>una versión sustituida por un guardado</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>escrito el %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>leyendo…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>el mismo grupo que en la ventana</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versiones de %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versiones de %1 y en qué se diferencian del grupo de la ventana:</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;Qué cambiaría al restaurarla:</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>Qué cambiaría al restaurarla</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Nada: el mismo grupo que en la ventana.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — escrito en el juego a las %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Se ha guardado %1 a las %2</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; el original se conserva como %1</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; la versión sustituida se conserva como %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>Se ha restaurado %1 como %2 a las %3</translation>
    </message>
</context>
</TS>
