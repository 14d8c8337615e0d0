// The member picker of the chat dialog: friends to start a private chat or a group with, or to invite into the open
// group; or a group's members, for its owner to remove, or to dissolve the group.
#pragma once

#include <optional>
#include <string>

#include "engine/base/subscription.h"
#include "native/net_table.h"
#include "native/numbers.h"

namespace qelt {

class TableView;
class Widget;
class chatLayer;
struct CreatedGroup;

class chatAddMembers {
public:
    chatAddMembers(chatLayer& parent, Widget& widget);

    // Without members: picking friends. With them: managing that group.
    void onInit(const NetTable* members, Id group);
    void onEnd();
    bool isVisible() const;
    const std::string& savedTitle() const { return _saveTitle; }

private:
    TableView& list() const;
    void drawItem(Widget& cell, int row);
    void endSelected();
    void close();  // with the title put back
    std::vector<Id> picked() const;
    void onShowGroup(const CreatedGroup& result);
    void kick();
    void dissolve();

    chatLayer& _parant;
    Widget& _widget;
    bool _init = false;
    int _index = 1;
    std::optional<NetTable> _data;
    Id _targetid = 0;
    std::string _saveTitle;
    Subscription _created;
};

}  // namespace qelt
