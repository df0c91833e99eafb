<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>Recherche avancée</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>&amp;Expression régulière</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Inclure :</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>&amp;Titres</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>&amp;Noms d’utilisateur</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>C&amp;ommentaires</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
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
        <translation>&amp;Mots de passe</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Inclure les sous-groupes (récursif)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Portée :</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>Ce groupe</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez le mot de passe actuel :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirmez le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice qui vous aidera à vous souvenir de votre mot de passe. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Choisissez un mot ou une expression assez clair pour vous le rappeler, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;mais assez vague pour que personne ne puisse deviner votre mot de passe. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Par exemple, pour le mot de passe &amp;quot;Harbour#Light7&amp;quot;, l&apos;indice pourrait être &amp;quot;phare&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Ce n&apos;est pas une adresse valide.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n&apos;a pas pu être démarré : %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 s&apos;est terminé avec le code de sortie %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>Aucun programme capable de l&apos;ouvrir n&apos;est installé.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Aucune application n&apos;a pu l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>Utilisateur / ID :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Connexion :</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Verr. Maj. activé</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icône :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>clavier virtuel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Confirmation :</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse :</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>Modifier le compte-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>Le titre ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>Le mot de passe ne correspond pas à sa confirmation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Un compte portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Une entrée portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Propriétés du groupe</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icône :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Choisissez la clé USB à éjecter :</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>Impossible de créer le fichier </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant a expiré</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>La réponse est trop volumineuse</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Afficher tous les coffres]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 ne peut pas écrire sur la clé USB. Vérifiez que la clé n&apos;est pas protégée en écriture et que vous disposez des droits d&apos;écriture sur cette clé. Cliquez sur OK pour fermer %1.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>%1 ne peut pas continuer car la clé USB utilisée a été retirée. Cliquez sur OK pour quitter %1.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>Volume introuvable. Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 nécessite une clé USB pour fonctionner. Veuillez en insérer une et réessayer.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Choisir un périphérique</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Créer un mot de passe</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Cette clé USB contient déjà une clé ou des index de coffres (%1). Elle n&apos;est pas préparée à nouveau, afin que ses coffres restent lisibles.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Saisissez votre mot de passe pour charger la clé :</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>L&apos;application ne peut pas charger la clé avec votre mot de passe. Veuillez réessayer en vous assurant de saisir correctement votre mot de passe.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>La touche VERR. MAJ est activée</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Sélectionnez un coffre</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>Impossible de créer votre nouveau coffre ici.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Veuillez saisir un nom pour votre nouveau coffre :</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre portant ce nom existe déjà. Indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Veuillez choisir un emplacement pour votre nouveau coffre :</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 ne peut pas créer de dossier pour votre nouveau coffre.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>Impossible d&apos;ajouter ce coffre. Un coffre portant le même nom existe déjà.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>Aucun coffre existant n&apos;a été trouvé à cet emplacement.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>Ce n&apos;est pas un coffre. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment retirer le coffre sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un coffre.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Veuillez choisir le dossier de vos coffres existants :</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice du mot de passe</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriétés du coffre</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>Le coffre cloud n&apos;a pas pu être chargé car le module cloud n&apos;est pas valide. Veuillez réessayer ou contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>Chargement du coffre cloud... veuillez patienter</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Le coffre cloud n&apos;a pas pu être chargé ; il se trouve peut-être sur un autre ordinateur ou le fichier d&apos;origine du coffre a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>Le coffre cloud n&apos;a pas pu être chargé car le module cloud n&apos;a pas pu se connecter au serveur cloud. Veuillez réessayer ou contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source> / %1 MB</source>
        <translation> / %1 Mo</translation>
    </message>
    <message>
        <source> / %1 GB</source>
        <translation> / %1 Go</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % utilisé)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protection du coffre : %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Taille : %1 octets</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Taille : %1 Ko</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Taille : %1 Mo</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Taille : %1 Go</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 éléments)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Ce dossier appartient à votre clé USB ou à un coffre. Veuillez choisir un autre dossier pour votre sauvegarde.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Ce dossier contient d&apos;autres fichiers et n&apos;est pas une sauvegarde. Veuillez choisir un dossier vide ou une sauvegarde précédente.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>Voulez-vous vraiment sauvegarder maintenant les données de votre coffre ? Cliquez sur « Sauvegarder maintenant » pour lancer la sauvegarde ou sur Annuler pour revenir à l&apos;écran principal.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Sauvegarder maintenant  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>L&apos;emplacement choisi contient déjà un coffre ou une sauvegarde de coffre. Voulez-vous le remplacer par une nouvelle sauvegarde ? Cliquez sur Oui pour continuer ou sur Annuler pour choisir un autre emplacement pour votre sauvegarde.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Sauvegarde des données - Veuillez choisir un dossier de sauvegarde :</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">La sauvegarde de vos données de la clé est terminée. Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>La sauvegarde n&apos;a pas pu être terminée : &apos;%1&apos; n&apos;a pas pu être copié. Votre sauvegarde précédente a été conservée.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Options</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Veuillez saisir le délai en minutes :</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Veuillez saisir l&apos;expiration du mot de passe en jours
