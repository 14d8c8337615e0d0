// The few alliance values that screens write themselves, ahead of the server's answer.
#pragma once

#include <string_view>

namespace qelt {

// The notice as it was just sent; the next alliance info brings back the server's if it was refused.
void rememberSentNotice(std::string_view text);
// A leader who has handed the alliance over is an elite member.
void rememberHandOver();

}  // namespace qelt
