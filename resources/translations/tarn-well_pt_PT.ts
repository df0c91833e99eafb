<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença de software</translation>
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
        <translation>Pesquisa avançada</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Procurar:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>E&amp;xpressão regular</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>&amp;Maiúsculas/minúsculas</translation>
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
        <translation>&amp;Utilizadores</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>C&amp;omentários</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>U&amp;RLs</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>Palavras-&amp;passe</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>Incluir subgrupos (recursivo)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>Âmbito:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos os grupos</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a palavra-passe atual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirme a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Escolha uma palavra ou expressão suficientemente clara para o fazer lembrar, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;mas suficientemente vaga para que ninguém adivinhe a sua palavra-passe. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Por exemplo, para a palavra-passe &amp;quot;Harbour#Light7&amp;quot; a sugestão poderia ser &amp;quot;farol&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Segurança da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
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
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>Este não é um endereço válido.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 parou inesperadamente.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 terminou com o código de saída %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Não existe.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>Não está instalado nenhum programa capaz de o abrir.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>Nenhuma aplicação conseguiu abri-lo.</translation>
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
        <translation>Utilizador / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / Página de login:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock está ativado</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Ícone:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>teclado virtual</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>Repetir palavra-passe:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustez:</translation>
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
        <translation>Editar conta-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>O título não pode estar vazio.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>A palavra-passe não corresponde à repetida. Tente novamente.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Já existe uma conta com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>Já existe uma entrada com este nome. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>Propriedades do grupo</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Ícone:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Selecione a pen USB a ejetar:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>Não é possível criar o ficheiro </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Esgotou-se o tempo de ligação ao servidor remoto</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>A resposta é demasiado grande</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[Mostrar todos os cofres]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>O %1 não consegue gravar na pen USB. Verifique se a pen não está protegida contra escrita e se tem permissão de escrita nesta unidade. Clique em OK para fechar o %1.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>O %1 não pode continuar porque a pen USB utilizada foi removida. Clique em OK para sair do %1.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>Volume não encontrado. Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>O %1 necessita de uma pen USB para funcionar. Insira uma e tente novamente.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - Selecionar um dispositivo</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Criar palavra-passe</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>Esta unidade já contém uma chave ou índices de cofres (%1). Não é preparada novamente, para que os seus cofres continuem legíveis.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível gravar a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>Introduza a sua palavra-passe para carregar a chave:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>A aplicação não consegue carregar a chave com a sua palavra-passe. Tente novamente e certifique-se de que introduz corretamente a palavra-passe.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>A tecla CAPS LOCK está ativada</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Como utilizar</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - Selecione um cofre</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>Não é possível criar o seu novo cofre aqui.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>Introduza um nome para o seu novo cofre:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome especificado. Especifique outro nome e tente novamente.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>Selecione uma localização para o seu novo cofre:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>O %1 não consegue criar uma pasta para o seu novo cofre.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>Não é possível adicionar este cofre. Já existe um cofre com o mesmo nome.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>Não foram encontrados cofres existentes na localização.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>Não é um cofre. Tente novamente.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Pretende mesmo remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta do(s) seu(s) cofre(s) existente(s):</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Dica da palavra-passe</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriedades do cofre</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>Não foi possível carregar o cofre na nuvem porque o plug-in da nuvem é inválido. Tente novamente ou contacte o suporte.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>A carregar o cofre na nuvem... aguarde</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar o cofre na nuvem; pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>Não foi possível carregar o cofre na nuvem porque o plug-in da nuvem não conseguiu ligar-se ao servidor da nuvem. Tente novamente ou contacte o suporte.</translation>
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
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Proteção do cofre: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Tamanho: %1 bytes</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>Tamanho: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>Tamanho: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>Tamanho: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 itens)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>Esta pasta pertence à sua unidade flash USB ou a um cofre. Escolha outra pasta para a cópia de segurança.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>Esta pasta contém outros ficheiros e não é uma cópia de segurança. Escolha uma pasta vazia ou uma cópia de segurança anterior.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>Tem a certeza de que pretende fazer agora a cópia de segurança dos dados do cofre? Clique em &quot;Fazer cópia agora&quot; para iniciar ou em Cancelar para voltar ao ecrã principal.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  Fazer cópia agora  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>A localização escolhida já contém um cofre ou uma cópia de segurança de cofre. Pretende substituí-la por uma nova cópia? Clique em Sim para continuar ou em Cancelar para escolher outra localização para a cópia.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>Cópia de segurança - Escolha uma pasta de cópia de segurança:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">A cópia de segurança dos dados da unidade flash foi concluída. Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>Não foi possível concluir a cópia de segurança: não foi possível copiar &apos;%1&apos;. A cópia anterior foi mantida.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opções</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>Introduza o tempo limite em minutos:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>Introduza a expiração da palavra-passe em dias
(desativado=0):</translation>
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
        <translation>O nome de ficheiro %1 contém caracteres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 já contém um ficheiro com o nome &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Isto pode dever-se a uma limitação do sistema de ficheiros da unidade USB ou a unidade está cheia.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>A operação de cópia foi cancelada pelo utilizador</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>A cópia do ficheiro falhou. A unidade pode estar cheia ou o sistema de ficheiros impõe um limite.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; não é uma pasta nem um ficheiro. O %1 só encripta pastas ou ficheiros. Tente novamente.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>O %1 não consegue criar uma pasta no caminho indicado.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Pretende remover completamente o(s) ficheiro(s) original(is) do computador?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Está prestes a apagar de forma segura o(s) ficheiro(s) original(is) do computador. Depois de removidos, não será possível recuperá-los. Pretende continuar?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém caracteres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro com o nome &apos;%1&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>Escolha uma pasta para onde extrair os ficheiros:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>Não é possível guardar o ficheiro na pasta [%1]. Experimente outra localização ou outro nome de ficheiro.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduza um nome para a nova pasta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome indicado. Indique outro nome de pasta e tente novamente.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Introduziu um nome inválido. Tente novamente.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Pretende mesmo remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>Introduza o novo nome:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome indicado. Tente novamente.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Escolheu eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>Todos os ficheiros deste cofre serão removidos permanentemente. Tem a certeza de que pretende eliminar este cofre?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Pretende mesmo eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação de ficheiro</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente esta pasta?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente este ficheiro?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente estes %1 itens?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>Alteração da palavra-passe</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>Alterou a palavra-passe com êxito. Para não perder dados, deve fazer agora uma cópia de segurança dos dados da unidade flash. Será feita uma cópia de todos os dados do cofre, do gestor de palavras-passe e do navegador.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1: unidade flash perdida e recuperação de dados</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>Se perdeu ou danificou a unidade flash, pode recuperar os ficheiros e palavras-passe com a função &amp;quot;Restaurar dados&amp;quot; através de </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>Ferramentas =&amp;gt; Restaurar dados</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> no menu principal</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>Evitar a perda de dados - Cópia de segurança da unidade flash</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>Faça cópias de segurança regulares para não perder dados em caso de perda ou dano da unidade flash %1.  Para fazer uma cópia encriptada dos dados e palavras-passe, clique em</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>Ferramentas =&amp;gt; Cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>no menu principal.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>Unidade flash perdida e cópias de segurança</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> Cópia de segurança </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> Não fazer cópia </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida é inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A palavra-passe do %1 expirou. Recomenda-se alterar a palavra-passe com frequência para garantir o máximo nível de segurança. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este ficheiro já está aberto ou em utilização.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Não existe nenhuma aplicação predefinida para abrir o documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Ficheiros de aplicações (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>O restauro substituirá os dados atuais do cofre na sua pen USB.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>Certifique-se de que o cofre está vazio ou de que guardou o seu conteúdo.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- Escolha a cópia de segurança a restaurar</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>Restaurar dados - Escolha uma pasta de cópia de segurança:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>Esta pasta é a pasta do cofre da sua pen USB. Escolha uma pasta de cópia de segurança no seu computador.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>Dados não encontrados. Verifique a localização da cópia de segurança e tente novamente.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>A chave é inválida. Verifique os dados da cópia de segurança e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>Introduza a palavra-passe do cofre da cópia de segurança:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>A aplicação não consegue carregar o cofre da cópia de segurança com a sua palavra-passe. Tente novamente e certifique-se de que a introduz corretamente.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Se restaurar esta cópia de segurança, poderá deixar de ter acesso aos cofres no seu computador criados com o cofre atual da pen USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Tem a certeza de que pretende restaurar esta cópia de segurança na pen USB atual? Se clicar em Sim, o restauro começa. No fim, será levado para o ecrã de início de sessão, onde terá de introduzir a palavra-passe da cópia de segurança.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;A cópia de segurança selecionada foi criada com outra pen USB. Se a restaurar, poderá deixar de ter acesso aos cofres no seu computador criados com o cofre atual da sua pen USB.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Tem a certeza de que pretende restaurar esta cópia de segurança na pen USB atual? Se clicar em Sim, o restauro começa. No fim, será levado para o ecrã de início de sessão, onde terá de introduzir a palavra-passe da cópia de segurança.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">Não foi possível concluir o restauro: não foi possível copiar &apos;%1&apos;. Nada foi removido da sua pen USB.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>Não há espaço livre suficiente na sua pen USB para restaurar esta cópia de segurança.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">A copiar ficheiros...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuração de atualizações</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>O endereço de atualização %1 não é permitido.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>A atualização é demasiado grande.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Demasiados redirecionamentos.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>A atualização não foi recebida na totalidade.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>A transferência falhou: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Não foi possível atualizar a aplicação.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação vai agora aplicar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>O programa de atualização não conseguiu definir as permissões.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Não foi possível iniciar o programa de atualização.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>Não foi possível concluir o restauro: &apos;%1&apos; está danificado. A sua pen USB ficou como estava.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>Não foi possível concluir o restauro: não foi possível ler &apos;%1&apos;. A sua pen USB ficou como estava.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>Não foi possível concluir o restauro: não foi possível escrever &apos;%1&apos;. A sua pen USB ficou como estava.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>Não foi possível concluir o restauro: não foi possível escrever &apos;%1&apos; e alguns ficheiros não puderam ser repostos como estavam. Restaure novamente a cópia de segurança.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome especificado nesta localização. Volte a adicioná-lo com Localizar cofres existentes, ou especifique outro nome e tente novamente.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>Uma cópia de segurança não pode substituir esta própria pasta. Escolha ou crie uma pasta dentro dela.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>Não foi possível escrever a cópia de segurança em &apos;%1&apos;. Verifique se é possível escrever na pasta e se tem espaço livre suficiente. A cópia anterior foi mantida.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>Nada foi extraído para [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>Não foi possível abrir [%1].

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>O %1 não consegue gravar na pen USB. Verifique se a pen não está protegida contra escrita e se tem permissão de escrita nesta unidade.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>A cópia de segurança dos dados da unidade flash foi concluída. Encontra-se na pasta &apos;%1&apos;. Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>Não foi possível concluir a cópia de segurança: não foi possível copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>Não foi possível escrever a cópia de segurança em &apos;%1&apos;. Verifique se é possível escrever na pasta e se tem espaço livre suficiente.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>A aplicação foi bloqueada enquanto uma tarefa estava em curso. A tarefa terminou após o passo em que estava; o que tinha concluído é mantido.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>A descompactar a atualização...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>Os cofres &quot;%1&quot; e &quot;%2&quot; têm o mesmo nome, pelo que uma cópia de segurança não os consegue distinguir. Mude o nome de um deles e tente novamente.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>O cofre &quot;%1&quot; e o cofre cujo índice é &quot;%2&quot; precisam do mesmo nome de ficheiro numa cópia de segurança, pelo que uma cópia de segurança não os consegue distinguir. Mude o nome do cofre &quot;%1&quot; e tente novamente.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (recuperado %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: o respetivo cofre não está aberto.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: não foi possível guardar o índice do respetivo cofre.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, guardado como %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">As alterações deixadas quando o programa terminou inesperadamente não foram escritas sobre os respetivos ficheiros, que mudaram entretanto. Cada alteração é guardada junto do seu ficheiro como um novo item:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>As alterações deixadas quando o programa terminou inesperadamente não puderam ser escritas nos respetivos cofres. Cada cópia alterada é guardada e o próximo início de sessão tentará novamente:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">Uma alteração de [%1] não pôde ser escrita de volta no respetivo cofre antes do bloqueio.
%2
A cópia alterada é guardada; o próximo início de sessão irá escrevê-la.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>Uma alteração de [%1] não pôde ser escrita de volta no respetivo cofre e fica guardada na sua própria cópia; o próximo início de sessão escreve-a de volta.
%2
O ficheiro abre numa nova cópia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: já existe um cofre chamado &quot;%2&quot; na sua lista. Mude o nome desse cofre e volte a localizar este.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>Nenhum cofre desta localização pode ser adicionado:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>Não foi feita nenhuma cópia de segurança e a pasta de cópias de segurança ficou como estava.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">Não é possível fazer a cópia de segurança do cofre &quot;%1&quot;: não é possível ler o seu índice &apos;%2&apos;. O seu ficheiro &quot;.bak&quot; ou uma cópia de segurança anterior podem recuperar o cofre.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>O índice destes cofres está em falta ou não pode ser lido, por isso são mostrados sem o seu conteúdo. Os seus ficheiros na unidade foram deixados como estavam:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>O índice destes cofres estava em falta ou danificado. Foram lidos da sua última cópia de segurança (&quot;.bak&quot;) e podem faltar as suas alterações mais recentes:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>Não é possível guardar o ficheiro na pasta [%1]: encontra-se por trás de uma ligação numa unidade, que pode conduzir para fora da unidade. Escolha uma pasta real da unidade ou uma pasta do seu computador.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>As edições deixadas quando o programa terminou inesperadamente não foram gravadas sobre os respetivos ficheiros. Cada edição é mantida junto ao seu ficheiro como um novo item:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 já não existe; a edição é mantida como %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>Não é possível mostrar que %1 não mudou desde o início da edição; a edição é mantida como %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 mudou desde o início da edição; a edição é mantida como %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; contém o cofre &quot;%2&quot;, que já está na sua lista.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>Não é possível fazer a cópia de segurança do cofre &quot;%1&quot;: nem o seu índice &apos;%2&apos; nem o seu ficheiro &quot;.bak&quot; podem ser lidos como deste cofre. Uma cópia de segurança anterior pode recuperar o cofre.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>O índice destes cofres estava em falta ou não pôde ser lido, pelo que a cópia de segurança os retirou da sua última cópia de segurança (&quot;.bak&quot;), à qual podem faltar as alterações mais recentes:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre antes do bloqueio.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>Não é possível ler o ficheiro de autorização da unidade flash USB %1: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>A sua palavra-passe foi alterada, mas não foi possível guardar a data da alteração: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>A cópia de segurança não contém o conteúdo destes itens. Após o restauro, ficariam nos seus cofres sem o respetivo conteúdo e não poderiam ser abertos:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>Pretende restaurar esta cópia de segurança mesmo assim? Clique em Cancelar para deixar a sua pen USB como está.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e mais %n</numerusform>
            <numerusform>... e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>O índice destes cofres estava em falta. Foi escrito novamente a partir dos cofres tal como estão abertos agora, e a cópia de segurança contém-nos assim:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>Estes cofres não estão na cópia de segurança, porque não foi possível encontrar a respetiva pasta (pode estar num disco que não está ligado):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>A cópia de segurança contém estes itens sem o respetivo conteúdo, porque os seus ficheiros estão em falta na pasta do respetivo cofre:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre antes do bloqueio. O ficheiro foi alterado entretanto, pelo que a edição é mantida junto a ele como um novo item:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre, nem antes do bloqueio nem neste início de sessão.
%2
A cópia editada é mantida; será gravada de volta quando voltar a abrir o documento ou no próximo início de sessão.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre antes do bloqueio.
%2
A cópia editada foi mantida e este início de sessão já a gravou de volta.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">O cofre &quot;%1&quot; permanece aberto tal como está e será guardado por inteiro na próxima vez que a unidade aceitar uma gravação.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>A última edição destes itens ainda está na respetiva cópia de trabalho, que a aplicação ainda estava a escrever; passa para o item por si só assim que a aplicação terminar. O que é guardado agora é o item tal como estava antes da edição:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>As edições deixadas quando o programa terminou ainda estavam a ser escritas pelas respetivas aplicações. Cada cópia editada é mantida e volta ao seu ficheiro por si só assim que a respetiva aplicação terminar:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>Uma edição de [%1] que a respetiva aplicação ainda estava a escrever é mantida junto ao seu ficheiro como um novo item, pois o ficheiro mudou entretanto:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre.
%2
A cópia editada é mantida; será gravada de volta quando voltar a abrir o documento ou no próximo início de sessão.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>A cópia de segurança não incluiu estes cofres, porque não foi possível encontrar a respetiva pasta quando foi feita. Permanecem na sua lista tal como estavam:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>A última edição destes itens ainda está na respetiva cópia de trabalho, que a aplicação ainda estava a escrever; passa para o item por si só assim que a aplicação terminar. A cópia de segurança contém o item tal como estava antes da edição:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>Não foi possível manter as alterações ao cofre &quot;%1&quot; desde a última vez que foi guardado.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>Não foi possível voltar a gravar uma edição de [%1] no respetivo cofre, nem antes do bloqueio nem neste início de sessão.
%2
A cópia editada é mantida; será gravada de volta por si só assim que a respetiva aplicação terminar de guardar.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>As edições guardadas no bloqueio não foram escritas sobre os seus ficheiros, pois os ficheiros mudaram entretanto. Cada edição é guardada ao lado do seu ficheiro como um novo item:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>As edições guardadas no bloqueio ainda estavam a ser escritas pelas suas aplicações. Cada cópia editada é guardada e volta sozinha ao seu ficheiro assim que a sua aplicação terminar:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>Não foi possível escrever nos seus cofres as edições guardadas no bloqueio. Cada cópia editada é guardada e o próximo início de sessão tenta novamente:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>Os ficheiros guardados na pasta de um documento aberto foram colocados no cofre ao lado dele:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>A cópia de segurança contém um cofre com o mesmo nome, mas não estes cofres tal como estão agora. Permanecem na sua lista tal como estavam:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>O cofre &quot;%1&quot; permanece aberto tal como está. A gravação é tentada de novo a cada poucos segundos e quando a sessão termina; será avisado se as alterações não puderem ser mantidas.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>Quando o programa terminou pela última vez, não foi possível gravar o cofre &quot;%1&quot;. As alterações desde a última gravação não puderam ser mantidas.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>e mais %n ficheiro em %1</numerusform>
            <numerusform>e mais %n ficheiros em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>e mais %n ficheiro noutras pastas</numerusform>
            <numerusform>e mais %n ficheiros noutras pastas</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>A pasta [%1] não responde: pode estar numa partilha de rede cujo servidor deixou de estar disponível. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>Não foi possível voltar a escrever uma alteração de [%1] no seu cofre antes de o programa terminar.
%2
A cópia alterada foi guardada e este início de sessão voltou a escrevê-la.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>A pasta %1 não pode entrar no cofre: o nome contém um carácter que o cofre não aceita (: * ? &quot; &lt; &gt; |). Mude o nome da pasta e o próximo início de sessão irá incluí-la.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>A unidade USB foi removida.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>Não foi possível ler as definições da unidade quando o programa foi iniciado.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>A unidade desapareceu ou não está acessível.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>Não foi possível guardar as suas definições na unidade.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>Estes ficheiros originais foram removidos, mas não apagados de forma segura: cada um tem outro nome neste computador ou é uma ligação, e o seu conteúdo continua lá:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>Não foi possível extrair estes itens para [%1]:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>Não foi possível escrever nos seus cofres as edições e os ficheiros guardados quando o programa terminou pela última vez. Cada um é guardado e o próximo início de sessão tenta novamente:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>As cópias de trabalho destes itens tinham um segundo nome neste computador: cada uma foi removida sem ser apagada de forma segura, e o seu conteúdo continua sob esse nome:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>O ficheiro é maior do que o sistema de ficheiros da unidade permite.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>Não foi possível adicionar estes ficheiros a [%1]:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>Não foi possível colocar nos respetivos itens as edições mantidas quando o programa terminou pela última vez. Cada edição é mantida como um novo item:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>Uma edição de [%1] foi guardada depois de o respetivo item ter saído do cofre. A edição é mantida como um novo item:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Uma edição de [%1] foi guardada enquanto o respetivo cofre não estava aberto. A cópia editada é mantida e volta para o seu cofre assim que o cofre voltar a estar aberto.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>Uma edição de [%1] foi guardada depois de o respetivo item ter saído do cofre e não pôde ser mantida como um novo item.
%2
A cópia editada é mantida; o próximo início de sessão tenta novamente.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>Não foi possível voltar a gravar no respetivo cofre uma edição de [%1] mantida enquanto o cofre não estava aberto.
%2
A cópia editada é mantida; será gravada de volta quando voltar a abrir o documento ou no próximo início de sessão.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>Uma edição de [%1] mantida enquanto o respetivo cofre não estava aberto foi agora gravada de volta no cofre.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>Não foi possível ler o respetivo ficheiro encriptado.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>Não foi possível colar estes itens em [%1]:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>Não foi possível mover estes itens para [%1]:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>A cópia de segurança não inclui estes cofres, porque foram criados ou mudaram de nome depois de ela ter sido feita. Permanecem na sua lista tal como estão:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(um item cujo nome não pôde ser lido)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>O ficheiro de chave desta pen USB está danificado ou não pode ser lido, pelo que a unidade não pode ser aberta. A causa não é a sua palavra-passe. Nada foi alterado na unidade.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>Os respetivos ficheiros de índice danificados foram postos de parte como:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>Não tentado: a unidade recusou um ficheiro anterior.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>Não foi possível ler o ficheiro encriptado de %1.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>Não tentado: a unidade já não está presente.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>O cofre não mudou de nome.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] contém o cofre aberto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] faz parte do cofre aberto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>Mudar-lhe o nome aqui separaria o cofre dos seus ficheiros. Para mudar o nome do cofre, use Editar &gt; Mudar o nome no painel dos cofres. Para mudar o nome de uma pasta que o contém, retire primeiro o cofre da sua lista com Ficheiro &gt; Desligar cofre e depois adicione-o novamente com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Movê-lo aqui separaria o cofre dos seus ficheiros. Para mover uma pasta que contém o cofre, retire primeiro o cofre da sua lista com Ficheiro &gt; Desligar cofre e depois adicione-o novamente a partir do novo local com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Eliminá-lo aqui separaria o cofre dos seus ficheiros. Para eliminar os ficheiros de um cofre, retire primeiro o cofre da sua lista com Ficheiro &gt; Desligar cofre.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>Uma edição de [%1] foi guardada: o seu item está em mais do que um cofre aberto (%2), como quando a pasta de um cofre foi copiada, e a edição não foi escrita em nenhum deles. Desligue os cofres a que não pertence e ela regressa ao seu item.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>O acesso ao ficheiro foi recusado.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>Já não está na unidade.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>No seu lugar na unidade está uma pasta, uma ligação ou outra coisa que não é um ficheiro.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>A unidade comunicou um erro de leitura.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>Os itens de um cofre na nuvem e os de um cofre na unidade não passam de um para o outro.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>O seu cofre está encriptado com outra cifra diferente da deste.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>O seu cofre pertence a outra unidade.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>Já não está no seu cofre.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>Uma pasta não pode ir para dentro de si própria nem de uma pasta que contenha.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>O seu cofre já não está na lista de cofres.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] não pode conter um item do seu tipo.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>Os itens de um cofre na nuvem podem ser movidos, mas não copiados.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>Está dentro do item com o seu nome que substituiria.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>O cofre não o aceitou.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>A pasta própria da unidade %1 já não contém a chave da unidade: foi alterada enquanto o programa estava em execução. Volte a colocar nela o ficheiro de chave da unidade e tente novamente.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>A pasta própria da unidade %1 já não se encontra lá: mudou de nome, foi movida ou foi removida enquanto o programa estava em execução. Contém a chave da unidade, a sua lista de cofres, os seus registos de início de sessão e o seu repositório de palavras-passe. Devolva-lhe o nome que tinha na unidade e tente novamente.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">O cofre &quot;%1&quot; só é guardado depois de o cofre &quot;%2&quot;, que contém itens movidos a partir dele, ter sido guardado.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] contém a chave da unidade, a sua lista de cofres, os seus registos de início de sessão e o seu repositório de palavras-passe.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] faz parte da pasta própria da unidade, que contém a chave da unidade, a sua lista de cofres, os seus registos de início de sessão e o seu repositório de palavras-passe.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>Ficam onde estão enquanto o programa está em execução, quer haja um cofre aberto quer não: sem eles, nenhuma palavra-passe abre os cofres da unidade.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>Para mudar o nome de um cofre, use Editar &gt; Mudar o nome no painel dos cofres.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>Para guardar uma cópia deles noutro local, use Ferramentas &gt; Cópia de segurança dos dados.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>Para eliminar um cofre, selecione-o no painel dos cofres e use Editar &gt; Eliminar.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>Os itens movidos dele para outro cofre que não pôde ser guardado são mantidos nele.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">O cofre &quot;%1&quot; não foi guardado: os itens movidos dele para o cofre &quot;%2&quot;, que não pôde ser guardado, são mantidos em &quot;%1&quot;. As suas outras alterações desde a última vez que foi guardado não puderam ser mantidas.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">Os itens movidos do cofre &quot;%1&quot; para o cofre &quot;%2&quot;, que não pôde ser guardado, estão de novo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>O cofre &quot;%1&quot; contém alterações ainda não guardadas, e o seu índice nesta localização mudou depois de o cofre o ter lido ou guardado pela última vez: nenhum dos dois foi descartado. Volte a pôr a pasta do cofre onde estava, para que as suas alterações sejam guardadas aí.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>A sua palavra-passe não foi alterada.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>As pastas destes cofres não foram encontradas onde a sua lista as coloca, por isso são mostrados sem o seu conteúdo:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>A alteração à sua lista de cofres não pôde ser guardada na unidade: o próximo início não a mostrará.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] contém o cofre &quot;%2&quot; da sua lista.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] faz parte do cofre &quot;%2&quot; da sua lista.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>Removê-lo separaria o cofre dos seus ficheiros.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>A sua cópia está no cofre; o original fica aqui.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>Substituí-lo separaria o cofre dos seus ficheiros. Para substituir os ficheiros de um cofre, retire primeiro o cofre da sua lista com Ficheiro &gt; Desligar cofre.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>Para repor os ficheiros próprios da unidade a partir de uma cópia de segurança, use Ferramentas &gt; Restaurar dados.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>Estes foram deixados como estão:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>Os itens ficaram onde estavam: não foi possível guardar o cofre &quot;%1&quot;, para onde iam ser movidos.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>O cofre &quot;%1&quot; tem de ser guardado primeiro: o seu disco não aceitou as últimas alterações.%2
Liberte espaço no disco, ou volte a colocar o disco ou a pasta no sítio; a gravação é tentada de novo dentro de poucos segundos. Depois volte a mover os itens.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>Quando o programa terminou da última vez, uma deslocação de itens do cofre &quot;%1&quot; para o cofre &quot;%2&quot; foi interrompida. Foi concluída: estes itens estão agora apenas em &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>Quando o programa terminou da última vez, uma deslocação de itens do cofre &quot;%1&quot; para o cofre &quot;%2&quot; foi interrompida antes de &quot;%2&quot; ser guardado. Estes itens ficaram em &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>Quando o programa terminou da última vez, uma deslocação de itens do cofre &quot;%1&quot; para o cofre &quot;%2&quot; foi interrompida, e não é possível saber qual das suas cópias está completa. Estes itens podem estar em ambos os cofres: veja cada cópia, mantenha a que quiser e elimine a outra:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>Quando o programa terminou da última vez, estavam a ser deslocados itens entre cofres, e o registo dessa deslocação na unidade não pôde ser lido; foi posto de parte na unidade. Os itens deslocados nessa altura podem estar em ambos os cofres: mantenha a cópia que quiser e elimine a outra.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] contém o cofre &quot;%2&quot; da unidade flash USB %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] faz parte do cofre &quot;%2&quot; da unidade flash USB %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>Mudar-lhe o nome aqui separaria o cofre dos seus ficheiros.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>Movê-lo aqui separaria o cofre dos seus ficheiros.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>Eliminá-lo aqui separaria o cofre dos seus ficheiros.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>Substituí-lo separaria o cofre dos seus ficheiros.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>Para alterar os ficheiros desse cofre, adicione-o primeiro à sua lista com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>Para alterar os ficheiros desse cofre, inicie o programa a partir dessa unidade e inicie sessão aí.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>O índice do cofre &quot;%1&quot; tinha desaparecido da sua pasta. Foi escrito novamente a partir do cofre tal como o programa o tinha aberto.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>O índice do cofre &quot;%1&quot; tinha desaparecido da sua pasta e não pôde ser escrito novamente.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>A pasta própria da unidade %1 não contém a chave da unidade: a chave já faltava quando o programa foi iniciado. Volte a colocar nela o ficheiro de chave da unidade e tente novamente.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>Não tentado: a pasta do cofre já não está presente.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>Não tentado: a pasta do cofre recusou um ficheiro anterior.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>O ficheiro &apos;%1&apos; já existe. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>A pasta &apos;%1&apos; já existe. Pretende substituir a pasta existente?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>Uma edição de [%1] não pôde ser escrita de volta no respetivo cofre antes de o cofre sair da sessão.
%2
A cópia editada é mantida e volta para o seu cofre assim que o cofre voltar a estar aberto.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>A pasta do cofre desapareceu ou não está acessível.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>A deslocação inclui mais itens do que o seu registo na unidade pode conter: mova-os em grupos mais pequenos.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>Liberte espaço na unidade: elimine dela os itens ou ficheiros de que já não precisa e depois volte a mover os itens.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>Volte a ligar a unidade e depois volte a mover os itens.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>Liberte espaço na unidade ou volte a permitir a escrita nela, e depois volte a mover os itens.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>Os itens ficaram onde estavam: não foi possível registar primeiro na unidade a sua deslocação entre dois cofres, por isso não foi iniciada.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>Já não está na pasta do cofre.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>No seu lugar na pasta do cofre está uma pasta, uma ligação ou outra coisa que não é um ficheiro.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>O disco comunicou um erro de leitura.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>Já foi possível guardar o cofre &quot;%1&quot;: estes itens, deslocados dele para o cofre &quot;%2&quot;, foram retirados dele e estão agora apenas em &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>Serão retirados de &quot;%1&quot; assim que for possível guardá-lo; até lá, utilize as cópias em &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>Estes itens foram deslocados do cofre &quot;%1&quot; para o cofre &quot;%2&quot;, mas não foi possível guardar &quot;%1&quot; sem eles: estão em ambos os cofres no disco.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>O próximo início de sessão retira-os de &quot;%1&quot; se nessa altura for possível guardá-lo, ou avisa-o novamente:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>O cofre &quot;%1&quot; não foi desligado.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] contém a chave, a lista de cofres, os registos de início de sessão e o repositório de palavras-passe da unidade flash USB %2.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] faz parte da pasta própria da unidade flash USB %2, que contém a sua chave, a sua lista de cofres, os seus registos de início de sessão e o seu repositório de palavras-passe.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>Para os alterar, inicie o programa a partir dessa unidade e inicie sessão aí.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] foi alterado depois de ser adicionado: mantido.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] está aberto noutra aplicação, que pode ainda estar a guardá-lo: mantido.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>A eliminar itens...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>Os itens ficaram onde estavam: o programa não conseguiu registar a sua deslocação entre dois cofres, por isso ela não foi iniciada. É uma falha do programa, não da unidade; nada foi alterado. Bloqueie o programa com Ficheiro &gt; Bloquear, inicie sessão novamente e volte a mover os itens.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>Uma deslocação destes itens do cofre &quot;%1&quot; para o cofre &quot;%2&quot; não foi concluída, e &quot;%3&quot; foi entretanto removido da sua lista de cofres: pode ainda conter cópias deles no disco. Estão em &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; foi removido da sua lista de cofres e pode ainda conter cópias deles no disco; o próximo início de sessão volta a avisá-lo:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>Não foi possível iniciar a sessão: a chave da unidade foi aberta, mas o programa não a mantém. É uma falha do programa, não da sua palavra-passe nem da unidade. Inicie o programa novamente.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>A tecla CAPS LOCK está ativada</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>O meu cofre</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>Cópia de segurança da chave</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>Cofres</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestor de palavras-passe</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>Transferir o manual do utilizador</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>Tutoriais online</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Obter apoio online</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Guardar ficheiro(s) em...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>Localizar cofres existentes</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Definir tempo limite</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>Definir validade máxima da palavra-passe</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para a pasta...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Tamanho comprimido</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome do item atual inválido.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>Não é possível gravar o ficheiro %1 na localização %2. Verifique se o dispositivo não está protegido contra escrita</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>Não é possível carregar o cofre a partir do ficheiro</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>Caminho principal inválido no arquivo.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome de classe inválido no arquivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicionar um cofre aqui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicionar um ficheiro ou criar uma pasta aqui</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>Não é possível carregar o cofre na nuvem a partir do ficheiro </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre; pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Introduziu um nome inválido. Tente novamente.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 já está em execução.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>Falta o plug-in do cofre na nuvem. Transfira-o para a pasta &apos;plugins&apos; e tente novamente.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>A aplicação não consegue adicionar mais ficheiros porque o disco do cofre está cheio.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>não consegue remover</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>Este ficheiro é só de leitura ou está bloqueado por outra aplicação.

