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