(désactivé=0) :</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contient déjà un fichier nommé &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une limite du système de fichiers de la clé USB ou au fait que le lecteur est plein.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>L&apos;opération de copie a été annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>La copie du fichier a échoué. Le lecteur est peut-être plein ou le système de fichiers impose une limite.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; n&apos;est ni un dossier ni un fichier. %1 chiffre uniquement des dossiers ou des fichiers. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de dossier à cet emplacement.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Voulez-vous supprimer définitivement le ou les fichiers d&apos;origine de votre ordinateur ?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Vous allez effacer de façon sécurisée le ou les fichiers d&apos;origine de votre ordinateur. Vous ne pourrez plus les récupérer une fois supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier nommé &apos;%1&apos;. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Veuillez choisir un dossier dans lequel extraire les fichiers :</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>Impossible d&apos;enregistrer le fichier dans le dossier [%1]. Essayez un autre emplacement ou un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés ont été extraits vers : [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Veuillez saisir un nom pour le nouveau dossier :</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le dossier &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant ce nom existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Vous avez saisi un nom non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment supprimer le dossier sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Veuillez saisir le nouveau nom :</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va être modifiée. Voulez-vous vraiment le renommer ?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant ce nom existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre [%1]. Tous les fichiers de ce coffre seront également supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Tous les fichiers de ce coffre seront définitivement supprimés. Voulez-vous vraiment supprimer ce coffre ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression du fichier</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer le fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce dossier ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce fichier ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ces %1 éléments ?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Vous devez attendre 1 minute avant de réessayer.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Changement de mot de passe</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>Vous avez changé votre mot de passe. Pour ne perdre aucune donnée, vous devriez sauvegarder maintenant les données de votre clé USB. Toutes les données de votre coffre, du gestionnaire de mots de passe et du navigateur seront sauvegardées.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 : clé USB perdue et récupération des données</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Si votre clé USB est perdue ou endommagée, vous pouvez récupérer vos fichiers et mots de passe avec la fonction &amp;quot;Restaurer les données&amp;quot; via </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Outils =&amp;gt; Restaurer les données</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> dans le menu principal</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Éviter la perte de données - Sauvegarde des données de la clé USB</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Sauvegardez régulièrement vos données pour ne pas les perdre en cas de perte ou de dommage de votre clé USB %1.  Pour faire une sauvegarde chiffrée de vos données et mots de passe, cliquez sur</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Outils =&amp;gt; Sauvegarder les données</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>dans le menu principal.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Clé USB perdue et sauvegardes</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Sauvegarder les données </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> Ne pas sauvegarder </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n&apos;est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d&apos;expiration. Il est recommandé de changer souvent de mot de passe pour garantir le meilleur niveau de sécurité. Voulez-vous le changer maintenant ?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Ce fichier est déjà ouvert ou en cours d’utilisation.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Aucune application par défaut n’est définie pour ouvrir le document [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Fichiers d’applications (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>La restauration remplacera les données actuelles du coffre sur votre clé USB.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Assurez-vous que votre coffre est vide ou que vous avez enregistré son contenu.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Choisissez la sauvegarde à restaurer</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Restaurer les données - Choisissez un dossier de sauvegarde :</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Ce dossier est le dossier du coffre de votre clé USB. Choisissez un dossier de sauvegarde sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>Données introuvables. Vérifiez l&apos;emplacement de la sauvegarde et réessayez.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>La clé n&apos;est pas valide. Vérifiez vos données de sauvegarde et réessayez.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Saisissez le mot de passe du coffre sauvegardé :</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>L&apos;application ne peut pas charger le coffre sauvegardé avec votre mot de passe. Réessayez en veillant à saisir correctement votre mot de passe.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Si vous restaurez cette sauvegarde, vous risquez de ne plus pouvoir accéder aux coffres de votre ordinateur créés avec le coffre actuel de la clé USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Voulez-vous vraiment restaurer cette sauvegarde sur la clé USB actuelle ? Si vous cliquez sur Oui, la restauration commence. Ensuite, vous serez dirigé vers l&apos;écran de connexion, où vous devrez saisir le mot de passe de la sauvegarde.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;La sauvegarde choisie a été créée avec une autre clé USB. Si vous la restaurez, vous risquez de ne plus pouvoir accéder aux coffres de votre ordinateur créés avec le coffre actuel de votre clé USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Voulez-vous vraiment restaurer cette sauvegarde sur la clé USB actuelle ? Si vous cliquez sur Oui, la restauration commence. Ensuite, vous serez dirigé vers l&apos;écran de connexion, où vous devrez saisir le mot de passe de la sauvegarde.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">La restauration n&apos;a pas pu aboutir : &apos;%1&apos; n&apos;a pas pu être copié. Rien n&apos;a été supprimé de votre clé USB.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre sur votre clé USB pour restaurer cette sauvegarde.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">Copie des fichiers...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>L&apos;adresse de mise à jour %1 n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>La mise à jour est trop volumineuse.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Trop de redirections.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>La mise à jour n&apos;a pas été reçue entièrement.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La mise à jour de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;application va maintenant appliquer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu définir les autorisations.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>La restauration n&apos;a pas pu aboutir : &apos;%1&apos; est endommagé. Votre clé USB est restée telle quelle.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>La restauration n&apos;a pas pu aboutir : &apos;%1&apos; n&apos;a pas pu être lu. Votre clé USB est restée telle quelle.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>La restauration n&apos;a pas pu aboutir : &apos;%1&apos; n&apos;a pas pu être écrit. Votre clé USB est restée telle quelle.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>La restauration n&apos;a pas pu aboutir : &apos;%1&apos; n&apos;a pas pu être écrit, et certains fichiers n&apos;ont pas pu être remis dans leur état précédent. Veuillez restaurer à nouveau la sauvegarde.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>Un coffre portant ce nom existe déjà à cet emplacement. Rajoutez-le avec Rechercher des coffres existants, ou indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Une sauvegarde ne peut pas remplacer ce dossier lui-même. Veuillez choisir ou créer un dossier à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>La sauvegarde n&apos;a pas pu être écrite dans &apos;%1&apos;. Vérifiez que le dossier est accessible en écriture et dispose d&apos;assez d&apos;espace libre. Votre sauvegarde précédente a été conservée.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>Rien n&apos;a été extrait vers [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>[%1] n&apos;a pas pu être ouvert.

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 ne peut pas écrire sur la clé USB. Vérifiez que la clé n&apos;est pas protégée en écriture et que vous disposez des droits d&apos;écriture sur cette clé.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>La sauvegarde de vos données de la clé est terminée. Elle se trouve dans le dossier &apos;%1&apos;. Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>La sauvegarde n&apos;a pas pu être terminée : &apos;%1&apos; n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>La sauvegarde n&apos;a pas pu être écrite dans &apos;%1&apos;. Vérifiez que le dossier est accessible en écriture et dispose d&apos;assez d&apos;espace libre.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>L&apos;application a été verrouillée pendant qu&apos;une tâche était en cours. La tâche s&apos;est arrêtée après l&apos;étape en cours ; ce qu&apos;elle avait terminé est conservé.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>Décompression de la mise à jour...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>Les coffres &quot;%1&quot; et &quot;%2&quot; portent le même nom : une sauvegarde ne peut donc pas les distinguer. Veuillez renommer l’un d’eux et réessayer.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>Le coffre &quot;%1&quot; et le coffre dont l’index est &quot;%2&quot; ont besoin du même nom de fichier dans une sauvegarde : une sauvegarde ne peut donc pas les distinguer. Veuillez renommer le coffre &quot;%1&quot; et réessayer.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (récupéré %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1 : son coffre n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1 : l&apos;index de son coffre n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, conservé sous %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">Des modifications laissées lorsque le programme s&apos;est arrêté de façon inattendue n&apos;ont pas été écrites sur leurs fichiers, qui ont changé depuis. Chaque modification est conservée à côté de son fichier comme nouvel élément :
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Des modifications laissées lorsque le programme s&apos;est arrêté de façon inattendue n&apos;ont pas pu être écrites dans leurs coffres. Chaque copie modifiée est conservée et la prochaine connexion réessaiera :
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant le verrouillage.
%2
La copie modifiée est conservée ; la prochaine connexion la réécrira.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre et est conservée dans sa propre copie ; la prochaine connexion la réécrira.
%2
Le fichier s&apos;ouvre dans une nouvelle copie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>« %1 » : un coffre nommé « %2 » figure déjà dans votre liste. Renommez ce coffre, puis localisez à nouveau celui-ci.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>« %1 » est illisible : %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>Aucun coffre de cet emplacement ne peut être ajouté :</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>Aucune sauvegarde n&apos;a été effectuée et le dossier de sauvegarde est resté tel quel.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">Le coffre &quot;%1&quot; ne peut pas être sauvegardé : son index &apos;%2&apos; est illisible. Son fichier &quot;.bak&quot; ou une sauvegarde antérieure peut permettre de récupérer le coffre.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>L&apos;index de ces coffres est absent ou illisible : ils sont donc affichés sans leur contenu. Leurs fichiers sur le lecteur ont été laissés tels quels :</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>L&apos;index de ces coffres était absent ou endommagé. Ils ont été lus depuis leur dernière copie de sauvegarde (&quot;.bak&quot;) et vos dernières modifications peuvent y manquer :</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>Impossible d&apos;enregistrer le fichier dans le dossier [%1] : il se trouve derrière un lien sur un lecteur, qui peut mener hors du lecteur. Veuillez choisir un vrai dossier du lecteur ou un dossier de votre ordinateur.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Les modifications laissées lors de l&apos;arrêt inattendu du programme n&apos;ont pas été écrites sur leurs fichiers. Chaque modification est conservée à côté de son fichier comme nouvel élément :
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 n&apos;existe plus ; la modification est conservée sous %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>Impossible de montrer que %1 n&apos;a pas changé depuis le début de la modification ; la modification est conservée sous %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 a changé depuis le début de la modification ; la modification est conservée sous %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>« %1 » contient le coffre « %2 », qui figure déjà dans votre liste.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>Le coffre &quot;%1&quot; ne peut pas être sauvegardé : ni son index &apos;%2&apos; ni son fichier &quot;.bak&quot; ne peuvent être lus comme ceux de ce coffre. Une sauvegarde antérieure peut permettre de récupérer le coffre.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>L&apos;index de ces coffres était absent ou illisible ; la sauvegarde les a donc pris dans leur dernière copie de sauvegarde (&quot;.bak&quot;), où les dernières modifications peuvent manquer :</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant le verrouillage.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>Le fichier d&apos;autorisation de la clé USB %1 ne peut pas être lu : %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>Votre mot de passe a été modifié, mais la date de la modification n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>La sauvegarde ne contient pas le contenu de ces éléments. Après la restauration, ils seraient dans vos coffres sans leur contenu et ne pourraient pas être ouverts :</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>Voulez-vous quand même restaurer cette sauvegarde ? Cliquez sur Annuler pour laisser votre clé USB telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>L&apos;index de ces coffres était absent. Il a été réécrit à partir des coffres tels qu&apos;ils sont ouverts maintenant, et la sauvegarde les contient ainsi :</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Ces coffres ne sont pas dans la sauvegarde, car leur dossier est introuvable (il se trouve peut-être sur un disque qui n&apos;est pas connecté) :</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>La sauvegarde contient ces éléments sans leur contenu, car leurs fichiers manquent dans le dossier de leur coffre :</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant le verrouillage. Son fichier a changé depuis : la modification est donc conservée à côté de lui comme nouvel élément :
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre, ni avant le verrouillage ni lors de cette connexion.
%2
La copie modifiée est conservée ; elle sera réécrite lorsque vous rouvrirez le document ou à la prochaine connexion.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant le verrouillage.
%2
La copie modifiée a été conservée, et cette connexion l&apos;a réécrite.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">Le coffre &quot;%1&quot; reste ouvert tel quel et sera enregistré en entier la prochaine fois que le lecteur acceptera un enregistrement.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>La dernière modification de ces éléments se trouve encore dans leur copie de travail, que leur application était encore en train d&apos;écrire ; elle sera intégrée d&apos;elle-même à l&apos;élément dès que l&apos;application aura terminé. Ce qui est enregistré maintenant est l&apos;élément tel qu&apos;il était avant la modification :
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Des modifications laissées lorsque le programme s&apos;est arrêté étaient encore en cours d&apos;écriture par leurs applications. Chaque copie modifiée est conservée et sera réécrite d&apos;elle-même dans son fichier dès que son application aura terminé :
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Une modification de [%1] que son application était encore en train d&apos;écrire est conservée à côté de son fichier comme nouvel élément, car le fichier a changé depuis :
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre.
%2
La copie modifiée est conservée ; elle sera réécrite lorsque vous rouvrirez le document ou à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>La sauvegarde ne contient pas ces coffres, car leur dossier était introuvable lors de sa création. Ils restent dans votre liste tels qu&apos;ils étaient :</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>La dernière modification de ces éléments se trouve encore dans leur copie de travail, que leur application était encore en train d&apos;écrire ; elle sera intégrée d&apos;elle-même à l&apos;élément dès que l&apos;application aura terminé. La sauvegarde contient l&apos;élément tel qu&apos;il était avant la modification :
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>Les modifications du coffre &quot;%1&quot; depuis son dernier enregistrement n&apos;ont pas pu être conservées.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre, ni avant le verrouillage ni lors de cette connexion.
%2
La copie modifiée est conservée ; elle sera réécrite d&apos;elle-même dès que son application aura terminé l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Des modifications conservées au verrouillage n&apos;ont pas été écrites sur leurs fichiers, car ceux-ci ont changé depuis. Chaque modification est conservée à côté de son fichier comme nouvel élément :
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Des modifications conservées au verrouillage étaient encore en cours d&apos;écriture par leurs applications. Chaque copie modifiée est conservée et retourne d&apos;elle-même dans son fichier dès que son application a terminé :
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Des modifications conservées au verrouillage n&apos;ont pas pu être écrites dans leurs coffres. Chaque copie modifiée est conservée, et la prochaine connexion réessaie :
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>Les fichiers enregistrés dans le dossier d&apos;un document ouvert ont été placés dans le coffre à côté de celui-ci :
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>La sauvegarde contient un coffre du même nom, mais pas ces coffres tels qu&apos;ils sont maintenant. Ils restent dans votre liste tels qu&apos;ils étaient :</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>Le coffre &quot;%1&quot; reste ouvert tel quel. Son enregistrement est retenté toutes les quelques secondes et à la fin de la session ; vous serez averti si ses modifications ne peuvent pas être conservées.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>Lors de la dernière fermeture du programme, le coffre &quot;%1&quot; n&apos;a pas pu être enregistré. Ses modifications depuis son dernier enregistrement n&apos;ont pas pu être conservées.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>et %n autre fichier dans %1</numerusform>
            <numerusform>et %n autres fichiers dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>et %n autre fichier dans d&apos;autres dossiers</numerusform>
            <numerusform>et %n autres fichiers dans d&apos;autres dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>Le dossier [%1] ne répond pas : il se trouve peut-être sur un partage réseau dont le serveur n&apos;est plus disponible. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant la fin du programme.
%2
La copie modifiée a été conservée, et cette connexion l&apos;a réécrite.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>Le dossier %1 ne peut pas entrer dans le coffre : son nom contient un caractère que le coffre n&apos;accepte pas (: * ? &quot; &lt; &gt; |). Renommez le dossier, et la prochaine connexion l&apos;ajoutera.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>La clé USB a été retirée.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>Les paramètres enregistrés sur le lecteur n&apos;ont pas pu être lus au démarrage du programme.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>Le lecteur a disparu ou est inaccessible.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés sur le lecteur.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Ces fichiers d&apos;origine ont été supprimés mais pas effacés de façon sécurisée : chacun a un autre nom sur cet ordinateur ou est un lien, et son contenu est toujours là :
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Ces éléments n&apos;ont pas pu être extraits vers [%1] :</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Des modifications et des fichiers conservés lors de la dernière fermeture du programme n&apos;ont pas pu être écrits dans leurs coffres. Chacun est conservé, et la prochaine connexion réessaie :
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>Les copies de travail de ces éléments avaient un second nom sur cet ordinateur : chacune a été supprimée sans être effacée de façon sécurisée, et son contenu se trouve toujours sous ce nom :
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>Le fichier est plus volumineux que ne le permet le système de fichiers du lecteur.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Ces fichiers n&apos;ont pas pu être ajoutés à [%1] :</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Des modifications conservées lors de la dernière fermeture du programme n&apos;ont pas pu être intégrées à leurs propres éléments. Chaque modification est conservée comme nouvel élément :
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Une modification de [%1] a été enregistrée après que son élément a quitté le coffre. La modification est conservée comme nouvel élément :
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Une modification de [%1] a été enregistrée alors que son coffre n&apos;était pas ouvert. La copie modifiée est conservée et sera réécrite dans son coffre dès que celui-ci sera de nouveau ouvert.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Une modification de [%1] a été enregistrée après que son élément a quitté le coffre, et n&apos;a pas pu être conservée comme nouvel élément.
%2
La copie modifiée est conservée ; la prochaine connexion réessaie.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Une modification de [%1] conservée alors que son coffre n&apos;était pas ouvert n&apos;a pas pu y être réécrite.
%2
La copie modifiée est conservée ; elle sera réécrite lorsque vous rouvrirez le document ou à la prochaine connexion.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Une modification de [%1] conservée alors que son coffre n&apos;était pas ouvert y a maintenant été réécrite.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>Son fichier chiffré n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Ces éléments n&apos;ont pas pu être collés dans [%1] :</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Ces éléments n&apos;ont pas pu être déplacés vers [%1] :</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>La sauvegarde ne contient pas ces coffres, car ils ont été créés ou renommés après sa création. Ils restent dans votre liste tels qu&apos;ils sont :</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(un élément dont le nom n&apos;a pas pu être lu)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>Le fichier de clé de cette clé USB est endommagé ou illisible : le lecteur ne peut donc pas être ouvert. Votre mot de passe n&apos;en est pas la cause. Rien n&apos;a été modifié sur le lecteur.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>Leurs fichiers d&apos;index endommagés ont été mis de côté sous les noms :</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>Non tenté : le lecteur a refusé un fichier précédent.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>Le fichier chiffré de %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>Non tenté : le lecteur a disparu.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>Le coffre n&apos;a pas été renommé.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] contient le coffre ouvert &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] fait partie du coffre ouvert &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Le renommer ici couperait le coffre de ses fichiers. Pour renommer le coffre, utilisez Édition &gt; Renommer dans le volet des coffres. Pour renommer un dossier qui le contient, retirez d&apos;abord le coffre de votre liste avec Fichier &gt; Déconnecter le coffre, puis ajoutez-le de nouveau avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Le déplacer ici couperait le coffre de ses fichiers. Pour déplacer un dossier qui contient le coffre, retirez d&apos;abord le coffre de votre liste avec Fichier &gt; Déconnecter le coffre, puis ajoutez-le de nouveau depuis son nouvel emplacement avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Le supprimer ici couperait le coffre de ses fichiers. Pour supprimer les fichiers d&apos;un coffre, retirez d&apos;abord le coffre de votre liste avec Fichier &gt; Déconnecter le coffre.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Une modification de [%1] est conservée : son élément se trouve dans plusieurs coffres ouverts (%2), comme lorsque le dossier d&apos;un coffre a été copié, et la modification n&apos;a été écrite dans aucun d&apos;eux. Déconnectez les coffres auxquels elle n&apos;appartient pas, et elle retournera dans son élément.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>L&apos;accès à ce fichier a été refusé.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Il n&apos;est plus sur le lecteur.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>À sa place sur le lecteur se trouve un dossier, un lien ou autre chose qui n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>Le lecteur a signalé une erreur de lecture.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Les éléments d&apos;un coffre cloud et ceux d&apos;un coffre sur le lecteur ne passent pas de l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>Son coffre est chiffré avec un autre algorithme que celui-ci.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>Son coffre appartient à un autre lecteur.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Il n&apos;est plus dans son coffre.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Un dossier ne peut pas aller dans lui-même ni dans un dossier qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>Son coffre n&apos;est plus dans la liste des coffres.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] ne peut pas contenir un élément de ce type.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Les éléments d&apos;un coffre cloud peuvent être déplacés, mais pas copiés.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Il se trouve dans l&apos;élément de même nom qu&apos;il remplacerait.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>Le coffre ne l&apos;a pas accepté.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>Le dossier propre au lecteur %1 ne contient plus la clé du lecteur : il a été modifié pendant que le programme fonctionnait. Remettez-y le fichier de clé du lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>Le dossier propre au lecteur %1 est introuvable : il a été renommé, déplacé ou supprimé pendant que le programme fonctionnait. Il contient la clé du lecteur, sa liste des coffres, ses journaux de connexion et sa base de mots de passe. Redonnez-lui son nom sur le lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">Le coffre &quot;%1&quot; n&apos;est enregistré qu&apos;après l&apos;enregistrement du coffre &quot;%2&quot;, qui contient des éléments déplacés depuis celui-ci.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] contient la clé du lecteur, sa liste des coffres, ses journaux de connexion et sa base de mots de passe.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] fait partie du dossier propre au lecteur, qui contient la clé du lecteur, sa liste des coffres, ses journaux de connexion et sa base de mots de passe.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Ils restent à leur place tant que le programme fonctionne, qu&apos;un coffre soit ouvert ou non : sans eux, aucun mot de passe n&apos;ouvre les coffres du lecteur.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Pour renommer un coffre, utilisez Édition &gt; Renommer dans le volet des coffres.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Pour en garder une copie ailleurs, utilisez Outils &gt; Sauvegarder les données.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Pour supprimer un coffre, sélectionnez-le dans le volet des coffres et utilisez Édition &gt; Supprimer.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Les éléments déplacés depuis celui-ci vers un autre coffre qui n&apos;a pas pu être enregistré y sont conservés.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">Le coffre &quot;%1&quot; n&apos;a pas été enregistré : les éléments déplacés depuis celui-ci vers le coffre &quot;%2&quot;, qui n&apos;a pas pu être enregistré, sont conservés dans &quot;%1&quot;. Ses autres modifications depuis son dernier enregistrement n&apos;ont pas pu être conservées.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">Les éléments déplacés du coffre &quot;%1&quot; vers le coffre &quot;%2&quot;, qui n&apos;a pas pu être enregistré, sont de retour dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>Le coffre &quot;%1&quot; contient des modifications pas encore enregistrées, et son index à cet emplacement a changé depuis que le coffre l&apos;a lu ou enregistré pour la dernière fois : aucun des deux n&apos;a été abandonné. Remettez le dossier du coffre là où il était, afin que ses modifications y soient enregistrées.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>Votre mot de passe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>Les dossiers de ces coffres sont introuvables à l&apos;emplacement indiqué par votre liste : ils sont donc affichés sans leur contenu :</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>La modification de votre liste de coffres n&apos;a pas pu être enregistrée sur le lecteur : le prochain démarrage ne l&apos;affichera pas.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] contient le coffre &quot;%2&quot; de votre liste.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] fait partie du coffre &quot;%2&quot; de votre liste.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Le retirer couperait le coffre de ses fichiers.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>Sa copie est dans le coffre ; l&apos;original reste ici.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>L&apos;écraser couperait le coffre de ses fichiers. Pour remplacer les fichiers d&apos;un coffre, retirez d&apos;abord le coffre de votre liste avec Fichier &gt; Déconnecter le coffre.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Pour remettre les fichiers propres du lecteur depuis une sauvegarde, utilisez Outils &gt; Restaurer les données.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Ceux-ci ont été laissés tels quels :</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>Les éléments sont restés où ils étaient : le coffre &quot;%1&quot;, vers lequel ils devaient être déplacés, n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>Le coffre &quot;%1&quot; doit d&apos;abord être enregistré : son disque n&apos;a pas pris ses dernières modifications.%2
Libérez de la place sur son disque, ou remettez son disque ou son dossier en place ; son enregistrement est réessayé dans quelques secondes. Déplacez ensuite les éléments à nouveau.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Lors du dernier arrêt du programme, un déplacement d&apos;éléments du coffre &quot;%1&quot; vers le coffre &quot;%2&quot; a été interrompu. Il a été terminé : ces éléments ne sont plus que dans &quot;%2&quot; :</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Lors du dernier arrêt du programme, un déplacement d&apos;éléments du coffre &quot;%1&quot; vers le coffre &quot;%2&quot; a été interrompu avant l&apos;enregistrement de &quot;%2&quot;. Ces éléments sont restés dans &quot;%1&quot; :</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Lors du dernier arrêt du programme, un déplacement d&apos;éléments du coffre &quot;%1&quot; vers le coffre &quot;%2&quot; a été interrompu, et on ne peut pas dire laquelle de leurs copies est complète. Ces éléments sont peut-être dans les deux coffres : examinez chaque copie, gardez celle que vous voulez et supprimez l&apos;autre :</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Lors du dernier arrêt du programme, des éléments étaient déplacés entre des coffres, et l&apos;enregistrement de ce déplacement sur le lecteur n&apos;a pas pu être lu ; il a été mis de côté sur le lecteur. Les éléments déplacés alors sont peut-être dans les deux coffres : gardez la copie que vous voulez et supprimez l&apos;autre.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] contient le coffre &quot;%2&quot; de la clé USB %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] fait partie du coffre &quot;%2&quot; de la clé USB %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Le renommer ici couperait le coffre de ses fichiers.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Le déplacer ici couperait le coffre de ses fichiers.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Le supprimer ici couperait le coffre de ses fichiers.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>L&apos;écraser couperait le coffre de ses fichiers.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Pour modifier les fichiers de ce coffre, ajoutez-le d&apos;abord à votre liste avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Pour modifier les fichiers de ce coffre, démarrez le programme depuis cette clé USB et connectez-vous depuis celle-ci.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>L&apos;index du coffre &quot;%1&quot; avait disparu de son dossier. Il a été réécrit à partir du coffre tel que le programme l&apos;avait ouvert.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>L&apos;index du coffre &quot;%1&quot; avait disparu de son dossier et n&apos;a pas pu être réécrit.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>Le dossier propre au lecteur %1 ne contient pas la clé du lecteur : elle manquait déjà au démarrage du programme. Remettez-y le fichier de clé du lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>Non tenté : le dossier du coffre a disparu.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>Non tenté : le dossier du coffre a refusé un fichier précédent.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>Le fichier &apos;%1&apos; existe déjà. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>Le dossier &apos;%1&apos; existe déjà. Voulez-vous remplacer le dossier existant ?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Une modification de [%1] n&apos;a pas pu être réécrite dans son coffre avant que le coffre ne quitte la session.
%2
La copie modifiée est conservée et sera réécrite dans son coffre dès que celui-ci sera de nouveau ouvert.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>Le dossier du coffre a disparu ou est inaccessible.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>Le déplacement porte sur plus d&apos;éléments que son enregistrement sur le lecteur ne peut en contenir : déplacez-les par groupes plus petits.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Libérez de la place sur le lecteur : supprimez-en les éléments ou les fichiers dont vous n&apos;avez plus besoin, puis déplacez les éléments à nouveau.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Rebranchez le lecteur, puis déplacez les éléments à nouveau.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Libérez de la place sur le lecteur ou rendez-le de nouveau accessible en écriture, puis déplacez les éléments à nouveau.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>Les éléments sont restés où ils étaient : leur déplacement entre deux coffres n&apos;a pas pu être noté au préalable sur le lecteur, il n&apos;a donc pas été commencé.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Il n&apos;est plus dans le dossier du coffre.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>À sa place dans le dossier du coffre se trouve un dossier, un lien ou autre chose qui n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>Le disque a signalé une erreur de lecture.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>Le coffre &quot;%1&quot; a pu être enregistré maintenant : ces éléments, déplacés de celui-ci vers le coffre &quot;%2&quot;, en ont été retirés et ne sont plus que dans &quot;%2&quot; :</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Ils seront retirés de &quot;%1&quot; dès qu&apos;il pourra être enregistré ; d&apos;ici là, utilisez les copies de &quot;%2&quot; :</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Ces éléments ont été déplacés du coffre &quot;%1&quot; vers le coffre &quot;%2&quot;, mais &quot;%1&quot; n&apos;a pas pu être enregistré sans eux : ils sont dans les deux coffres sur le disque.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>La prochaine connexion les retirera de &quot;%1&quot; s&apos;il peut alors être enregistré, ou vous avertira de nouveau :</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>Le coffre &quot;%1&quot; n&apos;a pas été déconnecté.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] contient la clé, la liste des coffres, les journaux de connexion et la base de mots de passe de la clé USB %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] fait partie du dossier propre à la clé USB %2, qui contient sa clé, sa liste des coffres, ses journaux de connexion et sa base de mots de passe.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Pour les modifier, lancez le programme depuis ce lecteur et connectez-vous-y.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] a été modifié depuis son ajout : conservé.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] est ouvert dans une autre application, qui est peut-être encore en train de l&apos;enregistrer : conservé.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Suppression des éléments...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>Les éléments sont restés où ils étaient : le programme n&apos;a pas pu noter leur déplacement entre deux coffres, il n&apos;a donc pas été commencé. C&apos;est une erreur du programme, non du lecteur ; rien n&apos;a été modifié. Verrouillez le programme avec Fichier &gt; Verrouiller, reconnectez-vous, puis déplacez de nouveau les éléments.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>Un déplacement de ces éléments du coffre &quot;%1&quot; vers le coffre &quot;%2&quot; n&apos;a pas été terminé, et &quot;%3&quot; a depuis été retiré de votre liste de coffres : il peut encore en contenir des copies sur le disque. Ils se trouvent dans &quot;%4&quot; :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; a été retiré de votre liste de coffres et peut encore en contenir des copies sur le disque ; la prochaine connexion vous le redira :</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>La session n&apos;a pas pu commencer : la clé du lecteur a été ouverte, mais le programme ne la détient pas. C&apos;est une erreur du programme, non de votre mot de passe ni du lecteur. Redémarrez le programme.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>La touche VERR. MAJ est activée</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mon coffre</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Sauvegarder votre clé</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Coffres</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestionnaire de mots de passe</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Télécharger le guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Tutoriels en ligne</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Enregistrer les fichiers dans...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Rechercher des coffres existants</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Définir le délai d&apos;inactivité</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Définir la durée maximale du mot de passe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>Taille compressée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nom de l&apos;élément courant non valide.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>Impossible d&apos;écrire le fichier %1 à l&apos;emplacement %2. Vérifiez que le périphérique n&apos;est pas protégé en écriture</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Archive non valide.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>Impossible de charger le coffre depuis le fichier</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Chemin parent non valide dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nom de classe non valide dans l&apos;archive.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajouter un coffre ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajouter un fichier ou créer un dossier ici</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>Impossible de charger le coffre en ligne depuis le fichier </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Ce coffre n&apos;a pas pu être chargé : il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Vous avez saisi un nom non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Clavier virtuel</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>Le module de coffre cloud est absent. Veuillez le télécharger dans le dossier &apos;plugins&apos; et réessayer.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;application ne peut plus ajouter de fichiers car le disque du coffre est plein.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>ne peut pas supprimer</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Ce fichier est en lecture seule ou verrouillé par une autre application.

