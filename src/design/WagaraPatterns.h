#pragma once
// The 和柄 patterns as geometry: for each, one rectangular period (the tile) holding the shapes
// whose copies, laid side by side, make the pattern without a seam. A shape may reach past its
// tile; its neighbours' copies then carry it on. Everything in millimetres, before the pattern's
// turn; the ground (colour 0) under the shapes is left to the painter.

#include <vector>

#include "design/DesignPath.h"
#include "design/WagaraLook.h"

enum class DesignLineEnds { Flat, Square, Round };

struct DesignShapeStyle {
    bool fill = true;  // filled outline, or a line along it
    int colour = 1;  // index into the look's colours; a missing accent (2) falls back to 1
    double widthMm = 0;  // of a line
    double opacity = 1;  // 0 .. 1
    DesignLineEnds ends = DesignLineEnds::Flat;
    friend bool operator==(const DesignShapeStyle&, const DesignShapeStyle&) = default;
};

struct DesignShape {
    DesignPath path;
    DesignShapeStyle style;
    int layer = 0;  // with stacked tiles, shapes of lower rows lie over those above (higher layers later)
};

struct WagaraTile {
    double widthMm = 0;
    double heightMm = 0;
    double reachMm = 0;  // how far any shape may stand out of the tile
    bool stacked = false;  // shapes overlap by rows: drawn by row, then by layer
    int layersPerTile = 1;
    std::vector<DesignShape> shapes;
};

WagaraTile WagaraTileOf(const WagaraLook& look);

// The tile makers, in the files of their family.
WagaraTile SeigaihaTile(const WagaraLook& look);
WagaraTile ShippoTile(const WagaraLook& look);
WagaraTile SakuraTile(const WagaraLook& look);
WagaraTile UmeTile(const WagaraLook& look);
WagaraTile ZuiunTile(const WagaraLook& look);
WagaraTile AsanohaTile(const WagaraLook& look);
WagaraTile AsanohaIroTile(const WagaraLook& look);
WagaraTile AsanohaHoshiTile(const WagaraLook& look);
WagaraTile IchimatsuTile(const WagaraLook& look);
WagaraTile KikkoTile(const WagaraLook& look);
WagaraTile UrokoTile(const WagaraLook& look);
WagaraTile YagasuriTile(const WagaraLook& look);
WagaraTile KagomeTile(const WagaraLook& look);
WagaraTile HishiTile(const WagaraLook& look);
WagaraTile MatsukawabishiTile(const WagaraLook& look);
WagaraTile AjiroTile(const WagaraLook& look);
WagaraTile RaimonTile(const WagaraLook& look);
WagaraTile KinpakuTile(const WagaraLook& look);
WagaraTile WashiTile(const WagaraLook& look);

// The pieces the tile makers share.
DesignShape FillShape(DesignPath path, int colour, double opacity = 1, int layer = 0);
DesignShape LineShape(DesignPath path, int colour, double widthMm, DesignLineEnds ends = DesignLineEnds::Flat,
                      int layer = 0);
// The segments, within the rectangle from (x0, y0) to (x1, y1), of the lines whose normal points
// at normalDeg and that lie offset + k * spacing from the origin along it, for every whole k.
void AddLineFamily(DesignPath& path, double normalDeg, double spacing, double offset, PointMm low, PointMm high);
