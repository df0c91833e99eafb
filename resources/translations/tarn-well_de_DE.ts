<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Software-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>Regulärer &amp;Ausdruck</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Durchsuchen:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>&amp;Benutzernamen</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+K</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>&amp;URLs</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>&amp;Passwörter</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Untergruppen einbeziehen (rekursiv)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Suchbereich:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>Diese Gruppe</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Aktuelles Passwort eingeben:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Neues Passwort eingeben:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Neues Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Hier können Sie einen Hinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder eine Wendung, die deutlich genug ist, um Sie zu erinnern, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;aber so vage, dass niemand Ihr Passwort erraten kann. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Zum Beispiel könnte der Hinweis zum Passwort &amp;quot;Harbour#Light7&amp;quot; &amp;quot;Leuchtturm&amp;quot; lauten.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Empfehlungen für das Passwort:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Dies ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 wurde mit dem Exit-Code %2 beendet.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Es existiert nicht.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>Es ist kein Programm installiert, das es öffnen kann.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Keine Anwendung konnte es öffnen.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>Benutzername / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Anmeldeseite:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Feststelltaste aktiv</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+A</translation>
    </message>
</context>
<context>
    <name>EditEntryDlg</name>
    <message>
        <source>Edit Account-</source>
        <translation>Konto bearbeiten-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>Der Titel darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>Das Passwort stimmt nicht mit der Wiederholung überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ein Konto mit diesem Namen existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Ein Eintrag mit diesem Namen existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Gruppeneigenschaften</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Auszuwerfendes Flash-Laufwerk wählen:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>Datei kann nicht erstellt werden: </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Server</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>Die Antwort ist zu groß</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Alle Tresore anzeigen]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 kann nicht auf das USB-Flash-Laufwerk schreiben. Bitte prüfen Sie, ob das Laufwerk schreibgeschützt ist und ob Sie Schreibrechte für dieses Laufwerk haben. Klicken Sie auf OK, um %1 zu schließen.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>%1 kann nicht fortfahren, weil das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf OK, um %1 zu beenden.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>Volume nicht gefunden. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 benötigt ein USB-Flash-Laufwerk. Bitte schließen Sie eines an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Gerät auswählen</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Passwort erstellen</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Auf diesem Laufwerk befinden sich bereits ein Schlüssel oder Tresorindizes (%1). Es wird nicht erneut eingerichtet, damit seine Tresore lesbar bleiben.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Bitte geben Sie Ihr Passwort ein, um den Schlüssel zu laden:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>Mit Ihrem Passwort kann der Schlüssel nicht geladen werden. Bitte versuchen Sie es erneut und achten Sie auf die korrekte Eingabe Ihres Passworts.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Die Feststelltaste ist aktiviert</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Anleitung</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Tresor auswählen</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>Ihr neuer Tresor kann hier nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Bitte geben Sie einen Namen für Ihren neuen Tresor ein:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ein Tresor mit dem angegebenen Namen existiert bereits. Geben Sie einen anderen Tresornamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Bitte wählen Sie einen Ort für Ihren neuen Tresor:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 kann keinen Ordner für Ihren neuen Tresor erstellen.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Ein Tresor mit demselben Namen existiert bereits.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>An diesem Ort wurden keine vorhandenen Tresore gefunden.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>Dies ist kein Tresor. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Bitte wählen Sie den Ordner Ihres vorhandenen Tresors (Ihrer Tresore):</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Tresoreigenschaften</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>Der Cloud-Tresor konnte nicht geladen werden, weil das Cloud-Plugin ungültig ist. Bitte versuchen Sie es erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>Cloud-Tresor wird geladen... bitte warten</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Der Cloud-Tresor konnte nicht geladen werden. Er befindet sich möglicherweise auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>Der Cloud-Tresor konnte nicht geladen werden, weil das Cloud-Plugin keine Verbindung zum Cloud-Server herstellen konnte. Bitte versuchen Sie es erneut oder wenden Sie sich an den Support.</translation>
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
        <translation> (%1 % belegt)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Größe: %1 Bytes</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Größe: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Größe: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Größe: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 Elemente)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Dieser Ordner gehört zu Ihrem USB-Stick oder zu einem Tresor. Bitte wählen Sie einen anderen Ordner für Ihre Sicherung.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Dieser Ordner enthält andere Dateien und ist keine Sicherung. Bitte wählen Sie einen leeren Ordner oder eine frühere Sicherung.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>Möchten Sie Ihre Tresordaten jetzt wirklich sichern? Klicken Sie auf &quot;Jetzt sichern&quot;, um die Sicherung zu starten, oder auf Abbrechen, um zum Hauptbildschirm zurückzukehren.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Jetzt sichern  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>Der gewählte Ort enthält bereits einen Tresor oder eine Tresorsicherung. Möchten Sie sie durch eine neue Sicherung ersetzen? Klicken Sie auf Ja, um fortzufahren, oder auf Abbrechen, um einen anderen Ort für Ihre Tresorsicherung zu wählen.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Daten sichern - Bitte wählen Sie einen Sicherungsordner:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">Die Sicherung Ihrer Flash-Daten ist abgeschlossen. Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>Die Sicherung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht kopiert werden. Ihre vorherige Sicherung wurde beibehalten.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Optionen</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Bitte geben Sie das Zeitlimit in Minuten ein:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Bitte geben Sie den Passwortablauf in Tagen ein
