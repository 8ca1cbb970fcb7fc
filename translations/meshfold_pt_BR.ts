<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>; nada foi alterado</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>; execute %1 --restore %2 para restaurar o conteúdo anterior, ou %1 --keep-as-is %2 para manter o arquivo como está</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1: não é possível salvar: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1: não é possível restaurar: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1: não é possível manter como está: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1: restaurado, mas %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1: mantido como está, mas %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1: salvo, mas %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1: designa um fluxo padrão ou um arquivo de um processo, não um modelo; indique a entrada padrão como -</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1: designa um fluxo padrão ou um arquivo de um processo, não um modelo; grave na saída padrão com -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: não é possível ler: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: memória insuficiente</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: interrompido</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>a opção %1 é ambígua; possibilidades:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>nenhum ARQUIVO informado</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o aceita exatamente um ARQUIVO</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>a entrada padrão (“-”) só pode ser lida uma vez</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore e --keep-as-is são mutuamente exclusivas</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 aceita ARQUIVOS e nenhuma outra opção</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 requer um ARQUIVO, não a entrada padrão</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 requer um CAMINHO</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o informado mais de uma vez</translation>
    </message>
    <message>
        <source>Usage: meshfold-cli [options] FILE...
Condenses each Wavefront OBJ FILE in place into one group &quot;Main&quot;: the first
comment gives way to the Meshfold header, later comments are dropped, every
other line stays.

Options:
  -o, --output=PATH  write the result to PATH and leave FILE untouched (one
                     FILE only); PATH &quot;-&quot; writes to standard output
  --keep-comments    keep the comment lines after the first one
  --fold-objects     fold the object lines (&quot;o ...&quot;) into &quot;g Main&quot; as well,
                     for readers that make a separate part of every object
  --backup           keep the file about to be replaced as FILE.bak beside it
  --dry-run          write nothing; print each file&apos;s summary (its comment and
                     group lines, and its object lines with --fold-objects)
  --restore          for a FILE whose save in place was stopped halfway: put
                     back its content from before that save
  --keep-as-is       for such a FILE: keep it as it is; forget the stopped save
  -h, --help         print this help and exit; -? and /? do the same
  --version          print the version and exit
  --                 end of options: every argument after it is a FILE

A long option may be shortened to any prefix that names no other (--dry for
--dry-run). FILE &quot;-&quot; reads standard input and, without -o, writes to standard
output; with no FILE, standard input is read when it is not a terminal.
A file is replaced only once its new content is complete and on disk.
Exit status: 0 every file done, 1 some file failed (the others are done),
2 usage error.
</source>
        <translation>Uso: meshfold-cli [opções] ARQUIVO...
Condensa no próprio lugar cada ARQUIVO Wavefront OBJ em um único grupo “Main”:
o primeiro comentário dá lugar ao cabeçalho do Meshfold, os comentários
seguintes são removidos e todas as outras linhas permanecem.

Opções:
  -o, --output=CAMINHO  gravar o resultado em CAMINHO e deixar ARQUIVO
                        intacto (um só ARQUIVO); o CAMINHO “-” grava na saída
                        padrão
  --keep-comments       manter as linhas de comentário depois da primeira
  --fold-objects        incorporar também as linhas de objeto (“o ...”) em
                        “g Main”, para os leitores que fazem uma parte
                        separada de cada objeto
  --backup              manter o arquivo prestes a ser substituído como
                        ARQUIVO.bak ao lado dele
  --dry-run             não gravar nada; exibir o resumo de cada arquivo (suas
                        linhas de comentário e de grupo, e suas linhas de
                        objeto com --fold-objects)
  --restore             para um ARQUIVO cujo salvamento no próprio lugar foi
                        interrompido no meio: restaurar seu conteúdo de antes
                        desse salvamento
  --keep-as-is          para um ARQUIVO assim: mantê-lo como está; esquecer o
                        salvamento interrompido
  -h, --help            exibir esta ajuda e sair; -? e /? fazem o mesmo
  --version             exibir a versão e sair
  --                    fim das opções: todo argumento depois dele é um
                        ARQUIVO

