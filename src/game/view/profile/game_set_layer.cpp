/*
 * Runs one settings panel whose pages are sibling widgets: disAll hides them all, then goToMain,
 * showPage or onStart reveals one and records it in state, which onReturn reads to decide where
 * back leads. A switch carries a tag from onCreate's wiring into saveSet, which flips the matching
 * value in qz and sends it on; initInfo goes the other way and paints the switches from qz at each
 * start. Sign-in answers do not act at once: they land in _signIn, and the timer set in onBefore
 * runs bindBack or loginBack according to _poll. Closing puts state, startState and _poll back to
 * their defaults.
 */
#include "game/view/profile/game_set_layer.h"

#include "engine/base/preferences.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_start.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/scene_layer.h"
#include "framework/world_grid.h"
#include "game/hud/hud_entry.h"
#include "game/hud/music.h"
#include "game/kit/row_table.h"
#include "message/events/rewards.h"
#include "message/global_message.h"
#include "message/personal/profile.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/help_desk.h"

namespace qelt {
namespace {

using Page = gameSetLayer::Page;

constexpr float kHelpDeskDelay = 0.1F;
// Language ids run from 0 to 16. The translation picker uses its row position as the id, so this
// bound also fixes what can be stored there.
constexpr int kLanguages = 17;

constexpr float kPushPageHeight = 800;
// disAll hides exactly these, so a page left out would stay visible under the next one. The mail
// box and its mask are listed too, while giftPop is not and closes through its own panel.
constexpr const char* kPages[] = {"main",     "warnPage", "soundPage",  "pushPage",  "langPage",
                                  "feedPage", "connect",  "serverPage", "bind_mail", "mask"};
// The switches by their tags, 1 to 9.
constexpr const char* kSwitches[] = {"soundPage/effects",  "soundPage/music",    "pushPage/pbattle",
                                     "pushPage/pschedule", "pushPage/palliance", "pushPage/psystem",
                                     "warnPage/help",      "warnPage/battle",    "soundPage/world3d"};
// Topic n is entry n - 1. The same word names the button under feedPage and the topic given to the
// help desk, so changing one changes both.
constexpr const char* kTopics[] = {"bug", "recharge", "event", "ime", "others"};

// Returns a reference so that saveSet can flip the value in place. Tag 6 arrives through the
// default, and so would any stray tag, so callers pass 3 to 6 only.
int& pushSwitch(int tag) {
    switch (tag) {
        case 3: return qz.set_battle;
        case 4: return qz.set_schedule;
        case 5: return qz.set_alliance;
        default: return qz.set_system;
    }
}

// One bit for each push switch, and only the value 1 counts as on: battle and alliance on with the
// other two off gives 1 + 4 = 5.
Long pushMask() {
    return (qz.set_battle == 1 ? 1 : 0) + (qz.set_schedule == 1 ? 2 : 0) + (qz.set_alliance == 1 ? 4 : 0) +
           (qz.set_system == 1 ? 8 : 0);
}

}  // namespace

// Only remembers the start page; onStart acts on it and onEnd sets it back to Main. Clearing the
// box drops a code typed during an earlier opening.
bool gameSetLayer::onShowGameSet(SettingsPage start) {
    startState = start;
    auto& code = child<EditBox>("giftPop/code");
    code.setText("");
    code.setPlaceholder(langString("请输入礼物码"));
    return true;
}

void gameSetLayer::get_google_login_callback(const std::string& account) {
    _signIn->answer = account;
    _signIn->waiting = true;
}

void gameSetLayer::onCreate() {
    _giftPop.attach(child<Widget>("giftPop"),
                    {.rise = InnerPanel::Rise::None, .close = &child<Widget>("giftPop/close")});
    // Closing by back goes through closeBindMail rather than straight through the panel.
    _bindMail.attach(child<Widget>("bind_mail"), {.rise = InnerPanel::Rise::None,
                                                  .shade = &child<Widget>("mask"),
                                                  .onBack = [this] { closeBindMail(); },
                                                  .close = &child<Widget>("bind_mail/close")});
    onTap("main/warn", [this] { showPage(Page::Warnings, "警报"); });
    onTap("main/sound", [this] { showPage(Page::Sound, "音效"); });
    onTap("main/push", [this] { showPage(Page::Push, "推送"); });
    onTap("main/language", [this] { showPage(Page::Language, "语言"); });
    onTap("main/feed", [this] { showPage(Page::Feedback, ""); });
    onTap("main/server", [this] { showServer(); });
    onTap("main/account", [this] { showAccout(); });
    // One button serves both platforms, and the label set further down makes the same iOS test.
    // Change the two together, or the name and the sign-in it starts will differ.
    onTap("connect/mainArea/google/connectBtn",
          [this] { showSocial(qz.phone.isIos() ? SocialKind::GameCenter : SocialKind::Google); });
    onTap("connect/mainArea/facebook/connectBtn", [this] { showSocial(SocialKind::Facebook); });
    onTap("connect/google_conn/reset/bindBtn", [this] { bindGoogle(); });
    onTap("connect/google_conn/google/changeBtn", [this] { changeGoogle(); });
    onTap("connect/mainArea/set_mail/setBtn", [this] { setMail(); });
    onTap("bind_mail/sureBtn", [this] { doBind(); });
    setText("connect/mainArea/google/name", langString(qz.phone.isIos() ? "Game Center" : "Google Play 游戏"));
    onTap("serverPage/mainArea/myServer/restart", [this] { clearGame(); });
    // The row count follows _serverCnt, not the size of _servers, so zeroing it empties the table
    // while the list stays. fillServer indexes _servers by row, so the count must not exceed the
    // list's size.
    child<RowTable>("serverPage/mainArea/server_list")
        .setRows({.count = [this] { return _servers.empty() ? 0 : _serverCnt; },
                  .fill = [this](Widget& row, int index) { fillServer(row, index); }});
    onTap("main/gift", [this] { _giftPop.show(); });
    onTap("main/terms", [] { platform_openUrl(qz.service.addressOf(service_host::kSite) + "terms.html"); });
    onTap("main/privacy",
          [] { platform_openUrl(qz.service.addressOf(service_host::kSite) + "Corvalent_privacy.html"); });
    onTap("giftPop/send", [this] { sendGiftCode(); });
    for (int topic = 1; topic <= int(std::size(kTopics)); ++topic) {
        onTap(fmt::format("feedPage/{}", kTopics[topic - 1]), [this, topic] { feedback(topic); });
    }
    // Tag and table position differ by one: "soundPage/world3d" is entry 8, gets tag 9, and meets
    // case 9 in saveSet and values[8] in initInfo. The toggle's own bool is ignored because
    // saveSet flips the stored value.
    for (int tag = 1; tag <= int(std::size(kSwitches)); ++tag) {
        child<Widget>(kSwitches[tag - 1]).child<CheckBox>("switch").onToggle([this, tag](CheckBox& box, bool) {
            // saveSet learns which switch was touched from the box's tag alone, so the tag has to
            // be set first.
            box.setTag(tag);
            saveSet(box);
        });
    }
    // The push page scrolls over 800, however little its switches take.
    child<ScrollView>("pushPage").setInnerSize({0, kPushPageHeight});
    onTap("langPage/game/change", [this] { chooseGameLanguage(); });
    onTap("langPage/trans/change", [this] { chooseTranslation(); });
    // Languages whose use is -1 are not offered for the game, so a position in selectLans is not a
    // language id. The loop appends, so running it twice would list each name twice.
    for (int language = 0; language < kLanguages; ++language) {
        if (languageUse(language) != -1) selectLans.emplace_back(languageArr(language));
    }
}

bool gameSetLayer::onBefore() {
    setText("connect/mainArea/uid", labelValue("UID", std::to_string(dd.uid), Colon::Narrow));
    // While _poll is None the tick does nothing, so the timer can run for the whole opening.
    every(0.1F, [this] {
        if (_poll == Poll::Bind) bindBack();
        if (_poll == Poll::Switch) loginBack();
    });
    whileOpen(qz.net->registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& d) { popRewardDialog(d); }));
    return true;
}

