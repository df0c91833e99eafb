<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza software</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>Espressione &amp;regolare</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Includi:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>&amp;Titoli</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>&amp;Nomi utente</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>&amp;Commenti</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>&amp;URL</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Includi sottogruppi (ricorsivo)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Ambito:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>Questo gruppo</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Inserisci la password attuale:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Inserisci la nuova password:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Conferma la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Qui puoi scrivere un suggerimento che ti aiuti a ricordare la password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Scegli una parola o una frase abbastanza chiara da ricordartela, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;ma abbastanza vaga da non permettere a nessuno di indovinarla. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Ad esempio, per la password &amp;quot;Harbour#Light7&amp;quot; il suggerimento potrebbe essere &amp;quot;faro&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non fare più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Questo non è un indirizzo valido.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 si è interrotto in modo imprevisto.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 è terminato con il codice di uscita %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Non esiste.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>Non è installato alcun programma in grado di aprirlo.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Nessuna applicazione è riuscita ad aprirlo.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>Utente / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Pagina login:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icona:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>tastiera virtuale</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Ripeti password:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustezza:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+L</translation>
    </message>
</context>
<context>
    <name>EditEntryDlg</name>
    <message>
        <source>Edit Account-</source>
        <translation>Modifica account-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>Il titolo non può essere vuoto.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>La password non corrisponde a quella ripetuta. Riprovare.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Esiste già un account con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Esiste già una voce con questo nome. Scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Proprietà del gruppo</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icona:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>Selezionare l&apos;unità flash da espellere:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>Impossibile creare il file </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>La risposta è troppo grande</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Mostra tutte le casseforti]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 non riesce a scrivere sull&apos;unità flash USB. Verificare che l&apos;unità non sia protetta da scrittura e di disporre dell&apos;autorizzazione di scrittura per questa unità. Fare clic su OK per chiudere %1.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>%1 non può continuare perché l&apos;unità USB in uso è stata rimossa. Fare clic su OK per uscire da %1.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>Volume non trovato. Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 richiede un&apos;unità flash USB per funzionare. Inserirne una e riprovare.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Seleziona un dispositivo</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crea password</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Questa unità contiene già una chiave o indici di casseforti (%1). Non viene preparata di nuovo, affinché le sue casseforti restino leggibili.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Inserire la password per caricare la chiave:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>L&apos;applicazione non riesce a caricare la chiave con la password indicata. Riprovare assicurandosi di inserire correttamente la password.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Il BLOC MAIUSC è attivo</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Come si usa</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Seleziona una cassaforte</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>Impossibile creare qui la nuova cassaforte.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Inserire un nome per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Selezionare una posizione per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 non può creare una cartella per la nuova cassaforte.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>Impossibile aggiungere questa cassaforte. Esiste già una cassaforte con lo stesso nome.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>Nessuna cassaforte esistente trovata nella posizione.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>Non è una cassaforte. Riprovare.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Rimuovere davvero la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegliere la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprovare.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Proprietà della cassaforte</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>Impossibile caricare la cassaforte cloud perché il plug-in cloud non è valido. Riprovare o contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>Caricamento della cassaforte cloud... attendere</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare la cassaforte cloud: potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>Impossibile caricare la cassaforte cloud perché il plug-in cloud non è riuscito a connettersi al server cloud. Riprovare o contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source> / %1 MB</source>
        <translation> / %1 MB</translation>
    </message>
    <message>
        <source> / %1 GB</source>
        <translation> / %1 GB</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizzato)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protezione della cassaforte: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Dimensione: %1 byte</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Dimensione: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Dimensione: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Dimensione: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 elementi)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Questa cartella appartiene all&apos;unità flash USB o a una cassaforte. Scegliere un&apos;altra cartella per il backup.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Questa cartella contiene altri file e non è un backup. Scegliere una cartella vuota o un backup precedente.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>Eseguire ora il backup dei dati della cassaforte? Fare clic su &quot;Esegui backup ora&quot; per avviare il backup oppure su Annulla per tornare alla schermata principale.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Esegui backup ora  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>La posizione scelta contiene già una cassaforte o un backup di cassaforte. Sostituirlo con un nuovo backup? Fare clic su Sì per continuare oppure su Annulla per scegliere un&apos;altra posizione per il backup.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Backup dei dati - Scegliere una cartella di backup:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">Il backup dei dati dell&apos;unità flash è stato completato. Fare clic su OK per continuare.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>Impossibile completare il backup: impossibile copiare &apos;%1&apos;. Il backup precedente è stato mantenuto.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opzioni</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Inserisci il timeout in minuti:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Inserisci la scadenza della password in giorni
