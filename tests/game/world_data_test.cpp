#include "game/world/world_data.h"

#include <cmath>
#include <set>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/label.h"
#include "framework/restart.h"
#include "framework/upward/scene_switch.h"
#include "game/guide/guide_control.h"
#include "game/world/gathering_lesson.h"
#include "game/world/world_panels.h"
#include "game/world/world_ui_layer.h"
#include "message/build_message.h"
#include "message/global_message.h"
#include "message/world_pushes.h"
#include "standin/server/server.h"
#include "standin/server/session.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/room.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Calls = std::vector<std::string>;

constexpr Id kMine = 5, kTheirs = 6;
constexpr int kStronghold = 68588, kCore = 136534, kTower = 138457;

// Three bytes is the width the messages give an alliance tag; an empty text still fills the field,
// so the fields after it keep their places.
FixedText tag(std::string_view text = "") {
    return {text, 3};
}

FixedText name(std::string_view text = "") {
    return {text, 15};
}

// The scene, the widget and the menus in one, writing down what they are asked.
struct FakeMap final : WorldDataHost, MapContent, WorldPanels {
    // Builds one line from the call's name and its arguments, each after a space, so saveData for
    // area 4 becomes "saveData 4". The expectations compare these lines literally, so a changed
    // argument or order here breaks them.
    template <class... Args>
    void note(std::string call, const Args&... args) {
        ((call += fmt::format(" {}", args)), ...);
        calls.push_back(std::move(call));
    }
    // Hands over the log and leaves an empty one, so calls made during a test's preparation must
    // be taken away before the part under test.
    Calls take() { return std::exchange(calls, {}); }

    MapContent& mapContent() override { return *this; }
    Node& mapNode() override { return *node; }
    // The same point for whatever cell is asked, so marker positions can be written as fixed
    // offsets from (360, 640) and only their depth tells cells apart.
    Vec2 cellCentre(int) const override { return {360, 640}; }
    WorldPanels* panels() override { return this; }
    // Returned by reference: the data under test edits this very list, and the tests read the
    // outcome in held.
    std::vector<StrongholdEntry>& heldStrongholds() override { return held; }
    void centreOnHome() override { note("centreOnHome"); }
    void refreshCentre() override { note("refreshCentre"); }

    void saveData(int area, const std::vector<MapCell>&, Id, const std::vector<MapUser>&, const std::vector<MapUnion>&,
                  const std::vector<MapOther>&) override {
        note("saveData", area);
    }
    void changeData(int area, const MapCell& cell, Id, const std::optional<MapUser>& user) override {
        note("changeData", area, cell.cid, cell.level, user ? user->name : "nobody");
    }
    void changeOther(int, const MapOther& npc) override { note("changeOther", npc.cid, npc.state); }
    void delCache(int cid) override { note("delCache", cid); }
    void delArea(int area) override { note("delArea", area); }
    std::optional<CellRecord> getMapData(int) const override { return CellRecord{.level = 599}; }
    // Writes no line and replaces the marches of the area before, so tests look at marches
    // directly.
    void addTroops(const std::vector<MapMarch>& added) override { marches = added; }
    void delTroop(int area, Id march) override { note("delTroop", area, march); }
    void addEffect(int cid, int effect) override { note("addEffect", cid, effect); }
    void setMyUnionID(Id before, Id now, Id) override { note("setMyUnionID", before, now); }
    void setUnionShip(Id unionid, Relation relation) override { note("setUnionShip", unionid, int(relation)); }

    void showPannel(const CellRecord& cell) override { note("showPannel", int(cell.type), cell.level); }
    void showNpcPannel(const CellRecord& cell) override { note("showNpcPannel", cell.uid); }
    void showNpcPannelEx(const CellRecord&) override { note("showNpcPannelEx"); }
    void updatePannel(const ResourceDetail& r) override { note("updatePannel", r.type, r.fieldLevel, r.left); }
    void updateCityPannel(const CityDetail& r) override { note("updateCityPannel", r.tag, r.cityName, r.cityLevel); }
    void updateCampPannel(const CellDetail& r) override { note("updateCampPannel", r.name); }
    void closePannel() override { note("closePannel"); }
    void closeAll() override { note("closeAll"); }
    void stopFieldCountdown(int cid) override { note("stopFieldCountdown", cid); }
    std::optional<Id> shownMarch() const override { return shown; }

