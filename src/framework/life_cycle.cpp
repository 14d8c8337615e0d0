/*
 * Turns events of the engine, the widgets and the phone into changes of the game's state.
 * listenToNativeEvents registers the handlers and returns the Scope that holds them. Window
 * signals don't reach their handlers directly: they are raised again as texts of the "core" event,
 * which dealGameCore sorts along with finished loads and network news. Leaving and returning work
 * together through dd.gameInBack and dd.restartGame, which holds the time of leaving.
 */
#include "framework/life_cycle.h"
#include "framework/friend_faces.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/ui/edit_box.h"
#include "framework/edit_boxes.h"
#include "framework/hif.h"
#include "framework/net_layer.h"
#include "framework/notifications.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/sounds.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "protocol/session.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Seconds kLongestAbsence = 300;

void enterBackground() {
    audio().setPaused(true);
    dd.gameInBack = true;
    // enterForeground measures the absence from this time.
    dd.restartGame = gameClock().now();
    addPush();
    postState(ClientState::Background);
}

void enterForeground() {
    audio().setPaused(false);
    dd.gameInBack = false;
    const Seconds now = gameClock().now();
    // An absence of exactly 300 s still goes on, and one of 301 restarts. Before the HUD exists
    // the length doesn't matter. A restart returns early, so no Foreground state is posted.
    if (dd.mainUI && now - dd.restartGame > kLongestAbsence) {
        dd.restartGame = now;
        return platform_restart();
    }
    postState(ClientState::Foreground);
    dd.restartGame = 0;
}

// The id becomes part of a file's path.
void showFriendFace(const std::string& id) {
    if (!isFriendId(id)) return;
    if (auto* reward = pop.getShowing<RewardView>(screen::reward)) reward->updateFBFace(id);
}

// Any button but those that read the native text field takes the keyboard away.
void clearInputFor(const std::string& button) {
    if (button != "skip_send" && button != "btn1" && button != "check_btn") platform_clearInput();
}

void dealBtnBegan(const std::string& button) {
    clearInputFor(button);
    Toasts* current = sceneToasts();
    if (!current) return;
    current->closeWarnings();
    if (dd.cityLayer) dd.cityLayer->closeFlash();
    // These two buttons leave the copy bubble open, while any other press hides it.
    if (button == "copybtn" || button == "reportbtn") return;
    if (auto* chat = pop.getDialog<ChatView>(screen::chat)) chat->hideCopyBubble();
}

void dealBtnEnded(const std::string& button) {
    if (!tutorial().isOver() && tutorial().isStepShowing()) tutorial().checkNextGuide();
    clearInputFor(button);
    platform_showFull();
}

// The text is captured as a bare pointer, so it must outlive the connection, as a string literal
// does.
Subscription raiseCoreOn(Signal<>& signal, const char* text) {
    return signal.connect([text] { director().events().emit("core", text); });
}

}  // namespace

void postState(ClientState state) {
    // Posted rather than sent by rpc, so no overlay appears and no reply is awaited. Without a
    // connection the state is dropped.
    if (qz.net) qz.net->postMessage(encode(kClientState, dd.uid, {Long(state)}));
}

void dealGameCore(const std::string& text) {
    if (text == "core_enter_background") {
        enterBackground();
    } else if (text == "core_enter_foreground") {
        enterForeground();
    } else if (text == "core_frame_change") {
        platform_framChange();
    } else if (text == "image_async" || text == "json_async") {
        // "json_async" comes once for each layout, so finish can be called many times during one
        // login.
        if (dd.loadingLayer) dd.loadingLayer->finish();
    } else if (text == "image_init") {
        dd.initImages = true;
    } else if (text == "net error") {
        // Only noted here: the net layer's pump acts on it, and not while the game is in the
        // background.
        dd.netbroke = true;
    } else if (text == "world ok") {
        if (isCurrentScene(SceneKind::World) && dd.worldLayer) dd.worldLayer->joinWorldComplete();
    }
}

// The texts hold account data and receipts, so the log gets only their kind.
void dealFacebook(const std::string& text) {
    constexpr std::string_view kAccount = "me:";
    if (!text.starts_with(kAccount)) return cclog("dropped a sign-in event");
    if (auto* settings = pop.getDialog<SettingsView>(screen::gameSet)) {
        settings->get_google_login_callback(text.substr(kAccount.size()));
    }
}

void dealIAP(const std::string& text) {
    constexpr std::string_view kSignature = ",signature=";
    if (text.find(',') == std::string::npos) return cclog("dropped a store status");
    // In "product=gem1,signature=abc" the first '=' is at 7 and the signature mark at 12, so the
    // product is the 4 characters from 8 and the signature starts at 23. With no '=' ahead of the
    // mark, the first one found is the mark's own, which lies beyond its start, and the text is
    // dropped.
    const std::size_t product = text.find('=');
    const std::size_t signature = text.find(kSignature);
    if (signature == std::string::npos || product > signature) return cclog("dropped a malformed purchase");
    hif().onIOSPay(text.substr(product + 1, signature - product - 1), text.substr(signature + kSignature.size()));
}

Scope listenToNativeEvents() {
    CustomEvents& events = director().events();
    // The caller has to keep this Scope for as long as the events are to be answered.
    Scope listeners;
    listeners.add(events.listen("core", dealGameCore));
    listeners.add(events.listen("restart", [](const std::string&) { platform_restart(); }));
    listeners.add(events.listen(kFriendFaceEvent, showFriendFace));
    listeners.add(events.listen(kButtonSoundEvent, dealBtnSounds));
    listeners.add(events.listen(kTouchBeganEvent, dealBtnBegan));
    listeners.add(events.listen(kTouchEndedEvent, dealBtnEnded));
    listeners.add(events.listen(kNextInputEvent, [](const std::string& tag) { nextInput(std::stoi(tag)); }));
    if (qz.phone.isIos()) {
        listeners.add(events.listen("facebook", dealFacebook));
        listeners.add(events.listen("gamecenter", dealFacebook));
        listeners.add(events.listen("iap", dealIAP));
    }
    listeners.add(raiseCoreOn(director().enteredBackground, "core_enter_background"));
    listeners.add(raiseCoreOn(director().enteredForeground, "core_enter_foreground"));
    listeners.add(raiseCoreOn(director().resized, "core_frame_change"));
    return listeners;
}

}  // namespace qelt
