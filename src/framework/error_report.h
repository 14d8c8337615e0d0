// The client report: errors, diagnostic lines, crash texts and the player's feedback, sent to the server.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/subscription.h"
#include "native/numbers.h"

namespace qelt {

struct ClientReport {
    std::string_view text;
    Long kind = 0;  // the memory setting, or the type of a feedback
    Long detail1 = 0;
    Long detail2 = 0;
    bool isFeedback = false;
};

// The report is lost while there is no connection.
void postReport(const ClientReport& report);

// A diagnostic line for the server.
void cclog3(std::string_view text);

// The error handler: reports the error with the stack trace of its throw, and logs it. It never throws.
void __G__TRACKBACK__(const std::exception& error) noexcept;
// While the result lives, every error that a guard catches goes to that handler.
Subscription guardErrors();

}  // namespace qelt
