#include "engine/scene/director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/start_trace.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/rasterizer.h"
#include "engine/scene/frame_timing.h"
#include "engine/scene/node.h"
#include "engine/scene/overlay.h"

namespace qelt {
namespace {

// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 0.25F;

Director* current = nullptr;

}  // namespace

Director* findDirector() {
    return current;
}

Director& director() {
    if (!current) throw Error("there is no director");
    return *current;
}

Pictures& pictures() {
    return director().pictures();
}

void destroyLater(Node* node) {
    if (current) {
        current->_dead.push_back(node);
    } else {
        delete node;
    }
}

Director::Director(std::unique_ptr<Window> window)
    : _window(std::move(window)), _pictures(std::make_unique<Pictures>()), _drawList(std::make_unique<DrawList>()) {
    if (current) throw Error("there is a director already");
    fitDesignWidth();
    current = this;
    switchScene(makeNode());
}

Director::~Director() {
    leaveScene();
    _scene->exit();
    current = nullptr;
}

void Director::leaveScene() {
    _nextScene.reset();
    switchScene(makeNode());
    destroyDeadNodes();
}

void Director::fitDesignWidth(float width) {
    const Size frame = _window->frameSize();
    if (frame.width <= 0 || frame.height <= 0) return;
    setScreenSize({width, float(std::ceil(double(frame.height) * width / frame.width))});
}

void Director::setScreenSize(Size size) {
    _screen = size;
    if (_scene) _scene->setSize(_screen);
}

float Director::pixelsPerUnit() const {
    const Size frame = _window->frameSize();
    return std::min(frame.width / _screen.width, frame.height / _screen.height);
}

void Director::replaceScene(Ref<Node> scene, Reveal reveal) {
    if (!scene || scene->parent()) throw Error("a scene must be a node without a parent");
    _nextScene = std::move(scene);
    _nextReveal = reveal;
}

void Director::switchScene(Ref<Node> next) {
    if (next == _scene) return;
    _touches.cancel();
    if (_scene) {
        _scene->startExiting();
        _scene->exit();
        _scene->cleanUp();
    }
    _scene = std::move(next);
    if (_scene->size() == Size{}) _scene->setSize(_screen);
    _scene->enter();
    _scene->finishEntering();
}

void Director::step(float seconds) {
    ++_frame;
    const bool switching = _nextScene != nullptr;
    if (switching) {
        switchScene(std::exchange(_nextScene, nullptr));
        if (std::exchange(_nextReveal, Reveal::AtOnce) == Reveal::Behind) _pictures->revealBehind();
    }
    // A scene's first frame has its own pictures to upload; those decoded ahead for later can wait for the next.
    _pictures->finishLoads(switching ? Pictures::Uploads::Held : Pictures::Uploads::AFew);
    _scheduler.step(seconds);
    advanceNodes(seconds);
    _scheduler.stepLast();
    destroyDeadNodes();
}

void Director::destroyDeadNodes() {
    // A node that goes lets go of its children, which join the list.
    while (!_dead.empty()) {
        for (const Node* node : std::exchange(_dead, {})) delete node;
    }
}

const DrawList& Director::buildDrawList() {
    _drawList->reset(_screen);
    guarded([&] { _scene->render(*_drawList); });
    return *_drawList;
}

Bitmap Director::screenshot() {
    return rasterize(buildDrawList(), pixelsPerUnit());
}

void Director::run() {
    struct RealClock final : LoopClock {
        Moment now() override { return FrameTiming::RealTime::now(); }
        void sleepUntil(Moment moment) override { std::this_thread::sleep_until(moment); }
    } real;
    run(real);
}

void Director::run(LoopClock& clock) {
    std::unique_ptr<FrameTiming> timing;
    // A frame is stepped from the moment it was planned for, not from when the thread woke to it, which may be a little
    // late: so a wait of whole frames ends on the frame it should instead of on the one after. The moments lie on one
    // grid of frames from the loop's start. After a long frame the next begins at once, planned for the last moment of
    // the grid that has passed: starting the grid again from the moment the long one ended would put every later
    // frame, and the end of every wait, up to a frame behind where it belongs.
    auto due = clock.now();
    auto last = due;
    while (!_quitting) {
        FrameTiming::Moments moments;
        moments.mark(FrameTiming::Start, clock.now());
        for (const InputEvent& event : _window->poll(_screen)) {
            // While the window shows the scene before, a finger on it touches nothing of the one behind.
            const bool touches =
                std::holds_alternative<input::FingerDown>(event) || std::holds_alternative<input::Wheel>(event);
            if (!(_frameHeld && touches)) handle(event);
        }
        moments.mark(FrameTiming::Polled, clock.now());
        step(std::min(std::chrono::duration<float>(due - std::exchange(last, due)).count(), kLongestFrame));
        // A window's first frame, or a scene's revealed behind the last shown, may wait for its pictures, which go up
        // meanwhile.
        const DrawList* list = nullptr;
        _frameHeld = false;
        if (!_inBackground && _window->isOpen()) {
            moments.mark(FrameTiming::Stepped, clock.now());
            list = &buildDrawList();
            _frameHeld = _pictures->holdsFrame(*list);
            if (_frameHeld) list = nullptr;
        }
        if (list) {
            moments.mark(FrameTiming::Listed, clock.now());
            _pictures->decodeDrawn(*list);
            moments.mark(FrameTiming::Drawn, clock.now());
            _window->paint(*list);
            moments.mark(FrameTiming::Painted, clock.now());
            _window->show();
            moments.mark(FrameTiming::Shown, clock.now());
            traceFrameShown();
            // Taken every frame, so that each tells only its own.
            const UploadTally uploads = _window->takeUploadTally();
            if (!timing) timing = FrameTiming::fromEnvironment(*_window);
            if (timing) timing->frameShown(moments, uploads);
        } else {
            // What a frame left unshown uploaded belongs to none that is shown.
            _window->takeUploadTally();
        }
        // A frame left unshown waits for no screen: while there is more to upload, the next begins at once, and moves
        // the game on by the time that has passed.
        if (_frameHeld && _pictures->uploadsQueued()) {
            due = clock.now();
            continue;
        }
        const auto period = std::chrono::microseconds(1'000'000 / std::max(_framesPerSecond, 1));
        due += period;
        if (const auto now = clock.now(); now > due) due += (now - due) / period * period;
        clock.sleepUntil(due);
    }
}

Subscription Director::focusText(TextSink& sink, const Rect& field) {
    auto focus = std::make_shared<TextSink*>(&sink);
    const auto before = std::exchange(_textFocus, focus).lock();
    if (before && *before != &sink) guarded([&] { (*before)->focusLost(); });
    _window->startTextInput(field, _screen);
    return Subscription([focus = std::move(focus)] {
        if (!current || current->_textFocus.lock() != focus) return;
        current->_textFocus.reset();
        current->_window->stopTextInput();
    });
}

struct Director::InputRouter {
    Director& to;
    TextSink* sink;

