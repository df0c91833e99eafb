<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>詳細検索</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>検索文字列:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>正規表現(&amp;X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>対象:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>題名(&amp;T)</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>ユーザー名(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>コメント(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>URL(&amp;R)</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>パスワード(&amp;W)</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>閉じる(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>サブグループを含める(再帰)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>検索範囲:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>すべてのグループ</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>このグループ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>新しいパスワードの確認:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;パスワードを思い出す助けとなるヒントをここに入力できます。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;自分には思い出せるほど明確で、&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;他人にはパスワードを推測できないほどあいまいな言葉や語句を選んでください。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例えば、パスワード &amp;quot;Harbour#Light7&amp;quot; のヒントは &amp;quot;灯台&amp;quot; などです。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字を超える長さにする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を組み合わせる</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後この質問を表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>有効なアドレスではありません。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 が予期せず停止しました。</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 は終了コード %2 で終了しました。</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>存在しません。</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>これを開くことのできるプログラムがインストールされていません。</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>これを開くことのできるアプリケーションがありませんでした。</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>エントリの編集</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>ユーザー名 / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / ログインページ:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock がオンです</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>アイコン:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良い</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>パスワード再入力:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワード強度:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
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
        <translation>アカウントの編集-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>タイトルを空にすることはできません。</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>パスワードが再入力したパスワードと一致しません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>この名前のアカウントは既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>この名前のエントリは既に存在します。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>グループのプロパティ</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>アイコン:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>取り出すフラッシュドライブを選択:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>ファイルを作成できません: </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>リモートサーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>応答が大きすぎます</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[すべての保管庫を表示]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1 は USB フラッシュドライブに書き込めません。ドライブが書き込み禁止になっていないこと、このドライブへの書き込み権限があることを確認してください。[OK] をクリックすると %1 を終了します。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>使用中の USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックすると %1 を終了します。</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>ボリュームが見つかりません。アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1 を実行するには USB フラッシュドライブが必要です。ドライブを挿入してもう一度やり直してください。</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - デバイスの選択</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - パスワードの作成</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>このドライブにはすでにキーまたは保管庫のインデックスがあります (%1)。保管庫を読み取れる状態に保つため、再度準備は行いません。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>キーを読み込むにはパスワードを入力してください:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>入力されたパスワードではキーを読み込めません。パスワードを正しく入力して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>CAPS LOCK がオンになっています</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - 金庫を選択</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>ここに新しい金庫を作成できません。</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>新しい金庫の名前を入力してください:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の金庫は既に存在します。別の金庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>新しい金庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1 は新しい金庫のフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>この金庫を追加できません。同じ名前の金庫が既に存在します。</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>この場所に既存の金庫は見つかりませんでした。</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>これは金庫ではありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した金庫を本当に削除しますか?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は金庫ではありません。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の金庫のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 金庫のプロパティ</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>クラウド プラグインが無効なため、クラウド金庫を読み込めませんでした。もう一度お試しいただくか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>クラウド金庫を読み込んでいます... お待ちください</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>クラウド金庫を読み込めませんでした。別のコンピューターにあるか、元の金庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>クラウド プラグインがクラウド サーバーに接続できなかったため、クラウド金庫を読み込めませんでした。もう一度お試しいただくか、サポートにお問い合わせください。</translation>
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
        <translation> (%1% 使用)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、金庫の保護: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>サイズ: %1 バイト</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>サイズ: %1 KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>サイズ: %1 MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>サイズ: %1 GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 項目)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>このフォルダーは USB フラッシュ ドライブまたは金庫に属しています。バックアップ用に別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>このフォルダーには他のファイルがあり、バックアップではありません。空のフォルダーまたは以前のバックアップを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>金庫のデータを今すぐバックアップしますか? バックアップを開始するには [今すぐバックアップ] を、メイン画面に戻るには [キャンセル] をクリックしてください。</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  今すぐバックアップ  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>選択した場所には既に金庫または金庫のバックアップがあります。新しいバックアップで置き換えますか? 続行するには [はい] を、バックアップの保存先を選び直すには [キャンセル] をクリックしてください。</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>データのバックアップ - バックアップ フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">フラッシュ データのバックアップが完了しました。続行するには [OK] をクリックしてください。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>バックアップを完了できませんでした: &apos;%1&apos; をコピーできませんでした。以前のバックアップはそのまま残っています。</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>タイムアウトを分単位で入力してください:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>パスワードの有効期限を日数で入力してください
(無効=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名 %1 にはすべてのプラットフォームで使用できるわけではない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 には既に次の名前のファイルがあります: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュドライブのファイルシステムの制限か、ドライブの空き容量不足が原因の可能性があります。</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>コピー操作はユーザーによってキャンセルされました</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>ファイルのコピーに失敗しました。ドライブの空き容量不足か、ファイルシステムの制限が原因の可能性があります。</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; はフォルダーでもファイルでもありません。%1 はフォルダーまたはファイルのみを暗号化します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は指定された場所にフォルダーを作成できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>元のファイルをコンピューターから完全に削除しますか?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>元のファイルをコンピューターから安全に消去しようとしています。削除したファイルは復元できません。続行しますか?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 にはすべてのプラットフォームで使用できるわけではない文字が含まれています。</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>フォルダーには既に &apos;%1&apos; という名前のファイルがあります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>ファイルの展開先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>フォルダー [%1] にファイルを保存できません。別の場所またはファイル名をお試しください。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルの展開先: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>無効な名前が入力されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを本当に削除しますか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変更されます。本当に名前を変更しますか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>保管庫 [%1] を削除しようとしています。この保管庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>この保管庫内のすべてのファイルが完全に削除されます。この保管庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を本当に削除しますか?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>アプリケーションはファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>このフォルダーを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>このファイルを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>これらの %1 個の項目を完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログインの試行回数が上限 (10 回) を超えました。1 分待ってからもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>パスワードを変更しました。データを失わないよう、今すぐフラッシュドライブのデータをバックアップしてください。保管庫、パスワードマネージャー、ブラウザーのすべてのデータがバックアップされます。</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 フラッシュドライブの紛失とデータ復旧機能</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>フラッシュドライブを紛失または破損した場合は、&amp;quot;データの復元&amp;quot; 機能でデータファイルとパスワードを復旧できます: </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>ツール =&amp;gt; データの復元</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> (メインメニュー)</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>データ損失の防止 - フラッシュデータのバックアップ</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>%1 フラッシュドライブの紛失や破損に備えて、データを定期的にバックアップしてください。  データとパスワードを暗号化してバックアップするには、次をクリックします:</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>ツール =&amp;gt; データのバックアップ</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>(メインメニュー)。</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>紛失したフラッシュドライブとバックアップ</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> データをバックアップ </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> バックアップしない </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力された現在のパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードが有効期限に達しました。最高レベルのセキュリティを保つため、パスワードは頻繁に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>このファイルは既に開かれているか、使用中です。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>ドキュメント [%1] を開く既定のアプリケーションが指定されていません</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>アプリケーション ファイル (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>復元すると、USBフラッシュドライブ内の現在の保管庫データが置き換えられます。</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>保管庫が空であるか、内容を保存済みであることを確認してください。</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- 復元するバックアップを選択</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>データの復元 - バックアップフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>このフォルダーはUSBフラッシュドライブの保管庫フォルダーです。コンピューター上のバックアップフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>データが見つかりません。バックアップの場所を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>キーが無効です。バックアップデータを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>バックアップ保管庫のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>このパスワードではバックアップ保管庫を読み込めません。パスワードを正しく入力して、もう一度お試しください。</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;このバックアップを復元すると、USBフラッシュドライブの現在の保管庫で作成したコンピューター上の保管庫にアクセスできなくなる場合があります。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;このバックアップを現在のUSBフラッシュドライブに復元しますか?「はい」をクリックすると復元が始まります。完了後、ログイン画面が表示されるので、バックアップのパスワードを入力してログインしてください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;選択したバックアップは別のUSBフラッシュドライブで作成されました。復元すると、USBフラッシュドライブの現在の保管庫で作成したコンピューター上の保管庫にアクセスできなくなる場合があります。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;このバックアップを現在のUSBフラッシュドライブに復元しますか?「はい」をクリックすると復元が始まります。完了後、ログイン画面が表示されるので、バックアップのパスワードを入力してログインしてください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">復元を完了できませんでした: &apos;%1&apos; をコピーできませんでした。USBフラッシュドライブからは何も削除されていません。</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>このバックアップを復元するための空き容量がUSBフラッシュドライブにありません。</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">ファイルをコピーしています...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の設定</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新を確認しています... お待ちください</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>更新アドレス %1 は許可されていません。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新をダウンロードしています...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>更新が大きすぎます。</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>更新を完全に受信できませんでした。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>ダウンロードに失敗しました: %1。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションを更新できませんでした。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新プログラムのアクセス許可を設定できませんでした。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新プログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>復元を完了できませんでした: &apos;%1&apos; は破損しています。USBフラッシュドライブは元のままです。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>復元を完了できませんでした: &apos;%1&apos; を読み取れませんでした。USBフラッシュドライブは元のままです。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>復元を完了できませんでした: &apos;%1&apos; を書き込めませんでした。USBフラッシュドライブは元のままです。</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>復元を完了できませんでした: &apos;%1&apos; を書き込めず、一部のファイルを元に戻せませんでした。もう一度バックアップを復元してください。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>指定した名前の金庫はこの場所に既に存在します。「既存の保管庫を探す」で再び追加するか、別の金庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>バックアップでこのフォルダー自体を置き換えることはできません。このフォルダー内のフォルダーを選択するか作成してください。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>バックアップを &apos;%1&apos; に書き込めませんでした。フォルダーに書き込みができ、十分な空き容量があることを確認してください。以前のバックアップはそのまま残っています。</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>[%1] には何も展開されませんでした。</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>[%1] を開けませんでした。

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1 は USB フラッシュドライブに書き込めません。ドライブが書き込み禁止になっていないこと、このドライブへの書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>フラッシュ データのバックアップが完了しました。バックアップはフォルダー &apos;%1&apos; にあります。続行するには [OK] をクリックしてください。</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>バックアップを完了できませんでした: &apos;%1&apos; をコピーできませんでした。</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>バックアップを &apos;%1&apos; に書き込めませんでした。フォルダーに書き込みができ、十分な空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>タスクの実行中にアプリケーションがロックされました。タスクは実行中のステップの後で終了しました。完了していた内容は保持されています。</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>更新を展開しています...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>金庫「%1」と「%2」は同じ名前のため、バックアップで区別できません。どちらかの名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>金庫「%1」と、インデックスが「%2」である金庫は、バックアップ内で同じファイル名を必要とするため、バックアップで区別できません。金庫「%1」の名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (復元 %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: 保管庫が開かれていません。</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: 保管庫のインデックスを保存できませんでした。</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1、%2 として保存</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">プログラムが予期せず終了したときに残された編集は、その後ファイルが変更されたため、ファイルに上書きされませんでした。各編集は新しい項目としてファイルの横に保存されます:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>プログラムが予期せず終了したときに残された編集を保管庫に書き込めませんでした。編集されたコピーは保存され、次回のログインで再試行されます:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">ロックの前に [%1] の編集を保管庫に書き戻せませんでした。
%2
編集されたコピーは保存され、次回のログインで書き戻されます。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>[%1] の編集内容を保管庫に書き戻せなかったため、専用のコピーに保持されています。次回のログイン時に書き戻されます。
%2
ファイルは新しいコピーで開きます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; という名前の金庫がすでに一覧にあります。その金庫の名前を変更してから、もう一度この金庫を検索してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>この場所の金庫は追加できません:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>バックアップは作成されず、バックアップフォルダーは元のままです。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">ボールト &quot;%1&quot; をバックアップできません: インデックス &apos;%2&apos; を読み取れません。その &quot;.bak&quot; ファイルまたは以前のバックアップでボールトを復元できる場合があります。</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>これらの金庫のインデックスが見つからないか読み取れないため、内容なしで表示されています。ドライブ上のファイルはそのまま残されています:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>これらの金庫のインデックスが見つからないか破損していました。最後のバックアップコピー (&quot;.bak&quot;) から読み込んだため、最新の変更が含まれていない可能性があります:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>フォルダー [%1] にファイルを保存できません。このフォルダーはドライブ上のリンクの先にあり、ドライブの外を指している可能性があります。ドライブ上の実際のフォルダーか、コンピューターのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>プログラムが予期せず終了したときに残った編集は、元のファイルに上書きされませんでした。各編集は新しい項目としてファイルの横に保存されています:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 はもう存在しません。編集は %2 として保存されています</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>%1 が編集開始後に変更されていないことを確認できません。編集は %2 として保存されています</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>%1 は編集開始後に変更されました。編集は %2 として保存されています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot; には、すでに一覧にある金庫 &quot;%2&quot; が入っています。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>ボールト &quot;%1&quot; をバックアップできません: インデックス &apos;%2&apos; もその &quot;.bak&quot; ファイルも、このボールトのものとして読み取れません。以前のバックアップでボールトを復元できる場合があります。</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>これらのボールトのインデックスが見つからないか読み取れなかったため、バックアップは最後のバックアップコピー (&quot;.bak&quot;) から取得しました。最新の変更が含まれていない可能性があります:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>[%1] の編集をロック前に保管庫へ書き戻せませんでした。
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>USB フラッシュドライブ %1 の認証ファイルを読み取れません: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>パスワードは変更されましたが、変更日を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>バックアップにはこれらの項目の内容が含まれていません。復元すると、これらの項目は内容のない状態で保管庫に入り、開くことができません:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>それでもこのバックアップを復元しますか? USBフラッシュドライブをそのままにするには [キャンセル] をクリックしてください。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>これらの保管庫のインデックスが見つかりませんでした。現在開いている保管庫の状態からインデックスを書き直したため、バックアップにはその状態で含まれています:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>これらの保管庫はフォルダーが見つからなかったため、バックアップに含まれていません (接続されていないディスク上にある可能性があります):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>これらの項目はファイルが保管庫フォルダーに見つからないため、内容なしでバックアップに含まれています:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>[%1] の編集をロック前に保管庫へ書き戻せませんでした。その後ファイルが変更されたため、編集は新しい項目としてファイルの横に保存されています:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>[%1] の編集をロック前にも今回のログイン時にも保管庫へ書き戻せませんでした。
%2
編集したコピーは保持されています。ドキュメントをもう一度開いたとき、または次回のログイン時に書き戻されます。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>[%1] の編集をロック前に保管庫へ書き戻せませんでした。
%2
編集したコピーは保持されており、今回のログインで書き戻されました。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">保管庫「%1」は現在の状態のまま開いたままになり、次にドライブが保存を受け付けたときに全体が保存されます。</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>これらの項目の最新の編集は、アプリケーションがまだ書き込み中だった作業コピーに残っています。アプリケーションの処理が終わると、自動的に項目に取り込まれます。現在保存されるのは、編集前の状態の項目です:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>プログラムの終了時に残っていた編集は、まだアプリケーションが書き込み中でした。編集したコピーはそれぞれ保持され、アプリケーションの処理が終わると自動的に元のファイルに書き戻されます:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>アプリケーションがまだ書き込み中だった [%1] の編集は、その後ファイルが変更されたため、新しい項目としてファイルの横に保存されています:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集したコピーは保持されています。ドキュメントをもう一度開いたとき、または次回のログイン時に書き戻されます。</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>これらの保管庫は、バックアップの作成時にフォルダーが見つからなかったため、バックアップに含まれていません。一覧には以前のまま残ります:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>これらの項目の最新の編集は、アプリケーションがまだ書き込み中だった作業コピーに残っています。アプリケーションの処理が終わると、自動的に項目に取り込まれます。バックアップには編集前の状態の項目が含まれています:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>保管庫「%1」の前回の保存以降の変更を保持できませんでした。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>[%1] の編集をロック前にも今回のログイン時にも保管庫へ書き戻せませんでした。
%2
編集したコピーは保持されています。アプリケーションが保存を終えると自動的に書き戻されます。</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>ロック時に保持された編集は、その後ファイルが変更されたため、ファイルに上書きされませんでした。各編集は新しい項目としてファイルの隣に保持されます:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>ロック時に保持された編集は、まだアプリケーションによって書き込まれている途中でした。編集された各コピーは保持され、アプリケーションが終わりしだい自動的にファイルへ戻ります:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>ロック時に保持された編集を保管庫に書き込めませんでした。編集された各コピーは保持され、次回のログインで再試行されます:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>開いていた文書のフォルダーに保存されたファイルを、その文書の隣に保管庫へ取り込みました:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>バックアップには同じ名前の保管庫がありますが、現在のこれらの保管庫ではありません。一覧には以前のまま残ります:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>保管庫「%1」は現在の状態のまま開いています。保存は数秒ごとに、またセッションの終了時に再試行されます。変更を保持できない場合はお知らせします。</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>前回プログラムが終了したとき、保管庫「%1」を保存できませんでした。最後に保存してからの変更は保持できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>%1 にほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>ほかのフォルダーに %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>フォルダー [%1] は応答しません。サーバーが停止したネットワーク共有上にある可能性があります。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>プログラムの終了前に、[%1] の編集内容を保管庫に書き戻せませんでした。
%2
編集したコピーは保持され、今回のログインで書き戻されました。</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>フォルダー %1 は保管庫に入れられません。名前に保管庫で使えない文字 (: * ? &quot; &lt; &gt; |) が含まれています。フォルダー名を変更すると、次回のログインで取り込まれます。</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>USB ドライブが取り外されました。</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>プログラムの起動時に、ドライブ上の設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>ドライブが見つからないか、アクセスできません。</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>設定をドライブに保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>これらの元のファイルは削除されましたが、安全に消去されてはいません。それぞれこのコンピューター上に別の名前があるか、リンクであり、内容はまだ残っています:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>これらの項目を [%1] に展開できませんでした:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>前回プログラムが終了したときに保持された編集とファイルを保管庫に書き込めませんでした。それぞれ保持され、次回のログインで再試行されます:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>これらの項目の作業コピーには、このコンピューター上に別の名前もありました。それぞれ削除されましたが、安全に消去されてはおらず、内容はその名前でまだ残っています:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>ファイルが、ドライブのファイルシステムで許可されるサイズを超えています。</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>これらのファイルを [%1] に追加できませんでした:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>前回プログラムが終了したときに保持された編集を、それぞれの項目に取り込めませんでした。各編集は新しい項目として保持されています:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>[%1] の編集は、その項目が保管庫から出た後に保存されました。編集は新しい項目として保持されています:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>[%1] の編集は、保管庫が開かれていないときに保存されました。編集したコピーは保持され、保管庫が再び開かれると保管庫へ書き戻されます。</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>[%1] の編集は、その項目が保管庫から出た後に保存されましたが、新しい項目として保持できませんでした。
%2
編集したコピーは保持されています。次回のログインで再試行されます。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>保管庫が開かれていない間に保持された [%1] の編集を、保管庫へ書き戻せませんでした。
%2
編集したコピーは保持されています。ドキュメントをもう一度開いたとき、または次回のログイン時に書き戻されます。</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>保管庫が開かれていない間に保持された [%1] の編集を、保管庫へ書き戻しました。</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>暗号化されたファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>これらの項目を [%1] に貼り付けられませんでした:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>これらの項目を [%1] に移動できませんでした:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>これらの保管庫は、バックアップの作成後に作成または名前変更されたため、バックアップに含まれていません。一覧にはそのまま残ります:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(名前を読み取れなかった項目)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>この USB フラッシュドライブのキーファイルが破損しているか読み取れないため、ドライブを開けません。パスワードが原因ではありません。ドライブ上のものは何も変更されていません。</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>破損したインデックスファイルは、次の名前で退避されました:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>試行されていません: ドライブが前のファイルを拒否しました。</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>%1 の暗号化ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>試行されていません: ドライブが見つかりません。</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>保管庫の名前は変更されませんでした。
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1] には開いている保管庫 &quot;%2&quot; が含まれています。</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] は開いている保管庫 &quot;%2&quot; の一部です。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>ここで名前を変更すると、保管庫がそのファイルから切り離されます。保管庫の名前を変更するには、保管庫ペインで [編集] &gt; [名前の変更] を使ってください。保管庫を含むフォルダーの名前を変更するには、まず [ファイル] &gt; [保管庫の接続を解除] で保管庫を一覧から外し、その後 [ファイル] &gt; [既存の保管庫を探す] でもう一度追加してください。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>ここで移動すると、保管庫がそのファイルから切り離されます。保管庫を含むフォルダーを移動するには、まず [ファイル] &gt; [保管庫の接続を解除] で保管庫を一覧から外し、その後新しい場所から [ファイル] &gt; [既存の保管庫を探す] でもう一度追加してください。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>ここで削除すると、保管庫がそのファイルから切り離されます。保管庫のファイルを削除するには、まず [ファイル] &gt; [保管庫の接続を解除] で保管庫を一覧から外してください。</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>[%1] の編集は保持されています: その項目は複数の開いているボールト (%2) にあり (ボールトのフォルダーがコピーされた場合など)、編集はどのボールトにも書き込まれていません。編集が属さないボールトを切断すると、編集は項目に戻ります。</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>ドライブ上にもう存在しません。</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>ドライブ上のその場所には、フォルダー、リンク、またはファイルではない別のものがあります。</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>ドライブが読み取りエラーを報告しました。</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>クラウド金庫の項目とドライブ上の金庫の項目は、互いに移せません。</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>その金庫は、この金庫とは別の暗号方式で暗号化されています。</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>その金庫は別のドライブのものです。</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>金庫内にもう存在しません。</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>フォルダーをそれ自身やその中のフォルダーに入れることはできません。</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>その金庫は金庫の一覧にもうありません。</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1] にはこの種類の項目を入れられません。</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>クラウド金庫の項目は移動できますが、コピーはできません。</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>置き換えることになる同じ名前の項目の中にあります。</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>金庫がこの項目を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>ドライブ専用のフォルダー %1 に、ドライブのキーがなくなっています。プログラムの実行中にこのフォルダーが変更されました。ドライブのキーファイルをこのフォルダーに戻してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>ドライブ専用のフォルダー %1 が見つかりません。プログラムの実行中に名前が変更されたか、移動または削除されました。このフォルダーには、ドライブのキー、保管庫の一覧、ログイン記録、パスワードストアが含まれています。ドライブ上でフォルダーの名前を元に戻してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">保管庫「%1」は、そこから移動した項目を含む保管庫「%2」が保存された後でのみ保存されます。</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] には、ドライブのキー、保管庫の一覧、ログイン記録、パスワードストアが含まれています。</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] はドライブ専用のフォルダーの一部です。このフォルダーには、ドライブのキー、保管庫の一覧、ログイン記録、パスワードストアが含まれています。</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>プログラムの実行中は、保管庫が開いているかどうかにかかわらず、これらは元の場所に置かれたままです。これらがないと、どのパスワードでもドライブの保管庫を開けません。</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>保管庫の名前を変更するには、保管庫ペインで [編集] &gt; [名前の変更] を使ってください。</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>これらのコピーを別の場所に保存するには、[ツール] &gt; [データのバックアップ] を使ってください。</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>保管庫を削除するには、保管庫ペインで保管庫を選択し、[編集] &gt; [削除] を使ってください。</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>この保管庫から別の保管庫へ移動した項目は、移動先の保管庫を保存できなかった場合、この保管庫に保持されます。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">保管庫「%1」は保存されませんでした。この保管庫から、保存できなかった保管庫「%2」へ移動した項目は「%1」に保持されています。前回の保存以降のその他の変更は保持できませんでした。</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">保管庫「%1」から、保存できなかった保管庫「%2」へ移動した項目は「%1」に戻されました。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>保管庫「%1」には未保存の変更があり、この場所にあるそのインデックスは、保管庫が最後に読み込みまたは保存した後に変更されています。どちらも破棄されていません。変更がそこに保存されるよう、保管庫のフォルダーを元の場所に戻してください。</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>パスワードは変更されていません。</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>これらの保管庫のフォルダーが一覧に記録された場所に見つからなかったため、内容なしで表示されています:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>保管庫の一覧への変更をドライブに保存できませんでした。次回の起動時には表示されません。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] には一覧にある保管庫 &quot;%2&quot; が含まれています。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] は一覧にある保管庫 &quot;%2&quot; の一部です。</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>これを削除すると、保管庫がそのファイルから切り離されます。</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>そのコピーは保管庫にあります。元のファイルはここに残ります。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>これを上書きすると、保管庫がそのファイルから切り離されます。保管庫のファイルを置き換えるには、まず [ファイル] &gt; [保管庫の接続を解除] で保管庫を一覧から外してください。</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>ドライブ自身のファイルをバックアップから戻すには、[ツール] &gt; [データの復元] を使ってください。</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>以下はそのまま残されました:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>項目は元の場所に残りました。移動先の保管庫 &quot;%1&quot; を保存できませんでした。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>先に保管庫 &quot;%1&quot; を保存する必要があります。そのディスクが最後の変更を受け付けていません。%2
ディスクの空き容量を増やすか、ディスクまたはフォルダーを元の場所に戻してください。数秒以内に保存が再試行されます。その後、もう一度項目を移動してください。</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>前回プログラムが終了したとき、保管庫 &quot;%1&quot; から保管庫 &quot;%2&quot; への項目の移動が途中で止まりました。移動は完了しました。次の項目は現在 &quot;%2&quot; にのみあります:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>前回プログラムが終了したとき、保管庫 &quot;%1&quot; から保管庫 &quot;%2&quot; への項目の移動が、&quot;%2&quot; の保存前に途中で止まりました。次の項目は &quot;%1&quot; に残っています:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>前回プログラムが終了したとき、保管庫 &quot;%1&quot; から保管庫 &quot;%2&quot; への項目の移動が途中で止まり、どちらのコピーが完全かを判断できません。次の項目は両方の保管庫にある可能性があります。それぞれのコピーを確認し、必要なほうを残して、もう一方を削除してください:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>前回プログラムが終了したとき、保管庫の間で項目を移動している最中で、その移動についてのドライブ上の記録を読み取れませんでした。記録はドライブ上に別に保管されています。そのとき移動された項目は両方の保管庫にある可能性があります。必要なコピーを残して、もう一方を削除してください。</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] には USB フラッシュドライブ %3 の保管庫 &quot;%2&quot; が含まれています。</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] は USB フラッシュドライブ %3 の保管庫 &quot;%2&quot; の一部です。</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>ここで名前を変更すると、保管庫がそのファイルから切り離されます。</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>ここで移動すると、保管庫がそのファイルから切り離されます。</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>ここで削除すると、保管庫がそのファイルから切り離されます。</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>これを上書きすると、保管庫がそのファイルから切り離されます。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>その保管庫のファイルを変更するには、まず [ファイル] &gt; [既存の保管庫を探す] で一覧に追加してください。</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>その保管庫のファイルを変更するには、そのドライブからプログラムを起動し、そこでログインしてください。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>保管庫「%1」のインデックスがフォルダーから消えていました。プログラムが開いていた保管庫の状態からインデックスを書き直しました。</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>保管庫「%1」のインデックスがフォルダーから消えており、書き直すこともできませんでした。</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>ドライブ専用のフォルダー %1 にドライブのキーがありません。キーはプログラムの起動時に既になくなっていました。ドライブのキーファイルをこのフォルダーに戻してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>試行されていません: 保管庫のフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>試行されていません: 保管庫のフォルダーが前のファイルを拒否しました。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>ファイル &apos;%1&apos; は既に存在します。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>フォルダー &apos;%1&apos; は既に存在します。既存のフォルダーを置き換えますか?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>保管庫がセッションから外れる前に、[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集したコピーは保持され、保管庫が再び開かれると保管庫へ書き戻されます。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>保管庫のフォルダーが見つからないか、アクセスできません。</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>この移動の項目数は、ドライブ上の移動の記録に収まる数を超えています。項目を小さなグループに分けて移動してください。</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>ドライブの空き容量を増やしてください。不要になった項目やファイルをドライブから削除してから、もう一度項目を移動してください。</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>ドライブを接続し直してから、もう一度項目を移動してください。</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>ドライブの空き容量を増やすか、ドライブを再び書き込み可能にしてから、もう一度項目を移動してください。</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>項目は元の場所に残りました。2 つの保管庫の間の移動を先にドライブに記録できなかったため、移動は開始されませんでした。</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>保管庫のフォルダーにもう存在しません。</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>保管庫のフォルダー内のその場所には、フォルダー、リンク、またはファイルではない別のものがあります。</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>ディスクが読み取りエラーを報告しました。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>保管庫 &quot;%1&quot; を保存できるようになりました。この保管庫から保管庫 &quot;%2&quot; へ移動された次の項目は、ここから取り除かれ、現在 &quot;%2&quot; にのみあります:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>これらの項目は、&quot;%1&quot; を保存できるようになり次第そこから取り除かれます。それまでは &quot;%2&quot; にあるコピーを使用してください:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>次の項目は保管庫 &quot;%1&quot; から保管庫 &quot;%2&quot; へ移動されましたが、&quot;%1&quot; はこれらの項目を除いた状態で保存できませんでした。ディスク上では両方の保管庫にあります。</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>次回のログイン時に &quot;%1&quot; を保存できれば、これらの項目はそこから取り除かれます。保存できなければ、もう一度お知らせします:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>保管庫 &quot;%1&quot; の接続は解除されませんでした。</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1] には、USB フラッシュドライブ %2 のキー、保管庫の一覧、ログイン記録、パスワードストアが含まれています。</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] は USB フラッシュドライブ %2 専用のフォルダーの一部です。このフォルダーには、そのドライブのキー、保管庫の一覧、ログイン記録、パスワードストアが含まれています。</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>これらを変更するには、そのドライブからプログラムを起動し、そこでログインしてください。</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] は追加された後に変更されました: 残しました。</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] は別のアプリケーションで開かれており、まだ保存中の可能性があります: 残しました。</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>項目を削除しています...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>項目は元の場所に残りました。プログラムが 2 つの保管庫の間の移動を記録できなかったため、移動は開始されませんでした。これはドライブではなくプログラムの不具合です。何も変更されていません。[ファイル] &gt; [ロック] でプログラムをロックしてもう一度ログインし、項目をもう一度移動してください。</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>次の項目の保管庫 &quot;%1&quot; から保管庫 &quot;%2&quot; への移動は完了せず、その後 &quot;%3&quot; は保管庫の一覧から削除されました。ディスク上にはまだそのコピーが残っている可能性があります。項目は &quot;%4&quot; にあります:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot; は保管庫の一覧から削除されましたが、ディスク上にまだそのコピーが残っている可能性があります。次回のログインでもう一度お知らせします:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>セッションを開始できませんでした。ドライブの鍵は開かれましたが、プログラムが保持していません。これはパスワードやドライブではなく、プログラムの不具合です。プログラムをもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[言語を選択]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>CAPS LOCK がオンになっています</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>マイ保管庫</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピュータ</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メインツールバー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい保管庫</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>保管庫の接続を解除</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>キーのバックアップ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>パスワードマネージャー</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>ユーザーガイドをダウンロード</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>オンラインチュートリアル</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>オンラインサポート</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダを削除</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>ファイルの保存先...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>既存の保管庫を探す</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>タイムアウトの設定</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>パスワードの最長有効期間の設定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダへ移動...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピュータ</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>圧縮後のサイズ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>現在の項目名が無効です。</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>ファイル %1 を場所 %2 に書き込めません。デバイスが書き込み禁止になっていないか確認してください</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>無効なアーカイブです。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>ファイルから保管庫を読み込めません</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>アーカイブ内の親パスが無効です。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>アーカイブ内のクラス名が無効です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに保管庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するかフォルダを作成</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB フラッシュドライブ</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>次のファイルからクラウド保管庫を読み込めません: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この保管庫を読み込めませんでした。別のコンピュータにあるか、元の保管庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良い</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>非常に強い</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>無効な名前が入力されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 仮想キーボード</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行中です。</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>クラウド金庫プラグインがありません。&apos;plugins&apos; フォルダーにダウンロードして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保管庫のディスクがいっぱいのため、これ以上ファイルを追加できません。</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>削除できません:</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>このファイルは読み取り専用か、別のアプリケーションによってロックされています。

