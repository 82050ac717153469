#pragma once
// Adopts a clip file as a clip's picture. CLP1: the mask shows what lies inside the outline
// (non-zero winding rule), kind 5. CLP2: the file's own mask, the file's kind. Both apply the
// whole colour-mode rule and neither widens the picture.

#include <cstdint>
#include <span>
#include <string>

#include "codecs/LoadedPicture.h"

// 1 when out holds picture, mask and palettes; 0 (out left empty) otherwise.
int LoadClip1(const std::string& path, int nColorMode, LoadedPicture& out);
int LoadClip1Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out);
int LoadClip2(const std::string& path, int nColorMode, LoadedPicture& out);
int LoadClip2Bytes(std::span<const uint8_t> file, int nColorMode, LoadedPicture& out);

// Probes the file and uses the reader its kind calls for: kind 5 CLP2, other kinds up to 11
// CLP1, higher kinds (and files that cannot be probed) refused. kind receives the probe result.
int LoadClip(const std::string& path, int nColorMode, LoadedPicture& out, int& kind);
