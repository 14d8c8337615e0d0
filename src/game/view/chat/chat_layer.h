// The chat dialog: the world, alliance, private and group channels, the friends and the conversations, under four
// tabs. The lines of a channel come from the local table `client_chat`, which the chat readers fill.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/social.h"
#include "game/kit/spinner.h"
#include "message/answer.h"
#include "native/numbers.h"
#include "state/chat_codes.h"
#include "state/chat_history.h"

namespace qelt {

class ConstTableRow;
class EditBox;
class NetTable;
class RowTable;
class chatAddMembers;
class chatFriends;
class chatGroup;
enum class LinkKind;
struct ChatLines;
struct Translated;
using Translation = Answer<Translated>;

enum class ChatTab { None = 0, Friends = 1, Private = 2, Alliance = 3, World = 4 };
// Where a private conversation's return button leads.
enum class OpenedFrom { Friends = 1, Conversations = 2 };

// The paging state of one private or group conversation.
struct ConversationPaging {
    Id lastShown = 0;
    bool atStart = false;  // the service has no older lines
};

// A line of the open channel, as its row shows it: what the row needs of the local table, read when the line came.
struct ChatRowLine {
    Id id = 0;
    Id uid = 0;
    LineKind kind{};
    std::string model;  // of its row: another's or the player's own, plain or with a link
    std::string chat;
    std::string unionFlag;  // "[TAG]" of an alliance's member
    std::string rank;       // an alliance's rank worth showing
    std::string name;       // with the level
    std::string age;
    int face = 0;
    Id unionId = 0;
    std::optional<std::string> shownText;  // a translation, or the text put back, in place of its runs
    bool translated = false;
};

// A tap: a touch that ends, or one that a scrolling list cancelled while the finger stayed within 10 points.
// `strict` asks the ending touch to stay within them too.
bool isChatTap(const Widget& sender, TouchPhase phase, bool strict = false);

class chatLayer : public Screen, public ChatView {
public:
    chatLayer();
    ~chatLayer() override;

    bool onShowChat(const ChatArgs& args);

    // For the panels.
    void setTitle(std::string_view text);
    std::string titleText() const;
    void setTitleExactly(const std::string& text);  // as it was saved, without a new look-up
    void setReturnFun(std::function<void()> fn = nullptr);
    void onReturnButton();
    void onReturnButtonClose();  // what the return button does without a sender: the picker, or the dialog
    void updateTag();
    void showWaiting(bool on);
    void showPanel(ChatTab type);

    // The channel views.
    void onShowWorld();
    void onShowUnion();
    void onShowPrivate(Id uid, const std::string& name, OpenedFrom from);
    void onShowGroup(Id group, const std::string& name);
    void onShowFriends();  // the member picker, to pick friends
    void onShowFriend();   // the friends panel
    void onShowChatGroup();
    void showAddMember();
    void showAddMember(const NetTable& members, Id group);

    ChatChannel chattype() const { return _chattype; }
    bool hasChannel() const { return _chattype != ChatChannel{}; }
    Id targetid() const { return _targetid; }
    ChatTab type() const { return _type; }
    bool fromShare() const { return _fromShare; }
    PendingShare share() const { return {_fromShareType, _fromShareString}; }
    bool isPickerShown() const;

    // ChatView
    void onPushedLines(int channel, int count) override;
    void forgetAllianceChannel() override { _firstUnion = false; }
    void hideCopyBubble() override;

    // The lines that the channel shows, oldest first.
    const std::vector<ChatRowLine>& shownLines() const { return _lines; }

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    bool onReturn() override;

    void onInit(const ChatArgs& args);
    void registerCallbacks();
    void highlightTab(ChatTab tab);
    void updateGold();
    void hideSubPanels();
    void closePicker();

    // The channel
    void openView(ChatChannel kind, Id target, const std::string& title);
    // A conversation with no lines yet says so.
    void showNoLines();
    void clearUnread(ChatChannel kind, Id id);
    void onSendMessage(TouchPhase phase);
    void sendMessage();
    void onChatMessage(const ChatLines& result);
    void getMoreMessage();
    void showMessages(const NetTable& rows, std::optional<bool> move = std::nullopt);
    void insertMessages(const NetTable& rows, bool ascending);
    void readNewLines();
    Id& lastShown(ChatChannel kind, Id target);
    bool atStart(ChatChannel kind, Id target) const;
    void markStart(ChatChannel kind, Id target);
    void privateReturn(OpenedFrom from);
    ChatThread thread() const;
    NetTable viewRows(const ChatSpan& span) const;

    // The lines
    ChatRowLine lineOf(ConstTableRow line) const;
    bool holds(Id line) const;
    void fillRow(Widget& row, const ChatRowLine& line);
    void openUinfo(Widget& face, TouchPhase phase, Id uid);
    void goMap(Widget& button, LinkKind kind, Long target);
    void jumpTo(Widget& button, int cell);
    std::optional<std::string> lineText(Id id) const;
    void onTrans(Id line);
    void onTranslate(const Translation& result, bool back);
    void copyContent(Widget& detail, TouchPhase phase, Id line);
    void onCopy();
    void onReport();
    RowTable& lists() const;

    ChatTab _index = ChatTab::Friends;
    ChatTab _type = ChatTab::None;
    ChatChannel _chattype{};
    Id _targetid = 0;
    Id _targetuid = 0;
    std::string _targetname;
    bool _fromShare = false;
    int _fromShareType = 0;
    std::string _fromShareString;

    // [1] and [2]: the newest line shown in the world and the alliance view; [3] and [4]: their channel's start is in.
    std::array<Id, 5> _lastID{};
    std::map<Id, ConversationPaging> _privateID, _groupID;
    std::vector<ChatRowLine> _lines;
    Id _copyLine = 0;  // the line that the copy bubble stands for
    bool _getMore = false;
    bool _firstUnion = false;
    std::function<void()> _returnFun;

    EditBox* _chatbox = nullptr;
    EditBox* _privatebox = nullptr;
    Spinner _spinner;
    std::unique_ptr<chatFriends> _friendPannel;
    std::unique_ptr<chatGroup> _groupPannel;
    std::unique_ptr<chatAddMembers> _addMemberPannel;
};

}  // namespace qelt
