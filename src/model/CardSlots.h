#pragma once
// The slots of a card: how many pictures, texts and sender items it holds, the states a picture
// slot is in, and the arrays the records keep per slot.

#include <array>

constexpr int kPictureSlotCount = 20;
constexpr int kTextSlotCount = 20;
constexpr int kSenderItemCount = 10;
// The picture and text arrays have one slot more than is ever used; it keeps its constructor value.
constexpr int kSlotArraySize = 21;

template <typename T>
using CardSlots = std::array<T, kSlotArraySize>;

// Picture slot states.
constexpr int IMG_EMPTY = 0;
constexpr int IMG_PRESENT = 1;  // the view holds and draws a built picture
// Older programs could store these two passing states of a picture being built; read as present.
constexpr int IMG_RELOADED = 77;
constexpr int IMG_COPIED = 777;
