#pragma once
// What one sync did, or why it stopped: the network's and the book's outcome and the counts.

#include <cstddef>

#include "address/StoreStatus.h"
#include "carddav/CardDavClient.h"

struct SyncCounts {
    size_t addedHere = 0;
    size_t changedHere = 0;
    size_t removedHere = 0;
    size_t uploaded = 0;
    size_t deletedThere = 0;
    size_t conflicts = 0;
    size_t retryLater = 0;  // changed on the server during this sync: taken up by the next one
};

struct SyncReport {
    DavResult network;
    StoreStatus store;
    bool cancelled = false;
    SyncCounts counts;

    bool Ok() const { return network.Ok() && store.Ok() && !cancelled; }
};