(deaktiviert=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 enthält bereits eine Datei mit dem Namen &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Dies kann an einer Einschränkung des Dateisystems des USB-Sticks liegen, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>Der Kopiervorgang wurde vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>Das Kopieren der Datei ist fehlgeschlagen. Das Laufwerk ist möglicherweise voll, oder das Dateisystem setzt eine Grenze.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; ist weder ein Ordner noch eine Datei. %1 verschlüsselt nur Ordner oder Dateien. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann in Ihrem Pfad keinen Ordner anlegen.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Möchten Sie die Originaldatei(en) vollständig von Ihrem Computer entfernen?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Sie sind dabei, die Originaldatei(en) sicher von Ihrem Computer zu löschen. Nach dem Entfernen können diese Dateien nicht wiederhergestellt werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei mit dem Namen &apos;%1&apos;. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Bitte wählen Sie einen Ordner, in den die Dateien entpackt werden sollen:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>Die Datei kann nicht im Ordner [%1] gespeichert werden. Bitte versuchen Sie einen anderen Ort oder Dateinamen.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien wurden entpackt nach: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Bitte geben Sie einen Namen für den neuen Ordner ein:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner anlegen.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit diesem Namen ist bereits vorhanden. Geben Sie einen anderen Ordnernamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Sie haben einen ungültigen Namen eingegeben. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Bitte geben Sie den neuen Namen ein:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit diesem Namen ist bereits vorhanden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie haben gewählt, den Tresor [%1] zu löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Alle Dateien in diesem Tresor werden endgültig entfernt. Möchten Sie diesen Tresor wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann die Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Möchten Sie diesen Ordner wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Möchten Sie diese %1 Elemente wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort ist bereits eine Datei mit demselben Namen vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl (10) an Anmeldeversuchen überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Passwortänderung</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>Sie haben Ihr Passwort erfolgreich geändert. Damit Sie keine Daten verlieren, sollten Sie jetzt Ihre Daten auf dem USB-Stick sichern. Dabei werden alle Daten Ihres Tresors, Ihres Passwort-Managers und Ihres Browsers gesichert.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1: verlorener USB-Stick und Datenwiederherstellung</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Wenn Ihr USB-Stick verloren gegangen oder beschädigt ist, können Sie Ihre Dateien und Passwörter mit der Funktion &amp;quot;Daten wiederherstellen&amp;quot; zurückholen: </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Extras =&amp;gt; Daten wiederherstellen</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> im Hauptmenü</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Datenverlust vermeiden - Sicherung der Daten auf dem USB-Stick</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Sichern Sie Ihre Daten regelmäßig, damit sie bei Verlust oder Beschädigung Ihres %1-USB-Sticks nicht verloren gehen.  Für eine verschlüsselte Sicherung Ihrer Daten und Passwörter klicken Sie auf</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Extras =&amp;gt; Daten sichern</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>im Hauptmenü.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Verlorener USB-Stick und Sicherungen</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Daten sichern </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> Nicht sichern </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Passwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Passwort ist abgelaufen. Ändern Sie Ihr Passwort regelmäßig, um die höchste Sicherheit zu gewährleisten. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Diese Datei ist bereits geöffnet oder wird verwendet.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Es ist keine Standardanwendung zum Öffnen des Dokuments [%1] festgelegt</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Anwendungsdateien (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>Die Wiederherstellung ersetzt die aktuellen Tresordaten auf Ihrem USB-Stick.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Stellen Sie sicher, dass Ihr Tresor leer ist oder Sie seinen Inhalt gesichert haben.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Zu wiederherstellende Sicherung wählen</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Daten wiederherstellen - Bitte wählen Sie einen Sicherungsordner:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Dieser Ordner ist der Tresorordner Ihres USB-Sticks. Bitte wählen Sie einen Sicherungsordner auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>Keine Daten gefunden. Bitte prüfen Sie den Speicherort der Sicherung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>Der Schlüssel ist ungültig. Bitte prüfen Sie Ihre Sicherungsdaten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Bitte geben Sie das Kennwort des gesicherten Tresors ein:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>Die Anwendung kann den gesicherten Tresor mit diesem Kennwort nicht laden. Bitte versuchen Sie es erneut und achten Sie auf die korrekte Eingabe des Kennworts.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Wenn Sie diese Sicherung wiederherstellen, können Sie möglicherweise nicht mehr auf Tresore auf Ihrem Computer zugreifen, die mit dem aktuellen Tresor auf dem USB-Stick erstellt wurden.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Möchten Sie diese Sicherung wirklich auf dem aktuellen USB-Stick wiederherstellen? Wenn Sie auf Ja klicken, beginnt die Wiederherstellung. Danach gelangen Sie zur Anmeldung, wo Sie das Kennwort der Sicherung eingeben müssen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Die gewählte Sicherung wurde mit einem anderen USB-Stick erstellt. Wenn Sie sie wiederherstellen, können Sie möglicherweise nicht mehr auf Tresore auf Ihrem Computer zugreifen, die mit dem aktuellen Tresor auf Ihrem USB-Stick erstellt wurden.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Möchten Sie diese Sicherung wirklich auf dem aktuellen USB-Stick wiederherstellen? Wenn Sie auf Ja klicken, beginnt die Wiederherstellung. Danach gelangen Sie zur Anmeldung, wo Sie das Kennwort der Sicherung eingeben müssen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">Die Wiederherstellung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht kopiert werden. Von Ihrem USB-Stick wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>Auf Ihrem USB-Stick ist nicht genügend freier Speicher, um diese Sicherung wiederherzustellen.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">Dateien werden kopiert...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-Einstellungen</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Suche nach Updates... bitte warten</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>Die Update-Adresse %1 ist nicht zulässig.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update wird heruntergeladen...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>Das Update ist zu groß.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Zu viele Weiterleitungen.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>Das Update wurde nicht vollständig empfangen.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Anwendung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und startet neu.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Das Aktualisierungsprogramm konnte die Berechtigungen nicht setzen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Das Aktualisierungsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>Die Wiederherstellung konnte nicht abgeschlossen werden: &apos;%1&apos; ist beschädigt. Ihr USB-Stick blieb unverändert.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>Die Wiederherstellung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht gelesen werden. Ihr USB-Stick blieb unverändert.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>Die Wiederherstellung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht geschrieben werden. Ihr USB-Stick blieb unverändert.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>Die Wiederherstellung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht geschrieben werden, und einige Dateien konnten nicht in ihren vorherigen Zustand zurückversetzt werden. Bitte stellen Sie die Sicherung erneut wieder her.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>An diesem Ort existiert bereits ein Tresor mit dem angegebenen Namen. Fügen Sie ihn mit „Vorhandene Tresore suchen“ wieder hinzu oder geben Sie einen anderen Tresornamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Eine Sicherung kann nicht diesen Ordner selbst ersetzen. Bitte wählen oder erstellen Sie einen Ordner darin.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>Die Sicherung konnte nicht in &apos;%1&apos; geschrieben werden. Bitte prüfen Sie, ob der Ordner beschreibbar ist und genügend freien Speicherplatz hat. Ihre vorherige Sicherung wurde beibehalten.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>Es wurde nichts nach [%1] entpackt.</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>[%1] konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 kann nicht auf das USB-Flash-Laufwerk schreiben. Bitte prüfen Sie, ob das Laufwerk schreibgeschützt ist und ob Sie Schreibrechte für dieses Laufwerk haben.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>Die Sicherung Ihrer Flash-Daten ist abgeschlossen. Sie befindet sich im Ordner &apos;%1&apos;. Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>Die Sicherung konnte nicht abgeschlossen werden: &apos;%1&apos; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>Die Sicherung konnte nicht in &apos;%1&apos; geschrieben werden. Bitte prüfen Sie, ob der Ordner beschreibbar ist und genügend freien Speicherplatz hat.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>Die Anwendung wurde gesperrt, während eine Aufgabe lief. Die Aufgabe endete nach dem Schritt, in dem sie war; was sie bis dahin abgeschlossen hatte, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>Update wird entpackt...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>Die Tresore &quot;%1&quot; und &quot;%2&quot; haben denselben Namen, daher kann eine Sicherung sie nicht auseinanderhalten. Bitte benennen Sie einen von ihnen um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>Der Tresor &quot;%1&quot; und der Tresor mit dem Index &quot;%2&quot; brauchen in einer Sicherung denselben Dateinamen, daher kann eine Sicherung sie nicht auseinanderhalten. Bitte benennen Sie den Tresor &quot;%1&quot; um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (wiederhergestellt %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: Der Tresor ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: Der Index des Tresors konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, aufbewahrt als %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">Änderungen, die beim unerwarteten Beenden des Programms zurückblieben, wurden nicht über ihre Dateien geschrieben, da diese sich seitdem geändert haben. Jede Änderung wird neben ihrer Datei als neues Element aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Änderungen, die beim unerwarteten Beenden des Programms zurückblieben, konnten nicht in ihre Tresore geschrieben werden. Jede bearbeitete Kopie wird aufbewahrt; die nächste Anmeldung versucht es erneut:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Eine Änderung an [%1] konnte vor dem Sperren nicht in den Tresor zurückgeschrieben werden.
%2
Die bearbeitete Kopie wird aufbewahrt; die nächste Anmeldung schreibt sie zurück.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Eine Änderung an [%1] konnte nicht in ihren Tresor zurückgeschrieben werden und wird in ihrer eigenen Kopie aufbewahrt; die nächste Anmeldung schreibt sie zurück.
%2
Die Datei wird in einer neuen Kopie geöffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: Ein Tresor namens &quot;%2&quot; ist bereits in Ihrer Liste. Benennen Sie diesen Tresor um und suchen Sie diesen dann erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>Aus diesem Ort kann kein Tresor hinzugefügt werden:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>Es wurde keine Sicherung erstellt, und der Sicherungsordner blieb unverändert.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">Der Tresor &quot;%1&quot; kann nicht gesichert werden: Sein Index &apos;%2&apos; kann nicht gelesen werden. Seine &quot;.bak&quot;-Datei oder eine frühere Sicherung kann den Tresor wiederherstellen.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>Der Index dieser Tresore fehlt oder kann nicht gelesen werden, daher werden sie ohne ihren Inhalt angezeigt. Ihre Dateien auf dem Laufwerk wurden unverändert gelassen:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>Der Index dieser Tresore fehlte oder war beschädigt. Sie wurden aus ihrer letzten Sicherungskopie (&quot;.bak&quot;) gelesen, Ihre letzten Änderungen können fehlen:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>Die Datei kann nicht im Ordner [%1] gespeichert werden: Er liegt hinter einer Verknüpfung auf einem Laufwerk, die vom Laufwerk wegführen kann. Bitte wählen Sie einen echten Ordner des Laufwerks oder einen Ordner Ihres Computers.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Änderungen, die beim unerwarteten Beenden des Programms zurückblieben, wurden nicht über ihre Dateien geschrieben. Jede Änderung wird neben ihrer Datei als neues Element aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 ist nicht mehr vorhanden; die Änderung wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>Es lässt sich nicht zeigen, dass %1 seit Beginn der Änderung unverändert ist; die Änderung wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 hat sich seit Beginn der Änderung geändert; die Änderung wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; enthält den Tresor &quot;%2&quot;, der bereits in Ihrer Liste ist.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>Der Tresor &quot;%1&quot; kann nicht gesichert werden: Weder sein Index &apos;%2&apos; noch seine &quot;.bak&quot;-Datei kann als dieser Tresor gelesen werden. Eine frühere Sicherung kann den Tresor wiederherstellen.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>Der Index dieser Tresore fehlte oder konnte nicht gelesen werden. Die Sicherung hat sie daher aus ihrer letzten Sicherungskopie (&quot;.bak&quot;) übernommen, der die letzten Änderungen fehlen können:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>Eine Änderung von [%1] konnte vor der Sperre nicht in ihren Tresor zurückgeschrieben werden.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>Die Autorisierungsdatei des USB-Sticks %1 kann nicht gelesen werden: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>Ihr Passwort wurde geändert, aber das Datum der Änderung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>Die Sicherung enthält den Inhalt dieser Elemente nicht. Nach der Wiederherstellung wären sie ohne ihren Inhalt in Ihren Tresoren und ließen sich nicht öffnen:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>Möchten Sie diese Sicherung trotzdem wiederherstellen? Klicken Sie auf Abbrechen, um Ihren USB-Stick unverändert zu lassen.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weiterer Eintrag</numerusform>
            <numerusform>... und %n weitere Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>Der Index dieser Tresore fehlte. Er wurde aus den Tresoren in ihrem jetzt geöffneten Zustand neu geschrieben, und die Sicherung enthält sie in diesem Zustand:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Diese Tresore sind nicht in der Sicherung, weil ihr Ordner nicht gefunden wurde (er befindet sich möglicherweise auf einem Datenträger, der nicht angeschlossen ist):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>Die Sicherung enthält diese Elemente ohne ihren Inhalt, weil ihre Dateien im Ordner ihres Tresors fehlen:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>Eine Änderung von [%1] konnte vor der Sperre nicht in ihren Tresor zurückgeschrieben werden. Ihre Datei hat sich seitdem geändert, daher wird die Änderung daneben als neues Element aufbewahrt:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Eine Änderung von [%1] konnte weder vor der Sperre noch bei dieser Anmeldung in ihren Tresor zurückgeschrieben werden.
%2
Die bearbeitete Kopie wird aufbewahrt; sie wird zurückgeschrieben, wenn Sie das Dokument erneut öffnen, oder bei der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Eine Änderung von [%1] konnte vor der Sperre nicht in ihren Tresor zurückgeschrieben werden.
%2
Die bearbeitete Kopie wurde aufbewahrt, und diese Anmeldung hat sie zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">Der Tresor &quot;%1&quot; bleibt unverändert geöffnet und wird vollständig gespeichert, sobald das Laufwerk das nächste Mal eine Speicherung annimmt.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>Die letzte Änderung dieser Elemente befindet sich noch in ihrer Arbeitskopie, die ihre Anwendung noch schrieb; sie wird von selbst in das Element übernommen, sobald die Anwendung fertig ist. Gespeichert wird jetzt das Element in dem Zustand vor der Änderung:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Änderungen, die beim Beenden des Programms zurückblieben, wurden noch von ihren Anwendungen geschrieben. Jede bearbeitete Kopie wird aufbewahrt und von selbst in ihre Datei zurückgeschrieben, sobald ihre Anwendung fertig ist:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Eine Änderung von [%1], die ihre Anwendung noch schrieb, wird neben ihrer Datei als neues Element aufbewahrt, da sich die Datei seitdem geändert hat:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Eine Änderung von [%1] konnte nicht in ihren Tresor zurückgeschrieben werden.
%2
Die bearbeitete Kopie wird aufbewahrt; sie wird zurückgeschrieben, wenn Sie das Dokument erneut öffnen, oder bei der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>Die Sicherung enthält diese Tresore nicht, weil ihr Ordner beim Erstellen der Sicherung nicht gefunden wurde. Sie bleiben unverändert in Ihrer Liste:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>Die letzte Änderung dieser Elemente befindet sich noch in ihrer Arbeitskopie, die ihre Anwendung noch schrieb; sie wird von selbst in das Element übernommen, sobald die Anwendung fertig ist. Die Sicherung enthält das Element in dem Zustand vor der Änderung:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>Die Änderungen am Tresor &quot;%1&quot; seit dem letzten Speichern konnten nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>Eine Änderung von [%1] konnte weder vor der Sperre noch bei dieser Anmeldung in ihren Tresor zurückgeschrieben werden.
%2
Die bearbeitete Kopie wird aufbewahrt; sie wird von selbst zurückgeschrieben, sobald ihre Anwendung das Speichern abgeschlossen hat.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Beim Sperren aufbewahrte Bearbeitungen wurden nicht über ihre Dateien geschrieben, da sich die Dateien inzwischen geändert haben. Jede Bearbeitung wird als neues Element neben ihrer Datei aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Beim Sperren aufbewahrte Bearbeitungen wurden noch von ihren Anwendungen geschrieben. Jede bearbeitete Kopie bleibt erhalten und geht von selbst in ihre Datei zurück, sobald ihre Anwendung fertig ist:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Beim Sperren aufbewahrte Bearbeitungen konnten nicht in ihre Tresore geschrieben werden. Jede bearbeitete Kopie bleibt erhalten, und die nächste Anmeldung versucht es erneut:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>Dateien, die im Ordner eines geöffneten Dokuments gespeichert wurden, wurden daneben in den Tresor übernommen:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>Die Sicherung enthält einen Tresor gleichen Namens, aber nicht diese Tresore in ihrem jetzigen Stand. Sie bleiben unverändert in Ihrer Liste:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>Der Tresor &quot;%1&quot; bleibt so geöffnet, wie er ist. Sein Speichern wird alle paar Sekunden und beim Ende der Sitzung erneut versucht; Sie werden informiert, wenn seine Änderungen nicht behalten werden können.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>Als das Programm zuletzt beendet wurde, konnte der Tresor &quot;%1&quot; nicht gespeichert werden. Seine Änderungen seit dem letzten Speichern konnten nicht behalten werden.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>und %n weitere Datei in %1</numerusform>
            <numerusform>und %n weitere Dateien in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>und %n weitere Datei in anderen Ordnern</numerusform>
            <numerusform>und %n weitere Dateien in anderen Ordnern</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>Der Ordner [%1] antwortet nicht: Er liegt vielleicht auf einer Netzwerkfreigabe, deren Server nicht mehr erreichbar ist. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Eine Änderung an [%1] konnte nicht mehr in ihren Tresor zurückgeschrieben werden, bevor das Programm endete.
%2
Die bearbeitete Kopie wurde aufbewahrt, und diese Anmeldung hat sie zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>Der Ordner %1 kann nicht in den Tresor aufgenommen werden: Sein Name enthält ein Zeichen, das der Tresor nicht annimmt (: * ? &quot; &lt; &gt; |). Benennen Sie den Ordner um; die nächste Anmeldung nimmt ihn auf.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>Das USB-Laufwerk wurde entfernt.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>Die Einstellungen auf dem Laufwerk konnten beim Start des Programms nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>Das Laufwerk ist nicht mehr da oder nicht erreichbar.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>Ihre Einstellungen konnten nicht auf dem Laufwerk gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer Eintrag</numerusform>
            <numerusform>und %n weitere Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Diese Originaldateien wurden entfernt, aber nicht sicher gelöscht: Jede hat einen weiteren Namen auf diesem Computer oder ist eine Verknüpfung, und ihr Inhalt ist noch vorhanden:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Diese Elemente konnten nicht nach [%1] entpackt werden:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Beim letzten Beenden des Programms aufbewahrte Bearbeitungen und Dateien konnten nicht in ihre Tresore geschrieben werden. Alle bleiben erhalten, und die nächste Anmeldung versucht es erneut:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>Die Arbeitskopien dieser Elemente hatten einen zweiten Namen auf diesem Computer: Jede wurde entfernt, aber nicht sicher gelöscht, und ihr Inhalt ist unter diesem Namen noch vorhanden:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>Die Datei ist größer, als das Dateisystem des Laufwerks zulässt.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Diese Dateien konnten nicht zu [%1] hinzugefügt werden:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Beim letzten Beenden des Programms aufbewahrte Bearbeitungen konnten nicht in ihre eigenen Elemente übernommen werden. Jede Bearbeitung wird als neues Element aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Eine Änderung von [%1] wurde gespeichert, nachdem ihr Element den Tresor verlassen hatte. Die Änderung wird als neues Element aufbewahrt:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Eine Änderung von [%1] wurde gespeichert, während ihr Tresor nicht geöffnet war. Die bearbeitete Kopie wird aufbewahrt und in ihren Tresor zurückgeschrieben, sobald der Tresor wieder geöffnet ist.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Eine Änderung von [%1] wurde gespeichert, nachdem ihr Element den Tresor verlassen hatte, und konnte nicht als neues Element aufbewahrt werden.
%2
Die bearbeitete Kopie bleibt erhalten; die nächste Anmeldung versucht es erneut.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Eine Änderung von [%1], die aufbewahrt wurde, während ihr Tresor nicht geöffnet war, konnte nicht in ihn zurückgeschrieben werden.
%2
Die bearbeitete Kopie wird aufbewahrt; sie wird zurückgeschrieben, wenn Sie das Dokument erneut öffnen, oder bei der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Eine Änderung von [%1], die aufbewahrt wurde, während ihr Tresor nicht geöffnet war, wurde jetzt in ihn zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>Die zugehörige verschlüsselte Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Diese Elemente konnten nicht in [%1] eingefügt werden:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Diese Elemente konnten nicht nach [%1] verschoben werden:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>Die Sicherung enthält diese Tresore nicht, weil sie nach dem Erstellen der Sicherung angelegt oder umbenannt wurden. Sie bleiben unverändert in Ihrer Liste:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(ein Element, dessen Name nicht gelesen werden konnte)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>Die Schlüsseldatei dieses USB-Sticks ist beschädigt oder kann nicht gelesen werden, daher kann das Laufwerk nicht geöffnet werden. Ihr Passwort ist nicht die Ursache. Auf dem Laufwerk wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>Ihre beschädigten Indexdateien wurden beiseitegelegt als:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>Nicht versucht: Das Laufwerk hat eine frühere Datei abgelehnt.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>Die verschlüsselte Datei von %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>Nicht versucht: Das Laufwerk ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>Der Tresor wurde nicht umbenannt.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] enthält den geöffneten Tresor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] gehört zum geöffneten Tresor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Eine Umbenennung hier würde den Tresor von seinen Dateien trennen. Um den Tresor umzubenennen, verwenden Sie Bearbeiten &gt; Umbenennen im Tresorbereich. Um einen Ordner umzubenennen, der ihn enthält, nehmen Sie den Tresor zuerst mit Datei &gt; Tresor trennen aus Ihrer Liste und fügen ihn danach mit Datei &gt; Vorhandene Tresore suchen erneut hinzu.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Ein Verschieben hier würde den Tresor von seinen Dateien trennen. Um einen Ordner zu verschieben, der den Tresor enthält, nehmen Sie den Tresor zuerst mit Datei &gt; Tresor trennen aus Ihrer Liste und fügen ihn danach an seinem neuen Ort mit Datei &gt; Vorhandene Tresore suchen erneut hinzu.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Ein Löschen hier würde den Tresor von seinen Dateien trennen. Um die Dateien eines Tresors zu löschen, nehmen Sie den Tresor zuerst mit Datei &gt; Tresor trennen aus Ihrer Liste.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Eine Änderung an [%1] wurde aufbewahrt: Ihr Element liegt in mehr als einem geöffneten Tresor (%2), wie nach dem Kopieren des Ordners eines Tresors, und die Änderung wurde in keinen davon geschrieben. Trennen Sie die Tresore, zu denen sie nicht gehört, dann gelangt sie in ihr Element zurück.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>Der Zugriff darauf wurde verweigert.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Sie ist nicht mehr auf dem Laufwerk.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>An ihrer Stelle auf dem Laufwerk liegt ein Ordner, eine Verknüpfung oder etwas anderes, das keine Datei ist.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>Das Laufwerk hat einen Lesefehler gemeldet.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Elemente eines Cloud-Tresors und eines Tresors auf dem Laufwerk lassen sich nicht ineinander verschieben.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>Sein Tresor ist mit einem anderen Verfahren verschlüsselt als dieser.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>Sein Tresor gehört zu einem anderen Laufwerk.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Es ist nicht mehr in seinem Tresor.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Ein Ordner kann nicht in sich selbst oder in einen Ordner darin verschoben werden.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>Sein Tresor ist nicht mehr in der Liste der Tresore.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] kann kein Element dieser Art aufnehmen.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Elemente eines Cloud-Tresors lassen sich verschieben, aber nicht kopieren.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Es liegt in dem gleichnamigen Element, das es ersetzen würde.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>Der Tresor hat es nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>Der eigene Ordner des Laufwerks %1 enthält den Schlüssel des Laufwerks nicht mehr: Er wurde geändert, während das Programm lief. Legen Sie die Schlüsseldatei des Laufwerks wieder hinein und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>Der eigene Ordner des Laufwerks %1 ist nicht mehr vorhanden: Er wurde umbenannt, verschoben oder entfernt, während das Programm lief. Er enthält den Schlüssel des Laufwerks, seine Tresorliste, seine Anmeldeprotokolle und seinen Passwortspeicher. Geben Sie ihm auf dem Laufwerk seinen Namen zurück und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">Der Tresor &quot;%1&quot; wird erst gespeichert, nachdem der Tresor &quot;%2&quot;, der aus ihm verschobene Elemente enthält, gespeichert wurde.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] enthält den Schlüssel des Laufwerks, seine Tresorliste, seine Anmeldeprotokolle und seinen Passwortspeicher.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] gehört zum eigenen Ordner des Laufwerks, der den Schlüssel des Laufwerks, seine Tresorliste, seine Anmeldeprotokolle und seinen Passwortspeicher enthält.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Sie bleiben, wo sie sind, solange das Programm läuft, ob ein Tresor geöffnet ist oder nicht: Ohne sie öffnet kein Passwort die Tresore des Laufwerks.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Um einen Tresor umzubenennen, verwenden Sie Bearbeiten &gt; Umbenennen im Tresorbereich.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Um eine Kopie davon an einem anderen Ort aufzubewahren, verwenden Sie Extras &gt; Daten sichern.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Um einen Tresor zu löschen, wählen Sie ihn im Tresorbereich aus und verwenden Sie Bearbeiten &gt; Löschen.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Elemente, die aus ihm in einen anderen Tresor verschoben wurden, der nicht gespeichert werden konnte, bleiben in ihm erhalten.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">Der Tresor &quot;%1&quot; wurde nicht gespeichert: Die Elemente, die aus ihm in den Tresor &quot;%2&quot; verschoben wurden, der nicht gespeichert werden konnte, bleiben in &quot;%1&quot; erhalten. Seine übrigen Änderungen seit dem letzten Speichern konnten nicht behalten werden.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">Die Elemente, die aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; verschoben wurden, der nicht gespeichert werden konnte, sind wieder in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>Der Tresor &quot;%1&quot; enthält noch nicht gespeicherte Änderungen, und sein Index an diesem Ort hat sich geändert, nachdem der Tresor ihn zuletzt gelesen oder gespeichert hat: Keines von beiden wurde verworfen. Bringen Sie den Ordner des Tresors an seinen alten Ort zurück, damit seine Änderungen dort gespeichert werden.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>Ihr Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>Die Ordner dieser Tresore wurden nicht dort gefunden, wo Ihre Liste sie verortet, daher werden sie ohne ihren Inhalt angezeigt:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>Die Änderung an Ihrer Tresorliste konnte nicht auf dem Laufwerk gespeichert werden: Beim nächsten Start wird sie nicht angezeigt.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] enthält den Tresor &quot;%2&quot; aus Ihrer Liste.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] gehört zum Tresor &quot;%2&quot; aus Ihrer Liste.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Ein Entfernen würde den Tresor von seinen Dateien trennen.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>Seine Kopie ist im Tresor; das Original bleibt hier.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Ein Überschreiben würde den Tresor von seinen Dateien trennen. Um die Dateien eines Tresors zu ersetzen, nehmen Sie den Tresor zuerst mit Datei &gt; Tresor trennen aus Ihrer Liste.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Um die eigenen Dateien des Laufwerks aus einer Sicherung zurückzuholen, verwenden Sie Extras &gt; Daten wiederherstellen.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Diese wurden unverändert gelassen:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>Die Elemente sind geblieben, wo sie waren: Der Tresor &quot;%1&quot;, in den sie verschoben werden sollten, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>Der Tresor &quot;%1&quot; muss zuerst gespeichert werden: Sein Datenträger hat seine letzten Änderungen nicht übernommen.%2
Schaffen Sie Platz auf seinem Datenträger oder bringen Sie seinen Datenträger oder Ordner wieder an seinen Platz; das Speichern wird in wenigen Sekunden erneut versucht. Verschieben Sie die Elemente dann noch einmal.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Als das Programm zuletzt beendet wurde, wurde ein Verschieben von Elementen aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; unterbrochen. Es wurde abgeschlossen: Diese Elemente sind jetzt nur noch in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Als das Programm zuletzt beendet wurde, wurde ein Verschieben von Elementen aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; unterbrochen, bevor &quot;%2&quot; gespeichert war. Diese Elemente sind in &quot;%1&quot; geblieben:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Als das Programm zuletzt beendet wurde, wurde ein Verschieben von Elementen aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; unterbrochen, und es lässt sich nicht sagen, welche ihrer Kopien vollständig ist. Diese Elemente sind möglicherweise in beiden Tresoren: Sehen Sie sich jede Kopie an, behalten Sie die gewünschte und löschen Sie die andere:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Als das Programm zuletzt beendet wurde, wurden Elemente zwischen Tresoren verschoben, und die Aufzeichnung des Laufwerks über dieses Verschieben konnte nicht gelesen werden; sie wurde auf dem Laufwerk beiseitegelegt. Damals verschobene Elemente sind möglicherweise in beiden Tresoren: Behalten Sie die gewünschte Kopie und löschen Sie die andere.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] enthält den Tresor &quot;%2&quot; des USB-Sticks %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] gehört zum Tresor &quot;%2&quot; des USB-Sticks %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Eine Umbenennung hier würde den Tresor von seinen Dateien trennen.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Ein Verschieben hier würde den Tresor von seinen Dateien trennen.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Ein Löschen hier würde den Tresor von seinen Dateien trennen.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>Ein Überschreiben würde den Tresor von seinen Dateien trennen.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Um die Dateien dieses Tresors zu ändern, fügen Sie ihn zuerst mit Datei &gt; Vorhandene Tresore suchen zu Ihrer Liste hinzu.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Um die Dateien dieses Tresors zu ändern, starten Sie das Programm von diesem Laufwerk aus und melden Sie sich dort an.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>Der Index des Tresors &quot;%1&quot; war aus seinem Ordner verschwunden. Er wurde aus dem Tresor so neu geschrieben, wie das Programm ihn geöffnet hatte.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>Der Index des Tresors &quot;%1&quot; war aus seinem Ordner verschwunden und konnte nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>Der eigene Ordner des Laufwerks %1 enthält den Schlüssel des Laufwerks nicht: Der Schlüssel fehlte bereits, als das Programm gestartet wurde. Legen Sie die Schlüsseldatei des Laufwerks wieder hinein und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>Nicht versucht: Der Ordner des Tresors ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>Nicht versucht: Der Ordner des Tresors hat eine frühere Datei abgelehnt.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>Die Datei &apos;%1&apos; ist bereits vorhanden. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>Der Ordner &apos;%1&apos; ist bereits vorhanden. Möchten Sie den vorhandenen Ordner ersetzen?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Eine Änderung von [%1] konnte nicht in ihren Tresor zurückgeschrieben werden, bevor der Tresor die Sitzung verließ.
%2
Die bearbeitete Kopie wird aufbewahrt und in ihren Tresor zurückgeschrieben, sobald der Tresor wieder geöffnet ist.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>Der Ordner des Tresors ist nicht mehr da oder nicht erreichbar.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>Das Verschieben umfasst mehr Elemente, als die Aufzeichnung des Laufwerks darüber fassen kann: Verschieben Sie sie in kleineren Gruppen.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Schaffen Sie Platz auf dem Laufwerk: Löschen Sie Elemente oder Dateien darauf, die Sie nicht mehr benötigen, und verschieben Sie die Elemente dann noch einmal.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Schließen Sie das Laufwerk wieder an und verschieben Sie die Elemente dann noch einmal.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Schaffen Sie Platz auf dem Laufwerk oder machen Sie es wieder beschreibbar und verschieben Sie die Elemente dann noch einmal.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>Die Elemente sind geblieben, wo sie waren: Ihr Verschieben zwischen zwei Tresoren konnte nicht vorab auf dem Laufwerk festgehalten werden, daher wurde es nicht begonnen.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Sie ist nicht mehr im Ordner des Tresors.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>An ihrer Stelle im Ordner des Tresors liegt ein Ordner, eine Verknüpfung oder etwas anderes, das keine Datei ist.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>Der Datenträger hat einen Lesefehler gemeldet.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>Der Tresor &quot;%1&quot; konnte jetzt gespeichert werden: Diese Elemente, die aus ihm in den Tresor &quot;%2&quot; verschoben wurden, wurden aus ihm entfernt und sind jetzt nur noch in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Sie werden aus &quot;%1&quot; entfernt, sobald er gespeichert werden kann; verwenden Sie bis dahin die Kopien in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Diese Elemente wurden aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; verschoben, aber &quot;%1&quot; konnte nicht ohne sie gespeichert werden: Sie liegen auf dem Datenträger in beiden Tresoren.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>Die nächste Anmeldung entfernt sie aus &quot;%1&quot;, wenn er dann gespeichert werden kann, oder informiert Sie erneut:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>Der Tresor &quot;%1&quot; wurde nicht getrennt.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] enthält den Schlüssel, die Tresorliste, die Anmeldeprotokolle und den Passwortspeicher des USB-Sticks %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] gehört zum eigenen Ordner des USB-Sticks %2, der seinen Schlüssel, seine Tresorliste, seine Anmeldeprotokolle und seinen Passwortspeicher enthält.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Um sie zu ändern, starten Sie das Programm von diesem Laufwerk und melden Sie sich dort an.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] wurde seit dem Hinzufügen geändert: behalten.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] ist in einer anderen Anwendung geöffnet, die sie womöglich noch speichert: behalten.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Elemente werden gelöscht...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>Die Elemente sind geblieben, wo sie waren: Das Programm konnte ihre Verschiebung zwischen zwei Tresoren nicht vermerken, daher wurde sie nicht begonnen. Dies ist ein Fehler des Programms, nicht des Laufwerks; nichts wurde geändert. Sperren Sie das Programm mit Datei &gt; Sperren, melden Sie sich erneut an und verschieben Sie die Elemente dann noch einmal.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>Eine Verschiebung dieser Elemente aus dem Tresor &quot;%1&quot; in den Tresor &quot;%2&quot; wurde nicht abgeschlossen, und &quot;%3&quot; wurde inzwischen aus Ihrer Tresorliste entfernt: Er kann auf dem Datenträger noch Kopien davon enthalten. Sie liegen in &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; wurde aus Ihrer Tresorliste entfernt und kann auf dem Datenträger noch Kopien davon enthalten; die nächste Anmeldung sagt es Ihnen erneut:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>Die Sitzung konnte nicht beginnen: Der Schlüssel des Laufwerks wurde geöffnet, aber das Programm hält ihn nicht. Dies ist ein Fehler des Programms, nicht Ihres Kennworts oder des Laufwerks. Starten Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache wählen]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Die Feststelltaste ist aktiviert</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mein Tresor</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Schlüssel sichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Tresore</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Passwort-Manager</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Benutzerhandbuch herunterladen</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Online-Anleitungen</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Datei(en) speichern unter...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Vorhandene Tresore suchen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Zeitlimit festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Maximales Passwortalter festlegen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>Komprimierte Größe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ungültiger Name des aktuellen Elements.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>Die Datei %1 kann nicht nach %2 geschrieben werden. Bitte prüfen Sie, ob das Gerät schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Ungültiges Archiv.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>Tresor kann nicht aus der Datei geladen werden</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Ungültiger übergeordneter Pfad im Archiv.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ungültiger Klassenname im Archiv.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner erstellen</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-Flash-Laufwerk</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>Cloud-Tresor kann nicht geladen werden aus der Datei </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Sie haben einen ungültigen Namen eingegeben. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Bildschirmtastatur</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>Das Cloud-Tresor-Plugin fehlt. Bitte laden Sie es in den Ordner &apos;plugins&apos; herunter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Die Anwendung kann keine weiteren Dateien hinzufügen, weil der Datenträger des Tresors voll ist.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>kann nicht entfernen</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Diese Datei ist schreibgeschützt oder von einer anderen Anwendung gesperrt.

