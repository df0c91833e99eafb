#pragma once

#include <QCoreApplication>
#include <QString>

// A percentage written the current language's way: its digits from the
// default locale, the sign placed as the language places it ("42 %" in
// German, "٤٢٪" in Arabic).
class PercentText
{
    Q_DECLARE_TR_FUNCTIONS(PercentText)

public:
    static QString of(qint64 value);
};
