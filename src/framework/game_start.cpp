/*
 * Brings the client from stored preferences to a usable state. `initGame` first copies the
 * settings between `qz` and the preferences, since the later steps read them from `qz`; then it
 * sets up listeners and folders, picks a language and loads its texts. The language comes from the
 * player's saved choice or from the phone's locale.
 */
#include "framework/game_start.h"

#include "engine/base/preferences.h"
#include "framework/init_cfg.h"
#include "framework/life_cycle.h"
#include "framework/platform.h"
#include "framework/upward/tutorial.h"
#include "framework/world_grid.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Pairs a preference key with its field, so one row in the table below is both stored and
// restored.
struct NumberSetting {
    const char* key;
    int Framework::*field;
};
constexpr NumberSetting kNumberSettings[] = {
    {"set_warn_help", &Framework::set_warn_help},
    {"set_warn_battle", &Framework::set_warn_battle},
    {"set_sound", &Framework::set_sound},
    {"set_3d", &Framework::set_3d},
    {"set_lan", &Framework::set_lan},
    {"set_trans_lan", &Framework::set_trans_lan},
};
constexpr const char* kMusicKey = "set_music";
constexpr const char* kMailKey = "bind_email_acount";

void storeSettings() {
    for (const auto& [key, field] : kNumberSettings) preferences().setInteger(key, qz.*field);
    preferences().setBool(kMusicKey, qz.set_music);
    preferences().setString(kMailKey, qz.set_bind_mail);
}

void restoreSettings() {
    for (const auto& [key, field] : kNumberSettings) qz.*field = int(preferences().getInteger(key));
    qz.set_music = preferences().getBool(kMusicKey);
    qz.set_bind_mail = preferences().getString(kMailKey);
}

// Older builds cannot tell the phone's language.
bool followsPhoneLanguage(int scriptVersion) {
    constexpr int kFirstApp = 1400;
    constexpr int kFirstScript = 1534;
    constexpr int kFirstIosScript = 1072;
    // Either version is enough: app 1399 with script 1534 passes on Android, while iOS needs only
    // script 1072.
    return qz.apk_version >= kFirstApp || scriptVersion >= (qz.phone.isIos() ? kFirstIosScript : kFirstScript);
}

void makeImageFolders() {
    for (const char* folder : {"images/world", "images/battle", "images/pve", "images/facebook"}) {
        // Also makes "images" itself, and leaves folders that exist as they are.
        std::filesystem::create_directories(files().home() / folder);
    }
}

}  // namespace

// Only the settings screen writes "lang", so once it is there it is the player's own choice.
int chooseLanguage() {
    return chooseLanguage(qz.old_version);
}

int chooseLanguage(int scriptVersion) {
    if (preferences().has("lang") || !followsPhoneLanguage(scriptVersion))
        return offeredLanguage(preferences().getInteger("lang"));
    return offeredLanguage(languageOfLocale(qz.phone.isAndroid() ? platform_getCurrentLanguage() : qz.locale));
}

void initGame() {
    const bool firstRun = !preferences().getBool("init");
    initSet(firstRun ? SettingsSync::Store : SettingsSync::Restore);
    // Set after the store: a first run that breaks off earlier stores its settings again next
    // time.
    if (firstRun) preferences().setBool("init", true);

    // A filled list is kept, so a second call doesn't register the listeners twice.
    if (dd.nativeEvents.empty()) dd.nativeEvents = listenToNativeEvents();
    makeImageFolders();
    tutorial().stopGuide();
    qz.sounds_open = false;
    initLang(chooseLanguage());
    dd.openGrid = qz.set_3d == 1;
    setWorldGridEnable(dd.openGrid);
}

void initSet(SettingsSync direction) {
    if (direction == SettingsSync::Store) {
        storeSettings();
    } else {
        restoreSettings();
    }
    qz.set_power = qz.phone.isIos() ? 1 : 2;
}

void initLang(int language) {
    qz.lang = language;
    // Texts that were read in advance are moved in; otherwise they are read from the database now.
    if (std::optional<TextTable> read = takeTextsAhead(qz.dbmanager, language)) {
        qz.texts = std::move(*read);
    } else {
        qz.texts.setLang(qz.dbmanager, language);
    }
    platform_setLang(language);
    qz.set_lan = language;
    // Not "lang": writing that key here would make `chooseLanguage` take this language for the
    // player's own choice at the next start.
    preferences().setInteger("set_lan", language);
}

int languageOfLocale(std::string_view locale) {
    // Must come before the loop, which compares only the part ahead of "_", "-" or ".": "zh_TW"
    // would shrink to "zh" and match the first Chinese entry.
    if (locale.starts_with("zh_TW")) return kTraditionalChinese;
    const auto baseOf = [](std::string_view code) { return code.substr(0, code.find_first_of("_-.")); };
    for (int language = 0; language < kLanguageCount; ++language) {
        if (baseOf(languageCode(language)) == baseOf(locale)) return language;
    }
    return kEnglish;
}

}  // namespace qelt
