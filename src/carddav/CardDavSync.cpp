/*
 * Runs one sync from finding the address book to recording how it went. Changes flow in two legs:
 * the server's cards are listed, read and planned against the book, which takes them in first;
 * then the plan's uploads and deletions go out one by one. SyncRun carries the store, the client
 * and the report through the steps, and a step that fails ends the run with its reason already in
 * the report. The sync token is saved between the legs, once the book holds the changes it stands
 * for.
 */
#include "carddav/CardDavSync.h"

#include <QDateTime>

#include "carddav/CardDavMessages.h"

namespace {

// Good for a single run, as the report is filled step by step and not reset. It keeps references
// to the store and the progress callback, so it must not outlive either.
class SyncRun {
public:
    SyncRun(AddressStore& store, const QString& user, const QString& password, const SyncProgress& progress)
        : m_store(store), m_client(user, password), m_progress(progress)
    {}

    SyncReport Run(const QUrl& server, const QString& user)
    {
        QUrl collection;
        if (!Network(m_client.Discover(server, collection)))
            return m_report;
        if (!Remember(server, user, collection) || !GiveUids())
            return m_report;
        std::vector<SyncItem> items;
        std::string token;
        if (!Store(m_store.ReadSyncItems(items)) || !Store(m_store.ReadSyncSetting(kSyncTokenKey, token)))
            return m_report;
        std::vector<RemoteCard> remote;
        QString newToken;
        // Going() comes last, before the plan is applied: a cancel here leaves the server's
        // changes out of the book and the token unreplaced, so the next sync lists them again.
        if (!Network(m_client.List(collection, items, QString::fromStdString(token), remote, newToken)) ||
            !Network(m_client.Read(collection, HrefsToRead(items, remote), remote)) || !Going(0, 0))
            return m_report;
        std::vector<Contact> contacts;
        // Read after the requests, not before: the event loop runs while they wait, so the book
        // may have changed since GiveUids() read it.
        if (!Store(m_store.ReadAll(contacts)))
            return m_report;
        SyncPlan plan = PlanSync(contacts, items, remote);
        if (!Store(m_store.ApplySyncPlan(plan)))
            return m_report;
        Count(plan);
        // The book holds the server's changes now: the next listing may start from here.
        if (!Store(m_store.WriteSyncSetting(kSyncTokenKey, newToken.toStdString())))
            return m_report;
        Send(collection, plan);
        return m_report;
    }

private:
    bool Network(const DavResult& result)
    {
        // Overwritten by each request, so callers must stop on false; a later success would hide
        // the failure. Store() works the same way.
        m_report.network = result;
        return result.Ok();
    }
    bool Store(const StoreStatus& status)
    {
        m_report.store = status;
        return status.Ok();
    }
    bool Going(size_t done, size_t total)
    {
        if (m_progress && !m_progress(done, total))
            m_report.cancelled = true;
        return !m_report.cancelled;
    }

    // Another server or address book than last time: nothing of the last sync holds for it.
    bool Remember(const QUrl& server, const QString& user, const QUrl& collection)
    {
        std::string before;
        if (!Store(m_store.ReadSyncSetting(kSyncCollectionKey, before)))
            return false;
        // User info is cut off, so a password typed into the address is not stored. Only the
        // collection is compared: another user name with the same collection keeps the sync state.
        const std::string now = collection.toString(QUrl::RemoveUserInfo).toStdString();
        // Forgetting comes before the new collection is written. The other way round, a failure in
        // between would leave the old state under the new address, and the next run would see no
        // difference.
        if (before != now && !Store(m_store.ForgetSyncState()))
            return false;
        return Store(m_store.WriteSyncSetting(kSyncServerKey, server.toString(QUrl::RemoveUserInfo).toStdString())) &&
               Store(m_store.WriteSyncSetting(kSyncUserKey, user.toStdString())) &&
               Store(m_store.WriteSyncSetting(kSyncCollectionKey, now));
    }

    // Stored before anything is uploaded, so an upload the sync does not see finished is found
    // again by its UID.
    bool GiveUids()
    {
        std::vector<Contact> contacts;
        if (!Store(m_store.ReadAll(contacts)))
            return false;
        const std::vector<Contact> changed = AssignSyncUids(contacts);
        return changed.empty() || Store(m_store.Replace({}, changed));
    }

    void Count(const SyncPlan& plan)
    {
        // A conflict counts as a conflict, not also as an addition: 5 entries in addLocal with 2
        // conflicts give 3 added. The sizes are unsigned, so this relies on conflicts never
        // outnumbering addLocal.
        m_report.counts.addedHere = plan.addLocal.size() - plan.conflicts.size();
        m_report.counts.changedHere = plan.updateLocal.size();
        m_report.counts.removedHere = plan.removeLocal.size();
        m_report.counts.conflicts = plan.conflicts.size();
    }

    void Send(const QUrl& collection, const SyncPlan& plan)
    {
        const size_t total = plan.puts.size() + plan.deletes.size();
        size_t done = 0;
        for (const SyncPut& put : plan.puts) {
            if (!Going(done++, total))
                return;
            const QUrl url = put.href.empty() ? CardUrlFor(collection, put.uid) : ResolveHref(collection, put.href);
            std::string etag;
            const DavResult result = m_client.Put(url, put.vcard, put.etag, etag);
            // Kept away from Network(), so a card that changed on the server meanwhile does not
            // end the sync; it is counted and left for the next one.
            if (result.error == DavError::Changed) {
                ++m_report.counts.retryLater;
                continue;
            }
            // Recorded right after each upload, so a later stop loses nothing of what the server
            // already took.
            if (!Network(result) || !Store(m_store.SetSyncItem({put.uid, HrefOf(url), etag, put.vcard})))
                return;
            ++m_report.counts.uploaded;
        }
        for (const SyncDelete& gone : plan.deletes) {
            if (!Going(done++, total))
                return;
            const DavResult result = m_client.Delete(ResolveHref(collection, gone.href), gone.etag);
            if (result.error == DavError::Changed) {
                ++m_report.counts.retryLater;
                continue;
            }
            if (!Network(result) || !Store(m_store.ForgetSyncItem(gone.uid)))
                return;
            ++m_report.counts.deletedThere;
        }
        Going(total, total);
    }

    AddressStore& m_store;
    CardDavClient m_client;
    const SyncProgress& m_progress;
    SyncReport m_report;
};

}  // namespace

SyncReport RunCardDavSync(AddressStore& store, const QUrl& server, const QString& user, const QString& password,
                          const SyncProgress& progress)
{
    SyncReport report = SyncRun(store, user, password, progress).Run(server, user);
    // The book says when it last synced and how that went (a book that failed to write says
    // nothing more).
    if (report.store.Ok()) {
        // Failed requests and cancelled runs are recorded too, so this is the time of the last
        // attempt, not of the last success.
        store.WriteSyncSetting(kSyncLastTimeKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
        store.WriteSyncSetting(kSyncLastResultKey, SyncSummaryText(report).toStdString());
    }
    return report;
}
