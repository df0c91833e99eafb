<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>E&amp;xpresión regular</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Incluir:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>&amp;Títulos</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>C&amp;omentarios</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>U&amp;RL</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>Contraseñ&amp;as</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Incluir subgrupos (recursivo)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Ámbito:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>Este grupo</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca la contraseña actual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduzca la nueva contraseña:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirme la nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Aquí puede escribir una pista que le ayude a recordar su contraseña. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara para recordársela, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;pero lo bastante vaga para que nadie pueda adivinar su contraseña. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Por ejemplo, para la contraseña &amp;quot;Harbour#Light7&amp;quot; la pista podría ser &amp;quot;faro&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Está seguro de que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a hacer esta pregunta.</translation>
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
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Esta no es una dirección válida.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 terminó con el código de salida %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>No existe.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>No hay instalado ningún programa que pueda abrirlo.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Ninguna aplicación pudo abrirlo.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>Usuario / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Página de inicio:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Bloq Mayús activado</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icono:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>teclado virtual</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>EditEntryDlg</name>
    <message>
        <source>Edit Account-</source>
        <translation>Editar cuenta-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>El título no puede estar vacío.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>La contraseña no coincide con la repetida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ya existe una cuenta con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Ya existe una entrada con este nombre. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Propiedades del grupo</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icono:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>Seleccione la unidad flash que desea expulsar:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>No se puede crear el archivo </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>La respuesta es demasiado grande</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Mostrar todas las cajas fuertes]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 no puede escribir en la unidad flash USB. Compruebe que la unidad no está protegida contra escritura y que tiene permiso de escritura en ella. Haga clic en Aceptar para cerrar %1.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>%1 no puede continuar porque se ha extraído la unidad USB utilizada. Haga clic en Aceptar para salir de %1.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>No se encuentra el volumen. Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 necesita una unidad flash USB para funcionar. Inserte una e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Seleccionar un dispositivo</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crear contraseña</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Esta unidad ya contiene una clave o índices de cajas fuertes (%1). No se vuelve a preparar, para que sus cajas fuertes sigan siendo legibles.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Introduzca su contraseña para cargar la clave:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>La aplicación no puede cargar la clave con su contraseña. Inténtelo de nuevo y asegúrese de introducir correctamente su contraseña.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>BLOQ MAYÚS está activado</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Cómo se usa</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Seleccione una bóveda</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>No se puede crear su nueva bóveda aquí.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Introduzca un nombre para su nueva bóveda:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una bóveda con el nombre especificado. Especifique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Seleccione una ubicación para su nueva bóveda:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 no puede crear una carpeta para su nueva bóveda.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>No se puede añadir esta bóveda. Ya existe una bóveda con el mismo nombre.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>No se encontraron bóvedas existentes en la ubicación.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>No es una bóveda. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Realmente desea quitar la bóveda seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una bóveda.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus bóvedas existentes:</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Pista de contraseña</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propiedades de la bóveda</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>No se pudo cargar la bóveda en la nube porque el complemento de nube no es válido. Inténtelo de nuevo o póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>Cargando la bóveda en la nube... espere</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se pudo cargar la bóveda en la nube; puede estar en otro equipo o el archivo original de la bóveda se eliminó manualmente.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>No se pudo cargar la bóveda en la nube porque el complemento de nube no pudo conectarse al servidor en la nube. Inténtelo de nuevo o póngase en contacto con el soporte.</translation>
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
        <translation> (%1% usado)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protección de la bóveda: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Tamaño: %1 bytes</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Tamaño: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Tamaño: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Tamaño: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 elementos)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Esta carpeta pertenece a su unidad flash USB o a una bóveda. Elija otra carpeta para la copia de seguridad.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Esta carpeta contiene otros archivos y no es una copia de seguridad. Elija una carpeta vacía o una copia de seguridad anterior.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>¿Seguro que desea hacer ahora una copia de seguridad de los datos de la bóveda? Haga clic en &quot;Hacer copia ahora&quot; para iniciar el proceso o en Cancelar para volver a la pantalla principal.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Hacer copia ahora  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>La ubicación elegida ya contiene una bóveda o una copia de seguridad de bóveda. ¿Desea sustituirla por una nueva copia? Haga clic en Sí para continuar o en Cancelar para elegir otra ubicación para la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Copia de seguridad - Elija una carpeta de copia de seguridad:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">La copia de seguridad de los datos de la unidad flash ha finalizado. Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>No se pudo completar la copia de seguridad: no se pudo copiar &apos;%1&apos;. Se ha conservado la copia anterior.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opciones</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Introduzca el tiempo límite en minutos:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Introduzca la caducidad de la contraseña en días
