/*
 * Runs the client's login from login_begin() to the point where the city scene would open, against
 * a server in the same process and on a virtual clock. Tests steer the server with text commands
 * such as mute, refuse and drop, let time pass with wait(), and then look at the messages sent,
 * the calls made to the phone, the loading progress and the tables of dd. One derived fixture
 * hands a complete 0x1051 reply straight to its handler, and another goes on into the city with
 * only that module's listeners. dd, qz and the preferences are global, so the base fixture sets
 * them up and clears them for each test.
 */
#include <gmock/gmock.h>

#include "app/listener_groups.h"
#include "engine/base/preferences.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/scene_switch.h"
#include "message/city_message.h"
#include "message/login_data.h"
#include "standin/phone/stand_in_phone.h"
#include "standin/server/inline_connection.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/config/loader.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"
#include "tests/support/raw_request.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Longs = std::vector<Long>;

constexpr const char* kNetworkDialog = "showAndroidDialog 2 Network connection error";

// Stands in for both the loading layer and the current scene. setLabelColor() marks red for
// whatever colour it gets, and onShowAsync() calls done at once, so the login never waits for a
// picture.
class FakeLoading : public Node, public LoadingLayer {
public:
    std::vector<int> progress;
    bool red = false;

    Node& node() override { return *this; }
    void setProgress(int percent) override { progress.push_back(percent); }
    void setTips(const std::string&) override {}
    void setLabelColor(Color) override { red = true; }
    void beginJsons(std::function<void()>, const std::string&) override {}
    void finish() override {}
    void onShowAsync(std::function<void()> done, const std::string&) override { done(); }
};

// Swallows every call and never reports input, which leaves the client waiting for a connection
// until its own time limit.
class DeadConnection final : public Connection {
    void open(const std::string&, int) override {}
    void send(const Message&) override {}
    void poll() override {}
    bool waitForInput(Millis) override { return false; }
    void shut() override {}
};

// The client from the loading scene on, against the inline server.
class LoginTest : public testing::Test {
protected:
    explicit LoginTest(server::City city = server::City::New) : server({.city = city}, clock) {
        preferences() = {};
        phone.emplace(standin::PhoneOptions{.restart = [this] { ++restarts; }});
        qz.phone = phone->phone();
        // The texts and the configuration are read from this database, so it has to be created
        // before the two calls below.
        qz.dbmanager.create(bundledDataFolder() / "data.db", Database::Mode::Scratch);
        qz.texts.setLang(qz.dbmanager, 0);
        loadConfig(dd, qz.dbmanager);
        qz.acount = server.accounts.obtain("device:test");
        qz.gameKey = server.accounts.issueKey(qz.acount);
        // The caller owns each connection; the fixture keeps a plain pointer to the newest one,
        // for injecting messages.
        qz.qmbNetbase = [this] {
            auto made = std::make_unique<server::InlineConnection>(server);
            made->onSend = [this](const Message& message) {
                _sent.push_back(message);
                std::string line = describe(message);
                // Masks the key in the printed trail. The check for an empty key is needed because
                // find() would match an empty string at 0 each time and the loop would never end.
                for (auto at = line.find(qz.gameKey); !qz.gameKey.empty() && at != std::string::npos;
                     at = line.find(qz.gameKey)) {
                    line.replace(at, qz.gameKey.size(), "KEY");
                }
                _trail += fmt::format("{} ms: sent {}\n", clock.tick(), line);
            };
            connection = made.get();
            return made;
        };
        installListenerGroups();
        dd.loadingLayer = Handle<LoadingLayer>(loading, loading);
        dd.currentLayer = Handle<SceneLayer>(loading, loading);
        // Records the flag instead of opening the scene, so a login ends here: true for a newly
        // created player, false when the player was found again.
        scenes().runCityScene = [this](bool first) { cityRuns.push_back(first); };
    }

    // A failure shows the run on the virtual clock: what was sent and what the phone was asked when, and the log.
    void TearDown() override {
        if (HasFailure()) std::cout << fmt::format("{}At {} ms, the log:\n{}", _trail, clock.tick(), log);
    }

    ~LoginTest() override {
        // The callbacks in dd and qz capture this fixture, so they are dropped here, while its
        // members still exist, and before the phone that qz was given.
        pop = {};
        dd.reset();
        qz.reset();
        phone.reset();
        preferences() = {};
    }

