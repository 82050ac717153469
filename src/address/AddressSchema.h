#pragma once
// The address book's schema and the steps that bring an older book up to date.

#include <filesystem>

#include "address/SqlDatabase.h"
#include "address/StoreStatus.h"

// The version of the newest schema: the number of steps.
int AddressSchemaVersion();

// Brings the open book up to targetVersion. A book that already holds data is first copied
// whole (VACUUM INTO) beside its file as "<name>.v<old version>-backup" (a failed try's copy is
// replaced by the next try's, not added to); every step then runs in one transaction, so a
// failure leaves the book at the version it had.
StoreStatus MigrateAddressBook(SqlDatabase& db, const std::filesystem::path& path, int targetVersion);
// The same up to the newest schema.
StoreStatus MigrateAddressBook(SqlDatabase& db, const std::filesystem::path& path);
