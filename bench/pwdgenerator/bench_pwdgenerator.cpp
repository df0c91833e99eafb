// Password generation and grading figures: 100 000 ten-character passwords of
// all classes (retries included), and 100 000 gradings of 16 characters.

#include "PwdChecker.h"
#include "PwdGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// Times generating and grading separately. The first loop makes its passwords on the clock; those
// for grading are made beforehand and kept in a list, so that the second figure holds no
// generation time. Total milliseconds times 1000 over the count gives microseconds each: 250 ms
// for 100 000 is 2.50 us.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = 100000;

    QElapsedTimer timer;
    timer.start();
    QStringList generated;
    generated.reserve(count);
    for (int i = 0; i < count; ++i)
        generated << PwdGenerator::genPassword(10, false, false);
    const double genMs = double(timer.nsecsElapsed()) / 1e6;

    QStringList sixteen;
    sixteen.reserve(count);
    for (int i = 0; i < count; ++i)
        sixteen << PwdGenerator::genPassword(16, false, false);
    // Restarted only once the list is full; moving this up would add the generation to the grading
    // figure.
    timer.restart();
    int strong = 0;
    for (const QString &p : sixteen)
        strong += PwdChecker::pwdcheck(p, QStringLiteral("user")) == 3;
    const double gradeMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("generate %d ten-character passwords: %.1f ms (%.2f us each)\n", count, genMs, genMs * 1000 / count);
    std::printf("grade %d sixteen-character passwords: %.1f ms (%.2f us each, %d graded 3)\n", count, gradeMs,
                gradeMs * 1000 / count, strong);
    return 0;
}
