/*
 * Exercises the HUD and its countdown widgets from the outside. A typical case writes game data
 * into dd or calls an element, lets time pass, and reads widgets back by their layout path. Time
 * comes in two kinds that do not move each other: wait and step run frames, animations and a
 * screen's beat, while passSeconds moves the server time that countdowns subtract from. A case
 * about a countdown therefore needs both, first the server's seconds and then enough frames for
 * the label to be redrawn. Elements are reached by type through hudElement, which makes one that
 * is not there yet, while findHudElement just looks.
 */
#include "engine/ui/button.h"
#include "engine/ui/progress.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/wating_layer.h"
#include "game/guide/guide_control.h"
#include "game/hud/alerts.h"
#include "game/hud/event_buttons.h"
#include "game/hud/gains.h"
#include "game/hud/notice_bar.h"
#include "game/hud/queue_dialogs.h"
#include "game/hud/queues/queue_panel.h"
#include "game/hud/queues/queue_tabs.h"
#include "game/hud/queues/speed_up_dialog.h"
#include "game/hud/top_bar.h"
#include "game/hud/world_strip.h"
#include "game/kit/countdown.h"
#include "message/pvp_report.h"
#include "state/formats.h"
#include "state/rules/stamina.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;

class HudTest : public HudFixture {};

// Stands in for a real screen: its show is registered as the opening call, so the counter tells a
// second opening from a tap that left the open screen alone.
struct ProbeScreen : Screen {
    void show() { ++openings; }

    int openings = 0;
};

// The close order is a template argument so that the probes are separate types. Elements are found
// by type, so a plain constructor argument would give one dialog where three are needed.
template <CloseOrder order>
struct ProbeDialog : HudDialog {
    static constexpr HudSlot kSlot{"probe", kProbeLayout, HudDepth::Dialog};
    ProbeDialog() : HudDialog(order) {}
};

TEST(Stamina, ComesBackUpToTheCapAndKeepsWhatIsAbove) {
    // With 0 as the second argument a time of 1000 brings two points. With 500 the first point
    // comes at exactly 240, and at 239 nothing is added, as unfinished points do not count.
    EXPECT_EQ(staminaAt({40, 100, 0}, 0, 1000), 42);
    EXPECT_EQ(staminaAt({40, 100, 0}, 500, 239), 40);
    EXPECT_EQ(staminaAt({40, 100, 0}, 500, 240), 41);
    // Regaining stops at the cap, so 99 becomes 100 however long the time. A value already above
    // the cap, 120 of 100, is neither raised nor cut back.
    EXPECT_EQ(staminaAt({99, 100, 0}, 0, 9000), 100);
    EXPECT_EQ(staminaAt({120, 100, 0}, 0, 9000), 120);
}

TEST_F(HudTest, StaminaBarIsEmptyWithoutACap) {
    // A current value is set but no cap, so there is nothing to divide by; the bar has to read 0
    // and not some share of a missing maximum.
    dd.myinfo.set("NowActive", 5);
    hudElement<TopBar>().setHP();
    EXPECT_EQ(cityUI().child<ProgressBar>("top/header/hp_bar").percent(), 0);
}

TEST_F(HudTest, AGainCountsUpAndASecondOneJoinsIt) {
    // The store already holds the new total when the gain is announced, so the counter works back
    // from it: 125 less 25 gives a start of 100.
    dd.wood(125);
    hudElement<TopBar>().setResource(Resource::Wood, 25);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
        step();
        // Many frames show the same text, so a value is recorded just when it differs from the
        // last one.
        if (shown.empty() || shown.back() != textAt("top/resArea/wood")) shown.push_back(textAt("top/resArea/wood"));
    }
    // The total stands until the first counting step. Then 25 is paid out in steps of 3, which
    // fits a tenth rounded up, and the last step, from 124, is cut to 1 so that the count does not
    // overshoot.
    EXPECT_THAT(shown, ElementsAre("125", "103", "106", "109", "112", "115", "118", "121", "124", "125"));
    EXPECT_EQ(at("top/resArea/wood").color(), Color{});

    dd.food(500);
    hudElement<TopBar>().setResource(Resource::Food, 100);
    // Two steps of 10 fit into this wait and leave 80 pending. The next gain of 40 makes that 120
    // and sets a new step of 12; one such step leaves 108, and 500 less 108 is the 392 below.
    wait(0.25F);
    hudElement<TopBar>().setResource(Resource::Food, 40);
    wait(0.15F);
    EXPECT_EQ(textAt("top/resArea/food"), "392");  // 120 were pending, less a step of 12
    // The floating label gives the newer gain by itself, not the sum of 140.
    EXPECT_EQ(at("effect").child<Widget>(Tag(Resource::Food)).text(), "+40");
    wait(3.5F);
    EXPECT_TRUE(at("effect").children().empty());
}

