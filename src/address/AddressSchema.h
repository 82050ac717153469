#pragma once
// The address book's schema and the steps that bring an older book up to date.

#include <filesystem>

#include "address/AddressStore.h"
#include "address/SqlDatabase.h"

// Brings the open book up to targetVersion. A book that already holds data is first copied
// whole (VACUUM INTO) beside its file as "<name>.v<old version>-backup" (a failed try's copy is
// replaced by the next try's, not added to); every step then runs in one transaction, so a
// failure leaves the book at the version it had.
StoreStatus MigrateAddressBook(SqlDatabase& db, const std::filesystem::path& path,
                               int targetVersion = AddressStore::kSchemaVersion);
