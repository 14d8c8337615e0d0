#include "tools/driver/sight.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "state/split.h"
#include "tools/driver/origins.h"

namespace qelt::drive {
namespace {

bool isSolid(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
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

}  // namespace

Sight::Sight(Origins& origins) {
    const Size screen = director().screenSize();
    collect(director().scene(), {0, 0, screen.width, screen.height}, origins);
}

void Sight::collect(Node& node, Rect clip, Origins& origins) {
    if (!node.isVisible()) return;
    const Rect bounds = node.screenBounds();
    const Rect area = overlap(bounds, clip);
    if (bounds.intersects(clip)) add(node, area, origins);
    if (node.clipsChildren() && !bounds.intersects(clip)) return;
    for (const auto& child : node.children()) collect(*child, node.clipsChildren() ? area : clip, origins);
}

void Sight::add(Node& node, Rect area, Origins& origins) {
    if (isSolid(node)) {
        std::erase_if(_seen, [&](const Seen& seen) { return encloses(area, seen.area) && !node.isInside(*seen.node); });
    }
    Origins::Reading reading;
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        reading = origins.read(*label);
    } else if (const auto* box = dynamic_cast<EditBox*>(&node)) {
        reading.english = origins.read(box->text()).english;
    }
    _seen.push_back({&node, area, std::move(reading.english), std::move(reading.strays)});
}

std::vector<Seen> Sight::withText(std::string_view text) const {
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
        lines.push_back(fmt::format("\"{}\" in {} holds \"{}\", which is not in the text table",
                                    static_cast<const Widget&>(*seen.node).text(), seen.node->path(),
                                    fmt::join(seen.strays, "\", \"")));
    }
    return lines;
}

std::string Sight::tree() const {
    std::string lines;
    for (const auto& [node, area, text, strays] : _seen) {
        if (node->name().empty() && text.empty()) continue;
        int depth = 0;
        for (const Node* at = node->parent(); at; at = at->parent()) depth += !at->name().empty();
        lines += fmt::format("{:{}}{}", "", 2 * depth, node->name().empty() ? "-" : node->name());
        if (node->tag() != kNoTag) lines += fmt::format(" @{}", node->tag());
        if (!text.empty()) lines += fmt::format(" {:?}", text);
        lines += fmt::format("  ({:.0f} {:.0f})\n", area.centre().x, area.centre().y);
    }
    return lines;
}

}  // namespace qelt::drive
