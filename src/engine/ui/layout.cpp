/*
 * Builds widget trees from plans. `loadLayout` and `buildLayout` let `makeWidget` create the root,
 * while `loadLayoutInto` takes the caller's; from there `LayoutBuilder` goes down the plan,
 * configures each widget from its keys and then fills and adds its children. A single pass of the
 * arranger at the root ends the build. The registered classes and the two translators are state
 * shared by the whole program.
 */
#include "engine/ui/layout.h"

#include "engine/scene/director.h"
#include "engine/ui/arranger.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/progress.h"
#include "engine/ui/table_view.h"

namespace qelt {
namespace {

template <class T>
Ref<Widget> make() {
    return makeNode<T>();
}

// The word picks the class and, for some, a direction: "row" and "column" both make a plain Widget
// and differ only in `direction`.
struct WidgetType {
    std::string_view word;
    Ref<Widget> (*make)();
    std::optional<Direction> direction;  // absent: the class's own
};

// `isWidgetType` searches this table too, so a word added here is at once a key that the expander
// takes for a widget's type. "check" and "tab" make the same class, which can still tell them
// apart by `LayoutProperties::type`.
constexpr WidgetType kTypes[] = {
    {"panel", make<Widget>},
    {"space", make<Widget>},
    {"row", make<Widget>, Direction::Row},
    {"column", make<Widget>, Direction::Column},
    {"grid", make<Widget>, Direction::Grid},
    {"label", make<Label>},
    {"rich", make<RichText>},
    {"image", make<Image>},
    {"glyphs", make<GlyphLabel>},
    {"button", make<Button>},
    {"check", make<CheckBox>},
    {"tab", make<CheckBox>},
    {"bar", make<ProgressBar>},
    {"slider", make<Slider>},
    {"radial", make<RadialProgress>},
    {"edit", make<EditBox>},
    {"scroll", make<ScrollView>, Direction::Column},
    {"list", make<ListView>, Direction::Column},
    {"pages", make<PageView>, Direction::Row},
    {"table", make<TableView>},
};

const WidgetType* findType(std::string_view word) {
    for (const WidgetType& type : kTypes) {
        if (type.word == word) return &type;
    }
    return nullptr;
}

// Made at the first call, so a class can be registered even while other globals are still being
// set up.
auto& classes() {
    static std::map<std::string, std::function<Ref<Widget>()>> registered;
    return registered;
}

Translator& currentTranslator() {
    static Translator translator;
    return translator;
}

Translator& currentTitleTranslator() {
    static Translator translator;
    return translator;
}

// A class of null is none, so that a component can leave the class of one of its widgets to whoever uses it.
bool hasClass(const WidgetPlan& plan) {
    const auto name = plan.keys.find("class");
    return name != plan.keys.end() && !name->is_null();
}

Ref<Widget> makeWidget(const WidgetPlan& plan) {
    const auto name = plan.keys.find("class");
    // `findType` can't give null here, since the expander makes plans only for words of the table.
    // With a class, the type no longer picks the widget but still gives its direction in
    // `readFlow`.
    if (!hasClass(plan)) return findType(plan.type)->make();
    const auto found = name->is_string() ? classes().find(name->get<std::string>()) : classes().end();
    if (found == classes().end()) throw Error("{}: no widget class {} is registered", plan.place, name->dump());
    return found->second();
}

// What code reaches by a tag or a class, or clones, keeps its children to itself.
bool isMereGroup(const WidgetPlan& plan) {
    return !plan.keys.contains("tag") && !hasClass(plan) && !plan.keys.contains("template");
}

Flow readFlow(const LayoutProperties& properties, Flow flow) {
    // The direction has three sources, the weakest first: what the class set up, the type's word,
    // the key "flow". A "row" with "flow": "grid" ends as a grid.
    flow.direction = findType(properties.type())->direction.value_or(flow.direction);
    flow.direction = properties.choice<Direction>("flow", {"free", "row", "column", "grid"}).value_or(flow.direction);
    flow.padding = properties.insets("pad").value_or(flow.padding);
    // The keys below mean nothing to a free widget and stay unread, so `configure` refuses them
    // unless the widget reads them itself.
    if (flow.direction == Direction::Free) return flow;

    const std::initializer_list<std::string_view> aligns = {"start", "centre", "end", "stretch", "spread"};
    flow.gap = properties.number("gap").value_or(flow.gap);
    flow.align = properties.choice<Align>("align", aligns).value_or(flow.align);
    flow.justify = properties.choice<Align>("justify", aligns).value_or(flow.justify);
    // Other absent keys keep what the class had; an absent "columns" gives 1.
    flow.columns = int(properties.number("columns").value_or(1));
    if (const auto lines = properties.number("lineGap")) flow.lineGap = *lines;
    return flow;
}

}  // namespace

// Nothing is laid out while a widget is being built; its parent does that once, when all are there.
class LayoutBuilder {
public:
    static void buildRoot(Widget& root, const WidgetPlan& plan) {
        root._laid.room = findDirector() ? director().screenSize() : Size{};
        if (root.name().empty()) root.setName(plan.name);
        fill(root, plan);
        Arranger::update(root, Arranger::Change::Placement);
    }

private:
    static void fill(Widget& widget, const WidgetPlan& plan) {
        {
            widget._building.value = true;
            // Takes the mark off at the end of the block, also when a child further down throws.
            const Subscription built([&widget] { widget._building.value = false; });
            configure(widget, plan);
            for (const WidgetPlan& inner : plan.children) {
                const Ref<Widget> child = makeWidget(inner);
                child->setName(inner.name);
                child->setGrouping(inner.name.empty() && isMereGroup(inner));
                // Depth first: the child has all its own children, and its `ready` has run, before
                // its parent gets it.
                fill(*child, inner);
                widget.addChild(child);
            }
        }
        // Stands after the block, so that `_building` is false again by the time the widget hears
        // that it is complete.
        widget.ready();
    }

