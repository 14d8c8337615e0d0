#include <SDL.h>

#include <malloc.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <numeric>
#include <span>
#include <thread>

#include "engine/base/thread_clock.h"
#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/sdl_painter.h"
#include "tests/support/complaints.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

constexpr std::size_t kMegabyte = std::size_t(1) << 20;

TEST(UploadBudget, IdleUploadsGoLongestIdleFirstUntilTheRestFits) {
    const UploadBudget budget{.bytes = 4 * kMegabyte, .idleFrames = 10, .idleSeconds = 5, .smallest = kMegabyte};
    // Drawn at sixty frames a second, up to frame 100 and second 10.
    const std::vector<HeldUpload> held{
        {.key = 1, .bytes = 3 * kMegabyte, .lastDrawn = 100, .drawnAt = 10},  // drawn now
        {.key = 2, .bytes = 2 * kMegabyte, .lastDrawn = 50, .drawnAt = 9.2},
        {.key = 3, .bytes = 2 * kMegabyte, .lastDrawn = 20, .drawnAt = 8.7},
        {.key = 4, .bytes = kMegabyte / 2, .lastDrawn = 1, .drawnAt = 8.3},   // too small to go
        {.key = 5, .bytes = 2 * kMegabyte, .lastDrawn = 95, .drawnAt = 9.9},  // drawn lately
        {.key = 6, .bytes = 2 * kMegabyte, .lastDrawn = 1, .drawnAt = 8.3, .kept = true},
    };
    const struct {
        std::uint64_t frame;
        double seconds;
        std::size_t budget;
        std::vector<std::uint64_t> going;
    } cases[] = {
        {100, 10, 4 * kMegabyte, {3, 2}},  // what is drawn lately stays, over the budget or not
        {100, 10, 10 * kMegabyte, {3}},    // enough goes to fit, and no more
        {100, 10, 12 * kMegabyte, {}},
        {200, 11.7, 4 * kMegabyte, {3, 2, 5, 1}},  // a kept one stays, however long idle and over the budget
        // Three frames a second: one drawn a few frames ago goes once it has idled for long enough.
        {103, 14.95, 4 * kMegabyte, {3, 2, 5}},
        {103, 14.0, 4 * kMegabyte, {3, 2}},
        // Far more frames a second: the count of frames decides.
        {108, 10.1, 4 * kMegabyte, {3, 2, 5}},
    };
    for (const auto& [frame, seconds, bytes, going] : cases) {
        UploadBudget limited = budget;
        limited.bytes = bytes;
        EXPECT_EQ(idleUploads(held, frame, seconds, limited), going)
            << "frame " << frame << " at " << seconds << " s, budget " << bytes;
    }
}

TEST(Bands, EachHoldsItsOwnRowsAndOneOfEachNeighbours) {
    const struct {
        int height;
        std::vector<BandRows> bands;
    } cases[] = {
        {8, {{0, 8, 0, 8}}},
        {9, {{0, 8, 0, 9}, {8, 9, 7, 9}}},
        {20, {{0, 8, 0, 9}, {8, 16, 7, 17}, {16, 20, 15, 20}}},
    };
    for (const auto& [height, expected] : cases) {
        const std::vector<BandRows> bands = bandsOf(height, 8);
        ASSERT_EQ(bands.size(), expected.size()) << height;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(std::tie(bands[i].top, bands[i].bottom, bands[i].first, bands[i].end),
                      std::tie(expected[i].top, expected[i].bottom, expected[i].first, expected[i].end))
                << height << ", band " << i;
        }
    }
}

// What a triangle of corners shows at a point of its texture: the place and the colour that the renderer gives it.
struct Shown {
    Vec2 position;
    std::array<float, 4> color;
};

std::optional<Shown> shownAt(std::span<const Vertex> triangle, Vec2 uv) {
    const auto [a, b, c] = std::array{triangle[0], triangle[1], triangle[2]};
    const float area = (b.uv.x - a.uv.x) * (c.uv.y - a.uv.y) - (c.uv.x - a.uv.x) * (b.uv.y - a.uv.y);
    if (std::abs(area) < 1e-9F) return std::nullopt;
    const float wb = ((uv.x - a.uv.x) * (c.uv.y - a.uv.y) - (c.uv.x - a.uv.x) * (uv.y - a.uv.y)) / area;
    const float wc = ((b.uv.x - a.uv.x) * (uv.y - a.uv.y) - (uv.x - a.uv.x) * (b.uv.y - a.uv.y)) / area;
    constexpr float kEdge = -1e-4F;
    if (wb < kEdge || wc < kEdge || 1 - wb - wc < kEdge) return std::nullopt;
    const auto mix = [&](float x, float y, float z) { return x * (1 - wb - wc) + y * wb + z * wc; };
    return Shown{
        .position = {mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
        .color = {mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                  mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)}};
}

float areaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
           2;
}

