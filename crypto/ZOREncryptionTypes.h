#pragma once

#include <QtGlobal>

// Cipher kind of a vault and of its payloads. The values are stored in the
// settings and the kind's name ends every vault index tag, so they never change.
enum ZOREncryptionTypes : qint32 {
    ZOREncryptionNone = 0,
    ZOREncryptionAES128 = 1,
    ZOREncryptionAES256 = 2,
    ZOREncryptionZOR512 = 3,
};
