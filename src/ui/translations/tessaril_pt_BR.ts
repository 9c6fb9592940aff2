<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Messages</name>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 não é um estado salvo que este editor consiga editar: %2.</translation>
    </message>
    <message>
        <source>The state file %1 could not be %2.

%3</source>
        <translation>O arquivo de estado %1 não pôde ser %2.

%3</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>carregado</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvo</translation>
    </message>
    <message>
        <source>Your edits could not be written into the game.

%1</source>
        <translation>Não foi possível gravar suas edições no jogo.

%1</translation>
    </message>
    <message>
        <source>Your edits are written into the game, but then something went wrong.

%1</source>
        <translation>Suas edições foram gravadas no jogo, mas depois algo deu errado.

%1</translation>
    </message>
    <message>
        <source>Your edits were sent to the game, but whether it kept them is not known. They stay unsaved here: save again to be sure.

%1</source>
        <translation>Suas edições foram enviadas ao jogo, mas não se sabe se ele as manteve. Aqui elas continuam não salvas: salve de novo para ter certeza.

%1</translation>
    </message>
    <message>
        <source>%1 could not be made the state %2.

%3</source>
        <translation>Não foi possível fazer de %1 o estado %2.

%3</translation>
    </message>
    <message>
        <source>Could not create a new file in %1: %2</source>
        <translation>Não foi possível criar um arquivo novo em %1: %2</translation>
    </message>
    <message>
        <source>Could not %1 %2: %3</source>
        <translation>Não foi possível %1 %2: %3</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into it anyway?</source>
        <translation>O arquivo %1 foi alterado no disco desde que foi carregado. Salvar suas edições nele mesmo assim?</translation>
    </message>
    <message>
        <source>Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the copies you no longer need (File &gt; Versions… lists them) to keep this version too.</source>
        <translation>Todas as cópias numeradas, de %1.bak2 a %1.bak%2, já estão guardadas. Remova as cópias de que não precisa mais (Arquivo &gt; Versões… mostra todas) para guardar esta versão também.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written.

%2</source>
        <translation>Não foi possível gravar o backup %1.