Cliquez sur &apos;Réessayer&apos; pour tenter de le supprimer, sur &apos;Ignorer&apos; pour continuer ou sur &apos;Annuler&apos; pour arrêter la suppression des fichiers.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Déchiffrement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>Copie des fichiers...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copie du dossier...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>Suppression du fichier...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Impossible de déplacer</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement de</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie de</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Ce dossier ne répond pas.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">Ce dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">Ce qui porte ce nom n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Ce dossier appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">C&apos;est un lien qui appartient à un autre utilisateur ou qui mène au dossier d&apos;un autre utilisateur.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">C&apos;est un lien qui ne mène à aucun dossier : le disque vers lequel il mène n&apos;est peut-être pas connecté.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">D&apos;autres utilisateurs pourraient lire ce dossier : son disque ne conserve ni propriétaires ni droits d&apos;accès.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 conserve ses fichiers privés dans le dossier « %2 » et ne peut pas l&apos;utiliser. %3

Faites de « %2 » un dossier à vous, ou un lien à vous vers un dossier à vous sur un disque connecté, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 ne peut pas prendre son verrou de démarrage « %2 », qui empêche deux copies de %1 de s&apos;exécuter en même temps : %3

Vérifiez que vous pouvez écrire dans le dossier « %4 », puis redémarrez %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>Vous ne pouvez pas écrire dans le dossier « %1 ». Pour y remédier, donnez-vous le droit d’y écrire, par exemple dans un terminal :
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>Ce qui se trouve à « %1 » n’est pas un dossier. Pour y remédier, déplacez-le ailleurs (il vous appartient peut-être), afin que le dossier puisse y être créé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>Le dossier « %1 » appartient à l’utilisateur %2, pas à vous (%3). Pour y remédier, reprenez-en la propriété, par exemple dans un terminal :
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>Le dossier « %1 » appartient à l’utilisateur %2, pas à vous (%3). Pour y remédier, faites pointer XDG_CACHE_HOME vers un de vos dossiers, ou ne la définissez pas.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>Le lien « %1 » appartient à l’utilisateur %2, pas à vous. Pour y remédier, supprimez ce lien, ou créez-y votre propre lien menant à un de vos dossiers.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>Son lien mène au dossier « %1 », qui appartient à l’utilisateur %2, pas à vous. Pour y remédier, faites mener le lien « %3 » à un de vos dossiers, ou supprimez-le.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">Le lien « %1 » ne mène à aucun dossier : le disque auquel il mène n’est peut-être pas connecté, ou ses liens tournent en rond. Pour y remédier, connectez ce disque, ou supprimez le lien afin qu’un nouveau dossier soit créé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>Le dossier « %1 » se trouve sur un disque qui ne conserve ni propriétaires ni droits d’accès : d’autres utilisateurs pourraient le lire. Pour y remédier, faites mener « %2 » à un dossier d’un disque qui les conserve, ou supprimez le lien.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>Votre dossier personnel est inconnu : HOME n’est pas définie, et la base des utilisateurs n’en indique aucun pour vous. Pour y remédier, définissez HOME sur votre dossier personnel.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 conserve ses fichiers privés dans le dossier « %2 » et ne peut pas l’utiliser.

