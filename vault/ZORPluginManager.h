#pragma once

#include <QHash>
#include <QString>

class ZORPlugin;

// The registry of plug-ins known to this run, keyed by each plug-in's fixed id
// (a braced GUID). One instance, created on first use and kept to the end.
class ZORPluginManager
{
public:
    // The id the cloud-vault plug-in registers under.
    static const QString &cloudVaultPluginId();
    // The id the companion browser registers under.
    static const QString &browserPluginId();

    static ZORPluginManager *getInstance();

    ZORPluginManager(const ZORPluginManager &) = delete;
    ZORPluginManager &operator=(const ZORPluginManager &) = delete;
    virtual ~ZORPluginManager();

    // Registers the record under the id. A record it replaces is not deleted:
    // it stays with whoever registered it.
    void addPlugin(const QString &id, ZORPlugin *plugin);
    // Replaces the whole registry; the records it held are not deleted.
    void addPlugins(const QHash<QString, ZORPlugin *> &plugins);
    // Null for an id never registered.
    ZORPlugin *getPlugin(const QString &id) const;
    // Deletes every registered record (and so their channels), then empties the registry.
    void clear();

private:
    ZORPluginManager() = default;

    QHash<QString, ZORPlugin *> m_plugins;
};
