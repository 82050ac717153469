#pragma once
// The few process-wide values that several windows share: the application's settings (kept in the
// profile), the sender data, the display depth, and the card window activated last.

#include "model/SenderData.h"

class ActiveCard;

inline int g_nDisplayBits = 32;  // bits per pixel of the display
inline int g_bImageBrowserAtStart = 1;  // open an image browser at start-up
inline int g_bTextBrowserAtStart = 1;  // open a text browser at start-up
inline int g_nPrintMode = 0;  // 0 standard print mode, 1 image-conversion print mode
inline int g_nPrintHosei = 0;  // carried from the profile and back
inline int g_bAutoFit = 1;  // shrink a picture larger than the card area to fit
inline int g_bPackPhotos = 0;  // Save As offers to carry the photos in the card
inline SenderData g_SenderData;  // postal code, address, name, family names, telephone

// The card window activated last, or null. Shared because the browsers and the sender dialog are
// windows of their own that act on whichever card the user last worked on; they reach it only
// through the narrow ActiveCard interface.
inline ActiveCard* g_pActiveEditView = nullptr;
