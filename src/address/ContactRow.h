#pragma once
// A contact's own columns as the store selects them (joint names, groups and history are read
// from their tables separately).

#include "address/Contact.h"
#include "address/SqlStatement.h"

// The column list to select, in the order ContactFromRow reads them.
extern const char* const kContactColumns;

Contact ContactFromRow(const SqlStatement& row);
