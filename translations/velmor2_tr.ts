<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>%1 kaydedilemiyor: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>%1 kaydedilemiyor: %2. %1 olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>dosyası incelenemiyor</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>sembolik bağlantılarının izlenmesi başarısız oldu</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>sembolik bağlantısının okunması başarısız oldu</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>dosya adı verilmedi</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>ad bir klasörü gösteriyor</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>yazma başarısız oldu</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>izinlerinin ayarlanması başarısız oldu</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>verilerin diske yazılması başarısız oldu</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>yazılan dosyanın incelenmesi başarısız oldu</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>%1 kaydedilemiyor: %2. %1 oluşturulmadı.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>kapatma başarısız oldu</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>kaydetme kesintiye uğradı</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>klasöründe geçici dosya oluşturulamıyor</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>eski dosyanın yenisiyle değiştirilmesi başarısız oldu</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Velmor2 Hakkında :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 Sürüm %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Telif Hakkı (C) 2026 Velmor2 geliştiricileri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Added</source>
        <translation>Eklenen</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Kaldırılan</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değişen</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (%2 taşınan)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (açık)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Farklar</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>TV sırası</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Radyo sırası</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favori grupları</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>eklenen üye %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>kaldırılan üye %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>taşınan üye %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Fark yok</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştırma</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>Birden çok kez bulunan &amp;kanallar (bir grubun işaretli üyesi kalır; işaretli bir grubun diğer üyeleri kaldırılır):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Yinelenen kanal grupları</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Kanal</translation>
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
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Kaldırılacaklar</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Yinelenenleri Kaldır</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Grup %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (&quot;Aynı kanal&quot; grubu %2 ile)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Aynı kanal</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Büyük olasılıkla aynı kanal</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Hiçbir kanal birden çok kez bulunmuyor.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>%2 içinden %1 işaretli: %3 kaldırılacak; listelerdeki ve favori gruplarındaki yerlerini korunan kanallar alacak.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n grup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir belge oluştur
Yeni</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Var olan bir belgeyi aç
Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Etkin belgeyi kaydet
Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Etkin belgeyi yeni bir adla kaydet
Farklı Kaydet</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Ka&amp;rşılaştır...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Veritabanının bir dosyaya göre farklarını listele</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>&amp;Sırayı ve Favorileri Dosyadan Al...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Bir dosyadaki TV ve radyo sırasını ve favori gruplarını al</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Alıcıdan Alınan &amp;Listeler...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Bir alıcıdan yapılan alımlardan saklanan listelerden birini aç</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>Kanalları CSV Olarak &amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Bir listenin kanallarını CSV dosyasına yaz
Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>Kanalları CSV&apos;den İç&amp;e Aktar...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Bir CSV dosyasındaki değişiklikleri bir listenin kanallarına aktar
İçe Aktar</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>satellites.xml&apos;den &amp;Transponderleri Güncelle...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Uyduların transponderlerini bir satellites.xml dosyasından veya yayımlanan listeden güncelle</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Listeyi &amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Bir listeyi basılı tablo olarak PDF dosyasına yaz</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Listeyi &amp;HTML Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Bir listeyi tablo olarak bir web sayfasına yaz</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Veritabanının bir listesini yazdır
Yazdır</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Baskı &amp;Önizleme...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Bir listenin basılacağı sayfaları göster
Baskı Önizleme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Uygulamadan çık; belgelerin kaydedilip kaydedilmeyeceğini sorar
Çıkış</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Son işlemi geri al
Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Geri alınan son işlemi yinele
Yinele</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Seçimi sil
Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Listenin tüm satırlarını seç
Tümünü Seç</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Bul...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Listede ada göre kanal bul
Bul</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Y&amp;ukarı Taşı</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Seçili her kanalı bir sıra yukarı taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Seçili her kanalı bir sıra aşağı taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>En &amp;Üste Taşı</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Seçili kanalları listenin başına taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>&amp;En Alta Taşı</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Seçili kanalları listenin sonuna taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>&amp;Konuma Taşı...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Seçili kanalları bir kanal numarasına taşı</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Yi&amp;nelenenleri Bul...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Veritabanında birden çok kez bulunan kanalları listele ve bir gruptaki diğerlerini kaldır</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Kullanılmayan Trans&amp;ponderleri Kaldır...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Hiçbir kanalın kullanmadığı transponderleri ve transponderi kalmayan uyduları kaldır</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Toplu Yeniden A&amp;dlandır...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Birçok adda aynı anda, önizlemeyle bul ve değiştir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Seçimi kes ve Pano&apos;ya koy
Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Seçimi kopyala ve Pano&apos;ya koy
Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Pano içeriğini ekle
Yapıştır</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Sonraki Bölme</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pencerenin sonraki bölmesine geç
Sonraki Bölme</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Önceki Bölme</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Pencerenin önceki bölmesine geri dön
Önceki Bölme</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç Çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Araç çubuğunu göster veya gizle
Araç Çubuğunu Aç/Kapat</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Durum çubuğunu göster veya gizle
Durum Çubuğunu Aç/Kapat</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Mesajlar...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Durum çubuğunun mesajlarını yeniden göster
Mesajlar</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Alıcıdan Al</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Port Ayarı</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Kaydetmenin Üzerine Yazdığı Dosyanın .bak Kopyasını Sakla</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Bir oturumda bir dosyanın üzerine yapılan ilk kaydetme, yerine geçtiği dosyayı AD.bak olarak saklar</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>Velmor2 &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Program bilgilerini, sürüm numarasını ve telif hakkını göster
Hakkında</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uydu Sil</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder Sil</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Kanal Sil</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Gönder/Al</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>BÜYÜK</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>KAYDIR</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Son Kullanılan Dosya</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi aç</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menü Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Diğer Araç Çubuğu Düğmeleri</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Alınan listenin kopyası saklanamadı: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Alınan listenin bir kopyası şurada saklanıyor: %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Önce Al</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>Şimdi &amp;Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Gönderme, alıcıdaki listenin yerine geçer ve bu oturumda alıcıdan saklanacak bir liste alınmadı.

