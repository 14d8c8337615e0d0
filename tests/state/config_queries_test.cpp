// The typed queries of the tables that screens read: how a cell becomes a field, and that every query finds its
// columns in the game's own database.
#include <gmock/gmock.h>

#include "state/alliance_research.h"
#include "state/chat_history.h"
#include "state/config/city_queries.h"
#include "state/config/event_queries.h"
#include "state/config/guide_queries.h"
#include "state/config/item_queries.h"
#include "state/config/query.h"
#include "state/config/store_queries.h"
#include "state/config/task_queries.h"
#include "state/config/world_queries.h"
#include "state/text_table.h"
#include "tests/support/complaints.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One field of each kind that the tests read. The initial values are what a row keeps when its
// column is absent.
struct SampleRow {
    int small = 0;
    Long big = 0;
    double share = 0;
    std::string words;
    // Being optional, it can tell an absent column, nullopt, from a null cell, which reads as
    // empty text.
    std::optional<std::string> source;
};

// Ties column names to fields. queryRows is told only the row type, so this list is where it
// learns the names, and each pointer's type decides how the cell is converted. The pointers lead
// into row, so the list must not outlive it.
RowColumns columnsOf(SampleRow& row) {
    return {{"small", &row.small},
            {"big", &row.big},
            {"share", &row.share},
            {"words", &row.words},
            {"source", &row.source}};
}

// Two tests create a table called sample, and others fill client tables, so each test works on a
// database of its own.
struct ConfigQueriesTest : testing::Test {
    Database database = test::gameDatabase();
};

TEST_F(ConfigQueriesTest, ReadsCellsAsTheSyncedTablesDoAndKeepsTheQuerysOrder) {
    // Untyped columns let one column hold numbers, text and null in turn.
    database.runScript(
        "create table sample (small, big, share, words, source);"
        "insert into sample values (3, 9000000000, 0.25, 'a b', 'x'), ('1.5', '12 apples', '', '', ''),"
        " (null, 'none', '2.5x', ' spaced ', null)");
    // Descending rowid reverses the insertion: rows[2] is the first row inserted and rows[0] the
    // last. A result in table order would fail the checks below.
    const auto rows = queryRows<SampleRow>(database, "select * from sample order by rowid desc");

    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].small, 3);
    EXPECT_EQ(rows[2].big, 9'000'000'000);
    EXPECT_DOUBLE_EQ(rows[2].share, 0.25);
    EXPECT_EQ(rows[2].words, "a b");
    EXPECT_EQ(rows[2].source, "x");
    // As much of the text as reads as a number; nothing is 0.
    EXPECT_EQ(rows[1].small, 1);
    // Reading stops at the first character that no longer fits: '12 apples' gives 12, and '1.5'
    // gives 1 for a whole number.
    EXPECT_EQ(rows[1].big, 12);
    EXPECT_EQ(rows[1].share, 0);
    EXPECT_EQ(rows[0].small, 0);
    EXPECT_EQ(rows[0].big, 0);
    EXPECT_DOUBLE_EQ(rows[0].share, 2.5);
    // Text is not trimmed.
    EXPECT_EQ(rows[0].words, " spaced ");
    // The cell is null but its column is there, so the field holds empty text, not nullopt.
    EXPECT_EQ(rows[0].source, "");
}

TEST_F(ConfigQueriesTest, AMissingColumnIsDiagnosedOnceUnlessItsFieldIsOptional) {
    database.runScript("create table sample (small, words); insert into sample values (1, 'a'), (2, 'b')");
    test::Complaints complaints;
    // The table does have words, but the query doesn't select it; what counts is the columns of
    // the result.
    const auto rows = queryRows<SampleRow>(database, "select small from sample");

    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].small, 2);
    EXPECT_EQ(rows[1].words, "");
    EXPECT_EQ(rows[1].source, std::nullopt);
    // Two rows lack three columns and three diagnostics follow, so each is raised per query and
    // not per row. The optional source adds none.
    EXPECT_THAT(complaints.diagnostics,
                ElementsAre(HasSubstr("no column big"), HasSubstr("no column share"), HasSubstr("no column words")));
}

