#pragma once
// Postal codes, indexed for instant lookup, in an SQLite file of their own in the user's data
// folder (beside the address book). Two sources: the dictionary the system's skkdic-extra
// package installs, read in when it is new or has changed, and a Japan Post file the user
// imported, which takes precedence for every code it holds.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "address/AddressStore.h"
#include "address/ImportProblem.h"
#include "address/PostalData.h"

// postal.sqlite3 beside the address book.
std::filesystem::path PostalStorePathFor(const std::filesystem::path& bookPath);

enum class PostalSource { Packaged, JapanPost };

class PostalStore {
public:
    static std::unique_ptr<PostalStore> Open(const std::filesystem::path& path, StoreStatus& status);

    // Reads the packaged dictionary in when the store does not hold this version of it (size
    // and modification time); a missing dictionary leaves what is stored. One transaction.
    StoreStatus RefreshPackaged(const std::filesystem::path& dictionary, ImportProblems& problems);
    // Replaces the Japan Post data with the file's records. One transaction; a file without a
    // single record changes nothing and reports NotFound.
    StoreStatus ImportJapanPost(const std::filesystem::path& file, size_t& count, ImportProblems& problems);

    // The addresses (prefecture to town) under a code given as any text with seven digits
    // ("100-0001", "〒1000001"); several when the code names several towns, even in two
    // prefectures. Japan Post's records where it has the code, else the packaged ones.
    StoreStatus Lookup(std::string_view code, std::vector<std::string>& addresses);

private:
    explicit PostalStore(std::unique_ptr<SqlDatabase> db) : m_db(std::move(db)) {}
    StoreStatus Replace(PostalSource source, const std::vector<PostalRecord>& records, const std::string& stamp);

    std::unique_ptr<SqlDatabase> m_db;
    std::unique_ptr<SqlStatement> m_lookup;
};
