#pragma once
// Colour operations: each returns a changed copy of the picture (same size and depth) or null
// when the copy cannot be made; the argument is left as it is. True-colour pictures change
// every pixel (row padding untouched); palette pictures change only their 256 table entries
// (the reserved byte untouched) and keep their indices; any other block comes back unchanged.

#include "imaging/DibBlock.h"

DibBlock DibGrayscale(const DibBlock& block);
// percent: 100 leaves the picture as it is, 0 makes it black; channels saturate at 255.
DibBlock DibBrightness(const DibBlock& block, int percent);
// percent: distance of each channel from 128 scaled; 0 gives uniform 128.
DibBlock DibContrast(const DibBlock& block, int percent);
DibBlock DibInvert(const DibBlock& block);
// hue: 0 to 255 on a six-segment wheel (0 red, 85 green, 170 blue); clamped to that range.
DibBlock DibColorize(const DibBlock& block, int hue);
DibBlock DibSepia(const DibBlock& block);
DibBlock DibGold(const DibBlock& block);
DibBlock DibCopper(const DibBlock& block);
// R' = B, G' = R, B' = G: three applications restore the picture.
DibBlock DibShiftRGB(const DibBlock& block);

// The channel factors the colorize operation multiplies brightness by.
struct ColorizeFactors {
    double red = 0;
    double green = 0;
    double blue = 0;
};
ColorizeFactors DibColorizeFactors(int hue);