// Each part draws from its own band's rows alone, the parts cover the quad once, and every corner made by a cut shows
// what the whole quad shows there.
TEST(Bands, QuadsAreCutAtTheirEdgesAndEachPartShowsWhatTheWholeWould) {
    constexpr int kHeight = 60, kRows = 8;
    const std::vector<BandRows> bands = bandsOf(kHeight, kRows);
    const auto row = [](float row) { return row / kHeight; };
    const auto turned = [](Vec2 uv) {  // a sprite's quad, scaled and turned
        return Vec2{100 + 300 * uv.x * 0.8F - 200 * uv.y * 0.6F, 50 + 300 * uv.x * 0.6F + 200 * uv.y * 0.8F};
    };
    const auto corners = [&](float left, float top, float right, float bottom, auto place) {
        const Vec2 uvs[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const Color colors[] = {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 100}, {255, 255, 255, 0}};
        Quad quad;
        for (std::size_t i = 0; i < 4; ++i) quad[i] = {place(uvs[i]), colors[i], uvs[i]};
        return quad;
    };
    const auto upright = [](Vec2 uv) { return Vec2{uv.x * 40, uv.y * 60}; };
    Quad trapezoid = corners(0.1F, row(5), 0.9F, row(30), upright);
    trapezoid[2].position.x += 25;  // no parallelogram: it is drawn as its two triangles
    const struct {
        const char* what;
        Quad quad;
        std::vector<std::size_t> bands;  // those that get a part
    } cases[] = {
        {"within a band", corners(0, row(9), 1, row(15), upright), {1}},
        {"ending at the edges of its band", corners(0, row(8), 0.5F, row(16), upright), {1}},
        {"flat along the edge of two", corners(0, row(16), 1, row(16), upright), {1}},
        {"all the texture", corners(0, 0, 1, 1, upright), {0, 1, 2, 3, 4, 5, 6, 7}},
        {"turned, across four", corners(0.2F, row(5), 0.7F, row(27.5F), turned), {0, 1, 2, 3}},
        {"turned a quarter in the texture", corners(0.2F, row(27.5F), 0.7F, row(5), turned), {0, 1, 2, 3}},
        {"no parallelogram", trapezoid, {0, 1, 2, 3}},
    };
    for (const auto& [what, quad, expected] : cases) {
        SCOPED_TRACE(what);
        std::vector<BandShare> shares(2);  // too few, as left by a texture with fewer bands
        shareAmongBands(quad, bands, kHeight, shares);
        ASSERT_GE(shares.size(), bands.size());
        std::vector<std::size_t> shared;
        float area = 0;
        for (std::size_t band = 0; band < bands.size(); ++band) {
            const BandShare& share = shares[band];
            if (share.indices.empty()) continue;
            shared.push_back(band);
            std::vector<Vertex> whole;  // back in the whole texture's coordinates
            for (Vertex corner : share.vertices) {
                const float held = corner.uv.y * float(bands[band].end - bands[band].first) + float(bands[band].first);
                EXPECT_GE(held, float(bands[band].top) - 1e-3F);
                EXPECT_LE(held, float(bands[band].bottom) + 1e-3F);
                corner.uv.y = held / kHeight;
                whole.push_back(corner);
            }
            for (std::size_t i = 0; i + 2 < share.indices.size(); i += 3) {
                const Vertex& a = whole[std::size_t(share.indices[i])];
                const Vertex& b = whole[std::size_t(share.indices[i + 1])];
                const Vertex& c = whole[std::size_t(share.indices[i + 2])];
                area += areaOf(a, b, c);
                // A flat quad shows one row of the texture, which tells no place; it goes whole, uncut.
                if (quad[0].uv.y == quad[2].uv.y) continue;
                for (const Vertex& corner : {a, b, c}) {
                    std::optional<Shown> there = shownAt(std::span(quad).first(3), corner.uv);
                    if (!there) there = shownAt(std::array{quad[0], quad[2], quad[3]}, corner.uv);
                    ASSERT_TRUE(there) << "a corner outside the quad";
                    EXPECT_NEAR(there->position.x, corner.position.x, 1e-2F);
                    EXPECT_NEAR(there->position.y, corner.position.y, 1e-2F);
                    const std::array<float, 4> color{float(corner.color.r), float(corner.color.g),
                                                     float(corner.color.b), float(corner.color.a)};
                    for (std::size_t channel = 0; channel < 4; ++channel) {
                        EXPECT_NEAR(there->color[channel], color[channel], 1.0F);
                    }
                }
            }
        }
        EXPECT_EQ(shared, expected);
        EXPECT_NEAR(area, areaOf(quad[0], quad[1], quad[2]) + areaOf(quad[0], quad[2], quad[3]), 0.05F);
    }
}

