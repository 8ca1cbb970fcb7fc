<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>; ничего не изменено</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>; выполните %1 --restore %2, чтобы вернуть прежнее содержимое, или %1 --keep-as-is %2, чтобы оставить файл как есть</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1: не удаётся сохранить: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1: не удаётся восстановить: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1: не удаётся оставить как есть: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1: восстановлен, но %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1: оставлен как есть, но %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1: сохранён, но %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1: это стандартный поток или файл процесса, а не модель; стандартный ввод указывается как -</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1: это стандартный поток или файл процесса, а не модель; в стандартный вывод пишет -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: недостаточно памяти</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: прервано</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>параметр %1 неоднозначен; возможные варианты:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>не указан ФАЙЛ</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o допускает ровно один ФАЙЛ</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>стандартный ввод («-») можно прочитать только один раз</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore и --keep-as-is исключают друг друга</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 принимает ФАЙЛЫ и никаких других параметров</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 требует ФАЙЛ, а не стандартный ввод</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 требует ПУТЬ</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o указан более одного раза</translation>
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
        <translation>Использование: meshfold-cli [параметры] ФАЙЛ...
Объединяет на месте каждый ФАЙЛ Wavefront OBJ в одну группу «Main»: первый
комментарий уступает место заголовку Meshfold, последующие комментарии
удаляются, все остальные строки сохраняются.

Параметры:
  -o, --output=ПУТЬ  записать результат в ПУТЬ и не изменять ФАЙЛ (только один
                     ФАЙЛ); ПУТЬ «-» означает стандартный вывод
  --keep-comments    сохранить строки комментариев после первой
  --fold-objects     включить в «g Main» и строки объектов («o ...») — для
                     программ, которые делают из каждого объекта отдельную
                     часть
  --backup           сохранить заменяемый файл рядом с ним как ФАЙЛ.bak
  --dry-run          ничего не записывать; вывести сводку по каждому файлу
                     (его строки комментариев и групп, а с --fold-objects и
                     строки объектов)
  --restore          для ФАЙЛА, сохранение которого на месте прервалось на
                     полпути: вернуть его содержимое до этого сохранения
  --keep-as-is       для такого ФАЙЛА: оставить его как есть; забыть о
                     прерванном сохранении
  -h, --help         показать эту справку и выйти; -? и /? делают то же
  --version          показать версию и выйти
  --                 конец параметров: каждый следующий аргумент — ФАЙЛ

