// The requests of events and rewards: prisoners, proficiency, the Christmas tree, codes, newbie tasks, lucky gold.
#pragma once

#include "protocol/declared.h"
#include "protocol/economy.h"

namespace qelt {

enum class PrisonAction { Whip = 1, Shock = 2, Release = 8, Execute = 9 };
enum class TreeAction { Info = 0, Donate = 1 };
enum class AvatarAction { Query = 0, Apply = 1, UseItem = 9 };

// For requests that carry one number the server never reads.
struct Unused {
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.unused); }
};

// The prison

// A captured hero, with its owner.
// The hero's owner (`player…`: their uid, alliance flag, name, avatar, level and cell), then the hero (`hero…`: its
// hid, kind, level and state in the prison).
struct PrisonerRecord {
    Id playerUid = 0;
    Text<3> unionFlag;
    Name playername;
    Id playerico = 0;
    Long playerlevel = 0;
    Id playerpos = 0;
    std::array<Long, 4> reserved{};
    Id herohid = 0;
    Id heroid = 0;
    Long herolevel = 0;
    Long heroprisonState = 0;
    Seconds executestart = 0, executeTime = 0, releaseTime = 0;
    Seconds actionCD = 0, freezeCD = 0;  // until these no action, and no punishment
    std::array<Long, 4> reservedAfter{};
    static auto fields(auto& m) {
        return std::tie(m.playerUid, m.unionFlag, m.playername, m.playerico, m.playerlevel, m.playerpos, m.reserved,
                        m.herohid, m.heroid, m.herolevel, m.heroprisonState, m.executestart, m.executeTime,
                        m.releaseTime, m.actionCD, m.freezeCD, m.reservedAfter);
    }
};
struct PrisonerRows {
    std::vector<PrisonerRecord> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<Unused, PrisonerRows> kPrisonerList{0x036};

struct PrisonOrder {
    PrisonAction action{};
    Id owner = 0;
    Id hid = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.owner, m.hid); }
};
struct PrisonActionDone {
    PrisonAction action{};
    Id playerUid = 0;  // the hero's owner
    Id hid = 0;
    Seconds actionCD = 0, freezeCD = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.playerUid, m.hid, m.actionCD, m.freezeCD); }
};
inline constexpr RequestId<PrisonOrder, PrisonActionDone> kPrisonAction{0x10e};

// The slot to open: one more than those open.
struct OpenPrisonSlot {
    Long slot = 0;
    static auto fields(auto& m) { return std::tie(m.slot); }
};
inline constexpr RequestId<OpenPrisonSlot, SlotOpened> kOpenPrisonSlot{0x13b};

// Soldiers' proficiency

// A line's level and points, what it gives now and at the next level, and the points that it needs for that.
struct SoldierTech {
    Long level = 0;
    Count point = 0;
    Long attack = 0, hp = 0;
    Count needpoint = 0;
    Long nextattack = 0, nexthp = 0;
    static auto fields(auto& m) {
        return std::tie(m.level, m.point, m.attack, m.hp, m.needpoint, m.nextattack, m.nexthp);
    }
};
struct SoldierTechRows {
    std::vector<SoldierTech> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<NoFields, SoldierTechRows> kSoldierTech{0x05d};

// Lines count from 0.
struct PromoteSoldierTech {
    Long line = 0;
    static auto fields(auto& m) { return std::tie(m.line); }
};
struct SoldierTechPromoted {
    int line = 0;
    SoldierTech tech;
    static auto fields(auto& m) { return std::tie(m.line, m.tech); }
};
inline constexpr RequestId<PromoteSoldierTech, SoldierTechPromoted> kPromoteSoldierTech{0x150};

// Seasons and rewards

struct XmasTreeOrder {
    TreeAction action{};
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.unused); }
};
// The alliance's tree: the season, the candy canes the player holds, its level and its points toward the next.
struct XmasTreeState {
    TreeAction action{};
    Long reserved = 0;
    Seconds start = 0, end = 0;
    HeldItem donated;
    Long nowlevel = 0;
    Count nowjifen = 0;
    static auto fields(auto& m) {
        return std::tie(m.action, m.reserved, m.start, m.end, m.donated, m.nowlevel, m.nowjifen);
    }
};
inline constexpr RequestId<XmasTreeOrder, XmasTreeState> kXmasTree{0x120};

struct GiftCodeOrder {
    Text<8> code;
    std::array<Long, 2> unused{};
    static auto fields(auto& m) { return std::tie(m.code, m.unused); }
};
inline constexpr RequestId<GiftCodeOrder, GiftCodeOrder> kUseGiftCode{0x123};  // answered as it was asked, refused too

