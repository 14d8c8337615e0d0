// In a test every error report and diagnostic is a failure, unless the test asks for it with one of these.
#pragma once

#include <string>
#include <vector>

#include "engine/base/diagnostics.h"

namespace qelt::test {

// Collects, while it lives, what would otherwise fail the test.
struct Complaints {
    std::vector<std::string> errors;
    std::vector<std::string> diagnostics;

private:
    Subscription _errors = handleErrors([this](const std::exception& error) { errors.push_back(error.what()); });
    Subscription _diagnostics = handleDiagnostics([this](const std::string& text) { diagnostics.push_back(text); });
};

}  // namespace qelt::test
