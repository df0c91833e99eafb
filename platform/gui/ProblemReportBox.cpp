/*
 * Builds the fixed English wording of a critical problem box and shows it modally. assertionText()
 * extends crashText() with the support address and the problem data; the finished text goes to
 * ask(), which blocks until the user answers.
 */
#include "ProblemReportBox.h"

#include <QMessageBox>

QString ProblemReportBox::title()
{
    return QStringLiteral("A problem occured");
}

QString ProblemReportBox::crashText()
{
    return QStringLiteral("A problem occured during the execution of this application.\n"
                          "Please click Ok to report this problem or Cancel to quit.\n\n");
}

QString ProblemReportBox::assertionText(const QString &file, int line, const QString &function,
                                        const QString &condition, const QString &supportEmail)
{
    // Only the last literal goes through arg(), so a percent sign in the address is left alone.
    // The single call with four strings fills the places in one pass, so a condition containing
    // "%1" is not substituted again.
    return crashText() +
           QStringLiteral("If you have this same problem more often and can tell us\n"
                          "how to reproduce it, please contact ") +
           supportEmail +
           QStringLiteral("\nPlease download the latest beta from our download page and verify\n"
                          "if the problem is still in the latest beta. The download link for\n"
                          "beta releases is at the bottom of the download page.\n\n"
                          "Problem data:\nFilename: %1 (%2)\nFunction: %3 condition %4")
               .arg(file, QString::number(line), function, condition);
}

bool ProblemReportBox::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok | QMessageBox::Cancel, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}
