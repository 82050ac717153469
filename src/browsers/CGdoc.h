#pragma once
// The image browser's document: the folder whose pictures the browser shows. It reads and
// writes no file.

#include "platform/Document.h"

class CGdoc : public Document {
    Q_OBJECT
public:
    // folder: the application's image browser folder at the time the window opens.
    explicit CGdoc(QString folder, QObject* parent = nullptr);

    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
};
