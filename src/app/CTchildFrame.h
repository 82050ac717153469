#pragma once
// The window of the text browser; it adds nothing to a document window.

#include "platform/ChildFrame.h"

class CTchildFrame : public ChildFrame {
public:
    using ChildFrame::ChildFrame;
};
