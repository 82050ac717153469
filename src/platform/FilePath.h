#pragma once
// File names as the file system has them (bytes, usually but not always UTF-8) and as Qt holds
// them (QString). Qt's own conversion turns every byte that is not UTF-8 into U+FFFD, so such a
// name could be neither opened nor saved again; here each such byte travels as a lone surrogate
// U+DC80..U+DCFF instead (as Python's "surrogateescape" does) and comes back as the same byte.
// For valid UTF-8 names both are exactly QFile::encodeName and QFile::decodeName.

#include <QString>

#include <string>

std::string FilePathBytes(const QString& path);
QString FilePathText(const std::string& path);
