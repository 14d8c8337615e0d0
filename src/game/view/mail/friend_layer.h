// The friend picker: the player ticks friends, who get a mail from the composer or a shared link by mail.
#pragma once

#include <set>

#include "framework/screen.h"
#include "framework/screens/social.h"
#include "native/net_table.h"

namespace qelt {

class FriendLayer : public Screen {
public:
    bool onShowFriend(const FriendArgs& args);

private:
    void onCreate() override;
    void onEnd() override;

    void initFriendUi();
    void friendtableCellAtIndex(Widget& row, int index);
    void operaFriends();

    std::function<void(const PickedFriends&)> _callfunc;
    std::optional<PendingShare> _share;
    NetTable _editfriendData;
    std::set<int> _editFriendSelecteItem;  // rows of the copy, from 1
};

}  // namespace qelt
