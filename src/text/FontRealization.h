#pragma once
// Turns the LOGFONT a card keeps into a QFont: the Windows faces map to the installed IPA fonts,
// a positive height is the cell height in pixels, weight 0 is normal, and a non-zero width
// stretches the font against its natural average character width. The escapement is not part of
// a QFont: the painters turn the block themselves.

#include <QFont>
#include <QString>

#include "model/LogFont.h"

// Smoothed glyphs for the screen and the printer; aliased glyphs where every pixel must be
// either ink or background (the text-to-bitmap conversion).
enum class GlyphEdges { Smooth, Aliased };

// The installed family that stands in for a face name (its vertical '@' prefix removed).
// Faces without a stand-in are returned as given.
QString InstalledFamilyFor(const QString& face);

// The face name in Unicode, read from the record's Shift-JIS bytes.
QString FaceNameOf(const LOGFONT& lf);

QFont RealizeFont(const LOGFONT& lf, GlyphEdges edges = GlyphEdges::Smooth);

// Pixel size used for a record's height: the cell height when positive, the character height
// when negative, and the new-card default when 0.
int FontPixelSize(int32_t lfHeight);
