<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Nelze uložit %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Nelze uložit %1: %2. Soubor %1 zůstal beze změny.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>soubor nelze zkontrolovat</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>nepodařilo se projít jeho symbolické odkazy</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>nepodařilo se přečíst jeho symbolický odkaz</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>není zadán žádný soubor</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Nelze uložit %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>název označuje složku</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>zápis selhal</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>nepodařilo se nastavit oprávnění</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>nepodařilo se zapsat data na disk</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>kontrola zapsaného souboru selhala</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Nelze uložit %1: %2. Soubor %1 nebyl vytvořen.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>zavření souboru selhalo</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>ukládání bylo přerušeno</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>v jeho složce nelze vytvořit dočasný soubor</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>nahrazení souboru selhalo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>O programu Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 verze %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Vývojáři Velmor2</translation>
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
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Odebráno</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (přesunuto: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (otevřeno)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Rozdíly</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondéry</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Pořadí TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Pořadí rádií</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Skupiny oblíbených</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>přidaná položka %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>odebraná položka %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>přesunutá položka %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Žádné rozdíly</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnání</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Kanály uvedené víckrát (zaškrtnutý kanál skupiny zůstane, ostatní kanály zaškrtnuté skupiny se odstraní):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Skupiny duplicit</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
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
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Co se odstraní</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Odstranit duplicity</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Skupina %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (spolu se shodnými ze skupiny %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Tentýž kanál</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Pravděpodobně tentýž kanál</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Žádný kanál není uveden víckrát.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Zaškrtnuto skupin: %1 (celkem %2): odstraní se %3 a jejich místa v seznamech a skupinách oblíbených zaujmou ponechané kanály.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Hledání duplicit</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n skupina</numerusform>
            <numerusform>%n skupiny</numerusform>
            <numerusform>%n skupin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Vytvořit nový dokument
Nový</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otevřít existující dokument
Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Uložit aktivní dokument
Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Uložit aktivní dokument pod novým názvem
Uložit jako</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Porovnat s...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Vypsat rozdíly databáze oproti souboru</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Převzít pořadí a o&amp;blíbené z...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Převzít ze souboru pořadí TV a rozhlasových kanálů a skupiny oblíbených</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Přijaté &amp;z přijímače...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Otevřít jeden ze seznamů uchovaných při příjmu z přijímače</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Exportovat kanály do CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Zapsat kanály seznamu do souboru CSV
Exportovat</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importovat kanály z CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Převzít změny ze souboru CSV do kanálů seznamu
Importovat</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>&amp;Aktualizovat transpondéry ze satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Aktualizovat transpondéry satelitů ze souboru satellites.xml nebo ze zveřejněného seznamu</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Exportovat seznam do P&amp;DF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Zapsat seznam jako tištěnou tabulku do souboru PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Exportovat seznam do &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Zapsat seznam jako tabulku do webové stránky</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Vytisknout seznam z databáze
Tisk</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>&amp;Náhled tisku...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Zobrazit stránky, na které se seznam vytiskne
Náhled tisku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Ukončit aplikaci; nabídne uložení dokumentů
Konec</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Vrátit zpět poslední akci
Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Opakovat naposledy vrácenou akci
Opakovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Smazat výběr
Smazat</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Vybrat všechny řádky seznamu
Vybrat vše</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Najít...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Najít kanály v seznamu podle názvu
Najít</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>N&amp;ahoru</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Posunout každý vybraný kanál o jedno místo nahoru</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Do&amp;lů</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Posunout každý vybraný kanál o jedno místo dolů</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Na začát&amp;ek</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Přesunout vybrané kanály na začátek seznamu</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Na &amp;konec</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Přesunout vybrané kanály na konec seznamu</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Na &amp;pozici...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Přesunout vybrané kanály na zadané číslo kanálu</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Najít &amp;duplicity...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Vypsat kanály, které databáze obsahuje víckrát, a odstranit ostatní ze skupiny</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Odstranit nepoužívané &amp;transpondéry...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Odstranit transpondéry, které nepoužívá žádný kanál, a satelity, kterým žádný transpondér nezůstal</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>&amp;Hromadné přejmenování...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Najít a nahradit v mnoha názvech najednou, s náhledem</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Vyjmout výběr a vložit jej do schránky
Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Zkopírovat výběr do schránky
Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Vložit obsah schránky
Vložit</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Další podokno</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Přepnout na další podokno okna
Další podokno</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Předchozí podokno</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Přepnout zpět na předchozí podokno okna
Předchozí podokno</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Zobrazit nebo skrýt panel nástrojů
Panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový řádek</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Zobrazit nebo skrýt stavový řádek
Stavový řádek</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Zprávy...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Znovu zobrazit zprávy stavového řádku
Zprávy</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Odeslat do přijímače</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Přijmout z přijímače</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Nastavení portu</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Uchovat zálohu .bak souboru, který uložení nahradí</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>První uložení přes soubor během spuštění uchová nahrazovaný soubor jako NÁZEV.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;O programu Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zobrazit informace o programu, číslo verze a autorská práva
O programu</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Přidat satelit</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Smazat satelit</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Přidat transpondér</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Smazat transpondér</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Upravit transpondér</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Přidat kanál</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Smazat kanál</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Odeslat/přijmout</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>Nedávný soubor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otevřít tento dokument</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Panel nabídek</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Další tlačítka panelu nástrojů</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Opakovat: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opakovat: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Kopii přijatého seznamu se nepodařilo uchovat: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Kopie přijatého seznamu je uložena v %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Nejdřív přijmout</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Odeslat hned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Odeslání nahradí seznam v přijímači a v tomto spuštění z něj nebyl přijat žádný seznam, jehož kopii by bylo možné uchovat.

Nejdřív přijmout seznam přijímače, aby se uchovala jeho kopie?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>Po&amp;drobnosti</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Zobrazit seznamy stránky Skupina/Kanál jako tabulky se sloupci
Podrobnosti</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Zatím žádné zprávy.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Přesun na transpondér</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Přesunout %1 na zvolený transpondér:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satelit</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondér</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Přesunout</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Znak stupně ° se počítá jako dva znaky.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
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
        <translation>LNB horní</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB dolní</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Údaje satelitu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzál</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp</translation>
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
        <translation>Zap</translation>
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
        <translation>Vybrán</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondéry</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Přejmenovat satelit</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Přesunout na satelit...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Název satelitu</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Frekv. </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Sym. rychlost</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polariz.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satelit</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Znak stupně ° se počítá jako dva znaky.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 a %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> (a s nimi: %1)</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> (a s ním: %1)</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Smazat %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Smazat transpondér %1 %2 %3 (%4)%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Smazat %1 (%2)%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Přesun na satelit</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satelit pro zvolené (%1) i s jejich kanály:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satelit/Transpondér</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Není žádný satelit k aktualizaci.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondér</numerusform>
            <numerusform>%n transpondéry</numerusform>
            <numerusform>%n transpondérů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n položka oblíbených</numerusform>
            <numerusform>%n položky oblíbených</numerusform>
            <numerusform>%n položek oblíbených</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelit</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Kanál si ponechá svůj typ: seznam, do kterého by patřil, je plný.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Rádio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Všechny kanály</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Volně šířené</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kódované</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Mimo oblíbené</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Všechny satelity</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Skupina oblíbených</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ZÁMEK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Věk. limit</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Jazyk zvuku</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Teletext</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID služby</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>POUŽÍT</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Odebráno ze skupiny: %1 (%2).</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Přesunuto: %1 na %2 (%3).</translation>
    </message>
    <message>
        <source>program</source>
        <translation>kanál</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> a jeho záznam v 1 skupině oblíbených</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> a jeho záznamy ve skupinách oblíbených (%1)</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>skupina oblíbených</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Vyberte kanály v levém seznamu</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Přidáno do skupiny: %1 (%2)</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; přeskočeno (již ve skupině): %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; nepřidáno: %1, skupina je plná</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Název již existuje</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Smazat: %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Odebrat %1 ze skupiny (%2)?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Smazat %1 i s jejich záznamy ve skupinách oblíbených?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Seznam TV/rádií</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Hledat v seznamu TV/rádií</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Hledat ve skupině oblíbených</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Seřadit podle zobrazení</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Uspořádat seznam v pořadí, které ukazuje tabulka (jeden krok pro Zpět)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtr satelitů</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtr kódování</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Podrobné zobrazení</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Zobrazit oba seznamy jako tabulky se sloupci (Zobrazit &gt; Podrobnosti)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Přidat do skupiny oblíbených</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Odebrat ze skupiny oblíbených</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Odebrat ze skupiny</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Skupina/Kanál</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Není žádná skupina oblíbených. Nejprve ji vytvořte tlačítkem „Nová“.</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Není žádný transpondér, do kterého lze přidat kanál. Nejprve přidejte transpondér.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Není žádný kanál k aktualizaci.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Kanál nelze přidat: seznamy kanálů přijímače jsou plné.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> (a s ní: %n záznam)</numerusform>
            <numerusform> (a s ní: %n záznamy)</numerusform>
            <numerusform> (a s ní: %n záznamů)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Nastavení portu COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 b/s</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Čekání na přijímač</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Jak dlouho odesílání a příjem čekají na odpověď přijímače</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Všechny seznamy, jeden po druhém</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Seznam:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papír:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Informace o kanálu</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Věk. limit</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Jazyk zvuku</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ZÁMEK</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID služby</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Teletext</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Zvolený satelit nemá žádný transpondér. Zvolte pro kanál satelit s transpondérem.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opak.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>Přijato %1 KB. Tlačítko OK otevře seznam v editoru.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Přijaté z přijímače</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Z přijímače zatím nebyl přijat žádný seznam. Přijaté seznamy se uchovávají v %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Poslední seznamy přijaté z přijímače (%1), uložené v %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Přijaté seznamy</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Přijato</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondéry</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nelze otevřít</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Transpondér %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Satelit %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Budou odstraněny:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Záznamy k odstranění</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Také &amp;satelity, kterým nezůstane žádný transpondér (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Co se odstraní</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Každý transpondér používá nějaký kanál: není co odstranit.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Odstraní se %1 a %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Odstranění nepoužívaných transpondérů</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondér</numerusform>
            <numerusform>%n transpondéry</numerusform>
            <numerusform>%n transpondérů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelit</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Regulární výraz ($1 pro skupinu)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Ignorovat velikost písmen</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Měněné názvy</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Náhled nových názvů</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Všechny kanály</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Seznam TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Seznam rádií</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Skupina %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Nahradit &amp;čím:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>&amp;V názvech:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>V názvech</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Náhled:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Zadejte hledaný text.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Změní se %n název satelitu; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
            <numerusform>Změní se %n názvy satelitů; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
            <numerusform>Změní se %n názvů satelitů; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Změní se %n název kanálu; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
            <numerusform>Změní se %n názvy kanálů; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
            <numerusform>Změní se %n názvů kanálů; %1 z nových názvů nelze uložit (červeně), proto nelze nic přejmenovat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>Změní se %n název satelitu.</numerusform>
            <numerusform>Změní se %n názvy satelitů.</numerusform>
            <numerusform>Změní se %n názvů satelitů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>Změní se %n název kanálu.</numerusform>
            <numerusform>Změní se %n názvy kanálů.</numerusform>
            <numerusform>Změní se %n názvů kanálů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Hromadné přejmenování</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Uplynulo</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Odhad</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opak.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Odezva</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Odesl.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Pakety</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frekvence (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol. rychlost</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svislá</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovná</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarizace</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Informace o transpondéru</translation>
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
        <translation>&amp;Otevřít soubor...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Adresa seznamu</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Adresa, ze které tlačítko Stáhnout seznam stahuje</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Stáhnout...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Zrušit stahování</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Otevřete soubor satellites.xml nebo stáhněte zveřejněný seznam.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Přidat satelity ze seznamu, které v databázi chybí</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Převzít &amp;i transpondéry DVB-S2 (tyto přijímače ladí DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satelity a transpondéry, které se změní</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satelit a transpondéry</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>nebo z:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Otevřít satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Seznamy transpondérů (*.xml);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Stahuje se %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Stažená data nelze použít.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Stahování selhalo.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Seznam se nepodařilo stáhnout: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Stahování bylo zrušeno.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: satelitů %2, transpondérů %3</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Stále zobrazeno: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Přeskočené transpondéry seznamu (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Vymazat transpondéry, které už v seznamu nejsou</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; spolu s nimi zmizí %2 a %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Aktualizaci nelze použít: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Aktualizace transpondérů ze satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondér</numerusform>
            <numerusform>%n transpondéry</numerusform>
            <numerusform>%n transpondérů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n položka oblíbených</numerusform>
            <numerusform>%n položky oblíbených</numerusform>
            <numerusform>%n položek oblíbených</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Soubor má velikost %1 B, méně než 64 B hlavičky obrazu.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 není známý model)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Hlavička udává velikost obrazu %1 B, víc než má největší obraz (%2 B).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Hlavička udává velikost obrazu %1 B, méně než %2 B modelu %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Obraz je zkrácený: hlavička ohlašuje za sebou %1 B, ale následuje jen %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Počet satelitů v bloku nastavení (%1) překračuje kapacitu modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Počet transpondérů v bloku nastavení (%1) překračuje kapacitu modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Počet kanálů v bloku nastavení (%1) překračuje kapacitu modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Počet skupin oblíbených v bloku nastavení (%1) překračuje kapacitu modelu %3 (%2).</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Skupina %1 má víc položek (%2), než kolik má míst (%3).</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Neplatné magické číslo</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Seznam kanálů</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Nepřevzato: %1, satelit %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV – v pořadí souboru: %1, nové za nimi: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Rádio – v pořadí souboru: %1, nové za nimi: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Vytvořen prázdný seznam %1 před skupinami oblíbených</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Skupina oblíbených %1: položky %2 z %3 (nahrazena)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Skupina oblíbených %1: položky %2 z %3 (nová)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Skupina oblíbených %1: ponechána</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Skupina oblíbených %1 vynechána: model nemá místo pro další skupiny</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Souhrn: nepřevzaté kanály: %1; skupiny oblíbených převzaté: %2, ponechané: %3, vynechané: %4</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... a další nepřevzaté: %1</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porovnat s</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Převzít pořadí a oblíbené z</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>žádá o spojení</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>připraven</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>spojeno</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>žádá o hlavičku</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>hlavička přijata</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>hlavička odmítnuta</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>obdržel rozhodnutí o hlavičce</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>žádá o paket</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>paket přijat</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>paket odmítnut</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>obdržel rozhodnutí o paketu</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>vše přijato</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>končí s chybou</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>konec potvrzen</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>nečekaný bajt (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>neznámý sloupec %1 (platné jsou sloupce, které zapisuje export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>sloupec „%1“ je uveden dvakrát</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>k nalezení kanálů je potřeba sloupec „key“, nebo sloupce „satellite“ a „service_id“</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>skupina oblíbených, do které se kanál přidává, by obsahovala víc než %1 kanálů</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>přidává kanál, ale tabulka kanálů modelu je plná</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>přidává kanál, ale seznam TV modelu je plný</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>přidává kanál, ale seznam rádií modelu je plný</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>skupina oblíbených</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>skupině oblíbených %1 odpovídá více skupin (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>skupina oblíbených %1 obsahuje znak, který přijímač nemůže uložit (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>název skupiny oblíbených %1 má v bajtech délku %2, víc než %3, kolik pojme název skupiny</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>skupinu oblíbených %1 nelze vytvořit: soubor žádá nové skupiny (%2) a databáze jich už obsahuje %3 z %4, na které má model místo</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>chybí klíč</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>neznámý klíč %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, a service_id %1 není číslo od 0 do 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, a žádný kanál nemá satelit %1 a ID služby %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, a satelit %2 a ID služby %3 má více kanálů (%1)</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, a není ani transpondér %1, do kterého by se kanál přidal</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, a transpondérů %2 je více (%1)</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>soubor neobsahuje řádek záhlaví</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>žádný řádek neuvádí seznam, který soubor obsahuje (jeho sloupec list je prázdný): zvolte seznam, do kterého se má importovat</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>soubor obsahuje seznam %1 (podle sloupce list), ne %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>soubor obsahuje seznam %1, ale %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>seznam %1 není all, tv, radio ani group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>seznam „%1“ není seznam „%3“ z řádku %2: soubor obsahuje jen jeden seznam</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>obsahuje polí: %1, záhlaví: %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>kanál není v seznamu %1, který import mění</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 neodpovídá symbolové rychlosti transpondéru (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>nový TV kanál patří do seznamu TV, ne do seznamu %1, který import mění</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>nový rádiový kanál patří do seznamu rádií, ne do seznamu %1, který import mění</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>přidává stejný kanál jako řádek %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>uvádí stejný kanál jako řádek %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>uvádí stejný kanál jako řádek %1, ale s jinými hodnotami</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: hodnota %2 %4, jak to udělá tabulkový procesor, který buňku čte jako číslo nebo datum; byl soubor CSV otevřen tak, aby se pole v uvozovkách četla jako text?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 neodpovídá hodnotě kanálu (%3): sloupce transpondéru nelze importem změnit</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>název je prázdný: kanál musí mít název</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>název %1 obsahuje znak, který přijímač nemůže uložit (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>název %1 má v bajtech délku %2, víc než %3, kolik pojme název kanálu</translation>
    </message>
    <message>
        <source>name</source>
        <translation>název</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>typ %1 není TV, RADIO ani UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 není 1 ani 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>pozice %1 není číslo</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 není číslo od 0 do %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>pole v uvozovkách není uzavřeno před koncem souboru</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>uvozovka na nesprávném místě (pole s uvozovkami nebo zalomením řádků musí být celé v uvozovkách a jeho uvozovky zdvojené)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>text UTF-16 obsahuje polovinu znaku (osamocený surogát); uložte soubor znovu jako UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>text UTF-16 končí polovinou znaku; uložte soubor znovu jako UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>bajt %1 není UTF-8, ale řádek %2 je text v UTF-8: soubor míchá dvě znakové sady; uložte jej znovu jako UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>soubor má %1 bajtů, víc než %2 MB, které smí mít CSV seznamu kanálů; nenačte se</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>soubor je text v UTF-32, který se nenačítá; uložte jej jako UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>soubor vypadá jako text v UTF-16 bez značky pořadí bajtů (BOM); uložte jej jako UTF-8 (nebo jako UTF-16 se značkou)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>soubor začíná „%1“, tedy značkou pořadí bajtů UTF-8 přečtenou jako text ve Windows-1252: program, který jej uložil, četl CSV v nesprávné znakové sadě (i „%2“ se změnilo na „%3“); otevřete v něm CSV jako UTF-8 („Unicode (UTF-8)“) a uložte jej znovu</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>ztratila úvodní nuly</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>se změnila na číslo</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>se změnila na datum</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>není načtena žádná databáze</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>databáze má skupin: %1, takže skupina %2 neexistuje</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>ponechány</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>smazány</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>odebrány ze skupiny seznamu</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>načteno: %1, použito: %2, přeskočeno: %3; v CSV chybí: %4, chybějící jsou %5; změněno: %6, přesunuto: %7, přidáno: %8, vytvořeno: %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n řádek</numerusform>
            <numerusform>%n řádky</numerusform>
            <numerusform>%n řádků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n kanál seznamu</numerusform>
            <numerusform>%n kanály seznamu</numerusform>
            <numerusform>%n kanálů seznamu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n skupina oblíbených</numerusform>
            <numerusform>%n skupiny oblíbených</numerusform>
            <numerusform>%n skupin oblíbených</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Zadejte méně znaků (nejvýše %1).</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (o %3 výš)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (o %3 níž)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n místo</numerusform>
            <numerusform>%n místa</numerusform>
            <numerusform>%n míst</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: přidáno %2, odebráno %3, změněno %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Souhrn: %1; %2; %3; přesunuto: TV %4, rádio %5; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satelity</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondéry</translation>
    </message>
    <message>
        <source>services</source>
        <translation>kanály</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>skupiny</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, řada x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, řada x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satelit</numerusform>
            <numerusform>%1 satelity</numerusform>
            <numerusform>%1 satelitů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transpondér</numerusform>
            <numerusform>%1 transpondéry</numerusform>
            <numerusform>%1 transpondérů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 rádio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondéry</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Převzetí pořadí a oblíbených</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Aktualizace transpondérů</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Smazání satelitu</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Smazání transpondéru</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Smazání kanálu</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Odebrání z oblíbených</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Přidání satelitu</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Úprava transpondéru</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Přidání transpondéru</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Přidání kanálu</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Přidání do oblíbených</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidání skupiny</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Smazání skupiny</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Přejmenování skupiny</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Přesun v oblíbených</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Řazení</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Odstranění duplicit</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Změna satelitu</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Změna kanálu</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Hromadné přejmenování</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Odstranění nepoužívaných transpondérů</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Import kanálů</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Toto je soubor otevřené databáze: export by jej nahradil. Nic nebylo zapsáno; zvolte jiný název.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Všechny kanály v pořadí tabulky (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Seznam TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Seznam rádií</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Skupina %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 „%2“ (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Seznam obsažený v souboru (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>všechny kanály</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>seznam TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>seznam rádií</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>skupina %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>skupina %1 „%2“</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 kanál seznamu v souboru %1 chybí:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>V souboru %2 chybí kanály seznamu (%1):</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Smazat jej z databáze?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Smazat je z databáze?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Exportovat kanály do CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importovat kanály z CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>Soubor %1 obsahuje jiný seznam (%2). Přesto jej importovat do zvoleného (%3)?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Soubor %1 nelze importovat:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>Některé řádky souboru %3 nelze importovat (%1 z %2):
%4

Importovat ostatní řádky?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>Soubor %1 importován (%2): %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Tyto názvy mohl změnit tabulkový procesor:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Databáze %1 (řada %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Databázi nelze uložit jako model %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Model %1 nezachová celou tuto databázi:
%2

Uložit jako model %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Odebrat jej ze seznamu (%1)?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Odebrat je ze seznamu (%1)?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Kanály seznamu, které soubor vynechává, zůstávají zachovány, protože byly přeskočeny řádky.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>tabulka skupin</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>tabulka kanálů</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>tabulka transpondérů</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>tabulka satelitů</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>blok nastavení</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>sekce doplňkových slov</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transpondér odkazuje na neexistující satelit</numerusform>
            <numerusform>%n transpondéry odkazují na neexistující satelit</numerusform>
            <numerusform>%n transpondérů odkazuje na neexistující satelit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n kanál odkazuje na neexistující transpondér</numerusform>
            <numerusform>%n kanály odkazují na neexistující transpondér</numerusform>
            <numerusform>%n kanálů odkazuje na neexistující transpondér</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n položka oblíbených odkazuje na neexistující kanál</numerusform>
            <numerusform>%n položky oblíbených odkazují na neexistující kanál</numerusform>
            <numerusform>%n položek oblíbených odkazuje na neexistující kanál</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n položka oblíbených opakuje kanál, který už skupina obsahuje</numerusform>
            <numerusform>%n položky oblíbených opakují kanál, který už skupina obsahuje</numerusform>
            <numerusform>%n položek oblíbených opakuje kanál, který už skupina obsahuje</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>nesouhlasí slovo CRC (%1)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Není načtena žádná databáze: do %1 nebylo nic uloženo.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Uložit změněná pole (%1)?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 bez názvu</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Tento seznam neobsahuje žádné kanály.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Všechny kanály</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Seznam TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Seznam rádií</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Skupina %1 „%2“</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Databáze neobsahuje žádné kanály.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbolová rychlost</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID služby</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ZÁMEK</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Věk</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Všechny seznamy</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 kanál</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>Kanály: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (pokračování)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · přijímač %2 · vytištěno %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>hledaný text není v UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>hledaný text je prázdný</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>text náhrady není v UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>regulární výraz nelze zkompilovat: %1 (u znaku %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>název není v UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>regulární výraz trvá u tohoto názvu příliš dlouho</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>náhradu nelze provést: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>náhradu nelze provést</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Přijímač nemůže v názvu uložit znak „%1“.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Seznam se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Exportovat seznam do PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Exportovat seznam do HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Webové stránky (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satelit</numerusform>
            <numerusform>%Ln satelity</numerusform>
            <numerusform>%Ln satelitů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transpondér</numerusform>
            <numerusform>%Ln transpondéry</numerusform>
            <numerusform>%Ln transpondérů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln kanál</numerusform>
            <numerusform>%Ln kanály</numerusform>
            <numerusform>%Ln kanálů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln přesun v seznamu</numerusform>
            <numerusform>%Ln přesuny v seznamu</numerusform>
            <numerusform>%Ln přesunů v seznamu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln skupina oblíbených</numerusform>
            <numerusform>%Ln skupiny oblíbených</numerusform>
            <numerusform>%Ln skupin oblíbených</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>znakové zařízení</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokové zařízení</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>jiný než soubor</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 není běžný soubor (typ: %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>skupina %1 neexistuje</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>nový název je prázdný</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>nový název obsahuje znak „%1“, který přijímač nemůže uložit</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>nový název je delší než jeho pole (%1 bajtů)</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nový název</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Nelze uložit</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo adresář neexistuje</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>nejde o sériovou linku</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>používá jej jiný program</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: přístup odepřen. Přidejte se do skupiny „%2“ (sudo usermod -aG %2 $USER) a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: chyba při otevírání!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>takový port COM neexistuje: k dispozici jsou COM1 až COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Spojení ztraceno: %1 se odpojil</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Spojení ztraceno: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: program na druhém konci spojení zavřel.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Nebyl odpojen adaptér?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Přijímač přestal vysílat a nedokončil %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Přijímač přestal odpovídat (poslední byl %1).</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Všechny pakety dorazily; přijímač nepotvrdil konec.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Na %1 nezačal do %2 s vysílat žádný přijímač.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Příjem paketu %1 z %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Paket %1 z %2 poškozen, žádá se znovu</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Všechny pakety dorazily, přenos se ukončuje</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Čeká se, až přijímač začne vysílat</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Žádost o hlavičku</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Příjem hlavičky</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Hlavička přijata</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Hlavička odmítnuta, žádá se znovu</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Hlavička odmítnuta %1×: chybné magické číslo %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Hlavička odmítnuta: neznámý model %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Hlavička odmítnuta: kontrolní součet %1, součet %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Hlavička odmítnuta: velikost %1, nejvýše %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Hlavička odmítnuta: chybí paměť pro %1 B.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Čeká se na odpověď přijímače</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Odesílání paketu %1 z %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Počkejte, přijímač ukládá</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Připojeno, čeká se, až přijímač požádá o hlavičku</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Odesílání hlavičky</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Čeká se, až přijímač převezme hlavičku</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Hlavička odmítnuta, odesílá se znovu</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Paket %1 z %2 odmítnut, odesílá se znovu</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Ukončování přenosu</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Přijímač ukončuje přenos s chybou</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Přijímač odmítl hlavičku %1×.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Na %1 do %2 s neodpověděl žádný přijímač.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Přijímač odmítl hlavičku %1× a ukončil přenos.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Přijímač na hlavičku neodpověděl: odmítl ji a ukončil přenos.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Přijímač přestal žádat o pakety; další byl %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Přijímač neodpověděl na %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Přijímač převzal poslední paket a neukončil přenos.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, zbývá %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD neodpovídá: opakujte přenos.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Přenos selhal.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Přenos úspěšně dokončen.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Přenos už probíhá.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Chyba přidělení paměti!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Je přijímač zapnutý, v režimu stahování a připojený k tomuto kabelu?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>paket %1 z %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Potom: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Paket %1 odmítnut %2× za sebou.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Přijímač odpověděl %1 místo %2, a to %3×.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Přijímač odpověděl %1 místo %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Přijímač odpověděl %1 místo %2 na %3, a to %4×.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Přijímač odpověděl %1 místo %2 na %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Linka není otevřena.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Frekvence: %1 MHz, sym. rychlost: %2, polarizace: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>stejné: %1 (změněné: %2), přidané: %3, zaniklé: %4 (%5), DVB-S2: %6 (%7)</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>smazány</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>ponechány</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>převzaty</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>vynechány</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Souhrn: satelity – aktualizováno %1, přidáno %2, neaktualizováno %3; transpondéry – %4, přeskočeno %5</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Aktualizaci nelze použít: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 nelze otevřít.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Seznam přijatý z přijímače obsahuje chyby: %1.

Přesto jej otevřít?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Přesto otevřít</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Neotevírat</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>při čtení neexistoval</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>nyní má %L1 B, při čtení měl %L2 B</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>velikost je stejná jako při čtení, ale obsah jiný</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>obsah je stejný jako při čtení, ale soubor byl znovu zapsán</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Uložit změny v %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Přijato z přijímače</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Soubory IRD (*.ird);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>Soubor %1 byl změněn na disku (v %2) od chvíle, kdy jej Velmor2 načetl: %3.

Uložením se verze na disku nahradí tímto dokumentem.</translation>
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
        <translation>„%1“ není adresa http:// ani https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>server ohlašuje %1 B, víc než limit %2, do kterého se seznam čte.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>seznam je větší než limit %1, do kterého se čte.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>server odpověděl %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>server ukončil spojení po %1 B, než dorazil celý seznam.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>už jej nelze otevřít (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>kopii nelze otevřít</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>obsahuje stejnou databázi jako tyto změny</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>od těchto změn se liší: %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 nebyl řádně ukončen. Obnovit změny v %1 z %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

Soubor %1 byl mezitím změněn na disku (v %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Kopii pro obnovení nelze uchovávat v %1: %2

Pokud Velmor2 neskončí řádně, neuložené změny se ztratí.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n kanál</numerusform>
            <numerusform>%n kanály</numerusform>
            <numerusform>%n kanálů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Na pozici...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Smazat kanál</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Podle názvu</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Podle satelitu, pak frekvence</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Podle ID služby</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Kódované nakonec</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Podle zobrazení</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Přesunout na transpondér...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Hledat (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Přejmenovat kanál</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Seznam ukazuje řádky seřazené podle sloupce „%1“, ne v jejich pořadí: přesuny jsou vypnuté. „Seřadit“ &gt; „Podle zobrazení“ z tohoto řazení udělá pořadí; klepání na záhlaví, dokud nezmizí šipka, opět ukáže pořadí.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Číslo pozice prvního vybraného kanálu:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Přesun na pozici</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolová rychlost</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID služby</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kódovaný</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčený</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Věk. limit</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Skupiny oblíbených</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Přijmout z přijímače</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Odeslat do přijímače</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 b/s)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB z %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, zbývá %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, zbývá %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
