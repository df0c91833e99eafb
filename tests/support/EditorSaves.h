#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// Saves as an editor makes them to a working copy.
namespace EditorSaves
{

// Bytes written into the file where it is, as an editor that saves in place
// writes them; `truncate` first empties it, otherwise they are appended.
bool writeInPlace(const QString &path, const QByteArray &bytes, bool truncate);

// An application that saves the file in place again and again, once with each
// of `fills` repeated to `size` bytes, in pieces of 64 KiB at an editor's pace,
// on a thread of its own: whoever reads the file meanwhile reads it half
// written. Returns from the constructor once the first piece is there.
class PieceSaver
{
public:
    PieceSaver(const QString &path, int size, const QByteArray &fills);
    ~PieceSaver();
    PieceSaver(const PieceSaver &) = delete;
    PieceSaver &operator=(const PieceSaver &) = delete;
    // Waits for the last save to end.
    void finish();

private:
    std::thread m_thread;
    std::atomic_bool m_started{false};
};

} // namespace EditorSaves
