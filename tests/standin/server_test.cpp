#include "standin/server/server.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "native/connection.h"
#include "standin/server/local_server.h"
#include "standin/server/queues.h"
#include "standin/server/session.h"
#include "standin/server/tcp_host.h"
#include "state/config/city_rows.h"
#include "state/fixed_lists.h"
#include "tests/standin/server_fixture.h"
#include "tests/support/complaints.h"
#include "tests/support/kill.h"
#include "tests/support/temp_folder.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Long kFirstFarm = 401;

TEST_F(ServerTest, LetsInOnlyWithTheAccountsKey) {
    start();
    const Id account = server->accounts.obtain("device:a");
    const std::string stale = server->accounts.issueKey(account);
    // Issuing a second key makes the first one stale, although it was issued for the same account.
    const std::string key = server->accounts.issueKey(account);
    const std::string anothers = server->accounts.issueKey(server->accounts.obtain("device:b"));
    session = server->connect();
    for (const std::string& wrong : {stale, anothers, std::string()}) {
        send(accountRequest(0x52, account, wrong));
        send(accountRequest(0x01, account, wrong));
        EXPECT_THAT(take(0x1052), ElementsAre(Longs{3}));
        EXPECT_THAT(take(0x1001), ElementsAre(Longs{3}));
    }
    // The same session has been refused six times by now and is still served, so a wrong key does
    // not close the connection.
    send(accountRequest(0x52, account, key));
    EXPECT_THAT(take(0x1052), ElementsAre(Longs{2}));
}

// The system's own notices and broadcasts are in the language that the client names; a player's mail is not its to
// translate.
TEST_F(ServerTest, TheSystemWritesInTheLanguageThatTheClientNames) {
    start();
    for (const Long language : {kSimplifiedChinese, kEnglish}) {
        logIn("device:a", language);
        send(Message(0x45, uid, 1, 0, SuperLong{0}, SuperLong{0}));  // the notices
        std::string texts;
        // Reads the session directly, because take keeps only the numbers of the fields and drops
        // their text.
        for (const Message& message : session->takeOutput()) {
            // The bar marks the end of each field, so the search for a title with a bar after it
            // matches only where a field ends in that word.
            for (const Field& field : message.fields()) texts += field.text + "|";
        }
        const bool chinese = language == kSimplifiedChinese;
        EXPECT_EQ(texts.find("欢迎你，领主") != std::string::npos, chinese) << texts;
        EXPECT_EQ(texts.find("Welcome, lord") != std::string::npos, !chinese) << texts;
        EXPECT_EQ(texts.find("维护|") != std::string::npos, chinese) << texts;
        EXPECT_EQ(texts.find("Maintenance|") != std::string::npos, !chinese) << texts;
    }
}

TEST_F(ServerTest, ABadRequestCostsOnlyItsOwnConnection) {
    start();
    const Id other = logIn("device:other").uid();
    // The next login replaces the fixture's session, so the other player's is kept here to show at
    // the end that it stayed open.
    const auto othersSession = session;
    const Id own = logIn().uid();
    test::Complaints complaints;
    // In turn: another player's uid, a missing field, no uid at all, and a text where a number
    // belongs.
    for (const Message& bad : {Message(0x16a, other, kFirstFarm), Message(0x16a, own), Message(0x16a),
                               Message(0x16a, own, FixedText{"x", 3})}) {
        // Each bad request closes its session, so every round needs a new login.
        logIn();
        send(bad);
        EXPECT_TRUE(session->isClosed()) << describe(bad);
        EXPECT_THAT(take(0x116a), IsEmpty());
    }
    // A request under a valid uid from a connection that never logged in is the fifth complaint,
    // after the four above.
    session = server->connect();
    send(Message(0x51, own));
    EXPECT_TRUE(session->isClosed());
    EXPECT_FALSE(othersSession->isClosed());
    EXPECT_THAT(complaints.diagnostics, SizeIs(5));
}

