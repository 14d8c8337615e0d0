// The task detail: one of the four current tasks in full, with its rewards and the button that goes to it or claims it.
#pragma once

#include <vector>
#include "framework/screen.h"

#include "game/view/task/task_links.h"
#include "native/numbers.h"
#include "state/gift_list.h"

namespace qelt {

class taskLayer;

class taskInfoLayer : public Screen {
public:
    void onShowTaskInfo();
    // Everything again, from the slot that the panel holds.
    void initMethods();

private:
    void onCreate() override;
    void onEnd() override;

    void initInfo();
    void initGifts();
    void initBottomBtn();
    void onBottom();
    static void goToTask(int linkid);
    static void commonEntry(int bid, bool show, int param);

    Handle<taskLayer> task_widget;  // the task list, taken at every refresh; on iOS it is freed once closed
    bool _fromList = false;         // opened over the list, whose claim needs nothing of it
    int _type = 1;
    Long tid = 0;
    int state = 0;
    Count progress = 0;
    int linkid = 0;
    std::vector<Gift> _rewards;
};

}  // namespace qelt
