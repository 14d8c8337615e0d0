/*
 * Shows the system notices in pages of ten and adds a page when the list bounces at its bottom.
 * lastID is the index of the first notice not yet handled: onBefore fills the first page,
 * checkUpdate the later ones, and onEnd empties the list and sets it back to 0.
 */
#include "game/view/mail/game_introduce_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/list_view.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/qz.h"
#include "state/rules/text_room.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr std::size_t kPageNum = 10;

constexpr float kRowWidth = 660, kTextWidth = 600, kAroundText = 120;

// Turns the two characters "/n" into a line break and keeps what stands before the first
// backslash: "a/nb\c" gives a and b on two lines.
std::string shownText(const std::string& content) {
    std::string text = content;
    for (std::size_t at = text.find("/n"); at != text.npos; at = text.find("/n", at + 1)) text.replace(at, 2, "\n");
    const auto fields = Split(text, "\\");
    return fields.empty() ? "" : fields.front();
}

Long breaksIn(const std::string& content) {
    Long breaks = 0;
    for (std::size_t at = content.find("/n"); at != content.npos; at = content.find("/n", at + 2)) ++breaks;
    return breaks;
}

}  // namespace

void gameIntroduceLayer::onCreate() {
    child<ListView>("list").onBounceBottom([this] {
        if (!wait && isVisible()) checkUpdate();
    });
}

bool gameIntroduceLayer::onShowGameIntroduce() {
    return true;
}

bool gameIntroduceLayer::onBefore() {
    initInfo(false);
    return true;
}

void gameIntroduceLayer::onStart() {
    child<ListView>("list").scrollToTop();
}

void gameIntroduceLayer::onEnd() {
    child<ListView>("list").removeAllChildren();
    lastID = 0;
}

void gameIntroduceLayer::checkUpdate() {
    if (lastID >= dd.sysBroadMsg.size()) return;
    wait = true;
    initInfo(true);
}

void gameIntroduceLayer::initInfo(bool nextPage) {
    constexpr float kNudge = 20, kNudgeSeconds = 0.3F;
    auto& list = child<ListView>("list");
    // With 23 notices the pages end at 10, 20 and 23, after which checkUpdate returns at once.
    const std::size_t end = std::min(lastID + kPageNum, dd.sysBroadMsg.size());
    for (std::size_t at = lastID; at < end; ++at) {
        const SystemNotice& notice = dd.sysBroadMsg[at];
        if (notice.title.empty() && notice.content.empty()) continue;
        Widget& row = list.addClone(child<Widget>("row"));
        row.setText("title", notice.title);
        row.show("title", !notice.title.empty());
        row.setText("text", shownText(notice.content));
        row.setText("time", showData(notice.time) + " " + showTimes(notice.time));
        const float text = textRoom(notice.content_len - 1, breaksIn(notice.content), qz.lang == 0);
        row.child<Widget>("text").setSize({kTextWidth, text});
        row.setSize({kRowWidth, text + kAroundText});
    }
    // Notices with neither title nor content get no row but are counted here, so a page can have
    // fewer than ten rows.
    lastID = end;
    show("empty", dd.sysBroadMsg.empty());
    if (!nextPage) {
        wait = false;
        return;
    }
    if (dd.sysBroadMsg.empty()) return;
    // wait stays set until the nudge's 0.3 seconds are over, so a bounce in that time can't ask
    // for another page.
    list.scrollBy({0, kNudge}, kNudgeSeconds);
    performWithDelay(
        list, [this] { wait = false; }, kNudgeSeconds);
}

}  // namespace qelt