(desactivado=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se permiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden añadir archivos aquí.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 ya contiene un archivo con el nombre &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No es posible cifrar el archivo seleccionado. Puede deberse a una limitación del sistema de archivos de la memoria USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>El usuario canceló la operación de copia</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>Error al copiar el archivo. Puede deberse a que la unidad está llena o a una limitación del sistema de archivos.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; no es una carpeta ni un archivo. %1 solo cifra carpetas o archivos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear una carpeta en la ruta indicada.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>¿Desea eliminar por completo los archivos originales de su equipo?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Está a punto de borrar de forma segura los archivos originales de su equipo. No podrá recuperarlos una vez eliminados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se permiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo con el nombre &apos;%1&apos;. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Elija una carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>No se puede guardar el archivo en la carpeta [%1]. Pruebe otra ubicación u otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se han extraído en: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduzca un nombre para la nueva carpeta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre indicado. Especifique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Ha introducido un nombre no válido. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Introduzca el nuevo nombre:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Seguro que desea cambiarle el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre indicado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la bóveda [%1]. También se eliminarán todos los archivos de esta bóveda. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Todos los archivos de esta bóveda se eliminarán de forma permanente. ¿Seguro que desea eliminar esta bóveda?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación de archivo</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>¿Seguro que desea eliminar esta carpeta de forma permanente?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>¿Seguro que desea eliminar este archivo de forma permanente?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>¿Seguro que desea eliminar estos %1 elementos de forma permanente?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>Ha cambiado la contraseña correctamente. Para no perder datos, debería hacer ahora una copia de seguridad de los datos de la unidad flash. Se copiarán todos los datos de su cofre, del administrador de contraseñas y del navegador.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1: unidad flash perdida y recuperación de datos</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Si ha perdido o dañado la unidad flash, puede recuperar sus archivos y contraseñas con la función &amp;quot;Restaurar datos&amp;quot; mediante </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Herramientas =&amp;gt; Restaurar datos</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> en el menú principal</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Evitar la pérdida de datos - Copia de seguridad de la unidad flash</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Haga copias de seguridad periódicas para no perder datos si pierde o daña su unidad flash %1.  Para hacer una copia cifrada de sus datos y contraseñas, haga clic en</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Herramientas =&amp;gt; Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>en el menú principal.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Unidad flash perdida y copias de seguridad</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Copia de seguridad </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> No hacer copia </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha caducado. Se recomienda cambiar la contraseña a menudo para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este archivo ya está abierto o en uso.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>No hay ninguna aplicación predeterminada para abrir el documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Archivos de aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>La restauración reemplazará los datos actuales de la bóveda en su unidad flash USB.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Asegúrese de que su bóveda esté vacía o de haber guardado su contenido.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Elija la copia de seguridad que desea restaurar</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Restaurar datos - Elija una carpeta de copia de seguridad:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Esta carpeta es la carpeta de bóveda de su unidad flash USB. Elija una carpeta de copia de seguridad en su equipo.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>No se encontraron datos. Compruebe la ubicación de la copia de seguridad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>La clave no es válida. Compruebe los datos de la copia de seguridad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Introduzca la contraseña de la bóveda de la copia de seguridad:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>La aplicación no puede cargar la bóveda de la copia de seguridad con su contraseña. Inténtelo de nuevo y asegúrese de introducir la contraseña correctamente.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Si restaura esta copia de seguridad, es posible que no pueda acceder a las bóvedas de su equipo creadas con la bóveda actual de la unidad flash USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;¿Seguro que desea restaurar esta copia de seguridad en la unidad flash USB actual? Si hace clic en Sí, se inicia la restauración. Al terminar pasará a la pantalla de inicio de sesión, donde deberá introducir la contraseña de la copia de seguridad.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;La copia de seguridad seleccionada se creó con otra unidad flash USB. Si la restaura, es posible que no pueda acceder a las bóvedas de su equipo creadas con la bóveda actual de su unidad flash USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;¿Seguro que desea restaurar esta copia de seguridad en la unidad flash USB actual? Si hace clic en Sí, se inicia la restauración. Al terminar pasará a la pantalla de inicio de sesión, donde deberá introducir la contraseña de la copia de seguridad.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">No se pudo completar la restauración: no se pudo copiar &apos;%1&apos;. No se ha eliminado nada de su unidad flash USB.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>No hay suficiente espacio libre en su unidad flash USB para restaurar esta copia de seguridad.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">Copiando archivos...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... espere, por favor</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>La dirección de actualización %1 no está permitida.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>La actualización es demasiado grande.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>La actualización no se recibió completa.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error en la descarga: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>No se pudo actualizar la aplicación.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación aplicará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>El programa de actualización no pudo establecer los permisos.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>No se pudo iniciar el programa de actualización.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>No se pudo completar la restauración: &apos;%1&apos; está dañado. Su unidad flash USB se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>No se pudo completar la restauración: no se pudo leer &apos;%1&apos;. Su unidad flash USB se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>No se pudo completar la restauración: no se pudo escribir &apos;%1&apos;. Su unidad flash USB se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>No se pudo completar la restauración: no se pudo escribir &apos;%1&apos; y algunos archivos no se pudieron devolver a su estado anterior. Vuelva a restaurar la copia de seguridad.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>Ya existe una bóveda con el nombre especificado en esta ubicación. Vuelva a añadirla con Buscar cajas fuertes existentes, o especifique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Una copia de seguridad no puede reemplazar esta misma carpeta. Elija o cree una carpeta dentro de ella.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>No se pudo escribir la copia de seguridad en &apos;%1&apos;. Compruebe que se puede escribir en la carpeta y que tiene suficiente espacio libre. Se ha conservado la copia anterior.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>No se ha extraído nada en [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>No se pudo abrir [%1].

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 no puede escribir en la unidad flash USB. Compruebe que la unidad no está protegida contra escritura y que tiene permiso de escritura en ella.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>La copia de seguridad de los datos de la unidad flash ha finalizado. Se encuentra en la carpeta &apos;%1&apos;. Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>No se pudo completar la copia de seguridad: no se pudo copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>No se pudo escribir la copia de seguridad en &apos;%1&apos;. Compruebe que se puede escribir en la carpeta y que tiene suficiente espacio libre.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>La aplicación se bloqueó mientras se ejecutaba una tarea. La tarea terminó tras el paso en el que estaba; lo que había completado se conserva.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>Descomprimiendo la actualización...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>Las bóvedas &quot;%1&quot; y &quot;%2&quot; tienen el mismo nombre, por lo que una copia de seguridad no puede distinguirlas. Cambie el nombre de una de ellas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>La bóveda &quot;%1&quot; y la bóveda cuyo índice es &quot;%2&quot; necesitan el mismo nombre de archivo en una copia de seguridad, por lo que una copia de seguridad no puede distinguirlas. Cambie el nombre de la bóveda &quot;%1&quot; e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (recuperado %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: su caja fuerte no está abierta.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: no se pudo guardar el índice de su caja fuerte.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, conservado como %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">Las modificaciones que quedaron cuando el programa terminó de forma inesperada no se escribieron sobre sus archivos, que han cambiado desde entonces. Cada modificación se conserva junto a su archivo como un elemento nuevo:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Las modificaciones que quedaron cuando el programa terminó de forma inesperada no se pudieron escribir en sus cajas fuertes. Cada copia modificada se conserva y el próximo inicio de sesión lo intentará de nuevo:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Una modificación de [%1] no se pudo volver a escribir en su caja fuerte antes del bloqueo.
%2
La copia modificada se conserva; el próximo inicio de sesión la escribirá.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Un cambio de [%1] no se pudo volver a escribir en su bóveda y se conserva en su propia copia; el próximo inicio de sesión lo escribirá.
%2
El archivo se abre en una copia nueva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: ya hay una bóveda llamada &quot;%2&quot; en su lista. Cambie el nombre de esa bóveda y vuelva a localizar esta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>No se puede añadir ninguna bóveda de esta ubicación:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>No se ha realizado ninguna copia de seguridad y la carpeta de copias de seguridad se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">No se puede hacer una copia de seguridad de la bóveda &quot;%1&quot;: no se puede leer su índice &apos;%2&apos;. Su archivo &quot;.bak&quot; o una copia de seguridad anterior pueden recuperar la bóveda.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>El índice de estas bóvedas falta o no se puede leer, por lo que se muestran sin su contenido. Sus archivos en la unidad se han dejado tal como están:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>El índice de estas bóvedas faltaba o estaba dañado. Se han leído de su última copia de seguridad (&quot;.bak&quot;) y pueden faltar sus cambios más recientes:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>No se puede guardar el archivo en la carpeta [%1]: se encuentra detrás de un enlace de una unidad, que puede llevar fuera de la unidad. Elija una carpeta real de la unidad o una carpeta de su equipo.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Las ediciones que quedaron al cerrarse el programa inesperadamente no se escribieron sobre sus archivos. Cada edición se conserva junto a su archivo como un elemento nuevo:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 ya no existe; la edición se conserva como %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>No se puede demostrar que %1 no haya cambiado desde que empezó la edición; la edición se conserva como %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 ha cambiado desde que empezó la edición; la edición se conserva como %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; contiene la bóveda &quot;%2&quot;, que ya está en su lista.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>No se puede hacer una copia de seguridad de la bóveda &quot;%1&quot;: ni su índice &apos;%2&apos; ni su archivo &quot;.bak&quot; se pueden leer como de esta bóveda. Una copia de seguridad anterior puede recuperar la bóveda.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>El índice de estas bóvedas faltaba o no se podía leer, por lo que la copia de seguridad las ha tomado de su última copia de seguridad (&quot;.bak&quot;), a la que pueden faltar los cambios más recientes:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda antes del bloqueo.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>No se puede leer el archivo de autorización de la unidad flash USB %1: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>Su contraseña se ha cambiado, pero no se ha podido guardar la fecha del cambio: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>La copia de seguridad no contiene el contenido de estos elementos. Tras la restauración estarían en sus bóvedas sin su contenido y no se podrían abrir:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>¿Desea restaurar esta copia de seguridad de todos modos? Haga clic en Cancelar para dejar su unidad flash USB como está.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>El índice de estas bóvedas faltaba. Se ha vuelto a escribir a partir de las bóvedas tal como están abiertas ahora, y la copia de seguridad las contiene así:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Estas bóvedas no están en la copia de seguridad porque no se ha encontrado su carpeta (puede estar en un disco que no está conectado):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>La copia de seguridad contiene estos elementos sin su contenido porque faltan sus archivos en la carpeta de su bóveda:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda antes del bloqueo. Su archivo ha cambiado desde entonces, por lo que la edición se conserva junto a él como un elemento nuevo:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda ni antes del bloqueo ni en este inicio de sesión.
%2
La copia editada se conserva; se volverá a escribir cuando abra de nuevo el documento o en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda antes del bloqueo.
%2
La copia editada se conservó y este inicio de sesión la ha vuelto a escribir.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">La bóveda &quot;%1&quot; permanece abierta tal como está y se guardará completa la próxima vez que la unidad acepte un guardado.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>La última edición de estos elementos sigue en su copia de trabajo, que su aplicación todavía estaba escribiendo; pasará al elemento por sí sola en cuanto la aplicación termine. Lo que se guarda ahora es el elemento tal como estaba antes de la edición:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Las ediciones que quedaron cuando el programa terminó todavía las estaban escribiendo sus aplicaciones. Cada copia editada se conserva y volverá a su archivo por sí sola en cuanto su aplicación termine:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Una edición de [%1] que su aplicación todavía estaba escribiendo se conserva junto a su archivo como un elemento nuevo, ya que el archivo ha cambiado desde entonces:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda.
%2
La copia editada se conserva; se volverá a escribir cuando abra de nuevo el documento o en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>La copia de seguridad no incluye estas bóvedas porque no se encontró su carpeta cuando se hizo. Permanecen en su lista tal como estaban:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>La última edición de estos elementos sigue en su copia de trabajo, que su aplicación todavía estaba escribiendo; pasará al elemento por sí sola en cuanto la aplicación termine. La copia de seguridad contiene el elemento tal como estaba antes de la edición:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>No se pudieron conservar los cambios de la bóveda &quot;%1&quot; desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>No se pudo volver a escribir una edición de [%1] en su bóveda ni antes del bloqueo ni en este inicio de sesión.
%2
La copia editada se conserva; se volverá a escribir por sí sola en cuanto su aplicación termine de guardar.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>Las ediciones conservadas al bloquear no se escribieron sobre sus archivos, porque los archivos cambiaron desde entonces. Cada edición se conserva junto a su archivo como un elemento nuevo:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>Las ediciones conservadas al bloquear todavía las estaban escribiendo sus aplicaciones. Cada copia editada se conserva y vuelve sola a su archivo cuando su aplicación termina:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Las ediciones conservadas al bloquear no se pudieron escribir en sus bóvedas. Cada copia editada se conserva y el próximo inicio de sesión lo intenta de nuevo:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>Los archivos guardados en la carpeta de un documento abierto se han incorporado a la bóveda junto a él:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>La copia de seguridad contiene una bóveda con el mismo nombre, pero no estas bóvedas tal como están ahora. Permanecen en su lista tal como estaban:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>La bóveda &quot;%1&quot; permanece abierta tal como está. Su guardado se vuelve a intentar cada pocos segundos y al terminar la sesión; se le avisará si sus cambios no se pueden conservar.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>La última vez que el programa terminó, no se pudo guardar la bóveda &quot;%1&quot;. Sus cambios desde el último guardado no se pudieron conservar.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>y %n archivo más en %1</numerusform>
            <numerusform>y %n archivos más en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>y %n archivo más en otras carpetas</numerusform>
            <numerusform>y %n archivos más en otras carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>La carpeta [%1] no responde: puede estar en un recurso compartido de red cuyo servidor ya no está disponible. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>No se pudo volver a escribir una modificación de [%1] en su bóveda antes de que el programa terminara.
%2
Se conservó la copia modificada y este inicio de sesión la ha vuelto a escribir.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>La carpeta %1 no puede entrar en la bóveda: su nombre contiene un carácter que la bóveda no admite (: * ? &quot; &lt; &gt; |). Cambie el nombre de la carpeta y el próximo inicio de sesión la incorporará.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>Se ha retirado la unidad USB.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>No se pudo leer la configuración de la unidad al iniciarse el programa.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>La unidad ya no está o no se puede acceder a ella.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>No se pudo guardar su configuración en la unidad.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Estos archivos originales se eliminaron, pero no se borraron de forma segura: cada uno tiene otro nombre en este equipo o es un enlace, y su contenido sigue ahí:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Estos elementos no se pudieron extraer en [%1]:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Las ediciones y los archivos conservados la última vez que el programa terminó no se pudieron escribir en sus bóvedas. Cada uno se conserva y el próximo inicio de sesión lo intenta de nuevo:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>Las copias de trabajo de estos elementos tenían un segundo nombre en este equipo: cada una se eliminó sin borrarse de forma segura, y su contenido sigue bajo ese nombre:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>El archivo es más grande de lo que permite el sistema de archivos de la unidad.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Estos archivos no se pudieron añadir a [%1]:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Las ediciones conservadas la última vez que el programa terminó no pudieron pasar a sus propios elementos. Cada edición se conserva como un elemento nuevo:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Una edición de [%1] se guardó después de que su elemento saliera de la bóveda. La edición se conserva como un elemento nuevo:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Una edición de [%1] se guardó mientras su bóveda no estaba abierta. La copia editada se conserva y volverá a su bóveda en cuanto la bóveda vuelva a estar abierta.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Una edición de [%1] se guardó después de que su elemento saliera de la bóveda y no se pudo conservar como un elemento nuevo.
%2
La copia editada se conserva; el próximo inicio de sesión lo intenta de nuevo.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>No se pudo volver a escribir en su bóveda una edición de [%1] conservada mientras la bóveda no estaba abierta.
%2
La copia editada se conserva; se volverá a escribir cuando abra de nuevo el documento o en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Una edición de [%1] conservada mientras su bóveda no estaba abierta ya se ha vuelto a escribir en ella.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>No se pudo leer su archivo cifrado.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Estos elementos no se pudieron pegar en [%1]:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Estos elementos no se pudieron mover a [%1]:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>La copia de seguridad no incluye estas bóvedas porque se crearon o se les cambió el nombre después de hacerla. Permanecen en su lista tal como están:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(un elemento cuyo nombre no se pudo leer)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>El archivo de clave de esta unidad flash USB está dañado o no se puede leer, por lo que la unidad no se puede abrir. La causa no es su contraseña. No se ha cambiado nada en la unidad.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>Sus archivos de índice dañados se han apartado como:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>No se intentó: la unidad rechazó un archivo anterior.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>No se pudo leer el archivo cifrado de %1.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>No se intentó: la unidad ya no está.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>No se cambió el nombre de la caja fuerte.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] contiene la caja fuerte abierta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] forma parte de la caja fuerte abierta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Cambiarle el nombre aquí separaría la caja fuerte de sus archivos. Para cambiar el nombre de la caja fuerte, use Edición &gt; Cambiar nombre en el panel de cajas fuertes. Para cambiar el nombre de una carpeta que la contiene, saque primero la caja fuerte de su lista con Archivo &gt; Desconectar caja fuerte y luego vuelva a añadirla con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Moverlo aquí separaría la caja fuerte de sus archivos. Para mover una carpeta que contiene la caja fuerte, saque primero la caja fuerte de su lista con Archivo &gt; Desconectar caja fuerte y luego vuelva a añadirla desde su nuevo lugar con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Eliminarlo aquí separaría la caja fuerte de sus archivos. Para eliminar los archivos de una caja fuerte, saque primero la caja fuerte de su lista con Archivo &gt; Desconectar caja fuerte.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Se ha conservado una edición de [%1]: su elemento está en más de una bóveda abierta (%2), como cuando se ha copiado la carpeta de una bóveda, y la edición no se ha escrito en ninguna de ellas. Desconecte las bóvedas a las que no pertenece y volverá a su elemento.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>Se denegó el acceso a él.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Ya no está en la unidad.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>En su lugar en la unidad hay una carpeta, un enlace u otra cosa que no es un archivo.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>La unidad informó de un error de lectura.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Los elementos de una bóveda en la nube y los de una bóveda en la unidad no pasan de una a otra.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>Su bóveda está cifrada con otro cifrado distinto del de esta.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>Su bóveda pertenece a otra unidad.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Ya no está en su bóveda.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Una carpeta no puede ir dentro de sí misma ni de una carpeta que contenga.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>Su bóveda ya no está en la lista de bóvedas.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] no puede contener un elemento de su tipo.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Los elementos de una bóveda en la nube se pueden mover, pero no copiar.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Está dentro del elemento de su mismo nombre al que reemplazaría.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>La bóveda no lo aceptó.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>La carpeta propia de la unidad %1 ya no contiene la clave de la unidad: se modificó mientras el programa se ejecutaba. Vuelva a colocar en ella el archivo de clave de la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>La carpeta propia de la unidad %1 ya no se encuentra: se le cambió el nombre, se movió o se eliminó mientras el programa se ejecutaba. Contiene la clave de la unidad, su lista de cajas fuertes, sus registros de inicio de sesión y su almacén de contraseñas. Devuélvale su nombre en la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">La caja fuerte &quot;%1&quot; solo se guarda después de que se haya guardado la caja fuerte &quot;%2&quot;, que contiene elementos movidos desde ella.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] contiene la clave de la unidad, su lista de cajas fuertes, sus registros de inicio de sesión y su almacén de contraseñas.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] forma parte de la carpeta propia de la unidad, que contiene la clave de la unidad, su lista de cajas fuertes, sus registros de inicio de sesión y su almacén de contraseñas.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Permanecen donde están mientras el programa se ejecuta, haya o no una caja fuerte abierta: sin ellos, ninguna contraseña abre las cajas fuertes de la unidad.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Para cambiar el nombre de una caja fuerte, use Edición &gt; Cambiar nombre en el panel de cajas fuertes.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Para guardar una copia de ellos en otro lugar, use Herramientas &gt; Copia de seguridad de datos.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Para eliminar una caja fuerte, selecciónela en el panel de cajas fuertes y use Edición &gt; Eliminar.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Los elementos movidos desde ella a otra caja fuerte que no se pudo guardar se conservan en ella.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">La caja fuerte &quot;%1&quot; no se guardó: los elementos movidos desde ella a la caja fuerte &quot;%2&quot;, que no se pudo guardar, se conservan en &quot;%1&quot;. Sus demás cambios desde el último guardado no se pudieron conservar.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">Los elementos movidos desde la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot;, que no se pudo guardar, están de nuevo en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>La caja fuerte &quot;%1&quot; contiene cambios aún no guardados, y su índice en esta ubicación cambió después de que la caja fuerte lo leyera o guardara por última vez: no se ha descartado ninguno de los dos. Vuelva a poner la carpeta de la caja fuerte donde estaba para que sus cambios se guarden allí.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>Su contraseña no se ha cambiado.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>Las carpetas de estas cajas fuertes no se encontraron donde las sitúa su lista, por lo que se muestran sin su contenido:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>El cambio en su lista de cajas fuertes no se pudo guardar en la unidad: el próximo inicio no lo mostrará.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] contiene la caja fuerte &quot;%2&quot; de su lista.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] forma parte de la caja fuerte &quot;%2&quot; de su lista.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Quitarlo separaría la caja fuerte de sus archivos.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>Su copia está en la caja fuerte; el original se queda aquí.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Sobrescribirlo separaría la caja fuerte de sus archivos. Para reemplazar los archivos de una caja fuerte, saque primero la caja fuerte de su lista con Archivo &gt; Desconectar caja fuerte.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Para recuperar los archivos propios de la unidad desde una copia de seguridad, use Herramientas &gt; Restaurar datos.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Estos se dejaron como estaban:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>Los elementos se quedaron donde estaban: no se pudo guardar la caja fuerte &quot;%1&quot;, a la que iban a moverse.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>Primero hay que guardar la caja fuerte &quot;%1&quot;: su disco no ha aceptado sus últimos cambios.%2
Libere espacio en su disco, o vuelva a poner su disco o carpeta en su sitio; el guardado se vuelve a intentar en unos segundos. Después mueva los elementos de nuevo.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Cuando el programa terminó la última vez, se interrumpió un traslado de elementos de la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot;. Se ha completado: estos elementos están ahora solo en &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Cuando el programa terminó la última vez, se interrumpió un traslado de elementos de la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot; antes de guardar &quot;%2&quot;. Estos elementos se quedaron en &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Cuando el programa terminó la última vez, se interrumpió un traslado de elementos de la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot;, y no se puede saber cuál de sus copias está completa. Estos elementos pueden estar en ambas cajas fuertes: revise cada copia, conserve la que quiera y elimine la otra:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Cuando el programa terminó la última vez, se estaban trasladando elementos entre cajas fuertes, y el registro de la unidad de ese traslado no se pudo leer; se ha apartado en la unidad. Los elementos trasladados entonces pueden estar en ambas cajas fuertes: conserve la copia que quiera y elimine la otra.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] contiene la caja fuerte &quot;%2&quot; de la unidad flash USB %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] forma parte de la caja fuerte &quot;%2&quot; de la unidad flash USB %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Cambiarle el nombre aquí separaría la caja fuerte de sus archivos.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Moverlo aquí separaría la caja fuerte de sus archivos.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Eliminarlo aquí separaría la caja fuerte de sus archivos.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>Sobrescribirlo separaría la caja fuerte de sus archivos.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Para cambiar los archivos de esa caja fuerte, añádala primero a su lista con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Para cambiar los archivos de esa caja fuerte, inicie el programa desde esa unidad e inicie sesión allí.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>El índice de la caja fuerte &quot;%1&quot; había desaparecido de su carpeta. Se ha vuelto a escribir a partir de la caja fuerte tal como la tenía abierta el programa.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>El índice de la caja fuerte &quot;%1&quot; había desaparecido de su carpeta y no se ha podido volver a escribir.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>La carpeta propia de la unidad %1 no contiene la clave de la unidad: ya faltaba cuando se inició el programa. Vuelva a colocar en ella el archivo de clave de la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>No se intentó: la carpeta de la caja fuerte ya no está.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>No se intentó: la carpeta de la caja fuerte rechazó un archivo anterior.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>El archivo &apos;%1&apos; ya existe. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>La carpeta &apos;%1&apos; ya existe. ¿Desea reemplazar la carpeta existente?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Una modificación de [%1] no se pudo volver a escribir en su caja fuerte antes de que la caja fuerte saliera de la sesión.
%2
La copia modificada se conserva y volverá a su caja fuerte en cuanto la caja fuerte vuelva a estar abierta.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>La carpeta de la caja fuerte ya no está o no se puede acceder a ella.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>El traslado incluye más elementos de los que admite su registro en la unidad: muévalos en grupos más pequeños.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Libere espacio en la unidad: elimine de ella los elementos o archivos que ya no necesite y después mueva los elementos de nuevo.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Vuelva a conectar la unidad y después mueva los elementos de nuevo.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Libere espacio en la unidad o vuelva a permitir la escritura en ella, y después mueva los elementos de nuevo.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>Los elementos se quedaron donde estaban: su traslado entre dos cajas fuertes no se pudo registrar antes en la unidad, así que no se inició.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Ya no está en la carpeta de la caja fuerte.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>En su lugar en la carpeta de la caja fuerte hay una carpeta, un enlace u otra cosa que no es un archivo.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>El disco informó de un error de lectura.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>Ya se pudo guardar la caja fuerte &quot;%1&quot;: estos elementos, trasladados desde ella a la caja fuerte &quot;%2&quot;, se quitaron de ella y ahora están solo en &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Se quitarán de &quot;%1&quot; en cuanto se pueda guardar; hasta entonces, use las copias de &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Estos elementos se trasladaron de la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot;, pero &quot;%1&quot; no se pudo guardar sin ellos: están en ambas cajas fuertes en el disco.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>El próximo inicio de sesión los quitará de &quot;%1&quot; si entonces se puede guardar, o se lo volverá a avisar:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>La caja fuerte &quot;%1&quot; no se desconectó.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] contiene la clave, la lista de cajas fuertes, los registros de inicio de sesión y el almacén de contraseñas de la unidad flash USB %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] forma parte de la carpeta propia de la unidad flash USB %2, que contiene su clave, su lista de cajas fuertes, sus registros de inicio de sesión y su almacén de contraseñas.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Para cambiarlos, inicie el programa desde esa unidad e inicie sesión allí.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] cambió desde que se añadió: se conserva.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] está abierto en otra aplicación, que quizá aún lo esté guardando: se conserva.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Eliminando elementos...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>Los elementos se quedaron donde estaban: el programa no pudo anotar su traslado entre dos cajas fuertes, así que no se inició. Es un fallo del programa, no de la unidad; no se cambió nada. Bloquee el programa con Archivo &gt; Bloquear, vuelva a iniciar sesión y mueva de nuevo los elementos.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>No se terminó un traslado de estos elementos de la caja fuerte &quot;%1&quot; a la caja fuerte &quot;%2&quot;, y &quot;%3&quot; se ha quitado desde entonces de su lista de cajas fuertes: puede que aún tenga copias de ellos en el disco. Están en &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; se ha quitado de su lista de cajas fuertes y puede que aún tenga copias de ellos en el disco; el próximo inicio de sesión se lo volverá a indicar:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>No se pudo iniciar la sesión: se abrió la clave de la unidad, pero el programa no la conserva. Es un fallo del programa, no de su contraseña ni de la unidad. Vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>BLOQ MAYÚS está activado</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mi caja fuerte</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivo(s)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva caja fuerte</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar caja fuerte</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Copia de seguridad de su clave</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Cajas fuertes</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestor de contraseñas</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Descargar la guía del usuario</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Tutoriales en línea</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Obtener asistencia en línea</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Guardar archivo(s) en...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Buscar cajas fuertes existentes</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Establecer tiempo de espera</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Establecer antigüedad máxima de la contraseña</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a la carpeta...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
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
        <source>Compressed Size</source>
        <translation>Tamaño comprimido</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>El nombre del elemento actual no es válido.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>No se puede escribir el archivo %1 en la ubicación %2. Compruebe que el dispositivo no está protegido contra escritura</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Archivo comprimido no válido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>No se puede cargar la caja fuerte desde el archivo</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Ruta principal no válida en el archivo comprimido.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nombre de clase no válido en el archivo comprimido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Añadir una caja fuerte aquí</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Añadir un archivo o crear una carpeta aquí</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unidad flash USB</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>No se puede cargar la caja fuerte en la nube desde el archivo </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se pudo cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original de la caja fuerte se haya eliminado manualmente.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Ha introducido un nombre no válido. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>Falta el complemento de bóveda en la nube. Descárguelo en la carpeta &apos;plugins&apos; e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>La aplicación no puede añadir más archivos porque el disco de la bóveda está lleno.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>no puede quitar</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Este archivo es de solo lectura o está bloqueado por otra aplicación.

