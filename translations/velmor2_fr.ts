<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. %1 reste inchangé.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>le fichier ne peut pas être examiné</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>le suivi de ses liens symboliques a échoué</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>la lecture de son lien symbolique a échoué</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>aucun fichier n&apos;est indiqué</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>ce nom désigne un dossier</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>la définition de ses droits d&apos;accès a échoué</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>l&apos;écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>la vérification du fichier écrit a échoué</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. %1 n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>la fermeture a échoué</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>l&apos;enregistrement a été interrompu</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>impossible de créer un fichier temporaire dans son dossier</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>le remplacement du fichier a échoué</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>À propos de Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Les développeurs de Velmor2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Added</source>
        <translation>Ajouts</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Suppressions</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (déplacements&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A&#xa0;: %1 (ouvert)
B&#xa0;: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Ordre TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Ordre radio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Groupes de favoris</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>membre ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>membre retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>membre déplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Aucune différence</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Chaînes présentes plusieurs fois (le membre coché d&apos;un groupe est conservé&#xa0;; les autres membres d&apos;un groupe coché sont supprimés)&#xa0;:</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Groupes de doublons</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Ce qui sera supprimé</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Supprimer les doublons</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Groupe %1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (avec le groupe identique %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>La même chaîne</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Probablement la même chaîne</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Aucune chaîne n&apos;apparaît plusieurs fois.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Cochés&#xa0;: %1 sur %2&#xa0;; suppression de %3, dont les places dans les listes et les groupes de favoris reviennent aux chaînes conservées.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Lister les différences entre la base de données et un fichier</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Reprendre l&apos;ordre et les fa&amp;voris de...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Reprendre d&apos;un fichier l&apos;ordre TV et radio et les groupes de favoris</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>&amp;Listes reçues du récepteur...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Ouvrir l&apos;une des listes conservées à chaque réception depuis un récepteur</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>E&amp;xporter les chaînes en CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Écrire les chaînes d&apos;une liste dans un fichier CSV
Exporter</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importer des chaînes depuis un CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Reporter les modifications d&apos;un fichier CSV dans les chaînes d&apos;une liste
Importer</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Mettre à jour les &amp;transpondeurs depuis satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Mettre à jour les transpondeurs des satellites depuis un fichier satellites.xml ou la liste publiée</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Exporter la liste en P&amp;DF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Écrire une liste sous forme de tableau imprimé dans un fichier PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Exporter la liste en &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Écrire une liste sous forme de tableau dans une page web</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Imprimer une liste de la base de données
Imprimer</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Afficher les pages sur lesquelles une liste s&apos;imprime
Aperçu avant impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l&apos;action annulée précédemment
Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Supprimer la sélection
Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Sélectionner toutes les lignes de la liste
Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Re&amp;chercher...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Rechercher des chaînes par leur nom dans la liste
Rechercher</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Monter chaque chaîne sélectionnée d&apos;une place</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Descendre chaque chaîne sélectionnée d&apos;une place</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mettre tout en &amp;haut</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Placer les chaînes sélectionnées en haut de la liste</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mettre tout en &amp;bas</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Placer les chaînes sélectionnées à la fin de la liste</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Déplacer à la &amp;position...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Déplacer les chaînes sélectionnées vers un numéro de chaîne</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Rechercher les d&amp;oublons...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Lister les chaînes que la base de données contient plusieurs fois, et supprimer les autres exemplaires d&apos;un groupe</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Supprimer les transpondeurs &amp;inutilisés...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Supprimer les transpondeurs qu&apos;aucune chaîne n&apos;utilise, et les satellites qui n&apos;en ont plus</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Renommer en &amp;lot...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Rechercher et remplacer dans plusieurs noms à la fois, avec un aperçu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Messages...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Afficher à nouveau les messages de la barre d&apos;état
Messages</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Recevoir du récepteur</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Réglage du port</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Conserver un .bak du fichier remplacé à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Le premier enregistrement sur un fichier au cours d&apos;une session conserve le fichier remplacé sous NOM.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>À &amp;propos de Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Envoi/Réception</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Autres boutons de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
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
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Aucune copie de la liste reçue n&apos;a pu être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Une copie de la liste reçue est conservée dans %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Recevoir d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Envoyer maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>L&apos;envoi remplace la liste du récepteur, et aucune liste n&apos;en a été reçue pendant cette session pour être conservée.

Recevoir d&apos;abord la liste du récepteur, afin d&apos;en garder une copie&#xa0;?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Afficher les listes de Groupe/Chaîne sous forme de tableaux à colonnes
Détails</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Aucun message pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Déplacer vers un transpondeur</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Déplacer %1 vers le transpondeur choisi&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondeur</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Le signe degré ° compte double.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>Port DiSEqC</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>0/12 V</source>
        <translation>0/12 V</translation>
    </message>
    <message>
        <source>LNB Freq. High</source>
        <translation>Fréq. LNB haute</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>Fréq. LNB basse</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Infos sat.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Port 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Port 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Port 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>0 V</source>
        <translation>0 V</translation>
    </message>
    <message>
        <source>12 V</source>
        <translation>12 V</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renommer le satellite</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Déplacer vers un satellite...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nom du sat.</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Fréq </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Le signe degré ° compte double.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> avec %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> avec %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Supprimer %1%2&#xa0;?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Supprimer le transpondeur %1 %2 %3 du %4%5&#xa0;?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Supprimer %1 du %2%3&#xa0;?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Déplacer vers un satellite</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satellite où déplacer %1, chaînes comprises&#xa0;:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satellite/Transpondeur</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Il n&apos;existe aucun satellite à mettre à jour.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n membre de groupe de favoris</numerusform>
            <numerusform>%n membres de groupes de favoris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>La chaîne garde son type&#xa0;: la liste où elle irait est pleine.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>En clair</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Cryptées</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Sans favoris</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tous les satellites</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Groupe de favoris</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>VERROU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Âge limite</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Langue audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>PID TXT</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Retrait de %1 du %2.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Déplacement de %1 vers le transpondeur %2 de %3.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>chaîne</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> avec son entrée dans 1 groupe de favoris</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> avec ses entrées dans %1 groupes de favoris</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>groupe de favoris</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Sélectionnez des chaînes dans la liste de gauche.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Ajout de %1 au %2</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>&#xa0;; déjà présentes, ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>&#xa0;; non ajoutées, le groupe est plein&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Supprimer %1%2&#xa0;?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Retirer %1 du %2&#xa0;?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Supprimer %1 avec leurs entrées dans les groupes de favoris&#xa0;?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Liste TV/Radio</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Rechercher dans la liste TV/Radio</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Rechercher dans le groupe de favoris</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Trier comme affiché</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Mettre la liste dans l&apos;ordre affiché par le tableau (une seule étape d&apos;annulation)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtre de satellite</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtre de cryptage</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Afficher les deux listes sous forme de tableaux à colonnes (Affichage &gt; Détails)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Ajouter au groupe de favoris</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Retirer du groupe de favoris</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Groupe/Chaîne</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Il n&apos;existe aucun groupe de favoris. Créez-en d&apos;abord un avec «&#xa0;Créer&#xa0;».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Il n&apos;existe aucun transpondeur auquel ajouter une chaîne. Ajoutez d&apos;abord un transpondeur.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Il n&apos;existe aucune chaîne à mettre à jour.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Impossible d&apos;ajouter la chaîne&#xa0;: les listes de chaînes du récepteur sont pleines.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> avec %n entrée</numerusform>
            <numerusform> avec ses %n entrées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Réglage du port COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Délai d&apos;attente</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Durée pendant laquelle l&apos;envoi et la réception attendent la réponse du récepteur</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Toutes les listes, l&apos;une après l&apos;autre</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste&#xa0;:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Infos chaîne</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Âge limite</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Langue audio</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>VERROU</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>PID TXT</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Le satellite choisi n&apos;a aucun transpondeur. Choisissez pour la chaîne un satellite qui a un transpondeur.</translation>
    </message>
</context>
<context>
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 Ko reçus. OK ouvre la liste dans l&apos;éditeur.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Listes reçues du récepteur</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Aucune liste n&apos;a encore été reçue d&apos;un récepteur. Les listes reçues sont conservées dans %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Les %1 dernières listes reçues d&apos;un récepteur, conservées dans %2&#xa0;:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Listes reçues</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossible à ouvrir</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Transpondeur %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Satellite %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Ces éléments seront supprimés&#xa0;:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Éléments à supprimer</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>&amp;Inclure aussi les satellites restés sans transpondeur (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Ce qui sera supprimé</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Chaque transpondeur est utilisé par une chaîne&#xa0;: rien à supprimer.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>%1 et %2 seront supprimés.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Supprimer les transpondeurs inutilisés</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Expression régulière ($1 pour un groupe)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Ignorer la casse</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Noms modifiés</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Aperçu des nouveaux noms</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Liste TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Liste radio</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Re&amp;chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>Dans les &amp;noms de&#xa0;:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Dans les noms de</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Saisissez le texte à rechercher.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nom de satellite change&#xa0;; nouveaux noms impossibles à enregistrer (en rouge)&#xa0;: %1, rien ne peut donc être renommé.</numerusform>
            <numerusform>%n noms de satellites changent&#xa0;; nouveaux noms impossibles à enregistrer (en rouge)&#xa0;: %1, rien ne peut donc être renommé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nom de chaîne change&#xa0;; nouveaux noms impossibles à enregistrer (en rouge)&#xa0;: %1, rien ne peut donc être renommé.</numerusform>
            <numerusform>%n noms de chaînes changent&#xa0;; nouveaux noms impossibles à enregistrer (en rouge)&#xa0;: %1, rien ne peut donc être renommé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n nom de satellite change.</numerusform>
            <numerusform>%n noms de satellites changent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n nom de chaîne change.</numerusform>
            <numerusform>%n noms de chaînes changent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Renommer en lot</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Paquets</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Fréquence (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Infos transpondeur</translation>
    </message>
</context>
<context>
    <name>CUpdateTranspondersDlg</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Adresse de la liste</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>L&apos;adresse depuis laquelle Télécharger récupère la liste</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Télécharger...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Ouvrir un fichier satellites.xml ou télécharger la liste publiée.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Ajouter les satellites de la liste absents de la base de données</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Reprendre aussi les transpondeurs DVB-S&amp;2 (ces récepteurs captent le DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satellites et transpondeurs qui changent</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satellite et transpondeurs</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>ou depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Ouvrir satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Listes de transpondeurs (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 ko</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Téléchargement de %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Le fichier téléchargé est inutilisable.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>La liste n&apos;a pas pu être téléchargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1&#xa0;: %2 satellites, %3 transpondeurs</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Toujours affiché&#xa0;: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Transpondeurs de la liste ignorés (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Supprimer les transpondeurs que la liste n&apos;a plus</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1&#xa0;; %2 et %3 disparaissent avec eux)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>La mise à jour ne peut pas être appliquée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Mettre à jour les transpondeurs depuis satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n membre de groupe de favoris</numerusform>
            <numerusform>%n membres de groupes de favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Le fichier contient %1 octets, moins que les 64 octets d&apos;un en-tête d&apos;image.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 n&apos;est pas un modèle connu)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>L&apos;en-tête indique une taille d&apos;image de %1 octets, plus que la plus grande image (%2 octets).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>L&apos;en-tête indique une taille d&apos;image de %1 octets, moins que les %2 octets du modèle %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>L&apos;image est tronquée&#xa0;: l&apos;en-tête annonce %1 octets après l&apos;en-tête, mais seuls %2 suivent.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Le bloc de réglages contient %1 satellites, plus que les %2 que le modèle %3 peut accueillir.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Le bloc de réglages contient %1 transpondeurs, plus que les %2 que le modèle %3 peut accueillir.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Le bloc de réglages contient %1 chaînes, plus que les %2 que le modèle %3 peut accueillir.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Le bloc de réglages contient %1 groupes de favoris, plus que les %2 que le modèle %3 peut accueillir.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Le groupe %1 compte %2 membres, plus que ses %3 emplacements.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Nombre magique non valide</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Non reprise&#xa0;: %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV&#xa0;: %1 dans l&apos;ordre de la référence, %2 en plus à la suite</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio&#xa0;: %1 dans l&apos;ordre de la référence, %2 en plus à la suite</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Liste vide %1 créée avant les groupes de favoris</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Groupe de favoris %1&#xa0;: %2 membres sur %3 (remplacé)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Groupe de favoris %1&#xa0;: %2 membres sur %3 (nouveau)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Groupe de favoris %1&#xa0;: conservé</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Groupe de favoris %1 écarté&#xa0;: le modèle n&apos;a pas de place pour d&apos;autres groupes</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Bilan&#xa0;: %1 chaînes non reprises&#xa0;; %2 groupes de favoris repris, %3 conservés, %4 écartés</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... et %1 autres éléments non repris</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Reprendre l&apos;ordre et les favoris de</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>demande la connexion</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>demande l&apos;en-tête</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>en-tête accepté</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>en-tête refusé</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>a pris acte du verdict sur l&apos;en-tête</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>demande un paquet</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>paquet accepté</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>paquet refusé</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>a pris acte du verdict sur le paquet</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>tout est reçu</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>termine sur un échec</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>fin confirmée</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>un octet inattendu (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>colonne inconnue %1 (les colonnes sont celles qu&apos;écrit export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>la colonne «&#xa0;%1&#xa0;» est indiquée deux fois</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>une colonne «&#xa0;key&#xa0;», ou «&#xa0;satellite&#xa0;» et «&#xa0;service_id&#xa0;», est nécessaire pour trouver les chaînes</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>le groupe de favoris rejoint par la chaîne compterait plus de %1 chaînes</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>ajoute une chaîne, mais la table des chaînes du modèle est pleine</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>ajoute une chaîne, mais la liste TV du modèle est pleine</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>ajoute une chaîne, mais la liste radio du modèle est pleine</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>groupe de favoris</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>le groupe de favoris %1 correspond à %2 groupes</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>le groupe de favoris %1 contient un caractère que le récepteur ne peut pas enregistrer (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>le groupe de favoris %1 fait %2 octets, plus que les %3 que peut contenir un nom de groupe</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>le groupe de favoris %1 ne peut pas être créé&#xa0;: le fichier demande %2 nouveaux groupes, et la base de données en contient %3 sur les %4 que le modèle peut accueillir</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>aucune clé</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clé inconnue %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, et service_id %1 n&apos;est pas un nombre de 0 à 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, et aucune chaîne n&apos;a le satellite %1 et l&apos;ID de service %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, et %1 chaînes ont le satellite %2 et l&apos;ID de service %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, et il n&apos;existe pas non plus de transpondeur %1 auquel l&apos;ajouter</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, et %1 transpondeurs correspondent à %2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>le fichier ne contient pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>aucune ligne n&apos;indique la liste que contient le fichier (sa colonne list est vide)&#xa0;: indiquez la liste dans laquelle l&apos;importer</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>le fichier contient la liste %1 (sa colonne list), et non %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>le fichier contient la liste %1, mais %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>la liste %1 n&apos;est ni all, ni tv, ni radio, ni group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>la liste «&#xa0;%1&#xa0;» n&apos;est pas celle de la ligne %2 («&#xa0;%3&#xa0;»)&#xa0;: un fichier contient une seule liste</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>contient %1 champs, l&apos;en-tête %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>la chaîne n&apos;est pas dans la liste %1 que l&apos;importation modifie</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 n&apos;est pas celui du transpondeur (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>une nouvelle chaîne TV va dans la liste TV, et non dans la liste %1 que l&apos;importation modifie</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>une nouvelle chaîne radio va dans la liste radio, et non dans la liste %1 que l&apos;importation modifie</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>ajoute la même chaîne que la ligne %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>désigne la même chaîne que la ligne %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>désigne la même chaîne que la ligne %1 avec d&apos;autres valeurs</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3&#xa0;: %2 %4, comme le fait un tableur qui lit la cellule comme un nombre ou une date&#xa0;; le CSV a-t-il été ouvert avec ses champs entre guillemets en tant que texte&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 ne correspond pas à la chaîne (%3)&#xa0;: une importation ne peut pas modifier les colonnes du transpondeur</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>le nom est vide&#xa0;: une chaîne doit avoir un nom</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>le nom %1 contient un caractère que le récepteur ne peut pas enregistrer (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>le nom %1 fait %2 octets, plus que les %3 que peut contenir un nom de chaîne</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>le type %1 n&apos;est ni TV, ni RADIO, ni UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 n&apos;est ni 1 ni 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>la position %1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 n&apos;est pas un nombre de 0 à %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un champ entre guillemets n&apos;est pas fermé avant la fin du fichier</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>un guillemet mal placé (un champ contenant des guillemets ou des sauts de ligne doit être entièrement entre guillemets, ses guillemets doublés)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>le texte UTF-16 contient un demi-caractère (un code de substitution isolé)&#xa0;; enregistrez à nouveau le fichier en UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>le texte UTF-16 se termine par un demi-caractère&#xa0;; enregistrez à nouveau le fichier en UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8, mais la ligne %2 est du texte UTF-8&#xa0;: le fichier mélange deux jeux de caractères&#xa0;; enregistrez-le à nouveau en UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>le fichier fait %1 octets, plus que les %2 Mo que peut faire le CSV d&apos;une liste de chaînes&#xa0;; il n&apos;est pas lu</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>le fichier est du texte UTF-32, qui n&apos;est pas lu&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>le fichier semble être du texte UTF-16 sans sa marque d&apos;ordre des octets (BOM)&#xa0;; enregistrez-le en UTF-8 (ou en UTF-16 avec la marque)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>le fichier commence par «&#xa0;%1&#xa0;», la marque d&apos;ordre des octets UTF-8 lue comme du texte Windows-1252&#xa0;: le programme qui l&apos;a enregistré a lu le CSV dans le mauvais jeu de caractères (un «&#xa0;%2&#xa0;» est aussi devenu «&#xa0;%3&#xa0;»)&#xa0;; ouvrez-y le CSV en UTF-8 («&#xa0;Unicode (UTF-8)&#xa0;») et enregistrez-le à nouveau</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>a perdu ses zéros initiaux</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>est devenu un nombre</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>est devenu une date</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>aucune base de données n&apos;est chargée</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>la base de données a %1 groupes, donc pas de groupe %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>conservées</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimées</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>retirées du groupe de la liste</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>lecture de %1 (appliquées&#xa0;: %2, ignorées&#xa0;: %3)&#xa0;; absentes du CSV&#xa0;: %4, %5&#xa0;; modification de %6, déplacements&#xa0;: %7, ajouts&#xa0;: %8, création de %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n chaîne de la liste</numerusform>
            <numerusform>%n chaînes de la liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n groupe de favoris</numerusform>
            <numerusform>%n groupes de favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez ne pas saisir plus de %1 caractères.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 vers le haut)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 vers le bas)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1&#xa0;: ajouts %2, suppressions %3, modifications %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Bilan&#xa0;: %1&#xa0;; %2&#xa0;; %3&#xa0;; déplacements&#xa0;: %4 TV, %5 radio&#xa0;; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satellites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondeurs</translation>
    </message>
    <message>
        <source>services</source>
        <translation>chaînes</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>groupes</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, famille x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, famille x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satellite</numerusform>
            <numerusform>%1 satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transpondeur</numerusform>
            <numerusform>%1 transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 radio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Reprendre l&apos;ordre et les favoris</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Mettre à jour les transpondeurs</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Déplacer dans les favoris</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Modifier le satellite</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Renommer en lot</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Supprimer les transpondeurs inutilisés</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importer des chaînes</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>C&apos;est le fichier de la base de données ouverte&#xa0;: l&apos;exportation le remplacerait. Rien n&apos;a été écrit&#xa0;; choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Toutes les chaînes, dans l&apos;ordre du tableau (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Liste TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Liste radio</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «&#xa0;%2&#xa0;» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>La liste que contient le fichier (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>toutes les chaînes</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>la liste TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>la liste radio</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>le groupe %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>le groupe %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 chaîne de la liste n&apos;est pas dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 chaînes de la liste ne sont pas dans %2&#xa0;:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>La supprimer de la base de données&#xa0;?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Les supprimer de la base de données&#xa0;?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Exporter les chaînes en CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importer des chaînes depuis un CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 contient %2. L&apos;importer quand même dans %3&#xa0;?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>%1 ne peut pas être importé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%1 des %2 lignes de %3 ne peuvent pas être importées&#xa0;:
%4

Importer les autres lignes&#xa0;?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 importé dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Un tableur a peut-être modifié ces noms&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Base de données %1 (famille %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>La base de données ne peut pas être enregistrée comme modèle %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Le modèle %1 ne conserve pas tout le contenu de cette base de données&#xa0;:
%2

L&apos;enregistrer comme modèle %1&#xa0;?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>La retirer de cette liste (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Les retirer de cette liste (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Les chaînes de la liste que le fichier omet sont conservées, car des lignes ont été ignorées.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>la table des groupes</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>la table des chaînes</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>la table des transpondeurs</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>la table des satellites</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>le bloc de réglages</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>la section des mots supplémentaires</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transpondeur désigne un satellite qui n&apos;existe pas</numerusform>
            <numerusform>%n transpondeurs désignent un satellite qui n&apos;existe pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n chaîne désigne un transpondeur qui n&apos;existe pas</numerusform>
            <numerusform>%n chaînes désignent un transpondeur qui n&apos;existe pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n entrée de groupe de favoris désigne une chaîne qui n&apos;existe pas</numerusform>
            <numerusform>%n entrées de groupes de favoris désignent une chaîne qui n&apos;existe pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n entrée de groupe de favoris répète une chaîne que le groupe contient déjà</numerusform>
            <numerusform>%n entrées de groupes de favoris répètent une chaîne que le groupe contient déjà</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>le mot CRC ne correspond pas dans %1</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Aucune base de données chargée&#xa0;: rien n&apos;a été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Mettre à jour %1 avec les champs modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 sans nom</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Cette liste ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Liste TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Liste radio</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Groupe %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>La base de données ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de service</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>VERROU</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Toutes les listes</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · récepteur %2 · imprimé le %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>le texte à rechercher n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>le texte à rechercher est vide</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>le texte de remplacement n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>l&apos;expression régulière ne peut pas être compilée&#xa0;: %1 (au caractère %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>le nom n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>l&apos;expression régulière prend trop de temps sur ce nom</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>le remplacement est impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>le remplacement est impossible</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Le récepteur ne peut pas enregistrer le caractère «&#xa0;%1&#xa0;» dans un nom.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>La liste n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Exporter la liste en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Exporter la liste en HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satellite</numerusform>
            <numerusform>%Ln satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transpondeur</numerusform>
            <numerusform>%Ln transpondeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln chaîne</numerusform>
            <numerusform>%Ln chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln déplacement dans une liste</numerusform>
            <numerusform>%Ln déplacements dans une liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln groupe de favoris</numerusform>
            <numerusform>%Ln groupes de favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>il n&apos;existe pas de groupe %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>le nouveau nom est vide</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>le nouveau nom contient «&#xa0;%1&#xa0;», que le récepteur ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>le nouveau nom dépasse son champ de %1 octets</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Impossible à enregistrer</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>pas une liaison série</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1&#xa0;: accès refusé. Ajoutez-vous au groupe «&#xa0;%2&#xa0;» (sudo usermod -aG %2 $USER) puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1&#xa0;: erreur d&apos;ouverture&#xa0;!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>port COM inexistant&#xa0;: COM1 à COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>La liaison a été perdue&#xa0;: %1 a raccroché</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>La liaison a été perdue&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1&#xa0;: le programme à l&apos;autre bout l&apos;a fermée.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. L&apos;adaptateur a-t-il été débranché&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Le récepteur a cessé d&apos;envoyer pendant le %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Le récepteur a cessé de répondre après le %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Tous les paquets sont arrivés&#xa0;; le récepteur n&apos;a pas confirmé la fin.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Aucun récepteur n&apos;a commencé à envoyer sur %1 en %2 s.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Réception du paquet %1 sur %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Paquet %1 sur %2 endommagé, nouvelle demande</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Tous les paquets sont arrivés, fin du transfert</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Attente du début de l&apos;envoi par le récepteur</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Demande de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Réception de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>En-tête accepté</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>En-tête refusé, nouvelle demande</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>En-tête refusé %1 fois&#xa0;: nombre magique %2 incorrect.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>En-tête refusé&#xa0;: modèle %1 inconnu.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>En-tête refusé&#xa0;: somme de contrôle %1, somme %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>En-tête refusé&#xa0;: taille %1, maximum %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>En-tête refusé&#xa0;: pas de mémoire pour %1 octets.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Attente de la réponse du récepteur</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Envoi du paquet %1 sur %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Veuillez patienter, le récepteur enregistre</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Connecté, attente de la demande d&apos;en-tête du récepteur</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Envoi de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Attente de l&apos;acceptation de l&apos;en-tête par le récepteur</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>En-tête refusé, nouvel envoi</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Paquet %1 sur %2 refusé, nouvel envoi</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Fin du transfert</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Le récepteur termine le transfert sur un échec</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Le récepteur a refusé l&apos;en-tête %1 fois.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Aucun récepteur n&apos;a répondu sur %1 en %2 s.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Le récepteur a refusé l&apos;en-tête %1 fois et a mis fin au transfert.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Le récepteur n&apos;a pas répondu à l&apos;en-tête&#xa0;: il l&apos;a refusé et a mis fin au transfert.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Le récepteur a cessé de demander des paquets&#xa0;; le %1 était le suivant.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Le récepteur n&apos;a pas répondu au %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Le récepteur a accepté le dernier paquet sans mettre fin au transfert.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s restantes</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD sans réponse&#xa0;: relancer le transfert.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Échec du transfert.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Transfert terminé avec succès.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Transfert déjà en cours.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Erreur d&apos;allocation mémoire&#xa0;!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Le récepteur est-il allumé, en mode téléchargement et branché sur ce câble&#xa0;?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>paquet %1 sur %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Ensuite, %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Paquet %1 refusé %2 fois de suite.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Le récepteur a répondu %1 au lieu de %2, %3 fois.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Le récepteur a répondu %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Le récepteur a répondu %1 au lieu de %2 pour le %3, %4 fois.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Le récepteur a répondu %1 au lieu de %2 pour le %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>La liaison n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Fréq&#xa0;: %1 MHz, SR&#xa0;: %2, Polar&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 identiques (%2 modifiés), %3 ajoutés, %4 disparus (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimés</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservés</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>repris</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>écartés</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Bilan&#xa0;: satellites&#xa0;: %1 mis à jour, %2 ajoutés, %3 non mis à jour&#xa0;; transpondeurs&#xa0;: %4, %5 ignorés</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>La mise à jour ne peut pas être appliquée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>La liste reçue du récepteur comporte des erreurs&#xa0;: %1.

L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Ne pas ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>il n&apos;existait pas lors de la lecture</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>il contient maintenant %L1 octets, contre %L2 lors de la lecture</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>il contient autant d&apos;octets que lors de la lecture, mais pas les mêmes</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>ses octets sont ceux qui ont été lus, mais il a été réécrit</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Liste reçue du récepteur</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Fichiers IRD (*.ird);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 a été modifié sur le disque (le %2) depuis que Velmor2 l&apos;a lu&#xa0;: %3.

L&apos;enregistrement remplace cette version par ce document.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ListDownload</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>le serveur annonce %1 octets, au-delà de la limite de %2 fixée pour une liste.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>la liste dépasse la limite de %1 fixée pour sa lecture.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>le serveur a fermé la connexion après %1 octets, avant la fin de la liste.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>il ne s&apos;ouvre plus (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>la copie ne s&apos;ouvre pas</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>il contient la même base de données que ces modifications</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>il diffère de ces modifications par %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 ne s&apos;est pas fermé correctement. Restaurer les modifications de %1 du %2&#xa0;?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 a été modifié sur le disque depuis (le %2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Aucune copie de récupération ne peut être conservée dans %1&#xa0;: %2

Les modifications non enregistrées seront perdues si Velmor2 ne se ferme pas correctement.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mettre tout en haut</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mettre tout en bas</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Déplacer à la position...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Par satellite, puis fréquence</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Par ID de service</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Cryptées en dernier</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Comme affiché</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Déplacer vers un transpondeur...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Renommer la chaîne</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>La liste affiche ses lignes triées par %1, et non dans leur ordre&#xa0;: les déplacements sont désactivés. «&#xa0;Trier&#xa0;» &gt; «&#xa0;Comme affiché&#xa0;» fait de cet affichage l&apos;ordre de la liste&#xa0;; cliquer sur l&apos;en-tête jusqu&apos;à ce que sa flèche disparaisse réaffiche l&apos;ordre.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Numéro de chaîne de la première chaîne sélectionnée&#xa0;:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Déplacer à la position</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de service</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Âge limite</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Groupes de favoris</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Recevoir du récepteur</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 Ko sur %2 Ko</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s restantes</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
