// The detail of one research topic: its effects, the next level's costs, time and price, and the research actions.
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/effects.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/sounds.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/hud/hud_element.h"
#include "game/hud/queue_dialogs.h"
#include "game/kit/countdown.h"
#include "game/view/buildings/builds_list_layer.h"
#include "game/view/buildings/tec/tec_layer.h"
#include "message/build/research.h"
#include "message/city/queues.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/construction.h"
#include "state/rules/production.h"
#include "state/rules/research.h"

namespace qelt {
namespace {

constexpr Color kNormal{118, 137, 137};
constexpr Color kShort{237, 101, 101};

void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

void sendQueueAction(QueueActionCode action) {
    send(queueActionRequest(action, 0, queue::Research));
}

// Fourteen significant digits hide the rounding noise of doubles, and the g format drops trailing
// zeros: 2.0 prints as 2, 2.5 as 2.5.
std::string number(double value) {
    return fmt::format("{:.14g}", value);
}

// A divisor of 0 leaves the amount as it is.
double shownAmount(const EffectRow& row, Long raw) {
    // The cast comes before the division, so fractions survive: a raw 250 with a divisor of 100
    // gives 2.5, not 2.
    return row.value != 0 ? double(raw) / row.value : double(raw);
}

// Decides between the two ways to write an effect. The test is on the translated text, so each
// language has to keep a bare "%" there.
bool isPercent(const EffectRow& row) {
    return langString(row.tips2) == "%";
}

// The description of one effect line.
std::string getEffectTips(int effect, Long raw) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    if (!row) return {};
    // A percentage gives just its name here and leaves the figure to getEffectValue; any other
    // effect has its amount set inside the sentence, and getEffectValue then returns an empty
    // string.
    return isPercent(*row) ? langString(row->name) : langString(row->tips1, number(shownAmount(*row, raw)));
}

// Its value, which only a percentage has.
std::string getEffectValue(int effect, Long raw) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    return row && isPercent(*row) ? "+" + number(shownAmount(*row, raw)) + "%" : "";
}

// Ties a cell's widget to the stock it shows and to the cost column of a level, so that one loop
// can fill, compare and colour all five.
struct Cell {
    const char* name;
    Resource resource;
    Count TecLevelRow::*cost;
};
constexpr Cell kCells[]{{"res_1", Resource::Stone, &TecLevelRow::stone},
                        {"res_2", Resource::Wood, &TecLevelRow::wood},
                        {"res_3", Resource::Iron, &TecLevelRow::iron},
                        {"res_4", Resource::Food, &TecLevelRow::food},
                        {"res_5", Resource::Silver, &TecLevelRow::silver}};

Resources held() {
    // Filled by position but read by Resource in updatePop, so the order has to follow the layout
    // of Resources.
    return {getResource(Resource::Stone), getResource(Resource::Wood), getResource(Resource::Iron),
            getResource(Resource::Food), getResource(Resource::Silver)};
}

}  // namespace

// The handlers take no topic of their own: study, gold and go act on the fields that updatePop
// filled last, while free, stop and help concern the research queue as a whole.
void tecLayer::onInitPop() {
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::Effect,
                                       .box = &child<Widget>("pop/view"),
                                       .effect = Effect::RiseAboveBar,
                                       .backKey = this,
                                       .onBack = [this] { closePop(); },
                                       .close = &child<Widget>("pop/view/close"),
                                       .newbie = true});
    onTap("pop/masking", [this] { closePop(); });
    onTap("pop/view/lentec/sure", [this] { studyTec(); });
    onTap("pop/view/lentec/gold", [this] { onGold(); });
    onTap("pop/view/lentec/need/go", [this] { goPrePop(); });
    onTap("pop/view/que/free", [] { sendQueueAction(QueueActionCode::Free); });
    onTap("pop/view/que/speedup", [this] { onSpeedUp(); });
    onTap("pop/view/que/stop", [] { sendQueueAction(QueueActionCode::Cancel); });
    onTap("pop/view/que/help", [] { send(unionHelpRequest(queue::Research)); });
}

