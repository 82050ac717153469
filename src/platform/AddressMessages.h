#pragma once
// The words the user reads about the address book: one place for every message the window and
// the batch tool give for what the core reports.

#include <QString>

#include <optional>
#include <vector>

#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/BookBackups.h"
#include "address/BookHolder.h"
#include "address/ImportProblem.h"

QString StoreErrorText(const StoreStatus& status);
// A busy book: which program holds it, when that is known.
QString BookHolderText(const StoreStatus& status, const std::optional<BookHolder>& holder);
// "最新のバックアップ: PATH（DAY）", or that there is none.
QString LatestBackupText(const std::vector<BookBackup>& backups);
// "FILE の N 行目: what is wrong".
QString ImportProblemText(const QString& fileName, const ImportProblem& problem);
QString FileErrorText(const QString& fileName, FileError error, const std::string& detail);
QString ExportErrorText(const QString& fileName, const ExportResult& result);
// "追加 N 件、統合 N 件、スキップ N 件".
// After an import: the contacts added, the duplicates found (merged or left out) and the rows of
// the file left out because they held nothing to keep.
QString ImportCountsText(const ImportCounts& counts, const ImportProblems& problems);
