/*
 * Draws one plot of the city, from bare ground or rubble to a building with its badges, out of the
 * player's data in `dd`. `setPlace` runs before any building is drawn; `setBuildingFrame` then
 * stores the building and level that the recurring `showCanUp` and `setState` read, and
 * `updateRemove` takes the plot back to ground. A building is shown either by the still `_sprite`
 * or by a skeleton in its place, and `body()` tells which of them to measure. Clock, badge, free
 * sign and hand are children of the plot, while levels, names, arrows and resource tags belong to
 * the city's markers and are found by plot number.
 */
#include "game/city/building_sprite.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/label.h"
#include "framework/sounds.h"
#include "framework/upward/tutorial.h"
#include "game/city/city_layer.h"
#include "game/city/collection.h"
#include "game/city/plot_markers.h"
#include "game/hud/top_bar.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

// A plot with this opening level gets its lock from `setPlace` whatever the player's level, and
// `setBuildingFrame` leaves that lock alone.
constexpr int kNeverOpens = 99;
constexpr float kNamesFromZoom = 0.801F;
constexpr int kBadgeOrder = 4;
constexpr int kUnlockOrder = 8;
constexpr int kClockOrder = 99;
constexpr int kGainOrder = 999;  // and its tag
constexpr Long kBuildOrUpgrade = 1;
constexpr Long kWaitsToBeCollected = 1;

// The member is already null when the node leaves its parent, and a null member is passed over, so
// callers need not test first.
template <class T>
void drop(T*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

Long playerLevel() {
    return dd.myinfo["level"];
}

Skeleton& addLooping(Node& parent, std::string_view skeleton, std::string_view animation, int z, Vec2 at = {}) {
    auto& added = parent.add<Skeleton>(skeleton);
    added.loop(animation);
    added.setZOrder(z);
    added.setPosition(at);
    return added;
}

// Silver and research are left for the upgrade screen to tell.
bool canAffordNext(int bid, int level, const CityStanding& standing) {
    // Both tests are needed: the next level must have a row and the present one must lie below the
    // building's maximum. The sum is done in `long long`, so it cannot overflow an `int`.
    const BuildingLevelRow* next = dd.cfgBuildingUp.find(bid, level + 1LL);
    if (!next || level >= dd.cfgBuilding[bid].maxlevel) return false;
    // A requirement whose building number is 0 or less counts as met; otherwise the highest
    // building of that kind decides.
    const auto stands = [&](int other, int atLevel) { return other <= 0 || standing.levelOf(other) >= atLevel; };
    return next->iron <= standing.iron && next->stone <= standing.stone && next->food <= standing.food &&
           next->wood <= standing.wood && (next->tid <= 0 || next->tcount <= getToolsCount(next->tid)) &&
           stands(next->bid1, next->level1) && stands(next->bid2, next->level2);
}

bool hasOutputReady(int pos) {
    // Ready from a tenth of the limit: with a limit of 5000, 500 stored gives 5000 >= 5000 and
    // passes, while 499 gives 4990 and does not. A limit of 0 is ruled out first, as an empty
    // store would pass the comparison.
    const auto output = dd.myResInfo.find(pos);
    return output != dd.myResInfo.end() && output->second.limit > 0 &&
           10 * storedAt(output->second, getServerTime()) >= output->second.limit;
}

std::optional<QueueType> workOf(int bid) {
    switch (bid) {
        case building::Research: return queue::Research;
        case building::Barracks: return queue::Training;
        case building::Blacksmith: return queue::Forge;
        case building::Hospital: return queue::Heal;
        default: return std::nullopt;
    }
}

// A building's level row; its first level's for one that the config lacks.
const BuildingLevelRow& levelForm(int bid, int level) {
    const BuildingLevelRow* row = dd.cfgBuildingUp.find(bid, level);
    return row ? *row : dd.cfgBuildingUp[bid][1];
}

// The wall is part of the ground, and an animated building shows a skeleton.
bool showsStill(int bid, const BuildingLevelRow& form) {
    return !form.isSkeletal() && bid != building::Wall;
}

// The files of an animated building's skeleton, without their endings.
std::string skeletonBase(int bid, int number) {
    return fmt::format("images/builds/{}/{}_{}", bid, bid, number);
}

}  // namespace