void tecLayer::onSpeedUp() {
    // The gold request leaves only when the dialog runs this callback; opening the dialog sends
    // nothing.
    onShowBuyTime(*this, queue::Research, [] { sendQueueAction(QueueActionCode::Gold); });
    tutorial().GuideCheck();
}

void tecLayer::onFreeStudy() {
    redraw();
    tutorial().GuideCheck();
}

void tecLayer::onShowTecPop(int tid) {
    // The panel has to be shown first, because updatePop returns at once while it is hidden.
    openPop();
    updatePop(tid);
}

void tecLayer::openPop() {
    _pop.show();
}

void tecLayer::closePop() {
    _pop.hide();
    tutorial().GuideCheck();
}

// Draws the tree again in any case, but the detail only if it is open, since updatePop checks that
// itself.
void tecLayer::redraw() {
    updateTec(_selecttype);
    updatePop(_selectid);
}

void tecLayer::updatePop(int tid) {
    if (!_pop.isShown()) return;
    Widget& view = child<Widget>("pop/view");
    const TecRow& topic = dd.cfgTec[tid];
    view.setPicture("icon", getTecIcon(tid));
    const int lv = tecLevelIn(dd.myTec, tid);
    view.setText("level", levelText(fmt::format("{}/{}", lv, topic.lv_limit)));
    // The topic and level drawn are kept for the buttons and for redraw, which come later and have
    // no other record of them.
    _selectid = tid;
    _selectlv = lv;
    updateEffect(tid, lv);
    // The buttons add a last digit to this: 1 to study from stock, 2 to finish with gold, 3 to buy
    // what is short. A first level paid from stock is thus action 11, a later one 21.
    _type = lv <= 0 ? 10 : 20;

    Widget& cells = view.child<Widget>("res");
    // Read once, so that the amounts shown, the red marks and the gold price all rest on the same
    // figures.
    const Resources stocks = held();
    for (const Cell& cell : kCells) cells.child<Widget>(cell.name).setText("res_have", showKM(stocks[cell.resource]));
    const int lord = dd.myinfo.as<int>("level");
    // Below these lord levels the cell is only hidden; its cost still takes part in the shortage
    // check further down.
    cells.show("res_1", lord >= firstLevelWith(Resource::Stone));
    cells.show("res_3", lord >= firstLevelWith(Resource::Iron));

    Widget& study = view.child<Widget>("lentec");
    auto& line = study.child<Label>("need/text");
    // These defaults stand when there is no next level: buttons grey, no time, no price and
    // nowhere to go.
    bool met = false;
    Seconds time = 0;
    _price = 0;
    _res = false;
    // Both are cleared because showPrerequisite sets at most one of them, and a topic left from an
    // earlier drawing would win in goPrePop.
    _goBuilding = _goTec = 0;
    // Null at the level limit, and also when the table has no row for the next level; both are
    // drawn as fully researched.
    const TecLevelRow* next = lv < topic.lv_limit ? dd.cfgTecLv.find(tecLevelId(tid, lv + 1)) : nullptr;
    if (!next) {
        line.setText(langString("已达最高等级"));
        for (const Cell& cell : kCells) cells.child<Widget>(cell.name).setText("res_need", "0");
        for (const Cell& cell : kCells) cells.child(cell.name).child("res_have").setColor(kNormal);
    } else {
        time = researchTime(*next, dd.myeffect, dd);
        const TecPrerequisites missing = PreCheck(*next, dd.mybuilds, dd.myTec);
        met = missing.met();
        showPrerequisite(*next, missing);
        for (const Cell& cell : kCells) {
            const Count cost = (*next).*cell.cost;
            // A stock equal to the cost is enough. One short resource sets _res for good, which
            // sends studyTec to the purchase dialog.
            const bool isShort = stocks[cell.resource] < cost;
            _res = _res || isShort;
            cells.child<Widget>(cell.name).setText("res_need", showKM(cost));
            cells.child(cell.name).child("res_have").setColor(isShort ? kShort : kNormal);
        }
        _price = researchNowPrice(*next, stocks, time, getRealFreeTick());
    }
    line.setColor(met ? kNormal : kShort);
    for (const char* button : {"sure", "gold"}) {
        study.child<Button>(button).setActive(met);
        study.child<Button>(button).setGrey(!met);
    }
    // Shown only for a prerequisite that is unmet; at the limit there is nothing to lead to,
    // although met is false there too.
    study.show("need/go", !met && next);
    study.setText("sure/time", getLeftTime(time));
    study.setText("gold/count", getFormatMoney(_price));
    // Comes last, since it may replace the study part just filled with the queue part.
    onUpdateQueDetaile(tid);
}