Prima &apos;Tentar novamente&apos; para tentar removê-lo, &apos;Ignorar&apos; para continuar ou &apos;Cancelar&apos; para parar de remover ficheiros.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>A desencriptar item...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>A copiar ficheiros...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copiar pasta...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>A remover ficheiro...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Não é possível mover</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>Esta pasta não responde.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">Não é possível criar essa pasta.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">O que está com esse nome não é uma pasta.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">Essa pasta pertence a outro utilizador.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">É uma ligação que pertence a outro utilizador ou que leva à pasta de outro utilizador.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">É uma ligação que não leva a nenhuma pasta: o disco para onde leva pode não estar ligado.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">Outros utilizadores poderiam ler essa pasta: o seu disco não guarda proprietários nem permissões de acesso.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">O %1 guarda os seus ficheiros privados na pasta &quot;%2&quot; e não a pode usar. %3

Faça de &quot;%2&quot; uma pasta sua, ou uma ligação sua para uma pasta sua num disco ligado, e inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>O %1 não consegue obter o seu bloqueio de arranque &quot;%2&quot;, que impede que duas cópias do %1 corram ao mesmo tempo: %3

Certifique-se de que pode escrever na pasta &quot;%4&quot; e inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>Não pode escrever na pasta &quot;%1&quot;. Para o resolver, dê a si próprio permissão de escrita nela, por exemplo num terminal:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>O que está em &quot;%1&quot; não é uma pasta. Para o resolver, mova-o para outro local (pode ser seu), para que a pasta possa ser criada ali.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>A pasta &quot;%1&quot; pertence ao utilizador %2 e não a si (%3). Para o resolver, recupere a sua propriedade, por exemplo num terminal:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>A pasta &quot;%1&quot; pertence ao utilizador %2 e não a si (%3). Para o resolver, defina XDG_CACHE_HOME para uma pasta sua ou deixe-a por definir.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>A ligação &quot;%1&quot; pertence ao utilizador %2 e não a si. Para o resolver, remova essa ligação ou crie aí uma ligação sua que leve a uma pasta sua.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>A sua ligação leva à pasta &quot;%1&quot;, que pertence ao utilizador %2 e não a si. Para o resolver, faça a ligação &quot;%3&quot; levar a uma pasta sua ou remova-a.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">A ligação &quot;%1&quot; não leva a nenhuma pasta: o disco a que leva pode não estar ligado, ou as suas ligações andam em círculo. Para o resolver, ligue esse disco ou remova a ligação para que seja criada uma pasta nova.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>A pasta &quot;%1&quot; está num disco que não guarda proprietários nem permissões de acesso: outros utilizadores poderiam lê-la. Para o resolver, faça &quot;%2&quot; levar a uma pasta num disco que os guarde, ou remova a ligação.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>A sua pasta pessoal não é conhecida: HOME não está definida e a base de dados de utilizadores não indica nenhuma para si. Para o resolver, defina HOME como a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>O %1 guarda os seus ficheiros privados na pasta &quot;%2&quot; e não a consegue utilizar.