std::vector<Ref<Texture>> BuildingSprite::builtPictures() {
    std::vector<Ref<Texture>> textures;
    for (const PlotRow& plot : dd.cfgPos) {
        const auto built = dd.mybuilds.findRow("pos", plot.pos);
        if (!built) continue;
        const int bid = built.as<int>("bid");
        const int level = built.as<int>("level");
        // What the plot cannot show, it reports itself when the city is made: a guess ahead only leaves it out.
        const BuildingLevelRow* form = dd.cfgBuildingUp.find(bid, level);
        // The same fallback as in `levelForm`, but through `find`, so a building without a first
        // level either is skipped.
        if (!form) form = dd.cfgBuildingUp.find(bid, 1);
        if (!form) continue;
        if (form->isSkeletal()) {
            try {
                // Held while its bones are read: the loop would otherwise walk those of a skeleton that nobody keeps.
                const auto skeleton = SkeletonData::load(skeletonBase(bid, form->picture()));
                for (const auto& bone : skeleton->bones) textures.push_back(bone.frame.texture());
            } catch (const std::exception&) {
                // A skeleton that fails to load is passed over, and the remaining plots are still
                // gathered.
                continue;
            }
        } else if (showsStill(bid, *form)) {
            textures.push_back(pictures().findTexture(getBuildImage(bid, level)));
        }
    }
    return textures;
}

BuildingSprite::BuildingSprite(const PlotRow& plot)
    : _pos(plot.pos), _mod(plot.mod), _openLevel(plot.lv), _origin(plotOrigin(plot.pos)), _sprite(add<Sprite>()) {
    setName(fmt::format("plot{}", _pos));
    // `CityBuildings` finds a plot by this tag, so it has to stay the plot number.
    setTag(_pos);
    setZOrder(plot.order);
    _sprite.setZOrder(1);
    showGround();
}

// The origin is fixed but the node stands at the picture's middle, so every change of picture
// moves it: one of 200 by 100 at scale 1 lands 100 and 50 from `_origin`. The sprite is made
// visible again because `showSkeleton` hides it.
void BuildingSprite::showPicture(std::string_view picture, float scale) {
    dropSkeleton();
    _sprite.setPicture(picture);
    _sprite.setScale(scale);
    _sprite.setVisible(true);
    setPosition(_origin + (_sprite.size() * scale).centre());
}

// The wall is part of the ground; its plot only has a nearly invisible shape to touch.
void BuildingSprite::showGround() {
    // The ground picture is named after the plot's size: a `_mod` of 2 gives "1002.png".
    if (_mod != plot_size::kWall) return showPicture(fmt::format("{}.png", 1000 + _mod));
    showPicture("wall5.png", 10);
    _sprite.setOpacity(1);
}

// Reads `_bid`, which must be set beforehand. Building 5 with number 2 loads the files
// "images/builds/5/5_2" and loops "5_2_animation".
void BuildingSprite::showSkeleton(int number) {
    const std::string name = fmt::format("{}_{}", _bid, number);
    if (!_animation || _animation->tag() != number) {
        dropSkeleton();
        _animation = &add<Skeleton>(skeletonBase(_bid, number));
        _animation->setTag(number);
        setPosition(_origin + _animation->size().centre());
        _sprite.setVisible(false);
    }
    _animation->loop(name + "_animation");
}

// Leaves `_sprite` hidden; the caller has to show it or put another skeleton in place.
void BuildingSprite::dropSkeleton() {
    drop(_animation);
}

// Ask again after a change of picture instead of keeping the reference, since the skeleton it may
// name is removed by `dropSkeleton`.
Node& BuildingSprite::body() const {
    return _animation ? static_cast<Node&>(*_animation) : _sprite;
}

// The lock and the offer to unlock share `_clock`, so whichever is there first stays until it is
// dropped.
void BuildingSprite::addClock(Vec2 at) {
    if (_clock) return;
    _clock = &add<Sprite>("fclock.png");
    _clock->setName("lock");
    _clock->setZOrder(kClockOrder);
    _clock->setPosition(at);
}

bool BuildingSprite::canBeUnlocked() const {
    // A row in `myLocks` means that the plot has been unlocked already. Plots with an opening
    // level of 0 need no unlocking.
    return _openLevel > 0 && playerLevel() >= _openLevel && !dd.myLocks.findRow("pos", _pos);
}

void BuildingSprite::setPlace() {
    if (_openLevel == kNeverOpens) return addClock({});
    // Only an open plot stays clear. With an opening level of 10, a player at 9 sees rubble, one
    // at 10 still sees it until the plot has its row in `myLocks`, and after that the ground
    // shows.
    if (playerLevel() >= _openLevel && !canBeUnlocked()) return;
    _empty = true;
    if (_mod == plot_size::kSmall) showPicture("e2.png");
}

void BuildingSprite::addLock(bool first) {
    while (first && findChild(Tag(kGainOrder))) removeChildByTag(kGainOrder);
    // `updateBuilding` calls this for each plot again and again; the test of `_clock` keeps a
    // second offer from being laid over the first.
    if (_bid > 0 || _clock || !canBeUnlocked()) return;
    _clock = &addLooping(*this, "images/city/effect/jiesuo", "JIESUO2_animation", kUnlockOrder);
    _clock->setName("unlock");
}

