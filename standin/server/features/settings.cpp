// What the settings send: the push switches, kept for the next login, gift codes, and the notice of a binding, which
// earns its reward once.
#include "protocol/events.h"
#include "protocol/personal.h"
#include "protocol/social.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Registers three handlers for what the settings send, each working on the player's own saved
// state. The push switches go into a saved number and get no answer here. A gift code and a
// binding are checked first, then recorded, answered and rewarded in that order, so a refused
// order leaves no record and a repeated one earns nothing more.
constexpr Long kGiftCodeDrop = 22;
constexpr Code kUnknownCode = 470, kCodeUsed = 471;

struct GiftCode {
    const char* code;
    std::vector<Gift> gifts;
};

// One code for everyone, good once for each player.
const GiftCode kGiftCodes[]{
    {"WELCOME1", {{GiftKind::Gold, 0, 200}, {GiftKind::Item, 1009, 2}}},
};

constexpr Long kMailBinding = 1, kSocialBinding = 2;
constexpr Long kBindingDrop = 0;
const std::vector<Gift> kBindingReward{{GiftKind::Item, 3111, 1}};

constexpr SavedTable kUsedCodes{"usedGiftCodes", [] { return NetTable::plain({"code"}); }};

void setPushSwitches(Request& r, const PushSwitches& a) {
    // Only the lowest four bits are kept, so a mask of 19 is stored as 3.
    r.player.number("pushSwitches") = a.mask & 15;
}

void takeGiftCode(Request& r, const GiftCodeOrder& a) {
    const std::string& code = a.code;
    const GiftCodeOrder answer{.code = code};
    // Attached before the checks, so that a refusal names the code too.
    r.onRefusalAdd(answer);
    const GiftCode* known = nullptr;
    for (const GiftCode& each : kGiftCodes) {
        if (code == each.code) known = &each;
    }
    require(known != nullptr, kUnknownCode);
    // The place in the array, from 1, is what the player's table remembers, so moving the entries
    // would change which codes count as used.
    const Long number = Long(known - kGiftCodes) + 1;
    require(!r.player.table(kUsedCodes).findRow("code", number), kCodeUsed);
    r.player.table(kUsedCodes).upsert("code", number);
    r.ok(answer);
    r.player.grant(known->gifts, kGiftCodeDrop);
}

void accountBound(Request& r, const AccountBound& a) {
    const Long kind = a.kind;
    require(kind == kMailBinding || kind == kSocialBinding);
    const char* flag = kind == kMailBinding ? "nIsEmailBinded" : "nIsFacebookBinded";
    // Must be read before the flag is set below, or the first binding would already look rewarded.
    const bool rewarded = r.player.mygifts[flag] != 0;
    r.player.mygifts.set(flag, 1);
    r.ok(AccountBound{kind});
    if (!rewarded) r.player.grant(kBindingReward, kBindingDrop);
}

}  // namespace

void settings(Server& server) {
    server.on(kAccountBound, accountBound);
    server.on(kPushSwitches, setPushSwitches);
    server.on(kUseGiftCode, takeGiftCode);
}

}  // namespace qelt::server