(disattivato=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contiene già un file denominato &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile cifrare il file selezionato. Ciò può dipendere da un limite del file system dell&apos;unità flash USB o dall&apos;unità piena.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>L&apos;operazione di copia è stata annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>Copia del file non riuscita. L&apos;unità potrebbe essere piena o il file system potrebbe imporre un limite.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; non è né una cartella né un file. %1 cifra solo cartelle o file. Riprovare.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non può creare una cartella nel percorso indicato.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da cifrare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Rimuovere completamente i file originali dal computer?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Si stanno per cancellare in modo sicuro i file originali dal computer. Una volta rimossi non sarà possibile recuperarli. Continuare?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file denominato &apos;%1&apos;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Scegliere una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>Impossibile salvare il file nella cartella [%1]. Provare un altro percorso o un altro nome file.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Immettere un nome per la nuova cartella:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Impossibile creare una cartella qui.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Il nome immesso non è valido. Riprovare.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Rimuovere davvero la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Immettere il nuovo nome:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del nome file verrà modificata. Rinominarlo davvero?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprovare.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Si è scelto di eliminare la cassaforte [%1]. Verranno eliminati anche tutti i file in essa contenuti. Continuare?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Tutti i file di questa cassaforte verranno rimossi definitivamente. Eliminare davvero questa cassaforte?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare davvero gli elementi selezionati?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione file</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non può rinominare il file</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Eliminare definitivamente questa cartella?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Eliminare definitivamente questo file?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Eliminare definitivamente questi %1 elementi?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un file con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>È stato superato il numero massimo (10) di tentativi di accesso. Attendere 1 minuto prima di riprovare.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Modifica della password</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>La password è stata modificata. Per non perdere dati dovresti eseguire ora un backup dei dati dell&apos;unità flash. Verrà eseguito il backup di tutti i dati della cassaforte, del gestore password e del browser.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1: unità flash persa e recupero dei dati</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Se l&apos;unità flash è stata persa o danneggiata, puoi recuperare file e password con la funzione &amp;quot;Ripristina dati&amp;quot; tramite </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Strumenti =&amp;gt; Ripristina dati</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> nel menu principale</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Evitare la perdita di dati - Backup dei dati dell&apos;unità flash</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Esegui backup regolari dei tuoi dati per non perderli in caso di perdita o danni all&apos;unità flash %1.  Per un backup cifrato dei dati e delle password, fai clic su</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Strumenti =&amp;gt; Backup dei dati</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>dal menu principale.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Unità flash persa e backup</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Backup dei dati </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> Non eseguire il backup </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprova.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Si consiglia di cambiare spesso la password per garantire il massimo livello di sicurezza. Vuoi cambiarla ora?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Questo file è già aperto o in uso.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Non è specificata alcuna applicazione predefinita per aprire il documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>File di applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>Il ripristino sostituirà i dati attuali della cassaforte nella chiavetta USB.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Assicurarsi che la cassaforte sia vuota o di averne salvato il contenuto.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Scegliere il backup da ripristinare</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Ripristina dati - Scegliere una cartella di backup:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Questa cartella è la cartella della cassaforte della chiavetta USB. Scegliere una cartella di backup sul computer.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>Dati non trovati. Controllare la posizione del backup e riprovare.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>La chiave non è valida. Controllare i dati del backup e riprovare.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Immettere la password della cassaforte del backup:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>L&apos;applicazione non può caricare la cassaforte del backup con questa password. Riprovare assicurandosi di immettere la password correttamente.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;If you restore this Backup Data, you may not be able to access Vaults on your computer that were created using the current Vault on the USB Flash Drive.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Are you sure you want to restore this Backup to the current USB Flash Drive? If you click yes, the restore process starts. Upon completion you will be taken to the login screen where you will have to enter the password that belongs to the backup Vault to login.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Ripristinando questo backup, potrebbe non essere più possibile accedere alle casseforti sul computer create con la cassaforte attuale della chiavetta USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Ripristinare davvero questo backup sulla chiavetta USB attuale? Facendo clic su Sì, il ripristino ha inizio. Al termine verrà mostrata la schermata di accesso, dove occorrerà immettere la password del backup.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;The selected Backup Data was created using a different USB Flash drive. If you restore this Backup Data, you may not be able to access Vaults on your computer that were created using the current Vault on your USB Flash Drive.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Are you sure you want to restore this Backup to the current USB Flash Drive? If you click yes, the restore process starts. Upon completion you will be taken to the login screen where you will have to enter the password that belongs to the backup Data to login.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Il backup selezionato è stato creato con un&apos;altra chiavetta USB. Ripristinandolo, potrebbe non essere più possibile accedere alle casseforti sul computer create con la cassaforte attuale della chiavetta USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Ripristinare davvero questo backup sulla chiavetta USB attuale? Facendo clic su Sì, il ripristino ha inizio. Al termine verrà mostrata la schermata di accesso, dove occorrerà immettere la password del backup.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">Impossibile completare il ripristino: non è stato possibile copiare &apos;%1&apos;. Nulla è stato rimosso dalla chiavetta USB.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>Spazio libero insufficiente sulla chiavetta USB per ripristinare questo backup.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">Copia dei file...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configurazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Ricerca di aggiornamenti... attendere</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>L&apos;indirizzo di aggiornamento %1 non è consentito.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell&apos;aggiornamento...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>L&apos;aggiornamento è troppo grande.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>L&apos;aggiornamento non è stato ricevuto completamente.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download non riuscito: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Impossibile aggiornare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;applicazione applicherà ora l&apos;aggiornamento e verrà riavviata.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Il programma di aggiornamento non è riuscito a impostare i permessi.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Impossibile avviare il programma di aggiornamento.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>Impossibile completare il ripristino: &apos;%1&apos; è danneggiato. La chiavetta USB è rimasta invariata.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>Impossibile completare il ripristino: non è stato possibile leggere &apos;%1&apos;. La chiavetta USB è rimasta invariata.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>Impossibile completare il ripristino: non è stato possibile scrivere &apos;%1&apos;. La chiavetta USB è rimasta invariata.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>Impossibile completare il ripristino: non è stato possibile scrivere &apos;%1&apos; e alcuni file non hanno potuto essere riportati allo stato precedente. Ripristinare di nuovo il backup.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>In questa posizione esiste già una cassaforte con il nome specificato. Aggiungerla di nuovo con Trova casseforti esistenti, oppure specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Un backup non può sostituire questa cartella stessa. Scegliere o creare una cartella al suo interno.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>Impossibile scrivere il backup in &apos;%1&apos;. Verificare che la cartella sia scrivibile e abbia spazio libero sufficiente. Il backup precedente è stato mantenuto.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>Non è stato estratto nulla in [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>Impossibile aprire [%1].

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 non riesce a scrivere sull&apos;unità flash USB. Verificare che l&apos;unità non sia protetta da scrittura e di disporre dell&apos;autorizzazione di scrittura per questa unità.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>Il backup dei dati dell&apos;unità flash è stato completato. Si trova nella cartella &apos;%1&apos;. Fare clic su OK per continuare.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>Impossibile completare il backup: impossibile copiare &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>Impossibile scrivere il backup in &apos;%1&apos;. Verificare che la cartella sia scrivibile e abbia spazio libero sufficiente.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>L&apos;applicazione è stata bloccata mentre un&apos;operazione era in corso. L&apos;operazione è terminata dopo il passo in cui si trovava; ciò che aveva completato viene conservato.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>Estrazione dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>Le casseforti &quot;%1&quot; e &quot;%2&quot; hanno lo stesso nome, quindi un backup non può distinguerle. Rinomina una delle due e riprova.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>La cassaforte &quot;%1&quot; e la cassaforte il cui indice è &quot;%2&quot; richiedono lo stesso nome di file in un backup, quindi un backup non può distinguerle. Rinomina la cassaforte &quot;%1&quot; e riprova.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (recuperato %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: la sua cassaforte non è aperta.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: non è stato possibile salvare l&apos;indice della sua cassaforte.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, conservato come %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">Le modifiche rimaste quando il programma si è chiuso in modo imprevisto non sono state scritte sui loro file, che nel frattempo sono cambiati. Ogni modifica è conservata accanto al suo file come nuovo elemento:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Le modifiche rimaste quando il programma si è chiuso in modo imprevisto non hanno potuto essere scritte nelle loro casseforti. Ogni copia modificata è conservata e il prossimo accesso riproverà:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Una modifica di [%1] non ha potuto essere riscritta nella sua cassaforte prima del blocco.
%2
La copia modificata è conservata; il prossimo accesso la riscriverà.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Una modifica di [%1] non è stata riscritta nella sua cassaforte ed è conservata nella sua copia; il prossimo accesso la riscriverà.
%2
Il file si apre in una nuova copia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: una cassaforte chiamata &quot;%2&quot; è già nel tuo elenco. Rinomina quella cassaforte, quindi individua di nuovo questa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>Nessuna cassaforte in questa posizione può essere aggiunta:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>Non è stato eseguito alcun backup e la cartella di backup è rimasta invariata.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">Non è possibile eseguire il backup della cassaforte &quot;%1&quot;: il suo indice &apos;%2&apos; non può essere letto. Il suo file &quot;.bak&quot; o un backup precedente possono ripristinare la cassaforte.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>L&apos;indice di queste casseforti manca o non può essere letto, quindi vengono mostrate senza il loro contenuto. I loro file sull&apos;unità sono stati lasciati come sono:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>L&apos;indice di queste casseforti mancava o era danneggiato. Sono state lette dalla loro ultima copia di backup (&quot;.bak&quot;) e potrebbero mancare le modifiche più recenti:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>Impossibile salvare il file nella cartella [%1]: si trova dietro un collegamento su un&apos;unità, che può portare fuori dall&apos;unità. Scegliere una cartella reale dell&apos;unità o una cartella del computer.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Le modifiche rimaste alla chiusura imprevista del programma non sono state scritte sui rispettivi file. Ogni modifica è conservata accanto al suo file come nuovo elemento:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 non esiste più; la modifica è conservata come %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>Non è possibile dimostrare che %1 non sia cambiato dall&apos;inizio della modifica; la modifica è conservata come %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 è cambiato dall&apos;inizio della modifica; la modifica è conservata come %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; contiene la cassaforte &quot;%2&quot;, che è già nel tuo elenco.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>Non è possibile eseguire il backup della cassaforte &quot;%1&quot;: né il suo indice &apos;%2&apos; né il suo file &quot;.bak&quot; possono essere letti come di questa cassaforte. Un backup precedente può ripristinare la cassaforte.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>L&apos;indice di queste casseforti mancava o non poteva essere letto, quindi il backup le ha prese dalla loro ultima copia di backup (&quot;.bak&quot;), a cui potrebbero mancare le modifiche più recenti:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte prima del blocco.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>Impossibile leggere il file di autorizzazione dell&apos;unità flash USB %1: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>La password è stata cambiata, ma non è stato possibile salvare la data della modifica: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>Il backup non contiene il contenuto di questi elementi. Dopo il ripristino si troverebbero nelle casseforti senza il loro contenuto e non potrebbero essere aperti:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>Ripristinare comunque questo backup? Fare clic su Annulla per lasciare invariata la chiavetta USB.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>L&apos;indice di queste casseforti mancava. È stato riscritto a partire dalle casseforti così come sono aperte ora, e il backup le contiene in questo stato:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Queste casseforti non sono nel backup perché non è stato possibile trovare la loro cartella (potrebbe trovarsi su un disco non collegato):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>Il backup contiene questi elementi senza il loro contenuto, perché i loro file mancano dalla cartella della loro cassaforte:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte prima del blocco. Il suo file è cambiato nel frattempo, quindi la modifica è conservata accanto a esso come nuovo elemento:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte né prima del blocco né in questo accesso.
%2
La copia modificata è conservata; verrà riscritta quando si riapre il documento o al prossimo accesso.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte prima del blocco.
%2
La copia modificata è stata conservata e questo accesso l&apos;ha riscritta.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">La cassaforte &quot;%1&quot; resta aperta così com&apos;è e verrà salvata per intero la prossima volta che l&apos;unità accetterà un salvataggio.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>L&apos;ultima modifica di questi elementi si trova ancora nella loro copia di lavoro, che la loro applicazione stava ancora scrivendo; passerà da sola nell&apos;elemento non appena l&apos;applicazione avrà finito. Ciò che viene salvato ora è l&apos;elemento com&apos;era prima della modifica:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Le modifiche rimaste alla chiusura del programma erano ancora in fase di scrittura da parte delle loro applicazioni. Ogni copia modificata è conservata e tornerà da sola nel suo file non appena la sua applicazione avrà finito:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Una modifica di [%1] che la sua applicazione stava ancora scrivendo è conservata accanto al suo file come nuovo elemento, poiché il file è cambiato nel frattempo:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte.
%2
La copia modificata è conservata; verrà riscritta quando si riapre il documento o al prossimo accesso.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>Il backup non contiene queste casseforti perché non è stato possibile trovare la loro cartella al momento della sua creazione. Restano nell&apos;elenco così com&apos;erano:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>L&apos;ultima modifica di questi elementi si trova ancora nella loro copia di lavoro, che la loro applicazione stava ancora scrivendo; passerà da sola nell&apos;elemento non appena l&apos;applicazione avrà finito. Il backup contiene l&apos;elemento com&apos;era prima della modifica:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>Non è stato possibile conservare le modifiche alla cassaforte &quot;%1&quot; dall&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte né prima del blocco né in questo accesso.
%2
La copia modificata è conservata; verrà riscritta da sola non appena la sua applicazione avrà terminato il salvataggio.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Le modifiche conservate al blocco non sono state scritte sui loro file, perché i file sono cambiati nel frattempo. Ogni modifica è conservata accanto al suo file come nuovo elemento:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Le modifiche conservate al blocco erano ancora in scrittura da parte delle loro applicazioni. Ogni copia modificata è conservata e torna da sola nel suo file appena la sua applicazione ha finito:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Le modifiche conservate al blocco non hanno potuto essere scritte nei loro caveau. Ogni copia modificata è conservata e il prossimo accesso riprova:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>I file salvati nella cartella di un documento aperto sono stati inseriti nel caveau accanto a esso:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>Il backup contiene una cassaforte con lo stesso nome, ma non queste casseforti come sono ora. Restano nell&apos;elenco così com&apos;erano:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>La cassaforte &quot;%1&quot; resta aperta così com&apos;è. Il suo salvataggio viene ritentato ogni pochi secondi e alla fine della sessione; verrai avvisato se le sue modifiche non possono essere conservate.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>L&apos;ultima volta che il programma è terminato, non è stato possibile salvare la cassaforte &quot;%1&quot;. Le sue modifiche dall&apos;ultimo salvataggio non sono state conservate.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>e %n altro file in %1</numerusform>
            <numerusform>e altri %n file in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>e %n altro file in altre cartelle</numerusform>
            <numerusform>e altri %n file in altre cartelle</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>La cartella [%1] non risponde: potrebbe trovarsi su una condivisione di rete il cui server non è più disponibile. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Non è stato possibile riscrivere una modifica di [%1] nella sua cassaforte prima della chiusura del programma.
%2
La copia modificata è stata conservata e questo accesso l&apos;ha riscritta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>La cartella %1 non può entrare nella cassaforte: il suo nome contiene un carattere che la cassaforte non accetta (: * ? &quot; &lt; &gt; |). Rinominare la cartella: il prossimo accesso la accoglierà.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>L&apos;unità USB è stata rimossa.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>Non è stato possibile leggere le impostazioni sull&apos;unità all&apos;avvio del programma.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>L&apos;unità non c&apos;è più o non è raggiungibile.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>Non è stato possibile salvare le impostazioni sull&apos;unità.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Questi file originali sono stati rimossi ma non cancellati in modo sicuro: ciascuno ha un altro nome su questo computer o è un collegamento, e il suo contenuto è ancora lì:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Non è stato possibile estrarre questi elementi in [%1]:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Non è stato possibile scrivere nelle loro casseforti le modifiche e i file conservati l&apos;ultima volta che il programma è terminato. Ognuno è conservato e il prossimo accesso riprova:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>Le copie di lavoro di questi elementi avevano un secondo nome su questo computer: ciascuna è stata rimossa senza essere cancellata in modo sicuro, e il suo contenuto è ancora presente con quel nome:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>Il file è più grande di quanto consenta il file system dell&apos;unità.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Non è stato possibile aggiungere questi file a [%1]:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Non è stato possibile inserire nei rispettivi elementi le modifiche conservate l&apos;ultima volta che il programma è terminato. Ogni modifica è conservata come nuovo elemento:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Una modifica di [%1] è stata salvata dopo che il suo elemento aveva lasciato la cassaforte. La modifica è conservata come nuovo elemento:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Una modifica di [%1] è stata salvata mentre la sua cassaforte non era aperta. La copia modificata è conservata e tornerà nella sua cassaforte non appena la cassaforte sarà di nuovo aperta.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Una modifica di [%1] è stata salvata dopo che il suo elemento aveva lasciato la cassaforte e non è stato possibile conservarla come nuovo elemento.
%2
La copia modificata è conservata; il prossimo accesso riprova.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Non è stato possibile riscrivere nella sua cassaforte una modifica di [%1] conservata mentre la cassaforte non era aperta.
%2
La copia modificata è conservata; verrà riscritta quando si riapre il documento o al prossimo accesso.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Una modifica di [%1] conservata mentre la sua cassaforte non era aperta è stata ora riscritta nella cassaforte.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>Non è stato possibile leggere il suo file cifrato.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Non è stato possibile incollare questi elementi in [%1]:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Non è stato possibile spostare questi elementi in [%1]:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>Il backup non contiene queste casseforti perché sono state create o rinominate dopo la sua creazione. Restano nell&apos;elenco così come sono:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(un elemento il cui nome non è stato possibile leggere)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>Il file della chiave di questa unità flash USB è danneggiato o non può essere letto, quindi l&apos;unità non può essere aperta. La causa non è la password. Non è stato modificato nulla sull&apos;unità.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>I loro file di indice danneggiati sono stati messi da parte come:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>Non tentato: l&apos;unità ha rifiutato un file precedente.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>Impossibile leggere il file cifrato di %1.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>Non tentato: l&apos;unità non c&apos;è più.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>La cassaforte non è stata rinominata.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] contiene la cassaforte aperta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] fa parte della cassaforte aperta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Rinominarlo qui separerebbe la cassaforte dai suoi file. Per rinominare la cassaforte, usa Modifica &gt; Rinomina nel riquadro delle casseforti. Per rinominare una cartella che la contiene, togli prima la cassaforte dall&apos;elenco con Archivio &gt; Scollega cassaforte, poi aggiungila di nuovo con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Spostarlo qui separerebbe la cassaforte dai suoi file. Per spostare una cartella che contiene la cassaforte, togli prima la cassaforte dall&apos;elenco con Archivio &gt; Scollega cassaforte, poi aggiungila di nuovo dalla sua nuova posizione con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Eliminarlo qui separerebbe la cassaforte dai suoi file. Per eliminare i file di una cassaforte, togli prima la cassaforte dall&apos;elenco con Archivio &gt; Scollega cassaforte.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Una modifica di [%1] è conservata: il suo elemento si trova in più di una cassaforte aperta (%2), come quando la cartella di una cassaforte è stata copiata, e la modifica non è stata scritta in nessuna di esse. Scollega le casseforti a cui non appartiene e tornerà nel suo elemento.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>L&apos;accesso al file è stato negato.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Non è più sull&apos;unità.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>Al suo posto sull&apos;unità c&apos;è una cartella, un collegamento o qualcos&apos;altro che non è un file.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>L&apos;unità ha segnalato un errore di lettura.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Gli elementi di una cassaforte cloud e quelli di una cassaforte sull&apos;unità non passano dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>La sua cassaforte è cifrata con un algoritmo diverso da questa.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>La sua cassaforte appartiene a un&apos;altra unità.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Non è più nella sua cassaforte.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Una cartella non può andare dentro se stessa né in una cartella che contiene.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>La sua cassaforte non è più nell&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] non può contenere un elemento del suo tipo.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Gli elementi di una cassaforte cloud si possono spostare, ma non copiare.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Si trova dentro l&apos;elemento con il suo stesso nome che sostituirebbe.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>La cassaforte non l&apos;ha accettato.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>La cartella propria dell&apos;unità %1 non contiene più la chiave dell&apos;unità: è stata modificata mentre il programma era in esecuzione. Rimetti al suo interno il file della chiave dell&apos;unità, quindi riprova.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>La cartella propria dell&apos;unità %1 non c&apos;è più: è stata rinominata, spostata o rimossa mentre il programma era in esecuzione. Contiene la chiave dell&apos;unità, l&apos;elenco delle sue casseforti, i suoi registri di accesso e il suo database delle password. Ridalle il suo nome sull&apos;unità, quindi riprova.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">La cassaforte &quot;%1&quot; viene salvata solo dopo che è stata salvata la cassaforte &quot;%2&quot;, che contiene elementi spostati da essa.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] contiene la chiave dell&apos;unità, l&apos;elenco delle sue casseforti, i suoi registri di accesso e il suo database delle password.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] fa parte della cartella propria dell&apos;unità, che contiene la chiave dell&apos;unità, l&apos;elenco delle sue casseforti, i suoi registri di accesso e il suo database delle password.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Restano dove sono mentre il programma è in esecuzione, che una cassaforte sia aperta o no: senza di essi nessuna password apre le casseforti dell&apos;unità.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Per rinominare una cassaforte, usa Modifica &gt; Rinomina nel riquadro delle casseforti.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Per conservarne una copia altrove, usa Strumenti &gt; Backup dei dati.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Per eliminare una cassaforte, selezionala nel riquadro delle casseforti e usa Modifica &gt; Elimina.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Gli elementi spostati da essa in un&apos;altra cassaforte che non è stato possibile salvare vengono conservati in essa.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">La cassaforte &quot;%1&quot; non è stata salvata: gli elementi spostati da essa nella cassaforte &quot;%2&quot;, che non è stato possibile salvare, vengono conservati in &quot;%1&quot;. Le sue altre modifiche dall&apos;ultimo salvataggio non sono state conservate.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">Gli elementi spostati dalla cassaforte &quot;%1&quot; nella cassaforte &quot;%2&quot;, che non è stato possibile salvare, sono di nuovo in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>La cassaforte &quot;%1&quot; contiene modifiche non ancora salvate, e il suo indice in questa posizione è cambiato dopo che la cassaforte lo ha letto o salvato l&apos;ultima volta: nessuno dei due è stato scartato. Riporta la cartella della cassaforte dov&apos;era, così che le sue modifiche vengano salvate lì.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>La password non è stata cambiata.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>Le cartelle di queste casseforti non sono state trovate dove le colloca il tuo elenco, quindi vengono mostrate senza il loro contenuto:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>La modifica all&apos;elenco delle casseforti non è stata salvata sull&apos;unità: al prossimo avvio non comparirà.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] contiene la cassaforte &quot;%2&quot; del tuo elenco.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] fa parte della cassaforte &quot;%2&quot; del tuo elenco.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Rimuoverlo separerebbe la cassaforte dai suoi file.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>La sua copia è nella cassaforte; l&apos;originale resta qui.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Sovrascriverlo separerebbe la cassaforte dai suoi file. Per sostituire i file di una cassaforte, togli prima la cassaforte dall&apos;elenco con Archivio &gt; Scollega cassaforte.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Per ripristinare i file propri dell&apos;unità da un backup, usa Strumenti &gt; Ripristina dati.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Questi sono stati lasciati come sono:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>Gli elementi sono rimasti dov&apos;erano: non è stato possibile salvare la cassaforte &quot;%1&quot;, in cui dovevano essere spostati.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>La cassaforte &quot;%1&quot; deve essere salvata prima: il suo disco non ha accettato le ultime modifiche.%2
Libera spazio sul suo disco, oppure rimetti al suo posto il disco o la cartella; il salvataggio viene ritentato entro pochi secondi. Poi sposta di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Quando il programma si è chiuso l&apos;ultima volta, lo spostamento di elementi dalla cassaforte &quot;%1&quot; alla cassaforte &quot;%2&quot; è stato interrotto. È stato completato: questi elementi ora sono solo in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Quando il programma si è chiuso l&apos;ultima volta, lo spostamento di elementi dalla cassaforte &quot;%1&quot; alla cassaforte &quot;%2&quot; è stato interrotto prima che &quot;%2&quot; fosse salvata. Questi elementi sono rimasti in &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Quando il programma si è chiuso l&apos;ultima volta, lo spostamento di elementi dalla cassaforte &quot;%1&quot; alla cassaforte &quot;%2&quot; è stato interrotto e non si può stabilire quale delle loro copie sia integra. Questi elementi potrebbero trovarsi in entrambe le casseforti: esamina ogni copia, tieni quella che vuoi ed elimina l&apos;altra:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Quando il programma si è chiuso l&apos;ultima volta, alcuni elementi venivano spostati tra casseforti e la registrazione di quello spostamento sull&apos;unità non è stata letta; è stata messa da parte sull&apos;unità. Gli elementi spostati allora potrebbero trovarsi in entrambe le casseforti: tieni la copia che vuoi ed elimina l&apos;altra.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] contiene la cassaforte &quot;%2&quot; dell&apos;unità flash USB %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] fa parte della cassaforte &quot;%2&quot; dell&apos;unità flash USB %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Rinominarlo qui separerebbe la cassaforte dai suoi file.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Spostarlo qui separerebbe la cassaforte dai suoi file.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Eliminarlo qui separerebbe la cassaforte dai suoi file.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>Sovrascriverlo separerebbe la cassaforte dai suoi file.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Per modificare i file di quella cassaforte, aggiungila prima al tuo elenco con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Per modificare i file di quella cassaforte, avvia il programma da quell&apos;unità ed esegui lì l&apos;accesso.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>L&apos;indice della cassaforte &quot;%1&quot; era scomparso dalla sua cartella. È stato riscritto a partire dalla cassaforte così come il programma la teneva aperta.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>L&apos;indice della cassaforte &quot;%1&quot; era scomparso dalla sua cartella e non è stato possibile riscriverlo.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>La cartella propria dell&apos;unità %1 non contiene la chiave dell&apos;unità: mancava già all&apos;avvio del programma. Rimetti al suo interno il file della chiave dell&apos;unità, quindi riprova.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>Non tentato: la cartella della cassaforte non c&apos;è più.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>Non tentato: la cartella della cassaforte ha rifiutato un file precedente.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>Il file &apos;%1&apos; esiste già. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>La cartella &apos;%1&apos; esiste già. Sostituire la cartella esistente?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Una modifica di [%1] non ha potuto essere riscritta nella sua cassaforte prima che la cassaforte uscisse dalla sessione.
%2
La copia modificata è conservata e tornerà nella sua cassaforte non appena la cassaforte sarà di nuovo aperta.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>La cartella della cassaforte non c&apos;è più o non è raggiungibile.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>Lo spostamento comprende più elementi di quanti la sua registrazione sull&apos;unità possa contenerne: spostali in gruppi più piccoli.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Libera spazio sull&apos;unità: elimina gli elementi o i file che non ti servono più, poi sposta di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Ricollega l&apos;unità, poi sposta di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Libera spazio sull&apos;unità o rendila di nuovo scrivibile, poi sposta di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>Gli elementi sono rimasti dov&apos;erano: il loro spostamento tra due casseforti non è stato registrato prima sull&apos;unità, quindi non è stato avviato.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Non è più nella cartella della cassaforte.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>Al suo posto nella cartella della cassaforte c&apos;è una cartella, un collegamento o qualcos&apos;altro che non è un file.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>Il disco ha segnalato un errore di lettura.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>Ora è stato possibile salvare la cassaforte &quot;%1&quot;: questi elementi, spostati da essa nella cassaforte &quot;%2&quot;, ne sono stati tolti e ora sono solo in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Verranno tolti da &quot;%1&quot; non appena potrà essere salvata; fino ad allora, usa le copie in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Questi elementi sono stati spostati dalla cassaforte &quot;%1&quot; alla cassaforte &quot;%2&quot;, ma non è stato possibile salvare &quot;%1&quot; senza di essi: si trovano in entrambe le casseforti sul disco.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>Il prossimo accesso li toglierà da &quot;%1&quot; se allora potrà essere salvata, altrimenti te lo segnalerà di nuovo:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>La cassaforte &quot;%1&quot; non è stata scollegata.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] contiene la chiave, l&apos;elenco delle casseforti, i registri di accesso e il database delle password dell&apos;unità flash USB %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] fa parte della cartella propria dell&apos;unità flash USB %2, che contiene la sua chiave, l&apos;elenco delle sue casseforti, i suoi registri di accesso e il suo database delle password.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Per modificarli, avvia il programma da quell&apos;unità e accedi lì.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] è stato modificato dopo l&apos;aggiunta: conservato.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] è aperto in un&apos;altra applicazione, che potrebbe ancora salvarlo: conservato.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Eliminazione degli elementi...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>Gli elementi sono rimasti dov&apos;erano: il programma non ha potuto annotare il loro spostamento tra due casseforti, quindi non è stato avviato. È un errore del programma, non dell&apos;unità; non è stato modificato nulla. Bloccare il programma con Archivio &gt; Blocca, accedere di nuovo e poi spostare di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>Uno spostamento di questi elementi dalla cassaforte &quot;%1&quot; alla cassaforte &quot;%2&quot; non è stato completato e &quot;%3&quot; è stata poi rimossa dall&apos;elenco delle casseforti: potrebbe contenerne ancora delle copie sul disco. Si trovano in &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; è stata rimossa dall&apos;elenco delle casseforti e potrebbe contenerne ancora delle copie sul disco; il prossimo accesso lo ricorderà:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>Impossibile avviare la sessione: la chiave dell&apos;unità è stata aperta, ma il programma non la conserva. È un errore del programma, non della password né dell&apos;unità. Avviare di nuovo il programma.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Il BLOC MAIUSC è attivo</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>La mia cassaforte</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Scollega cassaforte</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Backup della chiave</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Casseforti</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestione password</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Scarica la guida per l&apos;utente</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Esercitazioni online</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Assistenza online</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Salva file in...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Trova casseforti esistenti</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Imposta timeout</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Imposta validità massima della password</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Backup dei dati</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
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
        <source>Compressed Size</source>
        <translation>Dimensione compressa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome dell&apos;elemento corrente non valido.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>Impossibile scrivere il file %1 nella posizione %2. Verificare che il dispositivo non sia protetto da scrittura</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Archivio non valido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome dell&apos;elemento duplicato.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>Impossibile caricare la cassaforte dal file</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Percorso padre non valido nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome di classe non valido nell&apos;archivio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi qui una cassaforte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi qui un file o crea una cartella</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unità flash USB</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>Impossibile caricare la cassaforte cloud dal file </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Eccellente</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>È stato inserito un nome non valido. Riprovare.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Tastiera virtuale</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>Il plug-in della cassaforte cloud manca. Scaricarlo nella cartella &apos;plugins&apos; e riprovare.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;applicazione non può aggiungere altri file perché il disco della cassaforte è pieno.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>non può rimuovere</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Il file è di sola lettura o bloccato da un&apos;altra applicazione.