    // Borrowed from the current scene. It must be set before anything calls mapNode, which
    // dereferences it without a check.
    Node* node = nullptr;
    Calls calls;
    std::vector<MapMarch> marches;
    std::vector<StrongholdEntry> held;
    // The march whose menu counts as open; empty means none. Troop pushes are matched against it,
    // so a test sets it before sending them.
    std::optional<Id> shown;
};

// Joins the data under test to the fake map and to the reader fixture, which delivers messages.
// The push helpers below fill in the fields a test doesn't care about, leaving state, holder and
// the like to the caller.
class WorldDataTest : public ReaderFixture {
protected:
    // The node and our alliance are in place before the data is made. Setting the alliance later
    // would count as a change, which the data reports through setMyUnionID.
    WorldDataTest() {
        map.node = &dd.currentScene->add<Node>();
        dd.myUnion.set("unionid", kMine);
        data = createMapData(map);
    }

    // The state ends two seconds from now, which the marker shows as 00:00:02. The holder's name
    // is sent only with a holder, so alliance 0 stands for a site nobody holds.
    void pushSite(int cid, int state, Id alliance, int defState = 0, int reason = 0) {
        receive(Qmb_map_stronghold_notification, kUid, reason, cid, 21, state, getServerTime() + 2, alliance, tag(),
                name(alliance ? "Wolves" : ""), 0, 0, defState, 0, 1, 1);
    }
    // Sent to end 90 seconds from now, so a repair marker reads 00:01:30 at first.
    void pushTower(int state, Id alliance) {
        receive(Qmb_map_SNMapStrongholdTower, kUid, 1, kTower, state, getServerTime() + 90, 1, 0, alliance, 0, 0, 0, 0,
                1, 1);
    }
    // Always cell 9 in area 4, with level 500 and owner Ann; a test varies the reason and the
    // avatar.
    void pushCity(int reason, Long avatar) {
        receive(Qmb_map_city_notification, kUid, reason, 9, avatar, 500, tag(), name("Ann"), 0, 8, 0, 1, 4);
    }
    // Gives "none" for a missing label, so a test can tell a marker that is gone from one whose
    // text is empty.
    std::string marker(std::string_view path) {
        const auto* label = map.node->findChild<Label>(path);
        return label ? label->text() : "none";
    }

    // Declared before data, which is built on it: members are destroyed in reverse order, so the
    // data goes while the map still stands.
    FakeMap map;
    std::unique_ptr<WorldData> data;
    Calls log;
    // Declared after log for the same reason: the redirection ends before the list it writes to is
    // destroyed.
    Subscription logging = redirectLog([this](const std::string& line) { log.push_back(line); });
};

TEST(Signpost, TheArrowFlipsOnlyWhenItWouldPointLeft) {
    // The ends of the range differ: 180 flips but -180 does not. Straight up and down, 90 and -90,
    // stay as they are, and 200, outside the range, is not brought back to -160.
    for (const auto& [angle, flipped] :
         {std::pair(-180.0F, false), std::pair(-179.0F, true), std::pair(-90.0F, false), std::pair(0.0F, false),
          std::pair(90.0F, false), std::pair(91.0F, true), std::pair(180.0F, true), std::pair(200.0F, false)}) {
        EXPECT_EQ(isSignpostFlipped(angle), flipped) << angle;
    }
}

