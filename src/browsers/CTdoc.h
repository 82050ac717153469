#pragma once
// The text browser's document: the folder whose text files the browser lists beside the stock
// phrases. It reads and writes no file.

#include "platform/Document.h"

class CTdoc : public Document {
    Q_OBJECT
public:
    // folder: the application's text browser folder at the time the window opens.
    explicit CTdoc(QString folder, QObject* parent = nullptr);

    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
};
