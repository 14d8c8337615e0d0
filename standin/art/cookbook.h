// One recipe file with everything it includes, and the making of all that it describes.
#pragma once

#include "standin/art/output.h"

namespace qelt::art {

class Cookbook {
public:
    // `config` holds the config tables as JSON; it is read only when a recipe asks for rows.
    Cookbook(const Path& file, Path config);

    void make(Output& output);
    // Every file that was read, for the build to watch.
    const std::set<Path>& sources() const { return _sources; }

private:
    Json load(const Path& file);
    void forEachRecipe(const Json& recipes, const Variables& outer,
                       const std::function<void(const Json&, const Variables&)>& body);
    void forEachRow(const std::string& table, const Variables& outer,
                    const std::function<void(const Variables&)>& body);
    void makeOne(const Json& recipe, const Variables& variables, Output& output);
    void makePicture(const std::string& name, const Json& recipe, const Variables& variables, Output& output);
    void makeTiles(const Json& recipe, const Variables& variables, Output& output);
    void makeSheet(const std::string& name, const Json& recipe, const Variables& variables, Output& output);
    void makeFont(const std::string& name, const Json& recipe, const Variables& variables, Output& output);
    void copyFile(const std::string& name, const Path& source, Output& output);

    Path _file;
    Path _configFile;
    Json _config;
    std::set<Path> _sources;
    Json _parts = Json::object();
    Variables _constants;
    Json _recipes;
};

}  // namespace qelt::art
