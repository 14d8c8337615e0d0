// The keys of the profile, ranking and settings screens, and what the life cycle asks of the settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/screens/key.h"

namespace qelt {

// What the scroll picker offers: texts shown as they stand, and who hears the position chosen.
struct ScrollChoices {
    std::vector<std::string> data;
    std::function<void(int position)> callback = nullptr;  // at most once, and only for OK
    std::string title = {};
    int index = 0;  // in the middle at first
};

enum class SettingsPage { Main = 0, Feedback = 7 };
enum class ProfileTab { Overview = 0, Boosts = 1 };
enum class RankingScope { Home = 0, CrossServer = 2 };

class SettingsView {
public:
    virtual void get_google_login_callback(const std::string& account) = 0;

protected:
    ~SettingsView() = default;
};

// What the commander's rename dialog asks of the open profile.
class PowerInfoView {
public:
    virtual void closeMasking() = 0;  // the rename dialog has closed
    virtual void updateName() = 0;    // from `myinfo`

protected:
    ~PowerInfoView() = default;
};

namespace screen {
inline constexpr ScreenKey<SettingsPage> gameSet{"gameSet"};
inline constexpr ScreenKey<> Invitation{"Invitation"};
inline constexpr ScreenKey<RankingScope> personRank{"personRank"};
inline constexpr ScreenKey<std::int64_t> power2{"power2"};      // another player's profile, by uid
inline constexpr ScreenKey<ProfileTab> powerInfo{"powerInfo"};  // the player's own
inline constexpr ScreenKey<ScrollChoices> selectScroll{"selectScroll"};
}  // namespace screen

}  // namespace qelt
