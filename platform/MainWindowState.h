#pragma once

// The main window's process-wide state. Core code reads it as
// MainWindow::vaultType without linking the widgets: MainWindow inherits this
// class, so both spellings name the same variables.
class MainWindowState
{
public:
    // Cipher kind (a ZOREncryptionTypes value) of the vault last shown.
    static int vaultType;

protected:
    MainWindowState() = default;
    ~MainWindowState() = default;
};