void gameSetLayer::onStart() {
    initInfo();
    disAll();
    // No main page was shown before, so the title is set here. Back still leads to the main page,
    // because this state is not Main.
    if (startState == SettingsPage::Feedback) {
        state = Page::OpenedOnFeedback;
        setText("title", langString("反馈"));
        show("feedPage", true);
    } else {
        goToMain();
    }
}

// Resetting _poll first stops a pending bind or switch from being carried on after closing, and
// the waiting sign is taken down in case one was still up.
void gameSetLayer::onEnd() {
    _poll = Poll::None;
    platform_showWaiting(false);
    startState = SettingsPage::Main;
    state = Page::Main;
    disAll();
    // When another screen takes this one's place, the HUD's buttons keep their selection.
    if (!isBeingReplaced()) hudBars().unSelectBtns();
}

bool gameSetLayer::onReturn() {
    // This test has to come first: an account sub-page also has a state other than Main, and the
    // next test would jump past the account page to the main one.
    if (state == Page::Account && inSubPage()) {
        onShowAccout();
        return true;
    }
    if (state != Page::Main) {
        goToMain();
        return true;
    }
    // On the main page the gift box is the last thing that back can close.
    return _giftPop.closeOnBack();
}

// Leaving the server page empties its rows and keeps the list.
void gameSetLayer::disAll() {
    for (const char* page : kPages) show(page, false);
    for (const char* box : {"bind_mail/mailBg/edit", "bind_mail/againBg/edit"}) child<EditBox>(box).setEnabled(false);
    // The count must be zero before the refresh, which asks for it again.
    _serverCnt = 0;
    child<RowTable>("serverPage/mainArea/server_list").refresh();
    // A language picker still open would otherwise stay over the page that comes next.
    pop.onClosePopDialog(screen::selectScroll);
}

