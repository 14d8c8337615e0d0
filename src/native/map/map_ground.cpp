/*
 * Turns the terrain of the plan into quads and paints those of the area in view. Each cell is read
 * together with its eight neighbours, which tells for a place in it how far it belongs to a kind
 * of terrain; this gives the colours of a coarse land mesh and the depths of a finer water mesh.
 * Both are made when the cell first comes into view and are kept by cell, for the map and a rim
 * one cell wide around it. The background goes down first, then the land, then the water.
 */
#include "native/map/map_ground.h"

#include <algorithm>

#include "engine/gfx/color_mix.h"
#include "engine/gfx/pictures.h"
#include "native/cell_noise.h"

namespace qelt {
namespace {

constexpr int kSteps = 12;  // places in a cell are counted in these
// Both have to divide kSteps, so that the last corners of one cell are the first of the next. 12 /
// 4 gives 3 by 3 squares of land, 12 / 2 gives 6 by 6 of water.
constexpr int kLandStride = 4, kWaterStride = 2;
// It must stay below 0.5. With noise from 0 to 1, a place in cover() then lies between 0.14 and
// 1.86, and the cells read from there stay within the 3 by 3 that are kept.
constexpr float kMostMeander = 0.36F;  // how far a border strays from the cells' own, in cells
constexpr std::size_t kMostPatches = 1500;

enum Seed : std::uint32_t { MeanderX = 1, MeanderY, Lushness, Patchiness, Dryness };

struct LandColors {
    Color dark, light, dry, forest, rock, site;
};

// By season.
constexpr LandColors kLands[]{
    {Color::hex(0x5f8c46), Color::hex(0x8bb257), Color::hex(0xb9b46c), Color::hex(0x3f6a3a), Color::hex(0x94906f),
     Color::hex(0xab9c74)},
    {Color::hex(0x808a42), Color::hex(0xb3ab55), Color::hex(0xc79a54), Color::hex(0x7a5f30), Color::hex(0x94836b),
     Color::hex(0xab9170)},
    {Color::hex(0xc3d3e2), Color::hex(0xf4f8fc), Color::hex(0xc4cfc0), Color::hex(0x9db6bd), Color::hex(0xaab3bf),
     Color::hex(0xbfb9ae)},
};

// From the land outwards, by how much of the surroundings is water.
struct Depth {
    float level;
    Color color;
};
// The levels rise, and two bands share the colour where they meet. The last level is above 1
// because addWater skips a triangle whose least level reaches the end of the band: with 1.00, open
// water, where the level is 1, would not be painted.
constexpr Depth kDepths[]{
    {0.28F, Color::hex(0xd9c88e, 0)}, {0.40F, Color::hex(0xd9c88e)}, {0.50F, Color::hex(0xc2b07c)},
    {0.52F, Color::hex(0xe6f6f4)},    {0.57F, Color::hex(0x6fc3cf)}, {0.85F, Color::hex(0x3f93be)},
    {1.01F, Color::hex(0x3179ac)},
};

// A cell among its eight neighbours. What it gives for a place on its edge, the neighbour gives too.
class Surroundings {
public:
    Surroundings(const MapPlan& plan, CellXY at) : _plan(plan), _at(at) {
        for (int i = 0; i < 9; ++i) {
            const CellXY near = at + CellXY{i % 3 - 1, i / 3 - 1};
            const Terrain terrain = isOnMap(near, plan.width) ? plan.terrainAt(near) : Terrain::Lake;
            const bool ofDistrict = terrain == Terrain::StrongSpace || terrain == Terrain::Tower;
            _terrain[i] = ofDistrict ? Terrain::Stronghold : terrain;
        }
    }

    bool has(Terrain kind) const { return std::ranges::find(_terrain, kind) != _terrain.end(); }

    Vec2 point(CellXY step) const {
        return _plan.pointAt(float(_at.x * kSteps + step.x) / kSteps, float(_at.y * kSteps + step.y) / kSteps);
    }

