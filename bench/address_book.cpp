// The address book on a generated book of 10,000 contacts: importing a CSV file into the store,
// searching as one types (each key a new query over the whole book, through the window's table
// model) and sorting by reading. Each is reported beside a plain in-memory pass over the same
// strings, measured in the same run: the import beside copying the contacts into a vector and a
// hash of their duplicate keys, the search beside std::string::find over the unfolded fields,
// the sort beside std::sort of the raw readings. A key press must stay within one 16 ms frame.
// The first write after opening the book (its damage check and the day's backup, then the
// write) is reported beside a later write and beside reading the whole book.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <unordered_set>

#include "../tests/address/GeneratedBook.h"
#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/BookBackups.h"
#include "address/ContactSearch.h"
#include "addressui/AddressTableModel.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr size_t kContacts = 10000;

const std::vector<Contact>& Book()
{
    static const std::vector<Contact> book = GenerateBook(kContacts);
    return book;
}

// What one types, a key at a time: a reading in hiragana, then a place.
const std::vector<std::string>& Keys()
{
    static const std::vector<std::string> keys = {"た", "たか", "たかは", "たかはし", "千", "千代", "千代田"};
    return keys;
}

// In a folder of its own, which holds the books' backups too.
std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / ("hagiro-bench-book-" + std::to_string(getpid()));
}

std::filesystem::path TempBook()
{
    std::filesystem::create_directories(BenchFolder());
    return BenchFolder() / "import.sqlite3";
}

void RemoveBook(const std::filesystem::path& path)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
}

void BM_ImportCsvIntoStore(benchmark::State& state)
{
    std::string csv;
    ExportBytes(Book(), ExportFormat::CsvUtf8, csv);
    const auto path = TempBook();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveBook(path);
        StoreStatus status;
        auto store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
        state.ResumeTiming();
        AddressFileContent content = ParseAddressBytes("book.csv", csv);
        std::vector<Contact> contacts = ContactsOf(content);
        ImportCounts counts;
        store->Import(contacts, DuplicatePolicy::Skip, counts);
        benchmark::DoNotOptimize(counts.added);
    }
    RemoveBook(path);
    state.counters["contacts"] = static_cast<double>(kContacts);
}
BENCHMARK(BM_ImportCsvIntoStore)->Unit(benchmark::kMillisecond);

void BM_ImportBaselineInMemory(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Contact> copy = Book();
        std::unordered_set<std::string> keys;
        for (const Contact& c : copy)
            keys.insert(c.familyName + '\0' + c.givenName + '\0' + c.postalCode);
        benchmark::DoNotOptimize(keys.size());
    }
}
BENCHMARK(BM_ImportBaselineInMemory)->Unit(benchmark::kMillisecond);

// The same 10,000 contacts once with one number, e-mail address and postal address each, once
// with three numbers, two e-mail addresses and two postal addresses each, as a vCard file read
// and imported into the store: the lists must cost no more than twice the single values.
std::vector<Contact> WithLists(bool many)
{
    std::vector<Contact> book = Book();
    for (size_t i = 0; i < book.size(); ++i) {
        Contact& c = book[i];
        c.morePhones.clear();
        c.moreEmails.clear();
        c.moreAddresses.clear();
        if (!many)
            continue;
        c.morePhones = {{"勤務先", "03-5555-" + std::to_string(1000 + i % 9000)}, {"携帯", "090-0000-0000"}};
        c.moreEmails = {{"勤務先", "work" + std::to_string(i) + "@example.jp"}};
        c.moreAddresses = {
            {"勤務先", "1500001", "東京都渋谷区神宮前" + std::to_string(i % 5 + 1) + "-1", "ビル3階", ""}};
    }
    return book;
}

void ImportVcard(benchmark::State& state, bool many)
{
    std::string vcard;
    ExportBytes(WithLists(many), ExportFormat::Vcard, vcard);
    const auto path = TempBook();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveBook(path);
        StoreStatus status;
        auto store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
        state.ResumeTiming();
        AddressFileContent content = ParseAddressBytes("book.vcf", vcard);
        std::vector<Contact> contacts = ContactsOf(content);
        ImportCounts counts;
        store->Import(contacts, DuplicatePolicy::KeepBoth, counts);
        benchmark::DoNotOptimize(counts.added);
    }
    RemoveBook(path);
}

void BM_ImportVcardOneValueEach(benchmark::State& state)
{
    ImportVcard(state, false);
}
BENCHMARK(BM_ImportVcardOneValueEach)->Unit(benchmark::kMillisecond);

