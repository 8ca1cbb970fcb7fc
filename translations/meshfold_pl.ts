<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>; niczego nie zmieniono</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>; uruchom %1 --restore %2, aby przywrócić wcześniejszą zawartość, lub %1 --keep-as-is %2, aby pozostawić plik bez zmian</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1: nie można przywrócić: %2; niczego nie zmieniono</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1: nie można pozostawić bez zmian: %2; niczego nie zmieniono</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1: przywrócono, ale %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1: pozostawiono bez zmian, ale %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1: zapisano, ale %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1: wskazuje standardowy strumień lub plik procesu, a nie model; standardowe wejście podaje się jako -</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1: wskazuje standardowy strumień lub plik procesu, a nie model; na standardowe wyjście pisze -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: za mało pamięci</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: przerwano</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>opcja %1 jest niejednoznaczna; możliwości:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>nie podano PLIKU</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o przyjmuje dokładnie jeden PLIK</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>standardowe wejście („-”) można odczytać tylko raz</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore i --keep-as-is wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 przyjmuje PLIKI i żadnej innej opcji</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 wymaga PLIKU, a nie standardowego wejścia</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 wymaga ŚCIEŻKI</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o podano więcej niż raz</translation>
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
        <translation>Użycie: meshfold-cli [opcje] PLIK...
Scala w miejscu każdy PLIK Wavefront OBJ w jedną grupę „Main”: pierwszy
komentarz ustępuje miejsca nagłówkowi Meshfold, dalsze komentarze są usuwane,
wszystkie pozostałe wiersze zostają.

Opcje:
  -o, --output=ŚCIEŻKA  zapisać wynik w ŚCIEŻCE i pozostawić PLIK bez zmian
                        (tylko jeden PLIK); ŚCIEŻKA „-” oznacza standardowe
                        wyjście
  --keep-comments       zachować wiersze komentarzy po pierwszym
  --fold-objects        włączyć do „g Main” także wiersze obiektów („o ...”),
                        dla programów, które z każdego obiektu robią osobną
                        część
  --backup              zachować zastępowany plik obok niego jako PLIK.bak
  --dry-run             niczego nie zapisywać; wypisać podsumowanie każdego
                        pliku (jego wiersze komentarzy i grup, a z
                        --fold-objects także wiersze obiektów)
  --restore             dla PLIKU, którego zapis w miejscu przerwano w połowie:
                        przywrócić jego zawartość sprzed tego zapisu
  --keep-as-is          dla takiego PLIKU: pozostawić go bez zmian; zapomnieć
                        o przerwanym zapisie
  -h, --help            wyświetlić tę pomoc i zakończyć; -? i /? działają
                        tak samo
  --version             wyświetlić wersję i zakończyć
  --                    koniec opcji: każdy dalszy argument jest PLIKIEM

