#include "game/world/overview_chart.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>

#include "engine/gfx/color_mix.h"
#include "native/cell_noise.h"
#include "native/map/map_plan.h"
#include "state/rules/terrain.h"
#include "state/rules/world_sites.h"

namespace qelt {
namespace {

constexpr std::size_t kPlainRoomSites = 2;  // the first of a room have no rich land

constexpr Color kMeadow = Color::hex(0x6a9a4c), kPasture = Color::hex(0x9cbb62), kSteppe = Color::hex(0xc9bd7a);
constexpr Color kForest = Color::hex(0x35663a), kRock = Color::hex(0x8f8a78), kSunlitRock = Color::hex(0xe4e0d2);
constexpr Color kWater = Color::hex(0x4a94bd), kSand = Color::hex(0xdccb93);
constexpr std::uint32_t kLushnessSeed = 31, kDrynessSeed = 32;

// Blending is most of the work of painting the land, and the grass takes only so many shades.
const std::array<Color, kNoiseRange>& grassShades() {
    static const auto shades = [] {
        std::array<Color, kNoiseRange> each;
        for (int i = 0; i < kNoiseRange; ++i) each[std::size_t(i)] = mix(kMeadow, kPasture, float(i) / kNoiseRange);
        return each;
    }();
    return shades;
}

// How far the bare ground leans to the steppe, for each dryness.
float drynessShare(int dryness) {
    static const auto shares = [] {
        std::array<float, kNoiseRange> each;
        for (int i = 0; i < kNoiseRange; ++i) each[std::size_t(i)] = (float(i) / kNoiseRange - 0.55F) * 2.2F;
        return each;
    }();
    return shares[std::size_t(std::clamp(dryness, 0, kNoiseRange - 1))];
}

// The colour of the bare ground, from its lushness and its dryness: the grass blended towards the steppe as far as the
// dryness says. Each channel of the grass keeps within a narrow band, so every blend of the band is looked up, for each
// dryness, rather than worked out again for each cell.
class Ground {
public:
    Ground() {
        for (const Color shade : grassShades()) {
            _lowest = {std::min(_lowest.r, shade.r), std::min(_lowest.g, shade.g), std::min(_lowest.b, shade.b),
                       std::min(_lowest.a, shade.a)};
        }
        for (const Color shade : grassShades()) {
            _band = std::max({_band, shade.r - _lowest.r + 1, shade.g - _lowest.g + 1, shade.b - _lowest.b + 1,
                              shade.a - _lowest.a + 1});
        }
        const auto band = std::size_t(_band);
        _blends.resize(std::size_t(kNoiseRange) * 4 * band);
        const auto raised = [](std::uint8_t lowest, int step) { return std::uint8_t(std::min(lowest + step, 255)); };
        for (const Color shade : grassShades()) {
            _grassAt.push_back({std::size_t(shade.r - _lowest.r), band + std::size_t(shade.g - _lowest.g),
                                2 * band + std::size_t(shade.b - _lowest.b),
                                3 * band + std::size_t(shade.a - _lowest.a)});
        }
        for (int dryness = 0; dryness < kNoiseRange; ++dryness) {
            std::uint8_t* row = &_blends[std::size_t(dryness) * 4 * band];
            for (int step = 0; step < _band; ++step) {
                const Color from{raised(_lowest.r, step), raised(_lowest.g, step), raised(_lowest.b, step),
                                 raised(_lowest.a, step)};
                const Color blended = mix(from, kSteppe, drynessShare(dryness));
                const auto at = std::size_t(step);
                row[at] = blended.r;
                row[band + at] = blended.g;
                row[2 * band + at] = blended.b;
                row[3 * band + at] = blended.a;
            }
        }
    }

    Color operator()(int lushness, int dryness) const {
        const auto& at = _grassAt[std::size_t(std::clamp(lushness, 0, kNoiseRange - 1))];
        const std::uint8_t* row =
            &_blends[std::size_t(std::clamp(dryness, 0, kNoiseRange - 1)) * 4 * std::size_t(_band)];
        return {row[at[0]], row[at[1]], row[at[2]], row[at[3]]};
    }

private:
    Color _lowest{255, 255, 255, 255};
    int _band = 1;
    std::vector<std::uint8_t> _blends;                 // for each dryness, each channel's band in turn
    std::vector<std::array<std::size_t, 4>> _grassAt;  // for each lushness, where its channels lie in a row of blends
};

// `mix(from, to, share)` for any `from`, looked up channel by channel: the land blends a few pairs over and over.
class Tint {
public:
    Tint(Color to, float share) {
        for (int value = 0; value < 256; ++value) {
            const auto v = std::uint8_t(value);
            const Color mixed = mix({v, v, v, v}, to, share);
            _r[v] = mixed.r;
            _g[v] = mixed.g;
            _b[v] = mixed.b;
            _a[v] = mixed.a;
        }
    }

