#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

// A translator filled from code, for tests that check which context a text is
// translated in without building a catalogue.
class MapTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    void add(const char *context, const QString &source, const QString &translation);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    QHash<QPair<QString, QString>, QString> m_texts;
};