    void wait(float seconds) {
        // Time moves in steps of 50 ms, the clock before the director, so timers see the new time;
        // wait(0.1F) makes two steps. Phone calls are collected after each step, which dates them
        // to within 50 ms.
        for (Millis left = Millis(seconds * 1000); left > 0; left -= 50) {
            clock.advance(50);
            director().step(0.05F);
            const auto& calls = phone->calls();
            for (; _callsSeen < calls.size(); ++_callsSeen) {
                _trail += fmt::format("{} ms: the phone: {}\n", clock.tick(), calls[_callsSeen]);
            }
        }
    }

    void logIn() {
        login_begin();
        wait(1);
    }

    // The recorded runCityScene never builds the city, so its start is made by hand here.
    void enterCity() {
        city_onInitGame();
        qz.net->startMessages(1);
        wait(0.1F);
    }

    void receive(Message message) {
        connection->inject(std::move(message));
        wait(0.1F);
    }

    // Returns the messages in the order sent and, unlike the trail, with the real key, so they can
    // be compared with describe() of an expected message.
    std::vector<std::string> sent(Cmd cmd) const {
        std::vector<std::string> found;
        for (const Message& message : _sent) {
            if (message.getCmd() == cmd) found.push_back(describe(message));
        }
        return found;
    }

    // Declaration order matters: the server uses the clock and the log callback writes to log, and
    // members are destroyed in reverse, so the user goes before what it uses.
    VirtualClock clock;
    Subscription clockInUse = useClock(clock);
    std::string log;
    Subscription logging = redirectLog([this](const std::string& line) { log += line; });
    test::Stage stage;
    server::Server server;
    std::optional<standin::StandInPhone> phone;
    FakeLoading& loading = stage.scene().add<FakeLoading>();
    server::InlineConnection* connection = nullptr;
    std::vector<bool> cityRuns;
    int restarts = 0;

private:
    std::vector<Message> _sent;
    std::string _trail;
    std::size_t _callsSeen = 0;
};

// The first login finds no player, sends 0x01 to create one and logs in again, hence two equal
// 0x52 messages. The second login finds the player, so 0x01 stays at one. The chat line is wiped
// by the first login and kept by the second.
TEST_F(LoginTest, CreatesThePlayerOnceAndFindsItAgain) {
    qz.debug = true;
    qz.partner = 9;
    preferences().setInteger("emulator", 1);
    preferences().setInteger("version", 1500);
    const auto chatLines = [] { return qz.dbmanager.fetchLong("select count(*) from client_chat_history"); };
    const auto addChatLine = [] {
        qz.dbmanager.sql_query("insert into client_chat_history (id, type, targetid) values (1, 1, 1)");
    };
    addChatLine();
    logIn();

    const Message account(0, 0, 0, 9, FixedText{std::to_string(qz.acount), 64}, 1, FixedText{qz.gameKey, 32});
    const std::string login = describe(Message(0x52, account.fields(), 1220, 1500, 2, Longs(7)));
    EXPECT_THAT(sent(0x52), ElementsAre(login, login));
    EXPECT_THAT(sent(0x01),
                ElementsAre(describe(Message(0x01, account.fields(), FixedText{std::to_string(qz.acount), 15}, 1010))));
    EXPECT_THAT(sent(0x14d), SizeIs(1));
    EXPECT_THAT(loading.progress, ElementsAre(30, 30, 40, 60, 80));
    EXPECT_THAT(cityRuns, ElementsAre(true));
    EXPECT_THAT(qz.sounds, SizeIs(78));
    EXPECT_EQ(dd.myinfo["level"], 1);
    EXPECT_EQ(chatLines(), 0);
    // Debug is on, and even then the key must not reach the log.
    EXPECT_THAT(log, testing::Not(HasSubstr(qz.gameKey)));

    const Id uid = dd.uid;
    addChatLine();
    qz.restart = true;
    logIn();
    EXPECT_EQ(dd.myinfo["uid"], uid);
    EXPECT_THAT(sent(0x01), SizeIs(1));
    EXPECT_THAT(cityRuns, ElementsAre(true, false));
    EXPECT_EQ(chatLines(), 1);
}