void BM_ImportVcardWithLists(benchmark::State& state)
{
    ImportVcard(state, true);
}
BENCHMARK(BM_ImportVcardWithLists)->Unit(benchmark::kMillisecond);

// Per key: the filter through the window's model (search, sort of the matches, model reset).
void BM_SearchPerKeyInTableModel(benchmark::State& state)
{
    AddressTableModel model;
    model.SetContacts(Book());
    size_t key = 0;
    for (auto _ : state) {
        ContactFilter filter;
        filter.query = Keys()[key++ % Keys().size()];
        model.SetFilter(filter);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_SearchPerKeyInTableModel)->Unit(benchmark::kMillisecond);

void BM_SearchPerKeyBaselineFind(benchmark::State& state)
{
    size_t key = 0;
    for (auto _ : state) {
        const std::string& query = Keys()[key++ % Keys().size()];
        size_t hits = 0;
        for (const Contact& c : Book())
            for (const std::string* field : {&c.familyName, &c.givenName, &c.familyReading, &c.givenReading,
                                             &c.address1, &c.address2, &c.company, &c.memo})
                if (field->find(query) != std::string::npos) {
                    ++hits;
                    break;
                }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_SearchPerKeyBaselineFind)->Unit(benchmark::kMillisecond);

void BM_SortByReading(benchmark::State& state)
{
    AddressTableModel model;
    model.SetContacts(Book());
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        model.sort(AddressTableModel::ReadingColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_SortByReading)->Unit(benchmark::kMillisecond);

void BM_SortKeysOfTheBook(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> keys;
        keys.reserve(Book().size());
        for (const Contact& c : Book())
            keys.push_back(c.SortKey());
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_SortKeysOfTheBook)->Unit(benchmark::kMillisecond);

void BM_SortBaselineRawReadings(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> readings;
        readings.reserve(Book().size());
        for (const Contact& c : Book())
            readings.push_back(c.familyReading + c.givenReading);
        std::sort(readings.begin(), readings.end());
        benchmark::DoNotOptimize(readings.data());
    }
}
BENCHMARK(BM_SortBaselineRawReadings)->Unit(benchmark::kMillisecond);

// A book of kContacts on disk, made once, closed, without backups.
const std::filesystem::path& StoredBook()
{
    static const std::filesystem::path path = [] {
        std::filesystem::create_directories(BenchFolder());
        const auto stored = BenchFolder() / "book.sqlite3";
        StoreStatus status;
        auto store = AddressStore::Open(stored, BookAccess::CreateIfMissing, status);
        std::vector<Contact> contacts = Book();
        ImportCounts counts;
        store->Import(contacts, DuplicatePolicy::KeepBoth, counts);
        store.reset();
        std::filesystem::remove_all(BackupFolderFor(stored));
        return stored;
    }();
    return path;
}

Contact OneMore()
{
    Contact contact = Book().front();
    contact.id = 0;
    contact.memo = "bench";
    return contact;
}

// Opening, the check, the day's backup and one added contact.
void BM_FirstWriteAfterOpening(benchmark::State& state)
{
    const auto& path = StoredBook();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(BackupFolderFor(path));
        state.ResumeTiming();
        StoreStatus status;
        auto store = AddressStore::Open(path, BookAccess::ReadWrite, status);
        Contact contact = OneMore();
        benchmark::DoNotOptimize(store->Add(contact).Ok());
    }
}
BENCHMARK(BM_FirstWriteAfterOpening)->Unit(benchmark::kMillisecond);

// Opening and one added contact, the check and the backup done before.
void BM_LaterWriteAfterOpening(benchmark::State& state)
{
    StoreStatus status;
    auto store = AddressStore::Open(StoredBook(), BookAccess::ReadWrite, status);
    Contact first = OneMore();
    store->Add(first);
    for (auto _ : state) {
        Contact contact = OneMore();
        benchmark::DoNotOptimize(store->Add(contact).Ok());
    }
}
BENCHMARK(BM_LaterWriteAfterOpening)->Unit(benchmark::kMillisecond);

void BM_ReadWholeBookBaseline(benchmark::State& state)
{
    StoreStatus status;
    auto store = AddressStore::Open(StoredBook(), BookAccess::ReadOnly, status);
    for (auto _ : state) {
        std::vector<Contact> contacts;
        benchmark::DoNotOptimize(store->ReadAll(contacts).Ok());
    }
}
BENCHMARK(BM_ReadWholeBookBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int result = RunBenchmarks(argc, argv);
    std::filesystem::remove_all(BenchFolder());
    return result;
}
