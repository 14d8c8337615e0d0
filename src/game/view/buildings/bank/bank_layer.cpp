#include "game/view/buildings/bank/bank_layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/effects.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/build/economy.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kLevelsAhead = 3;

// A fund's row shares the list's room with the others, between the least that holds its square picture and the most
// that still reads as one card; a taller list than that is left empty below its funds. The list's own spacing (a gap
// of 8 between rows, 12 under the last) comes from its layout.
constexpr float kFundRowLeast = 228, kFundRowMost = 340, kFundRowGap = 8, kFundListFoot = 12;

float fundRowLength(float listHeight, int rows) {
    if (rows <= 0) return kFundRowLeast;
    const float room = listHeight - kFundListFoot - kFundRowGap * float(rows - 1);
    return std::clamp(room / float(rows), kFundRowLeast, kFundRowMost);
}

std::string number(double value) {
    return fmt::format("{:.14g}", value);
}

void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

// What an equipment's effects read, a line each.
std::string equipmentLines(int id) {
    std::string lines;
    const ArmRow* arm = dd.cfgArms.find(id);
    if (!arm) return lines;
    for (const Bonus& bonus : arm->bonuses()) {
        const EffectRow* effect = bonus.id > 0 ? dd.cfgEffect.find(bonus.id) : nullptr;
        if (!effect) continue;
        const double shown = effect->value != 0 ? double(bonus.value) / effect->value : double(bonus.value);
        lines += langString(effect->tips1, number(shown)) + "\n";
    }
    return lines;
}

}  // namespace

void bankLayer::onCreate() {
    setPanelName("bankLayer");
    child<Tabs>("types/type").onSelect([this](int index) { selectType(index + 1); });
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::Effect,
                                       .backKey = this,
                                       .close = &child<Widget>("pop/view/close"),
                                       .outside = &child<Widget>("pop/shade")});
    onTap("pop/view/pay", [this] { buyJJ(); });
    auto& funds = child<RowTable>("types/list");
    funds.setRows(
        {.count = [this] { return int(_shownFunds.size()); },
         .fill = [this](Widget& row, int index) { fillFund(row, _shownFunds[std::size_t(index)]); },
         .length = [this, &funds](int) { return fundRowLength(funds.size().height, int(_shownFunds.size())); }});
    child<RowTable>("types/list2")
        .setRows({.count = [this] { return int(_rewardLevels.size()); },
                  .fill = [this](Widget& row, int index) { fillLevel(row, _rewardLevels[std::size_t(index)]); }});
}

void bankLayer::onShowBank(const PlotArgs& plot) {
    _pos = plot.pos;
    onInit();
}

void bankLayer::onInit() {
    if (const auto built = dd.mybuilds.findRow("pos", _pos)) {
        _bid = built.as<int>("bid");
        _lv = std::max(built.as<int>("level"), 1);
    }
    _Cfg_growthFund = initDate();
    setPicture("info/ico", "images/bank/bank_back.jpg");
    _jjType = 1;
}

bool bankLayer::onBefore() {
    countFundDeadline(*this, child<Widget>("pop/view"), [this] { return _jjType; });
    whileOpen(qz.net->registerEvent(Qmb_ActiveGrowthFund, [this](Code code) {
        if (refuse(code)) return;
        showListInfo(false);
        _pay = updatePopInfo(child<Widget>("pop/view"), _jjType, _Cfg_growthFund[_jjType], _lv).value_or(_pay);
    }));
    whileOpen(qz.net->registerEvent(Qmb_TakeBuildingBonus, [this](Code code) {
        if (refuse(code)) return;
        showListInfo(false);
        updateTips();
        tip("成功领取奖励 ！", TipStyle::Good);
    }));
    return true;
}

void bankLayer::onStart() {
    child<Tabs>("types/type").select(0);
    selectType(1);
    eachSecond([this] { update(); });
    updateTips();
}

// The back key is the fund's panel's own while it is shown; this is for the screen's close button.
bool bankLayer::onReturn() {
    return _pop.closeOnBack();
}

void bankLayer::freePictures() {
    _pop.hide();
    setPicture("pop/view/icon", kNoPicture);
    setPicture("info/ico", kNoPicture);
}

void bankLayer::selectType(int type) {
    _type = type;
    showListInfo(true);
}

void bankLayer::showListInfo(bool toTop) {
    Widget& types = child<Widget>("types");
    types.show("list", _type == 1);
    types.show("list2", _type == 2);
    types.show("list3", _type == 3);
    if (_type == 1) showFunds();
    if (_type == 2) showLevels();
    if (_type == 3) setText("info/info", "");
    if (toTop && _type != 3) types.child<RowTable>(_type == 1 ? "list" : "list2").scrollToTop();
}

// A fund keeps its row, in the order in which the funds first came, and shows what it showed last while its terms
// are missing; a withdrawn one leaves the list.
void bankLayer::showFunds() {
    setText("info/info", langString("购买一份基金吧。非常超值"));
    for (const auto fund : dd.myGrowthFund) {
        const int type = fund.as<int>("type");
        const Long state = fund["state"];
        auto line = std::ranges::find(_funds, type, &FundLine::type);
        if (type < 1 || type > 3 || state == -1) {
            if (line != _funds.end()) line->shown = false;
            continue;
        }
        const auto terms = _Cfg_growthFund.find(type);
        if (terms == _Cfg_growthFund.end()) continue;
        if (line == _funds.end()) line = _funds.insert(_funds.end(), {.type = type});
        *line = {.type = type, .state = state, .terms = terms->second, .shown = true};
    }
    _shownFunds.clear();
    for (const FundLine& line : _funds) {
        if (line.shown) _shownFunds.push_back(line.type);
    }
    child<RowTable>("types/list").refresh();
}

