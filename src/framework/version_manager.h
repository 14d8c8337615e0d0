// The update check of the launch, and the two downloads that may follow: a package and the config database.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "native/form.h"

namespace qelt {

class LoadingLayer;

enum class UpdateError { NoNewVersion, Other };

AnswerPairs getHttpsParams(const std::string& answer);

// The config database that this launch uses: "data<version>.db" in the home folder, "data.db" on desktop.
Path databaseFile();
// The one that the last download installed, which the update check may yet replace.
Path installedDatabaseFile();

inline constexpr Color kFailureRed = Color::hex(0xff0000);
// The native loading bar in its failed state, with a red tip.
void showLoadingFailed();

// Puts the packages installed in earlier runs on the search path.
void mountInstalledPackages();

// A loading scene has one, and its downloads end with it. A failure that ends the launch shows its message and calls
// neither continuation.
class VersionManager {
public:
    static constexpr int kMostDatabaseDownloads = 3;

    VersionManager(LoadingLayer& scene, std::function<void()> onSuccess, std::function<void(UpdateError)> onError);

    // Without an answer it asks the version service itself.
    void checkVersion(std::optional<std::string> answer = std::nullopt);
    // Asks without waiting; the answer comes as the engine event.
    static void requestVersion(const std::string& event);
    void downDB();

private:
    // One archive and the download hosts still to try for it.
    struct Fetch {
        std::vector<std::string> bases;
        std::string name;
        std::function<void(const Path& archive)> install;  // may run on another thread
        std::function<void()> installed;
        bool isDatabase = false;
    };

    void downloadPackage(int target);
    void packageInstalled(int target);
    void begin(std::string_view listCode, Fetch fetch);
    void tryNextBase();
    void giveUp(bool database);

    LoadingLayer& _scene;
    std::function<void()> _onSuccess;
    std::function<void(UpdateError)> _onError;
    Fetch _fetch;
    Subscription _download;
    Subscription _retry;
    int _databaseDownloads = 0;
};

}  // namespace qelt
