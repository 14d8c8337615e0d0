// What the config rows have in common. A number that the database lacks reads as 0; times are in seconds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qelt {

// Rows hold the id of a text, never the text: show it with langString.
using TextId = int;

// An effect of `cfgEffect`, or a hero attribute, with its amount. The id 0 stands for none.
struct Bonus {
    int id = 0;
    std::int64_t value = 0;
};

}  // namespace qelt