Klicken Sie auf &apos;Wiederholen&apos;, um sie erneut zu entfernen, auf &apos;Ignorieren&apos;, um fortzufahren, oder auf &apos;Abbrechen&apos;, um das Entfernen zu beenden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Element wird entschlüsselt...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>Dateien werden kopiert...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Ordner kopieren...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>Datei wird entfernt...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Verschieben nicht möglich:</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits ein Element mit demselben Namen. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Dieser Ordner antwortet nicht.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">Dieser Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">Was unter diesem Namen steht, ist kein Ordner.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Dieser Ordner gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">Es ist eine Verknüpfung, die einem anderen Benutzer gehört oder zum Ordner eines anderen Benutzers führt.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">Es ist eine Verknüpfung, die zu keinem Ordner führt: Der Datenträger, zu dem sie führt, ist vielleicht nicht angeschlossen.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">Andere Benutzer könnten diesen Ordner lesen: Sein Datenträger speichert keine Besitzer oder Zugriffsrechte.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 bewahrt seine privaten Dateien im Ordner „%2“ auf und kann ihn nicht verwenden. %3

Machen Sie „%2“ zu einem eigenen Ordner oder zu einer eigenen Verknüpfung zu einem eigenen Ordner auf einem angeschlossenen Datenträger, und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 kann seine Startsperre „%2“ nicht setzen, die verhindert, dass zwei Kopien von %1 gleichzeitig laufen: %3

