// Where an exception was thrown. Every throw of the program is noted, the standard library's too.
#pragma once

#include <exception>
#include <string>

namespace qelt {

// One "file:line function" a line, innermost first. For an exception that this thread has not thrown lately, the
// caller's own stack.
std::string stackTraceOf(const std::exception& error);

}  // namespace qelt