TEST_F(HudTest, OnlyThePlayersOwnRisingPowerIsCelebrated) {
    // The alliance's power is a different record with a field of the same name; a change there
    // must not even create the celebration.
    dd.myUnion.set("power", 90'000);
    EXPECT_FALSE(findHudElement<PowerGain>());
    // The count is the last rise alone, 10,200 less 9,500.
    dd.myinfo.set("power", 9500).set("power", 10'200);
    EXPECT_EQ(textAt("power/count"), "700");
    wait(1.6F);
    // The wait lets the earlier celebration go, so a visible one here could come just from the
    // fall. The top bar shows a negative power as 0.
    dd.myinfo.set("power", -5);
    EXPECT_FALSE(at("power").isVisible());
    EXPECT_EQ(textAt("top/power"), "0");
}

TEST_F(HudTest, SilverMovesRightAsOilAndSteelAppear) {
    // Sets the level, has the icons laid out again and returns where silver ended up, so that it
    // can be compared with the places of its neighbours.
    const auto silverAt = [&](int level) {
        dd.myinfo.set("level", level);
        hudElement<TopBar>().checkResIcon();
        return hudElement<TopBar>().icon(Resource::Silver).screenBounds().x;
    };
    const float steel = at("top/resArea/icon_iron").screenBounds().x;
    const float oil = at("top/resArea/stone_icon").screenBounds().x;
    // Silver takes the place of the next resource that has not appeared: the stone icon's up to
    // level 10, the iron icon's from 11 to 14, and one further right from 15. Both sides of each
    // threshold are tried.
    EXPECT_EQ(silverAt(10), oil);
    EXPECT_EQ(silverAt(11), steel);
    EXPECT_EQ(silverAt(14), steel);
    EXPECT_GT(silverAt(15), steel);
}

TEST_F(HudTest, BindingAgainLeavesOneLiveBinding) {
    // Runs the binding once more before the data changes. The labels must still follow the store,
    // stone shortened to 12.3K and gold written out with separators.
    cityUI().initEvent();
    dd.stone(12'345);
    dd.gold(1'234'567);
    EXPECT_EQ(textAt("top/resArea/stone"), "12.3K");
    EXPECT_EQ(textAt("top/gold"), "1,234,567");
}

TEST_F(HudTest, TheWorldShowsItsStripInPlaceOfTheCitysParts) {
    enterFakeWorld();
    // True plays the entrance: the bottom bar starts below the screen, where y is negative, and
    // has come to rest after about a second.
    hud().onShow(true);
    EXPECT_LT(at("bottom").position().y, 0);
    wait(1.1F);
    EXPECT_EQ(at("bottom").position().y, 0);
    EXPECT_EQ(at("top").position().y, 1280 - 112);
    EXPECT_FALSE(at("mainBtns").isShown());
    EXPECT_FALSE(at("top/notice").isShown());
    EXPECT_TRUE(at("top/topworld").isShown());

    // Cells are numbered from 1 along rows of 640, so X is (gid - 1) % 640 + 1 and Y is (gid - 1)
    // / 640 + 1. The last gid, 448003, gives X 3 and row 701, which is held at the map's edge,
    // 640.
    for (const auto& [gid, text] :
         {std::pair{1, "X:1 Y:1"}, {640 * 640, "X:640 Y:640"}, {640 * 700 + 3, "X:3 Y:640"}}) {
        hudElement<WorldStrip>().setCidTips(gid);
        EXPECT_EQ(textAt("top/topworld/cid"), text);
    }
}

TEST_F(HudTest, EveryHolidayHasItsPictures) {
    // Looks 2 and 5 share a picture, so the picture alone does not tell which look is on. Look 1
    // is the plain one and has no child 88888.
    for (const auto& [look, icon] : {std::pair{1, "menu01.png"},
                                     {2, "images/active/menu01.png"},
                                     {3, "images/active/menu014.png"},
                                     {4, "images/active/menu015.png"},
                                     {5, "images/active/menu01.png"}}) {
        dd.HolidayAppearance = look;
        // The HUD is built anew after the look changes, so the pictures checked belong to that
        // look.
        buildHud();
        EXPECT_EQ(at("bottom/btns/quests/icon").picture(), icon);
        EXPECT_EQ(at("bottom").findChild(88888) != nullptr, look != 1);
    }
}

TEST_F(HudTest, ATitleRestsInTheTickerBeforeItLeaves) {
    auto& bar = hudElement<NoticeBar>();
    Widget& text = at("top/notice/move/noticeText");
    // The two characters /n in a message stand for a line break, which the one-line ticker shows
    // as a space.
    bar.startNoticeMove("one/ntwo", true);
    EXPECT_EQ(text.text(), "one two");
    // The time the text needs to leave at 50 units a second, rounded up: a width of 130 would take
    // 3 seconds.
    const float exit = std::ceil(text.size().width / 50);
    // Long enough for the title to have come in, yet it must still be resting at 0 and not be on
    // its way out.
    wait(15);
    EXPECT_EQ(text.position().x, 0);
    wait(exit);
    EXPECT_TRUE(bar.playMsg());
    wait(0.7F);
    EXPECT_FALSE(bar.playMsg());
    EXPECT_EQ(text.text(), "");
}

TEST_F(HudTest, BadgesCountWhatThePlayerCanActOn) {
    // Outside an alliance the two invitations count along with the one battle.
    dd.mygifts.set("inviteNum", 2);
    dd.myUnionBattle.append().set("type", 1);
    EXPECT_EQ(allianceBadge(), 3);

    // Inside an alliance 2 fits the battle plus one gift: a gift whose end time is now has run
    // out, and one already started is not waiting for the player. The 10 applications join at rank
    // 4, giving 12, but not at rank 3.
    dd.myUnion.set("unionid", 9).set("unionofficial", 3).set("apply", 10);
    dd.myUnionGifts.append().set("endtime", getServerTime());
    dd.myUnionGifts.append().set("endtime", getServerTime() + 1);
    dd.myUnionGifts.append().set("endtime", getServerTime() + 1).set("start", 1);
    EXPECT_EQ(allianceBadge(), 2);
    dd.myUnion.set("unionofficial", 4);
    EXPECT_EQ(allianceBadge(), 12);

    // The counts are powers of two, so the sum names its parts: 7 is 1 + 2 + 4, and the 8 of urpve
    // is left out.
    dd.myinfo.set("urumail", 1).set("ursys", 2).set("urreport", 4).set("urpve", 8);
    hud().checkTags();
    EXPECT_EQ(textAt("bottom/btns/mail/tag"), "7");
    EXPECT_FALSE(at("bottom/btn01Friend/tag").isVisible());
}

TEST_F(HudTest, OnlyWhatComesForThePlayerRaisesTheAlarm) {
    dd.mycity.set("cid", 500);
    // The battle is at site 501 while the player's city is 500, so it raises nothing until its
    // site is changed to 500.
    dd.myUnionBattle.append().set("type", 2).set("attackedSite", 501);
    EXPECT_EQ(currentAlarm(), std::nullopt);
    dd.myTower.append().set("type", 4);
    dd.myTower.append().set("type", 11);
    EXPECT_EQ(currentAlarm(), Alarm::Help);
    dd.myUnionBattle.set("attackedSite", 500);
    // The tower rows that gave Help are still there, so Battle has to outrank it.
    EXPECT_EQ(currentAlarm(), Alarm::Battle);
    dd.myUnionBattle.delRows();
    // With the alliance battles gone, a tower row of type 3 is enough for Battle by itself.
    dd.myTower.append().set("type", 3);
    EXPECT_EQ(currentAlarm(), Alarm::Battle);
}

TEST_F(HudTest, BattleIconsLastAsLongAsTheirCause) {
    // Runs the check first and then looks for the icons, since they are added and removed by
    // checkBattles and not by the change of data.
    const auto icons = [] {
        hud().checkBattles();
        return std::pair{at("battles").findChild("report") != nullptr, at("battles").findChild("rally") != nullptr};
    };
    dd.myPvp = std::make_shared<PvpReport>(PvpReport{{}, getServerTime()});
    dd.myUnionBattle.append().set("type", 1);
    EXPECT_EQ(icons(), std::pair(true, false));
    dd.myUnionBattle.append().set("type", 2);
    // A report lasts 120 seconds: at 119 its icon is still up, and one second later the check
    // takes the icon away and also drops dd.myPvp. The rally icon has its own cause, a battle of
    // type 2, and is not touched by that.
    passSeconds(119);
    EXPECT_EQ(icons(), std::pair(true, true));
    dd.myUnionBattle.delRow(2);
    passSeconds(1);
    EXPECT_EQ(icons(), std::pair(false, true));
    EXPECT_FALSE(dd.myPvp);
    dd.myUnionBattle.delRows();
    EXPECT_EQ(icons(), std::pair(false, false));
}

TEST_F(HudTest, TwoQuickTapsGrabOnePacket) {
    dd.BonusCount = 2;
    hud().checkTags();
    for (int i = 0; i < 2; ++i) {
        tap(at("Bonus/Bonus"));
        // The waiting layer is taken off after each tap, so it cannot be what blocks the second
        // one; the button itself has to refuse a tap that follows too soon.
        hideWating();
    }
    EXPECT_EQ(sent.size(), 1U);
    // After half a second the button takes taps again, and a second packet is there to be had.
    wait(0.5F);
    tap(at("Bonus/Bonus"));
    EXPECT_EQ(sent.size(), 2U);
}

// The phone may put an account panel among the event buttons; a touch on the map folds its open part away.
TEST_F(HudTest, TheAccountPanelFoldsOnceItIsOpen) {
    hudBars().foldSignInPanel();  // while the phone has put none there
    auto& container = at("mainBtns").add<Widget>();
    // The outer widget and the panel inside it bear the same name, so the toggle and the open part
    // lie two levels down.
    container.setName("gamebing");
    auto& panel = container.add<Widget>();
    panel.setName("gamebing");
    auto& toggle = panel.add<CheckBox>();
    toggle.setName("show");
    auto& info = panel.add<Widget>();
    info.setName("info");

    hudBars().foldSignInPanel();  // a folded panel keeps its part as it is
    EXPECT_TRUE(info.isVisible());
    toggle.setChecked(true);
    hudBars().foldSignInPanel();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(info.isVisible());
}

// What the tutorial asks of the HUD by name, each on the widget of the HUD's own layout.
TEST_F(HudTest, TheTutorialsQuestionsReachTheHudsOwnWidgets) {
    // Addresses are compared, so another widget with the same text would not pass.
    EXPECT_EQ(hudBars().taskTip(), &at("mainBtns/task/tips"));
    hudBars().showTaskBar(false);
    EXPECT_FALSE(at("mainBtns/task").isVisible());
    hudBars().showTaskBar(true);
    EXPECT_TRUE(at("mainBtns/task").isVisible());

    auto& queues = hudElement<QueuePanel>();
    queues.queShow(QueuePanel::kBuilders, true);
    EXPECT_FALSE(hudBars().isQueueListFolded());
    queues.collapse();
    // Folding takes time, and the question is asked once it is over.
    wait(1);
    EXPECT_TRUE(hudBars().isQueueListFolded());

    EXPECT_FALSE(isSpeedUpShowing());  // before the dialog is made
    hudElement<SpeedUpDialog>().onShowBuyTime(queue::Build, {});
    EXPECT_TRUE(isSpeedUpShowing());
}

TEST_F(HudTest, MusicFollowsTheSceneAfterASilence) {
    qz.set_music = true;
    const Seconds start = getServerTime();
    std::vector<std::string> tracks;
    const auto listening = audio().played.connect([&](const std::string& file) {
        tracks.push_back(fmt::format("{} at {}", Path(file).stem().string(), getServerTime() - start));
    });
    // Pauses the music and then checks it once per server second. The pause comes first, so each
    // stay begins with a silence.
    const auto stay = [&](int seconds) {
        cityUI().music.pause();
        for (; seconds > 0; --seconds) {
            passSeconds(1);
            cityUI().music.checkMusic();
        }
    };
    stay(300);
    enterFakeWorld();
    stay(100);
    enterFakeCity();
    stay(10);
    // Each pause is followed by 5 seconds of silence, hence the starts at 5, 305 and 405. The city
    // alternates 913 and 912, while the world repeats 911. The turn survives the trip: 913 was the
    // last city track, so the return begins with 912.
    EXPECT_THAT(tracks, ElementsAre("913 at 5", "912 at 157", "913 at 209", "911 at 305", "911 at 390", "912 at 405"));
}

TEST_F(HudTest, TheTutorialUncoversTheHudStepByStep) {
    dd.myTasks.set("builds", 1000100);
    dd.myinfo.set("level", 5);
    guide().restart();
    // Sets the step before the HUD is shown and checked, because those two calls turn the step
    // into what is visible.
    const auto shownAt = [&](int step) {
        guide().resumeAt(step);
        hud().onShow(false);
        hud().checkGuide();
        return std::pair{at("mainBtns/task").isShown(), at("mainBtns/buttonlist/login").isShown()};
    };
    // Tried on both sides of each boundary: the task bar comes with step 120, the login button
    // with step 750.
    EXPECT_EQ(shownAt(119), std::pair(false, false));
    EXPECT_EQ(shownAt(120), std::pair(true, false));
    EXPECT_EQ(shownAt(749), std::pair(true, false));
    EXPECT_EQ(shownAt(750), std::pair(true, true));
    EXPECT_TRUE(at("mainBtns/task").child(199).isVisible());
    // The child is placed by the width of the tip, so it moves with the length of the text: a tip
    // 300 wide puts it at 440.
    EXPECT_EQ(at("mainBtns/task").child(199).position().x, 400 + at("mainBtns/task/tips").size().width - 260);
    shownAt(6090);
    EXPECT_FALSE(at("mainBtns/task").child(199).isVisible());
}

TEST_F(HudTest, TheGrowthFundCountsDownFromTheRefreshAfterItsButtonCame) {
    dd.myGrowthFund.upsert("type", 2).set("state", getServerTime() + 3600);
    // The first check makes the button with its time still hidden; the next one fills the time in.
    // The reference is kept across both, so the refresh must reuse the widget and not replace it.
    checkUnionHelp();
    const Widget& fund = at("mainBtns/buttonlist/growthFund");
    EXPECT_FALSE(fund.child("time").isVisible());
    checkUnionHelp();
    EXPECT_TRUE(fund.child("time").isVisible());
    EXPECT_EQ(fund.child<Widget>("time").text(), "01:00:00");
}

TEST_F(HudTest, AConfirmedBoxMayAskTheNextQuestion) {
    int confirmed = 0;
    // Opens a second box from inside the first one's confirmation. Both use the same node, so
    // closing the first after its callback would take the new question away with it.
    const auto askAgain = [&] {
        dialogs().onShowSure(dialogs().node(), {.title = "2", .onConfirm = [&] { ++confirmed; }});
    };
    const auto answer = [&](std::string_view button) {
        // Gives the box time to open before it is tapped.
        wait(1);
        tap(at("besure/warning").child(button));
    };
    dialogs().onShowSure(dialogs().node(), {.title = "1", .onConfirm = askAgain});
    answer("sure");
    answer("sure");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(at("besure").isVisible());

    // The cancelled question leaves its callback behind. The box after it has none of its own, so
    // a count of 2 would mean that the old one had run.
    askAgain();
    answer("cacel");
    dialogs().onShowSure(dialogs().node(), {.title = "3", .buttons = SureButtons::OkOnly});
    answer("sure");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(HudTest, ANewToastStaysForItsOwnTime) {
    toasts().onShowTips("one");
    wait(1);
    toasts().onShowTips("\ttwo", TipStyle::Good);
    // The first toast is 2.9 seconds old here and the second 1.9. A timer left over from the first
    // would already have hidden the second, which goes by itself after about 2 seconds. The
    // leading tab is not shown.
    wait(1.9F);
    EXPECT_TRUE(at("warning_1/toast").isShown());
    EXPECT_EQ(textAt("warning_1/toast"), "two");
    wait(0.2F);
    EXPECT_FALSE(at("warning_1/toast").isShown());
}

TEST_F(HudTest, TheBackKeyClosesOneDialogAtATime) {
    const std::vector<HudDialog*> probes{&hudElement<ProbeDialog<CloseOrder::Candy>>(),
                                         &hudElement<ProbeDialog<CloseOrder::AddSpeed>>(),
                                         &hudElement<ProbeDialog<CloseOrder::Peek>>()};
    const auto showing = [&] {
        std::string marks;
        for (const HudDialog* dialog : probes) marks += dialog->isVisible() ? 'x' : '-';
        return marks;
    };
    for (HudDialog* dialog : probes) dialog->open();
    // Binds the events again, so a doubled back key handler would show up as two dialogs closing
    // on one press.
    cityUI().initEvent();
    // The order comes from CloseOrder and not from the order of opening: AddSpeed goes first
    // although Peek was opened last, and Candy goes at the end.
    for (const char* left : {"x-x", "x--", "---"}) {
        director().backKey.emit();
        EXPECT_EQ(showing(), left);
    }
    EXPECT_FALSE(dialogs().closePublic());

    probes[1]->open();
    // With true the call behaves differently. It returns false when just the AddSpeed probe is
    // open, yet with three open it returns true and takes both AddSpeed and Peek away at once,
    // leaving Candy.
    EXPECT_FALSE(dialogs().closePublic(true));
    for (HudDialog* dialog : probes) dialog->open();
    EXPECT_TRUE(dialogs().closePublic(true));
    EXPECT_EQ(showing(), "x--");
}

TEST_F(HudTest, ATabOpensItsScreenOnceAndIsMarked) {
    pop.add(screen::mail, &ProbeScreen::show, {.layout = kProbeLayout, .level = Level::Top});
    auto& mail = cityUI().child<CheckBox>("bottom/btns/mail");
    tap(mail);
    // A check box would normally lose its mark on a second tap; a tab has to keep it and leave the
    // open screen as it is.
    tap(mail);
    EXPECT_EQ(pop.getDialog<ProbeScreen>(screen::mail)->openings, 1);
    EXPECT_TRUE(mail.isChecked());

    // A finger that slips off the tab's edge still counts, unless it goes far.
    const Vec2 edge{mail.screenBounds().centre().x, mail.screenBounds().y + 2};
    // The touch begins 2 units inside the edge. A slip of 10 ends 8 units outside and still opens
    // the screen, one of 11 ends 9 outside and does not. Closing everything first keeps one
    // round's screen out of the next.
    for (const auto& [slip, opens] : {std::pair{11.F, false}, {10.F, true}}) {
        pop.CloseAll();
        drag(edge, edge - Vec2{0, slip});
        EXPECT_EQ(pop.isShowing(screen::mail), opens);
    }
}

TEST_F(HudTest, QueueTabsTellThePanelWhatToShow) {
    struct Panel : QueueTabs {
        // Records the requests and does nothing else. An empty force leaves it to the panel
        // whether to open or fold.
        void showTab(int index, std::optional<bool> force) override { calls.emplace_back(index, force); }
        std::vector<std::pair<int, std::optional<bool>>> calls;
    };
    // The layout has to be on disk before addElement loads it under the name test/queues.
    writeFileAtomically(files().home() / "layouts/test/queues.json", R"({"panel": "", "children": [{"row": "navi",
        "children": [{"check": "queue1"}, {"check": "queue2"}, {"check": "queue3"}, {"button": "show"}]}]})");
    const auto panel = makeNode<Panel>();
    cityUI().addElement({"probe", "test/queues", HudDepth::Dialog}, panel);
    for (const char* name : {"navi/show", "navi/queue2", "navi/queue2"}) tap(panel->child(name));
    dd.hudState.queshow = true;
    tap(panel->child("navi/show"));
    // While the list is folded, the show button asks for it to open, with tab 0 since none was
    // chosen. A tab passes its own number with no force, even when tapped twice. Once queshow is
    // set, the same button asks to fold, and names the last tab, 2.
    EXPECT_EQ(panel->calls, (decltype(panel->calls){{0, true}, {2, {}}, {2, {}}, {2, false}}));
}

TEST_F(HudTest, TheGreenCardOfferBuysOne) {
    dialogs().onShowTools();
    wait(0.6F);
    tap(at("tool/view/sure"));
    // Exactly one message goes out, its last argument being the single piece bought, and the
    // dialog closes itself.
    EXPECT_THAT(sent, ElementsAre(Message(0x121, kUid, 1061, 1)));
    EXPECT_FALSE(at("tool").isVisible());
}

TEST_F(HudTest, ACountdownEndsOnce) {
    int ends = 0;
    auto& label = scene().add<Countdown>();
    label.countTo(getServerTime() + 61, [&] { ++ends; });
    passSeconds(2);
    step(2);
    EXPECT_EQ(label.text(), "00:00:59");
    // Jumps 11 seconds past the end. The label stops at zero instead of going negative, and the
    // further frames must not call the end again.
    passSeconds(70);
    step(3);
    EXPECT_EQ(label.text(), "00:00:00");
    EXPECT_EQ(ends, 1);
}

// A screen's countdown changes on the screen's own beat, from a second after the screen starts it, to the end that
// it is given each time, and stops with the opening.
TEST_F(HudTest, AScreensCountdownKeepsTheScreensPhaseAndEndsWithItsOpening) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    const Ref<Countdown> made = makeNode<Countdown>();
    screen.addChild(made);
    Countdown& label = *made;
    label.setText("from the layout");
    std::optional<Seconds> end;
    label.countWhileOpen(screen, [&] { return end; });
    wait(0.5F);
    EXPECT_EQ(label.text(), "from the layout") << "till the screen starts its beat";
    // There is an end now but no beat yet, so a full second of frames changes nothing.
    end = getServerTime() + 100;
    wait(1);
    EXPECT_EQ(label.text(), "from the layout");
    end.reset();
    screen.eachSecond();
    passSeconds(1);
    wait(1.1F);
    EXPECT_EQ(label.text(), "from the layout") << "while there is no end";
    end = getServerTime() + 100;
    wait(0.5F);
    passSeconds(1);
    step();
    EXPECT_EQ(label.text(), "from the layout") << "the server's second does not move it";
    // This crosses the beat's second stroke. The server has moved one second since the end was set
    // 100 ahead, hence 99 seconds left.
    wait(0.6F);
    EXPECT_EQ(label.text(), "00:01:39");
    *end += 60;
    // Shows the moved end at once, without waiting for a stroke.
    label.refresh();
    EXPECT_EQ(label.text(), "00:02:39");

    pop.onCloseEffect(Effect::None, screen);
    passSeconds(5);
    wait(2);
    EXPECT_EQ(label.text(), "00:02:39");
    // The screen is closed, so there is no beat, but the last argument asks for one showing right
    // away: 159 seconds less the 5 that passed.
    label.countWhileOpen(
        screen, [&] { return end; }, true);
    EXPECT_EQ(label.text(), "00:02:34") << "shown at once when asked";
}

