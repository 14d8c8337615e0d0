// The keys of the chat and mail screens, and what lower layers ask of the chat.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/screens/key.h"

namespace qelt {

struct MailPlace;
struct PickedFriends;

// A link that waits for the player to choose who gets it.
struct PendingShare {
    int type = 0;
    std::string number;  // the link's text
};

enum class ChatPage { Default = 1, Share = 2, Alliance = 3, World = 4 };

struct ChatArgs {
    ChatPage page = ChatPage::Default;
    std::optional<PendingShare> share = std::nullopt;
};

struct FriendArgs {
    std::function<void(const PickedFriends&)> onPicked = nullptr;
    std::optional<PendingShare> share = std::nullopt;
};

struct MailDraft {
    static constexpr int kAlliance = 1;

    std::int64_t uid = 0;  // the addressee, or with `kAlliance` the alliance
    std::string name = {};
    std::string subject = {};
    int type = 0;  // `kAlliance`: to every member of an alliance
};

enum class MailTab { Reports = 1, Inbox = 2, Sent = 3, Notices = 4 };

class MailView {
public:
    virtual void selectTab(MailTab tab) = 0;  // nothing when it shows that tab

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
