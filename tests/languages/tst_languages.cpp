/*
 * Checks how the window picks its language and which texts then appear, in Qt Test functions fed
 * by tables of rows. The helpers at the top read translations apart from the window: compiled
 * catalogues through a private QTranslator, their XML sources through a stream reader. Tests
 * compare those results with what a MainWindow shows after a language step. That window is built
 * only as far as the command line having been looked at, so a test runs the normal or the
 * first-run step itself. Current language, layout direction and installed translators belong to
 * the whole process and outlive a window, so the order of resets matters.
 */
#include "AppArguments.h"
#include "LoginSession.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PleaseWaitDialog.h"
#include "QtCatalogue.h"
#include "StartUpEnvironment.h"
#include "ZORFileDialog.h"
#include "ui_MainWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace
{
// The order is that of the language combo, whose item 0 is the prompt, so Codes[i] is item i + 1:
// de_DE is 1, en_US 2, fr_FR 4 and ar_AR 11. Tests turn codes into items this way, so a code
// inserted here must go to the same place in the combo.
const QStringList Codes{"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ko_KO",
                        "ja_JP", "pt_PT", "zh_CN", "zh_TW", "ar_AR"};

// Used both to load a catalogue and as the path expected from the installed translator, so its
// spelling must match the path the window loads.
QString cataloguePath(const QString &code)
{
    return QStringLiteral(":/res/tarn-well_") + code + QStringLiteral(".qm");
}

// A text as the catalogue of `code` gives it, read without installing it; the
// source text where the catalogue has none (English).
QString inCatalogue(const QString &code, const char *context, const char *source)
{
    QTranslator catalogue;
    if (catalogue.load(cataloguePath(code))) {
        // A text without an entry comes back empty, so one that a catalogue leaves in English ends
        // at the source text just as a missing catalogue does.
        const QString text = catalogue.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

// The %1, %2, ... a text holds, in order of their number.
QStringList placeholders(const QString &text)
{
    QStringList found;
    // Matches a percent sign and one digit, so the count marker %n is not collected.
    auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    // A translation may change the word order, so "%2 in %1" and "%1 in %2" must both give %1, %2.
    // Repeats are kept, so a marker used twice in the source and once in the translation is a
    // difference.
    found.sort();
    return found;
}

// One message of a catalogue source. The type is the attribute of its translation element, empty
// when the element has none.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;
    // A text counted with %n: each plural form alone.
    QStringList forms;
};

// Walks the XML once and adds an entry for each message that has a translation element. A file
// that cannot be opened gives an empty list, and malformed XML ends the walk with the entries read
// so far, so a caller that needs the content has to check the count.
QList<Entry> readCatalogue(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    // Kept outside the loop because the context's name stands once, ahead of its messages, and
    // applies to them until the next name.
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from a blank entry so that no text or plural form of the message before is
            // carried over.
            entry = Entry{context, {}, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes belong to the start tag and are gone after the next readNext, so the
            // type is read before the text.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // Plural forms are nested elements, which readElementText would treat as an error, so
            // the tokens are walked up to the closing tag. Forms "a" and "b" leave both texts run
            // together in translation, and apart in forms. White space after a form joins that
            // form, which makes no difference to its placeholders.
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isCharacters())
                    entry.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.forms << QString();
                if (xml.isCharacters() && !entry.forms.isEmpty())
                    entry.forms.last() += xml.text();
            }
            entries << entry;
        }
    }
    return entries;
}
} // namespace

