// The variables a recipe can see, and the reading of its fields: every number may be an expression, and every text
// may hold expressions in braces.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/diagnostics.h"

namespace qelt::art {

using Json = nlohmann::ordered_json;

class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : _outer(outer) {}

    void set(const std::string& name, Json value) { _values[name] = std::move(value); }
    const Json* find(const std::string& name) const;

    double number(const Json& field) const;
    std::string text(const Json& field) const;
    // A text that is one expression in braces gives that expression's value, whatever its type.
    Json value(const Json& field) const;
    // A list of at least `least` numbers. A single number stands for all of them.
    std::vector<double> numbers(const Json& field, std::size_t least) const;

    double number(const Json& owner, const char* key, double fallback) const;
    std::string text(const Json& owner, const char* key, const std::string& fallback) const;

private:
    const Variables* _outer;
    std::map<std::string, Json> _values;
};

// Calls `body` once for every member of the family that the node's "each", "let" and "if" describe.
void forEachMember(const Json& node, const Variables& outer, const std::function<void(const Variables&)>& body);

// The same number from 0 up to 1 for the same arguments, on every machine.
double scatter(double a, double b = 0, double c = 0);

}  // namespace qelt::art
