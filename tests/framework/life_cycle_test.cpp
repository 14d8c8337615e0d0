// Start-up, leaving and returning, local notifications and the in-game restart.
#include "framework/life_cycle.h"

#include "engine/base/preferences.h"
#include "engine/ui/button.h"
#include "framework/game_start.h"
#include "framework/notifications.h"
#include "framework/restart.h"
#include "framework/screens/hud.h"
#include "framework/screens/profile.h"
#include "framework/sounds.h"
#include "framework/upward/scene_switch.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/fixed_lists.h"
#include "state/tables/tables.h"
#include "tests/framework/scene_fixture.h"
#include "tests/support/raw_request.h"

namespace qelt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the reward and the settings screen alike, and keeps what either view is told in
// the order it came.
class Listener : public Screen, public RewardView, public SettingsView {
public:
    Calls heard;

    void onShow() {}
    void updateFBFace(const std::string& id) override { heard.push_back(id); }
    void get_google_login_callback(const std::string& account) override { heard.push_back(account); }
};

class LifeCycle : public SceneFixture {
protected:
    static void raise(std::string_view event, const std::string& text) { director().events().emit(event, text); }
    // The clock counts milliseconds, so the seconds are multiplied by 1000; it moves between the
    // two signals, since the absence is measured from one to the other.
    void beAwayFor(Seconds span) {
        director().enteredBackground.emit();
        clock.advance(span * 1000);
        director().enteredForeground.emit();
    }
    // Replays the phone's calls and starts over at each clearNotificationAlarm, so the result is
    // what is still scheduled, not all that was ever sent.
    Calls notifications() {
        constexpr std::string_view kCall = "sendNotification ";
        Calls found;
        for (const std::string& call : phone->calls()) {
            if (call == "clearNotificationAlarm") found.clear();
            if (call.starts_with(kCall)) found.push_back(call.substr(kCall.size()));
        }
        return found;
    }
    // The key has to be registered before it can be shown, and the reference is good only while
    // pop keeps the dialog.
    template <class Args>
    static Listener& openListener(ScreenKey<Args> key) {
        pop.add(key, &Listener::onShow, {.layout = kProbeLayout});
        pop.onShowPopDialog(key, {});
        return *pop.getDialog<Listener>(key);
    }
};

TEST_F(LifeCycle, TheFirstStartStoresTheDefaultsAndLaterOnesRestore) {
    initGame();
    EXPECT_EQ(preferences().getInteger("set_sound"), 1);
    EXPECT_EQ(qz.set_power, 2);

    // A stored false has to win over the default, while set_sound, left alone, comes back as the 1
    // that the first start stored.
    preferences().setBool("set_music", false);
    preferences().setInteger("set_3d", 1);
    initGame();
    EXPECT_FALSE(qz.set_music);
    EXPECT_EQ(qz.set_sound, 1);
    EXPECT_TRUE(dd.openGrid);

    usePhone(RunningPlatform::Ios);
    qz.set_power = 2;
    initGame();
    EXPECT_EQ(qz.set_power, 1);
}

TEST_F(LifeCycle, ThePhoneChoosesTheLanguageUntilThePlayerHas) {
    // The locale counts only when lang is not stored and the app version is at least 1400: de_DE
    // gives 4 at 1400 and 0 at 1399. A stored 0 is a choice too and beats the locale, and a stored
    // 17 falls back to 0.
    const struct {
        const char* locale;
        std::optional<int> stored;
        int appVersion, expected;
    } cases[] = {
        {"de_DE", {}, 1400, 4}, {"zh_CN", {}, 1400, 1}, {"zh_TW", {}, 1400, 15},
        {"ja", {}, 1400, 0},    {"xx", {}, 1400, 0},    {"de_DE", {}, 1399, 0},
        {"de_DE", 0, 1400, 0},  {"zh_TW", 2, 1400, 2},  {"de_DE", 17, 1400, 0},
    };
    usePhone(RunningPlatform::Ios);
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.locale, c.stored.value_or(-1), c.appVersion));
        qz.locale = c.locale;
        c.stored ? preferences().setInteger("lang", *c.stored) : preferences().remove("lang");
        qz.apk_version = c.appVersion;
        initGame();
        EXPECT_EQ(qz.lang, c.expected);
    }
}

TEST_F(LifeCycle, AShortAbsenceIsReportedAndALongOneRestarts) {
    usePhone(RunningPlatform::Android);
    initGame();
    // After 300 seconds away, the leaving and the return are each reported, with 0 and 1. One
    // second more and the return brings a restart instead, so only the 0 is sent.
    beAwayFor(300);
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre(request(0x169, 0), request(0x169, 1)));
    EXPECT_FALSE(called("restartGame"));

    beAwayFor(301);
    step();
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre(request(0x169, 0)));
    EXPECT_TRUE(called("restartGame"));
    EXPECT_FALSE(dd.gameInBack);
}

