// A headless engine with an empty scene, and a finger to play it with.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt::test {

// The height of the phone for the stages and fixtures made while it is set; 1280 unless a test of geometry asks.
inline int& testPhoneHeight() {
    static int height = 1280;
    return height;
}

// Hold one in a test, or derive a fixture from it.
class Stage {
public:
    explicit Stage(int width = 720, int height = testPhoneHeight()) : _director(headlessWindow(width, height)) {}

    Node& scene() const { return _director.scene(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _director.step();
    }
    void wait(float seconds) { step(int(std::lround(seconds / kFrameSeconds))); }

    void press(Vec2 point) { _director.handle(input::FingerDown{point}); }
    void moveTo(Vec2 point) { _director.handle(input::FingerMove{point}); }
    void release(Vec2 point) { _director.handle(input::FingerUp{point}); }
    void wheel(Vec2 point, float notches) { _director.handle(input::Wheel{point, notches}); }

    void tap(Vec2 point) {
        press(point);
        step();
        release(point);
        step();
    }
    void tap(const Node& node) { tap(node.screenBounds().centre()); }

    // The finger rests before it lifts, so nothing is flung.
    void drag(Vec2 from, Vec2 to) {
        slide(from, to);
        wait(0.25F);
        release(to);
    }
    void fling(Vec2 from, Vec2 to) {
        slide(from, to);
        release(to);
    }

private:
    void slide(Vec2 from, Vec2 to) {
        constexpr int kMoves = 10;
        press(from);
        for (int i = 1; i <= kMoves; ++i) {
            moveTo(lerp(from, to, float(i) / kMoves));
            step();
        }
    }

    Director _director;
};

}  // namespace qelt::test
