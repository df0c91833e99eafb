/*
 * Answers Qt's text lookups from up to two catalogues. loadLanguage() fills the base translator
 * and, only when it had to settle for a "qt_" file, m_behind; translate() and isEmpty() then
 * consult both.
 */
#include "QtCatalogue.h"

#include <QDir>
#include <QRegularExpression>

QtCatalogue::QtCatalogue(QObject *parent) : QTranslator(parent) {}

bool QtCatalogue::loadLanguage(const QString &code, const QString &folder)
{
    // Emptied before any check, so files() lists nothing after a refused or missing language.
    m_files.clear();
    static const QRegularExpression shape(QStringLiteral("^[a-z]{2,3}(_[A-Za-z]{2,4})?$"));
    if (!shape.match(code).hasMatch())
        return false;
    // "ko_KO" and "ar_AR" find "qtbase_ko" and "qtbase_ar" by the shorter name.
    if (load(QStringLiteral("qtbase_") + code, folder)) {
        m_files << filePath();
        return true;
    }
    // Only the older "qt_" catalogue: another region's complete one goes behind it.
    if (!load(QStringLiteral("qt_") + code, folder))
        return false;
    m_files << filePath();
    // For "pt_PT" this gives "pt" and the filter "qtbase_pt_*.qm", which finds "qtbase_pt_BR.qm".
    // Sorted by name, the first that loads wins; finding none is still a success.
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    const QStringList regions = QDir(folder).entryList({QStringLiteral("qtbase_") + language + QStringLiteral("_*.qm")},
                                                       QDir::Files, QDir::Name);
    for (const QString &name : regions) {
        if (m_behind.load(name, folder)) {
            m_files << m_behind.filePath();
            break;
        }
    }
    return true;
}

QString QtCatalogue::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // An empty text counts as missing.
    return text.isEmpty() && !m_behind.isEmpty() ? m_behind.translate(context, sourceText, disambiguation, n) : text;
}

bool QtCatalogue::isEmpty() const
{
    return QTranslator::isEmpty() && m_behind.isEmpty();
}
