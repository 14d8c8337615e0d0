// The phone bridge: view, input, dialogs and the loading bar.
#include "framework/platform.h"

#include <charconv>

#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "framework/edit_boxes.h"
#include "framework/error_report.h"
#include "framework/restart.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/loading_layer.h"
#include "framework/version.h"
#include "framework/wating_layer.h"
#include "native/form.h"
#include "native/phone.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kFirstVersion = 1000;
constexpr float kRestartDelay = 0.03F;

// Null on other platforms, so each use tests it first.
AndroidSide* android() {
    return qz.phone.android;
}

IosCore* ios() {
    return qz.phone.iosCore;
}

// Reads the leading decimal number and stores it in thousandths: "1.22" gives 1220, and "1.2.3"
// gives 1200 because reading stops at the second point. A name that doesn't start with a number
// leaves `qz.apk_version` as it was.
void readVersionName(const std::string& name) {
    qz.apk_version_name = name;
    double number = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return;
    qz.apk_version = int(std::lround(number * 1000));
}

// On iOS the stored version is raised to the app's base version but never lowered. Android is
// asked for its version code only while the installed version is below the first one, and where
// there is no phone the first version is simply stored.
void readVersions() {
    if (ios()) {
        preferences().setInteger("version", std::max(installedVersion(), ios()->getLuaBaseVersion()));
        qz.apk_version_name = ios()->getAppVersion();
    } else if (android()) {
        const auto code = installedVersion() < kFirstVersion ? android()->getVersionCode() : std::nullopt;
        if (code) preferences().setInteger("apk_version", *code);
        if (const auto name = android()->getVersionName()) readVersionName(*name);
    } else if (installedVersion() < kFirstVersion) {
        preferences().setInteger("version", kFirstVersion);
    }
}

}  // namespace

void platform_initGame(Size frame) {
    readVersions();
    qz.frame_width = int(frame.width);
    qz.frame_height = int(frame.height);
    qz.width = qz.uiDesignWidth;
    // Keeps the frame's proportions at the design width, rounded up so that no strip stays
    // uncovered. With a design width of 640, a frame of 1080 by 1920 gives 1137.8, so 1138. The
    // frame's width must not be zero.
    qz.height = int(std::ceil(double(frame.height) * qz.width / frame.width));
    if (!android()) return;
    // A phone that can't tell its memory leaves the value already in `qz`.
    qz.memory = android()->displayBriefMemory().value_or(qz.memory);
    android()->initGame(qz.width, qz.height);
    // The tag arrives as text; one that is not a whole number is ignored.
    android()->setNextInputCallback([](const std::string& tag) {
        if (const auto number = wholeNumber(tag)) nextInput(int(*number));
    });
}

void platform_framChange() {
    // May be called before there is a director, and then does nothing.
    if (Director* view = findDirector()) view->setScreenSize({float(qz.width), float(qz.height)});
}

void platform_screenType(int mode) {
    if (android()) android()->screenType(mode);
}

void platform_showGame() {
    if (android()) android()->showGame();
}

void platform_showFull() {
    if (android()) android()->showFullS();
}

// Android restarts the app by itself. On iOS the game restarts from within: at once without a main
// UI, otherwise behind a mask and after a short delay, so that the caller can return before the
// HUD it may stand on goes. On other platforms nothing happens.
void platform_restart() {
    if (android()) return android()->restartGame();
    if (qz.platform != qz.kPlatformIos) return;
    if (!dd.mainUI) return GameReStart();
    Node& hud = hudLayers().root();
    hudBars().showMask(true);
    performWithDelay(
        hud, [] { GameReStart(); }, kRestartDelay);
}

void platform_setLang(int language) {
    if (android()) android()->setLang(language);
}

void platform_getLastError() {
    const auto crash = android() ? android()->getError() : std::nullopt;
    // A text of one character or none counts as no crash.
    if (crash && crash->size() > 1) postReport({.text = *crash, .kind = qz.set_power});
}

