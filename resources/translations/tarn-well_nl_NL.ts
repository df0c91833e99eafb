<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelicentieovereenkomst</translation>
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
        <translation>Geavanceerd zoeken</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Zoeken naar:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>Reguliere e&amp;xpressie</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Doorzoeken:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>&amp;Titels</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>&amp;Gebruikersnamen</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>&amp;Opmerkingen</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>U&amp;RL’s</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>&amp;Wachtwoorden</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Subgroepen meenemen (recursief)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Zoekbereik:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Alle groepen</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>Deze groep</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Bevestig uw nieuwe wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Hier kunt u een hint typen die u helpt uw wachtwoord te onthouden. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;maar vaag genoeg dat niemand uw wachtwoord kan raden. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Bij het wachtwoord &amp;quot;Harbour#Light7&amp;quot; kan de hint bijvoorbeeld &amp;quot;vuurtoren&amp;quot; zijn.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Dit is geen geldig adres.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 kon niet worden gestart: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 is onverwacht gestopt.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 is beëindigd met afsluitcode %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Het bestaat niet.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>Er is geen programma geïnstalleerd dat het kan openen.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Geen enkele toepassing kon het openen.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Item bewerken</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>Gebruikersnaam / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Inlogpagina:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock staat aan</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icoon:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereer</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Herhaal wachtwoord:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sterkte:</translation>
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
        <translation>&amp;Annuleren</translation>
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
        <translation>Account bewerken-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>De titel mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>Het wachtwoord komt niet overeen met de herhaling. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een account met deze naam. Kies een andere naam.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een item met deze naam. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Groepseigenschappen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Pictogram:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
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
        <translation>Kies de USB-stick die u wilt uitwerpen:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>Kan bestand niet aanmaken: </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>Het antwoord is te groot</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Alle kluizen weergeven]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 kan niet naar de USB-stick schrijven. Controleer of de stick niet tegen schrijven is beveiligd en of u schrijfrechten hebt voor deze stick. Klik op OK om %1 te sluiten.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>%1 kan niet verder omdat de gebruikte USB-stick is verwijderd. Klik op OK om %1 af te sluiten.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>Volume niet gevonden. Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 heeft een USB-stick nodig. Plaats er een en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Apparaat kiezen</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Wachtwoord aanmaken</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Deze stick bevat al een sleutel of kluisindexen (%1). Hij wordt niet opnieuw voorbereid, zodat zijn kluizen leesbaar blijven.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Het programma kan niet verder.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Voer uw wachtwoord in om de sleutel te laden:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>De toepassing kan de sleutel niet laden met uw wachtwoord. Probeer het opnieuw en zorg dat u uw wachtwoord correct invoert.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>CAPS LOCK staat aan</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Zo werkt het</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Selecteer een kluis</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>Uw nieuwe kluis kan hier niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Voer een naam in voor uw nieuwe kluis:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Selecteer een locatie voor uw nieuwe kluis:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 kan geen map voor uw nieuwe kluis maken.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>Deze kluis kan niet worden toegevoegd. Er bestaat al een kluis met dezelfde naam.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>Er zijn geen bestaande kluizen gevonden op deze locatie.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>Dit is geen kluis. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Wilt u de geselecteerde kluis echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map van uw bestaande kluis(zen):</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is niet juist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kluiseigenschappen</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>De cloudkluis kon niet worden geladen omdat de cloudplug-in ongeldig is. Probeer het opnieuw of neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>De cloudkluis wordt geladen... even geduld</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>De cloudkluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>De cloudkluis kon niet worden geladen omdat de cloudplug-in geen verbinding kon maken met de cloudserver. Probeer het opnieuw of neem contact op met de ondersteuning.</translation>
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
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Grootte: %1 bytes</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Grootte: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Grootte: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Grootte: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 items)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Deze map hoort bij uw USB-stick of bij een kluis. Kies een andere map voor uw back-up.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Deze map bevat andere bestanden en is geen back-up. Kies een lege map of een eerdere back-up.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>Weet u zeker dat u nu een back-up van uw kluisgegevens wilt maken? Klik op &quot;Nu back-up maken&quot; om te beginnen of op Annuleren om terug te gaan naar het hoofdscherm.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Nu back-up maken  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>De gekozen locatie bevat al een kluis of kluisback-up. Wilt u deze vervangen door een nieuwe back-up? Klik op Ja om door te gaan of op Annuleren om een andere locatie voor uw back-up te kiezen.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Back-up van gegevens - Kies een back-upmap:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">De back-up van uw flashgegevens is voltooid. Klik op OK om door te gaan.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>De back-up kon niet worden voltooid: &apos;%1&apos; kon niet worden gekopieerd. Uw vorige back-up is behouden.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Voer de time-out in minuten in:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Voer het verlopen van het wachtwoord in dagen in
(uitgeschakeld=0):</translation>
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
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 bevat al een bestand met de naam &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Dit kan komen door een beperking van het bestandssysteem van de USB-stick of doordat het station vol is.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>De kopieerbewerking is door de gebruiker geannuleerd</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>Het kopiëren van het bestand is mislukt. Het station is mogelijk vol of het bestandssysteem stelt een grens.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; is geen map en geen bestand. %1 versleutelt alleen mappen of bestanden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan op het opgegeven pad geen map maken.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Te versleutelen bestanden selecteren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Wilt u de oorspronkelijke bestand(en) volledig van uw computer verwijderen?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>U staat op het punt de oorspronkelijke bestand(en) veilig van uw computer te wissen. Na het verwijderen kunt u deze bestanden niet meer herstellen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand met de naam &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Kies een map waarin de bestanden worden uitgepakt:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>Kan het bestand niet opslaan in de map [%1]. Probeer een andere locatie of bestandsnaam.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Voer een naam in voor de nieuwe map:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>U hebt een ongeldige naam ingevoerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Wilt u de geselecteerde map echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Voer de nieuwe naam in:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsnaamextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Alle bestanden in deze kluis worden definitief verwijderd. Weet u zeker dat u deze kluis wilt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Wilt u de geselecteerde item(s) echt verwijderen?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen van bestand bevestigen</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan de naam van het bestand niet wijzigen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Weet u zeker dat u deze map definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Weet u zeker dat u dit bestand definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Weet u zeker dat u deze %1 items definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximale aantal (10) aanmeldpogingen overschreden. U moet 1 minuut wachten voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Wachtwoordwijziging</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>U hebt uw wachtwoord gewijzigd. Maak nu een reservekopie van de gegevens op uw USB-stick, zodat u geen gegevens verliest. Er wordt een reservekopie gemaakt van alle gegevens van uw kluis, wachtwoordbeheer en browser.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1: verloren USB-stick en gegevensherstel</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Als uw USB-stick verloren of beschadigd is, kunt u uw bestanden en wachtwoorden herstellen met de functie &amp;quot;Gegevens herstellen&amp;quot; via </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Extra =&amp;gt; Gegevens herstellen</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> in het hoofdmenu</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Gegevensverlies voorkomen - Reservekopie van de USB-stick</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Maak regelmatig reservekopieën van uw gegevens om verlies te voorkomen als uw %1-USB-stick verloren raakt of beschadigd is.  Voor een versleutelde reservekopie van uw gegevens en wachtwoorden klikt u op</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Extra =&amp;gt; Reservekopie van gegevens</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>in het hoofdmenu.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Verloren USB-stick en reservekopieën</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Reservekopie maken </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> Geen reservekopie </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw %1-wachtwoord is verlopen. Het wordt aanbevolen uw wachtwoord vaak te wijzigen voor de hoogste beveiliging. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Dit bestand is al geopend of in gebruik.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Er is geen standaardtoepassing ingesteld om het document [%1] te openen</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Toepassingsbestanden (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Gegevens herstellen</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>Herstellen vervangt de huidige kluisgegevens op uw USB-stick.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Zorg dat uw kluis leeg is of dat u de inhoud hebt opgeslagen.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Kies de back-up om te herstellen</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Gegevens herstellen - Kies een back-upmap:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Deze map is de kluismap van uw USB-stick. Kies een back-upmap op uw computer.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>Geen gegevens gevonden. Controleer de locatie van de back-up en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>De sleutel is ongeldig. Controleer uw back-upgegevens en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Voer het wachtwoord van de back-upkluis in:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>De toepassing kan de back-upkluis niet laden met uw wachtwoord. Probeer het opnieuw en zorg dat u het wachtwoord correct invoert.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Als u deze back-up herstelt, hebt u mogelijk geen toegang meer tot kluizen op uw computer die met de huidige kluis op de USB-stick zijn gemaakt.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Weet u zeker dat u deze back-up op de huidige USB-stick wilt herstellen? Als u op Ja klikt, begint het herstellen. Daarna komt u in het aanmeldscherm, waar u het wachtwoord van de back-up moet invoeren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;De gekozen back-up is gemaakt met een andere USB-stick. Als u deze herstelt, hebt u mogelijk geen toegang meer tot kluizen op uw computer die met de huidige kluis op uw USB-stick zijn gemaakt.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Weet u zeker dat u deze back-up op de huidige USB-stick wilt herstellen? Als u op Ja klikt, begint het herstellen. Daarna komt u in het aanmeldscherm, waar u het wachtwoord van de back-up moet invoeren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">Het herstellen kon niet worden voltooid: &apos;%1&apos; kon niet worden gekopieerd. Er is niets van uw USB-stick verwijderd.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>Er is niet genoeg vrije ruimte op uw USB-stick om deze back-up te herstellen.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">Bestanden kopiëren...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-instellingen</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Zoeken naar updates... even geduld</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>Het update-adres %1 is niet toegestaan.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update wordt gedownload...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>De update is te groot.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Te veel omleidingen.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>De update is niet volledig ontvangen.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Downloaden mislukt: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>De toepassing kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en start opnieuw.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Het updateprogramma kon de rechten niet instellen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Het updateprogramma kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>Het herstellen kon niet worden voltooid: &apos;%1&apos; is beschadigd. Uw USB-stick is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>Het herstellen kon niet worden voltooid: &apos;%1&apos; kon niet worden gelezen. Uw USB-stick is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>Het herstellen kon niet worden voltooid: &apos;%1&apos; kon niet worden geschreven. Uw USB-stick is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>Het herstellen kon niet worden voltooid: &apos;%1&apos; kon niet worden geschreven en sommige bestanden konden niet worden teruggezet zoals ze waren. Herstel de back-up opnieuw.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>Er bestaat op deze locatie al een kluis met de opgegeven naam. Voeg hem opnieuw toe met Bestaande kluizen zoeken, of geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Een back-up kan deze map zelf niet vervangen. Kies of maak een map daarbinnen.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>De back-up kon niet naar &apos;%1&apos; worden geschreven. Controleer of er in de map geschreven kan worden en of er genoeg vrije ruimte is. Uw vorige back-up is behouden.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>Er is niets uitgepakt naar [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>[%1] kon niet worden geopend.

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 kan niet naar de USB-stick schrijven. Controleer of de stick niet tegen schrijven is beveiligd en of u schrijfrechten hebt voor deze stick.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>De back-up van uw flashgegevens is voltooid. Deze staat in de map &apos;%1&apos;. Klik op OK om door te gaan.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>De back-up kon niet worden voltooid: &apos;%1&apos; kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>De back-up kon niet naar &apos;%1&apos; worden geschreven. Controleer of er in de map geschreven kan worden en of er genoeg vrije ruimte is.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>De toepassing is vergrendeld terwijl een taak liep. De taak is gestopt na de stap waarin ze was; wat ze had voltooid, blijft bewaard.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>Update wordt uitgepakt...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>De kluizen &quot;%1&quot; en &quot;%2&quot; hebben dezelfde naam, zodat een back-up ze niet uit elkaar kan houden. Geef een van beide een andere naam en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>De kluis &quot;%1&quot; en de kluis met de index &quot;%2&quot; hebben in een back-up dezelfde bestandsnaam nodig, zodat een back-up ze niet uit elkaar kan houden. Geef de kluis &quot;%1&quot; een andere naam en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (hersteld %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: de kluis is niet geopend.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: de index van de kluis kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, bewaard als %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">Wijzigingen die achterbleven toen het programma onverwacht stopte, zijn niet over hun bestanden geschreven, omdat die sindsdien zijn gewijzigd. Elke wijziging wordt naast haar bestand als nieuw item bewaard:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Wijzigingen die achterbleven toen het programma onverwacht stopte, konden niet in hun kluizen worden geschreven. Elke gewijzigde kopie wordt bewaard; de volgende aanmelding probeert het opnieuw:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Een wijziging van [%1] kon vóór de vergrendeling niet in de kluis worden teruggeschreven.
%2
De gewijzigde kopie wordt bewaard; de volgende aanmelding schrijft haar terug.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Een wijziging van [%1] kon niet in de kluis worden teruggeschreven en wordt in een eigen kopie bewaard; de volgende aanmelding schrijft haar terug.
%2
Het bestand wordt in een nieuwe kopie geopend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: een kluis met de naam &quot;%2&quot; staat al in uw lijst. Geef die kluis een andere naam en zoek deze daarna opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>Geen enkele kluis op deze locatie kan worden toegevoegd:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>Er is geen back-up gemaakt en de back-upmap is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">De kluis &quot;%1&quot; kan niet worden geback-upt: de index &apos;%2&apos; kan niet worden gelezen. Het &quot;.bak&quot;-bestand of een eerdere back-up kan de kluis terugbrengen.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>De index van deze kluizen ontbreekt of kan niet worden gelezen, daarom worden ze zonder inhoud getoond. Hun bestanden op de schijf zijn ongewijzigd gelaten:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>De index van deze kluizen ontbrak of was beschadigd. Ze zijn gelezen uit hun laatste reservekopie (&quot;.bak&quot;) en uw laatste wijzigingen kunnen ontbreken:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>Kan het bestand niet opslaan in map [%1]: deze ligt achter een koppeling op een station, die buiten het station kan leiden. Kies een echte map van het station of een map van uw computer.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Bewerkingen die achterbleven toen het programma onverwacht stopte, zijn niet over hun bestanden geschreven. Elke bewerking wordt naast het bestand bewaard als nieuw item:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 bestaat niet meer; de bewerking wordt bewaard als %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>Niet aan te tonen dat %1 sinds het begin van de bewerking ongewijzigd is; de bewerking wordt bewaard als %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 is gewijzigd sinds het begin van de bewerking; de bewerking wordt bewaard als %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; bevat de kluis &quot;%2&quot;, die al in uw lijst staat.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>De kluis &quot;%1&quot; kan niet worden geback-upt: noch de index &apos;%2&apos; noch het &quot;.bak&quot;-bestand kan als deze kluis worden gelezen. Een eerdere back-up kan de kluis terugbrengen.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>De index van deze kluizen ontbrak of kon niet worden gelezen. De back-up heeft ze daarom uit hun laatste reservekopie (&quot;.bak&quot;) genomen, waarin de laatste wijzigingen kunnen ontbreken:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>Een bewerking van [%1] kon vóór de vergrendeling niet in de kluis worden teruggeschreven.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>Het autorisatiebestand van de USB-stick %1 kan niet worden gelezen: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>Uw wachtwoord is gewijzigd, maar de datum van de wijziging kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>De back-up bevat de inhoud van deze items niet. Na het herstellen zouden ze zonder hun inhoud in uw kluizen staan en niet te openen zijn:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>Wilt u deze back-up toch herstellen? Klik op Annuleren om uw USB-stick te laten zoals hij is.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>De index van deze kluizen ontbrak. Hij is opnieuw geschreven vanuit de kluizen zoals ze nu geopend zijn, en de back-up bevat ze in die staat:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Deze kluizen staan niet in de back-up, omdat hun map niet is gevonden (misschien staat die op een schijf die niet is aangesloten):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>De back-up bevat deze items zonder hun inhoud, omdat hun bestanden ontbreken in de map van hun kluis:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>Een bewerking van [%1] kon vóór de vergrendeling niet in de kluis worden teruggeschreven. Het bestand is sindsdien gewijzigd, daarom wordt de bewerking ernaast bewaard als nieuw item:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Een bewerking van [%1] kon vóór de vergrendeling en ook bij deze aanmelding niet in de kluis worden teruggeschreven.
%2
De bewerkte kopie wordt bewaard; ze wordt teruggeschreven wanneer u het document opnieuw opent of bij de volgende aanmelding.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Een bewerking van [%1] kon vóór de vergrendeling niet in de kluis worden teruggeschreven.
%2
De bewerkte kopie is bewaard en deze aanmelding heeft haar teruggeschreven.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">De kluis &quot;%1&quot; blijft open zoals hij is en wordt in zijn geheel opgeslagen zodra het station de volgende keer een opslag aanneemt.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>De laatste bewerking van deze items staat nog in hun werkkopie, die hun toepassing nog aan het schrijven was; ze gaat vanzelf in het item zodra de toepassing klaar is. Wat nu wordt opgeslagen, is het item zoals het vóór de bewerking was:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Bewerkingen die achterbleven toen het programma stopte, werden nog door hun toepassingen geschreven. Elke bewerkte kopie wordt bewaard en gaat vanzelf terug naar haar bestand zodra haar toepassing klaar is:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Een bewerking van [%1] die haar toepassing nog aan het schrijven was, wordt naast het bestand bewaard als nieuw item, omdat het bestand sindsdien is gewijzigd:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Een bewerking van [%1] kon niet in de kluis worden teruggeschreven.
%2
De bewerkte kopie wordt bewaard; ze wordt teruggeschreven wanneer u het document opnieuw opent of bij de volgende aanmelding.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>De back-up bevat deze kluizen niet, omdat hun map niet werd gevonden toen de back-up werd gemaakt. Ze blijven in uw lijst zoals ze waren:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>De laatste bewerking van deze items staat nog in hun werkkopie, die hun toepassing nog aan het schrijven was; ze gaat vanzelf in het item zodra de toepassing klaar is. De back-up bevat het item zoals het vóór de bewerking was:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>De wijzigingen in de kluis &quot;%1&quot; sinds de laatste keer opslaan konden niet worden bewaard.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>Een bewerking van [%1] kon vóór de vergrendeling en ook bij deze aanmelding niet in de kluis worden teruggeschreven.
%2
De bewerkte kopie wordt bewaard; ze wordt vanzelf teruggeschreven zodra haar toepassing het opslaan heeft voltooid.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Bij het vergrendelen bewaarde bewerkingen zijn niet over hun bestanden geschreven, omdat de bestanden sindsdien zijn gewijzigd. Elke bewerking wordt als nieuw item naast haar bestand bewaard:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Bij het vergrendelen bewaarde bewerkingen werden nog door hun toepassingen geschreven. Elke bewerkte kopie blijft bewaard en gaat vanzelf terug naar haar bestand zodra haar toepassing klaar is:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Bij het vergrendelen bewaarde bewerkingen konden niet in hun kluizen worden geschreven. Elke bewerkte kopie blijft bewaard, en de volgende aanmelding probeert het opnieuw:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>Bestanden die in de map van een geopend document zijn opgeslagen, zijn ernaast in de kluis opgenomen:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>De back-up bevat een kluis met dezelfde naam, maar niet deze kluizen zoals ze nu zijn. Ze blijven in uw lijst zoals ze waren:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>De kluis &quot;%1&quot; blijft open zoals hij is. Het opslaan wordt om de paar seconden en bij het einde van de sessie opnieuw geprobeerd; u hoort het als de wijzigingen niet bewaard kunnen worden.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>Toen het programma de laatste keer stopte, kon de kluis &quot;%1&quot; niet worden opgeslagen. De wijzigingen sinds de laatste keer opslaan konden niet worden bewaard.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>en nog %n bestand in %1</numerusform>
            <numerusform>en nog %n bestanden in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>en nog %n bestand in andere mappen</numerusform>
            <numerusform>en nog %n bestanden in andere mappen</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>De map [%1] reageert niet: hij staat misschien op een netwerkshare waarvan de server niet meer bereikbaar is. Kies een andere map.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Een wijziging van [%1] kon niet meer in de kluis worden teruggeschreven voordat het programma eindigde.
%2
De bewerkte kopie is bewaard, en deze aanmelding heeft haar teruggeschreven.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>De map %1 kan niet in de kluis: de naam bevat een teken dat de kluis niet aanneemt (: * ? &quot; &lt; &gt; |). Geef de map een andere naam, dan neemt de volgende aanmelding haar op.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>De USB-stick is verwijderd.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>De instellingen op het station konden bij het starten van het programma niet worden gelezen.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>Het station is weg of niet bereikbaar.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>Uw instellingen konden niet op het station worden opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Deze oorspronkelijke bestanden zijn verwijderd maar niet veilig gewist: elk heeft een andere naam op deze computer of is een koppeling, en de inhoud is er nog:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Deze items konden niet naar [%1] worden uitgepakt:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Bewerkingen en bestanden die bewaard bleven toen het programma de laatste keer stopte, konden niet in hun kluizen worden geschreven. Elk ervan blijft bewaard, en de volgende aanmelding probeert het opnieuw:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>De werkkopieën van deze items hadden een tweede naam op deze computer: elke kopie is verwijderd maar niet veilig gewist, en de inhoud staat nog onder die naam:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>Het bestand is groter dan het bestandssysteem van het station toestaat.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Deze bestanden konden niet aan [%1] worden toegevoegd:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Bewerkingen die bewaard bleven toen het programma de laatste keer stopte, konden niet in hun eigen items worden opgenomen. Elke bewerking wordt bewaard als nieuw item:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Een bewerking van [%1] is opgeslagen nadat het item de kluis had verlaten. De bewerking wordt bewaard als nieuw item:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Een bewerking van [%1] is opgeslagen terwijl de kluis niet geopend was. De bewerkte kopie wordt bewaard en gaat terug naar de kluis zodra de kluis weer geopend is.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Een bewerking van [%1] is opgeslagen nadat het item de kluis had verlaten, en kon niet als nieuw item worden bewaard.
%2
De bewerkte kopie blijft bewaard; de volgende aanmelding probeert het opnieuw.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Een bewerking van [%1] die werd bewaard terwijl de kluis niet geopend was, kon niet in de kluis worden teruggeschreven.
%2
De bewerkte kopie wordt bewaard; ze wordt teruggeschreven wanneer u het document opnieuw opent of bij de volgende aanmelding.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Een bewerking van [%1] die werd bewaard terwijl de kluis niet geopend was, is nu in de kluis teruggeschreven.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>Het versleutelde bestand ervan kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Deze items konden niet in [%1] worden geplakt:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Deze items konden niet naar [%1] worden verplaatst:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>De back-up bevat deze kluizen niet, omdat ze zijn gemaakt of hernoemd nadat de back-up werd gemaakt. Ze blijven in uw lijst zoals ze zijn:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(een item waarvan de naam niet kon worden gelezen)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>Het sleutelbestand van deze USB-stick is beschadigd of kan niet worden gelezen, daarom kan de stick niet worden geopend. Uw wachtwoord is niet de oorzaak. Er is niets op de stick gewijzigd.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>Hun beschadigde indexbestanden zijn apart gezet als:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>Niet geprobeerd: het station weigerde een eerder bestand.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>Het versleutelde bestand van %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>Niet geprobeerd: het station is weg.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>De kluis is niet hernoemd.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] bevat de geopende kluis &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] hoort bij de geopende kluis &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Door het hier te hernoemen raakt de kluis haar bestanden kwijt. Gebruik Bewerken &gt; Naam wijzigen in het kluizenvenster om de kluis te hernoemen. Om een map te hernoemen waarin ze staat, haalt u de kluis eerst uit uw lijst met Bestand &gt; Kluis loskoppelen en voegt u haar daarna opnieuw toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Door het hier te verplaatsen raakt de kluis haar bestanden kwijt. Om een map te verplaatsen waarin de kluis staat, haalt u de kluis eerst uit uw lijst met Bestand &gt; Kluis loskoppelen en voegt u haar daarna vanaf de nieuwe plaats opnieuw toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Door het hier te verwijderen raakt de kluis haar bestanden kwijt. Om de bestanden van een kluis te verwijderen, haalt u de kluis eerst uit uw lijst met Bestand &gt; Kluis loskoppelen.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Een bewerking van [%1] is bewaard: het item staat in meer dan één geopende kluis (%2), zoals wanneer de map van een kluis is gekopieerd, en de bewerking is in geen ervan geschreven. Koppel de kluizen los waar ze niet bij hoort, dan gaat ze terug naar haar item.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>De toegang ertoe werd geweigerd.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Het staat niet meer op het station.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>Op zijn plaats op het station staat een map, een koppeling of iets anders dat geen bestand is.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>Het station meldde een leesfout.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Items van een cloudkluis en van een kluis op het station kunnen niet naar elkaar.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>De kluis ervan is met een ander versleutelingsalgoritme versleuteld dan deze.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>De kluis ervan hoort bij een ander station.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Het staat niet meer in zijn kluis.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Een map kan niet in zichzelf of in een map daarbinnen.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>De kluis ervan staat niet meer in de lijst met kluizen.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] kan geen item van deze soort bevatten.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Items van een cloudkluis kunnen worden verplaatst, maar niet gekopieerd.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Het ligt in het item met dezelfde naam dat het zou vervangen.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>De kluis heeft het niet opgenomen.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>De eigen map van het station %1 bevat de sleutel van het station niet meer: de map is gewijzigd terwijl het programma draaide. Zet het sleutelbestand van het station terug in de map en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>De eigen map van het station %1 is er niet meer: de map is hernoemd, verplaatst of verwijderd terwijl het programma draaide. De map bevat de sleutel van het station, de kluizenlijst, het aanmeldlogboek en de wachtwoordopslag van het station. Geef de map haar naam op het station terug en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">De kluis &quot;%1&quot; wordt pas opgeslagen nadat de kluis &quot;%2&quot;, die items bevat die eruit zijn verplaatst, is opgeslagen.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] bevat de sleutel van het station, de kluizenlijst, het aanmeldlogboek en de wachtwoordopslag van het station.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] hoort bij de eigen map van het station, die de sleutel van het station, de kluizenlijst, het aanmeldlogboek en de wachtwoordopslag bevat.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Ze blijven staan waar ze staan zolang het programma draait, of er nu een kluis open is of niet: zonder deze gegevens opent geen enkel wachtwoord de kluizen van het station.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Gebruik Bewerken &gt; Naam wijzigen in het kluizenvenster om een kluis te hernoemen.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Gebruik Extra &gt; Reservekopie van gegevens om er elders een kopie van te bewaren.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Om een kluis te verwijderen, selecteert u haar in het kluizenvenster en gebruikt u Bewerken &gt; Verwijderen.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Items die eruit zijn verplaatst naar een andere kluis die niet kon worden opgeslagen, blijven erin bewaard.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">De kluis &quot;%1&quot; is niet opgeslagen: de items die eruit zijn verplaatst naar de kluis &quot;%2&quot;, die niet kon worden opgeslagen, blijven bewaard in &quot;%1&quot;. De overige wijzigingen sinds de laatste keer opslaan konden niet worden bewaard.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">De items die uit de kluis &quot;%1&quot; zijn verplaatst naar de kluis &quot;%2&quot;, die niet kon worden opgeslagen, staan weer in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>De kluis &quot;%1&quot; bevat nog niet opgeslagen wijzigingen, en de index ervan op deze locatie is gewijzigd nadat de kluis hem voor het laatst heeft gelezen of opgeslagen: geen van beide is verworpen. Zet de map van de kluis terug waar ze stond, zodat de wijzigingen daar worden opgeslagen.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>Uw wachtwoord is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>De mappen van deze kluizen zijn niet gevonden op de plek waar uw lijst ze plaatst, daarom worden ze zonder inhoud getoond:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>De wijziging in uw lijst met kluizen kon niet op het station worden opgeslagen: bij de volgende start is die er niet.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] bevat de kluis &quot;%2&quot; uit uw lijst.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] hoort bij de kluis &quot;%2&quot; uit uw lijst.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Door het te verwijderen raakt de kluis haar bestanden kwijt.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>De kopie staat in de kluis; het origineel blijft hier.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Door het te overschrijven raakt de kluis haar bestanden kwijt. Om de bestanden van een kluis te vervangen, haalt u de kluis eerst uit uw lijst met Bestand &gt; Kluis loskoppelen.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Gebruik Extra &gt; Gegevens herstellen om de eigen bestanden van het station uit een reservekopie terug te zetten.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Deze zijn gelaten zoals ze zijn:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>De onderdelen zijn gebleven waar ze waren: de kluis &quot;%1&quot;, waarheen ze zouden worden verplaatst, kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>De kluis &quot;%1&quot; moet eerst worden opgeslagen: de schijf ervan heeft de laatste wijzigingen niet aangenomen.%2
Maak ruimte op de schijf, of zet de schijf of map terug op haar plaats; het opslaan wordt binnen enkele seconden opnieuw geprobeerd. Verplaats de onderdelen daarna opnieuw.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Toen het programma de laatste keer stopte, werd het verplaatsen van onderdelen uit de kluis &quot;%1&quot; naar de kluis &quot;%2&quot; afgebroken. Het is afgemaakt: deze onderdelen staan nu alleen in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Toen het programma de laatste keer stopte, werd het verplaatsen van onderdelen uit de kluis &quot;%1&quot; naar de kluis &quot;%2&quot; afgebroken voordat &quot;%2&quot; was opgeslagen. Deze onderdelen zijn in &quot;%1&quot; gebleven:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Toen het programma de laatste keer stopte, werd het verplaatsen van onderdelen uit de kluis &quot;%1&quot; naar de kluis &quot;%2&quot; afgebroken, en er valt niet te zeggen welke van hun kopieën heel is. Deze onderdelen staan mogelijk in beide kluizen: bekijk elke kopie, houd de kopie die u wilt en verwijder de andere:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Toen het programma de laatste keer stopte, werden onderdelen tussen kluizen verplaatst, en de vastlegging van die verplaatsing op het station kon niet worden gelezen; die is op het station apart gezet. Onderdelen die toen werden verplaatst, staan mogelijk in beide kluizen: houd de kopie die u wilt en verwijder de andere.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] bevat de kluis &quot;%2&quot; van de USB-stick %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] hoort bij de kluis &quot;%2&quot; van de USB-stick %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Door het hier te hernoemen raakt de kluis haar bestanden kwijt.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Door het hier te verplaatsen raakt de kluis haar bestanden kwijt.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Door het hier te verwijderen raakt de kluis haar bestanden kwijt.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>Door het te overschrijven raakt de kluis haar bestanden kwijt.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Om de bestanden van die kluis te wijzigen, voegt u haar eerst aan uw lijst toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Om de bestanden van die kluis te wijzigen, start u het programma vanaf die stick en meldt u zich daar aan.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>De index van de kluis &quot;%1&quot; was uit haar map verdwenen. Hij is opnieuw geschreven vanuit de kluis zoals het programma haar geopend had.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>De index van de kluis &quot;%1&quot; was uit haar map verdwenen en kon niet opnieuw worden geschreven.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>De eigen map van het station %1 bevat de sleutel van het station niet: de sleutel ontbrak al toen het programma startte. Zet het sleutelbestand van het station terug in de map en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>Niet geprobeerd: de map van de kluis is weg.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>Niet geprobeerd: de map van de kluis weigerde een eerder bestand.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>Het bestand &apos;%1&apos; bestaat al. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>De map &apos;%1&apos; bestaat al. Wilt u de bestaande map vervangen?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Een bewerking van [%1] kon niet in de kluis worden teruggeschreven voordat de kluis de sessie verliet.
%2
De bewerkte kopie wordt bewaard en gaat terug naar de kluis zodra de kluis weer geopend is.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>De map van de kluis is weg of niet bereikbaar.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>De verplaatsing omvat meer onderdelen dan de vastlegging ervan op het station kan bevatten: verplaats ze in kleinere groepen.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Maak ruimte op het station: verwijder er onderdelen of bestanden van die u niet meer nodig hebt, en verplaats de onderdelen daarna opnieuw.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Sluit het station opnieuw aan en verplaats de onderdelen daarna opnieuw.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Maak ruimte op het station of maak het weer beschrijfbaar, en verplaats de onderdelen daarna opnieuw.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>De onderdelen zijn gebleven waar ze waren: hun verplaatsing tussen twee kluizen kon niet eerst op het station worden vastgelegd, dus is die niet begonnen.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Het staat niet meer in de map van de kluis.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>Op zijn plaats in de map van de kluis staat een map, een koppeling of iets anders dat geen bestand is.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>De schijf meldde een leesfout.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>De kluis &quot;%1&quot; kon nu worden opgeslagen: deze onderdelen, die eruit naar de kluis &quot;%2&quot; waren verplaatst, zijn eruit gehaald en staan nu alleen in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Ze worden uit &quot;%1&quot; gehaald zodra die kan worden opgeslagen; gebruik tot dan de kopieën in &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Deze onderdelen zijn uit de kluis &quot;%1&quot; naar de kluis &quot;%2&quot; verplaatst, maar &quot;%1&quot; kon zonder deze onderdelen niet worden opgeslagen: ze staan op de schijf in beide kluizen.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>De volgende aanmelding haalt ze uit &quot;%1&quot; als die dan kan worden opgeslagen, of meldt het u opnieuw:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>De kluis &quot;%1&quot; is niet losgekoppeld.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] bevat de sleutel, de kluizenlijst, het aanmeldlogboek en de wachtwoordopslag van de USB-stick %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] hoort bij de eigen map van de USB-stick %2, die de sleutel, de kluizenlijst, het aanmeldlogboek en de wachtwoordopslag van die stick bevat.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Start het programma vanaf dat station en meld u daar aan om ze te wijzigen.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] is gewijzigd sinds het werd toegevoegd: behouden.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] is geopend in een andere toepassing, die het misschien nog opslaat: behouden.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Onderdelen verwijderen...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>De onderdelen zijn gebleven waar ze waren: het programma kon hun verplaatsing tussen twee kluizen niet vastleggen, dus is die niet begonnen. Dit is een fout van het programma, niet van het station; er is niets gewijzigd. Vergrendel het programma met Bestand &gt; Vergrendelen, meld u opnieuw aan en verplaats de onderdelen daarna opnieuw.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>Een verplaatsing van deze onderdelen uit de kluis &quot;%1&quot; naar de kluis &quot;%2&quot; is niet voltooid, en &quot;%3&quot; is sindsdien uit uw kluizenlijst verwijderd: die kan er op de schijf nog kopieën van bevatten. Ze staan in &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; is uit uw kluizenlijst verwijderd en kan er op de schijf nog kopieën van bevatten; bij de volgende aanmelding hoort u het opnieuw:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>De sessie kon niet beginnen: de sleutel van het station is geopend, maar het programma houdt hem niet vast. Dit is een fout van het programma, niet van uw wachtwoord of het station. Start het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal kiezen]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>CAPS LOCK staat aan</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mijn kluis</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mijn computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis loskoppelen</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Reservekopie van uw sleutel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Kluizen</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Wachtwoordbeheer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Gebruikershandleiding downloaden</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Online handleidingen</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Online ondersteuning</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Bestand(en) opslaan in...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Bestaande kluizen zoeken</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Time-out instellen</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Maximale wachtwoordleeftijd instellen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Verplaatsen naar map...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Reservekopie van gegevens</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Gegevens herstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>Gecomprimeerde grootte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ongeldige naam van het huidige item.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>Kan bestand %1 niet schrijven naar locatie %2. Controleer of het apparaat niet tegen schrijven is beveiligd</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Ongeldig archief.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>Kan kluis niet laden uit bestand</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Ongeldig bovenliggend pad in archief.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ongeldige klassenaam in archief.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier een kluis toevoegen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier een bestand toevoegen of een map maken</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>Kan cloudkluis niet laden uit bestand </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Uitstekend</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>U hebt een ongeldige naam ingevoerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 is al actief.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>De cloudkluisplug-in ontbreekt. Download deze naar de map &apos;plugins&apos; en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>De toepassing kan geen bestanden meer toevoegen omdat de schijf van de kluis vol is.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>kan niet verwijderen</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Dit bestand is alleen-lezen of wordt door een andere toepassing vergrendeld.