Fare clic su &apos;Riprova&apos; per tentare di rimuoverlo, su &apos;Ignora&apos; per continuare o su &apos;Annulla&apos; per interrompere la rimozione dei file.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Decifratura dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura in corso...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>Copia dei file...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copia cartella...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>Rimozione file...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Impossibile spostare</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un elemento con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito:</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita:</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Questa cartella non risponde.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">Impossibile creare quella cartella.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">Ciò che si trova con quel nome non è una cartella.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Quella cartella appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">È un collegamento che appartiene a un altro utente o porta alla cartella di un altro utente.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">È un collegamento che non porta ad alcuna cartella: il disco a cui porta potrebbe non essere collegato.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">Altri utenti potrebbero leggere quella cartella: il suo disco non conserva proprietari né diritti di accesso.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 conserva i propri file privati nella cartella &quot;%2&quot; e non può usarla. %3

Fai in modo che &quot;%2&quot; sia una tua cartella, o un tuo collegamento a una tua cartella su un disco collegato, quindi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 non può acquisire il proprio blocco di avvio &quot;%2&quot;, che impedisce a due copie di %1 di essere eseguite contemporaneamente: %3

Verifica di poter scrivere nella cartella &quot;%4&quot;, quindi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>Non può scrivere nella cartella &quot;%1&quot;. Per rimediare, si conceda il permesso di scrivervi, ad esempio in un terminale:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>Ciò che si trova in &quot;%1&quot; non è una cartella. Per rimediare, lo sposti altrove (potrebbe essere suo), così che la cartella possa essere creata lì.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>La cartella &quot;%1&quot; appartiene all&apos;utente %2, non a lei (%3). Per rimediare, ne riprenda la proprietà, ad esempio in un terminale:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>La cartella &quot;%1&quot; appartiene all&apos;utente %2, non a lei (%3). Per rimediare, imposti XDG_CACHE_HOME su una sua cartella, oppure la lasci non impostata.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>Il collegamento &quot;%1&quot; appartiene all&apos;utente %2, non a lei. Per rimediare, rimuova quel collegamento, oppure ne crei lì uno suo che porti a una sua cartella.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>Il suo collegamento porta alla cartella &quot;%1&quot;, che appartiene all&apos;utente %2, non a lei. Per rimediare, faccia puntare il collegamento &quot;%3&quot; a una sua cartella, oppure lo rimuova.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">Il collegamento &quot;%1&quot; non porta a nessuna cartella: il disco a cui porta potrebbe non essere collegato, oppure i suoi collegamenti girano in cerchio. Per rimediare, colleghi quel disco, oppure rimuova il collegamento così che venga creata una nuova cartella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>La cartella &quot;%1&quot; si trova su un disco che non conserva proprietari né permessi di accesso: altri utenti potrebbero leggerla. Per rimediare, faccia puntare &quot;%2&quot; a una cartella su un disco che li conservi, oppure rimuova il collegamento.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>La sua cartella home non è nota: HOME non è impostata e il database degli utenti non ne indica nessuna per lei. Per rimediare, imposti HOME sulla sua cartella home.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 conserva i propri file privati nella cartella &quot;%2&quot; e non può usarla.

