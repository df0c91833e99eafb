#pragma once

#include <QString>

// Makes a folder refuse new entries while it lives: for root, to whom mode
// bits are no obstacle, through the file system's immutable flag; otherwise
// by mode 0555. isValid() is false where neither can be had (the test then
// skips).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isValid() const { return m_valid; }

private:
    QString m_path;
    bool m_valid = false;
    bool m_immutable = false;
    unsigned m_mode = 0;
};
