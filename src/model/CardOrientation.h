#pragma once
// Which way up a card is. The card file keeps it as a number (CARD_VERTICAL, CARD_HORIZONTAL in
// CHagiroDoc.h), where any other number counts as horizontal.

enum class CardOrientation { Vertical, Horizontal };
