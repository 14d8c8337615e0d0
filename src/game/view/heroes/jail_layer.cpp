/*
 * Runs the prison screen on two lists, prisoners and corpses, which share `_type` as the chosen
 * tab. A tab choice asks the server for that list, the answer fills `_prison` or `_info`, and the
 * rows are drawn from those. An empty optional means that no answer has come yet, which differs
 * from an answer with nobody in it. Punishing sends a request that names the prisoner, and the
 * reply is matched back to a slot and drawn again. `onInit` has to clear the old data before the
 * lists are asked for anew, and a timer repaints the bars each second between answers.
 */
#include "game/view/heroes/jail_layer.h"

#include "engine/ui/progress.h"
#include "engine/ui/theme.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/global_message.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The numbers end the tab widgets' names, "type1" and "type2", and less one they are the index
// given to `Tabs`.
constexpr int kCorpseTab = 1, kPrisonTab = 2;
// Caps both the number of rows and the test for a locked slot, so the two have to use the same
// limit.
constexpr Long kMostSlots = 30;
constexpr Color kWeak{255, 0, 36, 255};
// clang-format off
constexpr const char* kHowToPlay = "在大地图中击败其他玩家，有一定的概率捕获对方的英雄成为俘虏，并关押一定的时间，在此期间，你可以对俘虏进行鞭挞，电击等刑罚，来获取资源或加速道具。";
constexpr const char* kMind = "需要注意的是，当监狱中有英雄俘虏时，你在大地图上的城市将被标记，而且，你无法使用保护道具，否则俘虏将被自动释放。";
// clang-format on

Long openSlots() {
    // Read again at each call, so the row count and the locks follow `dd.myinfo` as soon as the
    // lists are refreshed.
    return dd.myinfo["GeneralPrisonCnt"];
}

// The share of the span that has passed, cut to a whole percent. From 1000 to 1200, at 1050, it is
// 50 * 100 / 200 = 25. An empty or reversed span gives 0, which also keeps the division from
// meeting a zero, and a time outside the span is held to 0 or 100.
int percentBetween(Seconds start, Seconds end, Seconds now) {
    if (end <= start) return 0;
    return int(std::clamp<Long>((now - start) * 100 / (end - start), 0, 100));
}

}  // namespace

void JailLayer::onCreate() {
    _help.attach(child<Widget>("helpView"),
                 {.rise = InnerPanel::Rise::None, .close = &child<Widget>("helpView/close")});
    // Another tab is drawn at once from what is held; the chosen one is only asked for again.
    for (const int type : {kCorpseTab, kPrisonTab}) {
        child<Widget>(fmt::format("tabs/type{}", type)).onTap([this, type] {
            // Compared before `_type` is overwritten; the other way round it would be false at
            // each tap and the newly shown list would not be drawn until the answer came.
            const bool other = type != _type;
            _type = type;
            selectType(other, type);
        });
    }
    onTap("help", [this] {
        setText("helpView/text", langString(kHowToPlay) + langString(kMind));
        _help.show();
    });

    // A prison row is as tall as its card, which grows by the actions' bar while they are open.
    child<RowTable>("prisons").setRows({.count = [this] { return prisonRows(); },
                                        .fill = [this](Widget& row, int index) { drawPrisonRow(row, index + 1); },
                                        .fitted = true});
    // Rows follow `_corpseSlots`, whose order need not be that of the slot numbers, so each row
    // carries its slot as its tag. Prison rows need none: row index 0 is slot 1.
    child<RowTable>("corpses").setRows(
        {.count = [this] { return int(_corpseSlots.size()); },
         .fill = [this](Widget& row, int index) { drawCorpseRow(row, _corpseSlots[std::size_t(index)]); },
         .tag = [this](int index) { return Tag(_corpseSlots[std::size_t(index)]); }});
}

void JailLayer::onShowJail() {
    onInit();
}

// Forgets what the last showing left. The data goes before the rows, so that a list asking for its
// count or contents finds nothing old.
void JailLayer::onInit() {
    _info.reset();
    _prison.reset();
    _expanded.clear();
    _corpseSlots.clear();
    child<RowTable>("prisons").dropRows();
    child<RowTable>("corpses").dropRows();
    readCorpseKinds();
    child<GoldCounter>("gold").refresh();
    _help.hide();
}

