#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A temporary folder for the files of one test function, with the helpers to
// fill it. Test classes take it as a second base and call renew() from init().
class FixtureFolder
{
public:
    // Replaces the folder by a fresh empty one; the old one is removed.
    void renew();

    QString path() const;
    // The file `name` in the folder.
    QString path(const QString &name) const;
    // Writes the file `name` in the folder and returns its path; a fixture
    // that cannot be written ends the test program.
    QString write(const QString &name, const QByteArray &bytes) const;
    // The whole file, or "<missing>" when it cannot be read.
    static QByteArray read(const QString &file);
    // The folder's entries, sorted by name.
    QStringList entries(QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
