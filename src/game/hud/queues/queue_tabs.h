// The base of the queue panel: where it shows, and the tabs and the toggle that open it.
#pragma once

#include <optional>

#include "game/hud/hud_element.h"

namespace qelt {

class CheckBox;

// Its layout has the tabs "navi/queue1" to "navi/queue3" and the button "navi/show".
// A class that overrides one of the hooks calls this one's too.
class QueueTabs : public HudElement {
public:
    static constexpr int kTabCount = 3;

    // The selected tab, from 1; 0 when there is none.
    int getQueIndex() const;
    // Opens the panel on that tab.
    void selectQue(int index);

protected:
    void onCreate() override;
    void initEvent() override;
    void onShow(SceneKind scene, bool slideIn) override;

    CheckBox& tab(int index) const;
    // And no other.
    void checkTab(int index);

private:
    // The panel's `queShow`. `force` true opens it and false closes it; without, it ends up open.
    virtual void showTab(int index, std::optional<bool> force) = 0;

    void showQueLists();
    void delQueue(Tag key);
};

}  // namespace qelt
