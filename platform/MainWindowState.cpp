/*
 * Gives the main window's shared state its one storage: strings start empty, numbers zero and
 * flags false, except isVaultExist, which is true until something clears it.
 */
#include "MainWindowState.h"

QString MainWindowState::workingDeviceID;
QString MainWindowState::pID;
QString MainWindowState::vID;
QString MainWindowState::curLanguage;
QString MainWindowState::tempPath;
QString MainWindowState::xmlIconsFile;
bool MainWindowState::isVaultExist = true;
bool MainWindowState::writeLog = false;
int MainWindowState::vaultType = 0;
QString MainWindowState::updateReleaseNote;
QString MainWindowState::updateVer;
QString MainWindowState::updateLink;
bool MainWindowState::isMount = false;
bool MainWindowState::isUnmount = false;
bool MainWindowState::isCapslock = false;
