// Stands in for the phone that the game runs on. Dialogs, the loading bar, sign-in and the store are drawn in the
// window; everything else is only recorded. Nothing reaches the network but the game's own posts.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "native/running_platform.h"

namespace qelt {
class Http;
}

namespace qelt::standin {

class Device;

struct PhoneOptions {
    RunningPlatform platform = RunningPlatform::Android;
    std::string language = "en";  // the phone's locale, such as "fr" or "zh_TW"
    bool testBuild = false;
    Http* http = nullptr;
    // The title of a product as its store listing gives it; empty where there is none, and the id is shown.
    std::function<std::string(const std::string& product)> productTitle;
    // Both are called from within a frame, so they should only take note and act after it.
    std::function<void()> restart = [] {};
    std::function<void()> quit = [] {};
};

class StandInPhone {
public:
    // Needs the director and the preferences, in which it seeds "uuid" and, on Android, "version".
    explicit StandInPhone(PhoneOptions options);
    ~StandInPhone();

    Phone phone() const { return {_android.get(), _ios.get()}; }  // for `qz.phone`

    // The latest calls, each as "method argument argument".
    const std::deque<std::string>& calls() const;
    bool wasCalled(std::string_view start) const;  // with those first words
    std::size_t timesCalled(std::string_view start) const;

    // A script command (docs/launch.md). Throws when there is no such command or it fails.
    void run(std::string_view line);

private:
    std::unique_ptr<Device> _device;
    std::unique_ptr<AndroidSide> _android;
    std::unique_ptr<IosCore> _ios;
};

}  // namespace qelt::standin
