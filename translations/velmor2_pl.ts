<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Nie można zapisać %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Nie można zapisać %1: %2. Plik %1 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>nie można sprawdzić pliku</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>nie udało się podążyć za dowiązaniami symbolicznymi</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>nie udało się odczytać dowiązania symbolicznego</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>nazwa wskazuje na folder</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>nie udało się ustawić uprawnień</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>nie udało się zapisać danych na dysk</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>nie udało się sprawdzić zapisanego pliku</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Nie można zapisać %1: %2. Plik %1 nie został utworzony.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>zamknięcie nie powiodło się</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>zapisywanie zostało przerwane</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>nie można utworzyć pliku tymczasowego w jego folderze</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>nie udało się zastąpić pliku</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>O programie Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2, wersja %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Twórcy programu Velmor2</translation>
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
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Po&amp;równaj z...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Wyświetla różnice między bazą danych a plikiem</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Przejmij kolejność i &amp;ulubione z...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Przejmuje z pliku kolejność kanałów TV i radiowych oraz grupy ulubionych</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>&amp;Listy pobrane z odbiornika...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Otwiera jedną z list zachowanych przy pobieraniu z odbiornika</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Eksportuj kanały do CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Zapisuje kanały listy do pliku CSV
Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importuj kanały z CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Przenosi zmiany z pliku CSV do kanałów listy
Importuj</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Aktualizuj &amp;transpondery z satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Aktualizuje transpondery satelitów z pliku satellites.xml lub z opublikowanej listy</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Eksportuj listę do &amp;PDF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Zapisuje listę jako drukowaną tabelę do pliku PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Eksportuj listę do &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Zapisuje listę jako tabelę na stronie WWW</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Drukuje listę z bazy danych
Drukuj</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Podgląd &amp;wydruku...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Pokazuje strony, na których zostanie wydrukowana lista
Podgląd wydruku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka program; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofa ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponawia ostatnio cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Usuwa zaznaczone elementy
Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Zaznacza wszystkie wiersze listy
Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Wyszukuje kanały na liście według nazwy
Znajdź</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Przesuwa każdy zaznaczony kanał o jedno miejsce w górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Przesuwa każdy zaznaczony kanał o jedno miejsce w dół</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Przesuń na &amp;sam początek</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Przesuwa zaznaczone kanały na początek listy</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Przesuń na sam &amp;koniec</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Przesuwa zaznaczone kanały na koniec listy</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Przesuń na p&amp;ozycję...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Przesuwa zaznaczone kanały na podany numer kanału</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Znajdź dup&amp;likaty...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Wyświetla kanały, które występują w bazie danych więcej niż raz, i usuwa pozostałe z grupy</translation>
    </message>
    <message>
        <source>Remove Unused &amp;Transponders...</source>
        <translation>Usuń nieużywane &amp;transpondery...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Usuwa transpondery, których nie używa żaden kanał, oraz satelity, którym nie pozostał żaden transponder</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Zmień nazwy &amp;masowo...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Wyszukuje i zamienia tekst w wielu nazwach naraz, z podglądem</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wycina zaznaczenie i umieszcza je w Schowku
Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuje zaznaczenie i umieszcza je w Schowku
Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstawia zawartość Schowka
Wklej</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Następny panel</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Przechodzi do następnego panelu okna
Następny panel</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Poprzedni panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wraca do poprzedniego panelu okna
Poprzedni panel</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Pokazuje lub ukrywa pasek narzędzi
Przełącz pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Pokazuje lub ukrywa pasek stanu
Przełącz pasek stanu</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Komunikaty...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Ponownie pokazuje komunikaty paska stanu
Komunikaty</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Wyślij do odbiornika</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Pobierz z odbiornika</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Ustawienia portu</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Przy zapisie zachowuj zastępowany plik jako .bak</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Pierwszy zapis na istniejący plik w trakcie sesji zachowuje zastępowany plik jako NAZWA.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;O programie Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Wyświetla informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usuń satelitę</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Wyślij/Pobierz</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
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
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwiera ten dokument</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Więcej przycisków paska narzędzi</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Nie udało się zachować kopii pobranej listy: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Kopia pobranej listy została zachowana w %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Najpierw pobierz</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Wyślij teraz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Brak komunikatów.</translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Ustawienia portu COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 b/s</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Czas oczekiwania</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Jak długo wysyłanie i pobieranie czekają na odpowiedź odbiornika</translation>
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
        <translation>Wszystkie listy, jedna po drugiej</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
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
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Powt.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>Pobrano %1 KB. OK otwiera listę w edytorze.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Pobrane z odbiornika</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Nie pobrano jeszcze żadnej listy z odbiornika. Pobrane listy są przechowywane w %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Ostatnie listy pobrane z odbiornika (%1), przechowywane w %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Pobrane listy</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Pobrano</translation>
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
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie można otworzyć</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prognoza</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Powt.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysł.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Cał.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Bajt</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Pakiety</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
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
        <translation>&amp;Otwórz plik...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Adres listy</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Adres, z którego przycisk Pobierz pobiera listę</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Pobierz...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Otwórz plik satellites.xml lub pobierz opublikowaną listę.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Dodaj satelity z listy, których nie ma w bazie danych</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Uwzględnij też transpondery DVB-S&amp;2 (te odbiorniki obsługują DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satelity i transpondery, które się zmieniają</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satelita i transpondery</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>lub z:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Otwórz satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Listy transponderów (*.xml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Pobieranie %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Pobranych danych nie można użyć.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Nie udało się pobrać listy: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Pobieranie zostało anulowane.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1 – satelity: %2, transpondery: %3</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Nadal wyświetlane: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Pominięte transpondery z listy (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Usuń transpondery, których lista już nie zawiera</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; wraz z nimi znikną: %2 i %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Nie można zastosować aktualizacji: %1.</translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Plik ma rozmiar %1 B, mniej niż 64 B nagłówka obrazu.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 nie jest znanym modelem)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Nagłówek podaje rozmiar obrazu %1 B, więcej niż największy obraz (%2 B).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Nagłówek podaje rozmiar obrazu %1 B, mniej niż %2 B modelu %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Obraz jest niekompletny: nagłówek zapowiada %1 B po nagłówku, a następuje tylko %2 B.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Liczba satelitów w bloku ustawień (%1) przekracza pojemność modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Liczba transponderów w bloku ustawień (%1) przekracza pojemność modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Liczba kanałów w bloku ustawień (%1) przekracza pojemność modelu %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Liczba grup ulubionych w bloku ustawień (%1) przekracza pojemność modelu %3 (%2).</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Grupa %1 ma więcej pozycji (%2) niż miejsc (%3).</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Nieprawidłowa liczba magiczna</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Lista kanałów</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... oraz nieprzeniesione pozostałe: %1</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Przejmij kolejność i ulubione z</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wprowadź liczbę całkowitą z zakresu od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Maksymalna liczba znaków: %1.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, rodzina x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, rodzina x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satelita</numerusform>
            <numerusform>%1 satelity</numerusform>
            <numerusform>%1 satelitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transponder</numerusform>
            <numerusform>%1 transpondery</numerusform>
            <numerusform>%1 transponderów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, kanały: %3 TV + %4 radio</translation>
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
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Przejęcie kolejności i ulubionych</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Aktualizacja transponderów</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usunięcie satelity</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usunięcie transpondera</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Usunięcie kanału</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Usunięcie z ulubionych</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodanie satelity</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodanie transpondera</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Dodanie kanału</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Dodanie do ulubionych</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Dodanie grupy</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Usunięcie grupy</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Zmiana nazwy grupy</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Przesunięcie w ulubionych</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Usunięcie duplikatów</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Zmiana satelity</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Zmiana kanału</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Masowa zmiana nazw</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Usunięcie nieużywanych transponderów</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Import kanałów</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>To jest plik otwartej bazy danych: eksport by go zastąpił. Nic nie zapisano; wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Wszystkie kanały, w kolejności tabeli (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista radiowa</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 „%2” (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Lista zawarta w pliku (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>wszystkie kanały</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>lista TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>lista radiowa</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupa %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>grupa %1 „%2”</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 kanał z listy nie występuje w pliku %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>Kanały z listy, których nie ma w pliku %2 (%1):</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Usunąć ten kanał z bazy danych?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Usunąć te kanały z bazy danych?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Eksportuj kanały do CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importuj kanały z CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>Plik %1 zawiera: %2. Mimo to zaimportować do listy docelowej (%3)?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Nie można zaimportować pliku %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>Nie można zaimportować %1 z %2 wierszy pliku %3:
%4

Zaimportować pozostałe wiersze?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>Zaimportowano plik %1 (lista: %2): %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Arkusz kalkulacyjny mógł zmienić te nazwy:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Baza danych %1 (rodzina %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Nie można zapisać bazy danych jako modelu %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Model %1 nie zachowuje całej zawartości tej bazy danych:
%2

Zapisać jako model %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Usunąć ten kanał z tej listy (%1)?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Usunąć te kanały z tej listy (%1)?</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>tabela grup</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>tabela kanałów</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>tabela transponderów</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>tabela satelitów</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>blok ustawień</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>sekcja dodatkowych słów</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transponder wskazuje satelitę, który nie istnieje</numerusform>
            <numerusform>%n transpondery wskazują satelitę, który nie istnieje</numerusform>
            <numerusform>%n transponderów wskazuje satelitę, który nie istnieje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n kanał wskazuje transponder, który nie istnieje</numerusform>
            <numerusform>%n kanały wskazują transponder, który nie istnieje</numerusform>
            <numerusform>%n kanałów wskazuje transponder, który nie istnieje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n pozycja grupy ulubionych wskazuje kanał, który nie istnieje</numerusform>
            <numerusform>%n pozycje grup ulubionych wskazują kanał, który nie istnieje</numerusform>
            <numerusform>%n pozycji grup ulubionych wskazuje kanał, który nie istnieje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n pozycja grupy ulubionych powtarza kanał, który grupa już zawiera</numerusform>
            <numerusform>%n pozycje grup ulubionych powtarzają kanał, który grupa już zawiera</numerusform>
            <numerusform>%n pozycji grup ulubionych powtarza kanał, który grupa już zawiera</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>słowo CRC nie zgadza się: %1</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Nie wczytano bazy danych: do pliku %1 nic nie zapisano.</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Ta lista nie zawiera kanałów.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista radiowa</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Grupa %1 „%2”</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Baza danych nie zawiera kanałów.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Prędkość symbolowa</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOKADA</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Wszystkie listy</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 kanał</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>Kanały: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (ciąg dalszy)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · odbiornik %2 · wydrukowano %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Odbiornik nie może zapisać znaku „%1” w nazwie.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Nie udało się wydrukować listy.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Eksportuj listę do PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Eksportuj listę do HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Strony WWW (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satelita</numerusform>
            <numerusform>%Ln satelity</numerusform>
            <numerusform>%Ln satelitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transponder</numerusform>
            <numerusform>%Ln transpondery</numerusform>
            <numerusform>%Ln transponderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln kanał</numerusform>
            <numerusform>%Ln kanały</numerusform>
            <numerusform>%Ln kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln przesunięcie na liście</numerusform>
            <numerusform>%Ln przesunięcia na liście</numerusform>
            <numerusform>%Ln przesunięć na liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln grupa ulubionych</numerusform>
            <numerusform>%Ln grupy ulubionych</numerusform>
            <numerusform>%Ln grup ulubionych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>inny niż plik</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 nie jest zwykłym plikiem (typ: %2).</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>używany przez inny program</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: odmowa dostępu. Dodaj siebie do grupy &apos;%2&apos; (sudo usermod -aG %2 $USER) i zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: błąd otwarcia!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>nie ma takiego portu COM: dostępne są COM1 do COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Utracono połączenie: rozłączenie na %1</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Utracono połączenie: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: program po drugiej stronie zamknął połączenie.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Czy odłączono adapter?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Odbiornik przestał wysyłać w trakcie: %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Odbiornik przestał odpowiadać po: %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Odebrano wszystkie pakiety; odbiornik nie potwierdził zakończenia.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Na porcie %1 żaden odbiornik nie zaczął wysyłać w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Odbieranie pakietu %1 z %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Pakiet %1 z %2 uszkodzony, ponowne żądanie</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Odebrano wszystkie pakiety, kończenie transmisji</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Oczekiwanie, aż odbiornik zacznie wysyłać</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Żądanie nagłówka</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Odbieranie nagłówka</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Nagłówek przyjęty</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Nagłówek odrzucony, ponowne żądanie</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Nagłówek odrzucony (razy: %1): błędna liczba magiczna %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Nagłówek odrzucony: nieznany model %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Nagłówek odrzucony: suma kontrolna %1, suma %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Nagłówek odrzucony: rozmiar %1, maksimum %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Nagłówek odrzucony: brak pamięci na %1 B.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Oczekiwanie na odpowiedź odbiornika</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Wysyłanie pakietu %1 z %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Proszę czekać, odbiornik zapisuje dane</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Połączono, oczekiwanie na żądanie nagłówka przez odbiornik</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Wysyłanie nagłówka</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Oczekiwanie na przyjęcie nagłówka przez odbiornik</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Nagłówek odrzucony, ponowne wysyłanie</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Pakiet %1 z %2 odrzucony, ponowne wysyłanie</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Kończenie transmisji</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Odbiornik kończy transmisję z błędem</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Odbiornik odrzucił nagłówek (razy: %1).</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Na porcie %1 żaden odbiornik nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Odbiornik odrzucił nagłówek (razy: %1) i zakończył transmisję.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Odbiornik nie odpowiedział na nagłówek: odrzucił go i zakończył transmisję.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Odbiornik przestał żądać pakietów; następny byłby %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Odbiornik nie odpowiedział na %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Odbiornik przyjął ostatni pakiet, ale nie zakończył transmisji.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, pozostało %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD nie odpowiada: ponów transmisję.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Transmisja nie powiodła się.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Transmisja zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Transmisja już trwa.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Błąd przydziału pamięci!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Czy odbiornik jest włączony, w trybie pobierania i podłączony tym kablem?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>pakiet %1 z %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Następnie: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Pakiet %1 odrzucony (razy z rzędu: %2).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Odbiornik odpowiedział %1 zamiast %2 (razy: %3).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Odbiornik odpowiedział %1 zamiast %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Odbiornik odpowiedział %1 zamiast %2 (%3; razy: %4).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Odbiornik odpowiedział %1 zamiast %2 (%3).</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Połączenie nie jest otwarte.</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Nie można zastosować aktualizacji: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Lista pobrana z odbiornika zawiera błędy: %1.

Mimo to otworzyć?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Otwórz mimo to</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Nie otwieraj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>nie istniał w chwili odczytu</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>ma teraz %L1 B, w chwili odczytu miał %L2 B</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>ma tyle samo bajtów co w chwili odczytu, ale inne</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>zawiera te same bajty co w chwili odczytu, ale został ponownie zapisany</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Pobrane z odbiornika</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Pliki IRD (*.ird);;Wszystkie pliki (*)</translation>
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
        <translation>„%1” nie jest adresem http:// ani https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>serwer zapowiada %1 B, więcej niż limit odczytu listy (%2).</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>lista przekracza limit odczytu (%1).</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>serwer odpowiedział: %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>serwer zamknął połączenie po %1 B, zanim nadeszła cała lista.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>and </source>
        <translation>i </translation>
    </message>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>nie daje się już otworzyć (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>nie można otworzyć kopii</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>zawiera tę samą bazę danych co te zmiany</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>różni się od tych zmian (%1)</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 nie został poprawnie zamknięty. Przywrócić zmiany w %1 z %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

Plik %1 został od tego czasu zmieniony na dysku (%2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Pobierz z odbiornika</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Wyślij do odbiornika</translation>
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
        <translation>, pozostało %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, pozostało %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
