/*
 * Turns the JSON of a layout into a tree of `WidgetPlan`s with its components and styles worked
 * in. A name leads to a file and the file to a document, which `Expander` walks: params are filled
 * in first, then each widget's styles are merged, and a component is expanded by the same steps
 * one level deeper. The plans of layout files and the documents of components and styles are kept
 * until the program ends, guarded by the one mutex of `keptPlans`.
 */
#include "engine/ui/layout_files.h"

#include <map>
#include <mutex>
#include <sstream>

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/ui/layout.h"

namespace qelt {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFolder = "layouts";
constexpr std::string_view kKitGroup = "kit";
constexpr std::string_view kStyles = "kit/styles";
// The layout itself is at depth 0, and each component within a component adds one. Depth 16 still
// passes and 17 throws, which is what ends a component that contains itself.
constexpr int kDeepestComponent = 16;

std::optional<Path> findInGroup(std::string_view groupAndName) {
    return files().find(fmt::format("{}/{}.json", kFolder, groupAndName));
}

// "group/name" goes straight to that group. For anything else only the stem counts:
// "images/ui/shop.ExportJson" looks for "shop.json" in each group, under the home folder before
// the bundled one. The kit is left out of that search, so its files are found only as "kit/name".
std::optional<Path> findLayout(std::string_view name) {
    const Path asked(name);
    if (asked.has_parent_path() && !asked.has_extension()) return findInGroup(name);

    const Path file = asked.stem().string() + ".json";
    for (const Path& root : {files().home(), files().bundled()}) {
        if (root.empty()) continue;
        std::error_code missing;
        // With an error code, a missing folder gives an iterator already at its end rather than an
        // exception, and the search goes on with the next root.
        for (const auto& group : std::filesystem::directory_iterator(root / kFolder, missing)) {
            if (group.path().filename() != kKitGroup && exists(group.path() / file, missing))
                return group.path() / file;
        }
    }
    return std::nullopt;
}

// Keeps the group and the file: "layouts/shop/main.json" becomes "shop/main.json".
std::string shortName(const Path& file) {
    return (file.parent_path().filename() / file.filename()).string();
}

Json parse(std::string_view text, std::string_view file) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        throw Error("{}: {}", file, error.what());
    }
}

Json readDocument(const Path& file) {
    const auto text = readFile(file);
    if (!text) throw Error("cannot read the layout {}", file.string());
    return parse(*text, shortName(file));
}

// The plans and documents kept, which a thread that parses layouts ahead fills too.
std::mutex& keptPlans() {
    static std::mutex kept;
    return kept;
}

// Components and styles, which many layouts read again.
const Json& document(const Path& file) {
    static std::map<Path, Json> documents;
    if (const auto known = documents.find(file); known != documents.end()) return known->second;
    // The right side is evaluated first, so a file that fails to parse leaves no empty entry
    // behind. The reference returned stays valid as the map grows, because nothing is erased from
    // it. Callers must hold `keptPlans`.
    return documents[file] = readDocument(file);
}

// Replaces a text only as a whole, and the param keeps its kind: with "cost" as 5, "$cost" becomes
// the number 5, while "costs $cost" stays. A name that isn't a param stays too. What was put in is
// not searched again.
void substitute(Json& value, const Json& params) {
    if (value.is_structured()) {
        for (Json& inner : value) substitute(inner, params);
    } else if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
        if (const auto given = params.find(value.get<std::string>().substr(1)); given != params.end()) value = *given;
    }
}

// Removing the key matters as much as its value: what is left in the object at the end becomes the
// widget's own keys.
Json take(Json& object, const char* key, Json otherwise) {
    if (const auto found = object.find(key); found != object.end()) {
        otherwise = std::move(*found);
        object.erase(found);
    }
    return otherwise;
}

// The first slot, depth first, with the plan itself before its children.
WidgetPlan* findSlot(WidgetPlan& plan) {
    if (plan.slot) return &plan;
    for (WidgetPlan& child : plan.children) {
        if (WidgetPlan* slot = findSlot(child)) return slot;
    }
    return nullptr;
}

// The components and styles that one layout's expansion looks up, each found once: a layout asks for the shared
// styles at every widget that names one.
class GroupFiles {
public:
    std::optional<Path> find(std::string_view groupAndName) {
        const auto known = _found.find(groupAndName);
        if (known != _found.end()) return known->second;
        // A file that wasn't found is remembered as well, so it isn't looked for again during this
        // expansion.
        return _found.emplace(groupAndName, findInGroup(groupAndName)).first->second;
    }

private:
    std::map<std::string, std::optional<Path>, std::less<>> _found;
};

// Expands one file.
class Expander {
public:
    // The keys of `given` that the file declares as params are taken out of it.
    static WidgetPlan expandFile(Json root, const std::string& place, Json& given, int depth, GroupFiles& files) {
        if (!root.is_object()) throw Error("{}: a layout is an object", place);
        if (depth > kDeepestComponent) throw Error("{}: a component uses itself", place);
        Json params = take(root, "params", Json::object());
        // A param takes the user's value if there is one, else the default from the file. Values
        // are filled in before the styles are taken out, so the file's own styles may use params
        // too.
        for (auto& [name, value] : params.items()) value = take(given, name.c_str(), value);
        substitute(root, params);
        Json styles = take(root, "styles", Json::object());
        return Expander(std::move(styles), depth, files).expand(std::move(root), place);
    }

private:
    Expander(Json styles, int depth, GroupFiles& files) : _styles(std::move(styles)), _depth(depth), _files(files) {}