bool JailLayer::onBefore() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmv_GetPrisonLists, [this](const Prisoners& r) {
        if (refuse(r.code)) return;
        // A new list replaces the old one whole, and an empty answer still leaves a map, so
        // `update` and `act` know that the list has come. Pointers got from `prisoner` before this
        // line are dead after it.
        _prison.emplace();
        // The answer has no use for slot numbers here: its order gives them, the first row being
        // slot 1.
        for (std::size_t i = 0; i < r.rows.size(); ++i) (*_prison)[int(i + 1)] = r.rows[i];
        showPrisons();
    }));
    whileOpen(net.registerEvent(Qmv_PrisonOpenSlot, [this](Code code) {
        if (refuse(code)) return;
        // Nothing is stored from this answer. The refresh counts the rows again through
        // `openSlots`.
        showPrisons();
    }));
    whileOpen(net.registerEvent(Qmv_PrisonAction, [this](const PrisonActionResult& r) { onPrisonAction(r); }));
    whileOpen(net.registerEvent(Qmb_GetBuffZombieLists, [this](const BuffZombieList& r) {
        if (refuse(r.code)) return;
        _info = r.slots;
        showCorpses();
    }));
    whileOpen(net.registerEvent(Qmb_BuffZombieOpenSlot, [this](const BuffZombieSlots& r) {
        if (refuse(r.code)) return;
        child<RowTable>("corpses").dropRows();  // and start again from the top
        showCorpses();
    }));
    whileOpen(net.registerEvent(Qmb_BuffZombieAction, [this](const BuffZombieResult& r) { onCorpseAction(r); }));
    whileOpen(net.registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& drops) { popRewardDialog(drops); }));
    return true;
}

void JailLayer::onStart() {
    // Set before `selectType`, because the drawing goes by `_type`. This first drawing comes
    // before any answer, so the open slots show as free until the list arrives.
    _type = kPrisonTab;
    selectType(true, kPrisonTab);
    eachSecond([this] { update(); });
}

bool JailLayer::onReturn() {
    return _help.closeOnBack();
}

void JailLayer::onEnd() {
    child<RowTable>("prisons").dropRows();
    child<RowTable>("corpses").dropRows();
}

// Switches the visible list and asks for its data; `redraw` also paints at once from what is held.
// The type given is not stored here, and `showList` goes by `_type`, so a caller that passes a new
// type must set `_type` first.
void JailLayer::selectType(bool redraw, std::optional<int> type) {
    const int chosen = type.value_or(_type);
    child<Tabs>("tabs").select(chosen - 1);
    show("corpses", chosen == kCorpseTab);
    show("prisons", chosen == kPrisonTab);
    qz.net->rpc(chosen == kCorpseTab ? buffZombiesRequest() : prisonersRequest(), Mask::Clear);
    if (redraw) showList();
}

void JailLayer::showList() {
    if (_type == kCorpseTab) return showCorpses();
    showPrisons();
}

// The countdowns go on their own; what the time left changes besides them is drawn here.
void JailLayer::update() {
    // Prisoners have bars and a colour that depend on the time; the corpse tab has nothing to
    // redraw here, and before the first answer there is nobody to draw.
    if (_type == kCorpseTab || !_prison) return;
    const Seconds now = getServerTime();
    auto& list = child<RowTable>("prisons");
    for (const auto& [slot, p] : *_prison) {
        if (slot > openSlots()) continue;
        Widget* row = list.findRow(slot - 1);
        // The list may have no row for the slot, and a row drawn as locked or free has its
        // prisoner part hidden; both are passed over.
        if (row && row->child("prisoner").isVisible()) drawPrisonerTimes(*row, p, now);
    }
}

// Null while no list has come as well as for a free slot. The pointer leads into `_prison` and
// lasts until that entry is erased or the list replaced, so use it at once and don't store it.
const Prisoner* JailLayer::prisoner(int slot) const {
    if (!_prison) return nullptr;
    const auto found = _prison->find(slot);
    return found == _prison->end() ? nullptr : &found->second;
}