// A software renderer on a surface, which is what a window without a graphics card amounts to.
struct Painter : testing::Test, test::Stage {
    // A part is ten rows of the 40 by 20 picture.
    static constexpr UploadBudget kBudget{
        .bytes = 0, .idleFrames = 3, .smallest = 0, .partBytes = 10 * 40 * sizeof(Color)};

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

// A large picture decoded ahead goes up a band of rows at a time, and a frame that draws it before the last band has
// shows all of it.
TEST_F(Painter, APictureUploadedInPartsIsShownWhole) {
    ASSERT_TRUE(renderer);
    auto& sprite = scene().add<Sprite>("picture.png");
    sprite.setAnchor({});
    const Ref<Texture> texture = sprite.frame().texture();
    const std::vector<std::uint8_t> shown = paint();
    constexpr std::size_t kRow = 40 * sizeof(Color), kBand = 5 * kRow;
    pictures().setLoading(Pictures::Loading::Threaded);
    const auto decodedAhead = [&] {
        painter.emplace(*renderer, kBudget);  // a window that holds nothing
        pictures().prepare(texture);
        for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
        ASSERT_TRUE(texture->primed());
    };

    // Drawn after the first band: the rest goes up then. The first part makes the texture's memory, which counts
    // against it, and sends a row at least.
    decodedAhead();
    const PartUploaded first = painter->preloadPart(texture, 5 * kBand);
    EXPECT_EQ(first.made, 20 * kRow);
    EXPECT_EQ(first.bytes, kBand);
    EXPECT_TRUE(first.more);
    EXPECT_EQ(texture->uploads(), 1);  // the pixels are with the window, not to be decoded again
    EXPECT_FALSE(texture->primed());
    // What the frame had to send in one piece is told, as its statistics tell what the parts could not spread.
    painter->takeTally();
    EXPECT_EQ(paint(), shown);
    const UploadTally finished = painter->takeTally();
    EXPECT_EQ(finished.atOnce, 1);
    EXPECT_EQ(finished.atOnceBytes, 15 * kRow);
    EXPECT_EQ(painter->preloadPart(texture, kBand).bytes, 0U);

    // Band by band, the last one smaller, and never less than a row.
    decodedAhead();
    std::vector<std::size_t> bands;
    for (PartUploaded part{.more = true}; part.more;) {
        part = painter->preloadPart(texture, bands.empty() ? 1 : 2 * kBand);
        bands.push_back(part.bytes);
    }
    EXPECT_EQ(bands, (std::vector<std::size_t>{kRow, 2 * kBand, 2 * kBand - kRow}));
    painter->takeTally();
    EXPECT_EQ(paint(), shown);
    EXPECT_EQ(painter->takeTally().atOnce, 0);
    EXPECT_EQ(texture->uploads(), 1);

    // Pixels not made ahead would cost the frame more than their upload: they wait for a drawing.
    painter.emplace(*renderer, kBudget);
    const PartUploaded none = painter->preloadPart(texture, kBand);
    EXPECT_EQ(none.bytes, 0U);
    EXPECT_FALSE(none.more);
    EXPECT_EQ(texture->uploads(), 0);
}

// A texture larger than a band goes up in bands, each made as the first of its rows goes up, so that no part of an
// upload makes the whole texture's memory at once.
TEST_F(Painter, ABandIsMadeWhenItsFirstRowGoesUp) {
    ASSERT_TRUE(renderer);
    auto& sprite = scene().add<Sprite>("picture.png");  // 40 by 20
    const Ref<Texture> texture = sprite.frame().texture();
    constexpr std::size_t kRow = 40 * sizeof(Color);
    painter.emplace(*renderer, UploadBudget{.bytes = 0, .idleFrames = 3, .smallest = 0, .bandBytes = 6 * kRow});
    pictures().setLoading(Pictures::Loading::Threaded);
    pictures().prepare(texture);
    for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
    ASSERT_TRUE(texture->primed());
    // Bands of rows 0 to 5, 6 to 11, 12 to 17 and 18 to 19, each with a row of its neighbours'. A band's memory counts
    // against the part that makes it, which is the one that begins in its rows; another stops short of it.
    const struct {
        std::size_t asked;
        std::size_t sent;
        std::size_t made;  // rows of the bands made
    } parts[] = {{8, 1, 7}, {13, 4, 0}, {13, 5, 8}, {2, 1, 0}};
    for (const auto& [asked, sent, made] : parts) {
        SCOPED_TRACE(fmt::format("{} rows asked", asked));
        // As the frames that share out the parts are told beforehand.
        EXPECT_EQ(painter->nextPartMakes(*texture), made * kRow);
        EXPECT_EQ(painter->preloadPart(texture, asked * kRow).bytes, sent * kRow);
        EXPECT_EQ(painter->takeTally().madeBytes, made * kRow);
    }
    // Drawn before the rest is up, it makes and fills the rest at once.
    paint();
    EXPECT_EQ(painter->takeTally().madeBytes, 11 * kRow);
    EXPECT_EQ(texture->uploads(), 1);
    EXPECT_EQ(painter->heldBytes(), 20 * kRow);
    EXPECT_EQ(painter->nextPartMakes(*texture), 0U);
}

// Freeing a large picture's decoded pixels gives their pages back to the system, at about a quarter of a millisecond a
// megabyte: a frame's whole share of uploads for a large sheet, were it all paid by the part that ends it. Set against
// what freeing as many pixels costs here.
TEST_F(Painter, ALargePictureGivesBackItsPixelsPartByPartRatherThanAllWithItsLastPart) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's own bookkeeping makes a free cost as much whatever its pages hold";
#endif
    ASSERT_TRUE(renderer);
    // Every large block is mapped on its own and given back to the system when freed, in pages of the usual size, as
    // where the system has no huge ones to spare: then each page costs. As they were, afterwards.
    struct PlainPages {
        PlainPages() {
            prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
            mallopt(M_MMAP_THRESHOLD, 1 << 20);
        }
        ~PlainPages() {
            mallopt(M_MMAP_THRESHOLD, 128 << 10);  // glibc's first threshold
            prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
        }
    } const plainPages;
    constexpr int kWidth = 4096, kHeight = 2048;  // 32 MB
    savePng(Bitmap::filled(kWidth, kHeight, {40, 90, 30, 255}), home.path() / "images/sheet.png");
    const Ref<Texture> texture = scene().add<Sprite>("sheet.png").frame().texture();
    painter.emplace(*renderer, UploadBudget{});
    pictures().setLoading(Pictures::Loading::Threaded);
    pictures().prepare(texture);
    for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
    ASSERT_TRUE(texture->primed());
    double last = 0;
    for (PartUploaded part{.more = true}; part.more;) {
        const double start = threadMillis();
        part = painter->preloadPart(texture, kMegabyte);
        last = threadMillis() - start;
    }
    EXPECT_EQ(texture->uploads(), 1);

    // Made on another thread, as the decoded pixels were.
    std::vector<Color> same = std::async(std::launch::async, [] {
                                  return std::vector<Color>(std::size_t(kWidth) * kHeight, Color{40, 90, 30, 255});
                              }).get();
    const double start = threadMillis();
    std::vector<Color>().swap(same);
    const double freeing = threadMillis() - start;
    if (freeing < 1) GTEST_SKIP() << "freeing 32 MB costs " << freeing << " ms here: nothing to tell apart";
    EXPECT_LT(last, freeing / 2) << "freeing costs " << freeing << " ms";
}

