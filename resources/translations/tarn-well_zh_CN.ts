<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>高级搜索</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>搜索内容:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>正则表达式(&amp;X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>包括:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>标题(&amp;T)</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>用户名(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>备注(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>网址(&amp;R)</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>密码(&amp;W)</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>关闭(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>包括子组(递归)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>搜索范围:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>所有组</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>此组</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>输入当前密码:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>输入新密码:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>确认新密码:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示:(可选)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;您可以在此输入密码提示,帮助您记住密码。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;请选择一个对您来说足够清楚、能让您想起密码,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;但又足够含糊、让别人猜不出密码的词语或短语。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例如,密码 &amp;quot;Harbour#Light7&amp;quot; 的提示可以是 &amp;quot;灯塔&amp;quot;。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密码建议:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同时使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同时使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确定要删除该文件吗?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>这不是有效的地址。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 意外停止。</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 已退出，退出代码为 %2。</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>它不存在。</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>未安装可以打开它的程序。</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>没有应用程序能够打开它。</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>编辑条目</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>用户名 / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>网址 / 登录页:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大写锁定已打开</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>图标:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>再次输入密码:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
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
        <translation>编辑账户-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>标题不能为空。</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>密码与再次输入的密码不一致。请重试。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已存在同名账户。请选择其他名称。</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>已存在同名条目。请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>分组属性</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>选择要弹出的闪存盘:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>无法创建文件 </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>回复过大</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[显示所有保险库]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 无法写入 USB 闪存盘。请检查闪存盘是否处于写保护状态,并确认您对此闪存盘有写入权限。单击“确定”关闭 %1。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>所用的 USB 驱动器已被移除,%1 无法继续。单击“确定”退出 %1。</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>找不到卷。请重新启动应用程序。</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 需要 USB 闪存盘才能运行。请插入闪存盘后重试。</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - 选择设备</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 创建密码</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>此驱动器已包含密钥或保险库索引 (%1)。为使其保险库保持可读,不会再次准备此驱动器。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。本程序无法继续。</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>请输入密码以加载密钥:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>应用程序无法使用您的密码加载密钥。请确保正确输入密码后重试。</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大写锁定已打开</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - 选择保险库</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>无法在此处创建新的保险库。</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>请输入新保险库的名称：</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名的保险库。请指定其他保险库名称后重试。</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>请选择新保险库的位置：</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 无法为新保险库创建文件夹。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>无法添加此保险库。已存在同名的保险库。</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>在该位置未找到现有的保险库。</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>这不是保险库。请重试。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>确实要移除所选的保险库吗？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所选项目不是保险库。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>请选择现有保险库所在的文件夹：</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保险库属性</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>云插件无效，无法加载云保险库。请重试或联系技术支持。</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>正在加载云保险库……请稍候</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载云保险库，它可能位于另一台计算机上，或原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>云插件无法连接到云服务器，无法加载云保险库。请重试或联系技术支持。</translation>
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
        <translation>（已用 %1%）</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保险库保护：%1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>大小：%1 字节</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>大小：%1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>大小：%1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>大小：%1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation>（%1 项）</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>此文件夹属于您的 USB 闪存盘或某个保险库。请为备份选择其他文件夹。</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>此文件夹包含其他文件，不是备份。请选择空文件夹或以前的备份。</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>确定要立即备份保险库数据吗？单击“立即备份”开始备份，或单击“取消”返回主界面。</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  立即备份  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>您选择的位置已包含保险库或保险库备份。要用新的备份替换它吗？单击“是”继续，或单击“取消”选择其他位置存放保险库备份。</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>备份数据 - 请选择备份文件夹：</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">闪存数据备份已完成。单击“确定”继续。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>备份未能完成：无法复制“%1”。已保留您之前的备份。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 选项</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>请输入超时分钟数:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>请输入密码过期天数
(禁用=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符，无法复制。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 已包含名为 &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos; 的文件。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。这可能是由于 USB 闪存驱动器文件系统的限制，或驱动器已满。</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>用户已取消复制操作</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>文件复制失败。可能是驱动器已满或文件系统限制所致。</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; 既不是文件夹也不是文件。%1 只能加密文件夹或文件。请重试。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 无法在该路径上创建文件夹。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>是否要从计算机中彻底删除原始文件？</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>您即将从计算机中安全擦除原始文件。删除后将无法恢复这些文件。是否继续？</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>文件夹中已有名为 &apos;%1&apos; 的文件。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>请选择要将文件解压到的文件夹：</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>无法将文件保存到文件夹 [%1]。请尝试其他位置或文件名。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已解压到：[%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>请输入新文件夹的名称：</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>无法创建文件夹 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>无法在此处创建文件夹。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在使用指定名称的文件夹。请指定其他文件夹名称后重试。</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您输入的名称无效。请重试。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>确实要删除所选文件夹吗？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所选项目不是文件夹。</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>请输入新名称：</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确实要重命名吗？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在使用指定名称的项目。请重试。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已选择删除保险库 [%1]。此保险库中的所有文件也将被删除。是否继续？</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>此保险库中的所有文件都将被永久删除。确定要删除此保险库吗？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗？</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 确认删除文件</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>确定要永久删除此文件夹吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>确定要永久删除此文件吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>确定要永久删除这 %1 个项目吗？</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名文件。是否要替换？</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数 (10 次)。请等待 1 分钟后再尝试登录。</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>密码更改</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>您已成功更改密码。为避免丢失数据，您现在应备份闪存盘上的数据。这将备份您的保险库、密码管理器和浏览器的所有数据。</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 闪存盘丢失与数据恢复功能</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>如果闪存盘丢失或损坏，您可以使用“恢复数据”功能恢复您的数据文件和密码，方法是 </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>工具 =&amp;gt; 恢复数据</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> (主菜单)</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>防止数据丢失 - 备份闪存数据</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>请定期备份数据，以免 %1 闪存盘丢失或损坏时丢失数据。  要对数据和密码进行加密备份，请点击</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>工具 =&amp;gt; 备份数据</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>(主菜单)。</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>丢失闪存盘与备份</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> 备份数据 </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> 不备份 </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议经常更改密码以确保最高级别的安全。是否立即更改?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此文件已打开或正在使用。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用于打开文档 [%1] 的默认应用程序</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>应用程序文件 (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>恢复数据</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>恢复将替换您 USB 闪存盘中当前的保险库数据。</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>请确认您的保险库为空，或已保存其内容。</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- 选择要恢复的备份</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>恢复数据 - 请选择备份文件夹：</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>此文件夹是您 USB 闪存盘的保险库文件夹。请选择计算机上的备份文件夹。</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>未找到数据，请检查备份位置后重试。</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>密钥无效，请检查备份数据后重试。</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>请输入备份保险库的密码：</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>应用程序无法使用您的密码加载备份保险库。请重试，并确认密码输入正确。</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;如果恢复此备份，您可能无法访问计算机上使用 USB 闪存盘当前保险库创建的保险库。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;确定要将此备份恢复到当前 USB 闪存盘吗？单击“是”后将开始恢复。完成后将进入登录界面，您需要输入该备份的密码才能登录。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;所选备份是使用另一个 USB 闪存盘创建的。如果恢复此备份，您可能无法访问计算机上使用 USB 闪存盘当前保险库创建的保险库。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;确定要将此备份恢复到当前 USB 闪存盘吗？单击“是”后将开始恢复。完成后将进入登录界面，您需要输入该备份的密码才能登录。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">无法完成恢复：无法复制“%1”。您的 USB 闪存盘上没有删除任何内容。</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>您的 USB 闪存盘上没有足够的可用空间来恢复此备份。</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">正在复制文件...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新设置</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>不允许使用更新地址 %1。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下载更新...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>更新过大。</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>重定向次数过多。</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>未能完整接收更新。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下载失败：%1。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>应用程序现在将应用更新并重新启动。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>无法设置更新程序的权限。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>无法启动更新程序。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>无法完成恢复：“%1”已损坏。您的 USB 闪存盘保持原样。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>无法完成恢复：无法读取“%1”。您的 USB 闪存盘保持原样。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>无法完成恢复：无法写入“%1”。您的 USB 闪存盘保持原样。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>无法完成恢复：无法写入“%1”，并且某些文件无法恢复原状。请重新恢复备份。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>此位置已存在同名的保险库。请使用“查找现有保险库”将其重新添加，或指定其他保险库名称后重试。</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>备份不能替换此文件夹本身。请选择或创建其中的一个文件夹。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>无法将备份写入“%1”。请检查该文件夹是否可写以及是否有足够的可用空间。已保留您之前的备份。</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>没有任何内容解压到 [%1]。</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>无法打开 [%1]。

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 无法写入 USB 闪存盘。请检查闪存盘是否处于写保护状态,并确认您对此闪存盘有写入权限。</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>闪存数据备份已完成。备份位于文件夹“%1”中。单击“确定”继续。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>备份未能完成：无法复制“%1”。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>无法将备份写入“%1”。请检查该文件夹是否可写以及是否有足够的可用空间。</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>任务运行期间应用程序已锁定。任务在当前步骤完成后结束；已完成的内容均已保留。</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>正在解压更新...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>保险库“%1”和“%2”名称相同，备份无法区分它们。请重命名其中一个，然后重试。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>保险库“%1”与索引为“%2”的保险库在备份中需要相同的文件名，备份无法区分它们。请重命名保险库“%1”，然后重试。</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (已恢复 %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: 其保险库未打开。</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: 无法保存其保险库的索引。</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1，保存为 %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">程序意外结束时留下的编辑未写入其文件，因为这些文件此后已更改。每个编辑都作为新项目保存在其文件旁边:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>程序意外结束时留下的编辑无法写入其保险库。每个已编辑的副本都会保留，下次登录时将重试:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">锁定前无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本会保留；下次登录时将写回。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>[%1] 的修改无法写回其保险库，已保留在其自己的副本中；下次登录时会写回。
%2
文件将在新副本中打开。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;：您的列表中已有名为&quot;%2&quot;的保险库。请重命名该保险库，然后再次定位此保险库。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取&quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>此位置中没有可添加的保险库：</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>未进行备份，备份文件夹保持原样。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">无法备份保险库“%1”：无法读取其索引“%2”。其“.bak”文件或较早的备份可能可以恢复该保险库。</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>这些保险库的索引丢失或无法读取，因此显示时不含其内容。驱动器上的文件保持原样：</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>这些保险库的索引丢失或已损坏。已从其最近的备份副本（&quot;.bak&quot;）读取，可能缺少您最近的更改：</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>无法将文件保存到文件夹 [%1]：该文件夹位于驱动器上的一个链接之后，而该链接可能指向驱动器之外。请选择驱动器上的真实文件夹或您计算机上的文件夹。</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>程序意外结束时留下的编辑未写入其文件。每个编辑都作为新项目保存在其文件旁边：
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 已不存在；编辑保存为 %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>无法证明 %1 自编辑开始以来未被更改；编辑保存为 %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 自编辑开始以来已被更改；编辑保存为 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot;包含保险库&quot;%2&quot;，该保险库已在您的列表中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>无法备份保险库“%1”：其索引“%2”和其“.bak”文件都无法作为该保险库读取。较早的备份可能可以恢复该保险库。</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>这些保险库的索引丢失或无法读取，因此备份取自其最近的备份副本（&quot;.bak&quot;），可能缺少最近的更改：</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>锁定前无法将 [%1] 的编辑写回其保险库。
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>无法读取 USB 闪存盘 %1 的授权文件：%2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>您的密码已更改，但无法保存更改日期：%1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>备份中不包含这些项目的内容。恢复后，它们将以不含内容的状态出现在您的保险库中，并且无法打开：</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>仍要恢复此备份吗？单击“取消”可使您的 USB 闪存盘保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 以及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>这些保险库的索引曾丢失。已根据当前打开的保险库重新写入索引，备份中保存的即为此状态：</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>这些保险库不在备份中，因为找不到其文件夹（它可能位于未连接的磁盘上）：</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>备份中的这些项目不含内容，因为其文件在所属保险库的文件夹中缺失：</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>锁定前无法将 [%1] 的编辑写回其保险库。其文件此后已更改，因此该编辑作为新项目保存在其旁边：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>锁定前和本次登录时均无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本会保留；再次打开该文档或下次登录时会将其写回。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>锁定前无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本已保留，本次登录已将其写回。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">保险库“%1”保持当前状态打开，下次驱动器接受保存时将完整保存。</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>这些项目的最新编辑仍在其工作副本中，其应用程序当时仍在写入该副本；应用程序完成后，编辑会自动进入项目。现在保存的是编辑之前的项目：
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>程序结束时留下的编辑当时仍在由其应用程序写入。每个已编辑的副本都会保留，并在其应用程序完成后自动写回其文件：
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>其应用程序仍在写入的 [%1] 的编辑已作为新项目保存在其文件旁边，因为该文件此后已更改：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本会保留；再次打开该文档或下次登录时会将其写回。</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>备份未包含这些保险库，因为创建备份时找不到其文件夹。它们仍按原样保留在您的列表中：</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>这些项目的最新编辑仍在其工作副本中，其应用程序当时仍在写入该副本；应用程序完成后，编辑会自动进入项目。备份中保存的是编辑之前的项目：
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>无法保留保险库“%1”自上次保存以来的更改。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>锁定前和本次登录时均无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本会保留；其应用程序完成保存后会自动将其写回。</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>锁定时保留的编辑未覆盖写入其文件，因为文件此后已更改。每个编辑都作为新项目保留在其文件旁边：
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>锁定时保留的编辑仍在由其应用程序写入。每个已编辑的副本都会保留，并在其应用程序完成后自动写回其文件：
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>锁定时保留的编辑无法写入其保险库。每个已编辑的副本都会保留，下次登录时将再次尝试：
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>保存在已打开文档所在文件夹中的文件已放入保险库中该文档旁边：
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>备份中有一个同名的保险库，但不是这些保险库当前的状态。它们仍按原样保留在您的列表中：</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>保险库“%1”保持当前状态打开。每隔几秒以及会话结束时都会再次尝试保存；如果其更改无法保留，您会收到通知。</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>程序上次结束时，无法保存保险库“%1”。自上次保存以来的更改未能保留。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>以及 %1 中的其他 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>以及其他文件夹中的 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>文件夹 [%1] 没有响应：它可能位于服务器已停止的网络共享上。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>程序结束前，无法将 [%1] 的编辑写回其保险库。
%2
已保留编辑后的副本，本次登录已将其写回。</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>文件夹 %1 无法放入保险库：其名称包含保险库不接受的字符 (: * ? &quot; &lt; &gt; |)。请重命名该文件夹，下次登录时会将其收入。</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>USB 驱动器已被移除。</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>程序启动时无法读取驱动器上的设置。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>驱动器已不存在或无法访问。</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>无法将您的设置保存到驱动器。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>这些原始文件已删除，但未被安全擦除：每个文件在此计算机上都有另一个名称或是一个链接，其内容仍然存在：
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>这些项目无法解压到 [%1]：</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>程序上次结束时保留的编辑和文件无法写入其保险库。每一项都会保留，下次登录时将再次尝试：
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>这些项目的工作副本在此计算机上还有第二个名称：每个副本都已删除，但未被安全擦除，其内容仍以该名称存在：
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>该文件大于驱动器文件系统所允许的大小。</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>这些文件无法添加到 [%1]：</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>程序上次结束时保留的编辑无法放入其各自的项目。每个编辑都已作为新项目保留：
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>[%1] 的编辑是在其项目离开保险库之后保存的。该编辑已作为新项目保留：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>[%1] 的编辑是在其保险库未打开时保存的。已编辑的副本会保留，并在保险库再次打开后写回其保险库。</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>[%1] 的编辑是在其项目离开保险库之后保存的，且无法作为新项目保留。
%2
已编辑的副本会保留；下次登录时将再次尝试。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>在保险库未打开期间保留的 [%1] 的编辑无法写回其保险库。
%2
已编辑的副本会保留；再次打开该文档或下次登录时会将其写回。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>在保险库未打开期间保留的 [%1] 的编辑现已写回其保险库。</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>无法读取其加密文件。</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>这些项目无法粘贴到 [%1]：</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>这些项目无法移动到 [%1]：</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>备份未包含这些保险库，因为它们是在创建备份之后创建或重命名的。它们仍按原样保留在您的列表中：</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>（名称无法读取的项目）</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>此 USB 闪存盘的密钥文件已损坏或无法读取，因此无法打开该驱动器。原因不在于您的密码。驱动器上的任何内容均未更改。</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>其已损坏的索引文件已另行保存为：</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>未尝试：驱动器拒绝了之前的一个文件。</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>无法读取 %1 的加密文件。</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>未尝试：驱动器已不存在。</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>保险库未重命名。
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] 包含已打开的保险库“%2”。</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] 是已打开的保险库“%2”的一部分。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此处重命名会使保险库与其文件断开。要重命名保险库，请在保险库窗格中使用“编辑 &gt; 重命名”。要重命名包含它的文件夹，请先通过“文件 &gt; 断开保险库”将保险库从列表中移出，然后通过“文件 &gt; 查找现有保险库”重新添加。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>在此处移动会使保险库与其文件断开。要移动包含保险库的文件夹，请先通过“文件 &gt; 断开保险库”将保险库从列表中移出，然后在新位置通过“文件 &gt; 查找现有保险库”重新添加。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>在此处删除会使保险库与其文件断开。要删除保险库的文件，请先通过“文件 &gt; 断开保险库”将保险库从列表中移出。</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>[%1] 的编辑已保留：其项目位于多个已打开的保险库中（%2），例如保险库的文件夹被复制时，该编辑未写入其中任何一个。断开它不属于的保险库后，它会回到其项目中。</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>它已不在驱动器上。</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>驱动器上它的位置是一个文件夹、一个链接或其他不是文件的东西。</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>驱动器报告了读取错误。</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>云保险库的项目与驱动器上保险库的项目不能互相放入。</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>它所在的保险库使用与此保险库不同的加密算法。</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>它所在的保险库属于另一个驱动器。</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>它已不在其保险库中。</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>文件夹不能放入其自身或其内部的文件夹中。</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>它所在的保险库已不在保险库列表中。</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] 无法容纳此类项目。</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>云保险库的项目可以移动，但不能复制。</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>它位于它将替换的同名项目之中。</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>保险库未接受该项目。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>驱动器自身文件夹 %1 中已不再有驱动器的密钥：程序运行期间该文件夹被更改了。请将驱动器的密钥文件放回该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>驱动器自身文件夹 %1 已不存在：程序运行期间它被重命名、移动或删除了。该文件夹包含驱动器的密钥、保险库列表、登录记录和密码存储区。请在驱动器上将其名称改回原名，然后重试。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">保险库“%1”要等到保险库“%2”保存之后才会保存，后者包含从前者移出的项目。</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] 包含驱动器的密钥、保险库列表、登录记录和密码存储区。</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] 是驱动器自身文件夹的一部分，该文件夹包含驱动器的密钥、保险库列表、登录记录和密码存储区。</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>程序运行期间，无论是否打开了保险库，它们都保留在原处：没有它们，任何密码都无法打开该驱动器的保险库。</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>要重命名保险库，请在保险库窗格中使用“编辑 &gt; 重命名”。</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>要在别处保留它们的副本，请使用“工具 &gt; 备份数据”。</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>要删除保险库，请在保险库窗格中选中它，然后使用“编辑 &gt; 删除”。</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>从此保险库移到另一个无法保存的保险库中的项目会保留在此保险库中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">保险库“%1”未保存：从它移到保险库“%2”（该保险库无法保存）的项目保留在“%1”中。自上次保存以来的其他更改未能保留。</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">从保险库“%1”移到保险库“%2”（该保险库无法保存）的项目已回到“%1”中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>保险库“%1”包含尚未保存的更改，而且它在此位置的索引在保险库上次读取或保存之后已发生更改：两者均未被舍弃。请将保险库的文件夹放回原处，以便在那里保存其更改。</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>您的密码未更改。</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>在您的列表所记录的位置找不到这些保险库的文件夹，因此显示时不含其内容：</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>无法将对保险库列表的更改保存到驱动器上：下次启动时不会显示该更改。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] 包含您列表中的保险库“%2”。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] 是您列表中的保险库“%2”的一部分。</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>移除它会使保险库与其文件断开。</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>其副本已在保险库中；原件保留在此处。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>覆盖它会使保险库与其文件断开。要替换保险库的文件，请先通过“文件 &gt; 断开保险库”将保险库从列表中移出。</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>要从备份中恢复驱动器自身的文件，请使用“工具 &gt; 恢复数据”。</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>以下项目保持原样：</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>这些项目留在原处：无法保存要将它们移入的保险库“%1”。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>必须先保存保险库“%1”：其磁盘未接受其最近的更改。%2
请在其磁盘上腾出空间，或将其磁盘或文件夹放回原处；几秒钟内会再次尝试保存。然后再次移动这些项目。</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>程序上次结束时，将项目从保险库“%1”移到保险库“%2”的操作被中断。现已完成：以下项目现在只在“%2”中：</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>程序上次结束时，将项目从保险库“%1”移到保险库“%2”的操作在保存“%2”之前被中断。以下项目仍在“%1”中：</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>程序上次结束时，将项目从保险库“%1”移到保险库“%2”的操作被中断，无法判断哪一份副本是完整的。以下项目可能同时在两个保险库中：请查看每份副本，保留您需要的，删除另一份：</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>程序上次结束时，正在保险库之间移动项目，而驱动器上关于该移动的记录无法读取；该记录已在驱动器上另行保留。当时移动的项目可能同时在两个保险库中：请保留您需要的副本，删除另一份。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] 包含 USB 闪存盘 %3 的保险库“%2”。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] 是 USB 闪存盘 %3 的保险库“%2”的一部分。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>在此处重命名会使保险库与其文件断开。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>在此处移动会使保险库与其文件断开。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>在此处删除会使保险库与其文件断开。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>覆盖它会使保险库与其文件断开。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>要更改该保险库的文件，请先通过“文件 &gt; 查找现有保险库”将其添加到您的列表中。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>要更改该保险库的文件，请从该驱动器启动程序，并在那里登录。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>保险库“%1”的索引已从其文件夹中消失。已根据程序中打开的保险库重新写入索引。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>保险库“%1”的索引已从其文件夹中消失，且无法重新写入。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>驱动器自身文件夹 %1 中没有驱动器的密钥：程序启动时密钥就已缺失。请将驱动器的密钥文件放回该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>未尝试：保险库的文件夹已不存在。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>未尝试：保险库的文件夹拒绝了之前的一个文件。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>文件 &apos;%1&apos; 已存在。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>文件夹 &apos;%1&apos; 已存在。是否要替换现有文件夹？</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>在保险库离开会话之前，无法将 [%1] 的编辑写回其保险库。
%2
已编辑的副本会保留，并在保险库再次打开后写回其保险库。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>保险库的文件夹已不存在或无法访问。</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>此次移动包含的项目多于驱动器上的移动记录所能容纳的数量：请分成较小的批次移动。</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>请在驱动器上腾出空间：从中删除不再需要的项目或文件，然后再次移动这些项目。</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>请重新连接驱动器，然后再次移动这些项目。</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>请在驱动器上腾出空间或使其重新可写，然后再次移动这些项目。</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>这些项目留在原处：无法先在驱动器上记下它们在两个保险库之间的移动，因此移动未开始。</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>它已不在保险库的文件夹中。</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>保险库的文件夹中它的位置是一个文件夹、一个链接或其他不是文件的东西。</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>磁盘报告了读取错误。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>保险库“%1”现在已能保存：以下从它移到保险库“%2”的项目已从中移除，现在只在“%2”中：</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>一旦“%1”能够保存，就会将它们从中移除；在此之前，请使用“%2”中的副本：</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>以下项目已从保险库“%1”移到保险库“%2”，但无法在不含它们的情况下保存“%1”：磁盘上两个保险库中都有这些项目。</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>下次登录时，如果“%1”届时能够保存，就会将它们从中移除，否则会再次告知您：</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>保险库“%1”未断开。</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] 包含 USB 闪存盘 %2 的密钥、保险库列表、登录记录和密码存储区。</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] 是 USB 闪存盘 %2 自身文件夹的一部分，该文件夹包含其密钥、保险库列表、登录记录和密码存储区。</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>要更改它们，请从该驱动器启动程序并在那里登录。</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] 在添加后已更改：已保留。</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] 已在另一个应用程序中打开，它可能仍在保存：已保留。</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>正在删除项目...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>这些项目留在原处：程序无法记下它们在两个保险库之间的移动，因此未开始移动。这是程序的故障，而不是驱动器的故障；没有任何更改。请通过“文件 &gt; 锁定”锁定程序并重新登录，然后再次移动这些项目。</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>以下项目从保险库“%1”到保险库“%2”的移动未完成，而“%3”此后已从您的保险库列表中删除：磁盘上它可能仍有这些项目的副本。这些项目位于“%4”中：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>“%1”已从您的保险库列表中删除，磁盘上它可能仍有这些项目的副本；下次登录时会再次告诉您：</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>无法开始会话：已打开驱动器的密钥，但程序未持有它。这是程序的故障，而不是您的密码或驱动器的故障。请重新启动程序。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大写锁定已打开</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>断开保险库</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>备份密钥</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>保险库</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>密码管理器</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>下载用户指南</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>在线教程</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>获取在线支持</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>将文件保存到...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>查找现有保险库</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>设置超时</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>设置密码最长使用期限</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>备份数据</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>恢复数据</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>压缩后大小</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>当前项目名称无效。</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>无法将文件 %1 写入位置 %2。请检查设备是否处于写保护状态</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>存档无效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>无法从文件加载保险库</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>存档中的父路径无效。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>存档中的类名无效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此添加保险库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此添加文件或创建文件夹</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 闪存盘</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>无法从以下文件加载云保险库:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保险库,它可能位于另一台计算机上,或者原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您输入的名称无效。请重试。</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虚拟键盘</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>缺少云保险库插件。请将其下载到“plugins”文件夹后重试。</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保险库所在磁盘已满，应用程序无法添加更多文件。</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>无法删除</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>此文件为只读或已被其他应用程序锁定。

