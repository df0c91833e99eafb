/*
 * Keeps one process-wide table from plug-in id to record, created on first use. Records put into
 * it are deleted by clear(), so callers of getPlugin() must not keep a pointer beyond that.
 */
#include "ZORPluginManager.h"

#include "ZORPlugin.h"

#include <QSet>

const QString &ZORPluginManager::cloudVaultPluginId()
{
    static const QString id = QStringLiteral("{3F12683B-9749-4B15-8C94-AF20CAA39038}");
    return id;
}

const QString &ZORPluginManager::browserPluginId()
{
    static const QString id = QStringLiteral("{6b4e2f19-a07c-4d35-8e92-f3a5c1d8e6b9}");
    return id;
}

ZORPluginManager *ZORPluginManager::getInstance()
{
    // Never destroyed: plug-in channels may still be reached while the process ends.
    static ZORPluginManager *instance = new ZORPluginManager;
    return instance;
}

ZORPluginManager::~ZORPluginManager()
{
    clear();
}

void ZORPluginManager::addPlugin(const QString &id, ZORPlugin *plugin)
{
    m_plugins.insert(id, plugin);
}

void ZORPluginManager::addPlugins(const QHash<QString, ZORPlugin *> &plugins)
{
    m_plugins = plugins;
}

ZORPlugin *ZORPluginManager::getPlugin(const QString &id) const
{
    // Ids are compared exactly, letter case included; an unknown id gives null.
    return m_plugins.value(id, nullptr);
}

void ZORPluginManager::clear()
{
    // A record registered under two ids is deleted once.
    const QHash<QString, ZORPlugin *> plugins = m_plugins;
    // Emptied before the first deletion, so a lookup made while a record is being destroyed gets
    // null instead of a dangling pointer.
    m_plugins.clear();
    QSet<ZORPlugin *> deleted;
    for (ZORPlugin *plugin : plugins) {
        if (plugin && !deleted.contains(plugin)) {
            deleted.insert(plugin);
            delete plugin;
        }
    }
}
