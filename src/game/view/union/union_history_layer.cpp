/*
 * Lists the alliance's events, highest id first within a page, and fetches more when the list is
 * pulled past its foot. onStart asks with id 0 and checkUpdate with `lastID`, the id of the last
 * row held; backGetAllyEvents sorts and appends the page, and updatePage moves `lastID` on and
 * draws.
 */
#include "game/view/union/union_history_layer.h"

#include <algorithm>

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr std::size_t kPageRows = 10;
constexpr float kEaseSeconds = 0.3F;
constexpr float kEaseUp = 10;

}  // namespace

void unionHistoryLayer::onCreate() {
    _animFrames.attach(child("waiting/spinner"), &child("waiting"));
    auto& list = child<RowTable>("list");
    list.onBounceBottom([this] { checkUpdate(); });
    list.setRows({.count = [this] { return int(historyList.size()); },
                  .fill = [this](Widget& row, int index) { fillRow(row, historyList[std::size_t(index)]); }});
}

void unionHistoryLayer::onShowUnionHistory() {
    whileOpen(qz.net->registerEvent(Qmb_union_GetAllyEvents,
                                    [this](const UnionRows<UnionEvent>& r) { backGetAllyEvents(r); }));
    showWaiting(false);
}

void unionHistoryLayer::onStart() {
    historyList.clear();
    lastID = 0;
    updatePage();
    getHistoryData();
}

void unionHistoryLayer::getHistoryData() {
    qz.net->rpc(allyEventsRequest(0), Mask::Clear);
}

void unionHistoryLayer::onEnd() {
    lastID = 0;
    showWaiting(false);
    historyList.clear();
    child<RowTable>("list").dropRows();
}

void unionHistoryLayer::checkUpdate() {
    // A page is under way while this shows; asking again with the same `lastID` could bring the
    // same events, and nothing here filters out duplicates.
    if (child("waiting").isVisible()) return;
    showWaiting(true);
    qz.net->rpc(allyEventsRequest(lastID), Mask::Clear);
}

void unionHistoryLayer::backGetAllyEvents(const UnionRows<UnionEvent>& result) {
    if (!result.code.ok()) {
        // Each way out of this method has to hide the spinner, or checkUpdate would refuse from
        // then on.
        showWaiting(false);
        return tipCode(result.code);
    }
    if (result.rows.empty()) return showWaiting(false);
    std::vector<Entry> page;
    for (const UnionEvent& event : result.rows) page.push_back({event.id, event.index, event.content});
    // Only the page is sorted, not the whole list: ids 7, 9, 8 go in as 9, 8, 7 and leave `lastID`
    // at 7. The order overall rests on later pages holding lower ids.
    std::ranges::sort(page, std::greater(), &Entry::id);
    historyList.insert(historyList.end(), page.begin(), page.end());
    updatePage();
}

void unionHistoryLayer::updatePage() {
    showWaiting(false);
    auto& view = child<RowTable>("list");
    if (!historyList.empty()) lastID = historyList.back().id;
    view.refresh();
    if (historyList.size() > kPageRows) {
        // The content grows under its top, so the rows in view stay; the nudge shows that more came below.
        view.scrollBy({0, kEaseUp}, kEaseSeconds);
    }
}

void unionHistoryLayer::fillRow(Widget& row, const Entry& entry) {
    const std::string_view text = notifyText(entry.index);
    TextParams params;
    if (!entry.content.empty()) {  // an empty content leaves the placeholders as they are written
        // The parts fill the placeholders by position: the first goes to {0}, the second to {1}.
        for (const std::string& part : Split(entry.content, ",")) params.push_back(playerText(part));
    }
    // An event index that has no text leaves the row blank.
    row.setText("text", text.empty() ? std::string() : langString(text, params));
}

void unionHistoryLayer::showWaiting(bool play) {
    _animFrames.spin(play);
}

}  // namespace qelt