削除を再試行するには [再試行]、続行するには [無視]、ファイルの削除を中止するには [キャンセル] をクリックしてください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>項目を復号しています...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>フォルダーをコピーしています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>ファイルを削除しています...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>移動できません:</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動に失敗しました:</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーに失敗しました:</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>このフォルダーは応答しません。</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">そのフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">その名前にあるものはフォルダーではありません。</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">そのフォルダーは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">別のユーザーのリンクであるか、別のユーザーのフォルダーを指すリンクです。</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">どのフォルダーも指していないリンクです。リンク先のディスクが接続されていない可能性があります。</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">ほかのユーザーがそのフォルダーを読める可能性があります。そのディスクは所有者もアクセス権も保持しません。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1 は非公開ファイルをフォルダー「%2」に保存しますが、このフォルダーを使用できません。%3

「%2」を自分のフォルダーにするか、接続されたディスク上の自分のフォルダーへの自分のリンクにしてから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1 は起動ロック「%2」を取得できません。このロックは %1 が同時に 2 つ実行されるのを防ぎます: %3

フォルダー「%4」に書き込めることを確認してから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>フォルダー「%1」に書き込む権限がありません。解決するには、自分に書き込み権限を与えてください。例えば端末で次を実行します:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>「%1」にあるものはフォルダーではありません。解決するには、それを別の場所に移動してください (あなたのものかもしれません)。そうすればそこにフォルダーを作成できます。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>フォルダー「%1」はあなた (%3) ではなくユーザー %2 の所有です。解決するには、所有者を自分に戻してください。例えば端末で次を実行します:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>フォルダー「%1」はあなた (%3) ではなくユーザー %2 の所有です。解決するには、XDG_CACHE_HOME を自分のフォルダーに設定するか、設定しないでください。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>リンク「%1」はあなたではなくユーザー %2 の所有です。解決するには、そのリンクを削除するか、自分のフォルダーを指す自分のリンクをそこに作成してください。</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>そのリンクが指すフォルダー「%1」はあなたではなくユーザー %2 の所有です。解決するには、リンク「%3」が自分のフォルダーを指すようにするか、リンクを削除してください。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">リンク「%1」はどのフォルダーも指していません。リンク先のディスクが接続されていないか、リンクが循環している可能性があります。解決するには、そのディスクを接続するか、リンクを削除して新しいフォルダーが作成されるようにしてください。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>フォルダー「%1」は所有者やアクセス権を保持しないディスク上にあるため、他のユーザーが読み取れる可能性があります。解決するには、「%2」がそれらを保持するディスク上のフォルダーを指すようにするか、リンクを削除してください。</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>ホームフォルダーが不明です。HOME が設定されておらず、ユーザーデータベースにもあなたのホームフォルダーがありません。解決するには、HOME をホームフォルダーに設定してください。</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1 は非公開ファイルをフォルダー「%2」に保存しますが、このフォルダーを使用できません。

