// The announcements: the broadcasts that the server has sent since login, a page of ten at a time.
#pragma once

#include "framework/screen.h"

namespace qelt {

class gameIntroduceLayer : public Screen {
public:
    bool onShowGameIntroduce();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void checkUpdate();
    void initInfo(bool nextPage);

    std::size_t lastID = 0;  // so many broadcasts from the front have their rows
    bool wait = false;       // a page is being added
};

}  // namespace qelt
