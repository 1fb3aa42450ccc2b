<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Impossibile salvare %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Impossibile salvare %1: %2. %1 resta invariato.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>il file non può essere esaminato</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>impossibile seguire i suoi collegamenti simbolici</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>lettura del suo collegamento simbolico non riuscita</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>il nome indica una cartella</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>impostazione dei permessi non riuscita</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>scrittura su disco non riuscita</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>verifica del file scritto non riuscita</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Impossibile salvare %1: %2. %1 non è stato creato.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>chiusura non riuscita</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>il salvataggio è stato interrotto</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>impossibile creare un file temporaneo nella sua cartella</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>sostituzione del file non riuscita</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Informazioni su Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 versione %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Velmor2</translation>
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
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossi</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificati</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (spostati: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (aperto)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Ordine TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Ordine radio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Gruppi di preferiti</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>membro aggiunto: %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>membro rimosso: %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>membro spostato: %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Nessuna differenza</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Canali presenti più volte (il membro spuntato di un gruppo viene mantenuto; gli altri membri di un gruppo spuntato vengono rimossi):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Gruppi di duplicati</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Cosa viene rimosso</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Rimuovi duplicati</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Gruppo %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (con il gruppo identico %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Lo stesso canale</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Probabilmente lo stesso canale</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Nessun canale è presente più volte.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Spuntati: %1 su %2; da rimuovere: %3, i cui posti nelle liste e nei gruppi di preferiti passano ai canali mantenuti.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n gruppo</numerusform>
            <numerusform>%n gruppi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apri un documento esistente
Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>C&amp;onfronta con...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Elenca le differenze tra il database e un file</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Riprendi ordine e pre&amp;feriti da...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Riprendi da un file l&apos;ordine TV e radio e i gruppi di preferiti</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>&amp;Liste ricevute dal decoder...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Apri una delle liste conservate a ogni ricezione da un decoder</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>Esporta &amp;canali in CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Scrivi i canali di una lista in un file CSV
Esporta</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importa canali da CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Riporta le modifiche di un file CSV nei canali di una lista
Importa</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Aggiorna &amp;transponder da satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Aggiorna i transponder dei satelliti da un file satellites.xml o dalla lista pubblicata</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Esporta lista in P&amp;DF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Scrivi una lista come tabella stampata in un file PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Esporta lista in &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Scrivi una lista come tabella in una pagina web</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Stampa una lista del database
Stampa</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Antep&amp;rima di stampa...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Mostra le pagine su cui viene stampata una lista
Anteprima di stampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiudi l&apos;applicazione; chiede se salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripeti l&apos;azione annullata in precedenza
Ripeti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Elimina la selezione
Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Seleziona tutte le righe della lista
Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Trova canali per nome nella lista
Trova</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Sposta ogni canale selezionato di un posto in su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Sposta ogni canale selezionato di un posto in giù</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Sposta in &amp;cima</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Sposta i canali selezionati all&apos;inizio della lista</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Sposta in &amp;fondo</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Sposta i canali selezionati alla fine della lista</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Sposta alla &amp;posizione...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Sposta i canali selezionati a un numero di canale</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Trova &amp;duplicati...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Elenca i canali presenti più volte nel database e rimuovi le altre copie di un gruppo</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Rimuovi transponder &amp;inutilizzati...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Rimuovi i transponder che nessun canale usa e i satelliti che ne restano senza</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Rinomina in &amp;blocco...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Trova e sostituisci in molti nomi contemporaneamente, con anteprima</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Taglia la selezione e mettila negli Appunti
Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selezione e mettila negli Appunti
Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserisci il contenuto degli Appunti
Incolla</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa al riquadro successivo della finestra
Riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Torna al riquadro precedente della finestra
Riquadro precedente</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nascondi la barra degli strumenti
Mostra/nascondi barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nascondi la barra di stato
Mostra/nascondi barra di stato</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Messaggi...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Mostra di nuovo i messaggi della barra di stato
Messaggi</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Invia al decoder</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Ricevi dal decoder</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Impostazione porta</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Conserva un .bak del file sostituito al salvataggio</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Il primo salvataggio su un file in una sessione conserva il file sostituito come NOME.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Informazioni su Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informazioni sul programma, numero di versione e copyright
Informazioni</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Invia/Ricevi</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCORR</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Altri pulsanti della barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Non è stato possibile conservare una copia della lista ricevuta: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Una copia della lista ricevuta è conservata in %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Ricevi prima</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Invia ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>L&apos;invio sostituisce la lista nel decoder, e in questa sessione non è stata ricevuta dal decoder nessuna lista da conservare.

Ricevere prima la lista del decoder, così da conservarne una copia?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Mostra le liste di Gruppo/Canale come tabelle a colonne
Dettagli</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Ancora nessun messaggio.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Sposta in un transponder</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Sposta %1 sul transponder scelto:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>S&amp;posta</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Il simbolo di grado ° conta doppio.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>Porta DiSEqC</translation>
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
        <translation>Freq. LNB alta</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>Freq. LNB bassa</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Oriz</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Info sat.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Nessuna</translation>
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
        <translation>Porta 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Porta 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Porta 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Porta 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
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
        <translation>Scelto</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Sposta in un satellite...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nome sat.</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Freq </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>SR</translation>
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
        <translation>%1 Il simbolo di grado ° conta doppio.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Eliminare %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Eliminare il transponder %1 %2 %3 del %4%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Eliminare %1 del %2%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Sposta in un satellite</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satellite su cui spostare %1, canali compresi:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satellite/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Non c&apos;è nessun satellite da aggiornare.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n membro di un gruppo di preferiti</numerusform>
            <numerusform>%n membri di gruppi di preferiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satelliti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Il canale mantiene il suo tipo: la lista in cui andrebbe è piena.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>In chiaro</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Criptati</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Senza preferiti</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tutti i satelliti</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Gruppo di preferiti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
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
        <translation>BLOCCO</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Età minima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Lingua audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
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
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>APPLICA</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Rimossi dal %2: %1.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Spostati sul transponder %2 di %3: %1.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>canale</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> con la sua voce in 1 gruppo di preferiti</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> con le sue voci in %1 gruppi di preferiti</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>gruppo di preferiti</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleziona dei canali nella lista di sinistra.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Aggiunti al %2: %1</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; già presenti, saltati: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; non aggiunti, il gruppo è pieno: %1</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Il nome esiste già</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Eliminare %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Rimuovere %1 dal %2?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Eliminare %1 con le loro voci nei gruppi di preferiti?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Lista TV/Radio</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Cerca nella lista TV/Radio</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Cerca nel gruppo di preferiti</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Ordina come mostrato</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Metti la lista nell&apos;ordine mostrato dalla tabella (un solo passo di Annulla)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtro satellite</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtro criptati</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Vista dettagli</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Mostra entrambe le liste come tabelle a colonne (Visualizza &gt; Dettagli)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Aggiungi al gruppo di preferiti</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Rimuovi dal gruppo di preferiti</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Gruppo/Canale</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Non c&apos;è nessun gruppo di preferiti. Creane prima uno con «Nuovo».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Non c&apos;è nessun transponder a cui aggiungere un canale. Aggiungi prima un transponder.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Non c&apos;è nessun canale da aggiornare.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Impossibile aggiungere il canale: le liste dei canali del decoder sono piene.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> con %n voce</numerusform>
            <numerusform> con le sue %n voci</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Impostazione porta COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Tempo di attesa</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Per quanto tempo Invia e Ricevi attendono la risposta del decoder</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Tutte le liste, una dopo l&apos;altra</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera (US)</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Info canale</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Età minima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Lingua audio</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOCCO</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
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
        <translation>ID servizio</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Il satellite scelto non ha transponder. Scegli per il canale un satellite con un transponder.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tent.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB ricevuti. OK apre la lista nell&apos;editor.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Liste ricevute dal decoder</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Non è stata ancora ricevuta nessuna lista da un decoder. Le liste ricevute sono conservate in %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Le ultime %1 liste ricevute da un decoder, conservate in %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Liste ricevute</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossibile da aprire</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Transponder %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Satellite %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Verranno rimossi:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Voci da rimuovere</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Anche i &amp;satelliti rimasti senza transponder (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Cosa viene rimosso</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Ogni transponder è usato da almeno un canale: niente da rimuovere.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Verranno rimossi %1 e %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Rimuovi transponder inutilizzati</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satelliti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Espressione regolare ($1 per un gruppo)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Ignora maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Nomi modificati</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Anteprima dei nuovi nomi</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista radio</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>Nei &amp;nomi di:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Nei nomi di</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Anteprima:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Digitare il testo da cercare.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nome di satellite cambia; nuovi nomi non memorizzabili (in rosso): %1, quindi non è possibile rinominare nulla.</numerusform>
            <numerusform>%n nomi di satelliti cambiano; nuovi nomi non memorizzabili (in rosso): %1, quindi non è possibile rinominare nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nome di canale cambia; nuovi nomi non memorizzabili (in rosso): %1, quindi non è possibile rinominare nulla.</numerusform>
            <numerusform>%n nomi di canali cambiano; nuovi nomi non memorizzabili (in rosso): %1, quindi non è possibile rinominare nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n nome di satellite cambia.</numerusform>
            <numerusform>%n nomi di satelliti cambiano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n nome di canale cambia.</numerusform>
            <numerusform>%n nomi di canali cambiano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Rinomina in blocco</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tent.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>STB</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tot.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Pacch.</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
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
        <translation>Frequenza (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Info transponder</translation>
    </message>
</context>
<context>
    <name>CUpdateTranspondersDlg</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Apri &amp;file...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Indirizzo della lista</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>L&apos;indirizzo da cui Scarica preleva la lista</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Scarica...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Apri un file satellites.xml o scarica la lista pubblicata.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Aggiungi i satelliti della lista che il database non contiene</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Prendi anche i transponder DVB-S&amp;2 (questi decoder sintonizzano il DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satelliti e transponder che cambiano</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satellite e transponder</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>oppure da:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Apri satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Liste di transponder (*.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Download di %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Il file scaricato non è utilizzabile.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Il download non è riuscito.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Non è stato possibile scaricare la lista: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Il download è stato annullato.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 satelliti, %3 transponder</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Ancora mostrato: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Transponder della lista saltati (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Elimina i transponder che la lista non ha più</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; con essi se ne vanno anche %2 e %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Impossibile applicare l&apos;aggiornamento: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Aggiorna transponder da satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n membro di un gruppo di preferiti</numerusform>
            <numerusform>%n membri di gruppi di preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Il file contiene %1 byte, meno dei 64 byte di un&apos;intestazione d&apos;immagine.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 non è un modello noto)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>L&apos;intestazione indica una dimensione d&apos;immagine di %1 byte, più dell&apos;immagine più grande (%2 byte).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>L&apos;intestazione indica una dimensione d&apos;immagine di %1 byte, meno dei %2 byte del modello %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>L&apos;immagine è troncata: l&apos;intestazione annuncia %1 byte dopo l&apos;intestazione, ma ne seguono solo %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Il blocco delle impostazioni contiene %1 satelliti, più dei %2 per cui il modello %3 ha spazio.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Il blocco delle impostazioni contiene %1 transponder, più dei %2 per cui il modello %3 ha spazio.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Il blocco delle impostazioni contiene %1 canali, più dei %2 per cui il modello %3 ha spazio.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Il blocco delle impostazioni contiene %1 gruppi di preferiti, più dei %2 per cui il modello %3 ha spazio.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Il gruppo %1 elenca %2 membri, più dei suoi %3 posti.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Numero magico non valido</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Lista canali</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Non riportato: %1 su %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 nell&apos;ordine del file di riferimento, nuovi in coda: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio: %1 nell&apos;ordine del file di riferimento, nuovi in coda: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Creata la lista vuota %1 prima dei gruppi di preferiti</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Gruppo di preferiti %1: %2 membri su %3 (sostituito)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Gruppo di preferiti %1: %2 membri su %3 (nuovo)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Gruppo di preferiti %1: mantenuto</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Gruppo di preferiti %1 escluso: il modello non ha spazio per altri gruppi</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Riepilogo: %1 canali non riportati; %2 gruppi di preferiti riportati, %3 mantenuti, %4 esclusi</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... e altri %1 non riportati</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Riprendi ordine e preferiti da</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>chiede di connettersi</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connesso</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>chiede l&apos;intestazione</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>intestazione accettata</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>intestazione rifiutata</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>ha preso atto dell&apos;esito sull&apos;intestazione</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>chiede un pacchetto</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>pacchetto accettato</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>pacchetto rifiutato</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>ha preso atto dell&apos;esito sul pacchetto</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>tutto ricevuto</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>chiude con un errore</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>fine confermata</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>un byte inatteso (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>colonna sconosciuta %1 (le colonne sono quelle scritte da export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>la colonna «%1» è indicata due volte</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>serve una colonna «key», oppure «satellite» e «service_id», per trovare i canali</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>il gruppo di preferiti a cui il canale si aggiunge conterrebbe più di %1 canali</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>aggiunge un canale, ma la tabella dei canali del modello è piena</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>aggiunge un canale, ma la lista TV del modello è piena</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>aggiunge un canale, ma la lista radio del modello è piena</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>gruppo di preferiti</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>il gruppo di preferiti %1 corrisponde a %2 gruppi</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>il gruppo di preferiti %1 contiene un carattere che il decoder non può memorizzare (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>il gruppo di preferiti %1 è lungo %2 byte, più dei %3 che può contenere un nome di gruppo</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>impossibile creare il gruppo di preferiti %1: il file richiede %2 nuovi gruppi, e il database ne contiene %3 dei %4 per cui il modello ha spazio</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>nessuna chiave</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>chiave sconosciuta %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, e service_id %1 non è un numero da 0 a 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, e nessun canale ha il satellite %1 e l&apos;ID servizio %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, e %1 canali hanno il satellite %2 e l&apos;ID servizio %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, né esiste un transponder %1 a cui aggiungerlo</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, e %1 transponder corrispondono a %2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>il file non contiene una riga di intestazione</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>nessuna riga indica la lista contenuta nel file (la sua colonna list è vuota): indicare la lista in cui importarlo</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>il file contiene la lista %1 (la sua colonna list), non %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>il file contiene la lista %1, ma %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>la lista %1 non è né all, né tv, né radio, né group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>la lista «%1» non è quella della riga %2 («%3»): un file contiene una sola lista</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>contiene %1 campi, l&apos;intestazione %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>il canale non è nella lista %1 che l&apos;importazione modifica</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 non è quello del transponder (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>un nuovo canale TV va nella lista TV, non nella lista %1 che l&apos;importazione modifica</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>un nuovo canale radio va nella lista radio, non nella lista %1 che l&apos;importazione modifica</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>aggiunge lo stesso canale della riga %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>indica lo stesso canale della riga %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>indica lo stesso canale della riga %1 con altri valori</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4, come fa un foglio di calcolo che legge la cella come numero o come data; il CSV è stato aperto con i campi tra virgolette come testo?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 non corrisponde al canale (%3): un&apos;importazione non può modificare le colonne del transponder</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>il nome è vuoto: un canale deve avere un nome</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>il nome %1 contiene un carattere che il decoder non può memorizzare (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>il nome %1 è lungo %2 byte, più dei %3 che può contenere un nome di canale</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>il tipo %1 non è né TV, né RADIO, né UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 non è né 1 né 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>la posizione %1 non è un numero</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 non è un numero da 0 a %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un campo tra virgolette non è chiuso prima della fine del file</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>una virgoletta nel posto sbagliato (un campo con virgolette o a capo deve stare tutto tra virgolette, con le sue virgolette raddoppiate)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>il testo UTF-16 contiene mezzo carattere (un surrogato isolato); salvare di nuovo il file come UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>il testo UTF-16 termina con mezzo carattere; salvare di nuovo il file come UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>il byte %1 non è UTF-8, ma la riga %2 è testo UTF-8: il file mescola due set di caratteri; salvarlo di nuovo come UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>il file è di %1 byte, più dei %2 MB che può avere il CSV di una lista di canali; non viene letto</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>il file è testo UTF-32, che non viene letto; salvarlo come UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>il file sembra testo UTF-16 senza il suo byte order mark (BOM); salvarlo come UTF-8 (o come UTF-16 con il BOM)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>il file inizia con «%1», il byte order mark UTF-8 letto come testo Windows-1252: il programma che lo ha salvato ha letto il CSV con il set di caratteri sbagliato (anche un «%2» è diventato «%3»); aprire lì il CSV come UTF-8 («Unicode (UTF-8)») e salvarlo di nuovo</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>ha perso gli zeri iniziali</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>è diventato un numero</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>è diventato una data</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>nessun database caricato</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>il database ha %1 gruppi, quindi nessun gruppo %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>mantenuti</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminati</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>tolti dal gruppo della lista</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>lettura di %1 (applicate: %2, saltate: %3); assenti dal CSV: %4, %5; modifica di %6, spostati: %7, aggiunti: %8, creazione di %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n canale della lista</numerusform>
            <numerusform>%n canali della lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n gruppo di preferiti</numerusform>
            <numerusform>%n gruppi di preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Inserire non più di %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 più in alto)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 più in basso)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n posizione</numerusform>
            <numerusform>%n posizioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 aggiunti, %3 rimossi, %4 modificati</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Riepilogo: %1; %2; %3; spostati %4 TV, %5 radio; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satelliti</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>services</source>
        <translation>canali</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>gruppi</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, serie x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, serie x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satellite</numerusform>
            <numerusform>%1 satelliti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transponder</numerusform>
            <numerusform>%1 transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 radio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 di %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Riprendi ordine e preferiti</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Aggiorna transponder</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Sposta nei preferiti</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Rimuovi duplicati</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Modifica satellite</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Rimuovi transponder inutilizzati</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importa canali</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Questo è il file del database aperto: l&apos;esportazione lo sostituirebbe. Non è stato scritto nulla; scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Tutti i canali, nell&apos;ordine della tabella (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista radio</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «%2» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>La lista contenuta nel file (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>tutti i canali</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>la lista TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>la lista radio</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>il gruppo %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>il gruppo %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 canale della lista non è in %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 canali della lista non sono in %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Eliminarlo dal database?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Eliminarli dal database?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Esporta canali in CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importa canali da CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 contiene %2, ma la destinazione scelta è %3. Importarlo comunque?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Impossibile importare %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%1 delle %2 righe di %3 non possono essere importate:
%4

Importare le altre righe?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 importato (destinazione: %2): %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Un foglio di calcolo potrebbe aver modificato questi nomi:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Database %1 (serie %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Impossibile salvare il database come modello %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Il modello %1 non conserva tutto il contenuto di questo database:
%2

Salvarlo come modello %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Toglierlo da questa lista (%1)?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Toglierli da questa lista (%1)?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>I canali della lista che il file omette vengono mantenuti, poiché alcune righe sono state saltate.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>tabella dei gruppi</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>tabella dei canali</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>tabella dei transponder</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>tabella dei satelliti</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>blocco delle impostazioni</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>sezione delle parole aggiuntive</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transponder indica un satellite che non esiste</numerusform>
            <numerusform>%n transponder indicano un satellite che non esiste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n canale indica un transponder che non esiste</numerusform>
            <numerusform>%n canali indicano un transponder che non esiste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n voce di un gruppo di preferiti indica un canale che non esiste</numerusform>
            <numerusform>%n voci di gruppi di preferiti indicano un canale che non esiste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n voce di un gruppo di preferiti ripete un canale che il gruppo contiene già</numerusform>
            <numerusform>%n voci di gruppi di preferiti ripetono un canale che il gruppo contiene già</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>la parola CRC non corrisponde (%1)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Nessun database caricato: non è stato salvato nulla in %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Aggiornare %1 con i campi modificati?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 senza nome</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Questa lista non contiene canali.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista radio</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Gruppo %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Il database non contiene canali.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOCCO</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Tutte le liste</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 canale</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · decoder %2 · stampato il %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>il testo da cercare non è UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>il testo da cercare è vuoto</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>il testo sostitutivo non è UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>l&apos;espressione regolare non può essere compilata: %1 (al carattere %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>il nome non è UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>l&apos;espressione regolare impiega troppo tempo su questo nome</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>impossibile eseguire la sostituzione: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>impossibile eseguire la sostituzione</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Il decoder non può memorizzare il carattere «%1» in un nome.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Non è stato possibile stampare la lista.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Esporta lista in PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Esporta lista in HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Pagine web (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satellite</numerusform>
            <numerusform>%Ln satelliti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transponder</numerusform>
            <numerusform>%Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln canale</numerusform>
            <numerusform>%Ln canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln spostamento in una lista</numerusform>
            <numerusform>%Ln spostamenti in una lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln gruppo di preferiti</numerusform>
            <numerusform>%Ln gruppi di preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non un file</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 non è un file regolare (è %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>non esiste il gruppo %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>il nuovo nome è vuoto</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>il nuovo nome contiene «%1», che il decoder non può memorizzare</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>il nuovo nome è più lungo del suo campo di %1 byte</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Non memorizzabile</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory inesistente</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>non è una linea seriale</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: permesso negato. Aggiungere il proprio utente al gruppo «%2» (sudo usermod -aG %2 $USER) e rieseguire l&apos;accesso.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: errore di apertura!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>porta COM inesistente: da COM1 a COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Il collegamento si è interrotto: %1 ha riagganciato</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Il collegamento si è interrotto: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: il programma all&apos;altro capo l&apos;ha chiuso.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. L&apos;adattatore è stato scollegato?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Il decoder ha smesso di inviare durante il %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Il decoder ha smesso di rispondere dopo il %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Tutti i pacchetti sono arrivati; il decoder non ha confermato la fine.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Nessun decoder ha iniziato a inviare su %1 entro %2 s.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Ricezione del pacchetto %1 di %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Pacchetto %1 di %2 danneggiato, nuova richiesta</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Tutti i pacchetti sono arrivati, chiusura del trasferimento</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>In attesa che il decoder inizi a inviare</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Richiesta dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Ricezione dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Intestazione accettata</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Intestazione rifiutata, nuova richiesta</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Intestazione rifiutata %1 volte: numero magico %2 errato.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Intestazione rifiutata: modello %1 sconosciuto.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Intestazione rifiutata: checksum %1, somma %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Intestazione rifiutata: dimensione %1, massimo %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Intestazione rifiutata: memoria insufficiente per %1 byte.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>In attesa della risposta del decoder</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Invio del pacchetto %1 di %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Attendere, il decoder sta salvando</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Connesso, in attesa che il decoder chieda l&apos;intestazione</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Invio dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>In attesa che il decoder accetti l&apos;intestazione</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Intestazione rifiutata, nuovo invio</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Pacchetto %1 di %2 rifiutato, nuovo invio</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Chiusura del trasferimento</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Il decoder chiude il trasferimento con un errore</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Il decoder ha rifiutato l&apos;intestazione %1 volte.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Nessun decoder ha risposto su %1 entro %2 s.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Il decoder ha rifiutato l&apos;intestazione %1 volte e ha chiuso il trasferimento.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Il decoder non ha risposto all&apos;intestazione: l&apos;ha rifiutata e ha chiuso il trasferimento.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Il decoder ha smesso di chiedere pacchetti; il %1 era il prossimo.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Il decoder non ha risposto al %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Il decoder ha accettato l&apos;ultimo pacchetto e non ha chiuso il trasferimento.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s rimanenti</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD non risponde: ripetere il trasferimento.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Trasferimento non riuscito.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Trasferimento completato con successo.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Trasferimento già in corso.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Errore di allocazione della memoria!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Il decoder è acceso, in modalità download e collegato a questo cavo?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>pacchetto %1 di %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 In seguito, %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Pacchetto %1 rifiutato %2 volte di seguito.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Il decoder ha risposto %1 invece di %2, %3 volte.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Il decoder ha risposto %1 invece di %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Il decoder ha risposto %1 invece di %2 per il %3, %4 volte.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Il decoder ha risposto %1 invece di %2 per il %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Il collegamento non è aperto.</translation>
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
        <translation>Oriz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Freq: %1 MHz, SR: %2, Polar.: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 uguali (%2 modificati), %3 aggiunti, %4 scomparsi (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminati</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>mantenuti</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>inclusi</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>esclusi</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Riepilogo: satelliti %1 aggiornati, %2 aggiunti, %3 non aggiornati; transponder %4, %5 saltati</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Impossibile applicare l&apos;aggiornamento: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>La lista ricevuta dal decoder contiene errori: %1.

Aprirla comunque?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Apri comunque</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Non aprire</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>non c&apos;era al momento della lettura</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>ora contiene %L1 byte, %L2 al momento della lettura</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>contiene tanti byte quanti al momento della lettura, ma diversi</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>i suoi byte sono quelli letti, ma è stato riscritto</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Lista ricevuta dal decoder</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>File IRD (*.ird);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 è stato modificato sul disco (il %2) da quando Velmor2 lo ha letto: %3.

Il salvataggio sostituisce quella versione con questo documento.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ListDownload</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«%1» non è un indirizzo http:// o https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>il server annuncia %1 byte, oltre il limite di %2 per una lista.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>la lista supera il limite di %1 fissato per la lettura.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>il server ha risposto %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>il server ha chiuso la connessione dopo %1 byte, prima dell&apos;arrivo dell&apos;intera lista.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>non si apre più (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>la copia non si apre</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>contiene lo stesso database di queste modifiche</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>differisce da queste modifiche per %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 non è stato chiuso correttamente. Ripristinare le modifiche a %1 del %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 è stato modificato sul disco da allora (il %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Impossibile conservare una copia di ripristino in %1: %2

Le modifiche non salvate andranno perse se Velmor2 non termina correttamente.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Sposta alla posizione...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Per satellite, poi frequenza</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Per ID servizio</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Criptati in fondo</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Come mostrato</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Sposta in un transponder...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Cerca (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Rinomina canale</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>La lista mostra le righe ordinate per %1, non nel loro ordine: gli spostamenti sono disattivati. «Ordina» &gt; «Come mostrato» rende questo l&apos;ordine della lista; un clic sull&apos;intestazione finché la sua freccia scompare mostra di nuovo l&apos;ordine.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Numero di canale del primo canale selezionato:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Sposta alla posizione</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Criptato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Età minima</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Gruppi di preferiti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Ricevi dal decoder</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Invia al decoder</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB di %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s rimanenti</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