// Only whole pages of rows already in the renderer go back: a picture whose rows and parts end in the middle of pages
// shows the same as one uploaded whole, here a pixel of the window for each of its own.
TEST_F(Painter, APictureThatGaveBackItsPagesShowsWhole) {
    constexpr int kWidth = 720, kHeight = 200;  // as the stage, and rows of 2880 bytes
    Bitmap rows = Bitmap::filled(kWidth, kHeight, {0, 0, 0, 255});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) rows.at(x, y) = Color{std::uint8_t(x * 7), std::uint8_t(y * 13), 90, 255};
    }
    savePng(rows, home.path() / "images/rows.png");
    auto& sprite = scene().add<Sprite>("rows.png");
    sprite.setAnchor({});
    const Ref<Texture> texture = sprite.frame().texture();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> window{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software{SDL_CreateSoftwareRenderer(window.get()),
                                                                          SDL_DestroyRenderer};
    ASSERT_TRUE(software);
    const auto shown = [&] {
        painter->paint(director().buildDrawList(), Letterbox({kWidth, kHeight}, director().screenSize()));
        SDL_RenderFlush(software.get());
        const auto* bytes = static_cast<const std::uint8_t*>(window->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + std::ptrdiff_t(window->pitch) * window->h);
    };
    painter.emplace(*software, UploadBudget{});
    const std::vector<std::uint8_t> whole = shown();

    painter.emplace(*software, UploadBudget{});
    pictures().setLoading(Pictures::Loading::Threaded);
    pictures().prepare(texture);
    for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
    ASSERT_TRUE(texture->primed());
    int parts = 0;
    for (PartUploaded part{.more = true}; part.more; ++parts) part = painter->preloadPart(texture, 37 * kWidth * 4);
    EXPECT_EQ(parts, 7);  // a row with the picture's memory, then 37 rows a part
    EXPECT_EQ(shown(), whole);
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

// Pictures decoded ahead for later give way to the frames, and on a busy machine their threads get a core only when
// no other thread wants one. A frame that draws one of them decodes it again itself, rather than wait behind them: here
// behind pictures whose files are pipes that nothing writes to until the frame has been drawn.
TEST_F(Painter, AFrameNeverWaitsForPicturesDecodedForLater) {
    ASSERT_TRUE(renderer);
    savePng(Bitmap::filled(30, 20, {200, 40, 10, 255}), home.path() / "images/other.png");
    auto& first = scene().add<Sprite>("picture.png");
    auto& second = scene().add<Sprite>("other.png");
    first.setAnchor({});
    second.setAnchor({});
    second.setPosition(400, 0);
    // Or asked for soon, as the next scene's are, it is decoded again at the frames' priority.
    enum class Way { TwoDrawn, OneDrawn, AskedSoon };
    for (const Way way : {Way::TwoDrawn, Way::OneDrawn, Way::AskedSoon}) {
        SCOPED_TRACE(int(way));
        const bool both = way == Way::TwoDrawn;
        second.setVisible(both);
        pictures().setLoading(Pictures::Loading::Inline);
        painter.emplace(*renderer, kBudget);
        const std::vector<std::uint8_t> shown = paint();

        // Each drawn picture shares a thread with a larger one, which that thread decodes first.
        std::vector<Ref<Texture>> ahead;
        std::vector<Path> pipes;
        for (int i = 0; i < 3; ++i) {
            pipes.push_back(home.path() / fmt::format("images/larger{}{}.png", i, int(way)));
            savePng(Bitmap::filled(64, 64, {10, 10, 10, 255}), pipes.back());
            ahead.push_back(pictures().findTexture(pipes.back().filename().string()));
            remove(pipes.back());
            ASSERT_EQ(mkfifo(pipes.back().c_str(), 0600), 0);
        }
        ahead.push_back(first.frame().texture());
        ahead.push_back(second.frame().texture());
        painter.emplace(*renderer, kBudget);  // a window that holds none of them
        pictures().setLoading(Pictures::Loading::Threaded);
        pictures().prepare(ahead);

        std::atomic<bool> written = false;
        std::promise<void> drawn;
        std::thread writer([&, done = drawn.get_future()] {
            done.wait_for(std::chrono::seconds(5));
            written = true;
            // An empty file, which the threads find is no picture.
            for (const Path& pipe : pipes) std::ofstream{pipe};
        });
        if (way == Way::AskedSoon) {
            pictures().prepare(first.frame().texture(), Pictures::Need::Soon);
            for (int frame = 0; frame < 4000 && !first.frame().texture()->primed(); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                step();
            }
            EXPECT_TRUE(first.frame().texture()->primed());
        } else {
            pictures().decodeDrawn(director().buildDrawList());
        }
        const std::vector<std::uint8_t> painted = paint();
        EXPECT_FALSE(written);
        drawn.set_value();
        writer.join();
        EXPECT_EQ(painted, shown);
        for (; pictures().pendingLoads() > 0; std::this_thread::yield()) step();
        EXPECT_EQ(first.frame().texture()->uploads(), 1);
        EXPECT_FALSE(first.frame().texture()->primed());
    }
}

// As the loading screen's background is decoded while the window opens: the first frame that draws it waits for that
// thread, even alone, and shows what it would have decoded itself.
TEST_F(Painter, APictureDecodedBeforeTheDirectorIsTakenByItsName) {
    ASSERT_TRUE(renderer);
    auto& sprite = scene().add<Sprite>("picture.png");
    sprite.setAnchor({});
    const Ref<Texture> texture = sprite.frame().texture();
    const std::vector<std::uint8_t> shown = paint();
    pictures().setLoading(Pictures::Loading::Threaded);

    // A name that now leads to another file, as a package's picture would, leaves its texture alone.
    savePng(Bitmap::filled(30, 20, {200, 40, 10, 255}), home.path() / "images/other.png");
    pictures().adopt(PictureAhead("picture.png", home.path() / "images/other.png"));
    EXPECT_EQ(pictures().pendingLoads(), 0U);

    painter.emplace(*renderer, kBudget);  // a window that holds nothing
    pictures().adopt(PictureAhead("picture.png", home.path() / "images/picture.png"));
    EXPECT_EQ(pictures().pendingLoads(), 1U);
    pictures().decodeDrawn(director().buildDrawList());
    EXPECT_TRUE(texture->primed());
    EXPECT_EQ(pictures().pendingLoads(), 0U);
    EXPECT_EQ(paint(), shown);
    EXPECT_EQ(texture->uploads(), 1);

    // One that the window holds meanwhile is not decoded again.
    pictures().adopt(PictureAhead("picture.png", home.path() / "images/picture.png"));
    EXPECT_EQ(pictures().pendingLoads(), 0U);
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

// Counts what goes up in each frame, as a window with a renderer would upload it: whole when drawn, in bands of rows
// when decoded ahead.
class UploadingWindow final : public Window {
public:
    // The bytes of each upload, a frame a row, which the test starts; they outlive the director that owns the window.
    explicit UploadingWindow(std::vector<std::vector<std::size_t>>& frames) : frames(frames) { frames.emplace_back(); }

    std::vector<std::vector<std::size_t>>& frames;
    std::map<std::uint64_t, std::size_t> left;  // of those begun in parts
    double perPart = 0;  // the milliseconds of the thread's own time that each part costs, as a slower machine's would

    Size frameSize() const override { return {720, 1280}; }
    std::vector<InputEvent> poll(Size) override { return {}; }
    // What the list draws and the window does not hold goes up whole, its pixels made here unless made ahead.
    void paint(const DrawList& list) override {
        for (const Batch& batch : list.batches()) {
            if (batch.texture && batch.texture->uploads() == 0) preload(batch.texture);
        }
    }
    std::string renderer() const override { return "counting"; }
    void preload(const Ref<Texture>& texture) override {
        (void)texture->pixels();
        texture->countUpload(1);
        frames.back().push_back(std::size_t(texture->width()) * texture->height() * sizeof(Color));
    }
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes) override {
        if (!left.contains(texture->id())) {
            if (!texture->primed() || texture->uploads() > 0) return {};
            (void)texture->pixels();
            texture->countUpload(1);
            left[texture->id()] = std::size_t(texture->width()) * texture->height() * sizeof(Color);
        }
        const std::size_t row = std::size_t(texture->width()) * sizeof(Color);
        const std::size_t sent = std::min(std::max(bytes / row, std::size_t(1)) * row, left[texture->id()]);
        if (sent == 0) return {};
        for (const double start = threadMillis(); threadMillis() - start < perPart;) {
        }
        left[texture->id()] -= sent;
        frames.back().push_back(sent);
        return {.bytes = sent, .more = left[texture->id()] > 0};
    }
    void startTextInput(const Rect&, Size) override {}
    void stopTextInput() override {}
    std::string clipboard() const override { return {}; }
    void setClipboard(const std::string&) override {}
};

// A returning scene's pictures come back all at once, and uploading them in one frame would cost it tens of
// milliseconds without a graphics card; nor may a large sheet take a frame's share many times over. A frame hands over
// parts until it has spent a few milliseconds, so a slower machine hands over fewer.
TEST(PicturesDecodedAhead, GoUpAFewAFrameAndALargeOneInParts) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    const int sides[] = {1024, 512, 512, 2048, 512, 512, 512, 512};
    std::vector<std::string> names;
    std::size_t total = 0;
    for (const int side : sides) {
        names.push_back(fmt::format("images/{}.png", names.size()));
        savePng(Bitmap::filled(side, side, {40, 90, 30, 255}), home / names.back());
        total += std::size_t(side) * side * sizeof(Color);
    }
    for (const double perPart : {0.0, 1.0}) {
        std::vector<std::vector<std::size_t>> frames;
        {
            Director director(std::make_unique<UploadingWindow>(frames));
            auto& window = static_cast<UploadingWindow&>(director.window());
            window.perPart = perPart;
            pictures().setLoading(Pictures::Loading::Threaded);
            std::vector<Ref<Texture>> textures;
            for (const std::string& name : names) textures.push_back(pictures().findTexture(name));
            pictures().prepare(textures);
            const auto uploaded = [&] {
                return std::ranges::all_of(textures, [&](const auto& texture) {
                    return texture->uploads() == 1 && window.left.at(texture->id()) == 0;
                });
            };
            for (int frame = 0; frame < 2000 && !uploaded(); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                director.step();
                frames.emplace_back();
            }
            EXPECT_TRUE(uploaded()) << perPart << " ms a part";
            pictures().setLoading(Pictures::Loading::Inline);
        }
        std::size_t uploads = 0;
        for (const std::vector<std::size_t>& frame : frames) {
            const std::size_t bytes = std::accumulate(frame.begin(), frame.end(), std::size_t(0));
            uploads += bytes;
            // A frame's share is at most 8 MB, which its last part may pass by less than a megabyte and a row.
            EXPECT_LT(bytes, 9 * kMegabyte + 2048 * sizeof(Color));
            // At a millisecond a part, the third would end past the frame's two and a half.
            if (perPart > 0) {
                EXPECT_LE(frame.size(), 2U);
            }
        }
        EXPECT_EQ(uploads, total) << perPart << " ms a part";
    }
    files() = before;
}

