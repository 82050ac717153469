#pragma once
// The empty ".psb" document type: it stores nothing, so opening and saving read and write nothing.

#include "platform/Document.h"

class CPdoc : public Document {
public:
    using Document::Document;
};
