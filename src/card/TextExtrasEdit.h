#pragma once
// The further styles (outline, 縦中横, wrap width) of the texts and sender items changed on an
// open card: the card's text styles block and the live text block together, so that an undo step
// (a copy of the card) takes both back.

#include <QString>

#include "model/TextExtras.h"

class CardSession;
class CardItems;
class CClptext;

// What the Edit menu calls a change of a text's further styles.
inline constexpr const char* kUndoTextExtras = "文字の飾り";

// A text of the card or a sender item (差出人): both take the same styles.
enum class TextItemKind { Text, Sender };
struct TextItem {
    TextItemKind kind = TextItemKind::Text;
    int index = 0;  // the text slot or the sender item

    bool operator==(const TextItem&) const = default;
};

// The live block of the item; null when it is out of range or not on the card.
CClptext* TextBlockOf(const CardItems& items, TextItem item);
// The item is on the card (a present text, a shown sender item) with its live block.
bool TextItemShown(const CHagiroDoc& card, const CardItems& items, TextItem item);

// The item takes extras in the card and in its live block (inside an edit being recorded).
void GiveTextExtras(CHagiroDoc& card, CardItems& items, TextItem item, const TextExtras& extras);
// The item takes extras as one undo step named name; nothing when it is not on the card.
void RecordTextExtras(CardSession& session, TextItem item, const TextExtras& extras,
                      const QString& name = QString::fromUtf8(kUndoTextExtras));

// A text just made in slot starts with the styles of a new text (縦中横 on); a copy takes its
// source's. Called inside the edit that makes it.
void StartNewText(CHagiroDoc& card, CardItems& items, int slot);
void CopyTextExtras(CHagiroDoc& card, CardItems& items, int from, int to);
