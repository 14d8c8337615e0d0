/*
 * Turns the text fields of a tutorial step into screen positions and builds the frame round its
 * hole. Numbers separated by bars are parsed once in `numbers`, and `place` and `pointOf` take
 * only the items that could be read. A hole anchored on the map goes another way: `plotPoint`
 * gives a map point, and `holeAt` sizes and moves the hole round that point's place on screen.
 * `boxPieces` then covers the outline with four corners and runs of edge pieces. Nothing is kept
 * between calls.
 */
#include "state/rules/guide_steps.h"

#include <algorithm>
#include <cmath>

namespace qelt::guide_steps {
namespace {

constexpr float kCorner = 70;
constexpr float kHalfCorner = 35;
constexpr float kEdgeRun = 40;
constexpr float kRaise = 90;
constexpr int kFixedPlot = 301;
constexpr Vec2 kFixedPlotPoint{2000, 900};

// An item that is not a number keeps its place as an empty entry, so "10||5" gives 10, nothing, 5.
// Empty text gives one empty entry, never an empty list.
std::vector<std::optional<float>> numbers(const std::string& text) {
    std::vector<std::optional<float>> items;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = text.find('|', from);
        const std::string item = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        try {
            std::size_t used = 0;
            const float value = std::stof(item, &used);
            items.push_back(used > 0 ? std::optional(value) : std::nullopt);
        } catch (const std::exception&) {
            items.emplace_back();
        }
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return items;
}

Rect rectOf(const std::string& text) {
    const auto items = numbers(text);
    if (items.size() < 4 || !items[0] || !items[1] || !items[2] || !items[3]) return kNoRect;
    return {*items[0], *items[1], *items[2], *items[3]};
}

// The pieces along one edge, from its start; `across` is the edge's line.
void addRun(std::vector<BoxPiece>& pieces, const std::string& family, float start, float length, float across,
            bool horizontal) {
    // The corner pieces at both ends are centred on the hole's corners and reach 35 into the edge
    // each, so the run between them is 70 shorter than the edge.
    const float run = length - kCorner;
    if (run <= 0) return;
    const int count = int(std::floor(run / kEdgeRun)) + 1;
    for (int i = 1; i <= count; ++i) {
        // The last piece shows what remains: an edge of 170 has a run of 100, shown as 40, 40 and
        // 20. A run of exactly 80 leaves 0 for its third piece, which is skipped.
        const float shown = i < count ? kEdgeRun : run - float(count - 1) * kEdgeRun;
        if (shown <= 0) continue;
        const float along = start + kHalfCorner + float(i - 1) * kEdgeRun + kEdgeRun / 2;
        if (horizontal) {
            pieces.push_back({family, {along, across}, {kEdgeRun, kCorner}, {0, 0, shown, kCorner}});
        } else {
            pieces.push_back({family, {across, along}, {kCorner, kEdgeRun}, {0, 0, kCorner, shown}});
        }
    }
}

}  // namespace

Placement place(const std::string& arrowPos, const std::string& clickRect, const std::string& infoRect, int datum,
                float screenHeight) {
    Placement placed;
    if (const auto items = numbers(arrowPos); items.size() == 3) {
        placed.arrowDir = items[2] ? int(*items[2]) : 0;
        if (items[0] && items[1]) placed.arrow = {*items[0], *items[1]};
    }
    placed.hole = rectOf(clickRect);
    placed.info = rectOf(infoRect);
    // Taken before the flip below, because the shift must keep y as the step wrote it.
    if (placed.hole != kNoRect) placed.shift = placed.hole.origin();
    // The defaults are flipped too: an arrow left at -1000 on a screen 640 high ends at 1640,
    // still off the screen.
    if (datum == 0 || datum == kBoxFromBottom) {
        placed.arrow.y = screenHeight - placed.arrow.y;
        placed.hole.y = screenHeight - placed.hole.y;
    }
    if (datum == 0 || datum == kBoxFromTop) placed.info.y = screenHeight - placed.info.y;
    return placed;
}

std::optional<Vec2> pointOf(const std::string& text) {
    const auto items = numbers(text);
    if (items.size() < 2 || !items[0] || !items[1]) return std::nullopt;
    return Vec2{*items[0], *items[1]};
}

Vec2 plotPoint(int pos, int x, int y, int mod, bool lifted) {
    if (pos == kFixedPlot) return kFixedPlotPoint;
    // Plots count y down from the map's top, so a y of 208 stands 2000 above the bottom of the
    // 2208 high map.
    const Vec2 corner{float(x), kCityMap.height - float(y)};
    switch (mod) {
        case 2: return corner + Vec2{127, lifted ? 83.5F : 63.5F};
        case 1: return corner + Vec2{324, 162};
        default: return corner + Vec2{225, 112.5F};
    }
}

Rect holeAt(Vec2 onScreen, Size size, float zoom, float s, bool raised, Vec2 shift) {
    const float width = size.width / s * zoom;
    const float height = size.height / s * zoom;
    Rect hole{onScreen.x - width / 2, onScreen.y - height / 2, width, height};
    if (raised) hole.y += kRaise / s * zoom;
    hole.x += shift.x / s * zoom;
    hole.y += shift.y / s * zoom;
    return hole;
}

Vec2 arrowOver(const Rect& hole) {
    return {hole.x + hole.width / 2 - 20, hole.y + hole.height + 50};
}

Vec2 centredOffset(Vec2 point, float zoom, float screenWidth, float mapAreaHeight) {
    // Zero keeps the left edge of the map from coming inside the screen, the other bound the right
    // edge. At zoom 1 on a screen 1000 wide, x 100 gives 400, held to 0, and x 4000 gives -3500,
    // held to -3096.
    const float x = std::max(std::min(screenWidth / 2 - point.x * zoom, 0.0F), screenWidth - kCityMap.width * zoom);
    const float y =
        std::max(std::min(mapAreaHeight / 2 - point.y * zoom, 0.0F), mapAreaHeight - kCityMap.height * zoom);
    return {x, y};
}

std::vector<BoxPiece> boxPieces(const Rect& hole) {
    std::vector<BoxPiece> pieces;
    const float bw = hole.width, bh = hole.height;
    if (bw <= 0 || bh <= 0) return pieces;
    Rect top{0, 0, kCorner, kCorner}, bottom{0, 0, kCorner, kCorner};
    // Corners on a side shorter than 70 would overlap, so each is cut where they meet. At a height
    // of 50 the top piece loses its lowest 10 and the bottom piece its highest 10, and both end at
    // mid-height.
    if (bh < kCorner) {
        const float d = std::floor(bh / 2);
        top = {0, kHalfCorner - d, kCorner, kHalfCorner + d};
        bottom = {0, 0, kCorner, kHalfCorner + bh - d};
    }
    Rect topRight = top, bottomRight = bottom;
    // In a narrow hole only the right pieces are cut, on their left side: at a width of 50 they
    // start 20 in, just where the left pieces end.
    if (bw < kCorner) {
        topRight.x = bottomRight.x = kCorner - bw;
        topRight.width = bottomRight.width = bw;
    }
    const Size corner{kCorner, kCorner};
    pieces.push_back({"zuoshang_", {hole.x, hole.top()}, corner, top});
    pieces.push_back({"zuoxia_", {hole.x, hole.y}, corner, bottom});
    pieces.push_back({"ys_", {hole.right(), hole.top()}, corner, topRight});
    pieces.push_back({"yx_", {hole.right(), hole.y}, corner, bottomRight});
    addRun(pieces, "zs_", hole.x, bw, hole.top(), true);
    addRun(pieces, "zx_", hole.x, bw, hole.y, true);
    addRun(pieces, "z_", hole.y, bh, hole.x, false);
    addRun(pieces, "y_", hole.y, bh, hole.right(), false);
    return pieces;
}

}  // namespace qelt::guide_steps