TEST_F(WorldDataTest, AnAreaIsAppliedWithoutItsUnknownRows) {
    // Two ways for a march to be ours are prepared: it leaves from our city, cell 2, or it goes to
    // cell 77, where one of our own troops is bound.
    dd.mycity.set("cid", 2);
    dd.myTroops.append().set("to", 77);
    // The lists follow one another without names, each led by its count, so a row with a field too
    // many or too few would shift everything after it.
    Message push(0, kUid, 1, 4);
    push.add(2, 10, 4030000, 0, 11, 9990000, 0).add(1, 12, 1203, 500, 8).add(1, 13, 52, 9);
    push.add(3, 1, 1009, 2, 50, 0, 9, 1, 1, 8, 2, 1010, 60, 77, 0, 9, 1, 1, 9, 3, 2345, 60, 61, 0, 9, 1, 1, 99);
    push.add(1, kTheirs, tag("IRW")).add(2, 8, kTheirs, 100, name("Ann"), 9, 44, 100, name("Bob"));
    push.add(1, 14, 10100, kTheirs, tag("IRW")).add(2, 15, 555, 1, 16, 999, 5000);
    push.add(1, 17, 0, 8, name("Ann"), kTheirs, FixedText{"IRW", 31}).add(1, kTower, 9, 0, 1, 0, 0, 0, 0, 0, 0);
    const AreaContent area = receive(Qmb_map_notification, push.fields());

    // Four cells were sent and three remain, as field 11 with avatar 9990000 is unknown. Avatar
    // 4030000 of field 10 gives level 3. The assertion ends the test here if the count is wrong,
    // before the list is indexed.
    ASSERT_THAT(area.cells, SizeIs(3));
    EXPECT_EQ(area.cells[0].level, 3);
    EXPECT_EQ(area.cells[1].level, 500);
    EXPECT_EQ(area.users[0].tag, "IRW");
    // Bob's alliance, 44, is not among the alliances sent, so his tag stays empty, whereas Ann's
    // is found through alliance 6.
    EXPECT_EQ(area.users[1].tag, "");
    ASSERT_THAT(area.other, SizeIs(3));
    EXPECT_EQ(area.other[1].level, 30);
    EXPECT_THAT(log, SizeIs(2));
    EXPECT_THAT(map.take(),
                ElementsAre("saveData 4", "addEffect 16 10000101", "addEffect 138457 0", "addEffect 138457 10000112"));
    // Marches are written to the same log to be compared as lines. Avatar 1009 passes unchanged,
    // while 1010 becomes 101070 and 2345 becomes 234075: 07 is put in before the last digit. The
    // third march belongs to user 99, who was not sent, so its name is empty.
    for (const MapMarch& m : map.marches) map.note(m.name, m.avatar, m.my, m.aid);
    EXPECT_THAT(map.take(), ElementsAre("Ann 1009 true 4", "Bob 101070 true 4", " 234075 false 4"));
    EXPECT_TRUE(map.node->findChild("captive_marker"));

    // A time, 1234, then a count of 2 and the areas 4 and 3. Each area loses its cells first and
    // then its troops, march 0 standing for the whole area.
    receive(Qmb_map_query_message, 0, 1234, 2, 4, 3);
    EXPECT_EQ(data->_lastUpdate, 1234);
    EXPECT_THAT(map.take(), ElementsAre("delArea 4", "delTroop 4 0", "delArea 3", "delTroop 3 0"));
}

TEST_F(WorldDataTest, ObjectPushesGoByTheirReason) {
    // Three reasons lead to two calls, a change and a removal, so one of them leaves the map
    // alone. The push with avatar 9990000 after them must add no call either.
    for (const int reason : {0, 1, 2}) {
        receive(Qmb_map_res_notification, kUid, reason, 10, 4030000, tag(), name(), 0, 0, 0, 1, 4);
    }
    receive(Qmb_map_res_notification, kUid, 0, 10, 9990000, tag(), name(), 0, 0, 0, 1, 4);
    receive(Qmb_map_army_notification, kUid, 7, 33, 0, 0, 0, 0, 0, 0, 0, tag(), name(), 0, 0, 1, 4);
    EXPECT_THAT(map.take(), ElementsAre("changeData 4 10 3 nobody", "delCache 10", "delTroop 0 33"));

    pushCity(0, 1000);
    EXPECT_THAT(map.node->children(), SizeIs(1));
    // The second city push differs in its avatar and in the program's version. It now drops the
    // cached cell before changing it, and the marker the first push put up is gone.
    qz.apk_version = 1100;
    pushCity(0, 203);
    EXPECT_THAT(map.node->children(), IsEmpty());
    EXPECT_THAT(map.take(), ElementsAre("changeData 4 9 500 Ann", "delCache 9", "changeData 4 9 500 Ann"));
}

