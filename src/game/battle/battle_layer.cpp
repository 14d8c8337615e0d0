/*
 * Plays a fight report by a timed step machine: place the blocks, wait until they have entered,
 * pass after pass of losses and closing up, then the result popup. runBattleScene builds the layer
 * and its ReplayState before the layer joins the scene, and update runs once the entry has
 * finished. The layer and the blocks work on the same records: the blocks get orders, and the
 * layer reads their states to see when a step is over. The strip's health is worked out anew on
 * every frame, apart from the steps.
 */
#include "game/battle/battle_layer.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "framework/back_key.h"
#include "framework/cloud.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "game/battle/army_sprite.h"
#include "game/battle/result_layer.h"
#include "game/hud/battle_strip.h"
#include "game/hud/hud_entry.h"
#include "message/fight_report.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/replay.h"

namespace qelt {
namespace {

constexpr const char* kBackground = "images/battle/battle.jpg";
constexpr const char* kEffectSheet = "images/battle/pvpEffect0.plist";
// In milliseconds of the game clock, divided by the replay's speed before use.
constexpr Millis kPlacedFor = 3200, kFirstPass = 1000, kPass = 100, kRetry = 100, kToEnd = 500, kEnded = 1'000'000;
constexpr std::array<Long, 3> kEngines{201, 202, 203};
constexpr std::array<Long, 4> kDefences{100, 101, 111, 121};

// The sides in the order in which each step takes them.
constexpr std::array<int, 2> kSides{_blue_index, _red_index};

// Null until the record has been given a block, so callers test the result before they use it.
armySprite* blockOf(const troopRecord& record) {
    return record._index_sprite.get();
}

}  // namespace

void prepareBattlePictures() {
    pictures().prepare(pictures().findTexture(kBackground));
}

// The order matters: the troops node must exist before ready() adds blocks to it, and the replay
// state before the layer enters and update reads it. A null report is played as an empty one,
// which goes from placing straight to the end. With `clear`, this function's hold on the report is
// dropped once initBattle has read it; a caller with its own pointer still keeps it alive.
void runBattleScene(std::shared_ptr<const FightReport> report, bool clear, std::optional<Id> masterid) {
    leaveShownScene();
    const auto layer = makeNode<battleLayer>();
    dd.battleLayer = layer;
    dd.currentLayer = layer;
    const auto troops = makeNode<Node>();
    troops->setName("troops");
    layer->addChild(troops, 2, battleLayer::kTroopsTag);
    layer->_uid = masterid.value_or(dd.uid);
    layer->initBattle(report ? *report : FightReport{}, layer->_uid);
    if (clear) report.reset();
    addSceneLayer(layer);
}

// The layer can still be stored in dd while it is not running, so its presence there is not
// enough.
battleLayer* findBattle() {
    auto* layer = dynamic_cast<battleLayer*>(dd.battleLayer.get());
    return layer && layer->isRunning() ? layer : nullptr;
}

battleLayer::battleLayer() {
    setName("battle");
}

Node& battleLayer::troops() const {
    return child(kTroopsTag);
}

// The state comes first, because both the pictures to load and the names and bars to show are read
// from it.
void battleLayer::initBattle(const FightReport& report, Id uid) {
    _battle = std::make_shared<ReplayState>(initReport(report, uid, gameClock().tick()));
    preload();
    initUI();
    stop = false;
}

// Decodes the pictures of every kind on the field now, while the cloud covers the screen, so that placing the
// blocks a second later finds them ready.
void battleLayer::preload() const {
    std::vector<Ref<Texture>> textures;
    const auto load = [&](const std::string& name) { textures.push_back(pictures().findTexture(name)); };
    for (const int side : kSides) {
        for (const auto& [sid, record] : _battle->side(side).all) {
            // The report may list kinds that are neither troops, engines nor defences; no picture
            // is asked for them.
            if (!replay::isTroop(sid) && !replay::isSiegeEngine(sid) && !replay::isDefence(sid)) continue;
            // Picture names are the id followed by a side number. Ids 100 and 111 use 1 on either
            // side, other defences 2, and the rest the side they fight on: 101 gives 1012.png, and
            // 201 on red gives 2011.png.
            if (sid == 100 || sid == 111) {
                load(fmt::format("images/battle/armys/{}1.png", sid));
            } else {
                load(fmt::format("images/battle/armys/{}{}.png", sid, replay::isDefence(sid) ? _blue_index : side));
            }
        }
    }
    pictures().prepare(std::move(textures));
    if (!pictures().hasSheet(kEffectSheet)) pictures().loadSheetInBackground(kEffectSheet);
}

void battleLayer::initUI() {
    auto background = makeNode<Sprite>(kBackground);
    background->setPosition(float(qz.width) / 2, float(qz.height) / 2);
    addChild(background, 0);

    hudElement<BattleStrip>();
    addCityUI();
    hudBars().onShow(false);
    for (const auto popups : {HudLayers::Layer::Pop2, HudLayers::Layer::Pop3, HudLayers::Layer::Pop4}) {
        hudLayers().layer(popups).setVisible(false);
    }
    dialogs().closePublic(true);
    initBattleInfo();
}

void battleLayer::initBattleInfo() {
    auto& strip = hudElement<BattleStrip>();
    strip.setSide(BattleStrip::Side::Blue, _battle->blue.short_, _battle->blue.name, _battle->blue.level);
    strip.setSide(BattleStrip::Side::Red, _battle->red.short_, _battle->red.name, _battle->red.level);
    strip.setHealth(BattleStrip::Side::Blue, _battle->blue.cur, _battle->blue.hp);
    strip.setHealth(BattleStrip::Side::Red, _battle->red.cur, _battle->red.hp);
    // Marks the starting values as already shown, so that updateBlood writes to the strip only
    // after a change.
    _shownBlue = _battle->blue_hp;
    _shownRed = _battle->red_hp;
}

// Stepping starts at EnterFinished and not at Enter, and the pictures are let go at Cleanup, after
// Exit has stopped the updates.
void battleLayer::handleEvent(NodeEvent event) {
    switch (event) {
        case NodeEvent::Enter: playBackMusic(music::Battle, true); break;
        case NodeEvent::EnterFinished: onStart(); break;
        case NodeEvent::Exit: onEnd(); break;
        case NodeEvent::Cleanup: letGoOfUnusedPictures(); break;
        case NodeEvent::ExitStarted: break;
    }
}

void battleLayer::onStart() {
    yunOpen();
    scheduleUpdate([this](float) { update(); });
}

void battleLayer::onEnd() {
    unscheduleUpdate();
    // The popup lives in this layer and goes with it; the manager is told, so that it holds no open screen here.
    if (Screen* result = pop.getDialog(screen::result); result && result->parent() == this) {
        pop.closeNow(*result);
        result->removeFromParent();
    }
}

// The step machine

void battleLayer::update() {
    ReplayBase& base = _battle->base;
    const Millis now = gameClock().tick();
    if (base.tick + base.keep / base.speed <= now) {
        base.tick = now;
        switch (base.step) {
            case 0:
                ready();
                base.step = 1;
                base.keep = kPlacedFor;
                // When neither side has blocks or engines there is nothing to wait for, and the
                // starting and fighting steps are skipped.
                if (isBattleEnd()) {
                    base.step = 3;
                    base.keep = kToEnd;
                }
                break;
            case 1:
                if (startBattle()) {
                    base.step = 2;
                    base.keep = kFirstPass;
                } else {
                    // The step stays at 1, so startBattle is asked again after this wait until no
                    // block is entering.
                    base.keep = kRetry;
                }
                break;
            case 2:
                // Losses come before closing up, so that a slot given up in this pass can be
                // filled from behind in the same pass.
                dead();
                sortArmys();
                base.keep = kPass;
                if (isBattleEnd()) {
                    base.step = 3;
                    base.keep = kToEnd;
                }
                break;
            default:
                stopAll();
                // The step stays at 3, so this long wait is what keeps stopAll from running again
                // on the next frame.
                base.keep = kEnded;
                break;
        }
    }
    // Outside the timing test, so the bars go on easing between the steps.
    updateBlood();
}

void battleLayer::ready() {
    for (const auto& block : armySprite::showWalls(_battle, _battle->blue.walls, _blue_index))
        troops().addChild(block, 0);
    for (const int side : kSides) {
        for (const auto& block : armySprite::showQiXie(_battle, _battle->side(side).qixie, side)) {
            troops().addChild(block, 0);
        }
    }
    // Rows count from 0 and slots from 1. Row + 1 is also the slot that initArmys wrote into the
    // record, and the two must stay equal.
    for (const int side : kSides) {
        const auto& armys = _battle->side(side).armys;
        for (std::size_t row = 0; row < armys.size(); ++row) doMove(side, row, int(row + 1));
    }
}

// Makes the block on the first call and reuses it after that. Red blocks are drawn above blue
// ones, and both above the defences and engines at 0.
void battleLayer::doMove(int side, std::size_t row, int slot) {
    troopRecord& record = *_battle->side(side).armys[row];
    armySprite* block = blockOf(record);
    if (!block) {
        const auto made = armySprite::initArmy(_battle, side, row, record._index_sid);
        record._index_sprite = made;
        troops().addChild(made, side == _red_index ? 9 : 8);
        block = made.get();
    }
    block->readyPosition(slot);
}

// All or nothing: while one block on either side is still entering it returns false before
// starting any, so both sides open fire in the same step. Among the defences only 101 is told to
// attack, and blocks that are not Ready are passed over.
bool battleLayer::startBattle() {
    for (const int side : kSides) {
        for (const auto& record : _battle->side(side).armys) {
            if (record->_index_state == TroopState::Entering) return false;
        }
    }
    const auto attack = [](const TroopRecords& records, Long sid) {
        const auto found = records.find(sid);
        if (found == records.end()) return;
        if (armySprite* block = blockOf(*found->second)) block->gogogo();
    };
    for (const Long sid : kEngines) attack(_battle->blue.qixie, sid);
    attack(_battle->blue.walls, 101);
    for (const Long sid : kEngines) attack(_battle->red.qixie, sid);
    for (const int side : kSides) {
        for (const auto& record : _battle->side(side).armys) {
            if (record->_index_state != TroopState::Ready) continue;
            if (armySprite* block = blockOf(*record)) block->gogogo();
        }
    }
    return true;
}

// One loss step for each attacking block, and for each engine that has a block, whatever its
// state. Defences get no step here, which is why isBattleEnd does not wait for them.
void battleLayer::dead() {
    for (const int side : kSides) {
        for (const auto& record : _battle->side(side).armys) {
            if (record->_index_state != TroopState::Attacking) continue;
            if (armySprite* block = blockOf(*record)) block->dealDead();
        }
        for (const Long sid : kEngines) {
            const auto& engines = _battle->side(side).qixie;
            const auto found = engines.find(sid);
            if (found == engines.end()) continue;
            if (armySprite* block = blockOf(*found->second)) block->dealDead();
        }
    }
}

// Slots lie in rows of three, so the one ahead is three lower: slot 8 looks at 5, and 5 at 2.
// Slots 1 to 3 have none ahead and pass null, the same value as for an empty slot. The front row
// is taken first, and a block still walking is left alone until it arrives.
void battleLayer::sortArmys() {
    for (const int side : kSides) {
        for (int slot = 1; slot <= 9; ++slot) {
            armySprite* block = getArmyByPos(side, slot);
            if (!block || block->record()._index_effect != 0) continue;
            block->dealSort(slot > 3 ? getArmyByPos(side, slot - 3) : nullptr);
        }
    }
}

// A kind with survivors holds its slot to the end, while one that is wiped out holds it only
// before it enters and while it attacks. The search goes on past a record that no longer stands,
// so that another block with the same slot number is still found.
armySprite* battleLayer::getArmyByPos(int side, int slot) const {
    for (const auto& record : _battle->side(side).armys) {
        if (record->_index_target != slot) continue;
        const bool stands = record->_index_live > 0 || record->_index_state == TroopState::Attacking ||
                            record->_index_state == TroopState::Off;
        if (stands) return blockOf(*record);
    }
    return nullptr;
}

// Also true when there are no blocks and no engines at all, since nothing is then unfinished.
bool battleLayer::isBattleEnd() const {
    for (const int side : kSides) {
        const ReplaySideState& one = _battle->side(side);
        for (const auto& record : one.armys) {
            if (record->_index_state != TroopState::Finished) return false;
        }
        for (const auto& [sid, record] : one.qixie) {
            if (record->_index_state != TroopState::Finished) return false;
        }
    }
    return true;
}

void battleLayer::stopAll() {
    // Set before the blocks are stopped, so that none of them starts an effect on the way.
    stop = true;
    for (const int side : kSides) {
        for (const auto& record : _battle->side(side).armys) {
            if (armySprite* block = blockOf(*record)) block->stop();
        }
    }
    pop.popDialog(screen::result, *this);
    auto* result = pop.getDialog<resultLayer>(screen::result);
    if (!result) return;
    result->stopAllActions();
    // The popup is filled before its effect begins, so it never fades in with the figures of an
    // earlier fight.
    result->showReport(*_battle);
    pop.showPopEffect(Effect::SlowFade, *result, {.skipBefore = true});
}

void battleLayer::updateBlood() {
    // Defences count for blue alone, since only the defender's are kept as walls.
    const auto current = [](const ReplaySideState& side, bool defences) {
        Count sum = 0;
        for (const auto& record : side.armys) sum += record->_index_hp;
        for (const auto& [sid, record] : side.qixie) sum += record->_index_hp;
        if (defences) {
            for (const auto& [sid, record] : side.walls) sum += record->_index_hp;
        }
        return sum;
    };
    ReplayState& state = *_battle;
    state.blue.cur = current(state.blue, true);
    state.blue_hp = replay::easeShown(state.blue_hp, state.blue.cur);
    state.red.cur = current(state.red, false);
    state.red_hp = replay::easeShown(state.red_hp, state.red.cur);

    BattleStrip* strip = findHudElement<BattleStrip>();
    // Leaving before the exchanges keeps the last written values, so a strip that appears later
    // still gets the change.
    if (!strip) return;
    if (std::exchange(_shownBlue, state.blue_hp) != state.blue_hp) {
        strip->setHealth(BattleStrip::Side::Blue, state.blue_hp, state.blue.hp);
    }
    if (std::exchange(_shownRed, state.red_hp) != state.red_hp) {
        strip->setHealth(BattleStrip::Side::Red, state.red_hp, state.red.hp);
    }
}

}  // namespace qelt
