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
    <message>
        <source>telling what it runs</source>
        <translation>preguntarle qué está ejecutando</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>preguntarle su versión</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>leer el grupo de la memoria del juego</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>leer la memoria del juego antes de escribir</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>volver a leer la memoria del juego antes de escribir</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>comprobar el juego antes de escribir</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>escribir en la memoria del juego</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>releer los bytes escritos</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>comprobar el juego después de escribir</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>pausar el juego</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>reanudar el juego</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>ha respondido %1 a una lectura</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>la respuesta %1 no indica ninguna dirección</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>la respuesta es de la dirección %1 en lugar de la %2</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>la respuesta contiene %1 donde debería haber un byte hexadecimal</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>la respuesta contiene %1 bytes en lugar de %2</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>ha enviado %1 bytes, más que cualquier respuesta que dé</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>ha respondido %1 a GET_STATUS</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>ha comunicado el estado %1</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>no ha indicado ningún sistema en %1</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>no es un número de versión</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>«%1» (suma de comprobación %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>ningún juego</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>¿Sigue RetroArch en marcha con el juego cargado?</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>Vuelve a guardar.</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>El editor no ha podido abrir un socket de red para comunicarse con RetroArch: %1.</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>No se ha podido contactar con RetroArch al %1: %2.</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>RetroArch no responde en el puerto %1 de este ordenador.</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>Inicia RetroArch con el juego y activa sus comandos de red: Ajustes &gt; Red &gt; Comandos de red, con el «Puerto de comandos de red» en %1. Después, vuelve a conectar.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>RetroArch ha dejado de responder en el puerto %1: no ha respondido al preguntarle qué está ejecutando.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>RetroArch ha dejado de responder al %1.</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>Al %1, RetroArch ha dado una respuesta que el editor no entiende: %2.</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>RetroArch no está ejecutando ningún juego.</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>Carga Tessaril en RetroArch y vuelve a conectar.</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>RetroArch está ejecutando «%1» en %2, no un juego de SNES.</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>Carga Tessaril con un núcleo de SNES (bsnes o Snes9x) y vuelve a conectar.</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>RetroArch ya no está ejecutando el juego que leyó el editor, %2; ahora ejecuta: %1.</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>Vuelve a conectar para editar el juego que está ejecutando.</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>Al %3, RetroArch se ha negado a leer la memoria del juego en %1%2.</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>Solo se puede editar con un núcleo que muestre a RetroArch la memoria del juego: los núcleos Snes9x y bsnes-mercury lo hacen; el núcleo bsnes (versión 115), no, así que carga el juego con Snes9x o bsnes-mercury.</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>RetroArch se ha negado a escribir en la memoria del juego%1.</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>Lo hace en el modo Hardcore de los logros: desactiva el modo Hardcore en RetroArch (Ajustes &gt; Logros) y vuelve a guardar.</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>RetroArch no ha conservado los bytes escritos en la memoria del juego (el byte de %1 se relee con otro valor).</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>RetroArch rechaza las escrituras en memoria en el modo Hardcore de los logros: desactívalo (Ajustes &gt; Logros) y vuelve a guardar.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch no ha pausado el juego cuando se le ha pedido.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch no ha reanudado el juego cuando se le ha pedido.</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>Reanuda el juego en RetroArch.</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>El juego no ha dejado de cambiar mientras el editor esperaba para escribir en él.</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>El dinero, %1, no cabe en los tres bytes del juego (como máximo, %2).</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>No se ha escrito nada en el juego.</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>Tus cambios están en el juego: al releerlos, coinciden con lo escrito.</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>Tus cambios se han enviado a RetroArch, pero no se sabe si el juego los ha conservado.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>es una película de ZSNES, no un estado</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>un estado de RetroArch comprimido con la versión %1 de RZIP, que este editor aún no puede leer; en RetroArch, desactiva Ajustes &gt; Guardado &gt; «Guardados rápidos: compresión» y vuelve a guardar el estado</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>es un estado de bsnes o higan truncado</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>es un estado de bsnes o higan con la versión de serializador %1 (el editor lee la versión %2 de bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>es un estado de bsnes o higan con una estructura distinta de la de bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>es un estado de Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>es un archivo ZIP (bsnes guarda sus estados comprimidos en ZIP como .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>todos sus %1 bytes valen %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>es un archivo de texto (empieza por «%1»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>no es un estado guardado (empieza por %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>demasiado grande para ser un estado guardado (%1 bytes; el máximo que lee el editor es %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>un estado de ZSNES con otra estructura (tamaño: %1 bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>un estado de ZSNES anterior a la versión 0.60 (byte de versión %1), cuya estructura es distinta</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>ya no es un estado de ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>está comprimido dos veces, algo que no hace ningún emulador</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contiene otro contenedor RASTATE, algo que RetroArch nunca escribe</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contiene un estado de Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contiene un estado de ZSNES, y ZSNES nunca envuelve sus estados</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contiene un estado de bsnes-mercury, que solo escribe RetroArch, y nunca con gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>un estado de Snes9x con la cabecera dañada</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>un estado de Snes9x dañado (no hay cabecera de bloque en el byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>un estado de Snes9x dañado (el bloque %1 no tiene longitud)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>un estado de Snes9x truncado (en una cabecera de bloque en el byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>un estado de Snes9x truncado (el bloque %1, de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>un estado de Snes9x cuyo bloque de RAM contiene %1 bytes, no %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>un estado de Snes9x sin bloque de RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>los datos gzip están dañados (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>los datos gzip están truncados</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>los datos gzip contienen más de %1 bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un archivo gzip con %1 bytes inesperados tras sus datos</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un archivo RZIP con la cabecera dañada</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un archivo RZIP con un tamaño de fragmento imposible (%1 bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un archivo RZIP que declara %1 bytes, más de los que contiene un estado guardado</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un archivo RZIP con %1 bytes inesperados tras su último fragmento</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un archivo RZIP truncado (falta el fragmento RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un archivo RZIP truncado (el fragmento RZIP %1, de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un archivo RZIP dañado (el fragmento RZIP %1 no llena sus %2 bytes)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>el fragmento RZIP %1 está truncado</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>el fragmento RZIP %1 contiene más de %2 bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>el fragmento RZIP %1 está dañado (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un contenedor RASTATE truncado</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un contenedor RASTATE de la versión %1, que este editor no conoce</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un contenedor RASTATE truncado (en una cabecera de bloque)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un contenedor RASTATE truncado (su bloque «%1», de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>un estado de RetroArch sin el estado del núcleo (no hay bloque MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>un estado de bsnes-mercury truncado (%1 bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>un estado de bsnes-mercury con la cabecera dañada</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>un estado de bsnes-mercury de un perfil que el editor no conoce («%1»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>un estado de bsnes-mercury (%1) truncado (%2 bytes, de al menos %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>un estado de bsnes-mercury (%1) de un cartucho con un chip especial, o de otra compilación del núcleo (%2 bytes más que sin SRAM, lo que no corresponde a ningún tamaño de SRAM)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>datos no válidos</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>no es un estado guardado</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>comprimido con gzip, pero %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>comprimido con RZIP, pero %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>un estado de RetroArch cuyo estado del núcleo no es ni un estado de Snes9x ni uno de bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>No se ha podido cargar el archivo de estado %1.

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>No se ha podido guardar el archivo de estado %1.

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>No se ha podido leer el grupo desde RetroArch.

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>En directo: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se ha podido abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>No se ha podido volcar %1 al disco: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>No se ha podido cerrar %1: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>No se ha podido cambiar el nombre de %1: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>No se ha podido consultar %1: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>No se ha podido cambiar la fecha y hora de %1: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>No se han podido establecer los permisos de %1: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>No se ha podido esperar a %1: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>Todos los nombres temporales junto al estado en %1 están en uso por otros guardados: vuelve a guardar cuando terminen.</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>El editor escribe primero el estado nuevo con un nombre temporal, y todos esos nombres están ocupados. Elimina lo que haya con estos nombres (el editor nunca elimina una carpeta ni un enlace):
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>El dinero del grupo, %1, no cabe en el estado: como máximo puede ser %2.</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>No había memoria suficiente para ello.</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>El juego en RetroArch no es un archivo: no guarda versiones ni tiene otro nombre con el que guardarse.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>es un enlace simbólico, que el editor no sigue ahí</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>otro guardado de este archivo aún no ha terminado</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>estado de ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>estado de Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>estado de Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>estado de RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>estado de RetroArch (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>El estado es demasiado grande para zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib no ha podido comprimir el estado</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib no ha podido comprimir el estado: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
        <source>Evd Rate:</source>
        <translation>Evasión:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Defensa:</translation>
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
        <source>no class</source>
        <translation>ninguna</translation>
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
        <source>Opened %1.</source>
        <translation>Se ha abierto %1.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 no es un estado guardado que este editor pueda editar: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se ha podido leer %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>Se ha guardado %1 como descarga; el estado que abriste no cambia.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>No se ha podido guardar %1: %2.</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>el dinero, %1, no cabe en los tres bytes del estado (como máximo, %2)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>el estado es demasiado grande para zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib no ha podido comprimir el estado</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib no ha podido comprimir el estado: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>Un nombre solo admite los caracteres de Latin-1.</translation>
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
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>%1 tiene cambios sin guardar. ¿Abrir otro estado y descartarlos?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>Tus cambios no están guardados.</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>%2 del Jugador %1</translation>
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
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>El editor no ha podido iniciarse en este navegador: necesita WebAssembly.</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>Abre un estado de ZSNES, Snes9x o RetroArch (núcleos Snes9x o bsnes-mercury), o suéltalo aquí. Se lee y se edita solo en este dispositivo: no se sube nada.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personajes</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Edita el grupo de un estado guardado de Tessaril en tu propio dispositivo: no se sube nada.</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>estado de ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>estado de Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>estado de Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>estado de RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>estado de RetroArch (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>datos no válidos</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>es una película de ZSNES, no un estado</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>un estado de RetroArch comprimido con la versión %1 de RZIP, que este editor aún no puede leer; en RetroArch, desactiva Ajustes &gt; Guardado &gt; «Guardados rápidos: compresión» y vuelve a guardar el estado</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>es un estado de bsnes o higan truncado</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>es un estado de bsnes o higan con la versión de serializador %1 (el editor lee la versión %2 de bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>es un estado de bsnes o higan con una estructura distinta de la de bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>es un estado de Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>es un archivo ZIP (bsnes guarda sus estados comprimidos en ZIP como .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>todos sus %1 bytes valen %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>es un archivo de texto (empieza por «%1»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>no es un estado guardado (empieza por %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>demasiado grande para ser un estado guardado (%1 bytes; el máximo que lee el editor es %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>un estado de ZSNES con otra estructura (tamaño: %1 bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>un estado de ZSNES anterior a la versión 0.60 (byte de versión %1), cuya estructura es distinta</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>ya no es un estado de ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>está comprimido dos veces, algo que no hace ningún emulador</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contiene otro contenedor RASTATE, algo que RetroArch nunca escribe</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contiene un estado de Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contiene un estado de ZSNES, y ZSNES nunca envuelve sus estados</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contiene un estado de bsnes-mercury, que solo escribe RetroArch, y nunca con gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>un estado de Snes9x con la cabecera dañada</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>un estado de Snes9x dañado (no hay cabecera de bloque en el byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>un estado de Snes9x dañado (el bloque %1 no tiene longitud)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>un estado de Snes9x truncado (en una cabecera de bloque en el byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>un estado de Snes9x truncado (el bloque %1, de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>un estado de Snes9x cuyo bloque de RAM contiene %1 bytes, no %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>un estado de Snes9x sin bloque de RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>los datos gzip están dañados (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>los datos gzip están truncados</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>los datos gzip contienen más de %1 bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un archivo gzip con %1 bytes inesperados tras sus datos</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un archivo RZIP con la cabecera dañada</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un archivo RZIP con un tamaño de fragmento imposible (%1 bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un archivo RZIP que declara %1 bytes, más de los que contiene un estado guardado</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un archivo RZIP con %1 bytes inesperados tras su último fragmento</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un archivo RZIP truncado (falta el fragmento RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un archivo RZIP truncado (el fragmento RZIP %1, de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un archivo RZIP dañado (el fragmento RZIP %1 no llena sus %2 bytes)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>el fragmento RZIP %1 está truncado</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>el fragmento RZIP %1 contiene más de %2 bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>el fragmento RZIP %1 está dañado (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un contenedor RASTATE truncado</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un contenedor RASTATE de la versión %1, que este editor no conoce</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un contenedor RASTATE truncado (en una cabecera de bloque)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un contenedor RASTATE truncado (su bloque «%1», de %2 bytes, sobrepasa el final)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>un estado de RetroArch sin el estado del núcleo (no hay bloque MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>un estado de bsnes-mercury truncado (%1 bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>un estado de bsnes-mercury con la cabecera dañada</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>un estado de bsnes-mercury de un perfil que el editor no conoce («%1»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>un estado de bsnes-mercury (%1) truncado (%2 bytes, de al menos %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>un estado de bsnes-mercury (%1) de un cartucho con un chip especial, o de otra compilación del núcleo (%2 bytes más que sin SRAM, lo que no corresponde a ningún tamaño de SRAM)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>comprimido con gzip, pero %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>comprimido con RZIP, pero %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>un estado de RetroArch cuyo estado del núcleo no es ni un estado de Snes9x ni uno de bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>no es un estado guardado</translation>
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