%3

Relancez ensuite %1.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>Un dossier n’a pas pu être créé dans « %1 » : %2. Pour y remédier, faites vérifier le disque qui le contient, ou faites pointer XDG_CACHE_HOME vers un de vos dossiers sur un autre disque.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>Le lien « %1 » ne mène à aucun dossier : lui et les liens auxquels il mène tournent en rond. Pour y remédier, supprimez le lien afin qu’un nouveau dossier soit créé.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>Le lien « %1 » ne mène à aucun dossier : « %2 », là où il mène, n’existe pas. Le disque sur lequel il se trouve n’est peut-être pas connecté. Pour y remédier, connectez ce disque, ou supprimez le lien afin qu’un nouveau dossier soit créé.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>Le disque qui contient « %1 » est plein : même un dossier ou un fichier vide n’y tient pas. Pour y remédier, libérez de la place sur le disque « %2 », par exemple en supprimant ou en déplaçant des fichiers dont vous n’avez plus besoin.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>Le disque qui contient « %1 » n’accepte aucune écriture : il est monté en lecture seule. Pour y remédier, montez le disque « %2 » en écriture, ou faites pointer XDG_CACHE_HOME vers un de vos dossiers sur un disque qui accepte l’écriture.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Le lecteur ou le dossier qui contient ce fichier n&apos;est plus là. Ce qui a été commencé de son effacement sera terminé au retour du lecteur.

