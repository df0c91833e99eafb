<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>AdvanceSearch_Dlg</name>
    <message>
        <source>Advanced Search</source>
        <translation>بحث متقدم</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>البحث عن:</translation>
    </message>
    <message>
        <source>Regular E&amp;xpression</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>تضمين:</translation>
    </message>
    <message>
        <source>&amp;Titles</source>
        <translation>العناوين</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>&amp;User Names</source>
        <translation>أسماء المستخدمين</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>C&amp;omments</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>U&amp;RLs</source>
        <translation>عناوين URL</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Pass&amp;words</source>
        <translation>كلمات المرور</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Include Subgroups (recursive)</source>
        <translation>تضمين المجموعات الفرعية (تكراري)</translation>
    </message>
    <message>
        <source>Search scope:</source>
        <translation>نطاق البحث:</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>كل المجموعات</translation>
    </message>
    <message>
        <source>This Group</source>
        <translation>هذه المجموعة</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>أكّد كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح هنا يساعدك على تذكّر كلمة المرور. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;اختر كلمة أو عبارة واضحة بما يكفي لتذكّرك بها، &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;وغامضة بما يكفي كي لا يستطيع أحد تخمين كلمة المرور. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(على سبيل المثال، قد يكون تلميح كلمة المرور &amp;quot;Harbour#Light7&amp;quot; هو &amp;quot;المنارة&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل أنت متأكد من أنك تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>لا تطرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>DocumentLauncher</name>
    <message>
        <source>This is not a valid address.</source>
        <translation>هذا ليس عنوانًا صالحًا.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>تعذر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>توقف %1 بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>انتهى %1 برمز الخروج %2.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>إنه غير موجود.</translation>
    </message>
    <message>
        <source>No program that can open it is installed.</source>
        <translation>لا يوجد برنامج مثبت يمكنه فتحه.</translation>
    </message>
    <message>
        <source>No application could open it.</source>
        <translation>لم يتمكن أي تطبيق من فتحه.</translation>
    </message>
</context>
<context>
    <name>EditEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>تحرير الإدخال</translation>
    </message>
    <message>
        <source>User Name / ID:</source>
        <translation>اسم المستخدم / المعرف:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>URL / Login Page:</source>
        <translation>العنوان / صفحة الدخول:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>مفتاح الأحرف الكبيرة مفعّل</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>الأيقونة:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>المجموعة:</translation>
    </message>
    <message>
        <source>Re-Enter Password:</source>
        <translation>أعد كتابة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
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
        <translation>تحرير الحساب-</translation>
    </message>
    <message>
        <source>The title name must not be empty.</source>
        <translation>يجب ألا يكون العنوان فارغًا.</translation>
    </message>
    <message>
        <source>The password does not match the re-entered password. Please try again.</source>
        <translation>كلمة المرور لا تطابق كلمة المرور المعاد إدخالها. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>يوجد حساب بهذا الاسم بالفعل. يرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>A entry with this name already exists. Please choose another name.</source>
        <translation>يوجد إدخال بهذا الاسم بالفعل. يرجى اختيار اسم آخر.</translation>
    </message>
</context>
<context>
    <name>EditGroupDialog</name>
    <message>
        <source>Group Properties</source>
        <translation>خصائص المجموعة</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>الأيقونة:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
</context>
<context>
    <name>EjectStickDialog</name>
    <message>
        <source>Select a Flash Drive to Eject:</source>
        <translation>اختر محرك الأقراص المحمول المراد إخراجه:</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <source>Unable to create file </source>
        <translation>تعذّر إنشاء الملف </translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>The reply is too large</source>
        <translation>الرد كبير جدًا</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>[Display all vaults]</source>
        <translation>[عرض كل الخزائن]</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected, make sure you have write permission for this drive. Click OK to close %1.</source>
        <translation>لا يستطيع %1 الكتابة على محرك أقراص USB المحمول. يرجى التأكد من أن المحرك غير محمي ضد الكتابة ومن أن لديك إذن الكتابة على هذا المحرك. انقر فوق موافق لإغلاق %1.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1.</source>
        <translation>لا يمكن لـ %1 المتابعة لأنه تمت إزالة محرك أقراص USB المستخدم. انقر فوق موافق للخروج من %1.</translation>
    </message>
    <message>
        <source>Volume not found, Please Restart the application.</source>
        <translation>لم يتم العثور على وحدة التخزين. يرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>%1 requires a USB Flash Drive to run. Please insert one and try again.</source>
        <translation>يتطلب %1 محرك أقراص USB محمولًا للعمل. يرجى إدخال محرك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source> - Select A Device</source>
        <translation> - اختيار جهاز</translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translatorcomment>The application name stays as it is: it names the data folder, where backups live.</translatorcomment>
        <translation>Tarnwell</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>This drive already holds a key or vault indexes (%1). It is not prepared again, so that its vaults stay readable.</source>
        <translation>يحتوي هذا المحرك بالفعل على مفتاح أو فهارس خزائن (%1). لن يُعاد تجهيزه حتى تبقى خزائنه قابلة للقراءة.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزانة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Please enter your password to load key:</source>
        <translation>يرجى إدخال كلمة المرور لتحميل المفتاح:</translation>
    </message>
    <message>
        <source>The application can not load key with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>لا يستطيع التطبيق تحميل المفتاح بكلمة المرور التي أدخلتها. يرجى المحاولة مرة أخرى والتأكد من إدخال كلمة المرور بشكل صحيح.</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>مفتاح الأحرف الكبيرة مفعّل</translation>
    </message>
    <message>
        <source> - End User Lisence Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
    <message>
        <source> - Select A Vault</source>
        <translation> - اختر خزنة</translation>
    </message>
    <message>
        <source>Cannot create your new Vault here.</source>
        <translation>لا يمكن إنشاء الخزنة الجديدة هنا.</translation>
    </message>
    <message>
        <source>Please enter a name for your new Vault:</source>
        <translation>الرجاء إدخال اسم للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم الذي حددته بالفعل. حدد اسماً مختلفاً للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please select a location for your new vault:</source>
        <translation>الرجاء اختيار موقع للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>The %1 can not create a directory for your new Vault.</source>
        <translation>لا يستطيع %1 إنشاء مجلد للخزنة الجديدة.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. A Vault with the same name already exists.</source>
        <translation>تعذرت إضافة هذه الخزنة. توجد خزنة بالاسم نفسه بالفعل.</translation>
    </message>
    <message>
        <source>No existing vaults were found in location.</source>
        <translation>لم يتم العثور على خزنات موجودة في هذا الموقع.</translation>
    </message>
    <message>
        <source>It is not a Vault. Please try again.</source>
        <translation>هذه ليست خزنة. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد حقاً إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>الرجاء اختيار مجلد الخزنة (الخزنات) الموجودة:</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try again or contact a supporter.</source>
        <translation>تعذر تحميل الخزنة السحابية لأن المكوّن الإضافي السحابي غير صالح. الرجاء المحاولة مرة أخرى أو الاتصال بالدعم.</translation>
    </message>
    <message>
        <source>Loading the Cloud Vault... please wait</source>
        <translation>جارٍ تحميل الخزنة السحابية... الرجاء الانتظار</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذر تحميل الخزنة السحابية، فقد تكون موجودة على كمبيوتر آخر أو تمت إزالة ملف الخزنة الأصلي يدوياً.</translation>
    </message>
    <message>
        <source>The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud server. Please try again or contact a supporter.</source>
        <translation>تعذر تحميل الخزنة السحابية لأن المكوّن الإضافي السحابي لم يتمكن من الاتصال بالخادم السحابي. الرجاء المحاولة مرة أخرى أو الاتصال بالدعم.</translation>
    </message>
    <message>
        <source> / %1 MB</source>
        <translation> / %1 ميغابايت</translation>
    </message>
    <message>
        <source> / %1 GB</source>
        <translation> / %1 غيغابايت</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% مستخدم)</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>الحجم: %1 بايت</translation>
    </message>
    <message>
        <source>Size: %1 KB</source>
        <translation>الحجم: %1 كيلوبايت</translation>
    </message>
    <message>
        <source>Size: %1 MB</source>
        <translation>الحجم: %1 ميغابايت</translation>
    </message>
    <message>
        <source>Size: %1 GB</source>
        <translation>الحجم: %1 غيغابايت</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 عنصر)</translation>
    </message>
    <message>
        <source>This folder belongs to your USB flash drive or to a vault. Please choose another folder for your backup.</source>
        <translation>ينتمي هذا المجلد إلى محرك أقراص USB المحمول أو إلى خزنة. الرجاء اختيار مجلد آخر للنسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>This folder holds other files and is not a backup. Please choose an empty folder or an earlier backup.</source>
        <translation>يحتوي هذا المجلد على ملفات أخرى وليس نسخة احتياطية. الرجاء اختيار مجلد فارغ أو نسخة احتياطية سابقة.</translation>
    </message>
    <message>
        <source>Are you sure you want to backup your vault data now? Click &quot;Backup Now&quot; to start the backup process or click Cancel to return to the main screen.</source>
        <translation>هل تريد بالتأكيد نسخ بيانات الخزنة احتياطياً الآن؟ انقر &quot;نسخ احتياطي الآن&quot; لبدء عملية النسخ الاحتياطي أو انقر إلغاء للعودة إلى الشاشة الرئيسية.</translation>
    </message>
    <message>
        <source>  Backup Now  </source>
        <translation>  نسخ احتياطي الآن  </translation>
    </message>
    <message>
        <source>The location you have chosen already contains a vault or vault backup. Do you want to replace this vault with a new backup? Click Yes to continue or click Cancel to select another location to store your Vault backup.</source>
        <translation>يحتوي الموقع الذي اخترته بالفعل على خزنة أو نسخة احتياطية لخزنة. هل تريد استبدالها بنسخة احتياطية جديدة؟ انقر نعم للمتابعة أو انقر إلغاء لاختيار موقع آخر لحفظ النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Backup Data - Please choose a backup folder:</source>
        <translation>النسخ الاحتياطي للبيانات - الرجاء اختيار مجلد للنسخة الاحتياطية:</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. Click OK to continue.</source>
        <translation type="vanished">اكتمل النسخ الاحتياطي لبيانات محرك الأقراص المحمول. انقر موافق للمتابعة.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied. Your previous backup was kept.</source>
        <translation>تعذر إكمال النسخ الاحتياطي: تعذر نسخ &apos;%1&apos;. تم الاحتفاظ بالنسخة الاحتياطية السابقة.</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - الخيارات</translation>
    </message>
    <message>
        <source>Please enter the timeout in minutes:</source>
        <translation>الرجاء إدخال المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>Please enter password expiration in days
(disabled=0):</source>
        <translation>الرجاء إدخال مدة صلاحية كلمة المرور بالأيام
