/*
 * Holds the small markers over the plots: name, level badge, upgrade arrow, ready tag and boost.
 * Each is a child whose tag combines plot and kind, and `_placed` finds it again by that tag. The
 * add and show methods can be called repeatedly, since a marker that already stands is kept. A
 * collected ready tag is hidden, not removed, and `_tick` remembers when, so that it can come back
 * if the collection fails. A finger drawn over ready tags collects them through makeEffects().
 */
#include "game/city/plot_markers.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "game/city/city_map.h"
#include "game/city/collection.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr int kActivityHallPlot = 206;  // has no level worth showing
constexpr Vec2 kWallBadge{2220, 880};
constexpr Vec2 kWallTag{2300, 988};
constexpr Seconds kHiddenAfterCollecting = 10;

bool isNameless(int pos, int bid) {
    return pos == kActivityHallPlot || bid == building::Arena || bid == building::Alchemist ||
           bid == building::TrainingRoom;
}

// The badge holds two digits at most.
void drawDigits(Node& badge, int level) {
    badge.removeAllChildren();
    const std::string digits = std::to_string(std::clamp(level, 0, 99));
    constexpr Vec2 kOne{16, 18};
    constexpr Vec2 kTens{10, 18};
    constexpr float kAdvance = 10;
    // A single digit stands in the middle at x = 16; for 42 the digits stand at 10 and 20.
    Vec2 at = digits.size() == 1 ? kOne : kTens;
    for (const char digit : digits) {
        badge.add<Sprite>(fmt::format("sjjt_num{}.png", digit)).setPosition(at);
        at.x += kAdvance;
    }
    badge.children().front()->setName("level");
    // Keeps the level as given, not the clamped one, for addLevel() to compare: 120 is drawn as 99
    // but tagged 120. The clamp also ensures that there is a first digit to carry it.
    badge.children().front()->setTag(level);
}

}  // namespace

PlotMarkers::PlotMarkers() {
    setName("markers");
    if (!pictures().hasSheet(kSheet)) pictures().addSheet(kSheet);
    // The arrow pulses three times, then rests.
    for (int step = 0; step < 54; ++step)
        _sjeffect.push_back(pictures().get(fmt::format("sjjt_{}.png", step / 3 % 6 + 1)));
    _sjeffect.resize(74, Frame(_sjeffect.back()));
    for (int n = 1; n <= 25; ++n)
        _buffeffect.push_back(pictures().get(fmt::format("skeleton-jiasuSMALL_animation_{}.png", n)));
}

// Names lie behind all the rest, which keeps the sheet's sprites in one batch.
Node& PlotMarkers::place(Ref<Node> marker, int pos, Kind kind, Vec2 at) {
    marker->setPosition(at);
    addChild(marker, kind == Kind::Name ? 0 : int(tagOf(pos, kind)), tagOf(pos, kind));
    // The map shares ownership, so a marker taken off its parent lives on until its entry is
    // replaced or erased.
    _placed[tagOf(pos, kind)] = marker;
    return *marker;
}

Node* PlotMarkers::find(int pos, Kind kind) const {
    const auto placed = _placed.find(tagOf(pos, kind));
    Node* marker = placed == _placed.end() ? nullptr : placed->second.get();
    // A marker that no longer hangs here counts as missing, even if the map still holds it.
    return marker && marker->parent() == this ? marker : nullptr;
}

void PlotMarkers::remove(int pos, Kind kind) {
    if (Node* marker = find(pos, kind)) marker->removeFromParent();
    _placed.erase(tagOf(pos, kind));
    // Otherwise a later tag on this plot would take over the old time of collection.
    if (kind == Kind::Ready) _tick.erase(pos);
}

void PlotMarkers::removeAll(int pos) {
    for (const Kind kind : {Kind::Name, Kind::Arrow, Kind::Badge, Kind::Ready, Kind::Boost}) remove(pos, kind);
}

void PlotMarkers::addLevel(int pos, int level, Vec2 offset) {
    if (pos == kActivityHallPlot) return;
    Node* badge = find(pos, Kind::Badge);
    // The digits are drawn again only when the level has changed.
    if (badge && badge->child("level").tag() == level) return;
    if (!badge) {
        badge = &place(makeNode<Sprite>("sjlevel.png"), pos, Kind::Badge,
                       pos == kWallPlot ? kWallBadge : plotOrigin(pos) + offset);
        badge->setName(fmt::format("badge{}", pos));
    }
    drawDigits(*badge, level);
}