TEST_F(WorldDataTest, AnNpcChangesOnlyWhenItsFightHasBeenShown) {
    // The push brings state 3, but the cell is changed last: after 4.4 seconds there are only
    // effects, and changeOther must come within the next 0.4. Taking the log in two parts is what
    // proves the delay.
    receive(Qmb_map_npc_notification, kUid, 3, 15, 1, 0, 1, 4);
    wait(4.4F);
    EXPECT_THAT(map.take(),
                ElementsAre("addEffect 15 0", "addEffect 15 10000002", "addEffect 15 2011", "addEffect 15 10000001"));
    wait(0.4F);
    EXPECT_THAT(map.take(), ElementsAre("addEffect 15 0", "addEffect 15 2012", "changeOther 15 3"));
}

// A marker stands over the map's layers, a nearer cell's over a farther one's; a spoilt cell id at the end of the range
// keeps it there rather than wrapping round under the map.
TEST_F(WorldDataTest, AMarkersDepthFollowsItsCellAndHoldsAtTheEnds) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // A nearer row has the larger cell id, hence the deeper number: kTower gives 100138457 and the
    // cell 640 before it 100137817. The sum for the largest id would overflow an int, so it must
    // stop at the maximum; the smallest must stop at the base.
    for (const int cid : {kTower, kTower - 640, kMost, kLeast}) {
        receive(Qmb_map_SNMapStrongholdTower, kUid, 1, cid, 8, getServerTime() + 90, 1, 0, 0, 0, 0, 0, 0, 1, 1);
    }
    std::set<int> depths;
    for (const auto& child : map.node->children()) {
        if (child->findChild<Label>("repair_marker/time") || child->name() == "repair_marker")
            depths.insert(child->zOrder());
    }
    const int base = 100'000'000;
    EXPECT_EQ(depths, (std::set<int>{base, base + kTower - 640, base + kTower, kMost}));
}

TEST_F(WorldDataTest, MarkersFollowTheirSitesAndGoWithTheVisit) {
    pushSite(kCore, 2, 0);
    EXPECT_EQ(marker("site_marker/time"), "00:00:02");
    EXPECT_EQ(marker("holder_marker/name"), langString("无人占领"));
    // The clock goes 3000 ms on, past the two seconds of the state, and the steps let the marker
    // redraw; the time then turns to dashes instead of running below zero.
    clock.advance(3000);
    step(2);
    EXPECT_EQ(marker("site_marker/time"), "-- / --");
    // State 0 takes away both the state's marker and the holder's.
    pushSite(kCore, 0, 0);
    EXPECT_THAT(map.node->children(), IsEmpty());
    pushSite(kCore, 3, kTheirs);
    EXPECT_EQ(marker("site_marker/state"), langString("保护状态"));
    EXPECT_EQ(marker("holder_marker/name"), "Wolves");

    pushTower(8, 0);
    EXPECT_EQ(marker("repair_marker/time"), "00:01:30");
    pushTower(0, 0);
    EXPECT_EQ(marker("repair_marker/time"), "none");

    // Leaving the map removes the core's markers that are still up and stops new ones from
    // appearing, yet the next push is still stored. The site tables thus outlive the visit and are
    // cleared by the restart.
    data->removeListener();
    pushSite(kStronghold, 2, 0);
    EXPECT_THAT(map.node->children(), IsEmpty());
    EXPECT_THAT(dd.sites._Stronghold, SizeIs(1));
    // Replaced by an empty function so that the restart brings up no scene inside the test.
    scenes().showProgressScene = [] {};
    GameReStart();
    EXPECT_TRUE(dd.sites._Stronghold.empty() && dd.sites._Tower.empty());
}