// A countdown made after the screen's beat started, as a row filled in later, changes on the beat's strokes and reads
// as it is told to; a copy of it counts nothing, and one that is gone leaves the beat.
TEST_F(HudTest, ACountdownThatJoinsLaterKeepsTheBeatAndItsCopiesDoNot) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    screen.eachSecond();
    wait(0.5F);
    const Seconds end = getServerTime() + 2;
    auto& row = screen.add<Countdown>();
    row.setFormat(blankWhenDone);
    row.setText("made");
    row.countWhileOpen(screen, [&] { return end; });
    auto& twin = screen.addClone<Countdown>(row);
    auto& gone = screen.addClone<Countdown>(row);
    gone.countWhileOpen(screen, [&] { return end; });
    gone.removeFromParent();
    // The beat is now 0.9 seconds old. A row that counted from its own start would change at 1.5,
    // the shared stroke comes at 1.
    wait(0.4F);
    EXPECT_EQ(row.text(), "made");
    wait(0.2F);
    EXPECT_EQ(row.text(), "00:00:02") << "on the stroke a second after the beat began";
    passSeconds(2);
    wait(1);
    EXPECT_EQ(row.text(), "") << "blank once the time is up";
    EXPECT_EQ(twin.text(), "made");
}

// A beat started over strikes a second after its restart, not on its old phase; one stopped strikes no more, yet
// everyone on it counts again once it starts, and a restart inside a stroke does not strike twice.
TEST_F(HudTest, ABeatStartedOverKeepsItsListenersOnItsNewPhase) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    int strokes = 0;
    const Subscription counted = screen.onEachSecond([&] { ++strokes; });
    const Seconds end = getServerTime() + 100;
    auto& label = screen.add<Countdown>();
    label.setText("made");
    label.countWhileOpen(screen, [&] { return end; });
    screen.eachSecond();
    // The restart falls at 0.6, so the old stroke was due at 1.0 and the new one is due at 1.6.
    // The checks at 1.2 and 1.7 lie on either side of the new one.
    wait(0.6F);
    screen.restartEachSecond();
    wait(0.6F);
    EXPECT_EQ(strokes, 0) << "the old phase's stroke is gone";
    EXPECT_EQ(label.text(), "made");
    wait(0.5F);
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(label.text(), "00:01:40");
    screen.stopEachSecond();
    EXPECT_FALSE(screen.beatsEachSecond());
    passSeconds(3);
    wait(2);
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(label.text(), "00:01:40");
    // Restarting also starts a beat that was stopped, and the earlier listeners are still on it.
    // The label catches up with the 3 server seconds that passed meanwhile.
    screen.restartEachSecond();
    EXPECT_TRUE(screen.beatsEachSecond());
    wait(1.1F);
    EXPECT_EQ(strokes, 2);
    EXPECT_EQ(label.text(), "00:01:37");

    // This listener restarts the beat from within a stroke, so the next stroke is due a full
    // second after that one. Half a second on there must be none, and after 0.6 more just one.
    const Subscription restarts = screen.onEachSecond([&] { screen.restartEachSecond(); });
    wait(1);
    EXPECT_EQ(strokes, 3);
    wait(0.5F);
    EXPECT_EQ(strokes, 3) << "restarted inside its own stroke";
    wait(0.6F);
    EXPECT_EQ(strokes, 4);

    pop.onCloseEffect(Effect::None, screen);
    EXPECT_FALSE(screen.beatsEachSecond()) << "stops with the opening";
}