(معطل=0):</translation>
    </message>
    <message>
        <source>https://support.tarnwell.invalid/app/veltrane</source>
        <translation>https://support.tarnwell.invalid/app/veltrane</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>يحتوي %1 بالفعل على ملف باسم &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>لا يمكن تشفير الملف المحدد. قد يرجع ذلك إلى قيود نظام ملفات محرك أقراص USB المحمول أو إلى امتلاء المحرك.</translation>
    </message>
    <message>
        <source>The copy operation was cancelled by the user</source>
        <translation>ألغى المستخدم عملية النسخ</translation>
    </message>
    <message>
        <source>File copy failed. This could be the result of a full drive or a file system limitation.</source>
        <translation>فشل نسخ الملف. قد يكون ذلك نتيجة امتلاء المحرك أو قيود نظام الملفات.</translation>
    </message>
    <message>
        <source>&apos; is neither a directory nor a file. %1 encrypts a directory or a file only. Please try again.</source>
        <translation>&apos; ليس مجلدًا ولا ملفًا. يشفّر %1 مجلدًا أو ملفًا فقط. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>لا يستطيع %1 إنشاء مجلد في المسار المحدد.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - اختر الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>هل تريد إزالة الملفات الأصلية من حاسوبك بالكامل؟</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>أنت على وشك مسح الملفات الأصلية من حاسوبك بشكل آمن. لن تتمكن من استعادة هذه الملفات بعد إزالتها. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة.</translation>
    </message>
    <message>
        <source>The folder already contains a file name &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على ملف باسم &apos;%1&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Please choose a folder to extract file to:</source>
        <translation>يرجى اختيار مجلد لاستخراج الملفات إليه:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]. Please try another location or file name.</source>
        <translation>تعذر حفظ الملف في المجلد [%1]. يرجى تجربة موقع أو اسم ملف آخر.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>تم استخراج الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>يرجى إدخال اسم للمجلد الجديد:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد مجلد بالاسم الذي حددته بالفعل. حدد اسمًا مختلفًا للمجلد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>لقد أدخلت اسمًا غير صالح. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد حقًا إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>Please enter its new name:</source>
        <translation>يرجى إدخال الاسم الجديد:</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتم تغيير امتداد اسم الملف. هل تريد حقًا إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد عنصر بالاسم الذي حددته بالفعل. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة المسماة [%1]. سيتم أيضًا حذف جميع الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>All of the files within this vault will be permantently removed. Are you sure you want to delete this vault?</source>
        <translation>ستتم إزالة جميع الملفات الموجودة في هذه الخزنة نهائيًا. هل أنت متأكد من أنك تريد حذف هذه الخزنة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد حقًا حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>لا يستطيع التطبيق إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذا المجلد نهائيًا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذا الملف نهائيًا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذه العناصر (%1) نهائيًا؟</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى (10) لمحاولات تسجيل الدخول. يجب الانتظار دقيقة واحدة قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Change of Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>You have successfully changed your password. To ensure that you dont lose any data you should make a backup of your Flash Data now. This will make a backup of all data of your vault, password manager and browser.</source>
        <translation>لقد غيّرت كلمة المرور بنجاح. لضمان عدم فقدان أي بيانات، يجب عليك إنشاء نسخة احتياطية من بيانات محرك الأقراص المحمول الآن. سيؤدي ذلك إلى نسخ جميع بيانات الخزنة ومدير كلمات المرور والمتصفح احتياطيًا.</translation>
    </message>
    <message>
        <source>%1 Lost Flash Drive and Data Recovery Feature</source>
        <translation>%1 ميزة فقدان محرك الأقراص المحمول واستعادة البيانات</translation>
    </message>
    <message>
        <source>If your flash drive has been lost or damaged you can use the &amp;quot;Restore Data&amp;quot; function to recover your data files and passwords using </source>
        <translation>إذا فُقد محرك الأقراص المحمول أو تلف، يمكنك استخدام وظيفة &amp;quot;استعادة البيانات&amp;quot; لاسترداد ملفات البيانات وكلمات المرور باستخدام </translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Restore Data</source>
        <translation>أدوات =&amp;gt; استعادة البيانات</translation>
    </message>
    <message>
        <source> in the main menu</source>
        <translation> في القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Prevent Data Loss - Backup of Flash Data</source>
        <translation>منع فقدان البيانات - نسخ احتياطي لبيانات محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Make regular backups of your data, to prevent data loss in the event of loss or damage to your %1 flash drive.  To make an encrypted backup of your data and passwords, click on</source>
        <translation>أنشئ نسخًا احتياطية منتظمة من بياناتك لمنع فقدانها في حال فقدان محرك الأقراص المحمول %1 أو تلفه.  لإنشاء نسخة احتياطية مشفرة من بياناتك وكلمات المرور، انقر على</translation>
    </message>
    <message>
        <source>Tools =&amp;gt; Backup Data</source>
        <translation>أدوات =&amp;gt; نسخ احتياطي للبيانات</translation>
    </message>
    <message>
        <source>from the main menu.</source>
        <translation>من القائمة الرئيسية.</translation>
    </message>
    <message>
        <source>Lost Flash Drive and Backups</source>
        <translation>فقدان محرك الأقراص المحمول والنسخ الاحتياطية</translation>
    </message>
    <message>
        <source> Backup Data </source>
        <translation> نسخ احتياطي للبيانات </translation>
    </message>
    <message>
        <source> Don&apos;t backup </source>
        <translation> بدون نسخ احتياطي </translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية المدخلة غير صحيحة. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يُنصح بتغيير كلمة المرور باستمرار لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>هذا الملف مفتوح بالفعل أو قيد الاستخدام.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>لم يتم تحديد تطبيق افتراضي لفتح المستند [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>ملفات التطبيقات (*.desktop)</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>استعادة البيانات</translation>
    </message>
    <message>
        <source>Restore will replace current vault data in your USB flash drive.</source>
        <translation>ستستبدل الاستعادة بيانات الخزنة الحالية في محرك أقراص USB المحمول.</translation>
    </message>
    <message>
        <source>Please make sure your vault is empty or you have saved its contents.</source>
        <translation>يرجى التأكد من أن خزنتك فارغة أو أنك حفظت محتوياتها.</translation>
    </message>
    <message>
        <source>Would you like continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>- Choose the backup to restore</source>
        <translation>- اختر النسخة الاحتياطية المراد استعادتها</translation>
    </message>
    <message>
        <source>Restore Data - Please choose a backup folder:</source>
        <translation>استعادة البيانات - يرجى اختيار مجلد النسخ الاحتياطي:</translation>
    </message>
    <message>
        <source>This folder is the vault folder of your USB flash drive. Please choose a backup folder on your computer.</source>
        <translation>هذا المجلد هو مجلد الخزنة في محرك أقراص USB المحمول. يرجى اختيار مجلد نسخ احتياطي على حاسوبك.</translation>
    </message>
    <message>
        <source>Data not found, please check your backup location and try again.</source>
        <translation>لم يتم العثور على البيانات، يرجى التحقق من موقع النسخة الاحتياطية والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The key is invalid, Please check your backup data and try again.</source>
        <translation>المفتاح غير صالح، يرجى التحقق من بيانات النسخة الاحتياطية والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter your password of the backup vault:</source>
        <translation>يرجى إدخال كلمة مرور خزنة النسخة الاحتياطية:</translation>
    </message>
    <message>
        <source>The application can not load the backup vault with your password. Please try again and make sure that you enter your password correctly.</source>
        <translation>لا يمكن للتطبيق تحميل خزنة النسخة الاحتياطية بكلمة المرور هذه. يرجى المحاولة مرة أخرى والتأكد من إدخال كلمة المرور بشكل صحيح.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;إذا استعدت بيانات النسخة الاحتياطية هذه، فقد لا تتمكن من الوصول إلى الخزائن على حاسوبك التي أُنشئت باستخدام الخزنة الحالية على محرك أقراص USB المحمول.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;هل أنت متأكد من أنك تريد استعادة هذه النسخة الاحتياطية إلى محرك أقراص USB المحمول الحالي؟ إذا نقرت على نعم، تبدأ عملية الاستعادة. عند اكتمالها ستنتقل إلى شاشة تسجيل الدخول حيث يجب إدخال كلمة المرور الخاصة بالنسخة الاحتياطية لتسجيل الدخول.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;أُنشئت بيانات النسخة الاحتياطية المحددة باستخدام محرك أقراص USB محمول آخر. إذا استعدتها، فقد لا تتمكن من الوصول إلى الخزائن على حاسوبك التي أُنشئت باستخدام الخزنة الحالية على محرك أقراص USB المحمول.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;هل أنت متأكد من أنك تريد استعادة هذه النسخة الاحتياطية إلى محرك أقراص USB المحمول الحالي؟ إذا نقرت على نعم، تبدأ عملية الاستعادة. عند اكتمالها ستنتقل إلى شاشة تسجيل الدخول حيث يجب إدخال كلمة المرور الخاصة بالنسخة الاحتياطية لتسجيل الدخول.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be copied. Nothing was removed from your USB flash drive.</source>
        <translation type="vanished">تعذّر إكمال الاستعادة: تعذّر نسخ &apos;%1&apos;. لم يُحذف أي شيء من محرك أقراص USB المحمول.</translation>
    </message>
    <message>
        <source>There is not enough free space on your USB flash drive to restore this backup.</source>
        <translation>لا توجد مساحة خالية كافية على محرك أقراص USB المحمول لاستعادة هذه النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation type="obsolete">جارٍ نسخ الملفات...</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - إعدادات التحديث</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ البحث عن تحديثات... يرجى الانتظار</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed.</source>
        <translation>عنوان التحديث %1 غير مسموح به.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>تعذّر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>The update is too large.</source>
        <translation>التحديث كبير جدًا.</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The update was not received completely.</source>
        <translation>لم يتم استلام التحديث بالكامل.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>فشل التنزيل: %1.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>تعذّر تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيطبّق التطبيق التحديث الآن ثم يُعاد تشغيله.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>تعذّر على برنامج التحديث تعيين الأذونات.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>تعذّر تشغيل برنامج التحديث.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; is damaged. Your USB flash drive was left as it was.</source>
        <translation>تعذّر إكمال الاستعادة: &apos;%1&apos; تالف. بقي محرك أقراص USB المحمول كما كان.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be read. Your USB flash drive was left as it was.</source>
        <translation>تعذّر إكمال الاستعادة: تعذّرت قراءة &apos;%1&apos;. بقي محرك أقراص USB المحمول كما كان.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written. Your USB flash drive was left as it was.</source>
        <translation>تعذّر إكمال الاستعادة: تعذّرت كتابة &apos;%1&apos;. بقي محرك أقراص USB المحمول كما كان.</translation>
    </message>
    <message>
        <source>The restore could not be completed: &apos;%1&apos; could not be written, and some files could not be put back as they were. Please restore the backup again.</source>
        <translation>تعذّر إكمال الاستعادة: تعذّرت كتابة &apos;%1&apos;، وتعذّرت إعادة بعض الملفات إلى ما كانت عليه. يرجى استعادة النسخة الاحتياطية مرة أخرى.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists in this location. Add it back with Locate Existing Vault(s), or specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم الذي حددته بالفعل في هذا الموقع. أعد إضافتها باستخدام البحث عن خزائن موجودة، أو حدد اسماً مختلفاً للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>A backup cannot replace this folder itself. Please choose or make a folder inside it.</source>
        <translation>لا يمكن للنسخة الاحتياطية أن تحل محل هذا المجلد نفسه. يرجى اختيار مجلد بداخله أو إنشاؤه.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space. Your previous backup was kept.</source>
        <translation>تعذرت كتابة النسخة الاحتياطية في &apos;%1&apos;. يرجى التحقق من إمكانية الكتابة في المجلد ومن وجود مساحة فارغة كافية. تم الاحتفاظ بالنسخة الاحتياطية السابقة.</translation>
    </message>
    <message>
        <source>Nothing was extracted to [%1].</source>
        <translation>لم يُستخرج أي شيء إلى [%1].</translation>
    </message>
    <message>
        <source>[%1] could not be opened.

%2</source>
        <translation>تعذر فتح [%1].

%2</translation>
    </message>
    <message>
        <source>%1 is not able to write to the USB Flash drive. Please check that the drive is not write protected and that you have write permission for this drive.</source>
        <translation>لا يستطيع %1 الكتابة على محرك أقراص USB المحمول. يرجى التأكد من أن المحرك غير محمي ضد الكتابة ومن أن لديك إذن الكتابة على هذا المحرك.</translation>
    </message>
    <message>
        <source>The backup of your Flash Data was completed. It is in the folder &apos;%1&apos;. Click OK to continue.</source>
        <translation>اكتمل النسخ الاحتياطي لبيانات محرك الأقراص المحمول. توجد النسخة في المجلد &apos;%1&apos;. انقر موافق للمتابعة.</translation>
    </message>
    <message>
        <source>The backup could not be completed: &apos;%1&apos; could not be copied.</source>
        <translation>تعذر إكمال النسخ الاحتياطي: تعذر نسخ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The backup could not be written to &apos;%1&apos;. Please check that the folder can be written and has enough free space.</source>
        <translation>تعذرت كتابة النسخة الاحتياطية في &apos;%1&apos;. يرجى التحقق من إمكانية الكتابة في المجلد ومن وجود مساحة فارغة كافية.</translation>
    </message>
    <message>
        <source>The application was locked while a task was running. The task ended after the step it was in; what it had completed is kept.</source>
        <translation>تم قفل التطبيق أثناء تشغيل مهمة. انتهت المهمة بعد الخطوة التي كانت فيها؛ ويُحتفظ بما أكملته.</translation>
    </message>
    <message>
        <source>Unpacking the update...</source>
        <translation>جارٍ فك حزمة التحديث...</translation>
    </message>
    <message>
        <source>The vaults &quot;%1&quot; and &quot;%2&quot; have the same name, so a backup cannot keep them apart. Please rename one of them and try again.</source>
        <translation>الخزنتان &quot;%1&quot; و&quot;%2&quot; تحملان الاسم نفسه، لذا لا تستطيع النسخة الاحتياطية التمييز بينهما. يرجى إعادة تسمية إحداهما ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; and the vault whose index is &quot;%2&quot; need one file name in a backup, so a backup cannot keep them apart. Please rename the vault &quot;%1&quot; and try again.</source>
        <translation>الخزنة &quot;%1&quot; والخزنة التي فهرسها &quot;%2&quot; تحتاجان إلى اسم الملف نفسه في النسخة الاحتياطية، لذا لا تستطيع النسخة الاحتياطية التمييز بينهما. يرجى إعادة تسمية الخزنة &quot;%1&quot; ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 (recovered %2)</source>
        <translation>%1 (مستعاد %2)</translation>
    </message>
    <message>
        <source>%1: its vault is not open.</source>
        <translation>%1: خزنته غير مفتوحة.</translation>
    </message>
    <message>
        <source>%1: its vault&apos;s index could not be saved.</source>
        <translation>%1: تعذّر حفظ فهرس خزنته.</translation>
    </message>
    <message>
        <source>%1, kept as %2</source>
        <translation type="vanished">%1، محفوظ باسم %2</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files, which changed since the edits began. Each edit is kept beside its file as a new item:
%1</source>
        <translation type="vanished">لم تُكتب التعديلات التي تُركت عند انتهاء البرنامج بشكل غير متوقع فوق ملفاتها، لأنها تغيّرت منذ ذلك الحين. يُحفظ كل تعديل بجانب ملفه كعنصر جديد:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>تعذّرت كتابة التعديلات التي تُركت عند انتهاء البرنامج بشكل غير متوقع في خزائنها. تُحفظ كل نسخة معدّلة، وسيُعاد المحاولة عند تسجيل الدخول التالي:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy is kept; the next login writes it back.</source>
        <translation type="vanished">تعذّرت إعادة كتابة تعديل [%1] في خزنته قبل القفل.
%2
تُحفظ النسخة المعدّلة؛ وسيعيد تسجيل الدخول التالي كتابتها.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault and is kept in its own copy; the next login writes it back.
%2
The file opens in a new copy.</source>
        <translation>تعذّرت إعادة كتابة تعديل [%1] في خزانته، وهو محفوظ في نسخته الخاصة؛ سيعيد تسجيل الدخول التالي كتابته.
%2
سيُفتح الملف في نسخة جديدة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a vault named &quot;%2&quot; is already in your list. Rename that vault, then locate this one again.</source>
        <translation>&quot;%1&quot;: توجد خزنة باسم &quot;%2&quot; في قائمتك بالفعل. أعد تسمية تلك الخزنة، ثم حدد موقع هذه مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>تعذرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No vault in this location can be added:</source>
        <translation>لا يمكن إضافة أي خزنة من هذا الموقع:</translation>
    </message>
    <message>
        <source>No backup was made, and the backup folder was left as it was.</source>
        <translation>لم يتم إنشاء أي نسخة احتياطية، وبقي مجلد النسخ الاحتياطي كما كان.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: its index &apos;%2&apos; cannot be read. Its &quot;.bak&quot; file or an earlier backup may bring the vault back.</source>
        <translation type="vanished">لا يمكن نسخ الخزنة &quot;%1&quot; احتياطيًا: تعذّرت قراءة فهرسها &apos;%2&apos;. قد يعيد ملفها &quot;.bak&quot; أو نسخة احتياطية سابقة الخزنة.</translation>
    </message>
    <message>
        <source>The index of these vaults is missing or cannot be read, so they are shown without their content. Their files on the drive were left as they are:</source>
        <translation>فهرس هذه الخزنات مفقود أو لا يمكن قراءته، لذلك تُعرض بدون محتواها. تُركت ملفاتها على المحرك كما هي:</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or damaged. They were read from their last backup copy (&quot;.bak&quot;) and may lack your latest changes:</source>
        <translation>كان فهرس هذه الخزنات مفقودًا أو تالفًا. تمت قراءتها من آخر نسخة احتياطية لها (&quot;.bak&quot;) وقد تنقصها أحدث تغييراتك:</translation>
    </message>
    <message>
        <source>Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. Please choose a real folder of the drive or a folder of your computer.</source>
        <translation>تعذّر حفظ الملف في المجلد [%1]: فهو يقع خلف رابط على محرك أقراص، وقد يقود هذا الرابط إلى خارج المحرك. يُرجى اختيار مجلد حقيقي على المحرك أو مجلد على حاسوبك.</translation>
    </message>
    <message>
        <source>Edits left when the program ended unexpectedly were not written over their files. Each edit is kept beside its file as a new item:
%1</source>
        <translation>لم تُكتب التعديلات المتبقية عند انتهاء البرنامج بشكل غير متوقع فوق ملفاتها. يُحتفظ بكل تعديل بجانب ملفه كعنصر جديد:
%1</translation>
    </message>
    <message>
        <source>%1 is no longer there; the edit is kept as %2</source>
        <translation>%1 لم يعد موجودًا؛ يُحتفظ بالتعديل باسم %2</translation>
    </message>
    <message>
        <source>%1 cannot be shown unchanged since the edit began; the edit is kept as %2</source>
        <translation>لا يمكن إثبات أن %1 لم يتغير منذ بدء التعديل؛ يُحتفظ بالتعديل باسم %2</translation>
    </message>
    <message>
        <source>%1 changed since the edit began; the edit is kept as %2</source>
        <translation>تغيّر %1 منذ بدء التعديل؛ يُحتفظ بالتعديل باسم %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the vault &quot;%2&quot;, which is already in your list.</source>
        <translation>يحتوي &quot;%1&quot; على الخزنة &quot;%2&quot; الموجودة بالفعل في قائمتك.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be backed up: neither its index &apos;%2&apos; nor its &quot;.bak&quot; file can be read as this vault&apos;s. An earlier backup may bring the vault back.</source>
        <translation>لا يمكن نسخ الخزنة &quot;%1&quot; احتياطيًا: تعذّرت قراءة فهرسها &apos;%2&apos; وملفها &quot;.bak&quot; على أنهما لهذه الخزنة. قد تعيد نسخة احتياطية سابقة الخزنة.</translation>
    </message>
    <message>
        <source>The index of these vaults was missing or could not be read, so the backup took them from their last backup copy (&quot;.bak&quot;), which may lack the latest changes:</source>
        <translation>كان فهرس هذه الخزنات مفقودًا أو تعذّرت قراءته، لذا أخذتها النسخة الاحتياطية من آخر نسخة احتياطية لها (&quot;.bak&quot;)، وقد تنقصها أحدث التغييرات:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته قبل القفل.
%2</translation>
    </message>
    <message>
        <source>The authorisation file of the USB flash drive %1 cannot be read: %2

%3</source>
        <translation>لا يمكن قراءة ملف التخويل لمحرك أقراص فلاش USB %1: %2

%3</translation>
    </message>
    <message>
        <source>Your password has been changed, but the date of the change could not be saved: %1</source>
        <translation>تم تغيير كلمة المرور الخاصة بك، ولكن تعذّر حفظ تاريخ التغيير: %1</translation>
    </message>
    <message>
        <source>The backup does not hold the content of these items. After the restore they would be in your vaults without their content, and could not be opened:</source>
        <translation>لا تحتوي النسخة الاحتياطية على محتوى هذه العناصر. بعد الاستعادة ستكون في خزناتك بدون محتواها، ولن يمكن فتحها:</translation>
    </message>
    <message>
        <source>Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive as it is.</source>
        <translation>هل تريد استعادة هذه النسخة الاحتياطية على أي حال؟ انقر إلغاء لترك محرك أقراص USB المحمول كما هو.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... و%n عنصر آخر</numerusform>
            <numerusform>... و%n عنصر آخر</numerusform>
            <numerusform>... و%n عنصران آخران</numerusform>
            <numerusform>... و%n عناصر أخرى</numerusform>
            <numerusform>... و%n عنصرًا آخر</numerusform>
            <numerusform>... و%n عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>The index of these vaults was missing. It was written again from the vaults as they are open now, and the backup holds them so:</source>
        <translation>كان فهرس هذه الخزنات مفقودًا. أُعيدت كتابته من الخزنات كما هي مفتوحة الآن، والنسخة الاحتياطية تحتويها على هذه الحال:</translation>
    </message>
    <message>
        <source>These vaults are not in the backup, because their folder could not be found (it may be on a disk that is not attached):</source>
        <translation>هذه الخزنات ليست في النسخة الاحتياطية، لأنه تعذّر العثور على مجلدها (قد يكون على قرص غير موصول):</translation>
    </message>
    <message>
        <source>The backup holds these items without their content, because their files are missing from their vault folder:</source>
        <translation>تحتوي النسخة الاحتياطية على هذه العناصر بدون محتواها، لأن ملفاتها مفقودة من مجلد خزنتها:</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock. Its file changed since, so the edit is kept beside it as a new item:
%2</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته قبل القفل. وقد تغيّر ملفه منذ ذلك الحين، لذا يُحتفظ بالتعديل بجانبه كعنصر جديد:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته قبل القفل، ولا عند تسجيل الدخول هذا.
%2
يُحتفظ بالنسخة المعدّلة؛ وستُعاد كتابتها عند فتح المستند مرة أخرى أو عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته قبل القفل.
%2
تم الاحتفاظ بالنسخة المعدّلة، وقد أعاد تسجيل الدخول هذا كتابتها.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is, and it is saved whole the next time the drive takes a save.</source>
        <translation type="vanished">تبقى الخزنة &quot;%1&quot; مفتوحة كما هي، وستُحفظ كاملةً في المرة التالية التي يقبل فيها المحرك الحفظ.</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. What is saved now is the item as it was before the edit:
%1</source>
        <translation>لا يزال أحدث تعديل لهذه العناصر في نسخة العمل الخاصة به، التي كان تطبيقه لا يزال يكتبها؛ وسينتقل إلى العنصر تلقائيًا بمجرد أن ينتهي التطبيق. ما يُحفظ الآن هو العنصر كما كان قبل التعديل:
%1</translation>
    </message>
    <message>
        <source>Edits left when the program ended were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>كانت التعديلات التي تُركت عند انتهاء البرنامج لا تزال قيد الكتابة من قِبل تطبيقاتها. يُحتفظ بكل نسخة معدّلة، وستعود إلى ملفها تلقائيًا بمجرد أن ينتهي تطبيقها:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] that its application was still writing is kept beside its file as a new item, as the file changed since:
