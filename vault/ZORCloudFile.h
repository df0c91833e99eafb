#pragma once

#include "ZORFile.h"

// A file of the cloud vault; its payload is the local copy of what the cloud
// plug-in stores. Writing the payload asks the plug-in to store it, reading a
// payload that is not on the drive asks the plug-in to fetch it. Destroying the
// item erases the local payload once the plug-in has it.
class ZORCloudFile : public ZORFile
{
public:
    explicit ZORCloudFile(ZORItem *parent);
    ZORCloudFile(ZORItem *parent, const QString &sourcePath);
    ~ZORCloudFile() override;

    QString GetClassName() const override;

    // Each writes the payload as a file item does and then uploads it; when
    // writing fails nothing is uploaded. The cipher kind form is the one edited
    // working copies are written back with, so it uploads too.
    void encrypt(const QString &sourcePath) override;
    void encrypt(const QString &sourcePath, ZOREncryptionTypes kind) override;
    // Uploads only after a job that completed.
    void encrypt(const QString &sourcePath, ZORCryptoThread *worker) override;
    void import(const QString &sourcePath) override;
    // Each asks the plug-in for a payload that is not on the drive, then
    // deciphers as a file item does; nothing waits for the plug-in in between.
    void decrypt(const QString &targetPath, ZOREncryptionTypes kind) const override;
    void decrypt(const QString &targetPath, ZORCryptoThread *worker) const override;

    // Asks the plug-in to store the payload (message type 9); does not wait.
    // Throws "Upload failure: ..." when the payload, the plug-in, its channel
    // or the connection is missing.
    void upload();
    // Asks the plug-in to fetch the payload (message type 8) when it is not on
    // the drive; does not wait. Throws "Download failure: ..." when the channel
    // or the connection is missing.
    void download() const;

private:
    // The plug-in holds the payload as it lies on the drive: an upload of it
    // went out, or it was asked to bring it, in this run.
    mutable bool m_pluginHasPayload = false;
};
