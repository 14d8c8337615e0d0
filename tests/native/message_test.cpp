#include <gmock/gmock.h>

#include <random>

#include "native/database.h"
#include "native/wire.h"
#include "tests/support/complaints.h"
#include "tests/support/kill.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

TEST(Wire, CarriesEveryKindOfFieldInPiecesOfAnySize) {
    const Message first(0x10c, -999, SuperLong{Long(1) << 62}, FixedText{"铁, 狼", 15});
    const Message second(0x10000001);
    FrameReader reader;
    std::vector<Message> read;
    for (const char byte : encodeFrame(first) + encodeFrame(second, 1)) {
        reader.feed({&byte, 1});
        if (auto message = reader.next()) read.push_back(*message);
    }
    EXPECT_THAT(read, testing::ElementsAre(first, second));
    EXPECT_EQ(reader.session(), 1u);
}

TEST(Wire, RefusesBrokenFrames) {
    const std::string sound = encodeFrame(Message(1, FixedText{"abc", 3}));
    const std::map<std::string, std::pair<std::size_t, char>> faults{{"too large", {0, '\x7f'}},
                                                                     {"too short for an id", {3, 2}},
                                                                     {"unknown kind", {12, 99}},
                                                                     {"text wider than its width", {16, 2}},
                                                                     {"text past the end", {20, 9}}};
    for (const auto& [name, change] : faults) {
        std::string frame = sound;
        frame[change.first] = change.second;
        FrameReader reader;
        reader.feed(frame);
        EXPECT_THROW(reader.next(), Error) << name;
    }
}

// Under the sanitizers this shows that no stream, however spoilt, is read past its bytes.
TEST(Wire, AnySpoiltStreamIsReadOrRefusedWithinItsBytes) {
    const std::string sound = encodeFrame(Message(0x10c, -999, SuperLong{7}, FixedText{"铁, 狼", 15}, 3));
    std::mt19937 random(12);
    for (int round = 0; round < 3000; ++round) {
        std::string stream = sound + sound;
        const auto flips = random() % 6;
        for (std::uint32_t flip = 0; flip < flips; ++flip) stream[random() % stream.size()] = char(random());
        stream.resize(random() % (stream.size() + 1));
        FrameReader reader;
        int read = 0;
        try {
            for (std::size_t at = 0; at < stream.size();) {
                const std::size_t piece = std::min<std::size_t>(random() % 9 + 1, stream.size() - at);
                reader.feed(std::string_view(stream).substr(at, piece));
                at += piece;
                while (reader.next()) ++read;
            }
        } catch (const Error&) {
        }
        EXPECT_LE(read, 2) << round;
    }
}

TEST(Message, AReaderThatDisagreesWithTheWriterThrows) {
    EXPECT_THROW(Message(1).getLong(), Error);
    EXPECT_THROW(Message(1, 5).getSuperLong(), Error);
    EXPECT_THROW(Message(1, FixedText{"a", 15}).getString(31), Error);
    EXPECT_THROW(Message(1, FixedText{"a", 15}).getString(-7), Error);
    EXPECT_THROW(Message(1, Long(1) << 40).getInt(), Error);
}

TEST(Message, TextsAreCutBetweenCharacters) {
    EXPECT_EQ(Message(1, FixedText{"a城市", 6}).getString(6), "a城");
    NetTable table = NetTable::plain({textCol("name", 5)});
    EXPECT_EQ(table.append().set("name", "城市").text("name"), "城");
}

