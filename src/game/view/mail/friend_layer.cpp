/*
 * Lists a copy of the player's friends with a tick box each and hands on the ticked ones when the
 * button is tapped. onShowFriend takes the copy and the caller's callback, the toggles collect row
 * numbers, and operaFriends turns these into users, sends the share if there is one, calls back
 * and closes.
 */
#include "game/view/mail/friend_layer.h"

#include "engine/ui/button.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "game/kit/row_table.h"
#include "message/share_link.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Long kShownRank = 4;

}  // namespace

void FriendLayer::onCreate() {
    onTap("bar/ok", [this] { operaFriends(); });
}

bool FriendLayer::onShowFriend(const FriendArgs& args) {
    _callfunc = args.onPicked;
    _share = args.share;
    _editFriendSelecteItem.clear();
    // Ticks are kept as row numbers, so they need a table whose rows don't shift while the screen
    // is open.
    _editfriendData = dd.myfriends.copyTo();
    initFriendUi();
    return true;
}

void FriendLayer::onEnd() {
    _editfriendData = NetTable();
    _editFriendSelecteItem.clear();
    _callfunc = nullptr;
}

void FriendLayer::initFriendUi() {
    show("empty", _editfriendData.empty());
    show("bar", false);
    child<RowTable>("list").setRows({
        .count = [this] { return _editfriendData.rowCount(); },
        .fill = [this](Widget& row, int index) { friendtableCellAtIndex(row, index + 1); },
    });
}

// The index counts from 1, the list's own from 0. The tick is drawn from the stored set, so a row
// filled again keeps its state.
void FriendLayer::friendtableCellAtIndex(Widget& row, int index) {
    const ConstTableRow pal = _editfriendData.row(index);
    row.setPicture("face", getPlayerIcon(pal.as<int>("face")));
    const bool allied = pal["unionid"] > 0;
    const std::string name = nameLevel(pal.text("name"), pal["level"]);
    row.setText("name", taggedName(allied ? pal.text("unionsname") : "", name));
    const Long job = pal["job"];
    // In a union, job 4 shows its title and job 3 shows none.
    row.setText("rank", allied && job >= kShownRank ? langString(official(job)) : "");
    auto& tick = row.child<CheckBox>("tick");
    tick.setChecked(_editFriendSelecteItem.contains(index));
    tick.onToggle([this, index](CheckBox&, bool ticked) {
        ticked ? void(_editFriendSelecteItem.insert(index)) : void(_editFriendSelecteItem.erase(index));
        show("bar", !_editFriendSelecteItem.empty());
    });
}

void FriendLayer::operaFriends() {
    PickedFriends picked;
    std::vector<Addressee> to;
    for (const int index : _editFriendSelecteItem) {
        const ConstTableRow pal = _editfriendData.row(index);
        picked.users[pal["uid"]] = pal.text("name");
        to.push_back({pal["uid"], pal.text("name")});
    }
    if (_share && _share->type != 0) qz.net->rpc(shareByMailRequest(*_share, to), Mask::Clear);
    // Called through a copy: if the callback closes this screen, onEnd clears the member, but the
    // running function stays alive.
    if (const auto callback = _callfunc) callback(picked);
    close();
}

}  // namespace qelt
