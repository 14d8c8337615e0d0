/*
 * Steps skeletons through time and checks where a bone stands, which completions were told and
 * what gets drawn. The fixture puts a square of known motion into the scene and notes the names
 * its completion handler hears, while hitTest() serves to measure the pose. The drawing tests
 * render into a DrawList of their own, and the loading tests write real files to a temporary
 * folder.
 */
#include "engine/anim/skeleton.h"

#include <gmock/gmock.h>

#include "engine/anim/snowfall.h"
#include "engine/gfx/draw_list.h"
#include "tests/support/complaints.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A square of 10 that "right" slides from x 0 to 100 and "hold" keeps at x 200, each for a second.
Ref<const SkeletonData> slidingSquare() {
    auto data = std::make_shared<SkeletonData>();
    data->size = {40, 40};
    // The corner at -5 centres the square on its bone, so a bone at x 50 is hit from 45 to 55 and
    // small errors of timing don't matter.
    data->bones.push_back({.frame = Texture::fromBitmap(Bitmap::filled(10, 10, {})), .corner = {-5, -5}});
    data->animations["right"] = {1, {{.channel = &BonePose::x, .keys = {{0, 0}, {1, 100}}}}};
    data->animations["hold"] = {1, {{.channel = &BonePose::x, .keys = {{0, 200}}}}};
    return data;
}

struct SkeletonTest : testing::Test, test::Stage {
    SkeletonTest() {
        square.onComplete([this](const std::string& name) { completed.push_back(name); });
    }
    bool isAt(float x) const { return square.hitTest({x, 0}); }

    // Base classes are built before members, so the stage's scene is ready for this initialiser.
    Skeleton& square = scene().add<Skeleton>(slidingSquare());
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, PlaysOnceWhileHiddenAndHoldsTheLastPose) {
    square.setVisible(false);
    square.play("right");
    wait(0.5F);
    EXPECT_TRUE(isAt(50));
    EXPECT_FALSE(isAt(0));

    square.setPaused(true);
    wait(2);
    EXPECT_TRUE(isAt(50));
    square.setPaused(false);
    wait(2);
    EXPECT_TRUE(isAt(100));
    EXPECT_THAT(completed, ElementsAre("right"));

    square.reset();
    EXPECT_TRUE(isAt(0));
}

TEST_F(SkeletonTest, MixesIntoWhatIsQueuedAndCompletesEveryLap) {
    square.setMix("right", "hold", 0.8F);
    square.play("right");
    square.queue("hold", Repeat::Loop);
    // "right" ends after 1 second and the mix begins: at 1.42 it is 0.42 / 0.8 = 0.525 of the way
    // from 100 to 200, about 152. By 3.22 the loop has ended laps at 2 and 3 seconds, hence "hold"
    // twice.
    wait(1.42F);
    EXPECT_TRUE(isAt(150));
    wait(1.8F);
    EXPECT_TRUE(isAt(200));
    EXPECT_THAT(completed, ElementsAre("right", "hold", "hold"));
}

TEST_F(SkeletonTest, AHandlerMayRemoveItselfAndPlayAnother) {
    square.onComplete([this, next = std::string("hold")](const std::string&) {
        // The string next lives in the handler being replaced here, so reading it on the following
        // line needs the skeleton to keep a running handler until it returns.
        square.onComplete(nullptr);
        square.play(next);
    });
    square.play("right");
    wait(1.2F);
    EXPECT_TRUE(square.isPlaying());
    EXPECT_EQ(square.animation(), "hold");
}

TEST_F(SkeletonTest, CompletesEvenWithoutItsAnimationOrItsFiles) {
    test::Complaints complaints;
    auto& lost = scene().add<Skeleton>("no/such/skeleton");
    lost.onComplete([this](const std::string& name) { completed.push_back(name); });
    lost.play("open");
    square.loop("dance");
    // Nothing is told inside play() or loop() themselves. The completion comes in a later step, so
    // whoever waits for the end still gets it.
    EXPECT_TRUE(completed.empty());
    wait(0.2F);
    EXPECT_THAT(completed, testing::UnorderedElementsAre("open", "dance"));
    EXPECT_THAT(complaints.diagnostics, ElementsAre(HasSubstr("no/such/skeleton"), HasSubstr("dance")));
}

TEST_F(SkeletonTest, IsDrawnAroundItsPositionWhateverItsAnchor) {
    square.setPosition(300, 400);
    for (const Vec2 anchor : {Vec2{}, kAnchorCentre}) {
        square.setAnchor(anchor);
        DrawList list;
        list.reset({720, 1280});
        square.render(list);
        ASSERT_EQ(list.quads().size(), 1U);
        // Corners 0 and 2 are opposite, so halfway between them is the square's middle. If the
        // centre anchor counted, it would shift the picture by half the size of 40.
        EXPECT_EQ(lerp(list.quads()[0][0].position, list.quads()[0][2].position, 0.5F), square.position());
        // What it shows is round its position too, where its bounds run up and right from it.
        EXPECT_EQ(square.toScreenTransform().bounds(square.drawnBounds()), (Rect{295, 395, 10, 10}));
    }
    square.play("hold");
    wait(0.1F);
    EXPECT_EQ(square.toScreenTransform().bounds(square.drawnBounds()), (Rect{495, 395, 10, 10}));
}