struct ItemExchange {
    Id recipe = 0;
    static auto fields(auto& m) { return std::tie(m.recipe); }
};
// What was made, then its four materials, each with how many are held now.
struct ItemExchanged {
    Id recipe = 0;
    std::array<HeldItem, 5> items{};
    static auto fields(auto& m) { return std::tie(m.recipe, m.items); }
};
inline constexpr RequestId<ItemExchange, ItemExchanged> kItemExchange{0x14a};

struct SetAvatar {
    AvatarAction action{};
    Id skin = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.skin); }
};
// The skin shown now (0 for none) and its time, and the item that wearing it took.
struct AvatarShown {
    AvatarAction action{};
    Id skin = 0;
    Seconds start = 0, end = 0;
    HeldItem item;
    static auto fields(auto& m) { return std::tie(m.action, m.skin, m.start, m.end, m.item); }
};
inline constexpr RequestId<SetAvatar, AvatarShown> kSetAvatar{0x17c};

inline constexpr RequestId<NoFields, CodeOnly> kNewbieBonus{0x173};

// Invitation codes

// A code of the player's own to hand out, and whether it was used.
struct OwnInvitation {
    Text<6> ma;  // the code
    Long used = 0;
    Long reserved = 0;
    static auto fields(auto& m) { return std::tie(m.ma, m.used, m.reserved); }
};
// The invitation points, those up to which the rewards are taken, and the player's codes.
struct Invitations {
    Count nowji = 0;
    Count haveji = 0;
    std::array<Long, 2> reserved{};
    std::vector<OwnInvitation> info;
    static auto fields(auto& m) { return std::tie(m.nowji, m.haveji, m.reserved, m.info); }
};
inline constexpr RequestId<NoFields, Invitations> kInvitationInfo{0x054};
inline constexpr RequestId<NoFields, Invitations> kInvitationBonus{0x175};

// The page below the event of that id; from the newest at 0.
struct InviteeEventsPage {
    Id cursor = 0;
    static auto fields(auto& m) { return std::tie(m.cursor); }
};
struct InviteeEvent {
    Id id = 0;
    Seconds time = 0;
    Id playerid = 0;
    Name playername;
    Long event = 0;
    Count jifen = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.time, m.playerid, m.playername, m.event, m.jifen); }
};
// The cursor of the next page, 0 after the last.
struct InviteeEventRows {
    Id cursor = 0;
    std::vector<InviteeEvent> rows;
    static auto fields(auto& m) { return std::tie(m.cursor, m.rows); }
};
inline constexpr RequestId<InviteeEventsPage, InviteeEventRows> kInviteeEvents{0x055};

struct UseInvitation {
    Text<6> code;
    static auto fields(auto& m) { return std::tie(m.code); }
};
inline constexpr RequestId<UseInvitation, OwnInvitation> kUseInvitation{0x174};

// Lucky gold

struct LuckyGoldGrabOrder {
    Long index = 0;
    static auto fields(auto& m) { return std::tie(m.index); }
};
// The packets left and the next one, how the grab went (`CandyOutcome`) and the gold it won, the gold held, and the
// offer it may have turned up, with its terms and its end; then the packet grabbed.
struct LuckyGoldGrabbed {
    Count packetsLeft = 0;
    Long nextPacket = 0;
    Long outcome = 0;
    Count won = 0;
    Count gold = 0;
    Id offer = 0;
    std::array<Long, 2> terms{};
    Seconds offerEnd = 0;
    Id packet = 0;
    static auto fields(auto& m) {
        return std::tie(m.packetsLeft, m.nextPacket, m.outcome, m.won, m.gold, m.offer, m.terms, m.offerEnd, m.packet);
    }
};
inline constexpr RequestId<LuckyGoldGrabOrder, LuckyGoldGrabbed> kLuckyGoldGrab{0x17b};

struct LuckyGoldDetailOrder {
    Id packet = 0;
    static auto fields(auto& m) { return std::tie(m.packet); }
};
// The packet and who won what from it.
struct LuckyGoldWinners {
    struct Winner {
        Name name;
        Count count = 0;
        static auto fields(auto& m) { return std::tie(m.name, m.count); }
    };

    Id packet = 0;
    std::vector<Winner> winners;
    static auto fields(auto& m) { return std::tie(m.packet, m.winners); }
};
inline constexpr RequestId<LuckyGoldDetailOrder, LuckyGoldWinners> kLuckyGoldDetail{0x05b};

}  // namespace qelt
