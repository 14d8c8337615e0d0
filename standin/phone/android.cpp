// The stand-in's Android side.
#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "native/form.h"
#include "native/http.h"
#include "standin/phone/device.h"
#include "standin/phone/phone_words.h"

namespace qelt::standin {
namespace {

using Answer = std::optional<std::string>;

constexpr int kMemoryMegabytes = 4096;
constexpr const char* kSignedInKey = "phone_signed_in";  // absent until the chooser has been answered
constexpr const char* kFacebookKey = "phone_facebook";

// Reads "red~green~blue", so "255~128~0" is an orange. Any other number of parts gives the default
// Color, and a part that is not a whole number counts as 255.
Color readColour(const std::string& text) {
    const auto parts = splitText(text, "~");
    if (parts.size() != 3) return {};
    const auto channel = [&](std::size_t i) { return std::uint8_t(wholeNumber(parts[i]).value_or(255)); };
    return {channel(0), channel(1), channel(2)};
}

Answer okIf(bool yes) {
    return yes ? "ok" : "no";
}

// Answers the game's Android calls in one of three ways: by noting them in the device's record, by
// changing the phone screen, or by a callback. Callbacks that wait for the player or the next
// frame run after the call has returned, so they are copied or moved into the closures. The device
// is held by reference and must outlive this object.
class Android final : public AndroidSide {
public:
    explicit Android(Device& device) : _device(device), _screen(device.screen) {}

    std::optional<int> getVersionCode() override { return kAppVersionCode; }
    Answer getVersionName() override { return kAppVersionName; }
    std::optional<int> displayBriefMemory() override { return kMemoryMegabytes; }
    void initGame(int width, int height) override { _device.record("initGame", width, height); }
    void screenType(int mode) override { _device.record("screenType", mode); }
    void showGame() override { _device.record("showGame"); }
    void showFullS() override { _device.record("showFullS"); }
    void restartGame() override {
        _device.record("restartGame");
        _device.options.restart();
    }
    void setLang(int language) override { _device.record("setLang", language); }
    void cclog(Text text) override { _device.record("cclog", text); }
    // Reading the crash text also removes it, so one crash is reported to the game once.
    Answer getError() override {
        const auto crash = preferences().getString("phone_crash");
        preferences().remove("phone_crash");
        return crash;
    }

    // The window's edit boxes take the keyboard themselves, so no native field ever shows.
    void setNextInputCallback(PhoneCallback) override {}
    Answer updateInputText(int, int) override { return ""; }
    std::optional<int> isInputVisable() override { return 0; }
    void clearInput() override { _device.record("clearInput"); }
    void setMultilinePro(int lines, int spacing) override { _device.record("setMultilinePro", lines, spacing); }

    // Just the value 1 counts as yes; any other number hides the indicator or lets touches
    // through.
    void showWaiting(int show, int mask) override { _screen.showWaiting(show == 1, mask == 1); }
    void showAndroidDialog(Text title, Text text, DialogCode code, PhoneCallback callback) override {
        _device.record("showAndroidDialog", int(code), title, text);
        _device.showDialog(title, text, code, std::move(callback));
    }
    void showWeihu() override { _screen.showMaintenance(); }
    void showWeihuText(Text text, Text colour) override {
        _device.record("showWeihuText", text, colour);
        _screen.addNotice(text, readColour(colour));
    }
    void sendNotification(Text message, int delay) override { _device.record("sendNotification", message, delay); }
    void clearNotificationAlarm() override { _device.record("clearNotificationAlarm"); }

    void showLoadingBar(LoadingBarState state) override {
        _device.record("showLoadingBar", int(state));
        _screen.setBarState(state);
    }
    void setLoadingBarTip(Text text) override { _screen.setBarText("tip", text); }
    void setLoadingBarTip2(Text text) override { _screen.setBarText("tip2", text); }
    void setLoadingBarTipColor(Color colour) override { _screen.setBarTipColor(colour); }
    // The game counts in tenths of a percent: 505 becomes 50.5. Dividing by 10.0 rather than 10
    // keeps the fraction.
    void setLoadingBarPercent(int tenths) override {
        _device.record("setLoadingBarPercent", tenths);
        _screen.setBarPercent(tenths / 10.0);
    }
    void setVersion(Text text) override { _screen.setBarText("version", text); }

    Answer showServers() override { return okIf(_device.isTestBuild()); }
    // The sheet is built a frame later, so rows that showServersList() adds after this call in the
    // same frame are still on it. Taking the rows with exchange leaves the list empty for the next
    // chooser.
    void registerCallbackServers(PhoneCallback callback) override {
        _chooseEntry = std::move(callback);
        _device.later([this] {
            _screen.ask(
                {"🧪", _device.say("Test build"), _device.say("Choose a server."), std::exchange(_entries, {})});
        });
    }
    void showServersList(int row, Text label) override {
        // The tap reads _chooseEntry when it happens, not when the row is made, so rows may be
        // listed before the callback is registered. The callback gets the row's number as text,
        // such as "3".
        _entries.push_back({translate(label), [this, row] { _chooseEntry(std::to_string(row)); }});
    }
    void registerCallbackPrivacy(PhoneCallback callback) override {
        // Without a back action of its own, this sheet would take the back key as its first
        // choice, Decline, and quit at once. The question put in front instead has a Cancel
        // without an action, which uncovers the privacy sheet again, still unanswered.
        _screen.ask(
            {"🛡️",
             _device.say("Your privacy"),
             _device.say("Qelt keeps this device's identifier and your progress on its server, so that you can play."),
             {{_device.say("Decline"), _device.options.quit}, {_device.say("Accept"), [callback] { callback("1"); }}},
             // As everywhere else in the game, the back key asks before it quits.
             [this] {
                 _screen.askFirst({"⚠️",
                                   _device.say("Quit game"),
                                   _device.say("Quit the game now?"),
                                   {{_device.say("Cancel")}, {_device.say("OK"), _device.options.quit}}});
             }});
    }