// A picture that paints the whole screen opaquely drops what was drawn before it, which nobody would see: a window
// without a graphics card would fill every pixel of it. Not when anything of what lies under it could show.
TEST_F(SkeletonTest, AnOpaquePictureOverTheWholeScreenDropsWhatIsUnderIt) {
    Bitmap holed = Bitmap::filled(8, 8, {});
    // At a scale of 400 this pixel lies off the screen, from x 1560 to 1960, but it rules the
    // picture out all the same.
    holed.at(7, 0).a = 254;
    const struct {
        const char* what;
        Bitmap picture;
        // At 180 the picture spans -20 to 1420 upwards and covers the screen, yet its outermost
        // pixels reach into view, so it doesn't drop what is under it.
        float scale;
        std::uint8_t opacity;
        bool dropsUnder;
    } cases[]{
        {"opaque over the screen", Bitmap::filled(8, 8, {}), 400, 255, true},
        {"one pixel not quite opaque", holed, 400, 255, false},
        {"its edge's pixels on the screen", Bitmap::filled(8, 8, {}), 180, 255, false},
        {"faded by its node", Bitmap::filled(8, 8, {}), 400, 250, false},
    };
    for (const auto& each : cases) {
        auto data = std::make_shared<SkeletonData>();
        data->size = {8, 8};
        data->bones.push_back({.frame = Texture::fromBitmap(each.picture), .corner = {-4, -4}});
        auto& veil = scene().add<Skeleton>(std::move(data));
        veil.setPosition(360, 700);
        veil.setScale(each.scale);
        veil.setOpacity(each.opacity);
        DrawList list;
        list.reset({720, 1280});
        list.fill({0, 0, 720, 1280}, {40, 90, 30, 255});
        veil.render(list);
        // The fill and the picture make a batch each, so a single batch means that the fill was
        // dropped.
        EXPECT_EQ(list.batches().size(), each.dropsUnder ? 1U : 2U) << each.what;
        veil.removeFromParent();
    }
}

TEST_F(SkeletonTest, AMalformedFileIsNamed) {
    const test::TempFolder folder;
    savePng(Bitmap::filled(1, 1, {}), folder / "bad.png");
    writeFileAtomically(folder / "bad.atlas", R"({"image": "bad.png", "frames": {}})");
    // Bone 0 names itself as its parent. The image and the atlas are there, so that loading gets
    // as far as this.
    writeFileAtomically(folder / "bad.json", R"({"size": [1, 1], "bones": [{"parent": 0}], "animations": {}})");
    EXPECT_THAT([&] { SkeletonData::load((folder / "bad").string()); },
                testing::ThrowsMessage<Error>(HasSubstr("bad.json: bone 0")));
}

// Its files are parsed once while they stay as they are, and read again once they change.
TEST_F(SkeletonTest, AChangedFileIsReadAgain) {
    const test::TempFolder folder;
    savePng(Bitmap::filled(1, 1, {}), folder / "box.png");
    writeFileAtomically(folder / "box.atlas", R"({"image": "box.png", "frames": {}})");
    const auto sized = [&](int side) {
        const Path file = folder / "box.json";
        // Read before the write changes it. The new file is dated a second later, since two quick
        // writes could carry the same time, and the sizes 3 and 4 make files of equal length.
        const auto written = std::filesystem::exists(file) ? std::filesystem::last_write_time(file)
                                                           : std::filesystem::file_time_type::clock::now();
        writeFileAtomically(file, fmt::format(R"({{"size": [{0}, {0}], "bones": [], "animations": {{}}}})", side));
        std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
        return SkeletonData::load((folder / "box").string())->size;
    };
    EXPECT_EQ(sized(3), (Size{3, 3}));
    EXPECT_EQ(SkeletonData::load((folder / "box").string())->size, (Size{3, 3})) << "as it was";
    EXPECT_EQ(sized(4), (Size{4, 4})) << "the same length, written later";
    EXPECT_EQ(sized(12), (Size{12, 12})) << "longer";
}

TEST(Snowfall, FlakesMeltAsFastAsTheyCome) {
    test::Stage stage;
    auto& snow =
        stage.scene().add<Snowfall>("images/active/snow.png", Snowfall::Weather{.drop = 120, .flakesPerSecond = 20});
    // About 200 flakes come in 10 seconds. At 20 a second, a count between 15 and 42 means that a
    // flake lasts some 0.75 to 2.1 seconds.
    stage.wait(10);
    EXPECT_GT(snow.flakeCount(), 15U);
    EXPECT_LT(snow.flakeCount(), 42U);
}

}  // namespace
}  // namespace qelt
