#pragma once

#include <QString>

// The critical "A problem occured" box that offers to report a problem, after
// a failed assertion or a crash. Its texts are not translated.
class ProblemReportBox
{
public:
    static QString title();
    // The crash's text.
    static QString crashText();
    // The crash's text, then how to reach support and the problem data.
    static QString assertionText(const QString &file, int line, const QString &function, const QString &condition,
                                 const QString &supportEmail);
    // Shows the box without parent (Ok the default, Cancel on Escape); true
    // only when the user chose Ok.
    static bool ask(const QString &text);
};