TEST_F(WorldDataTest, ASitesMenuDependsOnItsStateAndHolder) {
    // Before the first push there is no state to go by, so the answer is None.
    EXPECT_EQ(data->checkStronghold(kStronghold), SiteMenu::None);
    // Strongholds and cores part ways once defence matters: our own site in state 2 with defence 1
    // gives menu 1 for a stronghold but 3 for a core.
    const std::tuple<int, int, Id, int, int> sites[]{
        // state, defence, holder; the menu of a stronghold, and of a core
        {2, 0, kMine, 1, 1}, {2, 1, kMine, 1, 3}, {2, 0, kTheirs, 2, 2}, {2, 1, 0, 2, 2},     {2, 2, kTheirs, 2, 0},
        {3, 1, kMine, 3, 3}, {3, 0, kMine, 3, 0}, {3, 1, kTheirs, 0, 0}, {1, 1, kMine, 0, 0},
    };
    for (const auto& [state, defence, holder, stronghold, core] : sites) {
        pushSite(kStronghold, state, holder, defence);
        pushSite(kCore, state, holder, defence);
        // Asked for a neighbouring cell on purpose: the site covers several cells, and one a row
        // and a column further, 640 + 1, must lead to the same site.
        EXPECT_EQ(int(data->checkStronghold(kStronghold + 641)), stronghold);
        EXPECT_EQ(int(data->checkStronghold2(kCore + 1)), core);
    }
    // The same tower is pushed each time, so the answer must follow its latest state. In state 8
    // our own tower gives menu 3 and another alliance's none.
    for (const auto& [state, holder, menu] : {std::tuple{0, Id(0), 1}, {0, kMine, 2}, {8, kMine, 3}, {8, kTheirs, 0}}) {
        pushTower(state, holder);
        EXPECT_EQ(int(data->checkTower(kTower)), menu);
    }
    setRoom(1);
    // A new object is made after the room is set, because the site's place is looked up in that
    // room's map and not in the world's.
    EXPECT_EQ(WorldData(map).getStrongholdId(20302), 21);
}

TEST_F(WorldDataTest, KeepsTheListOfOurStrongholds) {
    // Pushing our stronghold twice must leave one entry, not two; passing to another alliance or
    // to nobody removes it.
    for (const auto& [holder, listed] : {std::pair{kMine, 1}, {kMine, 1}, {kTheirs, 0}, {kMine, 1}, {Id(0), 0}}) {
        pushSite(kStronghold, 2, holder);
        EXPECT_THAT(map.held, SizeIs(listed));
    }
    dd.myUnion.set("unionid", 0);
    EXPECT_THAT(map.take(), ElementsAre("setMyUnionID 5 0"));
    pushSite(kStronghold, 2, 0);
    EXPECT_THAT(map.held, IsEmpty());  // nobody's is not ours for our having no alliance
}

TEST_F(WorldDataTest, RepliesReachTheMenus) {
    // An answer starting with a non-zero result closes the menu instead of filling it.
    receive(Qmb_map_MapGetCampDetail, 1);
    receive(Qmb_map_CityMove, 0, 70, 400, 1004, 1);
    receive(Qmb_map_CityMove, 0, 71, 400, 1003, 1);
    // Of the two alliances named, the one that isn't ours, 6, is passed on, with the last number,
    // 4, as the relation.
    receive(Qmb_map_UnionShip, kUid, kTheirs, kMine, 3, 4);
    EXPECT_THAT(map.take(),
                ElementsAre("closePannel", "refreshCentre", "centreOnHome", "refreshCentre", "setUnionShip 6 4"));
    EXPECT_THAT(fakeHud->tips, SizeIs(1));
    EXPECT_EQ(dd.mycity["cid"], 71);

    map.shown = 33;
    // The pushes are for march 33, the one shown, and so they reach the open menu. The 34 zeros
    // fill up the rest of the troop's fields, which must be there for the message to be read.
    for (const int state : {1, 2}) receive(Qmb_notify_SNMyTroop, kUid, 0, 33, 1, state, 50, 71, std::vector<Long>(34));
    EXPECT_THAT(map.take(), ElementsAre("stopFieldCountdown 50", "closeAll"));
    receive(Qmb_map_MarchSpeedup, 0, 1, 0, 0, 250, 33, 1, 2, 50, 71, 10, 99, 0);
    EXPECT_EQ(dd.myTroops["arrival"], 99);
    EXPECT_EQ(dd.gold(), 250);
}