Bir kopyası saklansın diye önce alıcının listesi alınsın mı?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>Ayrın&amp;tılar</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Grup/Kanal listelerini sütunlu tablolar olarak göster
Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Mesajlar</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Henüz mesaj yok.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Transpondere Taşı</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Taşınacak %1 için transponder seçin:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Uydu</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>T&amp;aşı</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Derece işareti ° iki karakter sayılır.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>DiSEqC Portu</translation>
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
        <translation>LNB Yüksek</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB Düşük</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Uydu Bilgisi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Üniversal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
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
        <translation>Açık</translation>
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
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Uyduyu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Uyduya Taşı...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Frekans </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>uydu</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Derece işareti ° iki karakter sayılır.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 ve %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> (bağlı %1 ile birlikte)</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> (bağlı %1 ile birlikte)</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 silinsin mi?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>%4 üzerindeki %1 %2 %3 transponderi%5 silinsin mi?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>%2 üzerindeki %1%3 silinsin mi?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Uyduya Taşı</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Seçilen %1 için uydu (kanallarıyla birlikte):</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Uydu/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Güncellenecek uydu yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n favori grubu üyesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Kanal türünü koruyor: gideceği liste dolu.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radyo</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Favorilerde olmayan</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tüm uydular</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Favori Grubu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Adlandır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>KİLİT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Yaş Sınırı</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Ses Dili</translation>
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
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>GÜNCELLE</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>%1 şuradan çıkarıldı: %2.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>%1, %3 uydusundaki %2 transponderine taşındı.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>kanal</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> (1 favori grubundaki kaydıyla birlikte)</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> (%1 favori grubundaki kayıtlarıyla birlikte)</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>favori grubu</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Önce soldaki listeden kanal seçin.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 şuraya eklendi: %2</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; zaten içinde olan %1 kanal atlandı</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; %1 kanal eklenmedi, grup dolu</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Bu ad zaten var</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>%1%2 silinsin mi?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>%1, %2 içinden çıkarılsın mı?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>%1, favori gruplarındaki kayıtlarıyla birlikte silinsin mi?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>TV/Radyo Listesi</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>TV/Radyo Listesinde Bul</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Favori Grubunda Bul</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Gösterildiği Gibi Sırala</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Listeyi tablonun gösterdiği sıraya koy (tek geri alma adımı)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Uydu Filtresi</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Şifreleme Filtresi</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Ayrıntılı Görünüm</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Her iki listeyi sütunlu tablolar olarak göster (Görünüm &gt; Ayrıntılar)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Favori Grubuna Ekle</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Favori Grubundan Çıkar</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Gruptan Çıkar</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Grup/Kanal</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Favori grubu yok. Önce &quot;Ekle&quot; ile bir grup ekleyin.</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Kanal eklenebilecek bir transponder yok. Önce bir transponder ekleyin.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Güncellenecek kanal yok.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Kanal eklenemiyor: alıcının kanal listeleri dolu.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> (%n kaydıyla birlikte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>COM Port Ayarı</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Bekleme süresi</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Gönderme ve almada alıcının yanıtının ne kadar bekleneceği</translation>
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
        <translation>Tüm listeler, art arda</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Kâğıt:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Kanal Bilgisi</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Yaş Sınırı</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Ses Dili</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>KİLİT</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Seçilen uyduda transponder yok. Kanal için transponderi olan bir uydu seçin.</translation>
    </message>
</context>
<context>
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tekr.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB alındı. Tamam, listeyi düzenleyicide açar.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Alıcıdan Alınan Listeler</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Henüz bir alıcıdan liste alınmadı. Alınan listeler şurada saklanır: %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Bir alıcıdan alınan son %1 liste (%2 içinde saklanıyor):</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Alınan Listeler</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Alınma tarihi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>açılamıyor</translation>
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
        <translation>Uydu %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Bunlar kaldırılacak:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Kaldırılacak kayıtlar</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Transponderi kalmayan &amp;uydular da (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Kaldırılacaklar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Her transponder en az bir kanal taşıyor: kaldırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>%1 ve %2 kaldırılacak.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Kullanılmayan Transponderleri Kaldır</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Düzenli ifade (bir grup için $1)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>Büyük/küçük &amp;harfi yok say</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Değişen adlar</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Yeni adların önizlemesi</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV listesi</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radyo listesi</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grup %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Bul:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;Şununla değiştir:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>Şunların &amp;adlarında:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Şunların adlarında</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Önizleme:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Aranacak metni yazın.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n uydu adı değişiyor; yeni adlardan %1 tanesi saklanamıyor (kırmızı), bu yüzden hiçbir şey yeniden adlandırılamıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n kanal adı değişiyor; yeni adlardan %1 tanesi saklanamıyor (kırmızı), bu yüzden hiçbir şey yeniden adlandırılamıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n uydu adı değişiyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n kanal adı değişiyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Toplu Yeniden Adlandır</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Geçen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Giden</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Top.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Bayt</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Paket</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frekans (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Transponder Bilgisi</translation>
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
        <translation>&amp;Dosya Aç...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Listenin adresi</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>İndir düğmesinin listeyi aldığı adres</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>İ&amp;ndir...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>İndirmeyi İptal Et</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Bir satellites.xml dosyası açın veya yayımlanan listeyi indirin.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>Listede olup veritabanında olmayan uyduları &amp;ekle</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>DVB-S2 transponderlerini de &amp;al (bu alıcılar DVB-S alır)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Değişen uydular ve transponderler</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Uydu ve transponderler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>veya şuradan:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>satellites.xml Aç</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Transponder listeleri (*.xml);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>%1 indiriliyor ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>İndirilen dosya kullanılamıyor.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>İndirme başarısız oldu.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Liste indirilemedi: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 uydu, %3 transponder</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Hâlâ gösterilen: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Listenin atlanan transponderleri (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>Listede artık bulunmayan transponderleri &amp;sil</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; bunlarla birlikte %2 ve %3 de gider)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Güncelleme uygulanamıyor: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>satellites.xml&apos;den Transponderleri Güncelle</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n favori grubu üyesi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Dosya %1 bayt içeriyor; bu, bir imaj başlığının 64 baytından az.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 bilinen bir model değil)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Başlık %1 baytlık bir imaj boyutu bildiriyor; bu, en büyük imajdan (%2 bayt) fazla.</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Başlık %1 baytlık bir imaj boyutu bildiriyor; bu, %3 modelinin %2 baytından az.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>İmaj eksik: başlık, başlıktan sonra %1 bayt bildiriyor, ancak yalnızca %2 bayt geliyor.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Ayar bloğu %1 uydu içeriyor; bu, %3 modelinin yer ayırdığı %2 uydudan fazla.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Ayar bloğu %1 transponder içeriyor; bu, %3 modelinin yer ayırdığı %2 transponderden fazla.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Ayar bloğu %1 kanal içeriyor; bu, %3 modelinin yer ayırdığı %2 kanaldan fazla.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Ayar bloğu %1 favori grubu içeriyor; bu, %3 modelinin yer ayırdığı %2 favori grubundan fazla.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Grup %1, %2 üye içeriyor; bu, grubun %3 üyelik yerinden fazla.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Geçersiz sihirli sayı</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Kanal Listesi</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Aktarılmadı: %2 üzerindeki %1 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 kanal kaynak dosyanın sırasıyla, arkalarında %2 yeni kanal</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radyo: %1 kanal kaynak dosyanın sırasıyla, arkalarında %2 yeni kanal</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Favori gruplarının önünde boş %1 listesi oluşturuldu</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Favori grubu %1: %3 üyeden %2 tanesi (değiştirildi)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Favori grubu %1: %3 üyeden %2 tanesi (yeni)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Favori grubu %1: korundu</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Favori grubu %1 çıkarıldı: modelde daha fazla grup için yer yok</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Özet: %1 kanal aktarılmadı; %2 favori grubu aktarıldı, %3 korundu, %4 çıkarıldı</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... ve aktarılmayan %1 öğe daha</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Karşılaştırılacak Dosya</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Sıra ve Favorilerin Alınacağı Dosya</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>bağlantı istiyor</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>hazır</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlandı</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>başlığı istiyor</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>başlık kabul edildi</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>başlık reddedildi</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>başlık kararını aldı</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>paket istiyor</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>paket kabul edildi</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>paket reddedildi</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>paket kararını aldı</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>her şey alındı</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>hatayla bitiriyor</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>bitiş onaylandı</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>beklenmedik bir bayt (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>bilinmeyen sütun %1 (sütunlar, export-csv komutunun yazdığı sütunlardır)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; sütunu iki kez verilmiş</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>kanalları bulmak için bir &quot;key&quot; sütunu ya da &quot;satellite&quot; ve &quot;service_id&quot; sütunları gerekir</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>katıldığı favori grubu %1 kanal sınırını aşacak</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>bir kanal ekliyor, ancak modelin kanal tablosu dolu</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>bir kanal ekliyor, ancak modelin TV listesi dolu</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>bir kanal ekliyor, ancak modelin radyo listesi dolu</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>favori grubu</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>favori grubu %1, %2 gruba karşılık geliyor</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>favori grubu %1, alıcının saklayamadığı bir karakter içeriyor (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>favori grubu %1, %2 bayt uzunluğunda; bu, bir grup adının alabildiği %3 bayttan fazla</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>favori grubu %1 oluşturulamıyor: dosya %2 yeni grup istiyor ve veritabanı, modelin yer ayırdığı %4 gruptan %3 tanesini zaten içeriyor</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>anahtar yok</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>bilinmeyen anahtar %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, ayrıca service_id değeri %1, 0 ile 65535 arasında bir sayı değil</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, ayrıca uydusu %1 ve Servis ID&apos;si %2 olan bir kanal yok</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, ayrıca uydusu %2 ve Servis ID&apos;si %3 olan %1 kanal var</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, kanalın eklenebileceği bir %1 transponderi de yok</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, ayrıca %1 transponder %2 ile eşleşiyor</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>dosyada başlık satırı yok</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>hiçbir satır dosyanın içerdiği listeyi belirtmiyor (list sütunu boş): içe aktarılacak listeyi belirtin</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>dosya %1 listesini içeriyor (list sütununa göre), %2 listesini değil</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>dosya %1 listesini içeriyor, ancak %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>%1 listesi all, tv, radio veya group:N değil</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>&quot;%1&quot; listesi, satır %2 içindeki &quot;%3&quot; listesi değil: bir dosya tek bir liste içerir</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>%1 alan içeriyor, başlık satırı ise %2 alan</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>kanal, içe aktarmanın değiştirdiği %1 listesinde değil</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate değeri %1, transponderinkiyle (%2) aynı değil</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>yeni bir TV kanalı, içe aktarmanın değiştirdiği %1 listesine değil, TV listesine girer</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>yeni bir radyo kanalı, içe aktarmanın değiştirdiği %1 listesine değil, radyo listesine girer</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>satır %1 ile aynı kanalı ekliyor</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>satır %1 ile aynı kanalı belirtiyor</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>satır %1 ile aynı kanalı başka değerlerle belirtiyor</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4; hücreyi sayı ya da tarih olarak okuyan bir hesap tablosu onu böyle değiştirir; CSV, tırnak içindeki alanları metin olarak alınarak mı açıldı?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 değeri %2, kanalınkiyle (%3) aynı değil: transponder sütunları içe aktarmayla değiştirilemez</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>ad boş: bir kanalın adı olmalı</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>ad %1, alıcının saklayamadığı bir karakter içeriyor (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>ad %1, %2 bayt uzunluğunda; bu, bir kanal adının alabildiği %3 bayttan fazla</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>tür %1; TV, RADIO veya UNKNOWN değil</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 değeri %2, 1 veya 0 değil</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>konum %1 bir sayı değil</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 değeri %2, 0 ile %3 arasında bir sayı değil</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>tırnakla açılan bir alan dosyanın sonundan önce kapatılmamış</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>yanlış yerde bir tırnak işareti (tırnak işareti veya satır sonu içeren bir alan bütünüyle tırnak içine alınmalı, içindeki tırnaklar çiftlenmeli)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>UTF-16 metni yarım bir karakter içeriyor (eşi olmayan bir surrogate); dosyayı UTF-8 olarak yeniden kaydedin</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>UTF-16 metni yarım bir karakterle bitiyor; dosyayı UTF-8 olarak yeniden kaydedin</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>bayt %1 UTF-8 değil, ancak satır %2 UTF-8 metni: dosya iki karakter kümesini karıştırıyor; dosyayı UTF-8 olarak yeniden kaydedin</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>dosya %1 bayt; bu, bir kanal listesi CSV dosyasının olabileceği en fazla %2 MB boyutundan büyük; dosya okunmaz</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>dosya UTF-32 metni ve bu kodlama okunmaz; dosyayı UTF-8 olarak kaydedin</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>dosya, bayt sırası işareti olmayan UTF-16 metni gibi görünüyor; dosyayı UTF-8 olarak (veya işaretiyle birlikte UTF-16 olarak) kaydedin</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>dosya &quot;%1&quot; ile başlıyor; bu, Windows-1252 metni olarak okunmuş UTF-8 bayt sırası işaretidir: dosyayı kaydeden program CSV&apos;yi yanlış karakter kümesiyle okumuş (bir &quot;%2&quot; da &quot;%3&quot; olmuş); CSV&apos;yi o programda UTF-8 (&quot;Unicode (UTF-8)&quot;) olarak açıp yeniden kaydedin</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>baştaki sıfırlarını kaybetti</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>sayıya dönüştü</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>tarihe dönüştü</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>veritabanı yüklenmedi</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>veritabanında %1 grup var, bu yüzden grup %2 yok</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>korundu</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>silindi</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>listenin grubundan çıkarıldı</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>%1 okundu, %2 uygulandı, %3 atlandı; %4 CSV&apos;de yok, %5; %6 değiştirildi, %7 taşındı, %8 eklendi, %9 oluşturuldu</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n satır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>listedeki %n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n favori grubu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tamsayı girin.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Lütfen en fazla %1 karakter girin.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 yukarı)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 aşağı)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n sıra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 eklendi, %3 kaldırıldı, %4 değişti</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Özet: %1; %2; %3; taşınan: %4 TV, %5 radyo; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>uydular</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponderler</translation>
    </message>
    <message>
        <source>services</source>
        <translation>kanallar</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>gruplar</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, x05 ailesi</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, x09 ailesi</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 radyo kanalı</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 / %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Sıra ve Favorileri Alma</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponderleri Güncelleme</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uydu Silme</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder Silme</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Kanal Silme</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Favorilerden Çıkarma</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekleme</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder Düzenleme</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekleme</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Kanal Ekleme</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Favorilere Ekleme</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Grup Ekleme</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Grup Silme</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Grubu Yeniden Adlandırma</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Favorilerde Taşıma</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Yinelenenleri Kaldırma</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Uydu Değiştirme</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Kanal Değiştirme</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Toplu Yeniden Adlandırma</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Kullanılmayan Transponderleri Kaldırma</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Kanalları İçe Aktarma</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Bu, açık veritabanının dosyası: dışa aktarma onun yerine geçerdi. Hiçbir şey yazılmadı; başka bir ad seçin.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Tüm kanallar, tablo sırasıyla (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV listesi</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radyo listesi</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grup %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 &quot;%2&quot; (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Dosyanın içerdiği liste (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>tüm kanallar</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>TV listesi</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>radyo listesi</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grup %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>grup %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>Listedeki 1 kanal %1 dosyasında yok:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>Listedeki %1 kanal %2 dosyasında yok:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Veritabanından silinsin mi?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Veritabanından silinsinler mi?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Kanalları CSV Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Kanalları CSV&apos;den İçe Aktar</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 dosyasının içeriği: %2. Hedef: %3. Yine de içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>%1 içe aktarılamıyor:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%3 dosyasının %2 satırından %1 tanesi içe aktarılamıyor:
%4

Diğer satırlar içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 içe aktarıldı (hedef: %2): %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Bir hesap tablosu bu adları değiştirmiş olabilir:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>%1 (%2 ailesi) veritabanı (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Veritabanı %1 modeli olarak kaydedilemiyor:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>%1 modeli bu veritabanının tamamını korumuyor:
%2

%1 modeli olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Bu kanal %1 içinden çıkarılsın mı?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Bu kanallar %1 içinden çıkarılsın mı?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Satırlar atlandığı için listenin dosyada bulunmayan kanalları korunur.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>grup tablosu</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>kanal tablosu</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>transponder tablosu</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>uydu tablosu</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>ayar bloğu</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>ek sözcük bölümü</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transponder var olmayan bir uyduyu gösteriyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n kanal var olmayan bir transponderi gösteriyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n favori grubu kaydı var olmayan bir kanalı gösteriyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n favori grubu kaydı, grubun zaten içerdiği bir kanalı yineliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>%1 için CRC sözcüğü uyuşmuyor</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Veritabanı yüklenmedi: %1 dosyasına hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>%1 değiştirilen alanlarla güncellensin mi?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>adsız %1</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Bu liste hiç kanal içermiyor.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>TV listesi</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Radyo listesi</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Grup %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Veritabanı hiç kanal içermiyor.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>KİLİT</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Tüm listeler</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 kanal</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (devam)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · alıcı %2 · yazdırma %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>aranacak metin UTF-8 değil</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>aranacak metin boş</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>yerine konacak metin UTF-8 değil</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>düzenli ifade derlenemiyor: %1 (karakter %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>ad UTF-8 değil</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>düzenli ifade bu adda çok uzun sürüyor</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>değiştirme yapılamıyor: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>değiştirme yapılamıyor</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Alıcı, &quot;%1&quot; karakterini bir adda saklayamaz.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Liste yazdırılamadı.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Baskı Önizleme</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Listeyi PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Listeyi HTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Web Sayfaları (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln liste içi taşıma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln favori grubu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>bir FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bir blok aygıtı</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>bir dosya değil</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 açılamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 normal bir dosya değil (bu %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>grup %1 yok</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>yeni ad boş</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>yeni ad, alıcının saklayamadığı &quot;%1&quot; karakterini içeriyor</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>yeni ad, %1 baytlık alanından uzun</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Saklanamaz</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>seri hat değil</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: izin reddedildi. Kendinizi &apos;%2&apos; grubuna ekleyin (sudo usermod -aG %2 $USER) ve yeniden oturum açın.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1 açma hatası!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>böyle bir COM portu yok: COM1 ile COM%1 arası</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Hat koptu: %1 bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Hat koptu: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: diğer uçtaki program hattı kapattı.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Adaptör çıkarıldı mı?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Alıcı %1 sırasında göndermeyi bıraktı.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Alıcı %1 sonrasında yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Tüm paketler geldi; alıcı bitişi onaylamadı.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>%1 üzerinde %2 sn içinde hiçbir alıcı göndermeye başlamadı.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Paket alınıyor: %1 / %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Paket %1 / %2 bozuk, yeniden isteniyor</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Tüm paketler geldi, aktarım bitiriliyor</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Alıcının göndermeye başlaması bekleniyor</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanılıyor</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Başlık isteniyor</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Başlık alınıyor</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Başlık kabul edildi</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Başlık reddedildi, yeniden isteniyor</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Başlık %1 kez reddedildi: yanlış sihirli sayı %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Başlık reddedildi: bilinmeyen model %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Başlık reddedildi: sağlama toplamı %1, hesaplanan toplam %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Başlık reddedildi: boyut %1, en fazla %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Başlık reddedildi: %1 bayt için bellek yok.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Alıcının yanıtı bekleniyor</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Paket gönderiliyor: %1 / %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Lütfen bekleyin, alıcı kaydediyor</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Bağlandı, alıcının başlığı istemesi bekleniyor</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Başlık gönderiliyor</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Alıcının başlığı kabul etmesi bekleniyor</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Başlık reddedildi, yeniden gönderiliyor</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Paket %1 / %2 reddedildi, yeniden gönderiliyor</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Aktarım bitiriliyor</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Alıcı aktarımı bir hatayla bitiriyor</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Alıcı başlığı %1 kez reddetti.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>%1 üzerinde %2 sn içinde hiçbir alıcı yanıt vermedi.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Alıcı başlığı %1 kez reddetti ve aktarımı bitirdi.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Alıcı başlığa yanıt vermedi: başlığı reddetti ve aktarımı bitirdi.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Alıcı paket istemeyi bıraktı; sıradaki %1 idi.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Alıcı %1 için yanıt vermedi.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Alıcı son paketi aldı ama aktarımı bitirmedi.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 sn kaldı</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD yanıt vermiyor: Aktarımı yeniden deneyin.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Aktarım başarısız.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Aktarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Şu anda bir aktarım sürüyor.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Bellek hatası!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Alıcı açık mı, indirme (download) modunda mı ve bu kabloya bağlı mı?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>paket %1 / %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Ardından: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Paket %1 art arda %2 kez reddedildi.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Alıcı, %2 beklenirken %1 ile yanıt verdi (%3 kez).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Alıcı, %2 beklenirken %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Alıcı, %3 için %2 beklenirken %1 ile yanıt verdi (%4 kez).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Alıcı, %3 için %2 beklenirken %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Hat açık değil.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Frekans: %1 MHz, Sembol oranı: %2, Polarizasyon: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 eşleşti (%2 değişti), %3 eklendi, %4 listeden çıktı (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>silindi</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>korundu</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>alındı</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>dışarıda bırakıldı</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Özet: uydular: %1 güncellendi, %2 eklendi, %3 güncellenmedi; transponderler: %4, %5 atlandı</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Güncelleme uygulanamıyor: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 açılamıyor.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Alıcıdan alınan listede hatalar var: %1.

Yine de açılsın mı?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Yine de Aç</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Açma</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>okunduğunda orada değildi</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>şu an %L1 bayt içeriyor, okunduğunda %L2 bayttı</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>okunduğundaki kadar bayt içeriyor, ama baytlar farklı</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>baytları okunanlarla aynı, ama dosya yeniden yazılmış</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine Yaz</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 üzerindeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Alıcıdan alınan</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>IRD Dosyaları (*.ird);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1, Velmor2 tarafından okunduğundan beri diskte değiştirildi (%2): %3.

Kaydetme, o sürümün yerine bu belgeyi yazar.</translation>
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
        <translation>&quot;%1&quot; bir http:// veya https:// adresi değil.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>sunucu %1 bayt bildiriyor; bu, bir listenin okunduğu üst sınırdan (%2) fazla.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>liste, okunduğu üst sınırdan (%1) büyük.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>sunucu %1 %2 yanıtını verdi.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>sunucu, listenin tamamı gelmeden %1 bayttan sonra bağlantıyı kapattı.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>artık açılmıyor (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>kopya açılmıyor</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>bu değişikliklerle aynı veritabanını içeriyor</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>bu değişikliklerden %1 açısından farklı</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 düzgün kapanmadı. %1 üzerindeki %2 tarihli değişiklikler geri yüklensin mi?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 o zamandan beri diskte değiştirildi (%2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>%1 içinde kurtarma kopyası saklanamıyor: %2

Velmor2 düzgün kapanmazsa kaydedilmemiş değişiklikler kaybolur.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En Üste Taşı</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>En Alta Taşı</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Konuma Taşı...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Kanal Sil</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Ada Göre</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Uyduya, Sonra Frekansa Göre</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Servis ID&apos;ye Göre</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Şifreliler Sona</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Gösterildiği Gibi</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Transpondere Taşı...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Bul (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Kanalı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Liste satırlarını kendi sırasında değil, %1 sütununa göre sıralı gösteriyor: taşıma kapalı. &quot;Sırala&quot; &gt; &quot;Gösterildiği Gibi&quot; bu sırayı kalıcı yapar; başlığa oku kaybolana kadar tıklamak sırayı yeniden gösterir.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Seçili ilk kanalın kanal numarası:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Konuma Taşı</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Yaş Sınırı</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Favori Grupları</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Alıcıdan Al</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Alıcıya Gönder</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB / %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 sn kaldı</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, %1 dk %2 sn kaldı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
