#pragma once

#include <QString>

// The main window's process-wide state. Core code reads it as
// MainWindow::workingDeviceID, MainWindow::tempPath, ... without linking the
// widgets: MainWindow inherits this class, so both spellings name the same
// variables.
class MainWindowState
{
public:
    // Serial number of the working drive.
    static QString workingDeviceID;
    // Product and vendor identifier of the working drive ("0x" + 4 hex digits).
    static QString pID;
    static QString vID;
    // Language code in use.
    static QString curLanguage;
    // Folder of plain working copies; empty until start-up sets it.
    static QString tempPath;
    // The web-site icon cache, set after login.
    static QString xmlIconsFile;
    // False from the start of a first run until its welcome page is accepted.
    static bool isVaultExist;
    // Set by "-d": start-up and later operations append notes to the second log.
    static bool writeLog;
    // Cipher kind (a ZOREncryptionTypes value) of the vault last shown.
    static int vaultType;
    // The last update reply.
    static QString updateReleaseNote;
    static QString updateVer;
    static QString updateLink;
    // Set by the platform event handler, read and cleared by the timers.
    static bool isMount;
    static bool isUnmount;
    static bool isCapslock;

protected:
    MainWindowState() = default;
    ~MainWindowState() = default;
};