TEST_F(WorldDataTest, TheCitysJobsAreHeardAndMoveTheTutorialOn) {
    // Both switches are set before the messages come, since sounds are under test and neither may
    // silence them.
    qz.sounds_open = true;
    qz.set_sound = 1;
    Calls heard;
    const auto listening = audio().played.connect([&](const std::string& file) { heard.push_back(Path(file).stem()); });
    // Reads the fields in the order of the rows below and hands the result back; the sounds follow
    // from that result.
    qz.net->addEventListener(Qmb_Queue_QueueAction, [](Message& m) {
        QueueActionResult r;
        m.read(r.action, r.type, r.start, r.param2, r.param3);
        return r;
    });
    // action, queue, start, param2, param3
    const std::array<Long, 5> actions[]{{8, 13, 0, 1, 4}, {8, 1, 0, 2, 4}, {9, 1, 0, 1, 4},  {1, 2, 50, 0, 1},
                                        {1, 2, 0, 0, 1},  {7, 3, 0, 9, 1}, {8, 11, 50, 9, 1}};
    for (const auto& fields : actions) receive(Qmb_Queue_QueueAction, fields);
    // Seven answers make three sounds. The list is exact and ordered, so a sound from one of the
    // silent rows would fail here too.
    EXPECT_THAT(heard, ElementsAre("b002", "r002", "t002"));

    // The result is empty, so the step can't come from the answer itself: it moves from 1200 to
    // 2000 on the levels of the two buildings put in the table.
    qz.net->addEventListener(Qmb_rpc_BuildingAction, [](Message&) { return BuildingActionResult(); });
    for (const int bid : {building::Headquarters, building::Wall}) dd.mybuilds.append().set("bid", bid).set("level", 4);
    guide().resumeAt(1200);
    receive(Qmb_rpc_BuildingAction);
    EXPECT_EQ(guide().step(), 2000);
}

