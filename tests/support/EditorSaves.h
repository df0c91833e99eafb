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

// An application that writes one save of `content` into the file where it is,
// in `pieces` writes with a pause of `pauseMs` after each but the last, as a
// large file over a slow disk or a program streaming its output does. With
// `endless` it starts the same save again and again until stop(). Returns
// from the constructor once the first piece is there.
class PausedSaver
{
public:
    PausedSaver(const QString &path, const QByteArray &content, int pieces, int pauseMs, bool endless = false);
    ~PausedSaver();
    PausedSaver(const PausedSaver &) = delete;
    PausedSaver &operator=(const PausedSaver &) = delete;
    // Waits for the save to end (an endless one ends after its current save,
    // once stopped).
    void finish();
    void stop() { m_stop = true; }
    bool done() const { return m_done; }

private:
    std::thread m_thread;
    std::atomic_bool m_started{false};
    std::atomic_bool m_stop{false};
    std::atomic_bool m_done{false};
};

} // namespace EditorSaves
