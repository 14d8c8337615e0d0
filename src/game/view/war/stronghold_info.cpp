/*
 * Draws a contested stronghold from the server's answer, in two forms chosen by `inRoom`: the home
 * world's with two tabs, a cross-server room's with one list. Opening stores the id and sets the
 * fixed texts, then `onBefore` asks for the detail; until a good answer fills `_info`, both lists
 * count no rows. Each answer or tab change goes through `showList`, which refreshes the visible
 * list and decides on the join button. Row callbacks read `_info` unchecked, relying on that zero
 * count.
 */
#include "game/view/war/stronghold_info.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/war/strong_tower.h"
#include "native/database.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_queries.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kInfoTab = 1, kRewardsTab = 2;
constexpr int kHolderRow = 0, kBonusRow = 1, kInfoRows = 3;
constexpr Seconds kHour = 3600;

constexpr const char* kRoomHelp =
    "跨服战场中有5处女神遗迹，分别包含不同的神力，占领遗迹可使所有联盟成员获得女神的祝福。";

// A zero `KSRoom` is the home world. It is asked afresh at each use, and picks the help, the tabs,
// the pictures and the second row's model; `fillInfo` must choose by the same test as the model
// callback, or it would fill widgets of the other model.
bool inRoom() {
    return dd.KSRoom != 0;
}

}  // namespace

// Whole results are divided as integers: 200 over 100 gives "2". Others go through six decimals:
// 150 over 100 gives "1.500000", then "1.5". A divisor of 0 or less returns the amount undivided.
std::string effectAmount(Long amount, int divisor) {
    if (divisor <= 0) return std::to_string(amount);
    if (amount % divisor == 0) return std::to_string(amount / divisor);
    std::string text = fmt::format("{:.6f}", double(amount) / divisor);
    while (text.back() == '0') text.pop_back();
    // The dot is left last when rounding to six decimals gave a whole number, as "0.000000"
    // becomes "0." and then "0". The dot also stops the loop above, so zeros before it survive.
    if (text.back() == '.') text.pop_back();
    return text;
}

void StrongholdInfoLayer::onCreate() {
    // The home world's texts are the layout's.
    _homeHelp = child<Widget>("pop/view/content").text();
    // The help text above must be read here, since `onShowStrongholdInfo` overwrites that widget,
    // with the room's text when in a room; `_homeHelp` is what puts it back. The list's text is
    // likewise taken from the model, before rows are filled.
    auto& info = child<RowTable>("list");
    _homeText = info.model("string").child<Widget>("string").text();
    info.setRows({.count = [this] { return _info ? kInfoRows : 0; },
                  .fill = [this](Widget& row, int index) { fillInfo(row, index); },
                  .model =
                      [](int index) {
                          if (index == kHolderRow) return "block1";
                          if (index == kBonusRow) return inRoom() ? "item2" : "item";
                          return "string";
                      },
                  .fitted = true});
    // One heading row plus one per config row: with 3 strongholds configured the count is 4. The
    // rewards come from config, but still wait for `_info`.
    child<RowTable>("list2").setRows({.count = [this] { return _info ? 1 + int(dd.cfgStrongHold.size()) : 0; },
                                      .fill = [this](Widget& row, int index) { fillReward(row, index); },
                                      .model = [](int index) { return index == 0 ? "block2" : "item2"; },
                                      .fitted = true});
    auto& tabs = child<Tabs>("topNavi");
    tabs.onSelect([this](int index) { selectType(index + 1); });
    _rules.attach(child<Widget>("pop"), {.box = &child<Widget>("pop/view"), .close = &child<Widget>("pop/view/shut")});
    onTap("info/help", [this] { openPop(); });
    onTap("oper/join", [this] { onJoin(); });
}

// `_id` must be set before `onBefore` sends it in the request. The texts are set again on each
// opening because the same layer serves both worlds.
void StrongholdInfoLayer::onShowStrongholdInfo(int id) {
    _id = id;
    setText("pop/view/content", inRoom() ? langString(kRoomHelp) : _homeHelp);
    setText("info/tips", langString(inRoom() ? "占领女神获取强大增益" : "坚守据点时间越久，坚固壁垒的效果越强。"));
    show("topNavi", !inRoom());
    _rules.hide();
    initDate();
}

// The handler is registered before the request goes out, so the answer finds it. A failed answer
// changes nothing: the lists stay empty on a first load.
bool StrongholdInfoLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_GetStrongholdWarDetail, [this](const StrongholdWarDetail& r) {
        if (!r.code.ok()) return;
        _info = r;
        showList();
    }));
    qz.net->rpc(strongholdWarDetailRequest(_id), Mask::Clear);
    child<Tabs>("topNavi").select(0);
    // Called directly, so `_type` and the lists' visibility are reset to the first tab whether or
    // not `select` runs the tab's handler. In a room the tabs are hidden, and this is what keeps
    // the info list showing.
    selectType(kInfoTab);
    return true;
}

void StrongholdInfoLayer::onStart() {
    eachSecond();
}

void StrongholdInfoLayer::onEnd() {
    // The next stronghold must not be drawn with this one's holder.
    _info.reset();
    child<RowTable>("list").dropRows();
    child<RowTable>("list2").dropRows();
    _rules.hide();
}

bool StrongholdInfoLayer::onReturn() {
    return _rules.closeOnBack();
}

void StrongholdInfoLayer::initDate() {
    _tecCfg.clear();
    for (const WarSiteRow& row : warSites(qz.dbmanager)) {
        // A `nameId` of -1 means the row carries its name as text to translate; any other value is
        // a text id.
        _tecCfg[row.id] = {.name = row.nameId == -1 ? langString(row.name) : langString(Id(row.nameId)),
                           .pic = row.pic,
                           .buff = row.buff,
                           .num = row.num};
    }
}