void tecLayer::showPrerequisite(const TecLevelRow& level, const TecPrerequisites& missing) {
    auto& line = child<Label>("pop/view/lentec/need/text");
    // Names just the first thing missing, the building before the topics, and remembers it as the
    // target of the go button.
    if (missing.building) {
        _goBuilding = level.pre_build_id;
        return line.setText(
            langString("需要 {0} {1} 级", langString(dd.cfgBuilding[level.pre_build_id].name), level.pre_build_lv));
    }
    // Topic and level share one number, the level in the last two digits: 1203 asks for topic 12
    // at level 3.
    const int required[3]{level.pre_tec_1, level.pre_tec_2, level.pre_tec_3};
    for (int i = 0; i < 3; ++i) {
        if (!missing.tec[i]) continue;
        _goTec = required[i] / 100;
        return line.setText(langString("需要 {0} {1} 级", langString(dd.cfgTec[_goTec].tec_name), required[i] % 100));
    }
    line.setText(langString("已满足前置条件"));
}

void tecLayer::updateEffect(int tid, int lv) {
    Widget& area = child<Widget>("pop/view/effectview");
    const TecRow& topic = dd.cfgTec[tid];
    child<Widget>("pop/view").setText("title", langString(topic.tec_name));
    area.setText("tip", langString(topic.tec_tip));
    // The effect ids come from level 1, so that a topic not yet studied has its lines too; the
    // other levels supply only their values.
    const TecLevelRow* first = dd.cfgTecLv.find(tecLevelId(tid, 1));
    std::vector<int> effects;
    if (first) {
        for (const int effect : {first->eff_1, first->eff_2, first->eff_3}) {
            if (effect != 0) effects.push_back(effect);
        }
    }
    // Fills and reveals one block. At level 0 there is no row, so each value counts as 0 and a
    // percentage reads "+0%".
    const auto fill = [&](const char* block, const char* head, int level) {
        Widget& part = area.child<Widget>(block);
        part.setVisible(true);
        part.child<Label>("head").setText(langString(head));
        std::vector<TextRun> runs;
        if (topic.lv_limit == 1) {
            runs.push_back({langString(topic.tec_tip), kNormal});
        } else {
            const TecLevelRow* row = level > 0 ? dd.cfgTecLv.find(tecLevelId(tid, level)) : nullptr;
            const Long values[3]{row ? row->value_1 : 0, row ? row->value_2 : 0, row ? row->value_3 : 0};
            // The ids are matched to the values by position, which relies on unused ids standing
            // last in the row.
            for (std::size_t i = 0; i < effects.size(); ++i) {
                runs.push_back({getEffectTips(effects[i], values[i]) + " ", kNormal});
                runs.push_back(
                    {getEffectValue(effects[i], values[i]) + (i + 1 < effects.size() ? "\n" : ""), palette::kGood});
            }
        }
        part.child<RichText>("lines").setRuns(std::move(runs));
    };
    // Both blocks are hidden first, because fill only ever reveals; otherwise the next block of
    // the previous topic would stay at the limit.
    area.show("cur", false);
    area.show("next", false);
    // A topic with a single level gets one block with its tip: as the next level before the study,
    // as the current one after it.
    if (topic.lv_limit == 1) return fill(lv == 0 ? "next" : "cur", lv == 0 ? "下一级" : "当前等级", lv);
    fill("cur", "当前等级", lv);
    if (lv < topic.lv_limit) fill("next", "下一级", lv + 1);
}

