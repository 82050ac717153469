#pragma once
// A contact changed on two sides since the last sync, merged field by field against the
// version both sides last agreed on: a field changed on one side only takes that side's value;
// a field changed on both sides to different values is a conflict.

#include <string>
#include <vector>

#include "address/Contact.h"

struct SyncMergeResult {
    Contact merged;  // local's id; local's values where there is a conflict
    std::vector<std::string> conflicting;  // the fields changed differently on both sides

    bool Conflict() const { return !conflicting.empty(); }
};

SyncMergeResult MergeSyncChanges(const Contact& base, const Contact& local, const Contact& remote);
