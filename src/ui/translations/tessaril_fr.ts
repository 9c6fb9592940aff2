<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 n&apos;est pas un état de sauvegarde que cet éditeur peut modifier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>Vos modifications n&apos;ont pas pu être écrites dans le jeu.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Vos modifications sont écrites dans le jeu, mais un problème est survenu ensuite.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Vos modifications ont été envoyées au jeu, mais on ne sait pas s&apos;il les a gardées. Elles restent non enregistrées ici&#xa0;: enregistrez de nouveau pour en être sûr.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>%1 n&apos;a pas pu être restauré comme état %2.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>Impossible de créer un nouveau fichier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Échec de l&apos;opération «&#xa0;%1&#xa0;» sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Y enregistrer quand même vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Toutes les copies numérotées de %1.bak2 à %1.bak%2 sont déjà conservées. Supprimez celles dont vous n&apos;avez plus besoin (Fichier &gt; Versions… les liste) pour conserver aussi cette version.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>La copie de sauvegarde %1 n&apos;a pas pu être écrite.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>Enregistrer sans copie de sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Restaurer quand même %2 comme état&#xa0;? L&apos;état tel qu&apos;il est maintenant sur le disque est conservé dans une copie.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>Restaurer quand même %1 comme état&#xa0;? L&apos;état %2 tel qu&apos;il est maintenant sur le disque ne sera alors conservé nulle part.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>Le fichier %1 a changé sur le disque depuis son chargement. Enregistrer vos modifications dans cette version sous le nouveau nom&#xa0;?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>PV actuels</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>PM actuels</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalité</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Esprit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>PV maximum</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>PM maximum</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Attaque gauche</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Esquive gauche</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Défense gauche</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Défense magique gauche</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Attaque droite</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Esquive droite</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Défense droite</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Défense magique droite</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, argent du groupe</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerrier</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Lutteur</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Voleur</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Magicien</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Clerc</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazone</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Nom du %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 du %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Données du %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>aucune classe</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 revient à %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 repasse à %2</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 vaut maintenant %2, le maximum possible.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 vaut maintenant %2, le minimum possible.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>argent %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>Depuis sa lecture par l&apos;éditeur, le jeu a modifié %1, que vos modifications changent aussi. Remplacer les valeurs du jeu par vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>telling what it runs</source>
        <translation>la demande du jeu en cours</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>la demande de sa version</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>la lecture du groupe dans la mémoire du jeu</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>la lecture de la mémoire du jeu avant l&apos;écriture</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>la relecture de la mémoire du jeu avant l&apos;écriture</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>la vérification du jeu avant l&apos;écriture</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>l&apos;écriture dans la mémoire du jeu</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>la relecture des octets écrits</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>la vérification du jeu après l&apos;écriture</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>la mise en pause du jeu</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>la reprise du jeu</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>il a répondu %1 à une lecture</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>la réponse %1 n&apos;indique aucune adresse</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>la réponse concerne l&apos;adresse %1 au lieu de %2</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>la réponse contient %1 là où un octet hexadécimal est attendu</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>la réponse contient %1 octets au lieu de %2</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>il a envoyé %1 octets, plus que n&apos;en compte aucune de ses réponses</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>il a répondu %1 à GET_STATUS</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>il a indiqué le statut %1</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>il n&apos;a nommé aucun système dans %1</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>ce n&apos;est pas un numéro de version</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>«&#xa0;%1&#xa0;» (somme de contrôle %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>aucun jeu</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>RetroArch est-il toujours ouvert, avec le jeu chargé&#xa0;?</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>Enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>L&apos;éditeur n&apos;a pas pu ouvrir de socket réseau pour communiquer avec RetroArch&#xa0;: %1.</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>RetroArch n&apos;a pas pu être joint pendant %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>RetroArch ne répond pas sur le port %1 de cet ordinateur.</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>Lancez RetroArch avec le jeu et activez ses commandes réseau&#xa0;: Réglages &gt; Réseau &gt; Commandes réseau, avec le port des commandes réseau réglé sur %1. Puis connectez-vous de nouveau.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>RetroArch a cessé de répondre sur le port %1&#xa0;: il n&apos;a pas répondu quand on lui a demandé quel jeu il exécute.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>RetroArch a cessé de répondre pendant %1.</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>Pendant %1, RetroArch a donné une réponse que l&apos;éditeur ne comprend pas&#xa0;: %2.</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>RetroArch n&apos;exécute aucun jeu.</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>Chargez Tessaril dans RetroArch, puis connectez-vous de nouveau.</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>RetroArch exécute «&#xa0;%1&#xa0;» sur %2, et non un jeu SNES.</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>Chargez Tessaril avec un cœur SNES (bsnes ou Snes9x), puis connectez-vous de nouveau.</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>RetroArch n&apos;exécute plus le jeu lu par l&apos;éditeur, %2&#xa0;; jeu en cours&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>Connectez-vous de nouveau pour modifier le jeu qu&apos;il exécute.</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>RetroArch a refusé de lire la mémoire du jeu à l&apos;adresse %1%2 pendant %3.</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>Seul un cœur qui donne à RetroArch accès à la mémoire du jeu permet de le modifier&#xa0;: les cœurs Snes9x et bsnes-mercury le font, le cœur bsnes (version 115) non&#xa0;; chargez donc le jeu avec un cœur Snes9x ou bsnes-mercury.</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>RetroArch a refusé d&apos;écrire dans la mémoire du jeu%1.</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>Il le refuse en mode Hardcore des succès&#xa0;: désactivez le mode Hardcore dans RetroArch (Réglages &gt; Succès), puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>RetroArch n&apos;a pas conservé les octets écrits dans la mémoire du jeu (à la relecture, l&apos;octet à l&apos;adresse %1 diffère).</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>RetroArch refuse les écritures en mémoire en mode Hardcore des succès&#xa0;: désactivez-le (Réglages &gt; Succès), puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch n&apos;a pas mis le jeu en pause comme demandé.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch n&apos;a pas repris le jeu comme demandé.</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>Reprenez le jeu dans RetroArch.</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>Le jeu n&apos;a pas cessé de changer pendant que l&apos;éditeur attendait pour y écrire.</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>L&apos;argent, %1, ne tient pas dans les trois octets du jeu (%2 au plus).</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>Rien n&apos;a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>Vos modifications sont dans le jeu&#xa0;: relues, elles sont telles qu&apos;elles ont été écrites.</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>Vos modifications ont été envoyées à RetroArch, mais on ne sait pas si le jeu les a gardées.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>c&apos;est une vidéo ZSNES, pas un état</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>un état RetroArch compressé avec RZIP version %1, que cet éditeur ne sait pas encore lire&#xa0;; dans RetroArch, désactivez Réglages &gt; Sauvegarde &gt; Compression des sauvegardes instantanées et sauvegardez de nouveau l&apos;état</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>c&apos;est un état bsnes ou higan tronqué</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>c&apos;est un état bsnes ou higan de version de sérialisation %1 (l&apos;éditeur lit la version %2, celle de bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>c&apos;est un état bsnes ou higan d&apos;une structure autre que celle de bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>c&apos;est un état Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>c&apos;est une archive ZIP (bsnes conserve ses états compressés en ZIP, sous l&apos;extension .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>tous ses %1 octets valent %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>c&apos;est un fichier texte (il commence par «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>ce n&apos;est pas un état de sauvegarde (il commence par %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>trop grand pour un état de sauvegarde (%1 octets&#xa0;; l&apos;éditeur en lit %2 au plus)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>un état ZSNES d&apos;une autre structure (taille de %1 octets)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>un état ZSNES antérieur à la version 0.60 (octet de version %1), dont la structure diffère</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>ce n&apos;est plus un état ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>il est compressé deux fois, ce qu&apos;aucun émulateur ne fait</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>il contient un autre conteneur RASTATE, ce que RetroArch n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>il contient un état Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>il contient un état ZSNES, alors que ZSNES n&apos;emballe jamais ses états</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>il contient un état bsnes-mercury, que seul RetroArch écrit, et jamais avec gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>un état Snes9x dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>un état Snes9x endommagé (pas d&apos;en-tête de bloc à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>un état Snes9x endommagé (le bloc %1 n&apos;a pas de longueur)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>un état Snes9x tronqué (dans un en-tête de bloc à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>un état Snes9x tronqué (le bloc %1 de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>un état Snes9x dont le bloc RAM contient %1 octets, et non %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>un état Snes9x sans bloc RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>les données gzip sont endommagées (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>les données gzip sont tronquées</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>les données gzip contiennent plus de %1 octets</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un fichier gzip avec %1 octets inattendus après ses données</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un fichier RZIP dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un fichier RZIP avec une taille de segment impossible (%1 octets)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un fichier RZIP qui annonce %1 octets, plus que n&apos;en contient un état de sauvegarde</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un fichier RZIP avec %1 octets inattendus après son dernier segment</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un fichier RZIP tronqué (le segment RZIP %1 manque)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un fichier RZIP tronqué (le segment RZIP %1 de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un fichier RZIP endommagé (le segment RZIP %1 ne remplit pas ses %2 octets)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>le segment RZIP %1 est tronqué</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>le segment RZIP %1 contient plus de %2 octets</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>le segment RZIP %1 est endommagé (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un conteneur RASTATE tronqué</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un conteneur RASTATE de version %1, que cet éditeur ne connaît pas</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un conteneur RASTATE tronqué (dans un en-tête de bloc)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un conteneur RASTATE tronqué (son bloc «&#xa0;%1&#xa0;» de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>un état RetroArch sans l&apos;état du cœur (pas de bloc MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>un état bsnes-mercury tronqué (%1 octets)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>un état bsnes-mercury dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>un état bsnes-mercury d&apos;un profil que l&apos;éditeur ne connaît pas («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>un état bsnes-mercury (%1) tronqué (%2 octets, sur au moins %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>un état bsnes-mercury (%1) d&apos;une cartouche à puce spéciale, ou d&apos;une autre compilation du cœur (%2 octets de plus que sans SRAM, ce qui ne correspond à aucune taille de SRAM)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>données non valides</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>ce n&apos;est pas un état de sauvegarde</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>compressé avec gzip, mais %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>compressé avec RZIP, mais %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>un état RetroArch dont l&apos;état du cœur n&apos;est ni un état Snes9x ni un état bsnes-mercury&#xa0;: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>Le fichier d&apos;état %1 n&apos;a pas pu être chargé.

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>Le fichier d&apos;état %1 n&apos;a pas pu être enregistré.

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Le groupe n&apos;a pas pu être lu depuis RetroArch.

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>En direct&#xa0;: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>Impossible de synchroniser %1 avec le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>Impossible de fermer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>Impossible de renommer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Impossible d&apos;examiner %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>Impossible de définir la date de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>Impossible de définir les permissions de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>Impossible d&apos;attendre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>Tous les noms temporaires à côté de l&apos;état dans %1 sont utilisés par d&apos;autres enregistrements&#xa0;: enregistrez de nouveau une fois ceux-ci terminés.</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>L&apos;éditeur écrit d&apos;abord le nouvel état sous un nom temporaire, et tous ces noms sont pris. Supprimez ce qui se trouve à ces noms (l&apos;éditeur ne supprime jamais un dossier ni un lien)&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>L&apos;argent du groupe, %1, ne tient pas dans l&apos;état&#xa0;: il peut valoir au plus %2.</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>Il n’y avait pas assez de mémoire pour cela.</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>Le jeu dans RetroArch n’est pas un fichier : il ne garde aucune version et n’a pas d’autre nom sous lequel l’enregistrer.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>c’est un lien symbolique, que l’éditeur ne suit pas à cet endroit</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>un autre enregistrement de ce fichier n’est pas terminé</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>état ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>état Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>état Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>état RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>état RetroArch (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>L&apos;état est trop volumineux pour zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib n&apos;a pas pu compresser l&apos;état</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib n&apos;a pas pu compresser l&apos;état&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV&#xa0;:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>PM&#xa0;:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>For&#xa0;:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Agi&#xa0;:</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>Vit&#xa0;:</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>Int&#xa0;:</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>Esprit&#xa0;:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Chance&#xa0;:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp&#xa0;:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Attaque&#xa0;:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Esquive&#xa0;:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Défense&#xa0;:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Déf. mag.&#xa0;:</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>PV actuels</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>PM actuels</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalité</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Esprit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>PV maximum</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>PM maximum</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Attaque gauche</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Esquive gauche</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Défense gauche</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Défense magique gauche</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Attaque droite</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Esquive droite</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Défense droite</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Défense magique droite</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, argent du groupe</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerrier</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Lutteur</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Voleur</translation>
    </message>
    <message>
        <source>3-Magician</source>
        <translation>3-Magicien</translation>
    </message>
    <message>
        <source>4-Cleric</source>
        <translation>4-Clerc</translation>
    </message>
    <message>
        <source>5-Amazoness</source>
        <translation>5-Amazone</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>aucune classe</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 vaut maintenant %2, le maximum possible.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 vaut maintenant %2, le minimum possible.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 n&apos;est pas un état de sauvegarde que cet éditeur peut modifier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>%1 est enregistré en téléchargement&#xa0;; l’état ouvert reste inchangé.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>l’argent, %1, ne tient pas dans les trois octets de l’état (%2 au plus)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire ne suffit pas</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>l’état est trop volumineux pour zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>zlib n&apos;a pas pu compresser l&apos;état</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>zlib n&apos;a pas pu compresser l&apos;état&#xa0;: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>Un nom ne contient que des caractères de Latin-1.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>%1 a des modifications non enregistrées. Ouvrir un autre état et les abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>Vos modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>%2 du Joueur %1</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 revient à %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 repasse à %2</translation>
    </message>
    <message>
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>L’éditeur n’a pas pu démarrer dans ce navigateur&#xa0;: il lui faut WebAssembly.</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>Ouvrez un état de ZSNES, Snes9x ou RetroArch (cœurs Snes9x ou bsnes-mercury), ou déposez-le ici. Il est lu et modifié sur cet appareil uniquement&#xa0;: rien n’est envoyé.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Modifiez le groupe d’un état de sauvegarde de Tessaril sur votre propre appareil&#xa0;: rien n’est envoyé.</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>état ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>état Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>état Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>état RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>état RetroArch (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>données non valides</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>c&apos;est une vidéo ZSNES, pas un état</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>un état RetroArch compressé avec RZIP version %1, que cet éditeur ne sait pas encore lire&#xa0;; dans RetroArch, désactivez Réglages &gt; Sauvegarde &gt; Compression des sauvegardes instantanées et sauvegardez de nouveau l&apos;état</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>c&apos;est un état bsnes ou higan tronqué</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>c&apos;est un état bsnes ou higan de version de sérialisation %1 (l&apos;éditeur lit la version %2, celle de bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>c&apos;est un état bsnes ou higan d&apos;une structure autre que celle de bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>c&apos;est un état Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>c&apos;est une archive ZIP (bsnes conserve ses états compressés en ZIP, sous l&apos;extension .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>tous ses %1 octets valent %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>c&apos;est un fichier texte (il commence par «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>ce n&apos;est pas un état de sauvegarde (il commence par %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>trop grand pour un état de sauvegarde (%1 octets&#xa0;; l&apos;éditeur en lit %2 au plus)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>un état ZSNES d&apos;une autre structure (taille de %1 octets)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>un état ZSNES antérieur à la version 0.60 (octet de version %1), dont la structure diffère</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>ce n&apos;est plus un état ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>il est compressé deux fois, ce qu&apos;aucun émulateur ne fait</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>il contient un autre conteneur RASTATE, ce que RetroArch n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>il contient un état Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>il contient un état ZSNES, alors que ZSNES n&apos;emballe jamais ses états</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>il contient un état bsnes-mercury, que seul RetroArch écrit, et jamais avec gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>un état Snes9x dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>un état Snes9x endommagé (pas d&apos;en-tête de bloc à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>un état Snes9x endommagé (le bloc %1 n&apos;a pas de longueur)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>un état Snes9x tronqué (dans un en-tête de bloc à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>un état Snes9x tronqué (le bloc %1 de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>un état Snes9x dont le bloc RAM contient %1 octets, et non %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>un état Snes9x sans bloc RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>les données gzip sont endommagées (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>les données gzip sont tronquées</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>les données gzip contiennent plus de %1 octets</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>un fichier gzip avec %1 octets inattendus après ses données</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>un fichier RZIP dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>un fichier RZIP avec une taille de segment impossible (%1 octets)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>un fichier RZIP qui annonce %1 octets, plus que n&apos;en contient un état de sauvegarde</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>un fichier RZIP avec %1 octets inattendus après son dernier segment</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>un fichier RZIP tronqué (le segment RZIP %1 manque)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>un fichier RZIP tronqué (le segment RZIP %1 de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>un fichier RZIP endommagé (le segment RZIP %1 ne remplit pas ses %2 octets)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>le segment RZIP %1 est tronqué</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>le segment RZIP %1 contient plus de %2 octets</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>le segment RZIP %1 est endommagé (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>un conteneur RASTATE tronqué</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>un conteneur RASTATE de version %1, que cet éditeur ne connaît pas</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>un conteneur RASTATE tronqué (dans un en-tête de bloc)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>un conteneur RASTATE tronqué (son bloc «&#xa0;%1&#xa0;» de %2 octets dépasse la fin)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>un état RetroArch sans l&apos;état du cœur (pas de bloc MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>un état bsnes-mercury tronqué (%1 octets)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>un état bsnes-mercury dont l&apos;en-tête est endommagé</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>un état bsnes-mercury d&apos;un profil que l&apos;éditeur ne connaît pas («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>un état bsnes-mercury (%1) tronqué (%2 octets, sur au moins %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>un état bsnes-mercury (%1) d&apos;une cartouche à puce spéciale, ou d&apos;une autre compilation du cœur (%2 octets de plus que sans SRAM, ce qui ne correspond à aucune taille de SRAM)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>compressé avec gzip, mais %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>compressé avec RZIP, mais %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>un état RetroArch dont l&apos;état du cœur n&apos;est ni un état Snes9x ni un état bsnes-mercury&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>ce n&apos;est pas un état de sauvegarde</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>%1 ouvert (%2).</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>%1 affiché.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>États Zsnes</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>États Snes9x</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>États RetroArch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Se connecter à RetroArch</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Port des commandes réseau de RetroArch (Réglages &gt; Réseau &gt; Commandes réseau)&#xa0;:</translation>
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
        <translation>Programmation&#xa0;: l&apos;équipe de Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offsets&#xa0;:  explorateurs d&apos;états &amp; joueurs de Tessaril</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Série des éditeurs d&apos;états n°&#xa0;1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Croyez-le ou non, le plus cool dans cet éditeur, c&apos;est </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>l&apos;éditeur d&apos;expérience. L&apos;Exp. y est stockée de la façon </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>la plus bizarre que j&apos;aie jamais vue. Ouvrez un état </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>dans xxd pour voir ce que je veux dire.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- États ZSNES, Snes9x et RetroArch pris en charge</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Gardez une copie de vos états, le jeu bugue parfois</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>À propos de Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV&#xa0;:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>PM&#xa0;:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>For&#xa0;:</translation>
    </message>
    <message>
        <source>Agl:</source>
        <translation>Agi&#xa0;:</translation>
    </message>
    <message>
        <source>Vit:</source>
        <translation>Vit&#xa0;:</translation>
    </message>
    <message>
        <source>Int:</source>
        <translation>Int&#xa0;:</translation>
    </message>
    <message>
        <source>Spirit:</source>
        <translation>Esprit&#xa0;:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Chance&#xa0;:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp&#xa0;:</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Attaque&#xa0;:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Défense&#xa0;:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Esquive&#xa0;:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Déf. mag.&#xa0;:</translation>
    </message>
    <message>
        <source>Luc:</source>
        <translation>Luc&#xa0;:</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versions…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>Se connecter à &amp;RetroArch…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>Langue de l&apos;éditeur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>Langue de l&apos;éditeur au prochain démarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>Le groupe ne peut pas être modifié avant la fin de l&apos;opération en cours.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (ne répond pas)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>L&apos;éditeur lit encore le jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>Une version est en cours de restauration&#xa0;: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>Un enregistrement est déjà en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 s&apos;ouvrira une fois l&apos;opération terminée&#xa0;; d&apos;ici là, le groupe ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>enregistrez de nouveau une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1 n&apos;a pas été ouvert, pour que vos modifications restent ici.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>Enregistrer l&apos;état modifié sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Restaurer sans copie</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>consultez les versions une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 n&apos;est plus sur le disque. Recréer l&apos;état %1 à partir de %2&#xa0;?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>Restaurer %1 comme état %2&#xa0;? L&apos;état tel qu&apos;il est maintenant est conservé dans une copie.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Vos modifications non enregistrées seront abandonnées.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>le jeu</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Vos modifications non enregistrées dans %1 seront abandonnées à la lecture du groupe depuis RetroArch. Se connecter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>RetroArch</source>
        <translation>RetroArch</translation>
    </message>
    <message>
        <source>the editor connects to RetroArch once it has ended; until then the party cannot be changed.</source>
        <translation>l&apos;éditeur se connectera à RetroArch une fois l&apos;opération terminée&#xa0;; d&apos;ici là, le groupe ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Connexion à RetroArch sur le port %1…</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>Fermeture dès que RetroArch aura répondu.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>Fermeture dès la fin de l&apos;enregistrement en cours.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>l&apos;état</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>conservé avant le premier enregistrement</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>une version remplacée par un enregistrement</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>écrit le %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>en cours de lecture…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>le même groupe que dans la fenêtre</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; et %1 de plus</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versions de %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versions de %1 et différences avec le groupe de la fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;Ce que la restauration changerait&#xa0;:</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>Ce que la restauration changerait</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>En cours de lecture…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Cette version est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Rien&#xa0;: le même groupe que dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — écrit dans le jeu à %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 enregistré à %2</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; l&apos;original est conservé sous %1</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; la version remplacée est conservée sous %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>%1 restauré comme %2 à %3</translation>
    </message>
</context>
</TS>
