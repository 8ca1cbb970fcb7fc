<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>; nothing was changed</source>
        <translation>&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the file as it is</source>
        <translation>&#xa0;; lancez %1 --restore %2 pour rétablir son contenu antérieur, ou %1 --keep-as-is %2 pour garder le fichier tel quel</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <translation>%1&#xa0;: enregistrement impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2; nothing was changed</source>
        <translation>%1&#xa0;: restauration impossible&#xa0;: %2&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2; nothing was changed</source>
        <translation>%1&#xa0;: impossible de le garder tel quel&#xa0;: %2&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1: restored, but %2</source>
        <translation>%1&#xa0;: rétabli, mais %2</translation>
    </message>
    <message>
        <source>%1: kept as it is, but %2</source>
        <translation>%1&#xa0;: gardé tel quel, mais %2</translation>
    </message>
    <message>
        <source>%1: saved, but %2</source>
        <translation>%1&#xa0;: enregistré, mais %2</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; give standard input as -</source>
        <translation>%1&#xa0;: désigne un flux standard ou un fichier d&apos;un processus, pas un modèle&#xa0;; indiquez l&apos;entrée standard par -</translation>
    </message>
    <message>
        <source>%1: names a standard stream or a file of a process, not a model; write to standard output with -o -</source>
        <translation>%1&#xa0;: désigne un flux standard ou un fichier d&apos;un processus, pas un modèle&#xa0;; écrivez sur la sortie standard avec -o -</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1&#xa0;: lecture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1&#xa0;: interrompu</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 is ambiguous; possibilities:</source>
        <translation>l&apos;option %1 est ambiguë&#xa0;; possibilités&#xa0;:</translation>
    </message>
    <message>
        <source>no FILE given</source>
        <translation>aucun FICHIER indiqué</translation>
    </message>
    <message>
        <source>-o takes exactly one FILE</source>
        <translation>-o demande exactement un FICHIER</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) can be read only once</source>
        <translation>l&apos;entrée standard («&#xa0;-&#xa0;») ne peut être lue qu&apos;une fois</translation>
    </message>
    <message>
        <source>--restore and --keep-as-is exclude each other</source>
        <translation>--restore et --keep-as-is s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>%1 takes FILEs and no other option</source>
        <translation>%1 prend des FICHIERS et aucune autre option</translation>
    </message>
    <message>
        <source>%1 needs a FILE, not standard input</source>
        <translation>%1 demande un FICHIER, pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a PATH</source>
        <translation>%1 demande un CHEMIN</translation>
    </message>
    <message>
        <source>-o given more than once</source>
        <translation>-o indiqué plus d&apos;une fois</translation>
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
        <translation>Usage&#xa0;: meshfold-cli [options] FICHIER...
Condense sur place chaque FICHIER Wavefront OBJ en un seul groupe «&#xa0;Main&#xa0;»&#xa0;: le
premier commentaire cède la place à l&apos;en-tête Meshfold, les commentaires
suivants sont supprimés, toutes les autres lignes restent.

Options&#xa0;:
  -o, --output=CHEMIN  écrire le résultat dans CHEMIN et laisser FICHIER intact
                       (un seul FICHIER)&#xa0;; le CHEMIN «&#xa0;-&#xa0;» écrit sur la sortie
                       standard
  --keep-comments      garder les lignes de commentaire après la première
  --fold-objects       fondre aussi les lignes d&apos;objet («&#xa0;o ...&#xa0;») dans
                       «&#xa0;g Main&#xa0;», pour les lecteurs qui font une partie
                       distincte de chaque objet
  --backup             garder le fichier sur le point d&apos;être remplacé sous le
                       nom FICHIER.bak, à côté de lui
  --dry-run            ne rien écrire&#xa0;; afficher le résumé de chaque fichier
                       (ses lignes de commentaire et de groupe, et ses lignes
                       d&apos;objet avec --fold-objects)
  --restore            pour un FICHIER dont l&apos;enregistrement sur place a été
                       interrompu en cours de route&#xa0;: rétablir son contenu
                       d&apos;avant cet enregistrement
  --keep-as-is         pour un tel FICHIER&#xa0;: le garder tel quel&#xa0;; oublier
                       l&apos;enregistrement interrompu
  -h, --help           afficher cette aide et quitter&#xa0;; -? et /? font de même
  --version            afficher la version et quitter
  --                   fin des options&#xa0;: tout argument qui suit est un FICHIER

Une option longue peut être abrégée en tout préfixe qui n&apos;en désigne aucune
autre (--dry pour --dry-run). Le FICHIER «&#xa0;-&#xa0;» lit l&apos;entrée standard et, sans
-o, écrit sur la sortie standard&#xa0;; sans FICHIER, l&apos;entrée standard est lue si
ce n&apos;est pas un terminal.
Un fichier n&apos;est remplacé qu&apos;une fois son nouveau contenu complet et écrit sur
le disque.
Code de retour&#xa0;: 0 tous les fichiers traités, 1 un fichier a échoué (les autres
sont traités), 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPLv3+&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre. Vous pouvez le modifier et le redistribuer.
Il n&apos;y a AUCUNE GARANTIE dans la mesure autorisée par la loi.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1: waiting for another program to release it</source>
        <translation>%1&#xa0;: attente de sa libération par un autre programme</translation>
    </message>
    <message>
        <source>%1: the same file as %2, done once</source>
        <translation>%1&#xa0;: même fichier que %2, traité une seule fois</translation>
    </message>
    <message>
        <source>Press any key to close this window.</source>
        <translation>Appuyez sur une touche pour fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>%1: cannot restore: %2</source>
        <translation>%1&#xa0;: restauration impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot keep as it is: %2</source>
        <translation>%1&#xa0;: impossible de le garder tel quel&#xa0;: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; has an empty PATH: give a file&apos;s path, or - for standard output</source>
        <translation>l&apos;option &apos;%1&apos; a un CHEMIN vide&#xa0;: indiquez le chemin d&apos;un fichier, ou - pour la sortie standard</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Attente de la libération de %1 par un autre programme</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Impossible de charger %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not load %1: the file is %2, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Impossible de charger %1&#xa0;: le fichier fait %2, plus que les %3 que cette fenêtre peut contenir. meshfold-cli condense des fichiers de toute taille.</translation>
    </message>
    <message>
        <source>Could not load %1: its lines need about %2 to hold, more than the %3 this window can hold. meshfold-cli condenses files of any size.</source>
        <translation>Impossible de charger %1&#xa0;: ses lignes demandent environ %2 de mémoire, plus que les %3 que cette fenêtre peut contenir. meshfold-cli condense des fichiers de toute taille.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. It was left as it was.</source>
        <translation>Impossible de charger %1&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The listing is incomplete and will not be written.</source>
        <translation>Impossible de lire %1&#xa0;: %2. La liste est incomplète et ne sera pas écrite.</translation>
    </message>
    <message>
        <source>Could not load %1: %2. Click it in the file list to load it again.</source>
        <translation>Impossible de charger %1&#xa0;: %2. Cliquez dessus dans la liste des fichiers pour le recharger.</translation>
    </message>
    <message>
        <source>no file is selected</source>
        <translation>aucun fichier n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file is selected. Select a model in the file list first.</source>
        <translation>Rien n&apos;a été écrit dans %1&#xa0;: aucun fichier n&apos;est sélectionné. Sélectionnez d&apos;abord un modèle dans la liste des fichiers.</translation>
    </message>
    <message>
        <source>no file has been loaded completely</source>
        <translation>aucun fichier n&apos;a été chargé entièrement</translation>
    </message>
    <message>
        <source>Nothing was written to %1: no file has been loaded completely.</source>
        <translation>Rien n&apos;a été écrit dans %1&#xa0;: aucun fichier n&apos;a été chargé entièrement.</translation>
    </message>
    <message>
        <source>the listing shown is of another file</source>
        <translation>la liste affichée est celle d&apos;un autre fichier</translation>
    </message>
    <message>
        <source>Nothing was written to %1: the listing shown is of %2.</source>
        <translation>Rien n&apos;a été écrit dans %1&#xa0;: la liste affichée est celle de %2.</translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation>%1 a été enregistré, mais %2.</translation>
    </message>
    <message>
        <source>Could not save %1: the file has changed since it was loaded. Click it in the file list to load it again. The file was left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: le fichier a changé depuis son chargement. Cliquez dessus dans la liste des fichiers pour le recharger. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its earlier content is gone</source>
        <translation>son contenu antérieur a disparu</translation>
    </message>
    <message>
        <source>Could not restore %1: %2. It was left as it was.</source>
        <translation>Impossible de rétablir %1&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2. It was left as it was.</source>
        <translation>Impossible de conserver %1&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Restored %1, but %2.</source>
        <translation>%1 a été rétabli, mais %2.</translation>
    </message>
    <message>
        <source>Kept %1, but %2.</source>
        <translation>%1 a été conservé, mais %2.</translation>
    </message>
    <message>
        <source>Could not restore %1: %2.</source>
        <translation>Impossible de rétablir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not keep %1: %2.</source>
        <translation>Impossible de conserver %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier content could not be kept for Undo Convert: %2.</source>
        <translation>%1 a été enregistré, mais son contenu antérieur n&apos;a pas pu être conservé pour «&#xa0;Annuler la conversion&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not settle %1: it kept changing while you were asked. It was left as it was.</source>
        <translation>Impossible de régler %1&#xa0;: le fichier changeait sans cesse pendant que la question vous était posée. Le fichier a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Reading File</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Écriture du fichier</translation>
    </message>
    <message>
        <source>OBJ File Completed</source>
        <translation>Fichier OBJ terminé</translation>
    </message>
    <message>
        <source>not enough memory to show this model; meshfold-cli condenses it in constant memory</source>
        <translation>mémoire insuffisante pour afficher ce modèle&#xa0;; meshfold-cli le condense avec une mémoire constante</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>the file changed while it was read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>no standard input</source>
        <translation>pas d&apos;entrée standard</translation>
    </message>
    <message>
        <source>no standard output</source>
        <translation>pas de sortie standard</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>more views of the file than it can show at once</source>
        <translation>plus de vues du fichier qu&apos;il n&apos;est possible d&apos;en afficher à la fois</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>un nom de fichier ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;</source>
        <translation>un nom de fichier ne peut pas contenir le caractère «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>le fichier de paramètres %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>le fichier de paramètres %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the settings file %1 is not readable</source>
        <translation>le fichier de paramètres %1 n&apos;est pas lisible</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No models in %1 or its sub-folders match %2.</source>
        <translation>Aucun modèle de %1 ni de ses sous-dossiers ne correspond à %2.</translation>
    </message>
    <message>
        <source>No models are listed in %1 (%2).</source>
        <translation>Aucun modèle n&apos;est listé dans %1 (%2).</translation>
    </message>
    <message>
        <source>the 1 model</source>
        <translation>le modèle</translation>
    </message>
    <message numerus="yes">
        <source>the %n models</source>
        <translation>
            <numerusform>le %n modèle</numerusform>
            <numerusform>les %n modèles</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert %1 in %2 and its sub-folders (%3)?</source>
        <translation>Convertir %1 de %2 et de ses sous-dossiers (%3)&#xa0;?</translation>
    </message>
    <message>
        <source>Convert %1 listed in %2 (%3)?</source>
        <translation>Convertir %1 de %2 (%3)&#xa0;?</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>names a stream of a process, not a model</source>
        <translation>désigne un flux d&apos;un processus, pas un modèle</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1; the file may not be as it was</source>
        <translation>%1&#xa0;; le fichier n&apos;est peut-être plus tel qu&apos;il était</translation>
    </message>
    <message>
        <source>%1; click it in the file list to settle it</source>
        <translation>%1&#xa0;; cliquez dessus dans la liste des fichiers pour régler la question</translation>
    </message>
    <message>
        <source>cancelled, left as it was</source>
        <translation>annulé, laissé tel quel</translation>
    </message>
    <message>
        <source>saved, backup kept as %1.bak</source>
        <translation>enregistré, sauvegarde conservée sous %1.bak</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>, but %1</source>
        <translation>, mais %1</translation>
    </message>
    <message>
        <source>not reached: cancelled</source>
        <translation>non atteint&#xa0;: annulé</translation>
    </message>
    <message>
        <source>not saved again: the same file as %1</source>
        <translation>pas enregistré une seconde fois&#xa0;: même fichier que %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>; %1 not saved</source>
        <translation>&#xa0;; non enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>; %1 not reached</source>
        <translation>&#xa0;; non atteints&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2: %3</source>
        <translation>Conversion %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Less than 5 seconds left</source>
        <translation>Moins de 5 secondes restantes</translation>
    </message>
    <message>
        <source>About %1 seconds left</source>
        <translation>Environ %1 secondes restantes</translation>
    </message>
    <message>
        <source>About a minute left</source>
        <translation>Environ une minute restante</translation>
    </message>
    <message>
        <source>About %1 minutes left</source>
        <translation>Environ %1 minutes restantes</translation>
    </message>
    <message>
        <source>About %1 hours left</source>
        <translation>Environ %1 heures restantes</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %n models</source>
        <translation>
            <numerusform>%1 sur %n modèle converti</numerusform>
            <numerusform>%1 sur %n modèles convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as it cannot be opened: %1.</source>
        <translation>Ignoré, car il ne peut pas être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 files are left out, as they cannot be opened (%2, ...).</source>
        <translation>%1 fichiers sont ignorés, car ils ne peuvent pas être ouverts (%2, ...).</translation>
    </message>
    <message>
        <source>Convert the 1 model dropped on the window?</source>
        <translation>Convertir le modèle déposé sur la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Convert the %1 models dropped on the window?</source>
        <translation>Convertir les %1 modèles déposés sur la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>not saved: the same file as %1, which was not saved</source>
        <translation>non enregistré&#xa0;: même fichier que %1, qui n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>; %1 cancelled</source>
        <translation>&#xa0;; annulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to release %1</source>
        <translation>Attente de la libération de %1 par un autre programme</translation>
    </message>
    <message>
        <source>%1 was not put back: %2. It was left as it is.</source>
        <translation>%1 n&apos;a pas été rétabli&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2. It was left as it is.</source>
        <translation>%1 ne peut pas être rétabli&#xa0;: %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2. It was left as it is; Undo Convert tries it again.</source>
        <translation>Impossible de rétablir %1&#xa0;: %2. Le fichier a été laissé tel quel&#xa0;; «&#xa0;Annuler la conversion&#xa0;» réessaiera.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <translation>Impossible de rétablir %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>user %1</source>
        <translation>l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>everybody else</source>
        <translation>toute autre personne</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>le groupe %1</translation>
    </message>
    <message>
        <source>%1 may no longer read or write it</source>
        <translation>%1 ne peut plus le lire ni l&apos;écrire</translation>
    </message>
    <message>
        <source>%1 may no longer read it</source>
        <translation>%1 ne peut plus le lire</translation>
    </message>
    <message>
        <source>%1 may no longer write it</source>
        <translation>%1 ne peut plus l&apos;écrire</translation>
    </message>
    <message>
        <source>is missing or is no regular file</source>
        <translation>est absent ou n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>was not kept for it by that save</source>
        <translation>n&apos;a pas été conservé pour lui par cet enregistrement</translation>
    </message>
    <message>
        <source>belongs to, or may be written by, someone who may not write the file</source>
        <translation>appartient à quelqu&apos;un qui ne peut pas écrire le fichier, ou peut être écrit par lui</translation>
    </message>
    <message>
        <source>(unreadable)</source>
        <translation>(illisible)</translation>
    </message>
    <message>
        <source>no save of it was stopped halfway; there is nothing to restore or keep</source>
        <translation>aucun enregistrement de ce fichier n&apos;a été interrompu en cours de route&#xa0;; il n&apos;y a rien à rétablir ni à conserver</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1: only that user can restore it</source>
        <translation>son contenu d&apos;avant l&apos;enregistrement interrompu est conservé dans %1&#xa0;: seul cet utilisateur peut le rétablir</translation>
    </message>
    <message>
        <source>its content from before the stopped save is kept in %1, the state folder of the user whose save it was: only that user can restore it</source>
        <translation>son contenu d&apos;avant l&apos;enregistrement interrompu est conservé dans %1, le dossier d&apos;état de l&apos;utilisateur qui enregistrait&#xa0;: seul cet utilisateur peut le rétablir</translation>
    </message>
    <message>
        <source>its mark of a stopped save cannot be read, so it names no copy of this file</source>
        <translation>sa marque d&apos;enregistrement interrompu est illisible&#xa0;; elle ne désigne donc aucune copie de ce fichier</translation>
    </message>
    <message>
        <source>its mark names no copy of this file&apos;s earlier content (%1 %2)</source>
        <translation>sa marque ne désigne aucune copie du contenu d&apos;avant de ce fichier (%1 %2)</translation>
    </message>
    <message>
        <source>could not keep the extended attributes %1</source>
        <translation>les attributs étendus %1 n&apos;ont pas pu être conservés</translation>
    </message>
    <message>
        <source>it is reached through symbolic links of two other users; it is not followed</source>
        <translation>il est atteint par des liens symboliques de deux autres utilisateurs&#xa0;; ils ne sont pas suivis</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>c&apos;est un lien symbolique vers rien</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>c&apos;est un lien symbolique vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user&apos;s (%1) to a file that is not theirs; it is not followed</source>
        <translation>c&apos;est un lien symbolique d&apos;un autre utilisateur (%1) vers un fichier qui n&apos;est pas le sien&#xa0;; il n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>another program holds the file (a save of it may still be running)</source>
        <translation>un autre programme tient le fichier (un enregistrement de celui-ci est peut-être encore en cours)</translation>
    </message>
    <message>
        <source>the system gives no random bytes</source>
        <translation>le système ne fournit pas d&apos;octets aléatoires</translation>
    </message>
    <message>
        <source>no free name for a file of the save</source>
        <translation>aucun nom libre pour un fichier de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only; make it writable first</source>
        <translation>le fichier est en lecture seule&#xa0;; rendez-le d&apos;abord modifiable</translation>
    </message>
    <message>
        <source>the file is marked immutable or append-only (chattr); make it writable first</source>
        <translation>le fichier est marqué immuable ou en ajout seul (chattr)&#xa0;; rendez-le d&apos;abord modifiable</translation>
    </message>
    <message>
        <source>its folder lets no file be renamed into place (append-only)</source>
        <translation>son dossier ne laisse renommer aucun fichier à sa place (ajout seul)</translation>
    </message>
    <message>
        <source>its folder takes no new file</source>
        <translation>son dossier n&apos;accepte aucun nouveau fichier</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), which replacing it would split</source>
        <translation>le fichier a %1 noms (liens physiques), que son remplacement séparerait</translation>
    </message>
    <message>
        <source>its folder is shared (sticky) and lets only the file&apos;s owner replace it</source>
        <translation>son dossier est partagé (sticky) et ne laisse que le propriétaire du fichier le remplacer</translation>
    </message>
    <message>
        <source>%1, so it would be written in place, and its file system keeps no %2 to mark such a save unfinished</source>
        <translation>%1, il serait donc écrit sur place, et son système de fichiers ne prend pas en charge les %2 qui marqueraient un tel enregistrement comme inachevé</translation>
    </message>
    <message>
        <source>its folder takes no new file, and there is no state folder of this user&apos;s to hold the new content while the file is written in place</source>
        <translation>son dossier n&apos;accepte aucun nouveau fichier, et il n&apos;y a pas de dossier d&apos;état de cet utilisateur pour garder le nouveau contenu pendant que le fichier est écrit sur place</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not keep every reader and writer: %1</source>
        <translation>tous les lecteurs et rédacteurs n&apos;ont pas pu être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s name %1 would be too long</source>
        <translation>le nom de la sauvegarde %1 serait trop long</translation>
    </message>
    <message>
        <source>cannot back up to %1: its folder takes no new file</source>
        <translation>impossible de sauvegarder dans %1&#xa0;: son dossier n&apos;accepte aucun nouveau fichier</translation>
    </message>
    <message>
        <source>cannot back up to %1: it is a folder</source>
        <translation>impossible de sauvegarder dans %1&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>cannot back up to %1: the file cannot be read</source>
        <translation>impossible de sauvegarder dans %1&#xa0;: le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>cannot back up to %1</source>
        <translation>impossible de sauvegarder dans %1</translation>
    </message>
    <message>
        <source>its earlier content became shorter while it was read</source>
        <translation>son contenu d&apos;avant a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>a save of it was stopped halfway, so it may be incomplete; its content from before that save is kept in %1</source>
        <translation>un enregistrement de ce fichier a été interrompu en cours de route, il est donc peut-être incomplet&#xa0;; son contenu d&apos;avant cet enregistrement est conservé dans %1</translation>
    </message>
    <message>
        <source>%1; put it back or keep the file as it is (meshfold-cli --restore or --keep-as-is) before saving over it</source>
        <translation>%1&#xa0;; rétablissez-le ou conservez le fichier tel quel (meshfold-cli --restore ou --keep-as-is) avant d&apos;enregistrer par-dessus</translation>
    </message>
    <message>
        <source>the state folder of the user whose save it was</source>
        <translation>le dossier d&apos;état de l&apos;utilisateur qui enregistrait</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>le fichier a raccourci pendant sa copie</translation>
    </message>
    <message>
        <source>the file holds its new content but is still marked as unfinished</source>
        <translation>le fichier contient son nouveau contenu mais est encore marqué comme inachevé</translation>
    </message>
    <message>
        <source>the file is unfinished</source>
        <translation>le fichier est inachevé</translation>
    </message>
    <message>
        <source>the file is as it was, but its mark could not be removed</source>
        <translation>le fichier est tel qu&apos;il était, mais sa marque n&apos;a pas pu être retirée</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is as it was, and %1 now holds that same content</source>
        <translation>le fichier est tel qu&apos;il était, et %1 contient maintenant ce même contenu</translation>
    </message>
    <message>
        <source>%1, and its content from before this save is kept in %2</source>
        <translation>%1, et son contenu d&apos;avant cet enregistrement est conservé dans %2</translation>
    </message>
    <message>
        <source>its modification time could not be put back (only its owner may set it)</source>
        <translation>sa date de modification n&apos;a pas pu être rétablie (seul son propriétaire peut la fixer)</translation>
    </message>
    <message>
        <source>there is no room for its new content</source>
        <translation>il n&apos;y a pas de place pour son nouveau contenu</translation>
    </message>
    <message>
        <source>the room claimed for its new content could not be given back</source>
        <translation>la place réservée pour son nouveau contenu n&apos;a pas pu être rendue</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content</source>
        <translation>impossible de conserver une copie de son contenu d&apos;avant</translation>
    </message>
    <message>
        <source>cannot keep a copy of its earlier content: its file system cannot keep it as private as the file</source>
        <translation>impossible de conserver une copie de son contenu d&apos;avant&#xa0;: son système de fichiers ne peut pas la garder aussi privée que le fichier</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed</source>
        <translation>sa copie %1 n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>cannot mark the file while it is written</source>
        <translation>impossible de marquer le fichier pendant son écriture</translation>
    </message>
    <message>
        <source>cannot keep the backup %1</source>
        <translation>impossible de conserver la sauvegarde %1</translation>
    </message>
    <message>
        <source>its copy from before the stopped save, %1, could not be removed; a later save of it by that copy&apos;s owner removes it</source>
        <translation>sa copie d&apos;avant l&apos;enregistrement interrompu, %1, n&apos;a pas pu être supprimée&#xa0;; un enregistrement ultérieur par le propriétaire de cette copie la supprimera</translation>
    </message>
    <message>
        <source>cannot remove its mark of an unfinished save</source>
        <translation>impossible de retirer sa marque d&apos;enregistrement inachevé</translation>
    </message>
    <message>
        <source>its mark of an unfinished save was removed but could not be flushed (%1); its earlier content is kept in %2</source>
        <translation>sa marque d&apos;enregistrement inachevé a été retirée mais n&apos;a pas pu être écrite sur le disque (%1)&#xa0;; son contenu d&apos;avant est conservé dans %2</translation>
    </message>
    <message>
        <source>its copy %1 could not be removed; the next save of it removes it</source>
        <translation>sa copie %1 n&apos;a pas pu être supprimée&#xa0;; le prochain enregistrement du fichier la supprimera</translation>
    </message>
    <message>
        <source>its mark was removed but could not be made durable, so it may come back after a power loss; its earlier content stays in %1</source>
        <translation>sa marque a été retirée mais n&apos;a pas pu être rendue durable, elle peut donc revenir après une coupure de courant&#xa0;; son contenu d&apos;avant reste dans %1</translation>
    </message>
    <message>
        <source>its copy</source>
        <translation>sa copie</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>attributs étendus</translation>
    </message>
    <message>
        <source>the file is larger than the file-size limit</source>
        <translation>le fichier dépasse la taille de fichier maximale permise</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>il désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>named streams</source>
        <translation>flux nommés</translation>
    </message>
    <message>
        <source>its drive keeps no named streams</source>
        <translation>son lecteur ne garde pas de flux nommés</translation>
    </message>
    <message>
        <source>its attributes (hidden, system) could not be kept: %1</source>
        <translation>ses attributs (caché, système) n&apos;ont pas pu être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>the file is open in another program; close it there and try again</source>
        <translation>le fichier est ouvert dans un autre programme&#xa0;; fermez-le dans ce programme et réessayez</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>usage: meshfold [FILE]</source>
        <translation>usage&#xa0;: meshfold [FICHIER]</translation>
    </message>
    <message>
        <source>meshfold: &quot;%1&quot; is not an option of the window; meshfold-cli has the options</source>
        <translation>meshfold&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une option de la fenêtre&#xa0;; les options sont celles de meshfold-cli</translation>
    </message>
    <message>
        <source>meshfold: the window opens one file, not %1 (&quot;%2&quot; is one too many); meshfold-cli condenses several</source>
        <translation>meshfold&#xa0;: la fenêtre ouvre un seul fichier, pas %1 («&#xa0;%2&#xa0;» est de trop)&#xa0;; meshfold-cli en condense plusieurs</translation>
    </message>
    <message>
        <source>meshfold: the file name is empty</source>
        <translation>meshfold&#xa0;: le nom de fichier est vide</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <source>not a text model: UTF-16 text; save it as UTF-8</source>
        <translation>pas un modèle texte&#xa0;: texte UTF-16&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>not a text model: UTF-32 text; save it as UTF-8</source>
        <translation>pas un modèle texte&#xa0;: texte UTF-32&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>octet NUL</translation>
    </message>
    <message>
        <source>control byte %1</source>
        <translation>octet de contrôle %1</translation>
    </message>
    <message>
        <source>not a text model: binary data (%1 at offset %2)</source>
        <translation>pas un modèle texte&#xa0;: données binaires (%1 à la position %2)</translation>
    </message>
