/*
 * Draws small scenes and compares either the draw list, with its quads, corners and batches, or
 * the pixels of a screenshot. The fixture writes one small sheet into a temporary folder and
 * points the global `files()` there until the test ends. Tests that use the sheet's frames by name
 * add its description first; the others use the PNG directly. The expected numbers follow from the
 * sheet's 40 by 20 pixels and from a stage of 720 by 200 whose y axis points up. The last two
 * tests need no stage.
 */
#include <thread>

#include "engine/gfx/grid_node.h"
#include "engine/gfx/hole_node.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/text/text.h"
#include "tests/support/complaints.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kBlack = Color::hex(0x000000);
// A red of 200 leaves room both ways: at opacity 128 over black it shows as 200 * 128 / 255 = 100,
// or 0x64, and a highlight can still raise it to 0xff.
constexpr Color kRed = Color::hex(0xc80000);
constexpr Color kBlue = Color::hex(0x0000c8);

// "sheet.png" is 40 by 20: red at the top left, blue at the bottom left, and clear on the right.
struct Gfx : testing::Test, test::Stage {
    test::TempFolder home;
    // Must stay below `home`: members are initialised in the order of their declaration, and this
    // one uses the folder's path.
    Files before = std::exchange(files(), Files(home.path()));

    Gfx() : Stage(720, 200) {
        Bitmap bitmap = Bitmap::filled(40, 20, {0, 0, 0, 0});
        for (int y = 0; y < 20; ++y) std::fill_n(&bitmap.at(0, y), 20, y < 10 ? kRed : kBlue);
        create_directories(home / "images");
        savePng(bitmap, home / "images/sheet.png");
        writeSheet(R"({"image": "sheet.png", "frames": {"solid": [0, 0, 20, 20], "edge": [10, 0, 20, 10]}})");
    }
    ~Gfx() override { files() = before; }

    // A frame is left, top, width and height in the sheet's pixels. "edge" spans columns 10 to 29
    // of the top half, so its left half is red and its right half clear.
    void writeSheet(std::string_view text) { writeFileAtomically(home / "images/sheet.plist", text); }
    Sprite& sprite(Vec2 at) {
        auto& made = scene().add<Sprite>("sheet.png");
        // With the anchor at zero, a position is that of the sprite's bottom left corner, which
        // keeps the expected coordinates whole.
        made.setAnchor({});
        made.setPosition(at);
        return made;
    }
    // Takes y from the bottom as the scene does, while the bitmap's rows start at the top: y 0 is
    // row 199 of the 200.
    static Color seen(int x, int y) { return director().screenshot().at(x, 199 - y); }
};

TEST_F(Gfx, SheetsGiveFramesAndKeepTheirTextureFromThePurge) {
    ASSERT_TRUE(pictures().addSheet("images/sheet.plist"));
    // A weak pointer, since a reference held by the test would itself keep the texture from the
    // purge.
    const std::weak_ptr<Texture> texture = pictures().get("sheet.png").texture();
    EXPECT_EQ(pictures().get("edge").texture(), texture.lock());
    EXPECT_EQ(pictures().get("edge").size(), (Size{20, 10}));
    // 0.4 of the frame's 20 columns is sheet column 18, still red; 0.6 is column 22, which is
    // clear.
    EXPECT_EQ(pictures().get("edge").alphaAt({0.4F, 0}), 255);
    EXPECT_EQ(pictures().get("edge").alphaAt({0.6F, 1}), 0);
    // The far edge counts as the frame's last pixel: column 20 of the sheet, just past it, is
    // clear and would give 0.
    EXPECT_EQ(pictures().get("solid").alphaAt({1, 1}), 255);
    pictures().purgeUnused();
    EXPECT_FALSE(texture.expired());
    pictures().removeSheet("images/sheet.plist");
    pictures().purgeUnused();
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(pictures().find("edge"));
}

TEST_F(Gfx, BadFilesAreNamed) {
    const auto load = [] { pictures().addSheet("images/sheet.plist"); };
    // The colon is missing on the second line, which the message has to name.
    writeSheet("{\n\"image\" 1}");
    EXPECT_THAT(load, ThrowsMessage<Error>(AllOf(HasSubstr("sheet.plist"), HasSubstr("line 2"))));
    // 41 columns of a sheet that has 40.
    writeSheet(R"({"image": "sheet.png", "frames": {"wide": [0, 0, 41, 20]}})");
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("\"wide\"")));
    writeFileAtomically(home / "bad.png", "not a picture");
    EXPECT_THAT([] { pictures().find("bad.png"); }, ThrowsMessage<Error>(HasSubstr("bad.png")));

    test::Complaints complaints;
    // Asking for a picture that doesn't exist gives an empty frame and one diagnostic, where a
    // file that can't be decoded throws.
    EXPECT_FALSE(pictures().get("nothing.png"));
    EXPECT_EQ(complaints.diagnostics.size(), 1U);
}

