// What a sound goes by: a number, or for voices a short name such as "p004".
#pragma once

#include <string>

namespace qelt {

struct SoundKey {
    std::string name;

    SoundKey(int number) : name(std::to_string(number)) {}
    SoundKey(const char* text) : name(text) {}
    SoundKey(std::string text) : name(std::move(text)) {}

    friend auto operator<=>(const SoundKey&, const SoundKey&) = default;
};

}  // namespace qelt
