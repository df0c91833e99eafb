#pragma once

#include "AesCbcPieces.h"

#include <QByteArray>

// Damage that a file in the AES-CBC piece form (FileCipher's and
// ArchiveCipher's: pieces of at most 1040 enciphered bytes, each a
// PKCS#7-padded CBC message of its own) always shows, placed by that
// structure, never by the file's length or content. A byte changed anywhere
// else deciphers into sixteen other plain bytes and one more changed after
// them, which the form under the cipher may read as other data (an item's
// name changed): whether that shows depends on what lies there.
//
// Header-only: tests that use it link tw_crypto (or a library above it).
namespace DamagedArchive
{
const int Block = 16;

// The pad length closing the last piece of two cipher blocks or more made
// one no padding has (above 16): the byte before its block in the chain is
// flipped. Empty when the file has no such piece.
inline QByteArray paddingBroken(QByteArray archive)
{
    if (archive.size() < 2 * Block)
        return QByteArray();
    const int lastPiece = (archive.size() - 1) / AesCbcPieces::CipherPiece * AesCbcPieces::CipherPiece;
    // A last piece of one block closes a whole piece before it.
    const int pieceEnd = archive.size() - lastPiece >= 2 * Block ? archive.size() : lastPiece;
    const int at = pieceEnd - Block - 1;
    archive[at] = char(archive.at(at) ^ 0x40);
    return archive;
}

// About half of the file, ending inside a cipher block.
inline QByteArray cutInsideBlock(const QByteArray &archive)
{
    return archive.left(archive.size() / 2 / Block * Block + Block / 2);
}
} // namespace DamagedArchive
