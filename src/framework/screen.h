// The base of every screen, and of the inner panels that want hooks around their effects. See docs/screens.md.
#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/base/subscription.h"
#include "engine/ui/widget.h"
#include "framework/screens/key.h"

namespace qelt {

// The transparent picture that a kept screen shows in place of the ones it has let go.
inline constexpr const char* kNoPicture = "public/alpha.png";

class Screen : public Widget {
public:
    // Empty for an inner panel.
    ScreenName key() const { return _key; }
    // What the tutorial knows the panel by: its key, unless it has been given another name.
    const std::string& panelName() const { return _panelName; }
    void setPanelName(std::string name) { _panelName = std::move(name); }

    // From the show function, or an inner panel's show effect, until `onEnd`.
    bool isOpen() const { return _open; }
    // By key, with its row's effect. An inner panel closes at once.
    void close();
    // What the back key and a child named "close" or "return" do: `onReturn`, and unless that used the press, `close`.
    void goBack();
    // True when the screen has used the press to close something of its own.
    virtual bool onReturn() { return false; }

    // Keeps a registration until this opening ends. What `onStart` adds also ends when it runs again.
    void whileOpen(Subscription subscription);
    // A timer that runs until this opening ends.
    void every(float seconds, std::function<void()> callback);
    // The opening's once-a-second beat, which the screen starts where its own timer would start: each callback, and
    // each countdown of its rows whenever they were made, is called on the same frames, in the order they joined. It
    // stops with the opening (or with the `onStart` that started it), and lets everyone go when the opening ends.
    void eachSecond(std::function<void()> callback = nullptr);
    // For a screen whose own timer starts over within an opening, when what it counts changes: the beat's next stroke
    // comes a second from now. Everyone on the beat stays on it.
    void restartEachSecond();
    // Stops the beat until `eachSecond` or `restartEachSecond` starts it again; everyone on it stays on it.
    void stopEachSecond();
    bool beatsEachSecond() const { return _secondTimer != ActionId{}; }
    // Joins the beat, whether or not it has started, until the subscription is dropped or the opening ends.
    Subscription onEachSecond(std::function<void()> listener);
    // Gives the back key to `goBack` until this opening ends. Screens of levels 3 and 4 have it without asking.
    void catchBackKey();

protected:
    // Once in the widget's life, when its layout has been loaded and before its first show function.
    virtual void onCreate() {}
    // Before the show effect. False leaves the screen open but as hidden as it was.
    virtual bool onBefore() { return true; }
    // When the screen closes, before it is hidden: once for each opening.
    virtual void onEnd() {}
    // Right after `onEnd`, when the closed screen stays built (everywhere but on iOS, where the popup manager frees it
    // whole): puts the pictures that its openings set back to `kNoPicture`, so that a kept screen holds no textures.
    virtual void freePictures() {}
    // For `onEnd`: another screen of its level is taking its place.
    bool isBeingReplaced() const { return _replaced; }
    // Ends the opening without `onEnd`.
    void endOpening();

private:
    friend class PopupManager;
    friend class OwnerWatch;

    // When the show effect has ended. It can run twice in one opening.
    virtual void onStart() { _hasOnStart = false; }

    void beginOpening();
    bool runOnStart();
    // `keepsWidget`: the screen stays built once closed, so its pictures are freed after `onEnd`.
    void runOnEnd(bool replaced, bool keepsWidget);

    ScreenName _key;
    std::string _panelName;
    Scope _opening;
    Scope _started;
    Signal<> _second;
    ActionId _secondTimer{};
    unsigned _openings = 0;
    bool _open = false;
    bool _starting = false;
    bool _replaced = false;
    bool _hasOnStart = true;
};

// The ways back that a screen's layout holds, each as its back key: a child named "close" or "return", and whatever
// the layout marks `goesBack`, however deep inside named widgets, a shade around a box as well as a button. Whoever
// builds the screen wires them once, before its `onCreate`: the popup manager for the screens of its rows, the HUD for
// its elements that are no dialogs. So a screen wires none of its own.
void wireWaysBack(Screen& screen);
// The same ways back, each calling `back`: the HUD's dialogs close by their own routine.
void wireWaysBack(Node& root, const std::function<void()>& back);

}  // namespace qelt