Cliquez sur &apos;Réessayer&apos; pour tenter de le supprimer, sur &apos;Ignorer&apos; pour continuer ou sur &apos;Annuler&apos; pour arrêter la suppression des fichiers.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>Fin de %n déplacement d&apos;éléments entre coffres interrompu...</numerusform>
            <numerusform>Fin de %n déplacements d&apos;éléments entre coffres interrompus...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Délai du mot de passe</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes :</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Délai désactivé</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours :</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 bits</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée :</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression des fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Boîte de dialogue</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Veuillez attendre la fin de la sauvegarde avant de quitter ou d&apos;éjecter votre clé USB. Selon la quantité de données stockées dans votre coffre, la sauvegarde peut prendre quelques minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Erreur inattendue : le décalage est hors limites.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Un compte portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Un groupe portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 n&apos;a pas pu importer les données de [row(%1), column(%2)] du fichier CSV. Cliquez sur Ignorer pour continuer ou sur Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 n&apos;a pas pu importer le groupe nommé [%1]. Un groupe portant ce nom existe déjà. Cliquez sur Ignorer pour continuer ou sur Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 n&apos;a pas pu importer le groupe nommé [%1]. Un groupe portant ce nom existe déjà. Cliquez sur Ignorer pour continuer ou sur Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 n&apos;a pas pu importer le compte nommé [%1]. Un compte portant ce nom existe déjà. Cliquez sur Ignorer pour continuer ou sur Annuler pour arrêter l&apos;importation.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestionnaire de mots de passe</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Barre d&apos;outils des mots de passe</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Modifier le compte</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copier le mot de passe</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Recherche avancée</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Exporter les comptes en CSV (chiffré)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Exporter les comptes en CSV (texte en clair)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Importer des comptes depuis un CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Importer des comptes depuis LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Importer des comptes depuis 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">Impossible de charger les mots de passe du fichier </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Gestionnaire de mots de passe</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Supprimer les comptes</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Groupe : &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Titre : &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>Le nom du groupe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Un groupe portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Un compte portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>Impossible d’enregistrer ce fichier. Essayez un autre emplacement ou un autre nom de fichier.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>L’exportation a été annulée. [%1] ne contient que les comptes exportés avant l’annulation.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Tous les comptes ont été exportés vers [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Tous les comptes ont été importés.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>Impossible d’ouvrir le fichier. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>Importation des données...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>Le format du fichier n’est pas valide. Mettez ce fichier à jour ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Texte délimité (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Un compte nommé [%1] existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>L’adresse [%1] n’a pas été ouverte : seules les adresses web (http, https, ftp) sont ouvertes depuis un compte.</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>La base de mots de passe [%1] est endommagée et ne peut pas être lue. Elle a été laissée telle quelle. « Restaurer les données » (menu Outils) peut rétablir la copie de votre dernière sauvegarde.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>Aucun compte n’a été importé.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Comptes importés : %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Comptes importés : %L1
