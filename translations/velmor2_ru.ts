<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Не удаётся сохранить %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Не удаётся сохранить %1: %2. Файл %1 остался без изменений.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>не удаётся проверить файл</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>не удалось пройти по символическим ссылкам</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>не удалось прочитать символическую ссылку</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>не указано имя файла</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>это имя папки</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>не удалось установить права доступа</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>не удалось сбросить данные на диск</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>не удалось проверить записанный файл</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Не удаётся сохранить %1: %2. Файл %1 не создан.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>ошибка при закрытии файла</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>сохранение прервано</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>не удаётся создать временный файл в его папке</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>не удалось заменить файл</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>О программе Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2, версия %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Разработчики Velmor2</translation>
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
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (перемещено: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (открыт)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Отличия</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Отличие</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Порядок ТВ</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Порядок радио</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>добавлена запись %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>удалена запись %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>перемещена запись %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Отличий нет</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Каналы, встречающиеся несколько раз (в группе остаётся отмеченный канал, остальные каналы отмеченной группы удаляются):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Группы дубликатов</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Что будет удалено</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Удалить дубликаты</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Группа %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (вместе с одинаковыми из группы %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Один и тот же канал</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Вероятно, один и тот же канал</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Повторяющихся каналов нет.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Отмечено групп: %1 (всего %2); будут удалены: %3, их места в списках и группах избранного займут оставленные каналы.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n группа</numerusform>
            <numerusform>%n группы</numerusform>
            <numerusform>%n групп</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создать новый документ
Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий документ
Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранить активный документ
Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранить активный документ под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Ср&amp;авнить с...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Показать отличия базы данных от файла</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Перенести порядок и и&amp;збранное из...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Перенести из файла порядок ТВ- и радиоканалов и группы избранного</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Полученные от &amp;ресивера...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Открыть один из списков, сохранённых при приёме с ресивера</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Экспорт каналов в CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Записать каналы списка в файл CSV
Экспорт</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Импорт каналов из CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Перенести изменения из файла CSV в каналы списка
Импорт</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Обновить &amp;транспондеры из satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Обновить транспондеры спутников из файла satellites.xml или из опубликованного списка</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Экспорт списка &amp;в формате PDF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Записать список в файл PDF в виде печатной таблицы</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Экспорт списка в &amp;формате HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Записать список в виде таблицы на веб-страницу</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Напечатать список из базы данных
Печать</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Предварительный прос&amp;мотр...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Показать страницы, на которых будет напечатан список
Предварительный просмотр</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершить работу программы с запросом на сохранение документов
Выход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Отменить последнее действие
Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Повторить отменённое действие
Повторить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Удалить выделенное
Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Выделить все строки списка
Выделить всё</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Найти каналы в списке по названию
Найти</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Вве&amp;рх</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Переместить каждый выбранный канал на одну позицию вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Переместить каждый выбранный канал на одну позицию вниз</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>В н&amp;ачало</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Переместить выбранные каналы в начало списка</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>В &amp;конец</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Переместить выбранные каналы в конец списка</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>На по&amp;зицию...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Переместить выбранные каналы на позицию с заданным номером</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Найти &amp;дубликаты...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Показать каналы, которые встречаются в базе данных несколько раз, и удалить лишние из группы</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Удалить неиспользуемые &amp;транспондеры...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Удалить транспондеры, которые не использует ни один канал, и спутники, у которых не осталось транспондеров</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>&amp;Групповое переименование...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Найти и заменить сразу во многих названиях, с предварительным просмотром</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезать выделенное и поместить в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопировать выделенное в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставить содержимое буфера обмена
Вставить</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Перейти к следующей панели окна
Следующая панель</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Вернуться к предыдущей панели окна
Предыдущая панель</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показать или скрыть панель инструментов
Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>С&amp;ообщения...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Снова показать сообщения строки состояния
Сообщения</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Отправить на ресивер</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Принять с ресивера</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Настройка порта</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Сохранять копию .bak файла, заменяемого при сохранении</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>При первом за сеанс сохранении поверх файла заменяемый файл сохраняется как ИМЯ.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;О программе Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показать сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Передача/приём</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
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
        <translation>Недавний файл</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Другие кнопки панели инструментов</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Не удалось сохранить копию принятого списка: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Копия принятого списка сохранена в %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Сначала принять</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Отправить сейчас</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Отправка заменит список в ресивере, а в этом сеансе с него не было принято ни одного списка, копию которого можно было бы сохранить.

Сначала принять список ресивера, чтобы сохранить его копию?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Показывать списки страницы «Группа/Канал» в виде таблиц со столбцами
Таблица</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Сообщений пока нет.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Перенос на транспондер</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Переместить %1 на выбранный транспондер:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Спутник</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Транспондер</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Знак градуса ° считается за два символа.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>Порт DiSEqC</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 кГц</translation>
    </message>
    <message>
        <source>0/12 V</source>
        <translation>0/12 В</translation>
    </message>
    <message>
        <source>LNB Freq. High</source>
        <translation>LNB верхн.</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB нижн.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Данные спутника</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсал</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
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
        <translation>Порт 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Порт 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Порт 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Порт 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>0 V</source>
        <translation>0 В</translation>
    </message>
    <message>
        <source>12 V</source>
        <translation>12 В</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбран</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Переименовать спутник</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Перенести на спутник...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Частота </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Поляр.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>спутник</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Знак градуса ° считается за два символа.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 и %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> и их %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> и его %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Удалить %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Удалить транспондер %1 %2 %3 (%4)%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Удалить %1 (%2)%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Перенос на спутник</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Спутник для выбранных (%1) вместе с их каналами:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Спутник/Транспондер</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Нет спутника для обновления.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n запись избранного</numerusform>
            <numerusform>%n записи избранного</numerusform>
            <numerusform>%n записей избранного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Тип канала не изменён: список, в который он перешёл бы, заполнен.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>ТВ/Радио</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированные</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Не в избранном</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Все спутники</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Группа избранного</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>БЛОК</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Язык аудио</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Телетекст</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Убрано из группы: %1 (%2).</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Перемещено: %1 на %2 (%3).</translation>
    </message>
    <message>
        <source>program</source>
        <translation>канал</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> и его запись в 1 группе избранного</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> и его записи в группах избранного (%1)</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>группа избранного</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Выберите каналы в левом списке</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Добавлено в группу: %1 (%2)</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; пропущено уже имеющихся: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; не добавлено: %1, группа заполнена</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Такое название уже есть</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Удалить: %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Убрать %1 из группы (%2)?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Удалить %1 вместе с их записями в группах избранного?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Список ТВ/радио</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Поиск в списке ТВ/радио</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Поиск в группе избранного</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Сортировать как показано</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Расположить список в порядке, показанном в таблице (один шаг отмены)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Фильтр по спутнику</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Фильтр по кодированию</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Табличный вид</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Показывать оба списка в виде таблиц со столбцами (Вид &gt; Таблица)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Добавить в группу избранного</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Убрать из группы избранного</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Убрать из группы</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Группа/Канал</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Нет ни одной группы избранного. Сначала создайте группу кнопкой «Новая».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Нет транспондера, в который можно добавить канал. Сначала добавьте транспондер.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Нет канала для обновления.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Не удаётся добавить канал: списки каналов ресивера заполнены.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> и её %n запись</numerusform>
            <numerusform> и её %n записи</numerusform>
            <numerusform> и её %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Настройка COM-порта</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 бит/с</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Ожидание ресивера</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Сколько времени отправка и приём ждут ответа ресивера</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Все списки, один за другим</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Список:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Данные канала</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Язык аудио</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>БЛОК</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Телетекст</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>На выбранном спутнике нет транспондеров. Выберите для канала спутник с транспондером.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Сост.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повт.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>Принято %1 КБ. Кнопка OK откроет список в редакторе.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Полученные от ресивера</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>От ресивера ещё не получено ни одного списка. Полученные списки хранятся в %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Последние полученные от ресивера списки (%1), сохранённые в %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Полученные списки</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получен</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не открывается</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Транспондер %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Спутник %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Будут удалены:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Удаляемые записи</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Также &amp;спутники, у которых не останется транспондеров (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Что будет удалено</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Каждый транспондер используется каналом: удалять нечего.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Будут удалены: %1 и %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Удаление неиспользуемых транспондеров</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>Регулярное &amp;выражение ($1 — группа)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Без учёта регистра</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Изменяемые названия</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Предварительный просмотр новых названий</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Список ТВ</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Список радио</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;Заменить на:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>&amp;Где заменять:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Где заменять</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Результат:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Введите текст для поиска.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Изменится %n название спутника; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
            <numerusform>Изменятся %n названия спутников; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
            <numerusform>Изменятся %n названий спутников; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Изменится %n название канала; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
            <numerusform>Изменятся %n названия каналов; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
            <numerusform>Изменятся %n названий каналов; %1 из новых названий нельзя сохранить (выделены красным), поэтому переименование невозможно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>Изменится %n название спутника.</numerusform>
            <numerusform>Изменятся %n названия спутников.</numerusform>
            <numerusform>Изменятся %n названий спутников.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>Изменится %n название канала.</numerusform>
            <numerusform>Изменятся %n названия каналов.</numerusform>
            <numerusform>Изменятся %n названий каналов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Групповое переименование</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Прогноз</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повт.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Сост.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отпр.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>из</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Пакеты</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Частота (МГц)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Данные транспондера</translation>
    </message>
</context>
<context>
    <name>CUpdateTranspondersDlg</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Открыть файл...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Адрес списка</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Адрес, с которого кнопка «Скачать» загружает список</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Скачать...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Прервать загрузку</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Откройте файл satellites.xml или скачайте опубликованный список.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Добавить спутники из списка, которых нет в базе данных</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>&amp;Также взять транспондеры DVB-S2 (эти ресиверы принимают DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Спутники и транспондеры, которые изменятся</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Спутник и транспондеры</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>или из:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Открыть satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Списки транспондеров (*.xml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Загрузка %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Загруженные данные непригодны.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Загрузка не удалась.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Не удалось скачать список: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Загрузка прервана.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: спутников — %2, транспондеров — %3</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> По-прежнему показано: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Пропущенные транспондеры списка (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Удалить транспондеры, которых больше нет в списке</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; вместе с ними удаляются %2 и %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Не удаётся применить обновление: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Обновление транспондеров из satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n запись избранного</numerusform>
            <numerusform>%n записи избранного</numerusform>
            <numerusform>%n записей избранного</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Размер файла — %1 байт, меньше 64 байт заголовка образа.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 — неизвестная модель)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Заголовок указывает размер образа %1 байт — больше самого большого образа (%2 байт).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Заголовок указывает размер образа %1 байт — меньше, чем %2 байт у модели %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Образ обрезан: заголовок объявляет %1 байт после заголовка, но за ним следует только %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Спутников в блоке настроек: %1 — больше, чем вмещает модель %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Транспондеров в блоке настроек: %1 — больше, чем вмещает модель %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Каналов в блоке настроек: %1 — больше, чем вмещает модель %3 (%2).</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Групп избранного в блоке настроек: %1 — больше, чем вмещает модель %3 (%2).</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Записей в группе %1: %2 — больше, чем мест в ней (%3).</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Неверное магическое число</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Не перенесено: %1, спутник %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>ТВ — в порядке файла: %1, новых после них: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Радио — в порядке файла: %1, новых после них: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Создан пустой список %1 перед группами избранного</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Группа избранного %1: записей %2 из %3 (заменена)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Группа избранного %1: записей %2 из %3 (новая)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Группа избранного %1: оставлена</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Группа избранного %1 отброшена: в модели нет места для других групп</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Итог: не перенесено каналов: %1; групп избранного перенесено: %2, оставлено: %3, отброшено: %4</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... и ещё не перенесено: %1</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Перенести порядок и избранное из</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>запрашивает соединение</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>готов</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>соединение установлено</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>запрашивает заголовок</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>заголовок принят</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>заголовок отклонён</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>получил решение по заголовку</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>запрашивает пакет</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>пакет принят</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>пакет отклонён</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>получил решение по пакету</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>всё принято</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>завершает с ошибкой</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>завершение подтверждено</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>посторонний байт (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>неизвестный столбец %1 (допустимы столбцы, которые записывает export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>столбец «%1» указан дважды</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>для поиска каналов нужен столбец «key» или столбцы «satellite» и «service_id»</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>в группе избранного, куда добавляется канал, стало бы больше %1 каналов</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>добавляет канал, но таблица каналов этой модели заполнена</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>добавляет канал, но список ТВ этой модели заполнен</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>добавляет канал, но список радио этой модели заполнен</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>группа избранного</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>названию группы избранного %1 соответствует несколько групп (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>группа избранного %1 содержит символ, который ресивер не может сохранить (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>название группы избранного %1 слишком длинное (байтов: %2, а название группы вмещает не более %3)</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>не удаётся создать группу избранного %1: файл требует создать новые группы (%2), а в базе данных уже есть групп: %3 (модель вмещает не более %4)</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>ключ не указан</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>неизвестный ключ %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, а service_id %1 — не число от 0 до 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, и нет канала со спутником %1 и ID сервиса %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, а каналов со спутником %2 и ID сервиса %3 несколько: %1</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, и нет транспондера %1, в который его можно было бы добавить</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, а транспондеров %2 несколько: %1</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>в файле нет строки заголовка</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>ни одна строка не указывает, какой список содержит файл (столбец list пуст): укажите список, в который нужно импортировать</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>файл содержит список %1 (по столбцу list), а не %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>файл содержит список %1, но %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>список %1 не является ни all, ни tv, ни radio, ни group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>список «%1» не совпадает со списком «%3» в строке %2: файл содержит только один список</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>содержит полей: %1, а заголовок — %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>канала нет в списке %1, который изменяется при импорте</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 не совпадает со скоростью потока транспондера (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>новый ТВ-канал попадает в список ТВ, а не в список %1, который изменяется при импорте</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>новый радиоканал попадает в список радио, а не в список %1, который изменяется при импорте</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>добавляет тот же канал, что и строка %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>указывает тот же канал, что и строка %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>указывает тот же канал, что и строка %1, но с другими значениями</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: значение %2 %4 — так электронная таблица меняет ячейку, прочитав её как число или дату; был ли CSV открыт так, чтобы поля в кавычках читались как текст?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 не совпадает со значением канала (%3): столбцы транспондера нельзя изменить импортом</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>название пустое: у канала должно быть название</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>название %1 содержит символ, который ресивер не может сохранить (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>название %1 слишком длинное (байтов: %2, а название канала вмещает не более %3)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>название</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>тип %1 не является ни TV, ни RADIO, ни UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 — не 1 и не 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>позиция %1 — не число</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 — не число от 0 до %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>поле в кавычках не закрыто до конца файла</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>кавычка не на своём месте (поле с кавычками или переводами строк должно целиком заключаться в кавычки, а кавычки внутри него — удваиваться)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>текст UTF-16 содержит половину символа (одиночный суррогат); сохраните файл заново в UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>текст UTF-16 заканчивается половиной символа; сохраните файл заново в UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>байт %1 не является UTF-8, но строка %2 — текст в UTF-8: в файле смешаны две кодировки; сохраните его заново в UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>файл занимает %1 байт — больше %2 МБ, допустимых для CSV списка каналов; он не читается</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>файл в кодировке UTF-32, которая не читается; сохраните его в UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>файл похож на текст UTF-16 без метки порядка байтов (BOM); сохраните его в UTF-8 (или в UTF-16 с меткой)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>файл начинается с «%1» — это метка порядка байтов UTF-8, прочитанная как текст Windows-1252: программа, сохранившая файл, прочитала CSV в неверной кодировке (и «%2» тоже превратилось в «%3»); откройте в ней CSV как UTF-8 («Unicode (UTF-8)») и сохраните заново</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>потеряло ведущие нули</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>превратилось в число</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>превратилось в дату</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>база данных не загружена</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>в базе данных групп: %1, поэтому группы %2 нет</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>оставлены</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалены</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>убраны из группы списка</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>прочитано: %1, применено: %2, пропущено: %3; нет в CSV: %4, отсутствующие %5; изменено: %6, перемещено: %7, добавлено: %8, создано: %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n канал из списка</numerusform>
            <numerusform>%n канала из списка</numerusform>
            <numerusform>%n каналов из списка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n группа избранного</numerusform>
            <numerusform>%n группы избранного</numerusform>
            <numerusform>%n групп избранного</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введите не более %1 симв.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (на %3 вверх)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (на %3 вниз)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n позицию</numerusform>
            <numerusform>%n позиции</numerusform>
            <numerusform>%n позиций</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: добавлено %2, удалено %3, изменено %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Итого: %1; %2; %3; перемещено ТВ: %4, радио: %5; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>спутники</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>транспондеры</translation>
    </message>
    <message>
        <source>services</source>
        <translation>каналы</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>группы</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, серия x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, серия x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 спутник</numerusform>
            <numerusform>%1 спутника</numerusform>
            <numerusform>%1 спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 транспондер</numerusform>
            <numerusform>%1 транспондера</numerusform>
            <numerusform>%1 транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 ТВ + %4 радио</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Перенос порядка и избранного</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Обновление транспондеров</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удаление спутника</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удаление транспондера</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Удаление канала</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Удаление из избранного</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Добавление спутника</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменение транспондера</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Добавление канала</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Добавление в избранное</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавление группы</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удаление группы</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Переименование группы</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Перемещение в избранном</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Удаление дубликатов</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Изменение спутника</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Изменение канала</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Удаление неиспользуемых транспондеров</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Импорт каналов</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Это файл открытой базы данных: экспорт заменил бы его. Ничего не записано; выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Все каналы в порядке таблицы (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Список ТВ</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Список радио</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «%2» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Список, содержащийся в файле (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>все каналы</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>список ТВ</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>список радио</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>группа %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>группа %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 канал из списка отсутствует в файле %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>В файле %2 отсутствуют каналы из списка (%1):</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Удалить его из базы данных?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Удалить их из базы данных?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Экспорт каналов в CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Импорт каналов из CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>Файл %1 содержит другой список (%2). Всё равно импортировать его в выбранный (%3)?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Не удаётся импортировать %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>Не удаётся импортировать часть строк файла %3 (%1 из %2):
%4

Импортировать остальные строки?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>Файл %1 импортирован (%2): %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Возможно, эти названия были изменены табличным редактором:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>База данных %1 (серия %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Не удаётся сохранить базу данных как модель %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Модель %1 сохранит не всё из этой базы данных:
%2

Сохранить как модель %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Убрать его из списка (%1)?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Убрать их из списка (%1)?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Каналы списка, которых нет в файле, сохранены, так как часть строк была пропущена.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>таблица групп</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>таблица каналов</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>таблица транспондеров</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>таблица спутников</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>блок настроек</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>раздел дополнительных слов</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n транспондер ссылается на несуществующий спутник</numerusform>
            <numerusform>%n транспондера ссылаются на несуществующий спутник</numerusform>
            <numerusform>%n транспондеров ссылаются на несуществующий спутник</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n канал ссылается на несуществующий транспондер</numerusform>
            <numerusform>%n канала ссылаются на несуществующий транспондер</numerusform>
            <numerusform>%n каналов ссылаются на несуществующий транспондер</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n запись избранного ссылается на несуществующий канал</numerusform>
            <numerusform>%n записи избранного ссылаются на несуществующий канал</numerusform>
            <numerusform>%n записей избранного ссылаются на несуществующий канал</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n запись избранного повторяет канал, который уже есть в группе</numerusform>
            <numerusform>%n записи избранного повторяют канал, который уже есть в группе</numerusform>
            <numerusform>%n записей избранного повторяют канал, который уже есть в группе</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>не совпадает слово CRC (%1)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>База данных не загружена: в %1 ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Сохранить изменённые поля (%1)?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 без названия</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>В этом списке нет каналов.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Список ТВ</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Список радио</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Группа %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>В базе данных нет каналов.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>БЛОК</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Все списки</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 канал</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (продолжение)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · ресивер %2 · напечатано %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>текст для поиска не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>текст для поиска пуст</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>текст замены не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>регулярное выражение не компилируется: %1 (символ %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>название не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>регулярное выражение обрабатывает это название слишком долго</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>замена невозможна: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>замена невозможна</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Ресивер не может сохранить в названии символ «%1».</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Все файлы (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Не удалось напечатать список.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Экспорт списка в PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Экспорт списка в HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Веб-страницы (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln спутник</numerusform>
            <numerusform>%Ln спутника</numerusform>
            <numerusform>%Ln спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln транспондер</numerusform>
            <numerusform>%Ln транспондера</numerusform>
            <numerusform>%Ln транспондеров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln канал</numerusform>
            <numerusform>%Ln канала</numerusform>
            <numerusform>%Ln каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln перемещение в списке</numerusform>
            <numerusform>%Ln перемещения в списке</numerusform>
            <numerusform>%Ln перемещений в списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln группа избранного</numerusform>
            <numerusform>%Ln группы избранного</numerusform>
            <numerusform>%Ln групп избранного</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>канал FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>не файл</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удаётся открыть %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 — не обычный файл (это %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>группы %1 нет</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>новое название пустое</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>новое название содержит символ «%1», который ресивер не может сохранить</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>новое название длиннее своего поля (%1 байт)</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое название</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Нельзя сохранить</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>занят другой программой</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: доступ запрещён. Добавьте себя в группу «%2» (sudo usermod -aG %2 $USER) и войдите в систему заново.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: ошибка открытия!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>нет такого COM-порта: допустимы COM1–COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Связь потеряна: %1 отключён</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Связь потеряна: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: программа на другом конце закрыла соединение.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Может быть, отключён адаптер?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Ресивер прекратил передачу, не закончив %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Ресивер перестал отвечать (последним был %1).</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Все пакеты получены; ресивер не подтвердил завершение.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>За %2 с ни один ресивер не начал передачу на %1.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Приём пакета %1 из %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Пакет %1 из %2 повреждён, повторный запрос</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Все пакеты получены, завершение передачи</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Ожидание начала передачи от ресивера</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Запрос заголовка</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Приём заголовка</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Заголовок принят</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Заголовок отклонён, повторный запрос</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Заголовок отклонён (отказов: %1): неверная сигнатура %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Заголовок отклонён: неизвестная модель %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Заголовок отклонён: контрольная сумма %1, сумма %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Заголовок отклонён: размер %1, максимум %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Заголовок отклонён: не хватает памяти для %1 байт.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Ожидание ответа ресивера</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Передача пакета %1 из %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Подождите, ресивер сохраняет данные</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Соединено, ожидание запроса заголовка от ресивера</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Передача заголовка</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Ожидание, пока ресивер примет заголовок</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Заголовок отклонён, повторная передача</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Пакет %1 из %2 отклонён, повторная передача</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Завершение передачи</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Ресивер завершает передачу с ошибкой</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Ресивер отклонил заголовок (отказов: %1).</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>За %2 с ни один ресивер не ответил на %1.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Ресивер отклонил заголовок (отказов: %1) и завершил передачу.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Ресивер не ответил на заголовок: он отклонил его и завершил передачу.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Ресивер перестал запрашивать пакеты; следующим был %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Ресивер не ответил на %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Ресивер принял последний пакет, но не завершил передачу.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, осталось %1 с</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>IRD не отвечает: повторите передачу.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Передача не удалась.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Передача успешно завершена.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Передача уже идёт.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Ошибка выделения памяти!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Ресивер включён, находится в режиме загрузки и подключён к этому кабелю?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>пакет %1 из %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Затем: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Пакет %1 отклонён несколько раз подряд (отказов: %2).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Ресивер ответил %1 вместо %2 (таких ответов: %3).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Ресивер ответил %1 вместо %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Ресивер ответил %1 вместо %2 на %3 (таких ответов: %4).</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Ресивер ответил %1 вместо %2 на %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Соединение не открыто.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Частота: %1 МГц, скорость: %2, поляризация: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>совпало: %1 (изменено: %2), добавлено: %3, исчезло: %4 (%5), DVB-S2: %6 (%7)</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалены</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>оставлены</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>взяты</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>не взяты</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Итого: спутники — обновлено: %1, добавлено: %2, не обновлено: %3; транспондеры — %4, пропущено: %5</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Не удаётся применить обновление: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не удаётся открыть %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Список, полученный от ресивера, содержит ошибки: %1.

Всё равно открыть его?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Не открывать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>при чтении его не было</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>теперь его размер %L1 байт, при чтении был %L2</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>размер тот же, что при чтении, но содержимое другое</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>содержимое то же, что при чтении, но файл был записан заново</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Получено от ресивера</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Файлы IRD (*.ird);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>Файл %1 был изменён на диске (в %2) после того, как Velmor2 его прочитал: %3.

При сохранении та версия будет заменена этим документом.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ListDownload</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«%1» — не адрес http:// или https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>сервер сообщает о размере %1 байт — больше предела %2, до которого читается список.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>список больше предела %1, до которого он читается.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>сервер ответил: %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>сервер закрыл соединение после %1 байт, не передав список целиком.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>он больше не открывается (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>копия не открывается</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>в нём та же база данных, что и в этих изменениях</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>он отличается от этих изменений: %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 был завершён некорректно. Восстановить изменения в %1 от %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

С тех пор файл %1 был изменён на диске (в %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Не удаётся хранить копию для восстановления в %1: %2

Несохранённые изменения будут потеряны, если Velmor2 завершится некорректно.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>На позицию...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>По названию</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>По спутнику, затем по частоте</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>По ID сервиса</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Кодированные в конце</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Как показано</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Переместить на транспондер...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Поиск (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Переименовать канал</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Строки списка показаны отсортированными по столбцу «%1», а не в их порядке: перемещение отключено. «Сортировка» &gt; «Как показано» закрепляет этот порядок; щелчки по заголовку, пока не исчезнет стрелка, снова показывают исходный порядок.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Номер позиции первого выбранного канала:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Перемещение на позицию</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодирован</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Принять с ресивера</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Отправить на ресивер</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 бит/с)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 КБ из %2 КБ</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, осталось %1 с</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
