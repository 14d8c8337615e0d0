// The folder that the recipes of one file write into.
#pragma once

#include <set>

#include "standin/art/image.h"
#include "standin/art/variables.h"

namespace qelt::art {

struct NamedImage {
    std::string name;
    Image image;
};

class Output {
public:
    explicit Output(Path folder) : _folder(std::move(folder)) {}

    // The first recipe to make a name keeps it, so fallbacks can follow the family they stand in for.
    bool has(const std::string& name) const { return _made.contains(name); }
    const std::set<std::string>& made() const { return _made; }

    void write(const std::string& name, std::string_view content);
    void write(const std::string& name, const Image& image);
    // Packs the frames into one picture beside the sheet.
    void writeSheet(const std::string& name, const std::vector<NamedImage>& frames);
    // A second name for a file already written.
    void link(const std::string& name, const std::string& existing);

private:
    Path claim(const std::string& name);

    Path _folder;
    std::set<std::string> _made;
};

}  // namespace qelt::art