// As a window without a graphics card does: memory made for a band of a texture's rows, which its first part and any
// that begins a band make whole, costs much more than filling as many bytes of it.
class BandingWindow final : public Window {
public:
    static constexpr std::size_t kBand = 2 * kMegabyte;
    static constexpr double kMakingPerMegabyte = 1;  // milliseconds of the thread's own time
    static constexpr double kFilling = 0.1;          // a part

    std::vector<double> frames{0};  // what each frame's parts cost, which the test starts
    std::vector<int> parts{0};
    std::map<std::uint64_t, std::size_t> done;

    Size frameSize() const override { return {720, 1280}; }
    std::vector<InputEvent> poll(Size) override { return {}; }
    void paint(const DrawList&) override {}
    std::string renderer() const override { return "banding"; }
    PartUploaded preloadPart(const Ref<Texture>& texture, std::size_t bytes) override {
        const std::size_t size = std::size_t(texture->width()) * texture->height() * sizeof(Color);
        const std::size_t row = std::size_t(texture->width()) * sizeof(Color);
        if (!done.contains(texture->id())) {
            if (!texture->primed() || texture->uploads() > 0) return {};
            texture->countUpload(1);
            done[texture->id()] = 0;
        }
        std::size_t& sent = done[texture->id()];
        const std::size_t made = nextPartMakes(*texture);
        const std::size_t bandEnd = std::min((sent / kBand + 1) * kBand, size);
        const std::size_t left = std::max(bytes - std::min(bytes, made), row);
        const std::size_t now = std::min(left / row * row, bandEnd - sent);
        const double cost = kFilling + kMakingPerMegabyte * double(made) / double(kMegabyte);
        for (const double start = threadMillis(); threadMillis() - start < cost;) {
        }
        sent += now;
        frames.back() += cost;
        ++parts.back();
        return {.bytes = now, .more = sent < size, .made = made};
    }
    std::size_t nextPartMakes(const Texture& texture) const override {
        const std::size_t size = std::size_t(texture.width()) * texture.height() * sizeof(Color);
        const auto found = done.find(texture.id());
        const std::size_t sent = found == done.end() ? 0 : found->second;
        return sent < size && sent % kBand == 0 ? std::min(kBand, size - sent) : 0;
    }
    void startTextInput(const Rect&, Size) override {}
    void stopTextInput() override {}
    std::string clipboard() const override { return {}; }
    void setClipboard(const std::string&) override {}
};