    Color operator()(Color from) const { return {_r[from.r], _g[from.g], _b[from.b], _a[from.a]}; }

private:
    std::array<std::uint8_t, 256> _r, _g, _b, _a;
};

// The colour of each cell, from its ground and its terrain. The light falls from the cell before it in its row. Made
// once, and handed to the loop over the cells, so that no cell asks again whether it has been made.
class Palette {
public:
    Color operator()(int lushness, int dryness, Terrain terrain, Terrain sunward) const {
        const Color ground = _ground(lushness, dryness);
        switch (terrain) {
            case Terrain::Open: return sunward == Terrain::Mountain ? _shadedOpen(ground) : ground;
            case Terrain::Forest: return sunward == Terrain::Forest ? _shadedForest(ground) : _litForest(ground);
            case Terrain::Mountain: return sunward == Terrain::Mountain ? _shadedRock(ground) : _litRock(ground);
            case Terrain::Lake: return sunward == Terrain::Lake ? _openWater(ground) : _shoreWater(ground);
            default: return kSand;
        }
    }

private:
    Ground _ground;
    Tint _shadedOpen{kForest, 0.45F}, _shadedForest{kForest, 0.62F}, _litForest{kForest, 0.4F};
    Tint _shadedRock{kRock, 0.75F}, _litRock{kSunlitRock, 0.75F};
    Tint _openWater{kWater, 0.95F}, _shoreWater{kWater, 0.7F};
};

const Palette& palette() {
    static const Palette made;
    return made;
}

}  // namespace

OverviewChart::OverviewChart(bool inRoom) : _inRoom(inRoom), _width(inRoom ? kRoomWorldWidth : kHomeWorldWidth) {}

Vec2 OverviewChart::getMapPositon(int cid) const {
    const MapPlan plan{.width = _width};
    const Vec2 point = plan.centreOf(cid);
    return {std::floor(point.x / plan.size().width * kLand.width),
            std::floor(point.y / plan.size().height * kLand.height) + kLand.y};
}

int OverviewChart::cellAt(Vec2 point) const {
    const MapPlan plan{.width = _width};
    const Vec2 onMap{point.x / kLand.width * plan.size().width,
                     (point.y - kLand.y) / kLand.height * plan.size().height};
    return cellId(plan.cellAt(onMap), _width);
}

std::vector<OverviewSite> OverviewChart::sites() const {
    std::vector<OverviewSite> all;
    if (!_inRoom) {
        all.push_back({.id = capitalSite().id, .cid = capitalSite().gid1(), .isCapital = true});
        for (const Site& core : districtCores()) all.push_back({core.id, core.gid1()});
    }
    for (const Site& site : strongholdSites(_inRoom)) {
        all.push_back({site.id, site.gid1(), !_inRoom || all.size() >= kPlainRoomSites});
    }
    return all;
}

Bitmap OverviewChart::paintLand() const {
    constexpr int kLushnessSpan = 40, kDrynessSpan = 70;
    const std::vector<Terrain> terrain = terrainOfWorld(_inRoom);
    const NoiseGrid lushness(_width, kLushnessSpan, kLushnessSeed), dryness(_width, kDrynessSpan, kDrynessSeed);
    Bitmap land = Bitmap::filled(_width, _width, {});
    const Palette& colorOf = palette();
    auto cell = terrain.begin();
    for (int y = 0; y < _width; ++y) {
        const NoiseGrid::Row lushnessRow = lushness.row(y), drynessRow = dryness.row(y);
        Terrain sunward = Terrain::Open;
        for (int x = 0; x < _width; ++x, ++cell) {
            land.at(x, y) = colorOf(lushnessRow.at(x), drynessRow.at(x), *cell, std::exchange(sunward, *cell));
        }
    }
    return land;
}

namespace {

// For each kind of world: its land, or the thread that paints it.
struct Lands {
    std::map<bool, Bitmap> painted;
    std::map<bool, std::future<Bitmap>> ahead;
};

Lands& lands() {
    static Lands each;
    return each;
}

}  // namespace

const Bitmap& OverviewChart::land() const {
    Lands& all = lands();
    if (const auto found = all.painted.find(_inRoom); found != all.painted.end()) return found->second;
    const auto ahead = all.ahead.find(_inRoom);
    Bitmap land = ahead != all.ahead.end() ? ahead->second.get() : paintLand();
    if (ahead != all.ahead.end()) all.ahead.erase(ahead);
    return all.painted.emplace(_inRoom, std::move(land)).first->second;
}

void OverviewChart::paintAhead(bool inRoom) {
    Lands& all = lands();
    if (all.painted.contains(inRoom) || all.ahead.contains(inRoom)) return;
    // The land is a pure function of the kind of world: nothing that the main thread changes.
    all.ahead.emplace(inRoom, std::async(std::launch::async, [inRoom] { return OverviewChart(inRoom).paintLand(); }));
}

}  // namespace qelt
