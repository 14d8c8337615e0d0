// The timed newbie task: a deadline task that the server hands a new player. It shows the task, counts down to
// its deadline, and claims its reward once the target is met.
#pragma once

#include <map>
#include <string>

#include "framework/screen.h"

namespace qelt {

class Countdown;

class TaskNewbieLayer : public Screen {
public:
    // A row of `cfg_ruins`.
    struct TaskRow {
        long long target = 0;
        std::string reward;  // a gift list
        int triggertype = 0;
        long long parameter = 0;
        long long name_lan = 0, disc_lan = 0, targetdisc_lan = 0;
    };

    void onShowTaskNewbie();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void freePictures() override;

    void initDate();
    void showList();
    void update();
    void onPay();
    const TaskRow* current() const;
    Countdown& countdown() const;

    bool _init = false;
    std::map<long long, TaskRow> _Cfg_Task;
};

}  // namespace qelt