void tecLayer::onUpdateQueDetaile(int tid) {
    // The study part is the default; the queue part replaces it only when the running research is
    // this very topic.
    show("pop/view/lentec", true);
    show("pop/view/que", false);
    const auto research = dd.mylists.findRow("type", queue::Research);
    if (!research || research["param1"] != tid) return;
    show("pop/view/lentec", false);
    show("pop/view/que", true);
    showActionDetaile();
    // updatePop comes through here again at each redraw, so a timer that is already set is kept
    // rather than doubled.
    if (!_tick)
        _tick = schedule(
            *this, [this] { showActionDetaile(); }, 1);
}

void tecLayer::showActionDetaile() {
    const auto time = runningResearch();
    // Once the research has ended, runningResearch has already had the trees and the topic drawn
    // again.
    if (!time) return;
    // Must precede percent(), which divides by the total.
    if (time->total <= 0) {
        dd.mylists.removeRow("type", queue::Research);
        return;
    }
    Widget& que = child<Widget>("pop/view/que");
    que.child<ProgressBar>("pro").setPercent(double(time->percent()));
    const Seconds left = time->total - time->elapsed;
    const bool free = left <= getRealFreeTick();
    // Exactly one of free, help and speedup is shown. With 600 seconds in total, 400 elapsed and a
    // free span of 300, the 200 left make it free; before that, help goes first until it has been
    // asked for.
    const bool help = !free && dd.myUnion["unionid"] > 0 && dd.myHelper[queue::Research] == HelpCounters::kNotAsked;
    que.show("help", help);
    que.show("speedup", !free && !help);
    que.show("free", free);
    que.child<Countdown>("pro/time").showUntil(time->end);
}

void tecLayer::studyTec() {
    // A research already in the queue stops the study here, before any request or purchase.
    if (haveSameQue(queue::Research)) return onShowSameQue(queue::Research);
    if (!_res) {
        send(tecStudyRequest(ResearchAction(_type + 1), _selectid));
        playSound("r001");
        return;
    }
    dialogs().onShowBuyRes(*this, queue::Research, tecLevelId(_selectid, _selectlv + 1), _selectlv + 1,
                           [action = ResearchAction(_type + 3), tec = _selectid] {
                               send(tecStudyRequest(action, tec));
                               playSound("r001");
                           });
}

void tecLayer::onGold() {
    if (_price <= getResource(Resource::Gold)) return send(tecStudyRequest(ResearchAction(_type + 2), _selectid));
    offerTopUp();
}

void tecLayer::goPrePop() {
    // Opens the missing topic in the same panel, so a chain of prerequisites can be followed step
    // by step.
    if (_goTec != 0) return onShowTecPop(_goTec);
    // A building that the player has none of has no upgrade page to go to.
    int plot = 0;
    // With several buildings of that kind, the last one in the list is taken.
    for (const auto built : dd.mybuilds) {
        if (built["bid"] == _goBuilding) plot = built.as<int>("pos");
    }
    if (plot == 0 || !buildingMenu()) return;
    onShowOtherGrade(_goBuilding, plot);
}

void tecLayer::onShowOtherGrade(int bid, int plot) {
    stopTimers();
    hudElement<buildsListLayer>().jumpToUpgrade(bid, plot);
}

void tecLayer::onTecStudying(const TecStudyResult& result) {
    // A refused study changes nothing on the screen.
    if (refuse(result.code)) return;
    tutorial().GuideCheck();
    redraw();
    // The last digit tells how it was paid, whatever the level: 11 and 21 both give 1. Purchases,
    // ending in 3, add no sound to the one played on sending.
    switch (int(result.action) % 10) {
        case 1: playSound(sound::ResearchUp); break;
        case 2:
            playSound("r002");
            playSound(sound::ResearchUp);
            playSound(sound::Spend);
            break;
        default: break;
    }
}

}  // namespace qelt
