// The world at the overview's scale: where its cells lie on the canvas, and the picture of its land.
#pragma once

#include <vector>

#include "engine/gfx/bitmap.h"
#include "native/cells.h"

namespace qelt {

struct OverviewSite {
    int id = 0;
    int cid = 0;
    bool hasRichLand = false;  // marked on the resource overlay
    bool isCapital = false;
};

class OverviewChart {
public:
    static constexpr Size kCanvas{2048, 1280};
    static constexpr Rect kLand{0, 70, 2048, 1140};  // the box of the world's diamond

    explicit OverviewChart(bool inRoom = false);

    Vec2 getMapPositon(int cid) const;
    int cellAt(Vec2 point) const;  // 0 outside the world
    std::vector<OverviewSite> sites() const;
    // A pixel for each cell, with cell (0, 0) at the top left.
    Bitmap paintLand() const;
    // The same, painted once for each kind of world, since the land never changes.
    const Bitmap& land() const;
    // Paints that land on a thread of its own, for a game that decodes its pictures ahead, so that the overview's first
    // opening needn't: `land` then waits for it.
    static void paintAhead(bool inRoom);

private:
    bool _inRoom;
    int _width;
};

}  // namespace qelt
