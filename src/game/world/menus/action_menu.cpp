#include "game/world/menus/action_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/text/text.h"
#include "engine/ui/label.h"

#include "framework/world_grid.h"
#include "game/world/menus/cell_actions.h"
#include "game/world/world_control.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/world_sites.h"

namespace qelt {
namespace {

constexpr float kFloor = 221;  // the ring is centred above this
constexpr float kOpeningDelay = 0.1F, kUnfoldSeconds = 0.5F;
constexpr float kOverBadge = 60;  // a stronghold's badge, 220 over its cell, would stand behind the title's foot

struct Seat {
    std::string_view button;
    Vec2 offset;  // from the ring's centre
};
// The usual seats. The upper and lower buttons stand wide enough to leave a site's plates free: a district core's
// state, 181 wide and 150 over the cell, and a holder's, 206 wide and 220 under it, each in the ring's middle at the
// usual zoom.
constexpr Seat kActionSeats[]{{"f2", {142, 124}}, {"f3", {184, 0}}, {"f4", {142, -124}}};
constexpr Seat kSideSeats[]{{"share", {-144, 104}}, {"collect", {-176, 0}}, {"info_btn", {-144, -104}}};
// A neighbour's name, a site's badge or another mark on the map may lie under a usual seat: that button moves round
// the ring by a few steps, or a little further out, to the nearest seat where it covers nothing (or, in a crowd, the
// least). The middle ones are seated first, as they have the least room.
constexpr std::string_view kSeatingOrder[]{"f3", "collect", "f2", "f4", "share", "info_btn"};
constexpr float kSeatStep = 7 * std::numbers::pi_v<float> / 180;
constexpr int kSeatSteps = 4;     // each way round
constexpr int kSeatRings = 2;     // further out
constexpr float kSeatReach = 16;  // between those
constexpr float kClearance = 4;   // between a button and a mark, or another button
// The title keeps off the names and badges first, then further from them than a button does, and then off the
// pictures of what stands around.
constexpr float kTitleClearance = 10, kMarkWeight = 10'000, kNearMarkWeight = 10;
// The title stands over the ring. Where a neighbour's name or a site's badge lies under it, it rises a little or moves
// to one side, to the nearest place where it covers nothing (or, in a crowd, the least), never up into the top bars.
// A wide title that finds no such place there may come down onto the ring's band, above its subject: the buttons
// that it meets there move round it. Last, where the top bars leave the room, it rises higher, over a neighbour that
// stands right above the ring, as a zombie pack or a mine may in the tilted look, whose rows stand closer together.
constexpr Vec2 kTitleShifts[]{
    {0, 0},     {0, 16},   {-48, 0},   {48, 0},   {0, 32},    {-48, 16},  {48, 16},  {-96, 0},  {96, 0},
    {0, 48},    {-96, 16}, {96, 16},   {-144, 0}, {144, 0},   {-144, 16}, {144, 16}, {-96, 32}, {96, 32},
    {-144, 32}, {144, 32}, {-192, 0},  {192, 0},  {-192, 16}, {192, 16},  {0, -16},  {0, -32},  {-48, -32},
    {48, -32},  {0, -48},  {-48, -48}, {48, -48}, {0, -64},   {-48, -64}, {48, -64}, {0, -80},  {0, -96},
    {0, 64},    {-48, 64}, {48, 64},   {0, 80},   {-96, 64},  {96, 64},   {0, 96}};
constexpr float kUnderTopBars = 180;  // the world's resources, power and search row

Vec2 usualSeat(std::string_view button) {
    for (const Seat& seat : kActionSeats) {
        if (seat.button == button) return seat.offset;
    }
    for (const Seat& seat : kSideSeats) {
        if (seat.button == button) return seat.offset;
    }
    return {};
}

Vec2 turned(Vec2 offset, float angle) {
    return {offset.x * std::cos(angle) - offset.y * std::sin(angle),
            offset.x * std::sin(angle) + offset.y * std::cos(angle)};
}

Rect widened(const Rect& area, float by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// What a button covers at a seat: an action button its disc and its label, a side button itself.
std::vector<Rect> coveredAt(Widget& ring, Widget& button, Vec2 offset) {
    button.stopAllActions();
    button.setScale(1);
    button.setPosition(ring.size().centre() + offset);
    const Node* icon = button.findChild("icon");
    std::vector<Rect> covered{(icon ? *icon : static_cast<const Node&>(button)).screenBounds()};
    if (const Node* label = button.findChild("label"); label && label->isVisible()) {
        covered.push_back(label->screenBounds());
    }
    return covered;
}

std::string iconOf(CellAction action) {
    return fmt::format("images/icon/world/ic{}_map.png",
                       int(action == CellAction::TurnBack ? CellAction::Recall : action));
}

// Side buttons fly out from the ring's centre; action buttons show at their own height and slide out to the right,
// 140 (the middle one 160).
void flyOut(Widget& ring, std::string_view name, Vec2 offset, bool side) {
    const Vec2 centre = ring.size().centre();
    const float slide = name == "f3" ? 160 : 140;
    auto& button = ring.child<Widget>(name);
    button.stopAllActions();
    button.setScale(1);
    button.setPosition(side ? centre : centre + offset - Vec2{slide, 0});
    const Action move = act::moveTo(kUnfoldSeconds, centre + offset);
    button.run(side ? act::backOut(move) : act::expoOut(move));
}

void grow(Node& node, Vec2 from, bool eased) {
    const Action growth = act::scaleTo(kUnfoldSeconds, 1);
    node.stopAllActions();
    node.setScale(from.x, from.y);
    node.run(eased ? act::expoOut(growth) : growth);
}

}  // namespace

void ActionMenu::onCreate() {
    setVisible(false);
    onTap([] { worldControl().closeAll(); });
    onTap("map/info_btn", [this] { worldControl().onShowDetail(_subject); });
    onTap("map/share", onShare);
    onTap("map/collect", onBook);
    for (const Seat& seat : kActionSeats) {
        ring().child<Widget>(seat.button).onTap([this](Widget& button) { onClick(button); });
    }
}

void ActionMenu::open(const MenuContent& content) {
    _kind = content.kind;
    _subject = content.subject;
    _sizedByPlace = content.sizedByPlace;
    Node& titleRow = *child("map/info").parent();
    if (!_titleSeat) _titleSeat = titleRow.position();
    titleRow.setPosition(*_titleSeat + Vec2{0, content.overBadge ? kOverBadge : 0});
    stopCountdown();
    setTitle(content.title);
    setIcon(content.icon);
    setText("map/info/city", getCidStr(content.place));
    fitInfo();
    show("map/item", !content.picture.empty());
    if (!content.picture.empty()) setPicture("map/item", content.picture);
    setChoices(content.choices);
    highlight();

    ring().stopAllActions();
    ring().setPosition(float(qz.width) / 2, kFloor + (float(qz.height) - kFloor) / 2);
    performWithDelay(
        ring(), [this, shareable = content.shareable] { unfold(shareable); }, kOpeningDelay);
}

void ActionMenu::hide() {
    setVisible(false);
    ring().stopAllActions();  // an opening that is still to come
    stopCountdown();
}

void ActionMenu::setChoices(const MenuChoices& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const auto [action, label] = choices[i];
        auto& button = ring().child<Widget>(kActionSeats[i].button);
        button.setTag(Tag(action));
        button.setVisible(action != CellAction::None);
        if (action == CellAction::None) continue;
        button.setPicture("icon", iconOf(action));
        button.setText("label", langString(label));
    }
}

void ActionMenu::highlight() {
    constexpr float kTiltedScale = 1.2F / kGridProjection;
    Node& mask = child("map/mask");
    mask.stopAllActions();
    mask.setScale(dd.openGrid ? kTiltedScale : 1);
    mask.setOpacity(255);
    mask.setVisible(true);
    if (_kind == MenuKind::Cell) mask.run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(0.8F))));
    if (_kind == MenuKind::March) mask.run(act::forever(act::blink(3, 3)));
}

