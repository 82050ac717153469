#pragma once
// A card read from its file and rebuilt as a card window rebuilds it: text blocks and sender
// items from the records, every picture read again from its file, the recorded edits replayed.
// The boxes the window would show go to standard error instead.

#include <QRect>

#include <string>

#include "card/CardItems.h"
#include "model/CHagiroDoc.h"
#include "output/CardItemSlots.h"
#include "platform/MessageService.h"

// Writes each box's text to standard error as "hagiro-cli: <text>" and answers No to questions.
class StderrMessageService final : public MessageService {
public:
    StderrMessageService() { Install(this); }
    ~StderrMessageService() override { Install(nullptr); }
    StderrMessageService(const StderrMessageService&) = delete;
    StderrMessageService& operator=(const StderrMessageService&) = delete;

    MsgResult Show(const MessageBoxRequest& request, QWidget* parent) override;
    void Beep(BeepKind) override {}
};

struct BatchCard {
    CHagiroDoc card;
    CardItems items;
    QRect rcCard;  // the card area, as the window keeps it

    CardItemSlots Slots() { return {items.m_pImage, items.m_pText, items.m_pSender}; }
};

// Reads the card file; false, with the reason in error, when it cannot be read completely. A card
// read whole that may not be a card file is read all the same, after a warning on standard error.
bool ReadBatchCardFile(const std::string& path, CHagiroDoc& card, std::string& error);

// False, with the reason in error, when the card file cannot be read completely. A picture that
// cannot be read again leaves its slot empty after its message, as in the window.
bool BuildBatchCard(const std::string& path, BatchCard& out, std::string& error);

// After an export: names on standard error the pictures the card was written without.
void ReportMissingPictures(const BatchCard& batch);