Uma opção longa pode ser abreviada para qualquer prefixo que não designe outra
(--dry para --dry-run). O ARQUIVO “-” lê a entrada padrão e, sem -o, grava na
saída padrão; sem ARQUIVO, a entrada padrão é lida quando não é um terminal.
Um arquivo só é substituído quando seu novo conteúdo está completo e no disco.
Status de saída: 0 todos os arquivos concluídos, 1 algum arquivo falhou (os
outros estão concluídos), 2 erro de uso.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1: aguardando outro programa liberá-lo</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1: o mesmo arquivo que %2, processado uma só vez</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Pressione qualquer tecla para fechar esta janela.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1: não é possível restaurar: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1: não é possível manter como está: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>a opção &apos;%1&apos; tem um CAMINHO vazio: informe o caminho de um arquivo, ou - para a saída padrão</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Aguardando outro programa liberar %1</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Não foi possível carregar %1: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Não foi possível carregar %1: o arquivo tem %2, mais que os %3 que esta janela comporta. O meshfold-cli condensa arquivos de qualquer tamanho.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Não foi possível carregar %1: suas linhas precisam de cerca de %2 de memória, mais que os %3 que esta janela comporta. O meshfold-cli condensa arquivos de qualquer tamanho.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>Não foi possível carregar %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>Não foi possível ler %1: %2. A lista está incompleta e não será gravada.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>Não foi possível carregar %1: %2. Clique nele na lista de arquivos para carregá-lo novamente.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>nenhum arquivo está selecionado</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>Nada foi gravado em %1: nenhum arquivo está selecionado. Selecione primeiro um modelo na lista de arquivos.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>nenhum arquivo foi carregado por completo</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>Nada foi gravado em %1: nenhum arquivo foi carregado por completo.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>a lista exibida é de outro arquivo</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>Nada foi gravado em %1: a lista exibida é de %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>%1 foi salvo, mas %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>Não foi possível salvar %1: o arquivo mudou desde que foi carregado. Clique nele na lista de arquivos para carregá-lo novamente. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>Não foi possível salvar %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>seu conteúdo anterior não existe mais</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>Não foi possível restaurar %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>Não foi possível manter %1: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>%1 foi restaurado, mas %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>%1 foi mantido, mas %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>Não foi possível restaurar %1: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>Não foi possível manter %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>%1 foi salvo, mas seu conteúdo anterior não pôde ser guardado para “Desfazer conversão”: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>Não foi possível resolver %1: o arquivo mudou várias vezes enquanto a pergunta estava aberta. O arquivo ficou como estava.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Lendo arquivo</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Gravando arquivo</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>Arquivo OBJ concluído</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>memória insuficiente para exibir este modelo; o meshfold-cli o condensa com memória constante</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>o arquivo mudou enquanto era lido</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>não há entrada padrão</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>não há saída padrão</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>o arquivo ficou menor enquanto era lido</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>mais exibições do arquivo do que é possível mostrar de uma vez</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>um nome de arquivo não pode conter o caractere NUL</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>um nome de arquivo não pode conter o caractere “%1”</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>o arquivo de configurações %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>o arquivo de configurações %1 não pode ser gravado</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>o arquivo de configurações %1 não pode ser lido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Nenhum modelo em %1 ou em suas subpastas corresponde a %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>Nenhum modelo está listado em %1 (%2).</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>o modelo</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>o %n modelo</numerusform>
            <numerusform>os %n modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>Converter %1 de %2 e de suas subpastas (%3)?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>Converter %1 da lista de %2 (%3)?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>designa um fluxo de um processo, não um modelo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1; o arquivo pode não estar como estava</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1; clique nele na lista de arquivos para resolver</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>cancelado, ficou como estava</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>salvo, backup mantido como %1.bak</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>salvo</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, mas %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>não alcançado: cancelado</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>não salvo de novo: o mesmo arquivo que %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>não salvo: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>; não salvos: %1</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>; não alcançados: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Convertendo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Menos de 5 segundos restantes</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Cerca de %1 segundos restantes</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Cerca de um minuto restante</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Cerca de %1 minutos restantes</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Cerca de %1 horas restantes</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>%1 de %n modelo convertido</numerusform>
            <numerusform>%1 de %n modelos convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Ignorado, pois não pode ser aberto: %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>%1 arquivos foram ignorados, pois não podem ser abertos (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>Converter o modelo arrastado para a janela?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>Converter os %1 modelos arrastados para a janela?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>não salvo: o mesmo arquivo que %1, que não foi salvo</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>; cancelados: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Aguardando outro programa liberar %1</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>%1 não foi restaurado: %2. O arquivo ficou como está.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>%1 não pode ser restaurado: %2. O arquivo ficou como está.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>Não foi possível restaurar %1: %2. O arquivo ficou como está; “Desfazer conversão” tentará de novo.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>Não foi possível restaurar %1: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>o usuário %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>qualquer outra pessoa</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>o grupo %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 não pode mais lê-lo nem gravá-lo</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 não pode mais lê-lo</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 não pode mais gravá-lo</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>está faltando ou não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>não foi guardado para ele por esse salvamento</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>pertence a alguém que não pode gravar o arquivo, ou pode ser gravado por essa pessoa</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(ilegível)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>nenhum salvamento dele foi interrompido no meio; não há nada para restaurar nem manter</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>seu conteúdo de antes do salvamento interrompido está guardado em %1: só esse usuário pode restaurá-lo</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>seu conteúdo de antes do salvamento interrompido está guardado em %1, a pasta de estado do usuário que salvava: só esse usuário pode restaurá-lo</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>sua marca de salvamento interrompido não pode ser lida, por isso não indica nenhuma cópia deste arquivo</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>sua marca não indica nenhuma cópia do conteúdo anterior deste arquivo (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>não foi possível manter os atributos estendidos %1</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>ele é alcançado por links simbólicos de dois outros usuários; eles não são seguidos</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>é um link simbólico para nada</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>é um link simbólico para um arquivo que não existe</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>é um link simbólico de outro usuário (%1) para um arquivo que não é dele; ele não é seguido</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>outro programa está segurando o arquivo (um salvamento dele pode ainda estar em andamento)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>o sistema não fornece bytes aleatórios</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>não há nome livre para um arquivo do salvamento</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>o arquivo é somente leitura; torne-o gravável primeiro</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>o arquivo está marcado como imutável ou somente acréscimo (chattr); torne-o gravável primeiro</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>sua pasta não deixa nenhum arquivo ser renomeado para o lugar (somente acréscimo)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>sua pasta não aceita arquivos novos</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>o arquivo tem %1 nomes (links físicos), que substituí-lo separaria</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>sua pasta é compartilhada (sticky) e só deixa o dono do arquivo substituí-lo</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, por isso ele seria gravado no lugar, e seu sistema de arquivos não guarda %2 para marcar um salvamento assim como inacabado</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>sua pasta não aceita arquivos novos, e não há pasta de estado deste usuário para guardar o conteúdo novo enquanto o arquivo é gravado no lugar</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>backup: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>não foi possível manter todos os leitores e gravadores: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>o nome do backup %1 seria longo demais</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>não é possível fazer backup em %1: sua pasta não aceita arquivos novos</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>não é possível fazer backup em %1: é uma pasta</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>não é possível fazer backup em %1: o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>não é possível fazer backup em %1</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>seu conteúdo anterior ficou mais curto enquanto era lido</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>um salvamento dele foi interrompido no meio, por isso ele pode estar incompleto; seu conteúdo de antes desse salvamento está guardado em %1</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1; restaure-o ou mantenha o arquivo como está (meshfold-cli --restore ou --keep-as-is) antes de salvar por cima</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>a pasta de estado do usuário que salvava</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>o arquivo ficou mais curto enquanto era copiado</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>o arquivo tem seu conteúdo novo, mas ainda está marcado como inacabado</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>o arquivo está inacabado</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>o arquivo está como estava, mas sua marca não pôde ser removida</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não deu nenhum motivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>o arquivo está como estava, e %1 agora tem esse mesmo conteúdo</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, e seu conteúdo de antes deste salvamento está guardado em %2</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>sua hora de modificação não pôde ser restaurada (só o dono pode defini-la)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>não há espaço para seu conteúdo novo</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>o espaço reservado para seu conteúdo novo não pôde ser devolvido</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>não é possível guardar uma cópia do seu conteúdo anterior</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>não é possível guardar uma cópia do seu conteúdo anterior: seu sistema de arquivos não consegue mantê-la tão privada quanto o arquivo</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>sua cópia %1 não pôde ser removida</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>não é possível marcar o arquivo enquanto ele é gravado</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>não é possível manter o backup %1</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>sua cópia de antes do salvamento interrompido, %1, não pôde ser removida; um salvamento posterior feito pelo dono dessa cópia a remove</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>não é possível remover sua marca de salvamento inacabado</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>sua marca de salvamento inacabado foi removida, mas não pôde ser gravada no disco (%1); seu conteúdo anterior está guardado em %2</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>sua cópia %1 não pôde ser removida; o próximo salvamento dele a remove</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>sua marca foi removida, mas não pôde se tornar durável, por isso pode voltar depois de uma queda de energia; seu conteúdo anterior continua em %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>sua cópia</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atributos estendidos</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>o arquivo é maior que o limite de tamanho de arquivo</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>indica uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>fluxos nomeados</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>sua unidade não guarda fluxos nomeados</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>seus atributos (oculto, sistema) não puderam ser mantidos: %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>o arquivo está aberto em outro programa; feche-o lá e tente de novo</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>uso: meshfold [ARQUIVO]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold: “%1” não é uma opção da janela; as opções são do meshfold-cli</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold: a janela abre um só arquivo, não %1 (“%2” é um a mais); o meshfold-cli condensa vários</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold: o nome do arquivo está vazio</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>não é um modelo de texto: texto UTF-16; salve-o como UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>não é um modelo de texto: texto UTF-32; salve-o como UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>byte NUL</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>byte de controle %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>não é um modelo de texto: dados binários (%1 na posição %2)</translation>
    </message>
</context>
<context>
    <name>UnfinishedSave</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm:ss</source>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>cannot be told</source>
        <translation>não é possível saber</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Um salvamento de %1 foi interrompido no meio, por isso o arquivo pode estar incompleto.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Seu conteúdo de antes desse salvamento deveria ser guardado em %1, que não existe mais, por isso não pode ser restaurado.

Estado atual: %2.

Manter o arquivo como está agora?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Manter como está</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>&amp;Restaurar conteúdo anterior</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>Mostrar &amp;ambos</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>%1 não foi carregado: ficou como estava</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>%1 restaurado com o conteúdo das %2</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>%1 mantido como está</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source> Its content from before that save is kept in %1.

As it is now: %2; before the stopped save: %3.</source>
        <translation> Seu conteúdo de antes desse salvamento está guardado em %1.

Estado atual: %2; antes do salvamento interrompido: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>O arquivo foi alterado enquanto a pergunta estava aberta; este é o estado atual dele. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Os dois têm os mesmos bytes: nada do salvamento interrompido chegou ao arquivo.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

Restaurar esse conteúdo anterior ou manter o arquivo como está agora?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Meshfold II</source>
        <translation>Sobre o Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>Este pequeno utilitário condensa um arquivo .OBJ de vários objetos em um arquivo de um só objeto. Isso é útil para modding de HW, pois o jogo só aceita 2 objetos pai, e o usuário pode não querer montar a hierarquia de todos os pequenos grupos do modelo. Muitas vezes é mais fácil condensar o modelo em um só.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Navegue pelas unidades e pastas para selecionar um arquivo, que será carregado automaticamente. Basta clicar em “Converter arquivo” e o trabalho está feito. Atenção: o arquivo original é substituído, então faça um backup se precisar!</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>A extensão 3DS está incluída porque as primeiras versões do Milkshape exportavam arquivos .OBJ com a extensão errada. Você pode renomear o arquivo antes ou depois da conversão.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, um projeto Meshfold</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Opções aplicadas</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Unir objetos</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Manter um backup</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Incluir &amp;subpastas</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Converter todos os arquivos listados</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter todos</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Desfazer &amp;tudo</translation>
    </message>
</context>
<context>
    <name>frmConvertProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Converter todos: resumo</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Desfazer &amp;tudo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Converter arquivo</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Informações completas</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>Unir &amp;objetos</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>Manter um &amp;backup</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>Converter &amp;todos os arquivos listados…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Sobre </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>&amp;Desfazer conversão</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> Não foi possível listar %1.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> %1 ignorado.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>O modelo foi convertido e salvo.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>O %n modelo foi convertido e salvo.</numerusform>
            <numerusform>Todos os %n modelos foram convertidos e salvos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Cancelando: o modelo em andamento é concluído ou fica como estava.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Não é possível abrir a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Não é possível ler a unidade “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>Não é possível listar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>A pasta “%1” não pode mais ser lida: %2. As listas mostram “%3”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>A pasta “%1” não pode mais ser lida: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>O tipo de arquivo “%1” não pode ser usado: %2. A lista continua mostrando “%3”.</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 salvo às %2</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>“%1” é um arquivo oculto, que a lista de arquivos não mostra; ele não foi carregado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>“%1” não é um modelo de um tipo que esta janela abre (%2); ele não foi carregado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>Não é possível abrir “%1”: esse arquivo não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>“%1” não é um arquivo; ele não foi carregado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>“%1” não está na lista de arquivos.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>a posição da janela não foi salva: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>é grande demais para ser mostrado aqui</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>Não é possível mostrar “%1”: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>Estado atual</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>Antes do salvamento interrompido</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Converter arquivo (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Nenhum dos %1 arquivos arrastados é um modelo de um tipo que esta janela abre; nada foi carregado.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Foi ignorado o que não é um modelo de um tipo que esta janela abre: %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>%1 tem 1 linha de objeto</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>%1 tem %2 linhas de objeto</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1: a maioria dos programas vê %2 partes; Opções &gt; Unir objetos faz dele uma só</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>as opções não foram salvas: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>Nada foi desfeito: um modelo está sendo carregado, gravado ou convertido. Tente de novo quando a operação terminar.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Nada foi desfeito</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Conversão de %1 desfeita</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Conversão de %1 modelos desfeita</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>; não restaurados: %1</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Como foi lido</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Como será gravado</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Visualização</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>Nenhum modelo carregado.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Lendo o modelo...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>O modelo não tem faces.</translation>
    </message>
    <message numerus="yes">
        <source>part</source>
        <translation>
            <numerusform>parte</numerusform>
            <numerusform>partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>parts</source>
        <translation>
            <numerusform>parte</numerusform>
            <numerusform>partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>face</source>
        <translation>
            <numerusform>face</numerusform>
            <numerusform>faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>faces</source>
        <translation>
            <numerusform>face</numerusform>
            <numerusform>faces</numerusform>
        </translation>
    </message>
    <message>
        <source>The model has no faces; its lines are drawn.</source>
        <translation>O modelo não tem faces; suas linhas são desenhadas.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>O modelo não tem faces; suas linhas e pontos são desenhados.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>O modelo não tem faces; seus pontos são desenhados.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>fora do enquadramento da vista (sem uso no desenho): %1</translation>
    </message>
    <message numerus="yes">
        <source>vertex</source>
        <translation>
            <numerusform>vértice</numerusform>
            <numerusform>vértices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vertices</source>
        <translation>
            <numerusform>vértice</numerusform>
            <numerusform>vértices</numerusform>
        </translation>
    </message>
    <message>
        <source>showing %1 of %2 faces</source>
        <translation>faces mostradas: %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>triângulos nesta vista: %1 de %2 (suas faces a cobrem muitas vezes)</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>fora do desenho (um índice não designa nenhum vértice): %1</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>O modelo não tem faces; seus vértices são desenhados como pontos.</translation>
    </message>
</context>
</TS>