    static void configure(Widget& widget, const WidgetPlan& plan) {
        // "class" counts as read from the start, because `makeWidget` looks it up without these
        // properties. So a class at the root of a file given to `loadLayoutInto` is passed over
        // without an error.
        LayoutProperties::Source source{plan, {"class"}};
        const LayoutProperties properties(source);
        try {
            widget.setFlow(readFlow(properties, widget.flow()));
            widget.configure(properties);
        } catch (const Error& error) {
            throw Error("{}: {}", plan.place, error.what());
        }
        // What neither `readFlow` nor the widget's own `configure` asked for is an error, so a
        // misspelt key shows up at once. The check stands outside the `try` because its message
        // names the place already.
        for (const auto& [key, value] : plan.keys.items()) {
            if (!source.read.contains(key)) throw Error("{}: a {} has no key \"{}\"", plan.place, plan.type, key);
        }
    }
};

namespace {

Ref<Widget> build(const WidgetPlan& plan) {
    Ref<Widget> root = makeWidget(plan);
    LayoutBuilder::buildRoot(*root, plan);
    return root;
}

}  // namespace

bool isWidgetType(std::string_view word) {
    return findType(word) != nullptr;
}

Ref<Widget> loadLayout(std::string_view name) {
    return build(planOfLayout(name));
}

void loadLayoutInto(Widget& root, std::string_view name) {
    LayoutBuilder::buildRoot(root, planOfLayout(name));
}

Ref<Widget> buildLayout(std::string_view json) {
    return build(planOfText(json));
}

// The subscription puts back the translator that was current when it began, so nested ones have to
// end in the reverse order of their start.
Subscription useTranslator(Translator translator) {
    return Subscription(
        [previous = std::exchange(currentTranslator(), std::move(translator))] { currentTranslator() = previous; });
}

// An empty source comes back as it is, and the translator isn't called for it.
std::string translate(const std::string& source) {
    return currentTranslator() && !source.empty() ? currentTranslator()(source) : source;
}

Subscription useTitleTranslator(Translator translator) {
    return Subscription([previous = std::exchange(currentTitleTranslator(), std::move(translator))] {
        currentTitleTranslator() = previous;
    });
}

std::string translateTitle(const std::string& source) {
    return currentTitleTranslator() && !source.empty() ? currentTitleTranslator()(source) : translate(source);
}

// A name registered a second time gets the new function; it counts for widgets made from then on.
void registerWidgetClass(std::string name, std::function<Ref<Widget>()> make) {
    classes()[std::move(name)] = std::move(make);
}

}  // namespace qelt
