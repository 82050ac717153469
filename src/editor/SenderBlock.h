#pragma once
// The ten sender items of a card (postal code, address, name, family names 1 to 6, telephone):
// the commands that show and hide them, and the registered text each item is made from.

#include <array>
#include <string>

#include "model/SenderData.h"

struct SenderCommand {
    int commandId;
    const char* menuText;    // UTF-8
    const char* statusText;  // UTF-8
};

// Indexed by sender item.
inline constexpr std::array<SenderCommand, 10> kSenderCommands{{
    {32808, "郵便番号表示", "あなたの郵便番号の表示・非表示"},
    {32809, "住所", "あなたの住所の表示・非表示"},
    {32810, "氏名", "あなたの氏名の表示・非表示"},
    {32812, "家族１", "あなたの家族の表示・非表示"},
    {32813, "家族２", "あなたの家族の表示・非表示"},
    {32814, "家族３", "あなたの家族の表示・非表示"},
    {32815, "家族４", "あなたの家族の表示・非表示"},
    {32816, "家族５", "あなたの家族の表示・非表示"},
    {32811, "家族６", "あなたの家族の表示・非表示"},
    {32817, "電話番号", "あなたの電話番号の表示・非表示"},
}};

inline constexpr const char* kMsgSenderNotRegistered = "あなたの住所、氏名の登録をして下さい！！";

// An item's text is handled in a 100-byte buffer when it is placed or refreshed.
constexpr size_t kSenderTextBuffer = 100;
// The text longer than 99 bytes is cut there, never inside a two-byte character.
std::string SenderBufferText(const std::string& text);

// The registered datum of item k (0..9), Shift-JIS.
const std::string& SenderDatum(const SenderData& sender, int item);
