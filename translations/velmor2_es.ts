<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>No se puede guardar %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>No se puede guardar %1: %2. %1 se queda como estaba.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>no se puede examinar su archivo</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>no se han podido seguir sus enlaces simbólicos</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>no se ha podido leer su enlace simbólico</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>no se ha indicado ningún archivo</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>el nombre corresponde a una carpeta</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>ha fallado la escritura</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>no se han podido establecer sus permisos</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>no se ha podido volcar al disco</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>no se ha podido examinar el archivo escrito</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>No se puede guardar %1: %2. No se ha creado %1.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>ha fallado el cierre</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>se ha interrumpido el guardado</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>no se puede crear un archivo temporal en su carpeta</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>no se ha podido sustituir el archivo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Acerca de Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 versión %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Velmor2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Mostrar las diferencias entre la base de datos y un archivo</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Tomar &amp;orden y favoritos de...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Tomar de un archivo el orden de TV y radio y los grupos de favoritos</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Listas recibidas del &amp;receptor...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Abrir una de las listas guardadas al recibir de un receptor</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Exportar canales como CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Escribir los canales de una lista en un archivo CSV
Exportar</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importar canales desde CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Incorporar los cambios de un archivo CSV a los canales de una lista
Importar</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Actualizar &amp;transpondedores desde satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Actualizar los transpondedores de los satélites desde un archivo satellites.xml o desde la lista publicada</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Exportar lista como P&amp;DF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Escribir una lista como tabla impresa en un archivo PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Exportar lista como &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Escribir una lista como tabla en una página web</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Imprimir una lista de la base de datos
Imprimir</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Mostrar las páginas en las que se imprime una lista
Vista previa de impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Cerrar la aplicación; pregunta si se guardan los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehacer la última acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Eliminar la selección
Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Seleccionar todas las filas de la lista
Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Buscar canales por nombre en la lista
Buscar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Subir un puesto cada canal seleccionado</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Bajar un puesto cada canal seleccionado</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover al &amp;inicio</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Mover los canales seleccionados al principio de la lista</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mover al &amp;final</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Mover los canales seleccionados al final de la lista</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Mover a la &amp;posición...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Mover los canales seleccionados a un número de canal</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>Buscar d&amp;uplicados...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Mostrar los canales que la base de datos contiene más de una vez y quitar los demás de cada grupo</translation>
    </message>
    <message>
        <source>Remove Unused &amp;Transponders...</source>
        <translation>Eliminar &amp;transpondedores sin usar...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Eliminar los transpondedores que ningún canal usa y los satélites que se quedan sin ninguno</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Renombrar &amp;varios...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Buscar y reemplazar en muchos nombres a la vez, con vista previa</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cortar la selección y ponerla en el portapapeles
Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar la selección y ponerla en el portapapeles
Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insertar el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasar al siguiente panel de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Volver al panel anterior de la ventana
Panel anterior</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Mostrar/ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Mostrar/ocultar barra de estado</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Mensajes...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Volver a mostrar los mensajes de la barra de estado
Mensajes</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Recibir del receptor</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Configuración del puerto</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Conservar un .bak del archivo que se sustituye al guardar</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>La primera vez que se guarda sobre un archivo en cada sesión, el archivo sustituido se conserva como NOMBRE.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Acerca de Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Enviar/Recibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Más botones de la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>No se ha podido conservar una copia de la lista recibida: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Se ha guardado una copia de la lista recibida en %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Recibir primero</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Enviar ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Todavía no hay mensajes.</translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Configuración del puerto COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Tiempo que Enviar y Recibir esperan la respuesta del receptor</translation>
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
        <translation>Todas las listas, una tras otra</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
