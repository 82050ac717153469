#pragma once
// One two-way sync of the book with its CardDAV address book: find the address book, give
// every contact its UID, list what changed on the server, plan (address/SyncPlan), change the
// book in one transaction, then upload and delete card by card, each recorded as the server
// takes it. Any failure stops the sync with its reason; the next sync resumes from there.

#include <QString>
#include <QUrl>
#include <functional>

#include "address/AddressStore.h"
#include "carddav/CardDavClient.h"
#include "carddav/SyncReport.h"

// The book's keys of its sync settings (AddressStore::ReadSyncSetting).
inline constexpr char kSyncServerKey[] = "server";
inline constexpr char kSyncUserKey[] = "user";
inline constexpr char kSyncCollectionKey[] = "collection";
inline constexpr char kSyncTokenKey[] = "token";
inline constexpr char kSyncLastTimeKey[] = "last_sync";  // ISO 8601, UTC
inline constexpr char kSyncLastResultKey[] = "last_result";  // SyncSummaryText of the last sync

// Told what the sync is doing: the step done of total (total 0 while it is not known).
// Returning false stops the sync where it is, as a failure would.
using SyncProgress = std::function<bool(size_t done, size_t total)>;

// Syncs with the server at server (the user's address) as user; the book's sync settings are
// updated (server, user, collection, token, last sync and its result).
SyncReport RunCardDavSync(AddressStore& store, const QUrl& server, const QString& user, const QString& password,
                          const SyncProgress& progress = {});