// Nothing comes back off Android, which a caller must tell from an empty text.
std::optional<std::string> platform_updateInputText(int tag, bool clear) {
    return android() ? android()->updateInputText(tag, clear) : std::nullopt;
}

bool platform_isInputVisable() {
    return android() && android()->isInputVisable() == 1;
}

void platform_clearInput() {
    if (android()) android()->clearInput();
    if (ios()) ios()->clearInput();
}

// No platform keeps any text to clear; the screens call it wherever one would.
void platform_clearAllInputText() {}

void platform_setMultilinePro(int lines, int lineSpacing) {
    if (android()) android()->setMultilinePro(lines, lineSpacing);
}

void platform_showWaiting(bool show, bool mask) {
    if (android()) android()->showWaiting(show, mask);
    // On iOS the game draws the waiting layer itself and needs the main UI for it, so a call
    // before that has no effect. `mask` only chooses between a dark and a clear layer.
    if (ios() && dd.mainUI) show ? showWating(mask ? Mask::Dark : Mask::Clear) : hideWating();
}

// The callback goes to Android alone; iOS gets the code with the texts and nothing to call back.
void platform_showDialog(const std::string& title, const std::string& text, DialogCode code, PhoneCallback callback) {
    if (android()) android()->showAndroidDialog(title, text, code, std::move(callback));
    if (ios()) ios()->showDialog(title, text, code);
}

void platform_showWeihu() {
    if (android()) android()->showWeihu();
}

// iOS has no maintenance view of its own here: the text goes into a dialog with the restart code,
// and the colour is dropped.
void platform_showWeihuText(const std::string& text, const std::string& colour) {
    if (android()) android()->showWeihuText(text, colour);
    if (ios()) ios()->showDialog("Server maintenance", text, DialogCode::Restart);
}

// Android takes the message whole, while iOS wants type and text apart: "101~text" becomes the
// number 101 and "text". A type that can't be read becomes 0.
void platform_addNotification(const std::string& message, int delay) {
    if (android()) android()->sendNotification(message, delay);
    if (!ios()) return;
    const auto parts = splitText(message, "~");
    if (parts.size() == 2) ios()->addNotification(int(wholeNumber(parts[0]).value_or(0)), delay, parts[1]);
}

void platform_clearNotificationAlarm() {
    if (android()) android()->clearNotificationAlarm();
    if (ios()) ios()->clearNotifications();
}

void platform_showLoadingBar(LoadingBarState state) {
    if (android()) android()->showLoadingBar(state);
}

void platform_setLoadingBarTip(const std::string& text) {
    if (android()) android()->setLoadingBarTip(text);
}

void platform_setLoadingBarTip2(const std::string& text) {
    if (android()) android()->setLoadingBarTip2(text);
}

void platform_setLoadingBarTipColor(Color colour) {
    if (android()) android()->setLoadingBarTipColor(colour);
}

void platform_setLoadingBarPercent(int tenths) {
    if (android()) android()->setLoadingBarPercent(tenths);
}

void platform_setVersion_Gdx(const std::string& text) {
    if (android()) android()->setVersion(text);
    // The loading layer exists for part of the run only, so later calls change nothing on iOS.
    if (ios() && dd.loadingLayer) dd.loadingLayer->setVersion(text);
}

// The two phones answer differently, Android with the word "ok" and iOS with a number above zero.
// Without a phone the answer is false.
bool platform_showServers() {
    if (android()) return android()->showServers() == "ok";
    return ios() && ios()->showServers() > 0;
}

void platform_showServerList(int row, const std::string& label) {
    if (android()) android()->showServersList(row, label);
}

void platform_registerCallBack(PhoneCallback callback) {
    if (android()) android()->registerCallbackServers(std::move(callback));
}

void platform_registerPrivacyCallBack(PhoneCallback callback) {
    if (android()) android()->registerCallbackPrivacy(std::move(callback));
}

}  // namespace qelt
