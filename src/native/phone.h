// The phone's native side: the Android side and the iOS core. Only the `platform_*` functions talk to it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "native/phone_codes.h"

namespace qelt {

// Calls are synchronous, on the main thread. A call with a result gives nothing when it fails.
class AndroidSide {
public:
    using Text = const std::string&;

    struct ChooserTexts {
        std::string login;
        std::string newGame;
        std::string boundAccount;
        std::string startIn;
    };

    virtual ~AndroidSide() = default;

    // The app and its view.
    virtual std::optional<int> getVersionCode() = 0;
    virtual std::optional<std::string> getVersionName() = 0;
    virtual std::optional<int> displayBriefMemory() = 0;
    virtual void initGame(int width, int height) = 0;
    virtual void screenType(int mode) = 0;
    virtual void showGame() = 0;
    virtual void showFullS() = 0;
    virtual void restartGame() = 0;
    virtual void setLang(int language) = 0;
    virtual void cclog(Text text) = 0;
    virtual std::optional<std::string> getError() = 0;  // the crash text of the previous run

    // Native text input.
    virtual void setNextInputCallback(PhoneCallback callback) = 0;
    virtual std::optional<std::string> updateInputText(int tag, int clear) = 0;
    virtual std::optional<int> isInputVisable() = 0;
    virtual void clearInput() = 0;
    virtual void setMultilinePro(int lines, int lineSpacing) = 0;

    // Dialogs and notifications.
    virtual void showWaiting(int show, int mask) = 0;
    virtual void showAndroidDialog(Text title, Text text, DialogCode code, PhoneCallback callback) = 0;
    virtual void showWeihu() = 0;
    virtual void showWeihuText(Text text, Text colour) = 0;  // colour: "red~green~blue"
    virtual void sendNotification(Text message, int delay) = 0;
    virtual void clearNotificationAlarm() = 0;

    // The loading bar and the questions of the launch.
    virtual void showLoadingBar(LoadingBarState state) = 0;
    virtual void setLoadingBarTip(Text text) = 0;
    virtual void setLoadingBarTip2(Text text) = 0;
    virtual void setLoadingBarTipColor(Color colour) = 0;
    virtual void setLoadingBarPercent(int tenths) = 0;
    virtual void setVersion(Text text) = 0;
    virtual std::optional<std::string> showServers() = 0;  // "ok" on a test build
    virtual void showServersList(int row, Text label) = 0;
    virtual void registerCallbackServers(PhoneCallback callback) = 0;
    virtual void registerCallbackPrivacy(PhoneCallback callback) = 0;

    // Sign-in and social networks.
    virtual void showGooglePlayGame(PhoneCallback callback, const ChooserTexts& texts) = 0;
    virtual void showGooglePlay(SocialKind kind, PhoneCallback callback) = 0;
    virtual std::optional<std::string> isConnectGPG() = 0;
    virtual void unlockAchievement(Text id) = 0;
    virtual void loginFaceBook(PhoneCallback callback) = 0;
    virtual std::optional<std::string> queryFacebook() = 0;
    virtual void queryFriends(PhoneCallback callback) = 0;
    virtual void facebookLink(Text ids, Text message, int flag) = 0;

    // The store.
    virtual void initPay(PhoneCallback callback, Text products) = 0;
    virtual void payBuy(Text product, Text gold) = 0;
    virtual void payFinish(Text signature) = 0;
    virtual std::optional<std::string> getPrice() = 0;
    virtual void showStar(int stars) = 0;

    // Other services.
    virtual void taskFinish(Text event, int level) = 0;
    virtual void showFeedBack(int serverId, std::int64_t uid, Text name) = 0;
    virtual void openUrl(Text address) = 0;
    virtual void setClipBoard(Text text) = 0;
    virtual std::optional<std::string> GetCountryZipCode() = 0;
    virtual std::optional<std::string> getCurrentLanguage() = 0;
    virtual void showHelpShift(HelpDeskPage page, Text text) = 0;
    virtual std::optional<std::string> getPost(Text address, Text body) = 0;
    virtual void joinPush(PhoneCallback callback) = 0;
    virtual void initUser(std::int64_t uid, int serverId, int language) = 0;
};

// Answers come back as the engine events "iap", "facebook", "gamecenter" and "restart".
class IosCore {
public:
    using Text = const std::string&;

    virtual ~IosCore() = default;

    virtual int getLuaBaseVersion() = 0;  // the data version built into the app
    virtual std::string getAppVersion() = 0;
    virtual int showServers() = 0;  // above 0 on a test build
    virtual void clearInput() = 0;
    virtual void showDialog(Text title, Text text, DialogCode code) = 0;
    virtual void addNotification(int type, int delay, Text text) = 0;
    virtual void clearNotifications() = 0;
    virtual void setIconTag(int count) = 0;

    virtual void showSNSAccount(SocialKind kind) = 0;
    virtual void initPay(Text products) = 0;
    virtual void buyItem(Text product, Text gold) = 0;
    virtual void finishPay(Text product) = 0;

    virtual void CountlyRecord(Text event, int level) = 0;
    virtual void feedback(int serverId, std::int64_t uid, int version) = 0;
    virtual void openUrl(Text address) = 0;
    virtual void showHelpShift(HelpDeskPage page, Text text) = 0;
};

}  // namespace qelt
