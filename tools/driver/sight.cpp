/*
 * Takes a snapshot of what shows on the screen, then answers questions about it. The constructor
 * walks the scene once, narrowing the clip on the way, and lists the visible nodes with their
 * clipped areas and English texts; a solid node strikes out earlier ones that it covers entirely.
 * The finders and the text checks only read that list, through raw node pointers that must not
 * outlive the nodes. The Origins object must outlive the snapshot, since some checks ask it again
 * whether a text came from outside.
 */
#include "tools/driver/sight.h"

#include <algorithm>
#include <optional>

#include "engine/scene/director.h"
#include "engine/text/utf8.h"
#include "engine/text/words.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "state/split.h"
#include "tools/driver/origins.h"

namespace qelt::drive {
namespace {

bool isSolid(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    // Both colours of the skin must be opaque, and so must the node and each ancestor below, since
    // one faded ancestor lets what lies behind show through.
    if (!widget || widget->skin().top.a < 255 || widget->skin().bottom.a < 255) return false;
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->opacity() < 255) return false;
    }
    return true;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

bool isCalled(const Node& node, std::string_view name) {
    return name.starts_with('@') ? name.substr(1) == std::to_string(node.tag()) : name == node.name();
}

bool liesAt(const Node& node, const std::vector<std::string>& path) {
    // Matches from the last name backwards: that one must be the node itself, and the others must
    // turn up in order among its ancestors, with gaps allowed. For box/sure, a "sure" inside a
    // "list" inside a "box" matches.
    auto wanted = path.rbegin();
    if (wanted == path.rend() || !isCalled(node, *wanted++)) return false;
    for (const Node* at = node.parent(); at && wanted != path.rend(); at = at->parent()) {
        if (isCalled(*at, *wanted)) ++wanted;
    }
    return wanted == path.rend();
}

std::vector<Seen> those(const std::vector<Seen>& all, const std::function<bool(const Seen&)>& matches) {
    std::vector<Seen> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), matches);
    return found;
}

bool isLetter(char c) {
    // ASCII only, so the bytes of other scripts in UTF-8 count as neither letters nor digits.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAlnum(char c) {
    return isLetter(c) || isDigit(c);
}

// What may follow a digit at once: the short forms of thousands, millions and billions ("1.2K", and the research's
// "999k..." that stands for no next level), the units of time and distance ("1d 02:00:00", "Speed-up (5m)", "1h ago",
// "6km") and the endings of an ordinal ("2nd").
bool isUnitAfter(std::string_view text, std::size_t at) {
    for (const std::string_view unit : {"K", "k", "M", "B", "d", "h", "m", "s", "km", "st", "nd", "rd", "th"}) {
        const std::size_t end = at + unit.size();
        // The unit must end there: 5m passes, but in 5man a letter follows the m. In 6km the k
        // fails for the same reason, and km then matches.
        if (text.substr(at).starts_with(unit) && (end >= text.size() || !isLetter(text[end]))) return true;
    }
    return false;
}

// Words that join a letter to a digit by their nature: the world's look and the alliance's ranks.
bool isJoinedWord(std::string_view word) {
    return word == "3D" || (word.size() == 2 && word[0] == 'R' && word[1] >= '1' && word[1] <= '6');
}

// The run of characters around `at` that `part` takes in.
std::string_view runAround(std::string_view text, std::size_t at, bool (*part)(char)) {
    std::size_t from = at, to = at;
    while (from > 0 && part(text[from - 1])) --from;
    while (to < text.size() && part(text[to])) ++to;
    return text.substr(from, to - from);
}

bool isShown(char c) {
    return c != ' ' && c != '\n';
}

// Where a letter meets a digit, a bracket meets a letter or a digit, or two spaces stand inside a line: the glued
// piece, or nothing.
std::optional<std::string_view> firstGlue(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char before = text[at - 1], c = text[at];
        if ((isLetter(before) && isDigit(c)) || (isDigit(before) && isLetter(c) && !isUnitAfter(text, at))) {
            // The whole run is judged: at the 8 of Lv8 it is Lv8, a glue, while R4 and 3D are let
            // through and the search goes on.
            if (const auto word = runAround(text, at, isAlnum); !isJoinedWord(word)) return word;
        }
        if ((c == '(' && isAlnum(before)) || (before == ')' && isAlnum(c))) return runAround(text, at, isShown);
        // Two spaces inside a line; a clock may be spaced out between its digits, as "01   01   40".
        if (before == ' ' && c == ' ') {
            // Either end is missing when the spaces lead or trail the text; those, and spaces
            // beside a line break, are not reported.
            const auto left = text.find_last_not_of(' ', at), right = text.find_first_not_of(' ', at);
            const bool insideLine = left != std::string_view::npos && right != std::string_view::npos &&
                                    text[left] != '\n' && text[right] != '\n';
            if (insideLine && !(isDigit(text[left]) && isDigit(text[right]))) return text.substr(at - 1, 2);
        }
    }
    return std::nullopt;
}

}  // namespace