// The two ends are written apart, so this is where they could disagree.
TEST_F(WorldDataTest, UnderstandsTheServer) {
    // The server runs on the fixture's clock, so times it writes and times the reader compares
    // them with agree.
    server::Server server({.city = server::City::Grown}, clock);
    const auto session = server.connect();
    const Id account = server.accounts.obtain("device:a");
    const std::string key = server.accounts.issueKey(account);
    for (const Cmd cmd : {0x01, 0x52}) {
        server.receive(session, Message(cmd, 0, 0, 0, FixedText{std::to_string(account), 64}, 1, FixedText{key, 32}));
    }
    // Taken from the server's login, so that the pushes it addresses to this player are ours on
    // the reading side as well.
    dd.uid = server.lastLogin()->uid();
    server.receive(session, request(0x51));
    // Places are given as steps from the home city, x then y, with 640 cells to a row: "1 1" is
    // home + 641 and "0 1" is home + 640. The cell at "-1 0" is emptied before a troop is put
    // there.
    for (const char* line : {"place field 1 0 203 777", "place npc 1 1 998", "place nothing -1 0", "place troop -1 0 2",
                             "place city 0 1 1", "incoming 2 2 60"}) {
        server.run(line);
    }
    // Throws away what the login and the placing sent, so that the first message seen by the
    // helper below is the answer to its own request.
    session->takeOutput();
    const int home = int(server.lastLogin()->mycity["cid"]);
    // Sends a request to the server and reads the first message out as its reply, then delivers
    // the remaining ones as pushes, in order. With no reply at all, at(0) throws and the test
    // fails rather than reading nothing.
    const auto ask = [&](Message message, auto reply) {
        server.receive(session, std::move(message));
        std::vector<Message> output = session->takeOutput();
        const auto result = receive(reply, output.at(0).fields());
        for (std::size_t i = 1; i < output.size(); ++i) pump(output[i]);
        return result;
    };

    ask(mapQueryRequest(home), Qmb_map_query_message);
    EXPECT_THAT(dd.sites._Tower, SizeIs(4));
    EXPECT_EQ(marker("holder_marker/name"), "Iron Wolves");
    EXPECT_EQ(map.marches.at(0).name, "Varga");
    // Drops the calls of the area query, leaving the next expectation to the menus alone.
    map.take();

    ask(resourceDetailRequest(home + 1), Qmb_map_MapGetResourceDetail);
    ask(cityDetailRequest(home + 640), Qmb_map_MapGetCityDetail);
    ask(campDetailRequest(home - 1), Qmb_map_MapGetCampDetail);
    // The last four expected lines answer these cells in turn: the home city, the field of level 3
    // beside it, the troop's camp, and the npc a row and a column on. The 777 above is what the
    // field was given when placed.
    for (const int cid : {home, home + 1, home - 1, home + 641}) ask(peekRequest(cid), Qmb_map_peek);
    EXPECT_THAT(map.take(),
                ElementsAre("updatePannel 2 3 777", "updateCityPannel DWN Highgate 24", "updateCampPannel Varga",
                            "showPannel 2 2200", "showPannel 1 3", "showPannel 3 0", "showNpcPannelEx"));

    // The placed city, at home + 640, is the one being asked for, and our own city comes last
    // among the members.
    const AllyMap allies = ask(allyMapRequest(1), Qmb_map_getAllyMap);
    EXPECT_EQ(allies.gid, home + 640);
    EXPECT_EQ(allies.members.back().gid, home);
    EXPECT_GT(ask(reinforceRoomRequest(allies.masterid), Qmb_chuzheng_limit).capacity, 0);
    EXPECT_THAT(ask(strongholdListRequest(), Qmb_map_GetStrongholdLists).strongholds, SizeIs(16));
    EXPECT_EQ(ask(myStrongholdListRequest(), Qmb_map_GetMyStrongholdLists).strongholds.at(0).tag, "DWN");

    // Both bookmarks are for cell 9, so the deletion has to go by the title too: "first" must
    // survive.
    for (const char* title : {"first", "second"})
        ask(bookmarkRequest(BookmarkOp::Add, 9, title), Qmb_map_BookMarkAction);
    ask(bookmarkRequest(BookmarkOp::Delete, 9, "second"), Qmb_map_BookMarkAction);
    EXPECT_THAT(ask(bookmarkListRequest(), Qmb_map_GetBookMarkLists).bookmarks,
                ElementsAre(testing::Field(&Bookmark::name, "first")));
}

// Over a cell's point, (360, 640) here: a district core's state 181 by 70 at 150 above (a stronghold's at 220), its
// texts in boxes of 180 by 36; the holder 206 by 30 at 220 below (of a 3 by 3 site, 360), its name in 200 by 36; a
// tower's repair 206 by 100 at 60 below; a held hero 100 above a city. Each at the depth 100000000 + its cell.
TEST_F(WorldDataTest, MarkersStandAboveAndBelowTheirCells) {
    // Runs through to the end without stopping at a match, so the last child of that name wins. A
    // missing marker throws, which lets the result be a reference that is always bound.
    const auto newest = [&](std::string_view name) -> const Node& {
        const Node* found = nullptr;
        for (const auto& child : map.node->children()) {
            if (child->name() == name) found = child.get();
        }
        if (!found) throw std::out_of_range(std::string(name));
        return *found;
    };
    // Marker positions are centres, with y growing upwards: over (360, 640) a core's state is at
    // 640 + 150 = 790 and the holder at 640 - 220 = 420.
    const auto expectAt = [&](std::string_view path, Vec2 centre, Size size, int cid) {
        const Node& marker = newest(path);
        EXPECT_EQ(marker.position(), centre) << path;
        EXPECT_EQ(marker.size(), size) << path;
        EXPECT_EQ(marker.zOrder(), 100'000'000 + cid) << path << ": over the tiles, a later cell over an earlier one";
    };
    const auto expectSized = [&](std::string_view path, Size size) {
        EXPECT_EQ(map.node->child(path).size(), size) << path;
    };
    pushSite(kCore, 2, kTheirs);
    expectAt("site_marker", {360, 790}, {181, 70}, kCore);
    expectSized("site_marker/state", {180, 36});
    expectSized("site_marker/time", {180, 36});
    expectAt("holder_marker", {360, 420}, {206, 30}, kCore);
    expectSized("holder_marker/name", {200, 36});
    // The core's markers are cleared first, so those examined next can only be the stronghold's.
    pushSite(kCore, 0, 0);
    pushSite(kStronghold, 2, kTheirs);
    expectAt("site_marker", {360, 860}, {181, 70}, kStronghold);
    expectAt("holder_marker", {360, 420}, {206, 30}, kStronghold);
    // The room's big stronghold is 3 by 3: its name stands a cell's height further down, under its front cell.
    pushSite(kStronghold, 0, 0);
    // The room has to be set before the data is made again. The new object is complete before the
    // assignment destroys the old one.
    setRoom(1);
    data = createMapData(map);
    pushSite(19900, 2, kTheirs);
    expectAt("site_marker", {360, 860}, {181, 70}, 19900);
    // 640 - 360 = 280, against 420 for a site in the world.
    expectAt("holder_marker", {360, 280}, {206, 30}, 19900);
    pushTower(8, 0);
    expectAt("repair_marker", {360, 580}, {206, 100}, kTower);
    pushCity(0, kCaptiveAvatar);
    EXPECT_EQ(newest("captive_marker").position(), (Vec2{360, 740}));
    EXPECT_EQ(newest("captive_marker").zOrder(), 100'000'000 + 9);
}

