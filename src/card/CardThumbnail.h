#pragma once
// A card drawn small for the template gallery: the card area as the window shows it in plain
// display (no frames), pictures read again from their files, scaled smoothly to fit a box.

#include <QImage>
#include <QSize>

class CHagiroDoc;

QImage CardThumbnail(const CHagiroDoc& card, const QSize& box);
