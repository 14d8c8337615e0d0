// The research centre's panel: the three research trees, and over them the detail of one topic, from which the
// player studies it, finishes it with gold, speeds it up, asks the alliance for help or stops it.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/handle.h"
#include "engine/scene/actions.h"
#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "game/kit/inner_panel.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

class Sprite;
struct TecLevelRow;
struct TecPrerequisites;
struct TecStudyResult;

class tecLayer : public Screen {
public:
    void onShowTec(const PlotArgs& plot);

    // Draws one tree, 1 to 3.
    void updateTec(int type);
    // Opens the detail of a topic, of any tree.
    void onShowTecPop(int tid);

private:
    void onCreate() override;
    bool onBefore() override { return false; }
    void onStart() override;
    bool onReturn() override;
    void onEnd() override;
    void freePictures() override;

    // The tree.
    void onInit();
    void updateType(int type);
    void changeTab(int type);
    // The node of that topic on the tree drawn, or null.
    Widget* shownNode(Id tid) const;
    void showCross(int tid, float x, float y);
    void addLine(float left, float bottom, float width, float height);
    // The running research's seconds: its length and how far it has come.
    struct ResearchTime {
        Seconds total = 0, elapsed = 0, end = 0;
        int percent() const { return int(std::clamp<Seconds>(elapsed * 100 / total, 0, 100)); }
    };
    // None once the research has ended, and then the trees and the open topic are drawn again.
    std::optional<ResearchTime> runningResearch();
    void showAction();
    void showByTid(int param);
    void showHand(int tid);
    void unshowHand();
    void startRefresh();
    void stopTimers();

    // The detail.
    void onInitPop();
    void openPop();
    void closePop();
    void updatePop(int tid);
    void updateEffect(int tid, int lv);
    void showPrerequisite(const TecLevelRow& level, const TecPrerequisites& missing);
    void onUpdateQueDetaile(int tid);
    void showActionDetaile();
    void studyTec();
    void onGold();
    void goPrePop();
    void redraw();
    void onTecStudying(const TecStudyResult& result);
    void onFreeStudy();
    void onSpeedUp();
    void onShowPop(Widget& node);
    void onShowOtherGrade(int bid, int plot);

    InnerPanel _pop;  // one topic: its study, or its queue
    int _pos = 0;
    int _bid = 0;
    int _lv = 0;
    int _selecttype = 1;
    int _selectid = 0;
    int _selectlv = 0;
    int _type = 0;  // the tens of the research action: 10 for a first level, 20 after
    bool _res = false;
    int _taskid = 0;
    Count _price = 0;
    int _goBuilding = 0;  // where the prerequisite line leads: a building, or else a topic
    int _goTec = 0;
    std::optional<ActionId> _refresh;  // the studying node's
    std::optional<ActionId> _tick;     // the detail's
    Handle<Sprite> _hand;
    std::map<Id, Handle<Widget>> _nodes;  // the tree's, by topic
    Handle<Widget> _studying;             // the node of the topic that is studied, on the tree drawn

    // Outlives the widget, which the popup manager may free on closing.
    static std::vector<Handle<Widget>> _items;
};

}  // namespace qelt
