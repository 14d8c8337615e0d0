/*
 * Runs a tower of ten chapters with four stages each, on three difficulties, drawn from the
 * records that the server sends. Each successful answer replaces the records, the outcome and the
 * awards together, and its type decides whether the map is redrawn, a fight is counted down or a
 * claim is confirmed. The chosen difficulty and chapter are shared by all drawing, so they must be
 * set before `showList`, which leads to `drawStages`. A fight goes from a tapped stage to its
 * panel, the choice of troops and the request; the answer then runs a count on that same panel
 * before the result shows. Closing a won result plays the way to the next stage.
 */
#include "game/view/activity/xmas_tower_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/actions.h"
#include "engine/ui/page_view.h"
#include "framework/kept_by.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "framework/upward/toasts.h"
#include "game/kit/gifts.h"
#include "state/config/config.h"
#include "state/config/event_queries.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The counts of stages, dots, drops, awards and tier gifts are also the highest numbers in the
// layout's child names, such as `stage4` or `dot5`, so the two must change together.
constexpr int kChapters = 10, kStages = 4, kDots = 5;
constexpr int kDrops = 4, kAwards = 4, kTierGifts = 5;
constexpr float kTipSeconds = 1.5F, kCountSeconds = 1, kDotSeconds = 0.5F;
// Any other result code shows no result panel.
constexpr Long kWon = 1, kLost = 2;
constexpr Id kHealingEffect = 16, kHealingBonusEffect = 405;

constexpr std::string_view kChapterNames[kChapters]{"第一章", "第二章", "第三章", "第四章", "第五章",
                                                    "第六章", "第七章", "第八章", "第九章", "第十章"};
// clang-format off
constexpr std::string_view kOperations[]{
    "通关简单难度来解救第一个迷失的圣诞老人，并为联盟全体成员赢取一份圣诞礼物。",
    "通关普通难度来解救第二个迷失的圣诞老人，并为联盟全体成员赢取一份圣诞礼物。",
    "通关困难难度来解救第三个迷失的圣诞老人，并为联盟全体成员赢取一份圣诞礼物。"};
// clang-format on

const char* animationOf(StageState state) {
    switch (state) {
        case StageState::Cleared: return "yigongda_play";
        case StageState::Open: return "kegongda_play";
        case StageState::Locked: return "weikaifang_play";
    }
    return "";
}

// A null gift empties the slot, so that a gift from an earlier filling does not stay in it.
void fillGift(GiftSlot& slot, const Gift* gift) {
    if (gift) return slot.setGift(*gift);
    slot.clearGift();
}

}  // namespace

void TowerXmasLayer::onCreate() {
    setPanelName("TowerXmas");
    // Tabs count from 0 and difficulties from 1.
    child<Tabs>("diffs").onSelect([this](int tab) { onSelectDif(tab + 1); });
    onTap("chapterView/left", [this] { onLeft(); });
    onTap("chapterView/right", [this] { onRight(); });
    onTap("pop1/fight", [this] { onFightButton(); });
    onTap("chapterView/bell", [this] { onOpenPop2(); });
    child<PageView>("pop2/pages").onPageTurned([this](PageView& view) { showItemByIndex(view.currentPage()); });
    onTap("pop2/sure", [this] { onSure(); });
    // Closing this panel has to go through `onClosePop1`, which also stops a running count and
    // resets the texts.
    _stage.attach(child<Widget>("pop1"), {.rise = InnerPanel::Rise::Effect,
                                          .effect = Effect::None,
                                          .onBack = [this] { onClosePop1(); },
                                          .close = &child<Widget>("pop1/close1")});
    _rewards.attach(child<Widget>("pop2"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("pop2/close2")});
    // The won fight's ✕ walks the way to the next stage; the back key (`onReturn`) only draws the stages again.
    _win.attach(
        child<Widget>("win"),
        {.rise = InnerPanel::Rise::None, .onBack = [this] { onCloseWin(); }, .close = &child<Widget>("win/closeWin")});
    _lose.attach(child<Widget>("lose"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("lose/closeLose")});
    // The cast holds because this handler is attached only to gift slots, in the two loops below.
    const auto tips = [this](Widget& slot) { onShowTips(static_cast<GiftSlot&>(slot)); };
    for (int k = 1; k <= kDrops; ++k) child<GiftSlot>(fmt::format("pop1/drop{}", k)).onTap(tips);
    for (int k = 1; k <= kAwards; ++k) child<GiftSlot>(fmt::format("win/award{}", k)).onTap(tips);
}

