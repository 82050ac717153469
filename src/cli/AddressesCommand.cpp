// hagiro-cli addresses import|export|list|lookup|postal-import|mark-received|replies|sync: the address
// book from scripts, through the same store, readers, writers and year rules as the address book
// window.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/CardYear.h"
#include "address/CardYearRules.h"
#include "address/ContactSearch.h"
#include "address/PostalStore.h"
#include "cli/AddressSyncCommand.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "platform/AddressMessages.h"

namespace {

// The parsed command line, shared by all verbs but sync. A verb reads just the fields it needs, so
// an option that means nothing to it is accepted and has no effect.
struct Options {
    // The verb first, then its file, code or name. Options may stand before, between or after
    // them.
    std::vector<std::string> positional;
    std::filesystem::path book = DefaultAddressBookPath();
    std::filesystem::path dictionary = kPackagedPostalDictionary;
    DuplicatePolicy duplicates = DuplicatePolicy::Skip;
    // Affects export only, and there only a CSV that would be UTF-8.
    bool cp932 = false;
    // When empty, the format follows from the output file through ExportFormatOf.
    std::optional<ExportFormat> format;
    // When empty, the verb works out its own: mark-received from the card kind and today's date,
    // replies from CurrentCardYear.
    std::optional<int> year;
    CardKind kind = CardKind::Nengajo;
};

// Returns CliFail's exit code, so a verb can report and leave in one statement.
int Fail(const QString& message)
{
    return CliFail(message.toStdString());
}

// Exact names only; nullopt makes ParseOptions refuse the value.
std::optional<DuplicatePolicy> PolicyNamed(const std::string& name)
{
    if (name == "skip")
        return DuplicatePolicy::Skip;
    if (name == "merge")
        return DuplicatePolicy::Merge;
    if (name == "keep")
        return DuplicatePolicy::KeepBoth;
    return std::nullopt;
}

// The formats of --format, by the names scripts give them.
constexpr std::pair<std::string_view, ExportFormat> kFormatNames[] = {
    {"csv", ExportFormat::CsvUtf8},
    {"csv-cp932", ExportFormat::CsvCp932},
    {"vcard", ExportFormat::Vcard},
    {"contactxml", ExportFormat::ContactXml},
};

// A linear search over the table above; a format added there is accepted here, but the error text
// in ParseOptions lists the names separately.
std::optional<ExportFormat> FormatNamed(const std::string& name)
{
    for (const auto& [word, format] : kFormatNames)
        if (name == word)
            return format;
    return std::nullopt;
}

// Reads the options; returns an error text, empty on success.
std::string ParseOptions(const std::vector<std::string>& args, Options& options)
{
    // Stops at the first wrong value. Options read until then stay set, which does no harm because
    // RunAddresses gives up on any error text.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--book" || arg == "--dictionary" || arg == "--duplicates" || arg == "--year" || arg == "--kind" ||
            arg == "--format") {
            if (!hasValue)
                return arg + " needs a value";
            // The next argument is taken as the value whatever it looks like, and the increment
            // keeps it from being read again as an option or a positional.
            const std::string& value = args[++i];
            if (arg == "--year") {
                options.year = WholeNumberIn(value, 1900, 9999);
                if (!options.year)
                    return "--year takes a year from 1900 to 9999";
            } else if (arg == "--kind") {
                const std::optional<CardKind> kind = CardKindFromText(value);
                if (!kind)
                    return "--kind takes 年賀状, 暑中見舞い, 寒中見舞い, 喪中はがき or 年賀状じまい";
                options.kind = *kind;
            } else if (arg == "--format") {
                options.format = FormatNamed(value);
                if (!options.format)
                    return "--format takes csv, csv-cp932, vcard or contactxml";
            } else if (arg == "--book") {
                options.book = value;
            } else if (arg == "--dictionary") {
                options.dictionary = value;
            } else if (auto policy = PolicyNamed(value)) {
                options.duplicates = *policy;
            } else {
                return "--duplicates takes skip, merge or keep";
            }
        } else if (arg == "--cp932") {
            options.cp932 = true;
        } else {
            // An unknown option also lands here. "list --foo" then has two positionals, fits no
            // verb and gets the usage text.
            options.positional.push_back(arg);
        }
    }
    return {};
}

