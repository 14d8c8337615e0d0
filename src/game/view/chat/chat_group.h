// The conversations tab of the chat dialog: private conversations and discussion groups with their unread counts.
// A group's owner manages its members in the member picker; anyone else can leave it. While the dialog shares a link,
// a tap on a group sends the link there.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/subscription.h"
#include "native/net_table.h"
#include "native/numbers.h"

namespace qelt {

class TableView;
class Widget;
class chatLayer;
struct GroupMembers;
struct SocialListResult;

class chatGroup {
public:
    chatGroup(chatLayer& parent, Widget& widget);

    void onInit();
    void updateView();
    void onEnd();
    void onClose();

private:
    TableView& list() const;
    std::vector<int> shownRows() const;
    void drawItem(Widget& cell, int index);
    void onShowPrivate(Id uid);
    void onShowGroup(Id group);
    void onShowGroupOptins(Id group);
    void onShowGroupDetail(Id group);
    void getGroupDetail();
    void showGroupDetail(const GroupMembers& reply);
    void onUpdateGroup(Code code);

    chatLayer& _parant;
    Widget& _widget;
    bool _init = false;
    Id _gid = 0;
    Long _page = 0;
    std::optional<NetTable> _members;
    std::vector<Subscription> _callbacks;
};

}  // namespace qelt
