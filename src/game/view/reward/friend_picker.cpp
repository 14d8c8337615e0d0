/*
 * Keeps a list of friends and a grid of cells in step by position: friend i belongs to the cell
 * tagged i + 1. Showing the grid adds the cells it lacks and, until an answer has come, asks the
 * phone for the friends. The answer replaces the list and redraws the cells, and the ticks on them
 * are read when the ids are wanted for sharing.
 */
#include "game/view/reward/friend_picker.h"

#include "engine/ui/button.h"
#include "framework/friend_faces.h"
#include "framework/platform.h"
#include "game/view/reward/reward_layer.h"
#include "state/split.h"

namespace qelt {

// The cells are kept by hand: their ticks are the only record of whom the player has chosen, and a recycling grid
// would hand a tick to another friend.
void FriendPicker::onShowFriends() {
    // Whole rows are made, so an empty list still gives one row of blank cells.
    const std::size_t cells = rewardLayer::visibleRows(_friends.size()) * rewardLayer::kColumns;
    for (std::size_t index = 0; index < cells; ++index) {
        // A cell that exists is kept, and its tick with it.
        if (!cellOf(index)) _grid.addClone(_model).setTag(Tag(index + 1));
        showCell(index);
    }
    if (_getShare) return;
    platform_showWaiting(true, false);
    platform_queryFriends(facebook_friends);
}

void FriendPicker::setFriends(const std::string& text) {
    _getShare = true;
    _friends.clear();
    _downloads.clear();
    for (const std::string& piece : Split(text, ",")) {
        const std::vector<std::string> fields = Split(piece, "|");
        // A piece without exactly three fields, or with an id that isFriendId refuses, is skipped
        // alone.
        if (fields.size() != 3 || !isFriendId(fields[0])) continue;
        _friends.push_back({.id = fields[0], .name = fields[1]});
        _downloads.add(getFaceBookFace(fields[2], fields[0]));
    }
    // Tags run without a gap, so the first missing cell ends the loop. Blank cells are ticked too,
    // with the tick hidden.
    for (std::size_t index = 0; Widget* cell = cellOf(index); ++index) {
        cell->child<CheckBox>("check").setChecked(true);
        showCell(index);
    }
}

void FriendPicker::updateFBFace(const std::string& id) {
    const auto found = std::find_if(_friends.begin(), _friends.end(), [&](const Friend& one) { return one.id == id; });
    if (found == _friends.end()) return;
    found->cache = true;
    showCell(std::size_t(found - _friends.begin()));
}

void FriendPicker::showCell(std::size_t index) {
    Widget* cell = cellOf(index);
    if (!cell) return;
    const Friend* shown = index < _friends.size() ? &_friends[index] : nullptr;
    cell->setText("count", shown ? shown->name : "");
    cell->show("check", shown != nullptr);
    cell->setPicture("icon", !shown ? kNoPicture : shown->cache ? friendFace(shown->id) : "images/fb/def.jpg");
}

std::string FriendPicker::tickedIds() const {
    std::vector<std::string> ids;
    // The loop runs over friends, not cells, so the hidden ticks of blank cells never count.
    for (std::size_t index = 0; index < _friends.size(); ++index) {
        const Widget* cell = cellOf(index);
        if (cell && cell->child<CheckBox>("check").isChecked()) ids.push_back(_friends[index].id);
    }
    return fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace qelt
