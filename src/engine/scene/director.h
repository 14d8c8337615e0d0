// The director owns the window and the running scene, and turns input and time into frames.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/platform/window.h"
#include "engine/scene/custom_events.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch_dispatcher.h"

namespace qelt {

class ActionStep;
class Pictures;
struct Bitmap;

inline constexpr float kDesignWidth = 720;
inline constexpr float kFrameSeconds = 1.0F / 60;

// One at a time, reached through `director()`. It starts with an empty scene running.
class Director {
public:
    explicit Director(std::unique_ptr<Window> window = headlessWindow());
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // The screen in design units. It keeps its size when the window is resized, until `fitDesignWidth` is called.
    Size screenSize() const { return _screen; }
    // The height becomes ceil(frame height * width / frame width).
    void fitDesignWidth(float width = kDesignWidth);
    void setScreenSize(Size size);
    float pixelsPerUnit() const;

    Node& scene() const { return *_scene; }
    // Takes effect at the start of the next frame. A scene without a size gets the screen's.
    void replaceScene(Ref<Node> scene);
    // Between frames only: an empty scene takes over at once, and every node that nobody holds is destroyed.
    void leaveScene();

    // One frame without drawing: scene change, finished loads, scheduler, actions and updates, then destruction.
    void step(float seconds = kFrameSeconds);
    std::uint64_t frame() const { return _frame; }
    // Batches the running scene; good until the next call.
    const DrawList& buildDrawList();
    // The running scene at the window's size in pixels; needs no display.
    Bitmap screenshot();

    // Input, step and drawing in real time, until `quit`.
    void run();
    void quit() { _quitting = true; }
    bool isQuitting() const { return _quitting; }
    void setFramesPerSecond(int rate) { _framesPerSecond = rate; }

    void handle(const InputEvent& event);
    // Sends the keyboard to `sink` until the subscription ends or another sink takes it. `field` is in screen space.
    Subscription focusText(TextSink& sink, const Rect& field);
    bool hasTextFocus() const { return !_textFocus.expired(); }
    bool isInBackground() const { return _inBackground; }

    Signal<> backKey;
    Signal<> enteredBackground;
    Signal<> enteredForeground;
    Signal<> resized;

    Window& window() const { return *_window; }
    Scheduler& scheduler() { return _scheduler; }
    CustomEvents& events() { return _events; }
    TouchDispatcher& touches() { return _touches; }
    Pictures& pictures() const { return *_pictures; }

private:
    friend class Node;
    friend void destroyLater(Node* node);
    struct InputRouter;

    void switchScene(Ref<Node> next);
    void advanceNodes(float seconds);
    void compact();  // closes the holes that nodes and runs have left in the lists
    void destroyDeadNodes();

    std::unique_ptr<Window> _window;
    std::unique_ptr<Pictures> _pictures;
    std::unique_ptr<DrawList> _drawList;
    Scheduler _scheduler;
    CustomEvents _events;
    TouchDispatcher _touches;
    Size _screen;
    Ref<Node> _scene;
    Ref<Node> _nextScene;
    // Every run of an action in the running scene, in the order they started; null where one has left. The step is
    // beside the run, so that the two are fetched at once.
    struct ListedRun {
        Node::Running* running;
        ActionStep* step;
    };
    std::vector<ListedRun> _runs;
    std::size_t _vacatedRuns = 0;                // how many of `_runs` are null
    const Node::Activity* _advancing = nullptr;  // whose run is on the call stack
    bool _sweepDeferred = false;                 // and has stopped runs that wait for it to return
    // The nodes with an update or a tick; null where one has left.
    std::vector<Node*> _awake;
    std::size_t _vacated = 0;  // how many of `_awake` are null
    std::vector<Node*> _dead;
    std::weak_ptr<TextSink*> _textFocus;
    std::uint64_t _frame = 0;
    int _framesPerSecond = 60;
    bool _inBackground = false;
    bool _quitting = false;
};

// Throws when there is none.
Director& director();
Director* findDirector();

}  // namespace qelt
