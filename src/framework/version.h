// What an update package may change besides pictures and layouts: the build number, the version notes and the
// store's product list. A package brings them as data, in its file "version.json".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace qelt {

struct VersionNote {
    int version = 0;
    std::string text;
    std::string colour;  // "red~green~blue"
};

int installedVersion();     // of the game's data: the app's own, or that of the last package
std::string getVersion2();  // the build number
std::vector<VersionNote> versionInfos();
// The notes above the given version; by default those from the installed version on.
std::vector<VersionNote> getVersionDetail(std::optional<int> above = std::nullopt);

// "product,price;product,price…", prices in hundredths.
std::string getBuyItems();

// "version:", the app's version name, "." and the installed version.
std::string versionLabel();

// Brings the open config database, and on iOS the search path, in line with the package just installed.
void updateVersionSQL();
void updateLang();
// On iOS a package keeps its pictures in folders of their own, which go in front of the search path.
void addIosResources(const Path& package);

}  // namespace qelt
