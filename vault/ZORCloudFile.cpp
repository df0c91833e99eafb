/*
 * Ties a file item's local payload to the plug-in's stored copy by wrapping the base class's read
 * and write steps. Writes run the base step first and then upload; reads call download first and
 * then the base step. Both directions send one text message over the plug-in's connection, and a
 * single flag records that the send went through. The destructor reads that flag to decide whether
 * the local payload may be erased.
 */
#include "ZORCloudFile.h"

#include "ZORMessageConnection.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ZorMessage.h"
#include "crypto/ZORCryptoThread.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QFileInfo>

namespace
{

// Blanks separate the two parts of a request text.
QString noBlanks(QString text)
{
    // Each blank becomes a question mark, so the one blank in the request stays the only
    // separator: "My Vault/a b.dat" is sent as "My?Vault/a?b.dat".
    return text.replace(QLatin1Char(' '), QLatin1Char('?'));
}

ZORMessageConnection *cloudConnection()
{
    // A missing plug-in and a plug-in without a connection both give null here, so download()
    // reports them with one text; upload() does its own lookup to tell them apart.
    ZORPlugin *plugin = ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::cloudVaultPluginId());
    return plugin ? plugin->getConnection() : nullptr;
}

} // namespace

ZORCloudFile::ZORCloudFile(ZORItem *parent) : ZORFile(parent) {}

ZORCloudFile::ZORCloudFile(ZORItem *parent, const QString &sourcePath) : ZORFile(parent, sourcePath) {}

ZORCloudFile::~ZORCloudFile()
{
    // Only the plug-in's copy lets the local one go: a payload whose upload
    // failed is the only copy there is.
    if (!m_pluginHasPayload)
        return;
    // An exception leaving a destructor would end the program, so a failed removal is only logged.
    try {
        deletePhysicalFile();
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Payload not removed:" << ZORLogger::detail(e.what());
    } catch (...) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "Payload not removed";
    }
}

QString ZORCloudFile::GetClassName() const
{
    return QStringLiteral("ZORCloudFile");
}

void ZORCloudFile::encrypt(const QString &sourcePath)
{
    // The file item's form is AES-128 through the cipher kind form, which uploads.
    encrypt(sourcePath, ZOREncryptionAES128);
}

void ZORCloudFile::encrypt(const QString &sourcePath, ZOREncryptionTypes kind)
{
    ZORFile::encrypt(sourcePath, kind);
    upload();
}

void ZORCloudFile::encrypt(const QString &sourcePath, ZORCryptoThread *worker)
{
    ZORFile::encrypt(sourcePath, worker);
    // The base call returning does not prove success: a job whose cancel flag is set is not
    // uploaded even when its status is Done.
    if (worker->cancelFlag.load() || worker->status != ZORCryptoThread::Done)
        return;
    upload();
}

void ZORCloudFile::import(const QString &sourcePath)
{
    ZORFile::import(sourcePath);
    upload();
}

void ZORCloudFile::decrypt(const QString &targetPath, ZOREncryptionTypes kind) const
{
    download();
    ZORFile::decrypt(targetPath, kind);
}

void ZORCloudFile::decrypt(const QString &targetPath, ZORCryptoThread *worker) const
{
    download();
    ZORFile::decrypt(targetPath, worker);
}

void ZORCloudFile::upload()
{
    // Whatever happens now, the plug-in's copy is not this payload.
    m_pluginHasPayload = false;
    const QString payload = GetFullPhysicalPath();
    // Without a payload name the path is the vault's own folder.
    if (GetPhysicalName().isEmpty() || !QFileInfo(payload).isFile())
        throw ZORException(QStringLiteral("Upload failure: Could not find the local file to upload."));
    ZORPlugin *plugin = ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::cloudVaultPluginId());
    if (!plugin)
        throw ZORException(QStringLiteral("Upload failure: No available Cloud Plugin."));
    ZORMessageConnection *connection = plugin->getConnection();
    if (!connection)
        throw ZORException(QStringLiteral("Upload failure: No available Cloud connection."));
    if (!connection->isConnected())
        throw ZORException(QStringLiteral("Upload failure: Cloud connection broken."));

    ZorMessage message;
    message.setType(ZorMessage::CloudUpload);
    // Path first, then name: the source comes before the target, the reverse of download().
    message.setText(QStringLiteral("%1 %2").arg(noBlanks(payload), noBlanks(GetPhysicalName())));
    try {
        connection->sendMessage(&message);
    } catch (const ZORException &) {
        throw ZORException(QStringLiteral("Upload failure: Cloud connection broken."));
    }
    // Reached only when the send did not throw; every earlier exit leaves the flag false, so the
    // destructor keeps the payload.
    m_pluginHasPayload = true;
}

void ZORCloudFile::download() const
{
    const QString payload = GetFullPhysicalPath();
    // A payload already present sends nothing and leaves the flag as it was: being on the drive
    // does not prove that the plug-in holds it.
    if (QFileInfo::exists(payload))
        return;
    ZORMessageConnection *connection = cloudConnection();
    if (!connection)
        throw ZORException(QStringLiteral("Download failure: No available Cloud connection."));
    if (!connection->isConnected())
        throw ZORException(QStringLiteral("Download failure: Cloud connection broken."));

    ZorMessage message;
    message.setType(ZorMessage::CloudDownload);
    message.setText(QStringLiteral("%1 %2").arg(noBlanks(GetPhysicalName()), noBlanks(payload)));
    try {
        connection->sendMessage(&message);
    } catch (const ZORException &) {
        throw ZORException(QStringLiteral("Download failure: Cloud connection broken."));
    }
    // Set from a const method, which is why the field is mutable.
    m_pluginHasPayload = true;
}