%3

Poi avvii di nuovo %1.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>Non è stato possibile creare una cartella in &quot;%1&quot;: %2. Per rimediare, faccia controllare il disco che la contiene, oppure imposti XDG_CACHE_HOME su una sua cartella in un altro disco.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>Il collegamento &quot;%1&quot; non porta a nessuna cartella: esso e i collegamenti a cui porta girano in cerchio. Per rimediare, rimuova il collegamento così che venga creata una nuova cartella.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>Il collegamento &quot;%1&quot; non porta a nessuna cartella: &quot;%2&quot;, dove porta, non esiste. Il disco su cui si trova potrebbe non essere collegato. Per rimediare, colleghi quel disco, oppure rimuova il collegamento così che venga creata una nuova cartella.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>Il disco che contiene &quot;%1&quot; è pieno: non vi entra nemmeno una cartella o un file vuoto. Per rimediare, liberi spazio sul disco &quot;%2&quot;, ad esempio eliminando o spostando i file che non le servono più.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>Il disco che contiene &quot;%1&quot; non accetta scritture: è montato in sola lettura. Per rimediare, monti il disco &quot;%2&quot; in scrittura, oppure imposti XDG_CACHE_HOME su una sua cartella in un disco che accetti scritture.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>L&apos;unità o la cartella che contiene questo file non c&apos;è più. Ciò che è stato avviato della sua cancellazione verrà completato al ritorno dell&apos;unità.