%2</source>
        <translation>يُحتفظ بتعديل على [%1] كان تطبيقه لا يزال يكتبه بجانب ملفه كعنصر جديد، لأن الملف تغيّر منذ ذلك الحين:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته.
%2
يُحتفظ بالنسخة المعدّلة؛ وستُعاد كتابتها عند فتح المستند مرة أخرى أو عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>The backup did not hold these vaults, because their folder could not be found when it was made. They stay in your list as they were:</source>
        <translation>لم تتضمن النسخة الاحتياطية هذه الخزنات، لأنه تعذّر العثور على مجلدها عند إنشائها. وتبقى في قائمتك كما كانت:</translation>
    </message>
    <message>
        <source>The latest edit of these items is still in its working copy, which its application was still writing; it goes into the item by itself once the application has finished. The backup holds the item as it was before the edit:
%1</source>
        <translation>لا يزال أحدث تعديل لهذه العناصر في نسخة العمل الخاصة به، التي كان تطبيقه لا يزال يكتبها؛ وسينتقل إلى العنصر تلقائيًا بمجرد أن ينتهي التطبيق. تحتوي النسخة الاحتياطية على العنصر كما كان قبل التعديل:
%1</translation>
    </message>
    <message>
        <source>The changes to the vault &quot;%1&quot; since it was last saved could not be kept.</source>
        <translation>تعذّر الاحتفاظ بالتغييرات التي أُجريت على الخزنة &quot;%1&quot; منذ آخر حفظ لها.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the lock, nor at this login.
%2
The edited copy is kept; it goes back by itself once its application has finished the save.</source>
        <translation>تعذرت إعادة كتابة تعديل على [%1] في خزنته قبل القفل، ولا عند تسجيل الدخول هذا.
%2
يُحتفظ بالنسخة المعدّلة؛ وستُعاد كتابتها تلقائيًا بمجرد أن ينتهي تطبيقها من الحفظ.</translation>
    </message>
    <message>
        <source>Edits kept at the lock were not written over their files, as the files changed since. Each edit is kept beside its file as a new item:
%1</source>
        <translation>لم تُكتب التعديلات المحتفظ بها عند القفل فوق ملفاتها، لأن الملفات تغيّرت منذ ذلك الحين. يُحتفظ بكل تعديل بجانب ملفه كعنصر جديد:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock were still being written by their applications. Each edited copy is kept, and goes back into its file by itself once its application has finished:
%1</source>
        <translation>كانت التعديلات المحتفظ بها عند القفل لا تزال قيد الكتابة من قِبل تطبيقاتها. يُحتفظ بكل نسخة معدّلة، وتعود إلى ملفها تلقائيًا بمجرد أن ينتهي تطبيقها:
%1</translation>
    </message>
    <message>
        <source>Edits kept at the lock could not be written into their vaults. Each edited copy is kept, and the next login tries again:
%1</source>
        <translation>تعذّرت كتابة التعديلات المحتفظ بها عند القفل في خزناتها. يُحتفظ بكل نسخة معدّلة، ويحاول تسجيل الدخول التالي مرة أخرى:
%1</translation>
    </message>
    <message>
        <source>Files saved in the folder of an opened document were taken into the vault beside it:
%1</source>
        <translation>أُخذت الملفات المحفوظة في مجلد مستند مفتوح إلى الخزنة بجانبه:
%1</translation>
    </message>
    <message>
        <source>The backup holds a vault of the same name, but not these vaults as they are now. They stay in your list as they were:</source>
        <translation>تتضمن النسخة الاحتياطية خزنة بالاسم نفسه، ولكنها لا تتضمن هذه الخزنات كما هي الآن. وتبقى في قائمتك كما كانت:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; stays open as it is. Its save is tried again every few seconds and when the session ends; you are told if its changes cannot be kept.</source>
        <translation>يبقى المخزن &quot;%1&quot; مفتوحًا كما هو. تُعاد محاولة حفظه كل بضع ثوانٍ وعند انتهاء الجلسة، وسيتم إعلامك إذا تعذّر الاحتفاظ بتغييراته.</translation>
    </message>
    <message>
        <source>When the program last ended, the vault &quot;%1&quot; could not be saved. Its changes since it was last saved could not be kept.</source>
        <translation>عند آخر إنهاء للبرنامج، تعذّر حفظ المخزن &quot;%1&quot;. لم يكن بالإمكان الاحتفاظ بتغييراته منذ آخر حفظ له.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more in %1</source>
        <translation>
            <numerusform>و%n ملف آخر في %1</numerusform>
            <numerusform>و%n ملف آخر في %1</numerusform>
            <numerusform>و%n ملفان آخران في %1</numerusform>
            <numerusform>و%n ملفات أخرى في %1</numerusform>
            <numerusform>و%n ملفًا آخر في %1</numerusform>
            <numerusform>و%n ملف آخر في %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more in other folders</source>
        <translation>
            <numerusform>و%n ملف آخر في مجلدات أخرى</numerusform>
            <numerusform>و%n ملف آخر في مجلدات أخرى</numerusform>
            <numerusform>و%n ملفان آخران في مجلدات أخرى</numerusform>
            <numerusform>و%n ملفات أخرى في مجلدات أخرى</numerusform>
            <numerusform>و%n ملفًا آخر في مجلدات أخرى</numerusform>
            <numerusform>و%n ملف آخر في مجلدات أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder [%1] does not answer: it may be on a network share whose server went away. Please choose another folder.</source>
        <translation>المجلد [%1] لا يستجيب: ربما يكون على مشاركة شبكة توقف الخادم الخاص بها. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the program ended.
%2
The edited copy was kept, and this login has written it back.</source>
        <translation>تعذّرت إعادة كتابة تعديل على [%1] في خزنته قبل انتهاء البرنامج.
%2
تم الاحتفاظ بالنسخة المعدّلة، وقد أعاد تسجيل الدخول هذا كتابتها.</translation>
    </message>
    <message>
        <source>The folder %1 cannot go into the vault: its name holds a character the vault does not take (: * ? &quot; &lt; &gt; |). Rename the folder, and the next login takes it in.</source>
        <translation>لا يمكن إدخال المجلد %1 في الخزنة: يحتوي اسمه على حرف لا تقبله الخزنة (: * ? &quot; &lt; &gt; |). أعد تسمية المجلد، وسيُدخله تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>The USB drive was removed.</source>
        <translation>تمت إزالة محرك USB.</translation>
    </message>
    <message>
        <source>The settings on the drive could not be read when the program started.</source>
        <translation>تعذّرت قراءة الإعدادات الموجودة على المحرك عند بدء تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>المحرك غير موجود أو يتعذّر الوصول إليه.</translation>
    </message>
    <message>
        <source>Your settings could not be saved on the drive.</source>
        <translation>تعذّر حفظ إعداداتك على المحرك.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n عنصر آخر</numerusform>
            <numerusform>و%n عنصر آخر</numerusform>
            <numerusform>و%n عنصران آخران</numerusform>
            <numerusform>و%n عناصر أخرى</numerusform>
            <numerusform>و%n عنصرًا آخر</numerusform>
            <numerusform>و%n عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>These originals were removed but not wiped: each has another name on this computer or is a link, and its content is still there:
%1</source>
        <translation>أُزيلت هذه الملفات الأصلية لكنها لم تُمسح بشكل آمن: لكلٍّ منها اسم آخر على هذا الحاسوب أو هو رابط، ولا يزال محتواه موجودًا:
%1</translation>
    </message>
    <message>
        <source>These items could not be extracted to [%1]:</source>
        <translation>تعذّر استخراج هذه العناصر إلى [%1]:</translation>
    </message>
    <message>
        <source>Edits and files kept when the program last ended could not be written into their vaults. Each is kept, and the next login tries again:
