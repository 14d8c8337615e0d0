// The keys of the chat and mail screens, and what lower layers ask of the chat.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "framework/screens/key.h"

namespace qelt {

// The friends ticked in the picker: uid to name.
struct PickedFriends {
    std::map<std::int64_t, std::string> users;
};

// A row of the mailbox that a reader shows, and how many rows there were when it opened; rows count from 1.
struct MailPlace {
    std::size_t index = 0;
    std::size_t count = 0;
    std::int64_t mail = 0;  // the mail's id, for the mail reader
};

// A link that waits for the player to choose who gets it.
struct PendingShare {
    int type = 0;
    std::string number;  // the link's text
};

enum class ChatPage { Default = 1, Share = 2, Alliance = 3, World = 4 };

struct ChatArgs {
    ChatPage page = ChatPage::Default;
    std::optional<PendingShare> share = std::nullopt;
    // On the friends page, the private chat with this player opens over it.
    std::int64_t uid = 0;
    std::string name = {};
};

struct FriendArgs {
    std::function<void(const PickedFriends&)> onPicked = nullptr;
    std::optional<PendingShare> share = std::nullopt;
};

struct MailDraft {
    std::int64_t uid = -1;  // the addressee, or the alliance; -1: the player types or picks whom
    std::string name = {};
    std::string subject = {};
    std::string lang = "ch";   // of the mail answered; kept, never sent
    std::int64_t replyTo = 0;  // the mail that this one answers
    bool alliance = false;     // to every member of the player's alliance
};

enum class MailTab { Reports = 1, Inbox = 2, Sent = 3, Notices = 4 };

class MailView {
public:
    virtual void selectTab(MailTab tab) = 0;  // nothing when it shows that tab
    // The list of one kind of report was cleared: its row goes.
    virtual void dropReportKind(int kind) = 0;

protected:
    ~MailView() = default;
};

class ChatView {
public:
    virtual void onPushedLines(int channel, int count) = 0;  // they are in the chat table already
    virtual void forgetAllianceChannel() = 0;                // so that it is asked for when next opened
    virtual void hideCopyBubble() = 0;

protected:
    ~ChatView() = default;
};

namespace screen {
inline constexpr ScreenKey<ChatArgs> chat{"chat"};
inline constexpr ScreenKey<FriendArgs> Friend{"Friend"};      // the friend picker
inline constexpr ScreenKey<> gameIntroduce{"gameIntroduce"};  // the announcements
inline constexpr ScreenKey<MailTab> mail{"mail"};
inline constexpr ScreenKey<MailPlace> mailReceive{"mailReceive"};
inline constexpr ScreenKey<MailDraft> mailWrite{"mailWrite"};
inline constexpr ScreenKey<MailPlace> notice{"notice"};
}  // namespace screen

}  // namespace qelt