void gameSetLayer::goToMain() {
    disAll();
    state = Page::Main;
    show("main", true);
    setText("title", langString("设置"));
}

// The feedback page reached from the main page keeps the main page's title.
void gameSetLayer::showPage(Page page, std::string_view title) {
    // Hiding comes first, since it also hides the page about to be shown.
    disAll();
    state = page;
    if (!title.empty()) setText("title", langString(title));
    switch (page) {
        case Page::Warnings: return show("warnPage", true);
        case Page::Sound: return show("soundPage", true);
        case Page::Push: return show("pushPage", true);
        case Page::Language: return show("langPage", true);
        case Page::Feedback: return show("feedPage", true);
        // Server has no case here: showServer calls this for the state and title, then reveals its
        // page itself.
        default: return;
    }
}

void gameSetLayer::initInfo() {
    // The order must match kSwitches, since both are read at tag - 1. A value inserted in one
    // alone would shift every later switch.
    const int values[] = {qz.set_sound,  qz.set_music ? 1 : 0, qz.set_battle,      qz.set_schedule, qz.set_alliance,
                          qz.set_system, qz.set_warn_help,     qz.set_warn_battle, qz.set_3d};
    for (int tag = 1; tag <= int(std::size(kSwitches)); ++tag) {
        child<Widget>(kSwitches[tag - 1]).child<CheckBox>("switch").setChecked(values[tag - 1] == 1);
    }
    setText("langPage/game/name", std::string(languageArr(qz.lang)));
    setText("langPage/trans/name", std::string(languageArr(qz.set_trans_lan)));
}

void gameSetLayer::saveSet(CheckBox& sender) {
    const int tag = int(sender.tag());
    // Anything but 1 turns into 1, so the stored value stays 0 or 1 after a flip. As the box's own
    // state is not read, box and value agree only because initInfo lined them up at the start.
    const auto flip = [](int& value) { value = value == 1 ? 0 : 1; };
    switch (tag) {
        case 1:
            flip(qz.set_sound);
            preferences().setInteger("set_sound", qz.set_sound);
            break;
        case 2: switchMusic(!qz.set_music); break;
        case 3:
        case 4:
        case 5:
        case 6: flip(pushSwitch(tag)); break;
        case 7: flip(qz.set_warn_help); break;
        case 8: flip(qz.set_warn_battle); break;
        case 9:
            flip(qz.set_3d);
            // The new value is applied to the running world at once as well as saved.
            dd.openGrid = qz.set_3d == 1;
            setWorldGridEnable(dd.openGrid);
            preferences().setInteger("set_3d", qz.set_3d);
            break;
        default: return;
    }
    // The whole mask goes out whichever switch was touched: a sound toggle resends it unchanged,
    // and turning schedule off with all four on sends 13 instead of 15.
    qz.net->postMessage(pushSwitchesRequest(pushMask()));
    initSet(SettingsSync::Store);
}