// A slot's prisoner counts down until the weakness or the rest between punishments is over, and to the execution
// and the escape.
void JailLayer::countPrisoner(Widget& row, int slot) {
    // Builds a callback for one of the prisoner's times. It keeps the slot and the member, not the
    // prisoner, and looks him up at each call, since a new answer replaces the map while the
    // countdown still runs. An empty slot yields no time.
    const auto until = [this, slot](Seconds Prisoner::*time) {
        return [this, slot, time]() -> std::optional<Seconds> {
            const Prisoner* p = prisoner(slot);
            return p ? std::optional(p->*time) : std::nullopt;
        };
    };
    auto& rest = row.child<Countdown>("prisoner/time");
    rest.setFormat([](Seconds time) { return langString("({0})", getLeftTime(time)); });
    rest.countWhileOpen(*this, [this, slot]() -> std::optional<Seconds> {
        const Prisoner* p = prisoner(slot);
        if (!p) return std::nullopt;
        // The weakness comes first, then the rest. At 100, with `freezeCD` 130 and `actionCD` 160,
        // it counts to 130 and after that to 160.
        return p->freezeCD > getServerTime() ? p->freezeCD : p->actionCD;
    });
    auto& execute = row.child<Countdown>("prisoner/execute/label");
    execute.setFormat(captionedTime("处决倒计时"));
    execute.countWhileOpen(*this, until(&Prisoner::executeTime));
    auto& escape = row.child<Countdown>("prisoner/escape/label");
    escape.setFormat(captionedTime("逃跑倒计时"));
    escape.countWhileOpen(*this, until(&Prisoner::releaseTime));
}

// The open slots, and the next one to unlock while there is one.
int JailLayer::prisonRows() const {
    // With 4 slots open there are 5 rows, the last one locked; with 30 open there are 30 and
    // nothing more to unlock.
    const Long open = std::min(openSlots(), kMostSlots);
    return int(open < kMostSlots ? open + 1 : open);
}

void JailLayer::showPrisons() {
    // A slot that has no prisoner closes its actions, and they stay closed for the next one.
    std::erase_if(_expanded, [this](int slot) { return prisoner(slot) == nullptr; });
    // Comes after the set is trimmed, because drawing a row reads `_expanded` to decide whether
    // its actions show.
    child<RowTable>("prisons").refresh();
}

// Draws a row in one of three states: locked, free or occupied. The same row can pass from one to
// another at a refresh, so each branch also hides what the others show. The taps are bound before
// the branches and carry the slot that the row now stands for.
void JailLayer::drawPrisonRow(Widget& row, int slot) {
    countPrisoner(row, slot);
    const auto opens = [this, slot](bool open) {
        return [this, slot, open] {
            if (open) {
                _expanded.insert(slot);
            } else {
                _expanded.erase(slot);
            }
            // A refresh of the whole list, not of this row alone, because opening the actions
            // changes the row's height and moves those below it.
            child<RowTable>("prisons").refresh();
        };
    };
    row.child<Widget>("expand").onTap(opens(true));
    row.child<Widget>("collapse").onTap(opens(false));
    row.child<Widget>("actions/whip").onTap([this, slot] { act(PrisonAction::Whip, slot); });
    row.child<Widget>("actions/shock").onTap([this, slot] { act(PrisonAction::Shock, slot); });
    row.child<Widget>("actions/release").onTap([this, slot] { act(PrisonAction::Release, slot); });
    row.child<Widget>("actions/execute").onTap([this, slot] { act(PrisonAction::Execute, slot); });
    row.child<Widget>("unlock").onTap([] { qz.net->rpc(openPrisonSlotRequest(), Mask::Clear); });

    // The same bound as in `prisonRows`, so of the rows it counts only the extra last one is drawn
    // as locked.
    if (slot > std::min(openSlots(), kMostSlots)) {
        for (const char* part : {"prisoner", "expand", "collapse", "actions"}) row.show(part, false);
        row.setPicture("head", kNoPicture);
        row.show("lock");
        row.show("state");
        row.setText("state", langString("未解锁"));
        row.show("unlock");
        // The figure rises by 50 a slot: slot 3 shows 50, slot 4 shows 100.
        row.setText("unlock/count", getFormatMoney((slot - 2) * 50));
        return;
    }
    row.show("unlock", false);
    row.show("lock", false);
    const Prisoner* held = prisoner(slot);
    row.show("prisoner", held != nullptr);
    row.show("state", held == nullptr);
    if (!held) {
        row.setPicture("head", kNoPicture);
        row.setText("state", langString("空闲"));
        for (const char* part : {"expand", "collapse", "actions"}) row.show(part, false);
        return;
    }
    const bool open = _expanded.contains(slot);
    row.show("actions", open);
    row.show("expand", !open);
    row.show("collapse", open);
    drawPrisoner(row, *held);
}

