/*
 * Writes a Radicale configuration and a user file once, in the constructor, and then runs the
 * server as a child process as often as the test asks. Start returns after a TCP connection has
 * succeeded, so requests can follow at once. The port and folder belong to the object and not to
 * the process, so Url stays the same across restarts.
 */
#pragma once
// A real CardDAV server for the sync's tests and benchmark: Debian's Radicale on 127.0.0.1 at a
// free port, with its own storage folder and one user (htpasswd), started and stopped here.
// Stop() and Start() again keep the storage, as a server that went down and came back.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <memory>

class RadicaleServer {
public:
    // Clients must sign in with this pair; the constructor writes the same two values to the
    // server's user file.
    static constexpr char kUser[] = "tanaka";
    static constexpr char kPassword[] = "kome-to-mochi-2027";

    RadicaleServer()
    {
        // Port 0 makes the system pick a free one. The number is read before close, since a closed
        // QTcpServer reports 0.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        QFile users(m_folder.filePath(QStringLiteral("users")));
        users.open(QIODevice::WriteOnly);
        users.write(QByteArray(kUser) + ':' + kPassword + '\n');
        users.close();
        QFile config(m_folder.filePath(QStringLiteral("config")));
        config.open(QIODevice::WriteOnly);
        // The plain setting must match the user file, which holds the password unhashed.
        config.write(QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                    "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\nhtpasswd_encryption = plain\n"
                                    "delay = 0\n"
                                    "[rights]\ntype = owner_only\n"
                                    "[storage]\nfilesystem_folder = %3\n"
                                    "[logging]\nlevel = error\n")
                         .arg(m_port)
                         .arg(m_folder.filePath(QStringLiteral("users")), m_folder.filePath(QStringLiteral("store")))
                         .toUtf8());
        config.close();
    }
    ~RadicaleServer() { Stop(); }

    // True when the server answers on its port.
    bool Start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QStringLiteral("/usr/bin/radicale"),
                         {QStringLiteral("--config"), m_folder.filePath(QStringLiteral("config"))});
        if (!m_process->waitForStarted(10000))
            return false;
        // Up to 200 attempts with 50 ms pauses: about 10 seconds of sleeping, plus up to 100 ms
        // for each connection attempt.
        for (int tries = 0; tries < 200; ++tries) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return true;
            if (m_process->state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    void Stop()
    {
        // Makes a second Stop, or one without a Start, do nothing; the destructor relies on this.
        if (!m_process)
            return;
        // A polite request first, with 10 seconds to finish, then a kill.
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }

    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }
    quint16 Port() const { return m_port; }

private:
    QTemporaryDir m_folder;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