Stellen Sie sicher, dass Sie in den Ordner „%4“ schreiben können, und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>Sie dürfen im Ordner „%1“ nicht schreiben. Erlauben Sie sich dort das Schreiben, zum Beispiel in einem Terminal:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>Was unter „%1“ liegt, ist kein Ordner. Verschieben Sie es an einen anderen Ort (es kann Ihnen gehören), damit der Ordner dort angelegt werden kann.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ gehört dem Benutzer %2, nicht Ihnen (%3). Übernehmen Sie ihn wieder, zum Beispiel in einem Terminal:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>Der Ordner „%1“ gehört dem Benutzer %2, nicht Ihnen (%3). Setzen Sie XDG_CACHE_HOME auf einen eigenen Ordner, oder lassen Sie die Variable ungesetzt.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>Die Verknüpfung „%1“ gehört dem Benutzer %2, nicht Ihnen. Entfernen Sie diese Verknüpfung, oder legen Sie dort eine eigene Verknüpfung zu einem eigenen Ordner an.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>Seine Verknüpfung führt zum Ordner „%1“, der dem Benutzer %2 gehört, nicht Ihnen. Lassen Sie die Verknüpfung „%3“ zu einem eigenen Ordner führen, oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">Die Verknüpfung „%1“ führt zu keinem Ordner: Der Datenträger, zu dem sie führt, ist vielleicht nicht angeschlossen, oder ihre Verknüpfungen führen im Kreis. Schließen Sie diesen Datenträger an, oder entfernen Sie die Verknüpfung, damit ein neuer Ordner angelegt wird.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>Der Ordner „%1“ liegt auf einem Datenträger, der keine Besitzer und Zugriffsrechte kennt: Andere Benutzer könnten ihn lesen. Lassen Sie „%2“ zu einem Ordner auf einem Datenträger führen, der sie kennt, oder entfernen Sie die Verknüpfung.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>Ihr Persönlicher Ordner ist nicht bekannt: HOME ist nicht gesetzt, und die Benutzerdatenbank nennt keinen für Sie. Setzen Sie HOME auf Ihren Persönlichen Ordner.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 bewahrt seine privaten Dateien im Ordner „%2“ auf und kann ihn nicht verwenden.

