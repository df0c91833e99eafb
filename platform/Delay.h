#pragma once

// Waits `ms` milliseconds while processing events (at most 100 ms at a time),
// so the user interface stays alive.
void delay(int ms);