TEST_F(LoginTest, AppliesTheLoginAnswer) {
    server.run("mute 0x14d");
    server.run("mute 0x51");
    // A refusal with code 0 is really a success with chosen fields. The time is sent as now plus
    // 500 and kept as the difference, 500. The four switches are the bits of 10, binary 1010,
    // lowest first: battle 0, schedule 1, alliance 0, system 1.
    server.run(fmt::format("refuse 0x52 0 77 8 {} 1234 0 10 -1 7", clock.now() + 500));
    logIn();
    EXPECT_EQ(dd.uid, 77);
    EXPECT_EQ((Longs{dd.serverTime.zone, dd.serverTime.time, dd.serverTime.zero}), (Longs{8, 500, 1234}));
    EXPECT_EQ((Longs{qz.set_battle, qz.set_schedule, qz.set_alliance, qz.set_system}), (Longs{0, 1, 0, 1}));
    EXPECT_EQ((Longs{dd.HolidayAppearance, dd.KSRoom, dd.StrongholdCnt, qz.world_maplayerSize.width}),
              (Longs{0, 7, 5, 200}));
    EXPECT_THAT(sent(0x51), ElementsAre("0x51 77"));
}

TEST_F(LoginTest, OnIosTheCityWaitsForTheHudsPictures) {
    qz.platform = qz.kPlatformIos;
    int preloads = 0;
    // The stub counts the call but never reports the pictures as loaded, so the city must not run.
    scenes().aycnImageLoading = [&] { ++preloads; };
    logIn();
    EXPECT_EQ(preloads, 1);
    EXPECT_THAT(loading.progress, ElementsAre(30, 80, 40, 60, 80));
    EXPECT_THAT(cityRuns, IsEmpty());
}

struct Fault {
    const char* command;
    const char* phoneCall;
    bool redTip;

    // Makes googletest print the command in place of the raw bytes of the struct.
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << '"' << fault.command << '"'; }
};

class LoginFault : public LoginTest, public testing::WithParamInterface<Fault> {};

TEST_P(LoginFault, IsShownAndEndsTheLogin) {
    server.run(GetParam().command);
    logIn();
    // A muted reply is noticed only by a timeout, so 25 more seconds pass; Times(1) then also
    // shows that the fault isn't reported again.
    wait(25);
    EXPECT_THAT(phone->calls(), Contains(StartsWith(GetParam().phoneCall)).Times(1));
    EXPECT_EQ(loading.red, GetParam().redTip);
    EXPECT_THAT(cityRuns, IsEmpty());
    EXPECT_FALSE(dd.myinfo);
}

// Both ways of failing 0x01 show the loading bar, the others a dialog. A refused 0x51 puts its
// code, 7, into the text.
constexpr Fault kFaults[]{
    {"refuse 0x52 5", kNetworkDialog, true},  {"refuse 0x01 1", "showLoadingBar 99", true},
    {"mute 0x01", "showLoadingBar 99", true}, {"mute 0x52", kNetworkDialog, false},
    {"mute 0x51", kNetworkDialog, false},     {"refuse 0x51 7", "showAndroidDialog 2 Login Error 7", false},
};
// Test names allow no spaces, which the commands contain, so the index serves as the name.
INSTANTIATE_TEST_SUITE_P(Each, LoginFault, testing::ValuesIn(kFaults),
                         [](const auto& each) { return std::to_string(each.index); });

TEST_F(LoginTest, GivesUpConnectingAfterAMinute) {
    // Replaces the fixture's factory before the login starts; connection stays null, so receive()
    // can't be used here.
    qz.qmbNetbase = [] { return std::make_unique<DeadConnection>(); };
    login_begin();
    wait(59);
    EXPECT_FALSE(phone->wasCalled(kNetworkDialog));
    wait(3);
    EXPECT_THAT(phone->calls(), Contains(StartsWith(kNetworkDialog)).Times(1));
}

TEST_F(LoginTest, TellsAtOnceOfAConnectionLostWhileWaiting) {
    server.run("mute 0x51");
    logIn();
    server.run("drop");
    // Far shorter than the wait for a muted reply, so the dialog must come from the drop itself
    // and not from a timeout.
    wait(0.3F);
    EXPECT_TRUE(phone->wasCalled(kNetworkDialog));
}

