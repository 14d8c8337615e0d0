/*
 * Shows one monster of the map and leads from it to a march, a rally or, when stamina is short,
 * the offer of a stamina item. onShowMapNpc() has to store the target and its table row first, as
 * onBefore() and onStart() read that row to label the button and to decide whether to ask the
 * server for live health and shield. The answer sets _state and _endTime, which the countdown and
 * the work of each second then read.
 */
#include "game/view/world/map_npc_layer.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "message/prop_message.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/player_stamina.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kRallyOnly = 2;  // an `attackmode`
constexpr int kEventNpc = 2;   // an `npcmode`
constexpr int kWorldBoss = 999;
constexpr int kStaminaItem = 1025;
constexpr int kUsualCost = 12;
constexpr Color kAffordable{255, 159, 0}, kUnaffordable{255, 0, 0};

// By the icon's tag, from 1.
constexpr const char* kDropTips[]{"击杀僵尸必然获得一个资源物品(种类随机)", "击杀僵尸必然获得英雄经验道具",
                                  "击杀僵尸有概率获得金币", "击杀僵尸有概率获得其他随机奖励"};

// Both ends of a range belong to it: 301 and 399 get the same icon, 400 the usual one.
const char* firstDropIcon(Id npc) {
    if (npc >= 301 && npc <= 399) return "images/world/icon/5.png";
    if (npc >= 611 && npc <= 614) return "public/ic013.png";
    return "images/world/icon/1.png";
}

std::string textOf(TextId id) {
    return id != 0 ? langString(id) : "";
}

}  // namespace

void mapnpcLayer::onCreate() {
    setPanelName("mapnpcLayer");
    onTap("view/battle", [this] { gogogo(); });
    onTap("tool/sure", [this] { onSure(); });
    for (std::size_t drop = 1; drop <= std::size(kDropTips); ++drop) {
        auto& icon = child<Widget>(fmt::format("view/droplists/item{}", drop));
        // onTips() finds the text by this tag less 1, so icon 1 shows the first tip. The loop's
        // bound keeps the tags within the array.
        icon.setTag(Tag(drop));
        icon.onTap([this](Widget& sender) { onTips(sender); });
    }
}

void mapnpcLayer::onShowMapNpc(const MarchTarget& target) {
    _param = target;
    _id = target.npcid;
    const NpcRow* row = dd.cfgNpc.find(_id);
    // A copy, so the rest of the screen needs no null checks. An id without a row gets a default
    // one with a cost of 12, and showNpc() then leaves name and picture blank.
    _npc = row ? *row : NpcRow{.propquantity = kUsualCost};
    _state = {};
    _endTime = 0;

    show("view");
    show("tool", false);
    hideTip();
    show("view/progresshp", false);
    showShieldTime(false);
    showNpc();
    showEligibility();
}

void mapnpcLayer::showNpc() {
    const bool known = dd.cfgNpc.contains(_id);
    const CellXY at = MapidToXY(_param.cid);
    setText("view/info/chu_name", known ? nameLevel(textOf(_npc.name), _npc.level) : "");
    setText("view/info/tips", textOf(_npc.tips));
    setText("view/info/cid", squarePlaceText(at));
    setPicture("view/icon", known ? fmt::format("images/world/icon/npc/{}.png", _npc.image) : "");
    setPicture("view/droplists/item1", firstDropIcon(_id));
}

void mapnpcLayer::showEligibility() {
    const Long beaten = dd.myinfo["npclevel"];
    // Monsters are beaten in order of level: with 14 beaten, level 15 is open, as 14 reaches 15 -
    // 1, and level 16 is not; the message then names 15 as the one to defeat first. Event monsters
    // skip the order.
    const bool open = beaten >= _npc.level - 1 || _npc.npcmode == kEventNpc;
    child<Widget>("view/battle").setActive(open);
    show("view/error_1", !open);
    show("view/error_2", open);
    setText("view/error_1", langString("You must defeat a Lv{0} monster before you can challenge lv{1} manster.",
                                       beaten + 1, _npc.level));
    child("view/error_2/label").setColor(staminaNow() < _npc.propquantity ? kUnaffordable : kAffordable);
    showStamina();
}

void mapnpcLayer::showStamina() {
    setText("view/error_2",
            langString("攻击{2}需要消耗{0}“行动力”（剩余{1}）", _npc.propquantity, staminaNow(), textOf(_npc.name)));
}

bool mapnpcLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_MapGetMonsterDetail, [this](const MonsterDetail& r) { onGetBoss(r); }));
    setText("view/battle/chu_label", langString(_npc.attackmode == kRallyOnly ? "联合攻击" : "攻击"));
    return true;
}

void mapnpcLayer::onStart() {
    if (_npc.npcmode == kEventNpc || _id == kWorldBoss) getBossInfo();
    // The state is read anew at each call, so a shield that the server reports later starts the
    // countdown; without one there is nothing to count.
    child<Countdown>("view/battle/time").countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (_state != MonsterState::Shielded) return std::nullopt;
        return _endTime;
    });
    eachSecond([this] { updateActice(); });
}

void mapnpcLayer::onEnd() {
    // The tip's pending hide must not run on a closed screen; the next opening hides the tip
    // itself.
    child("tips").stopAllActions();
}

// The tip stands over the rewards' title; while it shows, the title steps back rather than peek out beside it.
void mapnpcLayer::hideTip() {
    show("tips", false);
    child("view/dropTitle").setOpacity(255);
}

