/*
 * Runs the tower climb from row 1 of dd.myTowerInfo, whose "state" and "chang" columns decide
 * which panel is up and what a tap does. A tap on the way, the chest or the captive starts an
 * effect and sends its request once a delay has run; a fight sends its request at once. These
 * actions set _isget, which blocks further ones until ontowerfightAction receives the reply. The
 * panels are laid out by checkStep, which onSNEvtTower calls, while the reply updates the troop's
 * health and the labels. A beat each second recounts the stamina and the mall's strip.
 */
#include "game/view/activity/climb_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/ui/progress.h"
#include "framework/cloud.h"
#include "framework/kept_by.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "framework/view_helpers.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "message/global_message.h"
#include "state/config/config.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/towers.h"

namespace qelt {
namespace {

enum Encounter : Long { kNothing = 0, kChest = 1, kTroop = 2, kCaptive = 3 };
// Between the two lies an encounter still in play: checkStep treats any other value so, and the
// chest opens only at 1.
enum StepState : Long { kReady = 0, kDone = 2 };
constexpr Id kDumplings = 1256, kFirework = 1257;
// Each delay covers its effect: the walk takes 3 x 0.8 + 0.1 = 2.5 s, the freed captive's frames
// 0.8 s, and the beaten troop's fade 2 s.
constexpr float kWalkSeconds = 2.5F, kChestSeconds = 2, kRescueSeconds = 1.5F, kNpcLeaves = 2;
constexpr Tag kMoves = 31;  // the actions of the background and of the picture that breathes
constexpr std::string_view kChestSkeleton = "images/active/posuibaoxiang";

// Goes before any use of climbAt, which reads row 1 without looking whether it is there.
bool hasClimb() {
    return bool(dd.myTowerInfo) && !dd.myTowerInfo.empty();
}

Long climbAt(std::string_view column) {
    return dd.myTowerInfo.getLong(1, column);
}

// The offers of the event's mall that have time left, in the table's order; expired ones keep their rows until the
// next login.
std::vector<Id> liveOffers() {
    std::vector<Id> live;
    if (!dd.myEvtMall) return live;
    const Seconds now = getServerTime();
    for (const auto row : dd.myEvtMall) {
        // An offer whose time ends in this very second still counts as live.
        if (row["latetime"] >= now) live.push_back(row["id"]);
    }
    return live;
}

// The troop's picture by the encounter's value; other values have none.
std::optional<int> npcPicture(Long can) {
    // The upper bounds are exclusive: 15999 gives picture 1, 16000 gives 3, and 19000 gives none,
    // in which case checkSence leaves the picture as it was.
    if (can >= 15000 && can < 16000) return 1;
    if (can >= 16000 && can < 19000) return 3;
    return std::nullopt;
}

}  // namespace

void towerfightLayer::onCreate() {
    setPanelName("towerfight");
    child<Widget>("view/back").setPicture("images/active/tower_fight_back.png");
    onTap("view/touchArea", [this] { onTouch(); });
    onTap("view/hit", [this] { onHit(ClimbAttack::Normal); });
    onTap("view/hit2", [this] { onHit(ClimbAttack::Special); });
    onTap("view/npcPanel/troop", [this] { openTroops(); });
    onTap("view/help", [this] { onHelp(); });
    onTap("addT", [this] { onAddT(); });
    // Both callbacks read _offers when they are called, so the list must be changed before the
    // table is refreshed.
    child<RowTable>("mall").setRows(
        {.count = [this] { return int(_offers.size()); },
         .fill = [this](Widget& icon, int index) { fillOffer(icon, _offers[std::size_t(index)]); }});
}

void towerfightLayer::onShowtowerfight() {
    _isget = false;
    // Makes the first push after opening lay out the panels even if it reports no move.
    _first = true;
}

bool towerfightLayer::onBefore() {
    whileOpen(
        qz.net->registerEvent(Qmb_notify_EvtMallBuy, [this](const MallPurchase& purchase) { onEvtMallBuy(purchase); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNEvtMall, [this](Long reason) { onSNEvtMall(reason); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& drops) { popRewardDialog(drops); }));
    whileOpen(
        qz.net->registerEvent(Qmb_towerfightAction, [this](const ClimbResult& result) { ontowerfightAction(result); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNEvtTower, [this](bool moved) { onSNEvtTower(moved); }));
    return true;
}

void towerfightLayer::onStart() {
    getinfo();
    eachSecond([this] { update(); });
}

// The delayed requests are actions of the screen's nodes, so closing it cancels them.
void towerfightLayer::onEnd() {
    // The offers go first, so the table's count is already 0 when its rows are dropped.
    _offers.clear();
    child<RowTable>("mall").dropRows();
    child("view/back").stopAllActions();
    auto& npc = child<Widget>("view/npcPanel/npc");
    npc.setPicture(kNoPicture);
    npc.stopAllActions();
    if (Sprite* captive = _captive.get()) captive->stopAllActions();
    stopAllActions();
    // The delayed requests of onTouch and onHelp wait on this node, as does the delayed showReady
    // of checkStep.
    child("view").stopAllActions();
}

void towerfightLayer::getinfo() {
    send(ClimbAction::Info);
}

// Doesn't touch _isget; a caller that wants further actions blocked sets it before.
void towerfightLayer::send(ClimbAction action) {
    qz.net->rpc(climbRequest(action), Mask::Clear);
}

Count towerfightLayer::staminaNow() const {
    // Worked out from the stored amount, its time and the server's clock, so the label can be
    // brought up to date each second without a request.
    return climbStamina(climbAt("nowTi"), climbAt("TimeTi"), getServerTime());
}

// Every action but the refill: one at a time, and only with stamina.
bool towerfightLayer::checkTi() {
    // A tap while an action is under way is dropped without a word; only missing stamina gets a
    // message. The check doesn't take the lock itself, so callers set _isget once they are sure to
    // go on.
    if (_isget) return false;
    if (staminaNow() < 1) {
        tip("耐力不足");
        return false;
    }
    return true;
}

// A reply is read against the state that the push before it left.
void towerfightLayer::ontowerfightAction(const ClimbResult& result) {
    // Released before the code is looked at, so a refused action doesn't leave the screen locked.
    _isget = false;
    if (!result.code.ok()) return;
    _info = result.info;
    if (!hasClimb()) return;
    const Long chang = climbAt("chang"), state = climbAt("state");
    if (chang == kTroop && state == kReady) {
        // Zero health stands for a troop not yet fought, and refreshUI hides the bar for it.
        _npc = NpcHealth{};
    } else if (chang == kTroop && state == kDone) {
        // Only the reply to a fight opens the reward; another reply that finds the troop already
        // beaten, such as the one to Info, doesn't.
        if (ClimbAction(result.info.type) == ClimbAction::Fight)
            pop.onShowPopDialog(screen::reward, {.gifts = result.info.list});
    } else if (chang == kTroop) {
        // A reply without a starting health keeps the figures of the last blow.
        if (result.info.startHp != 0) _npc = NpcHealth{result.info.startHp, result.info.endHp};
    } else {
        _npc.reset();
    }
    refreshUI();
}

void towerfightLayer::onSNEvtTower(bool moved) {
    refreshUI();
    // A push without a move refreshes the labels alone, so the panels and their animations aren't
    // started again.
    if (!moved && !_first) return;
    _first = false;
    checkStep();
}

void towerfightLayer::refreshUI() {
    if (!hasClimb()) return;
    // Until the first step on a floor the label stays on the one below: "ceng" 5 with "bu" 0 shows
    // 4, and with "bu" 1 shows 5.
    const Long floor = climbAt("ceng") - (climbAt("bu") == 0 ? 1 : 0);
    setText("floor", langString("第{0}层", floor));
    setText("stamina", partOf(staminaNow(), climbAt("maxTi")));
    if (climbAt("chang") != kTroop) return;
    // Before the first successful reply nothing is known of the troop's health, so the bar is left
    // as it is.
    if (_info) {
        auto& bar = child<ProgressBar>("view/npcPanel/hp");
        bar.setVisible(_npc && _npc->startHp != 0);
        // The test for zero also guards the division below. An endHp of 250 out of 1000 fills the
        // bar to 25 percent.
        if (_npc && _npc->startHp != 0) {
            bar.setText(partOf(_npc->endHp, _npc->startHp));
            bar.setPercent(std::clamp(float(_npc->endHp) * 100 / float(_npc->startHp), 0.0F, 100.0F));
        }
    }
    Widget& special = child<Widget>("view/hit2");
    // With a firework in hand the button shows its icon and a 1, however many are held. Without
    // one it shows the other picture and the value from the prop table, or 0 if the table has no
    // such row.
    if (getToolsCount(kFirework) >= 1) {
        special.setPicture("icon", getToolsIcon(kFirework));
        special.setText("count", "1");
    } else {
        special.setPicture("icon", "public/img01_dead.png");
        const PropRow* firework = dd.cfgProp.find(int(kFirework));
        special.setText("count", std::to_string(firework ? firework->value : 0));
    }
}

// Hides the new floor's panel whatever the floor, unlike the ready case of checkStep, which may
// show it in place of the way on.
void towerfightLayer::showReady() {
    for (const char* panel : {"view/npcPanel", "view/captive", "view/boxPanel", "view/newFloor"}) show(panel, false);
    show("view/advance");
}

void towerfightLayer::checkStep() {
    if (!hasClimb()) return;
    // All three buttons go first; checkSence brings back those that the encounter needs.
    for (const char* button : {"view/hit", "view/hit2", "view/help"}) show(button, false);
    const Long state = climbAt("state");
    if (state == kReady) {
        for (const char* panel : {"view/npcPanel", "view/captive", "view/boxPanel"}) show(panel, false);
        // A floor just reached, other than the first, shows its own panel, and a tap there must
        // come before the way on appears.
        const bool newFloor = climbAt("bu") == 0 && climbAt("ceng") != 1;
        show("view/newFloor", newFloor);
        show("view/advance", !newFloor);
    } else if (state == kDone) {
        if (climbAt("chang") == kTroop) {
            // The beaten troop gets two seconds to fade before the panels change; a chest or a
            // captive gives way at once.
            npcLeaves();
            performWithDelay(
                child("view"), [this] { showReady(); }, kNpcLeaves);
        } else {
            showReady();
        }
    } else {
        for (const char* panel : {"view/advance", "view/newFloor", "view/npcPanel", "view/captive", "view/boxPanel"})
            show(panel, false);
        checkSence();
    }
}

// Hides the real picture, which checkSence uses again for the next troop, and lets a copy rise by
// 40 and fade in its place.
void towerfightLayer::npcLeaves() {
    _npc.reset();
    auto& npc = child<Widget>("view/npcPanel/npc");
    npc.stopActionByTag(kMoves);
    // A picture already hidden has had its farewell, so a repeated push makes no second copy.
    if (!npc.isVisible()) return;
    npc.setVisible(false);
    // Beside the troop in its own frame: the panel lays its rows out and would stand a new child under the last.
    auto& ghost = static_cast<Widget&>(*npc.parent()).addClone(npc);
    ghost.setVisible(true);
    ghost.setScale(1.5F);
    ghost.run(act::sequence(act::parallel(act::moveBy(1, {0, 40}), act::fadeOut(2)), act::removeSelf()));
}

void towerfightLayer::checkSence() {
    switch (climbAt("chang")) {
        case kChest: {
            show("view/boxPanel");
            // The chest's skeleton is made on first need and kept through the handle; later chests
            // only change its animation.
            if (!_box) {
                Widget& holder = child<Widget>("view/boxPanel");
                Skeleton& box = holder.add<Skeleton>(kChestSkeleton);
                box.setPosition(holder.size().centre());
                _box = box;
            }
            if (climbAt("state") == 1) {
                _box->loop("idle");
            } else {
                _box->play("ani");
            }
            break;
        }
        case kTroop: {
            show("view/npcPanel");
            show("view/hit");
            show("view/hit2");
            auto& npc = child<Widget>("view/npcPanel/npc");
            // Undoes what npcLeaves did to the picture when the last troop fell.
            npc.setVisible(true);
            npc.setOpacity(255);
            npc.setScale(1);
            if (const auto picture = npcPicture(climbAt("can")))
                npc.setPicture(fmt::format("images/world/icon/npc/{}.png", *picture));
            // Stops the earlier breathing first, so that two loops don't pull at the scale
            // together. The new one grows from 1 to 1.5 and then swings between 1.2 and 1.5, two
            // seconds each way.
            npc.stopActionByTag(kMoves);
            npc.run(act::forever(act::sequence(act::scaleTo(2, 1.5F), act::scaleTo(2, 1.2F))), kMoves);
            break;
        }
        case kCaptive:
            show("view/captive");
            show("view/help");
            callForHelp();
            break;
        default: break;
    }
}

void towerfightLayer::onTouch() {
    if (!hasClimb()) return;
    const Long state = climbAt("state");
    const bool advancing = state == kReady || state == kDone;
    // The first tap on a new floor only plays the cloud and uncovers the way on, with no stamina
    // check and no request. The panel is then hidden, so the next tap passes this test by and
    // starts the walk.
    if (state == kReady && climbAt("bu") == 0 && climbAt("ceng") != 1 && child("view/newFloor").isVisible()) {
        show("view/newFloor", false);
        show("view/advance");
        return playFloorChange();
    }
    if (advancing) {
        if (!checkTi()) return;
        // Locked from the start of the walk and not from the request 2.5 s later, or a second tap
        // meanwhile would start another walk and another request.
        _isget = true;
        show("view/advance", false);
        playWalk();
        performWithDelay(
            child("view"), [this] { send(ClimbAction::Advance); }, kWalkSeconds);
        return;
    }
    // The stamina check stands last, so its message comes up only for a closed chest and not for a
    // tap during a fight.
    if (climbAt("chang") != kChest || state != 1 || !checkTi()) return;
    _isget = true;
    if (_box) _box->play("ani");
    performWithDelay(
        child("view"), [this] { send(ClimbAction::OpenChest); }, kChestSeconds);
}

void towerfightLayer::onHit(ClimbAttack attack) {
    if (!hasClimb()) return;
    // Without chosen troops the tap opens the choice and does no more; the player taps again to
    // strike.
    if (!_params) return openTroops();
    if (!checkTi()) return;
    const std::optional<Message> request = climbFightRequest(attack, *_params);
    // Comes before the lock: with no request sent, no reply would come to release it.
    if (!request) return;
    _isget = true;
    qz.net->rpc(*request, Mask::Clear);
    attack == ClimbAttack::Normal ? playAttack() : playSpecialAttack();
}

void towerfightLayer::openTroops() {
    pop.onShowPopDialog(
        screen::chuzhen,
        MarchTarget{.kind = MarchKind::EventFight,
                    .unionid = dd.myUnion["unionid"],
                    .level = dd.myinfo.as<int>("level"),
                    .name = dd.myUnion.text("unionname"),
                    .tag = dd.myUnion.text("unionflag"),
                    .maxarmys = 99999999,
                    .onChosen = keptBy(*this, [this](const MarchChoice& troops) { setTroops(troops); })});
}

void towerfightLayer::setTroops(const MarchChoice& troops) {
    // The choice is kept only while the climb is among the open dialogs. It then serves the
    // following blows too, until another is made.
    if (pop.getDialog(screen::towerfight)) _params = troops;
}

void towerfightLayer::onHelp() {
    if (!hasClimb() || !checkTi()) return;
    _isget = true;
    // The rescue is shown before the server has answered; the request follows 1.5 s later, and the
    // lock covers both.
    playRescue();
    performWithDelay(
        child("view"), [this] { send(ClimbAction::Rescue); }, kRescueSeconds);
}

// Dumplings refill at once; without them the gold is asked first.
void towerfightLayer::onAddT() {
    // Doesn't go through checkTi, which would refuse just when the stamina is used up.
    if (getToolsCount(kDumplings) > 0) {
        _isget = true;
        return send(ClimbAction::Refill);
    }
    // The question names the value from the prop table, or 0 if the row is missing. Confirming
    // sends the same Refill request as the dumplings do.
    const PropRow* dumplings = dd.cfgProp.find(int(kDumplings));
    dialogs().onShowSure(*this,
                         {.title = langString("警告"),
                          .text = langString("你的水饺不足，是否使用{0}金币回复耐力", dumplings ? dumplings->value : 0),
                          .onConfirm = [this] { send(ClimbAction::Refill); },
                          .look = SureLook::Warning});
}

void towerfightLayer::update() {
    if (hasClimb()) setText("stamina", partOf(staminaNow(), climbAt("maxTi")));
    // The strip doesn't depend on the climb, so it is kept up even while there is no climb data.
    showMall();
}

// The strip is drawn again only when its offers change.
void towerfightLayer::showMall() {
    // Compares ids and their order: when offer 3 of {3, 5} runs out, the list becomes {5} and the
    // table is refreshed. An unchanged list leaves the icons and their countdowns alone.
    if (std::vector<Id> live = liveOffers(); live != _offers) {
        _offers = std::move(live);
        child<RowTable>("mall").refresh();
    }
    show("mallEmpty", _offers.empty());
}

// An offer's time counts on the beat from when it joins the strip.
void towerfightLayer::fillOffer(Widget& icon, Id id) {
    // Both callbacks hold the offer's id and not its place, since places shift when an offer
    // leaves. The time is looked up by id again at each call and is empty once the row is gone.
    icon.onTap([id] { pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::TowerMall, .id = int(id)}); });
    icon.child<Countdown>("time").countWhileOpen(
        *this,
        [id]() -> std::optional<Seconds> {
            if (!dd.myEvtMall) return std::nullopt;
            const auto offer = dd.myEvtMall.findRow("id", id);
            if (!offer) return std::nullopt;
            return offer["latetime"];
        },
        true);
}

void towerfightLayer::onSNEvtMall(Long reason) {
    if (reason != 1 || !dd.myEvtMall || dd.myEvtMall.empty()) return;
    // Rows count from 1, so the row count is also the number of the last row: with three offers,
    // row 3 is the one shown.
    const Id offer = dd.myEvtMall.getLong(dd.myEvtMall.rowCount(), "id");
    pop.onShowPopDialog(
        screen::SurpriseRecharge,
        {.kind = OfferKind::TowerMall, .id = int(offer), .callback = keptBy(*this, [this, offer] { getMall(offer); })});
}

// An offer closed without buying flies down into the strip.
void towerfightLayer::getMall(Id) {
    // Called when the offer's dialog is done, by which time the climb itself may have been closed.
    if (!pop.getDialog(screen::towerfight)) return;
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    const Ref<Widget> made = child<RowTable>("mall").model().clone<Widget>();
    effects.addChild(made);
    Widget& flyer = *made;
    flyer.setVisible(true);
    flyer.setAnchor({0.5F, 0.5F});
    flyer.setScale(1.6F);
    const float width = float(qz.width), height = float(qz.height);
    flyer.setPosition(effects.toLocal({width / 2, height / 2}));
    const Vec2 strip = effects.toLocal({360, height - 205});
    // Rises for 0.1 s, then flies for 0.8 s. The fade waits 0.5 s and takes 0.3 s, so the icon
    // vanishes just as it arrives.
    flyer.run(act::sequence(
        act::easeOut(act::moveBy(0.1F, {0, 30}), 2),
        act::parallel(act::easeIn(act::moveTo(0.8F, strip), 2), act::sequence(act::delay(0.5F), act::fadeOut(0.3F))),
        act::removeSelf()));
}

// A bought offer leaves the strip at once.
void towerfightLayer::onEvtMallBuy(const MallPurchase& purchase) {
    if (!purchase.code.ok()) return;
    if (dd.myEvtMall) {
        // Stops at the first match, as deleting a row shifts the numbers of those after it.
        for (int row = dd.myEvtMall.rowCount(); row >= 1; --row) {
            if (dd.myEvtMall.getLong(row, "id") == purchase.offer) {
                dd.myEvtMall.delRow(row);
                break;
            }
        }
    }
    // Brings the strip up to date now instead of at the next beat.
    showMall();
}

void towerfightLayer::popRewardDialog(const Drops& drops) {
    if (drops.gifts.empty()) return;
    // Drops from other sources are passed over here, as the notice isn't limited to the tower.
    if (drops.from == DropSource::Tower || drops.from == DropSource::TowerBoss)
        pop.onShowPopDialog(screen::reward, {.gifts = drops.gifts});
}

}  // namespace qelt
