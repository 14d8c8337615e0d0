// The friends tab of the chat dialog: the friends, received invitations and the blacklist, with an edit mode that
// deletes, blocks and unblocks, and the page that finds players by name or takes the server's recommendations.
#pragma once

#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "message/answer.h"
#include "message/social/friends.h"
#include "native/numbers.h"

namespace qelt {

class EditBox;
class NetTable;
class TableView;
class Widget;
class chatLayer;
enum class TouchPhase;
struct FoundPlayers;
struct FriendSetting;
using FriendSettingResult = Answer<FriendSetting>;
struct RecommendedFriends;
struct SocialListResult;

// The values begin at 1, so the zero that `_index{}` starts with names no page. They are not the
// kinds of updateView(): invitations are 2 here and 5 there.
enum class FriendPage { Friends = 1, Invitations = 2, Blacklist = 3, Search = 4 };

// The dialog makes it on the first opening of the friends tab and keeps it afterwards, so onInit()
// runs again on the same object at each showing of the tab.
class chatFriends {
public:
    // Both are kept as references, so the dialog and the widget have to outlive this object.
    chatFriends(chatLayer& parent, Widget& widget);

    void onInit();
    void showFriendType(FriendPage page);
    // 1 friends, 3 blacklist, 5 invitations; only while the panel shows.
    void updateView(int kind);
    // Runs whenever the dialog hides its sub-panels, at an opening and at a change of tab, so it
    // also comes while another tab shows.
    void onEnd();
    // Runs when the dialog ends, without an onEnd() just before it.
    void onClose();
    // Can come while another tab is open, since the dialog's updateTag() calls it once this object
    // exists; the count is 0 where there is no invitation table.
    void showApplyBadge(Count invitations);

private:
    struct Search {
        std::string name;
        Long page = 0;
        Count total = 0;
    };

    void setUp();
    TableView& list(int kind) const;
    void darwItem(Widget& cell, int row, int kind);
    void darwApplyItem(Widget& cell, int row);
    void layOutEditMode(Widget& cell, bool slide);
    void onShowPlayer(Id uid) const;
    void onShowPrivate(Id uid) const;
    void onMark(Widget& box, int kind);
    void editFriends();
    void returnFriends();
    void delFriends();
    void blockFriends();
    void delBlack();
    void operate(int kind, int operation);
    // The three lists go through selectTab(), while the search page calls showFriendType()
    // directly.
    void showChatFriends() { selectTab(FriendPage::Friends); }
    void showChatApply() { selectTab(FriendPage::Invitations); }
    void showChatBlacks() { selectTab(FriendPage::Blacklist); }
    void showChatSearch() { showFriendType(FriendPage::Search); }
    void answerInvitation(Id uid, int operation);
    void onDealFriendsBack(const FriendSettingResult& result);
    void onFriendList(const SocialListResult& result);
    void onInviteList(const SocialListResult& result);
    void reloadInvitations();
    void selectTab(FriendPage page);
    void setSysinfo(bool shown, std::string_view text = {});

    // The search page
    void showSearch();
    void searchPlayer();
    void searchEditBoxEventHandle(EditBox& box, int event);
    void updateSearch();
    void scrollViewEvent();
    void onUpdateSearch(const std::vector<ChatProfile>& rows, bool replace = true);
    void fillFound(Widget& row, const ChatProfile& player);
    void onSearchBack(const FoundPlayers& result);
    void onRecommendBack(const RecommendedFriends& result);

    chatLayer& _parant;
    Widget& _widget;
    bool _init = false;
    FriendPage _index{};
    bool _ineditor = false;
    Search _search;
    bool _insearch = false;
    std::vector<ChatProfile> _found;  // the search list's rows
    EditBox* _edit = nullptr;
    std::vector<Subscription> _callbacks;
};

}  // namespace qelt