%3

Depois, inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>Não foi possível criar uma pasta em &quot;%1&quot;: %2. Para o resolver, mande verificar o disco que a contém ou defina XDG_CACHE_HOME para uma pasta sua noutro disco.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>A ligação &quot;%1&quot; não leva a nenhuma pasta: ela e as ligações a que leva andam em círculo. Para o resolver, remova a ligação para que seja criada uma pasta nova.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>A ligação &quot;%1&quot; não leva a nenhuma pasta: &quot;%2&quot;, para onde leva, não existe. O disco onde se encontra pode não estar ligado. Para o resolver, ligue esse disco ou remova a ligação para que seja criada uma pasta nova.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>O disco que contém &quot;%1&quot; está cheio: nem sequer uma pasta ou um ficheiro vazio cabe nele. Para o resolver, liberte espaço no disco &quot;%2&quot;, por exemplo eliminando ou movendo ficheiros de que já não precisa.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>O disco que contém &quot;%1&quot; não aceita escrita: está montado só de leitura. Para o resolver, monte o disco &quot;%2&quot; com permissão de escrita ou defina XDG_CACHE_HOME para uma pasta sua num disco que aceite escrita.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>A unidade ou a pasta que contém este ficheiro já não está presente. O que foi iniciado da sua eliminação será concluído quando a unidade voltar.

