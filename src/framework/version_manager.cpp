/*
 * Takes the login from the server's version answer to an installed update package or config
 * database. `checkVersion` chooses between maintenance, a store update, nothing new and a package.
 * `downloadPackage` and `downDB` each describe their work as a `Fetch` for `begin`, which asks the
 * server for download addresses that `tryNextBase` then works through. The outcome reaches the
 * owner through `_onSuccess` or `_onError`, or ends in a dialog with neither called.
 * `checkVersion` comes first, because the downloads build their names from the `qz.old_version`
 * and `qz.db_version` that it sets.
 */
#include "framework/version_manager.h"

#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "framework/hif.h"
#include "framework/platform.h"
#include "framework/upward/loading_layer.h"
#include "framework/version.h"
#include "native/http.h"
#include "native/packages.h"
#include "state/built_in_text.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kRetrySeconds = 1;
constexpr int kConnectTimeout = 30;
constexpr int kUnderMaintenance = 0;

Form versionRequest(std::string_view code) {
    return Form(code).add("version", installedVersion());
}

// The desktop has no dialogs: lest its loading scene wait for good, the failure stays on its tip.
void showFailure(LoadingLayer& scene, const std::string& title, const std::string& text, DialogCode code) {
    platform_showDialog(title, text, code);
    if (!qz.phone.isDesktop()) return;
    scene.setLabelColor(kFailureRed);
    scene.setTips(text);
}

void showNetworkLost(LoadingLayer& scene) {
    showFailure(scene, "Network connection error", "Network connection was lost!0x901", DialogCode::Quit);
}

void showMaintenance() {
    platform_showWeihu();
    const Form request = Form("notice").add("lang", int(qz.lang)).add("version", installedVersion());
    const auto notice = splitText(hif().doPost(Service::Version, request), "^");
    // The notice is the second of exactly two parts: "a^Back at noon" shows "Back at noon". An
    // answer with no "^", or with more than one, gets the fixed text.
    if (notice.size() == 2) {
        platform_showWeihuText(notice[1], "161~175~175");
    } else {
        platform_showWeihuText("Server maintenance, please try again later.", "255~0~0");
    }
}

void showStoreUpdate(LoadingLayer& scene) {
    platform_showDialog("New Version",
                        "Commander, new version is available on Google Play. Go to Google Play to update your apk."
                        "You can update your apk with Dropbox if you DO NOT have installed Google Play.",
                        DialogCode::StoreUpdate);
    showLoadingFailed();
    scene.setTips(builtInText("Please Update your Qelt."));
}

}  // namespace

void showLoadingFailed() {
    platform_showLoadingBar(LoadingBarState::Failed);
    platform_setLoadingBarTipColor(kFailureRed);
}

AnswerPairs getHttpsParams(const std::string& answer) {
    return AnswerPairs::read(answer);
}

namespace {

Path databaseFileOf(int version) {
    // The desktop keeps one file for all versions; elsewhere version 57 lives in "data57.db", so a
    // new database does not overwrite the one before it.
    return files().home() / (qz.phone.isDesktop() ? "data.db" : fmt::format("data{}.db", version));
}

}  // namespace

// The version in use or being fetched, which `checkVersion` may already have raised to the
// server's. `installedDatabaseFile` goes by the preference, which `downDB` raises only after an
// install.
Path databaseFile() {
    return databaseFileOf(qz.db_version);
}

Path installedDatabaseFile() {
    return databaseFileOf(int(preferences().getInteger("dbversion")));
}

void mountInstalledPackages() {
    for (const Path& folder : installedPackages(files().home(), installedVersion())) {
        files().addSearchPath(folder);
        addIosResources(folder);
    }
}

VersionManager::VersionManager(LoadingLayer& scene, std::function<void()> onSuccess,
                               std::function<void(UpdateError)> onError)
    : _scene(scene), _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

void VersionManager::requestVersion(const std::string& event) {
    hif().doPost(Service::Version, versionRequest("version"), event);
}

// Uses an answer that was fetched earlier, or asks for one itself and waits for it.
void VersionManager::checkVersion(std::optional<std::string> answer) {
    const auto params = getHttpsParams(answer ? *answer : hif().doPost(Service::Version, versionRequest("version")));
    const auto lowest = params.integer("min");
    const auto current = params.integer("cur");
    // An answer without both numbers, such as an empty one, is treated as a lost connection.
    if (!lowest || !current) return showNetworkLost(_scene);
    if (params.number("state") == kUnderMaintenance) return showMaintenance();

    qz.db_version = int(preferences().getInteger("dbversion"));
    qz.old_version = installedVersion();
    // With 120 installed, a "min" of 121 sends the player to the store, because packages cannot
    // bridge that gap. With "min" 100, a "cur" of 120 means nothing new, and 123 downloads a
    // package.
    if (*lowest > qz.old_version) return showStoreUpdate(_scene);
    // Set before the test for a new package, so that the owner finds the server's database version
    // in `qz.db_version` even when `NoNewVersion` is reported. Without a "db" entry the installed
    // version stays.
    qz.db_version = params.integer("db").value_or(qz.db_version);
    if (*current <= qz.old_version) return _onError(UpdateError::NoNewVersion);
    downloadPackage(*current);
}