    // 1 amid that kind of terrain, falling to 0 across its border.
    float cover(Terrain kind, CellXY step) const {
        // Counted from the centre of the neighbour before, so whole numbers are centres of cells.
        // Without noise, step 6 gives 1, the cell's own centre, and step 0 gives 0.5, half way
        // between the two, where both weigh the same.
        const auto meander = [&](int along, Seed seed) {
            return 0.5F + float(along) / kSteps + (noise(step, 10, seed) * 2 - 1) * kMostMeander;
        };
        const float x = meander(step.x, MeanderX), y = meander(step.y, MeanderY);
        const auto is = [&](int right, int down) {
            return float(_terrain[int(x) + right + (int(y) + down) * 3] == kind);
        };
        const auto eased = [](float at) {
            const float t = at - std::floor(at);
            return t * t * (3 - 2 * t);
        };
        return std::lerp(std::lerp(is(0, 0), is(1, 0), eased(x)), std::lerp(is(0, 1), is(1, 1), eased(x)), eased(y));
    }

    Color landColor(CellXY step) const {
        const LandColors& colors = kLands[int(_plan.season)];
        Color color =
            mix(colors.dark, colors.light, noise(step, 28, Lushness) * 0.65F + noise(step, 8, Patchiness) * 0.35F);
        color = mix(color, colors.dry, (noise(step, 44, Dryness) + noise(step, 8, Dryness) * 0.3F - 0.8F) * 2);
        color = mix(color, colors.forest, cover(Terrain::Forest, step) * 0.8F);
        color = mix(color, colors.rock, cover(Terrain::Mountain, step) * 1.1F);
        return mix(color, colors.site, cover(Terrain::Stronghold, step) * 1.6F);
    }

private:
    // The shore begins a cell outside the map, and noise takes no negative place.
    float noise(CellXY step, int span, Seed seed) const {
        // A place on a shared edge gives the same number from both cells, or colours and borders
        // would break there: step 12 of cell 3 is 4 * 12 + 12 = 60, and step 0 of cell 4 is 5 * 12
        // = 60.
        return float(cellNoise(CellXY{(_at.x + 1) * kSteps, (_at.y + 1) * kSteps} + step, span, seed)) / kNoiseRange;
    }

    const MapPlan& _plan;
    CellXY _at;
    std::array<Terrain, 9> _terrain{};
};

// The corners of each square that the cell is cut into.
template <class Visit>
void forSquares(int stride, Visit visit) {
    for (int y = 0; y < kSteps; y += stride) {
        for (int x = 0; x < kSteps; x += stride) {
            visit(std::array<CellXY, 4>{{{x, y}, {x + stride, y}, {x + stride, y + stride}, {x, y + stride}}});
        }
    }
}

// The grain is mirrored from cell to cell, which hides its seams.
std::vector<Quad> landMesh(const Surroundings& cell, CellXY at, const Rect& grain) {
    const auto across = [](int step, int index) {
        constexpr float kInset = 0.01F;
        // An even cell runs from 0.01 to 0.99 and an odd one from 0.99 to 0.01, so both read the
        // same grain at their common edge. The inset keeps them off the rim of the picture.
        return std::lerp(kInset, 1 - kInset, float(index % 2 == 0 ? step : kSteps - step) / kSteps);
    };
    std::vector<Quad> mesh;
    forSquares(kLandStride, [&](const auto& corners) {
        std::ranges::transform(corners, mesh.emplace_back().begin(), [&](CellXY step) {
            const Vec2 uv{grain.x + grain.width * across(step.x, at.x), grain.y + grain.height * across(step.y, at.y)};
            return Vertex{cell.point(step), cell.landColor(step), uv};
        });
    });
    return mesh;
}

struct Sounding {
    Vec2 point;
    float level = 0;
};
using Outline = std::vector<Sounding>;

// The part that is deeper than `level` (`side` 1) or shallower (`side` -1).
Outline cut(const Outline& outline, float level, float side) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Sounding &a = outline[i], &b = outline[(i + 1) % outline.size()];
        if ((a.level - level) * side >= 0) kept.push_back(a);
        if ((a.level - level) * (b.level - level) >= 0) continue;
        // The new point is reckoned from the lower end whichever way the edge is walked, so two
        // triangles that share the edge get the same point and no gap opens. Ends at 0.3 and 0.5,
        // cut at 0.4, give the point half way.
        const auto [low, high] = a.level < b.level ? std::tie(a, b) : std::tie(b, a);
        kept.push_back(
            {low.point + (high.point - low.point) * ((level - low.level) / (high.level - low.level)), level});
    }
    return kept;
}

