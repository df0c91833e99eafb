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
            for (int at = 0; at < size; at += piece.size()) {
                f.write(piece);
                f.flush();
                m_started = true;
                // At an editor's pace: the reading overlaps the writing.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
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

} // namespace EditorSaves
