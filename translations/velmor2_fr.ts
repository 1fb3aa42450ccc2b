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
        <source>Move &amp;Up</source>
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
        <source>Find &amp;Duplicates...</source>
        <translation>Rechercher les d&amp;oublons...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Lister les chaînes que la base de données contient plusieurs fois, et supprimer les autres exemplaires d&apos;un groupe</translation>
    </message>
    <message>
        <source>Remove Unused &amp;Transponders...</source>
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
        <source>and </source>
        <translation>et </translation>
    </message>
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
