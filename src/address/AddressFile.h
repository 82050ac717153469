#pragma once
// Address files as a whole: reading one (CSV, vCard or ContactXML, told by its name and its
// content), and writing the book as CSV (UTF-8 with a byte order mark, or CP932 for older
// spreadsheet programs), vCard 4.0 or ContactXML 1.1.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/CsvColumns.h"
#include "address/CsvReader.h"
#include "address/ImportProblem.h"
#include "address/TextEncoding.h"

enum class AddressFileKind { Csv, Vcard, ContactXml };

// The largest address file read: far beyond any real book, small enough to hold in memory.
inline constexpr size_t kMaxAddressFileBytes = 64u << 20;

enum class FileError { None, CannotOpen, CannotWrite, TooLarge, UnknownEncoding, NotInEncoding };

// A file read for import. For a CSV file the table and the guessed column roles are kept so
// that the preview can show them and the user can change the roles before contacts are made.
struct AddressFileContent {
    FileError error = FileError::None;
    std::string detail;  // the system's words, or the character the encoding cannot hold
    AddressFileKind kind = AddressFileKind::Csv;
    std::optional<TextEncoding> encoding;  // for ContactXML, the one its declaration names
    std::string declaredEncoding;  // a ContactXML file's declared encoding when it is none of ours
    CsvTable table;
    std::vector<ColumnRole> roles;
    bool firstRowIsHeader = false;
    std::vector<Contact> contacts;  // a vCard or ContactXML file's contacts, at once
    ImportProblems problems;
};

AddressFileKind KindOfAddressFile(const std::filesystem::path& path, std::string_view bytes);

// Reads and parses the file. For CSV, contacts are left to ContactsOf (roles may change first).
AddressFileContent ReadAddressFile(const std::filesystem::path& path);
AddressFileContent ParseAddressBytes(const std::filesystem::path& path, std::string_view bytes);
// The contacts of a read file, with its current roles; adds their problems to content.problems.
std::vector<Contact> ContactsOf(AddressFileContent& content);

enum class ExportFormat { CsvUtf8, CsvCp932, Vcard, ContactXml };

// The format for a file name: .vcf and .vcard give vCard, .xml ContactXML, anything else CSV in
// UTF-8.
ExportFormat ExportFormatOf(const std::filesystem::path& path);

struct ExportResult {
    FileError error = FileError::None;
    std::string detail;
    std::string contactName;  // for NotInEncoding: whose field holds the character
};

// The bytes of the export, or NotInEncoding (with the character and the contact) when CP932
// cannot hold a character: nothing is replaced silently.
ExportResult ExportBytes(const std::vector<Contact>& contacts, ExportFormat format, std::string& bytes);
// Writes the export whole or not at all (a temporary file renamed over the target).
ExportResult WriteAddressFile(const std::filesystem::path& path, const std::vector<Contact>& contacts,
                              ExportFormat format);