%3

その後、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>「%1」にフォルダーを作成できませんでした: %2。解決するには、それがあるディスクを検査するか、XDG_CACHE_HOME を別のディスク上の自分のフォルダーに設定してください。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>リンク「%1」はどのフォルダーも指していません。このリンクとその先のリンクが循環しています。解決するには、リンクを削除して新しいフォルダーが作成されるようにしてください。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>リンク「%1」はどのフォルダーも指していません。リンク先の「%2」が存在しません。それがあるディスクが接続されていない可能性があります。解決するには、そのディスクを接続するか、リンクを削除して新しいフォルダーが作成されるようにしてください。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>「%1」があるディスクがいっぱいです。空のフォルダーやファイルさえ入りません。解決するには、ディスク「%2」の空き領域を増やしてください。例えば、不要になったファイルを削除または移動します。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>「%1」があるディスクには書き込めません。読み取り専用でマウントされています。解決するには、ディスク「%2」を書き込み可能としてマウントするか、XDG_CACHE_HOME を書き込み可能なディスク上の自分のフォルダーに設定してください。</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>このファイルのあるドライブまたはフォルダーがなくなりました。開始した消去は、ドライブが戻ったときに完了します。

削除を再試行するには [再試行]、続行するには [無視]、ファイルの削除を中止するには [キャンセル] をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>中断された保管庫間の項目の移動 %n 件を完了しています...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>パスワードのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウト無効</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 ビット</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 ビット</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 ビット</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ダイアログ</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;終了またはフラッシュドライブの取り出しの前に、バックアップの完了をお待ちください。保管庫に保存されているデータの量によっては、バックアップに数分かかることがあります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>予期しないエラー: オフセットが範囲外です。</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>最終変更</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>最終アクセス</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個の項目</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>この名前のアカウントは既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>この名前のグループは既に存在します。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3 は CSV ファイルの [row(%1), column(%2)] のデータをインポートできませんでした。続行するには [無視]、インポートを中止するには [キャンセル] を押してください。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 は名前 [%1] のグループをインポートできませんでした。この名前のグループは既に存在します。続行するには [無視]、インポートを中止するには [キャンセル] を押してください。</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 は名前 [%1] のグループをインポートできませんでした。この名前のグループは既に存在します。続行するには [無視]、インポートを中止するには [キャンセル] を押してください。</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2 は名前 [%1] のアカウントをインポートできませんでした。この名前のアカウントは既に存在します。続行するには [無視]、インポートを中止するには [キャンセル] を押してください。</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>パスワードマネージャー</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>パスワードツールバー</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名の変更</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループの削除</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>新規アカウント</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>アカウントの編集</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントの削除</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>パスワードをコピー</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>詳細検索</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>アカウントを CSV にエクスポート (暗号化)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>アカウントを CSV にエクスポート (平文)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>CSV からアカウントをインポート</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>LastPass からアカウントをインポート</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>1Password からアカウントをインポート</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">次のファイルからパスワードを読み込めません: </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - パスワードマネージャー</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>アカウントの削除</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;グループ: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;タイトル: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>グループ名を空にすることはできません。</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>この名前のグループは既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>この名前のアカウントは既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>このファイルを保存できません。別の場所またはファイル名を指定してください。</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>エクスポートは取り消されました。[%1] には取り消し前にエクスポートされたアカウントだけが含まれます。</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>すべてのアカウントを [%1] にエクスポートしました</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">すべてのアカウントをインポートしました。</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>ファイルを開けません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>データをインポートしています...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>ファイルの形式が正しくありません。このファイルを更新するか、別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>区切りテキスト (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>[%1] という名前のアカウントは既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>アドレス [%1] は開かれませんでした。アカウントから開けるのは Web アドレス (http、https、ftp) のみです。</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>パスワード データベース [%1] は破損しているため読み込めません。ファイルはそのまま残されています。「データの復元」([ツール] メニュー) で最後のバックアップのコピーを戻せます。</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>インポートされたアカウントはありません。</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>インポートしたアカウント: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>インポートしたアカウント: %L1
置き換えたアカウント: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>パスワードへのこれらの変更は保持できませんでした。</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>変更はメモリに保持され、数秒ごとに保存が再試行されます。パスワード マネージャーに表示されます。</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>パスワードへの最新の変更</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>変更はこのウィンドウに残り、数秒ごとに保存が再試行されます。保存前にウィンドウを閉じると、先に確認されます。</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>ドライブが書き込みを拒否しました。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>ドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>ドライブは書き込み禁止です。</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>ドライブが見つからないか、アクセスできません。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>ドライブが書き込みを拒否しました: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>パスワード マネージャーは、次の変更をドライブに保存できませんでした:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>保存を再試行するにはウィンドウを開いたままにするか、閉じて変更を破棄してください。</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>ウィンドウを開いたままにする</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>移動したグループとアカウント</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>新しいグループ「%1」</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>グループ「%1」への変更</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>グループ「%1」の削除</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>新しいアカウント「%1」</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>アカウント「%1」への変更</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>アカウント「%1」の削除</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>%n 件のアカウントの削除</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>インポートしたアカウント</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>前回プログラムが終了する前にドライブが拒否したパスワードの変更は、ドライブに保存されました:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>現在その場所にあるドライブは、これらのパスワードを読み込んだドライブではないか、その後ほかの場所でパスワードが変更されています。上書きは行われていません。</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>変更は暗号化されてこのコンピューターに保持され、次回のログイン時にドライブに保存されます。</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>このコンピューターに保持されていた、このドライブのパスワードの変更を読み込めませんでした。変更が保持された後にドライブが再セットアップされたか別のドライブのバックアップから復元された可能性があります。または、そのコピーが破損しています。変更はドライブに一切書き込まれておらず、そのコピーはこのコンピューター上に退避されています。</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>以前ドライブが拒否したパスワードの変更は、ドライブに保存されました:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>この時点ではドライブ上のパスワードを読み込めなかったため、上書きは行われていません。</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>ドライブのキーがこれらのパスワードを読み取ったときのキーと異なるか、確認できませんでした。ドライブが再セットアップされたか、別のドライブのバックアップが復元された可能性があります。ドライブには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>これらは暗号化されてこのコンピューターに別途保管され、再試行されません。</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (「%2」を指すリンク)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (フォルダー)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (ファイルでもフォルダーでもないもの)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>このドライブのパスワードの変更をこのコンピューターに保持する場所に、プログラムが書き込んでいないものがありました。それは読み込まれず、リンクとしてたどられることもなく、ドライブには一切書き込まれていません。そのままの状態で退避されました:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>復元するバックアップを選択してください:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>場所を手動で選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>デバイスを選択:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - 既存の金庫を追加</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>金庫が保存されているフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - 既存の金庫を追加</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>金庫ファイルを選択:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;パスワードを思い出す助けとなるヒントをここに入力できます。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;自分には思い出せるほど明確で、&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;他人にはパスワードを推測できないほどあいまいな言葉や語句を選んでください。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(例えば、パスワード &amp;quot;Harbour#Light7&amp;quot; のヒントは &amp;quot;灯台&amp;quot; などです。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字を超える長さにする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を組み合わせる</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation type="vanished">Tarnwell - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 新しいバージョンがあります</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Tarnwell が更新を確認する頻度</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間ごと</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;%1 をご利用いただきありがとうございます&lt;/p&gt;&lt;p&gt;ご使用中のバージョンは &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt; です。現在利用できる更新はありません。&lt;/p&gt;後でもう一度お試しください。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>アップデート サービスに接続できませんでした。ネットワーク接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>%1 が更新を確認する頻度</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;今日のデジタル社会に安心を&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;最新の暗号化技術により、&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;ファイルを安全に保管&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;できるようになりました。Vennox USB フラッシュドライブを紛失したり、他人の手に渡ったりしても、あなたの個人的な文書、写真、その他のファイルには誰もアクセスできません。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;また、付属のバックアップユーティリティを使って、大切なデータをいつでもバックアップできます。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>仮想キーパッド</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>平文で表示</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティレベル</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>移動先のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>移動先のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>ファイル %1 を書き込み用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>ファイル %1 を暗号化できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>ファイル %1 を復号できませんでした。</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>ファイル %1 を読み込み用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>ファイル %1 に書き込めません
エラー: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>ファイル %1 には使用できない文字が含まれているため、コピーできません</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>ファイル %1 を復号できませんでした。</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>このフォルダーは応答しません。サーバーが停止したネットワーク共有上にある可能性があります。</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>ファイル監視のエラー</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>その保管庫は開かれていません。</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>コピーはまだ書き込み中でした。</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>編集したコピーが見つからないか、ファイルではなくなっています。項目は最後に取り込んだ内容を保持します。</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>保管庫内で対応する項目を再び見つけられませんでした。</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>タスクがまだその保管庫を変更していました。</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>ドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>ドライブは書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>ドライブが書き込みを拒否しました: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集内容はコピーに保持され、ドライブが受け付けるようになった時点で書き戻されます。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集内容はコピーに保持されています。</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>対応する項目はもう保管庫にありません。</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>保管庫のドライブまたはフォルダーがなくなっています。</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>その項目は複数の開いているボールト (%1) にあります (ボールトのフォルダーがコピーされた場合など)。どのボールトにも書き込まれていません。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>保管庫のフォルダーが元の場所にありません。名前が変更されたか、移動された可能性があります。</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集内容はコピーに保持されています。保管庫のフォルダーが元の場所に戻るか、[ファイル] &gt; [既存の保管庫を探す] で新しい場所にある保管庫を追加すると、書き戻されます。</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>保管庫のフォルダーがあるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>保管庫のフォルダーは書き込み禁止です。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>保管庫のフォルダーが書き込みを拒否しました: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>[%1] の編集を保管庫へ書き戻せませんでした。
%2
編集内容はコピーに保持され、保管庫のフォルダーが受け付けるようになった時点で書き戻されます。</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>フォルダの中に保管庫を追加することはできません。</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>無効な名前が入力されました。もう一度やり直してください。</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化中...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>完了までの推定時間: 0.00 分</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>完了までの推定時間:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>保管庫のフォルダーは、読み込んだときのフォルダーではなくなっています（別のディスクがその場所にある可能性があります）。そこには何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>保管庫のフォルダーが見つかりません。ディスクが取り外された可能性があります。</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>このドライブでフォルダーが見つかりませんでした。移動または名前の変更をした場合は、[ファイル] &gt; [既存の保管庫を探す] でもう一度追加してください。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>この保管庫の名前の変更が途中で中断されたため、どのインデックスファイルが新しいものか判断できません。代わりに古いものは開かれていません。ファイルはドライブ上にそのまま残っています。</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>このドライブでインデックス ファイルが見つかりませんでした。移動または名前の変更をした場合は、[ファイル] &gt; [既存の保管庫を探す] でもう一度追加してください。</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>この保管庫の名前の変更が途中で中断されたため、どのインデックスファイルが新しいものか判断できません。代わりに古いものは開かれていません。ファイルはコンピューター上にそのまま残っています。</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>このコンピューターでフォルダーが見つかりませんでした。移動または名前の変更をした場合は、[ファイル] &gt; [既存の保管庫を探す] でもう一度追加してください。</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計記憶域:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>フォルダーの一覧</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>ダイアログ</translation>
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
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条件に同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB フラッシュドライブ: エンドユーザー使用許諾契約&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;この Vennox USB フラッシュドライブに付属のソフトウェアを使用する前に、本契約をお読みください。下のチェックボックスをオンにすると、本条件に同意したことになります。同意しない場合は、このウィンドウを閉じ、ソフトウェアを使用しないでください。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. 使用許諾。&lt;/b&gt; お客様は、本ドライブを接続する任意のコンピュータで、個人的な目的または社内業務の目的でソフトウェアを使用できます。本契約にかかわらず法律で認められる場合を除き、ソフトウェアを販売、賃貸、貸与すること、および動作を解明するために分解することはできません。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. お客様のデータ。&lt;/b&gt; ソフトウェアは、保管庫に入れたファイルを、お客様のパスワードで保護されたキーで暗号化します。パスワードを忘れた場合、またはドライブとそのバックアップを紛失した場合、Vennox を含め誰もファイルを復元できません。パスワードを安全に保管し、定期的にバックアップを作成してください。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. 無保証。&lt;/b&gt; ソフトウェアは現状のまま提供されます。法律で認められる範囲で、Vennox はソフトウェアに不具合がないこと、または特定の目的に適合することを保証せず、その使用から生じるデータ、利益、事業の損失について責任を負いません。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. アップデート。&lt;/b&gt; ソフトウェアは新しいバージョンを確認することがあります。インストールしたアップデートには、独自の条件が付いている場合を除き、本契約が適用されます。&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. 終了。&lt;/b&gt; お客様が本条件に違反した場合、本使用許諾は終了します。その場合、お客様はソフトウェアの使用を中止しなければなりません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: ソフトウェア条件&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane は、Vennox の USB フラッシュドライブで使用するために Vennox に提供されています。お客様の使用には上記の契約が適用されます。Vennox Veltrane の作成者は、同契約に定める範囲を超えてお客様に責任を負わず、ソフトウェアは引き続き作成者の所有物です。暗号化ソフトウェアの輸出および使用は国によって制限される場合があります。適法に使用する責任はお客様にあります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データの保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ&amp;ドロップ</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをコピーしてメイン画面に貼り付け</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>[ファイルを追加] ボタンをクリックしてファイルを選んで追加</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>[データのバックアップ] でデータを損失から守る</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