void TowerXmasLayer::onShowTowerXmas() {
    // The config must be read first, since the number of pages is counted from the chest rows.
    InitData();
    initPageView();
}

void TowerXmasLayer::InitData() {
    // The screen starts each showing from the first difficulty and chapter with no record, so
    // nothing of an earlier showing is drawn before the new answer.
    _Difficulty = 1;
    _zhang = 1;
    _fightId = 0;
    _shownStage = 0;
    _info.reset();
    _record.clear();
    _list.clear();
    _isShow = false;
    for (InnerPanel* panel : {&_stage, &_rewards, &_win, &_lose}) panel->hide();
    show("bubble", false);

    _christmas.clear();
    for (const TowerStageRow& row : towerStages(qz.dbmanager)) {
        // With language -1 the row's own text is used. Otherwise the text id is looked up, and id
        // 0 gives an empty tip.
        const Long text = row.tipsId;
        _christmas[row.id] = {row.npcid, row.reward_content,
                              qz.lang == -1 ? row.tips : (text == 0 ? std::string() : langString(text))};
    }
    _christmas_reward.clear();
    for (const TowerChestRow& row : towerChests(qz.dbmanager))
        _christmas_reward[row.id] = {row.difficulty, row.star_num, row.reward_content};

    setPicture("chapterView/back", "images/active/TowerXmas_back2.jpg");
    Count capacity = 0;
    Long bonus = 0;
    bool found = false;
    for (const auto row : dd.myeffect) {
        // For the capacity the first matching row counts, for the bonus the last one. An effect
        // that is absent stays 0.
        if (row["id"] == kHealingEffect && !found) capacity = row["param"], found = true;
        if (row["id"] == kHealingBonusEffect) bonus = row["param"];
    }
    setText("heal", labelValue(langString("单次治疗上限"), getFormatMoney(healingCap(capacity, bonus))));
}

// One page for each tier, as many as the rows from id 1 to the first gap give for a difficulty.
void TowerXmasLayer::initPageView() {
    // The rows cover three difficulties, so nine rows without a gap give three pages.
    int rows = 0;
    while (_christmas_reward.contains(rows + 1)) ++rows;
    // Pages are only added up to the number needed, so showing the screen again does not double
    // them.
    auto& pages = child<PageView>("pop2/pages");
    while (pages.pageCount() < rows / 3) pages.addClone(child<Widget>("tierPage"));
}

bool TowerXmasLayer::onBefore() {
    // The answers to the info request, the fight and the claim all come through this one handler.
    whileOpen(qz.net->registerEvent(Qmb_TowerXmasAction,
                                    [this](const XmasTowerResult& result) { onTowerXmasAction(result); }));
    return true;
}

void TowerXmasLayer::onStart() {
    getInfo();
    child<Tabs>("diffs").select(0);
    // Called directly because `InitData` has already set difficulty 1, and `onSelectDif` ignores a
    // difficulty that is already chosen. The map itself stays undrawn until the first records
    // arrive.
    selectDiff(1);
    child<PageView>("pop2/pages").turnTo(0, 0);
}

void TowerXmasLayer::onEnd() {
    // The playing path holds a pointer to this screen, so its actions are stopped before the panel
    // goes. The markers are the panel's children; clearing both handles lets the next `showList`
    // build them again.
    if (Widget* panel = chapterPanel()) {
        panel->stopAllActions();
        panel->removeFromParent();
    }
    _chapter.reset();
    _markers = {};
    // This ends a count that is still running, so its result cannot come up after the screen has
    // ended.
    child("pop1").stopAllActions();
}

// The back button and the back key close the first panel that shows, and only then the screen.
bool TowerXmasLayer::onReturn() {
    // The stage panel is closed by its own method, as a mere hide would leave the count running.
    if (_stage.isShown()) {
        onClosePop1();
        return true;
    }
    if (_rewards.closeOnBack()) return true;
    if (_win.closeOnBack()) {
        // Here the stages are drawn at once, without the path being played, and only if a fight
        // was sent in this showing.
        if (_isShow) showList();
        return true;
    }
    return _lose.closeOnBack();
}

