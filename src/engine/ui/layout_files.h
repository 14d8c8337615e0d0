// Finds layout files and expands their components and styles into plain descriptions of widgets. For the loader only.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/layout_properties.h"

namespace qelt {

struct WidgetPlan {
    std::string type;
    std::string name;
    std::string place;  // the file and the way to the widget in it, for messages
    nlohmann::json keys = nlohmann::json::object();
    std::vector<WidgetPlan> children;
    bool slot = false;
};

struct LayoutProperties::Source {
    const WidgetPlan& plan;
    std::set<std::string_view> read;  // views of the plan's own keys
};

bool isWidgetType(std::string_view word);

// Cached. Any thread may ask.
const WidgetPlan& planOfLayout(std::string_view name);
WidgetPlan planOfText(std::string_view json);

}  // namespace qelt
