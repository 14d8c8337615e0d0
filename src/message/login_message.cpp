/*
 * Leads the login from the first connection to the running city. login_begin polls for the
 * connection, login_start sends the account, and login_startResult applies the answer, has a
 * player created, or gives up. A good answer goes on to the data load, which comes back here
 * through login_sounds and login_ok to initCity. Until then the waiting is done by timed actions
 * on the loading layer's node, and each wait is stopped before the next one starts. What the steps
 * learn is kept in `dd` and `qz`.
 */
#include "message/login_message.h"

#include "engine/base/preferences.h"
#include "engine/base/start_trace.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "framework/error_report.h"
#include "framework/hif.h"
#include "framework/image_preload.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/scene_switch.h"
#include "framework/version.h"
#include "framework/wating_layer.h"
#include "message/login_data.h"
#include "message/request.h"
#include "protocol/session.h"
#include "state/built_in_text.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"
#include "state/room.h"
#include "state/split.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// Not a failure: the account is known to have no player, and login_getuid creates one.
constexpr Code kNoPlayerYet = 2;
constexpr int kSession = 1;
constexpr float kPollInterval = 0.1f;
constexpr Millis kConnectLimit = 60'000;
constexpr Color kFailureColour = Color::hex(0xff0000);

// The first app versions whose native side can do these.
constexpr int kCountryCodeVersion = 1100;
constexpr int kPushVersion = 1261;

struct LoginAnswer {
    Id uid = 0;
    Long zone = 0;
    Seconds clock = 0;
    Seconds dayStart = 0;
    // Read only so that the fields after it are taken from their right places.
    Long unused = 0;
    Long pushSwitches = 0;
    Long holiday = 0;
    Long room = 0;
};

// What both the login and the creation of a player begin with.
AccountKey accountKey() {
    return {
        .partner = qz.partner, .account = std::to_string(qz.acount), .serverid = qz.serverid, .gameKey = qz.gameKey};
}

int loginPlatform() {
    constexpr int kEmulator = 2;
    // Only the login request carries this value; `qz.platform` stays as it is for the checks
    // elsewhere.
    return qz.phone.isAndroid() && preferences().getInteger("emulator") == 1 ? kEmulator : qz.platform;
}

Message languageRequest() {
    // An app too old to tell the country sends the language code in its place.
    const std::string country =
        qz.apk_version >= kCountryCodeVersion ? platform_getCountryCode() : std::string(languageCode(qz.lang));
    return request(kSetLanguage, {qz.lang, country, languageCode(qz.set_trans_lan)});
}

void stopPolls() {
    // Ends every action on the node, not one chosen poll. A step must therefore call this before
    // it schedules its own poll, never after.
    dd.loadingLayer->node().stopAllActions();
}

void showConnectionError() {
    platform_showDialog("Network connection error",
                        "Connection Error.Please check your wifi or data network and re-login.", DialogCode::Quit);
    dd.loadingLayer->setTips(builtInText("Connection Error.Please check your wifi or data network"));
}

void showBusyTip() {
    dd.loadingLayer->setLabelColor(kFailureColour);
    dd.loadingLayer->setTips(langString("服务忙，请稍后再试。"));
}

void startPreloading() {
    addImageAsync("images/pve/back.jpg", "images/pve/back.png");
    // A 0 means that there is nothing to wait for; otherwise initCity asks later whether the
    // pictures are ready.
    if (startInitImages() == 0) dd.initImages = true;
    if (qz.platform != qz.kPlatformIos) preloadSheet("images/ui/ui.plist");
    pop.initPublicPop();
    pop.initInnerCityPop();
    dd.loadingLayer->beginJsons();
    initWating();
}

void pollConnection(Millis start) {
    // A connection that broke at once is for the reply poll to tell.
    if (qz.net && (qz.net->isConnect() || qz.net->isLost())) {
        setProgress(30, langString("服务器连接成功。"));
        // Without the stop the next tick, 0.1 seconds later, would find the connection up and log
        // in a second time.
        stopPolls();
        login_start();
    } else if (gameClock().tick() - start > kConnectLimit) {
        setProgress(30);
        stopPolls();
        showConnectionError();
    }
}

