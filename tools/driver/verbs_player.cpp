// What a player does and sees.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/gfx/hole_node.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "state/fixed_lists.h"
#include "state/qz.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

constexpr int kDragMoves = 12;
constexpr Millis kRestBeforeLifting = 250;  // so that a drag is no fling
constexpr Millis kLongestEffect = 600;

// A quoted text or a widget path, narrowed by `near TARGET` or `nth N`.
class Target {
public:
    explicit Target(Step& step) : _what(step.word()) {
        if (step.accept("near")) _near = step.word();
        if (step.accept("nth")) _nth = std::size_t(step.number());
    }

    // The best match is the last.
    std::vector<Seen> matches(const Sight& sight) const {
        std::vector<Seen> found = lookFor(_what, sight);
        if (_nth > 0) return _nth <= found.size() ? std::vector{found[_nth - 1]} : std::vector<Seen>();
        if (!_near || found.empty()) return found;
        const std::vector<Seen> marks = lookFor(*_near, sight);
        if (marks.empty()) return {};
        return {*std::min_element(found.begin(), found.end(), [&](const Seen& a, const Seen& b) {
            return distance(a, marks.back()) < distance(b, marks.back());
        })};
    }

private:
    static std::vector<Seen> lookFor(const Word& word, const Sight& sight) {
        return word.quoted ? sight.withText(word.text) : sight.atPath(word.text);
    }

    // Things in one row belong together more than things in one column.
    static float distance(const Seen& a, const Seen& b) {
        const Vec2 apart = a.area.centre() - b.area.centre();
        return Vec2{apart.x / 4, apart.y}.length();
    }

    Word _what;
    std::optional<Word> _near;
    std::size_t _nth = 0;
};

// What takes the touch in place of `seen`; null when it is reached.
const Node* coverOf(const Seen& seen) {
    const Node* front = director().touches().frontAt(seen.area.centre());
    const bool related = !front || front == seen.node || seen.node->isInside(*front) || front->isInside(*seen.node);
    return related ? nullptr : front;
}

// Of several that can be reached, one on a button comes before a title with the same text.
std::optional<Vec2> reachablePoint(const std::vector<Seen>& found, std::string& why) {
    why = "it is not on the screen";
    std::optional<Vec2> best;
    float smallest = 0;
    for (const Seen& seen : found) {
        if (const Node* cover = coverOf(seen)) {
            why = "it is covered by " + cover->path();
            continue;
        }
        const Node* taker = director().touches().frontAt(seen.area.centre());
        const Size size = taker ? taker->size() : director().screenSize();
        if (!best || size.width * size.height <= smallest) {
            best = seen.area.centre();
            smallest = size.width * size.height;
        }
    }
    return best;
}

Vec2 point(Step& step) {
    return {step.decimal(), step.decimal()};
}

void input(Rig& rig, const InputEvent& event) {
    rig.act([&event] { director().handle(event); });
}

void drag(Rig& rig, Vec2 from, Vec2 to, Millis rest) {
    input(rig, input::FingerDown{from});
    for (int i = 1; i <= kDragMoves; ++i) {
        input(rig, input::FingerMove{lerp(from, to, float(i) / kDragMoves)});
        rig.frame();
    }
    rig.wait(rest);
    input(rig, input::FingerUp{to});
    rig.frame();
}

void dragStep(Rig& rig, Step& step, Millis rest) {
    const Vec2 from = aimAt(rig, step);
    const Vec2 to = step.accept("by") ? from + point(step) : aimAt(rig, step);
    drag(rig, from, to, rest);
}

void hold(Rig& rig, Vec2 at, Millis span) {
    input(rig, input::FingerDown{at});
    rig.wait(span);
    input(rig, input::FingerUp{at});
    rig.frame();
}

void send(Rig& rig, const InputEvent& event) {
    rig.client();
    input(rig, event);
    rig.frame();
}