TEST(Message, CountsAreNotTrustedAndRowsComeWholeOrNotAtAll) {
    NetTable table = NetTable::plain({"id", "count"}, {"own"});
    Message(1, 1, 10).getData(1, table);
    Message(1).getData(-3, table);
    EXPECT_THROW(Message(1, 2, 20).getData(2'000'000'000, table), Error);
    EXPECT_THROW(Message(1, 2, 20, 3).getData(2, table), Error);
    EXPECT_THROW(Message(1, 2'000'000'000, 1).getCount(), Error);
    Message(1, 2, 20).getData(1, table);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.sum("count"), 30);
    EXPECT_EQ(table.sum("own"), 0);
}

TEST(NetTable, AMissingRowOrColumnReadsEmptyWithADiagnostic) {
    NetTable table = NetTable::plain({"id"});
    table.upsert("id", 4);
    table.upsert("id", 4);
    table.addCol("id");
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.findRow("id", 5)["id"], 0);
    test::Complaints complaints;
    EXPECT_EQ(table.getLong(2, "id"), 0);
    EXPECT_EQ(table.getLong(1, "other"), 0);
    EXPECT_EQ(complaints.diagnostics.size(), 2u);
}

TEST(Database, StoresRowsUnderKeywordNamesAndReplacesOnlyWhenAsked) {
    Database db;
    db.createInMemory();
    db.runScript(R"(create table t ("order" integer primary key, "group" text))");
    NetTable rows = NetTable::plain({"order", textCol("group", 63), "unstored"});
    rows.append().set("order", 1).set("group", "'); drop table t; --");
    db.sql_nettable(rows, "t");
    rows.set("group", "12");
    db.sql_nettable(rows, "t");
    EXPECT_EQ(db.sql_fetch_one_cell(R"(select "group" from t)"), "'); drop table t; --");
    db.sql_nettable(rows, "t", true);
    EXPECT_EQ(db.sql_fetch_rows("select * from t")["group"], 12);
    EXPECT_EQ(db.sql_fetch_one_cell(R"(select 1 from t where "order" = ?)", {2}), std::nullopt);
    EXPECT_FALSE(db.create("/no/such/file.db"));
}

TEST(Database, FetchesTextsAsTheyCameWithNullAsEmpty) {
    Database db;
    db.createInMemory();
    db.runScript(
        "create table t (id integer, name text, share real); insert into t values (7, 'seven', 0.5), "
        "(8, null, null), (9, 'nine', 2)");
    const SqlTexts rows = db.sql_fetch_texts("select * from t where id >= ? order by id", {8});
    EXPECT_EQ(rows.names, (std::vector<std::string>{"id", "name", "share"}));
    EXPECT_EQ(rows.cells, (std::vector<std::string>{"8", "", "", "9", "nine", "2.0"}));
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.at(1, rows.columnOf("name")), "nine");
    EXPECT_EQ(rows.columnOf("other"), -1);
    EXPECT_EQ(db.sql_fetch_texts("select * from t where id > 9").rowCount(), 0);
}

TEST(Database, AKillDuringAWriteKeepsEveryRowOrNone) {
    const test::TempFolder home;
    const Path file = home / "data.db";
    const auto count = [&] {
        Database db;
        EXPECT_TRUE(db.create(file));
        EXPECT_EQ(db.sql_fetch_one_cell("pragma integrity_check"), "ok");
        return db.fetchLong("select count(*) from client_chat_history").value_or(-1);
    };
    {
        Database db;
        db.createInMemory();
        db.runScript("create table client_chat_history (id integer primary key, text text)");
        db.sql_query("insert into client_chat_history (text) values ('kept')");
        db.sql_query("vacuum into ?", {file.string()});
    }
    const auto addMany = [&] {
        Database db;
        db.create(file);
        db.transaction([&] {
            for (int i = 0; i < 500; ++i) {
                db.sql_query("insert into client_chat_history (text) values (?)", {std::string(100, 'x')});
            }
        });
    };
    for (const std::uint64_t bytes : {0, 512, 4096, 8192, 30'000, 1 << 30}) {
        const auto ending = test::runKilledAt(bytes, addMany);
        ASSERT_EQ(ending, bytes < (1 << 30) ? test::Ending::Killed : test::Ending::Finished) << bytes;
        EXPECT_EQ(count(), ending == test::Ending::Killed ? 1 : 501) << "killed at " << bytes;
    }
}

}  // namespace
}  // namespace qelt