void StrongholdInfoLayer::selectType(int type) {
    _type = type;
    show("list", type == kInfoTab);
    show("list2", type == kRewardsTab);
    showList();
}

void StrongholdInfoLayer::showList() {
    if (!_info) return;
    child<RowTable>(_type == kInfoTab ? "list" : "list2").refresh();
    const Id holder = _info->hold.unionid;
    // Both ids must be above 0 before they are compared. Otherwise an unheld stronghold and a
    // player without an alliance, both 0, would match and show the button.
    show("oper", holder > 0 && dd.myUnion["unionid"] > 0 && dd.myUnion["unionid"] == holder);
}

void StrongholdInfoLayer::fillInfo(Widget& row, int index) {
    if (index == kHolderRow) return showHolder(row);
    if (index != kBonusRow) return row.setText("string", inRoom() ? langString(kRoomHelp) : _homeText);
    if (inRoom()) return showBlessing(row);
    showBonus(row);
}

// Both branches write the same four texts, so a redraw after the stronghold is lost leaves nothing
// of the former holder.
void StrongholdInfoLayer::showHolder(Widget& block) {
    const StrongholdWarDetail& info = *_info;
    block.setPicture("Image_71", inRoom() ? fmt::format("images/icon/Stronghold/Stronghold_ico_{}.png", _id)
                                          : "images/icon/Stronghold/Stronghold_ico.png");
    if (info.hold.unionid > 0) {
        block.setText("union", "[" + info.hold.tag.value + "]");
        block.setText("name", info.hold.name.value + langString("占领中"));
        block.setText("zbd", labelValue(langString("总兵力"), partOf(info.army, info.room), Colon::Narrow));
        block.setText("power", langString("Power:") + getFormatMoney(info.power));
    } else {
        block.setText("union", "");
        block.setText("name", langString("无人占领"));
        block.setText("zbd", labelValue(langString("总兵力"), "0", Colon::Narrow));
        block.setText("power", langString("Power:") + "0");
    }
}

void StrongholdInfoLayer::showBonus(Widget& row) {
    row.setText("name", langString("坚固壁垒"));
    const bool held = _info->hold.unionid > 0;
    // The bonus is 1% for each full hour held: 9000 seconds give 9000 / 3600 = 2, so "+2%". A
    // `heldSince` ahead of the server's clock counts as 0. The percentage is worked out when the
    // row is filled, while the time below it runs on.
    const Seconds t = std::max<Seconds>(0, getServerTime() - _info->heldSince);
    row.setText("info", fmt::format("{} +{}%", langString("驻防部队生命"), held ? t / kHour : 0));
    auto& time = row.child<Countdown>("time");
    time.countUp();
    // `_info` is tested again here, since the countdown may ask for its text after `onEnd` has
    // emptied it.
    time.setFormat([this](Seconds t) {
        const bool held = _info && _info->hold.unionid > 0;
        return labelValue(langString("已持续"), held ? getLeftTime(std::max<Seconds>(0, t)) : "0", Colon::Narrow);
    });
    time.countWhileOpen(
        *this,
        [this]() -> std::optional<Seconds> {
            if (!_info || inRoom()) return std::nullopt;
            return _info->heldSince;
        },
        true);
}

void StrongholdInfoLayer::showBlessing(Widget& row) {
    const auto site = _tecCfg.find(_id);
    if (site == _tecCfg.end()) return;
    row.setText("name", site->second.name);
    row.setPicture("ico/ico", "images/active/" + site->second.pic + ".png");
    std::string effects;
    // `buff` and `num` are parallel: `num[i]` is the amount for effect `buff[i]`. Zero slots and
    // effects missing from the config are skipped, and the separator depends on the text so far,
    // not on `i`, so a skipped first slot leaves no leading comma.
    for (std::size_t i = 0; i < site->second.buff.size(); ++i) {
        const EffectRow* effect = site->second.buff[i] ? dd.cfgEffect.find(site->second.buff[i]) : nullptr;
        if (!effect) continue;
        if (!effects.empty()) effects += " , ";
        effects += langString(effect->tips1, {effectAmount(site->second.num[i], effect->value)});
    }
    row.setText("info", effects);
}

// The first row says what the rewards are for.
void StrongholdInfoLayer::fillReward(Widget& row, int index) {
    if (index == 0) {
        return row.setText(
            "info",
            langString("成功占领据点后，在占领期间，每日可用联盟贡献换取以下奖励！如果占领多个据点，奖励将会增加"));
    }
    // Row 0 is the heading, so row 1 takes the first config entry.
    const StrongholdRow& entry = *(dd.cfgStrongHold.begin() + (index - 1));
    row.setPicture("ico/ico", fmt::format("images/icon/Stronghold/{}.png", entry.pic));
    row.setText("name", langString(entry.name));
    row.setText("info", langString(entry.disc));
}

// Without the building there is only a tip and the popup stays open. With it, the popup closes
// first and the building's own menu opens at its plot.
void StrongholdInfoLayer::onJoin() {
    const auto centre = dd.mybuilds.findRow("bid", building::JointOperations);
    if (!centre) {
        return tip("请先建造{0}", {{langString(dd.cfgBuilding[building::JointOperations].name)}}, TipStyle::Good);
    }
    close();
    onShowBuildsList(centre.as<int>("pos"));
}

void StrongholdInfoLayer::openPop() {
    _rules.show();
}

}  // namespace qelt
