// Colours and gradients as recipes write them.
#pragma once

#include "standin/art/image.h"
#include "standin/art/variables.h"

namespace qelt::art {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Below 1 towards a cool black, above 1 towards white.
    Rgba shaded(double light) const;
    Rgba faded(double alpha) const { return {r, g, b, a * alpha}; }
};

// "#rrggbb", "#rrggbbaa" or a name of the palette; then "*0.8" to shade it, "@0.5" to fade it.
Rgba parseColor(const std::string& text);

void setColor(cairo_t* context, Rgba color);
// Spreads the colours evenly over a gradient, makes it the source and releases it.
void setGradient(cairo_t* context, cairo_pattern_t* gradient, const std::vector<Rgba>& colors);
// A colour, a list of them (top to bottom), {"across": list} or {"radial": list}, fitted to the current path.
void setPaint(cairo_t* context, const Json& field, const Variables& variables);

}  // namespace qelt::art
