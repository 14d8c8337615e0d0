/*
 * Shows one plot's building with its next level, requirements and price, and switches between the
 * start buttons and the progress of a running job. `showUpgrade` sets the plot, registers the
 * listeners and calls `onInit`, which reads the form and level that everything else is drawn from.
 * `onBefore` then picks the button group and, while a job runs, starts a beat that calls
 * `showAction` every second. When `showAction` no longer finds the job, it redraws the whole
 * screen through `onUpdateView`, which also ends the beat. `ready` has to come first, as it
 * creates the requirement list.
 */
#include "game/view/buildings/upgrade_layer.h"
#include "game/hud/queues/jobs.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "game/guide/guide_control.h"
#include "game/kit/building_picture.h"
#include "game/kit/countdown.h"
#include "game/view/buildings/builds_list_layer.h"
#include "message/build_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

bool mayAskForHelp(Long queueType) {
    // Help is not offered during a guide step.
    return canAskAllies(queueType) && !guide().isStepShowing();
}

}  // namespace

TableRow constructionOn(int pos) {
    return constructionOn(dd.mylists, pos);
}

void upgradeLayer::ready() {
    setPanelName("upgradeLayer");
    _requirements.emplace(child<Widget>("mainArea"));
    onTap("detail/showinfo", [this] { showHelp(); });
    onTap("mainArea/btns/goldsure", [this] { onGold(); });
    onTap("mainArea/btns/sure", [this] { onNormal(); });
    onTap("mainArea/btns/remove", [this] { onRemove(); });
    onTap("mainArea/actions/speedup", [this] { onGoldSpeed(); });
    onTap("mainArea/actions/unionhelp", [this] { onUnionHelp(); });
    onTap("mainArea/actions/free", [this] { onFree(); });
    onTap("mainArea/actions/stop", [this] { onStop(); });
}

void upgradeLayer::showUpgrade(int bid, int pos) {
    // Comes before `listen`, which registers its handlers anew for each opening.
    endOpening();
    _bid = bid;
    _pos = pos;
    // `onEnd` clears the picture, so the remembered image has to be forgotten or `showPicture`
    // would take it as still on show.
    _image = 0;
    // Read once here, since the plot will have a row later, when `onBefore` needs to know that it
    // began empty.
    _create = !dd.mybuilds.findRow("pos", pos);
    listen();
    onInit();
    pop.showPopEffect(Effect::None, *this);
}

void upgradeLayer::listen() {
    NetLayer& net = *qz.net;
    whileOpen(
        net.registerEvent(Qmb_rpc_BuildingAction, [this](const BuildingActionResult& result) { onBuilding(result); }));
    whileOpen(
        net.registerEvent(Qmb_Queue_QueueAction, [this](const QueueActionResult& result) { onQueueView(result); }));
    whileOpen(net.registerEvent(Qmb_notify_SNQueueInfo, [this](const QueuePush& push) { onQueue(push); }));
    for (const Resource resource : kCityResources) {
        // A change in a city resource rejudges just that resource's row.
        whileOpen(net.bindProperty(columnOf(resource), [this, resource] { updateRes(rowKindOf(resource)); }));
    }
}

bool upgradeLayer::isAtMaximum() const {
    return _level >= dd.cfgBuilding[_bid].maxlevel;
}

const BuildingLevelRow& upgradeLayer::shownLevel() const {
    // With a maximum of 30, level 0 shows row 1, level 5 shows row 6 and level 30 stays on row 30,
    // so the lookup never goes past the table's last level.
    return dd.cfgBuildingUp[_bid][isAtMaximum() ? _level : _level + 1LL];
}

