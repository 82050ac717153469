/*
 * Turns the bytes of a vCard file, and of its single values, into UTF-8. ReadVcardFileText runs
 * first, and its result goes with every later call: it says whether the text is already converted
 * and which encoding to try for values that declare none. Values and parameters then share one
 * decoding order in DecodedText. Bytes that cannot be decoded still give text, with U+FFFD for
 * what is invalid.
 */
#include "address/VcardDecoding.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "address/Utf8.h"

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The iconv name for a CHARSET parameter.
std::string CharsetName(const std::string& charset)
{
    const std::string upper = Upper(charset);
    // Files labelled Shift-JIS often hold characters only the Windows variant has, so the common
    // names all lead to CP932.
    if (upper == "SHIFT_JIS" || upper == "SHIFT-JIS" || upper == "SJIS" || upper == "X-SJIS" ||
        upper == "WINDOWS-31J" || upper == "CP932" || upper == "MS_KANJI")
        return IconvName(TextEncoding::Cp932);
    return upper;
}

// A zero byte says nothing in a contact's text, and written back it could make our own file look
// like UTF-16 to the next import: it is left out wherever the file's text or a value is decoded.
std::string WithoutZeros(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

std::optional<std::string> DecodedText(const std::string& bytes, const std::string& charset, const VcardFileText& file)
{
    if (file.decoded)
        return bytes;
    // A declared charset is final: when it fails, no other encoding is tried.
    if (!charset.empty())
        return CharsetToUtf8(bytes, CharsetName(charset));
    // Tried before the fallback because Japanese text in CP932 or EUC-JP seldom happens to be
    // valid UTF-8, while UTF-8 bytes can often be read as one of those.
    if (IsValidUtf8(bytes))
        return bytes;
    if (auto text = ToUtf8(bytes, file.fallback))
        return text;
    // The encoding detected for the file need not fit this one value, so both are tried, CP932
    // first.
    for (TextEncoding encoding : {TextEncoding::Cp932, TextEncoding::EucJp})
        if (auto text = ToUtf8(bytes, encoding))
            return text;
    return std::nullopt;
}

}  // namespace

VcardFileText ReadVcardFileText(std::string_view bytes)
{
    VcardFileText file;
    const std::optional<TextEncoding> encoding = DetectEncoding(bytes);
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        // If the conversion fails, the file is treated as bytes like any other.
        if (std::optional<std::string> text = ToUtf8(bytes, *encoding)) {
            file.text = WithoutZeros(std::move(*text));
            file.decoded = true;
            return file;
        }
    }
    // A mark left in place would become part of the first property's name, and BEGIN would not be
    // recognized.
    if (HasUtf8Bom(bytes))
        bytes.remove_prefix(kUtf8Bom.size());
    if (encoding == TextEncoding::Cp932 || encoding == TextEncoding::EucJp)
        file.fallback = *encoding;
    file.text = WithoutZeros(std::string(bytes));
    return file;
}

bool IsQuotedPrintableValue(const VcardProperty& property)
{
    return property.HasParameter("QUOTED-PRINTABLE") || Upper(property.Parameter("ENCODING")) == "QUOTED-PRINTABLE";
}

std::string DecodedVcardValue(const VcardProperty& property, const VcardFileText& file, ImportProblems& problems)
{
    // Quoted-printable comes off first, since the charset describes the bytes it stands for.
    const std::string bytes = IsQuotedPrintableValue(property)
                                  ? DecodeQuotedPrintable(property.value, property.line, problems)
                                  : property.value;
    const std::string charset = property.Parameter("CHARSET");
    if (std::optional<std::string> text = DecodedText(bytes, charset, file))
        return WithoutZeros(std::move(*text));
    // The import goes on with what is readable: the problem is recorded and invalid bytes become
    // U+FFFD.
    problems.push_back({property.line, ImportIssue::UnknownCharset, charset});
    return WithoutZeros(EncodeUtf8(DecodeUtf8(bytes)));
}

std::string DecodedVcardParameter(const VcardProperty& property, std::string_view key, const VcardFileText& file)
{
    const std::string bytes = property.Parameter(key);
    // The property's CHARSET applies to the parameter as well. A failure here is not reported.
    return WithoutZeros(
        DecodedText(bytes, property.Parameter("CHARSET"), file).value_or(EncodeUtf8(DecodeUtf8(bytes))));
}