Длинный параметр можно сократить до любого начала, не совпадающего с началом
другого (--dry вместо --dry-run). ФАЙЛ «-» читает стандартный ввод и без -o
пишет в стандартный вывод; без ФАЙЛА читается стандартный ввод, если это не
терминал.
Файл заменяется только тогда, когда его новое содержимое полностью записано
на диск.
Код возврата: 0 — все файлы обработаны, 1 — с каким-то файлом произошла ошибка
(остальные обработаны), 2 — ошибка в командной строке.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: вы можете изменять и распространять её.
НЕТ НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Для получения справки выполните «%1 --help».</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1: ожидание, пока другая программа освободит файл</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1: тот же файл, что и %2; обработан один раз</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Нажмите любую клавишу, чтобы закрыть это окно.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1: не удаётся восстановить: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1: не удаётся оставить как есть: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>у параметра &apos;%1&apos; пустой ПУТЬ: укажите путь к файлу или - для стандартного вывода</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Ожидание, пока другая программа освободит %1</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Не удалось загрузить %1: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Не удалось загрузить %1: размер файла %2 — больше %3, которые вмещает это окно. meshfold-cli обрабатывает файлы любого размера.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Не удалось загрузить %1: его строкам нужно около %2 памяти — больше %3, которые вмещает это окно. meshfold-cli обрабатывает файлы любого размера.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>Не удалось загрузить %1: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>Не удалось прочитать %1: %2. Список неполон и записан не будет.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>Не удалось загрузить %1: %2. Щёлкните его в списке файлов, чтобы загрузить снова.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>не выбран файл</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>В %1 ничего не записано: не выбран файл. Сначала выберите модель в списке файлов.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>ни один файл не загружен полностью</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>В %1 ничего не записано: ни один файл не загружен полностью.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>показан список другого файла</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>В %1 ничего не записано: показан список файла %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>Файл %1 сохранён, но %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>Не удалось сохранить %1: файл изменился после загрузки. Щёлкните его в списке файлов, чтобы загрузить снова. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>Не удалось сохранить %1: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>его прежнее содержимое утрачено</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>Не удалось восстановить %1: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>Не удалось оставить %1 как есть: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>Файл %1 восстановлен, но %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>Файл %1 оставлен как есть, но %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>Не удалось восстановить %1: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>Не удалось оставить %1 как есть: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>Файл %1 сохранён, но его прежнее содержимое не удалось сохранить для команды «Отменить преобразование»: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>Не удалось решить, что делать с %1: файл менялся, пока вам задавался вопрос. Файл оставлен без изменений.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Чтение файла</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Запись файла</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>Файл OBJ обработан</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>недостаточно памяти, чтобы показать эту модель; meshfold-cli обрабатывает её, занимая постоянный объём памяти</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>файл изменился во время чтения</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>нет стандартного ввода</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>нет стандартного вывода</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>не удалось записать в стандартный вывод</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>не удалось записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>файл уменьшился во время чтения</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>больше представлений файла, чем можно показать одновременно</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>имя файла не может содержать символ NUL</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>имя файла не может содержать символ «%1»</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>файл параметров %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>не удаётся записать файл параметров %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>не удаётся прочитать файл параметров %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Ни одна модель в %1 и её вложенных папках не соответствует %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>В списке %1 (%2) нет моделей.</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>модель</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>%n модель</numerusform>
            <numerusform>%n модели</numerusform>
            <numerusform>%n моделей</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>Преобразовать %1 из %2 и её вложенных папок (%3)?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>Преобразовать %1 из списка %2 (%3)?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>это поток процесса, а не модель</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1; файл, возможно, уже не такой, как был</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1; щёлкните его в списке файлов, чтобы решить, что с ним делать</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>отменено, оставлен без изменений</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>сохранён, резервная копия — %1.bak</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>сохранён</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, но %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>не обработан: отменено</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>повторно не сохранён: тот же файл, что и %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>не сохранён: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>; не сохранено: %1</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>; не обработано: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Преобразование %1 из %2: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Осталось меньше 5 с</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Осталось около %1 с</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Осталось около минуты</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Осталось около %1 мин</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Осталось около %1 ч</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>Преобразовано %1 из %n модели</numerusform>
            <numerusform>Преобразовано %1 из %n моделей</numerusform>
            <numerusform>Преобразовано %1 из %n моделей</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Пропущено (не удаётся открыть): %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>Пропущено файлов: %1 — их не удаётся открыть (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>Преобразовать модель, перетащенную в окно?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>Преобразовать перетащенные в окно модели (%1)?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>не сохранён: тот же файл, что и %1, который не сохранён</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>; отменено: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Ожидание, пока другая программа освободит %1</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>Файл %1 не восстановлен: %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>Файл %1 невозможно восстановить: %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>Не удалось восстановить %1: %2. Файл оставлен как есть; команда «Отменить преобразование» попробует снова.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>Не удалось восстановить %1: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>пользователь %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>любой другой</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>группа %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 больше не может читать и записывать его</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 больше не может читать его</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 больше не может записывать его</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>отсутствует или не является обычным файлом</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не открывается</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>не было сохранено для него тем сохранением</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>принадлежит тому, кто не может записывать файл, или доступно ему для записи</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(не читается)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>ни одно сохранение файла не прерывалось на полпути; нечего возвращать или оставлять</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>его содержимое до прерванного сохранения хранится в %1: вернуть его может только тот пользователь</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>его содержимое до прерванного сохранения хранится в %1, папке состояния пользователя, который сохранял файл: вернуть его может только тот пользователь</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>его пометку о прерванном сохранении нельзя прочитать, поэтому она не указывает ни на какую копию этого файла</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>его пометка не указывает ни на какую копию прежнего содержимого этого файла (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>не удалось сохранить расширенные атрибуты %1</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>к нему ведут символические ссылки двух других пользователей; по ним не переходят</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>это символическая ссылка в никуда</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>это символическая ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>это символическая ссылка другого пользователя (%1) на чужой для него файл; по ней не переходят</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>файл занят другой программой (возможно, его сохранение ещё идёт)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>система не выдаёт случайных байтов</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>нет свободного имени для файла сохранения</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>файл доступен только для чтения; сначала разрешите запись в него</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>файл помечен как неизменяемый или только для дописывания (chattr); сначала разрешите запись в него</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>его папка не позволяет переименовать файл на это место (только дописывание)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>его папка не принимает новых файлов</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>число имён файла (жёстких ссылок) — %1, и замена разъединила бы их</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>его папка общая (sticky) и позволяет заменить файл только его владельцу</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, поэтому он записывался бы на месте, а его файловая система не хранит %2, чтобы пометить такое сохранение как незавершённое</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>его папка не принимает новых файлов, а папки состояния этого пользователя, где новое содержимое хранилось бы, пока файл записывается на месте, нет</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>резервная копия: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>не удалось сохранить всех, кто может читать и записывать: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>имя резервной копии %1 было бы слишком длинным</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>нельзя создать резервную копию %1: папка не принимает новых файлов</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>нельзя создать резервную копию %1: это папка</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>нельзя создать резервную копию %1: файл не читается</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>нельзя создать резервную копию %1</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>его прежнее содержимое стало короче во время чтения</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>сохранение файла прервалось на полпути, поэтому он может быть неполным; его содержимое до этого сохранения хранится в %1</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1; верните его или оставьте файл как есть (meshfold-cli --restore или --keep-as-is), прежде чем сохранять поверх</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>папка состояния пользователя, который сохранял файл</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>файл стал короче во время копирования</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>в файле его новое содержимое, но он всё ещё помечен как незавершённый</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>файл не дописан</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>файл остался как был, но его пометку снять не удалось</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>система не назвала причину</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>файл остался как был, а в %1 теперь то же содержимое</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, а его содержимое до этого сохранения хранится в %2</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>время его изменения вернуть не удалось (задать его может только владелец)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>нет места для его нового содержимого</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>место, занятое под его новое содержимое, освободить не удалось</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>нельзя сохранить копию его прежнего содержимого</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>нельзя сохранить копию его прежнего содержимого: его файловая система не может закрыть её так же, как сам файл</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>его копию %1 удалить не удалось</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>нельзя пометить файл на время записи</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>нельзя сохранить резервную копию %1</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>его копию до прерванного сохранения, %1, удалить не удалось; её удалит следующее сохранение файла владельцем этой копии</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>нельзя снять его пометку о незавершённом сохранении</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>его пометка о незавершённом сохранении снята, но не записана на диск (%1); его прежнее содержимое хранится в %2</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>его копию %1 удалить не удалось; её удалит следующее сохранение файла</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>его пометка снята, но не закреплена на диске, поэтому может вернуться после отключения питания; его прежнее содержимое остаётся в %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>его копии</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>расширенных атрибутов</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>файл больше предельного размера файла</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>это имя папки, а не файла</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>именованных потоков</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>его диск не хранит именованных потоков</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>его атрибуты (скрытый, системный) сохранить не удалось: %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>файл открыт в другой программе; закройте его там и повторите попытку</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>использование: meshfold [ФАЙЛ]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold: «%1» — не параметр окна; параметры есть у meshfold-cli</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold: окно открывает один файл, а не %1 («%2» — лишний); meshfold-cli обрабатывает несколько</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold: пустое имя файла</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>не текстовая модель: текст UTF-16; сохраните его в UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>не текстовая модель: текст UTF-32; сохраните его в UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>байт NUL</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>управляющий байт %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>не текстовая модель: двоичные данные (%1 по смещению %2)</translation>
    </message>
</context>
<context>
    <name>UnfinishedSave</name>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm:ss</source>
        <translation>d MMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>cannot be told</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Сохранение %1 прервалось на полпути, поэтому файл может быть неполным.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Его содержимое до этого сохранения должно было храниться в %1, но этого файла больше нет, поэтому вернуть содержимое нельзя.

Сейчас: %2.

Оставить файл как есть?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Оставить как есть</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>&amp;Вернуть прежнее содержимое</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>&amp;Показать оба</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>Файл %1 не загружен и оставлен без изменений</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>Восстановлено содержимое %1 на %2</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>Файл %1 оставлен как есть</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source> Its content from before that save is kept in %1.

As it is now: %2; before the stopped save: %3.</source>
        <translation> Его содержимое до этого сохранения хранится в %1.

Сейчас: %2; до прерванного сохранения: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>Файл изменился, пока вы отвечали на вопрос; вот его текущее состояние. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Содержимое обоих совпадает байт в байт: ничего из прерванного сохранения в файл не попало.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

Вернуть прежнее содержимое или оставить файл как есть?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Meshfold II</source>
        <translation>О программе Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>Эта небольшая утилита объединяет файл .OBJ из нескольких объектов в файл с одним объектом. Это удобно для моддинга HW: игра принимает только 2 родительских объекта, а пользователь может не захотеть выстраивать иерархию для всех мелких групп модели. Часто проще объединить модель в одну.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Перейдите по дискам и папкам и выберите файл — он загрузится автоматически. Останется только нажать «Преобразовать файл», и всё готово. Учтите, что исходный файл перезаписывается, поэтому при необходимости сделайте резервную копию!</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>Расширение 3DS включено потому, что ранние версии Milkshape экспортировали файлы .OBJ с неверным расширением. Файл можно переименовать до или после преобразования.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, проект Meshfold</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Действующие параметры</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Объединить объекты</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Включая &amp;вложенные папки</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Преобразовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Преобразование всех файлов списка</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Подробнее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Преобразование всех файлов</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Отменить все</translation>
    </message>
</context>
<context>
    <name>frmConvertProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Преобразование всех файлов: итоги</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Отменить все</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Преобразовать файл</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Краткие сведения о файле</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Полные сведения о файле</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>&amp;Объединить объекты</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>&amp;Резервная копия</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>Преобразовать &amp;все файлы списка…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;О программе </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>&amp;Отменить преобразование</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> Не удалось получить список %1.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> Пропущено: %1.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>Модель преобразована и сохранена.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>Все модели преобразованы и сохранены: %n.</numerusform>
            <numerusform>Все модели преобразованы и сохранены: %n.</numerusform>
            <numerusform>Все модели преобразованы и сохранены: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Отмена: текущая модель будет сохранена или останется как была.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Не удаётся открыть папку «%1»: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать диск «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>Не удаётся получить содержимое папки «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>Папку «%1» больше не удаётся прочитать: %2. В списках показана папка «%3».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>Папку «%1» больше не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>Тип файлов «%1» использовать нельзя: %2. В списке по-прежнему показаны «%3».</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Файл %1 сохранён в %2</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>«%1» — скрытый файл, которого нет в списке файлов; он не загружен.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>«%1» — не модель того типа, который открывает это окно (%2); файл не загружен.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>Не удаётся открыть «%1»: такого файла нет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>«%1» — не файл; он не загружен.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>«%1» нет в списке файлов.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>положение окна не сохранено: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>он слишком велик, чтобы показать его здесь</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>Не удаётся показать «%1»: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>До прерванного сохранения</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Преобразовать файл (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Ни один из перетащенных файлов (%1) не является моделью того типа, который открывает это окно; ничего не загружено.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Пропущено (не модели того типа, который открывает это окно): %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>Файл %1 содержит 1 строку объекта</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>Файл %1 содержит строки объектов (%2)</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1: большинство программ увидят в нём несколько частей (%2); Параметры &gt; Объединить объекты сделает его единым</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>параметры не сохранены: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>Ничего не отменено: модель загружается, записывается или преобразуется. Повторите попытку, когда операция завершится.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Ничего не отменено</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Отменено преобразование %1</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Отменено преобразование моделей: %1</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>; не восстановлено: %1</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Как прочитано</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Как будет записано</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Просмотр</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>Модель не загружена.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Чтение модели...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>У модели нет граней.</translation>
    </message>
    <message numerus="yes">
        <source>part</source>
        <translation>
            <numerusform>часть</numerusform>
            <numerusform>части</numerusform>
            <numerusform>частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>parts</source>
        <translation>
            <numerusform>часть</numerusform>
            <numerusform>части</numerusform>
            <numerusform>частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>face</source>
        <translation>
            <numerusform>грань</numerusform>
            <numerusform>грани</numerusform>
            <numerusform>граней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>faces</source>
        <translation>
            <numerusform>грань</numerusform>
            <numerusform>грани</numerusform>
            <numerusform>граней</numerusform>
        </translation>
    </message>
    <message>
        <source>The model has no faces; its lines are drawn.</source>
        <translation>У модели нет граней; нарисованы её линии.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>У модели нет граней; нарисованы её линии и точки.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>У модели нет граней; нарисованы её точки.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>не учтено при вписывании вида (не используется в рисунке): %1</translation>
    </message>
    <message numerus="yes">
        <source>vertex</source>
        <translation>
            <numerusform>вершина</numerusform>
            <numerusform>вершины</numerusform>
            <numerusform>вершин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vertices</source>
        <translation>
            <numerusform>вершина</numerusform>
            <numerusform>вершины</numerusform>
            <numerusform>вершин</numerusform>
        </translation>
    </message>
    <message>
        <source>showing %1 of %2 faces</source>
        <translation>показано граней: %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>треугольников в этом виде: %1 из %2 (грани многократно перекрывают его)</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>не нарисовано (индекс не указывает ни на одну вершину): %1</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>У модели нет граней; её вершины нарисованы точками.</translation>
    </message>
</context>
</TS>
