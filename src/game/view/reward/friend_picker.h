// The reward popup's grid of Facebook friends, of whom the player ticks those to tell.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace qelt {

class FriendPicker {
public:
    // `grid` is emptied, and gets clones of `model`. Both must outlive the picker.
    FriendPicker(Widget& grid, const Widget& model) : _grid(grid), _model(model) { _grid.removeAllChildren(); }

    // Makes cells for the friends known so far, up to two rows, and asks the phone for them if it has yet to tell.
    void onShowFriends();
    // The phone's answer: "id|name|address" for each, joined by ",".
    void setFriends(const std::string& text);
    // The friend's picture has arrived.
    void updateFBFace(const std::string& id);

    bool hasAnswer() const { return _getShare; }
    std::size_t received() const { return _friends.size(); }
    std::string tickedIds() const;  // joined by ","

private:
    struct Friend {
        std::string id;
        std::string name;
        bool cache = false;  // the picture is here
    };

    Widget* cellOf(std::size_t index) const { return _grid.findChild<Widget>(Tag(index + 1)); }
    void showCell(std::size_t index);

    Widget& _grid;
    const Widget& _model;
    std::vector<Friend> _friends;
    Scope _downloads;
    bool _getShare = false;
};

}  // namespace qelt
