// The task panel: the player's four current tasks, one of each line, with their progress and their claim.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "framework/screens/tasks.h"
#include "message/global_message.h"
#include "native/numbers.h"

namespace qelt {

struct BaseTaskRow;

// The columns of `myTasks` for the slots 1 to 4: buildings, technology, training and the rest.
struct TaskSlot {
    int number;
    std::string_view task, state, progress;
};
const TaskSlot& taskSlot(int number);

enum class TaskState { Doing = 0, Done = 1, Claimed = 9 };

// The task's line: its icon and its title.
std::string taskIcon(Long type);
std::string taskTitle(Long type);
// "3/5", and the bar's share, which is full once the task is done.
void showTaskProgress(Widget& bar, TaskState state, Count progress, Count goal);

class taskLayer : public Screen {
public:
    // With neither id the panel opens; with one it leads the player on instead, and refuses to open.
    bool onShowTask(const TaskArgs& args);
    // The slot last tapped, which the detail shows.
    int flag = 1;
    static void clientToServer(int slot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void getData();
    void initUI();
    void fillRow(Widget& row, int slot);

    std::vector<int> _listed;  // the slots in the list's rows
    void openDetail(int slot);
    void onGetTaskInfo(Code code);
    void popRewardDialog(const Drops& drops);
};

}  // namespace qelt
