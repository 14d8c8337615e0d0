/*
 * Places the panel for the current scene and turns taps on the tabs and the toggle into calls of
 * `showTab`, which the derived class carries out. The checked state of the tabs is itself the
 * record of the selection: `checkTab` writes it and `getQueIndex` reads it back.
 */
#include "game/hud/queues/queue_tabs.h"

#include "engine/ui/button.h"
#include "game/hud/bindings.h"
#include "game/hud/holiday_look.h"
#include "state/dd.h"

namespace qelt {

CheckBox& QueueTabs::tab(int index) const {
    return child<CheckBox>(fmt::format("navi/queue{}", index));
}

void QueueTabs::onCreate() {
    for (int index = 1; index <= kTabCount; ++index) {
        // The check mark is set by `checkTab` alone, so a tap on the selected tab doesn't clear
        // it.
        tab(index).setToggles(false);
        tab(index).onTap([this, index] { selectQue(index); });
    }
    onTap("navi/show", [this] { showQueLists(); });
    decorateQueuePanel(*this);
}

void QueueTabs::initEvent() {
    keep(qz.net->bindDelTable(kQueueTableId, [this](const RowDeletion& row) { delQueue(row.key); }));
}

void QueueTabs::onShow(SceneKind scene, bool slideIn) {
    // In the city it keeps clear of the task bar and the button over that.
    constexpr Vec2 kInCity{84, 308}, kInWorld{8, 226};
    constexpr float kSlidesFrom = -255;
    setVisible(scene == SceneKind::City || scene == SceneKind::World);
    const bool inCity = scene == SceneKind::City;
    const Vec2 home = inCity ? kInCity : kInWorld;
    setPosition(home);
    // The slide is for the city; on the world map the panel stands in place at once.
    slideHome(kSlidesFrom, home.y, inCity && slideIn);
}

int QueueTabs::getQueIndex() const {
    for (int index = 1; index <= kTabCount; ++index) {
        if (tab(index).isChecked()) return index;
    }
    return 0;
}

void QueueTabs::selectQue(int index) {
    if (!sceneHud()) return;
    // The order counts: `queShow` clears all the checks, so the tab has to be checked after it.
    showTab(index, std::nullopt);
    checkTab(index);
}

void QueueTabs::checkTab(int index) {
    for (int each = 1; each <= kTabCount; ++each) tab(each).setChecked(each == index);
}

void QueueTabs::showQueLists() {
    // The selected tab is read before `showTab` runs and clears it.
    if (sceneHud()) showTab(getQueIndex(), !dd.hudState.queshow);
}

void QueueTabs::delQueue(Tag key) {
    if (Node* list = findChild("quelist/list"); list && sceneHud()) list->removeChildByTag(key);
}

}  // namespace qelt
