/*
 * Adds or hides looping animations on the VIP button and the portrait, according to the jobs and
 * boosts in force. It is called again and again, so each mark is found by its tag and serves as
 * the record of what is already on show.
 */
#include "game/hud/queues/status_marks.h"

#include "engine/anim/skeleton.h"
#include "framework/view_helpers.h"
#include "game/hud/notice_bar.h"
#include "game/hud/queues/jobs.h"
#include "game/hud/top_bar.h"
#include "state/config/item_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

// One tag serves both marks, since they hang on different holders.
constexpr Tag kMark = 8;
constexpr int kMarkOrder = 2;
// Effects that light the halo in addition to those listed in `dd.cfgBuffShow`.
constexpr int kUnlistedBoosts[]{117, 405, 409, 410, 413};

bool isBoosted() {
    const auto runs = [](int effect) { return bool(dd.myplus.findRow("id", effect)); };
    return std::ranges::any_of(dd.cfgBuffShow, runs, &BuffShowRow::effect) ||
           std::ranges::any_of(kUnlistedBoosts, runs);
}

void addMark(Widget& holder, std::string_view skeleton, std::string_view animation, float raisedBy) {
    const auto mark = makeNode<Skeleton>(skeleton);
    mark->loop(animation);
    mark->setPosition(holder.size().centre() + Vec2{0, raisedBy});
    holder.addChild(mark, kMarkOrder, kMark);
}

void showVipBadge(Widget& badge, bool active) {
    // The mark's presence is the badge's state. Without this return the animation would be
    // rebuilt, and start over, on each call.
    if (active == bool(badge.findChild(kMark))) return;
    badge.removeChildByTag(kMark);
    setContainGLState(badge, active ? Look::Highlight : Look::Normal);
    if (active) addMark(badge, "images/city/effect/vip", "VIP_animation", 0);
}

// The halo is made at the first boost and afterwards only shown or hidden, unlike the VIP mark,
// which is removed.
void showBoostHalo(Widget& portrait, bool boosted) {
    if (boosted && !portrait.findChild(kMark)) addMark(portrait, "images/city/effect/header", "TXK_animation", 7);
    if (Node* halo = portrait.findChild(kMark)) halo->setVisible(boosted);
}

}  // namespace

void showStatusMarks() {
    showVipBadge(hudElement<NoticeBar>().vipButton(), bool(jobOf(queue::Vip)));
    showBoostHalo(hudElement<TopBar>().portrait(), isBoosted());
}

}  // namespace qelt