%2</translation>
    </message>
    <message>
        <source>Save without a backup?</source>
        <translation>Salvar sem backup?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Make %2 the state anyway? The state as it is on disk now is kept as a copy.</source>
        <translation>O arquivo %1 foi alterado no disco desde que foi carregado. Fazer de %2 o estado mesmo assim? O estado como está agora no disco fica guardado como cópia.</translation>
    </message>
    <message>
        <source>Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.</source>
        <translation>Fazer de %1 o estado mesmo assim? O estado %2 como está agora no disco não ficará guardado em lugar nenhum.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since it was loaded. Save your edits into that version under the new name?</source>
        <translation>O arquivo %1 foi alterado no disco desde que foi carregado. Salvar suas edições nessa versão com o novo nome?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>HP current</source>
        <translation>HP atual</translation>
    </message>
    <message>
        <source>MP current</source>
        <translation>MP atual</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Agl</source>
        <translation>Agilidade</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Vitalidade</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Inteligência</translation>
    </message>
    <message>
        <source>Spirit</source>
        <translation>Espírito</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>HP maximum</source>
        <translation>HP máximo</translation>
    </message>
    <message>
        <source>MP maximum</source>
        <translation>MP máximo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Attack left</source>
        <translation>Ataque (esquerda)</translation>
    </message>
    <message>
        <source>Evd Rate left</source>
        <translation>Evasão (esquerda)</translation>
    </message>
    <message>
        <source>Defense left</source>
        <translation>Defesa (esquerda)</translation>
    </message>
    <message>
        <source>Mag Def left</source>
        <translation>Defesa mágica (esquerda)</translation>
    </message>
    <message>
        <source>Attack right</source>
        <translation>Ataque (direita)</translation>
    </message>
    <message>
        <source>Evd Rate right</source>
        <translation>Evasão (direita)</translation>
    </message>
    <message>
        <source>Defense right</source>
        <translation>Defesa (direita)</translation>
    </message>
    <message>
        <source>Mag Def right</source>
        <translation>Defesa mágica (direita)</translation>
    </message>
    <message>
        <source>Luc, party money</source>
        <translation>Luc, dinheiro do grupo</translation>
    </message>
    <message>
        <source>0-Fighter</source>
        <translation>0-Guerreiro</translation>
    </message>
    <message>
        <source>1-Grappler</source>
        <translation>1-Lutador</translation>
    </message>
    <message>
        <source>2-Thief</source>
        <translation>2-Ladrão</translation>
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
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Luc</source>
        <translation>Luc</translation>
    </message>
    <message>
        <source>%1 Name</source>
        <translation>Nome do %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 do %1</translation>
    </message>
    <message>
        <source>%1 data</source>
        <translation>Dados do %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>no class</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1 back to %2</source>
        <translation>%1 voltou para %2</translation>
    </message>
    <message>
        <source>%1 %2 again</source>
        <translation>%1 ficou em %2 de novo</translation>
    </message>
    <message>
        <source>%1 became %2, the most it can be.</source>
        <translation>%1 ficou em %2, o máximo possível.</translation>
    </message>
    <message>
        <source>%1 became %2, the least it can be.</source>
        <translation>%1 ficou em %2, o mínimo possível.</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>dinheiro: %1 → %2</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>The game has changed %1 since the editor read it, and your edits change it too. Write your edits over the game&apos;s values?</source>
        <translation>O jogo mudou %1 depois que o editor o leu, e suas edições também mudam isso. Gravar suas edições por cima dos valores do jogo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Opened %1.</source>
        <translation>%1 aberto.</translation>
    </message>
    <message>
        <source>Opened %1, a %2.</source>
        <translation>%1 aberto, do tipo %2.</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>Mostrando o %1.</translation>
    </message>
    <message>
        <source>Zsnes States</source>
        <translation>Estados do Zsnes</translation>
    </message>
    <message>
        <source>Snes9x States</source>
        <translation>Estados do Snes9x</translation>
    </message>
    <message>
        <source>RetroArch States</source>
        <translation>Estados do RetroArch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Tessaril Editor</source>
        <translation>Tessaril Editor</translation>
    </message>
    <message>
        <source>Connect to RetroArch</source>
        <translation>Conectar ao RetroArch</translation>
    </message>
    <message>
        <source>RetroArch&apos;s network command port (Settings &gt; Network &gt; Network Commands):</source>
        <translation>Porta de comandos de rede do RetroArch (Configurações &gt; Rede &gt; Comandos de rede):</translation>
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
        <translation>Programação: equipe do Tessaril Editor</translation>
    </message>
    <message>
        <source>Offsets by:  State explorers &amp; Tessaril players</source>
        <translation>Offsets por:  exploradores de estados &amp; jogadores de Tessaril</translation>
    </message>
    <message>
        <source>Save State Editor Series #1</source>
        <translation>Série de Editores de Save State #1</translation>
    </message>
    <message>
        <source>Believe or not the coolest thing of this editor is the </source>
        <translation>Acredite ou não, o mais legal deste editor é o </translation>
    </message>
    <message>
        <source>Experience editor. The Exp. is stored in the most weird </source>
        <translation>editor de Experiência. A Exp. é guardada do jeito mais </translation>
    </message>
    <message>
        <source>way I´ve ever seen. Open a state in xxd to see what I </source>
        <translation>estranho que já vi. Abra um estado no xxd para ver do que </translation>
    </message>
    <message>
        <source>mean.</source>
        <translation>estou falando.</translation>
    </message>
    <message>
        <source>- ZSNES, Snes9x and RetroArch states supported</source>
        <translation>- Suporta estados do ZSNES, Snes9x e RetroArch</translation>
    </message>
    <message>
        <source>- Backup your states, the game gets glitchy sometimes</source>
        <translation>- Faça backup dos seus estados, o jogo às vezes dá bug</translation>
    </message>
    <message>
        <source>About Tessaril Editor</source>
        <translation>Sobre o Tessaril Editor</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmEditor</name>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>MP:</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>Str:</source>
        <translation>For:</translation>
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
        <translation>Esp:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Sorte:</translation>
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
        <translation>Defesa:</translation>
    </message>
    <message>
        <source>Evd Rate:</source>
        <translation>Evasão:</translation>
    </message>
    <message>
        <source>Mag Def:</source>
        <translation>Def Mág:</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Versions…</source>
        <translation>&amp;Versões…</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch…</source>
        <translation>Co&amp;nectar ao RetroArch…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start)</source>
        <translation>&amp;Idioma (a partir da próxima inicialização)</translation>
    </message>
    <message>
        <source>The editor speaks %1.</source>
        <translation>O editor está em %1.</translation>
    </message>
    <message>
        <source>The editor speaks %1 from its next start.</source>
        <translation>O editor estará em %1 a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>The party cannot be changed until the work under way has ended.</source>
        <translation>O grupo não pode ser alterado até que a tarefa em andamento termine.</translation>
    </message>
    <message>
        <source> (not answering)</source>
        <translation> (sem resposta)</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada para desfazer.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada para refazer.</translation>
    </message>
    <message>
        <source>The editor is still reading the game: %1</source>
        <translation>O editor ainda está lendo o jogo: %1</translation>
    </message>
    <message>
        <source>A version is being restored: %1</source>
        <translation>Uma versão está sendo restaurada: %1</translation>
    </message>
    <message>
        <source>A save is already under way: %1</source>
        <translation>Já há um salvamento em andamento: %1</translation>
    </message>
    <message>
        <source>%1 opens once it has ended; until then the party cannot be changed.</source>
        <translation>%1 será aberto quando isso terminar; até lá, o grupo não pode ser alterado.</translation>
    </message>
    <message>
        <source>save again once it has ended.</source>
        <translation>salve de novo quando isso terminar.</translation>
    </message>
    <message>
        <source>%1 was not opened, so that your edits stay here.</source>
        <translation>%1 não foi aberto, para que suas edições continuem aqui.</translation>
    </message>
    <message>
        <source>Save the edited state under another name?</source>
        <translation>Salvar o estado editado com outro nome?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore without a copy</source>
        <translation>Restaurar sem cópia</translation>
    </message>
    <message>
        <source>look at the versions once it has ended.</source>
        <translation>veja as versões quando isso terminar.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Make %2 the state %1 again?</source>
        <translation>%1 não está mais no disco. Fazer de %2 o estado %1 outra vez?</translation>
    </message>
    <message>
        <source>Make %1 the state %2? The state as it is now is kept as a copy.</source>
        <translation>Fazer de %1 o estado %2? O estado como está agora fica guardado como cópia.</translation>
    </message>
    <message>
        <source>Your unsaved edits are given up.</source>
        <translation>Suas edições não salvas serão descartadas.</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>jogo</translation>
    </message>
    <message>
        <source>Your unsaved edits of %1 are given up when the party is read from RetroArch. Connect anyway?</source>
        <translation>Suas edições não salvas no %1 serão descartadas quando o grupo for lido do RetroArch. Conectar mesmo assim?</translation>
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
        <translation>o editor se conecta ao RetroArch quando isso terminar; até lá, o grupo não pode ser alterado.</translation>
    </message>
    <message>
        <source>Connecting to RetroArch on port %1…</source>
        <translation>Conectando ao RetroArch na porta %1…</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Não foi possível ler o grupo do RetroArch.