// Cutting along the depth lines keeps a shore crisp however coarse the mesh is.
void addWater(std::vector<Quad>& mesh, const Outline& triangle) {
    const auto [least, most] = std::minmax({triangle[0].level, triangle[1].level, triangle[2].level});
    for (std::size_t band = 1; band < std::size(kDepths); ++band) {
        const Depth &from = kDepths[band - 1], &to = kDepths[band];
        if (most <= from.level || least >= to.level) continue;
        const Outline piece = cut(cut(triangle, from.level, 1), to.level, -1);
        const auto corner = [&](std::size_t i) {
            const Sounding& at = piece[std::min(i, piece.size() - 1)];
            return Vertex{at.point, mix(from.color, to.color, (at.level - from.level) / (to.level - from.level)), {}};
        };
        // A triangle cut twice has up to five corners and is painted as a fan of quads. Five give
        // 0 1 2 3 and 0 3 4 4, where corner() repeats the last; three give 0 1 2 2; fewer give
        // none.
        for (std::size_t i = 1; i + 1 < piece.size(); i += 2) {
            mesh.push_back({corner(0), corner(i), corner(i + 1), corner(i + 2)});
        }
    }
}

std::vector<Quad> waterMesh(const Surroundings& cell) {
    std::vector<Quad> mesh;
    if (!cell.has(Terrain::Lake)) return mesh;
    forSquares(kWaterStride, [&](const auto& corners) {
        std::array<Sounding, 4> at;
        std::ranges::transform(corners, at.begin(), [&](CellXY step) {
            return Sounding{cell.point(step), cell.cover(Terrain::Lake, step)};
        });
        addWater(mesh, {at[0], at[1], at[2]});
        addWater(mesh, {at[0], at[2], at[3]});
    });
    return mesh;
}

}  // namespace

MapGround::MapGround(const MapPlan& plan) : _plan(plan), _grain(pictures().get("world/grain.png")) {}

void MapGround::setBackground(Frame picture, Size tile) {
    _background = std::move(picture);
    _backgroundTile = tile;
}

void MapGround::draw(DrawList& list, const Rect& area) {
    // This has to come before the cells are gathered, since _inView points into the patches until
    // the drawing ends. Adding patches on the way leaves those pointers good, as an unordered_map
    // does not move its elements.
    if (_patches.size() > kMostPatches) _patches.clear();
    _inView.clear();
    bool seaInView = false;
    _plan.forCellsIn(area, [&](CellXY at) {
        if (isOnMap(at + CellXY{1, 1}, _plan.width + 2)) {
            _inView.push_back(&patchOf(at));
        } else {
            seaInView = true;
        }
    });
    if (seaInView && _background) drawBackground(list, area);
    for (const Patch* patch : _inView) {
        for (const Quad& quad : patch->land) list.quad(_grain.texture(), quad);
    }
    for (const Patch* patch : _inView) {
        for (const Quad& quad : patch->water) list.quad(nullptr, quad);
    }
}

const MapGround::Patch& MapGround::patchOf(CellXY at) {
    // Cells of the rim can have -1 as a coordinate, so ids are counted in a grid shifted by one. A
    // patch keeps the terrain and the season that the plan had when it was made.
    const auto [entry, isNew] = _patches.try_emplace(cellId(at + CellXY{1, 1}, _plan.width + 2));
    if (isNew) {
        const Surroundings cell(_plan, at);
        entry->second = {landMesh(cell, at, _grain.uv()), waterMesh(cell)};
    }
    return entry->second;
}

void MapGround::drawBackground(DrawList& list, const Rect& area) const {
    const auto [width, height] = _backgroundTile;
    const Frame inner = _background.part({1, 1, _background.size().width - 2, _background.size().height - 2});
    // Tiles start at whole multiples of their size, so the picture stays put while the view moves.
    // With a width of 200, a view from 450 starts at 400 and one from -50 at -200.
    for (float y = std::floor(area.y / height) * height; y < area.top(); y += height) {
        for (float x = std::floor(area.x / width) * width; x < area.right(); x += width) {
            list.picture(inner, {x, y, width, height});
        }
    }
}

}  // namespace qelt
