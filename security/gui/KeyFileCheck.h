#pragma once

class ZORStick;

// Throws ZORException "can not save key file <path>" unless the drive's key
// file is complete and gives the held key under the held password. A key file
// that was not written completely would lock the drive for good.
void verifyKeyFile(const ZORStick *stick);