// The catalogues, the command-line and first-run language steps, setLanguage
// and the language combo. The locale table runs once per locale, each in a
// process whose LANG and LC_ALL name it (see CMakeLists.txt).
class TstLanguages : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that qtTexts can give it up while a LoginSession brings its own, and
    // build a new one afterwards.
    std::unique_ptr<StartUpEnvironment> m_env;

    // A window built up to the command-line language step; the drive phases
    // are left out.
    std::unique_ptr<MainWindow> start(const QStringList &arguments, bool withProgramPath = true)
    {
        // Without the program path the list is set just as given, which lets a test put an option
        // in the very first position.
        if (withProgramPath)
            m_env->setArguments(arguments);
        else
            AppArguments::set(arguments);
        // Has to come before the constructor, since it limits how far the window about to be built
        // goes.
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C2);
        return std::make_unique<MainWindow>();
    }

    // Gives an empty path when the window holds no translator, which is what the tables expect for
    // English and for codes without a catalogue.
    static QString installedCatalogue(const MainWindow *w)
    {
        const QTranslator *t = MainWindowTestAccess::translator(w);
        return t ? t->filePath() : QString();
    }

private slots:
    void initTestCase() { m_env = std::make_unique<StartUpEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    // Qt Test runs this before each row. Without it the language and the right-to-left layout left
    // by an Arabic row would reach the next one.
    void init()
    {
        MainWindow::curLanguage.clear();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void catalogues_data()
    {
        QTest::addColumn<QString>("code");
        // Dutch has a catalogue but no item in the combo, so it is added to the list here; English
        // is the source text and has no catalogue.
        for (const QString &code : Codes + QStringList{"nl_NL"}) {
            if (code != QLatin1String("en_US"))
                QTest::newRow(qPrintable(code)) << code;
        }
    }

    // Each compiled catalogue translates texts of every context; the
    // application name and the agreement's title suffix stay English.
    void catalogues()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        QVERIFY(catalogue.load(cataloguePath(code)));
        const char *const samples[][2] = {
            {"MainWindow", "[Display all vaults]"},
            {"MainWindowClass", "[Select Language]"},
            {"MainWindowClass", "Login"},
            {"MainWindowClass", "Invalid archive."},
            {"MainWindowClass", "Unable to write file %1 to location %2. Please check that the device is not write "
                                "protected"},
            {"FileCipher", "Unable to create file "},
            {"HttpHelper", "The connection to the remote server is timed out"},
            {"PleaseWaitDialog", "Dialog"},
            {"ZORCryptoThread", "The file %1 could not be decrypted."},
            {"ZORFolder", "It is not allowed to add vault into a folder."},
            {"ZORItem", "You have entered an invalid name. Please try again."},
        };
        for (const auto &sample : samples) {
            const QString text = catalogue.translate(sample[0], sample[1]);
            // An empty text means there is no entry, and one equal to the source means it was left
            // in English. A new sample must therefore be a text that none of the languages spells
            // as English does.
            QVERIFY2(!text.isEmpty() && text != QLatin1String(sample[1]), sample[1]);
            QCOMPARE(placeholders(text), placeholders(QString::fromLatin1(sample[1])));
        }

        // Installed for these checks because QCoreApplication::translate gives back the source for
        // a text without an entry, where asking the catalogue itself would give an empty string.
        QCoreApplication::installTranslator(&catalogue);
        QCOMPARE(QCoreApplication::translate("MainWindow", "Tarnwell"), QStringLiteral("Tarnwell"));
        QCOMPARE(QCoreApplication::translate("MainWindow", " - End User Lisence Agree"),
                 QStringLiteral(" - End User Lisence Agree"));
        QCoreApplication::removeTranslator(&catalogue);
        // QTranslator also tries names cut at "_" and ".", so a failed load shows that no shorter
        // name, such as tarn-well_en.qm, is picked up for English either.
        QVERIFY(!QTranslator().load(cataloguePath(QStringLiteral("en_US"))));
    }

    // Every entry of every catalogue source is translated and keeps the
    // placeholders of its English text; the texts that stay English are not.
    void catalogueSources()
    {
        const QDir folder(QStringLiteral(TW_TRANSLATIONS_DIR));
        QStringList expected;
        for (const QString &code : Codes + QStringList{"nl_NL"}) {
            if (code != QLatin1String("en_US"))
                expected << QStringLiteral("tarn-well_") + code + QStringLiteral(".ts");
        }
        // The folder is listed by name, so the sorted lists can be compared whole: a missing
        // catalogue and an unexpected one both fail.
        expected.sort();
        QCOMPARE(folder.entryList({"*.ts"}, QDir::Files, QDir::Name), expected);

        for (const QString &name : expected) {
            const QList<Entry> entries = readCatalogue(folder.filePath(name));
            // An unreadable file gives no entries, and the loop below would then pass without
            // checking anything.
            QVERIFY2(entries.size() > 50, qPrintable(name));
            for (const Entry &e : entries) {
                // These are entries lupdate keeps for texts that have left the sources, so their
                // translations no longer matter.
                if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
                    continue;
                const QString where = name + QStringLiteral(": ") + e.context + QStringLiteral(": ") + e.source;
                // Handled before the general check, which would demand a translation. This text
                // must have none at all, while the application name below may also be repeated
                // unchanged.
                if (e.source == QLatin1String(" - End User Lisence Agree")) {
                    QVERIFY2(e.translation.isEmpty(), qPrintable(where));
                    continue;
                }
                if (e.source == QLatin1String("Tarnwell")) {
                    QVERIFY2(e.translation.isEmpty() || e.translation == e.source, qPrintable(where));
                    continue;
                }
                QVERIFY2(!e.translation.isEmpty() && e.type != QLatin1String("unfinished"), qPrintable(where));
                // Plural forms are compared one at a time because the joined text repeats their
                // markers: two forms with %1 each would give %1, %1 against the single %1 of the
                // source.
                for (const QString &text : e.forms.isEmpty() ? QStringList{e.translation} : e.forms)
                    QVERIFY2(placeholders(text) == placeholders(e.source), qPrintable(where));
            }
        }
    }

    // Collecting the sources adds nothing the catalogues lack: a new text
    // can never silently stay English.
    void sourcesCollected()
    {
        const QDir folder(QStringLiteral(TW_TRANSLATIONS_DIR));
        // lupdate rewrites the files it is given, so it works on copies and the catalogues in the
        // source tree stay as they are.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QStringList copies;
        for (const QString &name : folder.entryList({"*.ts"}, QDir::Files, QDir::Name)) {
            copies << scratch.filePath(name);
            QVERIFY(QFile::copy(folder.filePath(name), copies.last()));
        }
        QStringList arguments{"-locations", "none", "-no-ui-lines", "-silent"};
        for (const char *d : {"app", "views", "operations", "platform", "crypto", "vault", "security", "passwords",
                              "update"}) {
            const QString dir = QStringLiteral(TW_SOURCE_DIR "/") + QLatin1String(d);
            if (QFileInfo(dir).isDir())
                arguments << dir;
        }
        // The directories to scan come before -ts, and the names after it are the catalogues to
        // update.
        arguments << "-ts" << copies;
        QProcess lupdate;
        lupdate.start(QStringLiteral(TW_LUPDATE), arguments);
        // Waits up to five minutes, since scanning the sources may outlast the default of 30
        // seconds. The result is also false when the program could not be started.
        QVERIFY(lupdate.waitForFinished(300000));
        // The exit code means something only after a normal exit, so both are checked.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        // Reduces a catalogue to the texts still in use, keyed by context and source. Since
        // retired entries are left out, a text marked vanished in the source tree but in use again
        // counts as added.
        auto current = [](const QList<Entry> &entries) {
            QSet<QString> keys;
            for (const Entry &e : entries)
                if (e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete"))
                    keys.insert(e.context + QStringLiteral(": ") + e.source);
            return keys;
        };
        for (const QString &copy : qAsConst(copies)) {
            const QString name = QFileInfo(copy).fileName();
            // The difference goes one way: a copy with A, B, C against a catalogue with A, B
            // reports C, while texts that only the catalogue still has are not reported. A set has
            // no fixed order, so the list is sorted for a steady message.
            QStringList added = (current(readCatalogue(copy)) - current(readCatalogue(folder.filePath(name)))).values();
            added.sort();
            QVERIFY2(added.isEmpty(), qPrintable(name + QStringLiteral(" lacks (run scripts/update-translations): ") +
                                                 added.join(QStringLiteral(" | "))));
        }
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("combo");
        QTest::addColumn<bool>("rightToLeft");
        // Two codes are needed because the form and later texts can differ: formCode is the
        // language of the login button that already exists, laterCode that of texts looked up
        // after the step.
        QTest::addColumn<QString>("formCode");
        QTest::addColumn<QString>("laterCode");

        const QString none;
        // Normal start: "-lang" then setLanguage with the settings not read.
        QTest::newRow("zh_SG") << QStringList{"-lang", "zh_SG"} << false << true << "zh_SG" << none << 0 << false
                               << "en_US"
                               << "en_US";
        // Dutch has a catalogue but no item, so the combo stays on 0 and the existing button stays
        // English, while a dialog built afterwards is Dutch.
        QTest::newRow("nl_NL") << QStringList{"-lang", "nl_NL"} << false << true << "nl_NL" << cataloguePath("nl_NL")
                               << 0 << false << "en_US"
                               << "nl_NL";
        // On a normal start the code is not mapped to ar_AR, so no catalogue is found, yet the
        // layout still turns right to left.
        QTest::newRow("ar_EG") << QStringList{"-lang", "ar_EG"} << false << true << "ar_EG" << none << 0 << true
                               << "en_US"
                               << "en_US";
        // The combo moves to item 1, which translates the form as well. The option is found behind
        // another argument.
        QTest::newRow("de_DE") << QStringList{"-d", "-lang", "de_DE"} << false << true << "de_DE"
                               << cataloguePath("de_DE") << 1 << false << "de_DE"
                               << "de_DE";
        // The first of two options wins.
        QTest::newRow("twice") << QStringList{"-lang", "fr_FR", "-lang", "de_DE"} << false << true << "fr_FR"
                               << cataloguePath("fr_FR") << 4 << false << "fr_FR"
                               << "fr_FR";
        // A misspelt code is English; no catalogue of a shorter name stands in.
        QTest::newRow("misspelt") << QStringList{"-lang", "de_DE_x"} << false << true << "de_DE_x" << none << 0 << false
                                  << "en_US"
                                  << "en_US";
        // Case counts: the code is kept as typed but matches neither a catalogue nor an item.
        QTest::newRow("lower case") << QStringList{"-lang", "de_de"} << false << true << "de_de" << none << 0 << false
                                    << "en_US"
                                    << "en_US";
        // Ignored: the locale decides (C here, so English).
        QTest::newRow("capitals") << QStringList{"-LANG", "de_DE"} << false << false << "en_US" << none << 2 << false
                                  << "en_US"
                                  << "en_US";
        // An option with no value after it is ignored, and the locale decides as in the row above.
        QTest::newRow("last") << QStringList{"-d", "-lang"} << false << false << "en_US" << none << 2 << false
                              << "en_US"
                              << "en_US";
        // First run: the value goes through the locale mapping; the combo stays.
        QTest::newRow("first run zh_SG") << QStringList{"-lang", "zh_SG"} << true << true << "zh_CN"
                                         << cataloguePath("zh_CN") << 0 << false << "en_US"
                                         << "zh_CN";
        // Unlike the normal start with the same value, the code becomes ar_AR here and its
        // catalogue is installed.
        QTest::newRow("first run ar_EG") << QStringList{"-lang", "ar_EG"} << true << true << "ar_AR"
                                         << cataloguePath("ar_AR") << 0 << true << "en_US"
                                         << "ar_AR";
        QTest::newRow("first run nl_NL") << QStringList{"-lang", "nl_NL"} << true << true << "nl_NL"
                                         << cataloguePath("nl_NL") << 0 << false << "en_US"
                                         << "nl_NL";
        // The mapping leaves this code as it is and does not turn to pt_PT, so the language is set
        // but its texts stay English.
        QTest::newRow("first run pt_BR") << QStringList{"-lang", "pt_BR"} << true << true << "pt_BR" << none << 0
                                         << false << "en_US"
                                         << "en_US";
        // English is chosen as on a normal start, but the combo stays on 0 where the normal start
        // moves it to 2.
        QTest::newRow("first run, none") << QStringList{} << true << false << "en_US" << none << 0 << false << "en_US"
                                         << "en_US";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, firstRun);
        QFETCH(bool, fromCommandLine);
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QFETCH(int, combo);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, formCode);
        QFETCH(QString, laterCode);

        const auto w = start(arguments);
        QCOMPARE(MainWindowTestAccess::langFromCommandLine(w.get()), fromCommandLine);
        // The command-line step leaves the layout alone.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // The window stopped before either step, so exactly one of them runs here and the checks
        // below see its effect alone.
        if (firstRun)
            MainWindowTestAccess::startFirstRunLanguage(w.get());
        else
            w->setLanguage();

        QCOMPARE(MainWindow::curLanguage, language);
        QCOMPARE(installedCatalogue(w.get()), catalogue);
        // The file name follows the language even when nothing was installed: zh_SG gives
        // tarn-well_zh_SG.qm with no translator behind it.
        QCOMPARE(MainWindowTestAccess::languageFile(w.get()),
                 QStringLiteral("tarn-well_") + language + QStringLiteral(".qm"));
        QCOMPARE(w->form()->cboLanguage->currentIndex(), combo);
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        // The form shows the language only when the combo moved; what is
        // built later follows the installed catalogue.
        QCOMPARE(w->form()->btnLogin->text(), inCatalogue(formCode, "MainWindowClass", "Login"));
        // Built only now, because it has to take its title from the catalogue the step installed.
        PleaseWaitDialog later;
        QCOMPARE(later.windowTitle(), inCatalogue(laterCode, "PleaseWaitDialog", "Dialog"));
        QCOMPARE(QCoreApplication::translate("MainWindowClass", "Invalid archive."),
                 inCatalogue(laterCode, "MainWindowClass", "Invalid archive."));
    }

    // The option stands where the program path belongs, so it is not read, and the window ends up
    // with no language and no translator.
    void commandLineAtProgramPosition()
    {
        const auto w = start({"-lang", "de_DE"}, false);
        QVERIFY(!MainWindowTestAccess::langFromCommandLine(w.get()));
        QVERIFY(MainWindow::curLanguage.isEmpty());
        QVERIFY(!MainWindowTestAccess::translator(w.get()));
    }

    void combo_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        for (int i = 0; i < Codes.size(); ++i)
            QTest::newRow(qPrintable(Codes[i])) << i + 1 << Codes[i] << Codes[i].startsWith("ar");
        // Item 0 keeps the language and only applies its direction.
        QTest::newRow("select language") << 0 << "ar_AR" << true;
    }

    // Picking a language on the login page: its catalogue becomes the one
    // installed, the form is translated again and the layout follows.
    void combo()
    {
        QFETCH(int, index);
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);

        // Dutch has no item: the combo starts on item 0.
        const auto w = start({"-lang", "nl_NL"});
        w->setLanguage();
        QComboBox *box = w->form()->cboLanguage;
        QCOMPARE(box->currentIndex(), 0);
        // The combo already stands on 0, and setting the same index again sends no signal. It is
        // therefore moved to Arabic first, and the layout is turned back by hand, so that only
        // picking item 0 can make it right to left again.
        if (index == 0) {
            box->setCurrentIndex(11);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        }
        // Taken before the change, because the language names must survive the new translation of
        // the form while the prompt in item 0 is translated. The list skips the prompt, so item i
        // is compared with names[i - 1] below.
        const QStringList names = [box] {
            QStringList all;
            for (int i = 1; i < box->count(); ++i)
                all << box->itemText(i);
            return all;
        }();

        box->setCurrentIndex(index);
        // Translating the form again also touches the combo, and that must not move the selection.
        QCOMPARE(box->currentIndex(), index);

        QCOMPARE(MainWindow::curLanguage, language);
        QCOMPARE(MainWindowTestAccess::languageFile(w.get()),
                 QStringLiteral("tarn-well_") + language + QStringLiteral(".qm"));
        QCOMPARE(installedCatalogue(w.get()), language == QLatin1String("en_US") ? QString() : cataloguePath(language));
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Numbers are written the language's way; Back and Forward point
        // where the reading goes.
        QCOMPARE(QLocale(), QLocale(language));
        for (const auto &arrow : {qMakePair(w->form()->actionMoveBack, QStringLiteral(":/res/back.png")),
                                  qMakePair(w->form()->actionMoveForward, QStringLiteral(":/res/forward.png"))}) {
            // Both pictures are brought to one pixel format so that the comparison sees the
            // drawing and not the way it is stored.
            const QImage drawn = QImage(arrow.second).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage shown =
                arrow.first->icon().pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // A symmetric picture would equal its mirror image, and the next check would then pass
            // whichever way the arrow pointed.
            QVERIFY(drawn != drawn.mirrored(true, false));
            // With both flags false, mirrored returns the picture unchanged, so one line covers
            // both directions.
            QCOMPARE(shown, drawn.mirrored(rightToLeft, false));
        }
        QCOMPARE(w->form()->btnLogin->text(), inCatalogue(language, "MainWindowClass", "Login"));
        QCOMPARE(w->form()->lblVaultTitle->text(), inCatalogue(language, "MainWindowClass", "My Vault"));
        QCOMPARE(box->itemText(0), inCatalogue(language, "MainWindowClass", "[Select Language]"));
        for (int i = 1; i < box->count(); ++i)
            QCOMPARE(box->itemText(i), names[i - 1]);
    }

    // Only the catalogue installed last translates: after every language in
    // turn, English gives back the source texts.
    void oneTranslator()
    {
        const auto w = start({"-lang", "de_DE"});
        w->setLanguage();
        QComboBox *box = w->form()->cboLanguage;
        // The first turn finds the combo already on German and only checks the starting language;
        // the later ones switch. The loop ends on Arabic, so a catalogue left installed would show
        // in the English checks that follow.
        for (int i = 1; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            QCOMPARE(QCoreApplication::translate("MainWindowClass", "Login"),
                     inCatalogue(Codes[i - 1], "MainWindowClass", "Login"));
        }
        box->setCurrentIndex(2);
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
        QCOMPARE(QCoreApplication::translate("MainWindowClass", "Login"), QStringLiteral("Login"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "[Display all vaults]"),
                 QStringLiteral("[Display all vaults]"));
        QCOMPARE(w->form()->btnLogin->text(), QStringLiteral("Login"));

        // Choosing the current language again loads its catalogue again.
        box->setCurrentIndex(1);
        const QTranslator *first = MainWindowTestAccess::translator(w.get());
        // Called directly because setting the combo to the index it already has sends no signal.
        // The earlier translator is compared by address only and not used, as it may be gone by
        // then.
        w->on_cboLanguage_currentIndexChanged(1);
        QVERIFY(MainWindowTestAccess::translator(w.get()) != first);
        QCOMPARE(w->form()->btnLogin->text(), inCatalogue("de_DE", "MainWindowClass", "Login"));

        // A catalogue that is not there leaves English, unreported.
        w->installTranslator(QStringLiteral(":/res/tarn-well_xx_XX.qm"));
        QCOMPARE(QCoreApplication::translate("MainWindowClass", "Login"), QStringLiteral("Login"));
    }

    void qtTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("qtCatalogues");
        // Portuguese: Qt's European catalogue lacks many texts ("Look in:"),
        // which the Brazilian one behind it gives.
        for (const char *code : {"de_DE", "ko_KO", "ar_AR", "pt_PT"})
            QTest::newRow(code) << code << true;
        // A machine without Qt's catalogues.
        QTest::newRow("noQtCatalogues") << "de_DE" << false;
    }

    // The language chosen on the login page reaches Qt's own texts too: the
    // file dialog of Add File(s) labels its fields in it. Without Qt's
    // catalogue those stay English while the program's own texts change.
    void qtTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, qtCatalogues);
        QtCatalogue qt;
        // Without Qt's catalogues nothing is loaded and qt stays empty. Otherwise a failed load
        // stops the row, since there would be nothing to compare with.
        QVERIFY(!qtCatalogues || MainWindow::loadQtCatalogue(&qt, code));
        if (code == QLatin1String("pt_PT")) {
            QStringList names;
            // Only the file names are compared, as the folder of Qt's catalogues differs between
            // machines.
            for (const QString &file : qt.files())
                names << QFileInfo(file).fileName();
            QCOMPARE(names, QStringList({"qt_pt_PT.qm", "qtbase_pt_BR.qm"}));
        }
        // Gives the text expected from Qt, or the source where there is none. Rows without Qt's
        // catalogues get the source each time, so the same comparisons serve both kinds of row.
        const auto inQt = [&](const char *context, const char *source) {
            const QString text = qtCatalogues ? qt.translate(context, source) : QString();
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        // An empty folder plays the machine without Qt's catalogues. It is declared outside the
        // block so that it outlasts the session.
        const QTemporaryDir empty;
        // The session brings its own start-up environment.
        m_env.reset();
        {
            LoginSession s;
            QVERIFY(s.start());
            // Has to come before the combo moves, because choosing the language is what brings in
            // Qt's catalogue.
            if (!qtCatalogues)
                MainWindowTestAccess::setQtCatalogueFolder(s.w.get(), empty.path());
            s.ui()->cboLanguage->setCurrentIndex(Codes.indexOf(code) + 1);
            QCOMPARE(MainWindow::curLanguage, code);
            MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
            s.login(s.options.password);
            QVERIFY(!s.w->isScreenLocked());
            s.w->show();
            QVERIFY(s.activate());

            // The callback only collects texts, and the comparisons follow once the dialog is
            // closed: a failing QCOMPARE inside the lambda would return from the lambda and not
            // from the test.
            QStringList labels;
            QString accept;
            QString dateHeader;
            ModalDriver driver;
            // Set up before the menu choice, since a modal dialog keeps that call from returning
            // until it is closed.
            driver.expectClass("ZORFileDialog")
                .run([&](QWidget *w) {
                    // These are the object names inside Qt's own file dialog. One that is not
                    // found adds an empty text, so the comparison fails without a null pointer
                    // being used.
                    for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                        auto *label = w->findChild<QLabel *>(QLatin1String(name));
                        labels << (label ? label->text() : QString());
                    }
                    auto *buttons = w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                    accept = buttons && buttons->button(QDialogButtonBox::Open)
                                 ? buttons->button(QDialogButtonBox::Open)->text()
                                 : QString();
                    // Column 3 of the file system model is the modification date, after name, size
                    // and type.
                    auto *details = w->findChild<QTreeView *>(QStringLiteral("treeView"));
                    dateHeader = details ? details->model()->headerData(3, Qt::Horizontal).toString() : QString();
                })
                .reject();
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
            // Shows that the dialog really came up and was dealt with.
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(labels, QStringList({inQt("QFileDialog", "Look in:"), inQt("QFileDialog", "File &name:"),
                                          inQt("QFileDialog", "Files of type:")}));
            QCOMPARE(dateHeader, inQt("QFileSystemModel", "Date Modified"));
            // The expected texts fall back to the source, so English labels could match them; this
            // makes sure the labels were really translated.
            if (qtCatalogues)
                QVERIFY2(labels[0] != QLatin1String("Look in:") && labels[1] != QLatin1String("File &name:") &&
                             labels[2] != QLatin1String("Files of type:"),
                         qPrintable(labels.join('|')));
            // The program's own texts follow the language either way.
            QCOMPARE(accept, inCatalogue(code, "MainWindow", "Encrypt"));
            QVERIFY(accept != QLatin1String("Encrypt"));
        }
        // Built only after the session's block has ended, so that the two environments do not
        // overlap; the tests that follow need it.
        m_env = std::make_unique<StartUpEnvironment>();
    }

    // The row's name is the computer's locale and the first column the language it must lead to.
    // Chinese locales split between the two Chinese catalogues and Arabic ones share one, while
    // fr_CA and de_AT do not borrow fr_FR or de_DE and give English.
    void locale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("zh_CN") << "zh_CN" << false;
        QTest::newRow("zh_SG") << "zh_CN" << false;
        QTest::newRow("zh_HK") << "zh_TW" << false;
        QTest::newRow("zh_MO") << "zh_TW" << false;
        QTest::newRow("zh_TW") << "zh_TW" << false;
        QTest::newRow("ar_EG") << "ar_AR" << true;
        QTest::newRow("ar_SA") << "ar_AR" << true;
        QTest::newRow("pt_BR") << "en_US" << false;
        QTest::newRow("fr_CA") << "en_US" << false;
        QTest::newRow("de_AT") << "en_US" << false;
        QTest::newRow("ko_KR") << "en_US" << false;
        QTest::newRow("de_DE") << "de_DE" << false;
    }

    // The computer's locale decides when neither "-lang" nor the settings do:
    // on a normal start through setLanguage, on a first run through its step.
    void locale()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        // Only the row that names this process's locale can run, and the others are skipped.
        // TW_LOCALE_ROW marks a process started for one row, where a different locale means the
        // setup did not take effect, so that is a failure.
        if (QLocale::system().name() != QLatin1String(QTest::currentDataTag())) {
            if (qEnvironmentVariableIsSet("TW_LOCALE_ROW"))
                QFAIL(qPrintable(QStringLiteral("the process runs in ") + QLocale::system().name()));
            QSKIP("needs LANG and LC_ALL set to the row's locale");
        }
        const QString catalogue = language == QLatin1String("en_US") ? QString() : cataloguePath(language);
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

        {
            const auto w = start({});
            w->setLanguage();
            QCOMPARE(MainWindow::curLanguage, language);
            // The normal start also moves the combo: zh_TW, at index 9, gives item 10, and English
            // gives item 2.
            QCOMPARE(w->form()->cboLanguage->currentIndex(), Codes.indexOf(language) + 1);
            QCOMPARE(installedCatalogue(w.get()), catalogue);
            QCOMPARE(QGuiApplication::layoutDirection(), direction);
            QCOMPARE(w->form()->btnLogin->text(), inCatalogue(language, "MainWindowClass", "Login"));
            // A fixed word, because the check above would also hold if the catalogue were missing
            // and both sides were English.
            if (language == QLatin1String("de_DE"))
                QCOMPARE(w->form()->btnLogin->text(), QStringLiteral("Anmelden"));
        }

        // Both starts share one row, so what init does between rows is repeated here; otherwise
        // the second start would find the results of the first.
        MainWindow::curLanguage.clear();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        {
            const auto w = start({});
            MainWindowTestAccess::startFirstRunLanguage(w.get());
            QCOMPARE(MainWindow::curLanguage, language);
            QCOMPARE(installedCatalogue(w.get()), catalogue);
            QCOMPARE(QGuiApplication::layoutDirection(), direction);
            // The first-run step sets the language but leaves the combo on its prompt.
            QCOMPARE(w->form()->cboLanguage->currentIndex(), 0);
        }
    }
};

// The class is defined in this .cpp file, so the moc output with its meta-object has to be
// included after it.
QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
