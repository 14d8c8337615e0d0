// The phone bridge: sign-in, the store and the phone's other services.
#include "engine/base/preferences.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "framework/hif.h"
#include "framework/platform.h"
#include "framework/version.h"
#include "native/phone.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The rating from which a player is sent to `showStar` instead of the feedback form.
constexpr int kAllStars = 5;

}  // namespace

// The limit itself is excluded: an app named "1.22" has version 1220 and gets nothing, "1.23" has
// 1230 and gets the chooser. When nothing is shown the callback is never called, so a caller can't
// wait for it.
void platform_showGooglePlayGame(PhoneCallback callback) {
    if (!qz.phone.android || qz.apk_version <= kLastAppWithoutChooser) return;
    qz.phone.android->showGooglePlayGame(std::move(callback),
                                         {"Login", "New Game", "Binded G+ Account", "Start new game in"});
}

// The result tells whether the platform has a sign-in, not whether the player signed in. On
// Android the outcome comes through the callback; iOS is started without it.
bool platform_googleplay(SocialKind kind, PhoneCallback callback) {
    if (auto* android = qz.phone.android) android->showGooglePlay(kind, std::move(callback));
    if (auto* ios = qz.phone.iosCore) ios->showSNSAccount(kind);
    return !qz.phone.isDesktop();
}

// The test for Android comes first and guards the call, so other platforms answer false.
bool platform_isConnectGPG() {
    return qz.phone.android && qz.phone.android->isConnectGPG() == "ok";
}

void platform_unlockAchievement(const std::string& id) {
    if (auto* android = qz.phone.android) android->unlockAchievement(id);
}

void platform_loginFB(PhoneCallback callback) {
    if (auto* android = qz.phone.android) android->loginFaceBook(std::move(callback));
}

bool platform_queryFacebook() {
    return qz.phone.android && qz.phone.android->queryFacebook() == "ok";
}

void platform_queryFriends(PhoneCallback callback) {
    if (auto* android = qz.phone.android) android->queryFriends(std::move(callback));
}

void platform_facebookLink(const std::string& ids, const std::string& message, bool flag) {
    if (auto* android = qz.phone.android) android->facebookLink(ids, message, flag);
}

// The parts are kind, alias and id, in that order. Further parts are ignored, and a kind that is
// not a number becomes 0 rather than making the whole answer invalid.
std::optional<SocialAccount> readSocialAccount(const std::string& answer) {
    const auto parts = splitText(answer, kPhoneSeparator);
    if (parts.size() < 3) return std::nullopt;
    return SocialAccount{SocialKind(wholeNumber(parts[0]).value_or(0)), parts[1], parts[2]};
}

// Both stores get the same product list, but only Android gets the callback.
void platform_initPay(PhoneCallback callback, const std::string& products) {
    if (auto* android = qz.phone.android) android->initPay(std::move(callback), products);
    if (auto* ios = qz.phone.iosCore) ios->initPay(products);
}

// The gold travels as decimal text on both platforms.
void platform_pay(const std::string& product, std::int64_t gold) {
    if (auto* android = qz.phone.android) android->payBuy(product, std::to_string(gold));
    if (auto* ios = qz.phone.iosCore) ios->buyItem(product, std::to_string(gold));
}

// Counterpart of `platform_finishPay`: each does nothing on the other's platform, and they take
// different keys, a signature here and a product there.
void platform_consumItems(const std::string& signature) {
    if (auto* android = qz.phone.android) android->payFinish(signature);
}

void platform_finishPay(const std::string& product) {
    if (auto* ios = qz.phone.iosCore) ios->finishPay(product);
}

// An empty text stands both for a platform without this query and for prices that Android doesn't
// have yet.
std::string platform_getPrice() {
    return qz.phone.android ? qz.phone.android->getPrice().value_or("") : "";
}

// Android only. Four stars or fewer open the feedback form, five go on to `showStar`.
void platform_gameStar(int stars) {
    if (auto* android = qz.phone.android) stars < kAllStars ? platform_feedback() : android->showStar(stars);
}

// Passes as a full rating, so it shares the limit to Android in `platform_gameStar`.
void platform_goMarket() {
    platform_gameStar(kAllStars);
}

void platform_taskFinish(const std::string& event, int level) {
    if (auto* android = qz.phone.android) android->taskFinish(event, level);
    if (auto* ios = qz.phone.iosCore) ios->CountlyRecord(event, level);
}

void platform_feedback() {
    if (auto* android = qz.phone.android) {
        // The form can be opened before the player's row has been loaded; the name is read only
        // when there is exactly one row, and "None" stands in for it otherwise.
        const bool known = dd.myinfo.rowCount() == 1;
        android->showFeedBack(qz.serverid, dd.uid, known ? dd.myinfo.text("name") : "None");
    }
    if (auto* ios = qz.phone.iosCore) ios->feedback(qz.serverid, dd.uid, installedVersion());
}

void platform_openUrl(const std::string& address) {
    if (auto* android = qz.phone.android) android->openUrl(address);
    if (auto* ios = qz.phone.iosCore) ios->openUrl(address);
}

// Without the phone's, the window's clipboard takes it.
void platform_setClipBoard(const std::string& text) {
    // Returns here, so that the window's clipboard is left alone when the phone has taken the
    // text.
    if (auto* android = qz.phone.android) return android->setClipBoard(text);
    director().window().setClipboard(text);
}

// When the phone gives no country, the code of the game's language is returned instead, so a
// caller may get a language code here.
std::string platform_getCountryCode() {
    const auto code = qz.phone.android ? qz.phone.android->GetCountryZipCode() : std::nullopt;
    return code.value_or(std::string(languageCode(qz.lang)));
}

std::string platform_getCurrentLanguage() {
    const auto code = qz.phone.android ? qz.phone.android->getCurrentLanguage() : std::nullopt;
    return code.value_or(std::string(languageCode(qz.lang)));
}

void platform_helpShift(HelpDeskPage page, const std::string& text) {
    if (auto* android = qz.phone.android) android->showHelpShift(page, text);
    if (auto* ios = qz.phone.iosCore) ios->showHelpShift(page, text);
}

// Failure is reported in the text itself: no Android or no answer both give `kNetError`, which
// callers must compare with before they read the answer.
std::string platform_doPost(const std::string& address, const std::string& body) {
    const auto answer = qz.phone.android ? qz.phone.android->getPost(address, body) : std::nullopt;
    return answer.value_or(std::string(kNetError));
}

void platform_setIconTag(int count) {
    if (auto* ios = qz.phone.iosCore) ios->setIconTag(count);
}

// The callback can run twice: at once with the token stored from before, and again when the phone
// answers. It must therefore bear being repeated. A stored token of 16 characters or fewer is
// passed over as unusable.
void platform_joinPush(PhoneCallback callback) {
    if (!qz.phone.android) return;
    const auto token = preferences().getString("push");
    if (token.size() >= kShortestPushToken) callback(token);
    // Moves the callback away, so this has to stay after the direct call above.
    qz.phone.android->joinPush(std::move(callback));
}

void platform_initUser(std::int64_t uid) {
    if (auto* android = qz.phone.android) android->initUser(uid, qz.serverid, qz.lang);
}

}  // namespace qelt
