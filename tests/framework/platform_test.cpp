/*
 * Starts the game as desktop, Android or iOS and checks what the platform functions then report or
 * ask of the phone. Requests to the phone are read back from its recorded calls, and the rest from
 * qz, the preferences and the version functions.
 */
#include "framework/platform.h"

#include "framework/version.h"
#include "tests/support/phone_fixture.h"

namespace qelt {
namespace {

using enum RunningPlatform;

class Platform : public test::PhoneFixture {};

TEST_F(Platform, TheViewIs720WideAndEachPlatformSetsItsVersions) {
    startOn(Desktop);
    // The height is the frame's, scaled to a width of 720 and rounded: 700 by 900 gives 900 * 720
    // / 700 = 925.7, so 926.
    for (const auto& [frame, height] :
         {std::pair{Size{540, 960}, 1280}, {{700, 900}, 926}, {{768, 1024}, 960}, {{1080, 2340}, 1560}}) {
        platform_initGame(frame);
        EXPECT_EQ(qz.height, height);
    }
    EXPECT_EQ(std::tuple(versionLabel(), qz.apk_version), std::tuple("version:1.07.1000", 1220));
    startOn(Android);
    EXPECT_EQ(std::tuple(versionLabel(), qz.apk_version), std::tuple("version:1.6.1600", 1600));
    startOn(Ios);
    EXPECT_EQ(std::tuple(versionLabel(), qz.apk_version), std::tuple("version:1.6.1600", 1220));
    preferences().setInteger("version", 1700);
    platform_initGame({540, 960});
    EXPECT_EQ(installedVersion(), 1700);
}

TEST_F(Platform, IosSchedulesOnlyAWellFormedNotification) {
    startOn(Ios);
    // Only text with exactly one mark is accepted: the part before it is the type and the part
    // after it the message.
    for (const char* message : {"no type", "1~two~marks", "3~Troops trained"}) platform_addNotification(message, 60);
    EXPECT_THAT(phone->calls(), testing::ElementsAre("addNotification 3 60 Troops trained"));
}

TEST_F(Platform, FewStarsLeadToFeedbackAndFiveToTheStore) {
    startOn(Android);
    platform_gameStar(4);
    EXPECT_EQ(phone->calls().back(), "showFeedBack 1 0 None");
    platform_goMarket();
    EXPECT_EQ(phone->calls().back(), "showStar 5");
}

TEST_F(Platform, AStoredPushTokenIsHandedOverAtOnceWhenLongEnough) {
    startOn(Android);
    std::vector<std::size_t> lengths;
    // The token must be longer than 16 characters, so 16 is passed over and 17 handed on.
    for (const std::size_t length : {16U, 17U}) {
        preferences().setString("push", std::string(length, 't'));
        platform_joinPush([&](const std::string& token) { lengths.push_back(token.size()); });
    }
    EXPECT_THAT(lengths, testing::ElementsAre(17));
}

TEST_F(Platform, APackageReplacesTheBuiltInVersionData) {
    startOn(Android);
    const auto products = splitText(getBuyItems(), ";");
    ASSERT_EQ(products.size(), 116U);
    EXPECT_EQ(products[1], "cv_ql_product102,2999");
    EXPECT_EQ(products.back(), "cv_ql_product90059,5999");
    EXPECT_EQ(getVersion2(), "1131");

    writeFileAtomically(*home / "version.json", R"({"build": 1140, "products": "p,1", "notes": [
        {"version": 1130, "text": "a"}, {"version": 1131, "text": "b"}, {"version": 1140, "text": "c"}]})");
    EXPECT_EQ(getVersion2() + getBuyItems(), "1140p,1");
    const auto notes = getVersionDetail(1131);
    // Only notes newer than the given version are returned, so 1131 itself is left out and 1140
    // remains.
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0].text, "c");
}

}  // namespace
}  // namespace qelt
