// A two-way sync of 1,000 unchanged contacts with a real Radicale on 127.0.0.1 (the listing of
// the server's changes, the plan over every contact, nothing to send), beside the same run's
// baseline: reading the whole book from its store, as the window does when it opens it. The
// sync must finish within 2 s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "../tests/address/GeneratedBook.h"
#include "../tests/support/RadicaleServer.h"
#include "address/AddressStore.h"
#include "carddav/CardDavSync.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr size_t kContacts = 1000;

struct SyncedBook {
    QTemporaryDir folder;
    RadicaleServer server;
    std::unique_ptr<AddressStore> store;
    bool ready = false;

    SyncedBook()
    {
        if (!server.Start())
            return;
        StoreStatus status;
        store = AddressStore::Open(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(),
                                   BookAccess::CreateIfMissing, status);
        std::vector<Contact> contacts = GenerateBook(kContacts);
        ImportCounts counts;
        ready = store && store->Import(contacts, DuplicatePolicy::KeepBoth, counts).Ok() && Sync().Ok();
    }

    SyncReport Sync() { return RunCardDavSync(*store, server.Url(), RadicaleServer::kUser, RadicaleServer::kPassword); }
};

SyncedBook& Book()
{
    static SyncedBook book;
    return book;
}

void BM_SyncOfUnchangedContacts(benchmark::State& state)
{
    SyncedBook& book = Book();
    if (!book.ready) {
        state.SkipWithError("radicale did not start, or the first sync failed");
        return;
    }
    Cost sync;
    Cost listing;
    for (auto _ : state) {
        SyncReport report;
        sync += Measure([&] { report = book.Sync(); });
        if (!report.Ok() || report.counts.uploaded + report.counts.changedHere > 0) {
            state.SkipWithError("the sync of an unchanged book changed something");
            return;
        }
        listing += Measure([&] {
            std::vector<Contact> contacts;
            book.store->ReadAll(contacts);
            benchmark::DoNotOptimize(contacts.size());
        });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sync_ms"] = sync.wallSeconds / n * 1000;
    state.counters["list_book_ms"] = listing.wallSeconds / n * 1000;
    state.counters["ratio_to_listing"] = sync.wallSeconds / listing.wallSeconds;
}
BENCHMARK(BM_SyncOfUnchangedContacts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
