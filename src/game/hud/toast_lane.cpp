/*
 * Keeps passing notices from covering one another by polling: a notice that would overlap another
 * visible one tries again every 0.1 seconds until its place is clear. The wait is a tagged action
 * on the owner, so an owner has at most one notice waiting.
 */
#include "game/hud/toast_lane.h"

#include "engine/scene/actions.h"
#include "game/hud/gains.h"
#include "game/hud/queues/build_notice.h"
#include "game/hud/tips.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr Tag kWaiting = 0x7a17;
constexpr float kRetrySeconds = 0.1F;

struct Passing {
    const Node* owner;
    const char* part;  // what the player reads of it
    bool whole_row;    // its row, rather than the part alone
};

// For a part inside a row, the area that counts is that of its parent.
const Node& seen(const Passing& notice) {
    const Node& part = notice.owner->child(notice.part);
    return notice.whole_row ? *part.parent() : part;
}

// Leaves `owner` out, when there is one.
bool anotherOver(const Node* owner, const Rect& area) {
    const Passing passing[]{
        {findHudElement<Tips>(), "toast", false},
        {findHudElement<BuildNotice>(), "sureok", false},
        {findHudElement<PowerGain>(), "count", true},  // the banner with the number
    };
    for (const auto& other : passing) {
        // Absent elements come back as null and are passed over, as is the owner itself, which may
        // replace its own notice.
        if (other.owner == nullptr || other.owner == owner || !other.owner->isVisible()) continue;
        const Node& shown = seen(other);
        if (shown.isVisible() && shown.screenBounds().intersects(area)) return true;
    }
    return false;
}

bool coveredByAnother(const Node& owner, const Node& body) {
    return anotherOver(&owner, body.screenBounds());
}

}  // namespace

void showWhenLaneClear(Node& owner, const Node& body, std::function<void()> show) {
    // Done even when the notice can show now, so that an older one cannot appear after it.
    dropWaiting(owner);
    if (!coveredByAnother(owner, body)) return show();
    // Holds `body` by reference, so it must live as long as the wait; its bounds are measured anew
    // at each try.
    owner.run(act::sequence(act::delay(kRetrySeconds), act::call([&owner, &body, show = std::move(show)] {
                                showWhenLaneClear(owner, body, show);
                            })),
              kWaiting);
}

void dropWaiting(Node& owner) {
    owner.stopActionByTag(kWaiting);
}

bool passingNoticeOver(const Rect& area) {
    // Without the main UI the answer is false, and no HUD element is looked up.
    return dd.mainUI && anotherOver(nullptr, area);
}

}  // namespace qelt
