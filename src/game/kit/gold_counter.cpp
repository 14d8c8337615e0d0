#include "game/kit/gold_counter.h"

#include "framework/view_helpers.h"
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
    setText(std::to_string(getResource(Resource::Gold)));
}

}  // namespace qelt
