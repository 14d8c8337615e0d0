/*
 * Draws the alliance's research page and passes taps and replies between it and the sheet of one
 * technology. A redraw first copies the synced rows of dd.myUnionTecs into _snapshot, then draws
 * the charter and the other slots from that copy. A tap on a slot only sends a request; the sheet
 * opens when the reply comes. A one-second beat moves the countdowns and redraws the page when a
 * buff ends. updateInfo stops that beat and restarts it for running buffs alone, so code that also
 * needs it for the donation cool-down has to start it again afterwards.
 */
#include "game/view/union/union_tec_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "game/kit/countdown.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "message/global_message.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_perks.h"

namespace qelt {
namespace {

// Looked up among a slot's own children, where showBuff finds the skeleton again and onEnd removes
// it; the slots' own tags are the technology ids.
constexpr Tag kBuffTag = 101;
constexpr std::string_view kBuffSkeleton = "images/effect/lianmengkeji/lianmengkeji";
constexpr std::string_view kBuffTrack = "Zikeji_animation";

}  // namespace

// The back key stays the screen's, which closes the innermost of them first.
void unionTecLayer::onCreate() {
    Widget& masking = child<Widget>("masking");
    // The sheet and the help share one shade, while the two panels that lie over the sheet bring
    // none of their own.
    _sheet.attach(child<Widget>("utecinfo"), {.rise = InnerPanel::Rise::Effect, .shade = &masking});
    _activation.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::Effect});
    _resetCoolDown.attach(child<Widget>("besure"), {.rise = InnerPanel::Rise::Effect, .effect = Effect::None});
    _help.attach(child<Widget>("pop2"), {.rise = InnerPanel::Rise::Effect, .shade = &masking});
    onTap("top/help", [this] { showHelp(); });
    for (const UnionTecRow& row : dd.cfgUnionTec) {
        Widget& slot = slotOf(row.techid);
        slot.setTag(row.techid);
        // The id is copied because the handler outlives this loop, and each slot must keep its
        // own.
        const Id tec = row.techid;
        slot.onTouch(listTap([this, tec](Widget&) { selectTec(tec); }));
    }
    // The options sent are 1 to 3, matching _offers[0] to _offers[2]; 0 is left for requests that
    // just fetch the sheet's data.
    for (int i = 1; i <= 3; ++i) {
        child<Widget>(fmt::format("utecinfo/button/btn_res_{}/btn", i)).onTap([this, i] { onDonationAttempt(i); });
    }
    // Tabs count from 0 and selectTime from 1, so the second tab, index 1, arrives as 2 and picks
    // kBuffSeconds[1].
    child<Tabs>("pop/times").onSelect([this](int index) { selectTime(index + 1); });
    onTap("utecinfo/progress/upgradebtn", [this] { upgrade(); });
    onTap("utecinfo/board/activebtn", [this] { openPop(); });
    // _tid and _times are read at the tap, so the request carries the technology and the duration
    // chosen by then.
    onTap("pop/actbtn", [this] { qz.net->rpc(activateUnionTecRequest(_tid, _times), Mask::Clear); });
    onTap("besure/warning/sure", [this] { qz.net->rpc(resetTecCoolDownRequest(), Mask::Clear); });
    onTap("besure/warning/cacel", [this] { closeBesure(); });
}

// The replies are heard from the start of the opening, so that a tap during the fade loses none.
void unionTecLayer::onShowUnionTec() {
    updateGold();
    _expUp = false;
    for (const char* layer : {"masking", "pop2", "utecinfo", "pop", "besure"}) show(layer, false);
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_upUnionTec, [this](const Donation& r) { onUpUnionTec(r); }));
    whileOpen(net.registerEvent(Qmb_union_upgradeUnionTec, [this](Code code) { onUpgradeUnionTec(code); }));
    whileOpen(net.registerEvent(Qmb_union_actUnionTec, [this](const TecActivation& r) { onActUnionTec(r); }));
    whileOpen(net.registerEvent(Qmb_union_ResetTecCD, [this](const TecCoolDown& r) { onResetTecCD(r); }));
    whileOpen(net.registerEvent(Qmb_notify_SNUnionTec, [this] { onTecPush(); }));
    whileOpen(net.bindProperty("gold", [this](const FieldChange&) { updateGold(); }));
    // The level table and the charter's top level are read at the first opening and kept for the
    // later ones.
    if (!_setUp) {
        _levels = ResearchLevels::read(qz.dbmanager);
        if (const auto* charter = dd.cfgUnionTec.find(alliance_tec::kCharter)) _maxMainLevel = charter->maxlevel;
        _setUp = true;
    }
    updateMainPage();
}

