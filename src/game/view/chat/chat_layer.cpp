// The dialog's shell: its openings, tabs, badges, title bar, return button and back key.
#include "game/view/chat/chat_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "framework/edit_boxes.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/view_helpers.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_add_members.h"
#include "game/view/chat/chat_friends.h"
#include "game/view/chat/chat_group.h"
#include "message/chat_message.h"
#include "message/sns_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Measured on each axis by itself, so a travel of 10 both across and down still counts as a tap.
constexpr float kTapSlop = 10;

// The tabs of "btns", in their order.
constexpr ChatTab kTabs[]{ChatTab::Friends, ChatTab::Private, ChatTab::Alliance, ChatTab::World};

// So that their textures can go while the dialog stays; the next opening draws the rows again.
void releaseFaces(Node& node) {
    // Clearing the tag matters as much as clearing the picture: chatGroup::drawItem() skips the
    // portrait of a cell whose tag still matches its conversation.
    for (const auto& child : node.children()) {
        auto* face = dynamic_cast<Widget*>(child.get());
        if (face && face->name() == "face") {
            face->setTag(0);
            // A "face" with children is a frame that holds the picture in a nested "face"; the
            // recursion below reaches that one.
            if (face->children().empty()) face->setPicture(kNoPicture);
        }
        releaseFaces(*child);
    }
}

}  // namespace

bool isChatTap(const Widget& sender, TouchPhase phase, bool strict) {
    const Vec2 travel = sender.touch().travel();
    const bool still = std::abs(travel.x) <= kTapSlop && std::abs(travel.y) <= kTapSlop;
    // A travel of (3, 25) passes here when the tap is not strict, fails when it is, and fails as a
    // cancelled touch either way. Other phases are never taps.
    if (phase == TouchPhase::Ended) return !strict || still;
    return phase == TouchPhase::Cancelled && still;
}

// Defined here and not in the header, because the unique_ptr members need the full panel types,
// which the header only declares.
chatLayer::chatLayer() = default;
chatLayer::~chatLayer() = default;

// First-time setup, once for the widget.
void chatLayer::onCreate() {
    auto& tabs = child<Tabs>("btns");
    const auto onTab = [this](int index) {
        const ChatTab tab = kTabs[std::size_t(index)];
        _index = tab;  // a tap before the show effect has ended is not undone by its end
        showPanel(tab);
    };
    tabs.onSelect(onTab);
    // An opening highlights its tab before the panel is shown, so a tap on the highlighted tab has
    // to work too. Once the panel is open, showPanel() ignores the repeat.
    tabs.onReselect(onTab);
    // Not a way back that the layout declares: in a conversation it goes back to the list that it was opened from,
    // where the back key closes the whole dialog.
    child<Widget>("top/return").onTap([this] { onReturnButton(); });

    _spinner.attach(child("top/waiting/icon"));

    auto& chatInput = child<Widget>("chatpanel/chatInput");
    auto& privateInput = child<Widget>("chatpanel/privateInput");
    for (Widget* bar : {&chatInput, &privateInput}) {
        bar->child<Widget>("skip_send").onTouch([this](Widget&, TouchPhase phase) { onSendMessage(phase); });
    }
    privateInput.onTap("addfriend", [this] { onShowFriends(); });
    _chatbox = &chatInput.child<EditBox>("box");
    _privatebox = &privateInput.child<EditBox>("box");
    _chatbox->setTag(110101);
    _privatebox->setTag(110102);
    addInput(*_chatbox);
    addInput(*_privatebox);

    // The row callbacks index _lines directly, so each change of _lines must be followed by a
    // refresh or a drop of the rows, as onInit() and onEnd() do.
    lists().setRows({.count = [this] { return int(_lines.size()); },
                     .fill = [this](Widget& row, int index) { fillRow(row, _lines[std::size_t(index)]); },
                     .model = [this](int index) { return _lines[std::size_t(index)].model; },
                     .fitted = true,
                     .tag = [this](int index) { return Tag(_lines[std::size_t(index)].id); }});
    lists().onBounceTop([this] {
        // While the waiting icon shows, another pull at the top asks for nothing.
        if (isShown() && !child("top/waiting").isVisible()) getMoreMessage();
    });

    onTap("copyitem/copybtn", [this] { onCopy(); });
    onTap("copyitem/reportbtn", [this] { onReport(); });
    onTap("top/gold/addbtn", onPay);
    _firstUnion = false;
}

bool chatLayer::onShowChat(const ChatArgs& args) {
    onInit(args);
    return true;
}