单击“重试”再次尝试删除，单击“忽略”继续，或单击“取消”停止删除文件。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>正在解密项目...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>正在复制文件夹...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>正在删除文件...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>无法移动</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名项目。是否替换？</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>此文件夹没有响应。</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">无法创建该文件夹。</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">该名称处的内容不是文件夹。</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">该文件夹属于另一个用户。</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">这是属于另一个用户的链接，或指向另一个用户文件夹的链接。</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">这是一个不指向任何文件夹的链接：它指向的磁盘可能未连接。</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">其他用户可以读取该文件夹：其磁盘不保存所有者或访问权限。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 将其私有文件保存在文件夹“%2”中，但无法使用该文件夹。%3

请将“%2”设为您自己的文件夹，或设为指向已连接磁盘上您自己文件夹的您自己的链接，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 无法获取其启动锁“%2”，该锁用于防止同时运行两个 %1：%3

请确认您可以写入文件夹“%4”，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>您无权在文件夹“%1”中写入。要解决此问题，请为自己授予写入权限，例如在终端中执行：
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>“%1”处的内容不是文件夹。要解决此问题，请将其移到别处（它可能是您的），以便在该处创建文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>文件夹“%1”属于用户 %2，而不是您（%3）。要解决此问题，请将其归还给自己，例如在终端中执行：
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>文件夹“%1”属于用户 %2，而不是您（%3）。要解决此问题，请将 XDG_CACHE_HOME 设为您自己的文件夹，或不设置它。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>链接“%1”属于用户 %2，而不是您。要解决此问题，请删除该链接，或在该处创建一个指向您自己文件夹的链接。</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>其链接指向文件夹“%1”，该文件夹属于用户 %2，而不是您。要解决此问题，请让链接“%3”指向您自己的文件夹，或删除它。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">链接“%1”没有指向任何文件夹：它指向的磁盘可能未连接，或其链接构成了循环。要解决此问题，请连接该磁盘，或删除该链接以便创建新文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>文件夹“%1”位于不保存所有者和访问权限的磁盘上：其他用户可能读取它。要解决此问题，请让“%2”指向保存这些信息的磁盘上的文件夹，或删除该链接。</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>无法确定您的主文件夹：未设置 HOME，用户数据库中也没有您的主文件夹。要解决此问题，请将 HOME 设为您的主文件夹。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 将其私有文件保存在文件夹“%2”中，但无法使用该文件夹。

