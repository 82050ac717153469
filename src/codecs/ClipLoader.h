#pragma once
// Adopts a clip file as a clip's picture. CLP1: the mask shows what lies inside the outline
// (non-zero winding rule), kind 5. CLP2: the file's own mask, the file's kind. Both apply the
// whole colour-mode rule and neither widens the picture.

#include <cstdint>
#include <span>
#include <string>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

// Success when out holds picture, mask and palettes; otherwise why not, out left empty.
PictureStatus LoadClip1(const std::string& path, int nColorMode, LoadedPicture& out);
PictureStatus LoadClip1Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out);
PictureStatus LoadClip2(const std::string& path, int nColorMode, LoadedPicture& out);
PictureStatus LoadClip2Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out);

// A clip file's kind word chooses its reader: 5 is read as CLP2, the other kinds below 12 as
// CLP1, higher kinds are refused.
constexpr int kClip2Kind = 5;
constexpr int kClipKindLimit = 12;

// Probes the file and uses the reader its kind calls for; kind receives the probe result (a
// kind word, or one of the probe failures, which all lie above the limit).
PictureStatus LoadClip(const std::string& path, int nColorMode, LoadedPicture& out, int& kind);
