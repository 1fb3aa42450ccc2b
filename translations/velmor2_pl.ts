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
    <name>CCompareDlg</name>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmienione</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (przesunięte: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (otwarty)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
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
        <source>TV order</source>
        <translation>Kolejność TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Kolejność radiowa</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupy ulubionych</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>dodana pozycja %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>usunięta pozycja %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>przesunięta pozycja %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Brak różnic</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Kanały występujące więcej niż raz (zaznaczony element grupy zostaje zachowany; pozostałe elementy zaznaczonej grupy zostaną usunięte):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Grupy duplikatów</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Kanał</translation>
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
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Co zostanie usunięte</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Usuń duplikaty</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Grupa %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (z grupą identycznych nr %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Ten sam kanał</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Prawdopodobnie ten sam kanał</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Żaden kanał nie występuje więcej niż raz.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Zaznaczono %1 z %2. Do usunięcia: %3; ich miejsca na listach i w grupach ulubionych zajmą zachowane kanały.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n grupy</numerusform>
            <numerusform>%n grup</numerusform>
            <numerusform>%n grup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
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
        <source>Mo&amp;ve Up</source>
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
        <source>Find Dup&amp;licates...</source>
        <translation>Znajdź dup&amp;likaty...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Wyświetla kanały, które występują w bazie danych więcej niż raz, i usuwa pozostałe z grupy</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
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
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Wysłanie zastąpi listę w odbiorniku, a w tej sesji nie pobrano z niego jeszcze żadnej listy, którą można by zachować.

Najpierw pobrać listę z odbiornika, aby zachować jej kopię?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>S&amp;zczegóły</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Wyświetla listy strony Grupa/Kanał jako tabele z kolumnami
Szczegóły</translation>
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
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Przenieś na transponder</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Przenieś %1 na wybrany transponder:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satelita</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Przenieś</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Znak stopnia ° liczy się podwójnie.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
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
        <translation>LNB f. górna</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB f. dolna</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Info o satelicie</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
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
        <translation>Wł.</translation>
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
        <translation>Wybrany</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zapisz</translation>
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
        <source>Rename Satellite</source>
        <translation>Zmień nazwę satelity</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Przenieś na satelitę...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nazwa sat.</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Częst. </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symb.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satelita</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Znak stopnia ° liczy się podwójnie.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 i %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> oraz ich %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> oraz jego %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Usunąć: %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Usunąć transponder %1 %2 %3 (%4)%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Usunąć: %1 (%2)%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Przenieś na satelitę</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satelita docelowy dla wybranych (%1) wraz z ich kanałami:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satelita/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Brak satelity do zapisania.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n pozycja w grupach ulubionych</numerusform>
            <numerusform>%n pozycje w grupach ulubionych</numerusform>
            <numerusform>%n pozycji w grupach ulubionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelita</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Kanał zachowuje swój typ: lista, do której by trafił, jest pełna.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Niekodowane</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowane</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Poza ulubionymi</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Wszystkie satelity</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Grupa ulubionych</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOK.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Limit wieku</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Język audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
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
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Usunięto %1 (%2).</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Przeniesiono %1 na %2 (%3).</translation>
    </message>
    <message>
        <source>program</source>
        <translation>kanał</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> oraz jego wpis w 1 grupie ulubionych</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> oraz jego wpisy w %1 grupach ulubionych</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupa ulubionych</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Najpierw zaznacz kanały na liście po lewej.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Dodano %1 (%2)</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; pominięto już obecne: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; nie dodano: %1, grupa jest pełna</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Nazwa już istnieje</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Usunąć: %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Usunąć %1 z tej grupy (%2)?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Usunąć %1 oraz ich wpisy w grupach ulubionych?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Lista TV/Radio</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Szukaj na liście TV/Radio</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Szukaj w grupie ulubionych</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Sortuj jak wyświetlono</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Ustawia listę w kolejności wyświetlanej w tabeli (jeden krok cofania)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtr satelitów</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtr kodowania</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Widok szczegółowy</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Wyświetla obie listy jako tabele z kolumnami (Widok &gt; Szczegóły)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Dodaj do grupy ulubionych</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Usuń z grupy ulubionych</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Usuń z grupy</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Grupa/Kanał</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Brak grupy ulubionych. Najpierw dodaj grupę przyciskiem „Nowa”.</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Brak transpondera, do którego można dodać kanał. Najpierw dodaj transponder.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Brak kanału do zapisania.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Nie można dodać kanału: listy kanałów odbiornika są pełne.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> oraz jej %n wpis</numerusform>
            <numerusform> oraz jej %n wpisy</numerusform>
            <numerusform> oraz jej %n wpisów</numerusform>
        </translation>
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
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Informacje o kanale</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Limit wieku</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Język audio</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOK.</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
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
        <translation>ID usługi</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Wybrany satelita nie ma transponderów. Wybierz dla kanału satelitę z transponderem.</translation>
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
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Transponder %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Satelita %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Zostaną usunięte:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Pozycje do usunięcia</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Także &amp;satelity, którym nie pozostał żaden transponder (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Co zostanie usunięte</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Każdy transponder ma co najmniej jeden kanał: nie ma nic do usunięcia.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Zostaną usunięte: %1 i %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Usuń nieużywane transpondery</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satelita</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>Wyrażenie &amp;regularne ($1 oznacza grupę)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Ignoruj wielkość liter</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Zmienione nazwy</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Podgląd nowych nazw</translation>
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
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2”</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Zamień &amp;na:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>&amp;W nazwach:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>W nazwach</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Podgląd:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwy</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Wpisz szukany tekst.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Zmieni się %n nazwa satelity; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
            <numerusform>Zmienią się %n nazwy satelitów; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
            <numerusform>Zmieni się %n nazw satelitów; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Zmieni się %n nazwa kanału; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
            <numerusform>Zmienią się %n nazwy kanałów; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
            <numerusform>Zmieni się %n nazw kanałów; nowych nazw, których nie można zapisać (na czerwono): %1; dlatego nie można zmienić żadnej nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>Zmieni się %n nazwa satelity.</numerusform>
            <numerusform>Zmienią się %n nazwy satelitów.</numerusform>
            <numerusform>Zmieni się %n nazw satelitów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>Zmieni się %n nazwa kanału.</numerusform>
            <numerusform>Zmienią się %n nazwy kanałów.</numerusform>
            <numerusform>Zmieni się %n nazw kanałów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Zmień nazwy masowo</translation>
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
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Częstotliwość (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Prędkość symbolowa</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Informacje o transponderze</translation>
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
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Aktualizuj transpondery z satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n pozycja w grupach ulubionych</numerusform>
            <numerusform>%n pozycje w grupach ulubionych</numerusform>
            <numerusform>%n pozycji w grupach ulubionych</numerusform>
        </translation>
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
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Nie przeniesiono: %1, satelita %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV – w kolejności wzorca: %1, nowe za nimi: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio – w kolejności wzorca: %1, nowe za nimi: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Utworzono pustą listę %1 przed grupami ulubionych</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Grupa ulubionych %1: %2 z %3 pozycji (zastąpiona)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Grupa ulubionych %1: %2 z %3 pozycji (nowa)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Grupa ulubionych %1: zachowana</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Grupa ulubionych %1 pominięta: model nie ma miejsca na więcej grup</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Podsumowanie: nieprzeniesione kanały: %1; grupy ulubionych – przeniesione: %2, zachowane: %3, pominięte: %4</translation>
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
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>prosi o połączenie</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gotowy</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączony</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>żąda nagłówka</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>nagłówek przyjęty</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>nagłówek odrzucony</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>otrzymał decyzję w sprawie nagłówka</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>żąda pakietu</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>pakiet przyjęty</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>pakiet odrzucony</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>otrzymał decyzję w sprawie pakietu</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>odebrano wszystko</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>kończy z błędem</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>zakończenie potwierdzone</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>zabłąkany bajt (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>nieznana kolumna %1 (dozwolone są kolumny zapisywane przez export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>kolumna „%1” występuje dwukrotnie</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>do odnalezienia kanałów potrzebna jest kolumna „key” albo kolumny „satellite” i „service_id”</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>grupa ulubionych, do której dołącza, miałaby więcej niż %1 kanałów</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>dodaje kanał, ale tabela kanałów modelu jest pełna</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>dodaje kanał, ale lista TV modelu jest pełna</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>dodaje kanał, ale lista radiowa modelu jest pełna</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupa ulubionych</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>grupa ulubionych %1 wskazuje wiele grup (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>grupa ulubionych %1 zawiera znak, którego odbiornik nie może zapisać (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>grupa ulubionych %1 ma długość %2 B, a nazwa grupy mieści najwyżej %3 B</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>nie można utworzyć grupy ulubionych %1: plik żąda utworzenia nowych grup (%2), a baza danych zawiera już %3 z %4 grup, na które model ma miejsce</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>brak klucza</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>nieznany klucz %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, a service_id %1 nie jest liczbą od 0 do 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, a żaden kanał nie ma satelity %1 i ID usługi %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, a satelitę %2 i ID usługi %3 ma wiele kanałów (%1)</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, nie ma też transpondera %1, do którego można by go dodać</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, a %2 pasuje do wielu transponderów (%1)</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>plik nie zawiera wiersza nagłówka</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>żaden wiersz nie podaje listy zawartej w pliku (kolumna list jest pusta): wskaż listę, do której ma nastąpić import</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>plik zawiera listę %1 (według kolumny list), a nie %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>plik zawiera listę %1, ale %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>lista %1 nie jest żadną z: all, tv, radio, group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>lista „%1” to nie „%3” z wiersza %2: plik zawiera jedną listę</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>zawiera pól: %1, a nagłówek: %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>kanału nie ma na liście %1, którą zmienia import</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 nie jest zgodne z wartością transpondera (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>nowy kanał TV trafia na listę TV, a nie na listę %1, którą zmienia import</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>nowy kanał radiowy trafia na listę radiową, a nie na listę %1, którą zmienia import</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>dodaje ten sam kanał co wiersz %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>wskazuje ten sam kanał co wiersz %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>wskazuje ten sam kanał co wiersz %1, ale z innymi wartościami</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: wartość %2 %4, tak jak zmienia ją arkusz kalkulacyjny odczytujący komórkę jako liczbę lub datę; czy plik CSV otwarto z polami w cudzysłowach jako tekstem?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 nie jest zgodne z kanałem (%3): import nie może zmieniać kolumn transpondera</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>nazwa jest pusta: kanał musi mieć nazwę</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>nazwa %1 zawiera znak, którego odbiornik nie może zapisać (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>nazwa %1 ma długość %2 B, a nazwa kanału mieści najwyżej %3 B</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>typ %1 nie jest żadnym z: TV, RADIO, UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 nie jest ani 1, ani 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>pozycja %1 nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 nie jest liczbą od 0 do %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>pole w cudzysłowie nie zostało zamknięte przed końcem pliku</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>cudzysłów w niewłaściwym miejscu (pole zawierające cudzysłowy lub podziały wierszy musi być w całości ujęte w cudzysłów, a jego cudzysłowy podwojone)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>tekst UTF-16 zawiera połowę znaku (pojedynczy surogat); zapisz plik ponownie jako UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>tekst UTF-16 kończy się połową znaku; zapisz plik ponownie jako UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>bajt %1 nie jest zgodny z UTF-8, ale wiersz %2 to tekst UTF-8: plik łączy dwa zestawy znaków; zapisz go ponownie jako UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>plik ma %1 B, więcej niż %2 MB, które może mieć plik CSV listy kanałów; nie zostanie odczytany</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>plik zawiera tekst UTF-32, który nie jest odczytywany; zapisz go jako UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>plik wygląda na tekst UTF-16 bez znacznika kolejności bajtów; zapisz go jako UTF-8 (lub jako UTF-16 ze znacznikiem)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>plik zaczyna się od „%1”, czyli znacznika kolejności bajtów UTF-8 odczytanego jako tekst Windows-1252: program, który go zapisał, odczytał plik CSV w niewłaściwym zestawie znaków (także „%2” zmieniło się w „%3”); otwórz w nim plik CSV jako UTF-8 („Unicode (UTF-8)”) i zapisz go ponownie</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>straciła zera wiodące</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>stała się liczbą</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>stała się datą</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>nie wczytano bazy danych</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>baza danych ma grup: %1, więc nie ma grupy %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>zachowano</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>usunięto</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>wyjęto z grupy listy</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>odczytano %1, zastosowano %2, pominięto %3; brak w pliku CSV: %4 (%5); zmieniono %6, przeniesiono %7, dodano %8, utworzono %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n kanał z listy</numerusform>
            <numerusform>%n kanały z listy</numerusform>
            <numerusform>%n kanałów z listy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n grupę ulubionych</numerusform>
            <numerusform>%n grupy ulubionych</numerusform>
            <numerusform>%n grup ulubionych</numerusform>
        </translation>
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
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (o %3 w górę)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (o %3 w dół)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n miejsce</numerusform>
            <numerusform>%n miejsca</numerusform>
            <numerusform>%n miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1 – dodane: %2, usunięte: %3, zmienione: %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Podsumowanie: %1; %2; %3; przesunięte – TV: %4, radio: %5; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satelity</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondery</translation>
    </message>
    <message>
        <source>services</source>
        <translation>kanały</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>grupy</translation>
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
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Kanały z listy, których brak w pliku, zostają zachowane, ponieważ pominięto niektóre wiersze.</translation>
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
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Zaktualizować zmienione pola (%1)?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 bez nazwy</translation>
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
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>szukany tekst nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>szukany tekst jest pusty</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>tekst zastępczy nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>nie można skompilować wyrażenia regularnego: %1 (przy znaku %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>nazwa nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>wyrażenie regularne działa zbyt długo dla tej nazwy</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>nie można wykonać zamiany: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>nie można wykonać zamiany</translation>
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
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>nie ma grupy %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>nowa nazwa jest pusta</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>nowa nazwa zawiera „%1”, czego odbiornik nie może zapisać</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>nowa nazwa jest dłuższa niż jej pole o rozmiarze %1 B</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Nie da się zapisać</translation>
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
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Częst.: %1 MHz, SR: %2, Polar.: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>zgodne: %1 (zmienione: %2), dodane: %3, nieobecne na liście: %4 (%5), DVB-S2: %6 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>usunięte</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>zachowane</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>uwzględnione</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>nieuwzględnione</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Podsumowanie: satelity – zaktualizowane: %1, dodane: %2, niezaktualizowane: %3; transpondery – %4, pominięte: %5</translation>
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
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>Plik %1 został zmieniony na dysku (%2) po tym, jak Velmor2 go odczytał: %3.

Zapisanie zastąpi tamtą wersję tym dokumentem.</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Nie można przechowywać kopii odzyskiwania w %1: %2

Niezapisane zmiany zostaną utracone, jeśli Velmor2 nie zakończy działania prawidłowo.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przesuń na sam początek</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Przesuń na sam koniec</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Przesuń na pozycję...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Według nazwy</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Według satelity, potem częstotliwości</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Według ID usługi</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Kodowane na końcu</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Jak wyświetlono</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Przenieś na transponder...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Szukaj (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Zmień nazwę kanału</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Lista pokazuje wiersze posortowane według kolumny %1, a nie w ich kolejności: przesuwanie jest wyłączone. „Sortuj” &gt; „Jak wyświetlono” ustala tę kolejność; klikanie nagłówka, aż zniknie jego strzałka, ponownie pokazuje kolejność.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Numer kanału pierwszego zaznaczonego kanału:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Przesuń na pozycję</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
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
        <source>Symbol Rate</source>
        <translation>Prędkość symbolowa</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Limit wieku</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupy ulubionych</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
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
