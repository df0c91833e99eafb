// The language: "-lang", the first run's locale, the settings file's choice and
// the login page's combo.
#include "MainWindow.h"

#include "QtCatalogue.h"
#include "ui_MainWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QTranslator>

namespace
{
const QString CatalogueFolder = QStringLiteral(":/res/");

// The code is used as given: no case folding, no look-up.
QString catalogueName(const QString &code)
{
    return QStringLiteral("tarn-well_") + code + QStringLiteral(".qm");
}

// Locale names of the regions that read the two Chinese scripts, and every
// Arabic locale, become the program's own codes.
QString mappedLocale(QString code)
{
    if (code == QLatin1String("zh_CN") || code == QLatin1String("zh_SG"))
        code = QStringLiteral("zh_CN");
    else if (code == QLatin1String("zh_HK") || code == QLatin1String("zh_MO") || code == QLatin1String("zh_TW"))
        code = QStringLiteral("zh_TW");
    if (code.startsWith(QLatin1String("ar")))
        code = QStringLiteral("ar_AR");
    return code;
}

// Qt sets the layout direction from its own catalogue whenever translators
// change; the program sets it itself, from the chosen language.
class KeepLayoutDirection
{
public:
    KeepLayoutDirection() : direction(QGuiApplication::layoutDirection()) {}
    ~KeepLayoutDirection() { QGuiApplication::setLayoutDirection(direction); }
    KeepLayoutDirection(const KeepLayoutDirection &) = delete;
    KeepLayoutDirection &operator=(const KeepLayoutDirection &) = delete;

private:
    const Qt::LayoutDirection direction;
};

// An arrow points where the reading goes: right to left, Back points right.
QIcon arrowIcon(const QString &resource, bool mirrored)
{
    const QImage image(resource);
    return QIcon(QPixmap::fromImage(mirrored ? image.mirrored(true, false) : image));
}

// The position of the value after the first "-lang", or -1 when there is no
// usable one (none, at position 0, or nothing after it).
int languageArgument(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-lang"));
    return at >= 1 && at + 1 < arguments.size() ? at + 1 : -1;
}
} // namespace

void MainWindow::installTranslator(const QString &file)
{
    const KeepLayoutDirection keep;
    auto *next = new QTranslator(this);
    // Exactly this file: no fallback to a shorter name or another suffix, so a
    // misspelt code stays English. A failed load translates nothing.
    next->load(file, QString(), QLatin1String(""), QLatin1String(""));
    if (translator)
        QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(next);
    translator = next;
}

QString MainWindow::systemQtCatalogueFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool MainWindow::loadQtCatalogue(QtCatalogue *catalogue, const QString &code, const QString &folder)
{
    return catalogue->loadLanguage(code, folder);
}

void MainWindow::installQtTranslator(const QString &code)
{
    const KeepLayoutDirection keep;
    auto *next = new QtCatalogue(this);
    loadQtCatalogue(next, code, qtCatalogueFolder);
    if (qtTranslator) {
        QCoreApplication::removeTranslator(qtTranslator);
        delete qtTranslator;
    }
    QCoreApplication::installTranslator(next);
    qtTranslator = next;
    // The program's catalogue answers first: it words some of Qt's texts itself.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}

void MainWindow::applyLayoutDirection()
{
    // The views render dates in the window's locale: month names of the chosen
    // language, and in right-to-left text an order of its own. Numbers, sizes
    // and percentages follow the default locale, which every window and
    // spin box built later takes too. Files keep their own formats: they are
    // written with QString::number and the C locale.
    setLocale(QLocale(curLanguage));
    QLocale::setDefault(QLocale(curLanguage));
    const bool rightToLeft = curLanguage.startsWith(QLatin1String("ar"));
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (ui && ui->actionMoveBack) {
        ui->actionMoveBack->setIcon(arrowIcon(QStringLiteral(":/res/back.png"), rightToLeft));
        ui->actionMoveForward->setIcon(arrowIcon(QStringLiteral(":/res/forward.png"), rightToLeft));
    }
}

// Phase C2: "-lang" and a value choose the language for this run, unchanged;
// the settings file's choice is then not read.
void MainWindow::startCommandLineLanguage()
{
    const int at = languageArgument(commandLine);
    if (at < 0)
        return;
    langFromCommandLine = true;
    languageFile = catalogueName(commandLine.at(at));
    installQtTranslator(commandLine.at(at));
    installTranslator(CatalogueFolder + languageFile);
    curLanguage = commandLine.at(at);
}

// Phase E2: the first run takes "-lang" or the computer's locale, so its pages
// appear in that language; the new settings file then stores it.
void MainWindow::startFirstRunLanguage()
{
    const int at = languageArgument(commandLine);
    curLanguage = mappedLocale(at >= 0 ? commandLine.at(at) : QLocale::system().name());
    // A locale outside the list gives English; a "-lang" value is taken as mapped.
    if (at < 0 && !languageCodes.contains(curLanguage))
        curLanguage = QStringLiteral("en_US");
    languageFile = catalogueName(curLanguage);
    installQtTranslator(curLanguage);
    installTranslator(CatalogueFolder + languageFile);
    applyLayoutDirection();
}

void MainWindow::setLanguage()
{
    if (curLanguage.isEmpty()) {
        // Neither "-lang" nor the settings chose one.
        curLanguage = mappedLocale(QLocale::system().name());
        if (!languageCodes.contains(curLanguage))
            curLanguage = QStringLiteral("en_US");
    }
    languageFile = catalogueName(curLanguage);
    installQtTranslator(curLanguage);
    installTranslator(CatalogueFolder + languageFile);
    // The combo starts on item 0: selecting a language runs the combo's
    // handler, which translates the form. A code outside the list leaves the
    // combo and the form's texts alone.
    ui->cboLanguage->setCurrentIndex(languageCodes.indexOf(curLanguage) + 1);
    applyLayoutDirection();
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    if (index > 0 && index <= languageCodes.size()) {
        QCoreApplication::removeTranslator(translator);
        curLanguage = languageCodes.at(index - 1);
        languageFile = catalogueName(curLanguage);
        installQtTranslator(curLanguage);
        installTranslator(CatalogueFolder + languageFile);
        ui->retranslateUi(this);
        retranslateFormTexts();
    }
    applyLayoutDirection();
}
