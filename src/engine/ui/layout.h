// Widgets from layout files, which docs/layouts.md describes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/subscription.h"

namespace qelt {

class Widget;

// A layout is named "group/name" or "name", or by a path such as "images/ui/name.json" or "images/ui/name.ExportJson".
// Each file is parsed once. A missing or malformed one throws an error that names the file and the place.
Ref<Widget> loadLayout(std::string_view name);
// The file's root is `root` itself, whatever its class; it keeps a name that it already has.
void loadLayoutInto(Widget& root, std::string_view name);
// The same from JSON text.
Ref<Widget> buildLayout(std::string_view json);

bool hasLayout(std::string_view name);
// Parses it ahead of its use.
void preloadLayout(std::string_view name);

// Turns a layout's source texts into the player's language. Without one they are shown as they are.
using Translator = std::function<std::string(const std::string& source)>;
Subscription useTranslator(Translator translator);
std::string translate(const std::string& source);
// The same for a title, which a language may write otherwise than the same words elsewhere. Without a translator of
// its own, a title is translated as any text.
Subscription useTitleTranslator(Translator translator);
std::string translateTitle(const std::string& source);

// Lets a layout ask for a class of a higher layer with "class": `name`.
void registerWidgetClass(std::string name, std::function<Ref<Widget>()> make);

}  // namespace qelt