TEST_F(ServerTest, CollectingEmptiesTheFarmWithRisingUpdateTimes) {
    start();
    Player& player = logIn();
    const BuildingLevelRow& farm = server->config.cfgBuildingUp[building::Farm][1];
    const Count food = player.held(Resource::Food);
    // Long enough for the farm to fill, so that the first collection brings exactly value2.
    pass(1'000'000);

    // The second request comes in the same second and finds the farm empty, which is still a
    // success with an amount of 0. Place 101 has nothing to collect and is refused with code 1.
    send(Message(0x16a, uid, kFirstFarm));
    send(Message(0x16a, uid, kFirstFarm));
    send(Message(0x16a, uid, 101));
    server->run("give wood 1");

    EXPECT_THAT(take(0x116a), ElementsAre(Longs{0, kFirstFarm, 26, farm.value2, 0, 0, 0},
                                          Longs{0, kFirstFarm, 26, 0, 0, 0, 0}, Longs{1, 101}));
    const auto outputs = take(0x10000036);
    ASSERT_THAT(outputs, SizeIs(2));
    EXPECT_EQ(outputs[1], (Longs{uid, 1, kFirstFarm, 26, clock.now(), 0, farm.value1, farm.value2}));
    const auto stores = take(0x10000013);
    ASSERT_THAT(stores, SizeIs(2));
    EXPECT_EQ(stores[0][5], food + farm.value2);
    // The clock has not moved between the two pushes, yet the later one must bear a higher update
    // time.
    EXPECT_GT(stores[1][1], stores[0][1]);
}

TEST_F(ServerTest, UpkeepIsChargedWithoutAPushEverySecond) {
    start();
    Player& player = logIn();
    server->run("give soldiers 1 50000");
    // The last field of the latest soldiers push is the food that the army eats in an hour.
    const Count perHour = take(0x10000012).back().back();
    const Count food = player.held(Resource::Food);
    // Drops the store pushes so far, so that only those of the 120 seconds are counted.
    take(0x10000013);
    for (int second = 0; second < 120; ++second) pass(1);
    // At more than 3600 an hour there is food to charge every second, so two pushes in 120 seconds
    // show that charges are not pushed one by one. The 120 seconds are a thirtieth of an hour:
    // 36,000 an hour would cost 1,200.
    EXPECT_GT(perHour, 3600);
    EXPECT_EQ(player.held(Resource::Food), food - perHour / 30);
    EXPECT_THAT(take(0x10000013), SizeIs(2));
}

TEST_F(ServerTest, AChargeTakesAllOrNothing) {
    start();
    server->on(0x999, [](Request& r) {
        // Braced initializers are evaluated from left to right, so the numbers are read in the
        // message's order: wood, gold, item count. The result is not tested, so a refused charge
        // has to leave the handler before ok is reached.
        r.player.charge({.wood = r.getLong(), .gold = r.getLong(), .item = 1003, .itemCount = r.getLong()});
        r.ok();
    });
    Player& player = logIn();
    for (const char* line : {"set wood 100", "set gold 10", "set item 1003 1"}) server->run(line);
    take(0x10000014);
    // The first three costs each exceed one holding by 1, and the fourth is negative. The last
    // needs all that is held, so it succeeds only if none of the refused ones took anything.
    for (const Longs& cost : {Longs{101, 10, 1}, {100, 11, 1}, {100, 10, 2}, {-5, 0, 0}, {100, 10, 1}}) {
        send(Message(0x999, uid, cost));
    }
    EXPECT_THAT(take(0x1999), ElementsAre(Longs{11}, Longs{10}, Longs{12}, Longs{1}, Longs{0}));
    EXPECT_EQ(player.held(Resource::Wood), 0);
    EXPECT_THAT(take(0x10000014), ElementsAre(Longs{uid, 0, 1, 1003, -1, 0}));
}

