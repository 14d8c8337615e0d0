// How a name is written with its alliance's tag, the one way for the map and every screen above it.
#pragma once

#include <string>
#include <string_view>

namespace qelt {

// "[TAG]name", the tag standing against the name; the name alone where there is no tag.
inline std::string taggedName(std::string_view tag, std::string_view name) {
    std::string written;
    if (!tag.empty()) {
        written.reserve(tag.size() + name.size() + 2);
        written.append("[").append(tag).append("]");
    }
    return written.append(name);
}

}  // namespace qelt
