<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>; mit %1 --restore %2 wird der frühere Inhalt wiederhergestellt, mit --keep-as-is %2 bleibt die Datei, wie sie ist</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1: Speichern nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1: Wiederherstellen nicht möglich: %2; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1: Beibehalten nicht möglich: %2; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1: wiederhergestellt, aber %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1: unverändert belassen, aber %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1: gespeichert, aber %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1: bezeichnet einen Standarddatenstrom oder eine Datei eines Prozesses, kein Modell; die Standardeingabe wird als - angegeben</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1: bezeichnet einen Standarddatenstrom oder eine Datei eines Prozesses, kein Modell; in die Standardausgabe schreibt -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: Lesen nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: abgebrochen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>Option %1 ist mehrdeutig; Möglichkeiten:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>keine DATEI angegeben</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o verlangt genau eine DATEI</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>die Standardeingabe („-“) kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore und --keep-as-is schließen einander aus</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 verlangt DATEIen und keine weitere Option</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 verlangt eine DATEI, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; erlaubt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 verlangt einen PFAD</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o mehr als einmal angegeben</translation>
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
        <translation>Aufruf: meshfold-cli [Optionen] DATEI...
Fasst jede Wavefront-OBJ-DATEI an Ort und Stelle zu einer Gruppe „Main“
zusammen: Der erste Kommentar weicht den Meshfold-Kopfzeilen, spätere
Kommentare entfallen, alle anderen Zeilen bleiben.

Optionen:
  -o, --output=PFAD  das Ergebnis in PFAD schreiben und DATEI unverändert
                     lassen (nur eine DATEI); PFAD „-“ schreibt in die
                     Standardausgabe
  --keep-comments    die Kommentarzeilen nach der ersten behalten
  --fold-objects     auch die Objektzeilen („o ...“) in „g Main“ aufgehen
                     lassen, für Programme, die aus jedem Objekt ein eigenes
                     Teil machen
  --backup           die zu ersetzende Datei als DATEI.bak daneben behalten
  --dry-run          nichts schreiben; die Zusammenfassung jeder Datei ausgeben
                     (ihre Kommentar- und Gruppenzeilen, mit --fold-objects
                     auch ihre Objektzeilen)
  --restore          für eine DATEI, deren Speichern an Ort und Stelle
                     mittendrin abgebrochen wurde: ihren Inhalt von vor diesem
                     Speichern wiederherstellen
  --keep-as-is       für eine solche DATEI: sie so belassen, wie sie ist; das
                     abgebrochene Speichern vergessen
  -h, --help         diese Hilfe anzeigen und beenden; -? und /? ebenso
  --version          die Versionsinformation anzeigen und beenden
  --                 Ende der Optionen: jedes folgende Argument ist eine DATEI

