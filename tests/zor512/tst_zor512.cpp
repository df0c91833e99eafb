#include "mmpmc.h"

#include <QtTest>

class TstZOR512 : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TstZOR512)
#include "tst_zor512.moc"
