// The chat login and the chat lines. Lines go into the local table `client_chat`, from which the screens read them.
#pragma once

#include "native/message.h"
#include "native/reply.h"
#include "protocol/social.h"
#include "state/chat_codes.h"

namespace qelt {

struct ChatLines {
    Code code;
    ChatChannel kind{};
    int count = 0;
    ChatAction action{};
    Id target = 0;
};

inline constexpr Reply<Code> Qmb_CHAT_LOGIN{kChatLogin.reply()};
inline constexpr Reply<ChatLines> Qmb_CHAT_GETMESSAGE{kPeekChat.reply()};
inline constexpr Reply<> Qmb_CHAT_SENDOK{kSendLine.reply()};

// Posts the login, which carries the login key: never log it.
void chat_login();
// The request for the lines before the oldest stored one.
Message onPeakChatMessage(ChatChannel kind, Id target = 0);
Message sendLineRequest(ChatChannel kind, Id target, std::string_view text);

void chat_addEventListener();

}  // namespace qelt
