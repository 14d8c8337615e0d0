#include "game/view/union/union_history_layer.h"

#include <algorithm>

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/hud.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr int kKeptRows = 10;
constexpr float kEaseSeconds = 0.3F;
constexpr float kEaseUp = 10;

}  // namespace

void unionHistoryLayer::onCreate() {
    _animFrames.attach(child("waiting/spinner"), &child("waiting"));
    child<ScrollView>("list").onBounceBottom([this] { checkUpdate(); });
    auto& list = child<Widget>("list");
    for (int i = 1; i <= kKeptRows; ++i) {
        Widget& row = list.addClone(child<Widget>("row"));
        row.setTag(i);
        row.setVisible(false);
    }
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
    auto& list = child<Widget>("list");
    for (const auto& row : list.children()) {
        if (row->tag() > kKeptRows) {
            row->removeFromParent();
        } else {
            row->setVisible(false);
        }
    }
}

void unionHistoryLayer::checkUpdate() {
    if (child("waiting").isVisible()) return;
    showWaiting(true);
    qz.net->rpc(allyEventsRequest(lastID), Mask::Clear);
}

void unionHistoryLayer::backGetAllyEvents(const UnionRows<UnionEvent>& result) {
    if (!result.code.ok()) {
        showWaiting(false);
        return tipCode(result.code);
    }
    if (result.rows.empty()) return showWaiting(false);
    std::vector<Entry> page;
    for (const UnionEvent& event : result.rows) page.push_back({event.id, event.index, event.content});
    std::ranges::sort(page, std::greater(), &Entry::id);
    historyList.insert(historyList.end(), page.begin(), page.end());
    updatePage();
}

void unionHistoryLayer::updatePage() {
    showWaiting(false);
    auto& view = child<ScrollView>("list");
    if (!historyList.empty()) lastID = historyList.back().id;
    for (std::size_t i = 0; i < historyList.size(); ++i) {
        const Entry& entry = historyList[i];
        const Tag tag = Tag(i + 1);
        Widget* row = view.findChild<Widget>(tag);
        if (!row) {
            row = &view.addClone(child<Widget>("row"));
            row->setTag(tag);
        }
        const std::string_view text = notifyText(entry.index);
        TextParams params;
        if (!entry.content.empty()) {  // an empty content leaves the placeholders as they are written
            for (const std::string& part : Split(entry.content, ",")) params.push_back(playerText(part));
        }
        row->setText("text", text.empty() ? std::string() : langString(text, params));
        row->setVisible(true);
    }
    if (historyList.size() > std::size_t(kKeptRows)) {
        // The content grows under its top, so the rows in view stay; the nudge shows that more came below.
        view.scrollBy({0, kEaseUp}, kEaseSeconds);
    }
}

void unionHistoryLayer::showWaiting(bool play) {
    _animFrames.spin(play);
}

}  // namespace qelt
