#pragma once
// The live items of a card by slot, as the printing and the export walk them: pictures, texts
// and sender items, each slot empty or holding its object.

#include <array>
#include <memory>

#include "model/CClipDIB2.h"
#include "model/CHagiroDoc.h"
#include "text/CClptext.h"

using PictureSlots = std::array<std::unique_ptr<CClipDIB2>, kPictureSlotCount>;
using TextSlots = std::array<std::unique_ptr<CClptext>, kTextSlotCount>;
using SenderSlots = std::array<std::unique_ptr<CClptext>, kSenderItemCount>;

struct CardItemSlots {
    PictureSlots& pictures;
    TextSlots& texts;
    SenderSlots& senders;
};

// nFrameStyle of a text printed or exported without its selection frame.
inline constexpr int kTextFrameHidden = 255;