void type(Rig& rig, const std::string& text) {
    rig.origins().cameIn(text);
    if (!rig.waitUntil([] { return director().hasTextFocus(); })) throw Error("no edit box has the keyboard");
    send(rig, input::KeyPress{Key::SelectAll});
    send(rig, input::KeyPress{Key::Backspace});
    send(rig, input::Text{text});
}

// `see TARGET [is "text" | shows "text"] [times N] [within TIME]`: `is` names the text in English; `shows` as the
// label writes it in another language, for a form that only that language has, such as the Chinese colon. A journey
// plays in every language, so in English a `shows` asks only that the target is there.
void see(Rig& rig, Step& step, bool wanted) {
    const Target target(step);
    const bool inEnglish = step.accept("is"), asShown = !inEnglish && step.accept("shows");
    const auto shown = asShown ? std::optional(step.text()) : std::nullopt;
    const auto text = inEnglish ? std::optional(step.text()) : qz.lang == kEnglish ? std::nullopt : shown;
    const auto times = step.accept("times") ? std::optional(step.number()) : std::nullopt;
    const Millis longest = step.accept("within") ? step.duration() : Rig::kPatience;
    std::vector<std::string> texts;
    const auto holds = [&] {
        texts.clear();
        for (const Seen& seen : target.matches(rig.look())) {
            const auto* label = asShown ? dynamic_cast<const Label*>(seen.node) : nullptr;
            texts.push_back(label ? label->text() : seen.text);
        }
        const auto count = text ? std::count(texts.begin(), texts.end(), *text) : std::ssize(texts);
        return (times ? count == *times : count > 0) == wanted;
    };
    if (rig.waitUntil(holds, longest)) return;
    if (texts.empty()) throw Error("it is not on the screen");
    throw Error("the screen has {} of them: \"{}\"", texts.size(), fmt::join(texts, "\", \""));
}

// `apart TARGET TARGET...`: once all of them are on the screen, the first lies over none of the others, as a passing
// tip must keep off what it would hide.
void apart(Rig& rig, Step& step) {
    const Target first(step);
    std::vector<Target> others;
    while (!step.atEnd()) others.emplace_back(step);
    if (others.empty()) throw Error("apart wants at least two targets");
    const auto allShown = [&] {
        return !first.matches(rig.look()).empty() &&
               std::ranges::all_of(others, [&](const Target& other) { return !other.matches(rig.look()).empty(); });
    };
    if (!rig.waitUntil(allShown)) throw Error("they are not all on the screen");
    for (const Seen& mine : first.matches(rig.look())) {
        for (const Target& other : others) {
            for (const Seen& seen : other.matches(rig.look())) {
                if (mine.area.intersects(seen.area))
                    throw Error("it ({} {} {} {}) lies over {} ({} {} {} {})", mine.area.x, mine.area.y,
                                mine.area.width, mine.area.height, seen.text.empty() ? "the other" : seen.text,
                                seen.area.x, seen.area.y, seen.area.width, seen.area.height);
            }
        }
    }
}

// The first stands wholly to the left of the second: one order for a pair of buttons everywhere.
void leftOf(Rig& rig, Step& step) {
    const Target first(step), second(step);
    std::string why = "they are not both on the screen";
    const auto inOrder = [&] {
        const std::vector<Seen> left = first.matches(rig.look()), right = second.matches(rig.look());
        if (left.empty() || right.empty()) return false;
        const Rect a = left.back().area, b = right.back().area;
        if (a.right() <= b.x) return true;
        why = fmt::format("it runs from {} to {}, and the other starts at {}", a.x, a.right(), b.x);
        return false;
    };
    if (!rig.waitUntil(inOrder)) throw Error("{}", why);
}