// Says what went wrong with the book; a damaged one is pointed to its latest backup.
int FailBook(const StoreStatus& status, const std::filesystem::path& book)
{
    // The backups are looked up from the book's own path, so the hint fits the book given with
    // --book.
    if (status.error == StoreError::Damaged)
        return Fail(StoreErrorText(status) + '\n' + LatestBackupText(BackupsOf(book)));
    return Fail(StoreErrorText(status));
}

// Null means the error has already been printed; callers just return 1 and must not report it
// again.
std::unique_ptr<AddressStore> OpenBook(const Options& options, BookAccess access)
{
    StoreStatus status;
    auto store = AddressStore::Open(options.book, access, status);
    if (!store)
        FailBook(status, options.book);
    return store;
}

// The whole book, or nullopt after saying why not.
std::optional<std::vector<Contact>> ReadBook(const Options& options)
{
    auto store = OpenBook(options, BookAccess::ReadOnly);
    if (!store)
        return std::nullopt;
    std::vector<Contact> contacts;
    // A book can open and still fail while its contacts are read; both cases end in a message and
    // nullopt, so the caller need not tell them apart.
    if (const StoreStatus status = store->ReadAll(contacts); !status.Ok()) {
        FailBook(status, options.book);
        return std::nullopt;
    }
    return contacts;
}

// Goes to standard error, one line per problem, so that standard output holds only the result a
// script reads.
void PrintProblems(const std::string& file, const ImportProblems& problems)
{
    const QString name = QString::fromStdString(file);
    for (const ImportProblem& problem : problems)
        std::cerr << ImportProblemText(name, problem).toStdString() << '\n';
}

int Import(const Options& options, const std::string& file)
{
    // The file is read and checked before the book is opened. As the book is created when missing,
    // the other order would leave a new empty book behind after a wrong file name.
    AddressFileContent content = ReadAddressFile(file);
    if (content.error != FileError::None)
        return Fail(FileErrorText(QString::fromStdString(file), content.error, content.detail));
    std::vector<Contact> contacts = ContactsOf(content);
    // Printed before the check for an empty list, so a file without a usable contact still shows
    // what was wrong with it.
    PrintProblems(file, content.problems);
    if (contacts.empty())
        return Fail(QStringLiteral("%1 に読み込める連絡先がありません。").arg(QString::fromStdString(file)));
    auto store = OpenBook(options, BookAccess::CreateIfMissing);
    if (!store)
        return 1;
    // Said on standard error, since a mistyped --book path would otherwise start a new book
    // unnoticed.
    if (store->Created())
        std::cerr << QStringLiteral("新しい住所録を作りました: %1")
                         .arg(QString::fromStdString(options.book.string()))
                         .toStdString()
                  << '\n';
    ImportCounts counts;
    // The duplicates policy decides here what happens to contacts the book already has; the counts
    // are printed only when the whole import succeeded.
    const StoreStatus status = store->Import(contacts, options.duplicates, counts);
    if (!status.Ok())
        return FailBook(status, options.book);
    std::cout << ImportCountsText(counts, content.problems).toStdString() << '\n';
    return 0;
}

int Export(const Options& options, const std::string& file)
{
    // The book is read completely before the output file is written, so a book that cannot be read
    // leaves an existing file as it was.
    const std::optional<std::vector<Contact>> contacts = ReadBook(options);
    if (!contacts)
        return 1;
    // An explicit --format wins over the file name. --cp932 then switches only UTF-8 CSV:
    // "--format csv --cp932" gives CP932, while "--format vcard --cp932" stays vCard.
    ExportFormat format = options.format.value_or(ExportFormatOf(file));
    if (options.cp932 && format == ExportFormat::CsvUtf8)
        format = ExportFormat::CsvCp932;
    const ExportResult result = WriteAddressFile(file, *contacts, format);
    if (result.error != FileError::None)
        return Fail(ExportErrorText(QString::fromStdString(file), result));
    return 0;
}