void BuildingSprite::unLock() {
    // `_clock` may also be null or the plain lock; the cast gives null for both, and only an offer
    // plays its opening.
    if (auto* offer = dynamic_cast<Skeleton*>(_clock)) offer->play("JIESUO_animation");
    const auto ring = [] {
        playSound(sound::Unlock);
        tutorial().GuideCheck();
    };
    // Runs 1.5 seconds after the call, 0.8 and then 0.7. A building put up meanwhile has had its
    // clock dropped by `setBuildingFrame`, so there is nothing left to clear for it.
    const auto clear = [this] {
        if (_bid == 0) updateRemove();  // unless the player has been quick to build
        tutorial().GuideCheck();
    };
    run(act::sequence(act::delay(0.8F), act::call(ring), act::delay(0.7F), act::call(clear)));
}

// The order matters: `_bid` and `_level` are stored before the picture is chosen, and the picture
// is set before the markers, which are placed by the size of `body()`. The wall takes neither
// branch and keeps its ground picture.
void BuildingSprite::setBuildingFrame(int bid, int level) {
    _bid = bid;
    _level = level;
    _empty = false;
    const BuildingLevelRow& form = levelForm(bid, level);
    if (form.isSkeletal()) {
        showSkeleton(form.picture());
    } else if (showsStill(bid, form)) {
        showPicture(getBuildImage(bid, level));
    }

    city().markers().addLevel(_pos, _level, {body().size().width / 2, 30});
    if (bid == building::Headquarters) hudElement<TopBar>().checkResIcon();
    showCanUp();

    // Plots without a real opening level keep the clock they have. For an opening level of 12, a
    // player at 12 loses the clock and one at 11 gets the lock over the building.
    if (_openLevel < 1 || _openLevel >= kNeverOpens) return;
    if (playerLevel() >= _openLevel) return drop(_clock);
    addClock({0, bid == building::Watchtower ? -80.0F : bid == building::Embassy ? -40.0F : 0});
}

// Also clears rubble after an unlocking. `_level` keeps its old value, which does no harm because
// `showCanUp` returns on a `_bid` of 0 before reading it.
void BuildingSprite::updateRemove() {
    _empty = false;
    _bid = 0;
    showGround();
    // Rubble may have been dimmed to 220 by `addClick`; the wall's shape has to stay at 1.
    _sprite.setOpacity(_mod == plot_size::kWall ? 1 : 255);
    drop(_clock);
    drop(_hand);
    drop(_statesprite);
    drop(_free);
    city().markers().removeAll(_pos);
}

// A job counts as free once its remaining time is within the free time: with 300 seconds allowed,
// 300 left is free and 301 is not. An overdue job has a negative rest and is free too. The sign is
// added or dropped only on a change, so its loop is not started anew every second.
bool BuildingSprite::checkFree() {
    bool free = false;
    for (const auto type : {queue::Build, queue::SecondBuild}) {
        const auto job = dd.mylists.findRow("type", type);
        if (job["param1"] == _pos && job["param2"] == kBuildOrUpgrade)
            free = job["end"] - getServerTime() <= getRealFreeTick();
    }
    if (!free) drop(_free);
    if (free && !_free) {
        const Vec2 at = _bid == building::Wall      ? Vec2{260, -100}
                        : _mod == plot_size::kSmall ? Vec2{0, 60}
                        : _mod == plot_size::kLarge ? Vec2{-30, 120}
                                                    : Vec2{0, 120};
        _free = &addLooping(*this, "images/city/effect/free", "Free_animation", kClockOrder, at);
        _free->setName("free");
    }
    return free;
}

CityStanding CityStanding::now() {
    CityStanding standing{.playerLevel = qelt::playerLevel(),
                          .iron = dd.iron(),
                          .stone = dd.stone(),
                          .food = dd.food(),
                          .wood = dd.wood(),
                          .building{dd.mylists.findRow("type", queue::Build)["param1"],
                                    dd.mylists.findRow("type", queue::SecondBuild)["param1"]}};
    // The two columns are read side by side, row by row; the shorter one sets the end.
    const auto kinds = dd.mybuilds.numbersOf("bid"), levels = dd.mybuilds.numbersOf("level");
    for (std::size_t row = 0; row < std::min(kinds.size(), levels.size()); ++row) {
        // A new kind starts at 0, so the higher level wins whatever the order of rows: levels 3
        // and 7 of one kind leave 7.
        int& highest = standing.levels[ConstTableRow::narrowed<int>(kinds[row], "bid")];
        highest = std::max(highest, ConstTableRow::narrowed<int>(levels[row], "level"));
    }
    return standing;
}

