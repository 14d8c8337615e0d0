// The requests of a session: the login, its rounding off with the clock's reference and the player's language, and
// the client's reports.
#pragma once

#include "protocol/declared.h"

namespace qelt {

// What a login and the creation of a player begin with. They come before the player has a uid, so under 0.
struct AccountKey {
    Long unused = 0;
    Long partner = 0;
    Text<64> account;  // the account's number, in decimal
    Long serverid = 0;
    Text<32> gameKey;
    static auto fields(auto& m) { return std::tie(m.unused, m.partner, m.account, m.serverid, m.gameKey); }
};

struct GameLogin {
    AccountKey key;
    Long apkVersion = 0;
    Long version = 0;
    Long platform = 0;
    std::array<Long, 7> unused{};
    static auto fields(auto& m) { return std::tie(m.key, m.apkVersion, m.version, m.platform, m.unused); }
};
inline constexpr RequestId<GameLogin> kGameLogin{0x52};

// Answered with the new player's uid, or the one that the account has already on that server.
struct CreatePlayer {
    AccountKey key;
    Text<15> account;
    Long unused = 1010;
    static auto fields(auto& m) { return std::tie(m.key, m.account, m.unused); }
};
inline constexpr RequestId<CreatePlayer> kCreatePlayer{0x01};

// The player's tables, after the login.
inline constexpr RequestId<NoFields> kLoginData{0x51};

// `reference` is the client's clock in milliseconds, within a period, so that the answer tells the ping.
struct LoginFinish {
    Long action = 0;
    Long reference = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.reference); }
};
// The answer, in two parts: the clock follows only for the action 0 with a keep-alive interval.
struct LoginFinished {
    struct Head {
        Long action = 0;
        Long reference = 0;
        Seconds keepAlive = 0;
        static auto fields(auto& m) { return std::tie(m.action, m.reference, m.keepAlive); }
    };
    struct Clock {
        Long zone = 0;
        Seconds now = 0;
        Seconds dayStart = 0;
        Long mustRestart = 0;  // 1: the client must start again
        Millis millis = 0;
        static auto fields(auto& m) { return std::tie(m.zone, m.now, m.dayStart, m.mustRestart, m.millis); }
    };

    Head head;
    Clock clock;
    static auto fields(auto& m) { return std::tie(m.head, m.clock); }
};
inline constexpr RequestId<LoginFinish, LoginFinished> kLoginFinish{0x101};

// The game's language, the phone's country, and the language that chat lines are translated into.
struct SetLanguage {
    Long lang = 0;
    Text<15> country;
    Text<15> translateInto;
    static auto fields(auto& m) { return std::tie(m.lang, m.country, m.translateInto); }
};
inline constexpr RequestId<SetLanguage, NoReply> kSetLanguage{0x14d};

// The phone's token for push notifications. The server keeps no state of it and answers nothing.
struct PushToken {
    std::array<Long, 4> unused{};
    Text<255> token;
    static auto fields(auto& m) { return std::tie(m.unused, m.token); }
};
inline constexpr RequestId<PushToken, NoReply> kPushToken{0x002};

// The game went to the background (0) or came back (1). Nothing answers.
struct ClientStateReport {
    Long state = 0;
    static auto fields(auto& m) { return std::tie(m.state); }
};
inline constexpr RequestId<ClientStateReport, NoReply> kClientState{0x169};

// An error, a diagnostic line, a crash text or the player's feedback. A client that failed to log in posts it under
// a uid of 0. Nothing answers.
struct ErrorReport {
    static constexpr int kTextWidth = 512;

    Long testAccount = 0;
    Long dbVersion = 0;
    Long version = 0;
    Long kind = 0;  // the memory setting, or the type of a feedback
    Long platform = 0;
    Long detail1 = 0;
    Long detail2 = 0;
    bool isFeedback = false;
    Text<kTextWidth> text;
    static auto fields(auto& m) {
        return std::tie(m.testAccount, m.dbVersion, m.version, m.kind, m.platform, m.detail1, m.detail2, m.isFeedback,
                        m.text);
    }
};
inline constexpr RequestId<ErrorReport, NoReply> kErrorReport{0x168};

}  // namespace qelt
