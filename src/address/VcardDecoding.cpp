#include "address/VcardDecoding.h"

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
    if (upper == "SHIFT_JIS" || upper == "SHIFT-JIS" || upper == "SJIS" || upper == "X-SJIS" ||
        upper == "WINDOWS-31J" || upper == "CP932" || upper == "MS_KANJI")
        return IconvName(TextEncoding::Cp932);
    return upper;
}

std::optional<std::string> DecodedText(const std::string& bytes, const std::string& charset, const VcardFileText& file)
{
    if (file.decoded)
        return bytes;
    if (!charset.empty())
        return CharsetToUtf8(bytes, CharsetName(charset));
    if (IsValidUtf8(bytes))
        return bytes;
    if (auto text = ToUtf8(bytes, file.fallback))
        return text;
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
        if (std::optional<std::string> text = ToUtf8(bytes, *encoding)) {
            file.text = std::move(*text);
            file.decoded = true;
            return file;
        }
    }
    if (HasUtf8Bom(bytes))
        bytes.remove_prefix(kUtf8Bom.size());
    if (encoding == TextEncoding::Cp932 || encoding == TextEncoding::EucJp)
        file.fallback = *encoding;
    file.text = std::string(bytes);
    return file;
}

bool IsQuotedPrintableValue(const VcardProperty& property)
{
    return property.HasParameter("QUOTED-PRINTABLE") || Upper(property.Parameter("ENCODING")) == "QUOTED-PRINTABLE";
}

std::string DecodedVcardValue(const VcardProperty& property, const VcardFileText& file, ImportProblems& problems)
{
    const std::string bytes = IsQuotedPrintableValue(property)
                                  ? DecodeQuotedPrintable(property.value, property.line, problems)
                                  : property.value;
    const std::string charset = property.Parameter("CHARSET");
    if (std::optional<std::string> text = DecodedText(bytes, charset, file))
        return *text;
    problems.push_back({property.line, ImportIssue::UnknownCharset, charset});
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::string DecodedVcardParameter(const VcardProperty& property, std::string_view key, const VcardFileText& file)
{
    const std::string bytes = property.Parameter(key);
    return DecodedText(bytes, property.Parameter("CHARSET"), file).value_or(EncodeUtf8(DecodeUtf8(bytes)));
}