%1</source>
        <translation>تعذّرت كتابة التعديلات والملفات المحتفظ بها عند آخر إنهاء للبرنامج في خزناتها. يُحتفظ بكلٍّ منها، ويحاول تسجيل الدخول التالي مرة أخرى:
%1</translation>
    </message>
    <message>
        <source>The working copies of these items had a second name on this computer: each was removed, not wiped, and its content is still under that name:
%1</source>
        <translation>كان لنسخ العمل الخاصة بهذه العناصر اسم ثانٍ على هذا الحاسوب: أُزيلت كل نسخة دون مسحها بشكل آمن، ولا يزال محتواها موجودًا تحت ذلك الاسم:
%1</translation>
    </message>
    <message>
        <source>The file is larger than the drive&apos;s file system allows.</source>
        <translation>حجم الملف أكبر مما يسمح به نظام ملفات المحرك.</translation>
    </message>
    <message>
        <source>These files could not be added to [%1]:</source>
        <translation>تعذّرت إضافة هذه الملفات إلى [%1]:</translation>
    </message>
    <message>
        <source>Edits kept when the program last ended could not go into their own items. Each edit is kept as a new item:
%1</source>
        <translation>تعذّر إدخال التعديلات المحتفظ بها عند آخر إنهاء للبرنامج في عناصرها. يُحتفظ بكل تعديل كعنصر جديد:
%1</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:
%2</source>
        <translation>حُفظ تعديل على [%1] بعد أن غادر عنصره الخزنة. يُحتفظ بالتعديل كعنصر جديد:
%2</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved while its vault was not open. The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>حُفظ تعديل على [%1] بينما لم تكن خزنته مفتوحة. يُحتفظ بالنسخة المعدّلة، وستعود إلى خزنتها بمجرد فتح الخزنة مرة أخرى.</translation>
    </message>
    <message>
        <source>An edit of [%1] was saved after its item had left the vault, and could not be kept as a new item.
%2
The edited copy is kept; the next login tries again.</source>
        <translation>حُفظ تعديل على [%1] بعد أن غادر عنصره الخزنة، وتعذّر الاحتفاظ به كعنصر جديد.
%2
يُحتفظ بالنسخة المعدّلة؛ ويحاول تسجيل الدخول التالي مرة أخرى.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open could not be written back into it.
%2
The edited copy is kept; it goes back when you open the document again or at the next login.</source>
        <translation>تعذّرت إعادة كتابة تعديل على [%1]، احتُفظ به بينما لم تكن خزنته مفتوحة، في خزنته.
%2
يُحتفظ بالنسخة المعدّلة؛ وستُعاد كتابتها عند فتح المستند مرة أخرى أو عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>An edit of [%1] kept while its vault was not open is now written back into it.</source>
        <translation>أُعيدت الآن كتابة تعديل على [%1]، احتُفظ به بينما لم تكن خزنته مفتوحة، في خزنته.</translation>
    </message>
    <message>
        <source>Its encrypted file could not be read.</source>
        <translation>تعذّرت قراءة ملفه المشفّر.</translation>
    </message>
    <message>
        <source>These items could not be pasted into [%1]:</source>
        <translation>تعذّر لصق هذه العناصر في [%1]:</translation>
    </message>
    <message>
        <source>These items could not be moved to [%1]:</source>
        <translation>تعذّر نقل هذه العناصر إلى [%1]:</translation>
    </message>
    <message>
        <source>The backup does not hold these vaults, because they were made or renamed after it was made. They stay in your list as they are:</source>
        <translation>لا تتضمن النسخة الاحتياطية هذه الخزنات، لأنها أُنشئت أو أُعيدت تسميتها بعد إنشاء النسخة. وتبقى في قائمتك كما هي:</translation>
    </message>
    <message>
        <source>(an item whose name could not be read)</source>
        <translation>(عنصر تعذّرت قراءة اسمه)</translation>
    </message>
    <message>
        <source>The key file of this USB flash drive is damaged or cannot be read, so the drive cannot be opened. Your password is not the cause. Nothing on the drive has been changed.</source>
        <translation>ملف المفتاح في محرك أقراص USB المحمول هذا تالف أو لا يمكن قراءته، لذا لا يمكن فتح المحرك. كلمة المرور ليست السبب. لم يتغيّر أي شيء على المحرك.</translation>
    </message>
    <message>
        <source>Their damaged index files were kept aside as:</source>
        <translation>نُحّيت ملفات الفهرس التالفة الخاصة بها جانبًا بالأسماء التالية:</translation>
    </message>
    <message>
        <source>Not tried: the drive refused an earlier file.</source>
        <translation>لم تتم المحاولة: رفض محرك الأقراص ملفًا سابقًا.</translation>
    </message>
    <message>
        <source>The encrypted file of %1 could not be read.</source>
        <translation>تعذرت قراءة الملف المشفر لـ %1.</translation>
    </message>
    <message>
        <source>Not tried: the drive is gone.</source>
        <translation>لم تتم المحاولة: محرك الأقراص غير موجود.</translation>
    </message>
    <message>
        <source>The vault was not renamed.
%1</source>
        <translation>لم تتم إعادة تسمية الخزنة.
%1</translation>
    </message>
    <message>
        <source>[%1] holds the open vault &quot;%2&quot;.</source>
        <translation>يحتوي [%1] على الخزانة المفتوحة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[%1] is part of the open vault &quot;%2&quot;.</source>
        <translation>[%1] جزء من الخزانة المفتوحة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files. To rename the vault, use Edit &gt; Rename in the vault pane. To rename a folder that holds it, first take the vault out of your list with File &gt; Disconnect Vault, then add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>إعادة تسميته هنا ستفصل الخزانة عن ملفاتها. لإعادة تسمية الخزانة، استخدم تحرير &gt; إعادة تسمية في جزء الخزائن. لإعادة تسمية مجلد يحتويها، أخرج الخزانة أولاً من قائمتك من ملف &gt; فصل الخزانة، ثم أضفها مرة أخرى من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files. To move a folder that holds the vault, first take the vault out of your list with File &gt; Disconnect Vault, then add it again from its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>نقله هنا سيفصل الخزانة عن ملفاتها. لنقل مجلد يحتوي الخزانة، أخرج الخزانة أولاً من قائمتك من ملف &gt; فصل الخزانة، ثم أضفها مرة أخرى من مكانها الجديد من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files. To delete a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>حذفه هنا سيفصل الخزانة عن ملفاتها. لحذف ملفات خزانة، أخرج الخزانة أولاً من قائمتك من ملف &gt; فصل الخزانة.</translation>
    </message>
    <message>
        <source>An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault&apos;s folder was copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it goes back into its item.</source>
        <translation>تم الاحتفاظ بتعديل على [%1]: عنصره موجود في أكثر من خزنة مفتوحة (%2)، كما يحدث عند نسخ مجلد خزنة، ولم يُكتب التعديل في أي منها. افصل الخزائن التي لا ينتمي إليها، وسيعود إلى عنصره.</translation>
    </message>
    <message>
        <source>Access to it was refused.</source>
        <translation>تم رفض الوصول إليه.</translation>
    </message>
    <message>
        <source>It is no longer on the drive.</source>
        <translation>لم يعد موجودًا على محرك الأقراص.</translation>
    </message>
    <message>
        <source>In its place on the drive is a folder, a link or something else that is not a file.</source>
        <translation>يوجد في مكانه على محرك الأقراص مجلد أو رابط أو شيء آخر ليس ملفًا.</translation>
    </message>
    <message>
        <source>The drive reported a read error.</source>
        <translation>أبلغ محرك الأقراص عن خطأ في القراءة.</translation>
    </message>
    <message>
        <source>Items of a cloud vault and of a vault on the drive do not go into each other.</source>
        <translation>لا تنتقل عناصر خزنة سحابية وعناصر خزنة على محرك الأقراص إلى بعضها بعضًا.</translation>
    </message>
    <message>
        <source>Its vault is encrypted with another cipher than this one.</source>
        <translation>خزنته مشفّرة بخوارزمية تشفير غير خوارزمية هذه الخزنة.</translation>
    </message>
    <message>
        <source>Its vault belongs to another drive.</source>
        <translation>خزنته تابعة لمحرك أقراص آخر.</translation>
    </message>
    <message>
        <source>It is no longer in its vault.</source>
        <translation>لم يعد موجودًا في خزنته.</translation>
    </message>
    <message>
        <source>A folder cannot go into itself or into a folder inside it.</source>
        <translation>لا يمكن نقل مجلد إلى نفسه أو إلى مجلد بداخله.</translation>
    </message>
    <message>
        <source>Its vault is no longer in the list of vaults.</source>
        <translation>لم تعد خزنته في قائمة الخزائن.</translation>
    </message>
    <message>
        <source>[%1] cannot hold an item of its kind.</source>
        <translation>لا يمكن أن يحتوي [%1] على عنصر من نوعه.</translation>
    </message>
    <message>
        <source>Items of a cloud vault can be moved, but not copied.</source>
        <translation>يمكن نقل عناصر الخزنة السحابية، لكن لا يمكن نسخها.</translation>
    </message>
    <message>
        <source>It lies inside the item of its name it would replace.</source>
        <translation>إنه موجود داخل العنصر الذي يحمل اسمه والذي كان سيستبدله.</translation>
    </message>
    <message>
        <source>The vault did not take it.</source>
        <translation>لم تقبله الخزنة.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 no longer holds the drive&apos;s key: it was changed while the program ran. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>لم يعد المجلد الخاص بمحرك الأقراص %1 يحتوي على مفتاح محرك الأقراص: فقد تغيّر أثناء تشغيل البرنامج. أعد ملف مفتاح محرك الأقراص إليه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 is not there: it was renamed, moved or removed while the program ran. It holds the drive&apos;s key, its vault list, its login records and its password store. Give it back its name on the drive, then try again.</source>
        <translation>المجلد الخاص بمحرك الأقراص %1 غير موجود: فقد أُعيدت تسميته أو نُقل أو أُزيل أثناء تشغيل البرنامج. وهو يحتوي على مفتاح محرك الأقراص وقائمة خزائنه وسجلات تسجيل الدخول إليه ومخزن كلمات المرور الخاص به. أعد إليه اسمه على محرك الأقراص، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is saved only after the vault &quot;%2&quot;, which holds items moved from it, has been saved.</source>
        <translation type="vanished">لا تُحفظ الخزانة &quot;%1&quot; إلا بعد حفظ الخزانة &quot;%2&quot; التي تحتوي على عناصر نُقلت منها.</translation>
    </message>
    <message>
        <source>[%1] holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>يحتوي [%1] على مفتاح محرك الأقراص وقائمة خزائنه وسجلات تسجيل الدخول إليه ومخزن كلمات المرور الخاص به.</translation>
    </message>
    <message>
        <source>[%1] is part of the drive&apos;s own folder, which holds the drive&apos;s key, its vault list, its login records and its password store.</source>
        <translation>[%1] جزء من المجلد الخاص بمحرك الأقراص، الذي يحتوي على مفتاح محرك الأقراص وقائمة خزائنه وسجلات تسجيل الدخول إليه ومخزن كلمات المرور الخاص به.</translation>
    </message>
    <message>
        <source>They stay where they are while the program runs, whether or not a vault is open: without them no password opens the drive&apos;s vaults.</source>
        <translation>تبقى في مكانها ما دام البرنامج يعمل، سواء أكانت هناك خزانة مفتوحة أم لا: فبدونها لا تفتح أي كلمة مرور خزائن محرك الأقراص.</translation>
    </message>
    <message>
        <source>To rename a vault, use Edit &gt; Rename in the vault pane.</source>
        <translation>لإعادة تسمية خزانة، استخدم تحرير &gt; إعادة تسمية في جزء الخزائن.</translation>
    </message>
    <message>
        <source>To keep a copy of them elsewhere, use Tools &gt; Backup Data.</source>
        <translation>للاحتفاظ بنسخة منها في مكان آخر، استخدم أدوات &gt; نسخ احتياطي للبيانات.</translation>
    </message>
    <message>
        <source>To delete a vault, select it in the vault pane and use Edit &gt; Delete.</source>
        <translation>لحذف خزانة، حدّدها في جزء الخزائن واستخدم تحرير &gt; حذف.</translation>
    </message>
    <message>
        <source>Items moved out of it into another vault that could not be saved are kept in it.</source>
        <translation>تبقى فيها العناصر التي نُقلت منها إلى خزانة أخرى تعذّر حفظها.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not saved: the items moved from it into the vault &quot;%2&quot;, which could not be saved, are kept in &quot;%1&quot;. Its other changes since it was last saved could not be kept.</source>
        <translation type="vanished">لم تُحفظ الخزانة &quot;%1&quot;: تبقى العناصر التي نُقلت منها إلى الخزانة &quot;%2&quot;، التي تعذّر حفظها، في &quot;%1&quot;. تعذّر الاحتفاظ بتغييراتها الأخرى منذ آخر حفظ لها.</translation>
    </message>
    <message>
        <source>The items moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, which could not be saved, are back in &quot;%1&quot;.</source>
        <translation type="vanished">العناصر التي نُقلت من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot;، التي تعذّر حفظها، عادت إلى &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; holds changes not yet saved, and its index in this location changed after the vault last read or saved it: neither was given up. Put the vault&apos;s folder back where it was, so that its changes are saved there.</source>
        <translation>تحتوي الخزانة &quot;%1&quot; على تغييرات لم تُحفظ بعد، وتغيّر فهرسها في هذا الموقع بعد آخر مرة قرأته فيها الخزانة أو حفظته: لم يُتخلَّ عن أيٍّ منهما. أعد مجلد الخزانة إلى مكانه السابق لكي تُحفظ تغييراتها هناك.</translation>
    </message>
    <message>
        <source>Your password has not been changed.</source>
        <translation>لم يتم تغيير كلمة المرور الخاصة بك.</translation>
    </message>
    <message>
        <source>The folders of these vaults were not found where your list places them, so they are shown without their content:</source>
        <translation>لم يُعثر على مجلدات هذه الخزائن حيث تضعها قائمتك، لذلك تُعرض بدون محتواها:</translation>
    </message>
    <message>
        <source>The change to your list of vaults could not be saved on the drive: the next start will not show it.</source>
        <translation>تعذّر حفظ التغيير في قائمة خزائنك على المحرك: لن يظهر في التشغيل التالي.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of your list.</source>
        <translation>يحتوي [%1] على الخزانة &quot;%2&quot; من قائمتك.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of your list.</source>
        <translation>[%1] جزء من الخزانة &quot;%2&quot; من قائمتك.</translation>
    </message>
    <message>
        <source>Removing it would cut the vault off from its files.</source>
        <translation>إزالته ستفصل الخزانة عن ملفاتها.</translation>
    </message>
    <message>
        <source>Its copy is in the vault; the original stays here.</source>
        <translation>نسخته موجودة في الخزانة؛ ويبقى الأصل هنا.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files. To replace a vault&apos;s files, first take the vault out of your list with File &gt; Disconnect Vault.</source>
        <translation>الكتابة فوقه ستفصل الخزانة عن ملفاتها. لاستبدال ملفات خزانة، أخرج الخزانة أولاً من قائمتك من ملف &gt; فصل الخزانة.</translation>
    </message>
    <message>
        <source>To put the drive&apos;s own files back from a backup, use Tools &gt; Restore Data.</source>
        <translation>لإعادة ملفات المحرك الخاصة من نسخة احتياطية، استخدم أدوات &gt; استعادة البيانات.</translation>
    </message>
    <message>
        <source>These were left as they are:</source>
        <translation>تُركت هذه كما هي:</translation>
    </message>
    <message>
        <source>The items stayed where they were: the vault &quot;%1&quot;, into which they were to move, could not be saved.</source>
        <translation>بقيت العناصر في مكانها: تعذّر حفظ الخزانة &quot;%1&quot; التي كانت ستُنقل إليها.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; must be saved first: its disk has not taken its last changes.%2
