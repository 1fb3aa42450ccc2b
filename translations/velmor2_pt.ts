<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation type="unfinished">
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation type="unfinished">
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
</TS>
