/*
 * Converts file paths between raw bytes and QString. FilePathText decodes each well-formed UTF-8
 * sequence and replaces any other byte with a single unit above kEscapeBase, so odd file names are
 * not collapsed into replacement characters. FilePathBytes goes the other way, encoding the
 * stretches of text between such units.
 */
#include "platform/FilePath.h"

#include <QFile>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence starting at i, or 0 when the byte there starts none.
size_t Utf8SequenceAt(const std::string& text, size_t i)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    uint32_t code = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    // ED B3 BF would decode to U+DCFF, the very unit that stands for a stray byte FF, so it is
    // refused.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

QString FilePathText(const std::string& path)
{
    QString text;
    text.reserve(static_cast<qsizetype>(path.size()));
    for (size_t i = 0; i < path.size();) {
        const size_t length = Utf8SequenceAt(path, i);
        if (length == 0) {
            // ASCII bytes are always accepted above, so only 0x80 to 0xFF get here; FF becomes
            // U+DCFF.
            text.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(path[i]))));
            ++i;
            continue;
        }
        text.append(QString::fromUtf8(path.data() + i, static_cast<qsizetype>(length)));
        i += length;
    }
    return text;
}

std::string FilePathBytes(const QString& path)
{
    std::string bytes;
    qsizetype start = 0;
    auto flush = [&](qsizetype end) {
        if (end > start)
            bytes += QFile::encodeName(path.mid(start, end - start)).toStdString();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF)
            continue;
        // The pending text goes out first to keep the bytes in order.
        flush(i);
        bytes.push_back(static_cast<char>(unit - kEscapeBase));
        start = i + 1;
    }
    flush(path.size());
    return bytes;
}
