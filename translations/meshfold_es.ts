<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>; no se cambió nada</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>; ejecute %1 --restore %2 para recuperar su contenido anterior, o %1 --keep-as-is %2 para dejar el archivo como está</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1: no se puede guardar: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1: no se puede recuperar: %2; no se cambió nada</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1: no se puede dejar como está: %2; no se cambió nada</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1: recuperado, pero %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1: dejado como está, pero %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1: guardado, pero %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1: designa un flujo estándar o un archivo de un proceso, no un modelo; indique la entrada estándar como -</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1: designa un flujo estándar o un archivo de un proceso, no un modelo; escriba en la salida estándar con -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: memoria insuficiente</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: detenido</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>la opción %1 es ambigua; posibilidades:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>no se indicó ningún ARCHIVO</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o admite exactamente un ARCHIVO</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>la entrada estándar (“-”) solo puede leerse una vez</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore y --keep-as-is se excluyen mutuamente</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 admite ARCHIVOS y ninguna otra opción</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 necesita un ARCHIVO, no la entrada estándar</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción “%1” no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida “%1”</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 necesita una RUTA</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o indicado más de una vez</translation>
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
        <translation>Uso: meshfold-cli [opciones] ARCHIVO...
Condensa en su sitio cada ARCHIVO Wavefront OBJ en un único grupo “Main”: el
primer comentario deja su lugar a la cabecera de Meshfold, los comentarios
posteriores se eliminan y todas las demás líneas se mantienen.

Opciones:
  -o, --output=RUTA  escribir el resultado en RUTA y dejar ARCHIVO intacto
                     (un solo ARCHIVO); la RUTA “-” escribe en la salida
                     estándar
  --keep-comments    conservar las líneas de comentario posteriores a la
                     primera
  --fold-objects     integrar también las líneas de objeto (“o ...”) en
                     “g Main”, para los lectores que hacen una parte aparte
                     de cada objeto
  --backup           conservar el archivo que se va a reemplazar como
                     ARCHIVO.bak junto a él
  --dry-run          no escribir nada; mostrar el resumen de cada archivo
                     (sus líneas de comentario y de grupo, y sus líneas de
                     objeto con --fold-objects)
  --restore          para un ARCHIVO cuyo guardado en su sitio se detuvo a
                     medias: recuperar su contenido de antes de ese guardado
  --keep-as-is       para un ARCHIVO así: dejarlo como está; olvidar el
                     guardado detenido
  -h, --help         mostrar esta ayuda y salir; -? y /? hacen lo mismo
  --version          mostrar la versión y salir
  --                 fin de las opciones: cada argumento posterior es un
                     ARCHIVO