%3

Starten Sie %1 danach erneut.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>In „%1“ konnte kein Ordner angelegt werden: %2. Lassen Sie den Datenträger, auf dem er liegt, prüfen, oder setzen Sie XDG_CACHE_HOME auf einen eigenen Ordner auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>Die Verknüpfung „%1“ führt zu keinem Ordner: Sie und die Verknüpfungen, zu denen sie führt, führen im Kreis. Entfernen Sie die Verknüpfung, damit ein neuer Ordner angelegt wird.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>Die Verknüpfung „%1“ führt zu keinem Ordner: „%2“, wohin sie führt, ist nicht vorhanden. Der Datenträger, auf dem es liegt, ist vielleicht nicht angeschlossen. Schließen Sie diesen Datenträger an, oder entfernen Sie die Verknüpfung, damit ein neuer Ordner angelegt wird.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>Der Datenträger, auf dem „%1“ liegt, ist voll: Nicht einmal ein leerer Ordner oder eine leere Datei passt darauf. Schaffen Sie Platz auf dem Datenträger „%2“, zum Beispiel indem Sie nicht mehr benötigte Dateien löschen oder verschieben.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>Der Datenträger, auf dem „%1“ liegt, nimmt keine Schreibvorgänge an: Er ist schreibgeschützt eingehängt. Hängen Sie den Datenträger „%2“ beschreibbar ein, oder setzen Sie XDG_CACHE_HOME auf einen eigenen Ordner auf einem beschreibbaren Datenträger.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Das Laufwerk oder der Ordner mit dieser Datei ist nicht mehr da. Was von ihrem Löschen begonnen wurde, wird abgeschlossen, sobald das Laufwerk wieder da ist.