void TowerXmasLayer::getInfo() {
    qz.net->rpc(xmasTowerRequest(XmasAction::Info, 1), Mask::Clear);
}

XmasRecord TowerXmasLayer::recordOf(int difficulty) const {
    // A difficulty without a record yields one that holds only its number, so callers need no
    // check for a missing entry.
    const auto found = _record.find(difficulty);
    return found == _record.end() ? XmasRecord{difficulty} : found->second;
}

StageState TowerXmasLayer::stateOf(int chapter, int stage) const {
    // The state also depends on the progress in the difficulty below. The first difficulty has
    // none below it and passes 0.
    const Long lower = _Difficulty > 1 ? recordOf(_Difficulty - 1).pass : 0;
    return xmasStageState(_Difficulty, recordOf(_Difficulty).pass, lower, chapter, stage);
}

void TowerXmasLayer::onTowerXmasAction(const XmasTowerResult& result) {
    // A failed answer leaves the records and the drawing as they were.
    if (!result.code.ok()) return;
    // All three are stored before any drawing, because the methods called below read them from the
    // members.
    _info = result.info;
    _record = result.records;
    _list = result.awards;
    const auto kind = XmasAction(result.info.type);
    // Only this answer moves the map to the chapter of the progress. After a fight the chapter
    // stays, so the path can be played on it.
    if (kind == XmasAction::Info) {
        xuanzhang();
        showList();
    }
    // The bell is made once, at the first answer of either kind, and kept for later ones.
    if ((kind == XmasAction::Info || kind == XmasAction::Claim) && !_bell) {
        Widget& holder = child<Widget>("chapterView/bell");
        Skeleton& bell = holder.add<Skeleton>("images/active/masling");
        bell.setPosition(holder.size().centre());
        _bell = bell;
    }
    if ((kind == XmasAction::Info || kind == XmasAction::Claim) && _bell) _bell->loop("shengdanlingjiang_idle");
    if (kind == XmasAction::Fight) showWin();
    if (kind == XmasAction::Claim) tip("成功领取奖励 ！", TipStyle::Good);
    // This comes last, since it needs the new records and the bell made above. It may turn the
    // idle bell into the playing one.
    updateJiang();
}

void TowerXmasLayer::onSelectDif(int difficulty) {
    // `selectDiff` stores the difficulty before it selects the tab, so a selection reported back
    // from there would end here.
    if (difficulty == _Difficulty) return;
    selectDiff(difficulty);
}

void TowerXmasLayer::selectDiff(int difficulty) {
    _Difficulty = difficulty;
    child<Tabs>("diffs").select(difficulty - 1);
    setText("operation", langString(kOperations[difficulty - 1]));
    updateJiang();
    // The chapter follows the progress in the new difficulty and must be set before the stages are
    // drawn.
    xuanzhang();
    showList();
}

void TowerXmasLayer::xuanzhang() {
    _zhang = xmasChapterFor(recordOf(_Difficulty).pass);
}

void TowerXmasLayer::onLeft() {
    // The chapters form a ring: left from 1 goes to 10, and right from 10 goes to 1.
    _zhang = _zhang == 1 ? kChapters : _zhang - 1;
    // A path still being played would go on placing its dots on the other chapter's map.
    if (Widget* panel = chapterPanel()) panel->stopAllActions();
    showList();
}

void TowerXmasLayer::onRight() {
    _zhang = _zhang == kChapters ? 1 : _zhang + 1;
    if (Widget* panel = chapterPanel()) panel->stopAllActions();
    showList();
}

Widget* TowerXmasLayer::chapterPanel() const {
    // Null before the first drawing and after `onEnd`, so callers test it.
    return _chapter.get();
}

Skeleton* TowerXmasLayer::markerOf(int stage) const {
    // Stages count from 1 to 4; any other number would index outside the array.
    return _markers[std::size_t(stage - 1)].get();
}