void mapnpcLayer::freePictures() {
    setPicture("view/icon", "");
}

// After the shield's countdown on the beat, which counts only while the monster is shielded.
void mapnpcLayer::updateActice() {
    showStamina();
    const bool shielded = _state == MonsterState::Shielded;
    show("view/battle/time", shielded);
    if (!shielded) setText("view/battle/time", "");
}

void mapnpcLayer::showShieldTime(bool shielded) {
    show("view/battle/time", shielded);
    auto& time = child<Countdown>("view/battle/time");
    if (shielded) {
        time.showUntil(_endTime);
    } else {
        time.setText("");
    }
}

void mapnpcLayer::getBossInfo() {
    qz.net->rpc(monsterDetailRequest(_param.cid), Mask::Clear);
}

void mapnpcLayer::onGetBoss(const MonsterDetail& detail) {
    if (refuse(detail.code)) return;
    if (detail.npcId == _id) {
        auto& health = child<ProgressBar>("view/progresshp");
        // Hidden since opening: health shows only once the answer has come, and for the world boss
        // not at all.
        health.setVisible(_id != kWorldBoss);
        health.setRatio(double(detail.nowHP), double(detail.MaxHP));
        health.setText("exp", partOf(detail.nowHP, detail.MaxHP));
        _state = detail.state;
        _endTime = detail.stateTime;
    }
    const bool shielded = detail.state == MonsterState::Shielded;
    if (!shielded && detail.state != MonsterState::Open) return;
    // An open monster has no shield to wait for, so the time stored above is dropped.
    if (!shielded) _endTime = 0;
    child<Widget>("view/battle").setActive(!shielded);
    showShieldTime(shielded);
}

void mapnpcLayer::onTips(Widget& icon) {
    constexpr float kSeconds = 2, kMargin = 12, kPadding = 10;
    auto& bubble = child<Widget>("tips");
    bubble.setVisible(true);
    bubble.setWidth(size().width - 2 * kMargin);  // room for the label to take its own width
    bubble.setText(langString(kDropTips[icon.tag() - 1]));
    bubble.setWidth(bubble.child("label").size().width + 2 * kPadding);

    // Over the icon, and inside the dialog's frame, its pointer still on the icon.
    const Vec2 tip = toLocal(icon.toScreen({icon.size().width / 2, icon.size().height + kMargin}));
    const Widget& view = child<Widget>("view");
    const float frameLeft = toLocal(view.toScreen({0, 0})).x, frameRight = frameLeft + view.size().width;
    const float width = bubble.size().width;
    // Centred on the icon, then held 12 inside the frame. With a frame from 20 to 620, a tip 300
    // wide and the icon at 80, the centred left of -70 becomes 32, and the pointer goes to 48 to
    // stay on the icon. As max() is outermost, a tip too wide for the frame keeps to its left
    // edge.
    const float left = std::max(frameLeft + kMargin, std::min(tip.x - width / 2, frameRight - width - kMargin));
    bubble.setPosition(left, tip.y);
    bubble.child<Widget>("pointer").setPosition(tip.x - left, 0);
    child("view/dropTitle").setOpacity(0);
    // A second tap within the 2 seconds starts them anew; the earlier hide would otherwise cut the
    // new tip short.
    bubble.stopAllActions();
    bubble.run(act::sequence(act::delay(kSeconds), act::call([this] { hideTip(); })));
}

void mapnpcLayer::gogogo() {
    // Stamina above MaxActive does not count: 130 held with a maximum of 100 cannot pay a cost of
    // 110.
    if (std::min<Count>(staminaNow(), dd.myinfo["MaxActive"]) < _npc.propquantity) return offerStamina();
    if (_npc.attackmode == kRallyOnly) return startRally();
    march(MarchKind::AttackNpc);
}

void mapnpcLayer::offerStamina() {
    const PropRow& item = dd.cfgProp[kStaminaItem];
    const Count held = getToolsCount(kStaminaItem);
    show("view", false);
    hideTip();
    show("tool");
    showProp(child<ItemSlot>("tool/tools"), kStaminaItem, countText(held));
    setText("tool/name", propName(item));
    setText("tool/tips", langString(item.tips, item.tips1_lan));
    child<Widget>("tool/sure").setActive(held > 0);
}

void mapnpcLayer::startRally() {
    // Each condition has its own message, from union to hall to player level; the hall must be
    // found before its plot and level are read.
    if (dd.myUnion["unionid"] <= 0) return tip("必须先加入联盟，才能发起联合攻击。");
    const ConstTableRow hall = dd.mybuilds.findRow("bid", building::JointOperations);
    if (!hall) return tip("必须先建造 战争会所");
    const int opensAt = dd.cfgPos[hall["pos"]].lv;
    if (dd.myinfo["level"] < opensAt) return tip("司令部等级达{0}级开放", {opensAt});
    // Set before march(), which copies _param into the target that the march screen gets.
    _param.maxarmys = dd.cfgBuildingUp[building::JointOperations][hall["level"]].value1;
    march(MarchKind::RallyNpc);
}

void mapnpcLayer::march(MarchKind kind) {
    // A copy, so the kind changes only in what is handed on; it is made before close() and does
    // not depend on the closed screen.
    MarchTarget target = _param;
    target.kind = kind;
    close();
    pop.onShowPopDialog(screen::chuzhen, target);
}

void mapnpcLayer::onSure() {
    close();
    qz.net->rpc(usePropRequest(kStaminaItem, 1), Mask::Clear);
}

}  // namespace qelt