void ActionMenu::unfold(bool shareable) {
    show("map/share", shareable);
    show("map/collect", shareable);
    const std::vector<std::pair<std::string_view, Vec2>> seats = chooseSeats();  // with the title at its full width
    setVisible(true);
    grow(child("map/back2"), {0.1F, 0.1F}, _kind == MenuKind::Cell);
    grow(child("map/info"), {0.1F, 1}, true);
    for (const auto& [button, offset] : seats) {
        const bool side = std::ranges::any_of(kSideSeats, [&](const Seat& seat) { return seat.button == button; });
        flyOut(ring(), button, offset, side);
    }
}

std::vector<std::pair<std::string_view, Vec2>> ActionMenu::chooseSeats() {
    std::vector<Rect> marks, titleMarks, holdings;
    if (const WorldUILayer* world = findWorld()) {
        // A march's menu follows the march, which keeps to the middle of the view.
        std::optional<int> rest;
        if (_kind != MenuKind::March) rest = siteAnchor(int(_subject), dd.KSRoom > 0);
        for (const Rect& mark : world->markAreas(rest)) {
            marks.push_back(widened(mark, kClearance));
            titleMarks.push_back(widened(mark, kTitleClearance));
        }
        holdings = world->holdingAreas(rest);
    }
    const auto overlap = [](const Rect& a, const Rect& b) {
        const float across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
        const float up = std::min(a.top(), b.top()) - std::max(a.y, b.y);
        return across > 0 && up > 0 ? across * up : 0.0F;
    };
    Node& info = child("map/info");
    info.setScale(1);
    seatTitle(info, [&](const Rect& title) {
        float area = 0;
        for (const Rect& mark : marks) area += kMarkWeight * overlap(title, mark);
        for (const Rect& mark : titleMarks) area += kNearMarkWeight * overlap(title, mark);
        for (const Rect& picture : holdings) area += overlap(title, picture);
        return area;
    });
    std::vector<Rect> taken{info.screenBounds()};
    // How much of the marks and of the other buttons a button would cover there.
    const auto covering = [&](const std::vector<Rect>& covered) {
        float area = 0;
        for (const Rect& part : covered) {
            for (const Rect& mark : marks) area += overlap(part, mark);
            for (const Rect& other : taken) area += overlap(part, other);
        }
        return area;
    };
    std::vector<std::pair<std::string_view, Vec2>> seats;
    for (const std::string_view name : kSeatingOrder) {
        auto& button = ring().child<Widget>(name);
        const Vec2 usual = usualSeat(name);
        Vec2 chosen = usual;
        if (button.isVisible()) {
            float least = std::numeric_limits<float>::max();
            for (int out = 0; out <= kSeatRings && least > 0; ++out) {
                const float radius = std::hypot(usual.x, usual.y) + float(out) * kSeatReach;
                const Vec2 farther = usual * (radius / std::hypot(usual.x, usual.y));
                for (int step = 0; step <= 2 * kSeatSteps && least > 0; ++step) {
                    // 0, then one step up, one down, two up...
                    const float angle = float((step + 1) / 2) * kSeatStep * (step % 2 == 1 ? 1.0F : -1.0F);
                    const Vec2 offset = turned(farther, usual.x < 0 ? -angle : angle);
                    const float covered = covering(coveredAt(ring(), button, offset));
                    if (covered >= least) continue;
                    least = covered;
                    chosen = offset;
                }
            }
            for (const Rect& area : coveredAt(ring(), button, chosen)) taken.push_back(widened(area, kClearance / 2));
        }
        seats.emplace_back(name, chosen);
    }
    return seats;
}