void preparePhone() {
    if (qz.platform != qz.kPlatformIos && qz.apk_version >= kPushVersion) {
        platform_joinPush([](const std::string& token) { hif().onPush(token); });
    }
    platform_initPay([](const std::string& receipt) { hif().onPay(receipt); }, getBuyItems());
}

void applyLogin(const LoginAnswer& answer) {
    dd.uid = answer.uid;
    preparePhone();
    // The stored chat belongs to the last player on this device. Another uid clears it and is
    // remembered, so the same player's next login keeps the history.
    if (preferences().getInteger("lastuid") != dd.uid) {
        clearDB();
        preferences().setInteger("lastuid", dd.uid);
    }
    dd.serverTime.zone = answer.zone;
    // Kept as the distance to the local clock, not as a time: a server clock of 1000 against a
    // local 940 stores 60.
    dd.serverTime.time = answer.clock - gameClock().now();
    dd.serverTime.zero = answer.dayStart;
    const std::string tip = langString("登录成功，开始初始化游戏。");
    setProgress(qz.platform == qz.kPlatformIos ? 80 : 30, tip);

    // The four switches travel in one number, and the second argument picks one of them, counted
    // from 1.
    qz.set_battle = to2str(answer.pushSwitches, 1);
    qz.set_schedule = to2str(answer.pushSwitches, 2);
    qz.set_alliance = to2str(answer.pushSwitches, 3);
    qz.set_system = to2str(answer.pushSwitches, 4);
    dd.HolidayAppearance = std::max<Long>(answer.holiday, 0);
    setRoom(answer.room);
    // What the city's entry shows whatever the city holds is decoded while the rest of the login goes on.
    if (scenes().prepareCity) scenes().prepareCity();

    platform_initUser(dd.uid);
    qz.net->postMessage(languageRequest());
    login_initHeros();
    login_login_ex({40, tip});
}

}  // namespace

void login_begin() {
    traceStart("login_begin");
    startPreloading();
    // Taken before the net is set up, so that time counts towards the 60 seconds too.
    const Millis start = gameClock().tick();
    initNet();
    schedule(
        dd.loadingLayer->node(), [start] { pollConnection(start); }, kPollInterval);
}

void login_start() {
    traceStart("login_start");
    const GameLogin login{.key = accountKey(),
                          .apkVersion = qz.apk_version,
                          .version = preferences().getInteger("version"),
                          .platform = loginPlatform()};
    qz.net->postMessage(encode(kGameLogin, 0, login));
    qz.net->setSession(kSession);
    pollLoginReply(kGameLogin.reply(), login_startResult);
}

void pollLoginReply(Cmd reply, std::function<void(Message&)> onReply) {
    qz.net->awaitReply(reply);
    const auto poll = [reply, onReply = std::move(onReply)] {
        std::optional<Message> message = qz.net->getMessage(reply);
        // Nothing has come and the connection holds, so the next tick asks again. As the message
        // is looked for first, a reply that arrived just before the connection broke is still
        // handled.
        if (!message && !qz.net->isLost()) return;
        traceStart(fmt::format("reply {:#x}", reply));
        // stopPolls ends the action that owns this lambda, and its captures may go with it. The
        // copy on the stack keeps the handler alive while it runs.
        const auto handle = onReply;
        stopPolls();
        // An exception from the handler, such as a reply cut short, is shown like a lost
        // connection.
        if (!message || !guarded([&] { handle(*message); })) showConnectionError();
    };
    schedule(dd.loadingLayer->node(), poll, kPollInterval);
}

void login_startResult(Message& reply) {
    const Code code = reply.getCode();
    if (code.ok()) {
        LoginAnswer a;
        reply.read(a.uid, a.zone, a.clock, a.dayStart, a.unused, a.pushSwitches, a.holiday, a.room);
        applyLogin(a);
    } else if (code == kNoPlayerYet) {
        login_getuid();
    } else {
        showBusyTip();
        platform_showDialog(langString("网络连接错误"), langString("服务忙，请稍后再试。"), DialogCode::Quit);
    }
}