    WidgetPlan expand(Json object, const std::string& above) const {
        const std::string type = typeOf(object, above);
        const auto name = take(object, type.c_str(), {}).get<std::string>();
        const std::string place = fmt::format("{} > {}", above, name.empty() ? type : name);
        const Json children = take(object, "children", Json::array());
        if (!children.is_array()) throw Error("{}: \"children\" must be a list", place);
        const bool slot = take(object, "slot", false) == true;
        // Comes before `component`, so a style can supply a component's params. "children" and
        // "slot" are gone from the object by now and can't come from a style.
        applyStyles(object, place);

        WidgetPlan plan = isWidgetType(type) ? WidgetPlan{type} : component(type, object, place);
        // The user's name, even an empty one, replaces that of the component's root, and the
        // user's remaining keys win over the root's.
        plan.name = name;
        plan.place = place;
        plan.keys.update(object);
        WidgetPlan* inner = findSlot(plan);
        // Children go into the component's slot, or to its root if it has none, after the children
        // already there. A plain widget has no slot at this point and holds them itself.
        WidgetPlan& holder = inner ? *inner : plan;
        // A component's slot is used up, unless its user offers it again.
        holder.slot = slot;
        for (const Json& child : children) holder.children.push_back(expand(child, place));
        return plan;
    }

    static std::string typeOf(const Json& object, const std::string& above) {
        std::vector<std::string> types;
        if (object.is_object()) {
            for (const auto& [key, value] : object.items()) {
                // Only a key with a text as its value counts. So {"button": "ok", "label": "Play"}
                // has two types and is refused: a property named like a type can't hold a text.
                if (value.is_string() && (isWidgetType(key) || key.find('/') != key.npos)) types.push_back(key);
            }
        }
        if (types.size() != 1)
            throw Error("{}: a widget needs exactly one \"type\": \"name\", in {:.80}", above, object.dump());
        return types.front();
    }

    WidgetPlan component(const std::string& name, Json& given, const std::string& place) const {
        const auto file = _files.find(name);
        if (!file) throw Error("{}: there is no component \"{}\"", place, name);
        // The kept document is copied into the call, so filling in params leaves it as it was for
        // the next user. The component gets its own styles, not those of the layout around it.
        return expandFile(document(*file), fmt::format("{} > {}", place, shortName(*file)), given, _depth + 1, _files);
    }

    // Later styles win over earlier ones, and the widget's own keys over all.
    void applyStyles(Json& object, const std::string& place) const {
        const Json names = take(object, "style", "");
        if (!names.is_string()) throw Error("{}: \"style\" must be a text", place);
        Json merged = Json::object();
        std::istringstream words(names.get<std::string>());
        // With "style": "big red", where big has size 20 and red has size 30, the result is 30, or
        // 24 if the widget says 24 itself. A nested object is replaced whole, not merged.
        for (std::string name; words >> name;) merged.update(style(name, place));
        merged.update(object);
        object = std::move(merged);
    }

    const Json& style(const std::string& name, const std::string& place) const {
        const Json* styles = &_styles;
        // The file's own style hides a shared one of the same name. Shared styles come straight
        // from their document, so no params are filled in there.
        if (!styles->contains(name)) {
            if (const auto shared = _files.find(kStyles)) styles = &document(*shared);
        }
        if (!styles->contains(name) || !styles->at(name).is_object()) {
            throw Error("{}: there is no style \"{}\"", place, name);
        }
        return styles->at(name);
    }

    Json _styles;
    int _depth;
    GroupFiles& _files;
};

WidgetPlan planOf(Json root, const std::string& file) {
    // Nobody uses a layout as a component, so its params all get their defaults.
    Json nothing = Json::object();
    GroupFiles files;
    return Expander::expandFile(std::move(root), file, nothing, 0, files);
}

}  // namespace

const WidgetPlan& planOfLayout(std::string_view name) {
    static std::map<Path, WidgetPlan> plans;
    // Held through the whole expansion, because that reads and fills `document` too. The mutex
    // isn't recursive, so nothing called from here may ask for a plan again.
    const std::lock_guard lock(keptPlans());
    const auto file = findLayout(name);
    if (!file) throw Error("there is no layout \"{}\"", name);
    if (const auto known = plans.find(*file); known != plans.end()) return known->second;
    // The plan is kept, so the layout's own document needn't be.
    return plans[*file] = planOf(readDocument(*file), shortName(*file));
}

WidgetPlan planOfText(std::string_view json) {
    // The plan of a text isn't kept, but its components go through the shared documents, hence the
    // lock.
    const std::lock_guard lock(keptPlans());
    return planOf(parse(json, "layout"), "layout");
}

bool hasLayout(std::string_view name) {
    return findLayout(name).has_value();
}

// An error comes out here, on the calling thread. As no plan was kept, a later load tries the file
// again.
void preloadLayout(std::string_view name) {
    planOfLayout(name);
}

}  // namespace qelt