Długą opcję można skrócić do dowolnego początku, który nie oznacza innej
(--dry zamiast --dry-run). PLIK „-” czyta standardowe wejście i bez -o pisze
na standardowe wyjście; bez PLIKU czytane jest standardowe wejście, jeśli nie
jest terminalem.
Plik jest zastępowany dopiero wtedy, gdy jego nowa zawartość jest kompletna i
zapisana na dysku.
Kod wyjścia: 0 wszystkie pliki gotowe, 1 któryś plik się nie powiódł (pozostałe
są gotowe), 2 błąd wywołania.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencja GPLv3+: GNU GPL wersja 3 lub nowsza &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w zakresie dopuszczalnym przez prawo.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1: oczekiwanie, aż inny program zwolni plik</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1: ten sam plik co %2, przetworzony raz</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Naciśnij dowolny klawisz, aby zamknąć to okno.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1: nie można przywrócić: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1: nie można pozostawić bez zmian: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>opcja &apos;%1&apos; ma pustą ŚCIEŻKĘ: podaj ścieżkę pliku lub - dla standardowego wyjścia</translation>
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
        <translation>Oczekiwanie, aż inny program zwolni %1</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Nie można wczytać %1: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Nie można wczytać %1: plik ma %2, więcej niż %3, które mieści to okno. meshfold-cli scala pliki dowolnej wielkości.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Nie można wczytać %1: jego wiersze wymagają około %2 pamięci, więcej niż %3, które mieści to okno. meshfold-cli scala pliki dowolnej wielkości.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>Nie można wczytać %1: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>Nie można odczytać %1: %2. Lista jest niekompletna i nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>Nie można wczytać %1: %2. Kliknij go na liście plików, aby wczytać go ponownie.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>nie zaznaczono pliku</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>Niczego nie zapisano w %1: nie zaznaczono pliku. Najpierw zaznacz model na liście plików.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>żaden plik nie został wczytany w całości</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>Niczego nie zapisano w %1: żaden plik nie został wczytany w całości.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>wyświetlana lista dotyczy innego pliku</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>Niczego nie zapisano w %1: wyświetlana lista dotyczy pliku %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>Zapisano %1, ale %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>Nie można zapisać %1: plik zmienił się od wczytania. Kliknij go na liście plików, aby wczytać go ponownie. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>Nie można zapisać %1: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>jego wcześniejsza zawartość nie istnieje</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>Nie można przywrócić %1: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>Nie można pozostawić %1 bez zmian: %2. Plik pozostawiono tak, jak był.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>Przywrócono %1, ale %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>Pozostawiono %1 bez zmian, ale %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>Nie można przywrócić %1: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>Nie można pozostawić %1 bez zmian: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>Zapisano %1, ale nie można było zachować jego wcześniejszej zawartości dla polecenia „Cofnij konwersję”: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>Nie można rozstrzygnąć, co zrobić z %1: plik zmieniał się, gdy pytanie było otwarte. Plik pozostawiono tak, jak był.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Odczyt pliku</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Zapis pliku</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>Plik OBJ zakończony</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>za mało pamięci, aby wyświetlić ten model; meshfold-cli scala go przy stałym zużyciu pamięci</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>brak standardowego wejścia</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>brak standardowego wyjścia</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>plik skrócił się podczas odczytu</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>więcej widoków pliku, niż można pokazać naraz</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>nazwa pliku nie może zawierać znaku NUL</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>nazwa pliku nie może zawierać znaku „%1”</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>plik ustawień %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>nie można zapisać pliku ustawień %1</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>nie można odczytać pliku ustawień %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Żaden model w %1 ani w jego podfolderach nie pasuje do %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>Na liście %1 (%2) nie ma modeli.</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>model</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>%n model</numerusform>
            <numerusform>%n modele</numerusform>
            <numerusform>%n modeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>Przekonwertować %1 z %2 i jego podfolderów (%3)?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>Przekonwertować %1 z listy %2 (%3)?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>wskazuje strumień procesu, a nie model</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1; plik może już nie być taki, jak był</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1; kliknij go na liście plików, aby rozstrzygnąć</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>anulowano, pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>zapisano, kopię zapasową zachowano jako %1.bak</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, ale %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>nieprzetworzony: anulowano</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>nie zapisano ponownie: ten sam plik co %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>nie zapisano: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>; niezapisane: %1</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>; nieprzetworzone: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Konwertowanie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Pozostało mniej niż 5 s</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Pozostało około %1 s</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Pozostała około minuta</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Pozostało około %1 min</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Pozostało około %1 godz.</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>Przekonwertowano %1 z %n modelu</numerusform>
            <numerusform>Przekonwertowano %1 z %n modeli</numerusform>
            <numerusform>Przekonwertowano %1 z %n modeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Pominięto (nie można otworzyć): %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>Pominięto plików: %1 — nie można ich otworzyć (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>Przekonwertować model upuszczony na okno?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>Przekonwertować modele upuszczone na okno (%1)?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>nie zapisano: ten sam plik co %1, którego nie zapisano</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>; anulowane: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Oczekiwanie, aż inny program zwolni %1</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>Nie przywrócono %1: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>Nie można przywrócić %1: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>Nie udało się przywrócić %1: %2. Plik pozostawiono bez zmian; polecenie „Cofnij konwersję” spróbuje ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>Nie udało się przywrócić %1: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>użytkownik %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>nikt inny</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupa %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 nie może już go czytać ani zapisywać</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 nie może już go czytać</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 nie może już go zapisywać</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>nie istnieje lub nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie daje się otworzyć</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>nie został dla niego zachowany przez ten zapis</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>należy do kogoś, kto nie może zapisywać pliku, lub może być przez kogoś takiego zapisywany</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(nieczytelny)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>żaden zapis pliku nie został przerwany w połowie; nie ma czego przywracać ani pozostawiać</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>jego zawartość sprzed przerwanego zapisu jest zachowana w %1: przywrócić ją może tylko ten użytkownik</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>jego zawartość sprzed przerwanego zapisu jest zachowana w %1, folderze stanu użytkownika, który zapisywał plik: przywrócić ją może tylko ten użytkownik</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>jego znacznika przerwanego zapisu nie da się odczytać, więc nie wskazuje on żadnej kopii tego pliku</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>jego znacznik nie wskazuje żadnej kopii wcześniejszej zawartości tego pliku (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>nie udało się zachować atrybutów rozszerzonych %1</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>prowadzą do niego dowiązania symboliczne dwóch innych użytkowników; nie są one śledzone</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>to dowiązanie symboliczne donikąd</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>to dowiązanie symboliczne do pliku, który nie istnieje</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>to dowiązanie symboliczne innego użytkownika (%1) do pliku, który nie jest jego; nie jest śledzone</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>inny program trzyma plik (być może nadal trwa jego zapis)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>system nie podaje losowych bajtów</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>brak wolnej nazwy dla pliku zapisu</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>plik jest tylko do odczytu; najpierw zezwól na jego zapis</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>plik jest oznaczony jako niezmienny lub tylko do dopisywania (chattr); najpierw zezwól na jego zapis</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>jego folder nie pozwala przemianować żadnego pliku na to miejsce (tylko dopisywanie)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>jego folder nie przyjmuje nowych plików</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>liczba nazw pliku (dowiązań twardych) to %1, a zastąpienie by je rozdzieliło</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>jego folder jest współdzielony (sticky) i pozwala zastąpić plik tylko jego właścicielowi</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, więc byłby zapisywany w miejscu, a jego system plików nie przechowuje %2, by oznaczyć taki zapis jako niedokończony</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>jego folder nie przyjmuje nowych plików, a nie ma folderu stanu tego użytkownika, który przechowałby nową zawartość, gdy plik jest zapisywany w miejscu</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>kopia zapasowa: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>nie udało się zachować wszystkich uprawnionych do odczytu i zapisu: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>nazwa kopii zapasowej %1 byłaby zbyt długa</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>nie można utworzyć kopii zapasowej %1: jej folder nie przyjmuje nowych plików</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>nie można utworzyć kopii zapasowej %1: to folder</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>nie można utworzyć kopii zapasowej %1: pliku nie da się odczytać</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>nie można utworzyć kopii zapasowej %1</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>jego wcześniejsza zawartość skróciła się podczas odczytu</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>zapis pliku przerwano w połowie, więc może on być niekompletny; jego zawartość sprzed tego zapisu jest zachowana w %1</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1; przywróć ją lub pozostaw plik bez zmian (meshfold-cli --restore lub --keep-as-is), zanim zapiszesz go ponownie</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>folder stanu użytkownika, który zapisywał plik</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>plik skrócił się podczas kopiowania</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>plik ma nową zawartość, ale nadal jest oznaczony jako niedokończony</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>plik jest niedokończony</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>plik jest taki jak był, ale nie udało się usunąć jego znacznika</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>system nie podał przyczyny</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>plik jest taki jak był, a %1 zawiera teraz tę samą zawartość</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, a jego zawartość sprzed tego zapisu jest zachowana w %2</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>nie udało się przywrócić czasu jego modyfikacji (ustawić go może tylko właściciel)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>brak miejsca na jego nową zawartość</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>nie udało się zwolnić miejsca zajętego na jego nową zawartość</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>nie można zachować kopii jego wcześniejszej zawartości</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>nie można zachować kopii jego wcześniejszej zawartości: jego system plików nie może jej chronić tak jak samego pliku</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>nie udało się usunąć jego kopii %1</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>nie można oznaczyć pliku na czas zapisu</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>nie można zachować kopii zapasowej %1</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>nie udało się usunąć jego kopii sprzed przerwanego zapisu, %1; usunie ją późniejszy zapis pliku przez właściciela tej kopii</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>nie można usunąć jego znacznika niedokończonego zapisu</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>jego znacznik niedokończonego zapisu usunięto, ale nie udało się utrwalić tego na dysku (%1); jego wcześniejsza zawartość jest zachowana w %2</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>nie udało się usunąć jego kopii %1; usunie ją następny zapis pliku</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>jego znacznik usunięto, ale nie udało się tego utrwalić, więc może wrócić po zaniku zasilania; jego wcześniejsza zawartość pozostaje w %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>jego kopii</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atrybutów rozszerzonych</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>plik jest większy niż limit rozmiaru pliku</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>to nazwa folderu, a nie pliku</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>strumieni nazwanych</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>jego dysk nie przechowuje strumieni nazwanych</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>nie udało się zachować jego atrybutów (ukryty, systemowy): %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>błąd systemu %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>plik jest otwarty w innym programie; zamknij go tam i spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>użycie: meshfold [PLIK]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold: „%1” nie jest opcją okna; opcje ma meshfold-cli</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold: okno otwiera jeden plik, a nie %1 („%2” jest o jeden za dużo); meshfold-cli scala kilka</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold: nazwa pliku jest pusta</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>to nie jest model tekstowy: tekst UTF-16; zapisz go jako UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>to nie jest model tekstowy: tekst UTF-32; zapisz go jako UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>bajt NUL</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>bajt sterujący %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>to nie jest model tekstowy: dane binarne (%1 na pozycji %2)</translation>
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
        <translation>d MMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>cannot be told</source>
        <translation>nie można ustalić</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Zapis pliku %1 przerwano w połowie, więc plik może być niekompletny.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Jego zawartość sprzed tego zapisu miała zostać zachowana w %1, którego już nie ma, więc nie można jej przywrócić.

Obecnie: %2.

Pozostawić plik w obecnym stanie?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Pozostaw bez zmian</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>P&amp;rzywróć wcześniejszą zawartość</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>Pokaż &amp;obie</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>Nie wczytano %1: pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>Przywrócono zawartość %1 z %2</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>Pozostawiono %1 bez zmian</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source> Its content from before that save is kept in %1.

As it is now: %2; before the stopped save: %3.</source>
        <translation> Jego zawartość sprzed tego zapisu jest zachowana w %1.

Obecnie: %2; przed przerwanym zapisem: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>Plik zmienił się podczas wyświetlania pytania; tak wygląda teraz. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Oba zawierają te same bajty: nic z przerwanego zapisu nie trafiło do pliku.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

Przywrócić wcześniejszą zawartość czy pozostawić plik w obecnym stanie?</translation>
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
        <translation>Informacje o programie Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>To małe narzędzie scala plik .OBJ z wieloma obiektami w plik z jednym obiektem. Przydaje się przy modowaniu HW, ponieważ gra przyjmuje tylko 2 obiekty nadrzędne, a użytkownik może nie chcieć budować hierarchii dla wszystkich małych grup modelu. Często łatwiej jest scalić model w jeden.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Przejdź przez dyski i foldery, aby wybrać plik; wczyta się on automatycznie. Wystarczy kliknąć „Konwertuj plik” i gotowe. Pamiętaj, że oryginalny plik zostanie nadpisany, więc w razie potrzeby zrób kopię zapasową!</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>Rozszerzenie 3DS jest uwzględnione, ponieważ wczesne wersje programu Milkshape eksportowały pliki .OBJ z niewłaściwym rozszerzeniem. Nazwę pliku można zmienić przed konwersją lub po niej.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, projekt Meshfold</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Obowiązujące opcje</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Scal obiekty</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Zachowaj kopię zapasową</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Uwzględnij &amp;podfoldery</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Konwertuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Konwertowanie wszystkich plików z listy</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Szczegóły</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertowanie wszystkich</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Cofnij wszystko</translation>
    </message>
</context>
<context>
    <name>frmConvertProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Konwertowanie wszystkich: podsumowanie</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Cofnij wszystko</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Konwertuj plik</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Podstawowe informacje o pliku</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Pełne informacje o pliku</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>Scal &amp;obiekty</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>Zachowaj &amp;kopię zapasową</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>Konwertuj &amp;wszystkie pliki z listy…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Informacje o programie </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>&amp;Cofnij konwersję</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> Nie można wyświetlić zawartości %1.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> Pominięto %1.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>Model został przekonwertowany i zapisany.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>Wszystkie modele zostały przekonwertowane i zapisane: %n.</numerusform>
            <numerusform>Wszystkie modele zostały przekonwertowane i zapisane: %n.</numerusform>
            <numerusform>Wszystkie modele zostały przekonwertowane i zapisane: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Anulowanie: bieżący model zostanie zapisany albo pozostanie bez zmian.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Nie można otworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać dysku „%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>Nie można wyświetlić zawartości folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>Folderu „%1” nie można już odczytać: %2. Listy pokazują „%3”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>Folderu „%1” nie można już odczytać: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>Nie można użyć typu plików „%1”: %2. Lista nadal pokazuje „%3”.</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Zapisano %1 o %2</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>„%1” to plik ukryty, którego lista plików nie pokazuje; nie został wczytany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>„%1” nie jest modelem typu, który otwiera to okno (%2); nie został wczytany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>Nie można otworzyć „%1”: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>„%1” nie jest plikiem; nie został wczytany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>„%1” nie ma na liście plików.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>nie zapisano położenia okna: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>jest za duży, aby go tu pokazać</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>Nie można pokazać „%1”: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>Obecnie</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>Przed przerwanym zapisem</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Konwertuj plik (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Żaden z upuszczonych plików (%1) nie jest modelem typu, który otwiera to okno; niczego nie wczytano.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Pominięto (nie są modelami typu, który otwiera to okno): %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>Plik %1 ma 1 wiersz obiektu</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>Plik %1 ma wiersze obiektów (%2)</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1: większość programów zobaczy w nim kilka części (%2); Opcje &gt; Scal obiekty zrobi z niego jedną całość</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>nie zapisano opcji: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>Niczego nie cofnięto: trwa wczytywanie, zapisywanie lub konwertowanie modelu. Spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Niczego nie cofnięto</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Cofnięto konwersję %1</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Cofnięto konwersję modeli: %1</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>; nieprzywrócone: %1</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Jak odczytano</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Jak zostanie zapisany</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Podgląd</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>Nie wczytano modelu.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Odczytywanie modelu...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>Model nie ma ścian.</translation>
    </message>
    <message numerus="yes">
        <source>part</source>
        <translation>
            <numerusform>część</numerusform>
            <numerusform>części</numerusform>
            <numerusform>części</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>parts</source>
        <translation>
            <numerusform>część</numerusform>
            <numerusform>części</numerusform>
            <numerusform>części</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>face</source>
        <translation>
            <numerusform>ściana</numerusform>
            <numerusform>ściany</numerusform>
            <numerusform>ścian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>faces</source>
        <translation>
            <numerusform>ściana</numerusform>
            <numerusform>ściany</numerusform>
            <numerusform>ścian</numerusform>
        </translation>
    </message>
    <message>
        <source>The model has no faces; its lines are drawn.</source>
        <translation>Model nie ma ścian; narysowano jego linie.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>Model nie ma ścian; narysowano jego linie i punkty.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>Model nie ma ścian; narysowano jego punkty.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>pominięte przy dopasowaniu widoku (nieużywane w rysunku): %1</translation>
    </message>
    <message numerus="yes">
        <source>vertex</source>
        <translation>
            <numerusform>wierzchołek</numerusform>
            <numerusform>wierzchołki</numerusform>
            <numerusform>wierzchołków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vertices</source>
        <translation>
            <numerusform>wierzchołek</numerusform>
            <numerusform>wierzchołki</numerusform>
            <numerusform>wierzchołków</numerusform>
        </translation>
    </message>
    <message>
        <source>showing %1 of %2 faces</source>
        <translation>pokazane ściany: %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>trójkąty w tym widoku: %1 z %2 (ściany wielokrotnie go pokrywają)</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>nienarysowane (indeks nie wskazuje żadnego wierzchołka): %1</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>Model nie ma ścian; jego wierzchołki narysowano jako punkty.</translation>
    </message>
</context>
</TS>