</context>
<context>
    <name>UnfinishedSave</name>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm:ss</source>
        <translation>d MMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>cannot be told</source>
        <translation>impossible à déterminer</translation>
    </message>
    <message>
        <source>A save of %1 was stopped halfway, so the file may be incomplete.</source>
        <translation>Un enregistrement de %1 a été interrompu en cours de route&#xa0;; le fichier est peut-être incomplet.</translation>
    </message>
    <message>
        <source> Its content from before that save was to be kept in %1, which is gone, so it cannot be put back.

As it is now: %2.

Keep the file as it is now?</source>
        <translation> Son contenu d&apos;avant cet enregistrement devait être conservé dans %1, qui a disparu&#xa0;; il ne peut donc pas être rétabli.

État actuel&#xa0;: %2.

Conserver le fichier tel qu&apos;il est maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Keep As It Is</source>
        <translation>&amp;Conserver tel quel</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Content</source>
        <translation>&amp;Rétablir le contenu antérieur</translation>
    </message>
    <message>
        <source>Show &amp;Both</source>
        <translation>Afficher les &amp;deux</translation>
    </message>
    <message>
        <source>Did not load %1: it was left as it was</source>
        <translation>%1 non chargé&#xa0;: laissé tel quel</translation>
    </message>
    <message>
        <source>Restored %1 to its content of %2</source>
        <translation>%1 rétabli dans son contenu de %2</translation>
    </message>
    <message>
        <source>Kept %1 as it is</source>
        <translation>%1 conservé tel quel</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source> Its content from before that save is kept in %1.