Fare clic su &apos;Riprova&apos; per tentare di rimuoverlo, su &apos;Ignora&apos; per continuare o su &apos;Annulla&apos; per interrompere la rimozione dei file.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>Completamento di %n spostamento di elementi tra casseforti interrotto...</numerusform>
            <numerusform>Completamento di %n spostamenti di elementi tra casseforti interrotti...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Timeout password</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Timeout disattivato</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES a 256 bit</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC a 512 bit</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di crittografia preferito:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES a 128 bit</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number, already in the language&apos;s digits. Keep the space before the sign non-breaking where the language puts one.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Please wait for backup completion before exiting or ejecting your flash drive. Depending on the size of your vault, your backup may take a few minutes, depending on the amount of data you have stored in your vault, the backup may take up to a few minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Attendere il completamento del backup prima di uscire o di espellere l&apos;unità flash. A seconda della quantità di dati memorizzati nella cassaforte, il backup può richiedere alcuni minuti.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Errore imprevisto: l&apos;offset è fuori intervallo.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Esiste già un account con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Esiste già un gruppo con questo nome. Scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 non è riuscito a importare i dati in [row(%1), column(%2)] del file CSV. Premere Ignora per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 non è riuscito a importare il gruppo con il nome [%1]. Esiste già un gruppo con questo nome. Premere Ignora per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 non è riuscito a importare il gruppo con il nome [%1]. Esiste già un gruppo con questo nome. Premere Ignora per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 non è riuscito a importare l&apos;account con il nome [%1]. Esiste già un account con questo nome. Premere Ignora per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestore password</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Barra degli strumenti password</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nuovo account</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Modifica account</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copia password</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Esporta account in CSV (cifrato)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Esporta account in CSV (testo in chiaro)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Importa account da CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Importa account da LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Importa account da 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">Impossibile caricare le password dal file </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Gestore password</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Gruppo: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Titolo: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>Il nome del gruppo non può essere vuoto.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Esiste già un gruppo con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Esiste già un account con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>Impossibile salvare questo file. Provare un’altra posizione o un altro nome di file.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>L’esportazione è stata annullata. [%1] contiene solo gli account esportati prima dell’annullamento.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Tutti gli account sono stati esportati in [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Tutti gli account sono stati importati.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>Impossibile aprire il file. Selezionare un altro file.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>Importazione dei dati...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>Il formato del file non è valido. Aggiornare il file o selezionarne un altro.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Testo delimitato (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Esiste già un account con il nome [%1]. Sostituirlo?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>L&apos;indirizzo [%1] non è stato aperto: da un account si aprono solo indirizzi web (http, https, ftp).</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>Il database delle password [%1] è danneggiato e non può essere letto. È stato lasciato com&apos;era. «Ripristina dati» (nel menu Strumenti) può recuperare la copia del tuo ultimo backup.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>Nessun account è stato importato.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Account importati: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Account importati: %L1
