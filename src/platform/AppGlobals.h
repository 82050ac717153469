#pragma once
// The few process-wide values that several windows share: the application's settings (kept in the
// profile), the sender data, the display depth, and the hand-off from the browsers to the card
// window activated last.

#include "model/SenderData.h"

#include <string>

class View;

inline int g_nNewCardKind = 0;          // 0 read the file, 1 new vertical card, 2 new horizontal card
inline int g_nDisplayBits = 32;         // bits per pixel of the display
inline int g_bImageBrowserAtStart = 1;  // open an image browser at start-up
inline int g_bTextBrowserAtStart = 1;   // open a text browser at start-up
inline int g_nPrintMode = 0;            // 0 standard print mode, 1 image-conversion print mode
inline int g_nPrintHosei = 0;           // carried from the profile and back
inline int g_bAutoFit = 1;              // shrink a picture larger than the card area to fit
inline SenderData g_SenderData;         // postal code, address, name, family names, telephone

// The card view activated last, or null; the browsers and the sender dialog send it commands.
inline View* g_pActiveEditView = nullptr;
// What the browsers hand the card view (Shift-JIS, at most 299 bytes each).
constexpr size_t kHandOffSize = 300;
inline std::string g_szPicturePath;
inline std::string g_szTextPath;
inline std::string g_szPhraseText;