// The tutorial's soldiers come from eight points round the middle, the three on the left mirrored.
TEST_F(WorldDataTest, TheLessonsSoldiersComeFromEightPoints) {
    // Points on a ring of 700 round (360, 640), clockwise from the top. The diagonal ones lie
    // about 700 / 1.414 = 495 off on each axis, except that those on the left are 490 across.
    const std::pair<Vec2, bool> points[]{{{360, 1340}, false}, {{855, 1135}, false}, {{1060, 640}, false},
                                         {{855, 145}, false},  {{360, -60}, false},  {{-130, 145}, true},
                                         {{-340, 640}, true},  {{-130, 1135}, true}};
    // The sheet may already have been loaded by another test in the same run, so it is added only
    // when absent.
    if (!pictures().hasSheet("images/world/move.plist")) pictures().addSheet("images/world/move.plist");
    Node& layer = dd.currentScene->add<Node>();
    playGuideArmature(layer, [] {});
    ASSERT_EQ(layer.children().size(), 30U);
    // Multisets, since several soldiers share a point and their number counts too, while the order
    // of the children does not.
    std::multiset<std::tuple<float, float, bool>> expected, started;
    for (std::size_t n = 1; n <= 30; ++n) {
        // Soldiers are numbered from 1, so the first starts at points[1]. Thirty over eight points
        // put four soldiers on points 1 to 6 and three on points 0 and 7.
        const auto& [at, mirrored] = points[n % 8];
        expected.emplace(at.x, at.y, mirrored);
    }
    for (const auto& soldier : layer.children()) {
        started.emplace(soldier->position().x, soldier->position().y, soldier->isFlippedX());
    }
    EXPECT_EQ(started, expected);
    // Each walks to the middle of the map's view, anchored at its middle.
    const Vec2 middle{360, (float(qz.height) + 214) / 2};
    const Node& first = *layer.children().front();
    EXPECT_EQ(first.anchor(), (Vec2{0.5F, 0.5F}));
    // A copy, because first is a reference to a soldier about to move. The starting points above
    // were likewise read before any time passed.
    const Vec2 from = first.position();
    wait(1);
    const Vec2 way = first.position() - from, whole = middle - from;
    // The cross product is zero when both vectors lie on one line. Divided by the length of whole
    // it is the distance from that line, so the soldier may stray half a unit from it.
    EXPECT_NEAR(way.x * whole.y - way.y * whole.x, 0, 0.5F * std::hypot(whole.x, whole.y)) << "towards the middle";
    // The soldiers remove themselves on arrival, so first must not be used after this wait.
    wait(6);
    EXPECT_TRUE(layer.children().empty()) << "all arrived and gone";
}

}  // namespace
}  // namespace qelt::test
