// A panel inside a screen that opens over the rest of it, rising into its place from below, and that the back key
// closes before the screen: a buy box over a shop, a rules box over a list, the compose box over a board.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/subscription.h"
#include "framework/effects.h"

namespace qelt {

class Screen;
class Widget;

class InnerPanel {
public:
    enum class Rise {
        None,    // it appears in its place
        Steady,  // at one speed
        Eased,   // fast, then slowing to its place
        Effect,  // as the popup manager's `effect` moves it, frame for frame; a hide leaves that motion be
    };
    struct Options {
        Rise rise = Rise::Eased;
        float seconds = 0.3F;
        // What rises, inside the panel: by default the panel itself. A panel that is a shade with a box in it
        // lets the box rise and shows the shade at once.
        Widget* box = nullptr;
        // A widget of its own that shows and hides with it, such as a mask behind it.
        Widget* shade = nullptr;
        // How much further than its own height under its place the box starts its rise, and ends a sink.
        float below = 0;
        // The back key lets it sink rather than hide at once.
        bool sinks = false;
        // A sink goes at one speed, however the box rose.
        bool sinksSteadily = false;
        // For `Rise::Steady` and `Rise::Eased`: the box fades in from this opacity as it rises.
        std::optional<std::uint8_t> fadesFrom;
        // How far under its place a rise ends: a box that shows only its top until the screen raises the rest.
        float stopsShort = 0;
        // For `Rise::Effect`: the popup manager's effect that the box comes with.
        Effect effect = Effect::Rise2;
        // While it is shown, and as long as this screen's opening lasts, the back key is the panel's own: it
        // closes the panel, and the screen's `onReturn` never sees the press.
        Screen* backKey = nullptr;
        // What that press, and a tap on `close`, do in place of `closeOnBack`: the screen's own close, when it does
        // more than hide.
        std::function<void()> onBack;
        // Its ✕: a tap closes the panel as the back key does while the panel holds it, whoever holds the key.
        Widget* close = nullptr;
        // A widget around the box, such as a shade, that hides the panel when tapped.
        Widget* outside = nullptr;
        // For `Rise::Effect`: the tutorial hears of the box once it has come, as of a screen.
        bool newbie = false;
    };

    // The panel starts as the layout has it.
    void attach(Widget& panel, Options options);
    void attach(Widget& panel) { attach(panel, {}); }

    bool isShown() const;
    // Shows it, and lets the box rise by its own height into the place that the layout gives it, however far an
    // earlier rise had come.
    void show();
    // At once, cutting a rise short.
    void hide();
    // Lets the box go back down the way it rose and then hides the panel; the shade goes at once, and the box takes
    // no touch on its way down. From the start of the sink the panel no longer counts as shown.
    void sink();
    // For the screen's `onReturn`: hides it, or lets it sink, when it is shown, and says whether it was.
    bool closeOnBack();

    Widget& panel() const { return *_panel; }
    // Whether the back key is the panel's just now.
    bool holdsBackKey() const { return _back && *_back; }

private:
    void closeAsBack();  // the back key's press while the panel holds it, and its ✕
    void takeBackKey();
    void dropBackKey();

    Handle<Widget> _panel, _box, _shade;
    Rise _rise = Rise::Eased;
    float _seconds = 0;
    float _below = 0;
    float _stopsShort = 0;
    bool _sinks = false;
    bool _sinksSteadily = false;
    std::optional<std::uint8_t> _fadesFrom;
    bool _sinking = false;
    bool _untouchable = false;  // a sink took the box's touches away
    Vec2 _place;                // where the last rise ended
    Effect _effect = Effect::Rise2;
    bool _newbie = false;
    Handle<Screen> _owner;
    std::function<void()> _onBack;
    // Shared with the owner's opening, which drops it when it ends, however long the panel lives after.
    std::shared_ptr<Subscription> _back;
};

}  // namespace qelt
