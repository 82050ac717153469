/*
 * Compares three states, the book's contacts, the items of the last sync and the server's cards,
 * and records the differences as a plan without changing the book or the server. Planner first
 * indexes contacts by UID and cards by href. Plan then settles the known items, next the cards no
 * item claimed, and last the contacts still unmatched; the two matched sets carry what one pass
 * has settled to the next. Whether a contact changed is judged by the vCard text SyncVcardOf
 * writes for it, so that text must come out the same for an unchanged contact.
 */
#include "address/SyncPlan.h"

#include <set>
#include <unordered_map>

#include "address/ContactUid.h"
#include "address/ImportProblem.h"
#include "address/SyncMerge.h"
#include "address/Vcard.h"

namespace {

// The server's cards as the plan reads them.
struct RemoteContact {
    const RemoteCard* card = nullptr;
    std::optional<Contact> contact;  // read from the card when it came with its body
};

class Planner {
public:
    Planner(const std::vector<Contact>& contacts, const std::vector<SyncItem>& items,
            const std::vector<RemoteCard>& remote)
        : m_items(items)
    {
        // Only pointers are stored, so the caller's vector must stay in place while the planner
        // lives. With a repeated UID the first contact is the one indexed.
        for (const Contact& contact : contacts)
            m_local.emplace(ContactUid(contact), &contact);
        for (const RemoteCard& card : remote) {
            RemoteContact read{&card, card.vcard ? ContactOfSyncVcard(*card.vcard) : std::nullopt};
            if (card.vcard && !read.contact) {
                m_plan.unreadable.push_back(card.href);
                continue;
            }
            m_remote.emplace(card.href, std::move(read));
        }
    }

    SyncPlan Plan(const std::vector<Contact>& contacts)
    {
        // Items go first because they fill the matched sets; without them the passes below would
        // take every known card and contact for a new one.
        for (const SyncItem& item : m_items)
            PlanItem(item);
        for (auto& [href, remote] : m_remote)
            if (!m_matchedHrefs.contains(href))
                PlanNewRemote(remote);
        for (const Contact& contact : contacts) {
            const std::string uid = ContactUid(contact);
            if (!m_matchedUids.contains(uid))
                m_plan.puts.push_back({uid, {}, {}, SyncVcardOf(contact)});
        }
        // Moves the result out, so a planner serves for one call.
        return std::move(m_plan);
    }

private:
    const Contact* Local(const std::string& uid) const
    {
        const auto found = m_local.find(uid);
        return found == m_local.end() ? nullptr : found->second;
    }

    RemoteContact* Remote(const std::string& href)
    {
        const auto found = m_remote.find(href);
        return found == m_remote.end() ? nullptr : &found->second;
    }

    // The book takes the server's card: as a new contact, or in place of local.
    void TakeRemote(const RemoteContact& remote, const std::string& uid, const Contact* local)
    {
        Contact taken = *remote.contact;
        // The card may carry another UID than the one its item is kept under; the book's copy must
        // use the item's.
        if (ContactUid(taken) != uid)
            SetContactUid(taken, uid);
        const std::string vcard = SyncVcardOf(taken);
        if (!local)
            m_plan.addLocal.push_back(taken);
        else if (SyncVcardOf(*local) != vcard) {
            // The contact read from a card does not have the book's id, and updates are applied by
            // id.
            taken.id = local->id;
            m_plan.updateLocal.push_back(taken);
        }
        // Recorded even when the contact itself needs no update, so that the new etag is
        // remembered and the card is not read again next time.
        m_plan.setItems.push_back({uid, remote.card->href, remote.card->etag, vcard});
    }

    void PlanItem(const SyncItem& item)
    {
        m_matchedUids.insert(item.uid);
        const Contact* local = Local(item.uid);
        RemoteContact* remote = Remote(item.href);
        if (remote)
            m_matchedHrefs.insert(item.href);
        // Needs the card's body as well as a different etag, because TakeRemote and Merge
        // dereference the contact.
        const bool remoteChanged = remote && remote->card->etag != item.etag && remote->contact;
        // An item stored with an empty base, as PlanNewRemote does, counts as changed here, so an
        // upload that did not finish is planned again.
        const bool localChanged = local && SyncVcardOf(*local) != item.base;
        if (!local && !remote) {
            m_plan.forgetItems.push_back(item.uid);
        } else if (!local) {
            // Deleted here: the server's card goes too, unless someone changed it since.
            if (remoteChanged)
                TakeRemote(*remote, item.uid, nullptr);
            else
                m_plan.deletes.push_back({item.uid, item.href, remote->card->etag});
        } else if (!remote) {
            // Deleted on the server: the contact goes too, unless it was changed here since.
            m_plan.forgetItems.push_back(item.uid);
            // The old card is gone, so the upload has no href or etag and creates a new one.
            if (localChanged)
                m_plan.puts.push_back({item.uid, {}, {}, SyncVcardOf(*local)});
            else
                m_plan.removeLocal.push_back(local->id);
        } else if (!remoteChanged) {
            if (localChanged)
                m_plan.puts.push_back({item.uid, item.href, remote->card->etag, SyncVcardOf(*local)});
        } else if (!localChanged) {
            TakeRemote(*remote, item.uid, local);
        } else {
            const std::optional<Contact> base = ContactOfSyncVcard(item.base);
            // A base that cannot be read is replaced by an empty contact: a field filled on one
            // side only is still merged, and one filled differently on both becomes a conflict.
            Merge(base.value_or(Contact{}), *local, *remote, item.uid);
        }
    }