Account sostituiti: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>Non è stato possibile conservare queste modifiche alle password.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>Sono conservate in memoria e il loro salvataggio viene ritentato ogni pochi secondi; il Gestore password le mostra.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>Le ultime modifiche alle password</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Restano in questa finestra e il loro salvataggio viene ritentato ogni pochi secondi. Chiudendo la finestra prima che siano salvate, verrà prima chiesto.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>L&apos;unità ha rifiutato la scrittura.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>L&apos;unità è piena.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>L&apos;unità è protetta da scrittura.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>L&apos;unità non c&apos;è più o non è raggiungibile.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>L&apos;unità ha rifiutato la scrittura: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>Il Gestore password non ha potuto salvare queste modifiche sull&apos;unità:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Tenere aperta la finestra per ritentare il salvataggio, oppure chiuderla e scartare le modifiche.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Tieni aperta la finestra</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>I gruppi e gli account spostati</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>Il nuovo gruppo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>Le modifiche al gruppo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>L&apos;eliminazione del gruppo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>Il nuovo account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>Le modifiche all&apos;account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>L&apos;eliminazione dell&apos;account &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>L&apos;eliminazione di %n account</numerusform>
            <numerusform>L&apos;eliminazione di %n account</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>Gli account importati</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>Le modifiche alle password che l&apos;unità aveva rifiutato prima dell&apos;ultima chiusura del programma sono ora salvate sull&apos;unità:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>L&apos;unità che ora si trova al suo posto non è quella da cui sono state lette queste password, oppure le sue password sono state modificate altrove nel frattempo: non è stato scritto nulla sopra di esse.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>Sono conservate cifrate su questo computer e verranno salvate sull&apos;unità al suo prossimo accesso.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>Non è stato possibile leggere le modifiche alle password conservate su questo computer per questa unità: l&apos;unità potrebbe essere stata configurata di nuovo o ripristinata dal backup di un&apos;altra unità da quando sono state conservate, oppure la loro copia è danneggiata. Nulla di esse è stato scritto sull&apos;unità, e la loro copia è conservata a parte su questo computer.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>Le modifiche alle password che l&apos;unità aveva rifiutato in precedenza sono ora salvate sull&apos;unità:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>Non è stato possibile leggere le password sull&apos;unità in questo momento, quindi non è stato scritto nulla sopra di esse.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>La chiave dell&apos;unità non è quella con cui sono state lette queste password, oppure non è stato possibile verificarla: l&apos;unità potrebbe essere stata configurata di nuovo, o su di essa potrebbe essere stato ripristinato il backup di un&apos;altra unità. Non è stato scritto nulla sull&apos;unità.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>Vengono messe da parte su questo computer, cifrate, e non vengono ritentate.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (un collegamento che porta a &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (una cartella)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (una FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (né un file né una cartella)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>Nel punto in cui su questo computer sono conservate le modifiche alle password di questa unità si trovava qualcosa che il programma non ha scritto. Non è stato né letto né seguito, nulla di esso è stato scritto sull&apos;unità, ed è stato messo da parte così com&apos;era:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Scegliere il backup da ripristinare:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Seleziona posizione manualmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Selezionare un dispositivo:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Selezionare la cartella in cui è memorizzata la cassaforte:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Aggiungi cassaforte esistente</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Selezionare un file di cassaforte:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crea la password:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Conferma la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Qui puoi scrivere un suggerimento che ti aiuti a ricordare la password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Scegli una parola o una frase abbastanza chiara da ricordartela, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;ma abbastanza vaga da non permettere a nessuno di indovinarla. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Ad esempio, per la password &amp;quot;Harbour#Light7&amp;quot; il suggerimento potrebbe essere &amp;quot;faro&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Tarnwell - New Version Available</source>
        <translation type="vanished">Tarnwell - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nuova versione disponibile</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Configurazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Con quale frequenza Tarnwell deve cercare aggiornamenti</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grazie per aver scelto %1&lt;/p&gt;&lt;p&gt;Si sta usando &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. Al momento non sono disponibili aggiornamenti.&lt;/p&gt;Riprovare più tardi.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>Impossibile raggiungere il servizio di aggiornamento. Controllare la connessione di rete e riprovare più tardi.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Configurazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>Con quale frequenza %1 deve cercare aggiornamenti</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Tranquillità nel mondo digitale di oggi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Ora disponi della più recente tecnologia di cifratura per &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;conservare i file in sicurezza&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Se l&apos;unità flash USB Vennox viene smarrita o finisce nelle mani sbagliate, nessuno può accedere ai tuoi documenti privati o personali, alle foto o ad altri file.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Inoltre puoi eseguire in qualsiasi momento il backup dei tuoi dati preziosi con l&apos;utilità di backup inclusa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Tastierino virtuale</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostra testo in chiaro</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selezionare una cartella di destinazione:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Selezionare una cartella di destinazione.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura
Errore: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>Impossibile cifrare il file %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Impossibile decifrare il file %1.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in lettura
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Impossibile scrivere il file %1
Errore: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>Impossibile copiare il file %1 perché contiene caratteri non consentiti</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Impossibile decifrare il file %1.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Questa cartella non risponde: potrebbe trovarsi su una condivisione di rete il cui server non è più disponibile.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Errore di controllo dei file</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>La sua cassaforte non è aperta.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>La copia era ancora in fase di scrittura.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>La copia modificata non esiste più o non è più un file; l&apos;elemento conserva quanto ricevuto per ultimo.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>Non è stato possibile ritrovare il suo elemento nella sua cassaforte.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Un&apos;attività stava ancora modificando la sua cassaforte.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>L&apos;unità è piena.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>L&apos;unità è protetta da scrittura.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>L&apos;unità ha rifiutato la scrittura: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>Non è stato possibile riscrivere la modifica di [%1] nella sua cassaforte.
%2
La modifica è conservata nella sua copia e verrà riscritta non appena l&apos;unità la accetterà.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>Non è stato possibile riscrivere la modifica di [%1] nella sua cassaforte.
%2
La modifica è conservata nella sua copia.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>Il suo elemento non è più nella sua cassaforte.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>L&apos;unità o la cartella della cassaforte non c&apos;è più.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>Il suo elemento si trova in più di una cassaforte aperta (%1), come quando la cartella di una cassaforte è stata copiata; non è stato scritto in nessuna di esse.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>La cartella della cassaforte non è più dov&apos;era: potrebbe essere stata rinominata o spostata.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Non è stato possibile riscrivere la modifica di [%1] nella sua cassaforte.
%2
La modifica è conservata nella sua copia. Verrà riscritta non appena la cartella della cassaforte tornerà dov&apos;era, oppure non appena aggiungerai la cassaforte nella sua nuova posizione con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>Il disco che contiene la cartella della cassaforte è pieno.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>La cartella della cassaforte è protetta da scrittura.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>La cartella della cassaforte ha rifiutato la scrittura: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>Non è stato possibile riscrivere la modifica di [%1] nella sua cassaforte.
%2
La modifica è conservata nella sua copia e verrà riscritta non appena la cartella della cassaforte la accetterà.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>Non è consentito aggiungere una cassaforte in una cartella.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Il nome inserito non è valido. Riprovare.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo stimato al completamento: 0.00 minuti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo stimato al completamento:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>La cartella della cassaforte non è più quella da cui è stata letta (al suo posto potrebbe esserci un altro disco): non è stato scritto nulla lì.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>Impossibile trovare la cartella della cassaforte: il suo disco potrebbe essere stato rimosso.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>La sua cartella non è stata trovata su questa unità. Se è stata spostata o rinominata, aggiungila di nuovo con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>La ridenominazione di questa cassaforte è stata interrotta e non è possibile stabilire quale dei suoi file di indice sia il più recente. Nulla di più vecchio è stato aperto al suo posto; i suoi file restano sull&apos;unità così come sono.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Il suo file indice non è stato trovato su questa unità. Se è stato spostato o rinominato, aggiungi di nuovo la cassaforte con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>La ridenominazione di questa cassaforte è stata interrotta e non è possibile stabilire quale dei suoi file di indice sia il più recente. Nulla di più vecchio è stato aperto al suo posto; i suoi file restano sul computer così come sono.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>La sua cartella non è stata trovata su questo computer. Se è stata spostata o rinominata, aggiungila di nuovo con Archivio &gt; Trova casseforti esistenti.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Peer di sincronizzazione:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Elenco delle cartelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegliere una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>pwdprogressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>vennox_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Unità flash USB Vennox: contratto di licenza con l&apos;utente finale&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Leggere il presente contratto prima di usare il software fornito su questa unità flash USB Vennox. Selezionando la casella qui sotto si accettano queste condizioni. In caso di mancata accettazione, chiudere questa finestra e non usare il software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licenza.&lt;/b&gt; È possibile usare il software su qualsiasi computer a cui si collega questa unità, per scopi personali o aziendali interni. Non è consentito vendere, noleggiare o prestare il software, né smontarlo per scoprirne il funzionamento, salvo nei casi in cui la legge lo consenta nonostante il presente contratto.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. I tuoi dati.&lt;/b&gt; Il software cifra i file inseriti nelle sue casseforti con una chiave protetta dalla password. Nessuno, nemmeno Vennox, può recuperare i file se si dimentica la password o si perdono l&apos;unità e il relativo backup. Conservare la password al sicuro ed eseguire backup regolari.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Nessuna garanzia.&lt;/b&gt; Il software è fornito così com&apos;è. Nei limiti consentiti dalla legge, Vennox non garantisce che sia privo di errori o idoneo a uno scopo particolare e non risponde di perdite di dati, profitti o attività derivanti dal suo uso.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Aggiornamenti.&lt;/b&gt; Il software può verificare la disponibilità di versioni più recenti. Ogni aggiornamento installato è coperto dal presente contratto, a meno che non sia accompagnato da condizioni proprie.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Cessazione.&lt;/b&gt; La presente licenza cessa in caso di violazione delle sue condizioni. In tal caso è necessario smettere di usare il software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: condizioni del software&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane è fornito a Vennox per l&apos;uso con le sue unità flash USB. L&apos;uso è regolato dal contratto precedente. Gli autori di Vennox Veltrane non assumono nei tuoi confronti alcuna responsabilità oltre a quanto previsto da tale contratto, e il software resta di loro proprietà. L&apos;esportazione e l&apos;uso di software di cifratura possono essere limitati in alcuni paesi; sei responsabile di usarlo nel rispetto della legge.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascina i file nella schermata principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copia e incolla i file nella schermata principale</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Fai clic sul pulsante &quot;Aggiungi file&quot; per cercare e aggiungere un file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usa Backup dei dati per proteggere i dati dalla perdita</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