TEST_F(ServerTest, JobsEndOnTimeAndTrainingWaitsToBeCollected) {
    start();
    Player& player = logIn();
    const Count power = player.power();
    const Seconds began = clock.now();
    startQueue(player, queue::Build, 10, {101, 1, 1, 2});
    startQueue(player, queue::Training, 5, {1, 20});
    // One step lands 4 seconds after the training's end, but the push still gives the planned end,
    // began + 5. The power is unchanged, because the soldiers are not collected yet.
    pass(9);
    EXPECT_THAT(take(0x10000001), ElementsAre(Longs{uid, 0, 3, began, began + 5, 1, 20, 1, 0, 0, 0, 0, power}));
    pass(1);
    const Count gained = server->config.cfgBuildingUp[building::Headquarters][2].power;
    EXPECT_THAT(take(0x10000001),
                ElementsAre(Longs{uid, 1, 1, began, began + 10, 101, 1, 1, 2, 0, 0, 0, power + gained}));
    EXPECT_EQ(player.level(), 2);
    // The finished training adds no soldiers until finishQueue is called for it.
    EXPECT_TRUE(player.soliders.empty());
    finishQueue(player, queue::Training, Announce::ByReply);
    EXPECT_EQ(player.soliders.findRow("soldierid", 1)["count"], 20);
}

TEST_F(ServerTest, ScriptedFaultsHoldUntilLifted) {
    start();
    logIn();
    // Three requests but two answers: the muted one gets none, the refused one gets the scripted
    // 10 and 7, and after the fault is lifted the usual refusal returns.
    for (const char* line : {"mute 0x16a", "refuse 0x16a 10 7", "answer 0x16a"}) {
        server->run(line);
        send(Message(0x16a, uid, 101));
    }
    EXPECT_THAT(take(0x116a), ElementsAre(Longs{10, 7}, Longs{1, 101}));
    for (const char* wrong : {"fly", "give food", "give food x", "give food 1 2"}) {
        EXPECT_THROW(server->run(wrong), Error) << wrong;
    }
}

