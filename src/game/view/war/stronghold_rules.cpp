/*
 * Builds a scrolling page of rules from cloned layout blocks, picked by `_type`. The arena page
 * alone also runs a clock and a button from `dd.KFRoomInfo`: `battlefield` gives the countdown its
 * period, `update` sets the caption each second, and `onJoin` decides what a tap does. `_type`
 * must be set before `onBefore` and `onStart`, which both branch on it.
 */
#include "game/view/war/stronghold_rules.h"

#include "engine/ui/list_view.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "message/events/activities.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// `RulesPage` is cast to int and compared with these, so they must stay equal to its enumerators.
constexpr int kArena = 3, kRoomRules = 4, kContest = 1, kDistricts = 2;
constexpr int kArenaSignUp = 126;

}  // namespace

void StrongholdInfoShowLayer::onCreate() {
    onTap("oper/join", [this] { onJoin(); });
}

// The two arena pages share a title, but only `kArena` has the button and clock.
void StrongholdInfoShowLayer::onShowStrongholdInfoShow(RulesPage type) {
    _type = int(type);
    const bool arena = _type == kArena || _type == kRoomRules;
    setText("title", langString(arena ? "勇士竞技场" : "攻城略地"));
    show("oper", _type == kArena);
    child("scrollview").removeAllChildren();
}

bool StrongholdInfoShowLayer::onBefore() {
    // The other pages have nothing that moves with time, so they start no countdown and no beat.
    if (_type != kArena) return true;
    child<Countdown>("oper/time")
        .countPeriodWhileOpen(
            *this, [this] { return battlefield(); }, labelValue(langString("活动尚未开始"), "", Colon::Spaced),
            labelValue(langString("距离活动结束"), "", Colon::Spaced));
    eachSecond([this] { update(false); });
    return true;
}

void StrongholdInfoShowLayer::onStart() {
    // `addClone` adds to what is there, so without clearing first a page built twice would show
    // its blocks twice.
    child("scrollview").removeAllChildren();
    showList();
}

void StrongholdInfoShowLayer::onEnd() {
    child("scrollview").removeAllChildren();
}

void StrongholdInfoShowLayer::addBanner(const char* picture) {
    Widget& banner = child<ListView>("scrollview").addClone(child<Widget>("banner"));
    banner.setPicture("ico", picture);
    banner.setPicture("Image_195", "images/active/active_di.png");
}

void StrongholdInfoShowLayer::addSection(const char* model, const char* heading,
                                         std::initializer_list<const char*> paragraphs, const char* picture) {
    Widget& section = child<ListView>("scrollview").addClone(child<Widget>(model));
    section.setText("heroname_0", langString(heading));
    std::string body;
    // Paragraphs are translated one by one and joined by a single line break: "A" and "B" give
    // "A\nB", with none before the first.
    for (const char* paragraph : paragraphs) body += (body.empty() ? "" : "\n") + langString(paragraph);
    section.setText("heroname", body);
    // Without a picture the block keeps whatever its model has.
    if (picture) section.setPicture("pic", picture);
}

void StrongholdInfoShowLayer::showList() {
    switch (_type) {
        case kContest:
            addBanner("images/bank/bank_back2.jpg");
            // Literals with no comma between them form one paragraph and one text to translate. A
            // comma added at such a break would split the sentence into two lookups and two lines.
            addSection("block2", "据点争霸",
                       {"驻守据点的集结部队将获得“坚固壁垒”的额外效果，驻守时间越久，额外效果越强。如果驻守部队被击败，"
                        "将退出据"
                        "点，同时重置“坚固壁垒”的效果。",
                        "争夺阶段中占领据点的部队会随占领时间获得增益，坚守到争夺阶段结束即可获得据点的使用权。",
                        "一个联盟可以同时占领多个据点，数量取决于联盟主科技的等级；占领的据点越多，奖励越丰厚。"},
                       "images/icon/Stronghold/sh_ico_1.png");
            addSection("block2", "如何攻打据点",
                       {"集结部队击败据点中的其他玩家即可占领据点。可驻守的士兵数量取决于占领者的联合作战中心，请让联合"
                        "作战中心"
                        "等级足够高的玩家发起集结。",
                        "坚守据点至争夺阶段结束，你的联盟即可获得据点的使用权。"},
                       "images/icon/Stronghold/sh_ico_2.png");
            addSection("block1", "奖励查看",
                       {"成功占领据点后，在占领期间，每日可用联盟贡献换取以下奖励！如果占领多个据点，奖励将会增加",
                        "1. 每位成员每日一个物资宝箱\n2. 每位成员每日一座超级资源矿\n3. 更多据点功能即将开放"});
            break;
        case kDistricts:
            addBanner("images/bank/bank_back3.jpg");
            addSection("block3", "如何占领中立的城区",
                       {"摧毁城区周围的4座哨塔后，即可攻打城区核心。", "连续占领核心8小时，即可获得城区的使用权。"});
            addSection("block3", "如何占领其他联盟的城区",
                       {"敌对联盟城区的任意一座哨塔被摧毁后，在守卫恢复之前，城区内的玩家城市都可以被攻击。",
                        "摧毁全部4座哨塔，在守卫恢复之前占领核心并坚守8小时，即可占领该城区。"});
            addSection(
                "block3", "如何保护你的城区",
                {"在城区核心中，选择科技进行捐献，来强化城区的防御能力。", "在核心中驻防部队，保护城区不被敌人夺走。"});
            addSection("block3", "占领城区可以获得什么优势？",
                       {"迁入城区的城市，所有资源产量和容量提高50%，行军速度提高100%。"});
            break;
        case kArena:
        case kRoomRules:
            // The room's page shares the sections below but skips the button and clock. On the
            // arena page `update` may blank the time's text, so the countdown refreshes after it.
            if (_type == kArena) {
                update(true);
                child<Countdown>("oper/time").refresh();
            }
            addBanner("images/active/active_back3.jpg");
            addSection("block3", "时间及分组",
                       {"多个战场同时开放，每个战场由实力相近的服务器组成。R5及以上的联盟成员可提前在勇士竞技场报名。“"
                        "遗迹激战”"
                        "持续2小时，指挥官12级及以上可以参加。"});
            addSection("block3", "跨服战场说明",
                       {"战场中不能使用保护道具，医院容量无限，治疗花费减少80%、速度提高80%"
                        "，英雄不会被俘，资源不会损失，治疗增益"
                        "持续到活动结束后2小时。"});
            addSection(
                "block3", "积分及排名说明",
                {"玩家按击杀积分排名。", "联盟按活动结束时玩家所持的遗迹排名，遗迹从古墓中采集，也可以被掠夺。"});
            addSection("block3", "占领女神获取强大增益",
                       {"跨服战场中有5处女神遗迹，分别包含不同的神力，占领遗迹可使所有联盟成员获得女神的祝福。"});
            break;
        default: break;
    }
}