// Nothing is drawn before the first record; the chapter's panel is made once in an opening and used for all.
void TowerXmasLayer::showList() {
    if (_record.empty()) return;
    setText("chapterView/stars", std::to_string(recordOf(_Difficulty).havestar));
    setText("chapterView/chapterName", langString(kChapterNames[_zhang - 1]));
    if (!chapterPanel()) {
        Widget& panel = child<Widget>("chapterView/stageArea").addClone(child<Widget>("chapterPanel"));
        for (int stage = 1; stage <= kStages; ++stage) {
            Widget& marker = panel.child<Widget>(fmt::format("stage{}", stage));
            Skeleton& animation = marker.add<Skeleton>("images/active/zhang");
            animation.setPosition(marker.size().centre());
            _markers[std::size_t(stage - 1)] = animation;
            // The handler keeps only the stage number. The chapter and difficulty are read when
            // the tap comes, so the one panel serves all chapters.
            marker.onTap([this, stage] { onSendArmy(stage); });
        }
        _chapter = panel;
    }
    // A path being played is stopped first, or its next tick would change dots that have just been
    // drawn.
    chapterPanel()->stopAllActions();
    drawStages();
}

void TowerXmasLayer::drawStages() {
    Widget* panel = chapterPanel();
    if (!panel) return;
    for (int stage = 1; stage <= kStages; ++stage) {
        const StageState state = stateOf(_zhang, stage);
        if (Skeleton* marker = markerOf(stage)) marker->loop(animationOf(state));
        // `path1` leads to stage 2, `path2` to stage 3 and so on, so the first stage has no path.
        if (stage == 1) continue;
        Widget& path = panel->child<Widget>(fmt::format("path{}", stage - 1));
        path.setVisible(state != StageState::Locked);
        // Each dot is set too, and not just the path, because `playPath` hides the dots one by
        // one.
        for (int dot = 1; dot <= kDots; ++dot) path.show(fmt::format("dot{}", dot), state != StageState::Locked);
    }
}

void TowerXmasLayer::onSendArmy(int stage) {
    showPop1(stage);
}

void TowerXmasLayer::showPop1(int stage) {
    const Long id = xmasStageId(_zhang, _Difficulty, stage);
    Widget& popup = child<Widget>("pop1");
    // Kept for the fight button, which has no stage of its own.
    _shownStage = id;
    setText("pop1/title", fmt::format("{}-{}", _zhang, stage));
    const auto found = _christmas.find(id);
    // A stage without a config row, or with an unknown npc, still opens its panel, with the
    // picture, tip or drops left empty.
    const Stage* row = found == _christmas.end() ? nullptr : &found->second;
    const NpcRow* npc = row ? dd.cfgNpc.find(row->npcid) : nullptr;
    popup.setPicture("npc", npc ? fmt::format("images/world/icon/npc/{}.png", npc->image) : kNoPicture);
    popup.setText("tips", row ? row->tips : std::string());
    const std::vector<Gift> drops = row ? giftPack(row->reward) : std::vector<Gift>{};
    for (int k = 1; k <= kDrops; ++k) {
        fillGift(popup.child<GiftSlot>(fmt::format("drop{}", k)),
                 std::size_t(k) <= drops.size() ? &drops[std::size_t(k - 1)] : nullptr);
    }
    const StageState state = stateOf(_zhang, stage);
    // The texts are indexed by the state's value, so their order must match the enum's: cleared,
    // open, locked. An open stage has no status text, and the label is hidden for it.
    constexpr std::string_view kStatus[]{"已通关", "", "关卡尚未解锁"};
    const std::string_view status = kStatus[int(state)];
    popup.setText("status", status.empty() ? std::string() : langString(status));
    popup.show("status", !status.empty());
    popup.setText("countdown", "");
    popup.show("countdown", false);
    popup.show("fight", state == StageState::Open);
    _stage.show();
}

void TowerXmasLayer::onFightButton() {
    // The choice of troops comes back later, so the stage to be fought is fixed now, apart from
    // the stage last shown.
    _fightId = _shownStage;
    MarchTarget target{.kind = MarchKind::EventFight,
                       .unionid = dd.myUnion["unionid"],
                       .level = dd.myinfo.as<int>("level"),
                       .name = dd.myUnion.text("unionname"),
                       .tag = dd.myUnion.text("unionflag"),
                       .maxarmys = 99999999,
                       .onChosen = keptBy(*this, [this](const MarchChoice& troops) { onFight(troops); })};
    pop.onShowPopDialog(screen::chuzhen, std::move(target));
}

