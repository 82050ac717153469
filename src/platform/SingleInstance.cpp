/*
 * Passes file paths between processes over a local socket: HandOff is the client side, Listen and
 * Accept the server side. Accept gathers the bytes of each connection until the client
 * disconnects, and only then are they split by ParseHandOffMessage and announced through
 * FilesArrived. The disconnect is thus the end mark of a message.
 */
#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

#include "platform/FilePath.h"

namespace {
// Limits each single wait, not the whole exchange.
constexpr int kWaitMs = 2000;
}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name))
{}

QString SingleInstance::DefaultName()
{
    // The runtime folder belongs to the user alone, so the socket is per user.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/hagiro.socket");
}

bool SingleInstance::HandOff(const QStringList& files) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    // Without files the message stays empty: HandOff still returns true, and the server emits
    // nothing.
    QByteArray message;
    for (const QString& file : files)
        message += QByteArray::fromStdString(FilePathBytes(file)) + '\0';
    socket.write(message);
    // write may only queue the bytes, so they are waited out before the socket goes away.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWaitMs))
            return false;
    socket.disconnectFromServer();
    // Waiting makes sense only while the disconnect is still pending; its result does not matter,
    // as the bytes are already written.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWaitMs);
    return true;
}

bool SingleInstance::Listen()
{
    // Asked first: listening would quietly take the name from a program that serves it.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(kWaitMs))
        return false;
    // Reached only when nobody answered the probe; a leftover socket file would make listen fail.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    // Takes effect only when set before listen.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return m_server->listen(m_name);
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Shared by both handlers below, so the buffer lives as long as their connections do.
        auto message = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, message] {
            *message += socket->readAll();
            if (message->size() > kMaxMessageBytes) {
                // Emptied before the abort so that the disconnected handler finds no paths to
                // announce.
                message->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            *message += socket->readAll();
            socket->deleteLater();
            const QStringList files =
                message->size() <= kMaxMessageBytes ? ParseHandOffMessage(*message) : QStringList();
            if (!files.isEmpty())
                emit FilesArrived(files);
        });
    }
}

QStringList ParseHandOffMessage(const QByteArray& message)
{
    QStringList files;
    for (const QByteArray& piece : message.split('\0'))
        if (!piece.isEmpty())
            files << FilePathText(piece.toStdString());
    return files;
}
