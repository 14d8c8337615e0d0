// What the player does to the window. A test or a journey hands the same events to `Director::handle`.
#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"

namespace qelt {

// Escape is the back key, unless text is being edited.
enum class Key { Escape, Return, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

// Points are in screen space: design units from the bottom left.
namespace input {
struct FingerDown {
    Vec2 point;
};
struct FingerMove {
    Vec2 point;
};
struct FingerUp {
    Vec2 point;
};
struct Wheel {
    Vec2 point;
    float notches = 0;  // positive away from the player: zooms in, scrolls towards the top
};
struct KeyPress {
    Key key;
};
struct Text {
    std::string text;
};
// What an input method shows while the player is still choosing; it replaces the last one.
struct Composition {
    std::string text;
};
struct Minimised {};
struct Restored {};
struct Resized {};
struct Close {};
}  // namespace input

using InputEvent =
    std::variant<input::FingerDown, input::FingerMove, input::FingerUp, input::Wheel, input::KeyPress, input::Text,
                 input::Composition, input::Minimised, input::Restored, input::Resized, input::Close>;

// Whoever has the keyboard. Texts are UTF-8.
class TextSink {
public:
    virtual void textTyped(const std::string& text) = 0;
    virtual void textComposed(const std::string& text) = 0;
    virtual void keyPressed(Key key) = 0;
    // Another sink has taken the keyboard.
    virtual void focusLost() = 0;

protected:
    ~TextSink() = default;
};

}  // namespace qelt