// A count up shows the time since its moment and never ends; what is shown each time goes to the hook beside it, as a
// bar would take it, but a copy's showings do not reach its model's hook.
TEST_F(HudTest, ACountUpShowsTheTimePassedAndEachShowingReachesItsHook) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    screen.eachSecond();
    auto& since = screen.add<Countdown>();
    since.countUp();
    since.setFormat([](Seconds passed) { return "held " + getLeftTime(passed); });
    std::vector<Seconds> shown;
    since.onShow([&](Seconds passed) { shown.push_back(passed); });
    const Seconds start = getServerTime() - 5;
    since.countWhileOpen(
        screen, [&] { return start; }, true);
    EXPECT_EQ(since.text(), "held 00:00:05");
    // The copy takes over the format and the counting direction but not the hook, so the list ends
    // as 5, 6 without a second 6.
    auto& twin = screen.addClone<Countdown>(since);
    twin.countWhileOpen(screen, [&] { return start; });
    passSeconds(1);
    wait(1.1F);
    EXPECT_EQ(since.text(), "held 00:00:06");
    EXPECT_EQ(twin.text(), "held 00:00:06") << "a copy reads as its model does";
    EXPECT_THAT(shown, ElementsAre(5, 6));

    auto& timer = scene().add<Countdown>();
    int ends = 0;
    timer.countUp();
    // The moment given is already reached, which would end a count down at once; counting up, it
    // is the start.
    timer.countTo(getServerTime(), [&] { ++ends; });
    passSeconds(3);
    step(2);
    EXPECT_EQ(timer.text(), "00:00:03");
    EXPECT_EQ(ends, 0) << "time passed has no end";
}

