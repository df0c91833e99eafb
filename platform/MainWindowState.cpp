#include "MainWindowState.h"

int MainWindowState::vaultType = 0;
