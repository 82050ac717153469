#pragma once
// The small pictures beside the dialogs' choices, drawn in code: watermark patterns, gradation
// directions and distributions, trapezoid sides and colour marks.

#include <QColor>
#include <QPixmap>

// 16 x 16: the watermark tile of a pattern number (0 to 5), black where the picture shows.
QPixmap WatermarkPatternPicture(int pattern);
// 16 x 16: an arrow to the right (0), down (1), down-right (2) or down-left (3).
QPixmap GradationDirectionPicture(int direction);
// 16 x 16: a rising ramp (0), a falling ramp (1), a peak in the middle (2) or a wave (3).
QPixmap GradationDistributionPicture(int distribution);
// 16 x 16: a trapezoid narrow at the top (1), bottom (2), left (3) or right (4).
QPixmap TrapezoidPicture(int side);
// A square of one colour with a dark border.
QPixmap ColourMark(const QColor& colour, int size);
