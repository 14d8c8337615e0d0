// What the scene tree costs: 10,000 moving sprites, updated and batched, against a loop that only fills their vertices.
#include <benchmark/benchmark.h>

#include "engine/base/clock.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"

namespace qelt {
namespace {

// The count of movers, of quads in the bare loop and of sprites in the tree, so all the benchmarks
// do the same amount of work.
constexpr int kSprites = 10'000;
constexpr int kSide = 32;
constexpr Size kField{720, 1280};

// A point that turns round at the field's edges. It isn't clamped, so it can lie outside for a
// step: at x = 719 with a speed of 100, a step of 0.02 s gives 721, the speed becomes -100, and
// the next step returns it to 719.
struct Mover {
    Vec2 position;
    Vec2 velocity;

    void advance(float seconds) {
        position += velocity * seconds;
        if (position.x < 0 || position.x > kField.width) velocity.x = -velocity.x;
        if (position.y < 0 || position.y > kField.height) velocity.y = -velocity.y;
    }
};

std::vector<Mover> scatteredMovers() {
    Random random;
    std::vector<Mover> movers(kSprites);
    for (Mover& mover : movers) {
        mover.position = {random.unit() * kField.width, random.unit() * kField.height};
        // The subtraction lets movers go either way on each axis: a draw of 0.75 gives (0.75 -
        // 0.5) * 200 = 50 units a second, and one of 0.25 gives -50.
        mover.velocity = Vec2{random.unit() - 0.5F, random.unit() - 0.5F} * 200;
    }
    return movers;
}

// The floor to compare the scene tree with: no nodes, no scheduler and no batching. Both vectors
// are made before the timed loop, so their allocation isn't measured.
void bareLoop(benchmark::State& state) {
    std::vector<Mover> movers = scatteredMovers();
    std::vector<Quad> quads(kSprites);
    for (auto _ : state) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i].advance(kFrameSeconds);
            // The position is the sprite's centre: at (100, 200) the corners are (84, 184) and
            // (116, 216). The vertices below go round the square from the low corner, with the
            // texture's second coordinate running against y.
            const Vec2 low = movers[i].position - Vec2{kSide, kSide} / 2;
            const Vec2 high = low + Vec2{kSide, kSide};
            quads[i][0] = {low, {}, {0, 1}};
            quads[i][1] = {{high.x, low.y}, {}, {1, 1}};
            quads[i][2] = {high, {}, {1, 0}};
            quads[i][3] = {{low.x, high.y}, {}, {0, 0}};
        }
        // Nothing reads the quads, so without these two calls the compiler could drop the writes
        // that are being timed.
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bareLoop);

// The sprites share one frame and so one texture. They are added in the movers' order, on which
// the update below relies when it pairs child i with mover i.
void addSprites(Node& scene, const std::vector<Mover>& movers) {
    const Frame frame(Texture::fromBitmap(Bitmap::filled(kSide, kSide, {})));
    for (const Mover& mover : movers) scene.add<Sprite>(frame).setPosition(mover.position);
}

void playFrames(benchmark::State& state) {
    for (auto _ : state) {
        director().step();
        benchmark::DoNotOptimize(director().buildDrawList().quads().data());
    }
    // Built once more after the timed loop, so that reading the counters costs the measurement
    // nothing.
    const DrawList& list = director().buildDrawList();
    state.counters["quads"] = double(list.quads().size());
    state.counters["draw calls"] = double(list.batches().size());
}

// The same motion as the bare loop's.
void spritesMovedByAnUpdate(benchmark::State& state) {
    std::vector<Mover> movers = scatteredMovers();
    // Declared after the movers, so it is destroyed before them: the update it holds refers to
    // them by reference.
    const Director engine;
    Node& scene = engine.scene();
    addSprites(scene, movers);
    scene.scheduleUpdate([&](float seconds) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i].advance(seconds);
            scene.children()[i]->setPosition(movers[i].position);
        }
    });
    playFrames(state);
}
BENCHMARK(spritesMovedByAnUpdate);

void spritesEachWithAnAction(benchmark::State& state) {
    const Director engine;
    addSprites(engine.scene(), scatteredMovers());
    // So long a duration that no action ends while frames are measured, which keeps all 10,000
    // running. The movers only give the starting places here; their velocities go unused.
    for (const Ref<Node>& sprite : engine.scene().children()) sprite->run(act::moveTo(1e6F, kField.centre()));
    playFrames(state);
}
BENCHMARK(spritesEachWithAnAction);

}  // namespace
}  // namespace qelt