Una opción larga puede abreviarse a cualquier prefijo que no designe otra
(--dry por --dry-run). El ARCHIVO “-” lee la entrada estándar y, sin -o,
escribe en la salida estándar; sin ARCHIVO, se lee la entrada estándar cuando
no es un terminal.
Un archivo solo se reemplaza cuando su nuevo contenido está completo y en el
disco.
Estado de salida: 0 todos los archivos hechos, 1 algún archivo falló (los
demás están hechos), 2 error de uso.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permite la ley.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe “%1 --help” para más información.</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1: esperando a que otro programa lo libere</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1: el mismo archivo que %2, procesado una sola vez</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Pulse cualquier tecla para cerrar esta ventana.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1: no se puede recuperar: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1: no se puede dejar como está: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>la opción &apos;%1&apos; tiene una RUTA vacía: indique la ruta de un archivo, o - para la salida estándar</translation>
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
        <translation>Esperando a que otro programa libere %1</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>No se pudo cargar %1: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>No se pudo cargar %1: el archivo ocupa %2, más de los %3 que admite esta ventana. meshfold-cli condensa archivos de cualquier tamaño.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>No se pudo cargar %1: sus líneas necesitan unos %2 de memoria, más de los %3 que admite esta ventana. meshfold-cli condensa archivos de cualquier tamaño.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>No se pudo cargar %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>No se pudo leer %1: %2. La lista está incompleta y no se escribirá.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>No se pudo cargar %1: %2. Haga clic en él en la lista de archivos para volver a cargarlo.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>no hay ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>No se escribió nada en %1: no hay ningún archivo seleccionado. Seleccione antes un modelo en la lista de archivos.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>ningún archivo se ha cargado por completo</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>No se escribió nada en %1: ningún archivo se ha cargado por completo.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>la lista mostrada es de otro archivo</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>No se escribió nada en %1: la lista mostrada es de %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>Se guardó %1, pero %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>No se pudo guardar %1: el archivo ha cambiado desde que se cargó. Haga clic en él en la lista de archivos para volver a cargarlo. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>No se pudo guardar %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>su contenido anterior ya no existe</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>No se pudo recuperar %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>No se pudo conservar %1: %2. El archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>Se recuperó %1, pero %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>Se conservó %1, pero %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>No se pudo recuperar %1: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>No se pudo conservar %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>Se guardó %1, pero su contenido anterior no se pudo conservar para “Deshacer conversión”: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>No se pudo resolver %1: el archivo cambió una y otra vez mientras la pregunta estaba abierta. El archivo quedó como estaba.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Leyendo archivo</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Escribiendo archivo</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>Archivo OBJ completado</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>no hay memoria suficiente para mostrar este modelo; meshfold-cli lo condensa con memoria constante</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>no hay entrada estándar</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>no hay salida estándar</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>el archivo se acortó mientras se leía</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>más vistas del archivo de las que puede mostrar a la vez</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>un nombre de archivo no puede contener el carácter NUL</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>un nombre de archivo no puede contener el carácter “%1”</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>el archivo de configuración %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>el archivo de configuración %1 no se puede escribir</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>el archivo de configuración %1 no se puede leer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Ningún modelo de %1 ni de sus subcarpetas coincide con %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>No hay modelos en la lista de %1 (%2).</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>el modelo</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>el %n modelo</numerusform>
            <numerusform>los %n modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>¿Convertir %1 de %2 y de sus subcarpetas (%3)?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>¿Convertir %1 de la lista de %2 (%3)?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>designa un flujo de un proceso, no un modelo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1; puede que el archivo ya no esté como estaba</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1; haga clic en él en la lista de archivos para resolverlo</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>cancelado, quedó como estaba</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>guardado, copia de seguridad conservada como %1.bak</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, pero %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>no alcanzado: cancelado</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>no se guardó de nuevo: el mismo archivo que %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>no guardado: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>; sin guardar: %1</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>; no alcanzados: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Convirtiendo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Quedan menos de 5 segundos</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Quedan unos %1 segundos</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Queda un minuto aproximadamente</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Quedan unos %1 minutos</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Quedan unas %1 horas</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>Convertido %1 de %n modelo</numerusform>
            <numerusform>Convertidos %1 de %n modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Se omitió, porque no se puede abrir: %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>Se omiten %1 archivos, porque no se pueden abrir (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>¿Convertir el modelo arrastrado a la ventana?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>¿Convertir los %1 modelos arrastrados a la ventana?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>no guardado: el mismo archivo que %1, que no se guardó</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>; cancelados: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Esperando a que otro programa libere %1</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>No se recuperó %1: %2. El archivo se dejó como está.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>No se puede recuperar %1: %2. El archivo se dejó como está.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>No se pudo recuperar %1: %2. El archivo se dejó como está; “Deshacer conversión” lo volverá a intentar.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>No se pudo recuperar %1: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>el usuario %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>cualquier otra persona</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>el grupo %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 ya no puede leerlo ni escribirlo</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 ya no puede leerlo</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 ya no puede escribirlo</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>falta o no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>no lo conservó para él ese guardado</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>pertenece a alguien que no puede escribir el archivo, o ese alguien puede escribirlo</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(ilegible)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>ningún guardado del archivo se detuvo a medias; no hay nada que recuperar ni dejar</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>su contenido de antes del guardado detenido se conserva en %1: solo ese usuario puede recuperarlo</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>su contenido de antes del guardado detenido se conserva en %1, la carpeta de estado del usuario que guardaba: solo ese usuario puede recuperarlo</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>su marca de guardado detenido no se puede leer, así que no indica ninguna copia de este archivo</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>su marca no indica ninguna copia del contenido anterior de este archivo (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>no se pudieron conservar los atributos extendidos %1</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>se llega a él por enlaces simbólicos de otros dos usuarios; no se siguen</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es un enlace simbólico a nada</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es un enlace simbólico a un archivo que no existe</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>es un enlace simbólico de otro usuario (%1) a un archivo que no es suyo; no se sigue</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>otro programa retiene el archivo (puede que aún se esté guardando)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>el sistema no da bytes aleatorios</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>no hay ningún nombre libre para un archivo del guardado</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>el archivo es de solo lectura; hágalo escribible primero</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>el archivo está marcado como inmutable o de solo añadir (chattr); hágalo escribible primero</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>su carpeta no deja renombrar ningún archivo a su lugar (solo añadir)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>su carpeta no admite archivos nuevos</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>el archivo tiene %1 nombres (enlaces duros), que reemplazarlo separaría</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>su carpeta es compartida (sticky) y solo deja que la reemplace el propietario del archivo</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, así que se escribiría en su sitio, y su sistema de archivos no guarda %2 para marcar un guardado así como inacabado</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>su carpeta no admite archivos nuevos, y no hay ninguna carpeta de estado de este usuario que guarde el contenido nuevo mientras el archivo se escribe en su sitio</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>copia de seguridad: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>no se pudieron conservar todos los lectores y escritores: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>el nombre de la copia de seguridad %1 sería demasiado largo</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>no se puede hacer la copia de seguridad en %1: su carpeta no admite archivos nuevos</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>no se puede hacer la copia de seguridad en %1: es una carpeta</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>no se puede hacer la copia de seguridad en %1: el archivo no se puede leer</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>no se puede hacer la copia de seguridad en %1</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>su contenido anterior se acortó mientras se leía</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>un guardado del archivo se detuvo a medias, así que puede que esté incompleto; su contenido de antes de ese guardado se conserva en %1</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1; recupérelo o deje el archivo como está (meshfold-cli --restore o --keep-as-is) antes de guardar encima</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>la carpeta de estado del usuario que guardaba</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>el archivo se acortó mientras se copiaba</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>el archivo tiene su contenido nuevo pero sigue marcado como inacabado</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>el archivo está inacabado</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>el archivo está como estaba, pero no se pudo quitar su marca</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>el archivo está como estaba, y %1 tiene ahora ese mismo contenido</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, y su contenido de antes de este guardado se conserva en %2</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>no se pudo devolver su hora de modificación (solo su propietario puede fijarla)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>no hay espacio para su contenido nuevo</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>no se pudo devolver el espacio reservado para su contenido nuevo</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>no se puede conservar una copia de su contenido anterior</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>no se puede conservar una copia de su contenido anterior: su sistema de archivos no puede mantenerla tan privada como el archivo</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>no se pudo quitar su copia %1</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>no se puede marcar el archivo mientras se escribe</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>no se puede conservar la copia de seguridad %1</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>no se pudo quitar su copia de antes del guardado detenido, %1; un guardado posterior del propietario de esa copia la quitará</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>no se puede quitar su marca de guardado inacabado</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>su marca de guardado inacabado se quitó, pero no se pudo llevar al disco (%1); su contenido anterior se conserva en %2</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>no se pudo quitar su copia %1; el próximo guardado del archivo la quitará</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>su marca se quitó, pero no se pudo hacer duradera, así que puede volver tras un corte de corriente; su contenido anterior sigue en %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>su copia</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atributos extendidos</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>el archivo supera el límite de tamaño de archivo</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>indica una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>flujos con nombre</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>su unidad no guarda flujos con nombre</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>no se pudieron conservar sus atributos (oculto, sistema): %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>el archivo está abierto en otro programa; ciérrelo allí y vuelva a intentarlo</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>uso: meshfold [ARCHIVO]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold: “%1” no es una opción de la ventana; las opciones son de meshfold-cli</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold: la ventana abre un solo archivo, no %1 (“%2” sobra); meshfold-cli condensa varios</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold: el nombre de archivo está vacío</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>no es un modelo de texto: texto UTF-16; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>no es un modelo de texto: texto UTF-32; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>byte NUL</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>byte de control %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>no es un modelo de texto: datos binarios (%1 en la posición %2)</translation>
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
        <translation>no se puede saber</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Un guardado de %1 se detuvo a medias, así que puede que el archivo esté incompleto.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Su contenido de antes de ese guardado debía conservarse en %1, que ya no existe, así que no se puede recuperar.

Estado actual: %2.

¿Dejar el archivo como está ahora?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Dejar como está</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>&amp;Recuperar contenido anterior</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>&amp;Mostrar ambos</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>No se cargó %1: quedó como estaba</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>%1 recuperado con su contenido de las %2</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>%1 se dejó como está</translation>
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
        <translation> Su contenido de antes de ese guardado se conserva en %1.

Estado actual: %2; antes del guardado detenido: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>El archivo cambió mientras se mostraba la pregunta; así está ahora. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Ambos contienen los mismos bytes: nada del guardado detenido llegó al archivo.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

¿Recuperar ese contenido anterior o dejar el archivo como está ahora?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Meshfold II</source>
        <translation>Acerca de Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>Esta pequeña utilidad condensa un archivo .OBJ de varios objetos en un archivo de un solo objeto. Es útil para el modding de HW, ya que el juego solo acepta 2 objetos padre, y puede que el usuario no quiera montar la jerarquía de todos los grupos pequeños del modelo. A menudo es más fácil condensar el modelo en uno solo.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Recorra las unidades y carpetas para seleccionar un archivo, que se cargará automáticamente. Solo tiene que hacer clic en “Convertir este archivo” y el trabajo está hecho. Tenga en cuenta que se sobrescribe el archivo original, así que haga una copia de seguridad si la necesita.</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>La extensión 3DS se incluye porque las primeras versiones de Milkshape exportaban archivos .OBJ con la extensión incorrecta. Puede cambiar el nombre del archivo antes o después de la conversión.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, un proyecto de Meshfold</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Opciones aplicadas</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Unir objetos</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Incluir &amp;subcarpetas</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Convertir todos los archivos de la lista</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todos</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Deshacer &amp;todo</translation>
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
        <translation>Convirtiendo</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Convertir todos: resumen</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Deshacer &amp;todo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Convertir archivo</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Información básica del archivo</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Información completa del archivo</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>Unir &amp;objetos</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>&amp;Copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>Convertir &amp;todos los archivos de la lista…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Acerca de </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>&amp;Deshacer conversión</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> No se pudo listar %1.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> Se omitió %1.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>El modelo se convirtió y se guardó.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>El %n modelo se convirtió y se guardó.</numerusform>
            <numerusform>Los %n modelos se convirtieron y se guardaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Cancelando: el modelo en curso se termina o queda como estaba.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir la carpeta “%1”: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la unidad “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>No se puede listar la carpeta “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>La carpeta “%1” ya no se puede leer: %2. Las listas muestran “%3”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>La carpeta “%1” ya no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>El tipo de archivo “%1” no se puede usar: %2. La lista sigue mostrando “%3”.</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 guardado a las %2</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>“%1” es un archivo oculto, que la lista de archivos no muestra; no se cargó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>“%1” no es un modelo de un tipo que abra esta ventana (%2); no se cargó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>No se puede abrir “%1”: no existe ese archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>“%1” no es un archivo; no se cargó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>“%1” no está en la lista de archivos.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>no se guardó la posición de la ventana: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>es demasiado grande para mostrarlo aquí</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>No se puede mostrar “%1”: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>Antes del guardado detenido</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Convertir archivo (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Ninguno de los %1 archivos arrastrados es un modelo de un tipo que abra esta ventana; no se cargó nada.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Se omite lo que no es un modelo de un tipo que abra esta ventana: %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>%1 tiene 1 línea de objeto</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>%1 tiene %2 líneas de objeto</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1: la mayoría de los programas ven %2 partes; Opciones &gt; Unir objetos lo convierte en una</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>no se guardaron las opciones: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>No se deshizo nada: se está cargando, escribiendo o convirtiendo un modelo. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>No se deshizo nada</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Se deshizo la conversión de %1</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Se deshizo la conversión de %1 modelos</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>; sin recuperar: %1</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Tal como se leyó</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tal como se escribe</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Vista previa</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>No hay ningún modelo cargado.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Leyendo el modelo...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>El modelo no tiene caras.</translation>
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
            <numerusform>cara</numerusform>
            <numerusform>caras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>faces</source>
        <translation>
            <numerusform>cara</numerusform>
            <numerusform>caras</numerusform>
        </translation>
    </message>
    <message>
        <source>The model has no faces; its lines are drawn.</source>
        <translation>El modelo no tiene caras; se dibujan sus líneas.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>El modelo no tiene caras; se dibujan sus líneas y puntos.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>El modelo no tiene caras; se dibujan sus puntos.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>fuera del encuadre de la vista (sin uso en el dibujo): %1</translation>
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
        <translation>caras mostradas: %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>triángulos en esta vista: %1 de %2 (sus caras la cubren muchas veces)</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>sin dibujar (un índice no designa ningún vértice): %1</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>El modelo no tiene caras; sus vértices se dibujan como puntos.</translation>
    </message>
</context>
</TS>