Comptes remplacés : %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>Ces modifications de vos mots de passe n&apos;ont pas pu être conservées.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>Elles sont conservées en mémoire et leur enregistrement est retenté toutes les quelques secondes ; le gestionnaire de mots de passe les affiche.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>Les dernières modifications de vos mots de passe</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Elles restent dans cette fenêtre et leur enregistrement est retenté toutes les quelques secondes. Fermer la fenêtre avant leur enregistrement vous demande d&apos;abord confirmation.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>Le lecteur a refusé l&apos;écriture.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Le lecteur est plein.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>Le lecteur est protégé en écriture.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>Le lecteur a disparu ou est inaccessible.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>Le lecteur a refusé l&apos;écriture : %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>Le gestionnaire de mots de passe n&apos;a pas pu enregistrer ces modifications sur le lecteur :%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Gardez la fenêtre ouverte pour que leur enregistrement soit retenté, ou fermez-la et abandonnez-les.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Garder la fenêtre ouverte</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>Les groupes et comptes déplacés</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>Le nouveau groupe « %1 »</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>Les modifications du groupe « %1 »</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>La suppression du groupe « %1 »</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>Le nouveau compte « %1 »</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>Les modifications du compte « %1 »</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>La suppression du compte « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>La suppression de %n compte</numerusform>
            <numerusform>La suppression de %n comptes</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>Les comptes importés</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>Les modifications de mots de passe que le lecteur avait refusées avant la dernière fermeture du programme sont maintenant enregistrées sur le lecteur :%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>Le lecteur qui se trouve maintenant à sa place n&apos;est pas celui à partir duquel ces mots de passe ont été lus, ou ses mots de passe ont été modifiés ailleurs depuis : rien n&apos;a été écrit par-dessus.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>Elles sont conservées sur cet ordinateur, chiffrées, et seront enregistrées sur le lecteur lors de sa prochaine connexion.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>Les modifications de mots de passe conservées sur cet ordinateur pour ce lecteur n&apos;ont pas pu être lues : le lecteur a peut-être été configuré à nouveau ou restauré à partir de la sauvegarde d&apos;un autre lecteur depuis qu&apos;elles ont été conservées, ou leur copie est endommagée. Rien n&apos;en a été écrit sur le lecteur, et leur copie est mise de côté sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>Les modifications de mots de passe que le lecteur avait refusées auparavant sont maintenant enregistrées sur le lecteur :%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>Les mots de passe du lecteur n&apos;ont pas pu être lus à ce moment-là : rien n&apos;a donc été écrit par-dessus.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>La clé du lecteur n&apos;est pas celle avec laquelle ces mots de passe ont été lus, ou elle n&apos;a pas pu être vérifiée : le lecteur a peut-être été reconfiguré, ou la sauvegarde d&apos;un autre lecteur y a été restaurée. Rien n&apos;a été écrit sur le lecteur.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>Elles sont mises de côté sur cet ordinateur, chiffrées, et ne seront pas retentées.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (un lien qui mène à « %2 »)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (un dossier)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (un FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (ni un fichier ni un dossier)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>À l&apos;emplacement où les modifications de mots de passe de ce lecteur sont conservées sur cet ordinateur se trouvait quelque chose que le programme n&apos;a pas écrit. Cela n&apos;a été ni lu ni suivi, rien n&apos;en a été écrit sur le lecteur, et cela a été mis de côté tel quel :%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Choisissez la sauvegarde à restaurer :</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Sélectionner l&apos;emplacement manuellement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Choisissez un périphérique :</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Veuillez choisir le dossier où le coffre est enregistré :</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Ajouter un coffre existant</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Sélectionnez un fichier de coffre :</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice qui vous aidera à vous souvenir de votre mot de passe. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Choisissez un mot ou une expression assez clair pour vous le rappeler, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;mais assez vague pour que personne ne puisse deviner votre mot de passe. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Par exemple, pour le mot de passe &amp;quot;Harbour#Light7&amp;quot;, l&apos;indice pourrait être &amp;quot;phare&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation type="vanished">Tarnwell - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nouvelle version disponible</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Fréquence à laquelle Tarnwell doit rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Merci d&apos;utiliser %1&lt;/p&gt;&lt;p&gt;Vous utilisez &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. Aucune mise à jour n&apos;est disponible pour le moment.&lt;/p&gt;Veuillez réessayer plus tard.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>Le service de mise à jour est injoignable. Vérifiez la connexion réseau et réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>Fréquence à laquelle %1 doit rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;L&apos;esprit tranquille dans le monde numérique d&apos;aujourd&apos;hui&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Vous bénéficiez désormais des dernières technologies de chiffrement pour &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;stocker vos fichiers en toute sécurité&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Si votre clé USB Vennox est perdue ou tombe entre de mauvaises mains, personne ne peut accéder à vos documents privés ou personnels, à vos photos ou à vos autres fichiers.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Vous pouvez aussi sauvegarder vos précieuses données à tout moment grâce à l&apos;utilitaire de sauvegarde fourni.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Pavé virtuel</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Afficher en clair</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier cible :</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Veuillez sélectionner un dossier cible.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture
Erreur : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>Le fichier %1 n&apos;a pas pu être chiffré.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Le fichier %1 n&apos;a pas pu être déchiffré.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1
Erreur : %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>Le fichier %1 ne peut pas être copié car il contient des caractères non autorisés</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Le fichier %1 n&apos;a pas pu être déchiffré.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Ce dossier ne répond pas : il se trouve peut-être sur un partage réseau dont le serveur n&apos;est plus disponible.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Erreur de surveillance des fichiers</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>Son coffre n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>La copie était encore en cours d&apos;écriture.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>La copie modifiée n&apos;existe plus ou n&apos;est plus un fichier ; l&apos;élément garde ce qu&apos;il avait reçu en dernier.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>Son élément est introuvable dans son coffre.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Une tâche était encore en train de modifier son coffre.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Le lecteur est plein.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>Le lecteur est protégé en écriture.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>Le lecteur a refusé l&apos;écriture : %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>Votre modification de [%1] n&apos;a pas pu être réécrite dans son coffre.
%2
La modification est conservée dans sa copie et sera réécrite dès que le lecteur l&apos;acceptera.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>Votre modification de [%1] n&apos;a pas pu être réécrite dans son coffre.
%2
La modification est conservée dans sa copie.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>Son élément n&apos;est plus dans son coffre.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>Le lecteur ou le dossier du coffre a disparu.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>Son élément se trouve dans plusieurs coffres ouverts (%1), comme lorsque le dossier d&apos;un coffre a été copié ; il n&apos;a été écrit dans aucun d&apos;eux.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>Le dossier du coffre n&apos;est plus là où il était : il a peut-être été renommé ou déplacé.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Votre modification de [%1] n&apos;a pas pu être réécrite dans son coffre.
%2
La modification est conservée dans sa copie. Elle sera réécrite dès que le dossier du coffre sera revenu là où il était, ou dès que vous aurez ajouté le coffre à son nouvel emplacement avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>Le disque qui contient le dossier du coffre est plein.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>Le dossier du coffre est protégé en écriture.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>Le dossier du coffre a refusé l&apos;écriture : %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>Votre modification de [%1] n&apos;a pas pu être réécrite dans son coffre.
%2
La modification est conservée dans sa copie et sera réécrite dès que le dossier du coffre l&apos;acceptera.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>Il n&apos;est pas permis d&apos;ajouter un coffre dans un dossier.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Vous avez saisi un nom non valide. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Temps restant estimé : 0.00 minutes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>Le dossier du coffre n&apos;est plus celui à partir duquel il a été lu (un autre disque peut se trouver à sa place) : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>Le dossier du coffre est introuvable : son disque a peut-être été retiré.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Son dossier est introuvable sur ce lecteur. S&apos;il a été déplacé ou renommé, ajoutez-le de nouveau avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>Le renommage de ce coffre a été interrompu, et il est impossible de savoir lequel de ses fichiers d&apos;index est le plus récent. Rien de plus ancien n&apos;a été ouvert à sa place ; ses fichiers restent tels quels sur le lecteur.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Son fichier d&apos;index est introuvable sur ce lecteur. S&apos;il a été déplacé ou renommé, ajoutez le coffre de nouveau avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>Le renommage de ce coffre a été interrompu, et il est impossible de savoir lequel de ses fichiers d&apos;index est le plus récent. Rien de plus ancien n&apos;a été ouvert à sa place ; ses fichiers restent tels quels sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Son dossier est introuvable sur cet ordinateur. S&apos;il a été déplacé ou renommé, ajoutez-le de nouveau avec Fichier &gt; Rechercher des coffres existants.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Pairs de synchronisation :</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Liste des dossiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Veuillez choisir un dossier avec lequel synchroniser :</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>pwdprogressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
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
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Clé USB Vennox : contrat de licence utilisateur final&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Veuillez lire ce contrat avant d&apos;utiliser le logiciel fourni sur cette clé USB Vennox. En cochant la case ci-dessous, vous acceptez ces conditions. Si vous ne les acceptez pas, fermez cette fenêtre et n&apos;utilisez pas le logiciel.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; Vous pouvez utiliser le logiciel sur tout ordinateur auquel vous branchez cette clé, pour vos besoins personnels ou professionnels internes. Vous ne pouvez pas vendre, louer ni prêter le logiciel, ni le désassembler pour en découvrir le fonctionnement, sauf dans la mesure où la loi l&apos;autorise malgré ce contrat.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Vos données.&lt;/b&gt; Le logiciel chiffre les fichiers que vous placez dans ses coffres avec une clé protégée par votre mot de passe. Personne, pas même Vennox, ne peut récupérer vos fichiers si vous oubliez votre mot de passe ou perdez la clé USB et sa sauvegarde. Conservez votre mot de passe en lieu sûr et faites des sauvegardes régulières.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Absence de garantie.&lt;/b&gt; Le logiciel est fourni en l&apos;état. Dans les limites permises par la loi, Vennox ne garantit pas qu&apos;il est exempt de défauts ou adapté à un usage particulier, et n&apos;est pas responsable des pertes de données, de bénéfices ou d&apos;activité découlant de son utilisation.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Mises à jour.&lt;/b&gt; Le logiciel peut rechercher des versions plus récentes. Toute mise à jour que vous installez est couverte par ce contrat, sauf si elle est accompagnée de ses propres conditions.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Fin.&lt;/b&gt; Cette licence prend fin si vous enfreignez ses conditions. Vous devez alors cesser d&apos;utiliser le logiciel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane : conditions du logiciel&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane est fourni à Vennox pour être utilisé avec ses clés USB. Votre utilisation est régie par le contrat ci-dessus. Les auteurs de Vennox Veltrane n&apos;acceptent envers vous aucune responsabilité au-delà de ce que prévoit ce contrat, et le logiciel reste leur propriété. L&apos;exportation et l&apos;utilisation de logiciels de chiffrement peuvent être restreintes dans certains pays ; il vous incombe de l&apos;utiliser en toute légalité.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Glissez-déposez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez et collez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Cliquez sur le bouton « Ajouter des fichiers » pour parcourir et ajouter un fichier</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez Sauvegarder les données pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