As it is now: %2; before the stopped save: %3.</source>
        <translation> Son contenu d&apos;avant cet enregistrement est conservé dans %1.

État actuel&#xa0;: %2&#xa0;; avant l&apos;enregistrement interrompu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The file changed while you were asked; this is how it is now. </source>
        <translation>Le fichier a changé pendant que la question vous était posée&#xa0;; voici son état actuel. </translation>
    </message>
    <message>
        <source> Both hold the same bytes: nothing of the stopped save reached the file.</source>
        <translation> Les deux contiennent les mêmes octets&#xa0;: rien de l&apos;enregistrement interrompu n&apos;a atteint le fichier.</translation>
    </message>
    <message>
        <source>

Put that earlier content back, or keep the file as it is now?</source>
        <translation>

Rétablir ce contenu antérieur, ou conserver le fichier tel qu&apos;il est maintenant&#xa0;?</translation>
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
        <translation>À propos de Meshfold II</translation>
    </message>
    <message>
        <source>This small utility will condense a multiple object .OBJ file into a single object file. This is useful for HW modding as the game will only accept 2 parent objects, and the end user does may not wish to set up the hierarchy for all the small groups in the model. It is often easier to condense the model down into one.</source>
        <translation>Ce petit utilitaire condense un fichier .OBJ à plusieurs objets en un fichier à un seul objet. C&apos;est utile pour le modding de HW, car le jeu n&apos;accepte que 2 objets parents, et l&apos;utilisateur ne souhaite pas forcément construire la hiérarchie de tous les petits groupes du modèle. Il est souvent plus simple de condenser le modèle en un seul.</translation>
    </message>
    <message>
        <source>Navigate through the drives and folders to select a file, which will load automatically. You only need to click on &apos;Convert This File&apos; and the job is done. Please be aware it overwrites your original file, so make a backup if you need to!</source>
        <translation>Parcourez les lecteurs et les dossiers pour sélectionner un fichier, qui se charge automatiquement. Il suffit ensuite de cliquer sur «&#xa0;Convertir ce fichier&#xa0;» et le travail est fait. Attention&#xa0;: le fichier d&apos;origine est écrasé, faites donc une sauvegarde si nécessaire&#xa0;!</translation>
    </message>
    <message>
        <source>The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files with the incorrect extension. You can rename the file before or after conversion.</source>
        <translation>L&apos;extension 3DS est prise en charge parce que les premières versions de Milkshape exportaient les fichiers .OBJ avec une extension incorrecte. Vous pouvez renommer le fichier avant ou après la conversion.</translation>
    </message>
    <message>
        <source>Meshfold II, a Meshfold project</source>
        <translation>Meshfold II, un projet Meshfold</translation>
    </message>