// Where a label's text is drawn across its box, by its alignment; any other widget's whole box.
std::pair<float, float> drawnAcross(const Seen& seen) {
    const auto* label = dynamic_cast<const Label*>(seen.node);
    if (!label) return {seen.area.x, seen.area.right()};
    const Rect box = label->screenBounds();
    const Insets& pad = label->flow().padding;
    const float room = box.width - pad.left - pad.right, text = std::min(label->textSize().width, room);
    const float start = label->style().align == TextAlign::Left    ? 0
                        : label->style().align == TextAlign::Right ? room - text
                                                                   : (room - text) / 2;
    return {box.x + pad.left + start, box.x + pad.left + start + text};
}

// `centred TARGET`: once it is on the screen, what it shows stands in the middle of the screen across, within a point:
// a label's text as drawn, any other widget's box.
void centred(Rig& rig, Step& step) {
    const Target target(step);
    const float middle = director().screenSize().width / 2;
    std::string why = "it is not on the screen";
    const auto stands = [&] {
        const std::vector<Seen> found = target.matches(rig.look());
        if (found.empty()) return false;
        const auto [left, right] = drawnAcross(found.back());
        if (right - left > 0 && std::abs((left + right) / 2 - middle) <= 1) return true;
        why = fmt::format("it runs from {} to {}, so its middle is {} off the screen's", left, right,
                          (left + right) / 2 - middle);
        return false;
    };
    if (!rig.waitUntil(stands)) throw Error("{}", why);
}

// A label whose text its line limit cuts with an ellipsis: the whole text, wrapped at the label's width, would take
// more lines than it shows.
void whole(Rig& rig, Step& step) {
    const Target target(step);
    std::string why = "it is not on the screen";
    const auto shows = [&] {
        const std::vector<Seen> found = target.matches(rig.look());
        const auto* label = found.empty() ? nullptr : dynamic_cast<const Label*>(found.back().node);
        if (!label) return false;
        const Insets& padding = label->flow().padding;
        TextBlock block{.runs = {TextRun{.text = label->text()}},
                        .style = label->style(),
                        .wrapWidth = std::max(label->size().width - padding.left - padding.right, 1.0F)};
        block.style.size = label->drawnFontSize();
        const float needed = measureText(block).height;
        if (needed <= label->textSize().height + 0.5F) return true;
        why = fmt::format("\"{}\" is cut: it shows {:.0f} of the {:.0f} high that it needs at {:.0f} wide",
                          label->text(), label->textSize().height, needed, block.wrapWidth);
        return false;
    };
    if (!rig.waitUntil(shows)) throw Error("{}", why);
}

// `centred-in TARGET BOX`: once both are on the screen, what the first shows stands in the middle of the second's box,
// across and down, within two points: a caption left alone on a button that can carry a second line.
void centredIn(Rig& rig, Step& step) {
    const Target target(step), box(step);
    std::string why = "they are not both on the screen";
    const auto stands = [&] {
        const std::vector<Seen> inner = target.matches(rig.look()), outer = box.matches(rig.look());
        if (inner.empty() || outer.empty()) return false;
        const auto [left, right] = drawnAcross(inner.back());
        const Rect shown = inner.back().area, around = outer.back().area;
        const float across = (left + right) / 2 - around.centre().x;
        const float down = shown.centre().y - around.centre().y;
        if (right - left > 0 && std::abs(across) <= 2 && std::abs(down) <= 2) return true;
        why = fmt::format("its middle is {} across and {} down off the box's", across, down);
        return false;
    };
    if (!rig.waitUntil(stands)) throw Error("{}", why);
}

