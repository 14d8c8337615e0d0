/*
 * Answers what build, notes and products the client has, from the package's "version.json" where
 * it holds a usable entry. The build number and the product list fall back to built-in values; the
 * notes fall back to an empty list. The installed version comes from the preferences instead, and
 * sets the default limit for the notes. `updateVersionSQL` changes a row of the open config
 * database and then goes through `updateLang` to `addIosResources`; that path needs
 * `qz.old_version` to be set already.
 */
#include "framework/version.h"

#include <nlohmann/json.hpp>

#include "engine/base/diagnostics.h"
#include "engine/base/preferences.h"
#include "native/database.h"
#include "native/packages.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

using Json = nlohmann::json;

constexpr const char* kBuildNumber = "1131";

// Products with consecutive numbers, one for each price.
struct ProductRun {
    int first;
    // A run that names no prices gets these four: {101} stands for products 101 to 104, while
    // {201, {1499, 4999}} stands for 201 at 1499 and 202 at 4999.
    std::vector<int> prices = {999, 2999, 5999, 9999};
};

std::string builtInProducts() {
    // clang-format off
    const ProductRun runs[] = {
        {101}, {901, {499, 999, 1999, 2999, 5999, 9999}}, {1106, {199, 1999}}, {1201, {499}}, {401, {3999}},
        {501, {7999}}, {11001}, {11301}, {11501}, {10901}, {11101},
        {60021}, {60031}, {60041}, {60051}, {60071}, {61021},
        {50011, {999}}, {50031, {999}}, {50051, {999}}, {50071, {999}}, {601}, {50081, {999}}, {60091}, {61041},
        {201, {1499, 4999}}, {20701, {999}}, {20801, {999}}, {1301, {399, 899, 1399, 1899}}, {70049, {4999}},
        {50121, {999}}, {50131, {999}}, {60141}, {61051}, {60121}, {60131}, {402, {1999}},
        {70009, {999}}, {70019, {1999}}, {70029, {2999}}, {70039, {3999}}, {70059, {5999}}, {70069, {6999}},
        {70079, {7999}}, {70089, {8999}}, {70099, {9999}}, {90009, {999}}, {90029, {2999}}, {90059, {5999}},
    };
    // clang-format on
    std::string list;
    // The list begins "cv_ql_product101,999;cv_ql_product102,2999"; the separator goes before
    // every entry but the first.
    for (const auto& run : runs) {
        int number = run.first;
        for (int price : run.prices)
            list += fmt::format("{}cv_ql_product{},{}", list.empty() ? "" : ";", number++, price);
    }
    return list;
}

// Read each time, so that a package counts from the moment it is on the search path. It never throws, since the
// error reports ask for the build number.
Json packaged(const char* key) {
    // A missing file is read as an empty object. With exceptions switched off, broken JSON gives a
    // discarded value, which is no object, so both cases end as null, like an absent key.
    const Json file = Json::parse(files().read("version.json").value_or("{}"), nullptr, false);
    return file.is_object() ? file.value(key, Json()) : Json();
}

}  // namespace

int installedVersion() {
    return int(preferences().getInteger("version"));
}

std::string getVersion2() {
    const Json build = packaged("build");
    // Only a JSON integer counts: 1140 gives "1140", but the quoted string "1140" falls back to
    // the built-in number.
    return build.is_number_integer() ? build.dump() : kBuildNumber;
}

std::vector<VersionNote> versionInfos() {
    std::vector<VersionNote> notes;
    guarded([&] {
        // Looping over null runs zero times, so a package without notes gives an empty list. `at`
        // throws on a note that lacks its version or text; since the vector stands outside the
        // lambda, the notes read before it are still there.
        for (const Json& note : packaged("notes")) {
            notes.push_back({note.at("version"), note.at("text"), note.value("colour", "255~255~255")});
        }
    });
    return notes;
}

std::vector<VersionNote> getVersionDetail(std::optional<int> above) {
    // The limit itself is excluded, hence the -1: with 120 installed the default limit is 119 and
    // note 120 stays, while an explicit 120 keeps only 121 and up.
    const int threshold = above.value_or(installedVersion() - 1);
    auto notes = versionInfos();
    std::erase_if(notes, [&](const VersionNote& note) { return note.version <= threshold; });
    return notes;
}

std::string getBuyItems() {
    const Json products = packaged("products");
    return products.is_string() ? products.get<std::string>() : builtInProducts();
}

std::string versionLabel() {
    return fmt::format("{}{}.{}", langString("version:"), qz.apk_version_name, installedVersion());
}

// INSERT OR REPLACE replaces a row only where a unique constraint conflicts. Deleting by `key`
// first leaves a single 'chu_label' row however often this runs.
void updateVersionSQL() {
    qz.dbmanager.sql_query("DELETE FROM cfg_ui_lang WHERE key = 'chu_label'");  // whatever the table's own key is
    qz.dbmanager.sql_query(
        "INSERT OR REPLACE INTO cfg_ui_lang (key, text, fontsize, json, tips, use, bold, warnning) "
        "VALUES ('chu_label', '分解', '22', 'images/ui/warehouse.ExportJson', '仓库', '502050', '1', '0')");
    updateLang();
}

void updateLang() {
    // A package's folder goes by the version it updated from, so this takes `qz.old_version` and
    // not the installed version.
    addIosResources(packageFolder(files().home(), qz.old_version));
}

void addIosResources(const Path& package) {
    if (!qz.phone.isIos()) return;
    for (const char* folder : {"resource/ios", "resource/ios/images", "resource/ios/images/ui"}) {
        files().addSearchPath(package / folder);
    }
}

}  // namespace qelt