// The beat calls tickBuffs; showAction sets it going when it is not running, and stopAction halts
// it.
bool unionTecLayer::onBefore() {
    whileOpen(onEachSecond([this] { tickBuffs(); }));
    return true;
}

// Draws again from the tables as they stand now, which may have changed since onShowUnionTec drew
// them.
void unionTecLayer::onStart() {
    updateMainPage();
}

// _lastLeft must not outlive the opening: a buff that ran out in between would look as if it had
// ended just now. The skeletons are made again by showBuff when they are next needed.
void unionTecLayer::onEnd() {
    stopAction();
    _lastLeft.clear();
    for (const UnionTecRow& row : dd.cfgUnionTec) slotOf(row.techid).removeChildByTag(kBuffTag);
}

// The slot icons return with the next showSlot or updateInfo, those of the sheet with
// updateTecInfo.
void unionTecLayer::freePictures() {
    for (const UnionTecRow& row : dd.cfgUnionTec) slotOf(row.techid).setPicture("icon", kNoPicture);
    setPicture("utecinfo/board/icon/icon", kNoPicture);
    for (int i = 1; i <= 3; ++i) setPicture(fmt::format("utecinfo/button/btn_res_{}/btn/icon", i), kNoPicture);
}

// The innermost layer first: the reset dialog, then the sheet's activation panel or the sheet, then the help.
bool unionTecLayer::onReturn() {
    if (_resetCoolDown.isShown()) {
        closeBesure();
        return true;
    }
    if (isSheetOpen()) {
        if (_activation.isShown()) {
            closePop();
        } else {
            onCloseTecInfo();
        }
        return true;
    }
    if (_help.isShown()) {
        closeHelp();
        return true;
    }
    return false;
}

bool unionTecLayer::onClose() {
    if (isOpen()) pop.onClosePopDialog(screen::unionTec);
    return false;
}

// The charter has its own place; any other id names its slot, so 205 gives "ctec/tec205".
Widget& unionTecLayer::slotOf(Id tec) const {
    if (tec == alliance_tec::kCharter) return child<Widget>("mtec/tec101");
    return child<Widget>(fmt::format("ctec/tec{}", tec));
}

void unionTecLayer::updateGold() {
    child<GoldCounter>("money").refresh();
}

void unionTecLayer::showHelp() {
    _help.show();
}

void unionTecLayer::closeHelp() {
    _help.hide();
}

// Any rank above 0 sees the funds here, whereas the sheet asks for a rank above 3 before it shows
// the officers' buttons. The data must be copied before updateInfo, which reads only _snapshot for
// levels and times.
void unionTecLayer::updateMainPage() {
    const auto& u = dd.myUnion;
    const bool officer = u["unionofficial"] > 0;
    show("top/offier", officer);
    show("top/people", !officer);
    setText("top/offier/value1", getFormatMoney(u["nAllyFunds"]));
    setText("top/offier/value2", getFormatMoney(u["unionpoint"]));
    setText("top/people/value", getFormatMoney(u["unionpoint"]));
    updateData();
    updateInfo();
}

void unionTecLayer::updateData() {
    _snapshot.clear();
    for (const auto row : dd.myUnionTecs) {
        _snapshot[row["id"]] = {row["level"], row["exp"], row["startime"], row["endtime"]};
    }
    // A technology without a synced row gets level 0, no experience and no buff; try_emplace
    // leaves the rows copied above untouched.
    for (const UnionTecRow& row : dd.cfgUnionTec) _snapshot.try_emplace(row.techid);
}

void unionTecLayer::updateInfo() {
    // Stopped first, so that the beat does not go on when the loop below finds no running buff.
    stopAction();
    const Snapshot& main = _snapshot[alliance_tec::kCharter];
    setText("mtec/level/unionlv", partOf(main.level, _maxMainLevel));
    setText("mtec/level/teclv", std::to_string(main.level));
    setText("mtec/exppro/level", levelText(main.level));
    auto& mainBar = child<ProgressBar>("mtec/exppro");
    // Without a next level there is nothing to divide by: the text ends in "/0" and the bar stays
    // empty.
    if (const auto need = _levels.nextNeed(alliance_tec::kCharter, main.level)) {
        setText("mtec/exppro/exp", partOf(main.exp, *need));
        mainBar.setPercent(researchPercent(main.exp, *need));
    } else {
        setText("mtec/exppro/exp", fmt::format("{}/0", getFormatMoney(main.exp)));
        mainBar.setPercent(0);
    }
    setPicture("mtec/tec101/icon", getUnionTecIcon(alliance_tec::kCharter));

    bool running = false;
    const Seconds now = getServerTime();
    for (const UnionTecRow& row : dd.cfgUnionTec) {
        // The charter was drawn above in its own layout, and its times do not keep the beat going.
        if (row.techid == alliance_tec::kCharter) continue;
        showSlot(row.techid);
        const Snapshot& tec = _snapshot[row.techid];
        running = running || tec.end - now > 0;
    }
    if (running) showAction();
}

