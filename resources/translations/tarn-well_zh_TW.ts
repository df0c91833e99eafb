<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>軟體授權合約</translation>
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
        <translation>進階搜尋</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>搜尋內容:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>規則運算式(&amp;X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>區分大小寫(&amp;C)</translation>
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
        <translation>標題(&amp;T)</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>使用者名稱(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>備註(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>網址(&amp;R)</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>密碼(&amp;W)</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>關閉(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>包括子群組(遞迴)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>搜尋範圍:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>所有群組</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>此群組</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>輸入目前的密碼:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>輸入新密碼:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>確認新密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示:(選填)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;您可以在此輸入密碼提示,協助您記住密碼。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;請選擇一個對您而言夠清楚、能讓您想起密碼,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;但又夠含糊、讓別人猜不出密碼的字詞或片語。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例如,密碼 &amp;quot;Harbour#Light7&amp;quot; 的提示可以是 &amp;quot;燈塔&amp;quot;。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除該檔案嗎?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再詢問此問題。</translation>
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
        <translation>這不是有效的位址。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 意外停止。</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 已結束，結束代碼為 %2。</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>它不存在。</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>未安裝可以開啟它的程式。</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>沒有應用程式能夠開啟它。</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>編輯項目</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>使用者名稱 / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>網址 / 登入頁面:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大寫鎖定已開啟</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>圖示:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>再次輸入密碼:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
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
        <translation>編輯帳戶-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>標題不可為空白。</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>密碼與再次輸入的密碼不符。請再試一次。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的帳戶。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的項目。請選擇其他名稱。</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>群組內容</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>圖示：</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>選擇要退出的隨身碟:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>無法建立檔案 </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>連線至遠端伺服器逾時</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>回覆過大</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[顯示所有保險庫]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 無法寫入 USB 隨身碟。請檢查隨身碟是否處於防寫狀態,並確認您擁有此隨身碟的寫入權限。按一下「確定」以關閉 %1。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>使用中的 USB 隨身碟已被移除,%1 無法繼續。按一下「確定」以結束 %1。</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>找不到磁碟區。請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 需要 USB 隨身碟才能執行。請插入隨身碟後再試一次。</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - 選擇裝置</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 建立密碼</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>此磁碟機已包含金鑰或保險庫索引 (%1)。為使其保險庫保持可讀,不會再次準備此磁碟機。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續。</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>請輸入密碼以載入金鑰:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>應用程式無法使用您的密碼載入金鑰。請確認已正確輸入密碼後再試一次。</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大寫鎖定已開啟</translation>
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
        <translation> - 選擇保險庫</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>無法在此處建立新的保險庫。</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>請輸入新保險庫的名稱：</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名的保險庫。請指定其他保險庫名稱後重試。</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>請選擇新保險庫的位置：</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 無法為新保險庫建立資料夾。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>無法新增此保險庫。已存在同名的保險庫。</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>在該位置找不到現有的保險庫。</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>這不是保險庫。請重試。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除所選的保險庫嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所選項目不是保險庫。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾：</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密碼不正確。請重試。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保險庫內容</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>雲端外掛程式無效，無法載入雲端保險庫。請重試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>正在載入雲端保險庫……請稍候</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入雲端保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>雲端外掛程式無法連線到雲端伺服器，無法載入雲端保險庫。請重試或聯絡技術支援。</translation>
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
        <translation>（已使用 %1%）</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保險庫保護：%1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>大小：%1 位元組</translation>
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
        <translation>（%1 個項目）</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>此資料夾屬於您的 USB 隨身碟或某個保險庫。請為備份選擇其他資料夾。</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>此資料夾包含其他檔案，並非備份。請選擇空資料夾或先前的備份。</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>確定要立即備份保險庫資料嗎？按一下「立即備份」開始備份，或按一下「取消」返回主畫面。</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  立即備份  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>您選擇的位置已包含保險庫或保險庫備份。要以新的備份取代嗎？按一下「是」繼續，或按一下「取消」選擇其他位置存放保險庫備份。</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>備份資料 - 請選擇備份資料夾：</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">隨身碟資料備份已完成。按一下「確定」繼續。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>備份未能完成：無法複製「%1」。已保留您先前的備份。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>請輸入逾時分鐘數:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>請輸入密碼到期天數
(停用=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔案名稱 %1 包含並非所有平台都允許的字元，無法複製。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 已包含名為 &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos; 的檔案。是否要取代現有檔案？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密所選檔案。這可能是由於 USB 隨身碟檔案系統的限制，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>使用者已取消複製作業</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>檔案複製失敗。可能是磁碟機已滿或檔案系統限制所致。</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; 既不是資料夾也不是檔案。%1 只能加密資料夾或檔案。請再試一次。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在該路徑上建立資料夾。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>是否要從電腦中徹底移除原始檔案？</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>您即將從電腦中安全抹除原始檔案。移除後將無法復原這些檔案。是否繼續？</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔案名稱 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>資料夾中已有名為 &apos;%1&apos; 的檔案。是否要取代現有檔案？</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>請選擇要將檔案解壓縮到的資料夾：</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>無法將檔案儲存到資料夾 [%1]。請嘗試其他位置或檔案名稱。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所選檔案已解壓縮到：[%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>請輸入新資料夾的名稱：</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立資料夾 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有使用指定名稱的資料夾。請指定其他資料夾名稱後再試一次。</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您輸入的名稱無效。請再試一次。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除所選資料夾嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所選項目不是資料夾。</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>請輸入新名稱：</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>檔案副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有使用指定名稱的項目。請再試一次。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已選擇刪除保險庫 [%1]。此保險庫中的所有檔案也將一併刪除。是否繼續？</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>此保險庫中的所有檔案都將被永久移除。確定要刪除此保險庫嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除所選項目嗎？</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>確定要永久刪除此資料夾嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>確定要永久刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>確定要永久刪除這 %1 個項目嗎？</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名檔案。是否要取代？</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限 (10 次)。請等待 1 分鐘後再嘗試登入。</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>密碼變更</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>您已成功變更密碼。為避免遺失資料，您現在應備份隨身碟上的資料。這會備份您的保險庫、密碼管理員和瀏覽器的所有資料。</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 隨身碟遺失與資料復原功能</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>如果隨身碟遺失或損壞，您可以使用「還原資料」功能復原您的資料檔案和密碼，方法是 </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>工具 =&amp;gt; 還原資料</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> (主選單)</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>防止資料遺失 - 備份隨身碟資料</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>請定期備份資料，以免 %1 隨身碟遺失或損壞時遺失資料。  要對資料和密碼進行加密備份，請按一下</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>工具 =&amp;gt; 備份資料</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>(主選單)。</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>遺失隨身碟與備份</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> 備份資料 </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> 不備份 </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議經常變更密碼以確保最高等級的安全。是否立即變更?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此檔案已開啟或正在使用中。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用於開啟文件 [%1] 的預設應用程式</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>應用程式檔案 (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>還原資料</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>還原將取代您 USB 隨身碟中目前的保險庫資料。</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>請確認您的保險庫為空，或已儲存其內容。</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- 選擇要還原的備份</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>還原資料 - 請選擇備份資料夾：</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>此資料夾是您 USB 隨身碟的保險庫資料夾。請選擇電腦上的備份資料夾。</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>找不到資料，請檢查備份位置後再試一次。</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>金鑰無效，請檢查備份資料後再試一次。</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>請輸入備份保險庫的密碼：</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>應用程式無法使用您的密碼載入備份保險庫。請再試一次，並確認密碼輸入正確。</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;如果還原此備份，您可能無法存取電腦上使用 USB 隨身碟目前保險庫建立的保險庫。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;確定要將此備份還原到目前的 USB 隨身碟嗎？按一下「是」後將開始還原。完成後將進入登入畫面，您需要輸入該備份的密碼才能登入。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;所選備份是使用另一個 USB 隨身碟建立的。如果還原此備份，您可能無法存取電腦上使用 USB 隨身碟目前保險庫建立的保險庫。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;確定要將此備份還原到目前的 USB 隨身碟嗎？按一下「是」後將開始還原。完成後將進入登入畫面，您需要輸入該備份的密碼才能登入。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">無法完成還原：無法複製「%1」。您的 USB 隨身碟上沒有移除任何內容。</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>您的 USB 隨身碟上沒有足夠的可用空間來還原此備份。</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">正在複製檔案...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>不允許使用更新位址 %1。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1：%2。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>更新過大。</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>重新導向次數過多。</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>未能完整接收更新。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下載失敗：%1。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在將套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>無法設定更新程式的權限。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>無法啟動更新程式。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>無法完成還原：「%1」已損毀。您的 USB 隨身碟保持原樣。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>無法完成還原：無法讀取「%1」。您的 USB 隨身碟保持原樣。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>無法完成還原：無法寫入「%1」。您的 USB 隨身碟保持原樣。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>無法完成還原：無法寫入「%1」，且部分檔案無法還原為原本的狀態。請重新還原備份。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>此位置已存在同名的保險庫。請使用「尋找現有保險庫」將其重新新增，或指定其他保險庫名稱後重試。</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>備份無法取代此資料夾本身。請選擇或建立其中的一個資料夾。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>無法將備份寫入「%1」。請檢查該資料夾是否可寫入以及是否有足夠的可用空間。已保留您先前的備份。</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>沒有任何內容解壓縮到 [%1]。</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>無法開啟 [%1]。

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 無法寫入 USB 隨身碟。請檢查隨身碟是否處於防寫狀態,並確認您擁有此隨身碟的寫入權限。</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>隨身碟資料備份已完成。備份位於資料夾「%1」中。按一下「確定」繼續。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>備份未能完成：無法複製「%1」。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>無法將備份寫入「%1」。請檢查該資料夾是否可寫入以及是否有足夠的可用空間。</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>任務執行期間應用程式已鎖定。任務在目前步驟完成後結束；已完成的內容均已保留。</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>正在解壓縮更新...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>保險庫「%1」和「%2」名稱相同，備份無法區分它們。請重新命名其中一個，然後再試一次。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>保險庫「%1」與索引為「%2」的保險庫在備份中需要相同的檔案名稱，備份無法區分它們。請重新命名保險庫「%1」，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (已復原 %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: 其保險庫未開啟。</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: 無法儲存其保險庫的索引。</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1，保留為 %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">程式意外結束時留下的編輯未寫入其檔案，因為這些檔案之後已變更。每個編輯都作為新項目保留在其檔案旁邊:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>程式意外結束時留下的編輯無法寫入其保險庫。每個已編輯的副本都會保留，下次登入時將重試:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">鎖定前無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本會保留；下次登入時將寫回。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>[%1] 的修改無法寫回其保險庫，已保留在其自己的副本中；下次登入時會寫回。
%2
檔案將在新副本中開啟。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;：您的清單中已有名為&quot;%2&quot;的保險庫。請重新命名該保險庫，然後再次尋找此保險庫。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取&quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>此位置中沒有可新增的保險庫：</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>未進行備份，備份資料夾保持原樣。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">無法備份保險庫「%1」：無法讀取其索引「%2」。其「.bak」檔案或較早的備份可能可以還原該保險庫。</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>這些保險庫的索引遺失或無法讀取，因此顯示時不含其內容。磁碟機上的檔案保持原樣：</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>這些保險庫的索引遺失或已損毀。已從其最近的備份副本（&quot;.bak&quot;）讀取，可能缺少您最近的變更：</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>無法將檔案儲存到資料夾 [%1]：該資料夾位於磁碟機上的一個連結之後，而該連結可能指向磁碟機之外。請選擇磁碟機上的真實資料夾或您電腦上的資料夾。</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>程式意外結束時留下的編輯未寫入其檔案。每個編輯都作為新項目保存在其檔案旁邊：
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 已不存在；編輯保存為 %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>無法證明 %1 自編輯開始以來未被變更；編輯保存為 %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 自編輯開始以來已被變更；編輯保存為 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot;包含保險庫&quot;%2&quot;，該保險庫已在您的清單中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>無法備份保險庫「%1」：其索引「%2」和其「.bak」檔案都無法作為該保險庫讀取。較早的備份可能可以還原該保險庫。</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>這些保險庫的索引遺失或無法讀取，因此備份取自其最近的備份副本（&quot;.bak&quot;），可能缺少最近的變更：</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>鎖定前無法將 [%1] 的編輯寫回其保險庫。
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>無法讀取 USB 隨身碟 %1 的授權檔案：%2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>您的密碼已變更，但無法儲存變更日期：%1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>備份中不包含這些項目的內容。還原後，它們將以不含內容的狀態出現在您的保險庫中，並且無法開啟：</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>仍要還原此備份嗎？按一下「取消」可讓您的 USB 隨身碟保持原樣。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 以及其他 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>這些保險庫的索引曾遺失。已根據目前開啟的保險庫重新寫入索引，備份中保存的即為此狀態：</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>這些保險庫不在備份中，因為找不到其資料夾（它可能位於未連接的磁碟上）：</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>備份中的這些項目不含內容，因為其檔案在所屬保險庫的資料夾中遺失：</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>鎖定前無法將 [%1] 的編輯寫回其保險庫。其檔案此後已變更，因此該編輯以新項目的形式保存在其旁邊：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>鎖定前和本次登入時均無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本會保留；再次開啟該文件或下次登入時會將其寫回。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>鎖定前無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本已保留，本次登入已將其寫回。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">保險庫「%1」維持目前狀態開啟，下次磁碟機接受儲存時將完整儲存。</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>這些項目的最新編輯仍在其工作副本中，其應用程式當時仍在寫入該副本；應用程式完成後，編輯會自動進入項目。現在儲存的是編輯之前的項目：
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>程式結束時留下的編輯當時仍在由其應用程式寫入。每個已編輯的副本都會保留，並在其應用程式完成後自動寫回其檔案：
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>其應用程式仍在寫入的 [%1] 的編輯已以新項目的形式保存在其檔案旁邊，因為該檔案此後已變更：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本會保留；再次開啟該文件或下次登入時會將其寫回。</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>備份未包含這些保險庫，因為建立備份時找不到其資料夾。它們仍依原樣保留在您的清單中：</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>這些項目的最新編輯仍在其工作副本中，其應用程式當時仍在寫入該副本；應用程式完成後，編輯會自動進入項目。備份中保存的是編輯之前的項目：
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>無法保留保險庫「%1」自上次儲存以來的變更。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>鎖定前和本次登入時均無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本會保留；其應用程式完成儲存後會自動將其寫回。</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>鎖定時保留的編輯未覆寫其檔案，因為檔案此後已變更。每個編輯都作為新項目保留在其檔案旁邊：
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>鎖定時保留的編輯仍在由其應用程式寫入。每個已編輯的副本都會保留，並在其應用程式完成後自動寫回其檔案：
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>鎖定時保留的編輯無法寫入其保險庫。每個已編輯的副本都會保留，下次登入時將再次嘗試：
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>儲存在已開啟文件所在資料夾中的檔案已放入保險庫中該文件旁邊：
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>備份中有一個同名的保險庫，但不是這些保險庫目前的狀態。它們仍依原樣保留在您的清單中：</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>保險庫「%1」保持目前狀態開啟。每隔幾秒以及工作階段結束時都會再次嘗試儲存；如果其變更無法保留，您會收到通知。</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>程式上次結束時，無法儲存保險庫「%1」。自上次儲存以來的變更未能保留。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>以及 %1 中的其他 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>以及其他資料夾中的 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>資料夾 [%1] 沒有回應：它可能位於伺服器已停止的網路共用上。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>程式結束前，無法將 [%1] 的編輯寫回其保險庫。
%2
已保留編輯後的副本，本次登入已將其寫回。</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>資料夾 %1 無法放入保險庫：其名稱包含保險庫不接受的字元 (: * ? &quot; &lt; &gt; |)。請重新命名該資料夾，下次登入時會將其收入。</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>USB 磁碟機已被移除。</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>程式啟動時無法讀取磁碟機上的設定。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>磁碟機已不存在或無法存取。</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>無法將您的設定儲存到磁碟機。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>這些原始檔案已移除，但未經安全抹除：每個檔案在此電腦上都有另一個名稱或是一個連結，其內容仍然存在：
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>這些項目無法解壓縮到 [%1]：</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>程式上次結束時保留的編輯和檔案無法寫入其保險庫。每一項都會保留，下次登入時將再次嘗試：
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>這些項目的工作副本在此電腦上還有第二個名稱：每個副本都已移除，但未經安全抹除，其內容仍以該名稱存在：
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>該檔案大於磁碟機檔案系統所允許的大小。</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>這些檔案無法加入到 [%1]：</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>程式上次結束時保留的編輯無法放入其各自的項目。每個編輯都已以新項目的形式保留：
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>[%1] 的編輯是在其項目離開保險庫之後儲存的。該編輯已以新項目的形式保留：
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>[%1] 的編輯是在其保險庫未開啟時儲存的。已編輯的副本會保留，並在保險庫再次開啟後寫回其保險庫。</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>[%1] 的編輯是在其項目離開保險庫之後儲存的，且無法以新項目的形式保留。
%2
已編輯的副本會保留；下次登入時將再次嘗試。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>在保險庫未開啟期間保留的 [%1] 的編輯無法寫回其保險庫。
%2
已編輯的副本會保留；再次開啟該文件或下次登入時會將其寫回。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>在保險庫未開啟期間保留的 [%1] 的編輯現已寫回其保險庫。</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>無法讀取其加密檔案。</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>這些項目無法貼上到 [%1]：</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>這些項目無法移動到 [%1]：</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>備份未包含這些保險庫，因為它們是在建立備份之後建立或重新命名的。它們仍依原樣保留在您的清單中：</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>（名稱無法讀取的項目）</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>此 USB 隨身碟的金鑰檔案已損毀或無法讀取，因此無法開啟該磁碟機。原因不在於您的密碼。磁碟機上的任何內容均未變更。</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>其已損毀的索引檔案已另行保存為：</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>未嘗試：磁碟機拒絕了之前的一個檔案。</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>無法讀取 %1 的加密檔案。</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>未嘗試：磁碟機已不存在。</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>保險庫未重新命名。
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] 包含已開啟的保險庫「%2」。</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] 是已開啟的保險庫「%2」的一部分。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此重新命名會使保險庫與其檔案分離。若要重新命名保險庫，請在保險庫窗格中使用「編輯 &gt; 重新命名」。若要重新命名包含它的資料夾，請先透過「檔案 &gt; 中斷保險庫連線」將保險庫從清單中移出，再透過「檔案 &gt; 尋找現有保險庫」重新加入。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>在此移動會使保險庫與其檔案分離。若要移動包含保險庫的資料夾，請先透過「檔案 &gt; 中斷保險庫連線」將保險庫從清單中移出，再從新位置透過「檔案 &gt; 尋找現有保險庫」重新加入。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>在此刪除會使保險庫與其檔案分離。若要刪除保險庫的檔案，請先透過「檔案 &gt; 中斷保險庫連線」將保險庫從清單中移出。</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>[%1] 的編輯已保留：其項目位於多個已開啟的保險庫中（%2），例如保險庫的資料夾被複製時，該編輯未寫入其中任何一個。中斷它不屬於的保險庫後，它會回到其項目中。</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>存取被拒絕。</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>它已不在磁碟機上。</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>磁碟機上它的位置是一個資料夾、一個連結或其他不是檔案的東西。</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>磁碟機回報了讀取錯誤。</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>雲端保險庫的項目與磁碟機上保險庫的項目不能互相放入。</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>它所在的保險庫使用與此保險庫不同的加密演算法。</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>它所在的保險庫屬於另一個磁碟機。</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>它已不在其保險庫中。</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>資料夾不能放入其自身或其內部的資料夾中。</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>它所在的保險庫已不在保險庫清單中。</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] 無法容納此類項目。</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>雲端保險庫的項目可以移動，但不能複製。</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>它位於它將取代的同名項目之中。</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>保險庫未接受該項目。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>磁碟機本身資料夾 %1 中已不再有磁碟機的金鑰：程式執行期間該資料夾被變更了。請將磁碟機的金鑰檔案放回該資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>磁碟機本身資料夾 %1 已不存在：程式執行期間它被重新命名、移動或移除了。該資料夾包含磁碟機的金鑰、保險庫清單、登入記錄和密碼存放區。請在磁碟機上將其名稱改回原名，然後再試一次。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">保險庫「%1」要等到保險庫「%2」儲存之後才會儲存，後者包含從前者移出的項目。</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] 包含磁碟機的金鑰、保險庫清單、登入記錄和密碼存放區。</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] 是磁碟機本身資料夾的一部分，該資料夾包含磁碟機的金鑰、保險庫清單、登入記錄和密碼存放區。</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>程式執行期間，無論是否開啟了保險庫，它們都保留在原處：沒有它們，任何密碼都無法開啟該磁碟機的保險庫。</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>若要重新命名保險庫，請在保險庫窗格中使用「編輯 &gt; 重新命名」。</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>若要在別處保留它們的副本，請使用「工具 &gt; 備份資料」。</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>若要刪除保險庫，請在保險庫窗格中選取它，然後使用「編輯 &gt; 刪除」。</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>從此保險庫移到另一個無法儲存的保險庫中的項目會保留在此保險庫中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">保險庫「%1」未儲存：從它移到保險庫「%2」（該保險庫無法儲存）的項目保留在「%1」中。自上次儲存以來的其他變更未能保留。</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">從保險庫「%1」移到保險庫「%2」（該保險庫無法儲存）的項目已回到「%1」中。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>保險庫「%1」包含尚未儲存的變更，而且它在此位置的索引在保險庫上次讀取或儲存之後已變更：兩者均未被捨棄。請將保險庫的資料夾放回原處，以便在那裡儲存其變更。</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>您的密碼未變更。</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>在您的清單所記錄的位置找不到這些保險庫的資料夾，因此顯示時不含其內容：</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>無法將保險庫清單的變更儲存到磁碟機上：下次啟動時不會顯示此變更。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] 包含您清單中的保險庫「%2」。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] 是您清單中的保險庫「%2」的一部分。</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>移除它會使保險庫與其檔案分離。</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>其副本已在保險庫中；原件保留在此處。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>覆寫它會使保險庫與其檔案分離。若要取代保險庫的檔案，請先透過「檔案 &gt; 中斷保險庫連線」將保險庫從清單中移出。</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>若要從備份還原磁碟機本身的檔案，請使用「工具 &gt; 還原資料」。</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>以下項目保持原樣：</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>這些項目留在原處：無法儲存要將它們移入的保險庫「%1」。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>必須先儲存保險庫「%1」：其磁碟未接受其最近的變更。%2
請在其磁碟上騰出空間，或將其磁碟或資料夾放回原處；幾秒鐘內會再次嘗試儲存。然後再次移動這些項目。</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>程式上次結束時，將項目從保險庫「%1」移到保險庫「%2」的作業被中斷。現已完成：以下項目現在只在「%2」中：</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>程式上次結束時，將項目從保險庫「%1」移到保險庫「%2」的作業在儲存「%2」之前被中斷。以下項目仍在「%1」中：</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>程式上次結束時，將項目從保險庫「%1」移到保險庫「%2」的作業被中斷，無法判斷哪一份副本是完整的。以下項目可能同時在兩個保險庫中：請查看每份副本，保留您需要的，刪除另一份：</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>程式上次結束時，正在保險庫之間移動項目，而磁碟機上關於該移動的記錄無法讀取；該記錄已在磁碟機上另行保留。當時移動的項目可能同時在兩個保險庫中：請保留您需要的副本，刪除另一份。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] 包含 USB 隨身碟 %3 的保險庫「%2」。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] 是 USB 隨身碟 %3 的保險庫「%2」的一部分。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>在此重新命名會使保險庫與其檔案分離。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>在此移動會使保險庫與其檔案分離。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>在此刪除會使保險庫與其檔案分離。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>覆寫它會使保險庫與其檔案分離。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>若要變更該保險庫的檔案，請先透過「檔案 &gt; 尋找現有保險庫」將其加入您的清單。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>若要變更該保險庫的檔案，請從該磁碟機啟動程式，並在該處登入。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>保險庫「%1」的索引已從其資料夾中消失。已根據程式中開啟的保險庫重新寫入索引。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>保險庫「%1」的索引已從其資料夾中消失，且無法重新寫入。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>磁碟機本身資料夾 %1 中沒有磁碟機的金鑰：程式啟動時金鑰就已缺少。請將磁碟機的金鑰檔案放回該資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>未嘗試：保險庫的資料夾已不存在。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>未嘗試：保險庫的資料夾拒絕了之前的一個檔案。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>檔案 &apos;%1&apos; 已存在。是否要取代現有檔案？</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>資料夾 &apos;%1&apos; 已存在。是否要取代現有資料夾？</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>在保險庫離開工作階段之前，無法將 [%1] 的編輯寫回其保險庫。
%2
已編輯的副本會保留，並在保險庫再次開啟後寫回其保險庫。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>保險庫的資料夾已不存在或無法存取。</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>此次移動包含的項目多於磁碟機上的移動記錄所能容納的數量：請分成較小的批次移動。</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>請在磁碟機上騰出空間：從中刪除不再需要的項目或檔案，然後再次移動這些項目。</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>請重新連接磁碟機，然後再次移動這些項目。</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>請在磁碟機上騰出空間或使其重新可寫入，然後再次移動這些項目。</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>這些項目留在原處：無法先在磁碟機上記下它們在兩個保險庫之間的移動，因此移動未開始。</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>它已不在保險庫的資料夾中。</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>保險庫的資料夾中它的位置是一個資料夾、一個連結或其他不是檔案的東西。</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>磁碟回報了讀取錯誤。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>保險庫「%1」現在已能儲存：以下從它移到保險庫「%2」的項目已從中移除，現在只在「%2」中：</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>一旦「%1」能夠儲存，就會將它們從中移除；在此之前，請使用「%2」中的副本：</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>以下項目已從保險庫「%1」移到保險庫「%2」，但無法在不含它們的情況下儲存「%1」：磁碟上兩個保險庫中都有這些項目。</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>下次登入時，如果「%1」屆時能夠儲存，就會將它們從中移除，否則會再次告知您：</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>保險庫「%1」未中斷連線。</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] 包含 USB 隨身碟 %2 的金鑰、保險庫清單、登入記錄和密碼存放區。</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] 是 USB 隨身碟 %2 本身資料夾的一部分，該資料夾包含其金鑰、保險庫清單、登入記錄和密碼存放區。</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>若要變更它們，請從該磁碟機啟動程式並在那裡登入。</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] 在新增後已變更：已保留。</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] 已在另一個應用程式中開啟，它可能仍在儲存：已保留。</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>正在刪除項目...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>這些項目留在原處：程式無法記下它們在兩個保險庫之間的移動，因此未開始移動。這是程式的故障，而不是磁碟機的故障；沒有任何變更。請透過「檔案 &gt; 鎖定」鎖定程式並重新登入，然後再次移動這些項目。</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>以下項目從保險庫「%1」到保險庫「%2」的移動未完成，而「%3」此後已從您的保險庫清單中移除：磁碟上它可能仍有這些項目的副本。這些項目位於「%4」中：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>「%1」已從您的保險庫清單中移除，磁碟上它可能仍有這些項目的副本；下次登入時會再次告訴您：</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>無法開始工作階段：已開啟磁碟機的金鑰，但程式未持有它。這是程式的故障，而不是您的密碼或磁碟機的故障。請重新啟動程式。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[選擇語言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>大寫鎖定已開啟</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>加入檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>備份金鑰</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>保險庫</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>密碼管理員</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>下載使用者指南</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>線上教學</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>取得線上支援</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>將檔案儲存至...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>尋找現有保險庫</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>設定逾時</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>設定密碼最長使用期限</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>備份資料</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>還原資料</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>壓縮後大小</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>目前項目名稱無效。</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>無法將檔案 %1 寫入位置 %2。請檢查裝置是否處於防寫狀態</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>封存檔無效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>無法從檔案載入保險庫</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>封存檔中的上層路徑無效。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>封存檔中的類別名稱無效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此加入保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此加入檔案或建立資料夾</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 隨身碟</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>無法從以下檔案載入雲端保險庫:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保險庫,它可能位於另一台電腦上,或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您輸入的名稱無效。請重試。</translation>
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
        <translation> - 虛擬鍵盤</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行。</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>缺少雲端保險庫外掛程式。請將其下載到「plugins」資料夾後重試。</translation>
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
        <translation>保險庫所在磁碟已滿，應用程式無法新增更多檔案。</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>無法移除</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>此檔案為唯讀或已被其他應用程式鎖定。

按「重試」再次嘗試移除，按「略過」繼續，或按「取消」停止移除檔案。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>正在解密項目...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>正在複製資料夾...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>正在移除檔案...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名項目。是否取代？</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>此資料夾沒有回應。</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">無法建立該資料夾。</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">該名稱處的內容不是資料夾。</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">該資料夾屬於另一位使用者。</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">這是屬於另一位使用者的連結，或指向另一位使用者資料夾的連結。</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">這是一個不指向任何資料夾的連結：它指向的磁碟可能未連接。</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">其他使用者可以讀取該資料夾：其磁碟不保存擁有者或存取權限。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 將其私人檔案保存在資料夾「%2」中，但無法使用該資料夾。%3

請將「%2」設為您自己的資料夾，或設為指向已連接磁碟上您自己資料夾的您自己的連結，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 無法取得其啟動鎖「%2」，該鎖用於防止同時執行兩個 %1：%3

請確認您可以寫入資料夾「%4」，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>您無權在資料夾「%1」中寫入。若要解決此問題，請授予自己寫入權限，例如在終端機中執行：
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>「%1」處的內容不是資料夾。若要解決此問題，請將其移到別處（它可能是您的），以便在該處建立資料夾。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>資料夾「%1」屬於使用者 %2，而不是您（%3）。若要解決此問題，請將其歸還給自己，例如在終端機中執行：
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>資料夾「%1」屬於使用者 %2，而不是您（%3）。若要解決此問題，請將 XDG_CACHE_HOME 設為您自己的資料夾，或不要設定它。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>連結「%1」屬於使用者 %2，而不是您。若要解決此問題，請移除該連結，或在該處建立一個指向您自己資料夾的連結。</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>其連結指向資料夾「%1」，該資料夾屬於使用者 %2，而不是您。若要解決此問題，請讓連結「%3」指向您自己的資料夾，或移除它。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">連結「%1」沒有指向任何資料夾：它指向的磁碟可能未連接，或其連結形成了循環。若要解決此問題，請連接該磁碟，或移除該連結以便建立新資料夾。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>資料夾「%1」位於不保存擁有者與存取權限的磁碟上：其他使用者可能讀取它。若要解決此問題，請讓「%2」指向保存這些資訊的磁碟上的資料夾，或移除該連結。</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>無法確定您的家目錄：未設定 HOME，使用者資料庫中也沒有您的家目錄。若要解決此問題，請將 HOME 設為您的家目錄。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 將其私人檔案保存在資料夾「%2」中，但無法使用該資料夾。

%3

然後再次啟動 %1。</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>無法在「%1」中建立資料夾：%2。若要解決此問題，請檢查其所在的磁碟，或將 XDG_CACHE_HOME 設為另一個磁碟上您自己的資料夾。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>連結「%1」沒有指向任何資料夾：它與它所指向的連結形成了循環。若要解決此問題，請移除該連結以便建立新資料夾。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>連結「%1」沒有指向任何資料夾：它指向的「%2」不存在。其所在的磁碟可能未連接。若要解決此問題，請連接該磁碟，或移除該連結以便建立新資料夾。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>「%1」所在的磁碟已滿：連一個空資料夾或空檔案都放不下。若要解決此問題，請釋放磁碟「%2」上的空間，例如刪除或移走不再需要的檔案。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>「%1」所在的磁碟不接受寫入：它以唯讀方式掛載。若要解決此問題，請以可寫入方式掛載磁碟「%2」，或將 XDG_CACHE_HOME 設為可寫入磁碟上您自己的資料夾。</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>存放此檔案的磁碟機或資料夾已不在。已開始的抹除將在磁碟機回來時完成。

按「重試」再次嘗試移除，按「略過」繼續，或按「取消」停止移除檔案。</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>正在完成 %n 個被中斷的保險庫間項目移動...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>密碼逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時分鐘數:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 位元</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>檔案刪除確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>對話方塊</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;在結束或退出隨身碟之前,請等候備份完成。視保險庫中儲存的資料量而定,備份可能需要幾分鐘。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>無法以寫入方式開啟檔案。</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>未預期的錯誤：位移超出範圍。</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>最後變更</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>最後存取</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個項目</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的帳戶。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的群組。請選擇其他名稱。</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 無法匯入 CSV 檔案中 [row(%1), column(%2)] 的資料。按「忽略」繼續，或按「取消」停止匯入。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 無法匯入名稱為 [%1] 的群組。已有同名的群組。按「忽略」繼續，或按「取消」停止匯入。</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 無法匯入名稱為 [%1] 的群組。已有同名的群組。按「忽略」繼續，或按「取消」停止匯入。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 無法匯入名稱為 [%1] 的帳戶。已有同名的帳戶。按「忽略」繼續，或按「取消」停止匯入。</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>密碼管理員</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>密碼工具列</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>新增帳戶</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>編輯帳戶</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>刪除帳戶</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>複製密碼</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>進階搜尋</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>將帳戶匯出為 CSV（加密）</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>將帳戶匯出為 CSV（純文字）</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>從 CSV 匯入帳戶</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>從 LastPass 匯入帳戶</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>從 1Password 匯入帳戶</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">無法從以下檔案載入密碼：</translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - 密碼管理員</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>刪除多個帳戶</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;群組：&lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;標題：&lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>群組名稱不可為空白。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的群組。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的帳戶。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>無法儲存此檔案。請嘗試其他位置或檔案名稱。</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>匯出已取消。[%1] 只包含取消前匯出的帳戶。</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>所有帳戶已匯出到 [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">所有帳戶已匯入。</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>無法開啟檔案，請選擇其他檔案。</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>正在匯入資料...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>檔案格式無效，請更新此檔案或選擇其他檔案。</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>分隔文字 (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>名稱為 [%1] 的帳戶已存在。是否取代？</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>未開啟位址 [%1]：從帳戶只能開啟網址（http、https、ftp）。</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>密碼資料庫 [%1] 已損毀，無法讀取。該檔案保持原樣。「還原資料」（在「工具」選單中）可以取回您上次備份中的副本。</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>未匯入任何帳戶。</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>已匯入的帳戶：%L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>已匯入的帳戶：%L1
已取代的帳戶：%L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>無法保留對密碼的這些變更。</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>這些變更保留在記憶體中，每隔幾秒會重試儲存；密碼管理員會顯示它們。</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>對密碼的最新變更</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>這些變更保留在此視窗中，每隔幾秒會重試儲存。在儲存之前關閉視窗會先詢問您。</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>磁碟機拒絕了寫入。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>磁碟機已滿。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>磁碟機處於防寫狀態。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>磁碟機已不存在或無法存取。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>磁碟機拒絕了寫入：%1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>密碼管理員無法將以下變更儲存到磁碟機：%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>保持視窗開啟以重試儲存，或關閉視窗並捨棄這些變更。</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>保持視窗開啟</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>移動的群組和帳戶</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>新群組「%1」</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>對群組「%1」的變更</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>刪除群組「%1」</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>新帳戶「%1」</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>對帳戶「%1」的變更</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>刪除帳戶「%1」</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>刪除 %n 個帳戶</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>匯入的帳戶</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>程式上次結束前遭磁碟機拒絕的密碼變更現已儲存到磁碟機：%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>現在位於其位置的磁碟機不是讀取這些密碼的那個磁碟機，或者此後其密碼已在別處變更：未覆寫任何內容。</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>這些變更已加密保留在此電腦上，並將在下次登入時儲存到磁碟機。</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>無法讀取此電腦上為此磁碟機保留的密碼變更：自保留這些變更以來，該磁碟機可能已重新設定，或已從另一個磁碟機的備份中還原，也可能是其副本已損毀。這些變更均未寫入磁碟機，其副本已另行保存在此電腦上。</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>先前遭磁碟機拒絕的密碼變更現已儲存到磁碟機：%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>此刻無法讀取磁碟機上的密碼，因此未覆寫任何內容。</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>磁碟機的金鑰不是讀取這些密碼時所用的金鑰，或者無法驗證：磁碟機可能已被重新設定，或者其上還原了另一個磁碟機的備份。未向磁碟機寫入任何內容。</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>這些變更已加密另存於此電腦上，不會再次嘗試。</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1（指向「%2」的連結）</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1（資料夾）</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1（FIFO）</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1（既不是檔案也不是資料夾）</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>在此電腦上保留此磁碟機密碼變更的位置，存在程式未寫入的內容。它既未被讀取，也未被跟隨；其任何內容均未寫入磁碟機，並已按原樣移至一旁：%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>選擇要還原的備份：</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>手動選擇位置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>選擇裝置:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - 新增現有保險庫</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>請選擇保險庫所在的資料夾：</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - 新增現有保險庫</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>選擇保險庫檔案：</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立密碼:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示:(選填)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;您可以在此輸入密碼提示,協助您記住密碼。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;請選擇一個對您而言夠清楚、能讓您想起密碼,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;但又夠含糊、讓別人猜不出密碼的字詞或片語。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例如,密碼 &amp;quot;Harbour#Light7&amp;quot; 的提示可以是 &amp;quot;燈塔&amp;quot;。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation type="vanished">Tarnwell - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">您希望 Tarnwell 多久檢查一次更新</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;感謝您使用 %1&lt;/p&gt;&lt;p&gt;您正在使用 &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;。目前沒有可用的更新。&lt;/p&gt;請稍後再試。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>無法連線到更新服務。請檢查網路連線，稍後再試。</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>您希望 %1 多久檢查一次更新</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;在現今的數位世界中安心無虞&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;現在,您可以使用最新的加密技術來&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;安全地儲存檔案&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;。即使您的 Vennox USB 隨身碟遺失或落入他人手中,也沒有人能存取您的私人文件、相片或其他檔案。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;您也可以隨時使用隨附的備份公用程式備份您的寶貴資料。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>顯示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全層級</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>即時</translation>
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
        <translation>重設</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>輸入</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>選擇目標資料夾：</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>請選擇目標資料夾。</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案 %1 以寫入
錯誤:%2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>無法加密檔案 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>無法解密檔案 %1。</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案 %1 以讀取
錯誤:%2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>無法寫入檔案 %1
錯誤:%2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>無法複製檔案 %1,因為它包含不合法的字元</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>無法解密檔案 %1。</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>此資料夾沒有回應：它可能位於伺服器已停止的網路共用上。</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>未知的錯誤。</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>檔案監視錯誤</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>其保險庫未開啟。</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>副本仍在寫入中。</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>編輯過的副本已不存在或不再是檔案；該項目保留其最後接收的內容。</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>無法在其保險庫中再次找到對應的項目。</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>某項工作仍在變更其保險庫。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>磁碟機已滿。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>磁碟機處於防寫狀態。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>磁碟機拒絕寫入：%1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>無法將您對 [%1] 的編輯寫回其保險庫。
%2
該編輯保留在其副本中，一旦磁碟機接受即會寫回。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>無法將您對 [%1] 的編輯寫回其保險庫。
%2
該編輯保留在其副本中。</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>其項目已不在其保險庫中。</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>保險庫所在的磁碟機或資料夾已不存在。</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>其項目位於多個已開啟的保險庫中（%1），例如保險庫的資料夾被複製時；未寫入其中任何一個。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>保險庫的資料夾已不在原處：它可能已被重新命名或移動。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>無法將您對 [%1] 的編輯寫回其保險庫。
%2
該編輯保留在其副本中。一旦保險庫的資料夾回到原處，或者您透過「檔案 &gt; 尋找現有保險庫」在新位置加入該保險庫，即會寫回。</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>保險庫的資料夾所在的磁碟已滿。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>保險庫的資料夾處於防寫狀態。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>保險庫的資料夾拒絕了寫入：%1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>無法將您對 [%1] 的編輯寫回其保險庫。
%2
該編輯保留在其副本中，一旦保險庫的資料夾接受即會寫回。</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>不允許將保險庫加入資料夾中。</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>您輸入的名稱無效。請再試一次。</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>預計完成時間: 0.00 分鐘</translation>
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
        <translation>預計完成時間:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>保險庫的資料夾已不再是讀取它時的那個資料夾（該位置可能是另一個磁碟）：未在那裡寫入任何內容。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>找不到保險庫的資料夾：其磁碟可能已被移除。</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此磁碟機上找不到其資料夾。如果它已被移動或重新命名，請透過「檔案 &gt; 尋找現有保險庫」重新加入。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>此保險庫的重新命名被中斷，無法判斷其哪個索引檔案較新。沒有開啟任何較舊的版本來代替它；其檔案原樣保留在磁碟機上。</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此磁碟機上找不到其索引檔案。如果它已被移動或重新命名，請透過「檔案 &gt; 尋找現有保險庫」重新加入。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>此保險庫的重新命名被中斷，無法判斷其哪個索引檔案較新。沒有開啟任何較舊的版本來代替它；其檔案原樣保留在電腦上。</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>在此電腦上找不到其資料夾。如果它已被移動或重新命名，請透過「檔案 &gt; 尋找現有保險庫」重新加入。</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>同步對象：</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>資料夾清單</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步的資料夾：</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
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
        <translation>對話方塊</translation>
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
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB 隨身碟:使用者授權合約&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;使用此 Vennox USB 隨身碟隨附的軟體之前,請先閱讀本合約。勾選下方的核取方塊即表示您同意這些條款。如果您不同意,請關閉此視窗,不要使用本軟體。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. 授權。&lt;/b&gt;您可以在連接本隨身碟的任何電腦上,為個人或內部業務目的使用本軟體。除法律在本合約之外另有允許者外,您不得出售、出租或出借本軟體,亦不得為了解其運作方式而將其拆解。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. 您的資料。&lt;/b&gt;本軟體使用受您的密碼保護的金鑰,加密您放入保險庫的檔案。如果您忘記密碼,或遺失隨身碟及其備份,包括 Vennox 在內的任何人都無法還原您的檔案。請妥善保管密碼並定期備份。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. 不提供保證。&lt;/b&gt;本軟體依現狀提供。在法律允許的範圍內,Vennox 不保證本軟體沒有缺陷或適合特定用途,亦不對因使用本軟體而造成的任何資料、利潤或業務損失負責。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. 更新。&lt;/b&gt;本軟體可能會檢查新版本。您安裝的任何更新均受本合約約束,除非該更新附有其本身的條款。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. 終止。&lt;/b&gt;如果您違反本授權的條款,本授權即告終止。屆時您必須停止使用本軟體。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane:軟體條款&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane 提供給 Vennox,搭配其 USB 隨身碟使用。您的使用受上述合約約束。除該合約規定的範圍外,Vennox Veltrane 的製作者不對您負擔任何責任,本軟體仍屬其所有。在某些國家/地區,加密軟體的出口與使用可能受到限制;您有責任合法使用本軟體。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>複製檔案並貼到主畫面</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>按一下「加入檔案」按鈕以瀏覽並加入檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用「備份資料」防止資料遺失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
