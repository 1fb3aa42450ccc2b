<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>%1 kann nicht gespeichert werden: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>%1 kann nicht gespeichert werden: %2. %1 bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>die Datei kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>das Folgen der symbolischen Verknüpfungen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>das Lesen der symbolischen Verknüpfung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>der Name bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>das Setzen der Zugriffsrechte ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>das Schreiben auf den Datenträger ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>das Prüfen der geschriebenen Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>%1 kann nicht gespeichert werden: %2. %1 wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>das Schließen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>das Speichern wurde unterbrochen</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>im Ordner kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>das Ersetzen der Datei ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Über Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Die Velmor2-Entwickler</translation>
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
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (%2 verschoben)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (geöffnet)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>TV-Reihenfolge</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Radioreihenfolge</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>hinzugefügtes Mitglied %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>entferntes Mitglied %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>verschobenes Mitglied %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Keine Unterschiede</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Mehrfach aufgeführte Programme (das angehakte Mitglied einer Gruppe bleibt; die übrigen einer angehakten Gruppe werden entfernt):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Gruppen von Duplikaten</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Programm</translation>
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
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Was entfernt wird</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>Duplikate &amp;entfernen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Gruppe %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (mit gleicher Gruppe %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Dasselbe Programm</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Wahrscheinlich dasselbe Programm</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Kein Programm ist mehrfach aufgeführt.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>%1 von %2 angehakt: %3 werden entfernt; ihre Plätze in den Listen und Favoritengruppen nehmen die behaltenen ein.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Ver&amp;gleichen mit...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Die Unterschiede der Datenbank zu einer Datei auflisten</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>&amp;Reihenfolge und Favoriten übernehmen aus...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Die TV- und Radioreihenfolge und die Favoritengruppen einer Datei übernehmen</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Vom Receiver erhaltene &amp;Listen...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Eine der Listen öffnen, die beim Empfangen von einem Receiver aufbewahrt wurden</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>Programme als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Die Programme einer Liste in eine CSV-Datei schreiben
Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>Programme aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Die Änderungen einer CSV-Datei in die Programme einer Liste übernehmen
Importieren</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>&amp;Transponder aus satellites.xml aktualisieren...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Die Transponder der Satelliten aus einer satellites.xml-Datei oder der veröffentlichten Liste aktualisieren</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Liste als PD&amp;F exportieren...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Eine Liste als gedruckte Tabelle in eine PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Liste als &amp;HTML exportieren...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Eine Liste als Tabelle in eine Webseite schreiben</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Eine Liste der Datenbank drucken
Drucken</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Die Seiten zeigen, auf die eine Liste gedruckt wird
Druckvorschau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Die Auswahl löschen
Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Alle Zeilen der Liste auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Programme in der Liste nach Namen suchen
Suchen</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Jedes ausgewählte Programm um einen Platz nach oben schieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Jedes ausgewählte Programm um einen Platz nach unten schieben</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>An den An&amp;fang</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Die ausgewählten Programme an den Anfang der Liste schieben</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>An das &amp;Ende</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Die ausgewählten Programme an das Ende der Liste schieben</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>An &amp;Position schieben...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Die ausgewählten Programme auf eine Programmnummer schieben</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>&amp;Doppelte suchen...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Die Programme auflisten, die die Datenbank mehrfach enthält, und die übrigen einer Gruppe entfernen</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Unbenutzte &amp;Transponder entfernen...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Die Transponder entfernen, die kein Programm nutzt, und die Satelliten, die dann keinen mehr haben</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>&amp;Mehrere umbenennen...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>In vielen Namen auf einmal suchen und ersetzen, mit Vorschau</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Meldungen...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Die Meldungen der Statusleiste noch einmal zeigen
Meldungen</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>An den Receiver senden</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Anschluss einstellen</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Beim Speichern die ersetzte Datei als .bak behalten</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Das erste Speichern über eine Datei in einer Sitzung behält die ersetzte Datei als NAME.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Über Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Senden/Empfangen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Weitere Schaltflächen der Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Von der empfangenen Liste konnte keine Kopie aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Eine Kopie der empfangenen Liste liegt in %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Zuerst empfangen</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>Jetzt &amp;senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Das Senden ersetzt die Liste im Receiver, und in dieser Sitzung wurde keine Liste von ihm empfangen, die aufbewahrt werden könnte.

Zuerst die Liste des Receivers empfangen, damit eine Kopie davon bleibt?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>Deta&amp;ils</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Die Listen von Gruppe/Kanal als Tabellen mit Spalten zeigen
Details</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Noch keine Meldungen.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Auf Transponder verschieben</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>%1 auf den gewählten Transponder verschieben:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satellit</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Das Gradzeichen ° zählt doppelt.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>DiSEqC-Port</translation>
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
        <translation>LNB-Freq. hoch</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB-Freq. tief</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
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
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Sat.-Info</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Ein</translation>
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
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Auf Satellit verschieben...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Sat-Name</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Freq </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Das Gradzeichen ° zählt doppelt.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> mit ihren %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> mit seinen %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 löschen?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Transponder %1 %2 %3 von %4%5 löschen?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>%1 von %2%3 löschen?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Auf Satellit verschieben</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satellit für die %1 gewählten, mit ihren Programmen:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satellit/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Es gibt keinen Satelliten zu aktualisieren.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n Mitglied einer Favoritengruppe</numerusform>
            <numerusform>%n Mitgliedern von Favoritengruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Das Programm behält seinen Typ: die Liste, in die es käme, ist voll.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Frei empfangbar</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Ohne Favoritengruppe</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle Satelliten</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Favoritengruppe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Audiosprache</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>VT-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>%1 aus %2 entfernt.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>%1 auf %2 von %3 verschoben.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> mit seinem Eintrag in 1 Favoritengruppe</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> mit seinen Einträgen in %1 Favoritengruppen</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>Favoritengruppe</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Links auswählen</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; %1 schon darin übersprungen</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; %1 nicht hinzugefügt, die Gruppe ist voll</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 löschen?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>%1 aus %2 entfernen?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>%1 mit ihren Einträgen in den Favoritengruppen löschen?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>TV/Radio-Liste</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>In der TV/Radio-Liste suchen</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>In der Favoritengruppe suchen</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Wie angezeigt sortieren</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Die Liste in die Reihenfolge bringen, die die Tabelle zeigt (ein Schritt zum Rückgängigmachen)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Satellitenfilter</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Verschlüsselungsfilter</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Beide Listen als Tabellen mit Spalten zeigen (Ansicht &gt; Details)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Zur Favoritengruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Aus der Favoritengruppe entfernen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Aus der Gruppe entfernen</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Gruppe/Kanal</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Es gibt keine Favoritengruppe. Legen Sie zuerst eine mit „Neu“ an.</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Es gibt keinen Transponder, dem ein Programm hinzugefügt werden kann. Legen Sie zuerst einen Transponder an.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Es gibt kein Programm zu aktualisieren.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Das Programm kann nicht hinzugefügt werden: die Programmlisten des Receivers sind voll.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> mit ihrem %n Eintrag</numerusform>
            <numerusform> mit ihren %n Einträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>COM-Anschluss einstellen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Wie lange Senden und Empfangen auf die Antwort des Receivers warten</translation>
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
        <translation>Alle Listen, nacheinander</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Programm-Info</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Audiosprache</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>VT-PID</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Der gewählte Satellit hat keinen Transponder. Wählen Sie für das Programm einen Satelliten mit Transponder.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB empfangen. OK öffnet die Liste im Editor.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Vom Receiver erhalten</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Von einem Receiver wurde noch keine Liste empfangen. Die empfangenen Listen werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Die letzten %1 von einem Receiver empfangenen Listen, aufbewahrt in %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Empfangene Listen</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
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
        <translation>Satellit %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Diese werden entfernt:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Zu entfernende Einträge</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Auch die &amp;Satelliten ohne verbleibenden Transponder (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Was entfernt wird</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Jeder Transponder führt ein Programm: nichts zu entfernen.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>%1 und %2 werden entfernt.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Unbenutzte Transponder entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>Regulärer Aus&amp;druck ($1 für eine Gruppe)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Geänderte Namen</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Vorschau der neuen Namen</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>In den &amp;Namen von:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>In den Namen von</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Geben Sie ein, was gesucht werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n Satellitenname ändert sich; %1 der neuen Namen können nicht gespeichert werden (rot), daher kann nichts umbenannt werden.</numerusform>
            <numerusform>%n Satellitennamen ändern sich; %1 der neuen Namen können nicht gespeichert werden (rot), daher kann nichts umbenannt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n Programmname ändert sich; %1 der neuen Namen können nicht gespeichert werden (rot), daher kann nichts umbenannt werden.</numerusform>
            <numerusform>%n Programmnamen ändern sich; %1 der neuen Namen können nicht gespeichert werden (rot), daher kann nichts umbenannt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n Satellitenname ändert sich.</numerusform>
            <numerusform>%n Satellitennamen ändern sich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n Programmname ändert sich.</numerusform>
            <numerusform>%n Programmnamen ändern sich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Mehrere umbenennen</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gesandt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ges.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Pakete</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <translation>Transponder-Info</translation>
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
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Adresse der Liste</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Die Adresse, von der Herunterladen die Liste holt</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Herunterladen...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Herunterladen abbrechen</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Eine satellites.xml-Datei öffnen oder die veröffentlichte Liste herunterladen.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>Die Satelliten der Liste &amp;aufnehmen, die die Datenbank nicht hat</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Auch die DVB-S&amp;2-Transponder übernehmen (diese Receiver empfangen DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satelliten und Transponder, die sich ändern</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satellit und Transponder</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>oder von:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>satellites.xml öffnen</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Transponderlisten (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>%1 wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Das Heruntergeladene ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Das Herunterladen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Die Liste konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Das Herunterladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 Satelliten, %3 Transponder</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Weiterhin angezeigt: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Übergangene Transponder der Liste (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>Die Transponder lösch&amp;en, die die Liste nicht mehr hat</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; %2 und %3 entfallen mit ihnen)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Die Aktualisierung kann nicht angewendet werden: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Transponder aus satellites.xml aktualisieren</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n Mitglied einer Favoritengruppe</numerusform>
            <numerusform>%n Mitglieder von Favoritengruppen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Die Datei enthält %1 Bytes, weniger als die 64 Bytes eines Image-Headers.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 ist kein bekanntes Modell)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Der Header nennt eine Image-Größe von %1 Bytes, mehr als das größte Image (%2 Bytes).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Der Header nennt eine Image-Größe von %1 Bytes, weniger als die %2 Bytes von Modell %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Das Image ist unvollständig: Der Header kündigt %1 Bytes nach dem Header an, es folgen aber nur %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Der Einstellungsblock enthält %1 Satelliten, mehr als die %2, für die Modell %3 Platz hat.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Der Einstellungsblock enthält %1 Transponder, mehr als die %2, für die Modell %3 Platz hat.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Der Einstellungsblock enthält %1 Programme, mehr als die %2, für die Modell %3 Platz hat.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Der Einstellungsblock enthält %1 Favoritengruppen, mehr als die %2, für die Modell %3 Platz hat.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Gruppe %1 führt %2 Einträge, mehr als ihre %3 Plätze.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Ungültige Magic Number</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Kanalliste</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Nicht übernommen: %1 auf %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 in der Reihenfolge der Vorlage, %2 neue dahinter</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio: %1 in der Reihenfolge der Vorlage, %2 neue dahinter</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Die leere Liste %1 vor den Favoritengruppen angelegt</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Favoritengruppe %1: %2 von %3 Mitgliedern (ersetzt)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Favoritengruppe %1: %2 von %3 Mitgliedern (neu)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Favoritengruppe %1: behalten</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Favoritengruppe %1 weggelassen: das Modell hat keinen Platz für weitere Gruppen</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Zusammenfassung: %1 Programme nicht übernommen; %2 Favoritengruppen übernommen, %3 behalten, %4 weggelassen</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... und %1 weitere nicht übernommen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Reihenfolge und Favoriten übernehmen aus</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>bittet um Verbindung</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>fordert den Header an</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>Header angenommen</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>Header abgelehnt</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>hat das Urteil über den Header erhalten</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>fordert ein Paket an</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>Paket angenommen</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>Paket abgelehnt</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>hat das Urteil über das Paket erhalten</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>alles empfangen</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>endet mit einem Fehler</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>Ende bestätigt</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>ein verirrtes Byte (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>unbekannte Spalte %1 (die Spalten sind die, die export-csv schreibt)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>die Spalte „%1“ ist doppelt angegeben</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>eine Spalte „key“ oder „satellite“ und „service_id“ ist nötig, um die Programme zu finden</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>die Favoritengruppe, der es beitritt, würde mehr als %1 Programme enthalten</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>fügt ein Programm hinzu, aber die Programmtabelle des Modells ist voll</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>fügt ein Programm hinzu, aber die TV-Liste des Modells ist voll</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>fügt ein Programm hinzu, aber die Radioliste des Modells ist voll</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>Favoritengruppe</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>Favoritengruppe %1 benennt %2 Gruppen</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>Favoritengruppe %1 enthält ein Zeichen, das der Receiver nicht speichern kann (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>Favoritengruppe %1 ist %2 Bytes lang, mehr als die %3, die ein Gruppenname fasst</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>Favoritengruppe %1 kann nicht angelegt werden: die Datei verlangt %2 neue Gruppen, und die Datenbank enthält %3 der %4, für die das Modell Platz hat</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>kein Schlüssel</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, und service_id %1 ist keine Zahl von 0 bis 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, und kein Programm hat den Satelliten %1 und die Service-ID %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, und %1 Programme haben den Satelliten %2 und die Service-ID %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, und es gibt auch keinen Transponder %1, dem es hinzugefügt werden könnte</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, und %1 Transponder sind %2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>die Datei enthält keine Kopfzeile</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>keine Zeile nennt die Liste, die die Datei enthält (ihre Spalte list ist leer): nennen Sie die Liste, in die importiert werden soll</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>die Datei enthält die Liste %1 (ihre Spalte list), nicht %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>die Datei enthält die Liste %1, aber %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>die Liste %1 ist weder all, tv, radio noch group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>die Liste „%1“ ist nicht die „%3“ der Zeile %2: eine Datei enthält eine Liste</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>enthält %1 Felder, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>das Programm ist nicht in der Liste %1, die der Import ändert</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 ist nicht die des Transponders (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>ein neues TV-Programm kommt in die TV-Liste, nicht in die Liste %1, die der Import ändert</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>ein neues Radioprogramm kommt in die Radioliste, nicht in die Liste %1, die der Import ändert</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>fügt dasselbe Programm hinzu wie Zeile %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>nennt dasselbe Programm wie Zeile %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>nennt dasselbe Programm wie Zeile %1 mit anderen Werten</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4, wie es eine Tabellenkalkulation ändert, die die Zelle als Zahl oder Datum liest; wurde die CSV mit ihren Feldern in Anführungszeichen als Text geöffnet?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 ist nicht die des Programms (%3): die Spalten des Transponders kann ein Import nicht ändern</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>der Name ist leer: ein Programm braucht einen Namen</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>der Name %1 enthält ein Zeichen, das der Receiver nicht speichern kann (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>der Name %1 ist %2 Bytes lang, mehr als die %3, die ein Programmname fasst</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>der Typ %1 ist weder TV, RADIO noch UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 ist weder 1 noch 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>die Position %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 ist keine Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>ein Feld in Anführungszeichen ist vor dem Ende der Datei nicht geschlossen</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>ein Anführungszeichen an der falschen Stelle (ein Feld mit Anführungszeichen oder Zeilenumbrüchen muss ganz in Anführungszeichen stehen, seine Anführungszeichen verdoppelt)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>der UTF-16-Text enthält ein halbes Zeichen (ein einzelnes Surrogat); speichern Sie die Datei erneut als UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>der UTF-16-Text endet mit einem halben Zeichen; speichern Sie die Datei erneut als UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>das Byte %1 ist kein UTF-8, aber Zeile %2 ist UTF-8-Text: die Datei mischt zwei Zeichensätze; speichern Sie sie erneut als UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>die Datei ist %1 Bytes groß, mehr als die %2 MB, die die CSV einer Programmliste haben kann; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>die Datei ist UTF-32-Text, der nicht gelesen wird; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>die Datei sieht aus wie UTF-16-Text ohne Byte-Order-Mark; speichern Sie sie als UTF-8 (oder als UTF-16 mit der Markierung)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>die Datei beginnt mit „%1“, der UTF-8-Byte-Order-Mark, als Windows-1252-Text gelesen: das Programm, das sie gespeichert hat, las die CSV im falschen Zeichensatz (auch ein „%2“ ist zu „%3“ geworden); öffnen Sie die CSV dort als UTF-8 („Unicode (UTF-8)“) und speichern Sie sie erneut</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>hat seine führenden Nullen verloren</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>wurde zu einer Zahl</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>wurde zu einem Datum</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>es ist keine Datenbank geladen</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>die Datenbank hat %1 Gruppen, also keine Gruppe %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>aus der Gruppe der Liste genommen</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>%1 gelesen, %2 übernommen, %3 übersprungen; %4 nicht in der CSV, %5; %6 geändert, %7 verschoben, %8 hinzugefügt, %9 angelegt</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n Programm der Liste</numerusform>
            <numerusform>%n Programme der Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n Favoritengruppe</numerusform>
            <numerusform>%n Favoritengruppen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte nicht mehr als %1 Zeichen eingeben.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 nach oben)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 nach unten)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n Platz</numerusform>
            <numerusform>%n Plätze</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 hinzugefügt, %3 entfernt, %4 geändert</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Zusammenfassung: %1; %2; %3; verschoben %4 TV, %5 Radio; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>services</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>Gruppen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, Familie x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, Familie x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 Satellit</numerusform>
            <numerusform>%1 Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 Transponder</numerusform>
            <numerusform>%1 Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 Radio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Reihenfolge und Favoriten übernehmen</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>In Favoriten verschieben</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Doppelte entfernen</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Satellit ändern</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Programm ändern</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Mehrere umbenennen</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Unbenutzte Transponder entfernen</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Programme importieren</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Dies ist die Datei der geöffneten Datenbank: Der Export würde sie ersetzen. Es wurde nichts geschrieben; wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Alle Programme, in Tabellenreihenfolge (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 „%2“ (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Die Liste, die die Datei enthält (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>alle Programme</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>Gruppe %1 „%2“</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 Programm der Liste ist nicht in %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 Programme der Liste sind nicht in %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Aus der Datenbank löschen?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Aus der Datenbank löschen?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Programme als CSV exportieren</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Programme aus CSV importieren</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 enthält %2. Trotzdem in %3 importieren?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>%1 kann nicht importiert werden:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%1 der %2 Zeilen von %3 können nicht importiert werden:
%4

Die übrigen Zeilen importieren?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 in %2 importiert: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Eine Tabellenkalkulation hat diese Namen möglicherweise verändert:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Datenbank %1 (Familie %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Die Datenbank kann nicht als Modell %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Modell %1 behält nicht alles aus dieser Datenbank:
%2

Als Modell %1 speichern?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Aus %1 herausnehmen?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Aus %1 herausnehmen?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Die Programme der Liste, die die Datei auslässt, bleiben erhalten, da Zeilen übersprungen wurden.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>Gruppentabelle</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>Programmtabelle</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>Transpondertabelle</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>Satellitentabelle</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>Einstellungsblock</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>Zusatzwort-Abschnitt</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n Transponder nennt einen Satelliten, den es nicht gibt</numerusform>
            <numerusform>%n Transponder nennen einen Satelliten, den es nicht gibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n Programm nennt einen Transponder, den es nicht gibt</numerusform>
            <numerusform>%n Programme nennen einen Transponder, den es nicht gibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n Favoriteneintrag nennt ein Programm, das es nicht gibt</numerusform>
            <numerusform>%n Favoriteneinträge nennen ein Programm, das es nicht gibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n Favoriteneintrag wiederholt ein Programm, das die Gruppe schon führt</numerusform>
            <numerusform>%n Favoriteneinträge wiederholen ein Programm, das die Gruppe schon führt</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>das CRC-Wort von %1 stimmt nicht</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Keine Datenbank geladen: In %1 wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>%1 mit den geänderten Feldern aktualisieren?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 ohne Namen</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Diese Liste enthält keine Programme.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Gruppe %1 „%2“</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Die Datenbank enthält keine Programme.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Alle Listen</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 Programm</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 Programme</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · Receiver %2 · gedruckt %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>der Suchtext ist kein UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>der Suchtext ist leer</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>die Ersetzung ist kein UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>der reguläre Ausdruck lässt sich nicht übersetzen: %1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>der Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>der reguläre Ausdruck braucht für diesen Namen zu lange</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>die Ersetzung ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>die Ersetzung ist nicht möglich</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Der Receiver kann das Zeichen „%1“ nicht in einem Namen speichern.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Die Liste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Liste als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Liste als HTML exportieren</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln Satellit</numerusform>
            <numerusform>%Ln Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln Transponder</numerusform>
            <numerusform>%Ln Transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln Programm</numerusform>
            <numerusform>%Ln Programmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln Verschiebung in einer Liste</numerusform>
            <numerusform>%Ln Verschiebungen in einer Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln Favoritengruppe</numerusform>
            <numerusform>%Ln Favoritengruppen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 ist keine reguläre Datei (es ist %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>es gibt keine Gruppe %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>der neue Name ist leer</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>der neue Name enthält „%1“, das der Receiver nicht speichern kann</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>der neue Name ist länger als sein Feld von %1 Bytes</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Nicht speicherbar</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>keine serielle Leitung</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: Zugriff verweigert. Treten Sie der Gruppe &apos;%2&apos; bei (sudo usermod -aG %2 $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: Fehler beim Öffnen!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>kein solcher COM-Anschluss: COM1 bis COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Die Leitung ist weg: %1 hat aufgelegt</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Die Leitung ist weg: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: Das Programm am anderen Ende hat sie geschlossen.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Wurde der Adapter abgezogen?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Der Receiver hat mitten in %1 aufgehört zu senden.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Der Receiver hat nach %1 aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Alle Pakete sind da; der Receiver hat das Ende nicht bestätigt.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Auf %1 hat innerhalb von %2 s kein Receiver zu senden begonnen.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Empfange Paket %1 von %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Paket %1 von %2 beschädigt, wird neu angefordert</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Alle Pakete sind da, die Übertragung wird beendet</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Warte, bis der Receiver zu senden beginnt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Fordere den Header an</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Empfange den Header</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Header angenommen</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Header abgelehnt, wird neu angefordert</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Header %1-mal abgelehnt: falsche Magic %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Header abgelehnt: unbekanntes Modell %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Header abgelehnt: Prüfsumme %1, Summe %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Header abgelehnt: Größe %1, höchstens %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Header abgelehnt: kein Speicher für %1 Bytes.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Warte auf die Antwort des Receivers</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Sende Paket %1 von %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Bitte warten, der Receiver speichert</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Verbunden, warte auf die Anforderung des Headers</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Sende den Header</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Warte, bis der Receiver den Header annimmt</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Header abgelehnt, wird erneut gesendet</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Paket %1 von %2 abgelehnt, wird erneut gesendet</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Beende die Übertragung</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Der Receiver beendet die Übertragung mit einem Fehler</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Der Receiver hat den Header %1-mal abgelehnt.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Auf %1 hat innerhalb von %2 s kein Receiver geantwortet.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Der Receiver hat den Header %1-mal abgelehnt und die Übertragung beendet.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Der Receiver hat auf den Header nicht geantwortet: Er hat ihn abgelehnt und die Übertragung beendet.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Der Receiver fordert keine Pakete mehr an; %1 wäre das nächste gewesen.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Der Receiver hat auf %1 nicht geantwortet.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Der Receiver hat das letzte Paket angenommen und die Übertragung nicht beendet.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD antwortet nicht: Übertragung wiederholen.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Übertragung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Übertragung erfolgreich beendet.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Übertragung läuft bereits.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Speicherfehler!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Ist der Receiver eingeschaltet, im Download-Modus und an diesem Kabel?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>Paket %1 von %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Danach: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Paket %1 wurde %2-mal hintereinander abgelehnt.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Der Receiver antwortete mit %1, wo %2 hingehört, %3-mal.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Der Receiver antwortete mit %1, wo %2 hingehört.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Der Receiver antwortete mit %1, wo %2 für %3 hingehört, %4-mal.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Der Receiver antwortete mit %1, wo %2 für %3 hingehört.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Die Leitung ist nicht geöffnet.</translation>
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
        <translation>Freq : %1 MHz, Sym : %2, Polar : %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 gleich (%2 geändert), %3 hinzugefügt, %4 weggefallen (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Zusammenfassung: Satelliten %1 aktualisiert, %2 hinzugefügt, %3 nicht aktualisiert; Transponder %4, %5 übersprungen</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Die Aktualisierung kann nicht angewendet werden: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Die vom Receiver empfangene Liste hat Fehler: %1.

Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Nicht öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>sie war beim Lesen nicht vorhanden</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>sie enthält jetzt %L1 Bytes, beim Lesen %L2</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>sie enthält so viele Bytes wie beim Lesen, aber andere</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>ihre Bytes sind die gelesenen, aber sie wurde neu geschrieben</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>IRD-Dateien (*.ird);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 wurde auf dem Datenträger geändert (um %2), seit Velmor2 die Datei gelesen hat: %3.

Das Speichern ersetzt jene Fassung durch dieses Dokument.</translation>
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
        <translation>„%1“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>der Server kündigt %1 Bytes an, mehr als die %2, bis zu denen eine Liste gelesen wird.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>die Liste ist größer als die %1, bis zu denen sie gelesen wird.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>der Server antwortete %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>der Server hat die Verbindung nach %1 Bytes geschlossen, bevor die ganze Liste da war.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>sie lässt sich nicht mehr öffnen (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>die Kopie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>sie enthält dieselbe Datenbank wie diese Änderungen</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>sie unterscheidet sich von diesen Änderungen in %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 wurde nicht ordnungsgemäß beendet. Die Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 wurde seitdem auf dem Datenträger geändert (um %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>In %1 kann keine Wiederherstellungskopie angelegt werden: %2

Nicht gespeicherte Änderungen gehen verloren, wenn Velmor2 nicht ordnungsgemäß endet.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>An Position verschieben...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Nach Satellit, dann Frequenz</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Nach Service-ID</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Verschlüsselte zuletzt</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Wie angezeigt</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Auf Transponder verschieben...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Programm umbenennen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Die Liste zeigt ihre Zeilen nach %1 sortiert, nicht in ihrer Reihenfolge: Verschieben ist aus. „Sortieren“ &gt; „Wie angezeigt“ macht dies zur Reihenfolge; ein Klick auf die Kopfzeile, bis ihr Pfeil verschwindet, zeigt die Reihenfolge wieder.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Kanalnummer des ersten gewählten Programms:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>An Position verschieben</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>An den Receiver senden</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB von %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, noch %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
