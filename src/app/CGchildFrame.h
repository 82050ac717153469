#pragma once
// The window of the image browser; it adds nothing to a document window.

#include "platform/ChildFrame.h"

class CGchildFrame : public ChildFrame {
public:
    using ChildFrame::ChildFrame;
};
