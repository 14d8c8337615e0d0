/*
 * Reads a recipe's fields against a chain of scopes. A Variables object holds its own names and a
 * bare pointer to the scope around it, so the outer scope must outlive the inner one. number(),
 * text() and value() pass expressions to evaluate() together with the scope, and numbers() builds
 * on them. forEachMember() opens one nested scope on the stack per axis of "each", adds the "let"
 * names in a last one and hands that to the body, which must not keep a reference to it.
 */
#include "standin/art/variables.h"

#include <cmath>

#include "standin/art/expression.h"

namespace qelt::art {
namespace {

std::string written(const Json& value, int digits = 0) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) throw Error("{} is not a text", value.dump());
    // The width is a minimum that zeros fill: 7 with two digits gives "07", 123 stays "123".
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3".
    return fmt::format("{:0{}.15g}", value.get<double>(), std::max(digits, 1));
}

// "n" or, for leading zeros, "n#2".
std::string filledIn(const std::string& placeholder, const Variables& variables) {
    const std::size_t mark = placeholder.size() - 2;
    // For a placeholder under two characters `mark` has wrapped round, so the size must be tested
    // before the index is used.
    if (placeholder.size() < 3 || placeholder[mark] != '#') return written(evaluate(placeholder, variables));
    return written(evaluate(placeholder.substr(0, mark), variables), placeholder.back() - '0');
}

// A list, or a range such as "1..32".
Json domainOf(const Json& field, const Variables& variables) {
    const std::string range = field.is_string() ? field.get<std::string>() : "";
    const std::size_t dots = range.find("..");
    if (dots == std::string::npos) return variables.value(field);
    Json values = Json::array();
    const double last = variables.number(range.substr(dots + 2));
    // Both ends are expressions and both are included: "1..3" gives 1, 2, 3, and a first value
    // above the last gives an empty list, hence no members.
    for (double n = variables.number(range.substr(0, dots)); n <= last; ++n) values.push_back(n);
    return values;
}

// `names` is "id", or "id,emoji" to take apart a list.
void bindNames(const std::string& names, const Json& value, Variables& variables) {
    if (names.find(',') == std::string::npos) return variables.set(names, value);
    // For "id,emoji" the first round takes 0 to 2 as "id" and the second 3 to 8 as "emoji". Spaces
    // are not trimmed. A list with too few elements throws in at(); extra elements are ignored.
    for (std::size_t start = 0, index = 0; start < names.size(); ++index) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        variables.set(names.substr(start, end - start), value.at(index));
        start = end + 1;
    }
}

// Each level binds one axis and recurses for the rest, so a later axis may use the names of
// earlier ones: "a" over "1..2" and "b" over "1..a" give (1,1), (2,1) and (2,2). With no axis
// left, the body runs once.
void forEachCombination(Json::const_iterator axis, Json::const_iterator end, const Variables& outer,
                        const std::function<void(const Variables&)>& body) {
    if (axis == end) return body(outer);
    for (const Json& value : domainOf(*axis, outer)) {
        Variables inner(&outer);
        bindNames(axis.key(), value, inner);
        forEachCombination(std::next(axis), end, inner, body);
    }
}

}  // namespace

// The innermost scope wins, so a member's name hides the same name further out. Null means that no
// scope has it.
const Json* Variables::find(const std::string& name) const {
    if (const auto found = _values.find(name); found != _values.end()) return &found->second;
    return _outer ? _outer->find(name) : nullptr;
}

double Variables::number(const Json& field) const {
    const Json result = field.is_string() ? evaluate(field.get_ref<const std::string&>(), *this) : field;
    if (result.is_boolean()) return result.get<bool>();
    if (!result.is_number()) throw Error("{} is not a number", field.dump());
    return result.get<double>();
}

std::string Variables::text(const Json& field) const {
    const std::string source = written(field);
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t open = source.find('{', at);
        const std::size_t close = source.find('}', open);
        // Without an opening brace the second search starts at npos and fails too, so the rest is
        // copied as it stands, as is an unclosed brace.
        if (close == std::string::npos) return result + source.substr(at);
        result += source.substr(at, open - at) + filledIn(source.substr(open + 1, close - open - 1), *this);
        at = close + 1;
    }
}

Json Variables::value(const Json& field) const {
    if (field.is_array()) {
        Json values = Json::array();
        for (const Json& element : field) values.push_back(value(element));
        return values;
    }
    if (!field.is_string()) return field;
    const auto& source = field.get_ref<const std::string&>();
    // The first closing brace must also be the last character: "{n}" keeps the type of n, while
    // "{a}{b}" is put together as text.
    const bool oneExpression = source.starts_with('{') && source.find('}') == source.size() - 1;
    return oneExpression ? evaluate(source.substr(1, source.size() - 2), *this) : Json(text(field));
}

std::vector<double> Variables::numbers(const Json& field, std::size_t least) const {
    // An expression may itself give a list, so it is evaluated first and its result goes through
    // the same checks.
    if (field.is_string() && field.get_ref<const std::string&>().starts_with('{')) return numbers(value(field), least);
    // 5 with `least` 3 gives 5, 5, 5. A list longer than `least` is kept whole.
    if (!field.is_array()) return std::vector(least, number(field));
    if (field.size() < least) throw Error("{} needs {} numbers", field.dump(), least);
    std::vector<double> result;
    for (const Json& element : field) result.push_back(number(element));
    return result;
}

double Variables::number(const Json& owner, const char* key, double fallback) const {
    return owner.contains(key) ? number(owner[key]) : fallback;
}

std::string Variables::text(const Json& owner, const char* key, const std::string& fallback) const {
    return owner.contains(key) ? text(owner[key]) : fallback;
}

void forEachMember(const Json& node, const Variables& outer, const std::function<void(const Variables&)>& body) {
    const Json each = node.value("each", Json::object());
    const Json let = node.value("let", Json::object());
    forEachCombination(each.begin(), each.end(), outer, [&](const Variables& combination) {
        Variables member(&combination);
        // Fields are read in written order in the scope being filled, so one "let" may use those
        // before it. "if" comes last and can use them all.
        for (const auto& [name, field] : let.items()) member.set(name, member.value(field));
        if (member.number(node, "if", 1) != 0) body(member);
    });
}

// Arguments count in steps of 1/64, so closer values may give the same result. The state carries
// over from one argument to the next, which makes their order matter. The top 53 bits fit a double
// exactly, and dividing them by 2^53 keeps the result below 1.
double scatter(double a, double b, double c) {
    std::uint64_t state = 0;
    for (const double part : {a, b, c}) {
        state += std::uint64_t(std::llround(part * 64)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    return double(state >> 11) / double(1ull << 53);
}

}  // namespace qelt::art
