// An alliance's message board, newest first, ten posts a page, and writing a post to it.
#pragma once

#include <array>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "game/kit/spinner.h"
#include "message/union/board.h"

namespace qelt {

class umessageLayer : public Screen {
public:
    void onShowUnionMessage(Id alliance);
    bool onReturn() override;

private:
    enum class Page { Latest = 0, Newer = 1, Older = 2 };
    // As it was when it came: its age too.
    struct Post {
        std::string rank;  // none for a poster outside an alliance
        std::string tag;
        std::string name;
        std::string age;
        std::string message;
    };

    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void peakUnionMessage(Page page);
    void updateUMessage(const BoardPageResult& result);
    void showMessage(Id alliance, Id maxid, Id minid, int count);
    void fillPost(Widget& row, const Post& post);
    void showWaiting(bool play, const char* place = nullptr);
    bool waiting() const;
    void showNewUnionMessage();
    void closeUMessage();
    void sendUnionMessage();
    void onSendAllyComment(Code code);

    Id _unionid = 0;
    Id _lastID = 0;                      // the newest post shown
    Id _fristID = 0;                     // the oldest
    std::vector<Post> _posts;            // as the list shows them, the newest first
    std::array<Spinner, 2> _animFrames;  // above the list and below it
    InnerPanel _compose;
};

}  // namespace qelt
