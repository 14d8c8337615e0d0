/*
 * Shows the timed task whose id the server keeps in dd.myinfo and claims its reward.
 * onShowTaskNewbie loads the config rows into _Cfg_Task, and this must happen before showList,
 * update or onPay can find the task through current(). The texts and rewards are written once in
 * onBefore, while the claim button is worked out again each second, as stock and progress may
 * change meanwhile. The claim is judged afresh at the tap and does not rely on the button's look.
 */
#include "game/view/task/task_newbie_layer.h"

#include "engine/ui/widget.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "message/events/rewards.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/timed_task.h"

namespace qelt {
namespace {

constexpr int kRewardSlots = 3;
constexpr std::string_view kSeparator = "   ";

// Only these three kinds are measured by what the player holds. The others get 0 here, and
// reached() hands over the server's step count beside it.
Count heldFor(int triggertype) {
    switch (triggertype) {
        case 2: return dd.wood();
        case 4: return dd.food();
        case 5: return dd.silver();
        default: return 0;
    }
}

// An empty result means that there is no verdict for this kind, which is different from a target
// not yet met.
std::optional<bool> reached(const TaskNewbieLayer::TaskRow& row) {
    return timed_task::isReached(row.triggertype, heldFor(row.triggertype), dd.myinfo["TaskNewbieStep"], row.target);
}

}  // namespace

void TaskNewbieLayer::onCreate() {
    setName("TaskNewbie");
    countdown().setSeparator(std::string(kSeparator));
    onTap("view/pay", [this] { onPay(); });
}

void TaskNewbieLayer::onShowTaskNewbie() {
    initDate();
}

// The table is small, and the server may bring new rows with a config update.
void TaskNewbieLayer::initDate() {
    for (const RuinsTaskRow& row : ruinsTasks(qz.dbmanager)) {
        // Rows are replaced by id and none is removed, so loading again refreshes the values and
        // keeps the map's entries in place.
        _Cfg_Task[row.id] = {.target = row.target,
                             .reward = row.reward,
                             .triggertype = row.triggertype,
                             .parameter = row.parameter,
                             .name_lan = row.name,
                             .disc_lan = row.disc,
                             .targetdisc_lan = row.targetdisc};
    }
}

const TaskNewbieLayer::TaskRow* TaskNewbieLayer::current() const {
    const auto found = _Cfg_Task.find(dd.myinfo["TaskNewbieId"]);
    // Id 0 stands for no task even if the table has such a row. Callers must test for null, and
    // they ask again each time because the id in myinfo can change while the screen is open.
    return found == _Cfg_Task.end() || found->first == 0 ? nullptr : &found->second;
}

bool TaskNewbieLayer::onBefore() {
    eachSecond([this] { update(); });
    // The deadline is read through a callback, so a new time in myinfo is picked up; without a
    // task there is none to count to.
    countdown().countWhileOpen(
        *this, [this] { return current() ? std::optional(dd.myinfo["TaskNewbieTime"]) : std::nullopt; }, true);
    showList();
    // The claim button's look comes from the first frame on, not a second later or only once the zoom has ended.
    update();
    return true;
}

void TaskNewbieLayer::onStart() {
    countdown().refresh();
    update();
}

Countdown& TaskNewbieLayer::countdown() const {
    return child<Countdown>("view/title/time");
}

void TaskNewbieLayer::showList() {
    const TaskRow* row = current();
    if (!row) return;
    Widget& view = child<Widget>("view");
    view.setText("title/chu_title", langString(Id(row->name_lan)));
    view.setText("info/info1", langString(Id(row->disc_lan)));
    const std::vector<Gift> gifts = giftPack(row->reward);
    // Bounded by the slots and by the gifts: of five gifts the first three are drawn, and with two
    // the third slot is left alone.
    for (int slot = 1; slot <= kRewardSlots && slot <= int(gifts.size()); ++slot) {
        const Gift& gift = gifts[std::size_t(slot - 1)];
        const std::string icon = fmt::format("reward/ico{}", slot), count = fmt::format("reward/count{}", slot);
        view.show(icon);
        view.show(count);
        view.setPicture(icon, getGiftsIcon(gift.kind, gift.id));
        view.setText(count, getFormatMoney(gift.count));
        // Blank for anything but an item, so that the text of an earlier reward does not stay
        // beside a resource.
        view.setText(fmt::format("reward/grant{}", slot), gift.kind == GiftKind::Item ? grantOf(gift.id) : "");
    }
    // The kinds fall into three ranges, tested from the lowest up: a resource with its icon and
    // held amount, a step count put into the text, and a text that takes the row's parameter.
    if (row->triggertype < timed_task::kFirstProgressKind) {
        view.setText("info/info2", langString(Id(row->targetdisc_lan)));
        // The gift kinds run one ahead of the trigger kinds, so trigger kind 2 takes the icon of
        // gift kind 3.
        view.setPicture("info/ico", getGiftsIcon(GiftKind(row->triggertype + 1), 0));
        if (timed_task::resourceGift(row->triggertype)) {
            view.setText("info/count",
                         fmt::format("{}/{}", getFormatMoney(heldFor(row->triggertype)), getFormatMoney(row->target)));
        }
    } else if (row->triggertype < timed_task::kFirstParameterKind) {
        const std::string progress =
            fmt::format("{}/{}", getFormatMoney(dd.myinfo["TaskNewbieStep"]), getFormatMoney(row->target));
        view.setText("info/info2", langString(Id(row->targetdisc_lan), progress));
    } else {
        view.setText("info/info2", langString(Id(row->targetdisc_lan), row->parameter));
    }
}

void TaskNewbieLayer::update() {
    const TaskRow* row = current();
    if (!row) return;
    const std::optional<bool> met = reached(*row);
    // Without a verdict the button keeps the look it has.
    if (!met) return;
    Widget& pay = child<Widget>("view/pay");
    pay.show("info1", !*met);
    pay.show("info2", *met);
    pay.setSkin(*met ? "green" : "blue");
}

void TaskNewbieLayer::onPay() {
    const TaskRow* row = current();
    // A tap that arrives once the screen is no longer open must not send a claim.
    if (!isOpen() || !row) return;
    switch (timed_task::claimOf(row->triggertype, reached(*row), dd.myinfo["TaskNewbieTime"], getServerTime())) {
        case timed_task::Claim::Send: qz.net->rpc(newbieBonusRequest(), Mask::Clear); break;
        case timed_task::Claim::TimedOut: tip("超时"); break;
        case timed_task::Claim::Close: break;
        // The one outcome that keeps the screen open. The others break out to close(), and after
        // Send this does not wait for the reply.
        case timed_task::Claim::Nothing: return;
    }
    close();
}

void TaskNewbieLayer::freePictures() {
    Widget& view = child<Widget>("view");
    view.setPicture("info/ico", kNoPicture);
    view.setText("info/count", "");
    // showList writes only the slots that the reward fills, so all are emptied here; otherwise a
    // longer reward shown before would remain in the rest.
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        view.setPicture(fmt::format("reward/ico{}", slot), kNoPicture);
        view.setText(fmt::format("reward/count{}", slot), "");
    }
}

}  // namespace qelt
