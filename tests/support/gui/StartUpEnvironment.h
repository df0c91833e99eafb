#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What a start-up test needs around `new MainWindow`: a home folder of its own
// (QStandardPaths' test mode, so the private folder is <home>/.qttest/cache/
// tarnwell and parallel tests do not share it; the program's own settings in
// <home>/.config, with the update service on a refused 127.0.0.1 port), the program in
// <tmp>/stick/Tarnwell with the bundle folder <tmp>/stick (so both logs land in
// the test's own folder), and the command line. Everything is restored when it
// ends.
class StartUpEnvironment
{
public:
    explicit StartUpEnvironment(const QStringList &switches = {});
    ~StartUpEnvironment();
    StartUpEnvironment(const StartUpEnvironment &) = delete;
    StartUpEnvironment &operator=(const StartUpEnvironment &) = delete;

    // The command line: the program path followed by `switches`.
    void setArguments(const QStringList &switches);

    QString home() const;
    QString programFolder() const;
    QString bundleFolder() const;
    // The diagnostic log in the program folder and the second log beside it.
    QString logFile() const;
    QString secondLog() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};