void unionTecLayer::showSlot(Id id) {
    Widget& slot = slotOf(id);
    const Snapshot& tec = _snapshot[id];
    slot.setText("level/level", levelText(tec.level));
    const auto need = _levels.nextNeed(id, tec.level);
    slot.child<ProgressBar>("level/exppro").setPercent(need ? researchPercent(tec.exp, *need) : 0);
    slot.setPicture("icon", getUnionTecIcon(id));
    if (const auto* config = dd.cfgUnionTec.find(id)) slot.setText("name", langString(config->techname));
    // A missing buff has an end of 0, which leaves a negative rest and so counts as not running.
    const Seconds left = tec.end - getServerTime();
    const bool running = left > 0;
    if (running) {
        slot.child<Countdown>("time/time").showUntil(tec.end);
        // For a buff from 1000 to 4600 seen at 2800, 1800 left of 3600 is passed on.
        slot.child<ProgressBar>("time/pro").setPercent(filledPercent(left, tec.end - tec.start));
    }
    showBuff(slot, running);
}

// The skeleton is created when a buff first runs, then hidden and shown again rather than rebuilt,
// so repeated redraws do not stack several in one slot.
void unionTecLayer::showBuff(Widget& slot, bool running) {
    slot.child("time").setVisible(running);
    Node* buff = slot.findChild<Node>(kBuffTag);
    if (!running) {
        if (buff) buff->setVisible(false);
        return;
    }
    if (!buff) {
        auto& skeleton = slot.add<Skeleton>(kBuffSkeleton);
        skeleton.setTag(kBuffTag);
        skeleton.setZOrder(10);
        skeleton.setPosition(slot.size().centre());
        skeleton.loop(kBuffTrack);
        buff = &skeleton;
    }
    buff->setVisible(true);
}

// The beat runs while a buff or the donation cool-down does, and starts over once a page is drawn again.
void unionTecLayer::showAction() {
    if (!beatsEachSecond()) eachSecond();
}

void unionTecLayer::stopAction() {
    stopEachSecond();
}

// Each second: the countdowns of the running buffs; a buff that has just ended redraws the page.
void unionTecLayer::tickBuffs() {
    const Seconds now = getServerTime();
    // Rows are numbered from 1, and the same number is the key in _lastLeft.
    for (std::size_t n = 1; n <= std::size_t(dd.myUnionTecs.rowCount()); ++n) {
        const auto row = dd.myUnionTecs.row(n);
        const Seconds left = row["endtime"] - now;
        if (left > 0) {
            const Id id = row["id"];
            // Only slots drawn by showSlot have a countdown to move; the sheet is still told about
            // every running row below.
            if (id != alliance_tec::kCharter && dd.cfgUnionTec.contains(id)) {
                Widget& slot = slotOf(id);
                slot.child<Countdown>("time/time").showUntil(row["endtime"]);
                slot.child<ProgressBar>("time/pro").setPercent(filledPercent(left, row["endtime"] - row["startime"]));
            }
            tickSheet(n, left);
        } else if (const auto last = _lastLeft.find(n); last != _lastLeft.end() && last->second >= 0) {
            // A row seen at 1 second left and now at 0 has just ended. The new value is stored
            // before the break, because the line after the branches is skipped. A row first met
            // long after its end has no entry yet, so it is merely noted and causes no redraw.
            _lastLeft[n] = left;
            updateData();
            updateInfo();
            // updateInfo has stopped the beat and restarts it just for other buffs, but the open
            // sheet may still show a running cool-down.
            if (isSheetOpen()) showAction();
            break;
        }
        _lastLeft[n] = left;
    }
    tickCoolDown();
}

// Opens nothing itself: onUpUnionTec shows the sheet once the offers and the cool-down have
// arrived.
void unionTecLayer::selectTec(Id tec) {
    qz.net->rpc(donationRequest(tec, 0), Mask::Clear);
}

// With the sheet open the data is requested anew, since offers and cool-down come with a donation
// reply and not from the synced tables. That reply redraws both the page and the sheet.
void unionTecLayer::onTecPush() {
    if (isSheetOpen()) return donateTec(0);
    updateMainPage();
}

}  // namespace qelt
