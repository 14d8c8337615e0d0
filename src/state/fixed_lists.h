// The fixed lists of texts: languages, time zones, alliance ranks, notices and server names.
// A number that a list doesn't have gives an empty text.
#pragma once

#include <string>
#include <string_view>

#include "native/numbers.h"

namespace qelt {

inline constexpr int kLanguageCount = 17;
inline constexpr int kEnglish = 0;
inline constexpr int kSimplifiedChinese = 1;
inline constexpr int kTraditionalChinese = 15;

// The id itself when that language is offered, and -1 otherwise.
int languageUse(Long language);
// The language to run in when that one is asked for.
int offeredLanguage(Long language);
std::string_view languageArr(Long language);  // its name
std::string_view languageCode(Long language);

inline constexpr int kTimeZoneCount = 24;
inline constexpr int kAllianceRuleCount = 5;

std::string timeArr(Long zone);                 // from 1
std::string_view ruleArr(Long rule);            // from 1
std::string_view official(Long rank);           // 1 to 6; a source text
std::string_view notifyText(Long key);          // the source text that the server means by that key
std::string_view KauServerName(Long serverId);  // 1 to 100

}  // namespace qelt
