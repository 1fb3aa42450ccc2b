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
        <source>Move &amp;Up</source>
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
        <source>Find &amp;Duplicates...</source>
        <translation>Najít &amp;duplicity...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Vypsat kanály, které databáze obsahuje víckrát, a odstranit ostatní ze skupiny</translation>
    </message>
    <message>
        <source>Remove Unused &amp;Transponders...</source>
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
        <source>and </source>
        <translation>a </translation>
    </message>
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
