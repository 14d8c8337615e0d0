// What the loading scene does once the config database is open: settings, listeners, folders and the language.
#pragma once

#include <string_view>

namespace qelt {

// At every start, also after an in-game restart.
void initGame();

enum class SettingsSync { Store, Restore };
// Between the settings in `qz` and the preferences. Either way it also decides the memory setting.
void initSet(SettingsSync direction);

int chooseLanguage();  // the player's choice, or else the phone's language
// The same before the update check has read the installed script version, given here.
int chooseLanguage(int scriptVersion);
void initLang(int language);

// The language id of "de_DE" or "zh_CN.UTF-8", offered or not; English for one that the game doesn't know.
int languageOfLocale(std::string_view locale);

}  // namespace qelt