void ActionMenu::seatTitle(Node& info, const std::function<float(const Rect&)>& covering) {
    Node& row = *info.parent();
    const Vec2 usual = row.position();
    Vec2 chosen = usual;
    float least = std::numeric_limits<float>::max();
    for (const Vec2 shift : kTitleShifts) {
        row.setPosition(usual + shift);
        const Rect title = info.screenBounds();
        const bool usualSeat = shift == Vec2{};
        if (!usualSeat &&
            (title.top() > float(qz.height) - kUnderTopBars || title.x < 0 || title.right() > float(qz.width))) {
            continue;
        }
        const float covered = covering(title);
        if (covered >= least) continue;
        least = covered;
        chosen = usual + shift;
        if (covered == 0) break;
    }
    row.setPosition(chosen);
}

void ActionMenu::onClick(Widget& button) {
    constexpr Tag kPress = 1;
    if (button.hasActionWithTag(kPress)) return;  // a double tap would send its request twice
    const auto perform = [action = CellAction(button.tag())] { performCellAction(action); };
    button.run(act::sequence(act::expoOut(act::scaleTo(0.1F, 1.05F, 1)), act::expoOut(act::scaleTo(0.05F, 1)),
                             act::call(perform)),
               kPress);
}

void ActionMenu::setTitle(std::string_view title) {
    setText("map/info/name", title);
    fitInfo();
}

void ActionMenu::setIcon(std::string_view picture) {
    show("map/info/icon", !picture.empty());
    show("map/info/iconRoom", !picture.empty());
    if (!picture.empty()) setPicture("map/info/icon", picture);
    fitInfo();
}

void ActionMenu::fitInfo() {
    constexpr float kMargin = 40, kBesideIcon = 120, kHeight = 60;
    const auto widthOf = [this](std::string_view path) {
        const auto& label = child<Label>(path);
        return measureText({.runs = {{.text = label.text()}}, .style = label.style()}).width;
    };
    const bool withIcon = child("map/info/icon").isVisible();
    const float place = widthOf("map/info/city") + kMargin;
    const float title = widthOf("map/info/name") + (withIcon ? kBesideIcon : kMargin);
    // Never narrower than the coordinates under a short title, which would stick out of it.
    child<Widget>("map/info").setSize({_sizedByPlace ? place : std::max(title, place), kHeight});
}

void ActionMenu::countDown(const Gathering& field) {
    const auto showLeft = [this, field] {
        const Count left = field.left(getServerTime());
        setTitle(getFormatMoney(left));
        if (left == 0) stopCountdown();
    };
    stopCountdown();
    schedule(child("map/info/name"), showLeft, 1);
    showLeft();
}

void ActionMenu::stopCountdown() {
    child("map/info/name").stopAllActions();
}

}  // namespace qelt