void VersionManager::downloadPackage(int target) {
    platform_showLoadingBar(LoadingBarState::Working);
    _scene.setTips(builtInText("Updated version..."));
    // The archive is named after the installed version and leads straight to `target`: from 120 to
    // 123 it is "package/120.zip", with no steps between. `install` holds copies and not `this`,
    // so it does not touch the manager's state.
    begin("cdn1", {.name = fmt::format("package/{}.zip", qz.old_version),
                   .install = [home = files().home(), from = qz.old_version,
                               target](const Path& archive) { installPackage(archive, home, from, target); },
                   .installed = [this, target] { packageInstalled(target); }});
}

void VersionManager::packageInstalled(int target) {
    // Written before `versionLabel` is called, which reads this preference. `qz.old_version` keeps
    // the earlier number on purpose: it names the package's folder and tells the scene from where
    // to show notes.
    preferences().setInteger("version", target);
    files().addSearchPath(packageFolder(files().home(), qz.old_version));
    platform_setVersion_Gdx(versionLabel());
    qz.needUpdate = true;
    _scene.showVersionDetail(qz.old_version);
}

void VersionManager::downDB() {
    // Every call counts, whether its download succeeds or not. With a limit of 3, the first three
    // calls start and the fourth gives up.
    if (_databaseDownloads++ >= kMostDatabaseDownloads) return giveUp(true);
    platform_showLoadingBar(LoadingBarState::Working);
    _scene.setTips(builtInText("Updating Files..."));
    begin("cdn2", {.name = fmt::format("{}{}.zip", hif().entry(1).dbname, qz.db_version),
                   .install = [file = databaseFile()](const Path& archive) { installDatabase(archive, file); },
                   .installed = [] { preferences().setInteger("dbversion", qz.db_version); },
                   .isDatabase = true});
}

void VersionManager::begin(std::string_view listCode, Fetch fetch) {
    const auto items = splitText(hif().doPost(Service::Version, versionRequest(listCode)), ",");
    if (items.size() < 2) return showNetworkLost(_scene);
    for (std::size_t i = 1; i < items.size(); ++i) {  // the first item is no address
        // Only the part up to the last slash is kept, as `name` supplies the file:
        // "mirror/pkg/a.zip" becomes "mirror/pkg/". An item without a slash is dropped, and if
        // none is left `tryNextBase` gives up at once.
        const auto slash = items[i].rfind('/');
        if (slash != std::string::npos) fetch.bases.push_back(items[i].substr(0, slash + 1));
    }
    _fetch = std::move(fetch);
    tryNextBase();
}

void VersionManager::tryNextBase() {
    if (_fetch.bases.empty()) return giveUp(_fetch.isDatabase);
    const std::string url = _fetch.bases.front() + _fetch.name;
    // Each address is removed before it is tried, so three addresses mean three attempts at most.
    _fetch.bases.erase(_fetch.bases.begin());

    const auto onEnd = [this](DownloadResult result, const std::string& reason) {
        if (result == DownloadResult::Done) {
            // Records the new version before the owner hears of the success, so that whatever it
            // does next already sees it.
            _fetch.installed();
            return _onSuccess();
        }
        cclog("download of {} failed: {}", _fetch.name, reason);
        // This failure ends the whole fetch without trying another address; the remaining kinds go
        // on to the next one after a pause.
        if (result == DownloadResult::OtherFailure) return _onError(UpdateError::Other);
        _retry = director().scheduler().after(kRetrySeconds, [this] { tryNextBase(); });
    };
    const Path archive = files().home() / "downloads" / "incoming.zip";
    // Every attempt writes to the same archive path, so two downloads must not run at once.
    // `process` gets its own copy of `install`, while the progress and end callbacks work on this
    // manager.
    _download = qz.http->download({.url = url,
                                   .file = archive,
                                   .connectTimeout = kConnectTimeout,
                                   .process = [install = _fetch.install, archive] { install(archive); },
                                   .onProgress = [this](int percent) { _scene.setProgress(percent); },
                                   .onEnd = onEnd});
}

// After a database failure the dialog carries `Quit`, after a package failure `Restart`.
void VersionManager::giveUp(bool database) {
    showLoadingFailed();
    showFailure(_scene, "Update error", "Connection Error.Please check your wifi or data network and re-login.",
                database ? DialogCode::Quit : DialogCode::Restart);
}

}  // namespace qelt
