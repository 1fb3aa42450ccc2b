<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot save %1: %2 (%3).</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 is left as it was.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: %2. Το %1 παραμένει όπως ήταν.</translation>
    </message>
    <message>
        <source>its file cannot be examined</source>
        <translation>δεν είναι δυνατή η εξέταση του αρχείου του</translation>
    </message>
    <message>
        <source>following its symbolic links failed</source>
        <translation>η παρακολούθηση των συμβολικών συνδέσμων του απέτυχε</translation>
    </message>
    <message>
        <source>reading its symbolic link failed</source>
        <translation>η ανάγνωση του συμβολικού συνδέσμου του απέτυχε</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>δεν δόθηκε όνομα αρχείου</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: %2</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>το όνομα αντιστοιχεί σε φάκελο</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>η εγγραφή απέτυχε</translation>
    </message>
    <message>
        <source>setting its permissions failed</source>
        <translation>ο ορισμός των δικαιωμάτων του απέτυχε</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>η οριστική εγγραφή στον δίσκο απέτυχε</translation>
    </message>
    <message>
        <source>examining the file written failed</source>
        <translation>η εξέταση του αρχείου που γράφτηκε απέτυχε</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %1 was not made.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του %1: %2. Το %1 δεν δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>το κλείσιμο απέτυχε</translation>
    </message>
    <message>
        <source>the save was interrupted</source>
        <translation>η αποθήκευση διακόπηκε</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>δεν είναι δυνατή η δημιουργία προσωρινού αρχείου στον φάκελό του</translation>
    </message>
    <message>
        <source>replacing the file failed</source>
        <translation>η αντικατάσταση του αρχείου απέτυχε</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmor2 :: %1</source>
        <translation>Πληροφορίες για το Velmor2 :: %1</translation>
    </message>
    <message>
        <source>Velmor2 Version %1</source>
        <translation>Velmor2 έκδοση %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmor2 developers</source>
        <translation>Copyright (C) 2026 Οι προγραμματιστές του Velmor2</translation>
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
        <translation>Προστέθηκαν</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Αφαιρέθηκαν</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Άλλαξαν</translation>
    </message>
    <message>
        <source>%1 (%2 moved)</source>
        <translation>%1 (μετακινήθηκαν: %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A: %1 (open)
B: %2</source>
        <translation>A: %1 (ανοιχτό)
B: %2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Διαφορές</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Διαφορά</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Δορυφόροι</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>TV order</source>
        <translation>Σειρά TV</translation>
    </message>
    <message>
        <source>Radio order</source>
        <translation>Σειρά ραδιοφώνου</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Ομάδες αγαπημένων</translation>
    </message>
    <message>
        <source>added member %1</source>
        <translation>προστέθηκε το μέλος %1</translation>
    </message>
    <message>
        <source>removed member %1</source>
        <translation>αφαιρέθηκε το μέλος %1</translation>
    </message>
    <message>
        <source>moved member %1</source>
        <translation>μετακινήθηκε το μέλος %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Καμία διαφορά</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
</context>
<context>
    <name>CDuplicatesDlg</name>
    <message>
        <source>&amp;Services listed more than once (the ticked member of a group is kept; the others of a ticked group are removed):</source>
        <translation>&amp;Κανάλια που εμφανίζονται περισσότερες από μία φορές (το επιλεγμένο μέλος μιας ομάδας διατηρείται· τα υπόλοιπα μιας επιλεγμένης ομάδας αφαιρούνται):</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Ομάδες διπλοτύπων</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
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
        <translation>Ραδιόφωνο</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Τι θα αφαιρεθεί</translation>
    </message>
    <message>
        <source>&amp;Remove Duplicates</source>
        <translation>&amp;Αφαίρεση διπλοτύπων</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Group %1: %2 (%3)</source>
        <translation>Ομάδα %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (with same group %2)</source>
        <translation>%1 (μαζί με τα ίδια κανάλια της ομάδας %2)</translation>
    </message>
    <message>
        <source>The same service</source>
        <translation>Το ίδιο κανάλι</translation>
    </message>
    <message>
        <source>Likely the same service</source>
        <translation>Πιθανώς το ίδιο κανάλι</translation>
    </message>
    <message>
        <source>No service is listed more than once.</source>
        <translation>Κανένα κανάλι δεν εμφανίζεται περισσότερες από μία φορές.</translation>
    </message>
    <message>
        <source>%1 of %2 ticked: %3 will be removed, their places in the lists and favourite groups taken by the kept ones.</source>
        <translation>Επιλέχθηκαν %1 από %2: θα αφαιρεθούν %3 και τις θέσεις τους στις λίστες και στις ομάδες αγαπημένων θα πάρουν τα κανάλια που διατηρούνται.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Εύρεση διπλοτύπων</translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <comment>%n groups</comment>
        <translation>
            <numerusform>%n ομάδα</numerusform>
            <numerusform>%n ομάδες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Δημιουργία νέου εγγράφου
Νέο</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Άνοιγμα υπάρχοντος εγγράφου
Άνοιγμα</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Αποθήκευση του ενεργού εγγράφου
Αποθήκευση</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Αποθήκευση του ενεργού εγγράφου με νέο όνομα
Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Σύγκριση με...</translation>
    </message>
    <message>
        <source>List the differences of the database against a file</source>
        <translation>Εμφάνιση των διαφορών της βάσης δεδομένων σε σχέση με ένα αρχείο</translation>
    </message>
    <message>
        <source>Take Order and Fa&amp;vourites From...</source>
        <translation>Αντιγραφή σειράς και α&amp;γαπημένων από...</translation>
    </message>
    <message>
        <source>Take the TV and radio order and the favourite groups of a file</source>
        <translation>Αντιγραφή της σειράς TV και ραδιοφώνου και των ομάδων αγαπημένων από ένα αρχείο</translation>
    </message>
    <message>
        <source>Received From &amp;Box...</source>
        <translation>Λίστες από τον &amp;δέκτη...</translation>
    </message>
    <message>
        <source>Open one of the lists kept from the receives from a box</source>
        <translation>Άνοιγμα μιας από τις λίστες που φυλάχτηκαν από τις λήψεις από δέκτη</translation>
    </message>
    <message>
        <source>&amp;Export Services as CSV...</source>
        <translation>&amp;Εξαγωγή καναλιών σε CSV...</translation>
    </message>
    <message>
        <source>Write the services of a list to a CSV file
Export</source>
        <translation>Εγγραφή των καναλιών μιας λίστας σε αρχείο CSV
Εξαγωγή</translation>
    </message>
    <message>
        <source>&amp;Import Services from CSV...</source>
        <translation>Ε&amp;ισαγωγή καναλιών από CSV...</translation>
    </message>
    <message>
        <source>Take the changes of a CSV file into the services of a list
Import</source>
        <translation>Μεταφορά των αλλαγών ενός αρχείου CSV στα κανάλια μιας λίστας
Εισαγωγή</translation>
    </message>
    <message>
        <source>Update &amp;Transponders from satellites.xml...</source>
        <translation>Ενη&amp;μέρωση αναμεταδοτών από satellites.xml...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml file or the published list</source>
        <translation>Ενημέρωση των αναμεταδοτών των δορυφόρων από αρχείο satellites.xml ή από τη δημοσιευμένη λίστα</translation>
    </message>
    <message>
        <source>Export List as P&amp;DF...</source>
        <translation>Εξαγωγή &amp;λίστας σε PDF...</translation>
    </message>
    <message>
        <source>Write a list as a printed table to a PDF file</source>
        <translation>Εγγραφή μιας λίστας σε αρχείο PDF ως πίνακα εκτύπωσης</translation>
    </message>
    <message>
        <source>Export List as &amp;HTML...</source>
        <translation>Εξαγωγή λίσ&amp;τας σε HTML...</translation>
    </message>
    <message>
        <source>Write a list as a table to a web page</source>
        <translation>Εγγραφή μιας λίστας ως πίνακα σε ιστοσελίδα</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ε&amp;κτύπωση...</translation>
    </message>
    <message>
        <source>Print a list of the database
Print</source>
        <translation>Εκτύπωση μιας λίστας της βάσης δεδομένων
Εκτύπωση</translation>
    </message>
    <message>
        <source>Print P&amp;review...</source>
        <translation>&amp;Προεπισκόπηση εκτύπωσης...</translation>
    </message>
    <message>
        <source>Show the pages a list prints on
Print Preview</source>
        <translation>Εμφάνιση των σελίδων στις οποίες τυπώνεται μια λίστα
Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Τερματισμός της εφαρμογής, με ερώτηση για αποθήκευση των εγγράφων
Έξοδος</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Αναίρεση της τελευταίας ενέργειας
Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Επανάληψη της ενέργειας που αναιρέθηκε τελευταία
Επανάληψη</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Delete the selection
Delete</source>
        <translation>Διαγραφή της επιλογής
Διαγραφή</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Select every row of the list
Select All</source>
        <translation>Επιλογή όλων των γραμμών της λίστας
Επιλογή όλων</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Ανα&amp;ζήτηση...</translation>
    </message>
    <message>
        <source>Find programs by name in the list
Find</source>
        <translation>Αναζήτηση καναλιών με βάση το όνομα στη λίστα
Αναζήτηση</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Μετακίνηση &amp;πάνω</translation>
    </message>
    <message>
        <source>Move each selected program one place up</source>
        <translation>Μετακίνηση κάθε επιλεγμένου καναλιού μία θέση πάνω</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Μετακίνηση &amp;κάτω</translation>
    </message>
    <message>
        <source>Move each selected program one place down</source>
        <translation>Μετακίνηση κάθε επιλεγμένου καναλιού μία θέση κάτω</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Μετακίνηση στην αρ&amp;χή</translation>
    </message>
    <message>
        <source>Move the selected programs to the top of the list</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών στην αρχή της λίστας</translation>
    </message>
    <message>
        <source>Move to &amp;Bottom</source>
        <translation>Μετακίνηση στο &amp;τέλος</translation>
    </message>
    <message>
        <source>Move the selected programs to the end of the list</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών στο τέλος της λίστας</translation>
    </message>
    <message>
        <source>Move to &amp;Position...</source>
        <translation>Μετακίνηση σε &amp;θέση...</translation>
    </message>
    <message>
        <source>Move the selected programs to a channel number</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών σε έναν αριθμό καναλιού</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates...</source>
        <translation>Εύ&amp;ρεση διπλοτύπων...</translation>
    </message>
    <message>
        <source>List the services the database holds more than once, and remove the others of a group</source>
        <translation>Εμφάνιση των καναλιών που υπάρχουν περισσότερες από μία φορές στη βάση δεδομένων και αφαίρεση των υπολοίπων μιας ομάδας</translation>
    </message>
    <message>
        <source>Remove U&amp;nused Transponders...</source>
        <translation>Αφαίρεση αχρησιμοποίητων α&amp;ναμεταδοτών...</translation>
    </message>
    <message>
        <source>Remove the transponders no service uses, and the satellites left with none</source>
        <translation>Αφαίρεση των αναμεταδοτών που δεν χρησιμοποιεί κανένα κανάλι, και των δορυφόρων που μένουν χωρίς κανέναν</translation>
    </message>
    <message>
        <source>Rename &amp;Many...</source>
        <translation>&amp;Μαζική μετονομασία...</translation>
    </message>
    <message>
        <source>Find and replace in many names at once, with a preview</source>
        <translation>Εύρεση και αντικατάσταση σε πολλά ονόματα ταυτόχρονα, με προεπισκόπηση</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Αποκοπή της επιλογής και τοποθέτησή της στο Πρόχειρο
Αποκοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Αντιγραφή της επιλογής και τοποθέτησή της στο Πρόχειρο
Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικόλλη&amp;ση</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Εισαγωγή των περιεχομένων του Πρόχειρου
Επικόλληση</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Επόμενο τμήμα</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Μετάβαση στο επόμενο τμήμα του παραθύρου
Επόμενο τμήμα</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Προηγούμενο τμήμα</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Επιστροφή στο προηγούμενο τμήμα του παραθύρου
Προηγούμενο τμήμα</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Εμφάνιση ή απόκρυψη της γραμμής εργαλείων
Εναλλαγή γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Γραμμή &amp;κατάστασης</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Εμφάνιση ή απόκρυψη της γραμμής κατάστασης
Εναλλαγή γραμμής κατάστασης</translation>
    </message>
    <message>
        <source>&amp;Messages...</source>
        <translation>&amp;Μηνύματα...</translation>
    </message>
    <message>
        <source>Show the messages of the status bar again
Messages</source>
        <translation>Εκ νέου εμφάνιση των μηνυμάτων της γραμμής κατάστασης
Μηνύματα</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Αποστολή στον δέκτη</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Λήψη από τον δέκτη</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Ρύθμιση θύρας</translation>
    </message>
    <message>
        <source>Keep a .bak of the File a Save Replaces</source>
        <translation>Διατήρηση .bak του αρχείου που αντικαθιστά η αποθήκευση</translation>
    </message>
    <message>
        <source>The first save over a file in a run keeps the file it replaces as NAME.bak</source>
        <translation>Η πρώτη αποθήκευση πάνω σε ένα αρχείο σε κάθε εκτέλεση κρατά το αρχείο που αντικαθίσταται ως ΟΝΟΜΑ.bak</translation>
    </message>
    <message>
        <source>&amp;About Velmor2...</source>
        <translation>&amp;Πληροφορίες για το Velmor2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Εμφάνιση πληροφοριών προγράμματος, αριθμού έκδοσης και πνευματικών δικαιωμάτων
Πληροφορίες</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Προσθήκη δορυφόρου</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Διαγραφή δορυφόρου</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Διαγραφή αναμεταδότη</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Επεξεργασία αναμεταδότη</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Αποστολή/Λήψη</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ερ&amp;γαλεία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ΚΕΦ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ΚΥΛ</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Πρόσφατο αρχείο</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Άνοιγμα αυτού του εγγράφου</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Γραμμή μενού</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Βασική</translation>
    </message>
    <message>
        <source>More Toolbar Buttons</source>
        <translation>Περισσότερα κουμπιά γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Αναίρεση: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Επανάληψη: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Αναίρεση: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Επανάληψη: %1</translation>
    </message>
    <message>
        <source>No copy of the received list could be kept: %1</source>
        <translation>Δεν ήταν δυνατή η διατήρηση αντιγράφου της λίστας που λήφθηκε: %1</translation>
    </message>
    <message>
        <source>A copy of the received list is kept in %1</source>
        <translation>Ένα αντίγραφο της λίστας που λήφθηκε φυλάσσεται στο %1</translation>
    </message>
    <message>
        <source>Receive First</source>
        <translation>Πρώτα λήψη</translation>
    </message>
    <message>
        <source>&amp;Send Now</source>
        <translation>&amp;Αποστολή τώρα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Sending replaces the list in the box, and no list has been received from it in this run to keep.

Receive the box&apos;s list first, so that a copy of it is kept?</source>
        <translation>Η αποστολή αντικαθιστά τη λίστα στον δέκτη, και σε αυτή την εκτέλεση δεν έχει ληφθεί από αυτόν καμία λίστα ώστε να φυλαχτεί.

Να γίνει πρώτα λήψη της λίστας του δέκτη, ώστε να φυλαχτεί ένα αντίγραφό της;</translation>
    </message>
    <message>
        <source>Deta&amp;ils</source>
        <translation>&amp;Λεπτομέρειες</translation>
    </message>
    <message>
        <source>Show the lists of Group/Channel as tables with columns
Details</source>
        <translation>Εμφάνιση των λιστών της σελίδας Ομάδα/Κανάλι ως πινάκων με στήλες
Λεπτομέρειες</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Messages</source>
        <translation>Μηνύματα</translation>
    </message>
    <message>
        <source>No messages yet.</source>
        <translation>Δεν υπάρχουν μηνύματα ακόμη.</translation>
    </message>
</context>
<context>
    <name>CMoveToTransponderDlg</name>
    <message>
        <source>Move to Transponder</source>
        <translation>Μετακίνηση σε αναμεταδότη</translation>
    </message>
    <message>
        <source>Move %1 onto the transponder chosen:</source>
        <translation>Μετακίνηση στον επιλεγμένο αναμεταδότη (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite</source>
        <translation>&amp;Δορυφόρος</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Αναμεταδότης</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Μετακίνηση</translation>
    </message>
</context>
<context>
    <name>CNameDlg</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Το σύμβολο των μοιρών ° μετράει για δύο χαρακτήρες.</translation>
    </message>
</context>
<context>
    <name>CPage1</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Τύπος LNB</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>Θύρα DiSEqC</translation>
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
        <translation>LNB υψηλή</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB χαμηλή</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Μοτέρ</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Κάθ.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Οριζ.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Στοιχεία δορυφόρου</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Τυπικό</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Όχι</translation>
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
        <translation>Θύρα 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Θύρα 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Θύρα 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Θύρα 4</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ναι</translation>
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
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Δορυφόροι</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Μετονομασία δορυφόρου</translation>
    </message>
    <message>
        <source>Move to Satellite...</source>
        <translation>Μετακίνηση σε δορυφόρο...</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Όνομα δορυφόρου</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Συχν. </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Ρυθμός συμβ.</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Πόλωση</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>δορυφόρος</translation>
    </message>
    <message>
        <source>%1 The degree sign ° counts as two.</source>
        <translation>%1 Το σύμβολο των μοιρών ° μετράει για δύο χαρακτήρες.</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 και %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source> with their %1</source>
        <translation> (μαζί με: %1)</translation>
    </message>
    <message>
        <source> with its %1</source>
        <translation> (μαζί με: %1)</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Διαγραφή: %1%2;</translation>
    </message>
    <message>
        <source>Delete transponder %1 %2 %3 of %4%5?</source>
        <translation>Διαγραφή του αναμεταδότη %1 %2 %3 (%4)%5;</translation>
    </message>
    <message>
        <source>Delete %1 of %2%3?</source>
        <translation>Διαγραφή: %1 (%2)%3;</translation>
    </message>
    <message>
        <source>Move to Satellite</source>
        <translation>Μετακίνηση σε δορυφόρο</translation>
    </message>
    <message>
        <source>Satellite for the %1 chosen, with their services:</source>
        <translation>Δορυφόρος προορισμού για τα επιλεγμένα (%1), μαζί με τα κανάλια τους:</translation>
    </message>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Δορυφόρος/Αναμεταδότης</translation>
    </message>
    <message>
        <source>There is no satellite to update.</source>
        <translation>Δεν υπάρχει δορυφόρος για ενημέρωση.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n καταχώριση σε ομάδα αγαπημένων</numerusform>
            <numerusform>%n καταχωρίσεις σε ομάδες αγαπημένων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n δορυφόρος</numerusform>
            <numerusform>%n δορυφόροι</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>The program keeps its type: the list it would go to is full.</source>
        <translation>Το κανάλι διατηρεί τον τύπο του: η λίστα στην οποία θα πήγαινε είναι πλήρης.</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Ραδιόφωνο</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Όλα τα κανάλια</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>Ελεύθερα</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Κωδικοποιημένα</translation>
    </message>
    <message>
        <source>In no favourite group</source>
        <translation>Εκτός αγαπημένων</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Όλοι οι δορυφόροι</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Στοιχεία</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφ.</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ΚΛΕΙΔ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Ηλικία</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Γλώσσα ήχου</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID βίντεο</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Τηλεκείμενο</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID ήχου</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID καναλιού</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ΕΦΑΡΜΟΓΗ</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>Αφαίρεση από την ομάδα: %1 (%2).</translation>
    </message>
    <message>
        <source>Moved %1 to %2 of %3.</source>
        <translation>Μετακίνηση: %1 στον αναμεταδότη %2 (%3).</translation>
    </message>
    <message>
        <source>program</source>
        <translation>κανάλι</translation>
    </message>
    <message>
        <source> with its entry in 1 favourite group</source>
        <translation> μαζί με την καταχώρισή του σε 1 ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source> with its entries in %1 favourite groups</source>
        <translation> μαζί με τις καταχωρίσεις του σε %1 ομάδες αγαπημένων</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Επιλέξτε κανάλια στην αριστερή λίστα</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Προσθήκη στην ομάδα: %1 (%2)</translation>
    </message>
    <message>
        <source>; skipped %1 already in it</source>
        <translation>; παραλείφθηκαν όσα υπήρχαν ήδη: %1</translation>
    </message>
    <message>
        <source>; %1 not added, the group is full</source>
        <translation>; δεν προστέθηκαν: %1, η ομάδα είναι πλήρης</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Το όνομα υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Delete %1%2?</source>
        <translation>Διαγραφή: %1%2;</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Αφαίρεση από την ομάδα (%2): %1;</translation>
    </message>
    <message>
        <source>Delete %1 with their entries in the favourite groups?</source>
        <translation>Διαγραφή: %1, μαζί με τις καταχωρίσεις τους στις ομάδες αγαπημένων;</translation>
    </message>
    <message>
        <source>TV/Radio List</source>
        <translation>Λίστα TV/ραδιοφώνου</translation>
    </message>
    <message>
        <source>Find in the TV/Radio List</source>
        <translation>Αναζήτηση στη λίστα TV/ραδιοφώνου</translation>
    </message>
    <message>
        <source>Find in the Favorite Group</source>
        <translation>Αναζήτηση στην ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>Sort as Shown</source>
        <translation>Ταξινόμηση όπως εμφανίζεται</translation>
    </message>
    <message>
        <source>Put the list in the order the table shows (one step of Undo)</source>
        <translation>Τακτοποίηση της λίστας με τη σειρά που δείχνει ο πίνακας (ένα βήμα αναίρεσης)</translation>
    </message>
    <message>
        <source>Satellite Filter</source>
        <translation>Φίλτρο δορυφόρου</translation>
    </message>
    <message>
        <source>Scrambled Filter</source>
        <translation>Φίλτρο κωδικοποίησης</translation>
    </message>
    <message>
        <source>Details View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Show both lists as tables with columns (View &gt; Details)</source>
        <translation>Εμφάνιση και των δύο λιστών ως πινάκων με στήλες (Προβολή &gt; Λεπτομέρειες)</translation>
    </message>
    <message>
        <source>Add to Favorite Group</source>
        <translation>Προσθήκη στην ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>Remove from Favorite Group</source>
        <translation>Αφαίρεση από την ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Αφαίρεση από την ομάδα</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Ομάδα/Κανάλι</translation>
    </message>
    <message>
        <source>There is no favourite group. Add one with &quot;Add&quot; first.</source>
        <translation>Δεν υπάρχει ομάδα αγαπημένων. Δημιουργήστε πρώτα μία με το κουμπί «Νέα».</translation>
    </message>
    <message>
        <source>There is no transponder to add a program to. Add a transponder first.</source>
        <translation>Δεν υπάρχει αναμεταδότης στον οποίο να προστεθεί κανάλι. Προσθέστε πρώτα έναν αναμεταδότη.</translation>
    </message>
    <message>
        <source>There is no program to update.</source>
        <translation>Δεν υπάρχει κανάλι για ενημέρωση.</translation>
    </message>
    <message>
        <source>The program cannot be added: the receiver&apos;s program lists are full.</source>
        <translation>Δεν είναι δυνατή η προσθήκη του καναλιού: οι λίστες καναλιών του δέκτη είναι πλήρεις.</translation>
    </message>
    <message numerus="yes">
        <source>%n program</source>
        <comment>%n programs</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> with its %n entry</source>
        <comment> with its %n entries</comment>
        <translation>
            <numerusform> μαζί με την %n καταχώρισή της</numerusform>
            <numerusform> μαζί με τις %n καταχωρίσεις της</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>COM port Setting</source>
        <translation>Ρύθμιση θύρας COM</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>%1 bps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Wait for the box</source>
        <translation>Αναμονή δέκτη</translation>
    </message>
    <message>
        <source>How long Send and Receive wait for the box to answer</source>
        <translation>Πόσο περιμένουν η Αποστολή και η Λήψη να απαντήσει ο δέκτης</translation>
    </message>
</context>
<context>
    <name>CPrintListDlg</name>
    <message>
        <source>List</source>
        <translation>Λίστα</translation>
    </message>
    <message>
        <source>Every list, one after another</source>
        <translation>Όλες οι λίστες, η μία μετά την άλλη</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Λίστα:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Χαρτί</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Χαρτί:</translation>
    </message>
</context>
<context>
    <name>CProgramInfoDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Στοιχεία καναλιού</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Ηλικία</translation>
    </message>
    <message>
        <source>Audio Lang</source>
        <translation>Γλώσσα ήχου</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ΚΛΕΙΔ.</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID βίντεο</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID ήχου</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID καναλιού</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Τηλεκείμενο</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite with a transponder for the program.</source>
        <translation>Ο επιλεγμένος δορυφόρος δεν έχει αναμεταδότη. Επιλέξτε για το κανάλι δορυφόρο με αναμεταδότη.</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Φάση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επαν.</translation>
    </message>
    <message>
        <source>%1 KB received. OK opens the list in the editor.</source>
        <translation>Λήφθηκαν %1 KB. Με το OK η λίστα ανοίγει στον επεξεργαστή.</translation>
    </message>
</context>
<context>
    <name>CReceivedListsDlg</name>
    <message>
        <source>Received From Box</source>
        <translation>Λίστες από τον δέκτη</translation>
    </message>
    <message>
        <source>No list has been received from a box yet. The lists received are kept in %1.</source>
        <translation>Δεν έχει ληφθεί ακόμη καμία λίστα από δέκτη. Οι λίστες που λαμβάνονται φυλάσσονται στο %1.</translation>
    </message>
    <message>
        <source>The last %1 lists received from a box, kept in %2:</source>
        <translation>Οι τελευταίες %1 λίστες που λήφθηκαν από δέκτη, φυλαγμένες στο %2:</translation>
    </message>
    <message>
        <source>Received Lists</source>
        <translation>Ληφθείσες λίστες</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Δορυφόροι</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ομάδες</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>δεν ανοίγει</translation>
    </message>
</context>
<context>
    <name>CRemoveUnusedDlg</name>
    <message>
        <source>Transponder %1</source>
        <translation>Αναμεταδότης %1</translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation>Δορυφόρος %1</translation>
    </message>
    <message>
        <source>&amp;These go:</source>
        <translation>&amp;Θα αφαιρεθούν:</translation>
    </message>
    <message>
        <source>Records to remove</source>
        <translation>Εγγραφές προς αφαίρεση</translation>
    </message>
    <message>
        <source>Also the &amp;satellites left with no transponder (%1)</source>
        <translation>Και οι &amp;δορυφόροι που μένουν χωρίς αναμεταδότη (%1)</translation>
    </message>
    <message>
        <source>What goes</source>
        <translation>Τι θα αφαιρεθεί</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Αφαίρεση</translation>
    </message>
    <message>
        <source>Every transponder carries a service: nothing to remove.</source>
        <translation>Κάθε αναμεταδότης χρησιμοποιείται από κάποιο κανάλι: δεν υπάρχει τίποτα για αφαίρεση.</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed.</source>
        <translation>Προς αφαίρεση: %1 και %2.</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Αφαίρεση αχρησιμοποίητων αναμεταδοτών</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite</source>
        <comment>%n satellites</comment>
        <translation>
            <numerusform>%n δορυφόρος</numerusform>
            <numerusform>%n δορυφόροι</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRenameManyDlg</name>
    <message>
        <source>Regular e&amp;xpression ($1 for a group)</source>
        <translation>&amp;Κανονική έκφραση ($1 για μια ομάδα)</translation>
    </message>
    <message>
        <source>I&amp;gnore case</source>
        <translation>&amp;Χωρίς διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Names changed</source>
        <translation>Ονόματα που αλλάζουν</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Προεπισκόπηση των νέων ονομάτων</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Όλα τα κανάλια</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Λίστα TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Λίστα ραδιοφώνου</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Ομάδα %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Δορυφόροι</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Εύρεση:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>&amp;Αντικατάσταση με:</translation>
    </message>
    <message>
        <source>In the &amp;names of:</source>
        <translation>Στα &amp;ονόματα:</translation>
    </message>
    <message>
        <source>In the names of</source>
        <translation>Στα ονόματα</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Προεπισκόπηση:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Πληκτρολογήστε το κείμενο που αναζητάτε.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n satellite names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Αλλάζει %n όνομα δορυφόρου· νέα ονόματα που δεν μπορούν να αποθηκευτούν (με κόκκινο): %1, οπότε δεν μπορεί να γίνει καμία μετονομασία.</numerusform>
            <numerusform>Αλλάζουν %n ονόματα δορυφόρων· νέα ονόματα που δεν μπορούν να αποθηκευτούν (με κόκκινο): %1, οπότε δεν μπορεί να γίνει καμία μετονομασία.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes; %1 of the new names cannot be stored (in red), so nothing can be renamed.</source>
        <comment>%n service names change; %1 of the new names cannot be stored (in red), so nothing can be renamed.</comment>
        <translation>
            <numerusform>Αλλάζει %n όνομα καναλιού· νέα ονόματα που δεν μπορούν να αποθηκευτούν (με κόκκινο): %1, οπότε δεν μπορεί να γίνει καμία μετονομασία.</numerusform>
            <numerusform>Αλλάζουν %n ονόματα καναλιών· νέα ονόματα που δεν μπορούν να αποθηκευτούν (με κόκκινο): %1, οπότε δεν μπορεί να γίνει καμία μετονομασία.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite name changes.</source>
        <comment>%n satellite names change.</comment>
        <translation>
            <numerusform>Αλλάζει %n όνομα δορυφόρου.</numerusform>
            <numerusform>Αλλάζουν %n ονόματα δορυφόρων.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service name changes.</source>
        <comment>%n service names change.</comment>
        <translation>
            <numerusform>Αλλάζει %n όνομα καναλιού.</numerusform>
            <numerusform>Αλλάζουν %n ονόματα καναλιών.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
</context>
<context>
    <name>CSendDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Εκτίμηση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επαν.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Φάση</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Δέκτης</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Απεστ.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύν.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Πακέτα</translation>
    </message>
</context>
<context>
    <name>CSheet</name>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
</context>
<context>
    <name>CTransponderInfoDlg</name>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Συχνότητα (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Ρυθμός συμβόλων</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κάθετη</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Πόλωση</translation>
    </message>
    <message>
        <source>Transponder Info.</source>
        <translation>Στοιχεία αναμεταδότη</translation>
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
        <translation>Άνοιγμα &amp;αρχείου...</translation>
    </message>
    <message>
        <source>Address of the list</source>
        <translation>Διεύθυνση της λίστας</translation>
    </message>
    <message>
        <source>The address Download fetches the list from</source>
        <translation>Η διεύθυνση από την οποία η Λήψη φέρνει τη λίστα</translation>
    </message>
    <message>
        <source>&amp;Download...</source>
        <translation>&amp;Λήψη...</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Ακύρωση λήψης</translation>
    </message>
    <message>
        <source>Open a satellites.xml file, or download the published list.</source>
        <translation>Ανοίξτε ένα αρχείο satellites.xml ή κατεβάστε τη δημοσιευμένη λίστα.</translation>
    </message>
    <message>
        <source>&amp;Add the satellites of the list that the database does not have</source>
        <translation>&amp;Προσθήκη των δορυφόρων της λίστας που δεν έχει η βάση δεδομένων</translation>
    </message>
    <message>
        <source>Take the DVB-S&amp;2 transponders too (these receivers tune DVB-S)</source>
        <translation>&amp;Συμπερίληψη και των αναμεταδοτών DVB-S2 (αυτοί οι δέκτες συντονίζουν DVB-S)</translation>
    </message>
    <message>
        <source>Satellites and transponders that change</source>
        <translation>Δορυφόροι και αναμεταδότες που αλλάζουν</translation>
    </message>
    <message>
        <source>Satellite and transponders</source>
        <translation>Δορυφόρος και αναμεταδότες</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>or from:</source>
        <translation>ή από:</translation>
    </message>
    <message>
        <source>Open satellites.xml</source>
        <translation>Άνοιγμα satellites.xml</translation>
    </message>
    <message>
        <source>Transponder lists (*.xml);;All Files (*)</source>
        <translation>Λίστες αναμεταδοτών (*.xml);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Λήψη του %1 ...</translation>
    </message>
    <message>
        <source>The download cannot be used.</source>
        <translation>Το αρχείο που κατέβηκε δεν μπορεί να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Η λήψη απέτυχε.</translation>
    </message>
    <message>
        <source>The list could not be downloaded: %1</source>
        <translation>Δεν ήταν δυνατή η λήψη της λίστας: %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Η λήψη ακυρώθηκε.</translation>
    </message>
    <message>
        <source>%1: %2 satellites, %3 transponders</source>
        <translation>%1: %2 δορυφόροι, %3 αναμεταδότες</translation>
    </message>
    <message>
        <source> Still shown: </source>
        <translation> Εμφανίζεται ακόμη: </translation>
    </message>
    <message>
        <source>Transponders of the list skipped (%1)</source>
        <translation>Αναμεταδότες της λίστας που παραλείφθηκαν (%1)</translation>
    </message>
    <message>
        <source>D&amp;elete the transponders the list no longer has</source>
        <translation>&amp;Διαγραφή των αναμεταδοτών που δεν έχει πλέον η λίστα</translation>
    </message>
    <message>
        <source> (%1; %2 and %3 go with them)</source>
        <translation> (%1· μαζί τους φεύγουν %2 και %3)</translation>
    </message>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Δεν είναι δυνατή η εφαρμογή της ενημέρωσης: %1.</translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml</source>
        <translation>Ενημέρωση αναμεταδοτών από satellites.xml</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder</source>
        <comment>%n transponders</comment>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite-group member</source>
        <comment>%n favourite-group members</comment>
        <translation>
            <numerusform>%n καταχώριση σε ομάδα αγαπημένων</numerusform>
            <numerusform>%n καταχωρίσεις σε ομάδες αγαπημένων</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CVelmor2Doc</name>
    <message>
        <source>The file holds %1 bytes, fewer than the 64 bytes of an image header.</source>
        <translation>Το αρχείο περιέχει %1 byte, λιγότερα από τα 64 byte μιας κεφαλίδας ειδώλου.</translation>
    </message>
    <message>
        <source>%1 (ModelId %2 is not a known model)</source>
        <translation>%1 (το ModelId %2 δεν αντιστοιχεί σε γνωστό μοντέλο)</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, more than the largest image (%2 bytes).</source>
        <translation>Η κεφαλίδα δηλώνει μέγεθος ειδώλου %1 byte, μεγαλύτερο από το μεγαλύτερο είδωλο (%2 byte).</translation>
    </message>
    <message>
        <source>The header gives an image size of %1 bytes, less than the %2 bytes of model %3.</source>
        <translation>Η κεφαλίδα δηλώνει μέγεθος ειδώλου %1 byte, μικρότερο από τα %2 byte του μοντέλου %3.</translation>
    </message>
    <message>
        <source>The image is cut short: the header announces %1 bytes after the header, but only %2 follow.</source>
        <translation>Το είδωλο είναι ελλιπές: η κεφαλίδα δηλώνει %1 byte μετά την κεφαλίδα, αλλά ακολουθούν μόνο %2.</translation>
    </message>
    <message>
        <source>The settings block holds %1 satellites, more than the %2 that model %3 has room for.</source>
        <translation>Το μπλοκ ρυθμίσεων περιέχει %1 δορυφόρους, περισσότερους από τους %2 που χωρά το μοντέλο %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 transponders, more than the %2 that model %3 has room for.</source>
        <translation>Το μπλοκ ρυθμίσεων περιέχει %1 αναμεταδότες, περισσότερους από τους %2 που χωρά το μοντέλο %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 services, more than the %2 that model %3 has room for.</source>
        <translation>Το μπλοκ ρυθμίσεων περιέχει %1 κανάλια, περισσότερα από τα %2 που χωρά το μοντέλο %3.</translation>
    </message>
    <message>
        <source>The settings block holds %1 favourite groups, more than the %2 that model %3 has room for.</source>
        <translation>Το μπλοκ ρυθμίσεων περιέχει %1 ομάδες αγαπημένων, περισσότερες από τις %2 που χωρά το μοντέλο %3.</translation>
    </message>
    <message>
        <source>Group %1 lists %2 members, more than its %3 member slots.</source>
        <translation>Η ομάδα %1 περιέχει %2 μέλη, περισσότερα από τις %3 θέσεις μελών της.</translation>
    </message>
    <message>
        <source>Invalid Magic Number</source>
        <translation>Μη έγκυρος μαγικός αριθμός</translation>
    </message>
</context>
<context>
    <name>CVelmor2View</name>
    <message>
        <source>Channel List</source>
        <translation>Λίστα καναλιών</translation>
    </message>
</context>
<context>
    <name>CarryReport</name>
    <message>
        <source>Not carried: %1 on %2 (%3)</source>
        <extracomment>%1 the service&apos;s name in quotes, %2 its satellite, %3 the lists it was in</extracomment>
        <translation>Δεν μεταφέρθηκε: %1, δορυφόρος %2 (%3)</translation>
    </message>
    <message>
        <source>TV: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>TV — με τη σειρά του αρχείου: %1, νέα μετά από αυτά: %2</translation>
    </message>
    <message>
        <source>Radio: %1 in the reference&apos;s order, %2 new behind them</source>
        <translation>Ραδιόφωνο — με τη σειρά του αρχείου: %1, νέα μετά από αυτά: %2</translation>
    </message>
    <message>
        <source>Created the empty list %1 in front of the favourite groups</source>
        <translation>Δημιουργήθηκε η κενή λίστα %1 πριν από τις ομάδες αγαπημένων</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (replaced)</source>
        <translation>Ομάδα αγαπημένων %1: μέλη %2 από %3 (αντικαταστάθηκε)</translation>
    </message>
    <message>
        <source>Favourite group %1: %2 of %3 members (new)</source>
        <translation>Ομάδα αγαπημένων %1: μέλη %2 από %3 (νέα)</translation>
    </message>
    <message>
        <source>Favourite group %1: kept</source>
        <translation>Ομάδα αγαπημένων %1: διατηρήθηκε</translation>
    </message>
    <message>
        <source>Favourite group %1 cut: the model has no room for more groups</source>
        <translation>Η ομάδα αγαπημένων %1 παραλείφθηκε: το μοντέλο δεν έχει χώρο για άλλες ομάδες</translation>
    </message>
    <message>
        <source>Summary: %1 services not carried; %2 favourite groups carried, %3 kept, %4 cut</source>
        <translation>Σύνοψη: κανάλια που δεν μεταφέρθηκαν: %1· ομάδες αγαπημένων που μεταφέρθηκαν: %2, διατηρήθηκαν: %3, παραλείφθηκαν: %4</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>... and %1 more not carried</source>
        <translation>... και %1 ακόμη που δεν μεταφέρθηκαν</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Σύγκριση με</translation>
    </message>
    <message>
        <source>Take Order and Favourites From</source>
        <translation>Αντιγραφή σειράς και αγαπημένων από</translation>
    </message>
</context>
<context>
    <name>ControlByte</name>
    <message>
        <source>asks to connect</source>
        <translation>ζητά σύνδεση</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>έτοιμος</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδέθηκε</translation>
    </message>
    <message>
        <source>asks for the header</source>
        <translation>ζητά την κεφαλίδα</translation>
    </message>
    <message>
        <source>header accepted</source>
        <translation>η κεφαλίδα έγινε δεκτή</translation>
    </message>
    <message>
        <source>header refused</source>
        <translation>η κεφαλίδα απορρίφθηκε</translation>
    </message>
    <message>
        <source>saw the verdict on the header</source>
        <translation>έλαβε την απόφαση για την κεφαλίδα</translation>
    </message>
    <message>
        <source>asks for a packet</source>
        <translation>ζητά ένα πακέτο</translation>
    </message>
    <message>
        <source>packet accepted</source>
        <translation>το πακέτο έγινε δεκτό</translation>
    </message>
    <message>
        <source>packet refused</source>
        <translation>το πακέτο απορρίφθηκε</translation>
    </message>
    <message>
        <source>saw the verdict on the packet</source>
        <translation>έλαβε την απόφαση για το πακέτο</translation>
    </message>
    <message>
        <source>everything received</source>
        <translation>όλα ελήφθησαν</translation>
    </message>
    <message>
        <source>ends with a failure</source>
        <translation>τερματίζει με αποτυχία</translation>
    </message>
    <message>
        <source>end confirmed</source>
        <translation>το τέλος επιβεβαιώθηκε</translation>
    </message>
    <message>
        <source>a stray byte (%1)</source>
        <translation>ένα απροσδόκητο byte (%1)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>unknown column %1 (the columns are those export-csv writes)</source>
        <translation>άγνωστη στήλη %1 (οι στήλες είναι αυτές που γράφει το export-csv)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given twice</source>
        <translation>η στήλη «%1» δίνεται δύο φορές</translation>
    </message>
    <message>
        <source>a &quot;key&quot; column, or &quot;satellite&quot; and &quot;service_id&quot;, is needed to find the services</source>
        <translation>για την εύρεση των καναλιών χρειάζεται μια στήλη «key» ή οι στήλες «satellite» και «service_id»</translation>
    </message>
    <message>
        <source>the favourite group it joins would list more than %1 services</source>
        <translation>η ομάδα αγαπημένων στην οποία προστίθεται θα περιείχε περισσότερα από %1 κανάλια</translation>
    </message>
    <message>
        <source>adds a service, but the service table of the model is full</source>
        <translation>προσθέτει κανάλι, αλλά ο πίνακας καναλιών του μοντέλου είναι γεμάτος</translation>
    </message>
    <message>
        <source>adds a service, but the TV list of the model is full</source>
        <translation>προσθέτει κανάλι, αλλά η λίστα TV του μοντέλου είναι γεμάτη</translation>
    </message>
    <message>
        <source>adds a service, but the radio list of the model is full</source>
        <translation>προσθέτει κανάλι, αλλά η λίστα ραδιοφώνου του μοντέλου είναι γεμάτη</translation>
    </message>
    <message>
        <source>favourite group</source>
        <translation>ομάδα αγαπημένων</translation>
    </message>
    <message>
        <source>favourite group %1 names %2 groups</source>
        <translation>η ομάδα αγαπημένων %1 αντιστοιχεί σε %2 ομάδες</translation>
    </message>
    <message>
        <source>favourite group %1 holds a character the receiver cannot store (%2)</source>
        <translation>η ομάδα αγαπημένων %1 περιέχει χαρακτήρα που ο δέκτης δεν μπορεί να αποθηκεύσει (%2)</translation>
    </message>
    <message>
        <source>favourite group %1 is %2 bytes long, more than the %3 a group name holds</source>
        <translation>η ομάδα αγαπημένων %1 έχει μήκος %2 byte, περισσότερα από τα %3 που χωράει ένα όνομα ομάδας</translation>
    </message>
    <message>
        <source>favourite group %1 cannot be created: the file asks for %2 new groups, and the database holds %3 of the %4 the model has room for</source>
        <translation>δεν είναι δυνατή η δημιουργία της ομάδας αγαπημένων %1: το αρχείο ζητά %2 νέες ομάδες και η βάση δεδομένων έχει ήδη %3 από τις %4 για τις οποίες έχει χώρο το μοντέλο</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>δεν υπάρχει κλειδί</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>άγνωστο κλειδί %1</translation>
    </message>
    <message>
        <source>, and service_id %1 is not a number from 0 to 65535</source>
        <translation>, και το service_id %1 δεν είναι αριθμός από 0 έως 65535</translation>
    </message>
    <message>
        <source>, and no service has satellite %1 and service ID %2</source>
        <translation>, και κανένα κανάλι δεν έχει δορυφόρο %1 και ID καναλιού %2</translation>
    </message>
    <message>
        <source>, and %1 services have satellite %2 and service ID %3</source>
        <translation>, και %1 κανάλια έχουν δορυφόρο %2 και ID καναλιού %3</translation>
    </message>
    <message>
        <source>, nor is there a transponder %1 to add it to</source>
        <translation>, ούτε υπάρχει αναμεταδότης %1 στον οποίο να προστεθεί</translation>
    </message>
    <message>
        <source>, and %1 transponders are %2</source>
        <translation>, και %1 αναμεταδότες είναι %2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>το αρχείο δεν περιέχει γραμμή κεφαλίδας</translation>
    </message>
    <message>
        <source>no row names the list the file holds (its list column is empty): name the list to import it into</source>
        <translation>καμία γραμμή δεν ορίζει τη λίστα που περιέχει το αρχείο (η στήλη list είναι κενή): ορίστε τη λίστα στην οποία θα γίνει η εισαγωγή</translation>
    </message>
    <message>
        <source>the file holds the list %1 (its list column), not %2</source>
        <translation>το αρχείο περιέχει τη λίστα %1 (στη στήλη list), όχι %2</translation>
    </message>
    <message>
        <source>the file holds the list %1, but %2</source>
        <translation>το αρχείο περιέχει τη λίστα %1, αλλά %2</translation>
    </message>
    <message>
        <source>list %1 is not all, tv, radio or group:N</source>
        <translation>η λίστα %1 δεν είναι all, tv, radio ή group:N</translation>
    </message>
    <message>
        <source>list &quot;%1&quot; is not line %2&apos;s &quot;%3&quot;: a file holds one list</source>
        <translation>η λίστα «%1» δεν είναι η «%3» της γραμμής %2: ένα αρχείο περιέχει μόνο μία λίστα</translation>
    </message>
    <message>
        <source>holds %1 fields, the header %2</source>
        <translation>περιέχει %1 πεδία, ενώ η κεφαλίδα %2</translation>
    </message>
    <message>
        <source>the service is not in the list %1 that the import changes</source>
        <translation>το κανάλι δεν βρίσκεται στη λίστα %1 που αλλάζει η εισαγωγή</translation>
    </message>
    <message>
        <source>symbol_rate %1 is not the transponder&apos;s (%2)</source>
        <translation>το symbol_rate %1 δεν είναι ο ρυθμός συμβόλων του αναμεταδότη (%2)</translation>
    </message>
    <message>
        <source>a new TV service goes to the TV list, not to the list %1 that the import changes</source>
        <translation>ένα νέο κανάλι TV μπαίνει στη λίστα TV, όχι στη λίστα %1 που αλλάζει η εισαγωγή</translation>
    </message>
    <message>
        <source>a new radio service goes to the radio list, not to the list %1 that the import changes</source>
        <translation>ένα νέο ραδιοφωνικό κανάλι μπαίνει στη λίστα ραδιοφώνου, όχι στη λίστα %1 που αλλάζει η εισαγωγή</translation>
    </message>
    <message>
        <source>adds the same service as line %1</source>
        <translation>προσθέτει το ίδιο κανάλι με τη γραμμή %1</translation>
    </message>
    <message>
        <source>names the same service as line %1</source>
        <translation>αναφέρει το ίδιο κανάλι με τη γραμμή %1</translation>
    </message>
    <message>
        <source>names the same service as line %1 with other values</source>
        <translation>αναφέρει το ίδιο κανάλι με τη γραμμή %1, με άλλες τιμές</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3: %2 %4, as a spreadsheet that reads the cell as a number or a date changes it; was the CSV opened with its quoted fields as text?</source>
        <extracomment>%1 the field (name, favourite group), %2 its text before, %3 after, %4 what became of it</extracomment>
        <translation>%1 %2 -&gt; %3: η τιμή %2 %4, όπως την αλλάζει ένα υπολογιστικό φύλλο που διαβάζει το κελί ως αριθμό ή ημερομηνία· ανοίχτηκε το CSV με τα πεδία σε εισαγωγικά ως κείμενο;</translation>
    </message>
    <message>
        <source>%1 %2 is not the service&apos;s (%3): the transponder&apos;s columns cannot be changed by an import</source>
        <translation>%1 %2 διαφέρει από την τιμή του καναλιού (%3): οι στήλες του αναμεταδότη δεν αλλάζουν με εισαγωγή</translation>
    </message>
    <message>
        <source>name is empty: a service needs a name</source>
        <translation>το όνομα είναι κενό: ένα κανάλι χρειάζεται όνομα</translation>
    </message>
    <message>
        <source>name %1 holds a character the receiver cannot store (%2)</source>
        <translation>το όνομα %1 περιέχει χαρακτήρα που ο δέκτης δεν μπορεί να αποθηκεύσει (%2)</translation>
    </message>
    <message>
        <source>name %1 is %2 bytes long, more than the %3 a service name holds</source>
        <translation>το όνομα %1 έχει μήκος %2 byte, περισσότερα από τα %3 που χωράει ένα όνομα καναλιού</translation>
    </message>
    <message>
        <source>name</source>
        <translation>όνομα</translation>
    </message>
    <message>
        <source>type %1 is not TV, RADIO or UNKNOWN</source>
        <translation>ο τύπος %1 δεν είναι TV, RADIO ή UNKNOWN</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 0</source>
        <translation>%1 %2 δεν είναι 1 ή 0</translation>
    </message>
    <message>
        <source>position %1 is not a number</source>
        <translation>η θέση %1 δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>%1 %2 is not a number from 0 to %3</source>
        <translation>%1 %2 δεν είναι αριθμός από 0 έως %3</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>ένα πεδίο σε εισαγωγικά δεν κλείνει πριν από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its quotes doubled)</source>
        <translation>εισαγωγικό σε λάθος θέση (ένα πεδίο με εισαγωγικά ή αλλαγές γραμμής πρέπει να είναι ολόκληρο σε εισαγωγικά, με διπλασιασμένα τα εισαγωγικά του)</translation>
    </message>
    <message>
        <source>the UTF-16 text holds half a character (a lone surrogate); save the file again as UTF-8</source>
        <translation>το κείμενο UTF-16 περιέχει μισό χαρακτήρα (μεμονωμένο surrogate)· αποθηκεύστε ξανά το αρχείο ως UTF-8</translation>
    </message>
    <message>
        <source>the UTF-16 text ends in half a character; save the file again as UTF-8</source>
        <translation>το κείμενο UTF-16 τελειώνει σε μισό χαρακτήρα· αποθηκεύστε ξανά το αρχείο ως UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, but line %2 is UTF-8 text: the file mixes two character sets; save it again as UTF-8</source>
        <translation>το byte %1 δεν είναι UTF-8, αλλά η γραμμή %2 είναι κείμενο UTF-8: το αρχείο αναμειγνύει δύο σύνολα χαρακτήρων· αποθηκεύστε το ξανά ως UTF-8</translation>
    </message>
    <message>
        <source>the file is %1 bytes, more than the %2 MB a service list&apos;s CSV can be; it is not read</source>
        <translation>το αρχείο έχει %1 byte, περισσότερα από τα %2 MB που μπορεί να έχει το CSV μιας λίστας καναλιών· δεν διαβάζεται</translation>
    </message>
    <message>
        <source>the file is UTF-32 text, which is not read; save it as UTF-8</source>
        <translation>το αρχείο είναι κείμενο UTF-32, το οποίο δεν διαβάζεται· αποθηκεύστε το ως UTF-8</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without its byte-order mark; save it as UTF-8 (or as UTF-16 with the mark)</source>
        <translation>το αρχείο μοιάζει με κείμενο UTF-16 χωρίς σήμανση σειράς byte (BOM)· αποθηκεύστε το ως UTF-8 (ή ως UTF-16 με τη σήμανση)</translation>
    </message>
    <message>
        <source>the file begins with &quot;%1&quot;, the UTF-8 byte-order mark read as Windows-1252 text: the program that saved it read the CSV in the wrong character set (a &quot;%2&quot; has become &quot;%3&quot; too); open the CSV there as UTF-8 (&quot;Unicode (UTF-8)&quot;) and save it again</source>
        <translation>το αρχείο αρχίζει με «%1», δηλαδή τη σήμανση σειράς byte του UTF-8 διαβασμένη ως κείμενο Windows-1252: το πρόγραμμα που το αποθήκευσε διάβασε το CSV σε λάθος σύνολο χαρακτήρων (και ένα «%2» έγινε «%3»)· ανοίξτε εκεί το CSV ως UTF-8 («Unicode (UTF-8)») και αποθηκεύστε το ξανά</translation>
    </message>
    <message>
        <source>lost its leading zeros</source>
        <translation>έχασε τα αρχικά μηδενικά</translation>
    </message>
    <message>
        <source>became a number</source>
        <translation>έγινε αριθμός</translation>
    </message>
    <message>
        <source>became a date</source>
        <translation>έγινε ημερομηνία</translation>
    </message>
    <message>
        <source>no database is loaded</source>
        <translation>δεν έχει φορτωθεί βάση δεδομένων</translation>
    </message>
    <message>
        <source>the database has %1 groups, so no group %2</source>
        <translation>η βάση δεδομένων έχει %1 ομάδες, άρα δεν υπάρχει ομάδα %2</translation>
    </message>
</context>
<context>
    <name>CsvImportSummary</name>
    <message>
        <source>kept</source>
        <translation>διατηρήθηκαν</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>διαγράφηκαν</translation>
    </message>
    <message>
        <source>taken out of the list&apos;s group</source>
        <translation>αφαιρέθηκαν από την ομάδα της λίστας</translation>
    </message>
    <message>
        <source>%1 read, %2 applied, %3 skipped; %4 not in the CSV, %5; %6 changed, %7 moved, %8 added, %9 created</source>
        <extracomment>%1 rows, %4 services of the list, %5 what became of them (kept, deleted, taken out of the list&apos;s group), %6 services, %9 favourite groups; the others are plain numbers.</extracomment>
        <translation>διαβάστηκαν: %1, εφαρμόστηκαν: %2, παραλείφθηκαν: %3· εκτός CSV: %4, όσα λείπουν %5· άλλαξαν: %6, μετακινήθηκαν: %7, προστέθηκαν: %8, δημιουργήθηκαν: %9</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <comment>%n rows</comment>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service of the list</source>
        <comment>%n services of the list</comment>
        <translation>
            <numerusform>%n κανάλι της λίστας</numerusform>
            <numerusform>%n κανάλια της λίστας</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group</source>
        <comment>%n favourite groups</comment>
        <translation>
            <numerusform>%n ομάδα αγαπημένων</numerusform>
            <numerusform>%n ομάδες αγαπημένων</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Εισαγάγετε έναν ακέραιο από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Εισαγάγετε έως %1 χαρακτήρες.</translation>
    </message>
</context>
<context>
    <name>DatabaseDiff</name>
    <message>
        <source>%1 -&gt; %2 (%3 up)</source>
        <translation>%1 -&gt; %2 (%3 προς τα πάνω)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3 down)</source>
        <translation>%1 -&gt; %2 (%3 προς τα κάτω)</translation>
    </message>
    <message numerus="yes">
        <source>%n place</source>
        <comment>%n places</comment>
        <translation>
            <numerusform>%n θέση</numerusform>
            <numerusform>%n θέσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 added, %3 removed, %4 changed</source>
        <extracomment>%1 what was compared (satellites, transponders, services, groups), then three counts</extracomment>
        <translation>%1: προσθήκες %2, αφαιρέσεις %3, αλλαγές %4</translation>
    </message>
    <message>
        <source>Summary: %1; %2; %3; moved %4 TV, %5 radio; %6</source>
        <translation>Σύνοψη: %1· %2· %3· μετακινήσεις: TV %4, ραδιόφωνο %5· %6</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>δορυφόροι</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>αναμεταδότες</translation>
    </message>
    <message>
        <source>services</source>
        <translation>κανάλια</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>ομάδες</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>, x05 family</source>
        <translation>, οικογένεια x05</translation>
    </message>
    <message>
        <source>, x09 family</source>
        <translation>, οικογένεια x09</translation>
    </message>
    <message numerus="yes">
        <source>%1 satellite</source>
        <comment>%1 satellites</comment>
        <translation>
            <numerusform>%1 δορυφόρος</numerusform>
            <numerusform>%1 δορυφόροι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 transponder</source>
        <comment>%1 transponders</comment>
        <translation>
            <numerusform>%1 αναμεταδότης</numerusform>
            <numerusform>%1 αναμεταδότες</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3 TV + %4 radio services</source>
        <translation>%1, %2, %3 TV + %4 ραδιοφωνικά</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 από %3</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Δορυφόροι</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ομάδες</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Take Order and Favourites</source>
        <translation>Αντιγραφή σειράς και αγαπημένων</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Ενημέρωση αναμεταδοτών</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Διαγραφή δορυφόρου</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Διαγραφή αναμεταδότη</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Προσθήκη δορυφόρου</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Επεξεργασία αναμεταδότη</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Προσθήκη στα αγαπημένα</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Διαγραφή ομάδας</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Μετονομασία ομάδας</translation>
    </message>
    <message>
        <source>Move in Favourites</source>
        <translation>Μετακίνηση στα αγαπημένα</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Αφαίρεση διπλοτύπων</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Αλλαγή δορυφόρου</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Αλλαγή καναλιού</translation>
    </message>
    <message>
        <source>Rename Many</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
    <message>
        <source>Remove Unused Transponders</source>
        <translation>Αφαίρεση αχρησιμοποίητων αναμεταδοτών</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Εισαγωγή καναλιών</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>This is the open database&apos;s file: the export would replace it. Nothing was written; choose another name.</source>
        <translation>Αυτό είναι το αρχείο της ανοιχτής βάσης δεδομένων: η εξαγωγή θα το αντικαθιστούσε. Δεν γράφτηκε τίποτα. Επιλέξτε άλλο όνομα.</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>All services, in table order (*.csv)</source>
        <translation>Όλα τα κανάλια, με τη σειρά του πίνακα (*.csv)</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Λίστα TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Λίστα ραδιοφώνου</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Ομάδα %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; (*.csv)</source>
        <translation>%1 «%2» (*.csv)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>The list the file holds (*.csv)</source>
        <translation>Η λίστα που περιέχει το αρχείο (*.csv)</translation>
    </message>
    <message>
        <source>every service</source>
        <translation>όλα τα κανάλια</translation>
    </message>
    <message>
        <source>the TV list</source>
        <translation>τη λίστα TV</translation>
    </message>
    <message>
        <source>the radio list</source>
        <translation>τη λίστα ραδιοφώνου</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>την ομάδα %1</translation>
    </message>
    <message>
        <source>group %1 &quot;%2&quot;</source>
        <translation>την ομάδα %1 «%2»</translation>
    </message>
    <message>
        <source>1 service of the list is not in %1:</source>
        <translation>1 κανάλι της λίστας δεν υπάρχει στο %1:</translation>
    </message>
    <message>
        <source>%1 services of the list are not in %2:</source>
        <translation>%1 κανάλια της λίστας δεν υπάρχουν στο %2:</translation>
    </message>
    <message>
        <source>Delete it from the database?</source>
        <translation>Να διαγραφεί από τη βάση δεδομένων;</translation>
    </message>
    <message>
        <source>Delete them from the database?</source>
        <translation>Να διαγραφούν από τη βάση δεδομένων;</translation>
    </message>
    <message>
        <source>Export Services as CSV</source>
        <translation>Εξαγωγή καναλιών σε CSV</translation>
    </message>
    <message>
        <source>Import Services from CSV</source>
        <translation>Εισαγωγή καναλιών από CSV</translation>
    </message>
    <message>
        <source>%1 holds %2. Import it into %3 all the same?</source>
        <translation>Το %1 περιέχει %2. Να εισαχθεί παρ&apos; όλα αυτά με προορισμό %3;</translation>
    </message>
    <message>
        <source>%1 cannot be imported:
%2</source>
        <translation>Δεν είναι δυνατή η εισαγωγή του %1:
%2</translation>
    </message>
    <message>
        <source>%1 of the %2 rows of %3 cannot be imported:
%4

Import the other rows?</source>
        <translation>%1 από τις %2 γραμμές του %3 δεν μπορούν να εισαχθούν:
%4

Να εισαχθούν οι υπόλοιπες γραμμές;</translation>
    </message>
    <message>
        <source>%1 imported into %2: %3.</source>
        <translation>Το %1 εισήχθη με προορισμό %2: %3.</translation>
    </message>
    <message>
        <source>

A spreadsheet may have changed these names:
</source>
        <translation>

Ένα υπολογιστικό φύλλο ίσως άλλαξε αυτά τα ονόματα:
</translation>
    </message>
    <message>
        <source>%1 (%2 family) database (*.ird)</source>
        <translation>Βάση δεδομένων %1 (οικογένεια %2) (*.ird)</translation>
    </message>
    <message>
        <source>The database cannot be saved as model %1:
%2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της βάσης δεδομένων ως μοντέλο %1:
%2</translation>
    </message>
    <message>
        <source>Model %1 does not keep all of this database:
%2

Save it as model %1?</source>
        <translation>Το μοντέλο %1 δεν διατηρεί όλη αυτή τη βάση δεδομένων:
%2

Να αποθηκευτεί ως μοντέλο %1;</translation>
    </message>
    <message>
        <source>Take it out of %1?</source>
        <translation>Να αφαιρεθεί από %1;</translation>
    </message>
    <message>
        <source>Take them out of %1?</source>
        <translation>Να αφαιρεθούν από %1;</translation>
    </message>
    <message>
        <source>The services of the list that the file leaves out are kept, as rows were skipped.</source>
        <translation>Τα κανάλια της λίστας που λείπουν από το αρχείο διατηρούνται, επειδή παραλείφθηκαν γραμμές.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>group table</source>
        <translation>πίνακα ομάδων</translation>
    </message>
    <message>
        <source>service table</source>
        <translation>πίνακα καναλιών</translation>
    </message>
    <message>
        <source>transponder table</source>
        <translation>πίνακα αναμεταδοτών</translation>
    </message>
    <message>
        <source>satellite table</source>
        <translation>πίνακα δορυφόρων</translation>
    </message>
    <message>
        <source>settings block</source>
        <translation>μπλοκ ρυθμίσεων</translation>
    </message>
    <message>
        <source>extra word section</source>
        <translation>τμήματος πρόσθετης λέξης</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder names a satellite that does not exist</source>
        <comment>%n transponders name a satellite that does not exist</comment>
        <translation>
            <numerusform>%n αναμεταδότης αναφέρει δορυφόρο που δεν υπάρχει</numerusform>
            <numerusform>%n αναμεταδότες αναφέρουν δορυφόρο που δεν υπάρχει</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service names a transponder that does not exist</source>
        <comment>%n services name a transponder that does not exist</comment>
        <translation>
            <numerusform>%n κανάλι αναφέρει αναμεταδότη που δεν υπάρχει</numerusform>
            <numerusform>%n κανάλια αναφέρουν αναμεταδότη που δεν υπάρχει</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry names a service that does not exist</source>
        <comment>%n favourite group entries name a service that does not exist</comment>
        <translation>
            <numerusform>%n καταχώριση ομάδας αγαπημένων αναφέρει κανάλι που δεν υπάρχει</numerusform>
            <numerusform>%n καταχωρίσεις ομάδων αγαπημένων αναφέρουν κανάλι που δεν υπάρχει</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite group entry repeats a service the group already lists</source>
        <comment>%n favourite group entries repeat a service the group already lists</comment>
        <translation>
            <numerusform>%n καταχώριση ομάδας αγαπημένων επαναλαμβάνει κανάλι που η ομάδα ήδη περιέχει</numerusform>
            <numerusform>%n καταχωρίσεις ομάδων αγαπημένων επαναλαμβάνουν κανάλι που η ομάδα ήδη περιέχει</numerusform>
        </translation>
    </message>
    <message>
        <source>the CRC word of the %1 does not match</source>
        <translation>η λέξη CRC του %1 δεν ταιριάζει</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>No database is loaded: nothing was saved to %1.</source>
        <translation>Δεν έχει φορτωθεί βάση δεδομένων: δεν αποθηκεύτηκε τίποτα στο %1.</translation>
    </message>
</context>
<context>
    <name>InfoFields</name>
    <message>
        <source>Update %1 with the changed fields?</source>
        <translation>Αποθήκευση των αλλαγμένων πεδίων (%1);</translation>
    </message>
    <message>
        <source>the unnamed %1</source>
        <translation>%1 χωρίς όνομα</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>This list holds no services.</source>
        <translation>Αυτή η λίστα δεν περιέχει κανάλια.</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Όλα τα κανάλια</translation>
    </message>
    <message>
        <source>TV list</source>
        <translation>Λίστα TV</translation>
    </message>
    <message>
        <source>Radio list</source>
        <translation>Λίστα ραδιοφώνου</translation>
    </message>
    <message>
        <source>Group %1 &quot;%2&quot;</source>
        <translation>Ομάδα %1 «%2»</translation>
    </message>
    <message>
        <source>The database holds no services.</source>
        <translation>Η βάση δεδομένων δεν περιέχει κανάλια.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Ρυθμός συμβόλων</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID καναλιού</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ΚΛΕΙΔΩΜΑ</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ηλικία</translation>
    </message>
    <message>
        <source>Every list</source>
        <translation>Όλες οι λίστες</translation>
    </message>
</context>
<context>
    <name>ListPainter</name>
    <message>
        <source>1 service</source>
        <translation>1 κανάλι</translation>
    </message>
    <message>
        <source>%1 services</source>
        <translation>%1 κανάλια</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (συνέχεια)</translation>
    </message>
    <message>
        <source>%1 · receiver %2 · printed %3</source>
        <translation>%1 · δέκτης %2 · εκτύπωση %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>the text to find is not UTF-8</source>
        <translation>το κείμενο αναζήτησης δεν είναι UTF-8</translation>
    </message>
    <message>
        <source>the text to find is empty</source>
        <translation>το κείμενο αναζήτησης είναι κενό</translation>
    </message>
    <message>
        <source>the replacement is not UTF-8</source>
        <translation>το κείμενο αντικατάστασης δεν είναι UTF-8</translation>
    </message>
    <message>
        <source>the regular expression does not compile: %1 (at character %2)</source>
        <translation>η κανονική έκφραση δεν μεταγλωττίζεται: %1 (στον χαρακτήρα %2)</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>το όνομα δεν είναι UTF-8</translation>
    </message>
    <message>
        <source>the regular expression takes too long on this name</source>
        <translation>η κανονική έκφραση αργεί υπερβολικά σε αυτό το όνομα</translation>
    </message>
    <message>
        <source>the replacement cannot be made: %1</source>
        <translation>η αντικατάσταση δεν μπορεί να γίνει: %1</translation>
    </message>
    <message>
        <source>the replacement cannot be made</source>
        <translation>η αντικατάσταση δεν μπορεί να γίνει</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>The receiver cannot store the character &quot;%1&quot; in a name.</source>
        <translation>Ο δέκτης δεν μπορεί να αποθηκεύσει τον χαρακτήρα «%1» σε όνομα.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>;;All Files (*)</source>
        <translation>;;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση της λίστας.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Export List as PDF</source>
        <translation>Εξαγωγή λίστας σε PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export List as HTML</source>
        <translation>Εξαγωγή λίστας σε HTML</translation>
    </message>
    <message>
        <source>Web Pages (*.html *.htm)</source>
        <translation>Ιστοσελίδες (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>%Ln satellite</source>
        <comment>%Ln satellites</comment>
        <translation>
            <numerusform>%Ln δορυφόρο</numerusform>
            <numerusform>%Ln δορυφόρους</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transponder</source>
        <comment>%Ln transponders</comment>
        <translation>
            <numerusform>%Ln αναμεταδότη</numerusform>
            <numerusform>%Ln αναμεταδότες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln service</source>
        <comment>%Ln services</comment>
        <translation>
            <numerusform>%Ln κανάλι</numerusform>
            <numerusform>%Ln κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln move in a list</source>
        <comment>%Ln moves in a list</comment>
        <translation>
            <numerusform>%Ln μετακίνηση σε λίστα</numerusform>
            <numerusform>%Ln μετακινήσεις σε λίστα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln favourite group</source>
        <comment>%Ln favourite groups</comment>
        <translation>
            <numerusform>%Ln ομάδα αγαπημένων</numerusform>
            <numerusform>%Ln ομάδες αγαπημένων</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>φάκελος</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>συσκευή χαρακτήρων</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>συσκευή μπλοκ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>υποδοχή (socket)</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>κάτι που δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο (είναι %2).</translation>
    </message>
</context>
<context>
    <name>RenameMany</name>
    <message>
        <source>there is no group %1</source>
        <translation>δεν υπάρχει ομάδα %1</translation>
    </message>
    <message>
        <source>the new name is empty</source>
        <translation>το νέο όνομα είναι κενό</translation>
    </message>
    <message>
        <source>the new name holds &quot;%1&quot;, which the receiver cannot store</source>
        <translation>το νέο όνομα περιέχει τον χαρακτήρα «%1», που ο δέκτης δεν μπορεί να αποθηκεύσει</translation>
    </message>
    <message>
        <source>the new name is longer than its %1-byte field</source>
        <translation>το νέο όνομα είναι μεγαλύτερο από το πεδίο του, των %1 byte</translation>
    </message>
</context>
<context>
    <name>RenamePreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Νέο όνομα</translation>
    </message>
    <message>
        <source>Cannot be stored</source>
        <translation>Δεν αποθηκεύεται</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>No such file or directory</source>
        <translation>Δεν υπάρχει τέτοιο αρχείο ή κατάλογος</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>δεν είναι σειριακή γραμμή</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>χρησιμοποιείται από άλλο πρόγραμμα</translation>
    </message>
    <message>
        <source>%1: permission denied. Add yourself to the &apos;%2&apos; group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: δεν επιτρέπεται η πρόσβαση. Προσθέστε τον εαυτό σας στην ομάδα &apos;%2&apos; (sudo usermod -aG %2 $USER) και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: σφάλμα ανοίγματος!</translation>
    </message>
    <message>
        <source>no such COM port: COM1 to COM%1</source>
        <translation>δεν υπάρχει τέτοια θύρα COM: COM1 έως COM%1</translation>
    </message>
    <message>
        <source>The line was lost: %1 hung up</source>
        <translation>Η γραμμή χάθηκε: το %1 έκλεισε τη σύνδεση</translation>
    </message>
    <message>
        <source>The line was lost: %1: %2</source>
        <translation>Η γραμμή χάθηκε: %1: %2</translation>
    </message>
    <message>
        <source>%1: the program at its other end closed it.</source>
        <translation>%1: το πρόγραμμα στην άλλη άκρη την έκλεισε.</translation>
    </message>
    <message>
        <source>%1. Was the adapter unplugged?</source>
        <translation>%1. Μήπως αποσυνδέθηκε ο προσαρμογέας;</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>The box stopped sending in %1.</source>
        <translation>Ο δέκτης σταμάτησε να στέλνει στο %1.</translation>
    </message>
    <message>
        <source>The box stopped answering after %1.</source>
        <translation>Ο δέκτης σταμάτησε να απαντά μετά το %1.</translation>
    </message>
    <message>
        <source>Every packet is in; the box did not confirm the end.</source>
        <translation>Όλα τα πακέτα ελήφθησαν, αλλά ο δέκτης δεν επιβεβαίωσε το τέλος.</translation>
    </message>
    <message>
        <source>No box started sending on %1 within %2 s.</source>
        <translation>Κανένας δέκτης δεν άρχισε να στέλνει στη θύρα %1 μέσα σε %2 δευτ.</translation>
    </message>
    <message>
        <source>Receiving packet %1 of %2</source>
        <translation>Λήψη πακέτου %1 από %2</translation>
    </message>
    <message>
        <source>Packet %1 of %2 damaged, asking for it again</source>
        <translation>Το πακέτο %1 από %2 είναι κατεστραμμένο, ζητείται ξανά</translation>
    </message>
    <message>
        <source>Every packet is in, ending the transfer</source>
        <translation>Όλα τα πακέτα ελήφθησαν, τερματισμός της μεταφοράς</translation>
    </message>
    <message>
        <source>Waiting for the box to start sending</source>
        <translation>Αναμονή έναρξης αποστολής από τον δέκτη</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Asking for the header</source>
        <translation>Αίτηση κεφαλίδας</translation>
    </message>
    <message>
        <source>Receiving the header</source>
        <translation>Λήψη κεφαλίδας</translation>
    </message>
    <message>
        <source>Header accepted</source>
        <translation>Η κεφαλίδα έγινε δεκτή</translation>
    </message>
    <message>
        <source>Header refused, asking for it again</source>
        <translation>Η κεφαλίδα απορρίφθηκε, ζητείται ξανά</translation>
    </message>
    <message>
        <source>Header refused %1 times: wrong magic %2.</source>
        <translation>Η κεφαλίδα απορρίφθηκε %1 φορές: λάθος μαγικός αριθμός %2.</translation>
    </message>
    <message>
        <source>Header refused: unknown model %1.</source>
        <translation>Η κεφαλίδα απορρίφθηκε: άγνωστο μοντέλο %1.</translation>
    </message>
    <message>
        <source>Header refused: checksum %1, sum %2.</source>
        <translation>Η κεφαλίδα απορρίφθηκε: άθροισμα ελέγχου %1, υπολογισμένο άθροισμα %2.</translation>
    </message>
    <message>
        <source>Header refused: size %1, largest %2.</source>
        <translation>Η κεφαλίδα απορρίφθηκε: μέγεθος %1, μέγιστο %2.</translation>
    </message>
    <message>
        <source>Header refused: no memory for %1 bytes.</source>
        <translation>Η κεφαλίδα απορρίφθηκε: δεν υπάρχει μνήμη για %1 byte.</translation>
    </message>
    <message>
        <source>Waiting for the box to answer</source>
        <translation>Αναμονή απάντησης από τον δέκτη</translation>
    </message>
    <message>
        <source>Sending packet %1 of %2</source>
        <translation>Αποστολή πακέτου %1 από %2</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Περιμένετε, ο δέκτης αποθηκεύει</translation>
    </message>
    <message>
        <source>Connected, waiting for the box to ask for the header</source>
        <translation>Συνδέθηκε, αναμονή αίτησης κεφαλίδας από τον δέκτη</translation>
    </message>
    <message>
        <source>Sending the header</source>
        <translation>Αποστολή κεφαλίδας</translation>
    </message>
    <message>
        <source>Waiting for the box to take the header</source>
        <translation>Αναμονή αποδοχής της κεφαλίδας από τον δέκτη</translation>
    </message>
    <message>
        <source>Header refused, sending it again</source>
        <translation>Η κεφαλίδα απορρίφθηκε, αποστέλλεται ξανά</translation>
    </message>
    <message>
        <source>Packet %1 of %2 refused, sending it again</source>
        <translation>Το πακέτο %1 από %2 απορρίφθηκε, αποστέλλεται ξανά</translation>
    </message>
    <message>
        <source>Ending the transfer</source>
        <translation>Τερματισμός της μεταφοράς</translation>
    </message>
    <message>
        <source>The box ends the transfer with a failure</source>
        <translation>Ο δέκτης τερματίζει τη μεταφορά με αποτυχία</translation>
    </message>
    <message>
        <source>The box refused the header %1 times.</source>
        <translation>Ο δέκτης απέρριψε την κεφαλίδα %1 φορές.</translation>
    </message>
    <message>
        <source>No box answered on %1 within %2 s.</source>
        <translation>Κανένας δέκτης δεν απάντησε στη θύρα %1 μέσα σε %2 δευτ.</translation>
    </message>
    <message>
        <source>The box refused the header %1 times and ended the transfer.</source>
        <translation>Ο δέκτης απέρριψε την κεφαλίδα %1 φορές και τερμάτισε τη μεταφορά.</translation>
    </message>
    <message>
        <source>The box did not answer the header: it refused it and ended the transfer.</source>
        <translation>Ο δέκτης δεν απάντησε στην κεφαλίδα: την απέρριψε και τερμάτισε τη μεταφορά.</translation>
    </message>
    <message>
        <source>The box stopped asking for packets; %1 was next.</source>
        <translation>Ο δέκτης σταμάτησε να ζητά πακέτα, ενώ επόμενο ήταν το %1.</translation>
    </message>
    <message>
        <source>The box did not answer %1.</source>
        <translation>Ο δέκτης δεν απάντησε στο %1.</translation>
    </message>
    <message>
        <source>The box took the last packet and did not end the transfer.</source>
        <translation>Ο δέκτης δέχτηκε το τελευταίο πακέτο και δεν τερμάτισε τη μεταφορά.</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, απομένουν %1 δευτ.</translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>Το IRD δεν αποκρίνεται: επαναλάβετε τη μεταφορά.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Η μεταφορά απέτυχε.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Η μεταφορά ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Μια μεταφορά βρίσκεται ήδη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Σφάλμα μνήμης!</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Δεν υπάρχουν δεδομένα</translation>
    </message>
    <message>
        <source>Is the receiver on, in its download mode, and on this cable?</source>
        <translation>Είναι ο δέκτης αναμμένος, σε λειτουργία μεταφοράς (download) και συνδεδεμένος σε αυτό το καλώδιο;</translation>
    </message>
    <message>
        <source>packet %1 of %2</source>
        <translation>πακέτο %1 από %2</translation>
    </message>
    <message>
        <source>%1 Then %2</source>
        <translation>%1 Έπειτα: %2</translation>
    </message>
    <message>
        <source>Packet %1 refused %2 times in a row.</source>
        <translation>Το πακέτο %1 απορρίφθηκε %2 φορές στη σειρά.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs, %3 times.</source>
        <translation>Ο δέκτης απάντησε με %1 εκεί που αναμενόταν %2, %3 φορές.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 belongs.</source>
        <translation>Ο δέκτης απάντησε με %1 εκεί που αναμενόταν %2.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs, %4 times.</source>
        <translation>Ο δέκτης απάντησε με %1 εκεί που αναμενόταν %2 για το %3, %4 φορές.</translation>
    </message>
    <message>
        <source>The box answered %1 where %2 for %3 belongs.</source>
        <translation>Ο δέκτης απάντησε με %1 εκεί που αναμενόταν %2 για το %3.</translation>
    </message>
    <message>
        <source>The line is not open.</source>
        <translation>Η γραμμή δεν είναι ανοιχτή.</translation>
    </message>
</context>
<context>
    <name>TransponderText</name>
    <message>
        <source>Ver</source>
        <translation>Κάθ.</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Οριζ.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Συχνότητα: %1 MHz, ρυθμός συμβόλων: %2, πόλωση: %3</translation>
    </message>
</context>
<context>
    <name>TransponderUpdate</name>
    <message>
        <source>%1 same (%2 changed), %3 added, %4 gone (%5), %6 DVB-S2 %7</source>
        <extracomment>%5 what became of the transponders gone (deleted, kept), %7 of the DVB-S2 ones (taken, left out)</extracomment>
        <translation>ίδιοι: %1 (με αλλαγές: %2), νέοι: %3, καταργημένοι: %4 (%5), DVB-S2: %6 (%7)</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>διαγράφηκαν</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>διατηρήθηκαν</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>συμπεριλήφθηκαν</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>παραλείφθηκαν</translation>
    </message>
    <message>
        <source>Summary: satellites %1 updated, %2 added, %3 not updated; transponders %4, %5 skipped</source>
        <translation>Σύνοψη: δορυφόροι — ενημερώθηκαν %1, προστέθηκαν %2, δεν ενημερώθηκαν %3· αναμεταδότες — %4, παραλείφθηκαν %5</translation>
    </message>
</context>
<context>
    <name>UpdateTransponders</name>
    <message>
        <source>The update cannot be applied: %1.</source>
        <translation>Δεν είναι δυνατή η εφαρμογή της ενημέρωσης: %1.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::DocumentSession</name>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1.</translation>
    </message>
    <message>
        <source>The list received from the box has faults: %1.

Open it anyway?</source>
        <translation>Η λίστα που λήφθηκε από τον δέκτη έχει σφάλματα: %1.

Να ανοίξει παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Άνοιγμα παρ&apos; όλα αυτά</translation>
    </message>
    <message>
        <source>Do Not Open</source>
        <translation>Να μην ανοίξει</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>it was not there when read</source>
        <translation>δεν υπήρχε κατά την ανάγνωση</translation>
    </message>
    <message>
        <source>it now holds %L1 bytes, %L2 when read</source>
        <translation>περιέχει τώρα %L1 byte, ενώ κατά την ανάγνωση %L2</translation>
    </message>
    <message>
        <source>it holds as many bytes as when read, but other ones</source>
        <translation>περιέχει όσα byte και κατά την ανάγνωση, αλλά διαφορετικά</translation>
    </message>
    <message>
        <source>its bytes are those read, but it has been written again</source>
        <translation>τα byte του είναι αυτά που διαβάστηκαν, αλλά γράφτηκε ξανά</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Αποθήκευση των αλλαγών στο %1;</translation>
    </message>
    <message>
        <source>Received from box</source>
        <translation>Λήψη από δέκτη</translation>
    </message>
    <message>
        <source>IRD Files (*.ird);;All Files (*)</source>
        <translation>Αρχεία IRD (*.ird);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk (at %2) since Velmor2 read it: %3.

Saving replaces that version with this document.</source>
        <translation>Το %1 άλλαξε στον δίσκο (στις %2) αφότου το διάβασε το Velmor2: %3.

Η αποθήκευση αντικαθιστά εκείνη την έκδοση με αυτό το έγγραφο.</translation>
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
        <translation>Το «%1» δεν είναι διεύθυνση http:// ή https://.</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 a list is read to.</source>
        <translation>ο διακομιστής δηλώνει %1 byte, περισσότερα από τα %2 έως τα οποία διαβάζεται μια λίστα.</translation>
    </message>
    <message>
        <source>the list is more than the %1 it is read to.</source>
        <translation>η λίστα υπερβαίνει τα %1 έως τα οποία διαβάζεται.</translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <translation>ο διακομιστής απάντησε %1 %2.</translation>
    </message>
    <message>
        <source>the server closed the connection after %1 bytes, before the whole list came.</source>
        <translation>ο διακομιστής έκλεισε τη σύνδεση μετά από %1 byte, πριν φτάσει ολόκληρη η λίστα.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::RecoveryKeeper</name>
    <message>
        <source>it no longer opens (%1)</source>
        <translation>δεν ανοίγει πλέον (%1)</translation>
    </message>
    <message>
        <source>the copy does not open</source>
        <translation>το αντίγραφο δεν ανοίγει</translation>
    </message>
    <message>
        <source>it holds the same database as these changes</source>
        <translation>περιέχει την ίδια βάση δεδομένων με αυτές τις αλλαγές</translation>
    </message>
    <message>
        <source>it differs from these changes in %1</source>
        <translation>διαφέρει από αυτές τις αλλαγές σε %1</translation>
    </message>
    <message>
        <source>Velmor2 did not close properly. Restore the changes to %1 from %2?</source>
        <translation>Το Velmor2 δεν έκλεισε κανονικά. Επαναφορά των αλλαγών στο %1 από τις %2;</translation>
    </message>
    <message>
        <source>

%1 has been changed on disk since (at %2): %3.</source>
        <translation>

Το %1 έχει αλλάξει στον δίσκο από τότε (στις %2): %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list&apos;s items before its last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of two</comment>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a list of three or more: its last item</comment>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>No recovery copy can be kept in %1: %2

Changes not saved are lost if Velmor2 does not end cleanly.</source>
        <translation>Δεν είναι δυνατό να διατηρηθεί αντίγραφο ανάκτησης στο %1: %2

Οι αλλαγές που δεν έχουν αποθηκευτεί χάνονται αν το Velmor2 δεν τερματιστεί κανονικά.</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceDrag</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n κανάλι</numerusform>
            <numerusform>%n κανάλια</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceListPane</name>
    <message>
        <source>Move Up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Μετακίνηση στην αρχή</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Μετακίνηση στο τέλος</translation>
    </message>
    <message>
        <source>Move to Position...</source>
        <translation>Μετακίνηση σε θέση...</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Κατά όνομα</translation>
    </message>
    <message>
        <source>By Satellite, then Frequency</source>
        <translation>Κατά δορυφόρο, μετά κατά συχνότητα</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Κατά ID καναλιού</translation>
    </message>
    <message>
        <source>Scrambled Last</source>
        <translation>Κωδικοποιημένα στο τέλος</translation>
    </message>
    <message>
        <source>As Shown</source>
        <translation>Όπως εμφανίζεται</translation>
    </message>
    <message>
        <source>Move to Transponder...</source>
        <translation>Μετακίνηση σε αναμεταδότη...</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Αναζήτηση (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rename Program</source>
        <translation>Μετονομασία καναλιού</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>The list shows its rows sorted by %1, not in their order: moves are off. &quot;Sort&quot; &gt; &quot;As Shown&quot; makes this the order; a click on the header until its arrow goes shows the order again.</source>
        <translation>Η λίστα δείχνει τις γραμμές της ταξινομημένες κατά «%1» και όχι με τη σειρά τους: οι μετακινήσεις είναι ανενεργές. Η εντολή «Ταξινόμηση» &gt; «Όπως εμφανίζεται» κάνει αυτή τη σειρά μόνιμη· κλικ στην κεφαλίδα μέχρι να χαθεί το βέλος δείχνει ξανά τη σειρά.</translation>
    </message>
    <message>
        <source>Channel number of the first selected program:</source>
        <translation>Αριθμός θέσης του πρώτου επιλεγμένου καναλιού:</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Μετακίνηση σε θέση</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableModel</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Ρυθμός συμβόλων</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID καναλιού</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID βίντεο</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID ήχου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Κωδικοποιημένο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Όριο ηλικίας</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Ομάδες αγαπημένων</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::ServiceTableView</name>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
</context>
<context>
    <name>velmor2::gui::TransferDialog</name>
    <message>
        <source>Receive From STB</source>
        <translation>Λήψη από τον δέκτη</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>Αποστολή στον δέκτη</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bps)</source>
        <translation>%1 (%2, %3 bps)</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB από %2 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, απομένουν %1 δευτ.</translation>
    </message>
    <message>
        <source>, %1 min %2 s left</source>
        <translation>, απομένουν %1 λεπ. %2 δευτ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
</TS>