Make room on its disk, or put its disk or folder back in place; its save is tried again within a few seconds. Then move the items again.</source>
        <translation>يجب حفظ الخزانة &quot;%1&quot; أولاً: لم يقبل قرصها آخر تغييراتها.%2
أفرغ مساحة على قرصها، أو أعد قرصها أو مجلدها إلى مكانه؛ ستُعاد محاولة حفظها خلال ثوانٍ قليلة. ثم انقل العناصر مرة أخرى.</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short. It has been finished: these items are now in &quot;%2&quot; only:</source>
        <translation>عندما انتهى البرنامج آخر مرة، انقطع نقل عناصر من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot;. وقد أُكمل الآن: هذه العناصر موجودة الآن في &quot;%2&quot; فقط:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short before &quot;%2&quot; was saved. These items stayed in &quot;%1&quot;:</source>
        <translation>عندما انتهى البرنامج آخر مرة، انقطع نقل عناصر من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot; قبل حفظ &quot;%2&quot;. بقيت هذه العناصر في &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>When the program last ended, a move of items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was cut short, and it cannot be told which of their copies is whole. These items may be in both vaults: look at each copy, keep the one you want and delete the other:</source>
        <translation>عندما انتهى البرنامج آخر مرة، انقطع نقل عناصر من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot;، ولا يمكن معرفة أي من نسخها سليمة. قد تكون هذه العناصر في الخزانتين كلتيهما: افحص كل نسخة، واحتفظ بالتي تريدها واحذف الأخرى:</translation>
    </message>
    <message>
        <source>When the program last ended, items were being moved between vaults, and the drive&apos;s record of that move could not be read; it was kept aside on the drive. Items moved then may be in both vaults: keep the copy you want and delete the other.</source>
        <translation>عندما انتهى البرنامج آخر مرة، كانت عناصر تُنقل بين خزائن، وتعذّرت قراءة سجل المحرك لذلك النقل؛ وقد احتُفظ به جانباً على المحرك. قد تكون العناصر التي نُقلت حينها في الخزانتين كلتيهما: احتفظ بالنسخة التي تريدها واحذف الأخرى.</translation>
    </message>
    <message>
        <source>[%1] holds the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>يحتوي [%1] على الخزانة &quot;%2&quot; من محرك أقراص فلاش USB %3.</translation>
    </message>
    <message>
        <source>[%1] is part of the vault &quot;%2&quot; of the USB flash drive %3.</source>
        <translation>[%1] جزء من الخزانة &quot;%2&quot; من محرك أقراص فلاش USB %3.</translation>
    </message>
    <message>
        <source>Renaming it here would cut the vault off from its files.</source>
        <translation>إعادة تسميته هنا ستفصل الخزانة عن ملفاتها.</translation>
    </message>
    <message>
        <source>Moving it here would cut the vault off from its files.</source>
        <translation>نقله هنا سيفصل الخزانة عن ملفاتها.</translation>
    </message>
    <message>
        <source>Deleting it here would cut the vault off from its files.</source>
        <translation>حذفه هنا سيفصل الخزانة عن ملفاتها.</translation>
    </message>
    <message>
        <source>Writing over it would cut the vault off from its files.</source>
        <translation>الكتابة فوقه ستفصل الخزانة عن ملفاتها.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, first add it to your list with File &gt; Locate Existing Vault(s).</source>
        <translation>لتغيير ملفات تلك الخزانة، أضفها أولاً إلى قائمتك من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>To change that vault&apos;s files, start the program from that drive and log in there.</source>
        <translation>لتغيير ملفات تلك الخزانة، شغّل البرنامج من محرك الأقراص ذلك وسجّل الدخول هناك.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder. It was written again from the vault as the program held it.</source>
        <translation>اختفى فهرس الخزانة &quot;%1&quot; من مجلدها. أُعيدت كتابته من الخزانة كما كانت مفتوحة في البرنامج.</translation>
    </message>
    <message>
        <source>The index of the vault &quot;%1&quot; had gone from its folder and could not be written again.</source>
        <translation>اختفى فهرس الخزانة &quot;%1&quot; من مجلدها وتعذّرت إعادة كتابته.</translation>
    </message>
    <message>
        <source>The drive&apos;s own folder %1 does not hold the drive&apos;s key: it was already missing when the program started. Put the drive&apos;s key file back in it, then try again.</source>
        <translation>المجلد الخاص بمحرك الأقراص %1 لا يحتوي على مفتاح محرك الأقراص: كان المفتاح مفقودًا بالفعل عند بدء تشغيل البرنامج. أعد ملف مفتاح محرك الأقراص إليه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder is gone.</source>
        <translation>لم تتم المحاولة: مجلد الخزانة غير موجود.</translation>
    </message>
    <message>
        <source>Not tried: the vault&apos;s folder refused an earlier file.</source>
        <translation>لم تتم المحاولة: رفض مجلد الخزانة ملفًا سابقًا.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. Would you like to replace the existing file?</source>
        <translation>الملف &apos;%1&apos; موجود بالفعل. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already exists. Would you like to replace the existing folder?</source>
        <translation>المجلد &apos;%1&apos; موجود بالفعل. هل تريد استبدال المجلد الموجود؟</translation>
    </message>
    <message>
        <source>An edit of [%1] could not be written back into its vault before the vault left the session.
%2
The edited copy is kept, and goes back into its vault once the vault is open again.</source>
        <translation>تعذّرت إعادة كتابة تعديل [%1] في خزانته قبل أن تخرج الخزانة من الجلسة.
