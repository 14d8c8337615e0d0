// The keys of the hero screens.
#pragma once

#include "framework/screens/key.h"

namespace qelt {

struct ArmChoice;

enum class NameKind { City = 1, Lord = 2 };

// What the war college lets other screens ask of it.
class WarCollegeView {
public:
    virtual int selectedSlot() const = 0;  // the row of `heros`
    virtual void setHeroHp() = 0;          // draws the chosen hero's health afresh

protected:
    ~WarCollegeView() = default;
};

namespace screen {
inline constexpr ScreenKey<ArmChoice> arms{"arms"};
inline constexpr ScreenKey<> changeHead{"changeHead"};
inline constexpr ScreenKey<NameKind> changeName{"changeName"};
inline constexpr ScreenKey<std::int64_t> heroInfo{"heroInfo"};  // by hero id
inline constexpr ScreenKey<int> heroskillEx{"heroskillEx"};     // by row of `heros`
inline constexpr ScreenKey<> Jail{"Jail"};
inline constexpr ScreenKey<int> selectHero{"selectHero"};  // by office
}  // namespace screen

}  // namespace qelt