void login_getuid() {
    Message create = encode(kCreatePlayer, 0, {.key = accountKey(), .account = std::to_string(qz.acount)});
    // Unlike the other login steps this one gets its reply straight from the call, without a poll.
    if (auto reply = qz.net->call(create)) {
        // A refusal becomes uid 0, which leads to the busy tip below.
        dd.uid = reply->getCode().ok() ? reply->getLong() : 0;
    } else {
        cclog3(fmt::format("login_getuid compress error:{}", int(create.getErrorCode())));
    }
    // The login is sent again because the new player's uid alone is not enough: the clock, the
    // switches and the room come only with the login answer.
    if (dd.uid > 0) return login_start();
    platform_showLoadingBar(LoadingBarState::Failed);
    showBusyTip();
}

void login_initHeros() {
    // The data load has no block for heroes, so those of an earlier login are dropped here.
    dd.heros = tables::heros();
}

void clearDB() {
    qz.dbmanager.sql_query("delete from client_chat_history");
    dd.myChatHistroy.clear();  // after an in-game restart it is still the last player's
}

void login_error(Code code, const std::string& label) {
    // With a label of 0x00001a2b and code 5 the log reads "login_error:5,call:0x00001a2b"; without
    // one it ends after the code.
    cclog2("login_error:{}{}{}", code, label.empty() ? "" : ",call:", label);
    platform_showDialog(fmt::format("Login Error {}", code), "Network connection error", DialogCode::Quit);
}

void login_sounds(const LoadingStep& step) {
    // Both ends of a pair are included, so {221, 221} is one sound and {911, 914} is four.
    constexpr std::pair<int, int> kNumbered[]{{911, 914}, {101, 111}, {200, 215}, {221, 221}, {230, 231},
                                              {301, 306}, {401, 404}, {406, 406}, {411, 412}, {501, 501},
                                              {601, 604}, {802, 806}, {915, 923}};
    for (const auto& [first, last] : kNumbered) {
        for (int id = first; id <= last; ++id) qz.sounds[id] = getSounds(id);
    }
    for (const char* name :
         {"p001", "p002", "p003", "p004", "p005", "b001", "b002", "t001", "t002", "r001", "r002", "zadan2"}) {
        qz.sounds[name] = getSounds(name);
    }
    setProgress(step.percent, step.tip);
}

void login_ok(const LoadingStep& step) {
    setProgress(step.percent, step.tip);
    if (!dd.loadingLayer) return;
    const std::string tip = langString("初始化UI...");
    // Outside iOS the loading layer is handed initCity to run. On iOS the image loading hook takes
    // over if there is one, and otherwise the city starts at once.
    if (qz.platform != qz.kPlatformIos) return dd.loadingLayer->onShowAsync(initCity, tip);
    dd.loadingLayer->setTips(tip);
    if (scenes().aycnImageLoading) return scenes().aycnImageLoading();
    initCity();
}

namespace {

void enterCity() {
    traceStart("initCity");
    // The argument is true on a first start and false after an in-game restart.
    if (scenes().runCityScene) scenes().runCityScene(!qz.restart);
    // The HUD is shown now, and its pictures decode while the panels are made and the loading screen shows once more,
    // ready for the city's first frame.
    if (dd.mainUI) pictures().prepareDrawing(dialogs().node());
    // The city's first requests show the spinner, one of the larger pictures, a few frames later.
    if (pictures().preparesAhead()) initWating().preparePictures();
    pop.initAllDialog();
    platform_getLastError();
}

}  // namespace

void initCity() {
    dd.initImages = isImagesInited();
    // While pictures are still loading, the function schedules itself again and returns, so the
    // part below runs only once they are ready.
    if (!dd.initImages) {
        performWithDelay(
            dd.currentLayer->node(), [] { initCity(); }, kPollInterval);
        return;
    }
    // An interface that already exists is kept. It has to be there before enterCity, which
    // prepares its pictures.
    if (!dd.mainUI && scenes().addCityUI) scenes().addCityUI();
    // Where memory is short these sheets are not loaded ahead.
    if (!qz.savesMemory()) {
        for (const char* sheet : {"images/builds.plist", "images/mv/citymov.plist", "images/city/city_armys.plist"}) {
            preloadSheet(sheet);
        }
    }
    enterCity();
}

}  // namespace qelt
