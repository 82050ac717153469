// The duplicate candidates of a generated book of 10,000 contacts (every key folded, hashed and
// paired), beside the same run's baseline: folding every contact's fields once for search, as
// the window does when it reads the book. The search must finish within 1 s.
#include <benchmark/benchmark.h>

#include "../tests/address/GeneratedBook.h"
#include "address/ContactSearch.h"
#include "address/DuplicateCandidates.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr size_t kContacts = 10000;

const std::vector<Contact>& Book()
{
    static const std::vector<Contact> book = GenerateBook(kContacts);
    return book;
}

void BM_DuplicateCandidates(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<DuplicatePair> pairs = FindDuplicateCandidates(Book());
        benchmark::DoNotOptimize(pairs.size());
        state.counters["pairs"] = static_cast<double>(pairs.size());
    }
}
BENCHMARK(BM_DuplicateCandidates)->Unit(benchmark::kMillisecond);

void BM_DuplicateBaselineSearchFolding(benchmark::State& state)
{
    for (auto _ : state) {
        ContactSearch search(Book());
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(BM_DuplicateBaselineSearchFolding)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
