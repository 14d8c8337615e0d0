// Walks a recipe's shapes and draws them. Recipes have y pointing up, as the game has; the Cairo context has it down.
#pragma once

#include "standin/art/image.h"
#include "standin/art/variables.h"

namespace qelt::art {

class Painter;

// One member of a shape's family, about to be drawn around the context's origin.
struct Shape {
    const Json& node;
    const Variables& variables;
    Painter& painter;
    cairo_t* context;

    // The value of the first key, which names the shape.
    const Json& head() const { return node.front(); }
    std::vector<double> dimensions(std::size_t least) const { return variables.numbers(head(), least); }
    double number(const char* key, double fallback) const { return variables.number(node, key, fallback); }
    std::string text(const char* key, const std::string& fallback) const { return variables.text(node, key, fallback); }
};

using ShapeTable = std::map<std::string, void (*)(const Shape&)>;
const ShapeTable& flatShapes();
const ShapeTable& solidShapes();
// Adds a flat shape's outline to the context's path.
void traceOutline(const Shape& shape);

class Painter {
public:
    // Gets every shape that moves in place of the picture, and has it drawn with `drawInPlace`.
    using Lifter = std::function<void(const Shape&)>;

    explicit Painter(const Json& parts, Lifter lifter = {}) : _parts(parts), _lifter(std::move(lifter)) {}

    // A picture of the recipe's "size" with its "draw" on it.
    Image picture(const Json& recipe, const Variables& variables);
    // One shape or a list of them, back to front.
    void draw(const Json& shapes, const Variables& variables, cairo_t* context);
    // Draws a shape whose placing has been done.
    void drawInPlace(const Shape& shape);

private:
    void drawKind(const Shape& shape);
    void drawPart(const Shape& shape);

    const Json& _parts;
    Lifter _lifter;
};

// Where a recipe's origin lies in its picture, from the top left.
std::pair<double, double> originOf(const Json& recipe, const Variables& variables);

}  // namespace qelt::art