%3

然后再次启动 %1。</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>无法在“%1”中创建文件夹：%2。要解决此问题，请检查其所在的磁盘，或将 XDG_CACHE_HOME 设为另一个磁盘上您自己的文件夹。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>链接“%1”没有指向任何文件夹：它与它所指向的链接构成了循环。要解决此问题，请删除该链接以便创建新文件夹。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>链接“%1”没有指向任何文件夹：它指向的“%2”不存在。其所在的磁盘可能未连接。要解决此问题，请连接该磁盘，或删除该链接以便创建新文件夹。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>“%1”所在的磁盘已满：连一个空文件夹或空文件都放不下。要解决此问题，请释放磁盘“%2”上的空间，例如删除或移走不再需要的文件。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>“%1”所在的磁盘不接受写入：它以只读方式挂载。要解决此问题，请以可写方式挂载磁盘“%2”，或将 XDG_CACHE_HOME 设为可写磁盘上您自己的文件夹。</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>存放此文件的驱动器或文件夹已不在。已开始的擦除将在驱动器回来时完成。

单击“重试”再次尝试删除，单击“忽略”继续，或单击“取消”停止删除文件。</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>正在完成 %n 个被中断的保险库间项目移动...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>密码超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时分钟数:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期天数:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 位</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>文件删除确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>对话框</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;在退出或弹出闪存盘之前,请等待备份完成。根据保险库中存储的数据量,备份可能需要几分钟。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法以写入方式打开文件。</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>意外错误：偏移量超出范围。</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>最后更改</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>最后访问</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已存在同名账户。请选择其他名称。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>已存在同名分组。请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 无法导入 CSV 文件中 [row(%1), column(%2)] 处的数据。按“忽略”继续，或按“取消”停止导入。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 无法导入名为 [%1] 的组。已存在同名组。按“忽略”继续，或按“取消”停止导入。</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 无法导入名为 [%1] 的组。已存在同名组。按“忽略”继续，或按“取消”停止导入。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 无法导入名为 [%1] 的帐户。已存在同名帐户。按“忽略”继续，或按“取消”停止导入。</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>密码管理器</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>密码工具栏</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>新建账户</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>编辑账户</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>复制密码</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>高级搜索</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>将账户导出为 CSV（加密）</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>将账户导出为 CSV（明文）</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>从 CSV 导入账户</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>从 LastPass 导入账户</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>从 1Password 导入账户</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">无法从以下文件加载密码：</translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - 密码管理器</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>删除多个账户</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;分组：&lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;标题：&lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>分组名称不能为空。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>已存在同名分组。请选择其他名称。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已存在同名账户。请选择其他名称。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>无法保存此文件。请尝试其他位置或文件名。</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>导出已取消。[%1] 只包含取消前导出的账户。</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>所有账户已导出到 [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">所有账户已导入。</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>无法打开文件，请选择其他文件。</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>正在导入数据...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>文件格式无效，请更新此文件或选择其他文件。</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>分隔文本 (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>名为 [%1] 的账户已存在。是否替换？</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>未打开地址 [%1]：从账户只能打开网址（http、https、ftp）。</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>密码数据库 [%1] 已损坏，无法读取。该文件保持原样。“恢复数据”（在“工具”菜单中）可以取回您上次备份中的副本。</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>未导入任何账户。</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>已导入的账户：%L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>已导入的账户：%L1
已替换的账户：%L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>无法保留对密码的这些更改。</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>这些更改保留在内存中，每隔几秒会重试保存；密码管理器会显示它们。</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>对密码的最新更改</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>这些更改保留在此窗口中，每隔几秒会重试保存。在保存之前关闭窗口会先询问您。</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>驱动器拒绝了写入。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>驱动器已满。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>驱动器处于写保护状态。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>驱动器已不存在或无法访问。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>驱动器拒绝了写入：%1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>密码管理器无法将以下更改保存到驱动器：%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>保持窗口打开以重试保存，或关闭窗口并放弃这些更改。</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>保持窗口打开</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>移动的组和帐户</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>新组“%1”</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>对组“%1”的更改</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>删除组“%1”</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>新帐户“%1”</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>对帐户“%1”的更改</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>删除帐户“%1”</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>删除 %n 个帐户</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>导入的帐户</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>程序上次结束前被驱动器拒绝的密码更改现已保存到驱动器：%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>现在位于其位置的驱动器不是读取这些密码的那个驱动器，或者此后其密码已在别处被更改：未覆盖任何内容。</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>这些更改已加密保留在此计算机上，并将在下次登录时保存到驱动器。</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>无法读取此计算机上为此驱动器保留的密码更改：自保留这些更改以来，该驱动器可能已重新设置，或已从另一个驱动器的备份中恢复，也可能是其副本已损坏。这些更改均未写入驱动器，其副本已另行保存在此计算机上。</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>之前被驱动器拒绝的密码更改现已保存到驱动器：%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>此刻无法读取驱动器上的密码，因此未覆盖任何内容。</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>驱动器的密钥不是读取这些密码时所用的密钥，或者无法验证：驱动器可能已被重新设置，或者其上恢复了另一个驱动器的备份。未向驱动器写入任何内容。</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>这些更改已加密另存于此计算机上，不会再次尝试。</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1（指向“%2”的链接）</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1（文件夹）</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1（FIFO）</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1（既不是文件也不是文件夹）</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>在此计算机上保留此驱动器密码更改的位置，存在程序未写入的内容。它既未被读取，也未被跟随；其任何内容均未写入驱动器，并已按原样移至一旁：%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>选择要恢复的备份：</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>手动选择位置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>选择设备:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - 添加现有保险库</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>请选择保险库所在的文件夹：</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - 添加现有保险库</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>选择保险库文件：</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建密码:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示:(可选)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;您可以在此输入密码提示,帮助您记住密码。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;请选择一个对您来说足够清楚、能让您想起密码,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;但又足够含糊、让别人猜不出密码的词语或短语。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例如,密码 &amp;quot;Harbour#Light7&amp;quot; 的提示可以是 &amp;quot;灯塔&amp;quot;。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密码建议:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同时使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同时使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Tarnwell - New Version Available</source>
        <translation type="vanished">Tarnwell - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 有新版本可用</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - 更新设置</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">您希望 Tarnwell 多久检查一次更新</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;感谢您使用 %1&lt;/p&gt;&lt;p&gt;您正在使用 &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;。目前没有可用的更新。&lt;/p&gt;请稍后再试。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>无法连接到更新服务。请检查网络连接，稍后再试。</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - 更新设置</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>您希望 %1 多久检查一次更新</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;在当今数字世界中安心无忧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;现在,您可以使用最新的加密技术来&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;安全地存储文件&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;。即使您的 Vennox USB 闪存盘丢失或落入他人之手,也没有人能够访问您的私人文档、照片或其他文件。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;您还可以随时使用随附的备份工具备份您的宝贵数据。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>显示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全级别</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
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
        <translation>重置</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>请选择目标文件夹。</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法打开文件 %1 进行写入
错误:%2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>无法加密文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>无法解密文件 %1。</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法打开文件 %1 进行读取
错误:%2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>无法写入文件 %1
错误:%2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>无法复制文件 %1,因为它包含非法字符</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>无法解密文件 %1。</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>此文件夹没有响应：它可能位于服务器已停止的网络共享上。</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>文件监视错误</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>其保险库未打开。</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>副本仍在写入中。</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>编辑过的副本已不存在或不再是文件；该项目保留其最后接收的内容。</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>无法在其保险库中再次找到对应的项目。</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>某项任务仍在更改其保险库。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>驱动器已满。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>驱动器处于写保护状态。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>驱动器拒绝写入：%1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>无法将您对 [%1] 的编辑写回其保险库。
%2
该编辑保留在其副本中，一旦驱动器接受即会写回。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>无法将您对 [%1] 的编辑写回其保险库。
%2
该编辑保留在其副本中。</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>其项目已不在其保险库中。</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>保险库所在的驱动器或文件夹已不存在。</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>其项目位于多个已打开的保险库中（%1），例如保险库的文件夹被复制时；未写入其中任何一个。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>保险库的文件夹已不在原处：它可能已被重命名或移动。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>无法将您对 [%1] 的编辑写回其保险库。
%2
该编辑保留在其副本中。一旦保险库的文件夹回到原处，或者您通过“文件 &gt; 查找现有保险库”在新位置添加该保险库，即会写回。</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>保险库的文件夹所在的磁盘已满。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>保险库的文件夹处于写保护状态。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>保险库的文件夹拒绝了写入：%1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>无法将您对 [%1] 的编辑写回其保险库。
%2
该编辑保留在其副本中，一旦保险库的文件夹接受即会写回。</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>不允许将保险库添加到文件夹中。</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您输入的名称无效。请重试。</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>预计完成时间: 0.00 分钟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>预计完成时间:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>保险库的文件夹已不再是读取它时的那个文件夹（该位置可能是另一个磁盘）：未在那里写入任何内容。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>找不到保险库的文件夹：其磁盘可能已被移除。</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此驱动器上找不到其文件夹。如果它已被移动或重命名，请通过“文件 &gt; 查找现有保险库”重新添加。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>此保险库的重命名被中断，无法判断其哪个索引文件较新。没有打开任何较旧的版本来代替它；其文件原样保留在驱动器上。</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此驱动器上找不到其索引文件。如果它已被移动或重命名，请通过“文件 &gt; 查找现有保险库”重新添加。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>此保险库的重命名被中断，无法判断其哪个索引文件较新。没有打开任何较旧的版本来代替它；其文件原样保留在计算机上。</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此计算机上找不到其文件夹。如果它已被移动或重命名，请通过“文件 &gt; 查找现有保险库”重新添加。</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>同步对象：</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>文件夹列表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹：</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>对话框</translation>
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
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB 闪存盘:最终用户许可协议&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;在使用此 Vennox USB 闪存盘随附的软件之前,请阅读本协议。勾选下面的复选框即表示您同意这些条款。如果您不同意,请关闭此窗口,不要使用本软件。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. 许可。&lt;/b&gt;您可以在连接本闪存盘的任何计算机上,出于个人或内部业务目的使用本软件。除非法律在本协议之外另有允许,否则您不得出售、出租或出借本软件,也不得为了解其工作原理而对其进行拆解。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. 您的数据。&lt;/b&gt;本软件使用受您的密码保护的密钥对您放入保险库的文件进行加密。如果您忘记密码或丢失闪存盘及其备份,包括 Vennox 在内的任何人都无法恢复您的文件。请妥善保管密码并定期备份。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. 不提供担保。&lt;/b&gt;本软件按原样提供。在法律允许的范围内,Vennox 不保证本软件没有缺陷或适用于特定用途,也不对因使用本软件而造成的任何数据、利润或业务损失承担责任。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. 更新。&lt;/b&gt;本软件可能会检查新版本。您安装的任何更新均受本协议约束,除非该更新附有其自身的条款。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. 终止。&lt;/b&gt;如果您违反本许可的条款,本许可即告终止。届时您必须停止使用本软件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane:软件条款&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane 提供给 Vennox,用于其 USB 闪存盘。您的使用受上述协议约束。除该协议规定的范围外,Vennox Veltrane 的制作者不对您承担任何责任,本软件仍归其所有。在某些国家/地区,加密软件的出口和使用可能受到限制;您有责任合法使用本软件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主屏幕</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>复制文件并粘贴到主屏幕</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用“备份数据”防止数据丢失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
