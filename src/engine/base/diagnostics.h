// How mistakes are made loud: errors that are thrown and caught at a guard, and diagnostics that are only told.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/subscription.h"

namespace qelt {

// Something the code cannot go on from: a missing child widget, a read past a message's end, a malformed file.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

using DiagnosticHandler = std::function<void(const std::string& text)>;
// Called inside the catch block, so the throw's stack trace is still at hand.
using ErrorHandler = std::function<void(const std::exception& error)>;

// Handlers belong to the calling thread. The newest one gets everything; with none, it goes to stderr.
Subscription handleDiagnostics(DiagnosticHandler handler);
Subscription handleErrors(ErrorHandler handler);

void emitDiagnostic(const std::string& text);
void reportError(const std::exception& error);

// Something the code can go on from with an empty value: a missing row, column, picture or text.
template <class... Args>
void diagnose(fmt::format_string<Args...> format, Args&&... args) {
    emitDiagnostic(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Runs `body`; an exception is reported and goes no further. False when there was one.
template <class Body>
bool guarded(Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        reportError(error);
        return false;
    }
}

}  // namespace qelt