%2
يُحتفظ بالنسخة المعدّلة، وستعود إلى خزانتها بمجرد فتح الخزانة مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is gone or cannot be reached.</source>
        <translation>مجلد الخزانة غير موجود أو يتعذّر الوصول إليه.</translation>
    </message>
    <message>
        <source>The move names more items than the drive&apos;s note of it may hold: move them in smaller groups.</source>
        <translation>يشمل النقل عناصر أكثر مما يتسع له سجله على محرك الأقراص: انقلها على دفعات أصغر.</translation>
    </message>
    <message>
        <source>Make room on the drive: delete items or files you no longer need from it, then move the items again.</source>
        <translation>أفرغ مساحة على محرك الأقراص: احذف منه العناصر أو الملفات التي لم تعد تحتاج إليها، ثم انقل العناصر مرة أخرى.</translation>
    </message>
    <message>
        <source>Attach the drive again, then move the items again.</source>
        <translation>أعد توصيل محرك الأقراص، ثم انقل العناصر مرة أخرى.</translation>
    </message>
    <message>
        <source>Make room on the drive or make it writable again, then move the items again.</source>
        <translation>أفرغ مساحة على محرك الأقراص أو اجعله قابلاً للكتابة مرة أخرى، ثم انقل العناصر مرة أخرى.</translation>
    </message>
    <message>
        <source>The items stayed where they were: their move between two vaults could not be noted on the drive first, so it was not begun.</source>
        <translation>بقيت العناصر في مكانها: تعذّر تسجيل نقلها بين الخزانتين على محرك الأقراص أولاً، لذلك لم يبدأ النقل.</translation>
    </message>
    <message>
        <source>It is no longer in the vault&apos;s folder.</source>
        <translation>لم يعد موجودًا في مجلد الخزانة.</translation>
    </message>
    <message>
        <source>In its place in the vault&apos;s folder is a folder, a link or something else that is not a file.</source>
        <translation>يوجد في مكانه في مجلد الخزانة مجلد أو رابط أو شيء آخر ليس ملفًا.</translation>
    </message>
    <message>
        <source>The disk reported a read error.</source>
        <translation>أبلغ القرص عن خطأ في القراءة.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could be saved now: these items, moved from it into the vault &quot;%2&quot;, were taken out of it and are now in &quot;%2&quot; only:</source>
        <translation>أمكن الآن حفظ الخزانة &quot;%1&quot;: هذه العناصر، التي نُقلت منها إلى الخزانة &quot;%2&quot;، أُزيلت منها وهي الآن في &quot;%2&quot; فقط:</translation>
    </message>
    <message>
        <source>They are taken out of &quot;%1&quot; as soon as it can be saved; until then, use the copies in &quot;%2&quot;:</source>
        <translation>ستُزال من &quot;%1&quot; بمجرد أن يصبح حفظها ممكنًا؛ وحتى ذلك الحين، استخدم النسخ الموجودة في &quot;%2&quot;:</translation>
    </message>
    <message>
        <source>These items were moved from the vault &quot;%1&quot; into the vault &quot;%2&quot;, but &quot;%1&quot; could not be saved without them: they are in both vaults on the disk.</source>
        <translation>نُقلت هذه العناصر من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot;، لكن تعذّر حفظ &quot;%1&quot; من دونها: فهي موجودة في الخزانتين كلتيهما على القرص.</translation>
    </message>
    <message>
        <source>The next login takes them out of &quot;%1&quot; if it can be saved then, or tells you again:</source>
        <translation>سيزيلها تسجيل الدخول التالي من &quot;%1&quot; إذا أمكن حفظها حينها، وإلا فسيُعلمك مرة أخرى:</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; was not disconnected.</source>
        <translation>لم يتم فصل الخزانة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[%1] holds the key, the vault list, the login records and the password store of the USB flash drive %2.</source>
        <translation>يحتوي [%1] على مفتاح محرك أقراص فلاش USB %2 وقائمة خزائنه وسجلات تسجيل الدخول إليه ومخزن كلمات المرور الخاص به.</translation>
    </message>
    <message>
        <source>[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault list, its login records and its password store.</source>
        <translation>[%1] جزء من المجلد الخاص بمحرك أقراص فلاش USB %2، الذي يحتوي على مفتاحه وقائمة خزائنه وسجلات تسجيل الدخول إليه ومخزن كلمات المرور الخاص به.</translation>
    </message>
    <message>
        <source>To change them, start the program from that drive and log in there.</source>
        <translation>لتغييرها، شغّل البرنامج من محرك الأقراص ذلك وسجّل الدخول هناك.</translation>
    </message>
    <message>
        <source>[%1] changed since it was added: kept.</source>
        <translation>[%1] تغيّر منذ إضافته: أُبقي عليه.</translation>
    </message>
    <message>
        <source>[%1] is open in another application, which may still be saving it: kept.</source>
        <translation>[%1] مفتوح في تطبيق آخر قد يكون ما زال يحفظه: أُبقي عليه.</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>جارٍ حذف العناصر...</translation>
    </message>
    <message>
        <source>The items stayed where they were: the program could not note their move between two vaults, so it was not begun. This is a fault of the program, not of the drive; nothing was changed. Lock the program with File &gt; Lock and log in again, then move the items again.</source>
        <translation>بقيت العناصر في مكانها: تعذّر على البرنامج تسجيل نقلها بين خزانتين، لذا لم يبدأ النقل. هذا خلل في البرنامج وليس في محرك الأقراص؛ لم يتغير شيء. اقفل البرنامج من ملف &gt; قفل وسجّل الدخول من جديد، ثم انقل العناصر مرة أخرى.</translation>
    </message>
    <message>
        <source>A move of these items from the vault &quot;%1&quot; into the vault &quot;%2&quot; was not finished, and &quot;%3&quot; has since been removed from your vault list: it may still hold copies of them on the disk. They are in &quot;%4&quot;:</source>
        <translation>لم يكتمل نقل هذه العناصر من الخزانة &quot;%1&quot; إلى الخزانة &quot;%2&quot;، وقد أُزيلت &quot;%3&quot; منذ ذلك الحين من قائمة خزاناتك: فقد تظل تحوي نسخاً منها على القرص. وهي موجودة في &quot;%4&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed from your vault list and may still hold copies of them on the disk; the next login tells you again:</source>
        <translation>أُزيلت &quot;%1&quot; من قائمة خزاناتك وقد تظل تحوي نسخاً منها على القرص؛ وسيُخبرك تسجيل الدخول التالي بذلك مجدداً:</translation>
    </message>
    <message>
        <source>The session could not begin: the drive&apos;s key was opened but the program does not hold it. This is a fault of the program, not of your password or the drive. Start the program again.</source>
        <translation>تعذّر بدء الجلسة: فُتح مفتاح محرك الأقراص لكن البرنامج لا يحتفظ به. هذا خلل في البرنامج وليس في كلمة المرور أو محرك الأقراص. شغّل البرنامج من جديد.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[اختر اللغة]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>CAPS LOCK is turned on</source>
        <translation>مفتاح الأحرف الكبيرة مفعّل</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>خزانتي</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزانة جديدة</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>فصل الخزانة</translation>
    </message>
    <message>
        <source>Backup Your Key</source>
        <translation>نسخ احتياطي للمفتاح</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Vaults</source>
        <translation>الخزائن</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>مدير كلمات المرور</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>مجلدات</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Download User guide</source>
        <translation>تنزيل دليل المستخدم</translation>
    </message>
    <message>
        <source>Online Tutorials</source>
        <translation>دروس على الإنترنت</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>الحصول على الدعم عبر الإنترنت</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>حفظ الملفات في...</translation>
    </message>
    <message>
        <source>Locate Existing Vault(s)</source>
        <translation>البحث عن خزائن موجودة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>تعيين مهلة الخمول</translation>
    </message>
    <message>
        <source>Set Maximum Password Age</source>
        <translation>تعيين الحد الأقصى لعمر كلمة المرور</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>نسخ احتياطي للبيانات</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>استعادة البيانات</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Compressed Size</source>
        <translation>الحجم المضغوط</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>اسم العنصر الحالي غير صالح.</translation>
    </message>
    <message>
        <source>Unable to write file %1 to location %2. Please check that the device is not write protected</source>
        <translation>تعذّرت كتابة الملف %1 في الموقع %2. يرجى التأكد من أن الجهاز غير محمي ضد الكتابة</translation>
    </message>
    <message>
        <source>Invalid archive.</source>
        <translation>أرشيف غير صالح.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم العنصر مكرر.</translation>
    </message>
    <message>
        <source>Can not load Vault from file</source>
        <translation>تعذّر تحميل الخزانة من الملف</translation>
    </message>
    <message>
        <source>Invalid parent path in archive.</source>
        <translation>مسار أصل غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>اسم فئة غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>إضافة خزانة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>إضافة ملف أو إنشاء مجلد هنا</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>محرك أقراص USB محمول</translation>
    </message>
    <message>
        <source>Can not load Cloud Vault from file </source>
        <translation>تعذّر تحميل الخزانة السحابية من الملف </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذّر تحميل هذه الخزانة، فقد تكون موجودة على كمبيوتر آخر أو ربما أُزيل ملف الخزانة الأصلي يدويًا.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتازة</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>لقد أدخلت اسماً غير صالح. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The Cloud Vault Plugin is missing. Please download it to the &apos;plugins&apos; folder and try again.</source>
        <translation>المكوّن الإضافي للخزنة السحابية مفقود. الرجاء تنزيله إلى مجلد &apos;plugins&apos; والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>لا يستطيع التطبيق إضافة مزيد من الملفات لأن قرص الخزنة ممتلئ.</translation>
    </message>
    <message>
        <source>can not remove</source>
        <translation>لا يمكنه إزالة</translation>
    </message>
    <message>
        <source>This file is read-only or locked by another application.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>هذا الملف للقراءة فقط أو مقفل من قِبل تطبيق آخر.

اضغط &apos;إعادة المحاولة&apos; لمحاولة إزالته، أو &apos;تجاهل&apos; للمتابعة، أو &apos;إلغاء&apos; لإيقاف إزالة الملفات.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>جارٍ فك تشفير العنصر...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Copying  files...</source>
        <translation>جارٍ نسخ الملفات...</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>نسخ المجلد...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Removing file...</source>
        <translation>جارٍ إزالة الملف...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>لا يمكن نقل</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل عنصر بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل نقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل نسخ</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ك.ب</translation>
    </message>
    <message>
        <source>This folder does not answer.</source>
        <translation>هذا المجلد لا يستجيب.</translation>
    </message>
    <message>
        <source>That folder cannot be made.</source>
        <translation type="vanished">لا يمكن إنشاء هذا المجلد.</translation>
    </message>
    <message>
        <source>What stands at that name is not a folder.</source>
        <translation type="vanished">ما يوجد بهذا الاسم ليس مجلدًا.</translation>
    </message>
    <message>
        <source>That folder belongs to another user.</source>
        <translation type="vanished">هذا المجلد ملك لمستخدم آخر.</translation>
    </message>
    <message>
        <source>It is a link that belongs to another user, or leads to another user&apos;s folder.</source>
        <translation type="vanished">إنه رابط يخص مستخدمًا آخر، أو يؤدي إلى مجلد مستخدم آخر.</translation>
    </message>
    <message>
        <source>It is a link that leads to no folder: the disk it leads to may not be connected.</source>
        <translation type="vanished">إنه رابط لا يؤدي إلى أي مجلد: قد لا يكون القرص الذي يؤدي إليه متصلاً.</translation>
    </message>
    <message>
        <source>Other users could read that folder: its disk keeps no owners or access rights.</source>
        <translation type="vanished">يمكن لمستخدمين آخرين قراءة هذا المجلد: قرصه لا يحفظ المالكين ولا صلاحيات الوصول.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it. %3

Make &quot;%2&quot; a folder of your own, or a link of yours to a folder of yours on a connected disk, then start %1 again.</source>
        <translation type="vanished">يحفظ %1 ملفاته الخاصة في المجلد &quot;%2&quot; ولا يستطيع استخدامه. %3

اجعل &quot;%2&quot; مجلدًا خاصًا بك، أو رابطًا خاصًا بك إلى مجلد لك على قرص متصل، ثم شغّل %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 cannot take its start lock &quot;%2&quot;, which keeps two copies of %1 from running at once: %3

Make sure you can write to the folder &quot;%4&quot;, then start %1 again.</source>
        <translation>لا يستطيع %1 أخذ قفل التشغيل &quot;%2&quot; الذي يمنع تشغيل نسختين من %1 في الوقت نفسه: %3

تأكد من أنك تستطيع الكتابة في المجلد &quot;%4&quot;، ثم شغّل %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>You may not write in the folder &quot;%1&quot;. To mend it, allow yourself to write there, for example in a terminal:
chmod u+rwx &quot;%1&quot;</source>
        <translation>لا يُسمح لك بالكتابة في المجلد &quot;%1&quot;. لإصلاح ذلك، امنح نفسك إذن الكتابة فيه، مثلاً في الطرفية:
chmod u+rwx &quot;%1&quot;</translation>
    </message>
    <message>
        <source>What stands at &quot;%1&quot; is not a folder. To mend it, move it elsewhere (it may be yours), so that the folder can be made there.</source>
        <translation>ما يوجد في &quot;%1&quot; ليس مجلداً. لإصلاح ذلك، انقله إلى مكان آخر (فقد يكون لك)، ليمكن إنشاء المجلد هناك.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, give it back to yourself, for example in a terminal:
sudo chown -R %3: &quot;%1&quot;</source>
        <translation>المجلد &quot;%1&quot; ملك للمستخدم %2 وليس لك (%3). لإصلاح ذلك، أعد ملكيته إليك، مثلاً في الطرفية:
sudo chown -R %3: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME to a folder of yours, or leave it unset.</source>
        <translation>المجلد &quot;%1&quot; ملك للمستخدم %2 وليس لك (%3). لإصلاح ذلك، اضبط XDG_CACHE_HOME على مجلد تملكه، أو اتركه غير مضبوط.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; belongs to the user %2, not to you. To mend it, remove that link, or make a link of your own there that leads to a folder of yours.</source>
        <translation>الرابط &quot;%1&quot; ملك للمستخدم %2 وليس لك. لإصلاح ذلك، احذف هذا الرابط، أو أنشئ هناك رابطاً خاصاً بك يؤدي إلى مجلد تملكه.</translation>
    </message>
    <message>
        <source>Its link leads to the folder &quot;%1&quot;, which belongs to the user %2, not to you. To mend it, make the link &quot;%3&quot; lead to a folder of yours, or remove it.</source>
        <translation>يؤدي رابطه إلى المجلد &quot;%1&quot; الذي يملكه المستخدم %2 وليس أنت. لإصلاح ذلك، اجعل الرابط &quot;%3&quot; يؤدي إلى مجلد تملكه، أو احذفه.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: the disk it leads to may not be connected, or its links go round in a circle. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation type="vanished">الرابط &quot;%1&quot; لا يؤدي إلى أي مجلد: ربما القرص الذي يؤدي إليه غير موصول، أو أن روابطه تدور في حلقة. لإصلاح ذلك، صِل ذلك القرص، أو احذف الرابط ليُنشأ مجلد جديد.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies on a disk that keeps no owners or access rights: other users could read it. To mend it, make &quot;%2&quot; lead to a folder on a disk that keeps them, or remove the link.</source>
        <translation>يقع المجلد &quot;%1&quot; على قرص لا يحفظ المالكين ولا صلاحيات الوصول: قد يقرؤه مستخدمون آخرون. لإصلاح ذلك، اجعل &quot;%2&quot; يؤدي إلى مجلد على قرص يحفظها، أو احذف الرابط.</translation>
    </message>
    <message>
        <source>Your home folder is not known: HOME is not set, and the user database names none for you. To mend it, set HOME to your home folder.</source>
        <translation>مجلد المنزل الخاص بك غير معروف: المتغير HOME غير مضبوط، وقاعدة بيانات المستخدمين لا تذكر مجلداً لك. لإصلاح ذلك، اضبط HOME على مجلد المنزل الخاص بك.</translation>
    </message>
    <message>
        <source>%1 keeps its private files in the folder &quot;%2&quot; and cannot use it.

%3

Then start %1 again.</source>
        <translation>يحفظ %1 ملفاته الخاصة في المجلد &quot;%2&quot; ولا يمكنه استخدامه.

%3

ثم شغّل %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>A folder could not be made in &quot;%1&quot;: %2. To mend it, have the disk that holds it checked, or set XDG_CACHE_HOME to a folder of yours on another disk.</source>
        <translation>تعذّر إنشاء مجلد في &quot;%1&quot;: %2. لإصلاح ذلك، افحص القرص الذي يحتويه أو اطلب فحصه، أو اضبط XDG_CACHE_HOME على مجلد تملكه على قرص آخر.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: it and the links it leads to go round in a circle. To mend it, remove the link so that a new folder is made.</source>
        <translation>الرابط &quot;%1&quot; لا يؤدي إلى أي مجلد: فهو والروابط التي يؤدي إليها تدور في حلقة. لإصلاح ذلك، احذف الرابط ليُنشأ مجلد جديد.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; leads to no folder: &quot;%2&quot;, where it leads, is not there. The disk it lies on may not be connected. To mend it, connect that disk, or remove the link so that a new folder is made.</source>
        <translation>الرابط &quot;%1&quot; لا يؤدي إلى أي مجلد: &quot;%2&quot;، الذي يؤدي إليه، غير موجود. ربما القرص الذي يقع عليه غير موصول. لإصلاح ذلك، صِل ذلك القرص، أو احذف الرابط ليُنشأ مجلد جديد.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full: not even an empty folder or file fits on it. To mend it, free room on the disk &quot;%2&quot;, for example by deleting or moving files you no longer need.</source>
        <translation>القرص الذي يحتوي &quot;%1&quot; ممتلئ: لا يتسع حتى لمجلد أو ملف فارغ. لإصلاح ذلك، حرّر مساحة على القرص &quot;%2&quot;، مثلاً بحذف ملفات لم تعد تحتاج إليها أو نقلها.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; takes no writes: it is mounted read-only. To mend it, mount the disk &quot;%2&quot; for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.</source>
        <translation>القرص الذي يحتوي &quot;%1&quot; لا يقبل الكتابة: فهو مُركَّب للقراءة فقط. لإصلاح ذلك، ركّب القرص &quot;%2&quot; للكتابة، أو اضبط XDG_CACHE_HOME على مجلد تملكه على قرص يقبل الكتابة.</translation>
    </message>
    <message>
        <source>The drive or folder that holds this file is gone. What was begun of its wipe is finished when the drive is back.

Press &apos;Try Again&apos; to try to remove it, &apos;Ignore&apos; to continue or &apos;Cancel&apos; to stop removing files.</source>
        <translation>لم يعد محرك الأقراص أو المجلد الذي يحوي هذا الملف موجوداً. سيُستكمل ما بدأ من مسحه عند عودة محرك الأقراص.

اضغط &apos;إعادة المحاولة&apos; لمحاولة إزالته، أو &apos;تجاهل&apos; للمتابعة، أو &apos;إلغاء&apos; لإيقاف إزالة الملفات.</translation>
    </message>
</context>
<context>
    <name>MovesProgressDialog</name>
    <message numerus="yes">
        <source>Finishing %n move(s) of items between vaults that were cut short...</source>
        <translation>
            <numerusform>جارٍ إكمال %n عملية نقل متقطعة لعناصر بين الخزانات...</numerusform>
            <numerusform>جارٍ إكمال عملية نقل متقطعة واحدة (%n) لعناصر بين الخزانات...</numerusform>
            <numerusform>جارٍ إكمال عمليتي نقل متقطعتين (%n) لعناصر بين الخزانات...</numerusform>
            <numerusform>جارٍ إكمال %n عمليات نقل متقطعة لعناصر بين الخزانات...</numerusform>
            <numerusform>جارٍ إكمال %n عملية نقل متقطعة لعناصر بين الخزانات...</numerusform>
            <numerusform>جارٍ إكمال %n عملية نقل متقطعة لعناصر بين الخزانات...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Password Timeout</source>
        <translation>مهلة كلمة المرور</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = المهلة معطلة</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 بت</translation>
    </message>
    <message>
        <source>PMC 512 bit</source>
        <translation>PMC 512 بت</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 بت</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number, already in the language&apos;s digits. Keep the space before the sign non-breaking where the language puts one.</extracomment>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;يرجى الانتظار حتى يكتمل النسخ الاحتياطي قبل الخروج أو إخراج محرك الأقراص المحمول. قد يستغرق النسخ الاحتياطي بضع دقائق بحسب حجم البيانات المخزنة في خزانتك.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PwdDatabase</name>
    <message>
        <source>Could not open file.</source>
        <translation>تعذر فتح الملف.</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>تعذر فتح الملف للكتابة.</translation>
    </message>
    <message>
        <source>Unexpected error: Offset is out of range.</source>
        <translation>خطأ غير متوقع: الإزاحة خارج النطاق.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>PwdEntryView</name>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Creation</source>
        <translation>الإنشاء</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>آخر تغيير</translation>
    </message>
    <message>
        <source>Last Access</source>
        <translation>آخر وصول</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 عناصر</translation>
    </message>
</context>
<context>
    <name>PwdGroupView</name>
    <message>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>يوجد حساب بهذا الاسم بالفعل. يرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>توجد مجموعة بهذا الاسم بالفعل. يُرجى اختيار اسم آخر.</translation>
    </message>
</context>
<context>
    <name>PwdManagerDialog</name>
    <message>
        <source>%3 was unable to import the data in [row(%1), column(%2)] of the CSV file. Press ignore to continue or cancel to stop importing.</source>
        <translation>لم يتمكن %3 من استيراد البيانات في [row(%1), column(%2)] من ملف CSV. اضغط تجاهل للمتابعة أو إلغاء لإيقاف الاستيراد.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>لم يتمكن %2 من استيراد المجموعة المسماة [%1]. توجد مجموعة بهذا الاسم بالفعل. اضغط تجاهل للمتابعة أو إلغاء لإيقاف الاستيراد.</translation>
    </message>
    <message>
        <source>%2 was unable to to import the Group with the name [%1]. A Group with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>لم يتمكن %2 من استيراد المجموعة المسماة [%1]. توجد مجموعة بهذا الاسم بالفعل. اضغط تجاهل للمتابعة أو إلغاء لإيقاف الاستيراد.</translation>
    </message>
    <message>
        <source>%2 was unable to import the Account with the name [%1]. An Account with this name already exists. Press ignore to continue or cancel to stop importing.</source>
        <translation>لم يتمكن %2 من استيراد الحساب المسمى [%1]. يوجد حساب بهذا الاسم بالفعل. اضغط تجاهل للمتابعة أو إلغاء لإيقاف الاستيراد.</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Password Manager</source>
        <translation>مدير كلمات المرور</translation>
    </message>
    <message>
        <source>Password Tool Bar</source>
        <translation>شريط أدوات كلمات المرور</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>حذف المجموعة</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>حساب جديد</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>تحرير الحساب</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>نسخ كلمة المرور</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>بحث متقدم</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Encrypted)</source>
        <translation>تصدير الحسابات إلى CSV (مشفّر)</translation>
    </message>
    <message>
        <source>Export Account(s) to CSV (Plain Text)</source>
        <translation>تصدير الحسابات إلى CSV (نص عادي)</translation>
    </message>
    <message>
        <source>Import Account(s) from CSV</source>
        <translation>استيراد الحسابات من CSV</translation>
    </message>
    <message>
        <source>Import Account(s) from LastPass</source>
        <translation>استيراد الحسابات من LastPass</translation>
    </message>
    <message>
        <source>Import Account(s) from 1Password</source>
        <translation>استيراد الحسابات من 1Password</translation>
    </message>
    <message>
        <source>Unhide Password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Cannot load password to file </source>
        <translation type="vanished">تعذّر تحميل كلمات المرور من الملف </translation>
    </message>
    <message>
        <source> - Password Manager</source>
        <translation> - مدير كلمات المرور</translation>
    </message>
    <message>
        <source>Delete Accounts</source>
        <translation>حذف الحسابات</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;B&gt;Group: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;Title: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;B&gt;المجموعة: &lt;/B&gt;%1&lt;/p&gt;&lt;B&gt;العنوان: &lt;/B&gt;%2&lt;p&gt;&lt;B&gt;%3 &lt;/B&gt;%4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Group name cannot be empty.</source>
        <translation>لا يمكن أن يكون اسم المجموعة فارغًا.</translation>
    </message>
    <message>
        <source>A Group with this name already exists. Please choose another name.</source>
        <translation>توجد مجموعة بهذا الاسم بالفعل. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>An account with this name already exists. Please choose another name.</source>
        <translation>يوجد حساب بهذا الاسم بالفعل. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to save this file. Please try another location or file name.</source>
        <translation>تعذر حفظ هذا الملف. يرجى تجربة موقع أو اسم ملف آخر.</translation>
    </message>
    <message>
        <source>The export was cancelled. [%1] holds only the accounts exported before the cancel.</source>
        <translation>تم إلغاء التصدير. يحتوي [%1] فقط على الحسابات التي صُدّرت قبل الإلغاء.</translation>
    </message>
    <message>
        <source>All accounts were exported to [%1]</source>
        <translation>تم تصدير كل الحسابات إلى [%1]</translation>
    </message>
    <message>
        <source>All accounts were imported.</source>
        <translation type="vanished">تم استيراد كل الحسابات.</translation>
    </message>
    <message>
        <source>Cannot open file, Please select the other files.</source>
        <translation>تعذر فتح الملف، يرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Importing Data...</source>
        <translation>جارٍ استيراد البيانات...</translation>
    </message>
    <message>
        <source>The File is invalid format, Please update this file or select the other file.</source>
        <translation>تنسيق الملف غير صالح، يرجى تحديث هذا الملف أو اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Delimited text (*.txt)</source>
        <translation>نص محدد (*.txt)</translation>
    </message>
    <message>
        <source>An Account with the name [%1] already exists. Do you want to replace?</source>
        <translation>يوجد حساب بالاسم [%1] بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an account.</source>
        <translation>لم يُفتح العنوان [%1]: لا تُفتح من الحساب إلا عناوين الويب (http وhttps وftp).</translation>
    </message>
    <message>
        <source>The password database [%1] is damaged and cannot be read. It has been left as it is. Restore Data (in the Tools menu) can bring back the copy of your last backup.</source>
        <translation>قاعدة بيانات كلمات المرور [%1] تالفة ولا يمكن قراءتها. تُركت كما هي. يمكن لأمر &quot;استعادة البيانات&quot; (في قائمة أدوات) أن يعيد النسخة من آخر نسخة احتياطية لديك.</translation>
    </message>
    <message>
        <source>No account was imported.</source>
        <translation>لم يُستورد أي حساب.</translation>
    </message>
    <message>
        <source>Accounts imported: %L1</source>
        <translation>الحسابات المستوردة: %L1</translation>
    </message>
    <message>
        <source>Accounts imported: %L1