// WCAG's relative luminance, and the ratio of two.
double luminance(Color color) {
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double contrast(Color a, Color b) {
    const double one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

Color mixed(Color a, Color b) {
    const auto half = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((int(x) + int(y)) / 2); };
    return {half(a.r, b.r), half(a.g, b.g), half(a.b, b.b), 255};
}

// What a label's text is drawn in.
Color inkOf(const Label& label) {
    const Color own = label.color();
    return own != Color{} ? own : label.isBright() ? label.inheritedTextColor() : palette::kMuted;
}

void expectColour(Rig& rig, Step& step) {
    const Target target(step);
    const std::string wanted = step.word().text;
    const std::optional<Color> colour = findColor(wanted);
    if (!colour) throw Error("\"{}\" is no colour", wanted);
    std::string why = "it is not on the screen";
    const auto drawn = [&] {
        const std::vector<Seen> found = target.matches(rig.look());
        const auto* label = found.empty() ? nullptr : dynamic_cast<const Label*>(found.back().node);
        if (!label) return false;
        const Color ink = inkOf(*label);
        why = fmt::format("its text is drawn in #{:02x}{:02x}{:02x}", ink.r, ink.g, ink.b);
        return ink.r == colour->r && ink.g == colour->g && ink.b == colour->b;
    };
    if (!rig.waitUntil(drawn)) throw Error("{}", why);
}

// Drawn through the grey look, its own or an ancestor's, as a control that the screen has switched off is.
void expectGrey(Rig& rig, Step& step, bool wanted) {
    const Target target(step);
    const auto holds = [&] {
        const std::vector<Seen> found = target.matches(rig.look());
        if (found.empty()) return false;
        bool grey = false;
        for (const Node* node = found.back().node; node && !grey; node = node->parent()) {
            const auto* widget = dynamic_cast<const Widget*>(node);
            grey = widget && widget->isGrey();
        }
        return grey == wanted;
    };
    if (!rig.waitUntil(holds)) throw Error("{}", wanted ? "it is not drawn grey" : "it is drawn grey");
}

Color dimmed(Color color, double light) {
    const auto channel = [light](std::uint8_t value) { return std::uint8_t(std::lround(value * light)); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// What the tutorial's dims leave of the light at a point: each outside its hole darkens it by its cover's opacity.
double lightAt(Vec2 point) {
    double light = 1;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (const auto* dim = dynamic_cast<const HoleNode*>(&node)) {
            const Vec2 from = dim->toScreen(dim->hole().origin());
            const Rect hole{from.x, from.y, dim->hole().width, dim->hole().height};
            if (hole.contains(point)) return;
            for (const Ref<Node>& cover : dim->children()) {
                if (cover->isVisible() && dynamic_cast<const ColorNode*>(cover.get()))
                    light *= 1 - cover->opacity() / 255.0;
            }
            return;
        }
        for (const Ref<Node>& child : node.children()) visit(*child);
    };
    visit(director().scene());
    return light;
}

// A label's text against the first solid skin behind it, both as a dim of the tutorial leaves them. The kit's green
// button with its light caption, at 2.5 to 1, is the palest pair that the look allows.
void readable(Rig& rig, Step& step) {
    constexpr double kLeast = 2.4;
    const Target target(step);
    std::string why = "it is not on the screen";
    const auto reads = [&] {
        const std::vector<Seen> found = target.matches(rig.look());
        const auto* label = found.empty() ? nullptr : dynamic_cast<const Label*>(found.back().node);
        if (!label) return false;
        const double light = lightAt(label->screenBounds().centre());
        const Color ink = dimmed(inkOf(*label), light);
        for (const Node* node = label; node; node = node->parent()) {
            const auto* widget = dynamic_cast<const Widget*>(node);
            if (!widget || widget->shownSkin().top.a == 0) continue;
            const Color behind = dimmed(mixed(widget->shownSkin().top, widget->shownSkin().bottom), light);
            const double ratio = contrast(ink, behind);
            if (ratio >= kLeast) return true;
            why = fmt::format("its text #{:02x}{:02x}{:02x} on #{:02x}{:02x}{:02x} of {} has a contrast of {:.2f}",
                              ink.r, ink.g, ink.b, behind.r, behind.g, behind.b, widget->name(), ratio);
            return false;
        }
        why = "nothing solid stands behind it";
        return false;
    };
    if (!rig.waitUntil(reads)) throw Error("{}", why);
}

void wheel(Rig& rig, float notches, Step& step) {
    rig.client();
    const Vec2 at = step.atEnd() ? director().screenSize().centre() : aimAt(rig, step);
    send(rig, input::Wheel{at, notches});
    rig.wait(kLongestEffect);
}

}  // namespace

Vec2 aimAt(Rig& rig, Step& step) {
    rig.client();
    if (step.peek().findNumber()) return point(step);
    const Target target(step);
    std::optional<Vec2> last;
    std::string why;
    const auto standsStill = [&] {
        const auto now = reachablePoint(target.matches(rig.look()), why);
        if (now) why = "it keeps moving";
        const auto before = std::exchange(last, now);
        return now && before && (*now - *before).length() < 3;
    };
    if (!rig.waitUntil(standsStill)) throw Error("{}", why);
    return *last;
}

void tapAt(Rig& rig, Vec2 point) {
    hold(rig, point, 1);
}

void addPlayerVerbs(Verbs& verbs) {
    verbs["tap"] = [](Journey& journey, Step& step) { tapAt(journey.rig(), aimAt(journey.rig(), step)); };
    verbs["mark"] = [](Journey& journey, Step& step) { journey.marked = aimAt(journey.rig(), step); };
    verbs["tap-mark"] = [](Journey& journey, Step&) {
        if (!journey.marked) throw Error("tap-mark: nothing is marked");
        tapAt(journey.rig(), *journey.marked);
    };
    verbs["hold"] = [](Journey& journey, Step& step) {
        const Vec2 at = aimAt(journey.rig(), step);
        hold(journey.rig(), at, step.duration());
    };
    verbs["drag"] = [](Journey& journey, Step& step) { dragStep(journey.rig(), step, kRestBeforeLifting); };
    verbs["fling"] = [](Journey& journey, Step& step) { dragStep(journey.rig(), step, 0); };
    verbs["wheel"] = [](Journey& journey, Step& step) { wheel(journey.rig(), step.decimal(), step); };
    verbs["zoom"] = [](Journey& journey, Step& step) {
        wheel(journey.rig(), std::log(step.decimal()) / std::log(kZoomPerNotch), step);
    };
    verbs["type"] = [](Journey& journey, Step& step) { type(journey.rig(), step.text()); };
    verbs["enter"] = [](Journey& journey, Step&) { send(journey.rig(), input::KeyPress{Key::Return}); };
    verbs["back"] = [](Journey& journey, Step&) {
        journey.rig().wait(kLongestEffect);
        send(journey.rig(), input::KeyPress{Key::Escape});
    };

    verbs["see"] = [](Journey& journey, Step& step) { see(journey.rig(), step, true); };
    verbs["not-see"] = [](Journey& journey, Step& step) { see(journey.rig(), step, false); };
    verbs["apart"] = [](Journey& journey, Step& step) { apart(journey.rig(), step); };
    verbs["centred"] = [](Journey& journey, Step& step) { centred(journey.rig(), step); };
    verbs["whole"] = [](Journey& journey, Step& step) { whole(journey.rig(), step); };
    verbs["centred-in"] = [](Journey& journey, Step& step) { centredIn(journey.rig(), step); };
    verbs["left-of"] = [](Journey& journey, Step& step) { leftOf(journey.rig(), step); };
    verbs["readable"] = [](Journey& journey, Step& step) { readable(journey.rig(), step); };
    verbs["colour"] = [](Journey& journey, Step& step) { expectColour(journey.rig(), step); };
    verbs["grey"] = [](Journey& journey, Step& step) { expectGrey(journey.rig(), step, true); };
    verbs["not-grey"] = [](Journey& journey, Step& step) { expectGrey(journey.rig(), step, false); };
    verbs["shot"] = [](Journey& journey, Step& step) {
        const std::string file = step.text();
        if (!step.accept("now")) journey.rig().wait(kLongestEffect);
        journey.shoot(file);
    };
    verbs["tree"] = [](Journey& journey, Step&) { fmt::print("{}", journey.rig().look().tree()); };
}

}  // namespace qelt::drive
