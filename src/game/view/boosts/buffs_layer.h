// The kinds of city boost, with the time left of those that run and the way to the items that start them.
#pragma once

#include <vector>

#include "framework/screen.h"

namespace qelt {

class buffsLayer : public Screen {
public:
    void onShowBUFFS() {}

private:
    // A listed boost, and whether it runs: its row shows the time left only while it does.
    struct Line {
        int id = 0;
        bool running = false;
        bool operator==(const Line&) const = default;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void showItems();
    void updateList();
    bool takeLines();

    std::vector<Line> _lines;
};

}  // namespace qelt
