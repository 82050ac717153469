#pragma once
// What the other windows may ask of a card window: the browsers hand it a picture, a text file or
// a phrase, the sender dialog has it show the sender data just registered. Paths and texts are
// Shift-JIS bytes, as the card keeps them.

#include <string>

class ActiveCard {
public:
    virtual ~ActiveCard() = default;

    // The picture file placed in the lowest free picture slot.
    virtual void ImportPicture(const std::string& path) = 0;
    // The text file read into the lowest free text slot.
    virtual void ImportTextFile(const std::string& path) = 0;
    // The phrase placed in the lowest free text slot.
    virtual void ImportText(const std::string& text) = 0;
    // The sender items written again from the registered sender data.
    virtual void RefreshSender() = 0;
};