// A part that makes a band of a large sheet is expected to cost what such parts have cost for each byte they make, so
// a frame that has handed over small pictures leaves the sheet's next band to the next frame rather than take twice
// its share; a frame whose first part alone takes more than the share hands over nothing else.
TEST(PicturesDecodedAhead, AFrameLeavesABandThatItCannotAffordToTheNext) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back(fmt::format("images/small{}.png", i));
        savePng(Bitmap::filled(128, 128, {40, 90, 30, 255}), home / names.back());
    }
    names.emplace_back("images/sheet.png");
    savePng(Bitmap::filled(1024, 2048, {40, 90, 30, 255}), home / names.back());
    std::vector<double> frames;
    std::vector<int> parts;
    {
        Director director(std::make_unique<BandingWindow>());
        auto& window = static_cast<BandingWindow&>(director.window());
        pictures().setLoading(Pictures::Loading::Threaded);
        std::vector<Ref<Texture>> textures;
        for (const std::string& name : names) textures.push_back(pictures().findTexture(name));
        // The small ones first in the queue, and the sheet behind them.
        for (const auto& ahead : {std::span(textures).first(12), std::span(textures).last(1)}) {
            pictures().prepare(std::vector(ahead.begin(), ahead.end()));
            for (int frame = 0; frame < 4000 && pictures().pendingLoads() > 0; ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                pictures().finishLoads(Pictures::Uploads::Held);
            }
        }
        window.frames = {0};
        window.parts = {0};
        for (int frame = 0; frame < 200 && !std::ranges::all_of(textures,
                                                                [&](const auto& texture) {
                                                                    return window.done.contains(texture->id()) &&
                                                                           window.done[texture->id()] ==
                                                                               std::size_t(texture->width()) *
                                                                                   texture->height() * sizeof(Color);
                                                                });
             ++frame) {
            director.step();
            window.frames.push_back(0);
            window.parts.push_back(0);
        }
        frames = window.frames;
        parts = window.parts;
        pictures().setLoading(Pictures::Loading::Inline);
    }
    // The share is 2.5 ms; a part's own cost may pass it by its filling.
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (parts[frame] > 1) {
            EXPECT_LE(frames[frame], 2.5 + BandingWindow::kFilling) << "frame " << frame;
        }
    }
    files() = before;
}

// A sheet loaded in the background, as the world's are while the city is shown, is decoded once, even when the cloud
// asks for it again before or while that load decodes it, and it goes up in parts before anything draws it.
TEST(PicturesDecodedAhead, ASheetLoadedInTheBackgroundIsDecodedOnceAndGoesUpInParts) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    // Larger than a frame's share.
    constexpr int kSide = 2048;
    savePng(Bitmap::filled(kSide, kSide, {40, 90, 30, 255}), home / "images/sheet.png");
    writeFileAtomically(home / "images/sheet.json", R"({"image": "sheet.png", "frames": {"corner": [0, 0, 8, 8]}})");
    for (const int framesBetween : {0, 1}) {
        std::vector<std::vector<std::size_t>> frames;
        {
            Director director(std::make_unique<UploadingWindow>(frames));
            const auto& window = static_cast<const UploadingWindow&>(director.window());
            pictures().setLoading(Pictures::Loading::Threaded);
            pictures().loadSheetInBackground("sheet.json");
            const Ref<Texture> texture = pictures().find("corner").texture();
            for (int frame = 0; frame < framesBetween; ++frame) director.step();
            pictures().loadSheetInBackground("sheet.json");
            EXPECT_EQ(pictures().pendingLoads(), 1U) << framesBetween << " frames between";
            const auto uploaded = [&] {
                return texture->uploads() == 1 && window.left.contains(texture->id()) &&
                       window.left.at(texture->id()) == 0;
            };
            for (int frame = 0; frame < 2000 && !uploaded(); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                director.step();
                frames.emplace_back();
            }
            EXPECT_TRUE(uploaded()) << framesBetween << " frames between";
            pictures().setLoading(Pictures::Loading::Inline);
        }
        std::size_t uploads = 0, framesUploading = 0;
        for (const std::vector<std::size_t>& frame : frames) {
            const std::size_t bytes = std::accumulate(frame.begin(), frame.end(), std::size_t(0));
            uploads += bytes;
            framesUploading += bytes > 0;
        }
        EXPECT_EQ(uploads, std::size_t(kSide) * kSide * sizeof(Color));
        EXPECT_GE(framesUploading, 2U);
    }
    files() = before;
}

