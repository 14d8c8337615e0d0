// The phone bridge: the only way the client addresses the phone. Each function knows which platform it runs on,
// and does nothing where it has no implementation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "native/phone_codes.h"

namespace qelt {

// The view and the app.
void platform_initGame(Size frame);  // sets the logical size and the app's version in `qz`
void platform_framChange();          // applies the design resolution `qz.width` by `qz.height` again
void platform_screenType(int mode);
void platform_showGame();
void platform_showFull();
void platform_restart();
void platform_setLang(int language);
void platform_getLastError();  // reports the crash of the previous run, if there was one

// Native text input. Tag 0 is the field now open.
std::optional<std::string> platform_updateInputText(int tag = 0, bool clear = false);
bool platform_isInputVisable();
void platform_clearInput();
void platform_clearAllInputText();
void platform_setMultilinePro(int lines, int lineSpacing);

// Dialogs and notifications. Texts are shown as they are given.
void platform_showWaiting(bool show, bool mask = true);
void platform_showDialog(const std::string& title, const std::string& text, DialogCode code,
                         PhoneCallback callback = nullptr);
void platform_showWeihu();
void platform_showWeihuText(const std::string& text, const std::string& colour);  // colour: "red~green~blue"
void platform_addNotification(const std::string& message, int delay);             // message: "type~text"
void platform_clearNotificationAlarm();

// The loading bar and the questions of the launch.
void platform_showLoadingBar(LoadingBarState state);
void platform_setLoadingBarTip(const std::string& text);
void platform_setLoadingBarTip2(const std::string& text);
void platform_setLoadingBarTipColor(Color colour);
void platform_setLoadingBarPercent(int tenths);
void platform_setVersion_Gdx(const std::string& text);
bool platform_showServers();  // true on a test build
void platform_showServerList(int row, const std::string& label);
void platform_registerCallBack(PhoneCallback callback);
void platform_registerPrivacyCallBack(PhoneCallback callback);

// Sign-in and social networks.
inline constexpr int kLastAppWithoutChooser = 1220;
void platform_showGooglePlayGame(PhoneCallback callback);
bool platform_googleplay(SocialKind kind, PhoneCallback callback);  // false where there is no sign-in
bool platform_isConnectGPG();
void platform_unlockAchievement(const std::string& id);
void platform_loginFB(PhoneCallback callback);
bool platform_queryFacebook();
void platform_queryFriends(PhoneCallback callback);
void platform_facebookLink(const std::string& ids, const std::string& message, bool flag);

// A sign-in's answer. Nothing when the text has fewer than three parts, as when the player cancelled.
struct SocialAccount {
    SocialKind kind;
    std::string alias;
    std::string id;
};
std::optional<SocialAccount> readSocialAccount(const std::string& answer);

// The store.
void platform_initPay(PhoneCallback callback, const std::string& products);
void platform_pay(const std::string& product, std::int64_t gold);
void platform_consumItems(const std::string& signature);  // finishes a purchase on Android
void platform_finishPay(const std::string& product);      // and on iOS
std::string platform_getPrice();                          // "product,price;product,price…"
void platform_gameStar(int stars);
void platform_goMarket();

// Other services.
void platform_taskFinish(const std::string& event, int level);
void platform_feedback();
void platform_openUrl(const std::string& address);
void platform_setClipBoard(const std::string& text);
std::string platform_getCountryCode();
std::string platform_getCurrentLanguage();
void platform_helpShift(HelpDeskPage page, const std::string& text = {});
std::string platform_doPost(const std::string& address, const std::string& body);
void platform_setIconTag(int count);
inline constexpr std::size_t kShortestPushToken = 17;
void platform_joinPush(PhoneCallback callback);
void platform_initUser(std::int64_t uid);

}  // namespace qelt
