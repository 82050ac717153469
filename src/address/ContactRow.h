#pragma once
// A contact's own columns in the store, as the field table lists them (joint names, groups and
// history are read from their tables separately).

#include <string>

#include "address/Contact.h"
#include "address/ContactFields.h"
#include "address/SqlStatement.h"

// "id, <every field's column>": the columns to select, in the order ContactFromRow reads them.
const std::string& ContactColumns();

Contact ContactFromRow(const SqlStatement& row);

// The text the book keeps for the field: the honorific as its word ("" for none), else the text.
std::string StoredFieldText(const Contact& contact, const ContactFieldRow& field);