void JailLayer::drawPrisoner(Widget& row, const Prisoner& p) {
    const Seconds now = getServerTime();
    row.setPicture("head", getHeroIcon(p.heroid));
    const std::string &flag = p.unionFlag, &name = p.playername;
    // A flag counts from two bytes up: "ABC" and "player" make "[ABC]player", while an empty or
    // one-byte flag leaves the name bare.
    const std::string owner = flag.size() > 1 ? "[" + flag + "]" + name : name;
    const HeroRow* kind = dd.cfgHero.find(int(p.heroid));
    row.setText("prisoner/name", langString("{0}的{1}", playerText(owner), kind ? langString(kind->name) : ""));
    // `countPrisoner` has already bound these to the slot; the refresh makes them take up the
    // times of the prisoner now in it.
    for (const char* time : {"prisoner/time", "prisoner/execute/label", "prisoner/escape/label"}) {
        row.child<Countdown>(time).refresh();
    }
    drawPrisonerTimes(row, p, now);
}

// A weak prisoner's time is red, and the bars fill in whole percents.
void JailLayer::drawPrisonerTimes(Widget& row, const Prisoner& p, Seconds now) {
    row.child("prisoner/time").setColor(p.freezeCD > now ? kWeak : palette::kText);
    // Both bars start at `executestart` and differ in their end. With a start of 0, an execution
    // at 200 and an escape at 400, time 100 gives 50 and 25.
    row.child<ProgressBar>("prisoner/execute").setPercent(percentBetween(p.executestart, p.executeTime, now));
    row.child<ProgressBar>("prisoner/escape").setPercent(percentBetween(p.executestart, p.releaseTime, now));
}

// Checks the action against the prisoner's own times before asking the server. A time still ahead
// ends in a tip and no request; one equal to now no longer holds it back. A slot whose prisoner
// has gone since the row was drawn does nothing.
void JailLayer::act(PrisonAction action, int slot) {
    if (!_prison) return;
    const auto found = _prison->find(slot);
    if (found == _prison->end()) return;
    const Prisoner& p = found->second;
    const Seconds now = getServerTime();
    switch (action) {
        case PrisonAction::Whip:
        case PrisonAction::Shock:
            if (p.freezeCD > now) return tip("这名俘虏太虚弱了，无法承受刑罚");
            break;
        case PrisonAction::Release:
            if (p.actionCD > now) return tip("俘虏的虚弱时间结束前，无法释放");
            break;
        case PrisonAction::Execute:
            if (p.executeTime > now) return tip("处决倒计时结束前，无法处决俘虏");
            break;
    }
    // The request names the player and the hero, not the slot, and `onPrisonAction` finds the
    // prisoner again by the same pair.
    qz.net->rpc(prisonActionRequest(action, p.playerUid, p.herohid), Mask::Clear);
}

void JailLayer::onPrisonAction(const PrisonActionResult& r) {
    if (refuse(r.code)) return;
    if (!_prison) return;
    for (auto it = _prison->begin(); it != _prison->end(); ++it) {
        if (it->second.playerUid != r.playerUid || it->second.herohid != r.hid) continue;
        if (r.action == PrisonAction::Release || r.action == PrisonAction::Execute) {
            // The slot number is read from the entry, so this has to come before the entry is
            // erased.
            _expanded.erase(it->first);
            // The others keep their slots: if 2 of 1, 2 and 3 is freed, row 2 turns free and 3
            // stays in place until a new list numbers them again.
            _prison->erase(it);
        } else {
            it->second.actionCD = r.actionCD;
            it->second.freezeCD = r.freezeCD;
        }
        // Leaves the loop at the first match, which it must after an erase, since `it` is no
        // longer valid to step on. An answer that matches nobody changes nothing.
        return showPrisons();
    }
}

void JailLayer::popRewardDialog(const Drops& drops) {
    // The notice is not peculiar to the prison, so gifts from other sources, and notices without
    // gifts, are passed over here.
    if (drops.gifts.empty() || drops.from != DropSource::Prison) return;
    pop.onShowPopDialog(screen::reward, RewardArgs{.gifts = drops.gifts});
}

}  // namespace qelt
