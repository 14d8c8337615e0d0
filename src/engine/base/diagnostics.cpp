/*
 * Passes diagnostics and errors to the newest living handler of the calling thread, or prints them
 * to stderr. Each subscription owns its handler and the stack holds only weak pointers, so ending
 * one out of order uncovers no wrong handler.
 */
#include "engine/base/diagnostics.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace qelt {
namespace {

template <class Handler>
class HandlerStack {
public:
    Subscription push(Handler handler) {
        // Expired entries are swept out only here; until then `newest` steps over them.
        std::erase_if(_handlers, [](const auto& weak) { return weak.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        _handlers.push_back(held);
        return Subscription([held]() mutable { held.reset(); });
    }

    std::shared_ptr<Handler> newest() const {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            // The shared pointer keeps the handler alive through its call, even if it ends its own
            // subscription.
            if (auto handler = it->lock()) return handler;
        }
        return nullptr;
    }

private:
    std::vector<std::weak_ptr<Handler>> _handlers;
};

thread_local HandlerStack<DiagnosticHandler> diagnosticHandlers;
thread_local HandlerStack<ErrorHandler> errorHandlers;

}  // namespace

Subscription handleDiagnostics(DiagnosticHandler handler) {
    return diagnosticHandlers.push(std::move(handler));
}

Subscription handleErrors(ErrorHandler handler) {
    return errorHandlers.push(std::move(handler));
}

void emitDiagnostic(const std::string& text) {
    if (auto handler = diagnosticHandlers.newest()) return (*handler)(text);
    fmt::print(stderr, "diagnostic: {}\n", text);
}

void reportError(const std::exception& error) {
    if (auto handler = errorHandlers.newest()) return (*handler)(error);
    fmt::print(stderr, "error: {}\n", error.what());
}

}  // namespace qelt
