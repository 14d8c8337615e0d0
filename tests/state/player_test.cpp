#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/rules/gold_price.h"
#include "state/split.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using PlayerState = test::ReaderFixture;

TEST(Formats, WriteSpansAndAmounts) {
    const std::pair<std::string, std::string> cases[] = {
        {getLeftTime(-5), "00:00:00"},
        {getLeftTime(90'061), "1d 01:01:01"},
        {getDateByTimes(3659), "1:00:59"},
        {getDateByTimes(360'000), "100:00:00"},
        {getFormatMoney(999), "999"},
        {getFormatMoney(1'234'567), "1,234,567"},
        {getFormatMoney(-123'456), "-123,456"},
        {showKM(999), "999"},
        {showKM(1000), "1.0K"},
        {showKM(12'345'678'901), "12.3B"},
        {getTimeStr2(0), "00:00:00"},
        {getTimeStr2(86'400), "1d:00:00:00"},
    };
    for (const auto& [written, wanted] : cases) EXPECT_EQ(written, wanted);
}

TEST(Split, KeepsEmptyPartsAndReadsEscapes) {
    EXPECT_THAT(Split(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Split("", ","), ElementsAre());
    EXPECT_THAT(Split("1^2", "%^"), ElementsAre("1", "2"));
    EXPECT_THAT(SplitEx("a,b,c", ","), ElementsAre("a", "b,c"));
}

TEST(GoldPrice, RoundsTimeAndExtraUp) {
    const std::tuple<Seconds, double, Count> cases[] = {{1, 0, 1},    {15, 0, 1},  {16, 0, 2},
                                                        {600, 0, 40}, {0, 3.2, 4}, {-50, 0.5, 1}};
    for (const auto& [span, extra, gold] : cases) EXPECT_EQ(getRealGoodp(span, extra), gold) << span;
}

TEST_F(PlayerState, TextsAreLookedUpAndFilled) {
    qz.texts.add(5'000'001, R"({0} of {1}\n)", "{1}之{0}");
    EXPECT_EQ(langString("{1}之{0}", 2.0, 0.25), "2 of 0.25\n");
    EXPECT_EQ(langString(5'000'001, "100% {1}", "x"), "100% x of x\n");
    EXPECT_EQ(errorCode(250'000), errorCode(100'000));
    test::Complaints complaints;
    EXPECT_EQ(langString("没有这句{0}", 1), "没有这句1");
    EXPECT_EQ(langString(5'000'002), "UIID");
    EXPECT_EQ(complaints.diagnostics.size(), 2u);
}

// A span on an item's slot is written whole in its largest unit, in each language's form.
TEST_F(PlayerState, SpansAreWrittenInTheirLargestWholeUnit) {
    const std::tuple<Seconds, std::string, std::string> cases[] = {
        {300, "5m", "5分钟"},         {900, "15m", "15分钟"}, {5400, "90m", "90分钟"},
        {90, "2m", "2分钟"},          {3600, "1h", "1小时"},  {8 * 3600, "8h", "8小时"},
        {36 * 3600, "36h", "36小时"}, {86'400, "1d", "1天"},  {7 * 86'400, "7d", "7天"},
    };
    for (const auto& [span, english, chinese] : cases) EXPECT_EQ(spanText(span), english) << span;
    qz.texts.setLang(qz.dbmanager, 1);
    for (const auto& [span, english, chinese] : cases) EXPECT_EQ(spanText(span), chinese) << span;
}

// How long ago a line was written, as the chat and the alliance's cards show it: in its largest unit, a minute begun
// counting whole, in each language's form.
TEST_F(PlayerState, AgesAreWrittenInTheirLargestUnitInEachLanguage) {
    const std::tuple<Seconds, std::string, std::string> cases[] = {
        {0, "1 min or less", "1分钟内"},  {60, "1 min or less", "1分钟内"}, {61, "2 min ago", "2分钟前"},
        {3599, "60 min ago", "60分钟前"}, {3600, "1h ago", "1小时前"},      {2 * 86'400 + 5, "2d ago", "2天前"},
    };
    for (const auto& [ago, english, chinese] : cases) EXPECT_EQ(getTimeTips(ago), english) << ago;
    qz.texts.setLang(qz.dbmanager, 1);
    for (const auto& [ago, english, chinese] : cases) EXPECT_EQ(getTimeTips(ago), chinese) << ago;
}

// Every screen joins a label to its value, a name to its level, place or count the same way, in the language's own
// form.
TEST_F(PlayerState, LabelsAndLevelsJoinInTheLanguagesForm) {
    EXPECT_EQ(labelValue(langString("状态"), langString("空闲")), "Status: Idle");
    EXPECT_EQ(labelValue("Sly {1}", "{0}"), "Sly {1}: {0}");
    for (const Colon colon : {Colon::Narrow, Colon::Spaced, Colon::Padded}) {
        EXPECT_EQ(labelValue(langString("状态"), langString("空闲"), colon), "Status: Idle");
        EXPECT_EQ(labelCaption(langString("状态"), colon), "Status:");
    }
    EXPECT_EQ(labelCaption(langString("状态")), "Status:");
    EXPECT_EQ(levelText(5), "Lv.5");
    EXPECT_EQ(nameLevel("Sly {1}", "12"), "Sly {1} Lv.12");
    EXPECT_EQ(placeInBrackets({215, 8}), "(X:215,Y:8)");
    EXPECT_EQ(namePlace("Sly {1}", {1, 2}), "Sly {1} (X:1,Y:2)");
    EXPECT_EQ(countText(12'500), "× 12,500");
    EXPECT_EQ(nameCount("Sly {1}", 3), "Sly {1} × 3");
    qz.texts.setLang(qz.dbmanager, 1);
    EXPECT_EQ(labelValue(langString("状态"), langString("空闲")), "状态：空闲");
    EXPECT_EQ(labelValue(langString("状态"), langString("空闲"), Colon::Narrow), "状态:空闲");
    EXPECT_EQ(labelValue(langString("状态"), langString("空闲"), Colon::Spaced), "状态: 空闲");
    EXPECT_EQ(labelValue(langString("状态"), langString("空闲"), Colon::Padded), "状态 : 空闲");
    // A caption that the code composes writes the full-width colon, as the game's own captions mostly do.
    EXPECT_EQ(labelCaption(langString("状态")), "状态：");
    for (const Colon colon : {Colon::Narrow, Colon::Spaced, Colon::Padded}) {
        EXPECT_EQ(labelCaption(langString("状态"), colon), "状态:");
    }
    EXPECT_EQ(nameLevel("拾荒者", 5), "拾荒者 Lv.5");
    EXPECT_EQ(placeText({3, 4}), "X:3,Y:4");
    // The world bar's and a zombie's card's own forms.
    EXPECT_EQ(barPlaceText({210, 204}), "X:210 Y:204");
    EXPECT_EQ(squarePlaceText({12, 640}), "[12,640]");
    EXPECT_EQ(countText(7), "×7");
    // Texts that the game's messages write with their own count read as the one form does.
    EXPECT_EQ(nameCount("金币", 500), "金币 ×500");
    EXPECT_EQ(langString("{0} X{1}", "金币", 500), "金币 ×500");
    EXPECT_EQ(langString("领取成功,获得 {0} x{1},金币 x{2}", "加速", 2, 50), "领取成功，获得加速 ×2，金币 ×50");
    qz.texts.setLang(qz.dbmanager, qz.lang);
}

TEST(TitleCase, CapitalisesEachWordButTheJoiningOnesInside) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Top up", "Top Up"},
        {"Sign in", "Sign In"},  // a last word is never a joining one
        {"How to play", "How to Play"},
        {"Join an alliance", "Join an Alliance"},
        {"a cry for help from the wall.", "A Cry for Help from the Wall."},
        {"Choose an Item", "Choose an Item"},
        {"{0} of {1}", "{0} of {1}"},
        {"e-mail the VIP", "E-mail the VIP"},
        {"it's 2 rounds,  then", "It's 2 Rounds,  Then"},
        {"", ""},
    };
    for (const auto& [text, titled] : cases) EXPECT_EQ(titleCase(text), titled) << text;
}

// Where a title shares its source text with a button, only the title's English changes, and a player's words in it
// stay as they were written.
TEST_F(PlayerState, TitlesTakeTitleCaseWhereTheyShowEnglish) {
    EXPECT_EQ(langString("充值"), "Top up");
    EXPECT_EQ(langTitle("充值"), "Top Up");
    qz.texts.add(5'000'003, "{0} joins the fight", "{0}参战");
    EXPECT_EQ(langTitle("{0}参战", {playerText("sly fox")}), "sly fox Joins the Fight");
    const int english = qz.lang;
    qz.lang = kSimplifiedChinese;
    qz.texts.setLang(qz.dbmanager, kSimplifiedChinese);
    EXPECT_EQ(langTitle("充值"), "充值");
    EXPECT_EQ(langTitle("加入联盟"), "加入联盟");
    qz.lang = english;
    qz.texts.setLang(qz.dbmanager, english);
}

TEST_F(PlayerState, ItemCountsAddAndRemoveRowsOfKnownItemsOnly) {
    setToolCount(1001, 3);
    EXPECT_EQ(getToolsCount(1001), 3);
    setToolCount(1001, 0);
    setToolCount(1002, 0);
    const test::Complaints complaints;
    setToolCount(987'654'321, 1);
    EXPECT_TRUE(dd.mytools.empty());
}

TEST_F(PlayerState, ResourcesReadZeroAndIgnoreWritesBeforeTheLoad) {
    dd.myinfo.clear();
    dd.gold(500);
    EXPECT_EQ(dd.gold(), 0);
}

TEST_F(PlayerState, UserValuesAreKeptOncePerPlayerAndKey) {
    saveUserValue(UserValueType::UnreadChat, "k", "1");
    saveUserValue(UserValueType::UnreadChat, "k", "it's 2");
    saveUserValue(UserValueType::UnreadChat, "k", std::nullopt);
    const NetTable values = getUserTypeValues(UserValueType::UnreadChat);
    ASSERT_EQ(values.rowCount(), 1);
    EXPECT_EQ(values.text("value"), "it's 2");
    ++dd.uid;
    EXPECT_TRUE(getUserTypeValues(UserValueType::UnreadChat).empty());
}

}  // namespace
}  // namespace qelt
