#include "ZORCloudFile.h"

ZORCloudFile::ZORCloudFile(ZORItem *parent) : ZORFile(parent) {}

ZORCloudFile::ZORCloudFile(ZORItem *parent, const QString &sourcePath) : ZORFile(parent, sourcePath) {}

QString ZORCloudFile::GetClassName() const
{
    return QStringLiteral("ZORCloudFile");
}
