#pragma once
// The window of an empty ".psb" document; it adds nothing to a document window.

#include "platform/ChildFrame.h"

class CPchildFrame : public ChildFrame {
public:
    using ChildFrame::ChildFrame;
};
