// The keys of the hero screens.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/screens/key.h"

namespace qelt {

// The pieces to choose from, by `tid` of `myArms`, and what to do with the one chosen.
struct ArmChoice {
    std::vector<std::int64_t> tids;
    std::function<void(std::int64_t tid)> onChosen;  // may be empty
};

enum class NameKind { City = 1, Lord = 2 };

// What the war college lets other screens ask of it.
class WarCollegeView {
public:
    virtual int selectedSlot() const = 0;  // the row of `heros`
    virtual void setHeroHp() = 0;          // draws the chosen hero's health afresh

protected:
    ~WarCollegeView() = default;
};

// What the rename screen asks of the headquarters or the profile that opened it over its mask.
class MaskingView {
public:
    virtual void closeMasking() = 0;

protected:
    ~MaskingView() = default;
};

namespace screen {
inline constexpr ScreenKey<ArmChoice> arms{"arms"};
inline constexpr ScreenKey<> changeHead{"changeHead"};
inline constexpr ScreenKey<NameKind> changeName{"changeName"};
inline constexpr ScreenKey<std::int64_t> heroInfo{"heroInfo"};  // by hero id
inline constexpr ScreenKey<int> heroskillEx{"heroskillEx"};     // by row of `heros`
inline constexpr ScreenKey<int> heroskill{"heroskill"};         // by row of `heros`
inline constexpr ScreenKey<> Jail{"Jail"};
inline constexpr ScreenKey<int> selectHero{"selectHero"};  // by office
}  // namespace screen

}  // namespace qelt