// A period counts to its start with the start's words, then to its end with the end's; while there is none, the text
// stays. The words come before any format, as a lead of its own does.
TEST_F(HudTest, APeriodCountsToItsStartThenToItsEndWithTheirWords) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    screen.eachSecond();
    auto& label = screen.add<Countdown>();
    const Seconds start = getServerTime() + 2;
    std::optional<Period> period = Period{.start = start, .end = start + 60};
    label.countPeriodWhileOpen(
        screen, [&] { return period; }, "Starts in ", "Ends in ", true);
    EXPECT_EQ(label.text(), "Starts in 00:00:02");
    // The start was 2 seconds ahead, so the period is now 1 second in and 59 of its 60 seconds
    // remain.
    passSeconds(3);
    wait(1.1F);
    EXPECT_EQ(label.text(), "Ends in 00:00:59");
    period.reset();
    passSeconds(1);
    wait(1);
    EXPECT_EQ(label.text(), "Ends in 00:00:59") << "nothing to count";
    // Shows a period given directly, outside the beat, with the words set earlier.
    label.showPeriod({.start = getServerTime() - 1, .end = getServerTime() + 5});
    EXPECT_EQ(label.text(), "Ends in 00:00:05");

    auto& cooldown = scene().add<Countdown>();
    cooldown.setLead("CD: ");
    cooldown.setFormat(zeroWhenDone);
    // The moment passed 30 seconds ago; this format keeps the zeros after the lead.
    cooldown.showUntil(getServerTime() - 30);
    EXPECT_EQ(cooldown.text(), "CD: 00:00:00");
}