// Every block, written out by hand so that it doesn't lean on the table declarations.
Message fullLoad(Id offer = 1003) {
    const auto text = [](const char* value, int width = 15) { return FixedText{value, width}; };
    const auto run = [](Long first, Long count) {
        Longs numbers;
        for (Long i = 0; i < count; ++i) numbers.push_back(first + i);
        return numbers;
    };
    // Real keys from the loaded configuration, so that the power of the equipment can be computed;
    // 999'999 in the reply stands for an unknown one.
    const Id arm = dd.cfgArms.keys().front(), gem = dd.cfgGems.keys().front();
    // Most blocks count up from a number of their own, so a wrong value tells which block and
    // place it came from: 412 is the thirteenth task field. A list is preceded by its count, as
    // the 2 before the buildings 401 and 101. The order of blocks is the order of reading, so a
    // field added or left out shifts everything after it.
    return Message(0x1051, 0)
        .add(7, text("Ada"), run(10, 7))                        // player
        .add(20, text("Guild"), 21, 22, text("GLD", 3), 23, 4)  // alliance, VIP
        .add(run(30, 7), 0, 0, run(39, 3))                      // gifts
        .add(run(50, 4), 60, SuperLong{61}, 62, run(63, 3))     // single values
        .add(text("Town"), run(70, 7))                          // city
        .add(2, 401, 26, 9, 0, 101, 1, 6, 0)                    // buildings
        .add(1, run(80, 7), 1, 90, 91)                          // queues, research
        .add(1, run(100, 6), text("FOE", 3), 106, text("Foe"))  // watchtower
        .add(1, run(110, 3), 1, run(200, 39), 1, 120, 121)      // soldiers, marches, defences
        .add(-3, 1, run(130, 4), 1, 140, 141)                   // items, boosts, effects
        .add(Longs(5), run(150, 5), run(160, 5))                // own help
        .add(1, 170, text("Bo"), run(171, 8))                   // members' help
        .add(run(180, 3), 1, run(190, 8))                       // gift boxes
        .add(1, run(300, 8), text("AAA", 3), text("Att"), run(308, 6), text("DDD", 3), text("Def"), run(314, 3))
        .add(1, offer, 5)                                               // shop
        .add(2, 1, arm, 0, 0, gem, 999'999, gem, 2, 999'999, Longs(5))  // equipment
        .add(run(400, 13), 1, run(420, 12), 1, run(440, 6))             // tasks, gold tasks, crystals
        .add(1, run(450, 5), 1, 460, 1, 470, 471, run(480, 9));         // technologies, land, funds, closing values
}

Longs cells(const NetTable& table, std::initializer_list<const char*> columns) {
    Longs values;
    for (const char* column : columns) values.push_back(table[column]);
    return values;
}

class DataLoadTest : public LoginTest {
protected:
    DataLoadTest() {
        // Keeps the server from answering the reward claims that a load may send.
        server.run("mute 0x13c");
        logIn();
    }

    // Calls the handler directly, past the network, so an exception it throws reaches the test.
    static void load(Message message) { login_login_ex_result(message); }
};

