// The alliance's help requests: the player's own, one for each queue that can be helped, then the other members',
// with one button that helps them all for alliance contribution.
#pragma once

#include <string>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "message/global_message.h"
#include "message/union/perks.h"

namespace qelt {

class unionHelpLayer : public Screen, public UnionHelpView {
public:
    void onShowUnionHelp();
    bool onReturn() override;
    void noticeMyView() override;

    // A request as its card shows it: the player's own, or a member's.
    struct Card {
        std::string face, name;
        Long type = 0;
        Id subject = 0;
        Long level = 0, cur = 0, most = 0;
        Id uid = 0;
        bool own = false;
    };

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void initHelpList();
    bool initMyHelp();
    void updateBtmBtn();
    void updateEmptyTip();
    void helpAll();
    void backAllyHelpAction(const HelpAllResult& result);
    void backSNAllyHelp(const HelpPush& push);

    std::vector<Card> _cards;  // the own first, in slot order
};

}  // namespace qelt
