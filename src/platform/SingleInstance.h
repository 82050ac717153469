#pragma once
// One running program per user: a later start hands the files it was given to the program that
// runs already, through a local socket, the way an MDI program opens files in its one window.
// The message is the files' absolute paths in UTF-8, each ended by a zero byte.

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the socket; the default lies in the user's private runtime folder.
    explicit SingleInstance(QString name = DefaultName(), QObject* parent = nullptr);

    static QString DefaultName();

    // Hands the files to the running program; false when none answers.
    bool HandOff(const QStringList& files) const;
    // Serves later starts. A socket left behind by a program that ended without removing it is
    // replaced; false when another running program serves already.
    bool Listen();

    // The longest message accepted: far more paths than a desktop passes at once.
    static constexpr qsizetype kMaxMessageBytes = qsizetype{1} << 20;

signals:
    void FilesArrived(const QStringList& files);

private:
    void Accept();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

// The paths of a message; empty pieces are skipped and an unterminated last piece is kept.
QStringList ParseHandOffMessage(const QByteArray& message);
