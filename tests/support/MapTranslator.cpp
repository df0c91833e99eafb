/*
 * Looks texts up by context and source together, so one text can have different translations.
 */
#include "MapTranslator.h"

void MapTranslator::add(const char *context, const QString &source, const QString &translation)
{
    m_texts.insert(qMakePair(QString::fromLatin1(context), source), translation);
}

QString MapTranslator::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    // An unknown pair gives a null string, which Qt takes as not translated here.
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    return m_texts.value(qMakePair(QString::fromLatin1(context), QString::fromUtf8(sourceText)));
}

bool MapTranslator::isEmpty() const
{
    return m_texts.isEmpty();
}