// Resets what the last opening left and only records the tab in _index; onStart() opens its panel.
void chatLayer::onInit(const ChatArgs& args) {
    hideCopyBubble();
    showWaiting(false);
    _lastID = {};
    _privateID.clear();
    _groupID.clear();
    _targetid = 0;
    _fromShare = false;
    _fromShareType = 0;
    _fromShareString.clear();
    registerCallbacks();
    updateTag();

    highlightTab(ChatTab(args.page));
    show("chatpanel/chatInput", false);
    show("chatpanel/privateInput", false);
    if (args.page == ChatPage::Share) {
        _fromShare = true;
        // Without share data the dialog is still in share mode, with type 0 and an empty text.
        if (args.share) {
            _fromShareType = args.share->type;
            _fromShareString = args.share->number;
        }
    }
    // Without this, showPanel() would return early when the dialog reopens on the tab that it was
    // closed on.
    _type = ChatTab::None;
    _chattype = {};
    _index = ChatTab(args.page);
    updateGold();
    hideSubPanels();
    _lines.clear();
    lists().refresh();
    show("chatpanel/nolines", false);
    show("chatpanel", true);
    show("chatpanel/chatInput", true);
    // A player is kept only for the default page and a positive uid; showPanel() then opens the
    // private conversation on top of the friends tab.
    const bool withPlayer = args.page == ChatPage::Default && args.uid > 0;
    _targetuid = withPlayer ? args.uid : 0;
    _targetname = withPlayer ? args.name : "";
}

// Most of these events lead to updateTag(), which counts from the stored state and needs nothing
// from the reply, so their order does not matter.
void chatLayer::registerCallbacks() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_CHAT_GETMESSAGE, [this](const ChatLines& r) { onChatMessage(r); }));
    whileOpen(net.registerEvent(Qmb_Chat_GetOutLineMsg, [this] { updateTag(); }));
    whileOpen(net.registerEvent(Qmb_InviteList, [this] { updateTag(); }));
    whileOpen(net.registerEvent(Qmb_Chat_FriendListBack, [this] { updateTag(); }));
    whileOpen(net.registerEvent(Qmb_ChatGroupSetting, [this] { updateTag(); }));
    whileOpen(net.registerEvent(Qmb_Lang_trans, [this](const Translation& r) { onTranslate(r, false); }));
    whileOpen(net.bindProperty("gold", [this] { updateGold(); }));
}

bool chatLayer::onBefore() {
    initGoldSpine(child("top/gold/icon"), &child("top/gold/addbtn"));
    return true;
}

void chatLayer::onStart() {
    showPanel(_index);
}

// Close
void chatLayer::onEnd() {
    showWaiting(false);
    _lines.clear();
    // Goes with the clearing above: a row that stayed would stand for a line that is gone.
    lists().dropRows();
    // Only the subscriptions' side of the panels ends here for chatGroup; its onEnd() follows at
    // the next opening, through hideSubPanels().
    if (_friendPannel) _friendPannel->onClose();
    if (_groupPannel) _groupPannel->onClose();
    if (_addMemberPannel && _addMemberPannel->isVisible()) _addMemberPannel->onEnd();
}

void chatLayer::freePictures() {
    // Works on the layout's own widgets, so it does not matter whether a panel object was ever
    // made.
    for (const char* panel : {"friendpanel", "chatgroup", "addmember"}) releaseFaces(child(panel));
}

// The back key closes the member picker where it shows, and otherwise the dialog, whatever view is open.
bool chatLayer::onReturn() {
    if (!isPickerShown()) return false;
    closePicker();
    return true;
}

void chatLayer::onReturnButton() {
    // Calls a copy, because the function may itself call setReturnFun(), which would replace the
    // stored one while it runs.
    if (const auto fn = _returnFun) return fn();
    onReturnButtonClose();
}

void chatLayer::onReturnButtonClose() {
    // With the picker open the first press closes only the picker; the next one closes the dialog.
    if (!onReturn()) pop.onClosePopDialog(screen::chat);
}

// An empty function, the default, gives the return button back its plain closing.
void chatLayer::setReturnFun(std::function<void()> fn) {
    _returnFun = std::move(fn);
}

bool chatLayer::isPickerShown() const {
    return _addMemberPannel && _addMemberPannel->isVisible();
}

// Needs an existing picker, which onReturn() checks first. The saved title is put back exactly,
// since it is finished text and not a key to look up.
void chatLayer::closePicker() {
    setTitleExactly(_addMemberPannel->savedTitle());
    _addMemberPannel->onEnd();
}

