/*
 * Checks what happens to numbers and texts on their way from framed bytes through typed messages
 * into tables in memory and an SQLite database. Frames are fed to a reader in pieces and come out
 * as messages, whose fields are then read in the order they were written, either one by one or as
 * whole table rows. The tests look mostly at the edges: input that breaks the format, numbers too
 * large for the type that receives them, texts longer than their width, missing rows or columns,
 * and a process killed in the middle of a write.
 */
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
    // The text takes 8 bytes in UTF-8 but is 4 characters long, and the Long has a bit far above
    // the low 32, so a reader that mixed up bytes with characters or halved a number would fail
    // here.
    const Message first(0x10c, -999, SuperLong{Long(1) << 62}, FixedText{"铁, 狼", 15});
    const Message second(0x10000001);
    FrameReader reader;
    std::vector<Message> read;
    // Feeding single bytes makes every position in both frames a possible break. The reader has to
    // keep what it has so far and return nothing until a frame is complete, so one byte can finish
    // at most one message and a single call of next() is enough.
    for (const char byte : encodeFrame(first) + encodeFrame(second, 1)) {
        reader.feed({&byte, 1});
        if (auto message = reader.next()) read.push_back(*message);
    }
    EXPECT_THAT(read, testing::ElementsAre(first, second));
    // Only the second frame was encoded with session 1, so the reader reports the session of the
    // frame it read last.
    EXPECT_EQ(reader.session(), 1u);
}

TEST(Wire, RefusesBrokenFrames) {
    const std::string sound = encodeFrame(Message(1, FixedText{"abc", 3}));
    // Each fault names the offset of one byte and its new value. The text is "abc": a 2 at byte 16
    // makes its width smaller than its three letters, and a 9 at byte 20 claims more text than the
    // frame has left.
    const std::map<std::string, std::pair<std::size_t, char>> faults{{"too large", {0, '\x7f'}},
                                                                     {"too short for an id", {3, 2}},
                                                                     {"unknown kind", {12, 99}},
                                                                     {"text wider than its width", {16, 2}},
                                                                     {"text past the end", {20, 9}}};
    for (const auto& [name, change] : faults) {
        std::string frame = sound;
        frame[change.first] = change.second;
        // A new reader for each fault keeps the leftovers of one refused frame from spoiling the
        // next check. Feeding only stores the bytes; the refusal has to come from next().
        FrameReader reader;
        reader.feed(frame);
        EXPECT_THROW(reader.next(), Error) << name;
    }
}

