/*
 * Shows the player's progress in one activity against its goals, with the prizes of each goal. The
 * caller passes the progress in, and the config is read from the database at each show; the two
 * are joined by _id. showList then builds the list from cloned blocks: title, progress bar and,
 * for activities of four goals, the reward rows. onShowActivitynei has to come before onBefore,
 * which draws from what it stored. If either the config or the progress is lacking for _id, the
 * list stays empty.
 */
#include "game/view/activity/level_target_layer.h"

#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "state/config/event_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGoals = 4;
constexpr int kCells = 3;  // of a goal row
constexpr Id kLevels = 1, kAmounts = 2;
constexpr const char* kBadges[]{"ico_ac3.png", "ico_ac3.png", "ico_ac2.png", "ico_ac1.png"};

// With qz.lang at -1 the row's own text is used, otherwise the text with the given id. Id 0 means
// no text and gives an empty string, so an unused second description adds nothing.
std::string configText(const std::string& source, Long id) {
    if (qz.lang == -1) return source;
    return id == 0 ? std::string() : langString(id);
}

// A row has eight target columns, while the percentage of the bar is worked out from the first
// four.
std::array<Count, 4> firstFour(const std::array<Count, 8>& targets) {
    return {targets[0], targets[1], targets[2], targets[3]};
}

}  // namespace

void ActivityneiLayer::onCreate() {
    setPanelName("Activitynei");
}

void ActivityneiLayer::onShowActivitynei(const ActivityArgs& args) {
    _id = args.id;
    _info = args.levels;
    initDate();
}

void ActivityneiLayer::initDate() {
    _Cfg_Activity.clear();
    for (const LevelEventRow& row : levelEvents(qz.dbmanager)) {
        Config& config = _Cfg_Activity[row.id];
        config.target = row.target;
        config.reward = row.reward;
        config.name = configText(row.name, row.nameId);
        config.description =
            configText(row.description1, row.description1Id) + configText(row.description2, row.description2Id);
    }
}

// The pointer leads into _Cfg_Activity and holds until initDate next clears the map, so it is
// fetched anew at each use.
const ActivityneiLayer::Config* ActivityneiLayer::config() const {
    const auto found = _Cfg_Activity.find(_id);
    return found == _Cfg_Activity.end() ? nullptr : &found->second;
}

bool ActivityneiLayer::onBefore() {
    showList();
    eachSecond();
    return true;
}

void ActivityneiLayer::onEnd() {
    child<ListView>("list").removeAllChildren();
}

std::string ActivityneiLayer::valueText(Count value) const {
    return _id == kLevels ? levelText(value) : std::to_string(value);
}

void ActivityneiLayer::showList() {
    auto& list = child<ListView>("list");
    // Cleared before the checks, so that an early return leaves no blocks of another activity
    // behind.
    list.removeAllChildren();
    const Config* row = config();
    const auto found = _info.find(_id);
    if (!row || found == _info.end()) return;
    const LevelActivity& progress = found->second;
    // Only these two activities show the player's value and the targets as figures; for others
    // those widgets are hidden.
    const bool valued = _id == kLevels || _id == kAmounts;

    Widget& title = list.addClone(child<Widget>("titleBlock"));
    title.setText("name", row->name);
    title.show("mine", valued);
    if (valued)
        title.setText("mine/value",
                      progress.point >= row->target[3] ? langString("已全部达成") : valueText(progress.point));
    title.child<Countdown>("time/left")
        .countWhileOpen(
            *this, [this] { return endTime(); }, true);
    title.setText("description", row->description);

    Widget& bar = list.addClone(child<Widget>("progressBlock"));
    // A zero fifth target marks an activity of four goals: 10, 20, 30, 40, 0 shows the marks named
    // "four", while 50 in fifth place shows "five" and leaves out the reward rows.
    const bool fourGoals = row->target[4] == 0;
    bar.show("four", fourGoals);
    bar.show("five", !fourGoals);
    bar.child<ProgressBar>("bar").setPercent(levelTargetPercent(progress.point, firstFour(row->target)));
    // Goals count from 1, as in the widget names, and the arrays from 0. The test of fourGoals
    // skips the whole loop for five goals.
    for (int goal = 1; fourGoals && goal <= kGoals; ++goal) {
        Widget& mark = bar.child<Widget>(fmt::format("four/goal{}", goal));
        mark.show("count", valued);
        mark.show("value", valued);
        if (!valued) continue;
        const LevelActivity::Goal& reached = progress.goals[std::size_t(goal - 1)];
        mark.setText("count", partOf(reached.player, reached.Max));
        mark.setText("value", valueText(row->target[std::size_t(goal - 1)]));
    }

    if (fourGoals) {
        Widget& panel = list.addClone(child<Widget>("rewards"));
        panel.addClone(child<Widget>("header"));
        for (int goal = 1; goal <= kGoals; ++goal) {
            Widget& line = panel.addClone(child<Widget>("goal"));
            line.setName(fmt::format("goal{}", goal));
            line.onTap("btn", [this, goal] { onPop(goal); });
            line.onTap("badge", [this, goal] { onPop(goal); });
            line.setPicture("badge", kBadges[goal - 1]);
            // Goals 1 and 2 share a badge picture, so a number tells them apart: 4 + 1 - 1 = 4 for
            // the first and 3 for the second. Goals 3 and 4 have pictures of their own and no
            // number.
            line.show("badge/rank", goal <= 2);
            line.setText("badge/rank", std::to_string(kGoals + 1 - goal));
            line.show("value", valued);
            if (valued) line.setText("value", valueText(row->target[std::size_t(goal - 1)]));
            const std::vector<Gift> gifts = giftPack(row->reward[std::size_t(goal - 1)]);
            for (int cell = 1; cell <= kCells; ++cell) {
                auto& slot = line.child<GiftSlot>(fmt::format("gifts/cell{}", cell));
                // Two gifts fill cells 1 and 2 and hide cell 3. Gifts past the third appear only
                // in the popup of onPop, which gets the whole pack.
                slot.setVisible(std::size_t(cell) <= gifts.size());
                if (std::size_t(cell) <= gifts.size()) slot.setGift(gifts[std::size_t(cell - 1)]);
            }
        }
    }
    list.scrollToTop();
}

std::optional<Seconds> ActivityneiLayer::endTime() const {
    // Looked up afresh because the countdown asks long after showList has returned.
    const auto found = _info.find(_id);
    if (!config() || found == _info.end()) return std::nullopt;
    return found->second.endTime;
}

void ActivityneiLayer::onPop(int goal) {
    const Config* row = config();
    // The goal becomes an array index below, so anything outside 1 to 4 stops here.
    if (!row || goal < 1 || goal > kGoals) return;
    pop.onShowPopDialog(screen::gifts, {.gifts = giftPack(row->reward[std::size_t(goal - 1)])});
}

}  // namespace qelt