TEST_F(DataLoadTest, PutsEveryBlockInItsPlace) {
    load(fullLoad());
    // The level, 6, isn't in the player's block; it comes from the building at position 101.
    EXPECT_EQ(cells(dd.myinfo,
                    {"face", "state", "gold", "power", "vip", "lucky", "newbie", "npclevel", "MaxActive", "ActiveTime",
                     "level", "ActiveType", "LastCityFirmnessTime", "MaxCityFirmness", "GeneralPrisonerCnt"}),
              (Longs{10, 12, 13, 15, 4, 51, 53, 62, 63, 65, 6, 480, 484, 486, 488}));
    EXPECT_EQ(cells(dd.myUnion, {"unionofficial", "totem", "rank", "power", "boxlevel", "boxtotal"}),
              (Longs{21, 23, 60, 61, 180, 182}));
    EXPECT_EQ(cells(dd.mygifts, {"onlinepackid", "checkDay", "SurpriseRechargeId", "ZombieCount"}),
              (Longs{31, 34, 39, 41}));
    // localupdate isn't in the message either, but is stamped with the server time on arrival.
    EXPECT_EQ(cells(dd.mycity, {"cid", "stone", "wood", "iron", "food", "silver", "localupdate"}),
              (Longs{70, 72, 73, 74, 75, 76, getServerTime()}));
    EXPECT_EQ(cells(dd.mylists, {"type", "end", "param4", "param5"}), (Longs{80, 82, 86, 0}));
    EXPECT_EQ(cells(dd.myTower, {"from", "arrival", "playerID"}), (Longs{102, 105, 106}));
    EXPECT_EQ(cells(dd.myTroops, {"hid", "b1", "q1", "g1", "w6", "s1", "param4"}),
              (Longs{207, 208, 214, 220, 231, 232, 238}));
    EXPECT_EQ(
        (Longs{dd.myTec["lv"], dd.soliders["hurtcount"], dd.myWall["count"], dd.myplus["end"], dd.myeffect["param"]}),
        (Longs{91, 112, 121, 133, 141}));
    // The item count is -3: the table must exist but hold no rows, and reading must go on at the
    // right field.
    EXPECT_TRUE(dd.mytools && dd.mytools.empty());
    EXPECT_FALSE(dd.myHelp.buildHelp);
    // The first of the three help blocks is all zeros, which means no help: its slot stays empty
    // and its count becomes -1. The others count from 150 and 160.
    EXPECT_EQ((Longs{dd.myHelper[1], dd.myHelper[13], dd.myHelper[2], dd.myHelp.buildHelp1.value().end,
                     dd.myHelp.tecHelp.value().id}),
              (Longs{-1, 152, 162, 154, 160}));
    EXPECT_EQ((Longs{dd.unionHelpList.at(0).hType, dd.unionHelpList.at(0).endTime}), (Longs{172, 177}));
    EXPECT_EQ(cells(dd.myUnionGifts, {"endtime", "gold"}), (Longs{192, 197}));
    EXPECT_EQ(cells(dd.myUnionBattle, {"site", "targetType", "attackedSite", "maxSoldiers"}),
              (Longs{306, 309, 312, 316}));
    // The first piece has sockets with gem, 999'999 and gem: two known gems count and the unknown
    // one adds nothing. The second piece is unknown itself and has power 0.
    EXPECT_EQ(dd.myArms["power"], dd.cfgArms.begin()->power + 2 * dd.cfgGems.begin()->power);
    EXPECT_EQ(dd.myArms.getLong(2, "power"), 0);
    EXPECT_EQ(cells(dd.myTasks, {"tec", "othersState", "buildsPro", "recommendTask"}), (Longs{402, 407, 408, 412}));
    EXPECT_EQ((Longs{dd.myGoldTasks["param1"], dd.myCrystals["heroid"], dd.myUnionTecs["startime"], dd.myLocks["pos"],
                     dd.myGrowthFund["state"]}),
              (Longs{427, 444, 453, 460, 471}));
    EXPECT_EQ((Longs{dd.myResOut.rowCount(), dd.myDayTask.rowCount(), dd.myGem.rowCount()}), (Longs{1, 1, 0}));
}

