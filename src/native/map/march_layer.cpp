/*
 * Moves the marches across the map and draws a line of flowing dots along each one's way. A march
 * is kept under its id with the areas that report it, and goes when the last of them is left. Its
 * place follows from the clock alone, so show() has to run as time passes: it makes figures for
 * marches in view, moves them and drops the others. It also keeps the area that draw() needs to
 * cut the lines. Changes to the marches forget the last show, so that the next one does its work
 * even at the same tick.
 */
#include "native/map/march_layer.h"

#include <algorithm>
#include <numbers>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "native/names.h"

namespace qelt {
namespace {

constexpr int kWalkFrames = 12;
constexpr float kWalkFrameSeconds = 0.1F;
constexpr float kReach = 56;
constexpr float kDotSpacing = 38, kDotSide = 28;
constexpr Millis kDotPeriod = 700;  // for a dot to reach the next one's place
constexpr float kNameDrop = 66, kStarRise = 56;
// Near the cell that it leaves or makes for, a march's name would stand on that site's own name plate, which hangs
// just under the cell's centre.
constexpr Vec2 kSitePlateReach{200, 40};
constexpr float kPlateGap = 2;  // that a march's name keeps from a plate that it passes
constexpr Long kMostPlainAvatar = 1009;
constexpr Millis kMillisPerSecond = 1000;

bool besideSite(Vec2 point, Vec2 site) {
    const Vec2 off = point - site;
    return std::abs(off.x) < kSitePlateReach.x && std::abs(off.y) < kSitePlateReach.y;
}

// A plate's parts as they stand on the screen, those that show.
bool meets(const Rect& area, const Node& plate) {
    for (const char* part : {"name", "level"}) {
        const Node* shown = plate.findChild(part);
        if (shown && shown->isVisible() && area.intersects(shown->screenBounds())) return true;
    }
    return false;
}

bool isOnTheRoad(MarchState state) {
    return state == MarchState::Going || state == MarchState::Returning || state == MarchState::JointAttack;
}

// The map is drawn flattened, so the height is stretched by 252 / 140 before the angle from
// straight up is taken, in eighths of a turn. One cell along x is (126, -70), which becomes (126,
// -126) and gives 3, DownLeft. Ways to the right get the same headings, and makeFigure mirrors the
// picture.
Heading headingOf(Vec2 way) {
    constexpr Heading kFromTheTop[]{Heading::Up, Heading::UpLeft, Heading::Left, Heading::DownLeft, Heading::Down};
    const float onTheGround = way.y * MapPlan::kTileWidth / MapPlan::kTileHeight;
    return kFromTheTop[std::lround(std::atan2(std::abs(way.x), onTheGround) * 4 / std::numbers::pi_v<float>)];
}

// Narrows `span`, distances along a line, to where the line's coordinate lies between `low` and `high`.
void narrow(std::pair<float, float>& span, float start, float slope, float low, float high) {
    // A line that runs level with the bounds never crosses them and would divide by zero: it is
    // inside throughout or not at all, and {1, 0} stands for an empty span. Otherwise, a start of
    // 0 with slope 0.5 lies between 100 and 300 from 200 to 600.
    if (slope == 0) {
        if (start < low || start > high) span = {1, 0};
        return;
    }
    const auto [enters, leaves] = std::minmax({(low - start) / slope, (high - start) / slope});
    span = {std::max(span.first, enters), std::min(span.second, leaves)};
}

// What a figure shows of its march: its kind, way, colour and name.
bool looksAlike(const MapMarch& shown, const MapMarch& given) {
    // Times and state are left out on purpose: they are read from the row whenever the place is
    // reckoned, so a change in them needs no new figure.
    return shown.avatar == given.avatar && shown.from == given.from && shown.to == given.to &&
           shown.type == given.type && shown.uid == given.uid && shown.my == given.my && shown.name == given.name &&
           shown.unionid == given.unionid && shown.tag == given.tag;
}

}  // namespace

Action marchAnimation(int figure, Heading heading) {
    std::vector<Frame> frames;
    for (int frame = 1; frame <= kWalkFrames; ++frame) {
        // The zeros are fixed and the frame is not padded, so frame 10 of figure 2 with heading
        // number 3 is troop_2_300010.png.
        frames.push_back(pictures().get(fmt::format("troop_{}_{}000{}.png", figure, int(heading), frame)));
    }
    return act::forever(act::animate(std::move(frames), kWalkFrameSeconds));
}

// Nothing is given for a march that is not on the road or has arrived, which is how its figure and
// line go away. One that starts at 100 and ends at 160 lasts 60000 ms; 15000 ms after setting out
// it is a quarter of the way. Before setting out it waits at its start.
std::optional<Vec2> MarchLayer::Entry::pointAt(Millis tick) const {
    const Millis lasts = (row.end - row.start) * kMillisPerSecond;
    if (!isOnTheRoad(row.state) || lasts <= 0 || tick >= setOut + lasts) return std::nullopt;
    return lerp(from, to, float(std::max<Millis>(tick - setOut, 0)) / float(lasts));
}

void MarchLayer::Entry::dropFigure() {
    if (figure) figure->removeFromParent();
    figure.reset();
    plate.reset();
}

MarchLayer::MarchLayer(const MapPlan& plan, const MapStore& store)
    : _plan(plan), _store(store), _dot(pictures().get("world/march_dot.png")) {
    setName("marches");
}

void MarchLayer::put(MapMarch march) {
    _lastShown.reset();
    // An area's rows name no alliance; its list of players does.
    if (const MapUser* owner = _store.userOf(march.uid); owner && march.unionid == 0) {
        march.unionid = owner->unionid;
        march.tag = owner->tag;
    }
    const auto [found, isNew] = _marches.try_emplace(march.id);
    Entry& entry = found->second;
    // The server's time comes in whole seconds, so setting the clock again would make the figure jump.
    if (isNew || entry.row.start != march.start) {
        // Sets the departure on the local clock: with a start of 100 and a server time of 130, it
        // was 30000 ms ago. This has to be settled while the entry still holds the old row, which
        // is replaced last.
        entry.setOut = gameClock().tick() - (march.stime - march.start) * kMillisPerSecond;
    }
    // Several areas can report the same march. The entry's areas and _byArea mirror each other,
    // and remove() and leaveArea() rely on finding a march in both.
    if (std::ranges::find(entry.areas, march.aid) == entry.areas.end()) {
        entry.areas.push_back(march.aid);
        _byArea[march.aid].insert(march.id);
    }
    entry.from = _plan.centreOf(march.from);
    entry.to = _plan.centreOf(march.to);
    // Each area that the view reaches reports its marches again; a figure that would look the same is kept, since
    // making one lays out its name plate.
    if (!looksAlike(entry.row, march)) entry.dropFigure();
    entry.row = std::move(march);
}

void MarchLayer::remove(Id march) {
    _lastShown.reset();
    auto gone = _marches.extract(march);
    if (!gone) return;
    for (const int area : gone.mapped().areas) {
        const auto reported = _byArea.find(area);
        if (reported == _byArea.end()) continue;
        reported->second.erase(march);
        if (reported->second.empty()) _byArea.erase(reported);
    }
    gone.mapped().dropFigure();
}

void MarchLayer::leaveArea(int area) {
    _lastShown.reset();
    auto reported = _byArea.extract(area);
    if (!reported) return;
    std::vector<Id> unreported;
    for (const Id id : reported.mapped()) {
        // A march that areas 4 and 5 report outlives the leaving of 4 and is removed with 5.
        Entry& entry = _marches.at(id);
        std::erase(entry.areas, area);
        if (entry.areas.empty()) unreported.push_back(id);
    }
    for (const Id id : unreported) remove(id);
}

void MarchLayer::changeRelations(const MapStore::Diplomacy& relationOf) {
    _lastShown.reset();
    for (auto& [id, entry] : _marches) {
        MapMarch& row = entry.row;
        // The player's own alliance is read from the store, so MapStore::moveMeTo has to run
        // before this.
        if (const MapUser* me = row.uid == _store.myUid ? _store.userOf(row.uid) : nullptr) {
            row.unionid = me->unionid;
            row.tag = me->tag;
        }
        row.avatar = withRelation(row.avatar, relationOf(row.unionid, relationIn(row.avatar)));
        // The colour is set when a figure is made, so it is made anew at the next show().
        entry.dropFigure();
    }
}

void MarchLayer::show(const Rect& area) {
    const Millis now = gameClock().tick();
    if (_lastShown && _lastShown->area == area && _lastShown->tick == now) return;
    _area = area;
    for (auto& [id, entry] : _marches) {
        const std::optional<Vec2> point = entry.pointAt(now);
        if (!point || !area.contains(*point)) {
            entry.dropFigure();
            continue;
        }
        if (!entry.figure) {
            const Ref<Node> figure = makeFigure(entry);
            addChild(figure);
            entry.figure = figure;
            if (Node* plate = figure->findChild("plate")) entry.plate = *plate;
        }
        entry.figure->setPosition(*point);
        // The figure has to be in its new place by now, since besidePlate compares where the
        // plates stand on the screen.
        if (Node* plate = entry.plate.get()) plate->setVisible(!besidePlate(entry, *point, *plate));
    }
    _lastShown = Shown{area, now};
}

// Its own ends, named or not, and the plate of every site that it passes.
bool MarchLayer::besidePlate(const Entry& entry, Vec2 point, const Node& plate) const {
    if (besideSite(point, entry.from) || besideSite(point, entry.to)) return true;
    const Node* name = plate.findChild("name");
    if (!_sitePlate || !name) return false;
    // The name's bounds are taken even while the plate is hidden, so that it can come back once
    // the way is clear.
    const Rect own = name->screenBounds();
    const Rect area{own.x - kPlateGap, own.y - kPlateGap, own.width + 2 * kPlateGap, own.height + 2 * kPlateGap};
    const CellXY at = _plan.cellAt(point);
    for (int x = at.x - 1; x <= at.x + 1; ++x) {
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            const Node* other = _sitePlate(cellId({x, y}, _plan.width));
            if (other && meets(area, *other)) return true;
        }
    }
    return false;
}

