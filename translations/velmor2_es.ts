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
    <name>CCompareDlg</name>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificados</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (movidos: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (abierto)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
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
        <source>TV order</source>
        <translation>Orden de TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Orden de radio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>miembro añadido: %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>miembro quitado: %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>miembro movido: %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Sin diferencias</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Canales que aparecen más de una vez (se conserva el miembro marcado de cada grupo; los demás de un grupo marcado se quitan):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Grupos de duplicados</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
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
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Lo que se quita</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Quitar duplicados</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Grupo %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (con el grupo idéntico %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>El mismo canal</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Probablemente el mismo canal</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Ningún canal aparece más de una vez.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Marcados: %1 de %2; se quitarán: %3, y sus puestos en las listas y los grupos de favoritos pasarán a los canales conservados.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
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
        <source>Mo&amp;ve Up</source>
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
        <source>Find Dup&amp;licates...</source>
        <translation>Buscar d&amp;uplicados...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Mostrar los canales que la base de datos contiene más de una vez y quitar los demás de cada grupo</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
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
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>El envío sustituye la lista del receptor, y en esta sesión no se ha recibido de él ninguna lista que conservar.

¿Recibir primero la lista del receptor para conservar una copia?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Mostrar las listas de Grupo/Canal como tablas con columnas
Detalles</translation>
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
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Mover a un transpondedor</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Mover %1 al transpondedor elegido:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satélite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondedor</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 El símbolo de grado ° cuenta doble.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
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
        <translation>Frec. LNB alta</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>Frec. LNB baja</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Info. sat.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ninguno</translation>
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
        <translation>Puerto 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Puerto 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Puerto 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Puerto 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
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
        <translation>Elegido</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aplicar</translation>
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
        <source>Rename Satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Mover a un satélite...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nombre sat.</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Frec </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satélite</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 El símbolo de grado ° cuenta doble.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>¿Eliminar %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>¿Eliminar el transpondedor %1 %2 %3 del %4%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>¿Eliminar %1 del %2%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Mover a un satélite</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satélite al que mover %1, con sus canales:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satélite/Transpondedor</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>No hay ningún satélite que actualizar.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n miembro de grupo de favoritos</numerusform>
            <numerusform>%n miembros de grupos de favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satélite</numerusform>
            <numerusform>%n satélites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>El canal conserva su tipo: la lista a la que iría está llena.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>En abierto</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificados</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Sin favoritos</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Todos los satélites</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Grupo de favoritos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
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
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Edad mínima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Idioma audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vídeo</translation>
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
        <translation>ID servicio</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Quitados del %2: %1.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Movidos al transpondedor %2 de %3: %1.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>canal</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> con su entrada en 1 grupo de favoritos</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> con sus entradas en %1 grupos de favoritos</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupo de favoritos</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleccione canales en la lista de la izquierda.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Añadidos al %2: %1</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; ya incluidos, omitidos: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; no añadidos, el grupo está lleno: %1</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>¿Eliminar %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>¿Quitar %1 del %2?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>¿Eliminar %1 con sus entradas en los grupos de favoritos?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Lista TV/Radio</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Buscar en la lista TV/Radio</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Buscar en el grupo de favoritos</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Ordenar como se muestra</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Poner la lista en el orden que muestra la tabla (un solo paso de Deshacer)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtro de satélite</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtro de codificación</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Vista de detalles</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Mostrar ambas listas como tablas con columnas (Ver &gt; Detalles)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Añadir al grupo de favoritos</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Quitar del grupo de favoritos</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Grupo/Canal</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>No hay ningún grupo de favoritos. Cree primero uno con «Nuevo».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>No hay ningún transpondedor al que añadir un canal. Añada primero un transpondedor.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>No hay ningún canal que actualizar.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>No se puede añadir el canal: las listas de canales del receptor están llenas.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> con %n entrada</numerusform>
            <numerusform> con sus %n entradas</numerusform>
        </translation>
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
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Info. del canal</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Edad mínima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Idioma audio</translation>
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
        <source>Video PID</source>
        <translation>PID vídeo</translation>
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
        <translation>ID servicio</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>El satélite elegido no tiene transpondedores. Elija para el canal un satélite con transpondedor.</translation>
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
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Transpondedor %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Satélite %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Lo siguiente se eliminará:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Registros que se eliminarán</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>También los &amp;satélites que quedan sin transpondedor (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Lo que se elimina</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Todos los transpondedores tienen algún canal: no hay nada que eliminar.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Se eliminarán %1 y %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Eliminar transpondedores sin usar</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n satélite</numerusform>
            <numerusform>%n satélites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Expresión regular ($1 para un grupo)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Ignorar mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Nombres cambiados</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Vista previa de los nombres nuevos</translation>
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
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Reemplazar &amp;con:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>En los &amp;nombres de:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>En los nombres de</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vista previa:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Escriba lo que desea buscar.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Cambia %n nombre de satélite; nombres nuevos que no se pueden guardar (en rojo): %1, así que no se puede renombrar nada.</numerusform>
            <numerusform>Cambian %n nombres de satélites; nombres nuevos que no se pueden guardar (en rojo): %1, así que no se puede renombrar nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Cambia %n nombre de canal; nombres nuevos que no se pueden guardar (en rojo): %1, así que no se puede renombrar nada.</numerusform>
            <numerusform>Cambian %n nombres de canales; nombres nuevos que no se pueden guardar (en rojo): %1, así que no se puede renombrar nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>Cambia %n nombre de satélite.</numerusform>
            <numerusform>Cambian %n nombres de satélites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>Cambia %n nombre de canal.</numerusform>
            <numerusform>Cambian %n nombres de canales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Renombrar varios</translation>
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
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frecuencia (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Velocidad de símbolo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Info. del transpondedor</translation>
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
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Actualizar transpondedores desde satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n miembro de grupo de favoritos</numerusform>
            <numerusform>%n miembros de grupos de favoritos</numerusform>
        </translation>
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
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>No incorporado: %1 en %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 en el orden del archivo de referencia, nuevos a continuación: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Radio: %1 en el orden del archivo de referencia, nuevos a continuación: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Se ha creado la lista vacía %1 delante de los grupos de favoritos</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Grupo de favoritos %1: %2 de %3 miembros (sustituido)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Grupo de favoritos %1: %2 de %3 miembros (nuevo)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Grupo de favoritos %1: conservado</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Grupo de favoritos %1 descartado: el modelo no tiene sitio para más grupos</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Resumen: %1 canales no incorporados; %2 grupos de favoritos incorporados, %3 conservados, %4 descartados</translation>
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
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>pide conectar</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>pide la cabecera</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>cabecera aceptada</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>cabecera rechazada</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>ha recibido el veredicto sobre la cabecera</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>pide un paquete</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>paquete aceptado</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>paquete rechazado</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>ha recibido el veredicto sobre el paquete</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>todo recibido</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>termina con un error</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>fin confirmado</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>un byte inesperado (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>columna desconocida %1 (las columnas son las que escribe export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>la columna «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>se necesita una columna «key», o bien «satellite» y «service_id», para encontrar los canales</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>el grupo de favoritos al que se une el canal tendría más de %1 canales</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>añade un canal, pero la tabla de canales del modelo está llena</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>añade un canal, pero la lista de TV del modelo está llena</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>añade un canal, pero la lista de radio del modelo está llena</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupo de favoritos</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>el grupo de favoritos %1 corresponde a %2 grupos</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>el grupo de favoritos %1 contiene un carácter que el receptor no puede guardar (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>el grupo de favoritos %1 ocupa %2 bytes, más que los %3 que admite un nombre de grupo</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>no se puede crear el grupo de favoritos %1: el archivo pide %2 grupos nuevos, y la base de datos contiene %3 de los %4 que caben en el modelo</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>sin clave</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clave desconocida %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, y service_id %1 no es un número de 0 a 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, y ningún canal tiene el satélite %1 y el ID de servicio %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, y %1 canales tienen el satélite %2 y el ID de servicio %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, ni hay un transpondedor %1 al que añadirlo</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, y %1 transpondedores corresponden a %2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>el archivo no contiene ninguna fila de cabecera</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>ninguna fila indica la lista que contiene el archivo (su columna list está vacía): indique la lista en la que importarlo</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>el archivo contiene la lista %1 (su columna list), no %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>el archivo contiene la lista %1, pero %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>la lista %1 no es all, tv, radio ni group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>la lista «%1» no es la de la línea %2 («%3»): un archivo contiene una sola lista</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>contiene %1 campos, la cabecera %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>el canal no está en la lista %1 que modifica la importación</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 no coincide con la del transpondedor (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>un canal de TV nuevo va a la lista de TV, no a la lista %1 que modifica la importación</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>un canal de radio nuevo va a la lista de radio, no a la lista %1 que modifica la importación</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>añade el mismo canal que la línea %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>indica el mismo canal que la línea %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>indica el mismo canal que la línea %1 con otros valores</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4, como hace una hoja de cálculo que lee la celda como número o fecha; ¿se abrió el CSV con sus campos entre comillas como texto?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 no coincide con el canal (%3): una importación no puede cambiar las columnas del transpondedor</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>el nombre está vacío: un canal necesita un nombre</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>el nombre %1 contiene un carácter que el receptor no puede guardar (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>el nombre %1 ocupa %2 bytes, más que los %3 que admite un nombre de canal</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>el tipo %1 no es TV, RADIO ni UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 no es ni 1 ni 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>la posición %1 no es un número</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 no es un número de 0 a %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un campo entre comillas no se cierra antes del final del archivo</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>una comilla fuera de lugar (un campo con comillas o saltos de línea debe ir entero entre comillas, con sus comillas duplicadas)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>el texto UTF-16 contiene medio carácter (un sustituto suelto); guarde de nuevo el archivo como UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>el texto UTF-16 termina con medio carácter; guarde de nuevo el archivo como UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>el byte %1 no es UTF-8, pero la línea %2 es texto UTF-8: el archivo mezcla dos juegos de caracteres; guárdelo de nuevo como UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>el archivo ocupa %1 bytes, más que los %2 MB que puede ocupar el CSV de una lista de canales; no se lee</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>el archivo es texto UTF-32, que no se lee; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>el archivo parece texto UTF-16 sin su marca de orden de bytes (BOM); guárdelo como UTF-8 (o como UTF-16 con la marca)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>el archivo empieza por «%1», la marca de orden de bytes de UTF-8 leída como texto Windows-1252: el programa que lo guardó leyó el CSV con el juego de caracteres equivocado (también un «%2» se ha convertido en «%3»); abra allí el CSV como UTF-8 («Unicode (UTF-8)») y guárdelo de nuevo</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>ha perdido sus ceros iniciales</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>se ha convertido en un número</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>se ha convertido en una fecha</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>no hay ninguna base de datos cargada</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>la base de datos tiene %1 grupos, así que no hay grupo %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>conservados</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminados</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>quitados del grupo de la lista</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>lectura de %1 (aplicadas: %2, omitidas: %3); ausentes del CSV: %4, %5; modificación de %6, movidos: %7, añadidos: %8, creación de %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n canal de la lista</numerusform>
            <numerusform>%n canales de la lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n grupo de favoritos</numerusform>
            <numerusform>%n grupos de favoritos</numerusform>
        </translation>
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
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 hacia arriba)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 hacia abajo)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n posición</numerusform>
            <numerusform>%n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 añadidos, %3 eliminados, %4 modificados</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Resumen: %1; %2; %3; movidos %4 de TV y %5 de radio; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satélites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transpondedores</translation>
    </message>
    <message>
        <source>services</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>grupos</translation>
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
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Los canales de la lista que no figuran en el archivo se conservan, ya que se han omitido filas.</translation>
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
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>¿Actualizar %1 con los campos modificados?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 sin nombre</translation>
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
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>el texto que se busca no es UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>el texto que se busca está vacío</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>el texto de sustitución no es UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>la expresión regular no se puede compilar: %1 (en el carácter %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>el nombre no es UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>la expresión regular tarda demasiado con este nombre</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>no se puede hacer la sustitución: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>no se puede hacer la sustitución</translation>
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
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>no existe el grupo %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>el nombre nuevo está vacío</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>el nombre nuevo contiene «%1», que el receptor no puede guardar</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>el nombre nuevo es más largo que su campo de %1 bytes</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>No se puede guardar</translation>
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
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Frec: %1 MHz, SR: %2, Polar.: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 iguales (%2 modificados), %3 añadidos, %4 desaparecidos (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminados</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservados</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>incluidos</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>excluidos</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Resumen: satélites %1 actualizados, %2 añadidos, %3 sin actualizar; transpondedores %4, %5 omitidos</translation>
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
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 se ha modificado en el disco (el %2) desde que Velmor2 lo leyó: %3.

Al guardar, esa versión se sustituye por este documento.</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>No se puede guardar ninguna copia de recuperación en %1: %2

Los cambios no guardados se perderán si Velmor2 no se cierra correctamente.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al inicio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Mover a la posición...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Por satélite y después frecuencia</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Por ID de servicio</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Codificados al final</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Como se muestra</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Mover a un transpondedor...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Renombrar canal</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>La lista muestra sus filas ordenadas por %1, no en su orden: los movimientos están desactivados. «Ordenar» &gt; «Como se muestra» convierte esto en el orden de la lista; un clic en el encabezado hasta que desaparezca su flecha vuelve a mostrar el orden.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Número de canal del primer canal seleccionado:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Mover a la posición</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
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
        <source>Symbol Rate</source>
        <translation>Velocidad de símbolo</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Edad mínima</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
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