// The shop offer is written into the configuration, so a second load has to undo it: item 1003
// leaves the shop and returns to its list price. State that no block carries, such as myCard, must
// go too.
TEST_F(DataLoadTest, LeavesNothingOfAnEarlierLogin) {
    load(fullLoad());
    EXPECT_EQ((Longs{dd.cfgProp[1003].shop, dd.cfgProp[1003].value}), (Longs{1, 5}));
    dd.myResInfo[401] = {};
    dd.myHelper.set(1, 3);
    dd.myCard = NetTable::plain({"days"});
    dd.myAlchemist = NetTable::plain({"id"});

    load(fullLoad(987'654));
    EXPECT_EQ((Longs{dd.cfgProp[1003].shop, dd.cfgProp[1003].value}), (Longs{0, dd.cfgProp[1003].listPrice}));
    EXPECT_EQ(dd.cfgProp[987'654].value, 5);
    EXPECT_THAT(dd.myResInfo, IsEmpty());
    EXPECT_EQ(dd.myHelper[1], -1);
    EXPECT_FALSE(dd.myCard || dd.myAlchemist);
}

TEST_F(DataLoadTest, AReplyCutShortChangesNothing) {
    auto fields = fullLoad().fields();
    // Only the last field is missing, so every earlier block could be read. The player must still
    // be the one from the login, which means that nothing is applied before the whole reply has
    // been read.
    fields.pop_back();
    EXPECT_THROW(load(Message(0x1051, fields)), Error);
    EXPECT_EQ(dd.myinfo["uid"], dd.uid);
}

// An identifier of 31 characters is not accepted as a binding, one of 32 is. Together with the
// address this gives two claims from a single load.
TEST_F(DataLoadTest, ClaimsTheRewardsOfBindings) {
    preferences().setString("facebook", std::string(31, 'f'));
    load(fullLoad());
    EXPECT_THAT(sent(0x13c), IsEmpty());
    qz.email = "ada@example.org";
    preferences().setString("facebook", std::string(32, 'f'));
    load(fullLoad());
    EXPECT_THAT(sent(0x13c), ElementsAre(describe(request(0x13c, 1)), describe(request(0x13c, 2))));
}

// In the city, with only the city module's listeners.
class CityMessageTest : public LoginTest {
protected:
    CityMessageTest() : LoginTest(server::City::Grown) {
        logIn();
        // Set after logIn(), which still needs the full set, and before the tests call
        // enterCity().
        qz.listenerGroups = {city_addEventListener};
        qz.chat_login = [this] { ++chatLogins; };
    }

    int chatLogins = 0;
};

TEST_F(CityMessageTest, FinishesTheLoginAndCollectsFromTheServer) {
    enterCity();
    EXPECT_TRUE(dd.inited);
    EXPECT_EQ(chatLogins, 1);
    // A copy, since collecting sets nowNum of the entry itself to 0.
    const ResourceOutput farm = dd.myResInfo.at(401);

    ResourceGain gain;
    const auto listening = qz.net->registerEvent(Qmb_ResourceGain, [&](const ResourceGain& result) { gain = result; });
    qz.net->postMessage(collectRequest(401));
    wait(65);
    EXPECT_EQ(gain.bid, building::Farm);
    EXPECT_GE(gain.amount, farm.nowNum);
    EXPECT_GT(farm.nowNum, 0);
    EXPECT_EQ(dd.myResInfo.at(401).nowNum, 0);
    EXPECT_THAT(sent(0x7fff), SizeIs(2));
    EXPECT_TRUE(qz.net->isConnect());
}

TEST_F(CityMessageTest, ActsOnTheLoginFinishAndReloginOnlyAsTold) {
    // Without an answer to 0x101 the login isn't finished by the server, and the counters stay at
    // 0 until the test injects its own messages.
    server.run("mute 0x101");
    enterCity();
    for (const Message& inert : {Message(0x1101, 4), Message(0x1101, 0, 1, 0, 30), Message(0x1101, 0, 0, 0, 0),
                                 Message(0x10000016, dd.uid + 1, 2), Message(0x10000016, dd.uid, 3)}) {
        receive(inert);
        EXPECT_TRUE(dd.inited);
        EXPECT_EQ(chatLogins + restarts, 0) << describe(inert);
    }
    // The reference was taken just before the tick wrapped.
    const Millis sinceWrap = clock.tick();
    // With a tick that wraps at 100,000, a reference of 99'990 lies 10 ms before the wrap, so the
    // ping is the tick plus 10. The tolerance covers the two steps of receive(). The 2 near the
    // end asks for a chat login; the 1 in the next message asks for a restart.
    receive(Message(0x1101, 0, 0, 99'990, 30, 8, 0, 4321, 2, 0));
    EXPECT_NEAR(dd.serverTime.ping, sinceWrap + 10, 100);
    EXPECT_EQ((Longs{dd.serverTime.zone, dd.serverTime.zero, chatLogins, restarts}), (Longs{8, 4321, 1, 0}));
    receive(Message(0x1101, 0, 0, 0, 30, 8, 0, 4321, 1, 0));
    receive(Message(0x10000016, dd.uid, 2));
    EXPECT_EQ((Longs{chatLogins, restarts}), (Longs{1, 2}));
    receive(Message(0x10000016, dd.uid, 1));
    EXPECT_EQ(chatLogins, 2);
}

TEST_F(CityMessageTest, KeepsTheNewestOutputAndTheItemFound) {
    enterCity();
    // Three records for position 9, each with type, time, amount, output and limit. The second is
    // newer, 101 against 100, so its 4, 5 and 6 are taken, but the type stays 24. The third has
    // the same time and is ignored.
    receive(Message(0x10000036, 0, 3, 9, 24, 100, 1, 2, 3, 9, 26, 101, 4, 5, 6, 9, 26, 101, 7, 8, 9));
    const ResourceOutput& output = dd.myResInfo.at(9);
    EXPECT_EQ((Longs{output.type, output.lastUpdate, output.nowNum, output.pro, output.limit}),
              (Longs{24, 101, 4, 5, 6}));

    std::vector<Longs> gains;
    const auto listening = qz.net->registerEvent(Qmb_ResourceGain, [&](const ResourceGain& g) {
        gains.push_back({g.code, g.pos, g.bid, g.amount, g.item});
    });
    // Item 1003 was found, and 99 is the new total, not an addition. The refusal after it carries
    // just code and position, yet still raises the event, with zeros for the rest.
    receive(Message(0x116a, 0, 9, 24, 50, 1003, 1, 99));
    receive(Message(0x116a, 3, 9));
    EXPECT_THAT(gains, ElementsAre(Longs{0, 9, 24, 50, 1003}, Longs{3, 9, 0, 0, 0}));
    EXPECT_EQ(getToolsCount(1003), 99);
}

}  // namespace
}  // namespace qelt
