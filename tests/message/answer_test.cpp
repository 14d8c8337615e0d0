#include <gmock/gmock.h>

#include "engine/base/diagnostics.h"
#include "message/answer.h"
#include "native/wire.h"

namespace qelt {
namespace {

struct Pair {
    Id item = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count); }
};

// A reply as the reader gets it: its uid taken, the code next.
template <class... Fields>
Message reply(Fields... fields) {
    FrameReader reader;
    reader.feed(encodeFrame(Message(0x1999, 0, fields...)));
    Message received = *reader.next();
    received.getLong();
    return received;
}

TEST(Answer, ReadsTheRecordOnlyAfterAnOkCodeUnlessItComesWhateverTheCode) {
    Message ok = reply(0, 7, 3);
    const Answer<Pair> read = readAnswer<Pair>(ok);
    EXPECT_TRUE(read.code.ok() && read.item == 7 && read.count == 3 && ok.atEnd());

    // A refusal is its code alone: nothing more is read, and the record keeps its defaults.
    Message refused = reply(5);
    const Answer<Pair> none = readAnswer<Pair>(refused);
    EXPECT_EQ((std::vector<Long>{none.code, none.item, none.count}), (std::vector<Long>{5, 0, 0}));

    Message whole = reply(5, 7, 3);
    const Answer<Pair> both = readWholeAnswer<Pair>(whole);
    EXPECT_EQ((std::vector<Long>{both.code, both.item, both.count}), (std::vector<Long>{5, 7, 3}));
    Message cut = reply(5, 7);
    EXPECT_THROW(readWholeAnswer<Pair>(cut), Error);
}

}  // namespace
}  // namespace qelt
