// The text that the help desk receives with a question: who asks, from which server, and about what.
#pragma once

#include <string>
#include <string_view>

#include "native/numbers.h"

namespace qelt {

struct HelpDeskAsker {
    Id uid = 0;
    Long server = 0;
    std::string_view topic;  // "bug", "recharge", …
    bool paid = false;       // has ever topped up
    std::string_view name;
    std::string_view mail;  // the bound account's name; left out when empty
};

// "UID|7,Server|1,tags|paid user^bug,name|Ann,mail|ann@x". The separators are taken out of the values, so that a
// name cannot add a tag of its own.
std::string helpDeskText(const HelpDeskAsker& asker);

}  // namespace qelt