// The battlefield's start and end, until it is over.
std::optional<Period> StrongholdInfoShowLayer::battlefield() const {
    // The row at `rowCount()` is read here, in `update` and in `onJoin`; the three must use the
    // same one, or clock, caption and tap would disagree.
    if (_type != kArena || dd.KFRoomInfo.empty()) return std::nullopt;
    const auto room = dd.KFRoomInfo.row(dd.KFRoomInfo.rowCount());
    // With a start of 100 and an end of 200, times 50 and 150 both give the period, and 200 gives
    // none, the end itself counting as over.
    if (room["startime"] <= getServerTime() && room["endtime"] <= getServerTime()) return std::nullopt;
    return Period{.start = room["startime"], .end = room["endtime"]};
}

// The sign-up button, and the time's text when nothing counts; the countdown shows the rest.
void StrongholdInfoShowLayer::update(bool building) {
    // With no battlefield known, the caption is the sign-up one and the time is blank. Before the
    // start the caption follows `isin`; once it has started and until it ends, it is the enter
    // caption whatever `isin` says, and a tap by someone not signed up is left to `onJoin`. After
    // the end, a beat blanks the time.
    if (_type != kArena) return;
    if (dd.KFRoomInfo.empty()) {
        setText("oper/time", "");
        setText("oper/join", langString("报名"));
        return;
    }
    const auto room = dd.KFRoomInfo.row(dd.KFRoomInfo.rowCount());
    const Seconds now = getServerTime();
    setText("oper/join", langString(room["isin"] > 0 ? "进入" : "报名"));
    if (room["startime"] > now) return;
    if (room["endtime"] > now || building) {
        setText("oper/join", langString("进入"));
    } else {
        setText("oper/time", "");
    }
}

// `isin` splits the cases. Signed up: too early gives a tip, otherwise the player enters. Not
// signed up: with a start of 100, a tap at 50 opens the sign-up page and one at 150 gives only a
// tip.
void StrongholdInfoShowLayer::onJoin() {
    if (dd.KFRoomInfo.empty()) return tip("活动尚未开始");
    const auto room = dd.KFRoomInfo.row(dd.KFRoomInfo.rowCount());
    const Seconds now = getServerTime();
    if (room["isin"] > 0) {
        if (room["startime"] > now) return tip("活动尚未开始");
        if (dd.KSRoom == 0) {
            return dialogs().onShowSure(*this,
                                        {.title = langString("警告"),
                                         .text = langString("是否确定进入跨服战场？请注意期间不可中途退出活动。"),
                                         .onConfirm = [] { qz.net->rpc(enterRoomRequest(), Mask::Clear); },
                                         .look = SureLook::Warning});
        }
        // Already inside the room there is nothing to ask of the server; the tap only leads to the
        // world scene, and does nothing if that is the current one.
        if (!isCurrentScene(SceneKind::World)) yunClose(SceneKind::World);
        return;
    }
    if (room["startime"] < now) return tip("您的联盟没有报名参加跨服战场活动");
    pop.onShowPopDialog(screen::ActiveUse, ActivityArgs{.id = kArenaSignUp, .iskua = 1, .arena = true});
}

}  // namespace qelt