Klik op &apos;Opnieuw proberen&apos; om het opnieuw te verwijderen, op &apos;Negeren&apos; om door te gaan of op &apos;Annuleren&apos; om het verwijderen te stoppen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Item ontsleutelen...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>Bestanden kopiëren...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Map kopiëren...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>Bestand wordt verwijderd...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Kan niet verplaatsen:</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Er staat al een item met dezelfde naam op deze locatie. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt:</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt:</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Deze map reageert niet.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">Die map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">Wat onder die naam staat, is geen map.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Die map is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">Het is een koppeling van een andere gebruiker, of een die naar de map van een andere gebruiker leidt.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">Het is een koppeling die naar geen map leidt: de schijf waar ze naartoe leidt is misschien niet aangesloten.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">Andere gebruikers zouden die map kunnen lezen: de schijf bewaart geen eigenaars of toegangsrechten.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 bewaart zijn privébestanden in de map &quot;%2&quot; en kan die niet gebruiken. %3

Maak van &quot;%2&quot; een eigen map, of een eigen koppeling naar een eigen map op een aangesloten schijf, en start %1 dan opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 kan zijn startvergrendeling &quot;%2&quot; niet nemen, die voorkomt dat twee exemplaren van %1 tegelijk draaien: %3

Zorg dat u in de map &quot;%4&quot; kunt schrijven en start %1 dan opnieuw.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>U mag niet schrijven in de map &quot;%1&quot;. Geef uzelf daar schrijfrechten om dit te verhelpen, bijvoorbeeld in een terminal:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>Wat er op &quot;%1&quot; staat, is geen map. Verplaats het naar een andere plek (het kan van u zijn), zodat de map daar kan worden gemaakt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>De map &quot;%1&quot; is van de gebruiker %2, niet van u (%3). Maak hem weer van uzelf om dit te verhelpen, bijvoorbeeld in een terminal:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>De map &quot;%1&quot; is van de gebruiker %2, niet van u (%3). Stel XDG_CACHE_HOME in op een map van uzelf, of laat de variabele leeg om dit te verhelpen.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>De koppeling &quot;%1&quot; is van de gebruiker %2, niet van u. Verwijder die koppeling, of maak daar een eigen koppeling naar een map van uzelf om dit te verhelpen.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>De koppeling leidt naar de map &quot;%1&quot;, die van de gebruiker %2 is, niet van u. Laat de koppeling &quot;%3&quot; naar een map van uzelf leiden, of verwijder haar om dit te verhelpen.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">De koppeling &quot;%1&quot; leidt naar geen map: de schijf waarnaar ze leidt is misschien niet aangesloten, of de koppelingen gaan in een kringetje rond. Sluit die schijf aan, of verwijder de koppeling zodat er een nieuwe map wordt gemaakt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>De map &quot;%1&quot; staat op een schijf die geen eigenaars of toegangsrechten bijhoudt: andere gebruikers kunnen haar lezen. Laat &quot;%2&quot; naar een map op een schijf leiden die ze wel bijhoudt, of verwijder de koppeling.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>Uw persoonlijke map is niet bekend: HOME is niet ingesteld en de gebruikersdatabase noemt er geen voor u. Stel HOME in op uw persoonlijke map om dit te verhelpen.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 bewaart zijn privébestanden in de map &quot;%2&quot; en kan die niet gebruiken.

