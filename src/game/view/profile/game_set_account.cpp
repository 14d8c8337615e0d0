// The settings' account page: the bound e-mail address, the social accounts bound, unbound and switched to.
#include "engine/base/preferences.h"
#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "framework/hif.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/view/profile/game_set_layer.h"
#include "message/sns_message.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/sign_in.h"

namespace qelt {
namespace {

constexpr float kSignInDelay = 1;
// The codes belong to the call that returned them: -4 from bindEmail means a used address, and -4
// from bindGooglePlus a used account.
constexpr int kEmailExists = -4, kEmailEmpty = -3;
constexpr int kBoundElsewhere = -4, kKindBoundElsewhere = -5;
constexpr int kBindFailed = -1001, kInvalid = -101, kInvalidToo = -12;
constexpr const char* kMailBox = "bind_mail/mailBg/edit";
constexpr const char* kAgainBox = "bind_mail/againBg/edit";
constexpr const char* kStatus = "connect/google_conn/reset/Label_121";
constexpr const char* kBindButton = "connect/google_conn/reset/bindBtn";

// The preference keys of one network and its texts, kept in their source form and translated where
// they are shown.
struct Network {
    const char* idKey;
    const char* aliasKey;
    const char* notBound;
    const char* boundElsewhere;
    const char* changeHint;
};

const Network& networkOf(SocialKind kind) {
    static const Network google{"google", "login_alias", "尚未绑定G+帐号", "该G+账户已经绑定其他帐号。",
                                "使用另一个Google play上的资料进行游戏"};
    static const Network facebook{"facebook", "fb_alias", "尚未绑定FaceBook帐号", "该FaceBook账户已经绑定其他帐号。",
                                  "使用另一个 FaceBook 上的资料进行游戏"};
    static const Network gameCenter{"gamecenter", "gc_alias", "尚未绑定GameCenter帐号",
                                    "该GameCenter账户已经绑定其他帐号。", "使用另一个GameCenter上的资料进行游戏"};
    switch (kind) {
        case SocialKind::Facebook: return facebook;
        case SocialKind::GameCenter: return gameCenter;
        // A kind without a case of its own is treated as Google, so there is always a network to
        // return.
        default: return google;
    }
}

bool hasSocialId(const char* key) {
    // An id counts only at its full length; a missing or shortened one is the same as none.
    return preferences().getString(key).size() == kSocialIdLength;
}

// The desktop has no sign-in; a development identity stands in, and without one the buttons do nothing.
std::optional<SignIn> developmentIdentity(SocialKind kind) {
    const std::string id = preferences().getString("dev_social_id");
    if (id.empty()) return std::nullopt;
    return SignIn{kind, preferences().getString("dev_social_alias"), id};
}

}  // namespace

void gameSetLayer::showAccout() {
    disAll();
    state = Page::Account;
    setText("title", langString("账号"));
    onShowAccout();
}

// Goes back to the page's main area, so a social subpage left open doesn't stay on top.
void gameSetLayer::onShowAccout() {
    show("connect", true);
    show("connect/mainArea", true);
    show("connect/google_conn", false);
    const bool bound = !qz.email.empty();
    show("connect/mainArea/set_mail/setBtn", !bound);
    setText("connect/mainArea/set_mail/mail_text", bound ? qz.email : "");
    show("connect/mainArea/set_mail/mail_text", bound);  // else "E-mail" would sit above an empty line
}

bool gameSetLayer::inSubPage() const {
    // The visible widget is itself the record of the subpage; whoever shows or hides it changes
    // this answer too.
    return child("connect/google_conn").isVisible();
}

void gameSetLayer::showSocial(SocialKind kind) {
    show("connect/mainArea", false);
    show("connect/google_conn", true);
    // The tag is where the page remembers its network. Binding, unbinding and switching read it
    // back, so it must be set before their buttons can be pressed.
    child<Widget>("connect/google_conn").setTag(int(kind));
    setText("connect/google_conn/google/change_tip", langString(networkOf(kind).changeHint));
    showSocialStatus(kind);
}

void gameSetLayer::showSocialStatus(SocialKind kind) {
    const Network& network = networkOf(kind);
    // The saved alias alone decides whether the account counts as bound. bindGoogle asks the same
    // key, so the button does what its label says.
    const std::string alias = preferences().getString(network.aliasKey);
    auto& status = child<Widget>(kStatus);
    auto& button = child<Widget>(kBindButton);
    if (alias.empty()) {
        status.setText(langString(network.notBound));
        status.setColor(palette::kMuted);
        button.setSkin("blue");
        button.setText("chu_Label_138", langString("立即绑定"));
    } else {
        status.setText(langString("已绑定 {0}", {playerText(alias)}));
        status.setColor(palette::kGood);
        button.setSkin("red");
        button.setText("chu_Label_138", langString("解除绑定"));
    }
}

void gameSetLayer::bindGoogle() {
    const auto kind = SocialKind(child("connect/google_conn").tag());
    if (qz.phone.isDesktop()) {
        if (const auto identity = developmentIdentity(kind)) hif().bindGooglePlus(kind, identity->id, identity->alias);
        return;
    }
    // The waiting cover goes up before either way is taken. Unbinding lifts it at its own end;
    // binding leaves that to bindBack, or to a sign-in that fails to start.
    platform_showWaiting(true, false);
    if (preferences().getString(networkOf(kind).aliasKey).empty()) return onBindGoogle(kind);
    onUnBindGoogle(kind);
}

void gameSetLayer::onBindGoogle(SocialKind kind) {
    // An answer left from an earlier try must not be taken for this one.
    _signIn->waiting = false;
    _poll = Poll::Bind;
    setText(kStatus, langString("请稍后") + "…");
    run(act::sequence(act::delay(kSignInDelay), act::call([this, kind, slot = _signIn] {
                          // The platform's callback writes to the shared slot and doesn't touch
                          // the page. The answer is stored before the flag is raised, because
                          // bindBack reads it as soon as it sees the flag.
                          const bool started = platform_googleplay(kind, [slot](const std::string& answer) {
                              slot->answer = answer;
                              slot->waiting = true;
                          });
                          // No answer will come, so the cover is lifted and the polling ended here
                          // instead of in bindBack.
                          if (!started) {
                              platform_showWaiting(false);
                              _poll = Poll::None;
                          }
                      })));
    platform_showWaiting(true, false);
}

void gameSetLayer::bindBack() {
    // Returns at once until the answer is there, so it can be called again and again. After that
    // each path runs to the end, where the polling, the flag and the cover are all reset.
    if (!_signIn->waiting) return;
    const auto kind = SocialKind(child("connect/google_conn").tag());
    const Network& network = networkOf(kind);
    // The answer names its own network, and that one is used for the binding and its texts. The
    // page's network serves when the answer can't be read.
    if (const auto signIn = readSignIn(_signIn->answer)) {
        const int result = hif().bindGooglePlus(signIn->kind, signIn->id, signIn->alias);
        if (result == 0) {
            // Replaces the text that asked for patience with the alias as the preferences now hold
            // it, not as the answer gave it.
            showSocialStatus(signIn->kind);
            qz.net->postMessage(accountBoundRequest(Binding::Social));
        } else {
            if (result == kBoundElsewhere) tip("该账户已经绑定其他帐号。");
            if (result == kKindBoundElsewhere) tip(networkOf(signIn->kind).boundElsewhere);
            // The status still asks the player to wait, so it has to be set back by hand.
            setText(kStatus, langString(networkOf(signIn->kind).notBound));
            child<Widget>(kStatus).setColor(palette::kMuted);
        }
    } else {
        setText(kStatus, langString(network.notBound));
        child<Widget>(kStatus).setColor(palette::kMuted);
    }
    _poll = Poll::None;
    _signIn->waiting = false;
    platform_showWaiting(false);
    platform_showFull();
}

void gameSetLayer::onUnBindGoogle(SocialKind kind) {
    const std::optional<int> result = hif().unbindGoolePlus(kind);
    // An empty result is not equal to 0 either, so a call without an answer ends in the same tip
    // as a refused one.
    if (result == 0) {
        showSocialStatus(kind);
    } else {
        tip("服务忙，请稍后再试。");
    }
    platform_showWaiting(false);
}

void gameSetLayer::changeGoogle() {
    const auto kind = SocialKind(child("connect/google_conn").tag());
    if (qz.phone.isDesktop()) {
        // On the desktop the switch uses the Google kind whichever network the page shows.
        if (const auto identity = developmentIdentity(SocialKind::Google)) {
            hif().checkGooglePlus(SocialKind::Google, identity->id, identity->alias);
        }
        return;
    }
    onChangeGoogle(kind);
}

void gameSetLayer::onChangeGoogle(SocialKind kind) {
    const bool ios = qz.phone.isIos();
    // One bound account is enough to get the present progress back later: Facebook, or the
    // platform's own, which is Game Center on iOS and Google elsewhere. Without one the player is
    // warned before the switch.
    const bool bound = hasSocialId("facebook") || hasSocialId(ios ? "gamecenter" : "google");
    // Shared by the direct way and the dialog's confirmation, so the poll and the cover are not
    // set until the switch really begins.
    const auto start = [this, kind, slot = _signIn] {
        _poll = Poll::Switch;
        // As in binding, an old answer is put aside first. The delayed step holds the slot and not
        // the page.
        slot->waiting = false;
        run(act::sequence(act::delay(kSignInDelay), act::call([kind, slot] {
                              platform_googleplay(kind, [slot](const std::string& answer) {
                                  slot->answer = answer;
                                  slot->waiting = true;
                              });
                          })));
        platform_showWaiting(true, false);
    };
    if (bound) return start();
    dialogs().onShowSure(
        *this, {.title = langString("警告"),
                .text = langString(ios ? "切换其他账号将放弃当前进度，如需保留当前进度请绑定GameCenter账号。"
                                       : "切换其他账号将放弃当前进度，如需保留当前进度请绑定Google Play账号。"),
                .onConfirm = start,
                .look = SureLook::RedTitle});
}

void gameSetLayer::loginBack() {
    if (!_signIn->waiting) return;
    if (const auto signIn = readSignIn(_signIn->answer)) {
        const int result = hif().checkGooglePlus(signIn->kind, signIn->id, signIn->alias);
        // A successful switch shows a dialog whose code stands for the restart; the page itself
        // isn't redrawn with the new account.
        if (result == 0) {
            platform_showDialog(langString("切换成功"), langString("切换成功，点击确定按钮后游戏将自动重启。"),
                                DialogCode::Restart);
        } else if (result == kBindFailed) {
            tip("帐号绑定失败");
        } else if (result == kInvalid || result == kInvalidToo) {
            tip("无效账户");
        }
    } else if (!signInCancelled(_signIn->answer)) {
        tip("服务忙，请稍后再试。");
    }
    _poll = Poll::None;
    _signIn->waiting = false;
    platform_showWaiting(false);
    platform_showFull();
}

void gameSetLayer::setMail() {
    _bindMail.show();
    // closeBindMail leaves both boxes disabled, so they must be enabled each time the dialog
    // opens.
    for (const char* box : {kMailBox, kAgainBox}) child<EditBox>(box).setEnabled(true);
}

void gameSetLayer::doBind() {
    const std::string address = child<EditBox>(kMailBox).text(), again = child<EditBox>(kAgainBox).text();
    // Exactly one "@" is asked for: "a@b" passes, "ab" and "a@@b" don't.
    const auto oneAt = [](const std::string& text) { return std::count(text.begin(), text.end(), '@') == 1; };
    if (address.empty() || again.empty()) return tip("输入的邮箱地址不能为空");
    // Comes after the test for empty boxes, since two empty ones would be equal.
    if (address != again) return tip("输入的邮箱地址不一致");
    if (!oneAt(address) || !oneAt(again)) return tip("邮箱的格式不对");
    // The result is at hand when the call returns, so the page goes straight on. A code other than
    // 0 leaves the dialog open with what was typed.
    const int result = hif().bindEmail(address);
    if (result == kEmailExists) return tip("该邮箱已绑定其他账户");
    if (result == kEmailEmpty) return tip("邮箱不能为空");
    if (result != 0) return tip("绑定失败");
    tip("邮箱绑定成功", TipStyle::Good);
    // The page then takes on the look that onShowAccout gives a bound address: the button hidden
    // and the address shown.
    closeBindMail();
    show("connect/mainArea/set_mail/setBtn", false);
    setText("connect/mainArea/set_mail/mail_text", qz.set_bind_mail);
    show("connect/mainArea/set_mail/mail_text", true);
    qz.net->postMessage(accountBoundRequest(Binding::Mail));
}

// The texts are cleared so that the next opening starts empty, and the boxes stay disabled while
// the dialog is hidden.
void gameSetLayer::closeBindMail() {
    show("mask", false);
    show("bind_mail", false);
    for (const char* box : {kMailBox, kAgainBox}) {
        auto& edit = child<EditBox>(box);
        edit.setText("");
        edit.setEnabled(false);
    }
}

}  // namespace qelt
