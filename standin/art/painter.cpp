/*
 * Turns a recipe into a picture by walking its tree of shapes. picture prepares the canvas, draw
 * places each shape within a saved state, drawInPlace adds clip and effects, and drawKind picks
 * the function that draws. Groups and parts lead back into draw, so they nest and inherit the
 * position and clip around them.
 */
#include "standin/art/painter.h"

#include <cmath>
#include <numbers>

#include "standin/art/paint.h"

namespace qelt::art {
namespace {

// The order matters: the shape is moved first, so its own rotation and scale do not alter its
// offset. Positive angles turn clockwise.
void placeShape(const Shape& shape) {
    if (shape.node.contains("at")) {
        const auto at = shape.variables.numbers(shape.node["at"], 2);
        cairo_translate(shape.context, at[0], -at[1]);
    }
    if (shape.node.contains("iso")) {
        const auto at = shape.variables.numbers(shape.node["iso"], 3);
        // The first two axes run down to the right and down to the left, and the third straight
        // up: [10, 4, 3] moves 6 right and 4 down.
        cairo_translate(shape.context, at[0] - at[1], (at[0] + at[1]) / 2 - at[2]);
    }
    cairo_rotate(shape.context, shape.number("rotate", 0) * std::numbers::pi / 180);
    if (shape.node.contains("scale")) {
        const auto scale = shape.variables.numbers(shape.node["scale"], 2);
        cairo_scale(shape.context, scale[0], scale[1]);
    }
}

// Recolours what has been drawn in the current group and keeps its outline.
void recolour(cairo_t* context, cairo_operator_t blend, Rgba color) {
    cairo_pattern_t* drawn = cairo_pop_group(context);
    // The new group replaces the one just popped, so the caller's own pop still matches. That pop
    // also undoes the operator set below.
    cairo_push_group(context);
    cairo_set_source(context, drawn);
    cairo_paint(context);
    cairo_set_operator(context, blend);
    setColor(context, color);
    // ATOP stays within what is drawn already. The saturation operator would also colour clear
    // pixels, so it is masked with the drawing.
    blend == CAIRO_OPERATOR_ATOP ? cairo_paint(context) : cairo_mask(context, drawn);
    cairo_pattern_destroy(drawn);
}

// As much is cut from each side as from its opposite, so a picture anchored at its centre shows its drawing where it
// was. One empty pixel stays round the drawing, for the filter to blend into.
Image trimmedAboutTheCentre(const Image& image) {
    const Area ink = image.ink();
    if (ink.width == 0) return image;
    // In a picture 100 wide with ink from 20 to 70, the margins are 20 and 30; 19 go from each
    // side and 62 remain.
    const int across = std::max(std::min(ink.x, image.width() - ink.x - ink.width) - 1, 0);
    const int down = std::max(std::min(ink.y, image.height() - ink.y - ink.height) - 1, 0);
    return image.cut({across, down, image.width() - 2 * across, image.height() - 2 * down});
}

}  // namespace

std::pair<double, double> originOf(const Json& recipe, const Variables& variables) {
    const auto size = variables.numbers(recipe.at("size"), 2);
    if (!recipe.contains("origin")) return {size[0] / 2, size[1] / 2};
    const auto origin = variables.numbers(recipe["origin"], 2);
    // Recipes measure the origin from the bottom left, the result counts from the top: [50, 10] in
    // a size of [100, 60] gives 50, 50.
    return {origin[0], size[1] - origin[1]};
}

Image Painter::picture(const Json& recipe, const Variables& variables) {
    const auto size = variables.numbers(recipe.at("size"), 2);
    Image image(int(std::lround(size[0])), int(std::lround(size[1])));
    // Shapes see the rounded size of the canvas, in a scope that leaves the caller's variables
    // alone.
    Variables sized(&variables);
    sized.set("width", image.width());
    sized.set("height", image.height());

    const SavedState saved(image.context());
    const auto [x, y] = originOf(recipe, variables);
    cairo_translate(image.context(), x, y);
    draw(recipe.value("draw", Json::array()), sized, image.context());
    if (variables.number(recipe, "trim", 0) != 0) return trimmedAboutTheCentre(image);
    if (variables.number(recipe, "trimTop", 0) == 0) return image;
    // Keeps one clear row above the ink. A blank picture has its ink at 0 and is not cut.
    const int spare = std::max(image.ink().y - 1, 0);
    return image.cut({0, spare, image.width(), image.height() - spare});
}

void Painter::draw(const Json& shapes, const Variables& variables, cairo_t* context) {
    if (shapes.is_array()) {
        for (const Json& shape : shapes) draw(shape, variables, context);
        return;
    }
    if (!shapes.is_object() || shapes.empty()) throw Error("{} is not a shape", shapes.dump());
    forEachMember(shapes, variables, [&](const Variables& member) {
        const Shape shape{shapes, member, *this, context};
        const SavedState saved(context);
        placeShape(shape);
        // A lifter takes moving shapes over once they are placed, and "still" is not consulted for
        // them. Without one they are drawn like others, unless "still" is 0.
        if (_lifter && (shapes.contains("move") || shapes.contains("moves")))
            _lifter(shape);
        else if (shape.number("still", 1) != 0)
            drawInPlace(shape);
    });
}

void Painter::drawInPlace(const Shape& shape) {
    const Json& node = shape.node;
    if (node.contains("clip")) {
        // The clip is traced in the shape's own coordinates, after placing. It is not placed
        // itself, and it lasts until draw restores the state.
        traceOutline({node["clip"], shape.variables, *this, shape.context});
        cairo_clip(shape.context);
    }
    const double alpha = shape.number("alpha", 1);
    const bool grey = shape.number("grey", 0) != 0;
    const bool erase = shape.number("erase", 0) != 0;
    if (alpha == 1 && !grey && !erase && !node.contains("tint")) return drawKind(shape);

    // Drawn as a group, overlapping pieces fade as one instead of showing through each other. Grey
    // comes before tint, so the tint keeps its colour.
    cairo_push_group(shape.context);
    drawKind(shape);
    if (grey) recolour(shape.context, CAIRO_OPERATOR_HSL_SATURATION, Rgba{});
    if (node.contains("tint")) recolour(shape.context, CAIRO_OPERATOR_ATOP, parseColor(shape.text("tint", "")));
    cairo_pop_group_to_source(shape.context);
    // Set after the group is popped, so it takes the drawing's shape out of what lies beneath; at
    // alpha 0.5 half of that remains.
    if (erase) cairo_set_operator(shape.context, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint_with_alpha(shape.context, alpha);
}

void Painter::drawKind(const Shape& shape) {
    const std::string& kind = shape.node.begin().key();
    if (kind == "group") return draw(shape.head(), shape.variables, shape.context);
    if (kind == "use") return drawPart(shape);
    for (const ShapeTable* table : {&flatShapes(), &solidShapes()}) {
        if (const auto found = table->find(kind); found != table->end()) return found->second(shape);
    }
    throw Error("\"{}\" is not a shape (a shape's first key says what it is)", kind);
}

void Painter::drawPart(const Shape& shape) {
    const std::string name = shape.variables.text(shape.head());
    if (!_parts.contains(name)) throw Error("there is no part \"{}\"", name);
    const Json& part = _parts[name];
    // A part without "with" is drawn directly with the variables of the shape that uses it.
    if (!part.contains("with")) return draw(part, shape.variables, shape.context);

    Variables arguments(&shape.variables);
    for (const auto& [key, fallback] : part.at("with").items()) {
        // "with" names the parameters and their defaults; a key of the same name on the shape
        // wins. Values are worked out with the caller's variables, so one argument cannot build on
        // another. A numeric default makes the given value be read as a number.
        const Json& given = shape.node.contains(key) ? shape.node[key] : fallback;
        arguments.set(key, fallback.is_number() ? Json(shape.variables.number(given)) : shape.variables.value(given));
    }
    draw(part.at("draw"), arguments, shape.context);
}

}  // namespace qelt::art