std::optional<Vec2> MarchLayer::pointOf(Id march) const {
    const auto found = _marches.find(march);
    return found == _marches.end() ? std::nullopt : found->second.pointAt(gameClock().tick());
}

std::optional<MapMarch> MarchLayer::marchAt(Vec2 point) const {
    std::optional<MapMarch> nearest;
    float least = kReach;
    for (const auto& [id, entry] : _marches) {
        const std::optional<Vec2> at = entry.pointAt(gameClock().tick());
        // The limit shrinks to the nearest march so far: with one at 40 and one at 20, the second
        // wins in either order. Beyond kReach nothing is found.
        if (!at || (*at - point).length() > least) continue;
        least = (*at - point).length();
        nearest = entry.row;
    }
    return nearest;
}

// A stranger who comes for the player's city or troops is an enemy, whatever their alliance.
Color MarchLayer::colorOf(const MapMarch& march) const {
    const Side side = _store.sideOf(march.uid, march.avatar);
    const bool helps = march.type == MarchType::Reinforce || march.type == MarchType::Transport;
    // The namespace is needed, as this method hides the free function of the same name.
    return qelt::colorOf(side == Side::Neutral && march.my && !helps ? Side::Enemy : side);
}

Ref<Node> MarchLayer::makeFigure(const Entry& entry) const {
    const MapMarch& row = entry.row;
    const bool hasHero = row.avatar > kMostPlainAvatar;
    // The last digit is the relation, so a plain avatar of 23 is figure 2, and 5 would be 0 and is
    // raised to 1. Marches with a hero share figure 1 and get a star above it.
    const int kind = hasHero ? 1 : std::clamp(int(row.avatar / 10), 1, kMarchFigures);
    const Heading heading = headingOf(entry.to - entry.from);

    const Ref<Node> figure = makeNode();
    figure->add<Sprite>("world/march_ring.png").setColor(colorOf(row));
    auto& troop = figure->add<Sprite>(fmt::format("troop_{}_{}0001.png", kind, int(heading)));
    troop.setName("troop");
    troop.setFlippedX(entry.to.x > entry.from.x);
    troop.run(marchAnimation(kind, heading));
    if (hasHero) figure->add<Sprite>("world/march_hero.png").setY(kStarRise);
    if (row.name.empty()) return figure;

    const Ref<Widget> plate = loadLayout("world/mapPlate");
    plate->show("level", false);
    plate->setText("name", taggedName(row.tag, row.name));
    plate->child("name").setColor(colorOf(row));
    // show() looks the plate up by this name. A march without a name has no plate, and its figure
    // is kept all the same.
    plate->setName("plate");
    plate->setPosition(0, -kNameDrop);
    figure->addChild(plate);
    return figure;
}

