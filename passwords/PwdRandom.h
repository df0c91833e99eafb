#pragma once

// Fills count × size bytes at buffer from the system's random source. Nothing
// is written when count × size is not positive; the last argument has no
// effect and is kept for the callers that pass it.
void getRandomBytes(void *buffer, int count, int size, bool);
