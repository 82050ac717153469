#pragma once
// Two-way sync of the book with a CardDAV address book, as data: from the book's contacts, what
// the last sync left (one item per contact the server and the book agreed on) and what the
// server holds now, the plan says what to change in the book and what to send to the server.
//
// The book's side of a plan is applied first, in one transaction, with the items; each upload
// and delete then records its own item when the server has taken it. A sync stopped anywhere
// leaves the book and the items consistent, so the next sync resumes: a contact uploaded
// without its item recorded is found again on the server by its UID, not added twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/Contact.h"

// A card the server and the book last agreed on: its UID, where it is, the server's version
// tag, and the card as both sides then had it (as SyncVcardOf writes it).
struct SyncItem {
    std::string uid;
    std::string href;
    std::string etag;
    std::string base;

    bool operator==(const SyncItem&) const = default;
};

// A card on the server now; vcard is there for the cards the plan needs to read (HrefsToRead).
struct RemoteCard {
    std::string href;
    std::string etag;
    std::optional<std::string> vcard;
};

// An upload: a new card (href empty: the client names it after the UID) or a changed one
// (only if the server still has the version etag).
struct SyncPut {
    std::string uid;
    std::string href;
    std::string etag;
    std::string vcard;
};

struct SyncDelete {
    std::string uid;
    std::string href;
    std::string etag;
};

// A contact changed on both sides in the same field: the server's version stays under uid, the
// book's version is kept beside it as a new contact under copyUid, for the user to merge.
struct SyncConflict {
    std::string uid;
    std::string copyUid;
    std::string name;
};

struct SyncPlan {
    std::vector<Contact> addLocal;
    std::vector<Contact> updateLocal;  // by id
    std::vector<ContactId> removeLocal;
    std::vector<SyncItem> setItems;
    std::vector<std::string> forgetItems;  // by UID
    std::vector<SyncPut> puts;
    std::vector<SyncDelete> deletes;
    std::vector<SyncConflict> conflicts;
    std::vector<std::string> unreadable;  // hrefs of server cards that hold no contact

    bool ChangesBook() const
    {
        return !addLocal.empty() || !updateLocal.empty() || !removeLocal.empty() || !setItems.empty() ||
               !forgetItems.empty();
    }
};

// The card the sync writes for a contact (vCard 4.0 with its UID), and the contact read back
// from a server's card (nullopt when it holds none).
std::string SyncVcardOf(const Contact& contact);
std::optional<Contact> ContactOfSyncVcard(std::string_view vcard);

// Gives a new UID to each contact without one and to each after the first with the same UID;
// returns the contacts changed, to be stored before anything is uploaded.
std::vector<Contact> AssignSyncUids(std::vector<Contact>& contacts);

// The hrefs of the server's cards the plan must read: new ones and changed ones.
std::vector<std::string> HrefsToRead(const std::vector<SyncItem>& items, const std::vector<RemoteCard>& remote);

// contacts must all have their UIDs (AssignSyncUids); remote is every card on the server.
SyncPlan PlanSync(const std::vector<Contact>& contacts, const std::vector<SyncItem>& items,
                  const std::vector<RemoteCard>& remote);