    void operator()(const input::FingerDown& event) const { to._touches.begin(event.point); }
    void operator()(const input::FingerMove& event) const { to._touches.move(event.point); }
    void operator()(const input::FingerUp& event) const { to._touches.end(event.point); }
    void operator()(const input::Wheel& event) const { to._touches.wheel(event.point, event.notches); }
    void operator()(const input::Resized&) const { to.resized.emit(); }
    void operator()(const input::Close&) const { to.quit(); }

    void operator()(const input::KeyPress& event) const {
        if (sink) {
            sink->keyPressed(event.key);
        } else if (event.key == Key::Escape && !backKeyTakenFirst()) {
            to.backKey.emit();
        }
    }
    void operator()(const input::Text& event) const {
        if (sink) sink->textTyped(event.text);
    }
    void operator()(const input::Composition& event) const {
        if (sink) sink->textComposed(event.text);
    }
    void operator()(const input::Minimised&) const {
        if (std::exchange(to._inBackground, true)) return;
        to._touches.cancel();
        to.enteredBackground.emit();
    }
    void operator()(const input::Restored&) const {
        if (std::exchange(to._inBackground, false)) to.enteredForeground.emit();
    }
};

void Director::handle(const InputEvent& event) {
    const auto focus = _textFocus.lock();
    guarded([&] { std::visit(InputRouter{*this, focus ? *focus : nullptr}, event); });
}

}  // namespace qelt
