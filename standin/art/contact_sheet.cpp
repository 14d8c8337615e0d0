/*
 * Gathers the paths of pictures and lays them out row by row on one sheet, each in a square with a
 * strip for its caption. contactSheet moves the origin to the middle of a square and drawCell
 * paints around that point. drawCell leaves the context scaled, so the state has to be restored
 * before the next cell.
 */
#include "standin/art/contact_sheet.h"

#include <algorithm>
#include <set>

#include "standin/art/paint.h"
#include "standin/art/painter.h"

namespace qelt::art {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kCaptionHeight = 18;

std::vector<Path> picturesIn(const std::vector<Path>& filesAndFolders) {
    std::vector<Path> pictures;
    for (const Path& path : filesAndFolders) {
        if (!std::filesystem::is_directory(path)) {
            pictures.push_back(path);
            continue;
        }
        // The set puts the paths in order, since a directory iterator promises none.
        std::set<Path> found;
        for (const Path& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.extension() == ".png" || entry.extension() == ".jpg") found.insert(entry);
        }
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    return pictures;
}

void drawCell(cairo_t* context, const Path& path, int cell) {
    const Json caption = {{"text", (path.parent_path().filename() / path.stem()).string()},
                          {"size", 12},
                          {"fit", cell - 4},
                          {"at", {0, -(cell + kCaptionHeight) / 2}}};
    Painter(Json::object()).draw(caption, Variables(), context);
    const Image image = Image::load(path);
    // Small pictures keep their size, as the scale stops at 1. With a cell of 104, a 400 by 200
    // picture gets 100 / 400 = 0.25.
    const double scale = std::min(1.0, (cell - 4.0) / std::max(image.width(), image.height()));
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, image.surface(), -image.width() / 2, -image.height() / 2);
    cairo_paint(context);
}

}  // namespace

Image contactSheet(const std::vector<Path>& filesAndFolders, int cell) {
    const std::vector<Path> pictures = picturesIn(filesAndFolders);
    if (pictures.empty() || cell < 8) throw Error("nothing to show");
    // A cell of 200 gives up to 9 columns. One wider than the sheet gives 0, which the clamp
    // raises to 1, so the divisions below hold.
    const int count = int(pictures.size()), columns = std::clamp(kSheetWidth / cell, 1, count);
    Image sheet(columns * cell, (count + columns - 1) / columns * (cell + kCaptionHeight));
    setColor(sheet.context(), parseColor("#4c5f45"));
    cairo_paint(sheet.context());
    for (int i = 0; i < count; ++i) {
        const SavedState saved(sheet.context());
        cairo_translate(sheet.context(), i % columns * cell + cell / 2,
                        i / columns * (cell + kCaptionHeight) + cell / 2);
        drawCell(sheet.context(), pictures[i], cell);
    }
    return sheet;
}

}  // namespace qelt::art