</context>
<context>
    <name>frmConvertAll</name>
    <message>
        <source>Options that apply</source>
        <translation>Options appliquées</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Fold Objects</source>
        <translation>Fusionner les objets</translation>
    </message>
    <message>
        <source>Keep a Backup</source>
        <translation>Garder une sauvegarde</translation>
    </message>
    <message>
        <source>Include &amp;sub-folders</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert All Listed Files</source>
        <translation>Convertir tous les fichiers listés</translation>
    </message>
</context>
<context>
    <name>frmConvertAllSaved</name>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Tout &amp;annuler</translation>
    </message>
</context>
<context>
    <name>frmConvertProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
</context>
<context>
    <name>frmConvertSummary</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Convert All: Summary</source>
        <translation>Tout convertir&#xa0;: résumé</translation>
    </message>
    <message>
        <source>&amp;Undo All</source>
        <translation>Tout &amp;annuler</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Convert This File</source>
        <translation>Convertir ce fichier</translation>
    </message>
    <message>
        <source>Simple File Information</source>
        <translation>Informations sommaires</translation>
    </message>
    <message>
        <source>Complete File Information</source>
        <translation>Informations complètes</translation>
    </message>
    <message>
        <source>Clean File</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Fold &amp;Objects</source>
        <translation>Fusionner les &amp;objets</translation>
    </message>
    <message>
        <source>Keep a &amp;Backup</source>
        <translation>Garder une &amp;sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Convert &amp;All Listed Files…</source>
        <translation>&amp;Convertir tous les fichiers listés…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos </translation>
    </message>
    <message>
        <source>&amp;Undo Convert</source>
        <translation>&amp;Annuler la conversion</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllRun</name>
    <message>
        <source> Could not list %1.</source>
        <translation> Impossible de lister %1.</translation>
    </message>
    <message>
        <source> Left out %1.</source>
        <translation> %1 ignoré.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertAllSaved</name>
    <message>
        <source>The model was converted and saved.</source>
        <translation>Le modèle a été converti et enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>All %n models were converted and saved.</source>
        <translation>
            <numerusform>Le %n modèle a été converti et enregistré.</numerusform>
            <numerusform>Les %n modèles ont tous été convertis et enregistrés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>meshfold::ui::convert_all::ConvertProgress</name>
    <message>
        <source>Cancelling: the model being saved is finished or left as it was.</source>
        <translation>Annulation&#xa0;: le modèle en cours est terminé ou laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmMain</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The drive &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossible de lire le lecteur «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be listed: %2.</source>
        <translation>Impossible de lister le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2. The lists show &quot;%3&quot;.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut plus être lu&#xa0;: %2. Les listes affichent «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read any more: %2.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut plus être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file type &quot;%1&quot; cannot be used: %2. The list keeps showing &quot;%3&quot;.</source>
        <translation>Le type de fichier «&#xa0;%1&#xa0;» n&apos;est pas utilisable&#xa0;: %2. La liste continue d&apos;afficher «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 enregistré à %2</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a hidden file, which the file list does not show; it was not loaded.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier caché, que la liste des fichiers n&apos;affiche pas&#xa0;; il n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a model of a type this window opens (%2); it was not loaded.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un modèle d&apos;un type que cette fenêtre ouvre (%2)&#xa0;; il n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: there is no such file.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not loaded.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier&#xa0;; il n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the file list.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure pas dans la liste des fichiers.</translation>
    </message>
    <message>
        <source>the window placement was not saved: %1</source>
        <translation>la position de la fenêtre n&apos;a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is too large to show here</source>
        <translation>il est trop grand pour être affiché ici</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be shown: %2.</source>
        <translation>Impossible d&apos;afficher «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>As it is now</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>Before the stopped save</source>
        <translation>Avant l&apos;enregistrement interrompu</translation>
    </message>
    <message>
        <source>Convert This File (%1)</source>
        <translation>Convertir ce fichier (%1)</translation>
    </message>
    <message>
        <source>None of the %1 files dropped is a model of a type this window opens; nothing was loaded.</source>
        <translation>Aucun des %1 fichiers déposés n&apos;est un modèle d&apos;un type que cette fenêtre ouvre&#xa0;; rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>Left out, as no model of a type this window opens: %1.</source>
        <translation>Non pris en compte, car d&apos;un type que cette fenêtre n&apos;ouvre pas&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 has 1 object line</source>
        <translation>%1 a 1 ligne d&apos;objet</translation>
    </message>
    <message>
        <source>%1 has %2 object lines</source>
        <translation>%1 a %2 lignes d&apos;objet</translation>
    </message>
    <message>
        <source>%1: most readers see %2 parts; Options &gt; Fold Objects makes it one</source>
        <translation>%1&#xa0;: la plupart des programmes y voient %2 parties&#xa0;; Options &gt; Fusionner les objets en fait une seule</translation>
    </message>
    <message>
        <source>the options were not saved: %1</source>
        <translation>les options n&apos;ont pas été enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was undone: a model is being loaded, written or converted. Try again once it has ended.</source>
        <translation>Rien n&apos;a été annulé&#xa0;: un modèle est en cours de chargement, d&apos;écriture ou de conversion. Réessayez une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Rien n&apos;a été annulé</translation>
    </message>
    <message>
        <source>Undid the conversion of %1</source>
        <translation>Conversion de %1 annulée</translation>
    </message>
    <message>
        <source>Undid the conversion of %1 models</source>
        <translation>Conversion de %1 modèles annulée</translation>
    </message>
    <message>
        <source>; %1 not put back</source>
        <translation>&#xa0;; non rétablis&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>meshfold::ui::frmPreview</name>
    <message>
        <source>As read</source>
        <translation>Tel que lu</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>Meshfold II - Preview</source>
        <translation>Meshfold II - Aperçu</translation>
    </message>
    <message>
        <source>No model loaded.</source>
        <translation>Aucun modèle chargé.</translation>
    </message>
    <message>
        <source>Reading the model...</source>
        <translation>Lecture du modèle...</translation>
    </message>
    <message>
        <source>The model has no faces.</source>
        <translation>Le modèle n&apos;a pas de faces.</translation>
    </message>
    <message numerus="yes">
        <source>part</source>
        <translation>
            <numerusform>partie</numerusform>
            <numerusform>parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>parts</source>
        <translation>
            <numerusform>partie</numerusform>
            <numerusform>parties</numerusform>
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
        <translation>Le modèle n&apos;a pas de faces&#xa0;; ses lignes sont dessinées.</translation>
    </message>
    <message>
        <source>The model has no faces; its lines and points are drawn.</source>
        <translation>Le modèle n&apos;a pas de faces&#xa0;; ses lignes et ses points sont dessinés.</translation>
    </message>
    <message>
        <source>The model has no faces; its points are drawn.</source>
        <translation>Le modèle n&apos;a pas de faces&#xa0;; ses points sont dessinés.</translation>
    </message>
    <message>
        <source>%1 that nothing drawn uses left out of the view&apos;s fit</source>
        <translation>exclus du cadrage de la vue (sans usage dans le dessin)&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>vertex</source>
        <translation>
            <numerusform>sommet</numerusform>
            <numerusform>sommets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vertices</source>
        <translation>
            <numerusform>sommet</numerusform>
            <numerusform>sommets</numerusform>
        </translation>
    </message>
    <message>
        <source>showing %1 of %2 faces</source>
        <translation>faces affichées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 triangles in this view: its faces cover it many times over</source>
        <translation>triangles dans cette vue&#xa0;: %1 sur %2 (ses faces la recouvrent de nombreuses fois)</translation>
    </message>
    <message>
        <source>%1 left out: an index names no vertex</source>
        <translation>hors dessin (un indice ne désigne aucun sommet)&#xa0;: %1</translation>
    </message>
    <message>
        <source>The model has no faces; its vertices are drawn as points.</source>
        <translation>Le modèle n&apos;a pas de faces&#xa0;; ses sommets sont dessinés sous forme de points.</translation>
    </message>
</context>
</TS>
