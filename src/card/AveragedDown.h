#pragma once
// A clip's shown pixels shrunk smoothly: each target pixel is the mean of the shown pixels of
// its run of source pixels (hidden ones count as transparent), premultiplied. One pass over the
// source rows, without a full-size copy: a 12-megapixel photo shrunk for a page would otherwise
// first become a 48 MB image.

#include <QImage>
#include <QRect>
#include <QSize>

#include "card/ShownSources.h"

// The image, RGB32 when every pixel came out opaque (a painter copies it instead of blending),
// premultiplied ARGB otherwise; null when the target is empty or larger than the source on either
// side, or memory runs out.
QImage AveragedDown(const ShownSources& sources, const CClipDIB2& clip, const QRect& source, const QSize& target);
