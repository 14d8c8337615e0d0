/*
 * Writes the files of one recipe run and remembers their names. Every file passes through claim,
 * which makes its folder, removes an older file and records the name. A sheet merges equal frames,
 * packs the rest on shelves, and is written as a picture plus a JSON file that maps each frame's
 * name to its place.
 */
#include "standin/art/output.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

namespace qelt::art {
namespace {

constexpr int kFrameGap = 2;  // keeps a scaled frame from picking up its neighbour

// Shelves of about the width that makes the sheet square, tallest frames first.
std::vector<Area> packShelves(const std::vector<NamedImage>& frames) {
    std::vector<Area> areas;
    double covered = 0;
    int shelfWidth = 0;
    for (const NamedImage& frame : frames) {
        areas.push_back({0, 0, frame.image.width(), frame.image.height()});
        covered += double(areas.back().width + kFrameGap) * (areas.back().height + kFrameGap);
        // Never narrower than the widest frame, so each fits on an empty shelf. Four frames of 30
        // by 30 cover 4096 with their gaps, which gives a width of 70 and two shelves of two.
        shelfWidth = std::max({shelfWidth, areas.back().width, int(std::sqrt(covered) * 1.1)});
    }
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Only the indices are sorted, so the areas returned still match the order of the frames
    // passed in.
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return areas[a].height > areas[b].height; });

    int x = 0, y = 0, nextShelf = 0;
    for (const std::size_t index : order) {
        Area& area = areas[index];
        if (x + area.width > shelfWidth) {
            x = 0;
            y = nextShelf;
        }
        area.x = x;
        area.y = y;
        x += area.width + kFrameGap;
        nextShelf = std::max(nextShelf, y + area.height + kFrameGap);
    }
    return areas;
}

}  // namespace

Path Output::claim(const std::string& name) {
    const Path path = _folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);  // it may be a link, whose other names must not change with it
    _made.insert(name);
    return path;
}

void Output::write(const std::string& name, std::string_view content) {
    std::ofstream file(claim(name), std::ios::binary);
    if (!(file << content).flush()) throw Error("cannot write {}", name);
}

void Output::write(const std::string& name, const Image& image) {
    image.save(claim(name));
}

void Output::writeSheet(const std::string& name, const std::vector<NamedImage>& frames) {
    // Frames that look alike, as an animation's still steps do, share one place.
    std::vector<NamedImage> distinct;
    std::vector<std::size_t> placeOf;
    for (const NamedImage& frame : frames) {
        const auto same = std::find_if(distinct.begin(), distinct.end(),
                                       [&](const NamedImage& other) { return other.image.samePixels(frame.image); });
        // For a new frame this is the current count, the very index it gets when it is added
        // below, so it has to be taken first.
        placeOf.push_back(std::size_t(same - distinct.begin()));
        if (same == distinct.end()) distinct.push_back(frame);
    }
    const std::vector<Area> areas = packShelves(distinct);
    // At least one pixel, so that a sheet without frames is still a valid picture.
    int width = 1, height = 1;
    for (const Area& area : areas) {
        width = std::max(width, area.x + area.width);
        height = std::max(height, area.y + area.height);
    }
    Image sheet(width, height);
    for (std::size_t i = 0; i < distinct.size(); ++i) sheet.paste(distinct[i].image, areas[i].x, areas[i].y);
    Json places = Json::object();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Area& area = areas[placeOf[i]];
        // Every frame keeps its own name here, even where several point to the same place.
        places[frames[i].name] = {area.x, area.y, area.width, area.height};
    }
    const Path picture = Path(name).replace_extension(".png");
    write(picture, sheet);
    write(name, Json{{"image", picture.filename().string()}, {"frames", places}}.dump());
}

// Both names lead to one file on disk, which is why claim removes a file instead of writing over
// it.
void Output::link(const std::string& name, const std::string& existing) {
    std::filesystem::create_hard_link(_folder / existing, claim(name));
}

}  // namespace qelt::art