Pulse &apos;Reintentar&apos; para intentar quitarlo, &apos;Omitir&apos; para continuar o &apos;Cancelar&apos; para dejar de quitar archivos.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Descifrando elemento...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>Copiando archivos...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copiar carpeta...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>Eliminando archivo...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>No se pudo mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>No se pudo copiar</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Esta carpeta no responde.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">No se puede crear esa carpeta.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">Lo que hay con ese nombre no es una carpeta.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Esa carpeta pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">Es un enlace que pertenece a otro usuario o que lleva a la carpeta de otro usuario.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">Es un enlace que no lleva a ninguna carpeta: puede que el disco al que lleva no esté conectado.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">Otros usuarios podrían leer esa carpeta: su disco no guarda propietarios ni permisos de acceso.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 guarda sus archivos privados en la carpeta &quot;%2&quot; y no puede usarla. %3

Haga que &quot;%2&quot; sea una carpeta suya, o un enlace suyo a una carpeta suya en un disco conectado, y vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 no puede tomar su bloqueo de inicio &quot;%2&quot;, que impide que dos copias de %1 se ejecuten a la vez: %3

Compruebe que puede escribir en la carpeta &quot;%4&quot; y vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>No puede escribir en la carpeta «%1». Para solucionarlo, concédase permiso de escritura en ella, por ejemplo en un terminal:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>Lo que hay en «%1» no es una carpeta. Para solucionarlo, muévalo a otro lugar (puede ser suyo) para que la carpeta pueda crearse allí.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>La carpeta «%1» pertenece al usuario %2, no a usted (%3). Para solucionarlo, recupere su propiedad, por ejemplo en un terminal:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>La carpeta «%1» pertenece al usuario %2, no a usted (%3). Para solucionarlo, asigne a XDG_CACHE_HOME una carpeta suya o déjela sin definir.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>El enlace «%1» pertenece al usuario %2, no a usted. Para solucionarlo, elimine ese enlace o cree allí un enlace propio que lleve a una carpeta suya.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>Su enlace lleva a la carpeta «%1», que pertenece al usuario %2, no a usted. Para solucionarlo, haga que el enlace «%3» lleve a una carpeta suya o elimínelo.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">El enlace «%1» no lleva a ninguna carpeta: puede que el disco al que lleva no esté conectado o que sus enlaces formen un círculo. Para solucionarlo, conecte ese disco o elimine el enlace para que se cree una carpeta nueva.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>La carpeta «%1» está en un disco que no guarda propietarios ni permisos de acceso: otros usuarios podrían leerla. Para solucionarlo, haga que «%2» lleve a una carpeta de un disco que sí los guarde, o elimine el enlace.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>No se conoce su carpeta personal: HOME no está definida y la base de datos de usuarios no indica ninguna para usted. Para solucionarlo, asigne a HOME su carpeta personal.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 guarda sus archivos privados en la carpeta «%2» y no puede usarla.

