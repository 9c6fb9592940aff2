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
    <message>
        <source>telling what it runs</source>
        <translation>a consulta sobre o que ele está executando</translation>
    </message>
    <message>
        <source>telling its version</source>
        <translation>a consulta da versão dele</translation>
    </message>
    <message>
        <source>reading the party from the game&apos;s memory</source>
        <translation>a leitura do grupo na memória do jogo</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory before writing</source>
        <translation>a leitura da memória do jogo antes da gravação</translation>
    </message>
    <message>
        <source>reading the game&apos;s memory again before writing</source>
        <translation>a nova leitura da memória do jogo antes da gravação</translation>
    </message>
    <message>
        <source>checking the game before writing</source>
        <translation>a verificação do jogo antes da gravação</translation>
    </message>
    <message>
        <source>writing into the game&apos;s memory</source>
        <translation>a gravação na memória do jogo</translation>
    </message>
    <message>
        <source>reading the written bytes back</source>
        <translation>a releitura dos bytes gravados</translation>
    </message>
    <message>
        <source>checking the game after writing</source>
        <translation>a verificação do jogo depois da gravação</translation>
    </message>
    <message>
        <source>pausing the game</source>
        <translation>o pedido para pausar o jogo</translation>
    </message>
    <message>
        <source>resuming the game</source>
        <translation>o pedido para retomar o jogo</translation>
    </message>
    <message>
        <source>it answered %1 to a read</source>
        <translation>ele respondeu %1 a uma leitura</translation>
    </message>
    <message>
        <source>the answer %1 names no address</source>
        <translation>a resposta %1 não indica nenhum endereço</translation>
    </message>
    <message>
        <source>the answer is for address %1 instead of %2</source>
        <translation>a resposta é do endereço %1 em vez de %2</translation>
    </message>
    <message>
        <source>the answer holds %1 where a hex byte belongs</source>
        <translation>a resposta tem %1 onde deveria haver um byte hexadecimal</translation>
    </message>
    <message>
        <source>the answer holds %1 bytes instead of %2</source>
        <translation>a resposta tem %1 bytes em vez de %2</translation>
    </message>
    <message>
        <source>it sent %1 bytes, more than any answer it gives</source>
        <translation>ele enviou %1 bytes, mais do que qualquer resposta que ele dá</translation>
    </message>
    <message>
        <source>it answered %1 to GET_STATUS</source>
        <translation>ele respondeu %1 a GET_STATUS</translation>
    </message>
    <message>
        <source>it reported the state %1</source>
        <translation>ele informou o status %1</translation>
    </message>
    <message>
        <source>it named no system in %1</source>
        <translation>ele não indicou nenhum sistema em %1</translation>
    </message>
    <message>
        <source>it is not a version number</source>
        <translation>não é um número de versão</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (checksum %2)</source>
        <translation>&quot;%1&quot; (soma de verificação %2)</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>nenhum jogo</translation>
    </message>
    <message>
        <source>Is RetroArch still running, with the game?</source>
        <translation>O RetroArch ainda está em execução, com o jogo aberto?</translation>
    </message>
    <message>
        <source>Save again.</source>
        <translation>Salve de novo.</translation>
    </message>
    <message>
        <source>The editor could not open a network socket to talk to RetroArch: %1.</source>
        <translation>O editor não conseguiu abrir um socket de rede para se comunicar com o RetroArch: %1.</translation>
    </message>
    <message>
        <source>RetroArch could not be reached while %1: %2.</source>
        <translation>Não foi possível contatar o RetroArch durante %1: %2.</translation>
    </message>
    <message>
        <source>RetroArch does not answer on port %1 of this computer.</source>
        <translation>O RetroArch não responde na porta %1 deste computador.</translation>
    </message>
    <message>
        <source>Start RetroArch with the game and turn on its network commands: Settings &gt; Network &gt; Network Commands, with the Network Command Port set to %1. Then connect again.</source>
        <translation>Abra o RetroArch com o jogo e ative os comandos de rede dele: Configurações &gt; Rede &gt; Comandos de rede, com a Porta de comando de rede definida como %1. Depois, conecte de novo.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it did not answer when asked what it runs.</source>
        <translation>O RetroArch parou de responder na porta %1: ele não respondeu quando o editor perguntou o que está executando.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering while %1.</source>
        <translation>O RetroArch parou de responder durante %1.</translation>
    </message>
    <message>
        <source>RetroArch gave an answer the editor does not understand while %1: %2.</source>
        <translation>O RetroArch deu uma resposta que o editor não entende durante %1: %2.</translation>
    </message>
    <message>
        <source>RetroArch runs no game.</source>
        <translation>O RetroArch não está executando nenhum jogo.</translation>
    </message>
    <message>
        <source>Load Tessaril in RetroArch, then connect again.</source>
        <translation>Carregue o Tessaril no RetroArch e depois conecte de novo.</translation>
    </message>
    <message>
        <source>RetroArch runs &quot;%1&quot; on %2, not a SNES game.</source>
        <translation>O RetroArch está executando &quot;%1&quot; em %2, que não é um jogo de SNES.</translation>
    </message>
    <message>
        <source>Load Tessaril with a SNES core (bsnes or Snes9x), then connect again.</source>
        <translation>Carregue o Tessaril com um núcleo de SNES (bsnes ou Snes9x) e depois conecte de novo.</translation>
    </message>
    <message>
        <source>RetroArch now runs %1, not the game the editor read, %2.</source>
        <translation>Em execução no RetroArch agora: %1, e não o jogo que o editor leu, %2.</translation>
    </message>
    <message>
        <source>Connect again to edit the game it runs.</source>
        <translation>Conecte de novo para editar o jogo que ele está executando.</translation>
    </message>
    <message>
        <source>RetroArch refused to read the game&apos;s memory at %1%2 while %3.</source>
        <translation>O RetroArch se recusou a ler a memória do jogo em %1%2 durante %3.</translation>
    </message>
    <message>
        <source>Only a core that shows RetroArch the game&apos;s memory can be edited: the Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, so load the game with one of those.</source>
        <translation>Só é possível editar com um núcleo que mostre ao RetroArch a memória do jogo: os núcleos Snes9x e o bsnes-mercury mostram; o núcleo bsnes (versão 115) não mostra, então carregue o jogo com um núcleo Snes9x ou com o bsnes-mercury.</translation>
    </message>
    <message>
        <source>RetroArch refused to write into the game&apos;s memory%1.</source>
        <translation>O RetroArch se recusou a gravar na memória do jogo%1.</translation>
    </message>
    <message>
        <source>It does so in hardcore achievement mode: turn hardcore mode off in RetroArch (Settings &gt; Achievements), then save again.</source>
        <translation>Ele faz isso no modo Hardcore das conquistas: desative o modo Hardcore no RetroArch (Configurações &gt; Conquistas) e depois salve de novo.</translation>
    </message>
    <message>
        <source>RetroArch did not keep the bytes written into the game&apos;s memory (the byte at %1 reads back different).</source>
        <translation>O RetroArch não manteve os bytes gravados na memória do jogo (o byte em %1 está diferente ao ser lido de novo).</translation>
    </message>
    <message>
        <source>RetroArch refuses memory writes in hardcore achievement mode: turn it off (Settings &gt; Achievements), then save again.</source>
        <translation>O RetroArch recusa gravações na memória no modo Hardcore das conquistas: desative esse modo (Configurações &gt; Conquistas) e depois salve de novo.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>O RetroArch não pausou o jogo quando solicitado.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>O RetroArch não retomou o jogo quando solicitado.</translation>
    </message>
    <message>
        <source>Resume the game in RetroArch.</source>
        <translation>Retome o jogo no RetroArch.</translation>
    </message>
    <message>
        <source>The game kept changing while the editor waited to write into it.</source>
        <translation>O jogo continuou mudando enquanto o editor esperava para gravar nele.</translation>
    </message>
    <message>
        <source>The money %1 does not fit in the game&apos;s three bytes (at most %2).</source>
        <translation>O dinheiro, %1, não cabe nos três bytes do jogo (no máximo %2).</translation>
    </message>
    <message>
        <source>Nothing was written into the game.</source>
        <translation>Nada foi gravado no jogo.</translation>
    </message>
    <message>
        <source>Your edits are in the game: they read back as written.</source>
        <translation>Suas edições estão no jogo: a releitura confere com o que foi gravado.</translation>
    </message>
    <message>
        <source>Your edits were sent to RetroArch, but whether the game kept them is not known.</source>
        <translation>Suas edições foram enviadas ao RetroArch, mas não se sabe se o jogo as manteve.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>é um filme do ZSNES, não um estado</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>um estado do RetroArch comprimido com RZIP versão %1, que este editor ainda não consegue ler; no RetroArch, desative Configurações &gt; Salvamento &gt; Compressão do jogo salvo e salve o estado de novo</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>é um estado do bsnes ou do higan que está incompleto</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>é um estado do bsnes ou do higan com serializador versão %1 (o editor lê a versão %2, a do bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>é um estado do bsnes ou do higan com uma estrutura diferente da do bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>é um estado do Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>é um arquivo ZIP (o bsnes guarda seus estados compactados como .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>todos os seus %1 bytes são %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>é um arquivo de texto (começa com &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>não é um estado salvo (começa com %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>grande demais para um estado salvo (%1 bytes; o máximo que o editor lê é %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>um estado do ZSNES com outra estrutura (tamanho de %1 bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>um estado do ZSNES anterior à versão 0.60 (byte de versão %1), cuja estrutura é diferente</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>não é mais um estado do ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>está comprimido duas vezes, o que nenhum emulador faz</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contém outro contêiner RASTATE, o que o RetroArch nunca grava</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contém um estado do Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contém um estado do ZSNES, que o ZSNES nunca encapsula</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contém um estado do bsnes-mercury, que só o RetroArch grava, e nunca com gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>um estado do Snes9x com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>um estado do Snes9x danificado (sem cabeçalho de bloco no byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>um estado do Snes9x danificado (o bloco %1 não tem tamanho)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>um estado do Snes9x incompleto (acaba dentro de um cabeçalho de bloco, no byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>um estado do Snes9x incompleto (o bloco %1, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>um estado do Snes9x cujo bloco de RAM tem %1 bytes, e não %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>um estado do Snes9x sem bloco de RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>os dados gzip estão danificados (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>os dados gzip estão incompletos</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>os dados gzip têm mais de %1 bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>um arquivo gzip com %1 bytes inesperados depois dos dados</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>um arquivo RZIP com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>um arquivo RZIP com um tamanho de fragmento impossível (%1 bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>um arquivo RZIP que declara %1 bytes, mais do que um estado salvo contém</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>um arquivo RZIP com %1 bytes inesperados depois do último fragmento</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>um arquivo RZIP incompleto (falta o fragmento RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>um arquivo RZIP incompleto (o fragmento RZIP %1, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>um arquivo RZIP danificado (o fragmento RZIP %1 não preenche os seus %2 bytes)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>o fragmento RZIP %1 está incompleto</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>o fragmento RZIP %1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>o fragmento RZIP %1 está danificado (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>um contêiner RASTATE incompleto</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>um contêiner RASTATE da versão %1, que este editor não conhece</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>um contêiner RASTATE incompleto (acaba dentro de um cabeçalho de bloco)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>um contêiner RASTATE incompleto (o bloco &quot;%1&quot;, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>um estado do RetroArch sem o estado do núcleo (sem bloco MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>um estado do bsnes-mercury incompleto (%1 bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>um estado do bsnes-mercury com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>um estado do bsnes-mercury de um perfil que o editor não conhece (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>um estado do bsnes-mercury (%1) incompleto (%2 bytes, de no mínimo %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>um estado do bsnes-mercury (%1) de um cartucho com chip especial, ou de outra compilação do núcleo (%2 bytes a mais do que sem SRAM, o que não é nenhum tamanho de SRAM)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>dados inválidos</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>não é um estado salvo</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>comprimido com gzip, mas %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>comprimido com RZIP, mas %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>um estado do RetroArch cujo estado do núcleo não é um estado do Snes9x nem do bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>The state file %1 could not be loaded.

%2</source>
        <translation>Não foi possível carregar o arquivo de estado %1.

%2</translation>
    </message>
    <message>
        <source>The state file %1 could not be saved.

%2</source>
        <translation>Não foi possível salvar o arquivo de estado %1.

%2</translation>
    </message>
    <message>
        <source>The party could not be read from RetroArch.

%1</source>
        <translation>Não foi possível ler o grupo do RetroArch.

%1</translation>
    </message>
    <message>
        <source>Live: RetroArch %1 — %2</source>
        <translation>Ao vivo: RetroArch %1 — %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not flush %1 to the disk: %2</source>
        <translation>Não foi possível descarregar %1 para o disco: %2</translation>
    </message>
    <message>
        <source>Could not close %1: %2</source>
        <translation>Não foi possível fechar %1: %2</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>Não foi possível renomear %1: %2</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Não foi possível consultar %1: %2</translation>
    </message>
    <message>
        <source>Could not set the time of %1: %2</source>
        <translation>Não foi possível definir o horário de %1: %2</translation>
    </message>
    <message>
        <source>Could not set the permissions of %1: %2</source>
        <translation>Não foi possível definir as permissões de %1: %2</translation>
    </message>
    <message>
        <source>Could not wait for %1: %2</source>
        <translation>Não foi possível aguardar %1: %2</translation>
    </message>
    <message>
        <source>Every temporary name beside the state in %1 is in use by other saves: save again once they have ended.</source>
        <translation>Todos os nomes temporários ao lado do estado em %1 estão em uso por outros salvamentos: salve de novo quando eles terminarem.</translation>
    </message>
    <message>
        <source>The editor writes a new state under a temporary name first, and every such name is taken. Remove what stands at these names (the editor never removes a folder or a link):
%1</source>
        <translation>O editor grava primeiro o novo estado com um nome temporário, e todos esses nomes estão ocupados. Remova o que estiver nesses nomes (o editor nunca remove uma pasta nem um link):
%1</translation>
    </message>
    <message>
        <source>The party&apos;s money, %1, does not fit in the state: it can be at most %2.</source>
        <translation>O dinheiro do grupo, %1, não cabe no estado: pode ser no máximo %2.</translation>
    </message>
    <message>
        <source>There was not enough memory for it.</source>
        <translation>Não havia memória suficiente para isso.</translation>
    </message>
    <message>
        <source>The game in RetroArch is no file: it keeps no versions and has no other name to be saved under.</source>
        <translation>O jogo no RetroArch não é um arquivo: ele não guarda versões e não tem outro nome com o qual ser salvo.</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the editor does not follow there</source>
        <translation>é um link simbólico, que o editor não segue ali</translation>
    </message>
    <message>
        <source>it is no ordinary file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>another save of it has not ended</source>
        <translation>outro salvamento dele ainda não terminou</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>estado do ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>estado do Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>estado do Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>estado do RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>estado do RetroArch (%1)</translation>
    </message>
    <message>
        <source>The state is too large for zlib</source>
        <translation>O estado é grande demais para o zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>O zlib não conseguiu comprimir o estado</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>O zlib não conseguiu comprimir o estado: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
        <source>Evd Rate:</source>
        <translation>Evasão:</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Defesa:</translation>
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
        <source>no class</source>
        <translation>nenhuma</translation>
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
        <source>Opened %1.</source>
        <translation>%1 aberto.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Edições não salvas</translation>
    </message>
    <message>
        <source>%1 is not a save state this editor can edit: %2.</source>
        <translation>%1 não é um estado salvo que este editor consiga editar: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 as a download; the state you opened is unchanged.</source>
        <translation>%1 foi salvo como download; o estado que você abriu continua igual.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>the money %1 does not fit in the state&apos;s three bytes (at most %2)</source>
        <translation>o dinheiro, %1, não cabe nos três bytes do estado (no máximo %2)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>the state is too large for zlib</source>
        <translation>o estado é grande demais para o zlib</translation>
    </message>
    <message>
        <source>zlib could not compress the state</source>
        <translation>O zlib não conseguiu comprimir o estado</translation>
    </message>
    <message>
        <source>zlib could not compress the state: %1</source>
        <translation>O zlib não conseguiu comprimir o estado: %1</translation>
    </message>
    <message>
        <source>A name holds only the characters of Latin-1.</source>
        <translation>Um nome só aceita os caracteres do Latin-1.</translation>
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
        <source>%1 has unsaved edits. Open another state and give them up?</source>
        <translation>%1 tem edições não salvas. Abrir outro estado e descartá-las?</translation>
    </message>
    <message>
        <source>Your edits are not saved.</source>
        <translation>Suas edições não estão salvas.</translation>
    </message>
    <message>
        <source>Player #%1 %2</source>
        <translation>%2 do Jogador %1</translation>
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
        <source>The editor could not start in this browser: it needs WebAssembly.</source>
        <translation>O editor não pôde iniciar neste navegador: ele precisa de WebAssembly.</translation>
    </message>
    <message>
        <source>Player #%1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.</source>
        <translation>Abra um estado do ZSNES, Snes9x ou RetroArch (núcleos Snes9x ou bsnes-mercury), ou solte-o aqui. Ele é lido e editado somente neste dispositivo: nada é enviado.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personagens</translation>
    </message>
    <message>
        <source>Edit the party of a Tessaril save state on your own device: nothing is uploaded.</source>
        <translation>Edite o grupo de um estado salvo do Tessaril no seu próprio dispositivo: nada é enviado.</translation>
    </message>
    <message>
        <source>ZSNES state (%1)</source>
        <translation>estado do ZSNES (%1)</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>estado do Snes9x</translation>
    </message>
    <message>
        <source>Snes9x state, %1</source>
        <translation>estado do Snes9x, %1</translation>
    </message>
    <message>
        <source>RetroArch state, bsnes-mercury (%1)</source>
        <translation>estado do RetroArch, bsnes-mercury (%1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1)</source>
        <translation>estado do RetroArch (%1)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>dados inválidos</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is a ZSNES movie, not a state</source>
        <translation>é um filme do ZSNES, não um estado</translation>
    </message>
    <message>
        <source>a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings &gt; Saving &gt; Savestate Compression off and save the state again</source>
        <translation>um estado do RetroArch comprimido com RZIP versão %1, que este editor ainda não consegue ler; no RetroArch, desative Configurações &gt; Salvamento &gt; Compressão do jogo salvo e salve o estado de novo</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state that is cut short</source>
        <translation>é um estado do bsnes ou do higan que está incompleto</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury&apos;s version %2)</source>
        <translation>é um estado do bsnes ou do higan com serializador versão %1 (o editor lê a versão %2, a do bsnes-mercury)</translation>
    </message>
    <message>
        <source>it is a bsnes or higan state of a layout other than bsnes-mercury&apos;s</source>
        <translation>é um estado do bsnes ou do higan com uma estrutura diferente da do bsnes-mercury</translation>
    </message>
    <message>
        <source>it is a Mesen state</source>
        <translation>é um estado do Mesen</translation>
    </message>
    <message>
        <source>it is a ZIP archive (bsnes keeps its states zipped as .bsz)</source>
        <translation>é um arquivo ZIP (o bsnes guarda seus estados compactados como .bsz)</translation>
    </message>
    <message>
        <source>every one of its %1 bytes is %2</source>
        <translation>todos os seus %1 bytes são %2</translation>
    </message>
    <message>
        <source>it is a text file (it starts with &quot;%1&quot;)</source>
        <translation>é um arquivo de texto (começa com &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>not a save state (it starts with %1)</source>
        <translation>não é um estado salvo (começa com %1)</translation>
    </message>
    <message>
        <source>too large for a save state (%1 bytes; the largest the editor reads is %2)</source>
        <translation>grande demais para um estado salvo (%1 bytes; o máximo que o editor lê é %2)</translation>
    </message>
    <message>
        <source>a ZSNES state of another layout (size %1 bytes)</source>
        <translation>um estado do ZSNES com outra estrutura (tamanho de %1 bytes)</translation>
    </message>
    <message>
        <source>a ZSNES state from before version 0.60 (version byte %1), whose layout differs</source>
        <translation>um estado do ZSNES anterior à versão 0.60 (byte de versão %1), cuja estrutura é diferente</translation>
    </message>
    <message>
        <source>it is no longer a ZSNES state</source>
        <translation>não é mais um estado do ZSNES</translation>
    </message>
    <message>
        <source>it is compressed twice, which no emulator does</source>
        <translation>está comprimido duas vezes, o que nenhum emulador faz</translation>
    </message>
    <message>
        <source>it holds another RASTATE container, which RetroArch never writes</source>
        <translation>contém outro contêiner RASTATE, o que o RetroArch nunca grava</translation>
    </message>
    <message>
        <source>it holds a Snes9x state</source>
        <translation>contém um estado do Snes9x</translation>
    </message>
    <message>
        <source>it holds a ZSNES state, which ZSNES never wraps</source>
        <translation>contém um estado do ZSNES, que o ZSNES nunca encapsula</translation>
    </message>
    <message>
        <source>it holds a bsnes-mercury state, which only RetroArch writes, never with gzip</source>
        <translation>contém um estado do bsnes-mercury, que só o RetroArch grava, e nunca com gzip</translation>
    </message>
    <message>
        <source>a Snes9x state whose header is damaged</source>
        <translation>um estado do Snes9x com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (no block header at byte %1)</source>
        <translation>um estado do Snes9x danificado (sem cabeçalho de bloco no byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is damaged (block %1 has no length)</source>
        <translation>um estado do Snes9x danificado (o bloco %1 não tem tamanho)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (in a block header at byte %1)</source>
        <translation>um estado do Snes9x incompleto (acaba dentro de um cabeçalho de bloco, no byte %1)</translation>
    </message>
    <message>
        <source>a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)</source>
        <translation>um estado do Snes9x incompleto (o bloco %1, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>a Snes9x state whose RAM block holds %1 bytes, not %2</source>
        <translation>um estado do Snes9x cujo bloco de RAM tem %1 bytes, e não %2</translation>
    </message>
    <message>
        <source>a Snes9x state without a RAM block</source>
        <translation>um estado do Snes9x sem bloco de RAM</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>os dados gzip estão danificados (%1)</translation>
    </message>
    <message>
        <source>the gzip data is cut short</source>
        <translation>os dados gzip estão incompletos</translation>
    </message>
    <message>
        <source>the gzip data holds more than %1 bytes</source>
        <translation>os dados gzip têm mais de %1 bytes</translation>
    </message>
    <message>
        <source>a gzip file with %1 unexpected bytes after its data</source>
        <translation>um arquivo gzip com %1 bytes inesperados depois dos dados</translation>
    </message>
    <message>
        <source>an RZIP file whose header is damaged</source>
        <translation>um arquivo RZIP com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>an RZIP file with an impossible chunk size (%1 bytes)</source>
        <translation>um arquivo RZIP com um tamanho de fragmento impossível (%1 bytes)</translation>
    </message>
    <message>
        <source>an RZIP file that declares %1 bytes, more than a save state holds</source>
        <translation>um arquivo RZIP que declara %1 bytes, mais do que um estado salvo contém</translation>
    </message>
    <message>
        <source>an RZIP file with %1 unexpected bytes after its last chunk</source>
        <translation>um arquivo RZIP com %1 bytes inesperados depois do último fragmento</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 is missing)</source>
        <translation>um arquivo RZIP incompleto (falta o fragmento RZIP %1)</translation>
    </message>
    <message>
        <source>an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)</source>
        <translation>um arquivo RZIP incompleto (o fragmento RZIP %1, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)</source>
        <translation>um arquivo RZIP danificado (o fragmento RZIP %1 não preenche os seus %2 bytes)</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is cut short</source>
        <translation>o fragmento RZIP %1 está incompleto</translation>
    </message>
    <message>
        <source>RZIP chunk %1 holds more than %2 bytes</source>
        <translation>o fragmento RZIP %1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>RZIP chunk %1 is damaged (%2)</source>
        <translation>o fragmento RZIP %1 está danificado (%2)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short</source>
        <translation>um contêiner RASTATE incompleto</translation>
    </message>
    <message>
        <source>a RASTATE container of version %1, which this editor does not know</source>
        <translation>um contêiner RASTATE da versão %1, que este editor não conhece</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (in a block header)</source>
        <translation>um contêiner RASTATE incompleto (acaba dentro de um cabeçalho de bloco)</translation>
    </message>
    <message>
        <source>a RASTATE container that is cut short (its block &quot;%1&quot; of %2 bytes runs past the end)</source>
        <translation>um contêiner RASTATE incompleto (o bloco &quot;%1&quot;, de %2 bytes, passa do fim)</translation>
    </message>
    <message>
        <source>a RetroArch state without the core&apos;s state (no MEM block)</source>
        <translation>um estado do RetroArch sem o estado do núcleo (sem bloco MEM)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state that is cut short (%1 bytes)</source>
        <translation>um estado do bsnes-mercury incompleto (%1 bytes)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state whose header is damaged</source>
        <translation>um estado do bsnes-mercury com o cabeçalho danificado</translation>
    </message>
    <message>
        <source>a bsnes-mercury state of a profile the editor does not know (&quot;%1&quot;)</source>
        <translation>um estado do bsnes-mercury de um perfil que o editor não conhece (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)</source>
        <translation>um estado do bsnes-mercury (%1) incompleto (%2 bytes, de no mínimo %3)</translation>
    </message>
    <message>
        <source>a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)</source>
        <translation>um estado do bsnes-mercury (%1) de um cartucho com chip especial, ou de outra compilação do núcleo (%2 bytes a mais do que sem SRAM, o que não é nenhum tamanho de SRAM)</translation>
    </message>
    <message>
        <source>compressed with gzip, but %1</source>
        <translation>comprimido com gzip, mas %1</translation>
    </message>
    <message>
        <source>compressed with RZIP, but %1</source>
        <translation>comprimido com RZIP, mas %1</translation>
    </message>
    <message>
        <source>a RetroArch state whose core&apos;s state is neither a Snes9x nor a bsnes-mercury state: %1</source>
        <translation>um estado do RetroArch cujo estado do núcleo não é um estado do Snes9x nem do bsnes-mercury: %1</translation>
    </message>
    <message>
        <source>not a save state</source>
        <translation>não é um estado salvo</translation>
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
