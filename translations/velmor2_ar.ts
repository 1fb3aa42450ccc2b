<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>تعذّر حفظ %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>تعذّر حفظ %1: %2. بقي %1 على حاله.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>تعذّر فحص ملفه</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>فشل تتبّع روابطه الرمزية</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>فشلت قراءة رابطه الرمزي</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>لم يُحدَّد اسم ملف</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>الاسم يشير إلى مجلد</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>فشلت الكتابة</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>فشل ضبط أذوناته</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>فشل تفريغ البيانات إلى القرص</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>فشل فحص الملف المكتوب</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>تعذّر حفظ %1: %2. لم يُنشأ %1.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>فشل الإغلاق</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>انقطع الحفظ</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>تعذّر إنشاء ملف مؤقت في مجلده</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>فشل استبدال الملف</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>حول Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 الإصدار %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>حقوق النشر (C) 2026 مطوّرو Velmor2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Added</source>
        <translation>المضافة</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>المحذوفة</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>المعدّلة</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (المنقولة: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>أ: %1 (المفتوح)
ب: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>الفروق</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>ترتيب التلفاز</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>ترتيب الراديو</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>المجموعات المفضلة</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>عنصر مضاف %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>عنصر محذوف %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>عنصر منقول %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>لا توجد فروق</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>ال&amp;قنوات المدرجة أكثر من مرة (يُحتفظ بالعنصر المحدَّد في كل مجموعة، وتُزال العناصر الأخرى من كل مجموعة محدَّدة):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>مجموعات المكررات</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفاز</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>ما سيُزال</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;إزالة المكررات</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>المجموعة %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (مع مجموعة «القناة نفسها» %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>القناة نفسها</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>على الأرجح القناة نفسها</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>لا توجد قناة مدرجة أكثر من مرة.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>حُدِّد %1 من %2: ستُزال %3، وتحلّ القنوات المُبقاة محلها في القوائم والمجموعات المفضلة.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>بحث عن القنوات المكررة</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n مجموعة</numerusform>
            <numerusform>%n مجموعة</numerusform>
            <numerusform>%n مجموعتين</numerusform>
            <numerusform>%n مجموعات</numerusform>
            <numerusform>%n مجموعةً</numerusform>
            <numerusform>%n مجموعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>إنشاء مستند جديد
جديد</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>فتح مستند موجود
فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>حفظ المستند النشط
حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>حفظ المستند النشط باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;مقارنة مع...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>عرض الفروق بين قاعدة البيانات وملف</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>&amp;نقل الترتيب والمفضلة من...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>نقل ترتيب قنوات التلفاز والراديو والمجموعات المفضلة من ملف</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>القوائم ال&amp;واردة من الجهاز...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>فتح إحدى القوائم المحفوظة من عمليات الاستقبال من جهاز</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>تصدير ال&amp;قنوات كملف CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>كتابة قنوات قائمة في ملف CSV
تصدير</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;استيراد القنوات من ملف CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>تطبيق تغييرات ملف CSV على قنوات قائمة
استيراد</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>&amp;تحديث الترانسبوندرات من satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>تحديث ترانسبوندرات الأقمار من ملف satellites.xml أو من القائمة المنشورة</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>تصدير القائمة &amp;كملف PDF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>كتابة قائمة كجدول مطبوع في ملف PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>تصدير القائمة ك&amp;صفحة HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>كتابة قائمة كجدول في صفحة ويب</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>طباعة قائمة من قاعدة البيانات
طباعة</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>م&amp;عاينة الطباعة...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>عرض الصفحات التي تُطبع عليها القائمة
معاينة الطباعة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>إنهاء البرنامج، مع السؤال عن حفظ المستندات
خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>التراجع عن آخر إجراء
تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>إعادة آخر إجراء تم التراجع عنه
إعادة</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>حذف التحديد
حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>تحديد كل صفوف القائمة
تحديد الكل</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>البحث عن قنوات في القائمة حسب الاسم
بحث</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>نقل إلى الأ&amp;على</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>نقل كل قناة محددة مكانًا واحدًا إلى الأعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>نقل إلى الأ&amp;سفل</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>نقل كل قناة محددة مكانًا واحدًا إلى الأسفل</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>نقل إلى &amp;رأس القائمة</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>نقل القنوات المحددة إلى رأس القائمة</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>نقل إلى &amp;نهاية القائمة</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>نقل القنوات المحددة إلى نهاية القائمة</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>نقل إلى &amp;موضع...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>نقل القنوات المحددة إلى رقم قناة</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>بحث عن ال&amp;قنوات المكررة...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>عرض القنوات الموجودة في قاعدة البيانات أكثر من مرة، وإزالة النسخ الأخرى في مجموعة من المكررات</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>إزالة الترانسبوندرات &amp;غير المستخدمة...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>إزالة الترانسبوندرات التي لا تستخدمها أي قناة، والأقمار التي لا يبقى لها أي ترانسبوندر</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>إعادة تسمية &amp;جماعية...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>البحث والاستبدال في أسماء كثيرة دفعة واحدة، مع معاينة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>قص التحديد ووضعه في الحافظة
قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>نسخ التحديد ووضعه في الحافظة
نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>إدراج محتويات الحافظة
لصق</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>الجزء التالي</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>الانتقال إلى الجزء التالي من النافذة
الجزء التالي</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>الجزء السابق</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>العودة إلى الجزء السابق من النافذة
الجزء السابق</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>إظهار شريط الأدوات أو إخفاؤه
إظهار/إخفاء شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>إظهار شريط الحالة أو إخفاؤه
إظهار/إخفاء شريط الحالة</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;الرسائل...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>عرض رسائل شريط الحالة مرة أخرى
الرسائل</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>إرسال إلى الجهاز</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>استقبال من الجهاز</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>إعداد المنفذ</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>الاحتفاظ بنسخة ‎.bak من الملف الذي يستبدله الحفظ</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>أول حفظ فوق ملف خلال الجلسة يحتفظ بالملف الذي يستبدله باسم NAME.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;حول Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر
حول</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف قمر</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسبوندر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير ترانسبوندر</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>إرسال/استقبال</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>كبيرة</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>أرقام</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>ملف فُتح مؤخرًا</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;اللغة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>مزيد من أزرار شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع عن %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;إعادة %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>تعذّر الاحتفاظ بنسخة من القائمة المستلمة: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>حُفظت نسخة من القائمة المستلمة في %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>الاستقبال أولًا</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;إرسال الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>الإرسال يستبدل القائمة الموجودة في الجهاز، ولم تُستلم منه في هذه الجلسة أي قائمة للاحتفاظ بها.

هل تريد استقبال قائمة الجهاز أولًا حتى تُحفظ نسخة منها؟</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>ال&amp;تفاصيل</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>عرض قوائم صفحة المجموعة/القناة كجداول بأعمدة
التفاصيل</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>لا توجد رسائل بعد.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>نقل إلى ترانسبوندر</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>نقل %1 إلى الترانسبوندر المختار:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>ال&amp;قمر</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>ال&amp;ترانسبوندر</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;نقل</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 علامة الدرجة ° تُحسب حرفين.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>منفذ DiSEqC</translation>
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
        <translation>تردد LNB عالٍ</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>تردد LNB منخفض</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>معلومات القمر</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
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
        <translation>المنفذ 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>المنفذ 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>المنفذ 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>المنفذ 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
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
        <translation>محدَّد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>نقل إلى قمر...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>اسم القمر</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>التردد </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 علامة الدرجة ° تُحسب حرفين.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1، %2 و%3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> ومعها %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> ومعه %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>هل تريد حذف %1%2؟</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>هل تريد حذف الترانسبوندر %1 %2 %3 من %4%5؟</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>هل تريد حذف %1 من %2%3؟</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>نقل إلى قمر</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>القمر الذي تُنقل إليه %1 المختارة مع قنواتها:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>القمر/الترانسبوندر</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>لا يوجد قمر لتحديثه.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندران</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصران في المجموعات المفضلة</numerusform>
            <numerusform>%n عناصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصرًا في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n قمر</numerusform>
            <numerusform>%n قمر</numerusform>
            <numerusform>%n قمرين</numerusform>
            <numerusform>%n أقمار</numerusform>
            <numerusform>%n قمرًا</numerusform>
            <numerusform>%n قمر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>تحتفظ القناة بنوعها: القائمة التي كانت ستنتقل إليها ممتلئة.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>تلفاز/راديو</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>مفتوحة</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفّرة</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>خارج المفضلة</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>كل الأقمار</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>المجموعة المفضلة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>حد العمر</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>لغة الصوت</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>PID تلتكست</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>أُزيلت %1 من %2.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>نُقلت %1 إلى %2 على %3.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> مع إدخالها في مجموعة مفضلة واحدة</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> مع إدخالاتها في %1 من المجموعات المفضلة</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>المجموعة المفضلة</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>حدِّد أولًا قنوات في قائمة التلفاز/الراديو.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>أُضيفت %1 إلى %2</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>؛ وتُخطّي ما كان فيها أصلًا: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>؛ وتعذّرت إضافة %1 لامتلاء المجموعة</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>الاسم موجود مسبقًا</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>هل تريد حذف %1%2؟</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>هل تريد إزالة %1 من %2؟</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>هل تريد حذف %1 مع إدخالاتها في المجموعات المفضلة؟</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>قائمة التلفاز/الراديو</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>البحث في قائمة التلفاز/الراديو</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>البحث في المجموعة المفضلة</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>فرز كما هو معروض</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>ترتيب القائمة بالترتيب الذي يعرضه الجدول (خطوة تراجع واحدة)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>تصفية حسب القمر</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>تصفية حسب التشفير</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>عرض القائمتين كجدولين بأعمدة (عرض &gt; التفاصيل)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>إضافة إلى المجموعة المفضلة</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>إزالة من المجموعة المفضلة</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>إزالة من المجموعة</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>المجموعة/القناة</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>لا توجد مجموعة مفضلة. أضف واحدة أولًا بزر «إضافة».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>لا يوجد ترانسبوندر تُضاف إليه القناة. أضف ترانسبوندر أولًا.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>لا توجد قناة لتحديثها.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>تعذّرت إضافة القناة: قوائم القنوات في جهاز الاستقبال ممتلئة.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> ومعها %n إدخال</numerusform>
            <numerusform> ومعها %n إدخال</numerusform>
            <numerusform> ومعها %n إدخالان</numerusform>
            <numerusform> ومعها %n إدخالات</numerusform>
            <numerusform> ومعها %n إدخالًا</numerusform>
            <numerusform> ومعها %n إدخال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>إعداد منفذ COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>معدل الباود</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>مهلة انتظار الجهاز</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>المدة التي ينتظر فيها الإرسال والاستقبال ردّ الجهاز</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>كل القوائم، واحدة تلو الأخرى</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>ال&amp;قائمة:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>ال&amp;ورق:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>معلومات القناة</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>حد العمر</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>لغة الصوت</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>PID تلتكست</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>لا يوجد ترانسبوندر على القمر المختار. اختر للقناة قمرًا عليه ترانسبوندر.</translation>
    </message>
</context>
<context>
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>تم استلام %1 KB. يفتح زر «موافق» القائمة في المحرر.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>القوائم الواردة من الجهاز</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>لم تُستلم أي قائمة من جهاز بعد. تُحفظ القوائم المستلمة في %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>آخر القوائم المستلمة من جهاز (%1)، المحفوظة في %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>القوائم المستلمة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وقت الاستلام</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>يتعذّر فتحها</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>الترانسبوندر %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>القمر %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;سيُزال ما يلي:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>السجلات المراد إزالتها</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>الأ&amp;قمار التي لا يبقى لها أي ترانسبوندر أيضًا (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>ما سيُزال</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;إزالة</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>يحمل كل ترانسبوندر قناةً واحدة على الأقل: لا يوجد ما يُزال.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>ستُزال %1 و%2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>إزالة الترانسبوندرات غير المستخدمة</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندران</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n قمر</numerusform>
            <numerusform>%n قمر</numerusform>
            <numerusform>%n قمران</numerusform>
            <numerusform>%n أقمار</numerusform>
            <numerusform>%n قمرًا</numerusform>
            <numerusform>%n قمر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>تعبير &amp;نمطي ($1 لمجموعة التقاط)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>تجاهل &amp;حالة الأحرف</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>الأسماء المتغيّرة</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>معاينة الأسماء الجديدة</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>قائمة التلفاز</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>قائمة الراديو</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;بحث عن:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;استبدال بـ:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>في أ&amp;سماء:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>في أسماء</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;معاينة:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة ال&amp;تسمية</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>اكتب ما تريد البحث عنه.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>لا يتغير اسم أي قمر؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>يتغير اسم %n قمر؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>يتغير اسما %n قمرين؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n أقمار؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n قمرًا؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n قمر؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>لا يتغير اسم أي قناة؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>يتغير اسم %n قناة؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>يتغير اسما %n قناتين؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n قنوات؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n قناةً؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
            <numerusform>تتغير أسماء %n قناة؛ ولا يمكن حفظ %1 من الأسماء الجديدة (بالأحمر)، لذا لا يمكن إعادة تسمية أي شيء.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>لا يتغير اسم أي قمر.</numerusform>
            <numerusform>يتغير اسم %n قمر.</numerusform>
            <numerusform>يتغير اسما %n قمرين.</numerusform>
            <numerusform>تتغير أسماء %n أقمار.</numerusform>
            <numerusform>تتغير أسماء %n قمرًا.</numerusform>
            <numerusform>تتغير أسماء %n قمر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>لا يتغير اسم أي قناة.</numerusform>
            <numerusform>يتغير اسم %n قناة.</numerusform>
            <numerusform>يتغير اسما %n قناتين.</numerusform>
            <numerusform>تتغير أسماء %n قنوات.</numerusform>
            <numerusform>تتغير أسماء %n قناةً.</numerusform>
            <numerusform>تتغير أسماء %n قناة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>إعادة تسمية جماعية</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>المنقضي</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الكلي</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>الحزم</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>التردد (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>معلومات الترانسبوندر</translation>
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
        <translation>&amp;فتح ملف...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>عنوان القائمة</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>العنوان الذي يجلب منه «تنزيل» القائمة</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;تنزيل...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>إلغاء التنزيل</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>افتح ملف satellites.xml، أو نزّل القائمة المنشورة.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;إضافة أقمار القائمة غير الموجودة في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>&amp;ضمّ ترانسبوندرات DVB-S2 أيضًا (هذه الأجهزة تستقبل DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>الأقمار والترانسبوندرات التي ستتغير</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>القمر والترانسبوندرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>أو من:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>فتح satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>قوائم الترانسبوندرات (*.xml);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>جارٍ تنزيل %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>لا يمكن استخدام ما تم تنزيله.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>تعذّر تنزيل القائمة: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>أُلغي التنزيل.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: عدد الأقمار %2، وعدد الترانسبوندرات %3</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> لا يزال معروضًا: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>ترانسبوندرات القائمة التي تم تخطيها (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;حذف الترانسبوندرات التي لم تعد في القائمة</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1؛ ويُحذف معها %2 و%3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>تعذّر تطبيق التحديث: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>تحديث الترانسبوندرات من satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندران</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصران في المجموعات المفضلة</numerusform>
            <numerusform>%n عناصر في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصرًا في المجموعات المفضلة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>حجم الملف %1 بايت، وهو أقل من حجم ترويسة الصورة البالغ 64 بايت.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 ليس طرازًا معروفًا)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>تذكر الترويسة أن حجم الصورة %1 بايت، وهو أكبر من أكبر صورة (%2 بايت).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>تذكر الترويسة أن حجم الصورة %1 بايت، وهو أقل من حجم صورة الطراز %3 البالغ %2 بايت.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>الصورة مبتورة: تعلن الترويسة عن %1 بايت بعدها، لكن لا يليها سوى %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>عدد الأقمار في كتلة الإعدادات %1، وهو أكثر مما يتسع له الطراز %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>عدد الترانسبوندرات في كتلة الإعدادات %1، وهو أكثر مما يتسع له الطراز %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>عدد القنوات في كتلة الإعدادات %1، وهو أكثر مما يتسع له الطراز %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>عدد المجموعات المفضلة في كتلة الإعدادات %1، وهو أكثر مما يتسع له الطراز %3 (%2).</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>عدد عناصر المجموعة %1 هو %2، وهو أكثر من عدد خاناتها (%3).</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>رقم سحري غير صالح</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>لم تُنقل: %1 على %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>التلفاز: %1 بترتيب الملف المرجعي، و%2 جديدة بعدها</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>الراديو: %1 بترتيب الملف المرجعي، و%2 جديدة بعدها</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>أُنشئت القائمة الفارغة %1 قبل المجموعات المفضلة</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>المجموعة المفضلة %1: %2 من عناصرها البالغ عددها %3 (استُبدلت)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>المجموعة المفضلة %1: %2 من عناصرها البالغ عددها %3 (جديدة)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>المجموعة المفضلة %1: أُبقي عليها</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>أُسقطت المجموعة المفضلة %1: لا يتسع الطراز لمزيد من المجموعات</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>الملخص: القنوات غير المنقولة: %1؛ المجموعات المفضلة المنقولة: %2، والمُبقاة: %3، والمُسقطة: %4</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... و%1 غيرها لم تُنقل</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>نقل الترتيب والمفضلة من</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>يطلب الاتصال</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>يطلب الترويسة</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>قُبلت الترويسة</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>رُفضت الترويسة</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>تلقّى نتيجة فحص الترويسة</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>يطلب حزمة</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>قُبلت الحزمة</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>رُفضت الحزمة</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>تلقّى نتيجة فحص الحزمة</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>استُلم كل شيء</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>ينهي النقل مُبلغًا عن فشل</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>أُكِّد الإنهاء</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>بايت شارد (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>عمود غير معروف %1 (الأعمدة هي التي يكتبها export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>العمود «%1» مذكور مرتين</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>يلزم عمود «key»، أو العمودان «satellite» و«service_id»، للعثور على القنوات</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>المجموعة المفضلة التي تنضم إليها القناة ستضم أكثر من %1 قناة</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>يضيف قناة، لكن جدول القنوات في الطراز ممتلئ</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>يضيف قناة، لكن قائمة التلفاز في الطراز ممتلئة</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>يضيف قناة، لكن قائمة الراديو في الطراز ممتلئة</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>المجموعة المفضلة</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>المجموعة المفضلة %1 تشير إلى %2 من المجموعات</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>المجموعة المفضلة %1 تحتوي على حرف لا يستطيع جهاز الاستقبال حفظه (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>طول اسم المجموعة المفضلة %1 هو %2 بايت، وهذا أكثر مما يتسع له اسم المجموعة (%3)</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>لا يمكن إنشاء المجموعة المفضلة %1: يطلب الملف %2 من المجموعات الجديدة، وتحتوي قاعدة البيانات على %3 من أصل %4 يتسع لها الطراز</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>لا يوجد مفتاح</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>مفتاح غير معروف %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>، والقيمة %1 في service_id ليست رقمًا من 0 إلى 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>، ولا توجد قناة على القمر %1 بمعرّف الخدمة %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>، وعدد القنوات على القمر %2 بمعرّف الخدمة %3 هو %1</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>، ولا يوجد ترانسبوندر %1 لإضافتها إليه</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>، وعدد الترانسبوندرات المطابقة لـ%2 هو %1</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>لا يحتوي الملف على صف عناوين</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>لا يذكر أي صف القائمة التي يحتويها الملف (عمود list فارغ): حدِّد القائمة التي يُستورد إليها</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>يحتوي الملف على القائمة %1 (حسب عمود list)، لا على %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>يحتوي الملف على القائمة %1، لكن %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>القائمة %1 ليست all أو tv أو radio أو group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>القائمة «%1» ليست «%3» التي في السطر %2: يحتوي الملف على قائمة واحدة</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>عدد حقوله %1، وعدد حقول صف العناوين %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>القناة ليست في القائمة %1 التي يغيّرها الاستيراد</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>قيمة symbol_rate %1 لا تطابق قيمة الترانسبوندر (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>تُضاف قناة التلفاز الجديدة إلى قائمة التلفاز، لا إلى القائمة %1 التي يغيّرها الاستيراد</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>تُضاف قناة الراديو الجديدة إلى قائمة الراديو، لا إلى القائمة %1 التي يغيّرها الاستيراد</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>يضيف القناة نفسها التي يضيفها السطر %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>يشير إلى القناة نفسها التي يشير إليها السطر %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>يشير إلى القناة نفسها التي يشير إليها السطر %1، ولكن بقيم أخرى</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4، كما يفعل برنامج جداول بيانات يقرأ الخلية كرقم أو تاريخ؛ هل فُتح ملف CSV مع قراءة حقوله التي بين علامات الاقتباس كنص؟</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>القيمة %2 في %1 ليست قيمة القناة (%3): لا يمكن للاستيراد تغيير أعمدة الترانسبوندر</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>الاسم فارغ: تحتاج القناة إلى اسم</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>الاسم %1 يحتوي على حرف لا يستطيع جهاز الاستقبال حفظه (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>طول الاسم %1 هو %2 بايت، وهذا أكثر مما يتسع له اسم القناة (%3)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>النوع %1 ليس TV أو RADIO أو UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>القيمة %2 في %1 ليست 1 أو 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>الموضع %1 ليس رقمًا</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>القيمة %2 في %1 ليست رقمًا من 0 إلى %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>حقل مفتوح بعلامة اقتباس لم يُغلق قبل نهاية الملف</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>علامة اقتباس في غير مكانها (الحقل الذي يحتوي على علامات اقتباس أو فواصل أسطر يجب أن يوضع كله بين علامتي اقتباس، مع مضاعفة علامات الاقتباس التي فيه)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>يحتوي نص UTF-16 على نصف حرف (وحدة surrogate منفردة)؛ احفظ الملف من جديد بترميز UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>ينتهي نص UTF-16 بنصف حرف؛ احفظ الملف من جديد بترميز UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>البايت %1 ليس من UTF-8، لكن السطر %2 نص بترميز UTF-8: يخلط الملف بين مجموعتَي محارف؛ احفظه من جديد بترميز UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>حجم الملف %1 بايت، وهذا أكثر من %2 MB، وهو أقصى حجم لملف CSV لقائمة قنوات؛ لن يُقرأ</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>الملف نص بترميز UTF-32، وهذا الترميز لا يُقرأ؛ احفظه بترميز UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>يبدو الملف نصًا بترميز UTF-16 بلا علامة ترتيب البايتات؛ احفظه بترميز UTF-8 (أو بترميز UTF-16 مع العلامة)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>يبدأ الملف بـ«%1»، وهي علامة ترتيب البايتات في UTF-8 مقروءةً كنص Windows-1252: قرأ البرنامج الذي حفظه ملف CSV بمجموعة محارف خاطئة (وصار «%2» أيضًا «%3»)؛ افتح ملف CSV في ذلك البرنامج بترميز UTF-8 («Unicode (UTF-8)») ثم احفظه من جديد</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>فقد أصفاره البادئة</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>صار رقمًا</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>صار تاريخًا</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>لم تُحمَّل أي قاعدة بيانات</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>عدد المجموعات في قاعدة البيانات %1، فلا توجد مجموعة %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>أُبقيت</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>حُذفت</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>أُخرجت من مجموعة القائمة</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>قُرئ %1، وطُبّق %2، وتُخطّي %3؛ %4 غير موجودة في ملف CSV، و%5؛ تغيّرت %6، ونُقلت %7، وأُضيفت %8، وأُنشئت %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n صف</numerusform>
            <numerusform>%n صف</numerusform>
            <numerusform>%n صفان</numerusform>
            <numerusform>%n صفوف</numerusform>
            <numerusform>%n صفًا</numerusform>
            <numerusform>%n صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n قناة من القائمة</numerusform>
            <numerusform>%n قناة من القائمة</numerusform>
            <numerusform>%n قناتان من القائمة</numerusform>
            <numerusform>%n قنوات من القائمة</numerusform>
            <numerusform>%n قناةً من القائمة</numerusform>
            <numerusform>%n قناة من القائمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n مجموعة مفضلة</numerusform>
            <numerusform>%n مجموعة مفضلة</numerusform>
            <numerusform>%n مجموعتان مفضلتان</numerusform>
            <numerusform>%n مجموعات مفضلة</numerusform>
            <numerusform>%n مجموعةً مفضلةً</numerusform>
            <numerusform>%n مجموعة مفضلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>الرجاء إدخال عدد صحيح بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>الرجاء ألا يتجاوز عدد الأحرف %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 إلى الأعلى)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 إلى الأسفل)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n مكان</numerusform>
            <numerusform>%n مكان</numerusform>
            <numerusform>%n مكانان</numerusform>
            <numerusform>%n أماكن</numerusform>
            <numerusform>%n مكانًا</numerusform>
            <numerusform>%n مكان</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: المضافة %2، والمحذوفة %3، والمعدّلة %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>الملخص: %1؛ %2؛ %3؛ المنقولة: %4 تلفاز و%5 راديو؛ %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>services</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>المجموعات</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>، عائلة x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>، عائلة x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 قمر</numerusform>
            <numerusform>%1 قمر</numerusform>
            <numerusform>%1 قمران</numerusform>
            <numerusform>%1 أقمار</numerusform>
            <numerusform>%1 قمرًا</numerusform>
            <numerusform>%1 قمر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 ترانسبوندر</numerusform>
            <numerusform>%1 ترانسبوندر</numerusform>
            <numerusform>%1 ترانسبوندران</numerusform>
            <numerusform>%1 ترانسبوندرات</numerusform>
            <numerusform>%1 ترانسبوندرًا</numerusform>
            <numerusform>%1 ترانسبوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1، %2، القنوات: %3 تلفاز + %4 راديو</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 من %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>نقل الترتيب والمفضلة</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>تحديث الترانسبوندرات</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف قمر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير ترانسبوندر</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>إضافة مجموعة</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>حذف مجموعة</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>إعادة تسمية مجموعة</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>نقل داخل المفضلة</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>إزالة المكررات</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>تعديل قمر</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>تعديل قناة</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>إعادة تسمية جماعية</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>إزالة الترانسبوندرات غير المستخدمة</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>استيراد القنوات</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>هذا هو ملف قاعدة البيانات المفتوحة: سيستبدله التصدير. لم يُكتب شيء؛ اختر اسمًا آخر.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>كل القنوات، بترتيب الجدول (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>قائمة التلفاز</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>قائمة الراديو</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «%2» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>القائمة التي يحتويها الملف (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>قائمة التلفاز</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>قائمة الراديو</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>المجموعة %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>قناة واحدة من القائمة غير موجودة في %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>قنوات القائمة غير الموجودة في %2 (%1):</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>هل تريد حذفها من قاعدة البيانات؟</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>هل تريد حذفها كلها من قاعدة البيانات؟</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>تصدير القنوات كملف CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>استيراد القنوات من ملف CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>يحتوي %1 على %2. هل تريد استيراده إلى %3 رغم ذلك؟</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>تعذّر استيراد %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>تعذّر استيراد %1 من صفوف %3 البالغ عددها %2:
%4

هل تريد استيراد الصفوف الأخرى؟</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>تم استيراد %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

ربما غيّر برنامج جداول بيانات هذه الأسماء:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>قاعدة بيانات %1 (عائلة %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>لا يمكن حفظ قاعدة البيانات بصيغة الطراز %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>لا يحتفظ الطراز %1 بكل محتويات قاعدة البيانات هذه:
%2

هل تريد حفظها بصيغة الطراز %1؟</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>هل تريد إخراجها من %1؟</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>هل تريد إخراجها كلها من %1؟</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>يُحتفظ بقنوات القائمة التي لا يتضمنها الملف، لأن بعض الصفوف تُخطّيت.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>جدول المجموعات</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>جدول القنوات</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>جدول الترانسبوندرات</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>جدول الأقمار</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>كتلة الإعدادات</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>قسم الكلمات الإضافية</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n ترانسبوندر يشير إلى قمر غير موجود</numerusform>
            <numerusform>%n ترانسبوندر يشير إلى قمر غير موجود</numerusform>
            <numerusform>%n ترانسبوندران يشيران إلى قمر غير موجود</numerusform>
            <numerusform>%n ترانسبوندرات تشير إلى قمر غير موجود</numerusform>
            <numerusform>%n ترانسبوندرًا تشير إلى قمر غير موجود</numerusform>
            <numerusform>%n ترانسبوندر تشير إلى قمر غير موجود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n قناة تشير إلى ترانسبوندر غير موجود</numerusform>
            <numerusform>%n قناة تشير إلى ترانسبوندر غير موجود</numerusform>
            <numerusform>%n قناتان تشيران إلى ترانسبوندر غير موجود</numerusform>
            <numerusform>%n قنوات تشير إلى ترانسبوندر غير موجود</numerusform>
            <numerusform>%n قناةً تشير إلى ترانسبوندر غير موجود</numerusform>
            <numerusform>%n قناة تشير إلى ترانسبوندر غير موجود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n عنصر في المجموعات المفضلة يشير إلى قناة غير موجودة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة يشير إلى قناة غير موجودة</numerusform>
            <numerusform>%n عنصران في المجموعات المفضلة يشيران إلى قناة غير موجودة</numerusform>
            <numerusform>%n عناصر في المجموعات المفضلة تشير إلى قناة غير موجودة</numerusform>
            <numerusform>%n عنصرًا في المجموعات المفضلة تشير إلى قناة غير موجودة</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة تشير إلى قناة غير موجودة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n عنصر في المجموعات المفضلة يكرر قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة يكرر قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
            <numerusform>%n عنصران في المجموعات المفضلة يكرران قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
            <numerusform>%n عناصر في المجموعات المفضلة تكرر قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
            <numerusform>%n عنصرًا في المجموعات المفضلة تكرر قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
            <numerusform>%n عنصر في المجموعات المفضلة تكرر قناة مدرجة أصلًا في المجموعة نفسها</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>كلمة CRC الخاصة بـ%1 غير مطابقة</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>لم تُحمَّل أي قاعدة بيانات: لم يُحفظ شيء في %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>هل تريد تحديث %1 بالحقول المعدّلة؟</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 بلا اسم</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>لا تحتوي هذه القائمة على أي قناة.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>قائمة التلفاز</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>قائمة الراديو</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>المجموعة %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>لا تحتوي قاعدة البيانات على أي قناة.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>كل القوائم</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>قناة واحدة</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>عدد القنوات: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (تابع)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · جهاز الاستقبال %2 · طُبع في %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>نص البحث ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>نص البحث فارغ</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>نص الاستبدال ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>التعبير النمطي غير صالح: %1 (عند الحرف %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>الاسم ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>يستغرق التعبير النمطي وقتًا طويلًا جدًا مع هذا الاسم</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>تعذّر إجراء الاستبدال: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>تعذّر إجراء الاستبدال</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>لا يستطيع جهاز الاستقبال حفظ الحرف «%1» في اسم.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>تعذّرت طباعة القائمة.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>تصدير القائمة كملف PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>تصدير القائمة كصفحة HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>صفحات الويب (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln قمر</numerusform>
            <numerusform>%Ln قمر</numerusform>
            <numerusform>%Ln قمران</numerusform>
            <numerusform>%Ln أقمار</numerusform>
            <numerusform>%Ln قمرًا</numerusform>
            <numerusform>%Ln قمر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln ترانسبوندر</numerusform>
            <numerusform>%Ln ترانسبوندر</numerusform>
            <numerusform>%Ln ترانسبوندران</numerusform>
            <numerusform>%Ln ترانسبوندرات</numerusform>
            <numerusform>%Ln ترانسبوندرًا</numerusform>
            <numerusform>%Ln ترانسبوندر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قناتان</numerusform>
            <numerusform>%Ln قنوات</numerusform>
            <numerusform>%Ln قناةً</numerusform>
            <numerusform>%Ln قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln عملية نقل في قائمة</numerusform>
            <numerusform>%Ln عملية نقل في قائمة</numerusform>
            <numerusform>%Ln عمليتا نقل في قائمة</numerusform>
            <numerusform>%Ln عمليات نقل في قائمة</numerusform>
            <numerusform>%Ln عمليةَ نقل في قائمة</numerusform>
            <numerusform>%Ln عملية نقل في قائمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln مجموعة مفضلة</numerusform>
            <numerusform>%Ln مجموعة مفضلة</numerusform>
            <numerusform>%Ln مجموعتان مفضلتان</numerusform>
            <numerusform>%Ln مجموعات مفضلة</numerusform>
            <numerusform>%Ln مجموعةً مفضلةً</numerusform>
            <numerusform>%Ln مجموعة مفضلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>أنبوب FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>جهاز حرفي</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>جهاز كتلي</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>تعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 ليس ملفًا عاديًا (بل هو %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>لا توجد مجموعة %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>الاسم الجديد فارغ</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>يحتوي الاسم الجديد على «%1»، ولا يستطيع جهاز الاستقبال حفظه</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>الاسم الجديد أطول من حقله البالغ %1 بايت</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>الاسم الجديد</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>لا يمكن حفظه</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>ليس خطًا تسلسليًا</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>يستخدمه برنامج آخر</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: رُفض الإذن. أضف نفسك إلى المجموعة «%2» (sudo usermod -aG %2 $USER) ثم سجّل الدخول من جديد.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>خطأ في فتح %1!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>لا يوجد منفذ COM بهذا الاسم: المتاح من COM1 إلى COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>انقطع الخط: أنهى %1 الاتصال</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>انقطع الخط: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: أغلقه البرنامج الموجود على طرفه الآخر.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. هل فُصل المحوّل؟</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>توقف الجهاز عن الإرسال في أثناء %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>توقف الجهاز عن الرد بعد %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>وصلت كل الحزم، لكن الجهاز لم يؤكد النهاية.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>لم يبدأ أي جهاز بالإرسال على %1 خلال %2 ث.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>جارٍ استقبال الحزمة %1 من %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>الحزمة %1 من %2 تالفة، جارٍ طلبها مجددًا</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>وصلت كل الحزم، جارٍ إنهاء النقل</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>في انتظار أن يبدأ الجهاز الإرسال</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>جارٍ طلب الترويسة</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>جارٍ استقبال الترويسة</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>قُبلت الترويسة</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>رُفضت الترويسة، جارٍ طلبها مجددًا</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>رُفضت الترويسة (عدد المرات: %1): رقم سحري خاطئ %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>رُفضت الترويسة: طراز غير معروف %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>رُفضت الترويسة: المجموع الاختباري %1، والمجموع المحسوب %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>رُفضت الترويسة: الحجم %1، والحد الأقصى %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>رُفضت الترويسة: لا تتوفر ذاكرة تكفي %1 بايت.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>في انتظار رد الجهاز</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>جارٍ إرسال الحزمة %1 من %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>يُرجى الانتظار، الجهاز يحفظ</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>تم الاتصال، في انتظار أن يطلب الجهاز الترويسة</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>جارٍ إرسال الترويسة</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>في انتظار أن يقبل الجهاز الترويسة</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>رُفضت الترويسة، جارٍ إرسالها مجددًا</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>رُفضت الحزمة %1 من %2، جارٍ إرسالها مجددًا</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>جارٍ إنهاء النقل</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>الجهاز ينهي النقل مُبلغًا عن فشل</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>رفض الجهاز الترويسة (عدد المرات: %1).</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>لم يرد أي جهاز على %1 خلال %2 ث.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>رفض الجهاز الترويسة (عدد المرات: %1) وأنهى النقل.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>لم يرد الجهاز على الترويسة: رفضها وأنهى النقل.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>توقف الجهاز عن طلب الحزم، وكانت %1 هي التالية.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>لم يرد الجهاز على %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>قبل الجهاز الحزمة الأخيرة ولم ينهِ النقل.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>، يتبقى %1 ث</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>لا استجابة من IRD: أعد محاولة النقل.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>فشل النقل.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>انتهى النقل بنجاح.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>النقل جارٍ بالفعل.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>خطأ في حجز الذاكرة!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>هل جهاز الاستقبال مشغّل، وفي وضع التنزيل، وموصول بهذا الكابل؟</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>الحزمة %1 من %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 ثم %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>رُفضت الحزمة %1 على التوالي (عدد المرات: %2).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>جاء رد الجهاز %1 بدلًا من %2 (عدد المرات: %3).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>جاء رد الجهاز %1 بدلًا من %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>جاء رد الجهاز %1 بدلًا من %2 المنتظر عند %3 (عدد المرات: %4).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>جاء رد الجهاز %1 بدلًا من %2 المنتظر عند %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>الخط غير مفتوح.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>التردد: %1 MHz، معدل الترميز: %2، الاستقطاب: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>المطابقة: %1 (المعدّلة منها: %2)، والمضافة: %3، والتي لم تعد في القائمة: %4 (%5)، وDVB-S2: %6 (%7)</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>حُذفت</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>أُبقيت</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>ضُمّت</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>استُبعدت</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>الملخص: الأقمار المحدَّثة: %1، والمضافة: %2، وغير المحدَّثة: %3؛ الترانسبوندرات: %4، والمتخطّاة: %5</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>تعذّر تطبيق التحديث: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>في القائمة المستلمة من الجهاز أخطاء: %1.

هل تريد فتحها رغم ذلك؟</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>فتح رغم ذلك</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>عدم الفتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>لم يكن موجودًا عند قراءته</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>حجمه الآن %L1 بايت، مقابل %L2 عند قراءته</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>عدد بايتاته كما كان عند قراءته، لكنها بايتات مختلفة</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>بايتاته هي نفسها التي قُرئت، لكنه كُتب من جديد</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>الكتابة فوقه</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>هل تريد حفظ التغييرات في %1؟</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>القائمة المستلمة من الجهاز</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>ملفات IRD (*.ird);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>تغيّر %1 على القرص (في %2) منذ أن قرأه Velmor2: %3.

سيستبدل الحفظ تلك النسخة بهذا المستند.</translation>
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
        <translation>«%1» ليس عنوان http:// أو https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>يعلن الخادم عن %1 بايت، وهذا أكثر من %2، وهو أقصى ما يُقرأ من القائمة.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>القائمة أكبر من %1، وهو أقصى ما يُقرأ منها.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>كان رد الخادم %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>أغلق الخادم الاتصال بعد %1 بايت، قبل وصول القائمة كاملة.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>لم يعد من الممكن فتحه (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>تعذّر فتح النسخة</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>يحتوي على قاعدة البيانات نفسها التي في هذه التغييرات</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>يختلف عن هذه التغييرات بما يلي: %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>لم يُغلَق Velmor2 بشكل سليم. هل تريد استعادة التغييرات على %1 المحفوظة بتاريخ %2؟</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

تغيّر %1 على القرص منذ ذلك الحين (في %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>تعذّر الاحتفاظ بنسخة استعادة في %1: %2

ستضيع التغييرات غير المحفوظة إذا لم يُغلَق Velmor2 بشكل سليم.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناةً</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى رأس القائمة</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>نقل إلى نهاية القائمة</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>نقل إلى موضع...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>حسب القمر ثم التردد</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>حسب معرّف الخدمة</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>المشفّرة في النهاية</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>كما هو معروض</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>نقل إلى ترانسبوندر...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>بحث (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>إعادة تسمية القناة</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>تعرض القائمة صفوفها مرتبة حسب %1، لا بترتيبها: النقل معطّل. الأمر «فرز» &gt; «كما هو معروض» يجعل هذا هو الترتيب؛ والنقر على رأس العمود حتى يختفي سهمه يعيد عرض الترتيب.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>رقم القناة لأول قناة محدَّدة:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>نقل إلى موضع</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>معرّف الخدمة</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفّرة</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>حد العمر</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>المجموعات المفضلة</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>استقبال من الجهاز</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>إرسال إلى الجهاز</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2، %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB من %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>، يتبقى %1 ث</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>، يتبقى %1 د %2 ث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
