/*
 * Replaces the current DocumentLauncher by one that keeps the requests in lists, in the order of
 * the calls, and returns preset answers. Scope creates the fake and installs it; a test sets the
 * answers through the scope's arrow before the code under test runs, and reads the lists the same
 * way afterwards.
 */
#pragma once

#include "DocumentLauncher.h"

#include <QPair>
#include <QStringList>
#include <QUrl>

#include <memory>

// Records what the program asks to open, opens nothing, and answers as told.
// Installed for its lifetime:
//
//     FakeDocumentLauncher::Scope launcher;
//     launcher->answer = DocumentLauncher::Result::NoDefault;
class FakeDocumentLauncher : public DocumentLauncher
{
public:
    Result openDefault(const QString &path) override
    {
        opened.append(path);
        return answer;
    }
    bool openWith(const QString &application, const QString &path) override
    {
        openedWith.append({application, path});
        return openWithAnswer;
    }

    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        // Has no preset answer: a URL is reported as opened.
        return true;
    }

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return startAnswer;
    }

    // The defaults report success, so a test sets just the answer whose failure it wants to see.
    Result answer = Result::Opened;
    bool openWithAnswer = true;
    bool startAnswer = true;
    QStringList opened;
    QList<QPair<QString, QString>> openedWith;
    QList<QUrl> urls;
    QList<QPair<QString, QStringList>> started;

    class Scope
    {
    public:
        // The scope holds a reference of its own, so the lists stay readable as long as it lives.
        Scope() : m_fake(std::make_shared<FakeDocumentLauncher>()) { DocumentLauncher::setCurrent(m_fake); }
        // Sets nullptr, not the launcher installed before, so the end of an inner scope would also
        // take away the outer one's fake.
        ~Scope() { DocumentLauncher::setCurrent(nullptr); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        FakeDocumentLauncher *operator->() const { return m_fake.get(); }

    private:
        std::shared_ptr<FakeDocumentLauncher> m_fake;
    };
};