Sight::Sight(Origins& origins) : _origins(&origins) {
    const Size screen = director().screenSize();
    collect(director().scene(), {0, 0, screen.width, screen.height}, origins);
}

void Sight::collect(Node& node, Rect clip, Origins& origins) {
    if (!node.isVisible()) return;
    const Rect bounds = node.screenBounds();
    const Rect area = overlap(bounds, clip);
    // A node is listed before its children, which gives the drawing order that add() relies on.
    if (bounds.intersects(clip)) add(node, area, origins);
    // Children may lie outside a parent that does not clip, so a parent out of view ends the walk
    // only when it clips.
    if (node.clipsChildren() && !bounds.intersects(clip)) return;
    for (const auto& child : node.children()) collect(*child, node.clipsChildren() ? area : clip, origins);
}

void Sight::add(Node& node, Rect area, Origins& origins) {
    if (isSolid(node)) {
        // Runs before the node itself is listed, so everything in _seen was drawn earlier. The
        // ancestors that the node is inside stay, even when it fills them. One panel must cover a
        // node in full: two that each cover half of it leave it listed.
        std::erase_if(_seen, [&](const Seen& seen) { return encloses(area, seen.area) && !node.isInside(*seen.node); });
    }
    Origins::Reading reading;
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        reading = origins.read(*label);
    } else if (const auto* box = dynamic_cast<EditBox*>(&node)) {
        // Only the English is taken for an edit box; its strays stay empty, so strays() passes
        // over it.
        reading.english = origins.read(box->text()).english;
    }
    _seen.push_back({&node, area, std::move(reading.english), std::move(reading.strays)});
}

std::vector<Seen> Sight::withText(std::string_view text) const {
    // An exact match shuts out the partial ones: with "Train" and "Train all" on the screen, Train
    // finds the first alone, and Tra finds both.
    auto exact = those(_seen, [&](const Seen& seen) { return seen.text == text; });
    if (!exact.empty()) return exact;
    return those(_seen, [&](const Seen& seen) { return seen.text.find(text) != std::string::npos; });
}

std::vector<Seen> Sight::atPath(std::string_view path) const {
    const auto names = Split(path, "/");
    return those(_seen, [&](const Seen& seen) { return liesAt(*seen.node, names); });
}

std::vector<Seen> Sight::named(std::initializer_list<std::string_view> names) const {
    return those(_seen, [&](const Seen& seen) { return std::ranges::find(names, seen.node->name()) != names.end(); });
}

std::vector<std::string> Sight::spills() const {
    std::vector<std::string> lines;
    for (const Seen& seen : _seen) {
        const auto* label = dynamic_cast<const Label*>(seen.node);
        if (label && label->spills())
            lines.push_back(fmt::format("\"{}\" spills out of {}", label->text(), label->path()));
    }
    return lines;
}

std::vector<std::string> Sight::strays() const {
    std::vector<std::string> lines;
    for (const Seen& seen : _seen) {
        // The phone's own sheets speak the phone's language, and their texts are the phone's.
        if (seen.strays.empty() || seen.node->path().starts_with("phone/")) continue;
        // add() fills in strays for labels only, so the cast to Widget holds.
        lines.push_back(fmt::format("\"{}\" in {} holds \"{}\", which is not in the text table",
                                    static_cast<const Widget&>(*seen.node).text(), seen.node->path(),
                                    fmt::join(seen.strays, "\", \"")));
    }
    return lines;
}

std::vector<std::string> Sight::glues() const {
    std::vector<std::string> lines;
    for (const Seen& seen : _seen) {
        const auto* label = dynamic_cast<const Label*>(seen.node);
        if (!label || seen.node->path().starts_with("phone/")) continue;
        for (std::string_view rest = seen.text; !rest.empty();) {
            const auto glue = firstGlue(rest);
            if (!glue) break;
            // A player's name, an alliance's tag or a server's text is the player's own to write.
            if (!_origins->cameFromOutside(*glue) && !_origins->cameFromOutside(seen.text)) {
                lines.push_back(fmt::format("\"{}\" in {} glues \"{}\"", seen.text, seen.node->path(), *glue));
                break;
            }
            // The glue is a view into rest, so its end can be found from the pointers. If ab12 is
            // a player's name in "ab12 Lv8", rest becomes " Lv8" and the second glue is still
            // found.
            rest = rest.substr(std::size_t(glue->data() + glue->size() - rest.data()));
        }
    }
    return lines;
}