TEST_F(ConfigQueriesTest, AKeyedRowIsFoundOrIsEmptyWithADiagnostic) {
    // Looking for a missing task is quiet, which is why this comes before the collector of
    // complaints.
    EXPECT_EQ(findBaseTask(database, 999'999), std::nullopt);
    test::Complaints complaints;
    // This form always hands back a row, so a caller gets blank fields and a diagnostic instead of
    // nullopt.
    EXPECT_EQ(baseTask(database, 999'999).rew, "");
    EXPECT_THAT(complaints.diagnostics, ElementsAre(HasSubstr("cfg_basetask")));

    const auto task = findBaseTask(database, *database.fetchLong("select min(taskid) from cfg_basetask"));
    ASSERT_TRUE(task);
    EXPECT_EQ(baseTask(database, task->taskid).rew, task->rew);
}

// A test fails on any diagnostic, so this also shows that no field names a column that its table lacks.
TEST_F(ConfigQueriesTest, EveryQueryFindsItsRowsAndColumns) {
    // An empty result would pass unnoticed in the caller, so each list must have at least one row.
    // The name tells which query failed, as they all share this line.
    const auto expectRows = [](const auto& rows, const char* name) { EXPECT_THAT(rows, Not(IsEmpty())) << name; };
    const auto task = findBaseTask(database, *database.fetchLong("select min(taskid) from cfg_basetask"));
    ASSERT_TRUE(task);
    // Only the first of the four places holds a real task id; the rest are 0.
    EXPECT_TRUE(firstTaskOf(database, {task->taskid, 0, 0, 0}));
    EXPECT_TRUE(findTaskLink(database, *database.fetchLong("select min(linkid) from cfg_task_link")));
    expectRows(ruinsTasks(database), "ruins");
    expectRows(goldTasks(database), "gold tasks");

    expectRows(cityWaypoints(database), "waypoints");
    expectRows(cityLegs(database), "legs");
    expectRows(cityFigures(database), "figures");
    expectRows(armySlots(database), "army slots");
    expectRows(armyStaging(database), "staging");
    expectRows(armyPoints(database), "army points");
    expectRows(armyRoutes(database), "routes");
    expectRows(zombiePlaces(database), "zombie places");
    expectRows(zombieKinds(database), "zombies");
    expectRows(enemies(database), "enemies");
    expectRows(transportLevels(database), "transport");
    EXPECT_TRUE(findCityLevel(database, 1));

    expectRows(chargeOffers(database), "charge offers");
    expectRows(dailyPacks(database), "daily packs");
    expectRows(vipLevels(database), "vip");
    expectRows(growthFunds(database), "funds");
    expectRows(allianceGoods(database), "alliance goods");

    expectRows(levelEvents(database), "level events");
    expectRows(eventTargets(database), "event targets");
    expectRows(rankingBands(database), "ranking bands");
    expectRows(serverRankingBands(database), "server ranking bands");
    expectRows(towerStages(database), "tower stages");
    expectRows(towerChests(database), "tower chests");
    expectRows(treeLevels(database), "tree levels");
    expectRows(signInDays(database), "sign-in");
    expectRows(onlineGifts(database), "online gifts");
    expectRows(invitations(database), "invitations");
    expectRows(levelNotices(database), "level notices");

    expectRows(itemsOfType(database, 23), "alchemist's gifts");
    expectRows(itemsShownAs(database, 19), "hero experience");
    expectRows(itemsShownAsByCount(database, 19), "hero experience by count");
    expectRows(forgeRecipes(database), "forge recipes");
    expectRows(forgeOdds(database), "forge odds");
    expectRows(forgeablePieces(database, 1, 0, 1'000'000), "forgeable pieces");
    expectRows(gemRecipes(database), "gem recipes");
    const auto skill = database.fetchLong("select min(id) from cfg_hero_skill_levelup");
    // The value is dereferenced next, so the test must stop here if the table is empty.
    ASSERT_TRUE(skill);
    // The table's id joins two numbers, the second in its last two digits: 1203 would be asked for
    // as 12 and 3.
    EXPECT_TRUE(findHeroSkillLevel(database, int(*skill / 100), int(*skill % 100)));
    expectRows(skillTrees(database), "skill trees");
    expectRows(corpseBuffs(database), "corpse buffs");

    expectRows(allianceRights(database), "alliance rights");
    expectRows(coreTechs(database), "core techs");
    expectRows(warSites(database), "war sites");
    EXPECT_TRUE(findCharterSeats(database, 1));
    EXPECT_FALSE(findCharterSeats(database, 0));
    // Equal counts show that the query neither drops nor repeats a step.
    EXPECT_EQ(guideStepRows(database).rowCount(), database.fetchLong("select count(*) from client_guide"));
    EXPECT_TRUE(storedText(database, 1, *database.fetchLong("select min(id) from cfg_lang")));
}

// The client's own tables start empty; a test fills them as the chat and the board would.
TEST_F(ConfigQueriesTest, ChatLinesAreReadByThreadAndSpan) {
    // Ids repeat across threads: 1 and 2 occur under both type 1 and type 3. A query that matched
    // on the id alone would therefore mix up lines. The lines of type 3 are further split between
    // targets 7 and 8, and the board notes between unions 9 and 8.
    database.runScript(
        "insert into client_chat (id, type, targetid, chat) values"
        " (1, 1, 0, 'w1'), (2, 1, 0, 'w2'), (3, 1, 0, 'w3'), (1, 3, 7, 'p1'), (2, 3, 8, 'p2'), (4, 3, 7, 'p4');"
        "insert into client_union_message (id, unionid, time, ulevel, short, name, message) values"
        " (5, 9, 100, 3, 'TAG', 'Ann', 'hello'), (6, 9, 200, 4, '', 'Bob', 'bye'), (7, 8, 300, 1, '', 'C', 'x')");
    const auto ids = [](const NetTable& rows) {
        std::vector<Long> found;
        for (const auto row : rows) found.push_back(row["id"]);
        return found;
    };
    const ChatThread world{.type = 1}, talk{.type = 3, .target = 7};

    // An empty span means no bound and no limit, newest first.
    EXPECT_THAT(ids(chatLines(database, world, {})), ElementsAre(3, 2, 1));
    // The limit applies after sorting, so turning the order round gives the two oldest lines, not
    // the two newest reversed.
    EXPECT_THAT(ids(chatLines(database, world, {.newestFirst = false, .limit = 2})), ElementsAre(1, 2));
    // The bound itself is left out: after 1 come 3 and 2.
    EXPECT_THAT(ids(chatLines(database, world, {.range = ChatSpan::Range::After, .bound = 1})), ElementsAre(3, 2));
    EXPECT_THAT(ids(chatLines(database, world, {.range = ChatSpan::Range::Before, .bound = 3, .limit = 1})),
                ElementsAre(2));
    EXPECT_THAT(ids(chatLines(database, talk, {})), ElementsAre(4, 1));
    EXPECT_EQ(chatLineWords(database, talk, 4), "p4");
    // The same id 2 gives nothing in this talk but is found in the world thread below.
    EXPECT_EQ(chatLineWords(database, talk, 2), std::nullopt);
    EXPECT_EQ(chatLineWords(database, world, 2), "w2");
    EXPECT_THAT(ids(newestChatLines(database, 1, 1, 1)), ElementsAre(3));

    // Union 9 has notes from times 100 and 200, and the later one wins. The note at 300 is newer
    // still but belongs to union 8.
    const auto note = newestBoardNote(database, 9);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, "Bob");
    EXPECT_EQ(note->time, 200);
    // A union without notes gives nullopt, not a blank note.
    EXPECT_EQ(newestBoardNote(database, 10), std::nullopt);
}

}  // namespace
}  // namespace qelt
