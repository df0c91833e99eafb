<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 사용권 계약</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>고급 검색</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>검색할 내용:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>정규식(&amp;X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>대/소문자 구분(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>포함:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>제목(&amp;T)</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>사용자 이름(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>설명(&amp;O)</translation>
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
        <translation>암호(&amp;W)</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>닫기(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>하위 그룹 포함(재귀)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>검색 범위:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>모든 그룹</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>이 그룹</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호 입력:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호 입력:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>새 암호 확인:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;암호를 기억하는 데 도움이 되는 힌트를 여기에 입력할 수 있습니다. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;본인에게는 충분히 떠오를 만큼 분명하지만 &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;다른 사람은 암호를 짐작할 수 없을 만큼 모호한 단어나 문구를 고르십시오. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(예를 들어 암호가 &amp;quot;Harbour#Light7&amp;quot;이라면 힌트는 &amp;quot;등대&amp;quot;가 될 수 있습니다.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 문자를 함께 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 묻지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>올바른 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1이(가) 예기치 않게 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1이(가) 종료 코드 %2(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>존재하지 않습니다.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>이를 열 수 있는 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>이를 열 수 있는 애플리케이션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>항목 편집</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>사용자 이름 / ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>URL / 로그인 페이지:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock가 켜져 있습니다</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>아이콘:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>암호 다시 입력:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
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
        <translation>계정 편집-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>제목은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>암호가 다시 입력한 암호와 일치하지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>이 이름의 계정이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>이 이름의 항목이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>그룹 속성</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>아이콘:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>꺼낼 플래시 드라이브 선택:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>파일을 만들 수 없습니다: </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>응답이 너무 큽니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[모든 보관함 표시]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>%1이(가) USB 플래시 드라이브에 쓸 수 없습니다. 드라이브가 쓰기 금지되어 있지 않은지, 이 드라이브에 대한 쓰기 권한이 있는지 확인하십시오. %1을(를) 닫으려면 확인을 클릭하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>사용 중인 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. %1을(를) 종료하려면 확인을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>볼륨을 찾을 수 없습니다. 응용 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>%1을(를) 실행하려면 USB 플래시 드라이브가 필요합니다. 드라이브를 꽂고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - 장치 선택</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 암호 만들기</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>이 드라이브에는 이미 키 또는 보관함 색인이 있습니다(%1). 보관함을 계속 읽을 수 있도록 다시 준비하지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>키를 불러오려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>입력한 암호로 키를 불러올 수 없습니다. 암호를 올바르게 입력했는지 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock이 켜져 있습니다</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - 금고 선택</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>여기에 새 금고를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>새 금고의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>지정한 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>새 금고의 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>%1에서 새 금고의 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>이 금고를 추가할 수 없습니다. 같은 이름의 금고가 이미 있습니다.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>이 위치에서 기존 금고를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>금고가 아닙니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 금고를 정말 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 금고가 아닙니다.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 금고가 있는 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 금고 속성</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>클라우드 플러그인이 잘못되어 클라우드 금고를 불러올 수 없습니다. 다시 시도하거나 지원팀에 문의하십시오.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>클라우드 금고를 불러오는 중... 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>클라우드 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>클라우드 플러그인이 클라우드 서버에 연결할 수 없어 클라우드 금고를 불러올 수 없습니다. 다시 시도하거나 지원팀에 문의하십시오.</translation>
    </message>
    <message>
        <source> / %1 MB</source>
        <translation> / %1MB</translation>
    </message>
    <message>
        <source> / %1 GB</source>
        <translation> / %1GB</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 금고 보호: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>크기: %1바이트</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>크기: %1KB</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>크기: %1MB</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>크기: %1GB</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1개 항목)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>이 폴더는 USB 플래시 드라이브 또는 금고에 속합니다. 백업할 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>이 폴더에는 다른 파일이 있으며 백업이 아닙니다. 빈 폴더나 이전 백업을 선택하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>지금 금고 데이터를 백업하시겠습니까? 백업을 시작하려면 &quot;지금 백업&quot;을, 기본 화면으로 돌아가려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  지금 백업  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>선택한 위치에 이미 금고 또는 금고 백업이 있습니다. 새 백업으로 바꾸시겠습니까? 계속하려면 예를, 백업을 저장할 다른 위치를 선택하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>데이터 백업 - 백업 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">플래시 데이터 백업이 완료되었습니다. 계속하려면 확인을 클릭하십시오.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>백업을 완료할 수 없습니다. &apos;%1&apos;을(를) 복사할 수 없습니다. 이전 백업은 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>시간 제한을 분 단위로 입력하십시오:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>암호 만료 기간을 일 단위로 입력하십시오
(사용 안 함=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>파일 이름 %1에 모든 플랫폼에서 허용되지 않는 문자가 포함되어 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1에 이미 다음 이름의 파일이 있습니다: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>사용자가 복사 작업을 취소했습니다</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>파일 복사에 실패했습니다. 드라이브가 가득 찼거나 파일 시스템 제한 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos;은(는) 폴더도 파일도 아닙니다. %1은(는) 폴더나 파일만 암호화합니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>원본 파일을 컴퓨터에서 완전히 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>원본 파일을 컴퓨터에서 안전하게 지우려고 합니다. 제거한 파일은 복구할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 모든 플랫폼에서 허용되지 않는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 이미 &apos;%1&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>파일을 추출할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>[%1] 폴더에 파일을 저장할 수 없습니다. 다른 위치나 파일 이름을 사용하십시오.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 다음 위치에 추출했습니다: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>새 폴더의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>잘못된 이름을 입력했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>새 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 이름 확장자가 변경됩니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 금고를 삭제하도록 선택했습니다. 이 금고의 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>이 금고의 모든 파일이 영구적으로 제거됩니다. 이 금고를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>응용 프로그램에서 파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>이 폴더를 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>이 파일을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>이 %1개 항목을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>암호를 변경했습니다. 데이터를 잃지 않도록 지금 플래시 데이터를 백업하십시오. 금고, 암호 관리자, 브라우저의 모든 데이터가 백업됩니다.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 플래시 드라이브 분실 및 데이터 복구 기능</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>플래시 드라이브를 분실했거나 손상된 경우 &amp;quot;데이터 복원&amp;quot; 기능으로 데이터 파일과 암호를 복구할 수 있습니다: </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>도구 =&amp;gt; 데이터 복원</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> (주 메뉴)</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>데이터 손실 방지 - 플래시 데이터 백업</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>%1 플래시 드라이브를 분실하거나 손상된 경우에 대비해 데이터를 정기적으로 백업하십시오.  데이터와 암호를 암호화하여 백업하려면 다음을 클릭하십시오:</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>도구 =&amp;gt; 데이터 백업</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>(주 메뉴).</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>분실한 플래시 드라이브와 백업</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> 데이터 백업 </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> 백업 안 함 </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호가 만료 날짜에 도달했습니다. 최고 수준의 보안을 위해 암호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>이 파일은 이미 열려 있거나 사용 중입니다.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>문서 [%1]을(를) 열 기본 애플리케이션이 지정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>애플리케이션 파일 (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>데이터 복원</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>복원하면 USB 플래시 드라이브의 현재 금고 데이터가 대체됩니다.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>금고가 비어 있거나 그 내용을 저장했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- 복원할 백업 선택</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>데이터 복원 - 백업 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>이 폴더는 USB 플래시 드라이브의 금고 폴더입니다. 컴퓨터에 있는 백업 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>데이터를 찾을 수 없습니다. 백업 위치를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>키가 올바르지 않습니다. 백업 데이터를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>백업 금고의 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>이 암호로는 백업 금고를 불러올 수 없습니다. 암호를 올바르게 입력했는지 확인한 후 다시 시도하십시오.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;이 백업을 복원하면 USB 플래시 드라이브의 현재 금고로 만든 컴퓨터의 금고에 접근하지 못할 수 있습니다.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;이 백업을 현재 USB 플래시 드라이브에 복원하시겠습니까? 예를 누르면 복원이 시작됩니다. 완료되면 로그인 화면으로 이동하며, 백업의 암호를 입력해야 로그인할 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;선택한 백업은 다른 USB 플래시 드라이브로 만든 것입니다. 이 백업을 복원하면 USB 플래시 드라이브의 현재 금고로 만든 컴퓨터의 금고에 접근하지 못할 수 있습니다.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;이 백업을 현재 USB 플래시 드라이브에 복원하시겠습니까? 예를 누르면 복원이 시작됩니다. 완료되면 로그인 화면으로 이동하며, 백업의 암호를 입력해야 로그인할 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">복원을 완료할 수 없습니다: &apos;%1&apos;을(를) 복사할 수 없습니다. USB 플래시 드라이브에서 아무것도 제거되지 않았습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>USB 플래시 드라이브에 이 백업을 복원할 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">파일을 복사하는 중...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 설정</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트 확인 중... 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>업데이트 주소 %1은(는) 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트 다운로드 중...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>업데이트가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>업데이트를 완전히 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>다운로드 실패: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>응용 프로그램이 이제 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>업데이트 프로그램의 권한을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>업데이트 프로그램을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>복원을 완료할 수 없습니다: &apos;%1&apos;이(가) 손상되었습니다. USB 플래시 드라이브는 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>복원을 완료할 수 없습니다: &apos;%1&apos;을(를) 읽을 수 없습니다. USB 플래시 드라이브는 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>복원을 완료할 수 없습니다: &apos;%1&apos;을(를) 쓸 수 없습니다. USB 플래시 드라이브는 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>복원을 완료할 수 없습니다: &apos;%1&apos;을(를) 쓸 수 없으며 일부 파일을 이전 상태로 되돌릴 수 없습니다. 백업을 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>지정한 이름의 금고가 이 위치에 이미 있습니다. 기존 보관함 찾기로 다시 추가하거나 다른 금고 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>백업으로 이 폴더 자체를 바꿀 수는 없습니다. 이 폴더 안의 폴더를 선택하거나 만드십시오.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>&apos;%1&apos;에 백업을 쓸 수 없습니다. 폴더에 쓸 수 있고 여유 공간이 충분한지 확인하십시오. 이전 백업은 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>[%1]에 추출된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>[%1]을(를) 열 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>%1이(가) USB 플래시 드라이브에 쓸 수 없습니다. 드라이브가 쓰기 금지되어 있지 않은지, 이 드라이브에 대한 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>플래시 데이터 백업이 완료되었습니다. 백업은 &apos;%1&apos; 폴더에 있습니다. 계속하려면 확인을 클릭하십시오.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>백업을 완료할 수 없습니다. &apos;%1&apos;을(를) 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>&apos;%1&apos;에 백업을 쓸 수 없습니다. 폴더에 쓸 수 있고 여유 공간이 충분한지 확인하십시오.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>작업이 실행되는 동안 응용 프로그램이 잠겼습니다. 작업은 진행 중이던 단계 후에 끝났으며, 완료된 내용은 유지됩니다.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>업데이트 압축 해제 중...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>금고 &quot;%1&quot;와(과) &quot;%2&quot;의 이름이 같아 백업에서 구분할 수 없습니다. 둘 중 하나의 이름을 바꾼 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>금고 &quot;%1&quot;와(과) 색인이 &quot;%2&quot;인 금고는 백업에서 같은 파일 이름이 필요하므로 백업에서 구분할 수 없습니다. 금고 &quot;%1&quot;의 이름을 바꾼 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (복구됨 %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: 해당 보관함이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: 해당 보관함의 인덱스를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1, %2(으)로 보관됨</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">프로그램이 예기치 않게 종료되었을 때 남은 편집 내용은 그 후 파일이 변경되었으므로 파일에 덮어쓰지 않았습니다. 각 편집 내용은 파일 옆에 새 항목으로 보관됩니다:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>프로그램이 예기치 않게 종료되었을 때 남은 편집 내용을 보관함에 쓸 수 없습니다. 편집된 사본은 보관되며 다음 로그인 때 다시 시도합니다:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">잠금 전에 [%1]의 편집 내용을 보관함에 다시 쓸 수 없습니다.
%2
편집된 사본은 보관되며 다음 로그인 때 다시 씁니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>[%1]의 편집 내용을 보관함에 다시 쓸 수 없어 별도의 복사본에 보관합니다. 다음 로그인 시 다시 기록됩니다.
%2
파일이 새 복사본으로 열립니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: &quot;%2&quot;(이)라는 이름의 금고이 이미 목록에 있습니다. 그 금고의 이름을 바꾼 다음 이 금고을 다시 찾으십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>이 위치의 금고은 추가할 수 없습니다:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>백업이 만들어지지 않았으며 백업 폴더는 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">금고 &quot;%1&quot;을(를) 백업할 수 없습니다: 인덱스 &apos;%2&apos;을(를) 읽을 수 없습니다. 해당 &quot;.bak&quot; 파일 또는 이전 백업으로 금고를 되살릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>이 금고들의 색인이 없거나 읽을 수 없어 내용 없이 표시됩니다. 드라이브에 있는 파일은 그대로 두었습니다:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>이 금고들의 색인이 없거나 손상되었습니다. 마지막 백업 사본(&quot;.bak&quot;)에서 읽었으므로 최근 변경 내용이 빠져 있을 수 있습니다:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>폴더 [%1]에 파일을 저장할 수 없습니다. 이 폴더는 드라이브의 링크 뒤에 있으며, 그 링크는 드라이브 밖을 가리킬 수 있습니다. 드라이브의 실제 폴더나 컴퓨터의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>프로그램이 예기치 않게 종료될 때 남은 편집 내용은 해당 파일에 덮어쓰지 않았습니다. 각 편집 내용은 파일 옆에 새 항목으로 보관됩니다:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1이(가) 더 이상 없습니다. 편집 내용은 %2(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>편집을 시작한 이후 %1이(가) 변경되지 않았음을 확인할 수 없습니다. 편집 내용은 %2(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>편집을 시작한 이후 %1이(가) 변경되었습니다. 편집 내용은 %2(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>&quot;%1&quot;에는 이미 목록에 있는 금고 &quot;%2&quot;이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>금고 &quot;%1&quot;을(를) 백업할 수 없습니다: 인덱스 &apos;%2&apos;와(과) 해당 &quot;.bak&quot; 파일 모두 이 금고의 것으로 읽을 수 없습니다. 이전 백업으로 금고를 되살릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>이 금고들의 색인이 없거나 읽을 수 없어 백업은 마지막 백업 사본(&quot;.bak&quot;)에서 가져왔습니다. 최근 변경 내용이 빠져 있을 수 있습니다:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>잠금 전에 [%1]의 편집 내용을 보관함에 다시 쓸 수 없었습니다.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>USB 플래시 드라이브 %1의 인증 파일을 읽을 수 없습니다: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>암호가 변경되었지만 변경 날짜를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>백업에 이 항목들의 내용이 들어 있지 않습니다. 복원하면 이 항목들은 내용 없이 금고에 들어가며 열 수 없게 됩니다:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>그래도 이 백업을 복원하시겠습니까? USB 플래시 드라이브를 그대로 두려면 취소를 클릭하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>이 금고들의 색인이 없었습니다. 현재 열려 있는 금고의 상태로 색인을 다시 썼으며, 백업에는 그 상태로 들어 있습니다:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>이 금고들은 폴더를 찾을 수 없어 백업에 포함되지 않았습니다(연결되지 않은 디스크에 있을 수 있습니다):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>이 항목들은 파일이 금고 폴더에 없어 백업에 내용 없이 들어 있습니다:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>잠금 전에 [%1]의 편집 내용을 금고에 다시 쓸 수 없었습니다. 그 후 파일이 변경되어 편집 내용은 파일 옆에 새 항목으로 보관됩니다:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>잠금 전에도, 이번 로그인 때에도 [%1]의 편집 내용을 금고에 다시 쓸 수 없었습니다.
%2
편집된 사본은 보관됩니다. 문서를 다시 열거나 다음에 로그인할 때 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>잠금 전에 [%1]의 편집 내용을 금고에 다시 쓸 수 없었습니다.
%2
편집된 사본이 보관되었으며, 이번 로그인에서 다시 기록했습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">금고 &quot;%1&quot;은(는) 현재 상태 그대로 열려 있으며, 다음에 드라이브가 저장을 받아들일 때 전체가 저장됩니다.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>이 항목들의 최신 편집 내용은 응용 프로그램이 아직 쓰고 있던 작업 사본에 남아 있습니다. 응용 프로그램이 작업을 마치면 자동으로 항목에 반영됩니다. 지금 저장되는 것은 편집 전 상태의 항목입니다:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>프로그램이 종료될 때 남은 편집 내용은 아직 응용 프로그램이 쓰고 있던 중이었습니다. 편집된 사본은 각각 보관되며, 해당 응용 프로그램이 작업을 마치면 자동으로 파일에 다시 기록됩니다:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>응용 프로그램이 아직 쓰고 있던 [%1]의 편집 내용은 그 후 파일이 변경되었으므로 파일 옆에 새 항목으로 보관됩니다:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>[%1]의 편집 내용을 금고에 다시 쓸 수 없습니다.
%2
편집된 사본은 보관됩니다. 문서를 다시 열거나 다음에 로그인할 때 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>백업을 만들 때 폴더를 찾을 수 없어 이 금고들은 백업에 포함되지 않았습니다. 목록에는 그대로 남아 있습니다:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>이 항목들의 최신 편집 내용은 응용 프로그램이 아직 쓰고 있던 작업 사본에 남아 있습니다. 응용 프로그램이 작업을 마치면 자동으로 항목에 반영됩니다. 백업에는 편집 전 상태의 항목이 들어 있습니다:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>마지막으로 저장한 이후 금고 &quot;%1&quot;에 대한 변경 내용을 유지할 수 없습니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>잠금 전에도, 이번 로그인 때에도 [%1]의 편집 내용을 금고에 다시 쓸 수 없었습니다.
%2
편집된 사본은 보관됩니다. 응용 프로그램이 저장을 마치면 자동으로 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>잠글 때 보존된 편집 내용은 그 후 파일이 바뀌었기 때문에 파일에 덮어쓰지 않았습니다. 각 편집 내용은 새 항목으로 파일 옆에 보존됩니다:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>잠글 때 보존된 편집 내용을 아직 해당 응용 프로그램이 쓰고 있었습니다. 편집된 각 사본은 보존되며, 응용 프로그램이 끝나면 저절로 파일로 돌아갑니다:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>잠글 때 보존된 편집 내용을 보관함에 쓸 수 없었습니다. 편집된 각 사본은 보존되며, 다음 로그인 때 다시 시도합니다:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>열려 있던 문서의 폴더에 저장된 파일을 그 문서 옆에 보관함으로 가져왔습니다:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>백업에 같은 이름의 금고가 있지만, 지금 상태의 이 금고들은 아닙니다. 목록에는 그대로 남아 있습니다:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>보관함 &quot;%1&quot;은(는) 현재 상태 그대로 열려 있습니다. 몇 초마다, 그리고 세션이 끝날 때 다시 저장을 시도하며, 변경 내용을 보존할 수 없으면 알려 드립니다.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>프로그램이 마지막으로 종료될 때 보관함 &quot;%1&quot;을(를) 저장할 수 없었습니다. 마지막 저장 이후의 변경 내용은 보존할 수 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>%1에 %n개 더</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>다른 폴더에 %n개 더</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>폴더 [%1]이(가) 응답하지 않습니다. 서버가 중단된 네트워크 공유에 있을 수 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>프로그램이 끝나기 전에 [%1]의 편집 내용을 금고에 다시 쓸 수 없었습니다.
%2
편집한 사본은 보관되었고, 이번 로그인에서 다시 썼습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>폴더 %1을(를) 금고에 넣을 수 없습니다. 이름에 금고가 받지 않는 문자(: * ? &quot; &lt; &gt; |)가 있습니다. 폴더 이름을 바꾸면 다음 로그인에서 가져옵니다.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>USB 드라이브가 제거되었습니다.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>프로그램이 시작될 때 드라이브의 설정을 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>드라이브가 없거나 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>설정을 드라이브에 저장할 수 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>이 원본 파일들은 제거되었지만 안전하게 지워지지 않았습니다. 각 파일은 이 컴퓨터에 다른 이름이 있거나 링크이며, 내용이 아직 남아 있습니다:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>이 항목들을 [%1]에 추출할 수 없었습니다:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>프로그램이 마지막으로 종료될 때 보존된 편집 내용과 파일을 금고에 쓸 수 없었습니다. 각각 보존되며, 다음 로그인 때 다시 시도합니다:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>이 항목들의 작업 사본은 이 컴퓨터에 두 번째 이름이 있었습니다. 각 사본은 제거되었지만 안전하게 지워지지 않았으며, 내용은 그 이름으로 아직 남아 있습니다:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>파일이 드라이브의 파일 시스템에서 허용하는 크기보다 큽니다.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>이 파일들을 [%1]에 추가할 수 없었습니다:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>프로그램이 마지막으로 종료될 때 보관된 편집 내용을 해당 항목에 넣을 수 없었습니다. 각 편집 내용은 새 항목으로 보관됩니다:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>[%1]의 편집 내용이 해당 항목이 금고를 떠난 후에 저장되었습니다. 편집 내용은 새 항목으로 보관됩니다:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>[%1]의 편집 내용이 금고가 열려 있지 않을 때 저장되었습니다. 편집된 사본은 보관되며, 금고가 다시 열리면 금고에 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>[%1]의 편집 내용이 해당 항목이 금고를 떠난 후에 저장되었으며, 새 항목으로 보관할 수 없었습니다.
%2
편집된 사본은 보관됩니다. 다음 로그인 때 다시 시도합니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>금고가 열려 있지 않을 때 보관된 [%1]의 편집 내용을 금고에 다시 쓸 수 없습니다.
%2
편집된 사본은 보관됩니다. 문서를 다시 열거나 다음에 로그인할 때 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>금고가 열려 있지 않을 때 보관된 [%1]의 편집 내용이 이제 금고에 다시 기록되었습니다.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>암호화된 파일을 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>이 항목들을 [%1]에 붙여넣을 수 없었습니다:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>이 항목들을 [%1](으)로 이동할 수 없었습니다:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>이 금고들은 백업을 만든 후에 만들어졌거나 이름이 바뀌었으므로 백업에 포함되어 있지 않습니다. 목록에는 그대로 남아 있습니다:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(이름을 읽을 수 없는 항목)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>이 USB 플래시 드라이브의 키 파일이 손상되었거나 읽을 수 없어 드라이브를 열 수 없습니다. 암호 때문이 아닙니다. 드라이브에서는 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>손상된 색인 파일은 다음 이름으로 따로 보관되었습니다:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>시도하지 않음: 드라이브가 앞의 파일을 거부했습니다.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>%1의 암호화된 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>시도하지 않음: 드라이브가 없어졌습니다.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>보관함의 이름이 바뀌지 않았습니다.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>[%1]에는 열려 있는 보관함 &quot;%2&quot;이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1]은(는) 열려 있는 보관함 &quot;%2&quot;의 일부입니다.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>여기에서 이름을 바꾸면 보관함이 파일과 분리됩니다. 보관함 이름을 바꾸려면 보관함 창에서 편집 &gt; 이름 바꾸기를 사용하십시오. 보관함이 들어 있는 폴더의 이름을 바꾸려면 먼저 파일 &gt; 보관함 연결 끊기로 보관함을 목록에서 뺀 다음 파일 &gt; 기존 보관함 찾기로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>여기에서 옮기면 보관함이 파일과 분리됩니다. 보관함이 들어 있는 폴더를 옮기려면 먼저 파일 &gt; 보관함 연결 끊기로 보관함을 목록에서 뺀 다음 새 위치에서 파일 &gt; 기존 보관함 찾기로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>여기에서 삭제하면 보관함이 파일과 분리됩니다. 보관함의 파일을 삭제하려면 먼저 파일 &gt; 보관함 연결 끊기로 보관함을 목록에서 빼십시오.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>[%1]의 편집 내용이 보관되었습니다: 해당 항목이 열려 있는 둘 이상의 볼트(%2)에 있으며(볼트 폴더가 복사된 경우 등), 편집 내용은 어느 볼트에도 기록되지 않았습니다. 편집 내용이 속하지 않는 볼트의 연결을 끊으면 항목으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>더 이상 드라이브에 없습니다.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>드라이브의 그 자리에 폴더, 링크 또는 파일이 아닌 다른 것이 있습니다.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>드라이브에서 읽기 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>클라우드 금고의 항목과 드라이브에 있는 금고의 항목은 서로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>해당 금고는 이 금고와 다른 암호 방식으로 암호화되어 있습니다.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>해당 금고는 다른 드라이브에 속합니다.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>더 이상 금고에 없습니다.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>폴더를 자기 자신이나 그 안의 폴더로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>해당 금고가 더 이상 금고 목록에 없습니다.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>[%1]에는 이 종류의 항목을 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>클라우드 금고의 항목은 이동할 수 있지만 복사할 수는 없습니다.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>대체하게 될 같은 이름의 항목 안에 있습니다.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>금고가 이 항목을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>드라이브 자체 폴더 %1에 더 이상 드라이브의 키가 들어 있지 않습니다. 프로그램이 실행되는 동안 이 폴더가 변경되었습니다. 드라이브의 키 파일을 이 폴더에 다시 넣은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>드라이브 자체 폴더 %1이(가) 없습니다. 프로그램이 실행되는 동안 이름이 바뀌었거나 옮겨졌거나 제거되었습니다. 이 폴더에는 드라이브의 키, 보관함 목록, 로그인 기록, 암호 저장소가 들어 있습니다. 드라이브에서 폴더 이름을 원래대로 되돌린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">보관함 &quot;%1&quot;은(는) 그 보관함에서 옮긴 항목이 들어 있는 보관함 &quot;%2&quot;이(가) 저장된 후에야 저장됩니다.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1]에는 드라이브의 키, 보관함 목록, 로그인 기록, 암호 저장소가 들어 있습니다.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1]은(는) 드라이브 자체 폴더의 일부이며, 이 폴더에는 드라이브의 키, 보관함 목록, 로그인 기록, 암호 저장소가 들어 있습니다.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>프로그램이 실행되는 동안에는 보관함이 열려 있든 없든 이것들은 그 자리에 그대로 있습니다. 이것들이 없으면 어떤 암호로도 드라이브의 보관함을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>보관함 이름을 바꾸려면 보관함 창에서 편집 &gt; 이름 바꾸기를 사용하십시오.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>이것들의 사본을 다른 곳에 보관하려면 도구 &gt; 데이터 백업을 사용하십시오.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>보관함을 삭제하려면 보관함 창에서 보관함을 선택하고 편집 &gt; 삭제를 사용하십시오.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>이 보관함에서 다른 보관함으로 옮긴 항목은 그 보관함을 저장할 수 없었던 경우 이 보관함에 그대로 남습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">보관함 &quot;%1&quot;이(가) 저장되지 않았습니다. 이 보관함에서 저장할 수 없었던 보관함 &quot;%2&quot;(으)로 옮긴 항목은 &quot;%1&quot;에 그대로 남아 있습니다. 마지막 저장 이후의 다른 변경 내용은 보존할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">보관함 &quot;%1&quot;에서 저장할 수 없었던 보관함 &quot;%2&quot;(으)로 옮긴 항목은 &quot;%1&quot;(으)로 되돌려졌습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>보관함 &quot;%1&quot;에 아직 저장되지 않은 변경 내용이 있고, 이 위치에 있는 인덱스가 보관함이 마지막으로 읽거나 저장한 후에 변경되었습니다. 둘 중 어느 것도 버리지 않았습니다. 변경 내용이 그곳에 저장되도록 보관함 폴더를 원래 있던 곳으로 되돌리십시오.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>암호가 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>이 보관함들의 폴더를 목록에 기록된 위치에서 찾을 수 없어 내용 없이 표시됩니다:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>보관함 목록의 변경 내용을 드라이브에 저장하지 못했습니다. 다음 시작 때에는 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>[%1]에는 목록에 있는 보관함 &quot;%2&quot;이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1]은(는) 목록에 있는 보관함 &quot;%2&quot;의 일부입니다.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>이것을 제거하면 보관함이 파일과 분리됩니다.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>사본은 보관함에 있으며 원본은 여기에 남습니다.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>이것을 덮어쓰면 보관함이 파일과 분리됩니다. 보관함의 파일을 바꾸려면 먼저 파일 &gt; 보관함 연결 끊기로 보관함을 목록에서 빼십시오.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>드라이브 자체의 파일을 백업에서 되돌리려면 도구 &gt; 데이터 복원을 사용하십시오.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>다음 항목은 그대로 남겨 두었습니다:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>항목은 원래 자리에 그대로 있습니다. 항목을 옮길 보관함 &quot;%1&quot;을(를) 저장할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>보관함 &quot;%1&quot;을(를) 먼저 저장해야 합니다. 해당 디스크가 마지막 변경 내용을 받아들이지 않았습니다.%2
디스크에 공간을 확보하거나 디스크 또는 폴더를 제자리에 되돌려 놓으십시오. 몇 초 안에 저장을 다시 시도합니다. 그런 다음 항목을 다시 옮기십시오.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>프로그램이 마지막으로 끝났을 때 보관함 &quot;%1&quot;에서 보관함 &quot;%2&quot;(으)로 항목을 옮기는 작업이 중간에 끊겼습니다. 이 작업은 완료되었습니다. 다음 항목은 이제 &quot;%2&quot;에만 있습니다:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>프로그램이 마지막으로 끝났을 때 보관함 &quot;%1&quot;에서 보관함 &quot;%2&quot;(으)로 항목을 옮기는 작업이 &quot;%2&quot;이(가) 저장되기 전에 끊겼습니다. 다음 항목은 &quot;%1&quot;에 그대로 있습니다:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>프로그램이 마지막으로 끝났을 때 보관함 &quot;%1&quot;에서 보관함 &quot;%2&quot;(으)로 항목을 옮기는 작업이 끊겼으며, 어느 사본이 온전한지 알 수 없습니다. 다음 항목은 두 보관함 모두에 있을 수 있습니다. 각 사본을 확인하여 원하는 것을 남기고 다른 것은 삭제하십시오:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>프로그램이 마지막으로 끝났을 때 보관함 사이에서 항목을 옮기는 중이었으며, 그 이동에 대한 드라이브의 기록을 읽을 수 없었습니다. 기록은 드라이브에 따로 보관했습니다. 그때 옮긴 항목은 두 보관함 모두에 있을 수 있습니다. 원하는 사본을 남기고 다른 것은 삭제하십시오.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1]에는 USB 플래시 드라이브 %3의 보관함 &quot;%2&quot;이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1]은(는) USB 플래시 드라이브 %3의 보관함 &quot;%2&quot;의 일부입니다.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>여기에서 이름을 바꾸면 보관함이 파일과 분리됩니다.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>여기에서 옮기면 보관함이 파일과 분리됩니다.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>여기에서 삭제하면 보관함이 파일과 분리됩니다.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>이것을 덮어쓰면 보관함이 파일과 분리됩니다.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>그 보관함의 파일을 바꾸려면 먼저 파일 &gt; 기존 보관함 찾기로 목록에 추가하십시오.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>그 보관함의 파일을 바꾸려면 그 드라이브에서 프로그램을 시작한 다음 그곳에서 로그인하십시오.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>보관함 &quot;%1&quot;의 인덱스가 폴더에서 사라졌습니다. 프로그램이 열어 두고 있던 보관함 상태 그대로 인덱스를 다시 썼습니다.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>보관함 &quot;%1&quot;의 인덱스가 폴더에서 사라졌으며 다시 쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>드라이브 자체 폴더 %1에 드라이브의 키가 들어 있지 않습니다. 키는 프로그램이 시작될 때 이미 없었습니다. 드라이브의 키 파일을 이 폴더에 다시 넣은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>시도하지 않음: 보관함 폴더가 없어졌습니다.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>시도하지 않음: 보관함 폴더가 앞의 파일을 거부했습니다.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>&apos;%1&apos; 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>&apos;%1&apos; 폴더가 이미 있습니다. 기존 폴더를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>보관함이 세션에서 빠지기 전에 [%1]의 편집 내용을 보관함에 다시 쓸 수 없습니다.
%2
편집된 사본은 보관되며, 보관함이 다시 열리면 보관함에 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>보관함 폴더가 없거나 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>이 이동에 포함된 항목이 드라이브에 남기는 이동 기록에 담을 수 있는 수보다 많습니다. 항목을 더 작은 묶음으로 나누어 옮기십시오.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>드라이브에 공간을 확보하십시오. 더 이상 필요 없는 항목이나 파일을 드라이브에서 삭제한 후 항목을 다시 옮기십시오.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>드라이브를 다시 연결한 후 항목을 다시 옮기십시오.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>드라이브에 공간을 확보하거나 드라이브를 다시 쓰기 가능하게 한 후 항목을 다시 옮기십시오.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>항목은 원래 자리에 그대로 있습니다. 두 보관함 사이의 이동을 먼저 드라이브에 기록할 수 없어서 이동을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>더 이상 보관함 폴더에 없습니다.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>보관함 폴더의 그 자리에 폴더, 링크 또는 파일이 아닌 다른 것이 있습니다.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>디스크에서 읽기 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>이제 보관함 &quot;%1&quot;을(를) 저장할 수 있었습니다. 이 보관함에서 보관함 &quot;%2&quot;(으)로 옮긴 다음 항목은 여기에서 빠졌으며 이제 &quot;%2&quot;에만 있습니다:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>이 항목은 &quot;%1&quot;을(를) 저장할 수 있게 되는 즉시 그 보관함에서 빠집니다. 그때까지는 &quot;%2&quot;에 있는 사본을 사용하십시오:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>다음 항목은 보관함 &quot;%1&quot;에서 보관함 &quot;%2&quot;(으)로 옮겨졌지만, &quot;%1&quot;을(를) 이 항목 없이 저장할 수 없었습니다. 디스크에서 두 보관함 모두에 있습니다.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>다음 로그인 때 &quot;%1&quot;을(를) 저장할 수 있으면 그 보관함에서 이 항목을 빼고, 그렇지 않으면 다시 알려 드립니다:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>보관함 &quot;%1&quot;의 연결을 끊지 않았습니다.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>[%1]에는 USB 플래시 드라이브 %2의 키, 보관함 목록, 로그인 기록, 암호 저장소가 들어 있습니다.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1]은(는) USB 플래시 드라이브 %2 자체 폴더의 일부이며, 이 폴더에는 그 드라이브의 키, 보관함 목록, 로그인 기록, 암호 저장소가 들어 있습니다.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>이를 변경하려면 해당 드라이브에서 프로그램을 시작하고 그곳에서 로그인하십시오.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1]은(는) 추가된 뒤 변경되었습니다: 그대로 둡니다.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1]은(는) 다른 응용 프로그램에서 열려 있으며 아직 저장 중일 수 있습니다: 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>항목을 삭제하는 중...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>항목은 원래 자리에 그대로 있습니다. 프로그램이 두 보관함 사이의 이동을 기록할 수 없어 이동을 시작하지 않았습니다. 이것은 드라이브가 아니라 프로그램의 오류이며, 아무것도 바뀌지 않았습니다. 파일 &gt; 잠금으로 프로그램을 잠그고 다시 로그인한 다음 항목을 다시 옮기십시오.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>다음 항목을 보관함 &quot;%1&quot;에서 보관함 &quot;%2&quot;(으)로 옮기는 작업이 끝나지 않았고, 그 뒤 &quot;%3&quot;이(가) 보관함 목록에서 제거되었습니다. 디스크에 아직 그 사본이 있을 수 있습니다. 항목은 &quot;%4&quot;에 있습니다:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>&quot;%1&quot;은(는) 보관함 목록에서 제거되었지만 디스크에 아직 그 사본이 있을 수 있습니다. 다음 로그인 때 다시 알려 드립니다:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>세션을 시작할 수 없습니다. 드라이브의 키는 열렸지만 프로그램이 키를 보관하고 있지 않습니다. 이것은 암호나 드라이브가 아니라 프로그램의 오류입니다. 프로그램을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>Caps Lock이 켜져 있습니다</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>내 보관함</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>주 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 보관함</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>보관함 연결 끊기</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>키 백업</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>암호 관리자</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>사용 설명서 다운로드</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>온라인 자습서</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>온라인 지원 받기</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>파일 저장 위치...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>기존 보관함 찾기</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>시간 제한 설정</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>최대 암호 사용 기간 설정</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>데이터 복원</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>압축된 크기</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>현재 항목 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>파일 %1을(를) %2 위치에 쓸 수 없습니다. 장치가 쓰기 금지되어 있지 않은지 확인하십시오</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>올바르지 않은 아카이브입니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>파일에서 보관함을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>아카이브의 상위 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>아카이브의 클래스 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 보관함 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더 만들기</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 플래시 드라이브</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>다음 파일에서 클라우드 보관함을 불러올 수 없습니다: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 보관함을 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 보관함 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>매우 좋음</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>잘못된 이름을 입력했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 가상 키보드</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>클라우드 금고 플러그인이 없습니다. &apos;plugins&apos; 폴더에 다운로드한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>금고 디스크가 가득 차서 더 이상 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>제거할 수 없음:</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>이 파일은 읽기 전용이거나 다른 응용 프로그램에서 잠겨 있습니다.

다시 제거하려면 &apos;다시 시도&apos;, 계속하려면 &apos;무시&apos;, 파일 제거를 중지하려면 &apos;취소&apos;를 누르십시오.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>항목을 해독하는 중...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>해독하는 중...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>폴더 복사 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>파일 제거 중...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목 처리 중...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>이동할 수 없음:</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동 실패:</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사 실패:</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일 이동 중...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>이 폴더가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">그 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">그 이름에 있는 것은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">그 폴더는 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">다른 사용자의 링크이거나 다른 사용자의 폴더로 이어지는 링크입니다.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">어떤 폴더로도 이어지지 않는 링크입니다. 링크가 가리키는 디스크가 연결되어 있지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">다른 사용자가 그 폴더를 읽을 수 있습니다. 그 디스크는 소유자나 접근 권한을 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">%1은(는) 비공개 파일을 폴더 &quot;%2&quot;에 보관하지만 이 폴더를 사용할 수 없습니다. %3

&quot;%2&quot;을(를) 본인의 폴더로 만들거나, 연결된 디스크에 있는 본인 폴더로 가는 본인의 링크로 만든 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>%1이(가) 시작 잠금 &quot;%2&quot;을(를) 잡을 수 없습니다. 이 잠금은 %1이(가) 동시에 두 개 실행되지 않도록 합니다: %3

폴더 &quot;%4&quot;에 쓸 수 있는지 확인한 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 폴더에 쓸 수 없습니다. 해결하려면 자신에게 쓰기 권한을 주십시오. 예를 들어 터미널에서:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>&quot;%1&quot;에 있는 것은 폴더가 아닙니다. 해결하려면 그것을 다른 곳으로 옮기십시오(사용자의 것일 수 있습니다). 그러면 그곳에 폴더를 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 폴더는 사용자(%3)가 아니라 사용자 %2의 소유입니다. 해결하려면 소유권을 되찾으십시오. 예를 들어 터미널에서:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>&quot;%1&quot; 폴더는 사용자(%3)가 아니라 사용자 %2의 소유입니다. 해결하려면 XDG_CACHE_HOME을 자신의 폴더로 설정하거나 설정하지 마십시오.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>&quot;%1&quot; 링크는 사용자가 아니라 사용자 %2의 소유입니다. 해결하려면 그 링크를 제거하거나, 그곳에 자신의 폴더로 연결되는 자신의 링크를 만드십시오.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>링크가 가리키는 &quot;%1&quot; 폴더는 사용자가 아니라 사용자 %2의 소유입니다. 해결하려면 &quot;%3&quot; 링크가 자신의 폴더를 가리키게 하거나 링크를 제거하십시오.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">&quot;%1&quot; 링크는 어떤 폴더로도 연결되지 않습니다. 연결 대상 디스크가 연결되어 있지 않거나 링크가 순환할 수 있습니다. 해결하려면 그 디스크를 연결하거나, 새 폴더가 만들어지도록 링크를 제거하십시오.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>&quot;%1&quot; 폴더는 소유자나 접근 권한을 유지하지 않는 디스크에 있어 다른 사용자가 읽을 수 있습니다. 해결하려면 &quot;%2&quot;이(가) 이를 유지하는 디스크의 폴더를 가리키게 하거나 링크를 제거하십시오.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>홈 폴더를 알 수 없습니다. HOME이 설정되어 있지 않고 사용자 데이터베이스에도 홈 폴더가 없습니다. 해결하려면 HOME을 홈 폴더로 설정하십시오.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>%1은(는) 개인 파일을 &quot;%2&quot; 폴더에 보관하는데 이 폴더를 사용할 수 없습니다.

%3

그런 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>&quot;%1&quot;에 폴더를 만들 수 없습니다: %2. 해결하려면 그것이 있는 디스크를 검사하거나, XDG_CACHE_HOME을 다른 디스크에 있는 자신의 폴더로 설정하십시오.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>&quot;%1&quot; 링크는 어떤 폴더로도 연결되지 않습니다. 이 링크와 이 링크가 가리키는 링크들이 순환합니다. 해결하려면 새 폴더가 만들어지도록 링크를 제거하십시오.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>&quot;%1&quot; 링크는 어떤 폴더로도 연결되지 않습니다. 링크가 가리키는 &quot;%2&quot;이(가) 없습니다. 그것이 있는 디스크가 연결되어 있지 않을 수 있습니다. 해결하려면 그 디스크를 연결하거나, 새 폴더가 만들어지도록 링크를 제거하십시오.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>&quot;%1&quot;이(가) 있는 디스크가 가득 찼습니다. 빈 폴더나 파일조차 들어갈 공간이 없습니다. 해결하려면 &quot;%2&quot; 디스크의 공간을 확보하십시오. 예를 들어 더 이상 필요 없는 파일을 삭제하거나 옮기십시오.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>&quot;%1&quot;이(가) 있는 디스크에 쓸 수 없습니다. 읽기 전용으로 마운트되어 있습니다. 해결하려면 &quot;%2&quot; 디스크를 쓰기 가능하게 마운트하거나, XDG_CACHE_HOME을 쓸 수 있는 디스크에 있는 자신의 폴더로 설정하십시오.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>이 파일이 있는 드라이브나 폴더가 없어졌습니다. 시작된 지우기는 드라이브가 돌아오면 마무리됩니다.

다시 제거하려면 &apos;다시 시도&apos;, 계속하려면 &apos;무시&apos;, 파일 제거를 중지하려면 &apos;취소&apos;를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>중단된 보관함 간 항목 이동 %n건을 마무리하는 중...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>암호 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256비트</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512비트</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방식:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128비트</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>대화 상자</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;프로그램을 종료하거나 플래시 드라이브를 꺼내기 전에 백업이 끝날 때까지 기다려 주십시오. 보관함에 저장된 데이터의 양에 따라 백업에 몇 분이 걸릴 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>예기치 않은 오류: 오프셋이 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>마지막 변경</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>마지막 접근</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1개 항목</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>이 이름의 계정이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>같은 이름의 그룹이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>%3에서 CSV 파일의 [row(%1), column(%2)]에 있는 데이터를 가져올 수 없습니다. 계속하려면 무시를, 가져오기를 중지하려면 취소를 누르십시오.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2에서 이름이 [%1]인 그룹을 가져올 수 없습니다. 이 이름의 그룹이 이미 있습니다. 계속하려면 무시를, 가져오기를 중지하려면 취소를 누르십시오.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2에서 이름이 [%1]인 그룹을 가져올 수 없습니다. 이 이름의 그룹이 이미 있습니다. 계속하려면 무시를, 가져오기를 중지하려면 취소를 누르십시오.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>%2에서 이름이 [%1]인 계정을 가져올 수 없습니다. 이 이름의 계정이 이미 있습니다. 계속하려면 무시를, 가져오기를 중지하려면 취소를 누르십시오.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>비밀번호 관리자</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>비밀번호 도구 모음</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>새 계정</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>계정 편집</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>비밀번호 복사</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>고급 검색</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>계정을 CSV로 내보내기 (암호화)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>계정을 CSV로 내보내기 (일반 텍스트)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>CSV에서 계정 가져오기</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>LastPass에서 계정 가져오기</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>1Password에서 계정 가져오기</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">다음 파일에서 비밀번호를 불러올 수 없습니다: </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - 비밀번호 관리자</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>계정들 삭제</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;그룹: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;제목: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>그룹 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>같은 이름의 그룹이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>같은 이름의 계정이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>이 파일을 저장할 수 없습니다. 다른 위치나 파일 이름을 사용해 보십시오.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>내보내기가 취소되었습니다. [%1]에는 취소 전에 내보낸 계정만 들어 있습니다.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>모든 계정을 [%1](으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">모든 계정을 가져왔습니다.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>파일을 열 수 없습니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>데이터를 가져오는 중...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>파일 형식이 올바르지 않습니다. 이 파일을 업데이트하거나 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>구분된 텍스트 (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>이름이 [%1]인 계정이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>주소 [%1]을(를) 열지 않았습니다. 계정에서는 웹 주소(http, https, ftp)만 열립니다.</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>비밀번호 데이터베이스 [%1]이(가) 손상되어 읽을 수 없습니다. 파일은 그대로 두었습니다. [도구] 메뉴의 &quot;데이터 복원&quot;으로 마지막 백업의 사본을 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>가져온 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>가져온 계정: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>가져온 계정: %L1
바꾼 계정: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>비밀번호에 대한 이 변경 내용을 보관할 수 없었습니다.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>변경 내용은 메모리에 보관되며 몇 초마다 저장을 다시 시도합니다. 비밀번호 관리자에 표시됩니다.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>비밀번호의 최근 변경 내용</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>변경 내용은 이 창에 남아 있으며 몇 초마다 저장을 다시 시도합니다. 저장되기 전에 창을 닫으면 먼저 묻습니다.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>드라이브가 쓰기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>드라이브가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>드라이브가 쓰기 방지되어 있습니다.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>드라이브가 없거나 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>드라이브가 쓰기를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>비밀번호 관리자가 다음 변경 내용을 드라이브에 저장할 수 없었습니다:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>저장을 다시 시도하려면 창을 열어 두고, 아니면 창을 닫고 변경 내용을 버리십시오.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>창 열어 두기</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>변경 내용 버리기</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>이동한 그룹과 계정</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>새 그룹 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>그룹 &quot;%1&quot;의 변경 내용</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>그룹 &quot;%1&quot; 삭제</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>새 계정 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>계정 &quot;%1&quot;의 변경 내용</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>계정 &quot;%1&quot; 삭제</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>계정 %n개 삭제</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>가져온 계정</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>프로그램이 마지막으로 종료되기 전에 드라이브가 거부했던 비밀번호 변경 내용이 이제 드라이브에 저장되었습니다:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>지금 그 자리에 있는 드라이브는 이 비밀번호를 읽어 온 드라이브가 아니거나, 그 이후 다른 곳에서 비밀번호가 변경되었습니다. 그 위에는 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>변경 내용은 암호화되어 이 컴퓨터에 보관되며, 다음 로그인 때 드라이브에 저장됩니다.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>이 컴퓨터에 이 드라이브용으로 보관된 비밀번호 변경 내용을 읽을 수 없었습니다. 보관된 이후 드라이브가 다시 설정되었거나 다른 드라이브의 백업에서 복원되었을 수 있고, 또는 그 사본이 손상되었을 수 있습니다. 변경 내용은 드라이브에 전혀 기록되지 않았으며, 그 사본은 이 컴퓨터에 따로 보관됩니다.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>드라이브가 이전에 거부했던 비밀번호 변경 내용이 이제 드라이브에 저장되었습니다:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>지금은 드라이브의 비밀번호를 읽을 수 없었으므로 그 위에는 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>드라이브의 키가 이 암호들을 읽을 때의 키가 아니거나 확인할 수 없습니다. 드라이브가 다시 설정되었거나 다른 드라이브의 백업이 복원되었을 수 있습니다. 드라이브에는 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>이 변경 내용은 암호화되어 이 컴퓨터에 따로 보관되며 다시 시도되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (&quot;%2&quot;을(를) 가리키는 링크)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (폴더)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (파일도 폴더도 아님)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>이 컴퓨터에서 이 드라이브의 비밀번호 변경 내용을 보관하는 곳에 프로그램이 쓰지 않은 것이 있었습니다. 그것은 읽지도 따라가지도 않았고, 드라이브에 전혀 기록되지 않았으며, 있던 그대로 따로 옮겨 두었습니다:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>복원할 백업을 선택하십시오:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>위치 직접 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>장치 선택:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - 기존 금고 추가</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>금고가 저장된 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - 기존 금고 추가</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>금고 파일 선택:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호 만들기:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;암호를 기억하는 데 도움이 되는 힌트를 여기에 입력할 수 있습니다. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;본인에게는 충분히 떠오를 만큼 분명하지만 &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;다른 사람은 암호를 짐작할 수 없을 만큼 모호한 단어나 문구를 고르십시오. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(예를 들어 암호가 &amp;quot;Harbour#Light7&amp;quot;이라면 힌트는 &amp;quot;등대&amp;quot;가 될 수 있습니다.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 문자를 함께 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Tarnwell - New Version Available</source>
        <translation type="vanished">Tarnwell - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 새 버전 사용 가능</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - 업데이트 설정</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">Tarnwell이 업데이트를 확인할 빈도</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>일주일에 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주마다</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>한 달에 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;%1을(를) 사용해 주셔서 감사합니다&lt;/p&gt;&lt;p&gt;사용 중인 버전: &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. 현재 사용 가능한 업데이트가 없습니다.&lt;/p&gt;나중에 다시 시도하십시오.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>업데이트 서비스에 연결할 수 없습니다. 네트워크 연결을 확인한 후 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - 업데이트 설정</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>%1이(가) 업데이트를 확인할 빈도</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;오늘날의 디지털 세상에서 누리는 안심&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;이제 최신 암호화 기술로 &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;파일을 안전하게 보관&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;할 수 있습니다. Vennox USB 플래시 드라이브를 잃어버리거나 다른 사람의 손에 들어가더라도 아무도 개인 문서, 사진 또는 기타 파일에 접근할 수 없습니다.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;또한 포함된 백업 유틸리티로 소중한 데이터를 언제든지 백업할 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>가상 키패드</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>일반 텍스트 표시</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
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
        <translation>초기화</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더 선택:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>대상 폴더를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일 %1을(를) 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>파일 %1을(를) 암호화할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>파일 %1을(를) 해독할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일 %1을(를) 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>파일 %1에 쓸 수 없습니다
오류: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>파일 %1에 허용되지 않는 문자가 포함되어 있어 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>파일 %1을(를) 해독할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>이 폴더가 응답하지 않습니다. 서버가 중단된 네트워크 공유에 있을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>파일 감시 오류</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>해당 보관함이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>복사본이 아직 기록 중이었습니다.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>편집한 사본이 없거나 더 이상 파일이 아닙니다. 항목은 마지막으로 받은 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>보관함에서 해당 항목을 다시 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>작업이 아직 해당 보관함을 변경하는 중이었습니다.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>드라이브가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>드라이브가 쓰기 금지되어 있습니다.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>드라이브가 쓰기를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>[%1]의 편집 내용을 금고에 다시 쓸 수 없습니다.
%2
편집 내용은 사본에 보관되며, 드라이브가 받아들이면 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>[%1]의 편집 내용을 금고에 다시 쓸 수 없습니다.
%2
편집 내용은 사본에 보관됩니다.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>해당 항목이 더 이상 보관함에 없습니다.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>보관함의 드라이브 또는 폴더가 없어졌습니다.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>해당 항목이 열려 있는 둘 이상의 볼트(%1)에 있습니다(볼트 폴더가 복사된 경우 등). 어느 볼트에도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>보관함 폴더가 더 이상 원래 있던 곳에 없습니다. 이름이 바뀌었거나 옮겨졌을 수 있습니다.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>[%1]의 편집 내용을 보관함에 다시 쓸 수 없습니다.
%2
편집 내용은 사본에 보관됩니다. 보관함 폴더가 원래 있던 곳으로 돌아오거나, 파일 &gt; 기존 보관함 찾기로 새 위치에 있는 보관함을 추가하면 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>보관함 폴더가 있는 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>보관함 폴더가 쓰기 방지되어 있습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>보관함 폴더가 쓰기를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>[%1]의 편집 내용을 보관함에 다시 쓸 수 없습니다.
%2
편집 내용은 사본에 보관되며, 보관함 폴더가 받아들이면 다시 기록됩니다.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>폴더 안에 보관함을 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>올바르지 않은 이름을 입력했습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>예상 완료 시간: 0.00 분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 완료 시간:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>보관함의 폴더가 더 이상 읽어 온 폴더가 아닙니다(그 자리에 다른 디스크가 있을 수 있습니다). 그곳에는 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>금고의 폴더를 찾을 수 없습니다. 디스크가 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>이 드라이브에서 폴더를 찾을 수 없습니다. 옮기거나 이름을 바꾼 경우 파일 &gt; 기존 보관함 찾기로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>이 보관함의 이름 바꾸기가 중간에 끊겨, 어느 인덱스 파일이 더 새로운 것인지 알 수 없습니다. 그 대신 더 오래된 것을 열지 않았습니다. 파일은 드라이브에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>이 드라이브에서 인덱스 파일을 찾을 수 없습니다. 옮기거나 이름을 바꾼 경우 파일 &gt; 기존 보관함 찾기로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>이 보관함의 이름 바꾸기가 중간에 끊겨, 어느 인덱스 파일이 더 새로운 것인지 알 수 없습니다. 그 대신 더 오래된 것을 열지 않았습니다. 파일은 컴퓨터에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>이 컴퓨터에서 폴더를 찾을 수 없습니다. 옮기거나 이름을 바꾼 경우 파일 &gt; 기존 보관함 찾기로 다시 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>폴더 목록</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
</context>
<context>
    <name>pwdprogressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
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
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조항에 동의합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB 플래시 드라이브: 최종 사용자 사용권 계약&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;이 Vennox USB 플래시 드라이브에 제공된 소프트웨어를 사용하기 전에 본 계약을 읽어 주십시오. 아래 확인란을 선택하면 본 조항에 동의하는 것입니다. 동의하지 않으면 이 창을 닫고 소프트웨어를 사용하지 마십시오.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. 사용권.&lt;/b&gt; 사용자는 이 드라이브를 연결하는 모든 컴퓨터에서 개인적 용도 또는 내부 업무 용도로 소프트웨어를 사용할 수 있습니다. 본 계약에도 불구하고 법률이 허용하는 경우를 제외하고, 소프트웨어를 판매, 대여 또는 대출하거나 작동 방식을 알아내기 위해 분해할 수 없습니다.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. 사용자 데이터.&lt;/b&gt; 소프트웨어는 보관함에 넣은 파일을 사용자의 암호로 보호되는 키로 암호화합니다. 암호를 잊어버리거나 드라이브와 백업을 잃어버리면 Vennox를 포함한 누구도 파일을 복구할 수 없습니다. 암호를 안전하게 보관하고 정기적으로 백업하십시오.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. 보증 없음.&lt;/b&gt; 소프트웨어는 있는 그대로 제공됩니다. 법률이 허용하는 범위에서 Vennox는 소프트웨어에 결함이 없거나 특정 목적에 적합하다는 것을 보증하지 않으며, 사용으로 인한 데이터, 이익 또는 영업의 손실에 대해 책임을 지지 않습니다.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. 업데이트.&lt;/b&gt; 소프트웨어는 새 버전을 확인할 수 있습니다. 설치하는 모든 업데이트에는 자체 조항이 없는 한 본 계약이 적용됩니다.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. 종료.&lt;/b&gt; 사용자가 본 조항을 위반하면 본 사용권은 종료됩니다. 이 경우 소프트웨어 사용을 중지해야 합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: 소프트웨어 조항&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane은 Vennox USB 플래시 드라이브와 함께 사용하도록 Vennox에 제공됩니다. 사용자의 사용에는 위의 계약이 적용됩니다. Vennox Veltrane 제작자는 해당 계약에 정한 범위를 넘어 사용자에게 책임을 지지 않으며, 소프트웨어는 계속 제작자의 소유입니다. 일부 국가에서는 암호화 소프트웨어의 수출 및 사용이 제한될 수 있으며, 합법적으로 사용할 책임은 사용자에게 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어다 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>&apos;파일 추가&apos; 단추를 클릭하여 파일을 찾아 추가</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>&apos;데이터 백업&apos;으로 데이터 손실 방지</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