%3

Start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>In &quot;%1&quot; kon geen map worden gemaakt: %2. Laat de schijf waarop het staat controleren, of stel XDG_CACHE_HOME in op een map van uzelf op een andere schijf om dit te verhelpen.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>De koppeling &quot;%1&quot; leidt naar geen map: zij en de koppelingen waarnaar ze leidt, gaan in een kringetje rond. Verwijder de koppeling zodat er een nieuwe map wordt gemaakt.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>De koppeling &quot;%1&quot; leidt naar geen map: &quot;%2&quot;, waarnaar ze leidt, bestaat niet. De schijf waarop het staat, is misschien niet aangesloten. Sluit die schijf aan, of verwijder de koppeling zodat er een nieuwe map wordt gemaakt.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>De schijf waarop &quot;%1&quot; staat, is vol: zelfs een lege map of een leeg bestand past er niet meer op. Maak ruimte vrij op de schijf &quot;%2&quot;, bijvoorbeeld door bestanden die u niet meer nodig hebt te verwijderen of te verplaatsen.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>De schijf waarop &quot;%1&quot; staat, neemt geen schrijfacties aan: ze is alleen-lezen aangekoppeld. Koppel de schijf &quot;%2&quot; beschrijfbaar aan, of stel XDG_CACHE_HOME in op een map van uzelf op een schijf waarop geschreven kan worden.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Het station of de map met dit bestand is weg. Wat van het wissen ervan is begonnen, wordt voltooid zodra het station terug is.