void PlotMarkers::addLevelName(int pos, int bid, float x) {
    if (isNameless(pos, bid) || find(pos, Kind::Name)) return;
    const Ref<Widget> name = loadLayout("cityName");
    name->setText(langString(dd.cfgBuilding[bid].name));
    name->setOpacity(0);
    place(name, pos, Kind::Name, pos == kWallPlot ? kWallBadge : plotOrigin(pos) + Vec2{x, 34}).run(act::fadeIn(1));
}

void PlotMarkers::showUpLevel(bool show, int pos, Vec2 offset) {
    if (!show) return remove(pos, Kind::Arrow);
    // Leaves a running arrow alone, as a new one would start its animation over.
    if (find(pos, Kind::Arrow)) return;
    Node& arrow = place(makeNode<Sprite>(_sjeffect.front()), pos, Kind::Arrow, plotOrigin(pos) + offset);
    arrow.setName(fmt::format("arrow{}", pos));
    arrow.run(act::forever(act::animate(_sjeffect, 0.06F)));
}

void PlotMarkers::showResBuff(bool show, int pos, Vec2 offset) {
    if (!show) return remove(pos, Kind::Boost);
    if (find(pos, Kind::Boost)) return;
    Node& boost = place(makeNode<Sprite>(_buffeffect.front()), pos, Kind::Boost, plotOrigin(pos) + offset);
    boost.setName(fmt::format("boost{}", pos));
    boost.setScale(2);
    boost.run(act::forever(act::animate(_buffeffect, 0.1F)));
}

void PlotMarkers::addResTag(int pos, int bid, Vec2 offset) {
    if (hasResTag(pos)) {
        const auto tapped = _tick.find(pos);
        // The tag is still wanted 10 seconds after the tap, so the goods were not collected and it
        // is shown again. Hidden at 100, it returns at the first call from 110 on.
        if (tapped != _tick.end() && getServerTime() - tapped->second >= kHiddenAfterCollecting) restoreResTag(pos);
        return;
    }
    const Vec2 at = bid == building::Wall ? kWallTag : plotOrigin(pos) + offset;
    Node& tag = place(makeNode<Sprite>(fmt::format("sjjt_res_{}.png", bid)), pos, Kind::Ready, at);
    tag.setName(fmt::format("ready{}", pos));
    // The random length keeps neighbouring tags from bobbing in step.
    const Action dip = act::moveBy(1 + gameRandom().unit(), {0, -20});
    tag.run(act::forever(act::sequence(dip, act::reverse(dip))));
}

bool PlotMarkers::isResTagShowing(int pos) const {
    return hasResTag(pos) && find(pos, Kind::Ready)->isVisible();
}

void PlotMarkers::hideResTag(int pos) {
    if (!hasResTag(pos)) return;
    find(pos, Kind::Ready)->setVisible(false);
    _tick[pos] = getServerTime();
}

void PlotMarkers::restoreResTag(int pos) {
    if (hasResTag(pos)) find(pos, Kind::Ready)->setVisible(true);
    // Erased even when the tag is gone, so no old time is left behind.
    _tick.erase(pos);
}

std::vector<int> PlotMarkers::readyPlotsAt(Vec2 screenPoint) const {
    std::vector<int> plots;
    for (const auto& marker : children()) {
        // A tag is the plot times 1000 plus the kind, so the remainder gives the kind and the
        // quotient the plot.
        const bool ready = marker->tag() % 1000 == int(Kind::Ready) && marker->isVisible();
        if (ready && marker->containsScreenPoint(screenPoint)) plots.push_back(int(marker->tag() / 1000));
    }
    return plots;
}

// Claims the touch only when it starts on a visible ready tag, so that other touches still reach
// the map; nothing is collected yet.
Claim PlotMarkers::touchBegan(const Touch& touch) {
    return readyPlotsAt(touch.point).empty() ? Claim::Decline : Claim::Swallow;
}

void PlotMarkers::touchMoved(const Touch& touch) {
    director().touches().takeOver(*this);  // or the map would scroll along under the finger
    for (const Vec2 point : {touch.previous, touch.point}) {
        // readyPlotsAt() returns a list of its own, so hiding tags here does not disturb the loop.
        // A tag collected at the previous point is hidden by the time the current one is tested.
        for (const int pos : readyPlotsAt(point)) makeEffects(pos, point);
    }
}

}  // namespace qelt
