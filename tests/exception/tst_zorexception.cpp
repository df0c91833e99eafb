/*
 * Checks that ZORException keeps its Unicode message, that a copy's Latin-1 what() outlives the
 * original, and that std::exception catches it.
 */
#include "ZORException.h"

#include <QtTest>

#include <cstring>
#include <memory>

class TstZORException : public QObject
{
    Q_OBJECT

private slots:
    void whatIsLatin1AndOutlivesTheOriginal()
    {
        const QString text = QStringLiteral("Grüße €");
        auto original = std::make_unique<ZORException>(text);
        QCOMPARE(original->message(), text);
        // € has no Latin-1 code and becomes '?'; the literal is split because \xdf would otherwise
        // take the e as another hex digit.
        QCOMPARE(QByteArray(original->what()), QByteArray("Gr\xfc\xdf" "e ?"));

        ZORException copy(*original);
        // Destroyed before what() is read, so a copy borrowing the original's bytes would fail
        // here.
        original.reset();
        const char *w = copy.what();
        QCOMPARE(std::strlen(w), size_t(7));
        QCOMPARE(QByteArray(w), QByteArray("Gr\xfc\xdf" "e ?"));
        QCOMPARE(copy.message(), text);
    }

    void caughtByReference()
    {
        try {
            throw ZORException(QStringLiteral("Invalid archive."));
        } catch (const std::exception &e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("Invalid archive."));
            return;
        }
        QFAIL("not caught");
    }
};

QTEST_GUILESS_MAIN(TstZORException)
#include "tst_zorexception.moc"
