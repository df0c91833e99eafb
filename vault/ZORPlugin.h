#pragma once

#include "ZORMessageConnection.h"

#include <QPointer>
#include <QString>

// The record of one plug-in in the registry: the channel it is reached by,
// null while it has none. Plug-in kinds with more to keep derive from it.
class ZORPlugin
{
public:
    // Takes the channel over; it is deleted with the record.
    explicit ZORPlugin(ZORMessageConnection *connection = nullptr);
    ZORPlugin(const ZORPlugin &) = delete;
    ZORPlugin &operator=(const ZORPlugin &) = delete;
    virtual ~ZORPlugin();

    // Null also once the channel was destroyed elsewhere (by its QObject parent).
    ZORMessageConnection *getConnection() const { return m_connection; }
    // Deletes the channel held before, unless it is the same one.
    void setConnection(ZORMessageConnection *connection);

    // How a plug-in that runs as a program of its own is started: the
    // program, and the first two values of its command line.
    QString launchText;
    quint16 launchNumber = 0;
    QString applicationPath;

private:
    QPointer<ZORMessageConnection> m_connection;
};