Eine lange Option darf zu jedem Anfang ihres Namens abgekürzt werden, der
keine andere bezeichnet (--dry für --dry-run). DATEI „-“ liest die
Standardeingabe und schreibt ohne -o in die Standardausgabe; ohne DATEI wird
die Standardeingabe gelesen, wenn sie kein Terminal ist.
Eine Datei wird erst ersetzt, wenn ihr neuer Inhalt vollständig auf dem
Datenträger steht.
Rückgabewert: 0 alle Dateien erledigt, 1 eine Datei ist gescheitert (die
anderen sind erledigt), 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1: warte darauf, dass ein anderes Programm die Datei freigibt</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1: dieselbe Datei wie %2, nur einmal bearbeitet</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Drücken Sie eine beliebige Taste, um dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1: Wiederherstellen nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1: Beibehalten nicht möglich: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>Option &apos;%1&apos; hat einen leeren PFAD: geben Sie den Pfad einer Datei an oder - für die Standardausgabe</translation>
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
        <translation>Warten auf die Freigabe von %1 durch ein anderes Programm</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>%1 konnte nicht geladen werden: Die Datei ist %2 groß, mehr als die %3, die dieses Fenster fassen kann. meshfold-cli fasst Dateien jeder Größe zusammen.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>%1 konnte nicht geladen werden: Ihre Zeilen brauchen etwa %2 Speicher, mehr als die %3, die dieses Fenster fassen kann. meshfold-cli fasst Dateien jeder Größe zusammen.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>%1 konnte nicht geladen werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Die Liste ist unvollständig und wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>%1 konnte nicht geladen werden: %2. Klicken Sie die Datei in der Dateiliste an, um sie erneut zu laden.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>In %1 wurde nichts geschrieben: Keine Datei ist ausgewählt. Wählen Sie zuerst ein Modell in der Dateiliste aus.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>keine Datei wurde vollständig geladen</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>In %1 wurde nichts geschrieben: Keine Datei wurde vollständig geladen.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>die angezeigte Liste gehört zu einer anderen Datei</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>In %1 wurde nichts geschrieben: Die angezeigte Liste gehört zu %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>%1 wurde gespeichert, aber %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wurde seit dem Laden geändert. Klicken Sie sie in der Dateiliste an, um sie erneut zu laden. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>ihr früherer Inhalt ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>%1 konnte nicht beibehalten werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>%1 wurde wiederhergestellt, aber %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>%1 wurde beibehalten, aber %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>%1 konnte nicht beibehalten werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>%1 wurde gespeichert, aber der frühere Inhalt konnte nicht für „Umwandeln rückgängig machen“ aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>%1 konnte nicht geklärt werden: die Datei änderte sich immer wieder, während Sie gefragt wurden. Die Datei blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Datei wird gelesen</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Datei wird geschrieben</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>OBJ-Datei abgeschlossen</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>nicht genügend Arbeitsspeicher, um dieses Modell anzuzeigen; meshfold-cli fasst es mit gleichbleibendem Speicherbedarf zusammen</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei wurde geändert, während sie gelesen wurde</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>keine Standardeingabe</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>keine Standardausgabe</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>Schreiben in die Standardausgabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>Schreiben in die Standardausgabe fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>mehr Ansichten der Datei, als gleichzeitig möglich sind</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>ein Dateiname darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>ein Dateiname darf das Zeichen „%1“ nicht enthalten</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>die Einstellungsdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>die Einstellungsdatei %1 ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Kein Modell in %1 oder seinen Unterordnern entspricht %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>In %1 (%2) sind keine Modelle aufgeführt.</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>Das eine Modell</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>Das %n Modell</numerusform>
            <numerusform>Die %n Modelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>%1 in %2 und seinen Unterordnern (%3) umwandeln?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>%1 aus %2 (%3) umwandeln?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>Lesen nicht möglich: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>bezeichnet einen Datenstrom eines Prozesses, kein Modell</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1; die Datei ist möglicherweise nicht mehr wie zuvor</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1; klicken Sie die Datei in der Dateiliste an, um das zu klären</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>abgebrochen, unverändert</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>gespeichert, Sicherungskopie als %1.bak behalten</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, aber %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>nicht erreicht: abgebrochen</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>nicht erneut gespeichert: dieselbe Datei wie %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>; %1 nicht gespeichert</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>; %1 nicht erreicht</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Umwandlung %1 von %2: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Noch weniger als 5 Sekunden</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Noch etwa %1 Sekunden</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Noch etwa eine Minute</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Noch etwa %1 Minuten</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Noch etwa %1 Stunden</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>%1 von %n Modell umgewandelt</numerusform>
            <numerusform>%1 von %n Modellen umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Ausgelassen, da die Datei nicht geöffnet werden kann: %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>%1 Dateien werden ausgelassen, da sie nicht geöffnet werden können (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>Das auf das Fenster gezogene Modell umwandeln?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>Die %1 auf das Fenster gezogenen Modelle umwandeln?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>nicht gespeichert: dieselbe Datei wie %1, die nicht gespeichert wurde</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>; %1 abgebrochen</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Warten auf die Freigabe von %1 durch ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>%1 wurde nicht wiederhergestellt: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2. Die Datei blieb unverändert; „Umwandeln rückgängig machen“ versucht es erneut.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>jeder andere</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 darf sie nicht mehr lesen oder schreiben</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 darf sie nicht mehr lesen</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 darf sie nicht mehr schreiben</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>fehlt oder ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>wurde von diesem Speichern nicht für sie aufbewahrt</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>gehört jemandem, der die Datei nicht schreiben darf, oder darf von so jemandem geschrieben werden</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(nicht lesbar)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>kein Speichern der Datei wurde mittendrin abgebrochen; es gibt nichts wiederherzustellen oder zu belassen</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>ihr Inhalt von vor dem abgebrochenen Speichern wird in %1 aufbewahrt: nur dieser Benutzer kann ihn wiederherstellen</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>ihr Inhalt von vor dem abgebrochenen Speichern wird in %1 aufbewahrt, dem Statusordner des Benutzers, der gespeichert hat: nur dieser Benutzer kann ihn wiederherstellen</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>ihre Markierung eines abgebrochenen Speicherns ist nicht lesbar und nennt daher keine Kopie dieser Datei</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>ihre Markierung nennt keine Kopie des früheren Inhalts dieser Datei (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>die erweiterten Attribute %1 konnten nicht erhalten werden</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>sie wird über symbolische Links zweier anderer Benutzer erreicht; ihnen wird nicht gefolgt</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es ist ein symbolischer Link ins Leere</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es ist ein symbolischer Link auf eine Datei, die nicht existiert</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>es ist ein symbolischer Link eines anderen Benutzers (%1) auf eine Datei, die ihm nicht gehört; ihm wird nicht gefolgt</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>ein anderes Programm hält die Datei (vielleicht läuft noch ein Speichern von ihr)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>das System liefert keine Zufallsbytes</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>kein freier Name für eine Datei des Speicherns</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>die Datei ist schreibgeschützt; machen Sie sie zuerst beschreibbar</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>die Datei ist als unveränderlich oder nur erweiterbar markiert (chattr); machen Sie sie zuerst beschreibbar</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>ihr Ordner lässt keine Datei an ihren Platz umbenennen (nur erweiterbar)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>ihr Ordner nimmt keine neue Datei auf</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>die Datei hat %1 Namen (harte Links), die ein Ersetzen trennen würde</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>ihr Ordner ist gemeinsam genutzt (sticky) und lässt nur den Eigentümer der Datei sie ersetzen</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, daher würde sie an Ort und Stelle geschrieben, und ihr Dateisystem bietet keine %2, um ein solches Speichern als unvollständig zu markieren</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>ihr Ordner nimmt keine neue Datei auf, und es gibt keinen Statusordner dieses Benutzers, der den neuen Inhalt aufnehmen könnte, während die Datei an Ort und Stelle geschrieben wird</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>Sicherungskopie: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>nicht alle Lese- und Schreibberechtigten konnten erhalten werden: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>der Name der Sicherungskopie %1 wäre zu lang</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>Sicherungskopie nach %1 nicht möglich: ihr Ordner nimmt keine neue Datei auf</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>Sicherungskopie nach %1 nicht möglich: es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>Sicherungskopie nach %1 nicht möglich: die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>Sicherungskopie nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>ihr früherer Inhalt wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>ein Speichern der Datei wurde mittendrin abgebrochen, daher ist sie möglicherweise unvollständig; ihr Inhalt von vor diesem Speichern wird in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1; stellen Sie ihn wieder her oder belassen Sie die Datei, wie sie ist (meshfold-cli --restore oder --keep-as-is), bevor Sie darüber speichern</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>der Statusordner des Benutzers, der gespeichert hat</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>die Datei wurde beim Kopieren kürzer</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>die Datei hat ihren neuen Inhalt, ist aber noch als unvollständig markiert</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>die Datei ist unverändert, aber ihre Markierung konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>die Datei ist unverändert, und %1 enthält jetzt denselben Inhalt</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, und ihr Inhalt von vor diesem Speichern wird in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>ihre Änderungszeit konnte nicht zurückgesetzt werden (nur ihr Eigentümer darf sie setzen)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>es gibt keinen Platz für ihren neuen Inhalt</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>der für ihren neuen Inhalt belegte Platz konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>eine Kopie ihres früheren Inhalts kann nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>eine Kopie ihres früheren Inhalts kann nicht aufbewahrt werden: ihr Dateisystem kann sie nicht so privat halten wie die Datei</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>ihre Kopie %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>die Datei kann während des Schreibens nicht markiert werden</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>die Sicherungskopie %1 kann nicht behalten werden</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>ihre Kopie von vor dem abgebrochenen Speichern, %1, konnte nicht entfernt werden; ein späteres Speichern durch den Eigentümer dieser Kopie entfernt sie</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>ihre Markierung eines unvollständigen Speicherns kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>ihre Markierung eines unvollständigen Speicherns wurde entfernt, konnte aber nicht auf den Datenträger geschrieben werden (%1); ihr früherer Inhalt wird in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>ihre Kopie %1 konnte nicht entfernt werden; das nächste Speichern der Datei entfernt sie</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>ihre Markierung wurde entfernt, konnte aber nicht dauerhaft gemacht werden und kann nach einem Stromausfall zurückkehren; ihr früherer Inhalt bleibt in %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>ihrer Kopie</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>erweiterten Attribute</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>die Datei ist größer als die Dateigrößengrenze</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>es bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>benannten Datenströme</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>ihr Laufwerk bietet keine benannten Datenströme</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>ihre Attribute (versteckt, System) konnten nicht erhalten werden: %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>die Datei ist in einem anderen Programm geöffnet; schließen Sie sie dort und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>Aufruf: meshfold [DATEI]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold: „%1“ ist keine Option des Fensters; meshfold-cli hat die Optionen</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold: Das Fenster öffnet eine Datei, nicht %1 („%2“ ist eine zu viel); meshfold-cli fasst mehrere zusammen</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold: Der Dateiname ist leer</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>kein Textmodell: UTF-16-Text; speichern Sie es als UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>kein Textmodell: UTF-32-Text; speichern Sie es als UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>NUL-Byte</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>Steuerbyte %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>kein Textmodell: Binärdaten (%1 an Position %2)</translation>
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
        <translation>d. MMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>cannot be told</source>
        <translation>nicht feststellbar</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Das Speichern von %1 wurde mittendrin abgebrochen; die Datei ist daher möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Ihr Inhalt von vor diesem Speichern sollte in %1 aufbewahrt werden, das nicht mehr vorhanden ist; er kann daher nicht wiederhergestellt werden.

Jetziger Stand: %2.

Die Datei so belassen, wie sie jetzt ist?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;So belassen</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>&amp;Früheren Inhalt wiederherstellen</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>&amp;Beide anzeigen</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>%1 nicht geladen: Die Datei blieb unverändert</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>%1 auf den Stand von %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>%1 unverändert belassen</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source> Its content from before that save is kept in %1.

As it is now: %2; before the stopped save: %3.</source>
        <translation> Ihr Inhalt von vor diesem Speichern ist in %1 aufbewahrt.

Jetziger Stand: %2; vor dem abgebrochenen Speichern: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>Die Datei hat sich geändert, während Sie gefragt wurden; dies ist ihr jetziger Stand. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Beide enthalten dieselben Bytes: Vom abgebrochenen Speichern ist nichts in der Datei angekommen.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

Den früheren Inhalt wiederherstellen oder die Datei so belassen, wie sie jetzt ist?</translation>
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
        <translation>Info über Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>Dieses kleine Hilfsprogramm fasst eine .OBJ-Datei mit mehreren Objekten zu einer Datei mit einem einzigen Objekt zusammen. Das ist beim Modding für HW nützlich, da das Spiel nur 2 übergeordnete Objekte annimmt und der Benutzer womöglich nicht für all die kleinen Gruppen im Modell die Hierarchie einrichten möchte. Oft ist es einfacher, das Modell zu einem einzigen zusammenzufassen.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Wählen Sie über die Laufwerke und Ordner eine Datei aus; sie wird automatisch geladen. Dann klicken Sie nur noch auf „Datei umwandeln“, und die Arbeit ist getan. Beachten Sie, dass Ihre Originaldatei überschrieben wird; legen Sie bei Bedarf eine Sicherungskopie an!</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>Die Dateierweiterung 3DS ist dabei, weil frühe Versionen von Milkshape .OBJ-Dateien mit der falschen Erweiterung exportiert haben. Sie können die Datei vor oder nach der Umwandlung umbenennen.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, ein Meshfold-Projekt</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Geltende Optionen</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Objekte vereinen</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Sicherung behalten</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Unter&amp;ordner einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Alle aufgeführten Dateien umwandeln</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle umwandeln</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Alles rückgängig</translation>
    </message>
</context>
<context>
    <name>frmConvertProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Umwandlung läuft</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Alle umwandeln: Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>&amp;Alles rückgängig</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Datei umwandeln</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Kurzinformationen zur Datei</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Vollständige Dateiinformationen</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>&amp;Objekte vereinen</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>&amp;Sicherung behalten</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>&amp;Alle aufgeführten Dateien umwandeln…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Info </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>Umwandeln &amp;rückgängig machen</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> %1 konnte nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> %1 ausgelassen.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>Das Modell wurde umgewandelt und gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>Das %n Modell wurde umgewandelt und gespeichert.</numerusform>
            <numerusform>Alle %n Modelle wurden umgewandelt und gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Abbruch: Das Modell wird fertig gespeichert oder bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das Laufwerk „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>Der Inhalt des Ordners „%1“ kann nicht aufgelistet werden: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht mehr gelesen werden: %2. Die Listen zeigen „%3“.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>Der Ordner „%1“ kann nicht mehr gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>Der Dateityp „%1“ kann nicht verwendet werden: %2. Die Liste zeigt weiterhin „%3“.</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 um %2 gespeichert</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>„%1“ ist eine versteckte Datei, die die Dateiliste nicht anzeigt; sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>„%1“ ist kein Modell eines Typs, den dieses Fenster öffnet (%2); es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>„%1“ kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>„%1“ ist keine Datei; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>„%1“ steht nicht in der Dateiliste.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>die Fensterposition wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>sie ist zu groß, um hier angezeigt zu werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>„%1“ kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>Jetziger Stand</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>Vor dem abgebrochenen Speichern</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Datei umwandeln (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Keine der %1 gezogenen Dateien ist ein Modell eines Typs, den dieses Fenster öffnet; es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Ausgelassen, da kein Modell eines Typs, den dieses Fenster öffnet: %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>%1 hat 1 Objektzeile</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>%1 hat %2 Objektzeilen</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1: Die meisten Programme sehen %2 Teile; Optionen &gt; Objekte vereinen macht daraus eines</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>die Optionen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>Es wurde nichts rückgängig gemacht: Ein Modell wird gerade geladen, geschrieben oder umgewandelt. Versuchen Sie es erneut, wenn der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Es wurde nichts rückgängig gemacht</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Umwandlung von %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Umwandlung von %1 Modellen rückgängig gemacht</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>; %1 nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Wie gelesen</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Vorschau</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>Kein Modell geladen.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Modell wird gelesen...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>Das Modell hat keine Flächen.</translation>
    </message>
    <message numerus="yes">
        <source>part</source>
        <translation>
            <numerusform>Teil</numerusform>
            <numerusform>Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>parts</source>
        <translation>
            <numerusform>Teil</numerusform>
            <numerusform>Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>face</source>
        <translation>
            <numerusform>Fläche</numerusform>
            <numerusform>Flächen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>faces</source>
        <translation>
            <numerusform>Fläche</numerusform>
            <numerusform>Flächen</numerusform>
        </translation>
    </message>
    <message>
        <source>The model has no faces; its lines are drawn.</source>
        <translation>Das Modell hat keine Flächen; seine Linien werden gezeichnet.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>Das Modell hat keine Flächen; seine Linien und Punkte werden gezeichnet.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>Das Modell hat keine Flächen; seine Punkte werden gezeichnet.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>%1, die nichts Gezeichnetes verwendet, beim Einpassen der Ansicht ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>vertex</source>
        <translation>
            <numerusform>Eckpunkt</numerusform>
            <numerusform>Eckpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vertices</source>
        <translation>
            <numerusform>Eckpunkt</numerusform>
            <numerusform>Eckpunkte</numerusform>
        </translation>
    </message>
    <message>
        <source>showing %1 of %2 faces</source>
        <translation>%1 von %2 Flächen angezeigt</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>%1 von %2 Dreiecken in dieser Ansicht: Seine Flächen überdecken sie vielfach</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>%1 ausgelassen: Ein Index verweist auf keinen Eckpunkt</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>Das Modell hat keine Flächen; seine Eckpunkte werden als Punkte gezeichnet.</translation>
    </message>
</context>
</TS>