%1</translation>
    </message>
    <message>
        <source>Closing once RetroArch has answered.</source>
        <translation>Fechando assim que o RetroArch responder.</translation>
    </message>
    <message>
        <source>Closing once the save under way has ended.</source>
        <translation>Fechando assim que o salvamento em andamento terminar.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::FrmVersions</name>
    <message>
        <source>the state</source>
        <translation>o estado</translation>
    </message>
    <message>
        <source>kept before the first save</source>
        <translation>guardado antes do primeiro salvamento</translation>
    </message>
    <message>
        <source>a version a save replaced</source>
        <translation>uma versão substituída por um salvamento</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>gravado em %1</translation>
    </message>
    <message>
        <source>being read…</source>
        <translation>lendo…</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>the same party as in the window</source>
        <translation>o mesmo grupo que está na janela</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; e mais %1</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>Versões de %1</translation>
    </message>
    <message>
        <source>&amp;Versions of %1, and what differs from the party in the window:</source>
        <translation>&amp;Versões de %1 e o que difere do grupo na janela:</translation>
    </message>
    <message>
        <source>&amp;What restoring it would change:</source>
        <translation>&amp;O que mudaria ao restaurá-la:</translation>
    </message>
    <message>
        <source>What restoring it would change</source>
        <translation>O que mudaria ao restaurá-la</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Being read…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>It cannot be read: %1</source>
        <translation>Não foi possível lê-la: %1</translation>
    </message>
    <message>
        <source>Nothing: the same party as in the window.</source>
        <translation>Nada: o mesmo grupo que está na janela.</translation>
    </message>
</context>
<context>
    <name>tessaril::ui::StatusLine</name>
    <message>
        <source>%1 — written into the game at %2</source>
        <translation>%1 — gravado no jogo às %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 salvo às %2</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; o original fica guardado como %1</translation>
    </message>
    <message>
        <source>; the version it replaced is kept as %1</source>
        <translation>; a versão substituída fica guardada como %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2 at %3</source>
        <translation>%1 restaurado como %2 às %3</translation>
    </message>
</context>
</TS>