Klicken Sie auf &apos;Wiederholen&apos;, um sie erneut zu entfernen, auf &apos;Ignorieren&apos;, um fortzufahren, oder auf &apos;Abbrechen&apos;, um das Entfernen zu beenden.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>%n unterbrochene Verschiebung von Elementen zwischen Tresoren wird abgeschlossen...</numerusform>
            <numerusform>%n unterbrochene Verschiebungen von Elementen zwischen Tresoren werden abgeschlossen...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Passwort-Zeitlimit</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Passwortablauf</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 Bit</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselung:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bestätigung beim Löschen von Dateien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Bitte warten Sie, bis die Sicherung abgeschlossen ist, bevor Sie das Programm beenden oder Ihr Flash-Laufwerk auswerfen. Je nach Datenmenge in Ihrem Tresor kann die Sicherung einige Minuten dauern.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Unerwarteter Fehler: Der Offset liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ein Konto mit diesem Namen existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Eine Gruppe mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 konnte die Daten in [row(%1), column(%2)] der CSV-Datei nicht importieren. Klicken Sie auf Ignorieren, um fortzufahren, oder auf Abbrechen, um den Import zu beenden.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 konnte die Gruppe mit dem Namen [%1] nicht importieren. Eine Gruppe mit diesem Namen existiert bereits. Klicken Sie auf Ignorieren, um fortzufahren, oder auf Abbrechen, um den Import zu beenden.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 konnte die Gruppe mit dem Namen [%1] nicht importieren. Eine Gruppe mit diesem Namen existiert bereits. Klicken Sie auf Ignorieren, um fortzufahren, oder auf Abbrechen, um den Import zu beenden.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 konnte das Konto mit dem Namen [%1] nicht importieren. Ein Konto mit diesem Namen existiert bereits. Klicken Sie auf Ignorieren, um fortzufahren, oder auf Abbrechen, um den Import zu beenden.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Passwort-Manager</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Passwort-Symbolleiste</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Passwort kopieren</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Konten als CSV exportieren (verschlüsselt)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Konten als CSV exportieren (Klartext)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Konten aus CSV importieren</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Konten aus LastPass importieren</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Konten aus 1Password importieren</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">Passwörter konnten nicht geladen werden aus der Datei </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Passwort-Manager</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Konten löschen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Gruppe: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Titel: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>Der Gruppenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Eine Gruppe mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ein Konto mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>Diese Datei kann nicht gespeichert werden. Bitte versuchen Sie einen anderen Ort oder Dateinamen.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>Der Export wurde abgebrochen. [%1] enthält nur die Konten, die vor dem Abbruch exportiert wurden.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Alle Konten wurden nach [%1] exportiert</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Alle Konten wurden importiert.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>Die Datei kann nicht geöffnet werden. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>Daten werden importiert...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>Das Dateiformat ist ungültig. Bitte aktualisieren Sie die Datei oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Text mit Trennzeichen (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Ein Konto mit dem Namen [%1] existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>Die Adresse [%1] wurde nicht geöffnet: Aus einem Konto werden nur Webadressen (http, https, ftp) geöffnet.</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>Die Passwortdatenbank [%1] ist beschädigt und kann nicht gelesen werden. Sie wurde unverändert gelassen. Mit „Daten wiederherstellen“ (im Menü „Extras“) können Sie die Kopie Ihrer letzten Sicherung zurückholen.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>Es wurde kein Konto importiert.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Importierte Konten: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Importierte Konten: %L1
