// The keys of the hero screens.
#pragma once

#include "framework/screens/key.h"

namespace qelt {

struct ArmChoice;

enum class NameKind { City = 1, Lord = 2 };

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
