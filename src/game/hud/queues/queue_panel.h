// What the city is busy with: three tabs that each sum up a group of jobs, and under them the chosen group's list.
#pragma once

#include <deque>

#include "game/hud/queues/queue_row.h"
#include "game/hud/queues/queue_tabs.h"

namespace qelt {

class ListView;

class QueuePanel : public QueueTabs {
public:
    static constexpr HudSlot kSlot{"action", "hudQueues", HudDepth::Queues};

    enum Tab { kNoTab, kBuilders, kTroops, kMarches };

    // `force` true opens it and selects the tab, and false closes it. Without, it opens with no tab selected.
    // `kNoTab` stands for the tab of the first job.
    void queShow(int index, std::optional<bool> force = std::nullopt, bool checkGuide = true);
    void collapse() { queShow(kNoTab, false); }
    bool isListFolded() const;

    // Every second, in the city and on the world map: the panel, and whatever else in the HUD follows the queues.
    void updateQueDetail();

private:
    void onShow(SceneKind scene, bool slideIn) override;
    void showTab(int index, std::optional<bool> force) override { queShow(index, force); }

    ListView& list() const;
    void slideList(bool open);
    bool openForFreeFinish();
    void redraw(int index);
    void showSummaries();
    void showList(int index);
    QueueRow& row(std::size_t index);

    std::deque<QueueRow> _rows;
};

// The HUD's one-second tick on the world map.
void updateTroopsQue();

}  // namespace qelt