%3

Después, vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>No se pudo crear una carpeta en «%1»: %2. Para solucionarlo, haga revisar el disco que la contiene o asigne a XDG_CACHE_HOME una carpeta suya en otro disco.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>El enlace «%1» no lleva a ninguna carpeta: él y los enlaces a los que lleva forman un círculo. Para solucionarlo, elimine el enlace para que se cree una carpeta nueva.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>El enlace «%1» no lleva a ninguna carpeta: «%2», adonde lleva, no existe. Puede que el disco en el que se encuentra no esté conectado. Para solucionarlo, conecte ese disco o elimine el enlace para que se cree una carpeta nueva.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>El disco que contiene «%1» está lleno: no cabe en él ni una carpeta ni un archivo vacíos. Para solucionarlo, libere espacio en el disco «%2», por ejemplo eliminando o moviendo archivos que ya no necesite.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>El disco que contiene «%1» no admite escritura: está montado como de solo lectura. Para solucionarlo, monte el disco «%2» con permiso de escritura o asigne a XDG_CACHE_HOME una carpeta suya en un disco que admita escritura.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>La unidad o la carpeta que contiene este archivo ya no está. Lo que se empezó de su borrado se terminará cuando vuelva la unidad.

Pulse &apos;Reintentar&apos; para intentar quitarlo, &apos;Omitir&apos; para continuar o &apos;Cancelar&apos; para dejar de quitar archivos.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>Terminando %n traslado de elementos entre cajas fuertes que se interrumpió...</numerusform>
            <numerusform>Terminando %n traslados de elementos entre cajas fuertes que se interrumpieron...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Tiempo límite de la contraseña</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo límite en minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tiempo límite desactivado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC de 512 bits</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmación al eliminar archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Cuadro de diálogo</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Espere a que finalice la copia de seguridad antes de salir o de expulsar la unidad flash. Según la cantidad de datos que tenga guardados en su caja fuerte, la copia de seguridad puede tardar unos minutos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>No se pudo abrir el archivo para escribir.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Error inesperado: el desplazamiento está fuera de rango.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ya existe una cuenta con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Ya existe un grupo con este nombre. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 no pudo importar los datos de [row(%1), column(%2)] del archivo CSV. Pulse Ignorar para continuar o Cancelar para detener la importación.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 no pudo importar el grupo con el nombre [%1]. Ya existe un grupo con este nombre. Pulse Ignorar para continuar o Cancelar para detener la importación.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 no pudo importar el grupo con el nombre [%1]. Ya existe un grupo con este nombre. Pulse Ignorar para continuar o Cancelar para detener la importación.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 no pudo importar la cuenta con el nombre [%1]. Ya existe una cuenta con este nombre. Pulse Ignorar para continuar o Cancelar para detener la importación.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Administrador de contraseñas</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Barra de herramientas de contraseñas</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nueva cuenta</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Editar cuenta</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiar contraseña</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Exportar cuentas a CSV (cifrado)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Exportar cuentas a CSV (texto sin formato)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Importar cuentas desde CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Importar cuentas desde LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Importar cuentas desde 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">No se pueden cargar las contraseñas del archivo </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Administrador de contraseñas</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Eliminar cuentas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Grupo: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Título: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>El nombre del grupo no puede estar vacío.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Ya existe un grupo con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Ya existe una cuenta con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>No se puede guardar este archivo. Pruebe otra ubicación u otro nombre de archivo.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>Se canceló la exportación. [%1] contiene solo las cuentas exportadas antes de cancelar.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Todas las cuentas se exportaron a [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Se importaron todas las cuentas.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>No se puede abrir el archivo. Seleccione otro archivo.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>Importando datos...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>El formato del archivo no es válido. Actualice este archivo o seleccione otro.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Texto delimitado (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Ya existe una cuenta con el nombre [%1]. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>La dirección [%1] no se abrió: desde una cuenta solo se abren direcciones web (http, https, ftp).</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>La base de datos de contraseñas [%1] está dañada y no se puede leer. Se ha dejado tal como estaba. «Restaurar datos» (en el menú Herramientas) puede recuperar la copia de su última copia de seguridad.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>No se importó ninguna cuenta.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Cuentas importadas: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Cuentas importadas: %L1
