<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unused &amp;Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateTranspondersDlg</name>
    <message>
        <source>%1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ListDownload</name>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it no longer opens (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