void TowerXmasLayer::onFight(const MarchChoice& troops) {
    const std::optional<Message> request = xmasFightRequest(_Difficulty, _fightId, troops);
    // If no request can be made from the choice, nothing is sent and `_isShow` stays as it was.
    if (!request) return;
    qz.net->rpc(*request, Mask::Clear);
    // From now on, closing the stage panel or going back from the win panel draws the stages
    // again. `InitData` clears the mark.
    _isShow = true;
}

// A closed stage panel stops the count of a fight under way, whose result then never shows.
void TowerXmasLayer::onClosePop1() {
    Widget& popup = _stage.panel();
    popup.stopAllActions();
    _stage.hide();
    popup.setText("status", "");
    popup.setText("countdown", "");
    // The panel is put back to its resting form; `showPop1` decides anew whether the button shows.
    popup.show("fight", true);
    if (_isShow) showList();
}

// Three, two, one on the stage panel, then the result. The count shows the panel again as it stands, with no effect,
// and runs on the panel's own actions, which a close stops.
void TowerXmasLayer::showWin() {
    Widget& popup = _stage.panel();
    // Stops an earlier count on this panel, so that two never run side by side.
    popup.stopAllActions();
    popup.setVisible(true);
    popup.show("fight", false);
    popup.setText("status", langString("正在与僵尸激烈战斗"));
    popup.setText("countdown", "(3)");
    popup.show("status");
    popup.show("countdown");
    // The number is shared through a pointer because the lambda cannot change a plain captured
    // copy.
    auto ticks = std::make_shared<int>(0);
    schedule(
        popup,
        [this, ticks](Node& node) {
            auto& panel = static_cast<Widget&>(node);
            // The text starts at "(3)". The first tick writes "(2)", the second "(1)", and the
            // third falls through to the result, three seconds after the start.
            if (++*ticks < 3) return panel.setText("countdown", fmt::format("({})", 3 - *ticks));
            panel.stopAllActions();
            // Hidden directly and not through `onClosePop1`, which would redraw the stages before
            // the path to the next one is played.
            _stage.hide();
            panel.setText("status", "");
            panel.setText("countdown", "");
            panel.show("fight", true);
            showResult();
        },
        kCountSeconds);
}

void TowerXmasLayer::showResult() {
    if (!_info) return;
    const XmasOutcome& info = *_info;
    const std::string lost = langString("士兵损失：{0}", info.hurtAll + info.deadAll);
    if (info.result == kWon) {
        // Slots beyond the number of awards are emptied, so none is left over from an earlier win.
        for (int k = 1; k <= kAwards; ++k) {
            fillGift(child<GiftSlot>(fmt::format("win/award{}", k)),
                     std::size_t(k) <= _list.size() ? &_list[std::size_t(k - 1)] : nullptr);
        }
        setText("win/lost", lost);
        // The stars are written here because the map is not redrawn when a win comes up.
        setText("chapterView/stars", std::to_string(recordOf(_Difficulty).havestar));
        _win.show();
    } else if (info.result == kLost) {
        setText("lose/killed", langString("击杀僵尸：{0}%", killedPercent(info.starthp, info.endhp)));
        setText("lose/lost", lost);
        _lose.show();
    }
}

void TowerXmasLayer::onCloseWin() {
    _win.hide();
    // The stage is taken from the server's outcome, not from the one remembered when the fight was
    // sent.
    if (_info) playPath(stageOf(_info->Towerid));
}

// The dots of the way to the next stage come one by one; then the stages stand as the progress has them, so a stage
// that the difficulty below has not cleared stays locked.
void TowerXmasLayer::playPath(int stage) {
    Widget* panel = chapterPanel();
    if (!panel) return;
    panel->stopAllActions();
    // The last stage has no path after it, so only its marker changes; the chapter is not turned.
    // Stage numbers below 1 end here as well.
    if (stage < 1 || stage >= kStages) {
        if (Skeleton* marker = markerOf(kStages)) marker->loop(animationOf(StageState::Cleared));
        return;
    }
    Widget& path = panel->child<Widget>(fmt::format("path{}", stage));
    path.setVisible(true);
    // The path is shown with all dots hidden, ready for the ticks to bring them back in order.
    for (int dot = 1; dot <= kDots; ++dot) path.show(fmt::format("dot{}", dot), false);
    auto shown = std::make_shared<int>(0);
    schedule(
        *panel,
        [this, shown, stage](Node& node) {
            auto& chapter = static_cast<Widget&>(node);
            // Ticks 1 to 5 show one dot each, half a second apart. The sixth, three seconds after
            // the start, stops the playing and draws the final states.
            if (++*shown <= kDots) {
                chapter.child<Widget>(fmt::format("path{}", stage)).show(fmt::format("dot{}", *shown));
                return;
            }
            chapter.stopAllActions();
            if (Skeleton* marker = markerOf(stage)) marker->loop(animationOf(StageState::Cleared));
            drawStages();
        },
        kDotSeconds);
}

