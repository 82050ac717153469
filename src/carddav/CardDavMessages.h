#pragma once
// The words the user reads about a sync with a CardDAV server, for the window and the batch
// tool alike. None of them ever holds the password.

#include <QString>

struct DavResult;
struct SyncReport;

// Why a request failed ("サーバーに接続できません: ..."); empty for success.
QString DavErrorText(const DavResult& result);
// "同期しました（こちらに追加 N 件、...）", or why the sync stopped.
QString SyncSummaryText(const SyncReport& report);