    void showGooglePlayGame(PhoneCallback callback, const ChooserTexts& texts) override {
        if (!callback) return;
        // The choice is stored before the game hears of it. An empty answer means playing without
        // an account.
        const auto answer = [this, callback](bool signedIn) {
            preferences().setBool(kSignedInKey, signedIn);
            callback(signedIn ? _device.socialAnswer(SocialKind::Google) : "");
        };
        // The key's presence, not its value, tells whether the chooser was answered: a stored
        // false means a guest, who is not asked again. In that case the callback runs within this
        // call.
        if (preferences().has(kSignedInKey)) return answer(preferences().getBool(kSignedInKey));
        // Playing without an account stands first, so the back key picks it, and that choice is
        // remembered like a tap.
        _screen.ask({"🎮",
                     _device.say("Play Games"),
                     _device.say("Sign in to keep your city safe, or play without an account."),
                     {{texts.newGame, [answer] { answer(false); }}, {texts.login, [answer] { answer(true); }}}});
    }
    void showGooglePlay(SocialKind kind, PhoneCallback callback) override {
        _device.askToSignIn(kind, std::move(callback));
    }
    Answer isConnectGPG() override { return okIf(preferences().getBool(kSignedInKey)); }
    void unlockAchievement(Text id) override { _device.record("unlockAchievement", id); }
    void loginFaceBook(PhoneCallback callback) override {
        // A cancelled sign-in answers "-2", while a completed one joins its parts with the
        // separator, so finding the separator means success. Cancelling stores false even over an
        // earlier sign-in.
        _device.askToSignIn(SocialKind::Facebook, [callback](Text answer) {
            const bool signedIn = answer.find(kPhoneSeparator) != answer.npos;
            preferences().setBool(kFacebookKey, signedIn);
            callback(signedIn ? "ok" : "");
        });
    }
    Answer queryFacebook() override { return okIf(preferences().getBool(kFacebookKey)); }
    void queryFriends(PhoneCallback callback) override {
        _device.later([callback] { callback(std::string(kPhoneFriends)); });
    }
    void facebookLink(Text ids, Text message, int flag) override { _device.record("facebookLink", ids, message, flag); }

    void initPay(PhoneCallback callback, Text products) override {
        _device.record("initPay");
        // The device keeps this closure and calls it for purchases left unfinished earlier as well
        // as for new ones, so the callback may run many times. The order goes first because
        // payFinish() finds the purchase by it.
        _device.openStore(products, [callback](const Purchase& purchase) {
            callback(purchase.order + std::string(kPhoneSeparator) + purchase.receipt);
        });
    }
    void payBuy(Text product, Text gold) override { _device.offer(product, gold); }
    void payFinish(Text signature) override {
        _device.record("payFinish");
        // What the game passes as the signature is compared with the order id, which is unique to
        // one purchase, so buying the same product twice leaves no doubt which one is finished.
        _device.finishPurchase([&](const Purchase& purchase) { return purchase.order == signature; });
    }
    Answer getPrice() override { return _device.priceList(); }
    void showStar(int stars) override { _device.record("showStar", stars); }

    void taskFinish(Text event, int level) override { _device.record("taskFinish", event, level); }
    void showFeedBack(int serverId, std::int64_t uid, Text name) override {
        _device.record("showFeedBack", serverId, uid, name);
    }
    void openUrl(Text address) override { _device.record("openUrl", address); }
    void setClipBoard(Text text) override { director().window().setClipboard(text); }
    Answer GetCountryZipCode() override { return "US"; }
    Answer getCurrentLanguage() override { return _device.options.language; }
    void showHelpShift(HelpDeskPage page, Text text) override { _device.record("showHelpShift", int(page), text); }
    Answer getPost(Text address, Text body) override {
        // Without an HTTP client in the options the answer is empty, not an empty text.
        return _device.options.http ? _device.options.http->post(address, body) : std::nullopt;
    }
    void joinPush(PhoneCallback callback) override {
        // Once an id is stored, the callback is not called at all.
        if (preferences().has("push")) return;
        // The id is made and stored in the next frame, just before the callback gets it, so the
        // game hears the stored value.
        _device.later([callback] {
            preferences().setString("push", secureRandomId());
            callback(preferences().getString("push"));
        });
    }
    void initUser(std::int64_t uid, int serverId, int language) override {
        _device.record("initUser", uid, serverId, language);
    }

private:
    Device& _device;
    PhoneScreen& _screen;
    PhoneCallback _chooseEntry;
    std::vector<Choice> _entries;
};

}  // namespace

std::unique_ptr<AndroidSide> makeAndroidSide(Device& device) {
    return std::make_unique<Android>(device);
}

}  // namespace qelt::standin
