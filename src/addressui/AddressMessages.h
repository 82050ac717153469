#pragma once
// The words the user reads about the address book: one place for every message the window and
// the batch tool give for what the core reports.

#include <QString>

#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/ImportProblem.h"

QString StoreErrorText(const StoreStatus& status);
// "FILE の N 行目: what is wrong".
QString ImportProblemText(const QString& fileName, const ImportProblem& problem);
QString FileErrorText(const QString& fileName, FileError error, const std::string& detail);
QString ExportErrorText(const QString& fileName, const ExportResult& result);
// "追加 N 件、統合 N 件、スキップ N 件".
QString ImportCountsText(const ImportCounts& counts);