// A background load gives way to the frames, so a frame that draws its picture before it is done decodes the picture
// itself, alone or beside others, rather than wait for it; one that is done hands its pixels over. Either way the
// picture goes up once.
TEST(PicturesDecodedAhead, AFrameThatMeetsAPictureBeingLoadedTakesItOrDecodesItOnce) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    savePng(Bitmap::filled(512, 512, {40, 90, 30, 255}), home / "images/sheet.png");
    savePng(Bitmap::filled(64, 64, {40, 90, 30, 255}), home / "images/beside.png");
    writeFileAtomically(home / "images/sheet.json", R"({"image": "sheet.png", "frames": {"corner": [0, 0, 8, 8]}})");
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "alone" : "beside another");
        std::vector<std::vector<std::size_t>> frames;
        {
            Director director(std::make_unique<UploadingWindow>(frames));
            pictures().setLoading(Pictures::Loading::Threaded);
            pictures().loadSheetInBackground("sheet.json");
            director.step();  // the load begins
            const Ref<Texture> texture = director.scene().add<Sprite>("corner").frame().texture();
            if (!alone) director.scene().add<Sprite>("beside.png");
            const DrawList& list = director.buildDrawList();
            pictures().decodeDrawn(list);
            director.window().paint(list);
            EXPECT_EQ(texture->uploads(), 1);
            for (int frame = 0; frame < 2000 && pictures().pendingLoads() > 0; ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                director.step();
            }
            EXPECT_EQ(pictures().pendingLoads(), 0U);
            director.step();
            EXPECT_EQ(texture->uploads(), 1);
            EXPECT_FALSE(texture->primed());
            std::size_t sent = 0;
            for (const auto& frame : frames) sent += std::ranges::count(frame, 512 * 512 * sizeof(Color));
            EXPECT_EQ(sent, 1U);
            pictures().setLoading(Pictures::Loading::Inline);
        }
    }
    files() = before;
}

// A file that proves bad while a frame draws it, whether its load is done by then or not, is reported once, and its
// load still answers with none.
TEST(PicturesDecodedAhead, AFrameThatMeetsABadLoadLeavesItsAnswerEmpty) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    savePng(Bitmap::filled(64, 64, {40, 90, 30, 255}), home / "images/bad.png");
    resize_file(home / "images/bad.png", 60);  // its size can be read, its pixels not
    for (const auto drawnAfter : {std::chrono::milliseconds(0), std::chrono::milliseconds(300)}) {
        SCOPED_TRACE(fmt::format("drawn {} ms after the load began", drawnAfter.count()));
        std::vector<std::vector<std::size_t>> frames;
        test::Complaints complaints;
        Director director(std::make_unique<UploadingWindow>(frames));
        pictures().setLoading(Pictures::Loading::Threaded);
        std::vector<bool> answers;
        pictures().loadInBackground("bad.png", [&](const Ref<Texture>& texture) { answers.push_back(bool(texture)); });
        director.step();  // the load begins
        std::this_thread::sleep_for(drawnAfter);
        director.scene().add<Sprite>("bad.png");
        const DrawList& list = director.buildDrawList();
        pictures().decodeDrawn(list);
        director.window().paint(list);
        for (int frame = 0; frame < 2000 && pictures().pendingLoads() > 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            director.step();
        }
        EXPECT_THAT(answers, testing::ElementsAre(false));
        EXPECT_EQ(complaints.errors.size(), 1U);
        pictures().setLoading(Pictures::Loading::Inline);
    }
    files() = before;
}

// A window that has shown nothing yet shows its first frame once the pictures decoded ahead for it are in, in parts,
// as the loading screen's background is while the window opens, rather than upload them whole in that frame.
TEST(PicturesDecodedAhead, AWindowsFirstFrameWaitsForItsPicturesToGoUpInParts) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    constexpr int kSide = 1024;
    savePng(Bitmap::filled(kSide, kSide, {40, 90, 30, 255}), home / "images/background.png");
    std::vector<std::vector<std::size_t>> frames;
    {
        Director director(std::make_unique<UploadingWindow>(frames));
        // A part costs a millisecond, as on a slower machine, so that two go up in a frame.
        static_cast<UploadingWindow&>(director.window()).perPart = 1;
        pictures().setLoading(Pictures::Loading::Threaded);
        PictureAhead ahead("background.png", home / "images/background.png");
        ahead.wait();
        const Ref<Texture> texture = director.scene().add<Sprite>("background.png").frame().texture();
        pictures().adopt(std::move(ahead));
        int held = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            director.step();
            frames.emplace_back();
            const DrawList& list = director.buildDrawList();
            if (!pictures().holdsFrame(list)) {
                director.window().paint(list);
                break;
            }
            ++held;
        }
        EXPECT_GE(held, 1);
        EXPECT_EQ(texture->uploads(), 1);
        std::size_t sent = 0;
        for (const auto& frame : frames) {
            for (const std::size_t part : frame) {
                EXPECT_LE(part, kMegabyte);
                sent += part;
            }
        }
        EXPECT_EQ(sent, std::size_t(kSide) * kSide * sizeof(Color));
        // Only the first frame waits.
        EXPECT_FALSE(pictures().holdsFrame(director.buildDrawList()));
        pictures().setLoading(Pictures::Loading::Inline);
    }
    files() = before;
}

// A scene revealed behind the last frame shown, as the city behind the loading screen, enters at once, but the window
// goes on showing that frame until the scene's pictures are in, in parts: those decoded ahead on a thread that gives
// way to the frames, and those that nobody decoded, which the frames then decode. A scene switched to at once shows
// its first frame, as before.
TEST(PicturesDecodedAhead, AScenesFirstFrameRevealedBehindTheLastWaitsForItsPicturesToGoUpInParts) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    constexpr int kSide = 1024;
    savePng(Bitmap::filled(kSide, kSide, {40, 90, 30, 255}), home / "images/ground.png");
    const struct {
        const char* name;
        Director::Reveal reveal;
        bool prepared;
        bool held;
    } cases[] = {
        {"decoded ahead", Director::Reveal::Behind, true, true},
        {"decoded by nobody", Director::Reveal::Behind, false, true},
        {"switched to at once", Director::Reveal::AtOnce, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<std::vector<std::size_t>> frames;
        Director director(std::make_unique<UploadingWindow>(frames));
        static_cast<UploadingWindow&>(director.window()).perPart = 1;
        pictures().setLoading(Pictures::Loading::Threaded);
        // The window has shown its first frame.
        director.step();
        ASSERT_FALSE(pictures().holdsFrame(director.buildDrawList()));
        const Ref<Node> scene = makeNode();
        const Ref<Texture> texture = scene->add<Sprite>("ground.png").frame().texture();
        if (each.prepared) pictures().prepare(texture);
        director.replaceScene(scene, each.reveal);
        frames.clear();
        int held = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames.emplace_back();
            director.step();
            EXPECT_EQ(&director.scene(), scene.get());
            const DrawList& list = director.buildDrawList();
            if (!pictures().holdsFrame(list)) {
                pictures().decodeDrawn(list);
                director.window().paint(list);
                break;
            }
            ++held;
        }
        EXPECT_EQ(held > 0, each.held);
        EXPECT_EQ(texture->uploads(), 1);
        if (each.held) {
            std::size_t sent = 0;
            for (const auto& frame : frames) {
                for (const std::size_t part : frame) {
                    EXPECT_LE(part, kMegabyte);
                    sent += part;
                }
            }
            EXPECT_EQ(sent, std::size_t(kSide) * kSide * sizeof(Color));
        }
        // Only the scene's first frame waits.
        EXPECT_FALSE(pictures().holdsFrame(director.buildDrawList()));
        for (; pictures().pendingLoads() > 0; std::this_thread::yield()) director.step();
        pictures().setLoading(Pictures::Loading::Inline);
    }
    files() = before;
}

