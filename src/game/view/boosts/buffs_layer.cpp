#include "game/view/boosts/buffs_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/upward/dialogs.h"
#include "game/kit/row_table.h"
#include "game/view/boosts/boost_bar.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

int firstLevelWithBuff(int id) {
    switch (id) {
        case 3: return 10;
        case 4: return 15;
        default: return 0;
    }
}

void fillBuff(Widget& row, const BuffShowRow& buff) {
    row.setTag(buff.id);
    row.setPicture("ico", getEffectIcon(buff.id));
    row.setText("name", langString(buff.name));
    row.setText("info", langString(buff.disc));

    const bool hasItems = buff.showtype != 0;
    row.show("go", hasItems);
    // The row may have shown a boost with items before.
    if (!hasItems) {
        row.onTap(std::function<void()>());
        row.setTouchable(false);
        return;
    }
    const auto onOpenMulTools = [showtype = buff.showtype] {
        dialogs().onShowMulTools(dialogs().node(), {.showtype = showtype, .closeAfterUse = true});
    };
    row.onTap(onOpenMulTools);
    row.onTap("go", onOpenMulTools);
}

}  // namespace

// A row is as long as its text, and longer by the bar of the time left while its boost runs.
void buffsLayer::onCreate() {
    child<RowTable>("main").setRows({.count = [this] { return int(_lines.size()); },
                                     .fill =
                                         [this](Widget& row, int index) {
                                             const Line& line = _lines[std::size_t(index)];
                                             const BuffShowRow* buff = dd.cfgBuffShow.find(line.id);
                                             if (!buff) return;
                                             fillBuff(row, *buff);
                                             countBoostTime(*this, row.child<ProgressBar>("progress"), buff->effect);
                                             row.show("progress", line.running);
                                         },
                                     .fitted = true});
}

void buffsLayer::onStart() {
    showItems();
    eachSecond([this] { updateList(); });
}

void buffsLayer::onEnd() {
    child<RowTable>("main").dropRows();
}

void buffsLayer::showItems() {
    auto& list = child<RowTable>("main");
    _lines.clear();
    takeLines();
    list.refresh();
    list.scrollToTop();
}

void buffsLayer::updateList() {
    if (takeLines()) child<RowTable>("main").refresh();
}

// A boost is listed from the level that brings it, and stays listed while the screen is open. True when the list
// or a boost's running has changed.
bool buffsLayer::takeLines() {
    std::vector<Line> lines;
    for (int id = 1; const BuffShowRow* buff = dd.cfgBuffShow.find(id); ++id) {
        const bool listed = std::ranges::any_of(_lines, [id](const Line& line) { return line.id == id; });
        if (!listed && dd.myinfo["level"] < firstLevelWithBuff(id)) continue;
        lines.push_back({.id = id, .running = bool(dd.myplus.findRow("id", buff->effect))});
    }
    if (lines == _lines) return false;
    _lines = std::move(lines);
    return true;
}

}  // namespace qelt