void gameSetLayer::switchMusic(bool on) {
    // Stored before the music is touched, because the branches below return early.
    qz.set_music = on;
    preferences().setBool("set_music", on);
    if (!on) return playBackMusic(music::Off, false);
    if (isCurrentScene(SceneKind::City)) return hudMusic().resumeCity();
    // Any scene other than the city and the world gets the battle track.
    playBackMusic(isCurrentScene(SceneKind::World) ? music::World : music::Battle, true);
}

void gameSetLayer::chooseGameLanguage() {
    const std::string_view current = languageArr(qz.lang);
    const auto at = std::find(selectLans.begin(), selectLans.end(), current);
    // A current language that is not offered has no row to preselect, so the picker does not open.
    if (at == selectLans.end()) return;
    pop.onShowPopDialog(screen::selectScroll, {.data = selectLans,
                                               .callback =
                                                   [this](int position) {
                                                       const std::string chosen = selectLans.at(std::size_t(position));
                                                       int language = 0;
                                                       // Positions skip the languages not offered: if id 1
                                                       // were missing, position 1 would be id 2. The id is
                                                       // therefore found again by name, and 0 stands when
                                                       // the match is not usable.
                                                       for (int id = 0; id < kLanguages; ++id) {
                                                           if (languageArr(id) == chosen)
                                                               language = languageUse(id) == -1 ? 0 : id;
                                                       }
                                                       // Picking the language already in use must not
                                                       // restart the game.
                                                       if (language == qz.lang) return;
                                                       // Everything is stored before the restart at the
                                                       // end, so that the next start can find the choice.
                                                       qz.lang = language;
                                                       preferences().setInteger("lang", language);
                                                       initSet(SettingsSync::Store);
                                                       setText("langPage/game/name", chosen);
                                                       platform_restart();
                                                   },
                                               .title = langString("语言"),
                                               .index = int(at - selectLans.begin())});
}

void gameSetLayer::chooseTranslation() {
    std::vector<std::string> names;
    // Unlike the game's list this one leaves nothing out, so the position is the id and serves
    // directly as value and as start index. No restart follows.
    for (int language = 0; language < kLanguages; ++language) names.emplace_back(languageArr(language));
    pop.onShowPopDialog(screen::selectScroll, {.data = names,
                                               .callback =
                                                   [this](int position) {
                                                       qz.set_trans_lan = position;
                                                       preferences().setInteger("set_trans_lan", position);
                                                       setText("langPage/trans/name",
                                                               std::string(languageArr(position)));
                                                   },
                                               .title = langString("翻译语言"),
                                               .index = qz.set_trans_lan});
}

// The prompt is the box's placeholder, so an untouched box is empty and sends nothing.
void gameSetLayer::sendGiftCode() {
    auto& box = child<EditBox>("giftPop/code");
    const std::string code = box.text();
    if (code.empty()) return;
    qz.net->rpc(giftCodeRequest(code), Mask::Clear);
    // Emptied without waiting for an answer; gifts won arrive later through popRewardDialog.
    box.setText("");
}

void gameSetLayer::feedback(int topic) {
    // Built before the delay and copied into the action, which runs 0.1 seconds after this method
    // has returned.
    const std::string text = helpDeskText({.uid = dd.uid,
                                           .server = qz.serverid,
                                           .topic = kTopics[topic - 1],
                                           .paid = dd.mygifts["nHasTopuped"] == 1,
                                           .name = dd.myinfo.text("name"),
                                           .mail = preferences().getString("login_alias")});
    Node& button = child(fmt::format("feedPage/{}", kTopics[topic - 1]));
    button.run(act::sequence(act::delay(kHelpDeskDelay), act::call([this, text] {
                                 close();
                                 platform_helpShift(HelpDeskPage::Contact, text);
                             })));
}

void gameSetLayer::popRewardDialog(const Drops& drops) {
    // The same event can bring drops from other sources, and those open no dialog here.
    if (drops.gifts.empty() || drops.from != DropSource::GiftCode) return;
    pop.onShowPopDialog(screen::reward, {.gifts = drops.gifts});
}

}  // namespace qelt
