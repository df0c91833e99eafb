#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing the files of test fixtures.

// n bytes of noise, the same for the same seed.
QByteArray randomBytes(int n, quint32 seed);

// The whole file, or `missing` when it cannot be read.
QByteArray readAll(const QString &path, const QByteArray &missing = QByteArray());

// Creates or truncates the file with exactly these bytes; false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

// Like writeFile(), but a fixture that cannot be written ends the test program.
// Returns the path.
QString writeFixture(const QString &path, const QByteArray &bytes);