void MarchLayer::draw(DrawList& list) {
    const Millis now = gameClock().tick();
    const float flow = float(now % kDotPeriod) / kDotPeriod;
    for (const auto& [id, entry] : _marches) {
        // A march between equal ends has no length, and drawLine would divide by it. The place is
        // asked for instead of the figure, since a line can cross the view while its march is
        // outside it.
        if (entry.from != entry.to && entry.pointAt(now)) drawLine(list, entry, flow);
    }
}

void MarchLayer::drawLine(DrawList& list, const Entry& entry, float flow) const {
    const float length = (entry.to - entry.from).length();
    const Vec2 way = (entry.to - entry.from) / length;
    std::pair<float, float> seen{0, length};
    narrow(seen, entry.from.x, way.x, _area.x, _area.right());
    narrow(seen, entry.from.y, way.y, _area.y, _area.top());
    if (seen.first > seen.second) return;

    const Transform& toScreen = list.pen.transform;
    const Vec2 start = toScreen.apply(entry.from);
    // One unit of the map as it appears on the screen, along the way. The dot's sides are built
    // from it, so dots turn with the line and grow with the zoom.
    const Vec2 step = (toScreen.apply(entry.to) - start) / length;
    const Vec2 across = step * kDotSide, up{-across.y, across.x};
    const Color color = colorOf(entry.row);
    // Dots are counted from the start of the way, not from the edge of the view, so scrolling does
    // not shift them. With the view entered at 100 and a flow of 0.5, 100 / 38 - 0.5 is 2.13, so
    // the first dot is 3.5, at 133. When the flow falls back to 0, each dot stands where the next
    // one was.
    for (float dot = std::ceil(seen.first / kDotSpacing - flow) + flow; dot * kDotSpacing <= seen.second; ++dot) {
        list.stamp(_dot, start + step * (dot * kDotSpacing) - (across + up) / 2, across, up, color);
    }
}

}  // namespace qelt
