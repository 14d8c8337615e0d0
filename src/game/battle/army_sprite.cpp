/*
 * Draws one troop block, siege engine or piece of the defences in a battle, as a node whose
 * numbered children are its figures. The block writes its strength, slot and progress to a record
 * that it shares with its maker. A troop block is made by initArmy, put in a slot by readyPosition
 * and started by gogogo; after that a finished attack animation leads through soiderAttackEffects
 * to a blast or a rocket, for the kinds that have one. dealDead lowers the strength and lets
 * figures fall. Blasts and rockets are children of the battle layer and can outlast their block.
 */
#include "game/battle/army_sprite.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/anim/frame_effect.h"
#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/sounds.h"
#include "game/battle/battle_layer.h"
#include "state/rules/replay.h"

namespace qelt {
namespace {

constexpr const char* kEffectFile = "images/battle/pvpEffect.ExportJson";
constexpr const char* kWarhead = "images/battle/dd1.png";
constexpr const char* kSmoke = "images/battle/dd2.png";
constexpr int kMostFigures = 8;
constexpr float kMix = 0.2F;
constexpr float kMostDelay = 0.1F;
constexpr float kSortSeconds = 1;
constexpr float kFallSeconds = 0.5F;
constexpr float kBlastSeconds = 1, kRocketBlastSeconds = 1.2F, kAttackAgain = 0.5F;
constexpr float kRocketSpeed = 300, kPuffEvery = 0.05F, kPuffSpacing = 15, kPuffFade = 1.5F;
constexpr float kSoundLoop = 0.8F;
constexpr Long kRocketTroop = 16;

// By slot number less one. The first nine are three ranks of three, front rank first, so a slot
// less 3 is the same file one rank nearer the enemy. No two points may be equal, since
// getRandomAndEnablePos tells slots apart by position.
constexpr std::array<Vec2, 12> kBlueGrids{{{181, 751},
                                           {331, 751},
                                           {481, 751},
                                           {191, 906},
                                           {341, 906},
                                           {491, 906},
                                           {214, 1031},
                                           {364, 1031},
                                           {514, 1031},
                                           {217, 772},
                                           {371, 751},
                                           {518, 729}}};
constexpr std::array<Vec2, 12> kRedGrids{{{166, 556},
                                          {316, 556},
                                          {466, 556},
                                          {160, 446},
                                          {310, 446},
                                          {460, 446},
                                          {187, 330},
                                          {337, 330},
                                          {487, 330},
                                          {191, 658},
                                          {345, 637},
                                          {493, 616}}};

// Figure by number: where it stands in the block.
constexpr std::array<Vec2, kMostFigures> kSoldierPlaces{
    {{27, 0}, {54, 0}, {27, 50}, {54, 50}, {0, 0}, {0, 50}, {81, 0}, {81, 50}}};
constexpr std::array<Vec2, 3> kLightVehiclePlaces{{{27, 0}, {30, 0}, {60, 0}}};

// By side less one, then by action less one: walk, attack, die, stand.
const std::array<std::array<std::string, 4>, 2> kAnimations{
    {{"walkUP", "attackUP", "deadUP", "nutUP"}, {"walkDOWN", "attackDOWN", "deadDOWN", "nutDOWN"}}};

bool isHeavy(Long sid) {
    return sid == 25 || sid == 26 || replay::isSiegeEngine(sid);
}

bool hasAttackSound(Long sid) {
    return sid == 15 || (sid >= 22 && sid <= 24) || sid == 101;
}

std::string figureFile(Long sid, int side) {
    return fmt::format("images/battle/armys/{}{}", sid, side);
}

// Drawn anew for each figure, so that a block doesn't move in step.
float randomDelay() {
    return gameRandom().unit() * kMostDelay;
}

battleLayer* scene() {
    return findBattle();
}

bool fightIsOver() {
    const battleLayer* layer = scene();
    return !layer || layer->stop;
}

}  // namespace

Vec2 armySprite::gridOf(int side, int slot) {
    const auto& grids = side == _blue_index ? kBlueGrids : kRedGrids;
    return slot >= 1 && slot <= int(grids.size()) ? grids[std::size_t(slot - 1)] : Vec2{};
}

std::optional<Vec2> getRandomAndEnablePos(int side) {
    const battleLayer* layer = scene();
    if (!layer) return std::nullopt;
    const int other = side == _red_index ? _blue_index : _red_index;
    std::vector<Vec2> taken;
    for (int slot = 1; slot <= 12; ++slot) {
        const Vec2 at = armySprite::gridOf(other, slot);
        for (const Ref<Node>& child : layer->troops().children()) {
            // Exact comparison works because readyPosition and dealMove take their points from
            // these same tables. A block between two slots matches neither and can't be picked.
            if (child->position() == at) {
                taken.push_back(at);
                break;
            }
        }
    }
    if (taken.empty()) return std::nullopt;
    return taken[std::size_t(gameRandom().between(0, int(taken.size()) - 1))];
}

// Making

Ref<armySprite> armySprite::initArmy(std::shared_ptr<ReplayState> battle, int side, std::size_t row, Long sid) {
    const auto block = makeNode<armySprite>();
    // Stored before onInit, which reads maxCount from it; the record on the next line comes from
    // it too.
    block->_battle = std::move(battle);
    block->onInit(side, block->_battle->side(side).armys.at(row), sid);
    return block;
}

std::vector<Ref<armySprite>> armySprite::showQiXie(std::shared_ptr<ReplayState> battle, const TroopRecords& qixie,
                                                   int side) {
    std::vector<Ref<armySprite>> blocks;
    for (const Long sid : {201, 202, 203}) {
        const auto found = qixie.find(sid);
        if (found == qixie.end()) continue;
        const auto block = makeNode<armySprite>();
        block->_battle = battle;
        block->onInitQixie(side, found->second, sid);
        found->second->_index_sprite = block;
        // Not Entering, so readyPosition would leave the state alone and not start dealWaiting.
        found->second->_index_state = TroopState::Off;
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<Ref<armySprite>> armySprite::showWalls(std::shared_ptr<ReplayState> battle, const TroopRecords& walls,
                                                   int side) {
    std::vector<Ref<armySprite>> blocks;
    for (const Long sid : {100, 111, 101, 121}) {
        const auto found = walls.find(sid);
        if (found == walls.end()) continue;
        const auto block = makeNode<armySprite>();
        block->_battle = battle;
        block->_type = side;
        block->onInitWalls(found->second, sid);
        found->second->_index_sprite = block;
        found->second->_index_state = TroopState::Off;
        blocks.push_back(block);
    }
    return blocks;
}

Skeleton& armySprite::addFigure(int number, Vec2 at, Long sid, int side) {
    auto figure = makeNode<Skeleton>(figureFile(sid, side));
    figure->setPosition(at);
    // The number is both z-order and tag. figure finds the child by the tag until dead takes it
    // away.
    addChild(figure, number, Tag(number));
    return *figure;
}

void armySprite::onInit(int side, std::shared_ptr<troopRecord> record, Long sid) {
    isPlayAttackEffects.fill(false);
    _type = side;
    _sid = sid;
    _my = std::move(record);
    // The strength at the start, kept as the measure by which dealDead decides which figures fall.
    _allCount = _my->_index_hp;
    setName(fmt::format("army{}_{}", side, sid));

    // Must stay within the table of places: three for sid 21, eight for the rest.
    const int count = replay::figureCount(sid, _my->_index_count, _battle->base.maxCount);
    for (int number = 1; number <= count; ++number) {
        const Vec2 at =
            sid == 21 ? kLightVehiclePlaces[std::size_t(number - 1)] : kSoldierPlaces[std::size_t(number - 1)];
        Skeleton& figure = addFigure(number, at, sid, side);
        figure.setMix(animationOf(1), animationOf(2), kMix);
        figure.setMix(animationOf(1), animationOf(4), kMix);
        figure.setMix(animationOf(2), animationOf(3), kMix);
    }
    _my->_index_state = TroopState::Entering;
    addFrameEffect(kEffectFile);
}

void armySprite::onInitQixie(int side, std::shared_ptr<troopRecord> record, Long sid) {
    isPlayAttackEffects.fill(false);
    _type = side;
    _sid = sid;
    _my = std::move(record);
    setName(fmt::format("engine{}_{}", side, sid));
    // Engines stand 150 apart by kind, and the block itself isn't moved. Red 203 gets its figures
    // at x 445 and 485, blue 202 at 384 and 424.
    const float x = side == _red_index ? 145 + float(sid - 201) * 150 : 234 + float(sid - 201) * 150;
    const float y = side == _red_index ? 170 : 1156;
    for (int number = 1; number <= 2; ++number) {
        addFigure(number, {x + float(number - 1) * 40, y}, sid, side).play(animationOf(1));
    }
    addFrameEffect(kEffectFile);
}

void armySprite::onInitWalls(std::shared_ptr<troopRecord> record, Long sid) {
    isPlayAttackEffects.fill(false);
    _sid = sid;
    _my = std::move(record);
    setName(fmt::format("defence{}", sid));
    const auto still = [this, sid](int number, Vec2 at) {
        auto image = makeNode<Sprite>(fmt::format("images/battle/armys/{}1.png", sid));
        image->setPosition(at);
        addChild(image, number, Tag(number));
    };
    switch (sid) {
        case 100: {
            const std::array<Vec2, 4> places{{{189, 709}, {318, 707}, {471, 709}, {600, 709}}};
            for (std::size_t n = 0; n < places.size(); ++n) still(int(n + 1), places[n]);
            break;
        }
        case 111:
            for (int n = 0; n < 9; ++n) still(n + 1, {160 + float(n) * 60, 692});
            break;
        case 101:
            addFigure(1, {95, 797}, sid, _blue_index).play(animationOf(4));
            addFigure(2, {640, 797}, sid, _blue_index).play(animationOf(4));
            break;
        case 121:
            addFigure(1, {0, 0}, sid, _blue_index).play(animationOf(4));
            setPosition(151, 484);
            // Stays hidden until dealAttack shows it.
            setVisible(false);
            break;
        default: break;
    }
}

// Orders

void armySprite::readyPosition(int slot) {
    for (Skeleton* figure : figures()) figure->loop(animationOf(4));
    _my->_index_target = slot;
    setPosition(gridOf(_type, slot));
    // The step to Ready is taken from Entering alone; in a later state the block just stands in
    // its new slot.
    if (_my->_index_state == TroopState::Entering) {
        _my->_index_state = TroopState::Ready;
        dealWaiting();
    }
}

void armySprite::dealWaiting() {
    for (Skeleton* figure : figures()) {
        performWithDelay(
            *figure, [this, figure] { figure->queue(animationOf(4), Repeat::Loop); }, randomDelay());
    }
}

void armySprite::dealMove(int slot, float seconds) {
    for (Skeleton* figure : figures()) figure->loop(animationOf(1));
    // The record names the new slot from the first step, though the block gets there only after
    // the whole time. Until then _index_effect is 1.
    _my->_index_target = slot;
    _my->_index_effect = 1;
    run(act::sequence(act::moveTo(seconds, gridOf(_type, slot)), act::call([this] {
                          _my->_index_effect = 0;
                          dealAttack();
                      })));
}

void armySprite::dealSort(const armySprite* ahead) {
    // Moves up one rank if nobody is ahead: slot 8 goes to 5, slot 4 to 1. Slots 1 to 3 are the
    // front already.
    if (ahead || _my->_index_target < 4) return;
    dealMove(_my->_index_target - 3, kSortSeconds);
}

void armySprite::gogogo() {
    _my->_index_state = TroopState::Attacking;
    if (_sid != 100) dealAttack();
}

void armySprite::dealAttack() {
    if (hasAttackSound(_sid)) {
        if (Skeleton* first = figure(1)) {
            // Hangs on the first figure, so the sound ends when stop or dead ends that figure's
            // actions.
            first->run(
                act::forever(act::sequence(act::call([] { playSound(sound::BattleLoop); }), act::delay(kSoundLoop))));
        }
    } else if (isHeavy(_sid)) {
        playSound(sound::Heavy);
    }
    // This kind gets no completion callback, so its attack never leads to soiderAttackEffects.
    if (_sid == 121) {
        playSound(sound::Missile);
        setVisible(true);
        if (Skeleton* first = figure(1)) first->loop("attackUP");
        return;
    }
    for (Skeleton* one : figures()) {
        const int number = int(one->tag());
        // A set flag means that this figure's last shot is still under way, so its animation is
        // left alone.
        if (isPlayAttackEffects[std::size_t(number - 1)]) continue;
        performWithDelay(
            *one,
            [this, one, number] {
                one->queue(animationOf(2), Repeat::Loop);
                // The callback stays on the figure when other animations follow, and it ignores
                // the name it is given. So soiderAttackEffects has to decide for itself whether to
                // act.
                one->onComplete([this, number](const std::string&) { soiderAttackEffects(number); });
            },
            randomDelay());
    }
}

void armySprite::stop() {
    for (Skeleton* one : figures()) {
        one->stopAllActions();
        one->loop(animationOf(4));
    }
}

// Losses

bool armySprite::dealDead() {
    // Takes one step towards the strength that the record says survives, and never goes below it.
    // With 1000 at first, 400 to live, 450 now and a loss of 80, the 370 is raised to 400 and the
    // block is Finished.
    const Count before = _my->_index_hp;
    const Count loss = replay::stepLoss(_my->_index_count - _my->_index_live, gameRandom().between(1, 3),
                                        _my->_index_target, replay::isSiegeEngine(_sid));
    Count now = std::max<Count>(before - loss, 0);
    if (now <= _my->_index_live) {
        now = _my->_index_live;
        _my->_index_state = TroopState::Finished;
    }
    _my->_index_hp = now;
    for (const int number : replay::fallenFigures(_allCount, before, now)) {
        if (figure(number)) dead(number);
    }
    return _my->_index_state == TroopState::Finished;
}

void armySprite::dead(int number) {
    Skeleton* one = figure(number);
    if (!one) return;
    one->stopAllActions();
    // Without this the end of the dying animation could call soiderAttackEffects.
    one->onComplete(nullptr);
    one->queue(animationOf(3));
    one->setTag(kNoTag);  // no longer one of the block's figures
    one->run(act::sequence(act::fadeOut(kFallSeconds), act::removeSelf()));
}

// Effects

void armySprite::soiderAttackEffects(int number) {
    // stop leaves the completion callbacks in place, so this test is what keeps new blasts out of
    // a finished battle.
    if (fightIsOver()) return;
    if (isHeavy(_sid)) {
        isPlayAttackEffects[std::size_t(number - 1)] = true;
        explode();
        // Waits on the block, since the figure may fall before the second is over.
        performWithDelay(
            *this, [this, number] { isPlayAttackEffects[std::size_t(number - 1)] = false; }, kBlastSeconds);
    } else if (_sid == kRocketTroop && !isPlayAttackEffects[std::size_t(number - 1)]) {
        // The flag is set in there only once a target is found, so a figure without one tries
        // again at its next completion.
        fireRocket(number);
    }
}

void armySprite::explode() {
    const std::optional<Vec2> target = getRandomAndEnablePos(_type);
    battleLayer* layer = scene();
    if (!target || !layer) return;
    auto blast = makeNode<FrameEffect>(kEffectFile);
    blast->setPosition(*target);
    // The layer holds the blast, and the delayed removal touches nothing but the blast, so the
    // block may go meanwhile.
    layer->addChild(blast, battleLayer::kEffectsZ);
    blast->play("baoza");
    performWithDelay(
        *blast, [](Node& self) { self.removeFromParent(); }, kBlastSeconds);
}

void armySprite::fireRocket(int number) {
    const std::optional<Vec2> target = getRandomAndEnablePos(_type);
    battleLayer* layer = scene();
    if (!target || !layer) return;
    const Vec2 from = position();
    const Vec2 gap = *target - from;
    const float distance = gap.length();
    // The puffs divide by the distance, and at zero there is no direction to fly in.
    if (distance <= 0) return;
    const float degrees = std::atan2(gap.y, gap.x) * 180 / std::numbers::pi_v<float>;

    playSound(sound::Rocket);
    isPlayAttackEffects[std::size_t(number - 1)] = true;
    // Two figures rest while the rocket flies.
    const auto rest = [this](Skeleton& one) {
        performWithDelay(
            one, [this, &one] { one.queue(animationOf(4), Repeat::Loop); }, randomDelay());
    };
    if (Skeleton* first = figure(1)) rest(*first);
    for (int other = 2; other <= kMostFigures; ++other) {
        if (Skeleton* one = figure(other)) {
            rest(*one);
            break;
        }
    }

    // A target straight below gives -90 degrees and no turn; one straight above gives 90 and a
    // half turn.
    const float rotation = -90 - degrees;  // the warhead's picture points down
    // At 300 a second, a puff every 0.05 seconds comes every 15 units, which is kPuffSpacing, so
    // the three have to change together. A distance of 450 takes 1.5 seconds and leaves 30 puffs.
    const float seconds = distance / kRocketSpeed;
    auto& warhead = layer->add<Sprite>(kWarhead);
    warhead.setZOrder(battleLayer::kEffectsZ);
    warhead.setPosition(from);
    warhead.setRotation(rotation);
    warhead.setScale(0.2F);

    const auto puffs = std::make_shared<int>(0);  // shared, however the action copies its call
    const auto puff = [rotation, distance, puffs](Node& head) {
        Node* field = head.parent();
        if (!field) return;
        auto& smoke = field->add<Sprite>(kSmoke);
        smoke.setZOrder(battleLayer::kEffectsZ);
        smoke.setPosition(head.position());
        smoke.setRotation(rotation);
        smoke.setAnchor({0.5F, 0});
        // Grows from 0.2 towards 0.7 over the flight: at distance 450 each puff adds about 0.017,
        // and the last has 0.68.
        smoke.setScale(0.2F + float((*puffs)++) * (kPuffSpacing / distance) * 0.5F);
        smoke.run(act::sequence(act::fadeOut(kPuffFade), act::removeSelf()));
    };
    // The rocket flies in the layer and may land after the block is gone, so the handle is asked
    // before attackAgain is called.
    const Handle<armySprite> self(*this);
    const Vec2 at = *target;
    const auto land = [self, number, at](Node& head) {
        // Read before the removal, after which the head has no parent to put the blast in.
        Node* field = head.parent();
        head.removeFromParent();
        if (!field) return;
        auto& blast = field->add<FrameEffect>(kEffectFile);
        blast.setZOrder(battleLayer::kEffectsZ);
        blast.setAnchor({0.5F, 0.25F});
        blast.setPosition(at);
        blast.play("huojian");
        performWithDelay(
            blast,
            [self, number](Node& me) {
                me.removeFromParent();
                if (armySprite* block = self.get()) block->attackAgain(number);
            },
            kRocketBlastSeconds);
    };
    warhead.run(
        act::parallel(act::scaleTo(seconds, 1.2F),
                      act::repeat(act::sequence(act::delay(kPuffEvery), act::call(puff)), int(distance / kPuffSpacing)),
                      act::sequence(act::moveTo(seconds, at), act::call(land))));
}

// After a rocket's blast: the first figure there is attacks again a little later.
void armySprite::attackAgain(int number) {
    // Runs once, for the lowest number still standing, which need not be the one that fired.
    for (Skeleton* one : figures()) {
        performWithDelay(
            *one, [this, one] { one->queue(animationOf(2), Repeat::Loop); }, kAttackAgain);
        break;
    }
    // Cleared for the number that fired, at once and not after the delay, even if that figure has
    // fallen.
    isPlayAttackEffects[std::size_t(number - 1)] = false;
}

// Figures

std::vector<Skeleton*> armySprite::figures() const {
    std::vector<Skeleton*> all;
    // In rising order and without the fallen, whose tag is gone, so the first entry is the lowest
    // number left.
    for (int number = 1; number <= 9; ++number) {
        if (Skeleton* one = figure(number)) all.push_back(one);
    }
    return all;
}

Skeleton* armySprite::figure(int number) const {
    return findChild<Skeleton>(Tag(number));
}

const std::string& armySprite::animationOf(int action) const {
    // Defences use the blue animations whichever side showWalls was given.
    const int side = replay::isDefence(_sid) ? _blue_index : _type;
    return kAnimations[std::size_t(side - 1)][std::size_t(action - 1)];
}

}  // namespace qelt
