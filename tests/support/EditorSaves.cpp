/*
 * Writes files in place, at once or from a background thread, so that a reader can meet a
 * half-written file. Both savers start their thread in the constructor and wait there for
 * m_started, which the thread sets after its first flushed piece or when it gives up. The thread
 * works on the members through `this`, so the destructors join it before those go.
 */
#include "EditorSaves.h"

#include <QFile>

#include <chrono>

namespace EditorSaves
{

bool writeInPlace(const QString &path, const QByteArray &bytes, bool truncate)
{
    QFile f(path);
    if (!f.open(truncate ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return f.write(bytes) == bytes.size() && f.flush();
}

PieceSaver::PieceSaver(const QString &path, int size, const QByteArray &fills)
{
    m_thread = std::thread([this, path, size, fills] {
        for (const char fill : fills) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                break;
            const QByteArray piece(64 << 10, fill);
            // Pieces are written whole, so a save rounds `size` up to 64 KiB: 100000 gives two
            // pieces, 131072 bytes.
            for (int at = 0; at < size; at += piece.size()) {
                f.write(piece);
                f.flush();
                m_started = true;
                // At an editor's pace: the reading overlaps the writing.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // Also reached when no piece was written (the open failed, no fills, a size of 0); without
        // it the constructor would wait for ever.
        m_started = true;
    });
    while (!m_started)
        std::this_thread::yield();
}

PieceSaver::~PieceSaver()
{
    finish();
}

void PieceSaver::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

PausedSaver::PausedSaver(const QString &path, const QByteArray &content, int pieces, int pauseMs, bool endless)
{
    m_thread = std::thread([this, path, content, pieces, pauseMs, endless] {
        do {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                break;
            const int size = content.size();
            for (int n = 0; n < pieces; ++n) {
                // Multiplied in 64 bits against overflow. Neighbouring pieces share their border,
                // so nothing is lost or doubled: 10 bytes in 3 pieces split at 0, 3, 6 and 10.
                const int from = int(qint64(size) * n / pieces);
                const int to = int(qint64(size) * (n + 1) / pieces);
                f.write(content.constData() + from, to - from);
                f.flush();
                m_started = true;
                // An endless saver pauses after its last piece too, so the complete file stands
                // for a moment before the next save empties it.
                if (n + 1 < pieces || endless)
                    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            }
        } while (endless && !m_stop);
        m_done = true;
        m_started = true;
    });
    while (!m_started)
        std::this_thread::yield();
}

PausedSaver::~PausedSaver()
{
    // stop() comes first: joining an endless saver that was not stopped would not return.
    stop();
    finish();
}

void PausedSaver::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace EditorSaves
