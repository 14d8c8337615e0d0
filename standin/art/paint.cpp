/*
 * Reads the colour notation of recipes and sets it as the source of a Cairo context. setPaint
 * resolves a field through the variables, then sets either a plain colour or a gradient fitted to
 * the current path. A gradient therefore needs its path traced first. The source stays on the
 * context for the caller to fill or stroke with.
 */
#include "standin/art/paint.h"

#include <algorithm>

namespace qelt::art {
namespace {

const std::map<std::string, std::string> kPalette = {
    {"ink", "#10151b"},   {"panel", "#1b232d"}, {"raised", "#27323f"}, {"line", "#3b4a5b"},   {"text", "#eef2f6"},
    {"muted", "#9aa8b6"}, {"gold", "#f2a93b"},  {"action", "#3d84c6"}, {"good", "#4caf50"},   {"bad", "#d9534f"},
    {"white", "#ffffff"}, {"black", "#000000"}, {"purple", "#8e4fc4"}, {"orange", "#e0861f"}, {"grass", "#647c46"},
};

std::vector<Rgba> parseColors(const Json& list, const Variables& variables) {
    std::vector<Rgba> colors;
    for (const Json& color : list) colors.push_back(parseColor(variables.text(color)));
    return colors;
}

}  // namespace

Rgba Rgba::shaded(double light) const {
    // Green and blue fall more slowly than red: white at 0.5 becomes 0.5, 0.515, 0.57. At 1 both
    // formulas return the colour unchanged, so there is no jump between them.
    if (light <= 1) return {r * light, g * (light * 0.97 + 0.03), b * (light * 0.86 + 0.14), a};
    const auto lift = [&](double channel) {
        // The added part lifts even black, which scaling alone would leave as it is: at 1.5 a
        // channel of 0 becomes 0.2 and one of 0.2 becomes 0.46.
        return std::min(channel * light * 0.6 + 0.4 * (channel + light - 1), 1.0);
    };
    return {lift(r), lift(g), lift(b), a};
}

Rgba parseColor(const std::string& text) {
    if (const std::size_t mark = text.find_last_of("*@"); mark != std::string::npos) {
        const Rgba base = parseColor(text.substr(0, mark));
        const double amount = std::stod(text.substr(mark + 1));
        return text[mark] == '*' ? base.shaded(amount) : base.faded(amount);
    }
    if (const auto named = kPalette.find(text); named != kPalette.end()) return parseColor(named->second);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) throw Error("\"{}\" is not a colour", text);
    const auto channel = [&](int index) { return std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

void setColor(cairo_t* context, Rgba color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

void setGradient(cairo_t* context, cairo_pattern_t* gradient, const std::vector<Rgba>& colors) {
    // Three colours stop at 0, 0.5 and 1. The floor of 1 lets a single colour stand at 0 without a
    // division by zero.
    const double steps = std::max(double(colors.size()) - 1, 1.0);
    for (int index = 0; const Rgba& color : colors) {
        cairo_pattern_add_color_stop_rgba(gradient, index++ / steps, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(context, gradient);
    cairo_pattern_destroy(gradient);
}

void setPaint(cairo_t* context, const Json& field, const Variables& variables) {
    const Json paint = variables.value(field);
    if (paint.is_string()) return setColor(context, parseColor(paint));

    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    if (paint.is_array()) {
        setGradient(context, cairo_pattern_create_linear(0, top, 0, bottom), parseColors(paint, variables));
    } else if (paint.contains("across")) {
        setGradient(context, cairo_pattern_create_linear(left, 0, right, 0), parseColors(paint["across"], variables));
    } else {
        // A source keeps the transformation it was set under, which makes the circle an ellipse.
        cairo_matrix_t before;
        cairo_get_matrix(context, &before);
        cairo_translate(context, (left + right) / 2, (top + bottom) / 2);
        // The floor keeps a straight line, whose bounds have no height or no width, from giving a
        // scale of zero.
        cairo_scale(context, std::max(right - left, 0.01) / 2, std::max(bottom - top, 0.01) / 2);
        setGradient(context, cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), parseColors(paint.at("radial"), variables));
        // Only the matrix is put back; restoring a whole saved state would take the new source
        // away too.
        cairo_set_matrix(context, &before);
    }
}

}  // namespace qelt::art
