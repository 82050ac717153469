/*
 * Reads address files into contacts and writes contacts back out. ParseAddressBytes settles the
 * kind of file first: vCard and ContactXML yield their contacts at once, while CSV stops at a
 * table with guessed column roles, which ContactsOf turns into contacts later. Export builds all
 * the bytes in memory before WriteAddressFile touches the disk. Failures come back as a FileError
 * in the result, whereas problems within the contents are gathered in a list beside whatever was
 * read.
 */
#include "address/AddressFile.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "address/ContactXml.h"
#include "address/CsvContacts.h"
#include "address/Vcard.h"
#include "model/FileBytes.h"

namespace {

std::string LowerExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for the bytes of a non-ASCII name, hence the cast through unsigned char.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// The contact whose text holds the character, for the message about it.
std::string ContactHolding(const std::vector<Contact>& contacts, const std::string& character)
{
    // Exports each contact alone and searches the result, so the search covers just the fields the
    // CSV export writes. A contact without a name is reported by its company.
    for (const Contact& c : contacts) {
        const std::string csv = CsvFromContacts({c});
        if (csv.find(character) != std::string::npos)
            return c.FullName().empty() ? c.company : c.FullName();
    }
    return {};
}

}  // namespace

// A known extension wins over the content, which is examined only for other names. Whatever is
// recognised by neither is taken as CSV.
AddressFileKind KindOfAddressFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".vcf" || extension == ".vcard")
        return AddressFileKind::Vcard;
    if (extension == ".xml")
        return AddressFileKind::ContactXml;
    if (extension == ".csv" || extension == ".tsv")
        return AddressFileKind::Csv;
    if (LooksLikeContactXml(bytes))
        return AddressFileKind::ContactXml;
    return LooksLikeVcard(bytes) ? AddressFileKind::Vcard : AddressFileKind::Csv;
}

AddressFileContent ReadAddressFile(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    std::string reason;
    switch (ReadFileBytes(path.string(), kMaxAddressFileBytes, bytes, reason)) {
    case FileReadResult::Ok: break;
    case FileReadResult::CannotOpen: return {FileError::CannotOpen, path.string()};
    case FileReadResult::TooLarge: return {FileError::TooLarge, path.string()};
    }
    return ParseAddressBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

AddressFileContent ParseAddressBytes(const std::filesystem::path& path, std::string_view bytes)
{
    AddressFileContent content;
    content.kind = KindOfAddressFile(path, bytes);
    if (content.kind == AddressFileKind::ContactXml) {
        const ContactXmlEncoding found = EncodingOfContactXml(bytes);
        content.encoding = found.encoding;
        // The declared name is kept only when it matches no supported encoding, so that a message
        // can quote it. Parsing goes ahead either way.
        if (!found.encoding)
            content.declaredEncoding = found.declared;
        content.contacts = ContactsFromContactXml(bytes, content.problems);
        return content;
    }
    content.encoding = DetectEncoding(bytes);
    // The vCard parser gets the raw bytes, so an undetected encoding is no error here, unlike for
    // CSV below.
    if (content.kind == AddressFileKind::Vcard) {
        content.contacts = ContactsFromVcard(bytes, content.problems);
        return content;
    }
    // An undetected encoding and a failed conversion both leave this empty, and both end as
    // UnknownEncoding.
    const std::optional<std::string> text = content.encoding ? ToUtf8(bytes, *content.encoding) : std::nullopt;
    if (!text) {
        content.error = FileError::UnknownEncoding;
        content.detail = path.string();
        return content;
    }
    content.table = ReadCsv(*text);
    content.problems = content.table.problems;
    if (!content.table.rows.empty()) {
        content.roles = GuessColumns(content.table.rows.front().fields);
        content.firstRowIsHeader = LooksLikeHeader(content.roles);
        // Roles guessed from a row of data mean nothing, so they are reset to one default role per
        // field of that row, for the user to fill in.
        if (!content.firstRowIsHeader)
            content.roles.assign(content.table.rows.front().fields.size(), ColumnRole{});
    }
    return content;
}

std::vector<Contact> ContactsOf(AddressFileContent& content)
{
    if (content.kind != AddressFileKind::Csv)
        return content.contacts;
    // The roles may have changed since parsing, so they are tested again here. firstRowIsHeader is
    // passed on separately because it describes the file's first row, not the present roles.
    if (!LooksLikeHeader(content.roles)) {
        content.problems.push_back({1, ImportIssue::NoColumns, {}});
        return {};
    }
    return ContactsFromCsv(content.table, content.roles, content.firstRowIsHeader, content.problems);
}

// CsvCp932 is never chosen from a name; a caller who wants it must ask for it.
ExportFormat ExportFormatOf(const std::filesystem::path& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".xml")
        return ExportFormat::ContactXml;
    return extension == ".vcf" || extension == ".vcard" ? ExportFormat::Vcard : ExportFormat::CsvUtf8;
}

ExportResult ExportBytes(const std::vector<Contact>& contacts, ExportFormat format, std::string& bytes)
{
    switch (format) {
    case ExportFormat::Vcard: bytes = VcardFromContacts(contacts); return {};
    case ExportFormat::ContactXml: bytes = ContactXmlFromContacts(contacts); return {};
    case ExportFormat::CsvUtf8: bytes = std::string(kUtf8Bom) + CsvFromContacts(contacts); return {};
    case ExportFormat::CsvCp932: {
        std::string unmappable;
        std::optional<std::string> converted = FromUtf8(CsvFromContacts(contacts), TextEncoding::Cp932, &unmappable);
        // On failure the caller's bytes are left as they were, and the offending character is used
        // to find the contact to name.
        if (!converted)
            return {FileError::NotInEncoding, unmappable, ContactHolding(contacts, unmappable)};
        bytes = std::move(*converted);
        return {};
    }
    }
    return {};
}

ExportResult WriteAddressFile(const std::filesystem::path& path, const std::vector<Contact>& contacts,
                              ExportFormat format)
{
    std::string bytes;
    ExportResult result = ExportBytes(contacts, format, bytes);
    // Returning before the write leaves an existing target file untouched when the export cannot
    // be encoded.
    if (result.error != FileError::None)
        return result;
    std::string reason;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!WriteFileBytesAtomically(path.string(), std::span<const uint8_t>(data, bytes.size()), reason))
        return {FileError::CannotWrite, reason};
    return {};
}