Cuentas reemplazadas: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>No se pudieron conservar estos cambios en sus contraseñas.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>Se conservan en memoria y se vuelve a intentar guardarlos cada pocos segundos; el Administrador de contraseñas los muestra.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>Los últimos cambios en sus contraseñas</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Permanecen en esta ventana y se vuelve a intentar guardarlos cada pocos segundos. Si cierra la ventana antes de que se guarden, se le preguntará primero.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>La unidad rechazó la escritura.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>La unidad está llena.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>La unidad está protegida contra escritura.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>La unidad ya no está o no se puede acceder a ella.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>La unidad rechazó la escritura: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>El Administrador de contraseñas no pudo guardar estos cambios en la unidad:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Mantenga la ventana abierta para que se vuelva a intentar guardarlos, o ciérrela y descártelos.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Mantener la ventana abierta</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>Los grupos y cuentas movidos</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>El nuevo grupo «%1»</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>Los cambios en el grupo «%1»</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>La eliminación del grupo «%1»</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>La nueva cuenta «%1»</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>Los cambios en la cuenta «%1»</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>La eliminación de la cuenta «%1»</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>La eliminación de %n cuenta</numerusform>
            <numerusform>La eliminación de %n cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>Las cuentas importadas</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>Los cambios de contraseñas que la unidad rechazó antes de que el programa terminara por última vez ya están guardados en la unidad:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>La unidad que ahora ocupa su lugar no es aquella de la que se leyeron estas contraseñas, o sus contraseñas se cambiaron en otro lugar desde entonces: no se escribió nada encima.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>Se conservan cifrados en este equipo y se guardarán en la unidad en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>No se pudieron leer los cambios de contraseñas conservados en este equipo para esta unidad: es posible que la unidad se haya vuelto a configurar o se haya restaurado desde la copia de seguridad de otra unidad desde que se conservaron, o que su copia esté dañada. No se escribió nada de ellos en la unidad, y su copia se conserva aparte en este equipo.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>Los cambios de contraseñas que la unidad rechazó antes ya están guardados en la unidad:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>No se pudieron leer las contraseñas de la unidad en este momento, por lo que no se escribió nada encima.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>La clave de la unidad no es la misma con la que se leyeron estas contraseñas, o no se pudo comprobar: puede que la unidad se haya configurado de nuevo o que se haya restaurado en ella la copia de seguridad de otra unidad. No se escribió nada en la unidad.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>Se guardan aparte en este equipo, cifrados, y no se vuelven a intentar.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (un enlace que lleva a «%2»)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (una carpeta)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (un FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (ni un archivo ni una carpeta)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>Donde se conservan en este equipo los cambios de contraseñas de esta unidad había algo que el programa no escribió. No se leyó ni se siguió, no se escribió nada de ello en la unidad y se apartó tal como estaba:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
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
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Elija la copia de seguridad que desea restaurar:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Seleccionar ubicación manualmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Seleccione un dispositivo:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Añadir bóveda existente</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Seleccione la carpeta donde está guardada la bóveda:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Añadir bóveda existente</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Seleccione un archivo de bóveda:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Aquí puede escribir una pista que le ayude a recordar su contraseña. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara para recordársela, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;pero lo bastante vaga para que nadie pueda adivinar su contraseña. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Por ejemplo, para la contraseña &amp;quot;Harbour#Light7&amp;quot; la pista podría ser &amp;quot;faro&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Tarnwell - New Version Available</source>
        <translation type="vanished">Tarnwell - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nueva versión disponible</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">¿Con qué frecuencia debe Tarnwell buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar ahora</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gracias por usar %1&lt;/p&gt;&lt;p&gt;Está usando &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. En este momento no hay actualizaciones disponibles.&lt;/p&gt;Vuelva a intentarlo más tarde.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>No se ha podido conectar con el servicio de actualizaciones. Compruebe la conexión de red e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>¿Con qué frecuencia debe %1 buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Tranquilidad en el mundo digital de hoy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Ahora dispone de la tecnología de cifrado más reciente para &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;guardar sus archivos de forma segura&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Si pierde su unidad flash USB Vennox o cae en malas manos, nadie podrá acceder a sus documentos privados o personales, fotos u otros archivos.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Además, puede hacer en cualquier momento una copia de seguridad de sus valiosos datos con la utilidad de copia de seguridad incluida.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto sin ocultar</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Seleccione una carpeta de destino.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para escritura
Error: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>No se pudo cifrar el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>No se pudo descifrar el archivo %1.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura
Error: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>No se puede escribir el archivo %1
Error: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>No se puede copiar el archivo %1 porque contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>No se pudo descifrar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Esta carpeta no responde: puede estar en un recurso compartido de red cuyo servidor ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Error de la vigilancia de archivos</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>Su bóveda no está abierta.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>La copia todavía se estaba escribiendo.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>La copia editada ya no existe o ya no es un archivo; el elemento conserva lo último que recibió.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>No se ha podido volver a encontrar su elemento en su bóveda.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Una tarea todavía estaba modificando su bóveda.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>La unidad está llena.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>La unidad está protegida contra escritura.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>La unidad ha rechazado la escritura: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>No se pudo volver a escribir su edición de [%1] en su bóveda.
%2
La edición se conserva en su copia y se escribirá en cuanto la unidad la acepte.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>No se pudo volver a escribir su edición de [%1] en su bóveda.
%2
La edición se conserva en su copia.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>Su elemento ya no está en su bóveda.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>La unidad o la carpeta de la bóveda ya no está.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>Su elemento está en más de una bóveda abierta (%1), como cuando se ha copiado la carpeta de una bóveda; no se ha escrito en ninguna de ellas.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>La carpeta de la caja fuerte ya no está donde estaba: puede que se le haya cambiado el nombre o que se haya movido.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>No se pudo volver a escribir su edición de [%1] en su caja fuerte.
%2
La edición se conserva en su copia. Se escribirá en cuanto la carpeta de la caja fuerte vuelva a estar donde estaba, o en cuanto añada la caja fuerte en su nuevo lugar con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>El disco que contiene la carpeta de la caja fuerte está lleno.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>La carpeta de la caja fuerte está protegida contra escritura.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>La carpeta de la caja fuerte rechazó la escritura: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>No se pudo volver a escribir su edición de [%1] en su caja fuerte.
%2
La edición se conserva en su copia y se escribirá en cuanto la carpeta de la caja fuerte la acepte.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>No se permite añadir una caja fuerte dentro de una carpeta.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Ha introducido un nombre no válido. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tiempo estimado para finalizar: 0.00 minutos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tiempo estimado para finalizar:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>La carpeta de la bóveda ya no es la misma de la que se leyó (puede haber otro disco en su lugar): no se escribió nada allí.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>No se encuentra la carpeta de la bóveda: es posible que se haya retirado su disco.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>No se encontró su carpeta en esta unidad. Si se movió o se le cambió el nombre, vuelva a añadirla con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>Se interrumpió el cambio de nombre de esta caja fuerte y no se puede saber cuál de sus archivos de índice es el más reciente. No se abrió nada más antiguo en su lugar; sus archivos permanecen en la unidad tal como están.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>No se encontró su archivo de índice en esta unidad. Si se movió o se le cambió el nombre, vuelva a añadirla con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>Se interrumpió el cambio de nombre de esta caja fuerte y no se puede saber cuál de sus archivos de índice es el más reciente. No se abrió nada más antiguo en su lugar; sus archivos permanecen en el equipo tal como están.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>No se encontró su carpeta en este equipo. Si se movió o se le cambió el nombre, vuelva a añadirla con Archivo &gt; Buscar cajas fuertes existentes.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Equipos de sincronización:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Lista de carpetas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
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
        <translation>Diálogo</translation>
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
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto los términos de la licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Unidad flash USB Vennox: contrato de licencia de usuario final&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Lea este contrato antes de usar el software suministrado en esta unidad flash USB Vennox. Al marcar la casilla de abajo, acepta estas condiciones. Si no las acepta, cierre esta ventana y no use el software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licencia.&lt;/b&gt; Puede usar el software en cualquier equipo al que conecte esta unidad, para sus propios fines personales o empresariales internos. No puede vender, alquilar ni prestar el software, ni desmontarlo para averiguar cómo funciona, salvo en la medida en que la ley lo permita a pesar de este contrato.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Sus datos.&lt;/b&gt; El software cifra los archivos que guarda en sus cajas fuertes con una clave protegida por su contraseña. Nadie, ni siquiera Vennox, puede recuperar sus archivos si olvida su contraseña o pierde la unidad y su copia de seguridad. Guarde su contraseña en un lugar seguro y haga copias de seguridad con regularidad.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Sin garantía.&lt;/b&gt; El software se suministra tal cual. En la medida en que la ley lo permita, Vennox no garantiza que esté libre de errores ni que sea adecuado para un fin concreto, y no responde de ninguna pérdida de datos, beneficios o negocio derivada de su uso.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Actualizaciones.&lt;/b&gt; El software puede buscar versiones más recientes. Toda actualización que instale queda cubierta por este contrato, salvo que incluya sus propias condiciones.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Finalización.&lt;/b&gt; Esta licencia finaliza si incumple sus condiciones. En ese caso, debe dejar de usar el software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: condiciones del software&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane se suministra a Vennox para su uso con sus unidades flash USB. Su uso se rige por el contrato anterior. Los creadores de Vennox Veltrane no asumen ante usted ninguna responsabilidad más allá de lo que dispone dicho contrato, y el software sigue siendo de su propiedad. La exportación y el uso de software de cifrado pueden estar restringidos en algunos países; usted es responsable de usarlo legalmente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre y suelte archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Haga clic en el botón «Añadir archivo(s)» para buscar y añadir un archivo</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use Copia de seguridad de datos para proteger sus datos frente a pérdidas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
