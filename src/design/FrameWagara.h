#pragma once
// A frame's border filled with a 和柄: the frame edit keeps the pattern as its WagaraKind's
// number plus one (0 is a border of the frame's colour), in its usual colours, its motif as large as the border is wide so that the border
// shows whole motifs on a small picture and on a 12-megapixel photo alike.

#include <cstdint>
#include <optional>

#include "design/WagaraKinds.h"

#include "imaging/DibBlock.h"

int FramePatternNumber(WagaraKind kind);
std::optional<WagaraKind> FramePatternKind(int number);

// Registers the drawing with the card's frames (FramePatterns); every caller may call it again.
void InstallFrameWagara();

// The fill itself (24 bits, width x height); null for a number no pattern has.
DibBlock FrameWagaraFill(int pattern, int32_t width, int32_t height, int32_t borderPixels);