// Ends because the replacement, a backslash and an n, holds no line break itself. A field with one
// line break grows by one character.
std::string OneLine(std::string text)
{
    for (size_t at; (at = text.find('\n')) != std::string::npos;)
        text.replace(at, 1, "\\n");
    return text;
}

// A contact without a personal name is shown by its company, so the column is filled for firms
// too.
std::string NameOf(const Contact& c)
{
    return OneLine(c.FullName().empty() ? c.company : c.FullName());
}

// id, name, reading, postal code, address; tab-separated.
std::string ListLine(const Contact& c)
{
    // Five columns in a fixed order that scripts split at the tabs. The second address line
    // follows the first after a space, and without one there is no trailing space.
    return std::to_string(c.id) + '\t' + NameOf(c) + '\t' + OneLine(c.FullReading()) + '\t' + c.postalCode + '\t' +
           OneLine(c.address1 + (c.address2.empty() ? "" : " " + c.address2));
}

// One contact a line: id, name, reading, postal code, address; tab-separated, line breaks
// inside a field shown as the two characters \n.
int List(const Options& options)
{
    const std::optional<std::vector<Contact>> contacts = ReadBook(options);
    if (!contacts)
        return 1;
    for (const Contact& c : *contacts)
        std::cout << ListLine(c) << '\n';
    // Flushed before the state is tested, because a full disk or closed output may show only when
    // the buffer is written; without it the exit code could be 0 for a cut-off list.
    std::cout.flush();
    return std::cout ? 0 : CliFail("cannot write the list");
}

// The one contact a name, reading or postal code names, as the window's search finds it.
int MarkReceived(const Options& options, const std::string& who)
{
    // Opened for writing from the start, as the contact is read and updated through the same
    // store. A missing book is not created.
    auto store = OpenBook(options, BookAccess::ReadWrite);
    if (!store)
        return 1;
    std::vector<Contact> contacts;
    if (const StoreStatus status = store->ReadAll(contacts); !status.Ok())
        return FailBook(status, options.book);
    const ContactSearch search(contacts);
    ContactFilter filter;
    filter.query = who;
    // The results are indexes into contacts, so that vector must not be reordered or changed
    // before they are used.
    const std::vector<size_t> found = search.Matches(filter);
    if (found.empty())
        return Fail(QStringLiteral("「%1」に当たる連絡先がありません。").arg(QString::fromStdString(who)));
    // Several matches change nothing; the names are listed so that the caller can give a narrower
    // name or a postal code.
    if (found.size() > 1) {
        QStringList names;
        for (size_t index : found)
            names << QString::fromStdString(NameOf(contacts[index]));
        return Fail(QStringLiteral("「%1」に当たる連絡先が %2 件あります: %3")
                        .arg(QString::fromStdString(who))
                        .arg(found.size())
                        .arg(names.join(QStringLiteral("、"))));
    }
    Contact contact = contacts[found.front()];
    const LocalDate today = DateToday();
    // --year wins. Otherwise the year depends on the card kind and on today's month, not on the
    // calendar year alone.
    const int year = options.year.value_or(ReceivedYearOn(options.kind, today.year, today.month));
    contact.history[year].received.Set(options.kind, true);
    // The id and name are printed only after the update succeeded, so output on standard output
    // means that the mark is stored.
    if (const StoreStatus status = store->Update(contact); !status.Ok())
        return FailBook(status, options.book);
    std::cout << contact.id << '\t' << NameOf(contact) << '\n';
    return 0;
}

// The reply list of the year: one contact a line, as list writes it.
int Replies(const Options& options)
{
    const std::optional<std::vector<Contact>> contacts = ReadBook(options);
    if (!contacts)
        return 1;
    // Unlike mark-received this takes no account of --kind; NeedsReply decides from the contact
    // and the year.
    const int year = options.year.value_or(CurrentCardYear());
    for (const Contact& c : *contacts)
        if (NeedsReply(c, year))
            std::cout << ListLine(c) << '\n';
    std::cout.flush();
    return std::cout ? 0 : CliFail("cannot write the list");
}

