/*
 * Shows a list of texts as a looping wheel and hands the position of the chosen one to the
 * opener's callback. Opening stores the choices, the wheel reads them by row number modulo their
 * count, and confirming reduces the middle row the same way.
 */
#include "game/view/profile/scroll_select_layer.h"

#include "framework/popups.h"
#include "game/kit/row_table.h"

namespace qelt {

bool scrollSelectLayer::onShowSelectScroll(const ScrollChoices& choices) {
    if (choices.data.empty()) return false;
    _choices = choices;
    setText("box/title", _choices.title);
    showChoice();
    return true;
}

void scrollSelectLayer::onCreate() {
    auto& wheel = child<RowTable>("box/area/wheel");
    wheel.setCentring(true);
    wheel.setRows({.count = [this] { return int(_choices.data.size()) * kCopies; },
                   .fill =
                       [this](Widget& row, int index) {
                           row.setText("label", _choices.data[std::size_t(index) % _choices.data.size()]);
                       }});
    onTap("box/sure", [this] { onSure(); });
}

void scrollSelectLayer::onStart() {
    showChoice();
}

void scrollSelectLayer::showChoice() {
    auto& wheel = child<RowTable>("box/area/wheel");
    wheel.refresh();
    const int count = int(_choices.data.size());
    // With five texts and index 2 the wheel opens at row 252, and 252 % 5 gives 2 again; an index
    // out of range is clamped to the nearest text.
    wheel.scrollRowToMiddle(kCopies / 2 * count + std::clamp(_choices.index, 0, count - 1));
}

void scrollSelectLayer::onSure() {
    const int row = child<RowTable>("box/area/wheel").middleRow();
    const auto callback = _choices.callback;
    const int count = int(_choices.data.size());
    if (callback && row >= 0) callback(row % count);
    close();
}

}  // namespace qelt