</context>
<context>
    <name>CReceiveDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reint.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB recibidos. Aceptar abre la lista en el editor.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Listas recibidas del receptor</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Todavía no se ha recibido ninguna lista de un receptor. Las listas recibidas se guardan en %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Las últimas %1 listas recibidas de un receptor, guardadas en %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Listas recibidas</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reint.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Paq.</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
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
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Dirección de la lista</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>La dirección de la que Descargar obtiene la lista</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Descargar...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar la descarga</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Abrir un archivo satellites.xml o descargar la lista publicada.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Incluir los satélites de la lista que no están en la base de datos</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Tomar también los transpondedores DVB-S&amp;2 (estos receptores sintonizan DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satélites y transpondedores que cambian</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satélite y transpondedores</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>o desde:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Abrir satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Listas de transpondedores (*.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Descargando %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>La descarga no se puede utilizar.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>La descarga ha fallado.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>No se ha podido descargar la lista: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Se ha cancelado la descarga.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 satélites, %3 transpondedores</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Se sigue mostrando: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Transpondedores de la lista omitidos (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Eliminar los transpondedores que ya no están en la lista</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; con ellos desaparecen %2 y %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>No se puede aplicar la actualización: %1.</translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>El archivo contiene %1 bytes, menos que los 64 bytes de una cabecera de imagen.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 no es un modelo conocido)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>La cabecera indica un tamaño de imagen de %1 bytes, más que la imagen más grande (%2 bytes).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>La cabecera indica un tamaño de imagen de %1 bytes, menos que los %2 bytes del modelo %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>La imagen está incompleta: la cabecera anuncia %1 bytes tras la cabecera, pero solo siguen %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>La sección de ajustes contiene %1 satélites, más que los %2 que caben en el modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>La sección de ajustes contiene %1 transpondedores, más que los %2 que caben en el modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>La sección de ajustes contiene %1 canales, más que los %2 que caben en el modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>La sección de ajustes contiene %1 grupos de favoritos, más que los %2 que caben en el modelo %3.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>El grupo %1 contiene %2 entradas, más que sus %3 posiciones.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Número mágico no válido</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... y otros %1 no incorporados</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Tomar orden y favoritos de</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca %1 caracteres como máximo.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, familia x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, familia x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 satélite</numerusform>
            <numerusform>%1 satélites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 transpondedor</numerusform>
            <numerusform>%1 transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 canales de TV + %4 de radio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Tomar orden y favoritos</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Actualizar transpondedores</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Mover en favoritos</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Quitar duplicados</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Modificar satélite</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Modificar canal</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Renombrar varios</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Eliminar transpondedores sin usar</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importar canales</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Este es el archivo de la base de datos abierta: la exportación lo reemplazaría. No se ha escrito nada; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Todos los canales, en el orden de la tabla (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista de TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista de radio</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «%2» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>La lista que contiene el archivo (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>todos los canales</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>la lista de TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>la lista de radio</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>el grupo %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>el grupo %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 canal de la lista no está en %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 canales de la lista no están en %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>¿Eliminarlo de la base de datos?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>¿Eliminarlos de la base de datos?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Exportar canales como CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importar canales desde CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 contiene %2. ¿Importarlo igualmente en %3?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>No se puede importar %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>No se pueden importar %1 de las %2 filas de %3:
%4

¿Importar las demás filas?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 importado en %2: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Es posible que una hoja de cálculo haya modificado estos nombres:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Base de datos %1 (familia %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>No se puede guardar la base de datos como modelo %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>El modelo %1 no conserva todo el contenido de esta base de datos:
%2

¿Guardarla como modelo %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>¿Quitarlo para que ya no esté en %1?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>¿Quitarlos para que ya no estén en %1?</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>tabla de grupos</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>tabla de canales</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>tabla de transpondedores</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>tabla de satélites</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>sección de ajustes</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>sección de palabra adicional</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transpondedor remite a un satélite que no existe</numerusform>
            <numerusform>%n transpondedores remiten a un satélite que no existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n canal remite a un transpondedor que no existe</numerusform>
            <numerusform>%n canales remiten a un transpondedor que no existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos remite a un canal que no existe</numerusform>
            <numerusform>%n entradas de grupos de favoritos remiten a un canal que no existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos repite un canal que el grupo ya contiene</numerusform>
            <numerusform>%n entradas de grupos de favoritos repiten un canal que el grupo ya contiene</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>la palabra CRC de la %1 no coincide</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>No hay ninguna base de datos cargada: no se ha guardado nada en %1.</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Esta lista no contiene canales.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista de TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista de radio</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Grupo %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>La base de datos no contiene canales.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Velocidad de símbolo</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOQ.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Todas las listas</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · receptor %2 · impreso el %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>El receptor no puede guardar el carácter «%1» en un nombre.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>No se ha podido imprimir la lista.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Exportar lista como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Exportar lista como HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln satélite</numerusform>
            <numerusform>%Ln satélites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln transpondedor</numerusform>
            <numerusform>%Ln transpondedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln movimiento en una lista</numerusform>
            <numerusform>%Ln movimientos en una lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln grupo de favoritos</numerusform>
            <numerusform>%Ln grupos de favoritos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>otro tipo de objeto</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 no es un archivo normal (es %2).</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o directorio</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>no es una línea serie</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>en uso por otro programa</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: permiso denegado. Añada su usuario al grupo &apos;%2&apos; (sudo usermod -aG %2 $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>¡Error al abrir %1!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>no existe ese puerto COM: COM1 a COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Se ha perdido la línea: %1 ha colgado</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Se ha perdido la línea: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: el programa del otro extremo la ha cerrado.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. ¿Se ha desconectado el adaptador?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>El receptor ha dejado de enviar en el %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>El receptor ha dejado de responder tras el %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Han llegado todos los paquetes; el receptor no ha confirmado el final.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Ningún receptor ha empezado a enviar por %1 en %2 s.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Recibiendo paquete %1 de %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Paquete %1 de %2 dañado, se vuelve a pedir</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Han llegado todos los paquetes, finalizando la transferencia</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Esperando a que el receptor empiece a enviar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Pidiendo la cabecera</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Recibiendo la cabecera</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Cabecera aceptada</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Cabecera rechazada, se vuelve a pedir</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Cabecera rechazada %1 veces: número mágico erróneo %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Cabecera rechazada: modelo desconocido %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Cabecera rechazada: suma de comprobación %1, suma calculada %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Cabecera rechazada: tamaño %1, máximo %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Cabecera rechazada: no hay memoria para %1 bytes.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Esperando la respuesta del receptor</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Enviando paquete %1 de %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Espere mientras el receptor guarda</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Conectado, esperando a que el receptor pida la cabecera</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Enviando la cabecera</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Esperando a que el receptor acepte la cabecera</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Cabecera rechazada, se vuelve a enviar</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Paquete %1 de %2 rechazado, se vuelve a enviar</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Finalizando la transferencia</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>El receptor finaliza la transferencia con un error</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>El receptor ha rechazado la cabecera %1 veces.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Ningún receptor ha respondido por %1 en %2 s.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>El receptor ha rechazado la cabecera %1 veces y ha finalizado la transferencia.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>El receptor no ha respondido a la cabecera: la ha rechazado y ha finalizado la transferencia.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>El receptor ha dejado de pedir paquetes; el siguiente era el %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>El receptor no ha respondido al %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>El receptor ha aceptado el último paquete y no ha finalizado la transferencia.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>El IRD no responde: repita la transferencia.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Transferencia fallida.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Transferencia finalizada correctamente.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Ya hay una transferencia en curso.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>¡Error de memoria!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No hay datos</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>¿Está el receptor encendido, en modo de descarga y conectado a este cable?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>paquete %1 de %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Después, %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Paquete %1 rechazado %2 veces seguidas.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>El receptor ha respondido %1 en lugar de %2, %3 veces.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>El receptor ha respondido %1 en lugar de %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>El receptor ha respondido %1 en lugar de %2 para el %3, %4 veces.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>El receptor ha respondido %1 en lugar de %2 para el %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>La línea no está abierta.</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>No se puede aplicar la actualización: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>La lista recibida del receptor tiene errores: %1.

¿Abrirla de todos modos?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>No abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>no existía cuando se leyó</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>ahora tiene %L1 bytes, %L2 cuando se leyó</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>tiene tantos bytes como cuando se leyó, pero distintos</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>sus bytes son los leídos, pero se ha vuelto a escribir</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Recibido del receptor</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Archivos IRD (*.ird);;Todos los archivos (*)</translation>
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
        <translation>«%1» no es una dirección http:// ni https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>el servidor anuncia %1 bytes, más que el máximo de %2 que se lee de una lista.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>la lista supera el máximo de %1 que se lee.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>el servidor ha respondido %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>el servidor ha cerrado la conexión tras %1 bytes, antes de que llegara la lista completa.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>and </source>
        <translation>y </translation>
    </message>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>ya no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>la copia no se puede abrir</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>contiene la misma base de datos que estos cambios</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>difiere de estos cambios en %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Velmor2 no se cerró correctamente. ¿Restaurar los cambios en %1 guardados el %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 se ha modificado en el disco desde entonces (el %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Recibir del receptor</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB de %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