// A bar's countdown fills the bar as it counts, the smooth part of its span unless told how, and while there is no
// span it leaves both as they are; a count with no end can show a text of its own instead.
TEST_F(HudTest, ACountdownBarFillsAsItCountsAndStandsStillWithoutASpan) {
    auto& screen = scene().add<Screen>();
    pop.showPopEffect(Effect::None, screen);
    const Seconds start = getServerTime();
    std::optional<Period> span = Period{start, start + 300};
    // Makes a bar with a countdown inside it and returns both. The countdown must be named before
    // the call, which finds it by that name.
    const auto bars = [&](BarFill fill) {
        auto& bar = screen.add<ProgressBar>();
        bar.add<Countdown>().setName("time");
        return std::pair{&bar, &countBarWhileOpen(
                                   screen, bar, "time", [&] { return span; }, true, std::move(fill))};
    };
    const auto [smooth, smoothTime] = bars(nullptr);
    const auto [whole, wholeTime] =
        bars([](const Period& run, Seconds now) { return double((now - run.start) * 100 / (run.end - run.start)); });
    EXPECT_EQ(smoothTime->text(), "00:05:00") << "shown at once";
    EXPECT_EQ(smooth->percent(), 0);

    screen.eachSecond();
    passSeconds(2);
    wait(1.1F);
    EXPECT_EQ(smoothTime->text(), "00:04:58");
    EXPECT_EQ(wholeTime->text(), "00:04:58");
    EXPECT_NEAR(smooth->percent(), 100.0 * 2 / 300, 1e-9);
    EXPECT_EQ(whole->percent(), 0) << "in whole percents, as it was told";

    span.reset();
    passSeconds(10);
    wait(1);
    EXPECT_EQ(smoothTime->text(), "00:04:58") << "no span, no change";
    EXPECT_NEAR(smooth->percent(), 100.0 * 2 / 300, 1e-9);

    smoothTime->setTextWithoutEnd("");
    wait(1);
    EXPECT_EQ(smoothTime->text(), "") << "the text for no end, on the next stroke";
    EXPECT_EQ(wholeTime->text(), "00:04:58");
    // The server is 12 seconds past start, so 88 seconds are left and 112 of 200 have gone, which
    // is 56 percent.
    span = Period{start - 100, start + 100};
    wait(1);
    EXPECT_EQ(smoothTime->text(), "00:01:28");
    EXPECT_EQ(whole->percent(), 56);
}

}  // namespace
}  // namespace qelt::test