void bankLayer::fillFund(Widget& row, int type) {
    const FundLine& line = *std::ranges::find(_funds, type, &FundLine::type);
    row.onTap([this, type] { openPop(type); });
    row.child<Widget>("get").onTap([this, type] { openPop(type); });
    countFundOffer(*this, row, type);
    row.setPicture("icon", fmt::format("images/bank/bank_jj{}.jpg", type));
    row.setText("name", fundName(type));
    row.setText("Label_246_0", getFormatMoney(line.terms.gold));
    row.setText("Label_246", getFormatMoney(line.terms.sum));
    row.show("needlevel", _lv < line.terms.banklv);
    row.setText("needlevel", langString("需要银行LV.{0}", line.terms.banklv));
    row.show("get", isOffered(line.state));
    row.show("time", isOffered(line.state));
    if (isOffered(line.state)) row.child<Countdown>("time").refresh();
    row.show("have", line.state >= 0 && line.state <= 99);
}

bool bankLayer::isTaken(int level) const {
    return (dd.mygifts["bankGetLevel"] & (Long(1) << (level - 1))) != 0;
}

// A row for each level that gives something, from level 2 to a few above the bank's own.
void bankLayer::showLevels() {
    setText("info/info", langString("升级银行可获得绝无仅有的赞助奖励。"));
    const int top = std::min(dd.cfgBuilding[_bid].maxlevel, _lv + kLevelsAhead);
    for (int level = _rewardLevels.empty() ? 2 : _rewardLevels.back() + 1; level <= top; ++level) {
        const BuildingLevelRow* row = dd.cfgBuildingUp.find(_bid, level);
        if (!giftPack(row ? row->rews : "").empty()) _rewardLevels.push_back(level);
    }
    child<RowTable>("types/list2").refresh();
}

// A level's gifts are drawn one over the other, in their order, into a row of their own.
void bankLayer::fillLevel(Widget& item, int level) {
    for (const char* text : {"name", "level", "info"}) item.setText(text, "");
    item.child<Widget>("get").onTap([this, level] { getLevelRe(level); });
    const BuildingLevelRow* row = dd.cfgBuildingUp.find(_bid, level);
    for (const Gift& gift : giftPack(row ? row->rews : "")) {
        item.child<ItemSlot>("slot").setItem(getGiftsIcon(gift.kind, gift.id), 0);
        if (gift.kind == GiftKind::Item) item.child<ItemSlot>("slot").setGrant(grantOf(gift.id));
        item.setText("title", langString("银行LV.{0}奖励", level));
        item.show("level", gift.kind == GiftKind::Equipment);
        if (gift.kind == GiftKind::Equipment) {
            const EquipRow& equipment = dd.cfgEquip[gift.id];
            item.setText("name", langString(equipment.name));
            item.setText("level", levelText(equipment.level));
            item.setText("info", equipmentLines(gift.id));
        } else if (gift.kind == GiftKind::Item) {
            const PropRow& prop = dd.cfgProp[gift.id];
            item.setText("name", propName(prop));
            item.setText("info", langString(prop.tips, prop.tips1_lan));
        }
        const bool reached = _lv >= level, taken = isTaken(level);
        item.show("get", reached && !taken);
        item.show("chu_can", !reached || taken);
        item.setText("chu_can", reached ? langString("已领奖") : langString("需要银行LV.{0}", level));
    }
}

void bankLayer::openPop(int type) {
    _jjType = type;
    _pay = updatePopInfo(child<Widget>("pop/view"), type, _Cfg_growthFund[type], _lv).value_or(_pay);
    // The whole popup rises: its panel keeps the margins that the layout gives it, which a move of the panel alone
    // would lose (the effect ends at the mover's own origin).
    _pop.show();
}

void bankLayer::buyJJ() {
    if (_pay == PayFace::Close) return _pop.hide();
    if (_lv < _Cfg_growthFund[_jjType].banklv) return tip("银行等级不足");
    send(growthFundRequest(_jjType));
}

void bankLayer::getLevelRe(int level) {
    send(bankRewardRequest(level));
}

void bankLayer::updateTips() {
    int count = 0;
    for (int level = 2; level <= dd.cfgBuilding[_bid].maxlevel; ++level) {
        const BuildingLevelRow* row = dd.cfgBuildingUp.find(_bid, level);
        if (row && _lv >= level && !isTaken(level)) count += int(giftPack(row->rews).size());
    }
    child<Badge>("types/type/type2/tip").setCount(count);
}

// The deadlines count on their own; a fund's row shows its deadline only while the fund is on offer.
void bankLayer::update() {
    if (_type != 1) return;
    auto& list = child<RowTable>("types/list");
    for (std::size_t index = 0; index < _shownFunds.size(); ++index) {
        Widget* row = list.findRow(int(index));
        const auto fund = dd.myGrowthFund.findRow("type", _shownFunds[index]);
        if (row && fund) row->show("time", isOffered(fund["state"]));
    }
}

}  // namespace qelt
