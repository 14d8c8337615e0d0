// The alliance's event log, newest first, a page more each time the list is pulled past its end.
#pragma once

#include <string>
#include <vector>

#include "framework/screen.h"
#include "game/kit/spinner.h"
#include "message/union/lists.h"

namespace qelt {

class unionHistoryLayer : public Screen {
public:
    void onShowUnionHistory();

private:
    struct Entry {
        Id id;
        Long index;
        std::string content;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void getHistoryData();
    void checkUpdate();
    void backGetAllyEvents(const UnionRows<UnionEvent>& result);
    void updatePage();
    void fillRow(Widget& row, const Entry& entry);
    void showWaiting(bool play);

    std::vector<Entry> historyList;
    Id lastID = 0;
    Spinner _animFrames;
};

}  // namespace qelt
