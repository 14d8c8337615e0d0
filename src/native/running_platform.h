// What the game runs on, and the phone's native side that goes with it (declared in native/phone.h).
#pragma once

namespace qelt {

class AndroidSide;
class IosCore;

// The values are the platform code of the error reports.
enum class RunningPlatform { Desktop = 1, Android = 3, Ios = 4 };

// One side at most; the desktop has neither. Whoever fills it in keeps the side alive.
struct Phone {
    AndroidSide* android = nullptr;
    IosCore* iosCore = nullptr;

    bool isAndroid() const { return android != nullptr; }
    bool isIos() const { return iosCore != nullptr; }
    bool isDesktop() const { return !android && !iosCore; }
    RunningPlatform platform() const {
        if (android) return RunningPlatform::Android;
        return iosCore ? RunningPlatform::Ios : RunningPlatform::Desktop;
    }
};

}  // namespace qelt
