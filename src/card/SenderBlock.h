#pragma once
// The ten sender items of a card (postal code, address, name, family names 1 to 6, telephone):
// the commands that show and hide them, and the registered text each item is made from.

#include <array>
#include <string>

#include "model/SenderData.h"
#include "platform/CommandIds.h"

// The command that shows or hides a sender item; its texts are in the menus and the command table.
struct SenderCommand {
    int commandId;
};

// Indexed by sender item.
inline constexpr std::array<SenderCommand, 10> kSenderCommands{{
    {ID_SENDER_POSTAL},
    {ID_SENDER_ADDRESS},
    {ID_SENDER_NAME},
    {ID_SENDER_FAMILY1},
    {ID_SENDER_FAMILY2},
    {ID_SENDER_FAMILY3},
    {ID_SENDER_FAMILY4},
    {ID_SENDER_FAMILY5},
    {ID_SENDER_FAMILY6},
    {ID_SENDER_PHONE},
}};

inline constexpr const char* kMsgSenderNotRegistered = "あなたの住所、氏名の登録をして下さい！！";

// An item's text is handled in a 100-byte buffer when it is placed or refreshed.
constexpr size_t kSenderTextBuffer = 100;
// The text longer than 99 bytes is cut there, never inside a two-byte character.
std::string SenderBufferText(const std::string& text);

// The registered datum of item k (0..9), Shift-JIS.
const std::string& SenderDatum(const SenderData& sender, int item);