std::vector<std::string> Sight::formulas() const {
    std::vector<std::string> lines;
    for (const Seen& seen : _seen) {
        const auto* label = dynamic_cast<const Label*>(seen.node);
        if (!label) continue;
        // The label's own text, not seen.text, which holds the English: a formula that only the
        // translation shows would be missed there.
        const std::string& shown = label->text();
        const bool formula = shown.find("$(") != std::string::npos || shown.find("$\uff08") != std::string::npos;
        if (formula && !_origins->cameFromOutside(shown))
            lines.push_back(fmt::format("\"{}\" in {} shows a formula", shown, seen.node->path()));
    }
    return lines;
}

namespace {

// The longest of the words that begin before `start` and end after it, or nothing.
std::optional<std::string_view> wordAcross(std::string_view text, std::size_t start, const WordList& words) {
    std::optional<std::string_view> longest;
    std::size_t from = start;
    // Here back is how many characters the word has before the break, and length starts at back +
    // 1 so that at least one follows it. For ABCD broken after B, the tries are BC and BCD, then
    // ABC and ABCD, as far as kLongest allows. Sizes are compared in bytes, and on a tie the word
    // that begins nearest the break stays.
    for (std::size_t back = 1; back < WordList::kLongest && from > 0; ++back) {
        from = utf8::previous(text, from);
        for (std::size_t length = back + 1; length <= WordList::kLongest; ++length) {
            const std::string_view word = utf8::prefix(text.substr(from), length);
            // A prefix shorter than asked means that the text has ended, so greater lengths would
            // only repeat it.
            if (utf8::length(word) < length) break;
            if (words.contains(word) && (!longest || word.size() > longest->size())) longest = word;
        }
    }
    return longest;
}

}  // namespace

std::vector<std::string> Sight::brokenWords(const WordList& words) const {
    std::vector<std::string> lines;
    if (words.empty()) return lines;
    for (const Seen& seen : _seen) {
        const auto* label = dynamic_cast<const Label*>(seen.node);
        if (!label || seen.node->path().starts_with("phone/")) continue;
        const std::string shown = label->text();
        // Words are measured at the size that the label is drawn with, so that their widths
        // compare with its box. The height test below sets the border at one and a half lines: for
        // size 20 and line height 1.2 that is 36.
        const TextStyle drawn{.size = label->drawnFontSize(), .bold = label->style().bold};
        // Only a text of two lines or more is laid out again.
        if (label->textSize().height < 1.5F * drawn.size * label->style().lineHeight || ideographRuns(shown).empty())
            continue;
        for (const std::size_t start : label->lineStarts()) {
            // A line that begins the text or follows a written line break was not wrapped, so no
            // word is cut there.
            if (start == 0 || start >= shown.size() || shown[start - 1] == '\n') continue;
            const auto word = wordAcross(shown, start, words);
            if (!word || measureText({.runs = {{std::string(*word)}}, .style = drawn}).width > label->size().width)
                continue;
            // The bytes of the word before the break. wordAcross() returns only words that begin
            // before it and end after it, so neither half is empty.
            const std::size_t before = start - std::size_t(word->data() - shown.data());
            lines.push_back(fmt::format("\"{}\" in {} breaks \"{}\" at a line's end: \"{}|{}\"", shown,
                                        seen.node->path(), *word, word->substr(0, before), word->substr(before)));
        }
    }
    return lines;
}

std::string Sight::tree() const {
    std::string lines;
    for (const auto& [node, area, text, strays] : _seen) {
        if (node->name().empty() && text.empty()) continue;
        int depth = 0;
        // Only named ancestors count, so unnamed containers add no indent. An ancestor counts even
        // when it has no line of its own, as when a panel covers it.
        for (const Node* at = node->parent(); at; at = at->parent()) depth += !at->name().empty();
        lines += fmt::format("{:{}}{}", "", 2 * depth, node->name().empty() ? "-" : node->name());
        if (node->tag() != kNoTag) lines += fmt::format(" @{}", node->tag());
        if (!text.empty()) lines += fmt::format(" {:?}", text);
        // The centre of the part in view, which for a half-scrolled row is not the centre of the
        // node.
        lines += fmt::format("  ({:.0f} {:.0f})\n", area.centre().x, area.centre().y);
    }
    return lines;
}

}  // namespace qelt::drive
