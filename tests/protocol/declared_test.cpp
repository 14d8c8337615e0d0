#include <gmock/gmock.h>

#include "engine/base/diagnostics.h"
#include "native/wire.h"
#include "protocol/alliance_membership.h"
#include "protocol/city.h"
#include "protocol/construction.h"
#include "protocol/declared.h"
#include "protocol/pushes.h"
#include "protocol/session.h"

namespace qelt {
namespace {

enum class Colour { Red = 1, Blue = 7 };

struct Slot {
    Id item = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count); }
    friend bool operator==(const Slot&, const Slot&) = default;
};

// One of every kind that a declaration may hold.
struct Everything {
    Colour colour{};
    int small = 0;
    Text<6> name;
    SuperLong mail{};
    Slot first;
    std::array<Count, 3> amounts{};
    std::vector<Slot> slots;
    std::vector<Id> ids;
    static auto fields(auto& m) {
        return std::tie(m.colour, m.small, m.name, m.mail, m.first, m.amounts, m.slots, m.ids);
    }
    friend bool operator==(const Everything&, const Everything&) = default;
};
inline constexpr RequestId<Everything> kEverything{0x321};

// Through the wire and back, as the stand-in gets it: the uid first, then the fields.
Message overTheWire(const Message& sent) {
    FrameReader reader;
    reader.feed(encodeFrame(sent));
    Message received = *reader.next();
    received.getLong();
    return received;
}

TEST(Declared, WritesEachKindAsTheHandWrittenMessageDidAndReadsItBack) {
    const Everything sent{.colour = Colour::Blue,
                          .small = -3,
                          .name = "狼群ab狼群ab",  // cut after its sixth character
                          .mail = {Long(1) << 60},
                          .first = {501, 2},
                          .amounts = {10, 20, 30},
                          .slots = {{7, 1}, {8, 5}},
                          .ids = {}};
    const Message encoded = encode(kEverything, 42, sent);
    EXPECT_EQ(encoded, Message(0x321, 42, 7, -3, FixedText{"狼群ab狼群ab", 6}, SuperLong{Long(1) << 60}, 501, 2, 10, 20,
                               30, 2, 7, 1, 8, 5, 0));

    Message received = overTheWire(encoded);
    Everything expected = sent;
    expected.name = "狼群ab狼群";
    EXPECT_EQ(decode<Everything>(received), expected);
    EXPECT_TRUE(received.atEnd());
}

TEST(Declared, RefusesWhatDisagreesWithTheDeclaration) {
    const std::map<std::string, Message> faults{
        {"ends early", Message(0x321, 42, 7, -3)},
        {"text of another width", Message(0x321, 42, 7, -3, FixedText{"a", 15})},
        {"long where a text is", Message(0x321, 42, 7, -3, 5)},
        {"enum out of range", Message(0x321, 42, Long(1) << 40)},
        {"count past the end", Message(0x321, 42, 7, -3, FixedText{"a", 6}, SuperLong{1}, 1, 2, 3, 4, 5, 9, 1)},
    };
    for (const auto& [name, message] : faults) {
        Message received = overTheWire(message);
        EXPECT_THROW(decode<Everything>(received), Error) << name;
    }
}

TEST(Declared, RequestsKeepTheirBytes) {
    const std::map<std::string, std::pair<Message, Message>> requests{
        {"building action",
         {encode(kBuildingAction, 9, {BuildingActionCode::Upgrade, 12, 1001}), Message(0x103, 9, 21, 12, 1001)}},
        {"queue action",
         {encode(kQueueAction, 9, {QueueActionCode::UseItem, 20101, queue::Research}), Message(0x104, 9, 1, 20101, 2)}},
        {"no fields", {encode(kTecInfo, 9, {}), Message(0x007, 9)}},
    };
    for (const auto& [name, pair] : requests) {
        EXPECT_EQ(pair.first, pair.second) << name;
    }
}

// A reply's struct follows its code; a push's, the uid.
TEST(Declared, RepliesAndPushesKeepTheirBytes) {
    Message renamed(kCityName.reply(), Code{});
    declared::write(renamed, Renamed{"Haven", 4, {1014, 2}, 990});
    Message members(kUnionMembers.reply(), Code{});
    declared::write(members, MembersListed{"NCR", 3, {{.uid = 7, .name = "Wren", .ulevel = 3}}});
    const std::map<std::string, std::pair<Message, Message>> answers{
        {"reply", {renamed, Message(0x110c, 0, FixedText{"Haven", 15}, 4, 1014, 2, 990)}},
        {"push", {encode(kTimedTaskPush, 9, {7, 86'400, 2}), Message(0x1000003b, 9, 7, 86'400, 2)}},
        {"push with rows",
         {encode(kItemsPush, 9, {0, {{1014, -1, 3}, {2041, 5, 5}}}),
          Message(0x10000014, 9, 0, 2, 1014, -1, 3, 2041, 5, 5)}},
        // A rally's newly opened place: an empty member of 39 fields follows the leader and the place.
        {"push with a record in it",
         {encode(kWarSlotPush, 9, {3001, 4, {}}),
          Message(0x1000000b, 9, 3001, 4, 0, FixedText{"", 15}, 0, 0, 0, FixedText{"", 15}).addZeros(33)}},
        {"push with a list of texts",
         {encode(kContinuousPush, 9, {100, 700, 2, {"7^0^50", "7^0^80"}}),
          Message(0x10000022, 9, 100, 700, 2, 2, FixedText{"7^0^50", 128}, FixedText{"7^0^80", 128})}},
        // The job's record, then three fields that the push leaves unused, then the power.
        {"push of a job",
         {encode(kQueuePush, 9, {QueueReason::Finished, {queue::Research, 10, 70, 5, 0, 1, 2}, {}, 880}),
          Message(0x10000001, 9, 1, 2, 10, 70, 5, 0, 1, 2, 0, 0, 0, 880)}},
        {"reply with records in rows",
         {members, Message(0x1012, 0, FixedText{"NCR", 3}, 3, 1, 7, 0, 0, FixedText{"Wren", 15}, 0, 0, 0, 0, 0, 3, 0, 0,
                           0, 0, 0, 0)}},
    };
    for (const auto& [name, pair] : answers) {
        EXPECT_EQ(pair.first, pair.second) << name;
    }

    // An item id that no config row could have is refused, as the hand-written readers refused it.
    // (`overTheWire` takes the first long, here the code.)
    Message tooWide = overTheWire(Message(0x110c, 0, FixedText{"Haven", 15}, 4, Long(1) << 40, 2, 990));
    EXPECT_THROW(decode<Renamed>(tooWide), Error);
}

template <class Id>
constexpr bool bindsAReply(Id request) {
    return requires {
        request.reply();
    };
}

// A reply that is its code alone holds nothing after the code, and a request that nobody answers has no reply to bind.
TEST(Declared, ARequestSaysWhetherItsReplyIsItsCodeAloneOrNothing) {
    Message dropped(kRemoveProtection.reply(), Code{});
    declared::write(dropped, CodeOnly{});
    EXPECT_EQ(dropped, Message(0x1126, 0));
    static_assert(bindsAReply(kRemoveProtection) && bindsAReply(kUnlockLand));
    static_assert(!bindsAReply(kClientState) && !bindsAReply(kErrorReport));
}

}  // namespace
}  // namespace qelt
