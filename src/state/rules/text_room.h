// The room that a text from the server is given, which the readers and the announcements measure before the text is
// laid out: a line of 30 for every so many bytes of it, 60 in English and 35 in any other language, whose characters
// take more bytes and more room (a mail's paragraphs count 30), and 30 more for each line break.
#pragma once

#include "native/numbers.h"

namespace qelt {

inline constexpr float kTextLine = 30;

constexpr float textRoomOf(Long bytes, Long breaks, Long perLine) {
    const Long lines = bytes > 0 ? (bytes + perLine - 1) / perLine : 0;
    return float(lines) * kTextLine + float(breaks) * kTextLine;
}

constexpr float textRoom(Long bytes, Long breaks, bool english) {
    return textRoomOf(bytes, breaks, english ? 60 : 35);
}

}  // namespace qelt