// Under the sanitizers this shows that no stream, however spoilt, is read past its bytes.
TEST(Wire, AnySpoiltStreamIsReadOrRefusedWithinItsBytes) {
    const std::string sound = encodeFrame(Message(0x10c, -999, SuperLong{7}, FixedText{"铁, 狼", 15}, 3));
    // The fixed seed repeats the same streams on each run, so the round number printed with a
    // failure is enough to find it again.
    std::mt19937 random(12);
    for (int round = 0; round < 3000; ++round) {
        std::string stream = sound + sound;
        // Between 0 and 5 bytes are overwritten, so some rounds keep both frames intact and the
        // path that reads successfully is exercised too.
        const auto flips = random() % 6;
        for (std::uint32_t flip = 0; flip < flips; ++flip) stream[random() % stream.size()] = char(random());
        // The remainder is taken of size + 1, so the stream may be cut to nothing or keep its full
        // length.
        stream.resize(random() % (stream.size() + 1));
        FrameReader reader;
        int read = 0;
        // An Error ends the round as an accepted outcome. Any other exception escapes the catch
        // and fails the test.
        try {
            for (std::size_t at = 0; at < stream.size();) {
                // Pieces are 1 to 9 bytes long, the last one shortened to what is left, so frames
                // break at changing places and one piece may finish a frame and begin another.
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

// The kind of a field and the width of a text are part of what both sides agree on: a missing
// field, an int read as a SuperLong, a text of width 15 read as 31 or as a negative width, and a
// number beyond int are all refused.
TEST(Message, AReaderThatDisagreesWithTheWriterThrows) {
    EXPECT_THROW(Message(1).getLong(), Error);
    EXPECT_THROW(Message(1, 5).getSuperLong(), Error);
    EXPECT_THROW(Message(1, FixedText{"a", 15}).getString(31), Error);
    EXPECT_THROW(Message(1, FixedText{"a", 15}).getString(-7), Error);
    EXPECT_THROW(Message(1, Long(1) << 40).getInt(), Error);
}

// Each number read into a narrower type either arrives as it was sent or stops the reader, which then has changed
// nothing; none wraps around into a number that the rules would do arithmetic on.
TEST(Message, ANumberThatItsTypeCannotHoldStopsTheReader) {
    // What counts is the underlying type's range, -128 to 127, and not the named values: 0 and 127
    // have no enumerator here and still arrive.
    enum class Small : std::int8_t { A = 1 };
    // Both limits are of type Long, so that kInt + 1 and -kInt - 2 in the table below are computed
    // without overflowing int.
    constexpr Long kInt = INT32_MAX, kWide = Long(1) << 40;
    struct Case {
        Long sent;
        bool fitsInt, fitsShort, fitsSmall, fitsUnsigned;
    };
    // The values stand on both sides of each limit: 127 and 128 for Small, kInt and kInt + 1 for
    // int. 40'000 is past short's 32'767 but fits the wider types.
    const Case cases[]{
        {0, true, true, true, true},
        {-1, true, true, true, false},
        {127, true, true, true, true},
        {128, true, true, false, true},
        {-129, true, true, false, false},
        {40'000, true, false, false, true},
        {kInt, true, false, false, true},
        {-kInt - 1, true, false, false, false},
        {kInt + 1, false, false, false, true},
        {-kInt - 2, false, false, false, false},
        {kWide, false, false, false, false},
        {INT64_MAX, false, false, false, false},
        {INT64_MIN, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Each call builds a fresh message, since a read moves on to the next field. The result is
        // true when the number arrived unchanged and false when the range error was thrown; a
        // wrapped number fails the comparison inside instead of passing as either.
        const auto reads = [&](auto read) {
            Message m(1, c.sent, 7);
            try {
                EXPECT_EQ(Long(read(m)), c.sent) << c.sent;
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("field 1 is out of range")) << c.sent;
                return false;
            }
            EXPECT_EQ(m.getLong(), 7) << c.sent;  // and the next field is where it was
            return true;
        };
        EXPECT_EQ(reads([](Message& m) { return m.getInt(); }), c.fitsInt) << c.sent;
        EXPECT_EQ(reads([](Message& m) { return m.get<short>(); }), c.fitsShort) << c.sent;
        EXPECT_EQ(reads([](Message& m) { return std::int64_t(m.get<Small>()); }), c.fitsSmall) << c.sent;
        // 2 * kInt + 1 is 4'294'967'295, the largest std::uint32_t, again computed as a Long.
        EXPECT_EQ(reads([](Message& m) { return m.get<std::uint32_t>(); }), c.fitsUnsigned && c.sent <= 2 * kInt + 1)
            << c.sent;
        Message both(1, c.sent, c.sent);  // a read of several narrows only the narrow ones
        Long wide = 0;
        int number = 0;
        if (c.fitsInt) {
            both.read(wide, number);
            EXPECT_EQ(number, c.sent);
        } else {
            // The targets are filled from left to right, so the wide one already has its number
            // when the narrow one throws.
            EXPECT_THROW(both.read(wide, number), Error) << c.sent;
            EXPECT_EQ(wide, c.sent);
        }
        // The two arguments are the lowest and highest number accepted. With the top at INT32_MAX
        // - 1, the + 1 in the lambda reaches INT32_MAX at most and cannot overflow, which is why
        // kInt itself must be refused.
        EXPECT_EQ(reads([](Message& m) { return m.get(0, int(kInt) - 1) + 1 - 1; }), c.sent >= 0 && c.sent < kInt)
            << c.sent;
    }
    // A bool has no range to leave: any number but zero reads as true.
    EXPECT_TRUE(Message(1, -9).get<bool>());
}

// A width counts characters, whatever their bytes: a name of 15 holds 15 Chinese characters as it holds 15 letters.
TEST(Message, TextsAreCutAfterTheirWidthInCharacters) {
    // Cutting by bytes would split a character. "a城市" at width 2 keeps 4 bytes, "a城", and the
    // three faces at width 2 keep 8 bytes. A width of 0 keeps nothing.
    const struct {
        std::string_view text;
        int width;
        std::string_view kept;
    } cases[] = {{"a城市", 6, "a城市"},
                 {"a城市", 2, "a城"},
                 {"城城城城城城城城城城城城城城城城", 15, "城城城城城城城城城城城城城城城"},
                 {"abcdefghijklmnopq", 15, "abcdefghijklmno"},
                 {"🙂🙂🙂", 2, "🙂🙂"},
                 {"abc", 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Message(1, FixedText{c.text, c.width}).getString(c.width), c.kept) << c.text;
        // A text column cuts by the same rule as a message, so a text is kept alike whether it
        // came over the wire or was set by hand.
        NetTable table = NetTable::plain({textCol("name", c.width)});
        EXPECT_EQ(table.append().set("name", std::string(c.text)).text("name"), c.kept) << c.text;
    }
}

TEST(Message, CountsAreNotTrustedAndRowsComeWholeOrNotAtAll) {
    // The first list names the columns filled from a message, the second those the client keeps
    // for itself. A row therefore takes two fields, and "own" stays 0.
    NetTable table = NetTable::plain({"id", "count"}, {"own"});
    Message(1, 1, 10).getData(1, table);
    // A negative count reads as no rows and does not throw.
    Message(1).getData(-3, table);
    EXPECT_THROW(Message(1, 2, 20).getData(2'000'000'000, table), Error);
    // The first row, 2 and 20, is complete, but the second has an id and no count. Even the
    // complete row must not stay behind, which the row count of 2 below confirms.
    EXPECT_THROW(Message(1, 2, 20, 3).getData(2, table), Error);
    // A count is held against what the message still contains, so a caller cannot be led to
    // reserve room for two thousand million rows.
    EXPECT_THROW(Message(1, 2'000'000'000, 1).getCount(), Error);
    Message(1, 2, 20).getData(1, table);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.sum("count"), 30);
    EXPECT_EQ(table.sum("own"), 0);
}

TEST(NetTable, AMissingRowOrColumnReadsEmptyWithADiagnostic) {
    NetTable table = NetTable::plain({"id"});
    table.upsert("id", 4);
    // The second upsert finds the row with id 4 and reuses it, so one row remains.
    table.upsert("id", 4);
    table.addCol("id");
    EXPECT_EQ(table.rowCount(), 1);
    // This read comes before the complaints are collected, so it is not part of the two counted
    // below.
    EXPECT_EQ(table.findRow("id", 5)["id"], 0);
    test::Complaints complaints;
    // Rows count from 1, so row 2 is just past the end; the next line has a valid row but an
    // unknown column.
    EXPECT_EQ(table.getLong(2, "id"), 0);
    EXPECT_EQ(table.getLong(1, "other"), 0);
    EXPECT_EQ(complaints.diagnostics.size(), 2u);
}

// Columns are found by name however they were declared: out of order, one name a prefix of another, added after rows
// exist, in a copy or a moved table.
TEST(NetTable, FindsEveryColumnByNameInEachCopy) {
    const std::vector<std::string> names{"type", "ActiveChargeTime", "a", "", "ActiveCharge", "id", "Z", "typeEx"};
    NetTable table = NetTable::plain({"mid"});
    table.append().set("mid", 7);
    for (const auto& name : names) table.addCol(name);
    // The name exists already, so no column is added: 8 names and "mid" make 9.
    table.addStreamCol(std::string("type"));
    EXPECT_EQ(table.colCount(), int(names.size()) + 1);
    const auto findsAll = [&](const NetTable& each) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int index = each.getColIndex(names[i]);
            // Indexes count from 1 and "mid" has the first, so names[i] is at i + 2. Zero means
            // that there is no such column.
            EXPECT_EQ(index, int(i) + 2) << names[i];
            if (index > 0) {
                EXPECT_EQ(each.column(index).name, names[i]);
            }
        }
        EXPECT_EQ(each.getColIndex("mid"), 1);
        for (const char* missing : {"ty", "types", "ActiveChargeTim", "c", "0"})
            EXPECT_EQ(each.getColIndex(missing), 0);
    };
    findsAll(table);
    // The copy needs its own index of names: a column added to it must be found there and stay
    // unknown to the original.
    NetTable copy = table;
    copy.addCol("b");
    findsAll(copy);
    EXPECT_EQ(copy.getColIndex("b"), int(names.size()) + 2);
    EXPECT_EQ(table.getColIndex("b"), 0);
    const NetTable moved = std::move(copy);
    findsAll(moved);
    EXPECT_EQ(moved.getColIndex("b"), int(names.size()) + 2);
    // The row is older than this column, so it must have been given a cell for it. ActiveCharge,
    // whose name is a prefix of the other, still reads 0.
    table.row(1).set("ActiveChargeTime", 5);
    EXPECT_EQ(table.row(1)["ActiveChargeTime"] + table.row(1)["ActiveCharge"], 5);
    // Clearing takes the columns away as well as the rows.
    table.clear();
    EXPECT_EQ(table.getColIndex("mid"), 0);
}
// A pass over a column reads the cells that rows read one by one, after rows come and go; a column of texts has no
// numbers to give, though it still sums by what its texts begin with.
TEST(NetTable, AColumnsNumbersAreItsRowsCellsInOrder) {
    NetTable table = NetTable::plain({"id", textCol("note", 8)}, {"count"});
    for (const Long id : {5, 6, 7, 8})
        table.append().set("id", id).set("count", 10 * id).set("note", std::to_string(id));
    // Row 2 is the one with id 6. That leaves 5, 7 and 8, whose counts add up to 50 + 70 + 80 =
    // 200 and whose notes to 20.
    table.delRow(2);
    std::vector<Long> ids, counts;
    for (const auto row : table) ids.push_back(row["id"]), counts.push_back(row["count"]);
    const auto cells = [&](std::string_view column) {
        const auto numbers = table.numbersOf(column);
        return std::vector<Long>(numbers.begin(), numbers.end());
    };
    EXPECT_EQ(cells("id"), ids);
    EXPECT_EQ(cells("count"), counts);
    EXPECT_EQ(ids, (std::vector<Long>{5, 7, 8}));
    EXPECT_EQ(table.sum("count"), 200);
    EXPECT_EQ(table.sum("note"), 20);
    test::Complaints complaints;
    EXPECT_TRUE(table.numbersOf("note").empty());
    EXPECT_TRUE(table.numbersOf("other").empty());
    // A number column without rows is empty too, but that is no mistake, so only the two calls
    // before it leave a diagnostic.
    EXPECT_TRUE(NetTable::plain({"id"}).numbersOf("id").empty());
    EXPECT_EQ(complaints.diagnostics.size(), 2u);
}

TEST(NetTable, ANumberThatItsTypeCannotHoldReadsAsZeroWithADiagnostic) {
    enum class Small : std::int8_t { A = 1 };
    NetTable table = NetTable::plain({"n"});
    // The row is a view of the table: it sees what is later set through table.row(1), so one row
    // serves all the reads below.
    const ConstTableRow row = table.append().set("n", 1);
    test::Complaints complaints;
    const auto readsAsSent = [&](Long sent) {
        table.row(1).set("n", sent);
        return row.as<int>("n") == sent;
    };
    for (const Long sent : {Long(0), Long(-1), Long(INT32_MAX), Long(INT32_MIN)}) EXPECT_TRUE(readsAsSent(sent));
    EXPECT_EQ(complaints.diagnostics.size(), 0u);
    for (const Long sent : {Long(INT32_MAX) + 1, Long(INT32_MIN) - 1, INT64_MAX, INT64_MIN}) {
        table.row(1).set("n", sent);
        EXPECT_EQ(row.as<int>("n"), 0) << sent;
    }
    // 300 is too large for Small but not for short, and it is true as a bool. This adds one
    // diagnostic to the four from the loop.
    table.row(1).set("n", 300);
    EXPECT_EQ(row.as<Small>("n"), Small{});
    EXPECT_EQ(row.as<short>("n"), 300);
    EXPECT_TRUE(row.as<bool>("n"));
    EXPECT_EQ(complaints.diagnostics.size(), 5u);
}

// Keys built from two ids that came over the wire: exact when they fit, held at the ends when they don't.
TEST(Numbers, KeysAndSumsOfWireNumbersNeverWrap) {
    struct Case {
        Long high, scale, low, key;
    };
    // A key is high * scale + low. INT64_MAX / 100 times 100 ends in 5800 and still fits, but
    // adding 99 passes the end at 5807, so the sum is held; with INT64_MAX / 99 the product is
    // already held.
    constexpr Case cases[]{
        {12, 100, 3, 1203},
        {-4, 1000, 2, -3998},
        {INT32_MAX, 100, INT32_MAX, 100 * Long(INT32_MAX) + INT32_MAX},
        {INT64_MAX / 100, 100, 99, INT64_MAX},
        {INT64_MAX / 99, 100, 0, INT64_MAX},
        {INT64_MIN / 50, 100, -1, INT64_MIN},
        {INT64_MAX, 1, 1, INT64_MAX},
        {INT64_MIN, 1, -1, INT64_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(joinedKey(c.high, c.scale, c.low), c.key) << c.high << " " << c.low;
    // Overflow of a signed number is an error in a constant expression, so these lines would not
    // even compile if the functions overflowed on the way.
    static_assert(saturatingMul(-3, INT64_MAX) == INT64_MIN && saturatingAdd(-5, 3) == -2);
    static_assert(saturatingSub(INT64_MIN, 1) == INT64_MIN && saturatingSub(0, INT64_MIN) == INT64_MAX);
    static_assert(saturatingSub(7, 9) == -2);
}

TEST(Database, StoresRowsUnderKeywordNamesAndReplacesOnlyWhenAsked) {
    Database db;
    db.createInMemory();
    // Both column names are SQL keywords, so the statements that store the rows must quote them.
    // The table has no "unstored" column, and that one is passed over.
    db.runScript(R"(create table t ("order" integer primary key, "group" text))");
    NetTable rows = NetTable::plain({"order", textCol("group", 63), "unstored"});
    // The text closes a quote and carries a statement of its own. It has to come back letter for
    // letter, as a value and not as SQL.
    rows.append().set("order", 1).set("group", "'); drop table t; --");
    db.sql_nettable(rows, "t");
    rows.set("group", "12");
    // The key 1 is taken, so without the third argument the stored row wins and the new text is
    // dropped.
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
    // Cells lie row after row in one list, three to a row here. Unlike in NetTable, rows and
    // columns count from 0 and a missing column is -1.
    const SqlTexts rows = db.sql_fetch_texts("select * from t where id >= ? order by id", {8});
    EXPECT_EQ(rows.names, (std::vector<std::string>{"id", "name", "share"}));
    EXPECT_EQ(rows.cells, (std::vector<std::string>{"8", "", "", "9", "nine", "2.0"}));
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.at(1, rows.columnOf("name")), "nine");
    EXPECT_EQ(rows.columnOf("other"), -1);
    EXPECT_EQ(db.sql_fetch_texts("select * from t where id > 9").rowCount(), 0);
}

// Whole numbers are written by the client, the rest by SQLite; either way a cell reads as SQLite's own text of it.
TEST(Database, FetchesEveryKindOfCellAsSqliteWritesIt) {
    Database db;
    db.createInMemory();
    // SQLite converts by the column's type as it stores: '12' and 1e3 become whole numbers in n,
    // and 1 and 2.5 become texts in s, while x'41' stays a blob.
    db.runScript(
        "create table t (n integer, s text); insert into t values (0, '007'), (-5, '-0'), (9223372036854775807, 1), "
        "(-9223372036854775808, 2.5), ('12', x'41'), (1e3, null), (2.5, ''), (1e300, 'x')");
    const SqlTexts fetched = db.sql_fetch_texts("select n, s from t");
    // quote() writes NULL for a null and '' for an empty text, which tells apart two cells that
    // both read as empty. The quotes are stripped again below; none of the values has a quote
    // inside that would be doubled.
    const SqlTexts sqlites = db.sql_fetch_texts("select quote(cast(n as text)), quote(cast(s as text)) from t");
    ASSERT_EQ(fetched.rowCount(), 8);
    for (std::size_t cell = 0; cell < fetched.cells.size(); ++cell) {
        const std::string& quoted = sqlites.cells[cell];
        const std::string expected = quoted == "NULL" ? "" : quoted.substr(1, quoted.size() - 2);
        EXPECT_EQ(fetched.cells[cell], expected) << "cell " << cell;
    }
    EXPECT_EQ(fetched.at(2, 0), "9223372036854775807");
    EXPECT_EQ(fetched.at(3, 0), "-9223372036854775808");
}

TEST(Database, AKillDuringAWriteKeepsEveryRowOrNone) {
    const test::TempFolder home;
    const Path file = home / "data.db";
    // Each count opens the file anew, as a restarted client would, so SQLite first rolls back
    // whatever a killed write left behind.
    const auto count = [&] {
        Database db;
        EXPECT_TRUE(db.create(file));
        EXPECT_EQ(db.sql_fetch_one_cell("pragma integrity_check"), "ok");
        EXPECT_EQ(db.fetchLong("pragma synchronous"), 0) << "a write waits for the disk";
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
        // All 500 rows go into one transaction, so only two results are possible: the 1 row from
        // before, or 501.
        db.transaction([&] {
            for (int i = 0; i < 500; ++i) {
                db.sql_query("insert into client_chat_history (text) values (?)", {std::string(100, 'x')});
            }
        });
    };
    // The last limit is more than the work writes, so that run finishes. It must stay last,
    // because its rows would change the count expected after a kill.
    for (const std::uint64_t bytes : {0, 512, 4096, 8192, 30'000, 1 << 30}) {
        const auto ending = test::runKilledAt(bytes, addMany);
        ASSERT_EQ(ending, bytes < (1 << 30) ? test::Ending::Killed : test::Ending::Finished) << bytes;
        EXPECT_EQ(count(), ending == test::Ending::Killed ? 1 : 501) << "killed at " << bytes;
    }
}

}  // namespace
}  // namespace qelt