TEST_F(ServerTest, ProgressSurvivesARestartAndAChangedTable) {
    const test::TempFolder home;
    start({.saveFile = home / "server.json"});
    Player& before = logIn();
    const Id first = uid;
    // The text column stands second here and first when the table is made again below, so the
    // value comes back only if saved rows are matched by column name and not by position.
    before.table({"notes", [] { return NetTable::plain({"old", textCol("text", 9)}); }}).append().set("text", "kept");
    startQueue(before, queue::Build, 60, {101, 1, 1, 2});
    server->run("set gold 77");
    const auto everyone = server->players().size();

    // Exactly the 60 seconds of the build job pass while no server steps, so the job has to be
    // completed after loading.
    clock.advance(60'000);
    // The option asks for a grown city, but the saved player keeps its own level and gold.
    start({.city = City::Grown, .saveFile = home / "server.json"});
    // The session is still the one from before the restart, and its leftovers would spoil the
    // check for no pushes below.
    take(0x10000001);
    Player& after = logIn();
    EXPECT_EQ(uid, first);
    EXPECT_EQ(server->players().size(), everyone);
    EXPECT_EQ(after.held(Resource::Gold), 77);
    EXPECT_EQ(after.level(), 2);
    EXPECT_THAT(take(0x10000001), IsEmpty());
    EXPECT_EQ(after.table({"notes", [] { return NetTable::plain({textCol("text", 9), "new"}); }}).text("text"), "kept");

    // A save that breaks off must stop the start with an error, not lead to a new world.
    writeFileAtomically(home / "server.json", "{\"world\":");
    EXPECT_THROW(start({.saveFile = home / "server.json"}), Error);
}

TEST_F(ServerTest, AKillDuringASaveKeepsTheLastOne) {
    const test::TempFolder home;
    const Path file = home / "server.json";
    start({.saveFile = file});
    logIn();
    server->run("set gold 77");
    const std::uint64_t size = readFile(file)->size();
    // Both amounts have two digits, so the new save is as long as the old one. A limit below that
    // size kills the process in mid-save, and the last limit is never reached, so that save
    // completes.
    for (const std::uint64_t bytes : {std::uint64_t(0), std::uint64_t(1), size / 3, size - 1, size + 4096}) {
        const auto ending = test::runKilledAt(bytes, [&] { server->run("set gold 88"); });
        ASSERT_NE(ending, test::Ending::Failed);
        EXPECT_EQ(ending == test::Ending::Killed, bytes < size) << bytes;

        start({.saveFile = file});
        EXPECT_EQ(logIn().held(Resource::Gold), bytes < size ? 77 : 88) << "killed at " << bytes;
        // Puts the saved amount back to 77, so each round begins from the same state.
        server->run("set gold 77");
    }
}

TEST_F(ServerTest, AGrownCityHasSomethingForEveryScreen) {
    start({.city = City::Grown});
    Player& p = logIn();
    for (const BuildingRow& kind : server->config.cfgBuilding) EXPECT_GT(p.buildLevel(kind.bid), 0) << kind.bid;
    for (const NetTable* table : {&p.myTec, &p.myWall, &p.mytools, &p.myArms, &p.myCrystals, &p.heros}) {
        EXPECT_FALSE(table->empty()) << table->column(1).name;
    }
    EXPECT_GT(p.soliders.sum("hurtcount"), 0);
    EXPECT_GT(p.heros["arms1"], 0);
    EXPECT_GT(p.myUnion["member"], 1);
    EXPECT_THAT(take(0x10000029), SizeIs(p.heros.rowCount()));
}

TEST_F(ServerTest, ServesOverTcpUntilItDropsTheConnection) {
    start();
    // Declared after the fixture's server exists and destroyed before it, so the host's reference
    // stays valid. While the host runs, the test touches the server only inside withServer.
    TcpHost host(*server);
    Id account = 0;
    std::string key;
    host.withServer([&](Server& s) { key = s.accounts.issueKey(account = s.accounts.obtain("device:a")); });

    const auto connection = makeTcpConnection();
    const auto eventually = [](auto condition) {
        // Polls for up to 10 seconds, 2000 times 5 ms, since sockets do not follow the virtual
        // clock.
        for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
    };
    connection->setTimeouts({.call = 20});
    connection->star("127.0.0.1", host.port());
    ASSERT_TRUE(eventually([&] { return connection->isConnect(); }));
    for (const Cmd cmd : {0x01, 0x52}) {
        Message request = accountRequest(cmd, account, key);
        EXPECT_TRUE(connection->call(request).value().getCode().ok());
    }
    // An error thrown inside withServer has to reach the caller and leave the host running for the
    // next call.
    EXPECT_THROW(host.withServer([](Server& s) { s.run("fly"); }), Error);
    host.withServer([](Server& s) { s.run("drop"); });
    EXPECT_TRUE(eventually([&] { return connection->isLost(); }));
}

// The game's own stand-in gives the client its ports before the server is made, so the client's first requests may
// arrive while it is being made.
TEST_F(ServerTest, AHostServesWhatArrivedWhileItsServerWasMadeAndTellsWhyOneCouldNotBe) {
    std::promise<void> go;
    TcpHost host(
        [&, going = go.get_future().share()]() -> Server& {
            going.wait();
            start();
            return *server;
        },
        0);
    // The server's maker is still blocked on the promise here, so the port must be open before
    // there is a server.
    EXPECT_GT(host.port(), 0);
    EXPECT_EQ(host.failure(), nullptr);
    const auto connection = makeTcpConnection();
    connection->setTimeouts({.call = 20});
    connection->star("127.0.0.1", host.port());
    std::optional<Message> answer;
    std::thread asking([&] {
        while (!connection->isConnect()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Message login = accountRequest(0x52, 1, "no key");
        answer = connection->call(login);
    });
    // Gives the request time to arrive before the server is made.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    go.set_value();
    // The other thread writes the answer, so it may be read only after the join.
    asking.join();
    host.awaitReady();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->getCode(), 3);  // refused, and answered
    EXPECT_EQ(host.failure(), nullptr);

    LocalServer broken({.database = "/no/such/folder/data.db"});
    // The failed server still has its port, and both awaitReady and run report the failure by
    // throwing.
    EXPECT_GT(broken.gamePort(), 0);
    EXPECT_THROW(broken.awaitReady(), Error);
    EXPECT_NE(broken.failure(), nullptr);
    EXPECT_THROW(broken.run("set gold 1"), Error);
}

}  // namespace
}  // namespace qelt::server
