#include <SDL.h>

#include <thread>

#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/sdl_painter.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

constexpr std::size_t kMegabyte = std::size_t(1) << 20;

TEST(UploadBudget, IdleUploadsGoLongestIdleFirstUntilTheRestFits) {
    const UploadBudget budget{.bytes = 4 * kMegabyte, .idleFrames = 10, .smallest = kMegabyte};
    const std::vector<HeldUpload> held{
        {.key = 1, .bytes = 3 * kMegabyte, .lastDrawn = 100},  // drawn now
        {.key = 2, .bytes = 2 * kMegabyte, .lastDrawn = 50},
        {.key = 3, .bytes = 2 * kMegabyte, .lastDrawn = 20},
        {.key = 4, .bytes = kMegabyte / 2, .lastDrawn = 1},   // too small to go
        {.key = 5, .bytes = 2 * kMegabyte, .lastDrawn = 95},  // drawn lately
        {.key = 6, .bytes = 2 * kMegabyte, .lastDrawn = 1, .kept = true},
    };
    const struct {
        std::uint64_t frame;
        std::size_t budget;
        std::vector<std::uint64_t> going;
    } cases[] = {
        {100, 4 * kMegabyte, {3, 2}},  // what is drawn lately stays, over the budget or not
        {100, 10 * kMegabyte, {3}},    // enough goes to fit, and no more
        {100, 12 * kMegabyte, {}},
        {200, 4 * kMegabyte, {3, 2, 5, 1}},  // a kept one stays, however long idle and over the budget
    };
    for (const auto& [frame, bytes, going] : cases) {
        UploadBudget limited = budget;
        limited.bytes = bytes;
        EXPECT_EQ(idleUploads(held, frame, limited), going) << "frame " << frame << ", budget " << bytes;
    }
}

// A software renderer on a surface, which is what a window without a graphics card amounts to.
struct Painter : testing::Test, test::Stage {
    static constexpr UploadBudget kBudget{.bytes = 0, .idleFrames = 3, .smallest = 0};

    test::TempFolder home;
    Files before = std::exchange(files(), Files(home.path()));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 72, 20, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    std::optional<SdlPainter> painter;

    Painter() : Stage(720, 200) {
        Bitmap bitmap = Bitmap::filled(40, 20, {0, 0, 0, 0});
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) bitmap.at(x, y) = Color{std::uint8_t(x * 8), std::uint8_t(y * 12), 90, 255};
        }
        create_directories(home / "images");
        savePng(bitmap, home / "images/picture.png");
        painter.emplace(*renderer, kBudget);
    }
    ~Painter() override {
        painter.reset();
        pictures().setLoading(Pictures::Loading::Inline);
        files() = before;
    }

    std::vector<std::uint8_t> paint() {
        painter->paint(director().buildDrawList(), Letterbox({72, 20}, director().screenSize()));
        SDL_RenderFlush(renderer.get());
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return {bytes, bytes + std::ptrdiff_t(surface->pitch) * surface->h};
    }
};

TEST_F(Painter, ATextureLetGoWhileUnseenComesBackTheSameAndDecodedAhead) {
    ASSERT_TRUE(renderer);
    auto& sprite = scene().add<Sprite>("picture.png");
    sprite.setAnchor({});
    sprite.setPosition(100, 0);
    const Ref<Texture> texture = sprite.frame().texture();
    const std::vector<std::uint8_t> shown = paint();
    EXPECT_EQ(texture->uploads(), 1);
    EXPECT_GT(painter->heldBytes(), 0U);

    sprite.setVisible(false);
    EXPECT_NE(paint(), shown);
    for (std::uint64_t frame = 0; frame < kBudget.idleFrames; ++frame) paint();
    EXPECT_EQ(texture->uploads(), 0);
    EXPECT_EQ(painter->heldBytes(), 0U);

    // As a scene does before it comes back: the pixels are made off the main thread.
    sprite.setVisible(true);
    pictures().setLoading(Pictures::Loading::Threaded);
    pictures().prepareDrawing(scene());
    for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
    EXPECT_TRUE(texture->primed());

    EXPECT_EQ(paint(), shown);
    EXPECT_FALSE(texture->primed());
    EXPECT_EQ(texture->uploads(), 1);
    // What a window holds is not decoded again.
    pictures().prepare(texture);
    EXPECT_EQ(pictures().pendingLoads(), 0U);
}

TEST_F(Painter, TheManyPicturesOfAFrameAreDecodedTogetherAndShownAsOneByOne) {
    ASSERT_TRUE(renderer);
    savePng(Bitmap::filled(30, 20, {200, 40, 10, 255}), home.path() / "images/other.png");
    auto& first = scene().add<Sprite>("picture.png");
    auto& second = scene().add<Sprite>("other.png");
    first.setAnchor({});
    second.setAnchor({});
    second.setPosition(400, 0);
    const std::vector<std::uint8_t> oneByOne = paint();

    painter.emplace(*renderer, kBudget);  // a window that holds none of them
    pictures().setLoading(Pictures::Loading::Threaded);
    pictures().decodeDrawn(director().buildDrawList());
    for (const Sprite* sprite : {&first, &second}) EXPECT_TRUE(sprite->frame().texture()->primed());
    EXPECT_EQ(paint(), oneByOne);
    for (const Sprite* sprite : {&first, &second}) EXPECT_EQ(sprite->frame().texture()->uploads(), 1);

    // What the window holds is not decoded again,
    pictures().decodeDrawn(director().buildDrawList());
    for (const Sprite* sprite : {&first, &second}) EXPECT_FALSE(sprite->frame().texture()->primed());
    // and a picture alone is left to the window.
    second.setVisible(false);
    painter.emplace(*renderer, kBudget);
    pictures().decodeDrawn(director().buildDrawList());
    EXPECT_FALSE(first.frame().texture()->primed());
}

TEST_F(Painter, AKeptTextureStaysUploadedWhileUnseen) {
    ASSERT_TRUE(renderer);
    auto& sprite = scene().add<Sprite>("picture.png");
    const Ref<Texture> texture = sprite.frame().texture();
    paint();
    sprite.setVisible(false);
    std::optional<KeptUpload> kept(std::in_place, texture);
    for (std::uint64_t frame = 0; frame <= kBudget.idleFrames; ++frame) paint();
    EXPECT_EQ(texture->uploads(), 1);

    kept.reset();
    paint();
    EXPECT_EQ(texture->uploads(), 0);
}

}  // namespace
}  // namespace qelt
