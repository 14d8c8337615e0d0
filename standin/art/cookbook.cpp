/*
 * Reads a recipe file with its includes and turns its recipes into output files. The constructor
 * merges the parts and constants of every file read; make then unfolds the recipes through
 * forEachRecipe, and makeOne picks the maker by a recipe's first key, so the order of keys
 * matters. Variables form a chain from the constants through table rows and members to tiles or
 * glyphs, each level pointing at the one outside it. Files are noted in _sources as they are met,
 * during make as well, so the set is complete only after make.
 */
#include "standin/art/cookbook.h"

#include <glib.h>

#include <fstream>
#include <sstream>

#include "standin/art/painter.h"
#include "standin/art/rig.h"
#include "standin/art/sound.h"

namespace qelt::art {
namespace {

std::string contentOf(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read {}", path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

Json parseFile(const Path& file) {
    try {
        return Json::parse(contentOf(file), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw Error("{}: {}", file.filename().string(), error.what());
    }
}

// The game asks for a sound under another path on each platform.
void makeSound(const std::string& id, const Json& recipe, const Variables& variables, Output& output) {
    const std::string wav = "sounds/win32/" + id + ".wav";
    // The .wav stands for all three paths: once it exists, the links are taken as made too.
    if (output.has(wav)) return;
    output.write(wav, synthesise(recipe, variables));
    output.link("sounds/" + id + ".ogg", wav);
    output.link("sounds/ios/" + id + ".mp3", wav);
}

}  // namespace

Cookbook::Cookbook(const Path& file, Path config) : _file(file), _configFile(std::move(config)) {
    // Only this file's own "make" list is kept. Included files give their parts and constants, but
    // their recipes are dropped.
    _recipes = load(file).value("make", Json::array());
}

Json Cookbook::load(const Path& file) {
    // A file that is included twice, or that includes itself through others, yields an empty book
    // the second time, which ends the recursion.
    if (!_sources.insert(std::filesystem::weakly_canonical(file)).second) return Json::object();
    const Json book = parseFile(file);
    // Includes are loaded first, relative to the including file, so that this file's parts replace
    // theirs of the same name and its constants can build on theirs.
    for (const Json& included : book.value("include", Json::array()))
        load(file.parent_path() / included.get<std::string>());
    _parts.update(book.value("parts", Json::object()));
    const Json constants = book.value("let", Json::object());
    // Each constant is worked out against those set so far, so it can use an earlier one but not
    // one that first appears further down.
    for (const auto& [name, field] : constants.items()) _constants.set(name, _constants.value(field));
    return book;
}

void Cookbook::make(Output& output) {
    forEachRecipe(_recipes, _constants,
                  [&](const Json& recipe, const Variables& variables) { makeOne(recipe, variables, output); });
}

// Calls body once for each member of each row: a recipe with 3 rows and 4 members in each reaches
// it 12 times. A group does not reach body itself; its list is walked again with the member's
// variables as the outer ones.
void Cookbook::forEachRecipe(const Json& recipes, const Variables& outer,
                             const std::function<void(const Json&, const Variables&)>& body) {
    for (const Json& recipe : recipes) {
        if (!recipe.is_object() || recipe.empty()) throw Error("{} is not a recipe", recipe.dump());
        const bool isGroup = recipe.begin().key() == "group";
        const auto family = [&](const Variables& row) {
            forEachMember(recipe, row, [&](const Variables& member) {
                isGroup ? forEachRecipe(recipe.front(), member, body) : body(recipe, member);
            });
        };
        try {
            recipe.contains("rows") ? forEachRow(outer.text(recipe["rows"]), outer, family) : family(outer);
        } catch (const std::exception& error) {
            // Every level puts its own name in front, so a failure inside a group reads from the
            // outside in, as in group: "a.png": and then the cause.
            throw Error("{}: {}", isGroup ? "group" : recipe.front().dump(), error.what());
        }
    }
}

void Cookbook::forEachRow(const std::string& table, const Variables& outer,
                          const std::function<void(const Variables&)>& body) {
    // The insertion doubles as the mark that the config has been read, so it is parsed at the
    // first request for rows and kept for later ones.
    if (_sources.insert(_configFile).second) _config = parseFile(_configFile);
    if (!_config.contains(table)) throw Error("there is no config table {}", table);
    for (const Json& cells : _config[table]) {
        // The row lives only for this turn of the loop and points at outer, so body must not keep
        // a reference to it.
        Variables row(&outer);
        for (const auto& [column, cell] : cells.items()) row.set(column, cell);
        body(row);
    }
}

void Cookbook::makeOne(const Json& recipe, const Variables& variables, Output& output) {
    const std::string& kind = recipe.begin().key();
    // Tiles come before the name is worked out, because their name may use row and column, which
    // are set only for each tile.
    if (kind == "tiles") return makeTiles(recipe, variables, output);
    const std::string name = variables.text(recipe.front());
    // The first recipe to make a name wins and later ones are skipped. A skeleton is looked up by
    // its .json file.
    if (output.has(kind == "skeleton" ? name + ".json" : name)) return;
    if (kind == "picture") return makePicture(name, recipe, variables, output);
    if (kind == "sheet") return makeSheet(name, recipe, variables, output);
    if (kind == "font") return makeFont(name, recipe, variables, output);
    if (kind == "skeleton") return makeSkeleton(name, recipe, variables, _parts, output);
    if (kind == "sound") return makeSound(name, recipe, variables, output);
    if (kind == "copy") return copyFile(name, _file.parent_path() / variables.text(recipe.at("from")), output);
    throw Error("\"{}\" is nothing that can be made (a recipe's first key says what it makes)", kind);
}

void Cookbook::makePicture(const std::string& name, const Json& recipe, const Variables& variables, Output& output) {
    output.write(name, Painter(_parts).picture(recipe, variables));
}

void Cookbook::makeTiles(const Json& recipe, const Variables& variables, Output& output) {
    const Image whole = Painter(_parts).picture(recipe, variables);
    const auto tile = variables.numbers(recipe.at("tile"), 2);
    // A tile size below 1 would keep the loops below from ever advancing.
    const int width = std::max(int(tile[0]), 1), height = std::max(int(tile[1]), 1);
    // Tiles cover the whole picture, and the last ones may reach past its edge: a width of 250
    // with tiles of 100 gives columns 0, 1 and 2.
    for (int row = 0; row * height < whole.height(); ++row) {
        for (int column = 0; column * width < whole.width(); ++column) {
            Variables place(&variables);
            place.set("row", row);
            place.set("column", column);
            output.write(place.text(recipe.front()), whole.cut({column * width, row * height, width, height}));
        }
    }
}

void Cookbook::makeSheet(const std::string& name, const Json& recipe, const Variables& variables, Output& output) {
    std::vector<NamedImage> frames;
    std::set<std::string> taken;
    forEachRecipe(recipe.at("frames"), variables, [&](const Json& frame, const Variables& member) {
        const std::string frameName = member.text(frame.at("picture"));
        // When members repeat a frame name, the first is kept and the others are not even painted.
        if (taken.insert(frameName).second) frames.push_back({frameName, Painter(_parts).picture(frame, member)});
    });
    output.writeSheet(name, frames);
}

// A sheet with a frame for each character, all as high as the recipe's size and as wide as they need.
void Cookbook::makeFont(const std::string& name, const Json& recipe, const Variables& variables, Output& output) {
    std::vector<NamedImage> frames;
    const std::string characters = recipe.at("chars");
    // Steps by whole UTF-8 characters up to the closing zero, so the recipe's text has to be valid
    // UTF-8.
    for (const char* at = characters.c_str(); *at; at = g_utf8_next_char(at)) {
        const std::string character(at, static_cast<const char*>(g_utf8_next_char(at)));
        Variables glyph(&variables);
        glyph.set("char", character);
        const Image image = Painter(_parts).picture(recipe, glyph);
        // Only the sides are trimmed; the full height stays so that all glyphs line up. A
        // character without ink, such as a space, gets a quarter of the picture's width: 10 of 40.
        const Area ink = image.ink();
        frames.push_back(
            {character, image.cut({ink.x, 0, ink.width > 0 ? ink.width : image.width() / 4, image.height()})});
    }
    output.writeSheet(name, frames);
}

void Cookbook::copyFile(const std::string& name, const Path& source, Output& output) {
    // A copied file is an input like the recipes, so it is noted for the build to watch.
    _sources.insert(source);
    output.write(name, contentOf(source));
}

}  // namespace qelt::art