Accounts replaced: %L2</source>
        <translation>الحسابات المستوردة: %L1
الحسابات المستبدلة: %L2</translation>
    </message>
    <message>
        <source>These changes to your passwords could not be kept.</source>
        <translation>تعذّر الاحتفاظ بهذه التغييرات على كلمات المرور.</translation>
    </message>
    <message>
        <source>They are kept in memory, and their save is tried again every few seconds; the Password Manager shows them.</source>
        <translation>يتم الاحتفاظ بها في الذاكرة، وتُعاد محاولة حفظها كل بضع ثوانٍ؛ ويعرضها مدير كلمات المرور.</translation>
    </message>
    <message>
        <source>The latest changes to your passwords</source>
        <translation>أحدث التغييرات على كلمات المرور</translation>
    </message>
    <message>
        <source>They stay in this window, and their save is tried again every few seconds. Closing the window before they are saved asks you first.</source>
        <translation>تبقى في هذه النافذة، وتُعاد محاولة حفظها كل بضع ثوانٍ. إغلاق النافذة قبل حفظها يسألك أولاً.</translation>
    </message>
    <message>
        <source>The drive refused the write.</source>
        <translation>رفض المحرك الكتابة.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>المحرك ممتلئ.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>المحرك محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>The drive is gone or cannot be reached.</source>
        <translation>المحرك غير موجود أو يتعذّر الوصول إليه.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>رفض المحرك الكتابة: %1</translation>
    </message>
    <message>
        <source>The password manager could not save these changes on the drive:%1</source>
        <translation>تعذّر على مدير كلمات المرور حفظ هذه التغييرات على المحرك:%1</translation>
    </message>
    <message>
        <source>Keep the window open to have their save tried again, or close it and drop them.</source>
        <translation>أبقِ النافذة مفتوحة لإعادة محاولة حفظها، أو أغلقها وتخلَّ عنها.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>إبقاء النافذة مفتوحة</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>التخلي عن التغييرات</translation>
    </message>
    <message>
        <source>The groups and accounts moved</source>
        <translation>المجموعات والحسابات المنقولة</translation>
    </message>
    <message>
        <source>The new group &quot;%1&quot;</source>
        <translation>المجموعة الجديدة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the group &quot;%1&quot;</source>
        <translation>التغييرات على المجموعة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the group &quot;%1&quot;</source>
        <translation>حذف المجموعة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The new account &quot;%1&quot;</source>
        <translation>الحساب الجديد &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The changes to the account &quot;%1&quot;</source>
        <translation>التغييرات على الحساب &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The deletion of the account &quot;%1&quot;</source>
        <translation>حذف الحساب &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The deletion of %n accounts</source>
        <translation>
            <numerusform>حذف %n حساب</numerusform>
            <numerusform>حذف حساب واحد (%n)</numerusform>
            <numerusform>حذف حسابين (%n)</numerusform>
            <numerusform>حذف %n حسابات</numerusform>
            <numerusform>حذف %n حسابًا</numerusform>
            <numerusform>حذف %n حساب</numerusform>
        </translation>
    </message>
    <message>
        <source>The imported accounts</source>
        <translation>الحسابات المستوردة</translation>
    </message>
    <message>
        <source>Password changes the drive refused before the program last ended are now saved on the drive:%1</source>
        <translation>أصبحت تغييرات كلمات المرور التي رفضها المحرك قبل آخر إنهاء للبرنامج محفوظة الآن على المحرك:%1</translation>
    </message>
    <message>
        <source>The drive now in its place is not the one these passwords were read from, or its passwords were changed elsewhere since: nothing was written over them.</source>
        <translation>المحرك الموجود الآن في مكانه ليس المحرك الذي قُرئت منه كلمات المرور هذه، أو تم تغيير كلمات المرور الخاصة به في مكان آخر منذ ذلك الحين: لم تتم الكتابة فوقها.</translation>
    </message>
    <message>
        <source>They are kept on this computer, enciphered, and saved on the drive at its next login.</source>
        <translation>يُحتفظ بها على هذا الحاسوب مشفّرةً، وستُحفظ على المحرك عند تسجيل الدخول التالي إليه.</translation>
    </message>
    <message>
        <source>The password changes kept on this computer for this drive could not be read: the drive may have been set up again or restored from another drive&apos;s backup since they were kept, or their copy is damaged. Nothing of them was written to the drive, and their copy is kept aside on this computer.</source>
        <translation>تعذّرت قراءة تغييرات كلمات المرور المحتفظ بها على هذا الحاسوب لهذا المحرك: ربما أُعيد إعداد المحرك أو استُعيد من نسخة احتياطية لمحرك آخر منذ الاحتفاظ بها، أو أن نسختها تالفة. لم يُكتب أي شيء منها على المحرك، ويُحتفظ بنسختها جانبًا على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Password changes the drive refused earlier are now saved on the drive:%1</source>
        <translation>أصبحت تغييرات كلمات المرور التي رفضها المحرك سابقًا محفوظة الآن على المحرك:%1</translation>
    </message>
    <message>
        <source>The passwords on the drive could not be read at this moment, so nothing was written over them.</source>
        <translation>تعذّرت قراءة كلمات المرور على المحرك في هذه اللحظة، لذا لم تتم الكتابة فوقها.</translation>
    </message>
    <message>
        <source>The drive&apos;s key is not the one these passwords were read with, or it could not be checked: the drive may have been set up again, or another drive&apos;s backup restored onto it. Nothing was written to the drive.</source>
        <translation>مفتاح محرك الأقراص ليس المفتاح الذي قُرئت به كلمات المرور هذه، أو تعذر التحقق منه: ربما أُعيد إعداد محرك الأقراص، أو استُعيدت عليه نسخة احتياطية لمحرك أقراص آخر. لم يُكتب شيء على محرك الأقراص.</translation>
    </message>
    <message>
        <source>They are kept aside on this computer, enciphered, and not tried again.</source>
        <translation>حُفظت جانبًا على هذا الكمبيوتر، مشفرة، ولن تتم محاولة حفظها مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 (a link that leads to &quot;%2&quot;)</source>
        <translation>%1 (رابط يؤدي إلى &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 (a folder)</source>
        <translation>%1 (مجلد)</translation>
    </message>
    <message>
        <source>%1 (a FIFO)</source>
        <translation>%1 (أنبوب FIFO)</translation>
    </message>
    <message>
        <source>%1 (neither a file nor a folder)</source>
        <translation>%1 (ليس ملفًا ولا مجلدًا)</translation>
    </message>
    <message>
        <source>Where the password changes for this drive are kept on this computer stood something the program did not write. It was neither read nor followed, nothing of it was written to the drive, and it was moved aside as it was:%1</source>
        <translation>في المكان الذي تُحفظ فيه تغييرات كلمات المرور لهذا المحرك على هذا الحاسوب وُجد شيء لم يكتبه البرنامج. لم تتم قراءته ولا تتبّعه، ولم يُكتب أي شيء منه على المحرك، ونُحّي جانبًا كما هو:%1</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Choose the backup to restore:</source>
        <translation>اختر النسخة الاحتياطية المراد استعادتها:</translation>
    </message>
    <message>
        <source>Manually Select Location</source>
        <translation>تحديد الموقع يدوياً</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a device:</source>
        <translation>اختر جهازًا:</translation>
    </message>
</context>
<context>
    <name>SelectFolderDialog</name>
    <message>
        <source>Tarnwell™ - Add Existing Vault</source>
        <translation type="vanished">Tarnwell™ - إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Please select the folder where the vault is stored:</source>
        <translation>الرجاء اختيار المجلد الذي تُخزَّن فيه الخزنة:</translation>
    </message>
    <message>
        <source>%1 - Add Existing Vault</source>
        <translation>%1 - إضافة خزنة موجودة</translation>
    </message>
</context>
<context>
    <name>SelectVaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Select a vault file:</source>
        <translation>اختر ملف خزنة:</translation>
    </message>
</context>
<context>
    <name>TWLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;enough that nobody can guess your password. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(For example, for the password &amp;quot;Harbour#Light7&amp;quot; the hint could be &amp;quot;lighthouse&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح هنا يساعدك على تذكّر كلمة المرور. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;اختر كلمة أو عبارة واضحة بما يكفي لتذكّرك بها، &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;وغامضة بما يكفي كي لا يستطيع أحد تخمين كلمة المرور. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;; font-size:10pt;&quot;&gt;(على سبيل المثال، قد يكون تلميح كلمة المرور &amp;quot;Harbour#Light7&amp;quot; هو &amp;quot;المنارة&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Tarnwell - New Version Available</source>
        <translation type="vanished">Tarnwell - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - يتوفر إصدار جديد</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Tarnwell - Updates configuration</source>
        <translation type="vanished">Tarnwell - إعدادات التحديث</translation>
    </message>
    <message>
        <source>How often do you want Tarnwell to check for updates</source>
        <translation type="vanished">ما عدد مرات بحث Tarnwell عن التحديثات</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>البحث عن تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Thank you for using %1&lt;/p&gt;&lt;p&gt;You are using &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. There are currently no updates available.&lt;/p&gt;Please try again later.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;شكرًا لاستخدامك %1&lt;/p&gt;&lt;p&gt;أنت تستخدم &lt;span style=&quot; font-weight:600;&quot;&gt;%1 %2&lt;/span&gt;. لا توجد تحديثات متاحة حاليًا.&lt;/p&gt;يرجى المحاولة لاحقًا.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>The update service could not be reached. Please check the network connection and try again later.</source>
        <translation>تعذّر الوصول إلى خدمة التحديث. يرجى التحقق من الاتصال بالشبكة والمحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>%1 - Updates configuration</source>
        <translation>%1 - إعدادات التحديث</translation>
    </message>
    <message>
        <source>How often do you want %1 to check for updates</source>
        <translation>ما عدد مرات بحث %1 عن التحديثات</translation>
    </message>
</context>
<context>
    <name>VennoxRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:normal; color:#646464;&quot;&gt;راحة البال في العالم الرقمي اليوم&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;You now have the benefit of the latest encryption technology for &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. In case your Vennox USB Flash Drive is lost or falls into the wrong hands, nobody can access your private or personal documents, photos or other files.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;Also you can backup your precious data any time via the Backup utility which is included.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;أصبحت الآن تستفيد من أحدث تقنيات التشفير من أجل &lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#00aa00;&quot;&gt;تخزين الملفات بأمان&lt;/span&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;. إذا فُقد محرك أقراص Vennox USB المحمول أو وقع في الأيدي الخطأ، فلن يتمكن أحد من الوصول إلى مستنداتك الخاصة أو الشخصية أو صورك أو ملفاتك الأخرى.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:12px; margin-bottom:12px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Calibri&apos;; font-size:11pt; font-weight:400; color:#969696;&quot;&gt;ويمكنك أيضًا نسخ بياناتك الثمينة احتياطيًا في أي وقت باستخدام أداة النسخ الاحتياطي المضمّنة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>إظهار النص الصريح</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>مستوى الأمان</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>فوري</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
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
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>ZORBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>اختر مجلدًا هدفًا:</translation>
    </message>
    <message>
        <source>Please select a target folder.</source>
        <translation>يرجى اختيار مجلد هدف.</translation>
    </message>
</context>
<context>
    <name>ZORCryptoThread</name>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>تعذّر فتح الملف %1 للكتابة
الخطأ: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted.</source>
        <translation>تعذّر تشفير الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>تعذّر فك تشفير الملف %1.</translation>
    </message>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>تعذّر فتح الملف %1 للقراءة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>تعذّرت كتابة الملف %1
الخطأ: %2</translation>
    </message>
</context>
<context>
    <name>ZORFile</name>
    <message>
        <source>The file %1 cannot be copied because it contains illegal characters</source>
        <translation>تعذّر نسخ الملف %1 لأنه يحتوي على أحرف غير مسموح بها</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted.</source>
        <translation>تعذّر فك تشفير الملف %1.</translation>
    </message>
</context>
<context>
    <name>ZORFileDialog</name>
    <message>
        <source>This folder does not answer: it may be on a network share whose server went away.</source>
        <translation>هذا المجلد لا يستجيب: ربما يكون على مشاركة شبكة توقف الخادم الخاص بها.</translation>
    </message>
</context>
<context>
    <name>ZORFileWatcher</name>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>FileWatcher error</source>
        <translation>خطأ في مراقبة الملفات</translation>
    </message>
    <message>
        <source>Its vault is not open.</source>
        <translation>خزانتها غير مفتوحة.</translation>
    </message>
    <message>
        <source>The copy was still being written.</source>
        <translation>كانت النسخة لا تزال قيد الكتابة.</translation>
    </message>
    <message>
        <source>The edited copy is gone or is no longer a file; the item keeps what it last took.</source>
        <translation>النسخة المعدلة لم تعد موجودة أو لم تعد ملفًا؛ يحتفظ العنصر بآخر محتوى أخذه.</translation>
    </message>
    <message>
        <source>Its item could not be found in its vault again.</source>
        <translation>تعذر العثور على العنصر الخاص به في خزنته مرة أخرى.</translation>
    </message>
    <message>
        <source>A task was still changing its vault.</source>
        <translation>كانت مهمة لا تزال تُجري تغييرات على خزنته.</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>المحرك ممتلئ.</translation>
    </message>
    <message>
        <source>The drive is write-protected.</source>
        <translation>المحرك محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>The drive refused the write: %1</source>
        <translation>رفض المحرك الكتابة: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the drive takes it.</source>
        <translation>تعذرت إعادة كتابة تعديلك على [%1] في خزنته.
%2
يُحتفظ بالتعديل في نسخته، وستُعاد كتابته بمجرد أن يقبله المحرك.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy.</source>
        <translation>تعذرت إعادة كتابة تعديلك على [%1] في خزنته.
%2
يُحتفظ بالتعديل في نسخته.</translation>
    </message>
    <message>
        <source>Its item is no longer in its vault.</source>
        <translation>لم يعد عنصره موجودًا في خزنته.</translation>
    </message>
    <message>
        <source>The drive or folder of the vault is gone.</source>
        <translation>لم يعد محرك الخزنة أو مجلدها موجودًا.</translation>
    </message>
    <message>
        <source>Its item is in more than one open vault (%1), as when a vault&apos;s folder was copied; it was written into none of them.</source>
        <translation>عنصره موجود في أكثر من خزنة مفتوحة (%1)، كما يحدث عند نسخ مجلد خزنة؛ لم يُكتب في أي منها.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is no longer where it was: it may have been renamed or moved.</source>
        <translation>لم يعد مجلد الخزانة في مكانه السابق: ربما أُعيدت تسميته أو نُقل.</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy. It goes back once the vault&apos;s folder is back where it was, or once you add the vault in its new place with File &gt; Locate Existing Vault(s).</source>
        <translation>تعذرت إعادة كتابة تعديلك على [%1] في خزانته.
%2
يُحتفظ بالتعديل في نسخته. وستُعاد كتابته بمجرد أن يعود مجلد الخزانة إلى مكانه السابق، أو بمجرد أن تضيف الخزانة في مكانها الجديد من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>The disk that holds the vault&apos;s folder is full.</source>
        <translation>القرص الذي يحتوي مجلد الخزانة ممتلئ.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder is write-protected.</source>
        <translation>مجلد الخزانة محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder refused the write: %1</source>
        <translation>رفض مجلد الخزانة الكتابة: %1</translation>
    </message>
    <message>
        <source>Your edit of [%1] could not be written back into its vault.
%2
The edit is kept in its copy and goes back once the vault&apos;s folder takes it.</source>
        <translation>تعذرت إعادة كتابة تعديلك على [%1] في خزانته.
%2
يُحتفظ بالتعديل في نسخته، وستُعاد كتابته بمجرد أن يقبله مجلد الخزانة.</translation>
    </message>
</context>
<context>
    <name>ZORFolder</name>
    <message>
        <source>It is not allowed to add vault into a folder.</source>
        <translation>لا يُسمح بإضافة خزانة داخل مجلد.</translation>
    </message>
</context>
<context>
    <name>ZORItem</name>
    <message>
        <source>You have entered an invalid name. Please try again.</source>
        <translation>لقد أدخلت اسمًا غير صالح. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ZORProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>الوقت المقدر للإكمال: 0.00 دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المقدر للإكمال:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعة</translation>
    </message>
</context>
<context>
    <name>ZORVault</name>
    <message>
        <source>The vault&apos;s folder is no longer the one it was read from (another disk may be in its place): nothing was written there.</source>
        <translation>لم يعد مجلد المخزن هو المجلد الذي قُرئ منه (قد يكون قرص آخر في مكانه): لم تتم كتابة أي شيء هناك.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder cannot be found: its disk may have been removed.</source>
        <translation>تعذّر العثور على مجلد الخزنة: ربما أُزيل القرص الخاص بها.</translation>
    </message>
    <message>
        <source>Its folder was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>لم يُعثر على مجلدها على محرك الأقراص هذا. إذا نُقل أو أُعيدت تسميته، فأضفها مرة أخرى من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the drive as they are.</source>
        <translation>تمّت مقاطعة إعادة تسمية هذه الخزنة، ولا يمكن معرفة أيّ ملفات الفهرس الخاصة بها هو الأحدث. لم يُفتح أيّ شيء أقدم مكانها؛ تبقى ملفاتها على محرك الأقراص كما هي.</translation>
    </message>
    <message>
        <source>Its index file was not found on this drive. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>لم يُعثر على ملف فهرسها على محرك الأقراص هذا. إذا نُقل أو أُعيدت تسميته، فأضفها مرة أخرى من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
    <message>
        <source>A rename of this vault was cut short, and which of its index files is the newer one cannot be told. Nothing older was opened in its place; its files stay on the computer as they are.</source>
        <translation>تمّت مقاطعة إعادة تسمية هذه الخزنة، ولا يمكن معرفة أيّ ملفات الفهرس الخاصة بها هو الأحدث. لم يُفتح أيّ شيء أقدم مكانها؛ تبقى ملفاتها على الحاسوب كما هي.</translation>
    </message>
    <message>
        <source>Its folder was not found on this computer. If it was moved or renamed, add it again with File &gt; Locate Existing Vault(s).</source>
        <translation>لم يُعثر على مجلدها على هذا الحاسوب. إذا نُقل أو أُعيدت تسميته، فأضفها مرة أخرى من ملف &gt; البحث عن خزائن موجودة.</translation>
    </message>
</context>
<context>
    <name>ZorVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronisation peers:</source>
        <translation>نظائر المزامنة:</translation>
    </message>
    <message>
        <source>List of directories</source>
        <translation>قائمة المجلدات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>الرجاء اختيار مجلد للمزامنة معه:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
</context>
<context>
    <name>pwdprogressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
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
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox USB Flash Drive: End User Licence Agreement&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Please read this agreement before you use the software supplied on this Vennox USB Flash Drive. By ticking the box below you agree to these terms. If you do not agree, close this window and do not use the software.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may use the software on any computer to which you attach this drive, for your own personal or internal business purposes. You may not sell, rent or lend the software, or take it apart to find out how it works, except where the law allows this despite this agreement.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts the files you put into its vaults with a key that is protected by your password. Nobody, including Vennox, can recover your files if you forget your password or lose the drive and its backup. Keep your password safe and make regular backups.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. No warranty.&lt;/b&gt; The software is supplied as it is. To the extent the law permits, Vennox gives no warranty that it is free of faults or fit for a particular purpose, and is not liable for any loss of data, profit or business arising from its use.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for newer versions. Any update you install is covered by this agreement unless it comes with terms of its own.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. End.&lt;/b&gt; This licence ends if you break its terms. You must then stop using the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;محرك أقراص Vennox USB المحمول: اتفاقية ترخيص المستخدم النهائي&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;يرجى قراءة هذه الاتفاقية قبل استخدام البرنامج المرفق بمحرك أقراص Vennox USB المحمول هذا. بتحديد المربع أدناه فإنك توافق على هذه الشروط. إذا لم توافق، فأغلق هذه النافذة ولا تستخدم البرنامج.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;1. الترخيص.&lt;/b&gt; يجوز لك استخدام البرنامج على أي كمبيوتر توصل به هذا المحرك، لأغراضك الشخصية أو لأغراض العمل الداخلية. لا يجوز لك بيع البرنامج أو تأجيره أو إعارته، ولا تفكيكه لمعرفة طريقة عمله، إلا بالقدر الذي يسمح به القانون رغم هذه الاتفاقية.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;2. بياناتك.&lt;/b&gt; يشفّر البرنامج الملفات التي تضعها في خزائنه بمفتاح تحميه كلمة المرور الخاصة بك. لا يستطيع أحد، بما في ذلك Vennox، استعادة ملفاتك إذا نسيت كلمة المرور أو فقدت المحرك ونسخته الاحتياطية. احتفظ بكلمة المرور في مكان آمن واصنع نسخًا احتياطية بانتظام.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;3. إخلاء الضمان.&lt;/b&gt; يُقدَّم البرنامج كما هو. وإلى الحد الذي يسمح به القانون، لا تضمن Vennox خلوّه من الأخطاء أو ملاءمته لغرض معين، ولا تتحمل المسؤولية عن أي خسارة في البيانات أو الأرباح أو الأعمال تنشأ عن استخدامه.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;4. التحديثات.&lt;/b&gt; قد يبحث البرنامج عن إصدارات أحدث. يخضع أي تحديث تثبّته لهذه الاتفاقية ما لم يأتِ بشروط خاصة به.&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;5. الإنهاء.&lt;/b&gt; ينتهي هذا الترخيص إذا خالفت شروطه. وعندئذ يجب عليك التوقف عن استخدام البرنامج.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: Software Terms&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;Vennox Veltrane is supplied to Vennox for use with its USB flash drives. Your use of it is governed by the agreement above. The makers of Vennox Veltrane accept no liability to you beyond what that agreement provides, and the software remains their property. Export and use of encryption software may be restricted in some countries; you are responsible for using it lawfully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;&lt;b&gt;Vennox Veltrane: شروط البرنامج&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:10px; margin-bottom:10px;&quot;&gt;يُقدَّم Vennox Veltrane إلى Vennox لاستخدامه مع محركات أقراص USB المحمولة الخاصة بها. ويخضع استخدامك له للاتفاقية أعلاه. لا يتحمل صانعو Vennox Veltrane أي مسؤولية تجاهك تتجاوز ما تنص عليه تلك الاتفاقية، ويبقى البرنامج ملكًا لهم. قد يكون تصدير برامج التشفير واستخدامها مقيّدًا في بعض البلدان؛ وأنت مسؤول عن استخدامه بشكل قانوني.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>vennox_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add file</source>
        <translation>انقر فوق الزر &quot;إضافة ملفات&quot; لاستعراض ملف وإضافته</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم النسخ الاحتياطي للبيانات لحماية بياناتك من الضياع</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