// The postal store's path is derived from the book's, so --book selects it too, but the book
// itself is not opened. Returns null after printing the error. The outcome and the problems of the
// packaged refresh are dropped on purpose.
std::unique_ptr<PostalStore> OpenPostal(const Options& options)
{
    StoreStatus status;
    auto postal = PostalStore::Open(PostalStorePathFor(options.book), status);
    if (!postal) {
        Fail(StoreErrorText(status));
        return nullptr;
    }
    ImportProblems problems;
    // Without the package the stored data (or an imported file) still answers.
    postal->RefreshPackaged(options.dictionary, problems);
    return postal;
}

int Lookup(const Options& options, const std::string& code)
{
    auto postal = OpenPostal(options);
    if (!postal)
        return 1;
    std::vector<std::string> addresses;
    const StoreStatus status = postal->Lookup(code, addresses);
    // Tested before the general failure, so an unknown code gets a message that names it. One code
    // may have several addresses, printed one a line.
    if (status.error == StoreError::NotFound)
        return Fail(QStringLiteral("郵便番号 %1 は見つかりません。").arg(QString::fromStdString(code)));
    if (!status.Ok())
        return Fail(StoreErrorText(status));
    for (const std::string& address : addresses)
        std::cout << address << '\n';
    return 0;
}

int PostalImport(const Options& options, const std::string& file)
{
    auto postal = OpenPostal(options);
    if (!postal)
        return 1;
    size_t count = 0;
    ImportProblems problems;
    // OpenPostal has already refreshed the packaged data, so the given file is imported after it.
    const StoreStatus status = postal->ImportJapanPost(file, count, problems);
    // Printed before the status is looked at, so the problems are seen even when the import
    // failed.
    PrintProblems(file, problems);
    if (status.error == StoreError::NotFound)
        return Fail(QStringLiteral("%1 に郵便番号のデータがありません。").arg(QString::fromStdString(file)));
    if (!status.Ok())
        return Fail(StoreErrorText(status));
    std::cout << count << '\n';
    return 0;
}

int RunAddresses(const std::vector<std::string>& args)
{
    // Handed over before ParseOptions, since sync has options of its own such as --server. It must
    // be the first argument: "--book X sync" does not get here and ends in the usage text.
    if (!args.empty() && args.front() == "sync")
        return RunAddressSync({args.begin() + 1, args.end()});
    Options options;
    if (const std::string error = ParseOptions(args, options); !error.empty())
        return CliFail(error);
    const std::vector<std::string>& p = options.positional;
    // A verb runs only with its exact number of positionals; "import" without a file or with two
    // falls through to the usage text, as does an empty command line.
    const std::string verb = p.empty() ? std::string() : p[0];
    if (verb == "import" && p.size() == 2)
        return Import(options, p[1]);
    if (verb == "export" && p.size() == 2)
        return Export(options, p[1]);
    if (verb == "list" && p.size() == 1)
        return List(options);
    if (verb == "lookup" && p.size() == 2)
        return Lookup(options, p[1]);
    if (verb == "postal-import" && p.size() == 2)
        return PostalImport(options, p[1]);
    if (verb == "mark-received" && p.size() == 2)
        return MarkReceived(options, p[1]);
    if (verb == "replies" && p.size() == 1)
        return Replies(options);
    return CliFail("usage: addresses import FILE | export FILE | list | lookup CODE | postal-import FILE "
                   "| mark-received NAME|CODE | replies | sync --server URL --user NAME "
                   "[--book PATH] [--duplicates skip|merge|keep] [--cp932] [--format csv|csv-cp932|vcard|contactxml] "
                   "[--dictionary PATH] [--year Y] [--kind KIND]");
}

// Runs at program start and enters the command under its name; this shorter usage text is the
// registered one, while the longer one above answers a wrong call.
const bool registered = RegisterCliCommand(
    "addresses", {"import FILE | export FILE [--format csv|csv-cp932|vcard|contactxml] | list | lookup CODE "
                  "| postal-import FILE | mark-received NAME|CODE | replies | sync --server URL --user NAME "
                  "[--book PATH] [--year Y] [--kind KIND]",
                  RunAddresses});

}  // namespace
