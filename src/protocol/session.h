// The requests that round off a login: the clock's reference and the player's language.
#pragma once

#include "protocol/declared.h"

namespace qelt {

// `reference` is the client's clock in milliseconds, within a period, so that the answer tells the ping.
struct LoginFinish {
    Long action = 0;
    Long reference = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.reference); }
};
inline constexpr RequestId<LoginFinish> kLoginFinish{0x101};

// The game's language, the phone's country, and the language that chat lines are translated into.
struct SetLanguage {
    Long lang = 0;
    Text<15> country;
    Text<15> translateInto;
    static auto fields(auto& m) { return std::tie(m.lang, m.country, m.translateInto); }
};
inline constexpr RequestId<SetLanguage> kSetLanguage{0x14d};

// The phone's token for push notifications. The server keeps no state of it and answers nothing.
struct PushToken {
    std::array<Long, 4> unused{};
    Text<255> token;
    static auto fields(auto& m) { return std::tie(m.unused, m.token); }
};
inline constexpr RequestId<PushToken> kPushToken{0x002};

// The game went to the background (0) or came back (1). Nothing answers.
struct ClientStateReport {
    Long state = 0;
    static auto fields(auto& m) { return std::tie(m.state); }
};
inline constexpr RequestId<ClientStateReport> kClientState{0x169};

}  // namespace qelt
