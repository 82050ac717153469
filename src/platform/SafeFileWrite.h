#pragma once
// The Qt side of the one safe write: what Qt's writers produce goes into memory first and then to
// the file through WriteFileBytesAtomically, never straight to the final name. Paths are the file
// system's bytes (std::string); platform/FilePath turns QString names into them.

#include <QByteArray>
#include <QString>

#include <string>

#include "platform/FilePath.h"

class QImage;

bool WriteQtBytes(const std::string& path, const QByteArray& bytes, std::string& reason);

// The picture in the format Qt's image writer knows by that name ("PNG", "JPEG"); empty when it
// cannot be encoded. quality -1 is the writer's default.
QByteArray EncodeImage(const QImage& image, const char* format, int quality = -1);

// Encoded in memory, then written safely. On failure reason says why.
bool WriteImageFile(const std::string& path, const QImage& image, const char* format, std::string& reason);

// "<what failed>\n<file>: <reason>": the system's reason on the message's second line.
std::string WriteFailureText(const std::string& message, const std::string& path, const std::string& reason);
