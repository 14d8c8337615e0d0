// The director owns the window and the running scene, and turns input and time into frames.
#pragma once

#include <chrono>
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
    // Takes effect at the start of the next frame. A scene without a size gets the screen's. One revealed `Behind` the
    // last frame shown enters then too, but the window goes on showing that frame while the pictures that the new
    // scene draws go up, in parts: as the city does behind the loading screen, which shows nothing that moves.
    enum class Reveal { AtOnce, Behind };
    void replaceScene(Ref<Node> scene, Reveal reveal = Reveal::AtOnce);
    // Between frames only: an empty scene takes over at once, and every node that nobody holds is destroyed.
    void leaveScene();

    // One frame without drawing: scene change, finished loads, scheduler, actions and updates, the scheduler's last
    // jobs, then destruction.
    void step(float seconds = kFrameSeconds);
    std::uint64_t frame() const { return _frame; }
    // Batches the running scene; good until the next call.
    const DrawList& buildDrawList();
    // The running scene at the window's size in pixels; needs no display.
    Bitmap screenshot();

    // What the real-time loop reads the time from and waits on; a test gives its own.
    class LoopClock {
    public:
        using Moment = std::chrono::steady_clock::time_point;
        virtual ~LoopClock() = default;
        virtual Moment now() = 0;
        virtual void sleepUntil(Moment moment) = 0;
    };

    // Input, step and drawing in real time, until `quit`.
    void run();
    void run(LoopClock& clock);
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
    void list(Node& node);                    // appends the node's runs and then the node
    void rouse(const Node::Activity& state);  // the node has something to do after its runs
    void advanceNode(Node& node, std::size_t slot, float seconds);
    void advanceRun(Node::Running& running, double time);  // all but a plain move's frame
    void relist();  // closes the holes, and lets runs that started since join their nodes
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
    Reveal _nextReveal = Reveal::AtOnce;
    bool _frameHeld = false;  // the last frame was not shown, and a finger on it touched nothing
    // The nodes that have something to advance, in the order they woke: each node's runs in the order they started,
    // then the node itself, for its update and tick. A frame walks it once, so a run that goes on costs no look-up
    // through its node. The node's own entry is folded into its last run's, which then carries `kNode`: a sprite
    // moved by one action is one entry. Holes are left where a run or a node has gone.
    //
    // An entry is a `Node::Running` when it has `kRun`, else a `Node`; 0 where one has left. A node's entry, or the
    // run that carries it, has `kQuiet` while the node has nothing to do after its runs (no update, no tick, no run
    // ended).
    using Listed = std::uintptr_t;
    static constexpr Listed kQuiet = 1;
    static constexpr Listed kNode = 2;  // on a run's entry: it is its node's entry too
    static constexpr Listed kRun = 4;
    static constexpr Listed kMarks = kQuiet | kNode | kRun;
    std::vector<Listed> _listed;
    std::size_t _vacated = 0;                   // how many of `_listed` are holes
    std::size_t _passing = 0;                   // how many of `_listed` the frame's pass walks, while it does
    bool _relist = false;                       // some run waits to join its node's entries
    const Node::Running* _advancing = nullptr;  // the run on the call stack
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
