#pragma once
// The texts' further styles (outline, 縦中横, wrap width) changed on an open card: the card's
// text styles block and the live text block together, so that an undo step (a copy of the card)
// takes both back.

#include <QString>

#include "model/TextExtras.h"

class CardSession;
class CardItems;

// What the Edit menu calls a change of a text's further styles.
inline constexpr const char* kUndoTextExtras = "文字の飾り";

// The text of slot takes extras as one undo step named name; nothing when the slot holds no text.
void RecordTextExtras(CardSession& session, int slot, const TextExtras& extras,
                      const QString& name = QString::fromUtf8(kUndoTextExtras));

// A text just made in slot starts with the styles of a new text (縦中横 on); a copy takes its
// source's. Called inside the edit that makes it.
void StartNewText(CHagiroDoc& card, CardItems& items, int slot);
void CopyTextExtras(CHagiroDoc& card, CardItems& items, int from, int to);