Prima &apos;Tentar novamente&apos; para tentar removê-lo, &apos;Ignorar&apos; para continuar ou &apos;Cancelar&apos; para parar de remover ficheiros.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>A concluir %n deslocação de itens entre cofres que foi interrompida...</numerusform>
            <numerusform>A concluir %n deslocações de itens entre cofres que foram interrompidas...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>Tempo limite da palavra-passe</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tempo limite desativado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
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
        <translation>Método de encriptação preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor predefinição</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação ao eliminar ficheiros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Caixa de diálogo</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Aguarde pela conclusão da cópia de segurança antes de sair ou de ejetar a sua pen USB. Consoante a quantidade de dados guardados no seu cofre, a cópia de segurança pode demorar alguns minutos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>Não foi possível abrir o ficheiro.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Não foi possível abrir o ficheiro para escrita.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>Erro inesperado: o deslocamento está fora do intervalo.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>Criação</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Última alteração</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>Último acesso</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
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
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Já existe uma conta com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Já existe um grupo com este nome. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>O %3 não conseguiu importar os dados em [row(%1), column(%2)] do ficheiro CSV. Prima Ignorar para continuar ou Cancelar para parar a importação.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>O %2 não conseguiu importar o grupo com o nome [%1]. Já existe um grupo com este nome. Prima Ignorar para continuar ou Cancelar para parar a importação.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>O %2 não conseguiu importar o grupo com o nome [%1]. Já existe um grupo com este nome. Prima Ignorar para continuar ou Cancelar para parar a importação.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>O %2 não conseguiu importar a conta com o nome [%1]. Já existe uma conta com este nome. Prima Ignorar para continuar ou Cancelar para parar a importação.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>Gestor de palavras-passe</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>Barra de ferramentas de palavras-passe</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Mudar o nome do grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Editar conta</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar conta</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiar palavra-passe</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Pesquisa avançada</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>Exportar contas para CSV (encriptado)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>Exportar contas para CSV (texto simples)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>Importar contas de CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>Importar contas do LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>Importar contas do 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">Não é possível carregar as palavras-passe do ficheiro </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - Gestor de palavras-passe</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>Eliminar contas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;Grupo: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Título: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>O nome do grupo não pode estar vazio.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>Já existe um grupo com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>Já existe uma conta com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>Não é possível guardar este ficheiro. Experimente outra localização ou outro nome de ficheiro.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>A exportação foi cancelada. [%1] contém apenas as contas exportadas antes do cancelamento.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>Todas as contas foram exportadas para [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">Todas as contas foram importadas.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>Não é possível abrir o ficheiro. Selecione outro ficheiro.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>A importar dados...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>O formato do ficheiro não é válido. Atualize este ficheiro ou selecione outro.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>Texto delimitado (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>Já existe uma conta com o nome [%1]. Pretende substituí-la?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>O endereço [%1] não foi aberto: a partir de uma conta só são abertos endereços web (http, https, ftp).</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>A base de dados de palavras-passe [%1] está danificada e não pode ser lida. Foi deixada como estava. «Restaurar dados» (no menu Ferramentas) pode repor a cópia da sua última cópia de segurança.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>Nenhuma conta foi importada.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>Contas importadas: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>Contas importadas: %L1
Contas substituídas: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>Não foi possível guardar estas alterações às suas palavras-passe.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>São mantidas na memória e a gravação é tentada de novo a cada poucos segundos; o Gestor de palavras-passe mostra-as.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>As últimas alterações às suas palavras-passe</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>Permanecem nesta janela e a gravação é tentada de novo a cada poucos segundos. Se fechar a janela antes de serem gravadas, ser-lhe-á perguntado primeiro.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>A unidade recusou a escrita.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>A unidade está cheia.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>A unidade está protegida contra escrita.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>A unidade desapareceu ou não está acessível.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>A unidade recusou a escrita: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>O Gestor de palavras-passe não conseguiu gravar estas alterações na unidade:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>Mantenha a janela aberta para tentar gravar de novo, ou feche-a e descarte as alterações.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Manter a janela aberta</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>Os grupos e contas movidos</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>O novo grupo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>As alterações ao grupo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>A eliminação do grupo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>A nova conta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>As alterações à conta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>A eliminação da conta &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>A eliminação de %n conta</numerusform>
            <numerusform>A eliminação de %n contas</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>As contas importadas</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>As alterações de palavras-passe que a unidade recusou antes de o programa terminar pela última vez estão agora gravadas na unidade:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>A unidade que está agora no seu lugar não é aquela de onde estas palavras-passe foram lidas, ou as suas palavras-passe foram alteradas noutro local entretanto: nada foi escrito por cima delas.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>São mantidas neste computador, encriptadas, e gravadas na unidade no próximo início de sessão.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>Não foi possível ler as alterações de palavras-passe mantidas neste computador para esta unidade: a unidade pode ter sido configurada novamente ou restaurada a partir da cópia de segurança de outra unidade desde que foram mantidas, ou a respetiva cópia está danificada. Nada delas foi gravado na unidade, e a respetiva cópia é mantida à parte neste computador.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>As alterações de palavras-passe que a unidade recusou anteriormente estão agora gravadas na unidade:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>Não foi possível ler as palavras-passe da unidade neste momento, pelo que nada foi escrito por cima delas.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>A chave da unidade não é aquela com que estas palavras-passe foram lidas, ou não foi possível verificá-la: a unidade pode ter sido configurada de novo, ou a cópia de segurança de outra unidade pode ter sido restaurada nela. Nada foi escrito na unidade.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>São guardadas à parte neste computador, encriptadas, e não serão tentadas novamente.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (uma ligação que leva a &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (uma pasta)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (um FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (nem um ficheiro nem uma pasta)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>No local onde as alterações de palavras-passe desta unidade são mantidas neste computador estava algo que o programa não escreveu. Não foi lido nem seguido, nada dele foi escrito na unidade, e foi posto de parte tal como estava:%1</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>Escolha a cópia de segurança a restaurar:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>Selecionar localização manualmente</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>Selecione um dispositivo:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>Selecione a pasta onde o cofre está guardado:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - Adicionar cofre existente</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>Selecione um ficheiro de cofre:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Escolha uma palavra ou expressão suficientemente clara para o fazer lembrar, &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;mas suficientemente vaga para que ninguém adivinhe a sua palavra-passe. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(Por exemplo, para a palavra-passe &amp;quot;Harbour#Light7&amp;quot; a sugestão poderia ser &amp;quot;farol&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Segurança da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation type="vanished">Tarnwell - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nova versão disponível</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Com que frequência o Tarnwell deve procurar atualizações</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar agora</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Obrigado por utilizar o %1&lt;/p&gt;&lt;p&gt;Está a utilizar &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. De momento não há atualizações disponíveis.&lt;/p&gt;Tente novamente mais tarde.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>Não foi possível contactar o serviço de atualizações. Verifique a ligação de rede e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>Com que frequência o %1 deve procurar atualizações</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Tranquilidade no mundo digital de hoje&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Passa a beneficiar da mais recente tecnologia de encriptação para &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;guardar os seus ficheiros em segurança&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. Se a sua pen USB Vennox se perder ou cair em mãos erradas, ninguém consegue aceder aos seus documentos privados ou pessoais, fotografias ou outros ficheiros.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Também pode fazer, a qualquer momento, uma cópia de segurança dos seus dados preciosos com o utilitário de cópia de segurança incluído.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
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
        <translation>Mostrar texto simples</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introduzir</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>Selecione uma pasta de destino.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para escrita
Erro: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>Não foi possível encriptar o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Não foi possível desencriptar o ficheiro %1.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para leitura
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Não é possível gravar o ficheiro %1
Erro: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>Não é possível copiar o ficheiro %1 porque contém carateres inválidos</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>Não foi possível desencriptar o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>Esta pasta não responde: pode estar numa partilha de rede cujo servidor deixou de estar disponível.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>Erro na vigilância de ficheiros</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>O respetivo cofre não está aberto.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>A cópia ainda estava a ser escrita.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>A cópia editada já não existe ou já não é um ficheiro; o item mantém o que recebeu por último.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>Não foi possível voltar a encontrar o respetivo item no cofre.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>Uma tarefa ainda estava a alterar o respetivo cofre.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>A unidade está cheia.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>A unidade está protegida contra escrita.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>A unidade recusou a gravação: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>Não foi possível voltar a gravar a sua edição de [%1] no respetivo cofre.
%2
A edição é mantida na sua cópia e será gravada de volta assim que a unidade a aceitar.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>Não foi possível voltar a gravar a sua edição de [%1] no respetivo cofre.
%2
A edição é mantida na sua cópia.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>O respetivo item já não está no cofre.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>A unidade ou a pasta do cofre desapareceu.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>O seu item está em mais do que um cofre aberto (%1), como quando a pasta de um cofre foi copiada; não foi escrito em nenhum deles.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>A pasta do cofre já não está onde estava: pode ter mudado de nome ou ter sido movida.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>Não foi possível voltar a gravar a sua edição de [%1] no respetivo cofre.
%2
A edição é mantida na sua cópia. Será gravada de volta assim que a pasta do cofre voltar a estar onde estava, ou assim que adicionar o cofre no novo local com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>O disco que contém a pasta do cofre está cheio.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>A pasta do cofre está protegida contra escrita.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>A pasta do cofre recusou a escrita: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>Não foi possível voltar a gravar a sua edição de [%1] no respetivo cofre.
%2
A edição é mantida na sua cópia e será gravada de volta assim que a pasta do cofre a aceitar.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>Não é permitido adicionar um cofre dentro de uma pasta.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>Introduziu um nome inválido. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo estimado para concluir: 0.00 minutos</translation>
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
        <translation>Tempo estimado para concluir:</translation>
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
        <translation>A pasta do cofre já não é aquela de onde foi lido (pode estar outro disco no seu lugar): nada foi escrito lá.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>Não é possível encontrar a pasta do cofre: o seu disco pode ter sido removido.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>A sua pasta não foi encontrada nesta unidade. Se foi movida ou mudou de nome, adicione-a novamente com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>A mudança de nome deste cofre foi interrompida e não é possível saber qual dos seus ficheiros de índice é o mais recente. Nada mais antigo foi aberto em seu lugar; os seus ficheiros ficam na unidade tal como estão.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>O seu ficheiro de índice não foi encontrado nesta unidade. Se foi movido ou mudou de nome, adicione o cofre novamente com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>A mudança de nome deste cofre foi interrompida e não é possível saber qual dos seus ficheiros de índice é o mais recente. Nada mais antigo foi aberto em seu lugar; os seus ficheiros ficam no computador tal como estão.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>A sua pasta não foi encontrada neste computador. Se foi movida ou mudou de nome, adicione-a novamente com Ficheiro &gt; Localizar cofres existentes.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>Pares de sincronização:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>Lista de pastas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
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
        <translation>Caixa de diálogo</translation>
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
        <translation>Contrato de licença do utilizador final</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Pen USB Vennox: contrato de licença do utilizador final&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Leia este contrato antes de utilizar o software fornecido nesta pen USB Vennox. Ao assinalar a caixa abaixo, aceita estes termos. Se não os aceitar, feche esta janela e não utilize o software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licença.&lt;/b&gt; Pode utilizar o software em qualquer computador a que ligue esta pen, para os seus fins pessoais ou empresariais internos. Não pode vender, alugar ou emprestar o software, nem desmontá-lo para descobrir como funciona, exceto na medida em que a lei o permita apesar deste contrato.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Os seus dados.&lt;/b&gt; O software encripta os ficheiros que coloca nos seus cofres com uma chave protegida pela sua palavra-passe. Ninguém, nem mesmo a Vennox, consegue recuperar os seus ficheiros se se esquecer da palavra-passe ou perder a pen e a respetiva cópia de segurança. Guarde a sua palavra-passe em segurança e faça cópias de segurança regularmente.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. Ausência de garantia.&lt;/b&gt; O software é fornecido tal como está. Na medida em que a lei o permita, a Vennox não garante que esteja isento de falhas ou seja adequado a um fim específico, e não é responsável por qualquer perda de dados, lucros ou negócio resultante da sua utilização.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Atualizações.&lt;/b&gt; O software pode procurar versões mais recentes. Qualquer atualização que instale fica abrangida por este contrato, salvo se vier acompanhada de termos próprios.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. Cessação.&lt;/b&gt; Esta licença cessa se violar os seus termos. Nesse caso, tem de deixar de utilizar o software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: termos do software&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;O Vennox Veltrane é fornecido à Vennox para utilização com as suas pens USB. A sua utilização rege-se pelo contrato acima. Os autores do Vennox Veltrane não aceitam perante si qualquer responsabilidade para além do que esse contrato prevê, e o software continua a ser propriedade deles. A exportação e a utilização de software de encriptação podem estar restringidas em alguns países; é responsável por utilizá-lo de forma legal.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste e largue ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>Clique no botão «Adicionar ficheiro(s)» para procurar e adicionar um ficheiro</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilize Cópia de segurança dos dados para proteger os seus dados contra perdas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
