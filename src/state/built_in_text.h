// The texts that are shown as they stand in every language, as the launch's own are where there may be no text
// table yet.
#pragma once

#include <string>
#include <string_view>

namespace qelt {

// `text` itself, which tools that follow how the game made its texts know to be the same in every language.
std::string builtInText(std::string_view text);

}  // namespace qelt
