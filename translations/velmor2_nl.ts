<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Kan %1 niet opslaan: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Kan %1 niet opslaan: %2. %1 is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>het bestand kan niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>het volgen van de symbolische koppelingen is mislukt</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>het lezen van de symbolische koppeling is mislukt</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>er is geen bestandsnaam opgegeven</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Kan %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>de naam verwijst naar een map</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>het schrijven is mislukt</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>het instellen van de toegangsrechten is mislukt</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>het wegschrijven naar de schijf is mislukt</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>het controleren van het geschreven bestand is mislukt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Kan %1 niet opslaan: %2. %1 is niet aangemaakt.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>het sluiten is mislukt</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>het opslaan is onderbroken</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>in de map kan geen tijdelijk bestand worden aangemaakt</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>het vervangen van het bestand is mislukt</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Over Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 versie %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 De ontwikkelaars van Velmor2</translation>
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
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (%2 verplaatst)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (geopend)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellieten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>TV-volgorde</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Radiovolgorde</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favorietengroepen</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>toegevoegd item %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>verwijderd item %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>verplaatst item %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Geen verschillen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Zenders die meer dan eens voorkomen (de aangevinkte zender van een groep blijft behouden; de overige van een aangevinkte groep worden verwijderd):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Groepen dubbele zenders</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Zender</translation>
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
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Wat er verdwijnt</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>Dubbele zenders &amp;verwijderen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Groep %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (met identieke groep %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Dezelfde zender</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Waarschijnlijk dezelfde zender</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Geen enkele zender komt meer dan eens voor.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>%1 van %2 aangevinkt. Te verwijderen: %3; hun plaatsen in de lijsten en favorietengroepen gaan naar de behouden zenders.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Dubbele zenders zoeken</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n groep</numerusform>
            <numerusform>%n groepen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Een nieuw document maken
Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Een bestaand document openen
Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Het actieve document opslaan
Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Het actieve document onder een nieuwe naam opslaan
Opslaan als</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Vergelijken &amp;met...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>De verschillen tussen de database en een bestand weergeven</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Volgorde en &amp;favorieten overnemen uit...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>De TV- en radiovolgorde en de favorietengroepen uit een bestand overnemen</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>&amp;Lijsten van de receiver...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Een van de bewaarde lijsten openen die van een receiver zijn ontvangen</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>Zenders &amp;exporteren als CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>De zenders van een lijst naar een CSV-bestand schrijven
Exporteren</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>Zenders &amp;importeren uit CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>De wijzigingen uit een CSV-bestand overnemen in de zenders van een lijst
Importeren</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>&amp;Transponders bijwerken uit satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>De transponders van de satellieten bijwerken uit een satellites.xml-bestand of uit de gepubliceerde lijst</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Lijst exporteren als &amp;PDF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Een lijst als afgedrukte tabel naar een PDF-bestand schrijven</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Lijst exporteren als &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Een lijst als tabel naar een webpagina schrijven</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Een lijst uit de database afdrukken
Afdrukken</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>De pagina&apos;s tonen waarop een lijst wordt afgedrukt
Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Het programma afsluiten; vraagt of documenten moeten worden opgeslagen
Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>De laatste handeling ongedaan maken
Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>De laatst ongedaan gemaakte handeling opnieuw uitvoeren
Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>De selectie verwijderen
Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Alle rijen van de lijst selecteren
Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Zenders op naam zoeken in de lijst
Zoeken</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Elke geselecteerde zender één plaats omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Elke geselecteerde zender één plaats omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Naar het &amp;begin</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>De geselecteerde zenders naar het begin van de lijst verplaatsen</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Naar het &amp;einde</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>De geselecteerde zenders naar het einde van de lijst verplaatsen</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Naar &amp;positie...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>De geselecteerde zenders naar een zendernummer verplaatsen</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>&amp;Dubbele zenders zoeken...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>De zenders weergeven die meer dan eens in de database staan, en de overige van een groep verwijderen</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Ongebruikte &amp;transponders verwijderen...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>De transponders verwijderen die geen enkele zender gebruikt, en de satellieten die daarna geen transponder meer hebben</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>&amp;Meerdere namen wijzigen...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>In veel namen tegelijk zoeken en vervangen, met voorbeeld</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>De selectie knippen en op het klembord plaatsen
Knippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>De selectie kopiëren en op het klembord plaatsen
Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>De inhoud van het klembord invoegen
Plakken</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volgend deelvenster</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Naar het volgende deelvenster gaan
Volgend deelvenster</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorig deelvenster</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Terug naar het vorige deelvenster gaan
Vorig deelvenster</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>De werkbalk tonen of verbergen
Werkbalk aan/uit</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>De statusbalk tonen of verbergen
Statusbalk aan/uit</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Meldingen...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>De meldingen van de statusbalk opnieuw tonen
Meldingen</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Naar receiver verzenden</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Van receiver ontvangen</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Poortinstellingen</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Bij opslaan een .bak van het vervangen bestand bewaren</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Bij de eerste keer opslaan over een bestand in een sessie blijft het vervangen bestand bewaard als NAAM.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Over Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programma-informatie, versienummer en copyright weergeven
Over</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satelliet verwijderen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder verwijderen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bewerken</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Zender toevoegen</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Verzenden/ontvangen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dit document openen</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Meer werkbalkknoppen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnieuw &amp;uitvoeren: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opnieuw uitvoeren: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Er kon geen kopie van de ontvangen lijst worden bewaard: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Een kopie van de ontvangen lijst is bewaard in %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Eerst ontvangen</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>Nu &amp;verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Verzenden vervangt de lijst in de receiver, en in deze sessie is er nog geen lijst van ontvangen die bewaard kan worden.

Eerst de lijst van de receiver ontvangen, zodat er een kopie van bewaard blijft?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>De lijsten van Groep/Zender als tabellen met kolommen weergeven
Details</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Nog geen meldingen.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Naar transponder verplaatsen</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>%1 naar de gekozen transponder verplaatsen:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satelliet</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verplaatsen</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Het gradenteken ° telt als twee.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-type</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>DiSEqC</translation>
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
        <translation>LNB-freq. hoog</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB-freq. laag</translation>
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
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Satellietinfo</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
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
        <translation>Poort 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Poort 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Poort 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Poort 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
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
        <translation>Gekozen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellieten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellietnaam wijzigen</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Naar satelliet verplaatsen...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Satnaam</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Freq </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satelliet</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Het gradenteken ° telt als twee.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 en %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> met hun %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> met zijn %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 verwijderen?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Transponder %1 %2 %3 van %4%5 verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>%1 van %2%3 verwijderen?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Naar satelliet verplaatsen</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Doelsatelliet voor %1, met hun zenders:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satelliet/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Er is geen satelliet om op te slaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n item in een favorietengroep</numerusform>
            <numerusform>%n items in favorietengroepen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelliet</numerusform>
            <numerusform>%n satellieten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>De zender behoudt zijn type: de lijst waar hij naartoe zou gaan, is vol.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Alle zenders</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Ongecodeerd</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Gecodeerd</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Niet in favorieten</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle satellieten</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Favorietengroep</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Audiotaal</translation>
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
        <translation>TXT-PID</translation>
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
        <translation>OPSLAAN</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>%1 verwijderd uit %2.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>%1 verplaatst naar %2 van %3.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>zender</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> met zijn item in 1 favorietengroep</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> met zijn items in %1 favorietengroepen</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>favorietengroep</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Selecteer eerst zenders in de linkerlijst.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 toegevoegd aan %2</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; %1 overgeslagen (stonden er al in)</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; %1 niet toegevoegd, de groep is vol</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Naam bestaat al</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 verwijderen?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>%1 uit %2 verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>%1 met hun items in de favorietengroepen verwijderen?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>TV/Radio-lijst</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Zoeken in de TV/Radio-lijst</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Zoeken in de favorietengroep</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Sorteren zoals weergegeven</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>De lijst in de volgorde zetten die de tabel toont (één stap voor Ongedaan maken)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Satellietfilter</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Coderingsfilter</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Detailweergave</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Beide lijsten als tabellen met kolommen weergeven (Beeld &gt; Details)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Aan favorietengroep toevoegen</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Uit favorietengroep verwijderen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Uit groep verwijderen</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Groep/Zender</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Er is geen favorietengroep. Maak er eerst een aan met “Nieuw”.</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Er is geen transponder om een zender aan toe te voegen. Voeg eerst een transponder toe.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Er is geen zender om op te slaan.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>De zender kan niet worden toegevoegd: de zenderlijsten van de receiver zijn vol.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> met %n item</numerusform>
            <numerusform> met zijn %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>COM-poort instellen</translation>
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
        <translation>Wachten op receiver</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Hoe lang Verzenden en Ontvangen op een antwoord van de receiver wachten</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Alle lijsten, na elkaar</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lijst:</translation>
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
        <translation>Zenderinfo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Audiotaal</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SLOT</translation>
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
        <translation>TXT-PID</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>De gekozen satelliet heeft geen transponder. Kies voor de zender een satelliet met een transponder.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Herh.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB ontvangen. OK opent de lijst in de editor.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Ontvangen van receiver</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Er is nog geen lijst van een receiver ontvangen. De ontvangen lijsten worden bewaard in %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>De laatste %1 lijsten die van een receiver zijn ontvangen, bewaard in %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Ontvangen lijsten</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellieten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kan niet worden geopend</translation>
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
        <translation>Satelliet %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Deze verdwijnen:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Te verwijderen items</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Ook de &amp;satellieten die geen transponder overhouden (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Wat er verdwijnt</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Elke transponder heeft een zender: er valt niets te verwijderen.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>%1 en %2 worden verwijderd.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Ongebruikte transponders verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelliet</numerusform>
            <numerusform>%n satellieten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>Reguliere e&amp;xpressie ($1 voor een groep)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Hoofdletters negeren</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Gewijzigde namen</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Voorbeeld van de nieuwe namen</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Alle zenders</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-lijst</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radiolijst</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellieten</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Vervangen &amp;door:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>In de &amp;namen van:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>In de namen van</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Voorbeeld:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Namen &amp;wijzigen</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Typ wat u wilt zoeken.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n satellietnaam verandert; voor %1 van de nieuwe namen is opslaan niet mogelijk (in rood), dus er kunnen geen namen worden gewijzigd.</numerusform>
            <numerusform>%n satellietnamen veranderen; voor %1 van de nieuwe namen is opslaan niet mogelijk (in rood), dus er kunnen geen namen worden gewijzigd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n zendernaam verandert; voor %1 van de nieuwe namen is opslaan niet mogelijk (in rood), dus er kunnen geen namen worden gewijzigd.</numerusform>
            <numerusform>%n zendernamen veranderen; voor %1 van de nieuwe namen is opslaan niet mogelijk (in rood), dus er kunnen geen namen worden gewijzigd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n satellietnaam verandert.</numerusform>
            <numerusform>%n satellietnamen veranderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n zendernaam verandert.</numerusform>
            <numerusform>%n zendernamen veranderen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Meerdere namen wijzigen</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Verwacht</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Herh.</translation>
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
        <translation>Verz.</translation>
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
        <translation>Pakket</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frequentie (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symboolsnelheid</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisatie</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Transponderinfo</translation>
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
        <translation>Bestand &amp;openen...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Adres van de lijst</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Het adres waarvan Downloaden de lijst ophaalt</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Downloaden...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Downloaden annuleren</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Een satellites.xml-bestand openen of de gepubliceerde lijst downloaden.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>De satellieten van de lijst die niet in de database staan &amp;toevoegen</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Ook de DVB-S&amp;2-transponders overnemen (deze receivers ontvangen DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satellieten en transponders die wijzigen</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satelliet en transponders</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>of van:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>satellites.xml openen</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Transponderlijsten (*.xml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>%1 wordt gedownload ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>De download is niet bruikbaar.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Het downloaden is mislukt.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>De lijst kon niet worden gedownload: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Het downloaden is geannuleerd.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 satellieten, %3 transponders</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Nog getoond: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Overgeslagen transponders van de lijst (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>De transponders &amp;verwijderen die niet meer in de lijst staan</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; %2 en %3 vervallen daarmee)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>De update kan niet worden toegepast: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Transponders bijwerken uit satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n item in een favorietengroep</numerusform>
            <numerusform>%n items in favorietengroepen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Het bestand bevat %1 bytes, minder dan de 64 bytes van een image-header.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 is geen bekend model)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>De header geeft een image-grootte van %1 bytes op, meer dan het grootste image (%2 bytes).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>De header geeft een image-grootte van %1 bytes op, minder dan de %2 bytes van model %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Het image is afgekapt: de header kondigt %1 bytes na de header aan, maar er volgen er maar %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Het instellingenblok bevat %1 satellieten, meer dan de %2 waarvoor model %3 ruimte heeft.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Het instellingenblok bevat %1 transponders, meer dan de %2 waarvoor model %3 ruimte heeft.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Het instellingenblok bevat %1 zenders, meer dan de %2 waarvoor model %3 ruimte heeft.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Het instellingenblok bevat %1 favorietengroepen, meer dan de %2 waarvoor model %3 ruimte heeft.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Groep %1 bevat %2 items, meer dan de %3 plaatsen die de groep heeft.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Ongeldig magic number</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Zenderlijst</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Niet overgenomen: %1 op %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 in de volgorde van de referentie, %2 nieuwe erachter</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio: %1 in de volgorde van de referentie, %2 nieuwe erachter</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Lege lijst %1 aangemaakt vóór de favorietengroepen</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Favorietengroep %1: %2 van %3 items (vervangen)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Favorietengroep %1: %2 van %3 items (nieuw)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Favorietengroep %1: behouden</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Favorietengroep %1 weggelaten: het model heeft geen ruimte voor meer groepen</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Samenvatting: %1 zenders niet overgenomen; %2 favorietengroepen overgenomen, %3 behouden, %4 weggelaten</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... en nog %1 niet overgenomen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Volgorde en favorieten overnemen uit</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>vraagt om verbinding</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>vraagt de header op</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>header geaccepteerd</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>header geweigerd</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>heeft het antwoord op de header ontvangen</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>vraagt een pakket op</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>pakket geaccepteerd</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>pakket geweigerd</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>heeft het antwoord op het pakket ontvangen</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>alles ontvangen</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>eindigt met een fout</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>einde bevestigd</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>een verdwaalde byte (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>onbekende kolom %1 (de kolommen zijn die welke export-csv schrijft)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>kolom “%1” komt twee keer voor</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>er is een kolom “key”, of “satellite” en “service_id”, nodig om de zenders te vinden</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>de favorietengroep waarin hij komt, zou meer dan %1 zenders bevatten</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>voegt een zender toe, maar de zendertabel van het model is vol</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>voegt een zender toe, maar de TV-lijst van het model is vol</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>voegt een zender toe, maar de radiolijst van het model is vol</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>favorietengroep</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>favorietengroep %1 verwijst naar %2 groepen</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>favorietengroep %1 bevat een teken dat de receiver niet kan opslaan (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>favorietengroep %1 is %2 bytes lang, meer dan de %3 die een groepsnaam kan bevatten</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>favorietengroep %1 kan niet worden aangemaakt: het bestand vraagt om %2 nieuwe groepen, en de database bevat al %3 van de %4 waarvoor het model ruimte heeft</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>geen sleutel</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>onbekende sleutel %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, en service_id %1 is geen getal van 0 tot en met 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, en geen enkele zender heeft satelliet %1 en service-ID %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, en %1 zenders hebben satelliet %2 en service-ID %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, en er is ook geen transponder %1 om hem aan toe te voegen</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, en %2 past bij %1 transponders</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>het bestand heeft geen kopregel</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>geen enkele rij noemt de lijst in het bestand (de kolom list is leeg): geef de lijst op waarin moet worden geïmporteerd</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>het bestand bevat de lijst %1 (volgens de kolom list), niet %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>het bestand bevat de lijst %1, maar %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>lijst %1 is niet all, tv, radio of group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>lijst “%1” is niet de “%3” van regel %2: een bestand bevat één lijst</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>bevat %1 velden, de kopregel %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>de zender staat niet in de lijst %1 die de import wijzigt</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 is niet die van de transponder (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>een nieuwe TV-zender komt in de TV-lijst, niet in de lijst %1 die de import wijzigt</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>een nieuwe radiozender komt in de radiolijst, niet in de lijst %1 die de import wijzigt</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>voegt dezelfde zender toe als regel %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>noemt dezelfde zender als regel %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>noemt dezelfde zender als regel %1, met andere waarden</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4, zoals een spreadsheetprogramma dat doet wanneer het de cel als getal of datum leest; is de CSV geopend met de velden tussen aanhalingstekens als tekst?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 is niet die van de zender (%3): de kolommen van de transponder kunnen niet door een import worden gewijzigd</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>de naam is leeg: een zender moet een naam hebben</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>naam %1 bevat een teken dat de receiver niet kan opslaan (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>naam %1 is %2 bytes lang, meer dan de %3 die een zendernaam kan bevatten</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>type %1 is niet TV, RADIO of UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 is niet 1 of 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>positie %1 is geen getal</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 is geen getal van 0 tot en met %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>een veld tussen aanhalingstekens wordt niet afgesloten vóór het einde van het bestand</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>een aanhalingsteken op de verkeerde plaats (een veld met aanhalingstekens of regeleinden moet in zijn geheel tussen aanhalingstekens staan, met verdubbelde aanhalingstekens)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>de UTF-16-tekst bevat een half teken (een los surrogaat); sla het bestand opnieuw op als UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>de UTF-16-tekst eindigt op een half teken; sla het bestand opnieuw op als UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>byte %1 is geen UTF-8, maar regel %2 is UTF-8-tekst: het bestand mengt twee tekensets; sla het opnieuw op als UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>het bestand is %1 bytes, meer dan de %2 MB die de CSV van een zenderlijst mag zijn; het wordt niet gelezen</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>het bestand is UTF-32-tekst, die niet wordt gelezen; sla het op als UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>het bestand lijkt UTF-16-tekst zonder bytevolgordemarkering; sla het op als UTF-8 (of als UTF-16 met de markering)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>het bestand begint met “%1”, de UTF-8-bytevolgordemarkering gelezen als Windows-1252-tekst: het programma dat het heeft opgeslagen, heeft de CSV in de verkeerde tekenset gelezen (ook is een “%2” een “%3” geworden); open de CSV in dat programma als UTF-8 (“Unicode (UTF-8)”) en sla hem opnieuw op</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>is de voorloopnullen kwijtgeraakt</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>is een getal geworden</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>is een datum geworden</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>er is geen database geladen</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>de database heeft %1 groepen, dus er is geen groep %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>behouden</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>uit de groep van de lijst gehaald</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>%1 gelezen, %2 toegepast, %3 overgeslagen; %4 niet in de CSV, %5; %6 gewijzigd, %7 verplaatst, %8 toegevoegd, %9 aangemaakt</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n zender van de lijst</numerusform>
            <numerusform>%n zenders van de lijst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n favorietengroep</numerusform>
            <numerusform>%n favorietengroepen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Voer een geheel getal in tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Voer niet meer dan %1 tekens in.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 omhoog)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 omlaag)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n plaats</numerusform>
            <numerusform>%n plaatsen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 toegevoegd, %3 verwijderd, %4 gewijzigd</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Samenvatting: %1; %2; %3; verplaatst %4 TV, %5 radio; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satellieten</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponders</translation>
    </message>
    <message>
        <source>services</source>
        <translation>zenders</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>groepen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, x05-familie</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, x09-familie</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satelliet</numerusform>
            <numerusform>%1 satellieten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transponder</numerusform>
            <numerusform>%1 transponders</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV-zenders + %4 radiozenders</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellieten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Volgorde en favorieten overnemen</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponders bijwerken</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satelliet verwijderen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder verwijderen</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bewerken</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Zender toevoegen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Groep hernoemen</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Verplaatsen in favorieten</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Dubbele zenders verwijderen</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Satelliet wijzigen</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Zender wijzigen</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Meerdere namen wijzigen</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Ongebruikte transponders verwijderen</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Zenders importeren</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Dit is het bestand van de geopende database: de export zou het vervangen. Er is niets geschreven; kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Alle zenders, in tabelvolgorde (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-lijst</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radiolijst</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 “%2” (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>De lijst in het bestand (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>alle zenders</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>de TV-lijst</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>de radiolijst</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>groep %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>groep %1 “%2”</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 zender van de lijst staat niet in %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 zenders van de lijst staan niet in %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Deze zender uit de database verwijderen?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Deze zenders uit de database verwijderen?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Zenders exporteren als CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Zenders importeren uit CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 bevat %2. Toch importeren in %3?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>%1 kan niet worden geïmporteerd:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%1 van de %2 rijen van %3 kunnen niet worden geïmporteerd:
%4

De overige rijen importeren?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 geïmporteerd in %2: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Een spreadsheetprogramma heeft deze namen mogelijk gewijzigd:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Database %1 (familie %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>De database kan niet als model %1 worden opgeslagen:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Model %1 bewaart niet alles uit deze database:
%2

Als model %1 opslaan?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Deze zender uit %1 halen?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Deze zenders uit %1 halen?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>De zenders van de lijst die het bestand weglaat, blijven behouden, omdat er rijen zijn overgeslagen.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>de groepentabel</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>de zendertabel</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>de transpondertabel</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>de satelliettabel</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>het instellingenblok</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>de sectie met extra woorden</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transponder verwijst naar een satelliet die niet bestaat</numerusform>
            <numerusform>%n transponders verwijzen naar een satelliet die niet bestaat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n zender verwijst naar een transponder die niet bestaat</numerusform>
            <numerusform>%n zenders verwijzen naar een transponder die niet bestaat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n item in een favorietengroep verwijst naar een zender die niet bestaat</numerusform>
            <numerusform>%n items in favorietengroepen verwijzen naar een zender die niet bestaat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n item in een favorietengroep herhaalt een zender die de groep al bevat</numerusform>
            <numerusform>%n items in favorietengroepen herhalen een zender die de groep al bevat</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>het CRC-woord van %1 klopt niet</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Er is geen database geladen: er is niets opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>De gewijzigde velden overnemen in %1?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>de naamloze %1</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Deze lijst bevat geen zenders.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Alle zenders</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV-lijst</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radiolijst</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Groep %1 “%2”</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>De database bevat geen zenders.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symboolsnelheid</translation>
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
        <translation>SLOT</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Alle lijsten</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 zender</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 zenders</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (vervolg)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · receiver %2 · afgedrukt %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>de zoektekst is geen UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>de zoektekst is leeg</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>de vervangende tekst is geen UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>de reguliere expressie kan niet worden gecompileerd: %1 (bij teken %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>de naam is geen UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>de reguliere expressie duurt te lang bij deze naam</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>de vervanging kan niet worden uitgevoerd: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>de vervanging kan niet worden uitgevoerd</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>De receiver kan het teken “%1” niet in een naam opslaan.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>De lijst kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Lijst exporteren als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Lijst exporteren als HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Webpagina&apos;s (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satelliet</numerusform>
            <numerusform>%Ln satellieten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transponder</numerusform>
            <numerusform>%Ln transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln zender</numerusform>
            <numerusform>%Ln zenders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln verplaatsing in een lijst</numerusform>
            <numerusform>%Ln verplaatsingen in een lijst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln favorietengroep</numerusform>
            <numerusform>%Ln favorietengroepen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Kan %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 is geen gewoon bestand (het is %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>er is geen groep %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>de nieuwe naam is leeg</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>de nieuwe naam bevat “%1”, dat de receiver niet kan opslaan</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>de nieuwe naam is langer dan het veld van %1 bytes</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Niet op te slaan</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>geen seriële poort</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: toegang geweigerd. Voeg uzelf toe aan de groep &apos;%2&apos; (sudo usermod -aG %2 $USER) en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: fout bij openen!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>deze COM-poort bestaat niet: COM1 tot en met COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>De verbinding is verbroken: %1 heeft opgehangen</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>De verbinding is verbroken: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: het programma aan de andere kant heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Is de adapter losgekoppeld?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>De receiver is gestopt met verzenden tijdens %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>De receiver antwoordt niet meer na %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Alle pakketten zijn binnen; de receiver heeft het einde niet bevestigd.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Op %1 is binnen %2 s geen receiver begonnen met verzenden.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Pakket %1 van %2 wordt ontvangen</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Pakket %1 van %2 beschadigd, wordt opnieuw opgevraagd</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Alle pakketten zijn binnen, overdracht wordt beëindigd</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Wachten tot de receiver begint met verzenden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Header opvragen</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Header wordt ontvangen</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Header geaccepteerd</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Header geweigerd, wordt opnieuw opgevraagd</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Header %1 keer geweigerd: verkeerde magic %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Header geweigerd: onbekend model %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Header geweigerd: controlesom %1, som %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Header geweigerd: grootte %1, maximaal %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Header geweigerd: geen geheugen voor %1 bytes.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Wachten op antwoord van de receiver</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Pakket %1 van %2 wordt verzonden</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Even wachten, de receiver slaat op</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Verbonden, wachten tot de receiver de header opvraagt</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Header wordt verzonden</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Wachten tot de receiver de header aanneemt</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Header geweigerd, wordt opnieuw verzonden</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Pakket %1 van %2 geweigerd, wordt opnieuw verzonden</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Overdracht wordt beëindigd</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>De receiver beëindigt de overdracht met een fout</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>De receiver heeft de header %1 keer geweigerd.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Op %1 heeft binnen %2 s geen receiver geantwoord.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>De receiver heeft de header %1 keer geweigerd en de overdracht beëindigd.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>De receiver heeft niet op de header geantwoord: hij heeft hem geweigerd en de overdracht beëindigd.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>De receiver vraagt geen pakketten meer op; %1 zou het volgende zijn.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>De receiver heeft niet geantwoord op %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>De receiver heeft het laatste pakket aangenomen, maar de overdracht niet beëindigd.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, nog %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD reageert niet: probeer de overdracht opnieuw.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Overdracht mislukt.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Overdracht met succes voltooid.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Er loopt al een overdracht.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Geheugenfout!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Staat de receiver aan, in de downloadmodus en aan deze kabel?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>pakket %1 van %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Daarna: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Pakket %1 is %2 keer achter elkaar geweigerd.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>De receiver antwoordde %3 keer %1 in plaats van %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>De receiver antwoordde %1 in plaats van %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>De receiver antwoordde %4 keer %1 in plaats van %2 voor %3.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>De receiver antwoordde %1 in plaats van %2 voor %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>De verbinding is niet open.</translation>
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
        <translation>Freq: %1 MHz, Sym: %2, Pol: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 gelijk (%2 gewijzigd), %3 toegevoegd, %4 vervallen (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behouden</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>overgenomen</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>weggelaten</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Samenvatting: satellieten %1 bijgewerkt, %2 toegevoegd, %3 niet bijgewerkt; transponders %4, %5 overgeslagen</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>De update kan niet worden toegepast: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Kan %1 niet openen.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>De van de receiver ontvangen lijst bevat fouten: %1.

Toch openen?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Toch openen</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Niet openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>het bestond nog niet bij het lezen</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>het bevat nu %L1 bytes, bij het lezen %L2</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>het bevat evenveel bytes als bij het lezen, maar andere</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>de bytes zijn dezelfde als bij het lezen, maar het is opnieuw geschreven</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Ontvangen van receiver</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>IRD-bestanden (*.ird);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 is op de schijf gewijzigd (%2) sinds Velmor2 het heeft gelezen: %3.

Bij opslaan wordt die versie vervangen door dit document.</translation>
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
        <translation>“%1” is geen http://- of https://-adres.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>de server kondigt %1 bytes aan, meer dan de %2 die van een lijst maximaal worden gelezen.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>de lijst is groter dan de %1 die maximaal worden gelezen.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>de server antwoordde %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>de server heeft de verbinding na %1 bytes gesloten, voordat de hele lijst binnen was.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>het is niet meer te openen (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>de kopie is niet te openen</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>het bevat dezelfde database als deze wijzigingen</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>het verschilt van deze wijzigingen in %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 is niet correct afgesloten. De wijzigingen in %1 van %2 herstellen?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 is sindsdien gewijzigd op de schijf (%2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Er kan geen herstelkopie worden bewaard in %1: %2

Niet-opgeslagen wijzigingen gaan verloren als Velmor2 niet correct wordt afgesloten.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Naar het begin</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Naar het einde</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Naar positie...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Op satelliet, dan frequentie</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Op service-ID</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Gecodeerde als laatste</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Zoals weergegeven</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Naar transponder verplaatsen...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Zoeken (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Zendernaam wijzigen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>De lijst toont de rijen gesorteerd op %1, niet in hun volgorde: verplaatsen staat uit. “Sorteren” &gt; “Zoals weergegeven” maakt dit de volgorde; klik op de kolomkop tot de pijl verdwijnt om de volgorde weer te tonen.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Zendernummer van de eerste geselecteerde zender:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Naar positie</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symboolsnelheid</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Gecodeerd</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Leeftijdsgrens</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Favorietengroepen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Van receiver ontvangen</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Naar receiver verzenden</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB van %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, nog %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, nog %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
