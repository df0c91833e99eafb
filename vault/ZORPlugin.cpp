/*
 * Holds the channel through a QPointer, so deleting it does nothing once its QObject parent has
 * destroyed it.
 */
#include "ZORPlugin.h"

#include "ZORMessageConnection.h"

ZORPlugin::ZORPlugin(ZORMessageConnection *connection) : m_connection(connection) {}

ZORPlugin::~ZORPlugin()
{
    delete m_connection.data();
}

void ZORPlugin::setConnection(ZORMessageConnection *connection)
{
    if (m_connection == connection)
        return;
    delete m_connection.data();
    m_connection = connection;
}