Klik op &apos;Opnieuw proberen&apos; om het opnieuw te verwijderen, op &apos;Negeren&apos; om door te gaan of op &apos;Annuleren&apos; om het verwijderen te stoppen.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>%n onderbroken verplaatsing van onderdelen tussen kluizen wordt voltooid...</numerusform>
            <numerusform>%n onderbroken verplaatsingen van onderdelen tussen kluizen worden voltooid...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Wachtwoord-time-out</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Wachtwoord verloopt</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na dagen:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 bit</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Dialoogvenster</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Wacht tot de reservekopie klaar is voordat u afsluit of uw USB-stick uitwerpt. Afhankelijk van de hoeveelheid gegevens in uw kluis kan de reservekopie enkele minuten duren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>Kan het bestand niet openen.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Kan het bestand niet openen om te schrijven.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Onverwachte fout: de offset valt buiten het bereik.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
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
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Laatst geopend</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 onderdelen</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een account met deze naam. Kies een andere naam.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een groep met deze naam. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 kon de gegevens in [row(%1), column(%2)] van het CSV-bestand niet importeren. Klik op Negeren om door te gaan of op Annuleren om het importeren te stoppen.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 kon de groep met de naam [%1] niet importeren. Er bestaat al een groep met deze naam. Klik op Negeren om door te gaan of op Annuleren om het importeren te stoppen.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 kon de groep met de naam [%1] niet importeren. Er bestaat al een groep met deze naam. Klik op Negeren om door te gaan of op Annuleren om het importeren te stoppen.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 kon het account met de naam [%1] niet importeren. Er bestaat al een account met deze naam. Klik op Negeren om door te gaan of op Annuleren om het importeren te stoppen.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Wachtwoordbeheer</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Werkbalk wachtwoorden</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Groep hernoemen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nieuw account</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Account bewerken</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Wachtwoord kopiëren</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Geavanceerd zoeken</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Accounts exporteren naar CSV (versleuteld)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Accounts exporteren naar CSV (platte tekst)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Accounts importeren uit CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Accounts importeren uit LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Accounts importeren uit 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">Kan de wachtwoorden niet laden uit het bestand </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Wachtwoordbeheer</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Accounts verwijderen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Groep: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Titel: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>De groepsnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een groep met deze naam. Kies een andere naam.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Er bestaat al een account met deze naam. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>Dit bestand kan niet worden opgeslagen. Probeer een andere locatie of bestandsnaam.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>De export is geannuleerd. [%1] bevat alleen de accounts die vóór het annuleren zijn geëxporteerd.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Alle accounts zijn geëxporteerd naar [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Alle accounts zijn geïmporteerd.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>Kan het bestand niet openen. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>Gegevens importeren...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>Het bestandsformaat is ongeldig. Werk dit bestand bij of kies een ander bestand.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Tekst met scheidingstekens (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Er bestaat al een account met de naam [%1]. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>Het adres [%1] is niet geopend: vanuit een account worden alleen webadressen (http, https, ftp) geopend.</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>De wachtwoorddatabase [%1] is beschadigd en kan niet worden gelezen. Het bestand is gelaten zoals het was. Met &quot;Gegevens herstellen&quot; (in het menu Extra) haalt u de kopie uit uw laatste back-up terug.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>Er is geen account geïmporteerd.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Geïmporteerde accounts: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Geïmporteerde accounts: %L1
Vervangen accounts: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>Deze wijzigingen in uw wachtwoorden konden niet worden bewaard.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>Ze worden in het geheugen bewaard en het opslaan wordt om de paar seconden opnieuw geprobeerd; de wachtwoordbeheerder toont ze.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>De laatste wijzigingen in uw wachtwoorden</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Ze blijven in dit venster en het opslaan wordt om de paar seconden opnieuw geprobeerd. Sluit u het venster voordat ze zijn opgeslagen, dan wordt u eerst iets gevraagd.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>De schijf weigerde het schrijven.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>De schijf is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>De schijf is weg of niet bereikbaar.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>De schijf weigerde het schrijven: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>De wachtwoordbeheerder kon deze wijzigingen niet op de schijf opslaan:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Houd het venster open om het opslaan opnieuw te laten proberen, of sluit het en laat de wijzigingen vallen.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Venster openhouden</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Wijzigingen laten vallen</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>De verplaatste groepen en accounts</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>De nieuwe groep &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>De wijzigingen in de groep &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>Het verwijderen van de groep &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>Het nieuwe account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>De wijzigingen in het account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>Het verwijderen van het account &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>Het verwijderen van %n account</numerusform>
            <numerusform>Het verwijderen van %n accounts</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>De geïmporteerde accounts</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>Wachtwoordwijzigingen die de schijf weigerde voordat het programma de laatste keer stopte, zijn nu op de schijf opgeslagen:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>De schijf die nu op die plek zit, is niet de schijf waarvan deze wachtwoorden werden gelezen, of de wachtwoorden erop zijn sindsdien elders gewijzigd: er is niets overheen geschreven.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>Ze worden versleuteld op deze computer bewaard en bij de volgende aanmelding op de schijf opgeslagen.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>De wachtwoordwijzigingen die op deze computer voor deze schijf werden bewaard, konden niet worden gelezen: de schijf is sindsdien mogelijk opnieuw ingericht of hersteld uit de back-up van een andere schijf, of hun kopie is beschadigd. Er is niets van op de schijf geschreven, en hun kopie wordt apart bewaard op deze computer.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>Wachtwoordwijzigingen die de schijf eerder weigerde, zijn nu op de schijf opgeslagen:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>De wachtwoorden op de schijf konden op dit moment niet worden gelezen, daarom is er niets overheen geschreven.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>De sleutel van het station is niet die waarmee deze wachtwoorden zijn gelezen, of kon niet worden gecontroleerd: het station is misschien opnieuw ingesteld, of de back-up van een ander station is erop teruggezet. Er is niets naar het station geschreven.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>Ze worden versleuteld apart bewaard op deze computer en niet opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (een koppeling die naar &quot;%2&quot; leidt)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (een map)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (een FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (geen bestand en geen map)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>Op de plek waar de wachtwoordwijzigingen voor deze schijf op deze computer worden bewaard, stond iets wat het programma niet heeft geschreven. Het is niet gelezen en niet gevolgd, er is niets van op de schijf geschreven, en het is ongewijzigd apart gezet:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Kies de back-up die u wilt terugzetten:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Locatie handmatig selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Kies een apparaat:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Selecteer de map waarin de kluis is opgeslagen:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Bestaande kluis toevoegen</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Selecteer een kluisbestand:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord aanmaken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord aan:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Hier kunt u een hint typen die u helpt uw wachtwoord te onthouden. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;maar vaag genoeg dat niemand uw wachtwoord kan raden. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Bij het wachtwoord &amp;quot;Harbour#Light7&amp;quot; kan de hint bijvoorbeeld &amp;quot;vuurtoren&amp;quot; zijn.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation type="vanished">Tarnwell - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nieuwe versie beschikbaar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Update-instellingen</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Hoe vaak moet Tarnwell naar updates zoeken</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eens per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eens per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bedankt voor het gebruik van %1&lt;/p&gt;&lt;p&gt;U gebruikt &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. Er zijn momenteel geen updates beschikbaar.&lt;/p&gt;Probeer het later opnieuw.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>De updateservice kon niet worden bereikt. Controleer de netwerkverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Update-instellingen</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>Hoe vaak moet %1 naar updates zoeken</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Gemoedsrust in de digitale wereld van vandaag&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;U beschikt nu over de nieuwste versleutelingstechniek voor &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;het veilig opslaan van bestanden&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Als uw Vennox USB-stick verloren gaat of in verkeerde handen valt, kan niemand bij uw privé- of persoonlijke documenten, foto&apos;s of andere bestanden.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Ook kunt u op elk moment een reservekopie van uw waardevolle gegevens maken met het meegeleverde reservekopieprogramma.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtueel toetsenblok</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Platte tekst tonen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Beveiligingsniveau</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Realtime</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Selecteer een doelmap.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>Het bestand %1 kon niet worden versleuteld.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Het bestand %1 kon niet worden ontsleuteld.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Kan bestand %1 niet schrijven
Fout: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>Het bestand %1 kan niet worden gekopieerd omdat het ongeldige tekens bevat</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Het bestand %1 kon niet worden ontsleuteld.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Deze map reageert niet: hij staat misschien op een netwerkshare waarvan de server niet meer bereikbaar is.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Fout bij het bewaken van bestanden</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>De kluis ervan is niet geopend.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>De kopie werd nog geschreven.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>De bewerkte kopie is verdwenen of is geen bestand meer; het item behoudt wat het het laatst heeft overgenomen.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>Het bijbehorende item is niet meer teruggevonden in de kluis.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Een taak was de kluis nog aan het wijzigen.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Het station is vol.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>Het station is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>Het station heeft het schrijven geweigerd: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>Uw bewerking van [%1] kon niet in de kluis worden teruggeschreven.
%2
De bewerking blijft bewaard in de kopie en wordt teruggeschreven zodra het station haar aanneemt.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>Uw bewerking van [%1] kon niet in de kluis worden teruggeschreven.
%2
De bewerking blijft bewaard in de kopie.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>Het bijbehorende item staat niet meer in de kluis.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>Het station of de map van de kluis is weg.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>Het item staat in meer dan één geopende kluis (%1), zoals wanneer de map van een kluis is gekopieerd; het is in geen ervan geschreven.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>De map van de kluis staat niet meer waar ze stond: ze is misschien hernoemd of verplaatst.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Uw bewerking van [%1] kon niet in de kluis worden teruggeschreven.
%2
De bewerking blijft bewaard in de kopie. Ze wordt teruggeschreven zodra de map van de kluis weer staat waar ze stond, of zodra u de kluis op de nieuwe plaats toevoegt met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>De schijf waarop de map van de kluis staat, is vol.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>De map van de kluis is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>De map van de kluis heeft het schrijven geweigerd: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>Uw bewerking van [%1] kon niet in de kluis worden teruggeschreven.
%2
De bewerking blijft bewaard in de kopie en wordt teruggeschreven zodra de map van de kluis haar aanneemt.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>Een kluis mag niet aan een map worden toegevoegd.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>U hebt een ongeldige naam ingevoerd. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschatte resterende tijd: 0.00 minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>De map van de kluis is niet meer de map waaruit hij werd gelezen (er kan een andere schijf op die plek zitten): er is daar niets geschreven.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>De map van de kluis is niet te vinden: de schijf ervan is mogelijk verwijderd.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>De map is niet gevonden op dit station. Als ze is verplaatst of hernoemd, voeg ze dan opnieuw toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>Het hernoemen van deze kluis is afgebroken, en welk van de indexbestanden het nieuwste is, valt niet te zeggen. Er is niets ouds in de plaats ervan geopend; de bestanden blijven ongewijzigd op de schijf.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Het indexbestand is niet gevonden op dit station. Als het is verplaatst of hernoemd, voeg de kluis dan opnieuw toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>Het hernoemen van deze kluis is afgebroken, en welk van de indexbestanden het nieuwste is, valt niet te zeggen. Er is niets ouds in de plaats ervan geopend; de bestanden blijven ongewijzigd op de computer.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>De map is niet gevonden op deze computer. Als ze is verplaatst of hernoemd, voeg ze dan opnieuw toe met Bestand &gt; Bestaande kluizen zoeken.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Lijst met mappen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>Dialoogvenster</translation>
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
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB-stick: licentieovereenkomst voor eindgebruikers&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Lees deze overeenkomst voordat u de software op deze Vennox USB-stick gebruikt. Door het vakje hieronder aan te vinken gaat u akkoord met deze voorwaarden. Als u niet akkoord gaat, sluit dan dit venster en gebruik de software niet.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licentie.&lt;/b&gt; U mag de software gebruiken op elke computer waarop u deze stick aansluit, voor uw eigen persoonlijke of interne zakelijke doeleinden. U mag de software niet verkopen, verhuren of uitlenen, of uit elkaar halen om te achterhalen hoe zij werkt, behalve voor zover de wet dit ondanks deze overeenkomst toestaat.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Uw gegevens.&lt;/b&gt; De software versleutelt de bestanden die u in de kluizen plaatst met een sleutel die door uw wachtwoord wordt beschermd. Niemand, ook Vennox niet, kan uw bestanden terughalen als u uw wachtwoord vergeet of de stick en de reservekopie kwijtraakt. Bewaar uw wachtwoord veilig en maak regelmatig reservekopieën.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Geen garantie.&lt;/b&gt; De software wordt geleverd zoals zij is. Voor zover de wet dit toestaat, garandeert Vennox niet dat zij foutloos is of geschikt voor een bepaald doel, en is Vennox niet aansprakelijk voor verlies van gegevens, winst of omzet door het gebruik ervan.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; De software kan naar nieuwere versies zoeken. Elke update die u installeert, valt onder deze overeenkomst, tenzij zij eigen voorwaarden heeft.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Einde.&lt;/b&gt; Deze licentie eindigt als u de voorwaarden schendt. U moet dan stoppen met het gebruik van de software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: softwarevoorwaarden&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane wordt aan Vennox geleverd voor gebruik met zijn USB-sticks. Uw gebruik valt onder de overeenkomst hierboven. De makers van Vennox Veltrane aanvaarden tegenover u geen aansprakelijkheid verder dan die overeenkomst bepaalt, en de software blijft hun eigendom. Export en gebruik van versleutelingssoftware kunnen in sommige landen beperkt zijn; u bent ervoor verantwoordelijk de software rechtmatig te gebruiken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbescherming</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beschermen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdscherm</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer en plak bestanden in het hoofdscherm</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Klik op de knop &apos;Bestand(en) toevoegen&apos; om een bestand te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik Reservekopie van gegevens om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