void TowerXmasLayer::updateJiang() {
    if (!_bell) return;
    const XmasRecord record = recordOf(_Difficulty);
    bool claimable = false;
    for (const auto& [id, tier] : _christmas_reward) {
        // A tier's `diff` holds the difficulty in front of its last digit: 21 divided by 10 gives
        // 2, the second difficulty. One claimable tier is enough to ring the bell.
        if (tier.diff / 10 == _Difficulty && xmasTierClaimable(record.havestar, record.awardstar, tier.star_num))
            claimable = true;
    }
    const char* animation = claimable ? "shengdanlingjiang_play" : "shengdanlingjiang_idle";
    // Changed only when it differs, so the bell does not start over at each answer.
    if (_bell->animation() != animation) _bell->loop(animation);
}

void TowerXmasLayer::onOpenPop2() {
    // Filled before it shows, because the difficulty or the records may have changed since the
    // page was last turned.
    showItemByIndex(child<PageView>("pop2/pages").currentPage());
    _rewards.show();
}

void TowerXmasLayer::showItemByIndex(int page) {
    auto& pages = child<PageView>("pop2/pages");
    if (page < 0 || page >= pages.pageCount()) return;
    auto& sure = child<Widget>("pop2/sure");
    sure.setText(langString("确定"));
    // The button starts out off, and only a claimable tier turns it on. A page whose tier is not
    // in the config therefore cannot be claimed.
    sure.setGrey(true);
    sure.setTouchable(false);
    show("pop2/leftMark", page > 0);
    show("pop2/rightMark", page < pages.pageCount() - 1);
    const Tier* tier = nullptr;
    for (const auto& [id, row] : _christmas_reward) {
        // The reverse of the split in `updateJiang`: difficulty 2 on page 0 looks for 21, on page
        // 2 for 23.
        if (row.diff == _Difficulty * 10 + page + 1) {
            tier = &row;
            break;
        }
    }
    Widget& shown = pages.page(page);
    if (!tier) return;
    const XmasRecord record = recordOf(_Difficulty);
    if (xmasTierClaimable(record.havestar, record.awardstar, tier->star_num)) {
        sure.setText(langString("领取"));
        sure.setGrey(false);
        sure.setTouchable(true);
    }
    shown.setText("stars", std::to_string(tier->star_num));
    const std::vector<Gift> gifts = giftPack(tier->reward);
    for (int k = 1; k <= kTierGifts; ++k) {
        fillGift(shown.child<GiftSlot>(fmt::format("gift{}", k)),
                 std::size_t(k) <= gifts.size() ? &gifts[std::size_t(k - 1)] : nullptr);
    }
}

void TowerXmasLayer::onSure() {
    // The request carries the difficulty, not the page that shows. The toast and the new bell
    // state wait for the answer, while the panel closes at once.
    qz.net->rpc(xmasTowerRequest(XmasAction::Claim, _Difficulty), Mask::Clear);
    _rewards.hide();
}

void TowerXmasLayer::onShowTips(const GiftSlot& slot) {
    // A slot with no gift in it opens no bubble.
    if (int(slot.gift().kind) <= 0) return;
    auto& bubble = child<GiftBalloon>("bubble");
    // Its pointer 30 over the item's middle, the point that the item is placed by.
    constexpr float kOverItem = 30;
    bubble.showAt(slot, slot.toScreen(slot.size().centre()) + Vec2{0, kOverItem}, 300);
    // The timer of an earlier tap must go first. With taps at 0 and 1 second it would otherwise
    // hide the second bubble after only half a second.
    bubble.stopAllActions();
    performWithDelay(
        bubble, [](Node& node) { node.setVisible(false); }, kTipSeconds);
}

}  // namespace qelt
