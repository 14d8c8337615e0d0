#include "game/kit/gold_counter.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "framework/view_helpers.h"
#include "state/formats.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {

void GoldCounter::ready() {
    onTap(onPay);
    onTap("addgold", onPay);
    _following = qz.fieldChanged.connect([this](const FieldChange& change) {
        if (change.column == columnOf(Resource::Gold)) refresh();
    });
    refresh();
    initGoldSpine(child("icon"), &child("addgold"));
}

void GoldCounter::handleEvent(NodeEvent event) {
    Widget::handleEvent(event);
    if (event == NodeEvent::Enter) refresh();
}

void GoldCounter::refresh() {
    setText(getFormatMoney(getResource(Resource::Gold)));
    fitTitle();
}

// The title of the bar that the counter stands in: beside it, or in the bar of the screen whose content holds it.
// The title takes at most 720 − (the amount's width + 273) by 100, ending 8 short of the counter at least, and stands
// centred in its bar within that: as wide on either side of the middle, whatever the amount's width.
void GoldCounter::fitTitle() {
    constexpr float kBarWidth = 720, kBesideGold = 273, kGap = 8, kTitleHeight = 100;
    Label* title = nullptr;
    const Node* at = parent();
    for (int level = 0; at && !title && level < 2; ++level, at = at->parent()) title = at->findChild<Label>("title");
    if (!title || !title->parent()) return;

    const auto& amount = child<Label>("label");
    const float amountWidth = amount.textSize().width;
    Placement pill = placement();
    pill.across.size = Length{size().width - amount.size().width + amountWidth};
    setPlacement(pill);

    // Measured from the bar's right edge, which holds before the bar is laid out as after.
    const Node& bar = *title->parent();
    const float barWidth = bar.size().width > 0 ? bar.size().width : kBarWidth;
    const float goldFromRight = bar.size().width - bar.toLocal({screenBounds().x, 0}).x;
    const float beside = kBarWidth - (amountWidth + kBesideGold);
    const bool besideBinds = (barWidth - beside) / 2 >= goldFromRight + kGap;
    const Length margin = besideBinds ? Length{.units = -beside / 2, .share = 0.5F} : Length{goldFromRight + kGap};
    Placement room = title->placement();
    room.across = Extent{.start = margin, .end = margin};
    room.down = Extent{.size = Length{kTitleHeight}};
    title->setPlacement(room);
}

}  // namespace qelt
