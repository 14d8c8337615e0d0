/*
 * Takes the launch on Android and desktop from the sign-in to the call of `login_begin`. `onStart`
 * settles the sign-in, `start` asks for an entry or for consent where one is needed, `checkUpdate`
 * logs in and checks the version, and `onDatabaseOpen` sets up the game. The phone's answers are
 * written to `_back` and `_privacty`, where a poll of the base class picks them up. Each of these
 * waits sets its field to 0 before the callback is handed over, so that an old answer can't end
 * it.
 */
#include "game/progress/progress_layer.h"

#include "engine/base/preferences.h"
#include "engine/base/start_trace.h"
#include "engine/ui/label.h"
#include "framework/game_start.h"
#include "framework/hif.h"
#include "framework/init_cfg.h"
#include "framework/platform.h"
#include "framework/version.h"
#include "framework/version_manager.h"
#include "message/login_message.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kStepDelay = 0.1F;
constexpr float kLoginDelay = 0.05F;
constexpr std::size_t kSocialIdLength = 32;
constexpr int kBarJustBegun = 10;  // in tenths of a percent

}  // namespace

void ProgressLayer::onStart() {
    traceStart("loading started");
    traceStartShown("loading shown");
    platform_showWaiting(false);
    platform_setVersion_Gdx(versionLabel());
    // The launch's steps and waits come first; the tables are read meanwhile, the texts in the language that the
    // launch chose for the bundled ones.
    if (!qz.restart) readConfigAhead(installedDatabaseFile(), qz.lang);
    hif().init();
    // Both cases pass over the sign-in chooser, and with it the wait for `_back`.
    if (qz.show_servers || qz.apk_version <= kLastAppWithoutChooser) return start();
    // A stored id of exactly 32 characters lets the launch go on at once, so no callback is passed
    // and nothing is polled.
    if (preferences().getString("facebook").size() == kSocialIdLength) {
        platform_showGooglePlayGame(nullptr);
        return start();
    }
    _back = _privacty = 0;
    platform_showGooglePlayGame(answerEntry(&ProgressLayer::auto_login));
    poll([this] { return _back > 0; }, [this] { soon(&ProgressLayer::start); });
}

void ProgressLayer::start() {
    if (qz.show_servers) return askForEntry();
    // The entry list comes before this test, so a run that shows it does not get to the consent
    // question; a desktop passes over the question too.
    if (!qz.phone.isDesktop() && preferences().getInteger("privacy") == 0) return askForConsent();
    if (qz.phone.isAndroid()) keepReleaseEntries();
    soon(&ProgressLayer::checkUpdate);
}

void ProgressLayer::askForEntry() {
    _back = 0;
    platform_registerCallBack(answerEntry(&ProgressLayer::servers_callback));
    int rows = 0;
    // Rows are numbered from 1, which leaves 0 to mean that no answer has come. With three
    // entries, an answer of 4 is ignored and the poll goes on waiting.
    for (const auto& entry : hif().entries()) platform_showServerList(++rows, entry.tips);
    poll([this, rows] { return _back > 0 && _back <= rows; },
         [this] {
             // The id is read before the filter runs, because the row number counts in the full
             // list.
             const int chosen = hif().entry(int(_back)).id;
             hif().keepEntries([chosen](const ServiceEntry& entry) { return entry.id == chosen; });
             if (logIn()) soon(&ProgressLayer::checkUpdate);
         });
}

void ProgressLayer::askForConsent() {
    _privacty = 0;
    platform_registerPrivacyCallBack(answerEntry(&ProgressLayer::privacy_callback));
    poll([this] { return _privacty > 0; },
         [this] {
             preferences().setInteger("privacy", 1);
             keepReleaseEntries();
             soon(&ProgressLayer::checkUpdate);
         });
}

bool ProgressLayer::logIn() {
    platform_showLoadingBar(LoadingBarState::Working);
    setTips(langString("开始连接服务器..."));
    platform_setLoadingBarPercent(kBarJustBegun);
    // A shorter or empty id leaves the stored account as it was.
    if (_google.size() >= kSocialIdLength) {
        preferences().setString("google", _google);
        preferences().setString("login_alias", _alias);
    }
    // On false the callers start no further step, so the launch rests here with the failure shown.
    if (hif().checkLogin()) return true;

    showLoadingFailed();
    setTips(langString("服务忙，请稍后再试。"));
    platform_setLoadingBarPercent(kBarJustBegun);
    return false;
}

void ProgressLayer::checkUpdate() {
    traceStart("account login");
    if (!qz.show_servers && !logIn()) return;  // a test build has logged in with the choice of its entry
    platform_showLoadingBar(LoadingBarState::Working);
    announceUpdateCheck();
    // `checkVersion` comes back to `onSuccess` through the callbacks that the base class gave to
    // the version manager; a desktop goes there directly.
    qz.phone.isAndroid() ? versions().checkVersion() : onSuccess();
}

void ProgressLayer::onDatabaseOpen() {
    traceStart("database open");
    initGame();
    platform_showLoadingBar(LoadingBarState::SettingUp);
    platform_setLoadingBarTip2(langString("初始化UI..."));
    // The 0 is clamped to 1, so the phone's bar is sent 10 and then 200 tenths of a percent: back
    // to its start, then on to a fifth.
    setProgress(0);
    setProgress(20);
    setTips(langString("开始连接服务器..."));
    onLogin();
}

void ProgressLayer::onLogin() {
    // After an in-game restart the config is not read again.
    if (!qz.restart) initCfg();
    traceStart("config tables read");
    performWithDelay(
        *this, [] { login_begin(); }, kLoginDelay);
}

void ProgressLayer::setLabelColor(Color colour) {
    layout().child<Label>("tips").setColor(kFailureRed);
    platform_setLoadingBarTipColor(colour);
}

void ProgressLayer::showTips(const std::string& text) {
    if (!qz.phone.isDesktop()) return platform_setLoadingBarTip(text);
    auto& tips = layout().child<Label>("tips");
    tips.setVisible(true);
    tips.setText(text);
}

void ProgressLayer::showCount(const std::string& prefix, int done, int total) {
    setTips(fmt::format("{}...{}/{}", prefix, done, total));
}

void ProgressLayer::showProgress(int percent) {
    // The phone's bar counts in tenths of a percent, so 20 goes out as 200.
    platform_setLoadingBarPercent(percent * 10);
}

PhoneCallback ProgressLayer::answerEntry(void (ProgressLayer::*record)(const std::string&)) {
    // The handle is tested when the answer arrives, so an answer that comes after the layer has
    // gone is dropped.
    return [self = Handle<ProgressLayer>(*this), record](const std::string& answer) {
        if (self) (self.get()->*record)(answer);
    };
}

// An answer without a Google account clears both strings but still sets `_back`, so the launch
// goes on without one.
void ProgressLayer::auto_login(const std::string& answer) {
    const auto account = readSocialAccount(answer);
    const bool google = account && account->kind == SocialKind::Google;
    _google = google ? account->id : "";
    _alias = google ? account->alias : "";
    _back = 1;
}

void ProgressLayer::servers_callback(const std::string& row) {
    // Text that is not a whole number becomes 0, which the poll takes for no answer yet.
    _back = wholeNumber(row).value_or(0);
}

void ProgressLayer::privacy_callback(const std::string& answer) {
    _privacty = wholeNumber(answer).value_or(0);
}

void ProgressLayer::soon(void (ProgressLayer::*step)()) {
    performWithDelay(
        *this, [this, step] { (this->*step)(); }, kStepDelay);
}

}  // namespace qelt
