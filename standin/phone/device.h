// What the stand-in's Android side and iOS core have in common: the screen, the record of calls, the player's social
// accounts and the store. Its lasting state is in the preferences whose keys begin "phone_".
#pragma once

#include <deque>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "native/phone.h"
#include "standin/phone/phone_screen.h"
#include "standin/phone/stand_in_phone.h"

namespace qelt::standin {

// High enough for every feature that depends on a version.
inline constexpr const char* kAppVersionName = "1.6";
inline constexpr int kAppVersionCode = 160;
inline constexpr int kDataVersion = 1600;

// 32 hexadecimal digits from the system's secure random source.
std::string secureRandomId();

struct Purchase {
    std::string order;
    std::string product;
    std::string receipt;
};

class Device {
public:
    explicit Device(PhoneOptions given) : options(std::move(given)) { screen.locale = options.language; }

    // In the phone's language.
    std::string say(std::string_view english) const;

    PhoneOptions options;
    PhoneScreen screen;

    // As "method argument argument". Secrets are left out by whoever records.
    template <class... Args>
    void record(std::string call, const Args&... args) {
        ((call += fmt::format(" {}", args)), ...);
        keep(std::move(call));
    }
    const std::deque<std::string>& calls() const { return _calls; }

    bool isTestBuild() const;
    void showDialog(const std::string& title, const std::string& text, DialogCode code, PhoneCallback callback);
    // Runs in the next frame, as an answer from the phone's own thread would.
    void later(std::function<void()> answer);

    // The sign-in's answer for the one account that this phone has on that network.
    std::string socialAnswer(SocialKind kind) const;
    void askToSignIn(SocialKind kind, PhoneCallback answer);

    // `deliver` gets every purchase until it is finished, those of earlier runs included.
    void openStore(const std::string& products, std::function<void(const Purchase&)> deliver);
    void offer(const std::string& product, const std::string& gold);
    void finishPurchase(const std::function<bool(const Purchase&)>& which);
    std::string priceList() const;

private:
    void keep(std::string call);

    std::deque<std::string> _calls;
    std::map<std::string, std::string> _prices;
    std::function<void(const Purchase&)> _deliver;
    Scope _answers;
};

std::unique_ptr<AndroidSide> makeAndroidSide(Device& device);
std::unique_ptr<IosCore> makeIosCore(Device& device);

}  // namespace qelt::standin