// The frame that shows a new scene has its own pictures to upload: those decoded ahead wait for the next.
TEST(PicturesDecodedAhead, WaitOutTheFirstFrameOfANewScene) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    savePng(Bitmap::filled(64, 64, {40, 90, 30, 255}), home / "images/later.png");
    std::vector<std::vector<std::size_t>> frames;
    {
        Director director(std::make_unique<UploadingWindow>(frames));
        pictures().setLoading(Pictures::Loading::Threaded);
        const Ref<Texture> later = pictures().findTexture("later.png");
        pictures().prepare(later);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // ample for its decoding
        director.replaceScene(makeNode());
        director.step();
        ASSERT_TRUE(later->primed());
        EXPECT_EQ(later->uploads(), 0);
        director.step();
        EXPECT_EQ(later->uploads(), 1);
        pictures().setLoading(Pictures::Loading::Inline);
    }
    files() = before;
}

// The first frame of a scene meets its texts as well as its pictures: they are made while the pictures are decoded.
TEST(PicturesDecodedAhead, AFramesPaintedPicturesGoUpWhileItsFilesAreDecoded) {
    test::TempFolder home;
    const Files before = std::exchange(files(), Files(home.path()));
    create_directories(home / "images");
    for (const char* name : {"images/a.png", "images/b.png"}) {
        savePng(Bitmap::filled(64, 64, {40, 90, 30, 255}), home / name);
    }
    std::vector<std::vector<std::size_t>> frames;
    {
        Director director(std::make_unique<UploadingWindow>(frames));
        pictures().setLoading(Pictures::Loading::Threaded);
        Node& scene = director.scene();
        const auto made = [&] { return Frame(Texture::fromBitmap(Bitmap::filled(8, 4, {200, 40, 10, 255}))); };
        const Ref<Texture> files[] = {scene.add<Sprite>("a.png").frame().texture(),
                                      scene.add<Sprite>("b.png").frame().texture()};
        const Ref<Texture> painted = scene.add<Sprite>(made()).frame().texture();
        auto& hidden = scene.add<Sprite>(made());
        hidden.setVisible(false);

        pictures().decodeDrawn(director.buildDrawList());
        for (const Ref<Texture>& texture : files) EXPECT_EQ(texture->uploads(), 1);
        EXPECT_EQ(painted->uploads(), 1);
        EXPECT_EQ(hidden.frame().texture()->uploads(), 0);  // only what the frame draws
        // Nothing goes up twice.
        pictures().decodeDrawn(director.buildDrawList());
        EXPECT_EQ(painted->uploads(), 1);
        pictures().setLoading(Pictures::Loading::Inline);
    }
    files() = before;
}

// Texts and emoji that a scene will show, such as those of a hidden bar, are painted and go up over the frames before
// it: where they will stand, once each, and only while something still holds them.
TEST(PicturesDecodedAhead, TheTextsOfAHiddenNodeArePaintedAheadAFewAFrame) {
    std::vector<std::vector<std::size_t>> frames;
    Director director(std::make_unique<UploadingWindow>(frames));
    pictures().setLoading(Pictures::Loading::Threaded);
    const auto text = [] {
        return Frame(Texture::painted(8, 4, [] { return Bitmap::filled(8, 4, {200, 40, 10, 255}); }));
    };
    // The bar hangs below its parent, which alone brings it on the screen.
    Node& parent = director.scene().add<Node>();
    parent.setPosition(0, 300);
    Node& bar = parent.add<Node>();
    bar.setPosition(0, -200);
    bar.setVisible(false);
    std::vector<Ref<Texture>> texts;
    for (int i = 0; i < 3; ++i) texts.push_back(bar.add<Sprite>(text()).frame().texture());
    auto& gone = bar.add<Sprite>(text());
    bar.add<Sprite>(text()).setPosition(0, -500);  // off the screen, it is drawn nowhere
    pictures().paintAhead(bar);
    pictures().paintAhead(bar);
    gone.setFrame({});

    for (int frame = 0; frame < 10; ++frame) {
        frames.emplace_back();
        director.step();
    }
    for (const Ref<Texture>& texture : texts) EXPECT_EQ(texture->uploads(), 1);
    EXPECT_FALSE(pictures().uploadsPending());
    // Shown at last, it uploads nothing more.
    bar.setVisible(true);
    frames.emplace_back();
    pictures().decodeDrawn(director.buildDrawList());
    EXPECT_THAT(frames.back(), testing::IsEmpty());
    for (const Ref<Texture>& texture : texts) EXPECT_EQ(texture->uploads(), 1);
    const std::size_t uploaded = std::accumulate(frames.begin(), frames.end(), std::size_t(0),
                                                 [](std::size_t sum, const auto& frame) { return sum + frame.size(); });
    EXPECT_EQ(uploaded, texts.size());
    pictures().setLoading(Pictures::Loading::Inline);
}

}  // namespace
}  // namespace qelt
