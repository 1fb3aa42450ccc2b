<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Não é possível guardar %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Não é possível guardar %1: %2. %1 fica como estava.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>não é possível examinar o seu ficheiro</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>não foi possível seguir as suas ligações simbólicas</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>não foi possível ler a sua ligação simbólica</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>não foi indicado nenhum ficheiro</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível guardar %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>o nome corresponde a uma pasta</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>a escrita falhou</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>não foi possível definir as suas permissões</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>não foi possível escrever os dados no disco</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>não foi possível examinar o ficheiro escrito</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Não é possível guardar %1: %2. %1 não foi criado.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>não foi possível fechar</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>a gravação foi interrompida</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>não é possível criar um ficheiro temporário na sua pasta</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>não foi possível substituir o ficheiro</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Acerca do Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 versão %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Os programadores do Velmor2</translation>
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
        <translation>Adicionados</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removidos</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterados</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (%2 movidos)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (aberto)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Ordem de TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Ordem de rádio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>entrada adicionada %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>entrada removida %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>entrada movida %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Sem diferenças</translation>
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
        <translation>&amp;Canais que aparecem mais de uma vez (o elemento marcado de um grupo é mantido; os restantes de um grupo marcado são removidos):</translation>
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
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>O que é removido</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Remover duplicados</translation>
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
        <translation>%1 (com o grupo idêntico %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>O mesmo canal</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Provavelmente o mesmo canal</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Nenhum canal aparece mais de uma vez.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>%1 de %2 marcados; a remover: %3. Os seus lugares nas listas e nos grupos de favoritos passam para os canais mantidos.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Localizar duplicados</translation>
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
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Criar um documento novo
Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir um documento existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar o documento ativo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar o documento ativo com outro nome
Guardar como</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Listar as diferenças entre a base de dados e um ficheiro</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Adotar &amp;ordem e favoritos de...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Adotar de um ficheiro a ordem de TV e rádio e os grupos de favoritos</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Listas recebidas do &amp;recetor...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Abrir uma das listas guardadas ao receber de um recetor</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Exportar canais como CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Escrever os canais de uma lista num ficheiro CSV
Exportar</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>&amp;Importar canais de CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Aplicar as alterações de um ficheiro CSV aos canais de uma lista
Importar</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Atualizar &amp;transponders a partir de satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Atualizar os transponders dos satélites a partir de um ficheiro satellites.xml ou da lista publicada</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Exportar lista como P&amp;DF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Escrever uma lista como tabela impressa num ficheiro PDF</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Exportar lista como &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Escrever uma lista como tabela numa página web</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Imprimir uma lista da base de dados
Imprimir</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>Pré-&amp;visualizar impressão...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Mostrar as páginas em que uma lista é impressa
Pré-visualizar impressão</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sair da aplicação; pergunta se os documentos devem ser guardados
Sair</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfazer a última ação
Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refazer a última ação desfeita
Refazer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Eliminar a seleção
Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Selecionar todas as linhas da lista
Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Localizar canais pelo nome na lista
Localizar</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Subir uma posição cada canal selecionado</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Descer uma posição cada canal selecionado</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover para o &amp;início</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Mover os canais selecionados para o início da lista</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Mover para o &amp;fim</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Mover os canais selecionados para o fim da lista</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Mover para a &amp;posição...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Mover os canais selecionados para um número de canal</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Localizar d&amp;uplicados...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Listar os canais que a base de dados contém mais de uma vez e remover os restantes de um grupo de duplicados</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Remover &amp;transponders não utilizados...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Remover os transponders que nenhum canal utiliza e os satélites que ficam sem nenhum</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>Renomear &amp;vários...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Localizar e substituir em muitos nomes de uma só vez, com pré-visualização</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cortar a seleção e colocá-la na área de transferência
Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar a seleção e colocá-la na área de transferência
Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserir o conteúdo da área de transferência
Colar</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Painel seguinte</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passar para o painel seguinte da janela
Painel seguinte</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Painel anterior</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Voltar ao painel anterior da janela
Painel anterior</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas
Mostrar/ocultar barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar ou ocultar a barra de estado
Mostrar/ocultar barra de estado</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Mensagens...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Voltar a mostrar as mensagens da barra de estado
Mensagens</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Enviar para o recetor</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Receber do recetor</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Configuração da porta</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Manter um .bak do ficheiro substituído ao guardar</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Na primeira vez que se guarda sobre um ficheiro em cada sessão, o ficheiro substituído é mantido como NOME.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Acerca do Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar as informações do programa, o número de versão e o copyright
Acerca de</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Adicionar satélite</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Adicionar transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transponder</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Adicionar canal</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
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
        <translation>Enviar/Receber</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESL</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ficheiro recente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Mais botões da barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Não foi possível manter uma cópia da lista recebida: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Foi guardada uma cópia da lista recebida em %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Receber primeiro</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Enviar agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>O envio substitui a lista do recetor e, nesta sessão, não foi recebida dele nenhuma lista que se possa guardar.

Receber primeiro a lista do recetor, para que fique guardada uma cópia?</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Mostrar as listas de Grupo/Canal como tabelas com colunas
Detalhes</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Ainda não há mensagens.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Mover para transponder</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Mover %1 para o transponder escolhido:</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Satélite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 O símbolo de grau ° conta como dois.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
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
        <translation>Freq. LNB alta</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>Freq. LNB baixa</translation>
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
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Info. do satélite</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Porta 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Porta 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Porta 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Porta 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Lig.</translation>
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
        <translation>Escolhido</translation>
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
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renomear satélite</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Mover para satélite...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nome sat.</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Freq. </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Taxa símb.</translation>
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
        <translation>%1 O símbolo de grau ° conta como dois.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> com %1</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> com %1</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Eliminar %1%2?</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Eliminar o transponder %1 %2 %3 (%4)%5?</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Eliminar %1 (%2)%3?</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Mover para satélite</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Satélite de destino para %1, com os respetivos canais:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satélite/Transponder</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Não há nenhum satélite para atualizar.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos</numerusform>
            <numerusform>%n entradas de grupos de favoritos</numerusform>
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
        <translation>O canal mantém o seu tipo: a lista para onde iria está cheia.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Rádio</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Abertos</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificados</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Fora dos favoritos</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Todos os satélites</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Grupo de favoritos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Idade mínima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Idioma áudio</translation>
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
        <translation>PID áudio</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID serviço</translation>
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
        <translation>%1 removido(s) de %2.</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>%1 movido(s) para %2 de %3.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>canal</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> com a sua entrada em 1 grupo de favoritos</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> com as suas entradas em %1 grupos de favoritos</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupo de favoritos</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Selecione primeiro canais na lista da esquerda.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 adicionado(s) a %2</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; ignorados %1 que já lá estavam</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; %1 não adicionado(s): o grupo está cheio</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>O nome já existe</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Eliminar %1%2?</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Remover %1 de %2?</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Eliminar %1 com as suas entradas nos grupos de favoritos?</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Lista TV/Rádio</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Localizar na lista TV/Rádio</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Localizar no grupo de favoritos</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Ordenar como mostrado</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Pôr a lista pela ordem que a tabela mostra (um passo de Desfazer)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Filtro de satélite</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Filtro de codificação</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Vista de detalhes</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Mostrar ambas as listas como tabelas com colunas (Ver &gt; Detalhes)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Adicionar ao grupo de favoritos</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Remover do grupo de favoritos</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Remover do grupo</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Grupo/Canal</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Não há nenhum grupo de favoritos. Crie primeiro um com «Novo».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Não há nenhum transponder ao qual adicionar um canal. Adicione primeiro um transponder.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Não há nenhum canal para atualizar.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Não é possível adicionar o canal: as listas de canais do recetor estão cheias.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> com %n entrada</numerusform>
            <numerusform> com as suas %n entradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Configuração da porta COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Bauds</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Tempo que Enviar e Receber aguardam a resposta do recetor</translation>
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
        <translation>Todas as listas, uma após outra</translation>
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
        <translation>Info. do canal</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Idade mínima</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Idioma áudio</translation>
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
        <translation>PID áudio</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID serviço</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>O satélite escolhido não tem transponders. Escolha para o canal um satélite com transponder.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tent.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>%1 KB recebidos. OK abre a lista no editor.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Listas recebidas do recetor</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Ainda não foi recebida nenhuma lista de um recetor. As listas recebidas são guardadas em %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>As últimas %1 listas recebidas de um recetor, guardadas em %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Listas recebidas</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebida</translation>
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
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não é possível abrir</translation>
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
        <translation>Satélite %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Vão ser removidos:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Registos a remover</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Também os &amp;satélites que ficam sem transponders (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>O que é removido</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Todos os transponders têm pelo menos um canal: nada a remover.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Serão removidos %1 e %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Remover transponders não utilizados</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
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
        <translation>E&amp;xpressão regular ($1 para um grupo)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>I&amp;gnorar maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Nomes alterados</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Pré-visualização dos novos nomes</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista de TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista de rádio</translation>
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
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;Substituir por:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>Nos &amp;nomes de:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Nos nomes de</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Pré-visualização:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Escreva o que pretende localizar.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nome de satélite muda; não é possível guardar %1 dos novos nomes (a vermelho), pelo que nada pode ser renomeado.</numerusform>
            <numerusform>%n nomes de satélites mudam; não é possível guardar %1 dos novos nomes (a vermelho), pelo que nada pode ser renomeado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>%n nome de canal muda; não é possível guardar %1 dos novos nomes (a vermelho), pelo que nada pode ser renomeado.</numerusform>
            <numerusform>%n nomes de canais mudam; não é possível guardar %1 dos novos nomes (a vermelho), pelo que nada pode ser renomeado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>%n nome de satélite muda.</numerusform>
            <numerusform>%n nomes de satélites mudam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>%n nome de canal muda.</numerusform>
            <numerusform>%n nomes de canais mudam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Renomear vários</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tent.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Recetor</translation>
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
        <translation>Pacotes</translation>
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
        <translation>Frequência (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Taxa de símbolos</translation>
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
        <translation>Polarização</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Info. do transponder</translation>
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
        <translation>&amp;Abrir ficheiro...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Endereço da lista</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>O endereço de onde Transferir obtém a lista</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Transferir...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar a transferência</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Abrir um ficheiro satellites.xml ou transferir a lista publicada.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Incluir os satélites da lista que não estão na base de dados</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>Adotar também os transponders DVB-S&amp;2 (estes recetores sintonizam DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Satélites e transponders que mudam</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Satélite e transponders</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>ou de:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Abrir satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Listas de transponders (*.xml);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>A transferir %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>O ficheiro transferido não pode ser utilizado.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>A transferência falhou.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Não foi possível transferir a lista: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>A transferência foi cancelada.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 satélites, %3 transponders</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Continua a ser mostrado: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Transponders da lista ignorados (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Eliminar os transponders que já não estão na lista</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1; com eles desaparecem %2 e %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Não é possível aplicar a atualização: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Atualizar transponders a partir de satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos</numerusform>
            <numerusform>%n entradas de grupos de favoritos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>O ficheiro contém %1 bytes, menos do que os 64 bytes de um cabeçalho de imagem.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (ModelId %2 não é um modelo conhecido)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>O cabeçalho indica um tamanho de imagem de %1 bytes, mais do que a maior imagem (%2 bytes).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>O cabeçalho indica um tamanho de imagem de %1 bytes, menos do que os %2 bytes do modelo %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>A imagem está incompleta: o cabeçalho anuncia %1 bytes após o cabeçalho, mas só se seguem %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>A secção de definições contém %1 satélites, mais do que os %2 que cabem no modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>A secção de definições contém %1 transponders, mais do que os %2 que cabem no modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>A secção de definições contém %1 canais, mais do que os %2 que cabem no modelo %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>A secção de definições contém %1 grupos de favoritos, mais do que os %2 que cabem no modelo %3.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>O grupo %1 contém %2 entradas, mais do que as suas %3 posições.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Número mágico inválido</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Lista de canais</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Não adotado: %1 em %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV: %1 pela ordem da referência, %2 novos a seguir</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Rádio: %1 pela ordem da referência, %2 novos a seguir</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Criada a lista vazia %1 antes dos grupos de favoritos</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Grupo de favoritos %1: %2 de %3 entradas (substituído)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Grupo de favoritos %1: %2 de %3 entradas (novo)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Grupo de favoritos %1: mantido</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Grupo de favoritos %1 omitido: o modelo não tem espaço para mais grupos</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Resumo: %1 canais não adotados; %2 grupos de favoritos adotados, %3 mantidos, %4 omitidos</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... e mais %1 não adotados</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Adotar ordem e favoritos de</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>pede ligação</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>pede o cabeçalho</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>cabeçalho aceite</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>cabeçalho recusado</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>recebeu a resposta ao cabeçalho</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>pede um pacote</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>pacote aceite</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>pacote recusado</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>recebeu a resposta ao pacote</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>tudo recebido</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>termina com uma falha</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>fim confirmado</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>um byte inesperado (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>coluna desconhecida %1 (as colunas são as que export-csv escreve)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>a coluna «%1» aparece duas vezes</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>é necessária uma coluna «key», ou «satellite» e «service_id», para encontrar os canais</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>o grupo de favoritos em que entra passaria a ter mais de %1 canais</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>adiciona um canal, mas a tabela de canais do modelo está cheia</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>adiciona um canal, mas a lista de TV do modelo está cheia</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>adiciona um canal, mas a lista de rádio do modelo está cheia</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>grupo de favoritos</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>o grupo de favoritos %1 corresponde a %2 grupos</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>o grupo de favoritos %1 contém um carácter que o recetor não consegue guardar (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>o grupo de favoritos %1 tem %2 bytes, mais do que os %3 que cabem num nome de grupo</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>não é possível criar o grupo de favoritos %1: o ficheiro pede %2 grupos novos e a base de dados já contém %3 dos %4 que cabem no modelo</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>sem chave</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>chave desconhecida %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, e service_id %1 não é um número de 0 a 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, e nenhum canal tem o satélite %1 e o ID de serviço %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, e %1 canais têm o satélite %2 e o ID de serviço %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, nem existe um transponder %1 ao qual o adicionar</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, e %2 corresponde a %1 transponders</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>o ficheiro não tem linha de cabeçalho</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>nenhuma linha indica a lista que o ficheiro contém (a sua coluna list está vazia): indique a lista para a qual importar</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>o ficheiro contém a lista %1 (segundo a sua coluna list), não %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>o ficheiro contém a lista %1, mas %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>a lista %1 não é all, tv, radio nem group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>a lista «%1» não é a «%3» da linha %2: um ficheiro contém uma só lista</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>contém %1 campos, o cabeçalho %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>o canal não está na lista %1 que a importação altera</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>symbol_rate %1 não é a do transponder (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>um canal de TV novo vai para a lista de TV, não para a lista %1 que a importação altera</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>um canal de rádio novo vai para a lista de rádio, não para a lista %1 que a importação altera</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>adiciona o mesmo canal que a linha %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>indica o mesmo canal que a linha %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>indica o mesmo canal que a linha %1, com outros valores</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: %2 %4, como faz uma folha de cálculo que lê a célula como número ou data; o CSV foi aberto com os campos entre aspas como texto?</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 não corresponde ao do canal (%3): as colunas do transponder não podem ser alteradas por uma importação</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>o nome está vazio: um canal precisa de um nome</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>o nome %1 contém um carácter que o recetor não consegue guardar (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>o nome %1 tem %2 bytes, mais do que os %3 que cabem num nome de canal</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>o tipo %1 não é TV, RADIO nem UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 não é 1 nem 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>a posição %1 não é um número</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 não é um número de 0 a %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>um campo entre aspas não está fechado antes do fim do ficheiro</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>aspas no sítio errado (um campo com aspas ou quebras de linha tem de estar todo entre aspas, com as suas aspas duplicadas)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>o texto UTF-16 contém meio carácter (um substituto isolado); guarde o ficheiro novamente como UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>o texto UTF-16 termina em meio carácter; guarde o ficheiro novamente como UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>o byte %1 não é UTF-8, mas a linha %2 é texto UTF-8: o ficheiro mistura dois conjuntos de caracteres; guarde-o novamente como UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>o ficheiro tem %1 bytes, mais do que os %2 MB que o CSV de uma lista de canais pode ter; não é lido</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>o ficheiro é texto UTF-32, que não é lido; guarde-o como UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>o ficheiro parece ser texto UTF-16 sem a marca de ordem de bytes; guarde-o como UTF-8 (ou como UTF-16 com a marca)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>o ficheiro começa por «%1», a marca de ordem de bytes UTF-8 lida como texto Windows-1252: o programa que o guardou leu o CSV no conjunto de caracteres errado (também um «%2» passou a «%3»); abra aí o CSV como UTF-8 («Unicode (UTF-8)») e guarde-o novamente</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>perdeu os zeros à esquerda</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>tornou-se um número</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>tornou-se uma data</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>não está carregada nenhuma base de dados</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>a base de dados tem %1 grupos, portanto não existe o grupo %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>mantidos</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminados</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>retirados do grupo da lista</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>%1 lidas, %2 aplicadas, %3 ignoradas; %4 fora do CSV, %5; %6 alterados, %7 movidos, %8 adicionados, %9 criados</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n canal da lista</numerusform>
            <numerusform>%n canais da lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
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
        <translation>Introduza um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduza no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (sobe %3)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (desce %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n lugar</numerusform>
            <numerusform>%n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: %2 adicionados, %3 removidos, %4 alterados</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Resumo: %1; %2; %3; movidos %4 de TV, %5 de rádio; %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>satélites</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponders</translation>
    </message>
    <message>
        <source>services</source>
        <translation>canais</translation>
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
        <translation>OK</translation>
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
        <translation>, família x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, família x09</translation>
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
            <numerusform>%1 transponder</numerusform>
            <numerusform>%1 transponders</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 canais de TV + %4 de rádio</translation>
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
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canais</translation>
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
        <translation>Adotar ordem e favoritos</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Atualizar transponders</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transponder</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Adicionar satélite</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Adicionar transponder</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Adicionar canal</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Mover nos favoritos</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Remover duplicados</translation>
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
        <translation>Renomear vários</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Remover transponders não utilizados</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importar canais</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Este é o ficheiro da base de dados aberta: a exportação iria substituí-lo. Nada foi escrito; escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Todos os canais, pela ordem da tabela (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista de TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista de rádio</translation>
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
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>A lista que o ficheiro contém (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>todos os canais</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>a lista de TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>a lista de rádio</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>o grupo %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>o grupo %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 canal da lista não está em %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 canais da lista não estão em %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Eliminá-lo da base de dados?</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Eliminá-los da base de dados?</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Exportar canais como CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Importar canais de CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>%1 contém %2. Importar mesmo assim para %3?</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Não é possível importar %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>Não é possível importar %1 das %2 linhas de %3:
%4

Importar as restantes linhas?</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>%1 importado para %2: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

É possível que uma folha de cálculo tenha alterado estes nomes:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Base de dados %1 (família %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Não é possível guardar a base de dados como modelo %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>O modelo %1 não mantém todo o conteúdo desta base de dados:
%2

Guardá-la como modelo %1?</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Retirá-lo, para que %1 deixe de o incluir?</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Retirá-los, para que %1 deixe de os incluir?</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Os canais da lista que o ficheiro omite são mantidos, porque houve linhas ignoradas.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>tabela de grupos</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>tabela de canais</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>tabela de transponders</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>tabela de satélites</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>secção de definições</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>secção da palavra extra</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n transponder remete para um satélite que não existe</numerusform>
            <numerusform>%n transponders remetem para um satélite que não existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n canal remete para um transponder que não existe</numerusform>
            <numerusform>%n canais remetem para um transponder que não existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos remete para um canal que não existe</numerusform>
            <numerusform>%n entradas de grupos de favoritos remetem para um canal que não existe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n entrada de grupo de favoritos repete um canal que o grupo já contém</numerusform>
            <numerusform>%n entradas de grupos de favoritos repetem um canal que o grupo já contém</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>a palavra CRC da %1 não coincide</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Nenhuma base de dados carregada: nada foi guardado em %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Atualizar %1 com os campos alterados?</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>o %1 sem nome</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Esta lista não contém canais.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Lista de TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Lista de rádio</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Grupo %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>A base de dados não contém canais.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Taxa de símbolos</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de serviço</translation>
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
        <translation>Idade</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Todas as listas</translation>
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
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuação)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · recetor %2 · impresso em %3</translation>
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
        <translation>o texto a localizar não é UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>o texto a localizar está vazio</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>o texto de substituição não é UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>a expressão regular não é válida: %1 (no carácter %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>o nome não é UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>a expressão regular demora demasiado com este nome</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>não é possível fazer a substituição: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>não é possível fazer a substituição</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>O recetor não consegue guardar o carácter «%1» num nome.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Não foi possível imprimir a lista.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pré-visualizar impressão</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Exportar lista como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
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
            <numerusform>%Ln transponder</numerusform>
            <numerusform>%Ln transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln movimento numa lista</numerusform>
            <numerusform>%Ln movimentos numa lista</numerusform>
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
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>outro tipo de objeto</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 não é um ficheiro normal (é %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>não existe o grupo %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>o novo nome está vazio</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>o novo nome contém «%1», que o recetor não consegue guardar</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>o novo nome é mais longo do que o seu campo de %1 bytes</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Não pode ser guardado</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>O ficheiro ou diretório não existe</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>não é uma linha série</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>em uso por outro programa</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: permissão negada. Adicione o seu utilizador ao grupo &apos;%2&apos; (sudo usermod -aG %2 $USER) e volte a iniciar sessão.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>Erro ao abrir %1!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>essa porta COM não existe: COM1 a COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Perdeu-se a linha: %1 desligou</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Perdeu-se a linha: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: o programa na outra extremidade fechou-a.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. O adaptador foi desligado?</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>O recetor deixou de enviar no %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>O recetor deixou de responder após o %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Todos os pacotes chegaram; o recetor não confirmou o fim.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Nenhum recetor começou a enviar em %1 no prazo de %2 s.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>A receber o pacote %1 de %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Pacote %1 de %2 danificado, a pedi-lo novamente</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Todos os pacotes chegaram, a terminar a transferência</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>A aguardar que o recetor comece a enviar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>A pedir o cabeçalho</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>A receber o cabeçalho</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Cabeçalho aceite</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Cabeçalho recusado, a pedi-lo novamente</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Cabeçalho recusado %1 vezes: número mágico errado %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Cabeçalho recusado: modelo desconhecido %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Cabeçalho recusado: soma de verificação %1, soma calculada %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Cabeçalho recusado: tamanho %1, máximo %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Cabeçalho recusado: sem memória para %1 bytes.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>A aguardar a resposta do recetor</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>A enviar o pacote %1 de %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Aguarde enquanto o recetor guarda</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Ligado, a aguardar que o recetor peça o cabeçalho</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>A enviar o cabeçalho</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>A aguardar que o recetor aceite o cabeçalho</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Cabeçalho recusado, a enviá-lo novamente</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Pacote %1 de %2 recusado, a enviá-lo novamente</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>A terminar a transferência</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>O recetor termina a transferência com uma falha</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>O recetor recusou o cabeçalho %1 vezes.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Nenhum recetor respondeu em %1 no prazo de %2 s.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>O recetor recusou o cabeçalho %1 vezes e terminou a transferência.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>O recetor não respondeu ao cabeçalho: recusou-o e terminou a transferência.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>O recetor deixou de pedir pacotes; o seguinte era o %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>O recetor não respondeu ao %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>O recetor aceitou o último pacote e não terminou a transferência.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, faltam %1 s</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>O IRD não responde: repita a transferência.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Falha na transferência.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Transferência concluída com êxito.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Já está em curso uma transferência.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Erro de memória!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>O recetor está ligado, no modo de transferência e conectado a este cabo?</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>pacote %1 de %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Depois, %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Pacote %1 recusado %2 vezes seguidas.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>O recetor respondeu %1 em vez de %2, %3 vezes.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>O recetor respondeu %1 em vez de %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>O recetor respondeu %1 em vez de %2 para o %3, %4 vezes.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>O recetor respondeu %1 em vez de %2 para o %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>A linha não está aberta.</translation>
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
        <translation>Freq.: %1 MHz, Sím.: %2, Polar.: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>%1 iguais (%2 alterados), %3 adicionados, %4 desaparecidos (%5), %6 DVB-S2 %7</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminados</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>mantidos</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>adotados</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>omitidos</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Resumo: satélites: %1 atualizados, %2 adicionados, %3 não atualizados; transponders: %4, %5 ignorados</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Não é possível aplicar a atualização: %1.</translation>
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
        <translation>Não é possível abrir %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>A lista recebida do recetor tem erros: %1.

Abri-la mesmo assim?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir mesmo assim</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Não abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>não existia quando foi lido</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>agora tem %L1 bytes, %L2 quando foi lido</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>tem tantos bytes como quando foi lido, mas diferentes</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>os seus bytes são os lidos, mas foi escrito de novo</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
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
        <translation>Guardar as alterações em %1?</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Recebido do recetor</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Ficheiros IRD (*.ird);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>%1 foi alterado no disco (em %2) depois de o Velmor2 o ter lido: %3.

Ao guardar, essa versão é substituída por este documento.</translation>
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
        <translation>«%1» não é um endereço http:// nem https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>o servidor anuncia %1 bytes, mais do que o máximo de %2 que se lê de uma lista.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>a lista excede o máximo de %1 que se lê.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>o servidor respondeu %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>o servidor fechou a ligação após %1 bytes, antes de chegar a lista completa.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>já não é possível abri-lo (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>não é possível abrir a cópia</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>contém a mesma base de dados que estas alterações</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>difere destas alterações em %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>O Velmor2 não foi fechado corretamente. Restaurar as alterações a %1, guardadas em %2?</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

%1 foi alterado no disco desde então (em %2): %3.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Não é possível manter uma cópia de recuperação em %1: %2

As alterações não guardadas perdem-se se o Velmor2 não terminar corretamente.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Mover para a posição...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Por satélite e frequência</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Por ID de serviço</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Codificados no fim</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Como mostrado</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Mover para transponder...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Localizar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Renomear canal</translation>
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
        <translation>A lista mostra as linhas ordenadas por %1, não pela sua ordem: não é possível mover. «Ordenar» &gt; «Como mostrado» torna esta a ordem; clicar no cabeçalho até a seta desaparecer volta a mostrar a ordem.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Número de canal do primeiro canal selecionado:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Mover para a posição</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Taxa de símbolos</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de serviço</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID áudio</translation>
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
        <translation>Idade mínima</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Receber do recetor</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Enviar para o recetor</translation>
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
        <translation>, faltam %1 s</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, faltam %1 min %2 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