bool CityStanding::isBuilding(int pos) const {
    return std::ranges::find(building, pos) != building.end();
}

int CityStanding::levelOf(int bid) const {
    const auto found = levels.find(bid);
    // A kind that the player lacks counts as level 0 and so fails a requirement of level 1.
    return found == levels.end() ? 0 : found->second;
}

void BuildingSprite::showCanUp(const CityStanding& standing) {
    if (!dd.myinfo || _bid == 0) return;
    // Has to precede the resource tag, which gives way to the free sign.
    checkFree();
    checkResTag();
    checkShowName();
    if (_bid == building::Wall || _bid == building::Arena || _openLevel > standing.playerLevel) return;
    // Past this point the building has a level, or a queue is at work on its plot. In the second
    // case the arrow is refused, however much the player owns.
    const bool busy = standing.isBuilding(_pos);
    if (!busy && _level == 0) return;
    city().markers().showUpLevel(!busy && canAffordNext(_bid, _level, standing), _pos, {body().size().width / 2, 70});
}

void BuildingSprite::checkResTag() {
    const bool produces = resourceMadeBy(_bid).has_value();
    const auto batch = batchQueueOf(_bid);
    // Producers are judged by their store, other buildings by whether their queue holds a finished
    // batch.
    const bool ready =
        produces ? hasOutputReady(_pos) : batch && dd.mylists.findRow("type", *batch)["param3"] == kWaitsToBeCollected;
    if (ready && !_free) {
        city().markers().addResTag(_pos, _bid, {body().size().width / 2, body().size().height - 37});
    } else {
        city().markers().removeResTag(_pos);
    }
    if (produces && !_free) showResBuff();
}

void BuildingSprite::showResBuff() {
    // Indexed by distance from the oil well, so the resource buildings must have consecutive
    // numbers from there: the oil well takes 10, the next one 8. Any other building would index
    // outside the array, which is why `checkResTag` calls this for producers only.
    constexpr std::array kBuffOfBuilding{10, 8, 11, 9, 12};
    const int effect = dd.cfgBuffShow[kBuffOfBuilding[std::size_t(_bid - building::OilWell)]].effect;
    city().markers().showResBuff(bool(dd.myplus.findRow("id", effect)), _pos, body().size().centre());
}

void BuildingSprite::checkShowName() {
    CityLayer& layer = city();
    PlotMarkers& markers = layer.markers();
    if (!markers.isLevelShow(_pos)) return;

    // The name goes with the level sign. At a scale of 0.8 it is taken away, at 0.81 it is shown.
    if (layer.mapScale() > kNamesFromZoom) {
        markers.addLevelName(_pos, _bid, body().size().width / 2);
    } else {
        markers.removeLevelName(_pos);
    }
}

void BuildingSprite::setState() {
    const auto work = workOf(_bid);
    if (!work) return;
    const bool heals = _bid == building::Hospital;
    // Idle means that the queue has no row; a hospital must also have wounded to heal, or an empty
    // one would ask for work.
    const bool idle = !dd.mylists.findRow("type", *work) && (!heals || dd.soliders.sum("hurtcount") > 0);
    if (idle && !_statesprite) {
        _statesprite = heals ? &addLooping(*this, "images/city/healths", "Yiliao_animation", kBadgeOrder, {0, 60})
                             : &addLooping(*this, "images/city/zz", "animation", kBadgeOrder);
        _statesprite->setName("idle");
    }
    if (_statesprite) _statesprite->setVisible(idle);
}

void BuildingSprite::showGetRes(std::int64_t amount) {
    floatGain("+" + getFormatMoney(amount), 30, {}, 1);
}

void BuildingSprite::showGetArmys(Id soldier, Count count) {
    const Vec2 at = _bid == building::Wall ? Vec2{250, -200} : Vec2{};
    floatGain(fmt::format("{} +{}", langString(dd.cfgSoldier[soldier].soldierName), count), 24, at, 0);
}

void BuildingSprite::floatGain(const std::string& text, float fontSize, Vec2 at, float rest) {
    const auto label = makeNode<Label>(text, fontSize);
    label->setBold();
    label->setOutline(3, palette::kInk);
    label->setColor({0, 255, 0});
    label->setPosition(at);
    addChild(label, kGainOrder, kGainOrder);
    // Lasts 1.175 seconds plus `rest`, so 2.175 for resources and 1.175 for troops, and then
    // removes itself.
    label->run(act::sequence(act::scaleTo(0.05F, 1.25F), act::scaleTo(0.125F, 1), act::delay(rest),
                             act::parallel(act::expoOut(act::moveBy(1, {0, 80})), act::fadeOut(1)), act::removeSelf()));
}

}  // namespace qelt
