/*
 * Shows the job that holds a taken queue and keeps it up to date until the job is gone.
 * onShowSameQue picks the job and stores its type in `_type`; showJob fills in what stays the
 * same, and showSameQueAction the clock, the bar and the buttons. The row itself is not kept: each
 * refresh looks it up again by `_type`. The buttons pass the same `_type` to the queue actions,
 * which talk to the server.
 */
#include "game/hud/queues/busy_warning.h"

#include "engine/ui/progress.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/queues/jobs.h"
#include "game/hud/queues/queue_actions.h"
#include "game/kit/building_picture.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

ConstTableRow constructionEndingFirst() {
    const auto first = jobOf(queue::Build);
    const auto second = jobOf(queue::SecondBuild);
    // With one builder idle this is the other's job, and with both idle the empty row. If the
    // first ends at 500 and the second at 450, the second is chosen; on a tie, the first.
    return !first || (second && second["end"] < first["end"]) ? second : first;
}

std::string_view headingOf(QueueType type) {
    switch (type) {
        case queue::Research: return "当前正有科技在研究";
        case queue::Training: return "当前正有部队在训练";
        case queue::Wall: return "当前正有城防在建造";
        case queue::Heal: return "当前正有伤兵在治疗";
        case queue::Siege: return "当前正有攻城武器在建造";
        case queue::Forge: return "当前正有装备在锻造";
        default: return "当前有建造项目";
    }
}

// "Treasury Lv.9 — Lv.10" (a level step is written as the speed-up dialog writes it), "Pipe Wrench in production",
// "Riflemen × 12".
std::string jobLine(ConstTableRow job) {
    const std::string subject = subjectOf(job);
    // For the kinds that can be finished free, `param3` and `param4` are the levels before and
    // after. For those that reach the last line, `param2` is a count.
    if (canFinishFree(job["type"]))
        return langString("{0} LV.{1} — LV.{2}", {playerText(subject), job["param3"], job["param4"]});
    if (job["type"] == queue::Forge) return langString("{0}制作中", playerText(subject));
    return nameCount(subject, job["param2"]);
}

std::string_view buttonFor(ConstTableRow job) {
    // The order matters, as the first match is the one button on offer. A construction within the
    // free time offers "free" even if allies could be asked; once they have been asked, the choice
    // falls to "speedup".
    if (isReadyToCollect(job)) return "finish";
    if (isFreeToFinish(job)) return "free";
    return canAskAllies(job["type"]) ? "unionhelp" : "speedup";
}

}  // namespace

void BusyWarning::onCreate() {
    SheetDialog::onCreate();
    auto& actions = view().child<Widget>("detail/actions");
    // The handlers read `_type` when tapped, so wiring them once serves every job that the sheet
    // shows later.
    actions.onTap("stop", [this] { onStop(_type); });
    actions.onTap("free", [this] { onFree(_type); });
    actions.onTap("speedup", [this] { onGoldSpeed(_type); });
    actions.onTap("unionhelp", [this] { onUnionHelp(_type); });
    actions.onTap("finish", [this] { onFinish(_type); });
}

void BusyWarning::onShowSameQue(QueueType type) {
    if (!jobOf(type)) return;
    const auto job = isConstruction(type) ? constructionEndingFirst() : jobOf(type);
    // Taken from the job, not from the argument: a question about the first builder may show the
    // second one's job, and the buttons must act on that.
    _type = job.as<QueueType>("type");
    showJob(job);
    cityUI().dismissDialogs(CloseOrder::AddSpeed);
    cityUI().dismissDialogs(CloseOrder::Remove);
    rise();
    // The refresh does nothing while the sheet is hidden, so it has to come after rise.
    showSameQueAction();
}

void BusyWarning::showJob(ConstTableRow job) {
    view().setText("title", langString(headingOf(_type)));
    auto& detail = view().child<Widget>("detail");
    auto& picture = detail.child<Widget>("tools");
    picture.setPicture(iconOf(job));
    const auto built = buildingOf(job);
    constexpr float kPictureSize = 140;  // wide when still, high when it moves
    // The sheet is used again for other jobs, so a job without a building must clear the picture
    // that an earlier construction may have left.
    built ? showBuildingPicture(picture, built.as<int>("bid"), 1, kPictureSize, kPictureSize)
          : clearBuildingPicture(picture);

    detail.setText("label", jobLine(job));
    // A demolition steps down, for example from level 9 to 8. The colour is set either way,
    // because the label may still have that of the last job.
    const bool goesDown = isConstruction(_type) && job["param4"] < job["param3"];
    detail.child("label").setColor(goesDown ? palette::kBad : palette::kText);
    detail.setText("actions/finish", langString(_type == queue::Training ? "入伍" : "验收"));
}

void BusyWarning::showSameQueAction() {
    if (!isVisible()) return;
    const auto job = jobOf(_type);
    if (!job) return dismiss();
    auto& bar = view().child<ProgressBar>("detail/progress");
    bar.setText("time", getLeftTime(timeLeft(job)));
    bar.setPercent(percentDone(job));

    auto& actions = view().child<Widget>("detail/actions");
    const std::string_view offered = buttonFor(job);
    // Of these four buttons just the offered one is visible. "stop" stays in place but is inactive
    // once the job waits to be collected, when onStop would refuse it too.
    for (const std::string_view name : {"speedup", "unionhelp", "free", "finish"}) actions.show(name, name == offered);
    actions.child<Widget>("stop").setActive(!isReadyToCollect(job));
}

}  // namespace qelt