TEST_F(Gfx, BackgroundLoadsAlwaysAnswerInOrder) {
    for (const auto loading : {Pictures::Loading::Inline, Pictures::Loading::Threaded}) {
        pictures().setLoading(loading);
        std::vector<bool> found;
        for (const char* name : {"sheet.png", "nothing.png"}) {
            pictures().loadInBackground(name, [&](const Ref<Texture>& texture) { found.push_back(bool(texture)); });
        }
        // Even the inline way calls back during a later step and not from within
        // `loadInBackground`, so callers can count on that in both modes.
        EXPECT_TRUE(found.empty());
        for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
        EXPECT_EQ(found, (std::vector{true, false}));
    }
}

TEST_F(Gfx, SpritesOfOneTextureShareADrawCallAndThoseOffScreenCostNone) {
    // The sprites are 40 wide: the one at -41 ends at -1 and the one at 720 starts at the right
    // edge, so three of the five remain.
    for (const float x : {0, 100, -41, 720, 200}) sprite({x, 0});
    const DrawList& list = director().buildDrawList();
    EXPECT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.quads().size(), 3U);
}

// Plain sprites are stamped straight into the list; the others draw themselves in between, and each must land in its
// place and batch.
TEST_F(Gfx, PlainSpritesAndOthersBetweenThemKeepTheirOrderAndBatches) {
    sprite({0, 0});
    sprite({50, 0}).setFlippedX(true);
    sprite({100, 0}).setVisible(false);
    sprite({150, 0}).add<Sprite>("sheet.png").setAnchor({});
    sprite({200, 0});
    scene().add<ColorNode>(kRed, Size{10, 10}).setPosition(250, 0);
    sprite({300, 0}).setScale(0.5F);
    const DrawList& list = director().buildDrawList();
    std::vector<float> lefts;
    // A flip may swap a quad's left and right corners, so the smaller x of two opposite ones is
    // taken.
    for (const Quad& quad : list.quads()) lefts.push_back(std::min(quad[0].position.x, quad[2].position.x));
    // The hidden sprite at 100 is missing, and 150 appears twice, for the parent and for the child
    // standing on it.
    EXPECT_EQ(lefts, (std::vector<float>{0, 50, 150, 150, 200, 250, 300}));
    std::vector<std::size_t> counts;
    for (const Batch& batch : list.batches()) counts.push_back(batch.count);
    // Five quads share the sheet's texture; the colour node breaks the run, so the last sprite
    // needs a batch of its own although its texture is the same.
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 1, 1}));
    // A plain sprite's corners, bottom left first, and its picture the right way up.
    const Quad& plain = list.quads()[4];
    EXPECT_EQ(plain[0].position, (Vec2{200, 0}));
    EXPECT_EQ(plain[2].position, (Vec2{240, 20}));
    // Texture rows count from the top, so the bottom corners have v = 1.
    EXPECT_EQ(plain[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(plain[1].uv, (Vec2{1, 1}));
    EXPECT_EQ(plain[3].uv, (Vec2{0, 0}));
    EXPECT_EQ(plain[2].color, Color{});
}

// A plain sprite's parent stamps it from a copy of its picture, which must follow a new frame, a cloned sprite, and
// children that come and go.
TEST_F(Gfx, AStampedSpriteFollowsItsFrameItsCopiesAndItsChildren) {
    ASSERT_TRUE(pictures().addSheet("images/sheet.plist"));
    Sprite& plain = sprite({0, 0});
    const auto stamps = [] {
        std::vector<std::pair<float, float>> seen;  // each quad's left and its picture's left
        for (const Quad& quad : director().buildDrawList().quads()) seen.emplace_back(quad[0].position.x, quad[0].uv.x);
        return seen;
    };
    plain.setPicture("edge");
    // "edge" starts at column 10 of 40, hence 0.25.
    EXPECT_EQ(stamps(), (std::vector<std::pair<float, float>>{{0, 0.25F}}));
    const Ref<Node> copy = plain.cloneTree();
    copy->setPosition(100, 0);
    scene().addChild(copy);
    Sprite& child = plain.add<Sprite>("sheet.png");
    child.setAnchor({});
    child.setPosition(50, 0);
    // The child comes right after its parent and before the copy, which was cloned earlier and so
    // has no child.
    EXPECT_EQ(stamps(), (std::vector<std::pair<float, float>>{{0, 0.25F}, {50, 0}, {100, 0.25F}}));
    child.removeFromParent();
    plain.setPicture("sheet.png");
    EXPECT_EQ(stamps(), (std::vector<std::pair<float, float>>{{0, 0}, {100, 0.25F}}));
}

TEST_F(Gfx, FlipsLooksAndOpacityReachThePixels) {
    sprite({0, 0});
    sprite({100, 0}).setFlippedY(true);
    sprite({200, 0}).setLook(Look::Grey);
    sprite({300, 0}).setLook(Look::Highlight);
    Node& faded = scene().add();
    faded.setOpacity(128);
    // The sprite is made in the scene and then moved below the faded node, so its colour can only
    // come from its parent's opacity.
    faded.addChild(sprite({400, 0}).detach());
    EXPECT_EQ(seen(5, 15), kRed);
    EXPECT_EQ(seen(105, 15), kBlue);
    EXPECT_EQ(seen(205, 15), greyed(kRed));
    EXPECT_EQ(seen(305, 15), Color::hex(0xff0000));
    EXPECT_EQ(seen(405, 15), Color::hex(0x640000));
}

TEST_F(Gfx, ChildrenAreCutToTheirParentAndAroundAHole) {
    auto& mask = scene().add<HoleNode>();
    mask.setSize({100, 100});
    mask.setClipsChildren(true);
    mask.setHole({40, 40, 20, 20});
    // Half transparent, so that a pixel drawn twice would come out brighter than 0x64 and be
    // missing from the count.
    mask.add<ColorNode>(Color::hex(0xc80000, 128), Size{200, 200});
    const Bitmap shot = director().screenshot();
    // Each covered pixel is drawn exactly once.
    EXPECT_EQ(std::ranges::count(shot.pixels, Color::hex(0x640000)), 100 * 100 - 20 * 20);
    EXPECT_EQ(seen(50, 50), kBlack);
}

// The tutorial's dim: a shade over everything but the hole, or over everything when the hole is closed.
TEST_F(Gfx, AShadeDimsAllButItsHole) {
    Node& layer = scene().add();
    layer.setSize({720, 200});
    auto shade = makeNode<HoleNode>();
    shade->setSize({720, 200});
    shade->add<ColorNode>(Color::hex(0xc80000, 128), Size{720, 200});
    HoleNode& mask = *shade;
    layer.addChild(shade, -1);
    // No hole has been set yet, so the shade covers this corner too; the hole set next has to show
    // although a frame has already been drawn.
    EXPECT_EQ(seen(5, 5), Color::hex(0x640000));
    mask.setHole({0, 0, 10, 10});
    EXPECT_EQ(seen(5, 5), kBlack);
    EXPECT_EQ(seen(50, 50), Color::hex(0x640000));
}

TEST_F(Gfx, AGridBendsAShapeAlongItsRows) {
    auto& grid = scene().add<GridNode>(1, 2, Size{200, 200});
    grid.setOrthProjPro(2);
    // The right edge now runs from 200 at the top to 100 halfway down. At y 100 the shape
    // therefore ends between 90 and 110, and at y 195 it still reaches about 195, past 180.
    grid.setVertex(1, 1, {100, 100});  // a waist on the right
    grid.add<ColorNode>(kRed, Size{400, 400});
    EXPECT_EQ(seen(90, 100), kRed);
    EXPECT_EQ(seen(110, 100), kBlack);
    EXPECT_EQ(seen(180, 195), kRed);
    // Without the grid the child shows in its own size, 400 wide, so 390 is covered.
    grid.setActive(false);
    EXPECT_EQ(seen(390, 100), kRed);
}

// The pen inks every corner of a quad by itself, whether or not it shares the others' colour.
TEST(DrawListInk, EachCornerTakesThePensTintAndLook) {
    const Color tint = Color::hex(0x80c0ff);
    for (const Look look : {Look::Normal, Look::Grey}) {
        DrawList list;
        list.reset({100, 100});
        list.pen.tint = tint;
        list.pen.look = look;
        // The second corner has the default colour, white, which leaves the tint as it is. Grey is
        // applied after the tint, not before.
        list.quad(nullptr, {{{{10, 10}, kRed}, {{20, 10}, {}}, {{20, 20}, kRed}, {{10, 20}, kBlue}}});
        const auto ink = [&](Color color) { return look == Look::Grey ? greyed(color) : color; };
        ASSERT_EQ(list.quads().size(), 1U);
        const Quad& drawn = list.quads()[0];
        EXPECT_EQ(drawn[0].color, ink(modulate(tint, kRed)));
        EXPECT_EQ(drawn[1].color, ink(tint));
        EXPECT_EQ(drawn[2].color, ink(modulate(tint, kRed)));
        EXPECT_EQ(drawn[3].color, ink(modulate(tint, kBlue)));
    }
}

// The HUD's emoji are painted in the loading screen's quiet frames, for the city's first frame to find ready.
TEST(EmojiAhead, IsTheTextureThatTheSameEmojiAtThatSizeWillShow) {
    paintEmojiAhead("🪙", 30, 0.75F);
    const Frame ahead = emojiFrame("🪙", 30, 0.75F);
    EXPECT_TRUE(ahead.texture()->primed());
    // 30 * 0.75 is 22.5, rounded up to whole pixels.
    EXPECT_EQ(ahead.texture()->width(), 23);
    EXPECT_GT(ahead.texture()->pixels().pixels.size(), 0U);
    // Another size or another emoji is a texture of its own, which nobody has painted yet.
    EXPECT_FALSE(emojiFrame("🪙", 32, 0.75F).texture()->primed());
    EXPECT_FALSE(emojiFrame("🌾", 30, 0.75F).texture()->primed());
}

}  // namespace
}  // namespace qelt