void upgradeLayer::onInit() {
    const auto built = dd.mybuilds.findRow("pos", _pos);
    // Form and level are separate: a plot without a row is a new building at level 0, but a row
    // that is still at level 0 already counts as an upgrade.
    _type = built ? Form::Upgrade : Form::NewBuilding;
    _level = built.as<int>("level");

    showTexts();
    showPicture();
    _requirements->show(shownLevel(), [this](RowKind kind, int id) { onChange(kind, id); });
    showPrice();
    show("mainArea/btns/remove", _type == Form::Upgrade);
    setText("mainArea/btns/sure", _type == Form::Upgrade ? langString("升级") : langString("建造"));
    setText("mainArea/btns/sure/time", getLeftTime(constructionTime(shownLevel(), dd.myeffect)));
}

void upgradeLayer::onUpdateView() {
    // `onBefore` chooses the buttons by `_level`, so `onInit` has to read it first.
    onInit();
    onBefore();
}

void upgradeLayer::showTexts() {
    const BuildingRow& kind = dd.cfgBuilding[_bid];
    const bool isBank = _bid == building::Bank;
    _menu.setText("title", langString(kind.name));
    show("detail/showinfo", !isBank);

    auto& info = child<Widget>("detail/info");
    info.setText("label", levelText(partOf(_level, kind.maxlevel)));
    if (_level == 0) {
        info.setText("tips", langString(kind.tips));
    } else if (isBank) {
        info.setText("tips", langString("升级银行可以获得超值回报") + "\n" + langString("银行等级越高，回报越丰富"));
    } else {
        info.setText("tips", getBuildTips(dd.cfgBuildingUp[_bid][_level]));
    }

    // A new building always has a next level to show. An existing one has none at its maximum, and
    // the bank's is held back at every level.
    const bool hasNext = _type == Form::NewBuilding || (!isAtMaximum() && !isBank);
    info.show("next", hasNext);
    info.show("nexttip", hasNext);
    if (!hasNext) return;
    info.setText("next", _type == Form::NewBuilding ? levelText(partOf(1, kind.maxlevel)) : langString("Next Lv"));
    info.setText("nexttip", getBuildTips(shownLevel()));
}

// A skeleton is dear to make, and a new one would jump back to its first pose.
void upgradeLayer::showPicture() {
    const BuildingLevelRow& level = shownLevel();
    // The exchange stores the new image and returns the old one. After opening, 0 differs from the
    // level's image and the picture is drawn; a redraw at the same image stops here.
    if (std::exchange(_image, level.image) == level.image) return;
    showUpgradePicture(child<Widget>("detail/item"), _bid, level.level);
}

void upgradeLayer::showPrice() {
    const BuildingLevelRow& level = shownLevel();
    // The price joins two parts: what the player lacks for the level, and the building time,
    // weighed against the free time.
    const Count missing = shortfallPrice(dd, level, dd.mycity, dd.mytools);
    const Count price = finishNowPrice(missing, constructionTime(level, dd.myeffect), getRealFreeTick());
    setText("mainArea/btns/goldsure/count", getFormatMoney(price));
}

void upgradeLayer::updateRes(RowKind kind) {
    // The price is worked out again only if the list reports a change.
    if (isVisible() && _requirements->update(shownLevel(), kind)) showPrice();
}

bool upgradeLayer::onBefore() {
    if (_level == 0) {
        _menu.onShowBtns(false);
    } else {
        // `_create` stays set while the level is 0 and is used up by the first draw after that, so
        // the buttons get the new building's entrance once.
        _menu.slideInBtns(std::exchange(_create, false));
    }

    const bool running = bool(constructionOn(_pos));
    show("mainArea/btns", !running);
    show("mainArea/actions", running);
    // Stopped whether or not a job runs; this is what ends the beat after the last job is gone.
    stopEachSecond();
    if (running) {
        // The job's time counts on the beat, which starts over each time the screen is drawn again; the rest of the
        // panel follows it.
        Countdown& time = countBarWhileOpen(
            *this, child<ProgressBar>("mainArea/actions/progress/back"), "time",
            [this]() -> std::optional<Period> {
                const TableRow job = constructionOn(_pos);
                // A job of no length has no period, which also keeps the division by `total` below
                // from dividing by zero.
                if (!job || job["end"] == job["start"]) return std::nullopt;
                return Period{job["start"], job["end"]};
            },
            false,
            [](const Period& job, Seconds now) {
                const Seconds total = job.end - job.start;
                // From 100 to 300, the time 150 gives 50 * 100 / 200 = 25 percent; past 300 the
                // minimum holds it at 100.
                return double(std::min(now - job.start, total) * 100 / total);
            });
        _tick = onEachSecond([this] { showAction(); });
        restartEachSecond();
        // Both are drawn at once, or the panel would show old values until the first beat.
        time.refresh();
        showAction();
    }
    return true;
}

