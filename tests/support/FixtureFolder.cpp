/*
 * Owns a temporary folder and names, fills and lists the files in it. renew() has to come first:
 * m_dir starts out null, and path(), write() and entries() go through it.
 */
#include "FixtureFolder.h"

#include "FileFixtures.h"

void FixtureFolder::renew()
{
    // Removes the old folder before the new one is made; the assignment alone would do it after.
    m_dir.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        qFatal("cannot create a temporary folder: %s", qPrintable(m_dir->errorString()));
}

QString FixtureFolder::path() const
{
    return m_dir->path();
}

QString FixtureFolder::path(const QString &name) const
{
    return m_dir->filePath(name);
}

QString FixtureFolder::write(const QString &name, const QByteArray &bytes) const
{
    return writeFixture(path(name), bytes);
}

QByteArray FixtureFolder::read(const QString &file)
{
    return readAll(file, "<missing>");
}

QStringList FixtureFolder::entries(QDir::Filters filters) const
{
    return QDir(path()).entryList(filters);
}
