// What a screen or a reader needs to tell the player something in passing: the toast, the server's word on a code
// and the notices of a gain or a new item. The HUD implements it; a file that only shows toasts includes this and not
// the HUD.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "native/numbers.h"
#include "state/lang.h"

namespace qelt {

struct Gift;

enum class TipStyle { Warning, Good };
enum class GiftSign { Gain, Loss };

class Toasts {
public:
    // A new toast replaces the one on show.
    virtual void onShowTips(const std::string& text, TipStyle style = TipStyle::Warning, float seconds = 2) = 0;
    virtual void onShowCodeTips(Code code) = 0;  // "not enough gold" offers the store, other codes give a toast
    virtual void showGiftNotice(const Gift& gift, Vec2 at, GiftSign sign = GiftSign::Gain) = 0;
    virtual void showGetItem(int item) = 0;
    virtual void closeWarnings() = 0;  // the toast and the build-complete notice

protected:
    ~Toasts() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
Toasts& toasts();
// For readers, which also run under the loading scene: the toasts of the current scene layer, or null.
Toasts* sceneToasts();

// The toast of a source text in the player's language, with its parameters filled in:
//     tip("等级{0}", {level}, TipStyle::Good)
// Like every toast below, it goes to the HUD of the current scene layer, and nowhere while the loading scene shows:
// a reply that comes in after its screen has gone is no mistake.
void tip(std::string_view source, TipStyle style = TipStyle::Warning);
void tip(std::string_view source, const TextParams& params, TipStyle style = TipStyle::Warning);
// The same for a text already in the player's language, such as one put together from several.
void tipText(const std::string& text, TipStyle style = TipStyle::Warning);
// The server's text for a code, even for want of gold, where `refuse`'s offer to top up would not fit.
void tipCode(Code code, TipStyle style = TipStyle::Warning);
// A code that accepts gives false. Any other is the server's refusal, which the player is told of as
// `Toasts::onShowCodeTips` does, and gives true:
//     if (refuse(result.code)) return;
bool refuse(Code code);
// For want of gold, found by the client before it asks: the box that says so and offers the top-up store, as `refuse`
// gives it for the server's code.
void offerTopUp();

}  // namespace qelt