Ersetzte Konten: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>Diese Änderungen an Ihren Kennwörtern konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>Sie werden im Speicher aufbewahrt, und das Speichern wird alle paar Sekunden erneut versucht; der Kennwort-Manager zeigt sie an.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>Die letzten Änderungen an Ihren Kennwörtern</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Sie bleiben in diesem Fenster, und das Speichern wird alle paar Sekunden erneut versucht. Wenn Sie das Fenster schließen, bevor sie gespeichert sind, werden Sie zuerst gefragt.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>Das Laufwerk hat das Schreiben verweigert.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>Das Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>Das Laufwerk ist nicht mehr da oder nicht erreichbar.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>Das Laufwerk hat das Schreiben verweigert: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>Der Kennwort-Manager konnte diese Änderungen nicht auf dem Laufwerk speichern:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Lassen Sie das Fenster offen, damit das Speichern erneut versucht wird, oder schließen Sie es und verwerfen Sie die Änderungen.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Fenster offen lassen</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>Die verschobenen Gruppen und Konten</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>Die neue Gruppe „%1“</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>Die Änderungen an der Gruppe „%1“</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>Das Löschen der Gruppe „%1“</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>Das neue Konto „%1“</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>Die Änderungen am Konto „%1“</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>Das Löschen des Kontos „%1“</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>Das Löschen von %n Konto</numerusform>
            <numerusform>Das Löschen von %n Konten</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>Die importierten Konten</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>Kennwortänderungen, die das Laufwerk vor dem letzten Beenden des Programms verweigert hat, sind jetzt auf dem Laufwerk gespeichert:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>Das Laufwerk, das sich jetzt an seiner Stelle befindet, ist nicht das, aus dem diese Kennwörter gelesen wurden, oder seine Kennwörter wurden seitdem anderswo geändert: Es wurde nichts darüber geschrieben.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>Sie werden verschlüsselt auf diesem Computer aufbewahrt und bei der nächsten Anmeldung auf dem Laufwerk gespeichert.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>Die auf diesem Computer für dieses Laufwerk aufbewahrten Kennwortänderungen konnten nicht gelesen werden: Das Laufwerk wurde seitdem möglicherweise neu eingerichtet oder aus der Sicherung eines anderen Laufwerks wiederhergestellt, oder ihre Kopie ist beschädigt. Nichts davon wurde auf das Laufwerk geschrieben, und ihre Kopie wird auf diesem Computer beiseitegelegt aufbewahrt.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>Kennwortänderungen, die das Laufwerk zuvor verweigert hat, sind jetzt auf dem Laufwerk gespeichert:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>Die Kennwörter auf dem Laufwerk konnten in diesem Moment nicht gelesen werden, daher wurde nichts darüber geschrieben.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>Der Schlüssel des Laufwerks ist nicht der, mit dem diese Kennwörter gelesen wurden, oder er konnte nicht geprüft werden: Das Laufwerk wurde vielleicht neu eingerichtet oder die Sicherung eines anderen Laufwerks darauf wiederhergestellt. Es wurde nichts auf das Laufwerk geschrieben.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>Sie werden verschlüsselt auf diesem Computer beiseitegelegt und nicht erneut versucht.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (eine Verknüpfung, die zu „%2“ führt)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (ein Ordner)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (ein FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (weder eine Datei noch ein Ordner)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>An der Stelle, an der die Kennwortänderungen für dieses Laufwerk auf diesem Computer aufbewahrt werden, lag etwas, das das Programm nicht geschrieben hat. Es wurde weder gelesen noch verfolgt, nichts davon wurde auf das Laufwerk geschrieben, und es wurde unverändert beiseitegelegt:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Wählen Sie die wiederherzustellende Sicherung:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Ort manuell auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Gerät auswählen:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Bitte wählen Sie den Ordner, in dem der Tresor gespeichert ist:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Vorhandenen Tresor hinzufügen</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Tresordatei auswählen:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Passwort erstellen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Passwort festlegen:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Hier können Sie einen Hinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder eine Wendung, die deutlich genug ist, um Sie zu erinnern, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;aber so vage, dass niemand Ihr Passwort erraten kann. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Zum Beispiel könnte der Hinweis zum Passwort &amp;quot;Harbour#Light7&amp;quot; &amp;quot;Leuchtturm&amp;quot; lauten.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Empfehlungen für das Passwort:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation type="vanished">Tarnwell - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Neue Version verfügbar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Wie oft soll Tarnwell nach Updates suchen</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vielen Dank, dass Sie %1 verwenden&lt;/p&gt;&lt;p&gt;Sie verwenden &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. Derzeit sind keine Updates verfügbar.&lt;/p&gt;Bitte versuchen Sie es später erneut.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>Der Aktualisierungsdienst konnte nicht erreicht werden. Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>Wie oft soll %1 nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Sorgenfrei in der digitalen Welt von heute&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Sie profitieren jetzt von modernster Verschlüsselungstechnik für &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;die sichere Aufbewahrung Ihrer Dateien&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Falls Ihr Vennox USB-Flash-Laufwerk verloren geht oder in falsche Hände gerät, kann niemand auf Ihre privaten oder persönlichen Dokumente, Fotos oder anderen Dateien zugreifen.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Außerdem können Sie Ihre wertvollen Daten jederzeit mit dem mitgelieferten Sicherungsprogramm sichern.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Bildschirmtastenfeld</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Klartext anzeigen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Zielordner auswählen:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Bitte wählen Sie einen Zielordner aus.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>Die Datei %1 konnte nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Die Datei %1 konnte nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.
Fehler: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>Die Datei %1 kann nicht kopiert werden, weil ihr Name unzulässige Zeichen enthält</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Die Datei %1 konnte nicht entschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Dieser Ordner antwortet nicht: Er liegt vielleicht auf einer Netzwerkfreigabe, deren Server nicht mehr erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Fehler bei der Dateiüberwachung</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>Sein Tresor ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>Die Kopie wurde noch geschrieben.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>Die bearbeitete Kopie ist nicht mehr vorhanden oder keine Datei mehr; das Element behält, was es zuletzt übernommen hat.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>Das zugehörige Element wurde in seinem Tresor nicht wiedergefunden.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Eine Aufgabe änderte seinen Tresor noch.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>Das Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>Das Laufwerk hat das Schreiben verweigert: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>Ihre Änderung an [%1] konnte nicht in ihren Tresor zurückgeschrieben werden.
%2
Die Änderung bleibt in ihrer Kopie erhalten und wird zurückgeschrieben, sobald das Laufwerk sie annimmt.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>Ihre Änderung an [%1] konnte nicht in ihren Tresor zurückgeschrieben werden.
%2
Die Änderung bleibt in ihrer Kopie erhalten.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>Das zugehörige Element ist nicht mehr in seinem Tresor.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>Das Laufwerk oder der Ordner des Tresors ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>Sein Element liegt in mehr als einem geöffneten Tresor (%1), wie nach dem Kopieren des Ordners eines Tresors; es wurde in keinen davon geschrieben.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>Der Ordner des Tresors ist nicht mehr dort, wo er war: Er wurde möglicherweise umbenannt oder verschoben.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Ihre Änderung an [%1] konnte nicht in ihren Tresor zurückgeschrieben werden.
%2
Die Änderung bleibt in ihrer Kopie erhalten. Sie wird zurückgeschrieben, sobald der Ordner des Tresors wieder dort ist, wo er war, oder sobald Sie den Tresor an seinem neuen Ort mit Datei &gt; Vorhandene Tresore suchen hinzufügen.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>Der Datenträger, auf dem der Ordner des Tresors liegt, ist voll.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>Der Ordner des Tresors ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>Der Ordner des Tresors hat das Schreiben verweigert: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>Ihre Änderung an [%1] konnte nicht in ihren Tresor zurückgeschrieben werden.
%2
Die Änderung bleibt in ihrer Kopie erhalten und wird zurückgeschrieben, sobald der Ordner des Tresors sie annimmt.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>Ein Tresor kann nicht in einen Ordner eingefügt werden.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Sie haben einen ungültigen Namen eingegeben. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschätzte Restzeit: 0.00 Minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>Der Ordner des Tresors ist nicht mehr derjenige, aus dem er gelesen wurde (dort kann ein anderer Datenträger sein): Es wurde nichts dorthin geschrieben.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>Der Ordner des Tresors ist nicht auffindbar: Sein Datenträger wurde möglicherweise entfernt.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Ihr Ordner wurde auf diesem Laufwerk nicht gefunden. Wurde er verschoben oder umbenannt, fügen Sie ihn mit Datei &gt; Vorhandene Tresore suchen erneut hinzu.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>Eine Umbenennung dieses Tresors wurde unterbrochen, und es lässt sich nicht feststellen, welche seiner Indexdateien die neuere ist. An seiner Stelle wurde nichts Älteres geöffnet; seine Dateien bleiben unverändert auf dem Laufwerk.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Ihre Indexdatei wurde auf diesem Laufwerk nicht gefunden. Wurde sie verschoben oder umbenannt, fügen Sie den Tresor mit Datei &gt; Vorhandene Tresore suchen erneut hinzu.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>Eine Umbenennung dieses Tresors wurde unterbrochen, und es lässt sich nicht feststellen, welche seiner Indexdateien die neuere ist. An seiner Stelle wurde nichts Älteres geöffnet; seine Dateien bleiben unverändert auf dem Computer.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Ihr Ordner wurde auf diesem Computer nicht gefunden. Wurde er verschoben oder umbenannt, fügen Sie ihn mit Datei &gt; Vorhandene Tresore suchen erneut hinzu.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Verschlüsselungsart:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Synchronisierungspartner:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Liste der Ordner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Bitte wählen Sie einen Ordner zum Synchronisieren:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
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
        <translation>Dialog</translation>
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
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB-Flash-Laufwerk: Endbenutzer-Lizenzvertrag&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Bitte lesen Sie diesen Vertrag, bevor Sie die auf diesem Vennox USB-Flash-Laufwerk mitgelieferte Software verwenden. Indem Sie das Kästchen unten ankreuzen, stimmen Sie diesen Bedingungen zu. Wenn Sie nicht zustimmen, schließen Sie dieses Fenster und verwenden Sie die Software nicht.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Lizenz.&lt;/b&gt; Sie dürfen die Software auf jedem Computer verwenden, an den Sie dieses Laufwerk anschließen, und zwar für Ihre eigenen privaten oder internen geschäftlichen Zwecke. Sie dürfen die Software nicht verkaufen, vermieten oder verleihen und nicht zerlegen, um ihre Funktionsweise zu ergründen, außer soweit das Gesetz dies ungeachtet dieses Vertrags erlaubt.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Ihre Daten.&lt;/b&gt; Die Software verschlüsselt die Dateien, die Sie in ihre Tresore legen, mit einem Schlüssel, der durch Ihr Passwort geschützt ist. Niemand, auch nicht Vennox, kann Ihre Dateien wiederherstellen, wenn Sie Ihr Passwort vergessen oder das Laufwerk und seine Sicherung verlieren. Bewahren Sie Ihr Passwort sicher auf und erstellen Sie regelmäßig Sicherungen.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Keine Gewährleistung.&lt;/b&gt; Die Software wird so geliefert, wie sie ist. Soweit gesetzlich zulässig, übernimmt Vennox keine Gewähr dafür, dass sie fehlerfrei oder für einen bestimmten Zweck geeignet ist, und haftet nicht für Verluste von Daten, Gewinn oder Geschäft, die aus ihrer Nutzung entstehen.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Aktualisierungen.&lt;/b&gt; Die Software kann nach neueren Versionen suchen. Jede Aktualisierung, die Sie installieren, unterliegt diesem Vertrag, sofern sie nicht eigene Bedingungen mitbringt.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Beendigung.&lt;/b&gt; Diese Lizenz endet, wenn Sie gegen ihre Bedingungen verstoßen. Sie dürfen die Software dann nicht mehr verwenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Softwarebedingungen&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane wird Vennox zur Verwendung mit seinen USB-Flash-Laufwerken bereitgestellt. Ihre Nutzung unterliegt dem obigen Vertrag. Die Hersteller von Vennox Veltrane haften Ihnen gegenüber nicht über das hinaus, was dieser Vertrag vorsieht, und die Software bleibt ihr Eigentum. Ausfuhr und Nutzung von Verschlüsselungssoftware können in manchen Ländern eingeschränkt sein; Sie sind für die rechtmäßige Nutzung verantwortlich.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Möglichkeiten, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien per Drag &amp; Drop auf das Hauptfenster ziehen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und im Hauptfenster einfügen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Strg+C / Strg+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Auf die Schaltfläche „Datei(en) hinzufügen“ klicken, um Dateien auszuwählen und hinzuzufügen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Mit „Daten sichern“ Ihre Daten vor Verlust schützen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