void upgradeLayer::onEnd() {
    _tick.reset();
    _requirements->clear();
    clearBuildingPicture(child<Widget>("detail/item"));
}

void upgradeLayer::showAction() {
    const TableRow job = constructionOn(_pos);
    if (!job) {
        // With the job and the building both gone, the plot has been cleared, and the menu has to
        // know before the redraw.
        if (_type == Form::Upgrade && !dd.mybuilds.findRow("pos", _pos)) _menu.markPlotEmpty();
        return onUpdateView();
    }
    const Seconds total = job["end"] - job["start"];
    if (total == 0) return;
    // From 100 to 300, the time 250 leaves 200 - 150 = 50 seconds. The minimum keeps a late clock
    // from making this negative.
    const Seconds left = total - std::min(getServerTime() - job["start"], total);

    auto& actions = child<Widget>("mainArea/actions");
    actions.setText("progress/name", langString(dd.cfgBuilding[_bid].name));

    // The three flags exclude one another, so exactly one button shows: free first, then help,
    // then speed-up.
    const bool free = left <= getRealFreeTick();
    const bool help = !free && mayAskForHelp(job["type"]);
    actions.show("free", free);
    actions.show("unionhelp", help);
    actions.show("speedup", !free && !help);
}

void upgradeLayer::showUpLevelEffect() {
    constexpr Tag kEffect = 11;
    constexpr int kEffectZ = 999;
    if (!isVisible()) return;
    Node& detail = child("detail");
    // The effect is made on first use and then found by its tag, hidden between plays.
    if (!detail.findChild(kEffect)) detail.addChild(makeNode<Skeleton>("images/city/bsj"), kEffectZ, kEffect);
    auto& effect = detail.child<Skeleton>(kEffect);
    effect.setPosition(detail.child("item").bounds().centre());
    effect.setVisible(true);
    effect.onComplete([&effect](const std::string&) { effect.setVisible(false); });
    effect.play("sjSMALL");
    playSound(_bid == building::Headquarters ? sound::HeadquartersUp : sound::BuildingUp);
}

void upgradeLayer::onQueueView(const QueueActionResult& result) {
    if (result.code != 0) return;
    const bool isMine = isConstruction(result.type) && result.param1 == _pos;
    // An answer with start 0 for a building job means that it is over. A cancelled job is shut out
    // below so that it plays no effect.
    const bool finished = result.action == QueueActionCode::Free || (result.start == 0 && result.raisesBuilding());
    if (isMine && finished && result.action != QueueActionCode::Cancel) showUpLevelEffect();
    // Runs for an accepted answer about any plot, as it reads this plot's job afresh.
    showAction();
}

// The next second of `showAction` finds the row gone.
void upgradeLayer::onQueue(const QueuePush& push) {
    if (push.reason != QueueReason::Finished || !push.raisesBuilding() || push.param1 != _pos) return;
    showUpLevelEffect();
    guide().checkDelay();
    guide().GuideCheck();
}

void upgradeLayer::showHelp() {
    switch (_bid) {
        case building::Embassy: pop.onShowPopDialog(screen::embassy_help); break;
        case building::Hospital: pop.onShowPopDialog(screen::hospitalHelp); break;
        case building::Headquarters: pop.onShowPopDialog(screen::mainBaseHelp); break;
        case building::JointOperations: pop.onShowPopDialog(screen::warHouseHelp); break;
        case building::Barracks: pop.onShowPopDialog(screen::barrackHelp); break;
        default: pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _level});
    }
}

}  // namespace qelt