    // Changed on both sides (or added on both under one UID, against an empty base).
    void Merge(const Contact& base, const Contact& local, const RemoteContact& remote, const std::string& uid)
    {
        SyncMergeResult result = MergeSyncChanges(base, local, *remote.contact);
        if (result.Conflict()) {
            // On a conflict nothing is merged. The book's version becomes a new contact (id 0, new
            // UID) and is uploaded as a card of its own, while the server's version replaces the
            // original under the old UID.
            Contact copy = local;
            copy.id = 0;
            const std::string copyUid = NewContactUid();
            SetContactUid(copy, copyUid);
            m_plan.addLocal.push_back(copy);
            m_plan.puts.push_back({copyUid, {}, {}, SyncVcardOf(copy)});
            m_plan.conflicts.push_back({uid, copyUid, local.FullName().empty() ? local.company : local.FullName()});
            TakeRemote(remote, uid, &local);
            return;
        }
        // The merge starts from local and so keeps its id, which updateLocal relies on.
        Contact merged = result.merged;
        SetContactUid(merged, uid);
        const std::string mergedVcard = SyncVcardOf(merged);
        if (mergedVcard != SyncVcardOf(local))
            m_plan.updateLocal.push_back(merged);
        Contact taken = *remote.contact;
        SetContactUid(taken, uid);
        const std::string remoteVcard = SyncVcardOf(taken);
        // The base is the server's present card, not the merged one. If the upload below fails,
        // the book still differs from this base and the next sync sends it again.
        m_plan.setItems.push_back({uid, remote.card->href, remote.card->etag, remoteVcard});
        // If the phone changed here and the email there, the merged card differs from both sides,
        // so the book is updated and the server gets an upload. If the merge equals the server's
        // card, no upload is needed.
        if (mergedVcard != remoteVcard)
            m_plan.puts.push_back({uid, remote.card->href, remote.card->etag, mergedVcard});
    }

    void PlanNewRemote(const RemoteContact& remote)
    {
        if (!remote.contact)
            return;
        std::string uid = ContactUid(*remote.contact);
        if (uid.empty() || m_matchedUids.contains(uid)) {
            // A card without a UID (or with one another card has) gets its own, written back.
            uid = NewContactUid();
            Contact taken = *remote.contact;
            SetContactUid(taken, uid);
            m_plan.addLocal.push_back(taken);
            // The empty base marks the card as not yet agreed on, since the server's copy still
            // lacks the new UID.
            m_plan.setItems.push_back({uid, remote.card->href, remote.card->etag, {}});
            m_plan.puts.push_back({uid, remote.card->href, remote.card->etag, SyncVcardOf(taken)});
            m_matchedUids.insert(uid);
            return;
        }
        m_matchedUids.insert(uid);
        // A contact may already have this UID without an item, as after an upload whose item was
        // not recorded. Equal cards then only need the item; different ones are merged against an
        // empty base.
        const Contact* local = Local(uid);
        if (local && SyncVcardOf(*local) != SyncVcardOf(*remote.contact))
            Merge(Contact{}, *local, remote, uid);
        else
            TakeRemote(remote, uid, local);
    }

    const std::vector<SyncItem>& m_items;
    std::unordered_map<std::string, const Contact*> m_local;
    std::unordered_map<std::string, RemoteContact> m_remote;
    std::set<std::string> m_matchedUids;
    std::set<std::string> m_matchedHrefs;
    SyncPlan m_plan;
};

}  // namespace

std::string SyncVcardOf(const Contact& contact)
{
    return VcardFromContacts({contact});
}

std::optional<Contact> ContactOfSyncVcard(std::string_view vcard)
{
    ImportProblems problems;
    std::vector<Contact> contacts = ContactsFromVcard(vcard, problems);
    if (contacts.empty())
        return std::nullopt;
    // Further contacts in the same card are ignored.
    return std::move(contacts.front());
}

std::vector<Contact> AssignSyncUids(std::vector<Contact>& contacts)
{
    std::vector<Contact> changed;
    std::set<std::string> seen;
    for (Contact& contact : contacts) {
        const std::string uid = ContactUid(contact);
        // insert reports false for a UID seen before, so the first holder keeps it. With the UIDs
        // a, none, a, the second and third contacts get new ones.
        if (!uid.empty() && seen.insert(uid).second)
            continue;
        SetContactUid(contact, NewContactUid());
        seen.insert(ContactUid(contact));
        changed.push_back(contact);
    }
    return changed;
}

std::vector<std::string> HrefsToRead(const std::vector<SyncItem>& items, const std::vector<RemoteCard>& remote)
{
    // The views point into items, which outlives the map.
    std::unordered_map<std::string_view, std::string_view> etags;
    for (const SyncItem& item : items)
        etags.emplace(item.href, item.etag);
    std::vector<std::string> hrefs;
    for (const RemoteCard& card : remote) {
        const auto found = etags.find(card.href);
        // An empty etag cannot show whether the card changed, so such a card is read each time.
        if (found == etags.end() || found->second != card.etag || card.etag.empty())
            hrefs.push_back(card.href);
    }
    return hrefs;
}

SyncPlan PlanSync(const std::vector<Contact>& contacts, const std::vector<SyncItem>& items,
                  const std::vector<RemoteCard>& remote)
{
    return Planner(contacts, items, remote).Plan(contacts);
}