void chatLayer::setTitle(std::string_view text) {
    setTitleExactly(langString(text));
}

std::string chatLayer::titleText() const {
    return child<Widget>("top/title/title").text();
}

void chatLayer::setTitleExactly(const std::string& text) {
    child<Widget>("top/title/title").setText(text);
}

void chatLayer::highlightTab(ChatTab tab) {
    // Turns the tab into its position in kTabs: Friends gives 0 and World gives 3.
    child<Tabs>("btns").select(int(std::ranges::find(kTabs, tab) - std::begin(kTabs)));
}

void chatLayer::showPanel(ChatTab type) {
    // Opening the tab that is already open does nothing, so its list and conversation stay as they
    // are.
    if (_type == type) return;
    _type = type;
    show("chatpanel", false);
    show("chatpanel/chatInput", false);
    show("chatpanel/privateInput", false);
    // Cleared before the new view opens, so that updateTag() does not take the alliance channel
    // for the open one after it was left.
    _chattype = {};
    hideSubPanels();
    switch (type) {
        case ChatTab::Friends:
            onShowFriend();
            // The friends panel opens first; OpenedFrom::Friends then makes it the place where the
            // return button leads.
            if (_targetuid > 0) onShowPrivate(_targetuid, _targetname, OpenedFrom::Friends);
            break;
        case ChatTab::Private: onShowChatGroup(); break;
        case ChatTab::Alliance: onShowUnion(); break;
        case ChatTab::World: onShowWorld(); break;
        case ChatTab::None: break;
    }
}

// The panel objects may not exist yet, so each is tested, while their widgets come from the layout
// and are hidden in any case.
void chatLayer::hideSubPanels() {
    if (_friendPannel) _friendPannel->onEnd();
    if (_groupPannel) _groupPannel->onEnd();
    if (_addMemberPannel) _addMemberPannel->onEnd();
    show("friendpanel", false);
    show("chatgroup", false);
    show("addmember", false);
}

// Badges
void chatLayer::updateTag() {
    const Count invitations = dd.myFriendsInvite ? dd.myFriendsInvite.rowCount() : 0;
    child<Widget>("btns/friends").child<Badge>("tag").setCount(invitations);
    if (_friendPannel) _friendPannel->showApplyBadge(invitations);
    const Count unread = dd.myChatHistroy ? dd.myChatHistroy.sum("unread") : 0;
    child<Widget>("btns/private").child<Badge>("tag").setCount(unread);
    // Lines of the open alliance channel are being read: with 3 unread the badge shows 3 elsewhere
    // and 0 there.
    const Count alliance = _chattype == ChatChannel::Alliance ? 0 : dd.myinfo["chat_union"];
    child<Widget>("btns/union").child<Badge>("tag").setCount(alliance);
}

void chatLayer::showWaiting(bool on) {
    show("top/waiting", on);
    _spinner.spin(on);
}

void chatLayer::updateGold() {
    setText("top/gold/nums", getFormatMoney(dd.myinfo["gold"]));
}

// The sub-panels, each made on first use.
void chatLayer::onShowFriend() {
    platform_showWaiting(true, false);
    if (!_friendPannel) _friendPannel = std::make_unique<chatFriends>(*this, child<Widget>("friendpanel"));
    show("friendpanel", true);
    _friendPannel->onInit();
}

void chatLayer::onShowChatGroup() {
    // chatGroup::onInit() takes this waiting sign away again at its end.
    platform_showWaiting(true, false);
    if (!_groupPannel) _groupPannel = std::make_unique<chatGroup>(*this, child<Widget>("chatgroup"));
    setTitle("聊天记录");
    show("chatgroup", true);
    _groupPannel->onInit();
}

void chatLayer::showAddMember() {
    platform_showWaiting(true, false);
    if (!_addMemberPannel) _addMemberPannel = std::make_unique<chatAddMembers>(*this, child<Widget>("addmember"));
    // No member table and group 0 mean picking among friends, where the other overload passes a
    // group's loaded members.
    _addMemberPannel->onInit(nullptr, 0);
}

void chatLayer::showAddMember(const NetTable& members, Id group) {
    platform_showWaiting(true, false);
    if (!_addMemberPannel) _addMemberPannel = std::make_unique<chatAddMembers>(*this, child<Widget>("addmember"));
    _addMemberPannel->onInit(&members, group);
}

void chatLayer::onShowFriends() {
    showAddMember();
}

RowTable& chatLayer::lists() const {
    return child<RowTable>("chatpanel/lists");
}

}  // namespace qelt
