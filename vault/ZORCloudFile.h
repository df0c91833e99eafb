#pragma once

#include "ZORFile.h"

// A file of the cloud vault; its payload is the local copy of what the cloud
// plug-in stores.
class ZORCloudFile : public ZORFile
{
public:
    explicit ZORCloudFile(ZORItem *parent);
    ZORCloudFile(ZORItem *parent, const QString &sourcePath);

    QString GetClassName() const override;
};
