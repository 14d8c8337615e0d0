// The flat shapes: outlines, text, emoji and noise.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standin/art/paint.h"
#include "standin/art/painter.h"

namespace qelt::art {
namespace {

// Cairo takes radians, while recipes give their angles in degrees.
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kEmojiFontSize = 109;  // the one size that the colour font holds

// The rectangle is centred on the origin. Cairo joins each arc to the one before it with a
// straight edge, so the four corners make the whole outline, from the lower right round to the
// upper right. A "round" above half the shorter side is cut down to that: 100 by 40 with a round
// of 30 gets a radius of 20, a pill whose arcs centre on x = -30 and 30 at y = 0.
void traceRect(const Shape& shape) {
    const auto size = shape.dimensions(2);
    const double radius = std::min({shape.number("round", 0), size[0] / 2, size[1] / 2});
    const double x = size[0] / 2 - radius, y = size[1] / 2 - radius;
    cairo_arc(shape.context, x, y, radius, 0, 90 * kDegree);
    cairo_arc(shape.context, -x, y, radius, 90 * kDegree, 180 * kDegree);
    cairo_arc(shape.context, -x, -y, radius, 180 * kDegree, 270 * kDegree);
    cairo_arc(shape.context, x, -y, radius, 270 * kDegree, 360 * kDegree);
    cairo_close_path(shape.context);
}

void traceCircle(const Shape& shape) {
    const auto radii = shape.dimensions(2);
    // Scaling by zero would put the context into an error state that blocks later drawing, so a
    // circle without extent leaves the path empty.
    if (radii[0] <= 0 || radii[1] <= 0) return;
    // Arcs run clockwise from the top, but Cairo counts from the right, hence the 90 taken off
    // below: [0, 90] becomes -90 to 0, the upper right quarter. Filling a partial arc closes it
    // along its chord.
    const auto arc = shape.variables.numbers(shape.node.value("arc", Json{0, 360}), 2);
    // The path survives the restore while the scale does not, so an ellipse is later stroked with
    // a pen of even width.
    const SavedState saved(shape.context);
    cairo_scale(shape.context, radii[0], radii[1]);
    cairo_arc(shape.context, 0, 0, 1, (arc[0] - 90) * kDegree, (arc[1] - 90) * kDegree);
}

void traceLine(const Shape& shape) {
    const auto points = shape.dimensions(4);
    // Recipes count y upwards and Cairo downwards, hence the minus. The first point merely starts
    // the line, which relies on traceOutline having emptied the path. A last number without a
    // partner is ignored.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) cairo_line_to(shape.context, points[i], -points[i + 1]);
}

void tracePolygon(const Shape& shape) {
    traceLine(shape);
    cairo_close_path(shape.context);
}

void traceCurve(const Shape& shape) {
    const auto p = shape.dimensions(8);
    cairo_move_to(shape.context, p[0], -p[1]);
    // Six numbers make a segment: two control points and an end point. With the start, 8 numbers
    // give one curve and 14 give two; an incomplete set at the end is dropped.
    for (std::size_t i = 2; i + 5 < p.size(); i += 6) {
        cairo_curve_to(shape.context, p[i], -p[i + 1], p[i + 2], -p[i + 3], p[i + 4], -p[i + 5]);
    }
}

void traceStar(const Shape& shape) {
    const auto radii = shape.dimensions(2);
    const int corners = 2 * int(shape.number("points", 5));
    // Even corners take the first radius and odd ones the second, clockwise from the top. Five
    // points make 10 corners, 36 degrees apart.
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 360 * kDegree * corner / corners;
        cairo_line_to(shape.context, radii[corner % 2] * std::sin(angle), -radii[corner % 2] * std::cos(angle));
    }
    cairo_close_path(shape.context);
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(cairo_t* context, const std::string& text, const std::string& font, double size) {
    Layout layout(pango_cairo_create_layout(context), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    // An absolute size counts in the context's units rather than in points, and it overrides a
    // size written in the font string.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// Laid out at one size and then scaled, so that small and slanted lettering keeps its spacing.
void traceText(const Shape& shape) {
    constexpr double kLayoutSize = 100;
    // Only paths are made on this context and no pixels, so a single pixel will do for all texts.
    static const Image scratch(1, 1);
    const std::string text = shape.variables.text(shape.head());
    const Layout layout = layOut(scratch.context(), text, shape.text("font", "Noto Sans Bold"), kLayoutSize);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // "fit" limits the width: at size 24 a text laid out 400 wide would scale by 0.24, but a fit
    // of 60 lowers that to 0.15. The floor of 1 keeps an empty text from dividing by zero.
    const double scale =
        std::min(shape.number("size", 24) / kLayoutSize, shape.number("fit", 1e9) / std::max(width, 1));

    cairo_move_to(scratch.context(), -width / 2.0, -height / 2.0);
    pango_cairo_layout_path(scratch.context(), layout.get());
    cairo_path_t* path = cairo_copy_path(scratch.context());
    // The scratch context is kept between calls, and a path left on it would be copied into the
    // next text.
    cairo_new_path(scratch.context());
    const SavedState saved(shape.context);
    cairo_scale(shape.context, scale, scale);
    cairo_append_path(shape.context, path);
    cairo_path_destroy(path);
}

// An entry here makes a shape that can be drawn and also one that can clip, since both ways go
// through traceOutline.
const ShapeTable kOutlines = {{"rect", traceRect}, {"circle", traceCircle}, {"polygon", tracePolygon},
                              {"line", traceLine}, {"curve", traceCurve},   {"star", traceStar},
                              {"text", traceText}};

void strokeOutline(const Shape& shape) {
    if (!shape.node.contains("stroke")) return;
    // Without "dash" the list is empty, which Cairo takes as a solid line.
    const auto dashes = shape.variables.numbers(shape.node.value("dash", Json::array()), 0);
    cairo_set_dash(shape.context, dashes.data(), int(dashes.size()), 0);
    cairo_set_line_cap(shape.context, shape.number("butt", 0) != 0 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(shape.context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(shape.context, shape.number("pen", 2));
    // The paint is set while the path is still there, because gradients are fitted to its bounds;
    // the stroke then preserves the path for a fill that may follow.
    setPaint(shape.context, shape.node["stroke"], shape.variables);
    cairo_stroke_preserve(shape.context);
}

void fillOutline(const Shape& shape) {
    // An outline with only a "stroke" stays hollow. One with neither key is filled white, and so
    // is text without a "fill", even when it has a stroke.
    if (!shape.node.contains("fill") && !shape.node.contains("text") && shape.node.contains("stroke")) return;
    setPaint(shape.context, shape.node.value("fill", Json("white")), shape.variables);
    cairo_fill_preserve(shape.context);
}

void drawOutline(const Shape& shape) {
    traceOutline(shape);
    // Half of the pen's width falls inside the outline. Text is stroked first, so that its fill
    // covers that half and thin letters keep their weight.
    const bool strokeBehind = shape.node.contains("text");
    if (strokeBehind) strokeOutline(shape);
    fillOutline(shape);
    if (!strokeBehind) strokeOutline(shape);
    // Restoring a saved state does not bring back the path, and drawNoise adds its rectangle to
    // whatever path it finds.
    cairo_new_path(shape.context);
}

const Image& emojiImage(const std::string& emoji) {
    // References into a map stay valid as it grows, so the image returned can be used after other
    // emoji are added. A failed emoji throws before it is stored.
    static std::map<std::string, Image> cache;
    if (const auto found = cache.find(emoji); found != cache.end()) return found->second;
    const Image canvas(512, 192);
    const Layout layout = layOut(canvas.context(), emoji, "Noto Color Emoji", kEmojiFontSize);
    if (emoji.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw Error("no emoji \"{}\"", emoji);
    setColor(canvas.context(), parseColor("text"));
    cairo_move_to(canvas.context(), 16, 16);
    pango_cairo_show_layout(canvas.context(), layout.get());
    return cache.emplace(emoji, canvas.cut(canvas.ink())).first->second;
}

void drawEmoji(const Shape& shape) {
    const Image& image = emojiImage(shape.variables.text(shape.head()));
    // The longer side gets the size asked for: an image of 128 by 100 at size 64 is halved to 64
    // by 50. The scale stays on the context until Painter::draw restores it.
    const double scale = shape.number("size", 64) / std::max(image.width(), image.height());
    cairo_scale(shape.context, scale, scale);
    cairo_set_source_surface(shape.context, image.surface(), -image.width() / 2.0, -image.height() / 2.0);
    cairo_paint(shape.context);
}

// One colour at a random strength in each cell of a coarse grid, smoothed by enlarging it.
void drawNoise(const Shape& shape) {
    const auto size = shape.dimensions(2);
    const auto grain = shape.variables.numbers(shape.node.value("grain", Json(32)), 2);
    const Rgba color = parseColor(shape.text("fill", "black@0.2"));
    const double seed = shape.number("seed", 0);
    // The spare cells keep the smoothing away from the grid's clear border. A width of 100 with a
    // grain of 32 gives 3 + 3 cells, which reach 96 to each side of the centre where 50 are
    // needed.
    const Image cells(int(size[0] / grain[0]) + 3, int(size[1] / grain[1]) + 3);
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            setColor(cells.context(), color.faded(scatter(x, y, seed)));
            cairo_rectangle(cells.context(), x, y, 1, 1);
            cairo_fill(cells.context());
        }
    }
    // Traced before the scale, so the rectangle keeps its size and only the cells are enlarged.
    cairo_rectangle(shape.context, -size[0] / 2, -size[1] / 2, size[0], size[1]);
    cairo_scale(shape.context, grain[0], grain[1]);
    cairo_set_source_surface(shape.context, cells.surface(), -cells.width() / 2.0, -cells.height() / 2.0);
    // The filter belongs to the source pattern, so it can only be set once the surface is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(shape.context), CAIRO_FILTER_BILINEAR);
    cairo_fill(shape.context);
}

}  // namespace

// Leaves the path on the context for the caller to fill, stroke or clip with. Emoji and noise have
// no entry in the table, so using them as a clip throws.
void traceOutline(const Shape& shape) {
    const auto found = kOutlines.find(shape.node.begin().key());
    if (found == kOutlines.end()) throw Error("{} has no outline", shape.node.dump());
    cairo_new_path(shape.context);
    found->second(shape);
}

const ShapeTable& flatShapes() {
    static const ShapeTable table = [] {
        ShapeTable shapes = {{"emoji", drawEmoji}, {"noise", drawNoise}};
        // Each outline shares one drawing function, which finds its tracer again by the shape's
        // first key.
        for (const auto& outline : kOutlines) shapes[outline.first] = drawOutline;
        return shapes;
    }();
    return table;
}

}  // namespace qelt::art
