/*
 * Computes the value of an expression directly from its text, without building a tree. evaluate
 * runs one Evaluator, whose methods eat _rest from the front, each calling the next tighter level
 * for its operands. Nothing is skipped by a condition: both branches of ?: and both sides of &&
 * and || are computed, so an unknown name in the branch not chosen still fails. Truth values come
 * out as the numbers 1 and 0.
 */
#include "standin/art/expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace qelt::art {
namespace {

// Unlike fmod, this stays between 0 and a positive period for negative values too: -1 with period
// 12 gives 11.
double wrapped(double value, double period) {
    return value - period * std::floor(value / period);
}

std::string hsl(double hue, double saturation, double lightness) {
    // Hue is in degrees and wraps; saturation and lightness must lie between 0 and 1 for a channel
    // to stay within 0 to 255. For hue 120, saturation 1 and lightness 0.5, k is 4, 0 and 8 for
    // red, green and blue, which gives #00ff00.
    const auto channel = [&](int offset) {
        const double k = wrapped(offset + hue / 30, 12);
        const double reach = saturation * std::min(lightness, 1 - lightness);
        return int(255 * (lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0)));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(8), channel(4));
}

Json callFunction(const std::string& name, std::vector<double> args) {
    // Missing arguments count as 0 and those after the third are dropped, so max(-5) is 0.
    args.resize(3);
    const double x = args[0];
    const double unit = std::clamp(x, 0.0, 1.0);
    if (name == "sin") return std::sin(x * std::numbers::pi / 180);
    if (name == "cos") return std::cos(x * std::numbers::pi / 180);
    if (name == "abs") return std::abs(x);
    if (name == "floor") return std::floor(x);
    if (name == "sqrt") return std::sqrt(x);
    if (name == "min") return std::min(x, args[1]);
    if (name == "max") return std::max(x, args[1]);
    if (name == "ease") return unit * unit * (3 - 2 * unit);
    if (name == "rand") return scatter(x, args[1], args[2]);
    if (name == "hsl") return hsl(x, args[1], args[2]);
    throw Error("unknown function {}", name);
}

// Recursive descent that computes as it goes; one method for each level of precedence, loosest first.
class Evaluator {
public:
    // Keeps a view and a reference, so the source text and the variables must outlive the
    // evaluator.
    Evaluator(std::string_view source, const Variables& variables) : _rest(source), _variables(variables) {}

    Json whole() {
        Json result = choice();
        skipSpaces();
        if (!_rest.empty()) throw Error("unexpected \"{}\"", _rest);
        return result;
    }

private:
    Json choice() {
        Json condition = either();
        if (!accept("?")) return condition;
        Json yes = choice();
        expect(":");
        Json no = choice();
        return numeric(condition) != 0 ? yes : no;
    }

    Json either() {
        // The right side is written first in the loop so that it is always read. Behind a true
        // left side, C++ would skip the call and leave its text in _rest.
        Json left = both();
        while (accept("||")) left = int(numeric(both()) != 0 || numeric(left) != 0);
        return left;
    }

    Json both() {
        Json left = comparison();
        while (accept("&&")) left = int(numeric(comparison()) != 0 && numeric(left) != 0);
        return left;
    }

    // Takes one operator at most, so "1 < 2 < 3" ends in an error over the rest. The two-character
    // tokens are tried first, since "<" would also match the start of "<=". Equality works on
    // texts and lists, while the others need numbers.
    Json comparison() {
        Json left = sum();
        if (accept("==")) return int(left == sum());
        if (accept("!=")) return int(left != sum());
        if (accept("<=")) return int(numeric(left) <= numeric(sum()));
        if (accept(">=")) return int(numeric(left) >= numeric(sum()));
        if (accept("<")) return int(numeric(left) < numeric(sum()));
        if (accept(">")) return int(numeric(left) > numeric(sum()));
        return left;
    }

    Json sum() {
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        for (Json left = product();;) {
            if (accept("+"))
                left = numeric(left) + numeric(product());
            else if (accept("-"))
                left = numeric(left) - numeric(product());
            else
                return left;
        }
    }

    Json product() {
        for (Json left = unary();;) {
            if (accept("*"))
                left = numeric(left) * numeric(unary());
            else if (accept("/"))
                left = numeric(left) / numeric(unary());
            else if (accept("%"))
                left = wrapped(numeric(left), numeric(unary()));
            else
                return left;
        }
    }

    Json unary() {
        // The sign applies after any index, so -list[0] negates the element.
        if (accept("-")) return -numeric(unary());
        if (accept("!")) return int(numeric(unary()) == 0);
        Json value = primary();
        while (accept("[")) {
            if (!value.is_array() || value.empty()) throw Error("{} is not a list", value.dump());
            // The index is rounded down and wraps around the list: of three elements, [3] is the
            // first, [-1] the last and [1.5] the second.
            value = Json(value[std::size_t(wrapped(std::floor(numeric(choice())), double(value.size())))]);
            expect("]");
        }
        return value;
    }

    Json primary() {
        if (accept("(")) {
            Json inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // There are no escapes, so a text can't hold a single quote. Without a closing one,
            // take eats all that is left and expect reports it.
            const std::string text = take(_rest.find('\''));
            expect("'");
            return text;
        }
        // Names go first because from_chars would read "inf" and "nan" as numbers.
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front()))) return named();
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) throw Error("a value is missing before \"{}\"", _rest);
        take(end - _rest.data());
        return number;
    }

    Json named() {
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        const std::string name = take(std::find_if_not(_rest.begin(), _rest.end(), isLetter) - _rest.begin());
        // The parenthesis alone decides that this is a call, even if a variable has the same name.
        // At least one argument is required.
        if (accept("(")) {
            std::vector<double> args;
            do args.push_back(numeric(choice()));
            while (accept(","));
            expect(")");
            return callFunction(name, args);
        }
        if (const Json* value = _variables.find(name)) return *value;
        throw Error("unknown variable {}", name);
    }

    static double numeric(const Json& value) {
        if (value.is_boolean()) return value.get<bool>();
        if (!value.is_number()) throw Error("{} is not a number", value.dump());
        return value.get<double>();
    }

    std::string take(std::size_t count) {
        const std::string taken(_rest.substr(0, count));
        // Removes what was really taken, not count, which may be npos when a search found nothing;
        // removing more than the view holds is undefined.
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() { take(_rest.find_first_not_of(' ')); }

    bool accept(std::string_view token) {
        skipSpaces();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw Error("\"{}\" is missing", token);
    }

    std::string_view _rest;
    const Variables& _variables;
};

}  // namespace

Json evaluate(std::string_view expression, const Variables& variables) {
    try {
        return Evaluator(expression, variables).whole();
    } catch (const Error& error) {
        throw Error("\"{}\": {}", expression, error.what());
    }
}

}  // namespace qelt::art