TEST_F(LifeCycle, SchedulesANotificationForEverythingThatWillFinish) {
    usePhone(RunningPlatform::Android);
    const Seconds now = getServerTime();
    initLang(kSimplifiedChinese);
    // The assignment yields the text id, so one line sets the row's name and adds the text under
    // that same id.
    qz.texts.add(dd.cfgBuilding.edit(21).name = 1, "兵营");
    qz.texts.add(dd.cfgSoldier.edit(1).soldierName = 2, "步兵");
    dd.mybuilds = tables::mybuilds();
    dd.mybuilds.upsert("pos", 111).set("bid", 21);
    dd.mylists = tables::mylists();
    const auto job = [&](int type, int p1, int p2, int p3, int p4) {
        const TableRow row = dd.mylists.append().set("type", type).set("end", now + 10 * type);
        row.set("param1", p1).set("param2", p2).set("param3", p3).set("param4", p4);
    };
    job(1, 111, 1, 0, 1);
    job(13, 111, 2, 0, 0);
    job(3, 1, 0, 0, 0);
    job(5, 0, 0, 0, 0);
    job(4, 1, 0, 1, 0);    // finished and waiting
    job(1, 999, 1, 0, 2);  // no such plot, technology or soldier
    job(2, 999, 0, 0, 0);
    job(9, 999, 0, 0, 0);
    job(12, 0, 0, 0, 0);
    dd.myTroops = tables::myTroops();
    for (const int state : {1, 2, 3}) dd.myTroops.append().set("state", state).set("arrival", now + state);
    dd.myeffect = tables::myeffect();
    dd.myeffect.upsert("id", 552).set("param", 500);
    dd.myinfo = tables::myinfo();
    // Two points are missing and 479 seconds of the time for them have gone; the notice is due in
    // 1, so the whole takes 480.
    dd.myinfo.append().set("MaxActive", 10).set("NowActive", 8).set("ActiveTime", now - 479);

    addPush();
    EXPECT_THAT(notifications(), ElementsAre("1~兵营建造已完成 10", "13~兵营拆除已完成 130", "3~步兵训练已完成 30",
                                             "5~宝石交易已完成 50", "101~部队到达指定地点 1", "102~部队已经回到基地 2",
                                             "103~行动力已满 1"));
    clock.advance(1000);
    addPush();
    EXPECT_EQ(notifications().size(), 6U) << "the action points are full by now";
    // addPush() has to clear the earlier notices even when it schedules none, or notifications()
    // would still find them.
    qz.set_schedule = 0;
    addPush();
    EXPECT_THAT(notifications(), IsEmpty());
}

TEST_F(LifeCycle, OnlyWellFormedEventsReachTheirScreensAndOnlyOnce) {
    usePhone(RunningPlatform::Ios);
    initGame();
    initGame();  // as after a restart before there was a HUD
    const Listener& reward = openListener(screen::reward);
    const Listener& settings = openListener(screen::gameSet);

    for (const char* id : {"../../preferences", "a/b", "", "Friend_1-a"}) raise("facebook_face", id);
    EXPECT_THAT(reward.heard, ElementsAre("Friend_1-a"));
    // Only the part before the first colon is the kind, so me:a:b hands on a:b whole.
    for (const char* text : {"me", "friends:1", "me:a:b"}) raise("gamecenter", text);
    EXPECT_THAT(settings.heard, ElementsAre("a:b"));

    answerWith("ret:0");
    for (const char* text : {"1", "a,b", "x,signature=y=z", "product=gold1,signature=SIG"}) raise("iap", text);
    wait(1);
    // One post shows both that the three malformed texts were dropped and that the second
    // initGame() did not double the listeners.
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_THAT(posts[0].form, ::testing::HasSubstr("SIG"));
    EXPECT_TRUE(called("finishPay gold1"));
}

TEST_F(LifeCycle, ATappedButtonClicksByItsNameUnlessSoundIsOff) {
    initGame();
    Calls played;
    const Subscription listening = audio().played.connect([&](const std::string& file) { played.push_back(file); });
    const auto click = [&](const char* name) { raise(kButtonSoundEvent, name); };

    click("close");  // the city is not up yet
    qz.sounds_open = true;
    // The space at the end belongs to the name: with it navi02 plays sound 103, without it 101.
    for (const char* name : {"getBtn24", "navi02 ", "navi02"}) click(name);
    qz.set_sound = 0;
    click("close");
    EXPECT_THAT(played, ElementsAre(getSounds(802), getSounds(103), getSounds(101)));
}

TEST_F(LifeCycle, TheRestartDropsConnectionHudAndScreensButKeepsTheRows) {
    int loadingScenes = 0;
    // Counts the loading scenes rather than showing one; each of the two restarts asks for it
    // once.
    scenes().showProgressScene = [&] { ++loadingScenes; };
    const Handle<Screen> before = openListener(screen::reward);
    dd.inited = true;
    dd.hudState.worldid = 5;

    GameReStart();
    // The handle before turns false once its screen is gone, so one expression covers connection,
    // HUD, flag and screen.
    EXPECT_FALSE(qz.net || dd.mainUI || dd.inited || before);
    EXPECT_EQ(dd.hudState.worldid + pop.showCount() + Long(dd.onCallBack.size()), 0);
    EXPECT_TRUE(qz.restart);

    qz.restart = false;
    GameReStart();
    EXPECT_FALSE(qz.restart) << "without a HUD the config is loaded again";
    EXPECT_EQ(loadingScenes, 2);

    showFakeHud();
    // The key still opens with no new add() here, so the restart closed the screen but kept its
    // registration.
    EXPECT_TRUE(pop.onShowPopDialog(screen::reward, {}));
}

}  // namespace
}  // namespace qelt::test
