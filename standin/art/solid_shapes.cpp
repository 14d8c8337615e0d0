// The isometric solids. On the ground x runs to the lower right and y to the lower left; z is up. Light comes from
// the upper left.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "standin/art/paint.h"
#include "standin/art/painter.h"

namespace qelt::art {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kRoundWidth = std::numbers::sqrt2;  // half the width on screen of a circle of radius 1 on the ground
constexpr Rgba kCastShadow{0.04, 0.07, 0.14, 0.26};
constexpr double kShadowLength = 0.42;  // per unit of height

// A place in the solid's space and its projection. (10, 0, 0) lands at (10, 5) on screen, (0, 10,
// 0) at (-10, 5) and (0, 0, 4) at (0, -4). Points that differ by a multiple of (1, 1, 1) land on
// the same spot, so that is the direction toward the viewer.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;

    double screenX() const { return x - y; }
    double screenY() const { return (x + y) / 2 - z; }
};

using Face = std::vector<Point3>;

// Falls back from the key asked for to "color", then to grey, so "roof" and "ends" may be left
// out.
Rgba colorOf(const Shape& shape, const char* key = "color") {
    return parseColor(shape.text(key, shape.text("color", "#a9b0b8")));
}

// After cairo_new_path there is no current point, so the first line_to acts as a move. The path is
// left open for drawBeam(); drawFace() closes it itself.
void traceFace(cairo_t* context, const Face& face) {
    cairo_new_path(context);
    for (const Point3& point : face) cairo_line_to(context, point.screenX(), point.screenY());
}

// The length in user units of one device unit: 0.5 when the context is scaled by 2. Edges drawn
// with it stay equally thin at different scales.
double hairline(cairo_t* context) {
    double x = 1, y = 0;
    cairo_device_to_user_distance(context, &x, &y);
    return std::hypot(x, y);
}

// Points outward for corners that run clockwise as the viewer sees them.
Point3 normalOf(const Face& face) {
    // Sums the cross products of neighbouring corners, so coinciding corners, as in a gable, add
    // nothing and do no harm. For a face with no area the floor under the length avoids a division
    // by zero, and the result is close to zero.
    Point3 sum;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Point3 a = face[i], b = face[(i + 1) % face.size()];
        sum = {sum.x + a.y * b.z - a.z * b.y, sum.y + a.z * b.x - a.x * b.z, sum.z + a.x * b.y - a.y * b.x};
    }
    const double length = std::max(std::hypot(sum.x, sum.y, sum.z), 1e-9);
    return {sum.x / length, sum.y / length, sum.z / length};
}

// Draws the face if it looks toward the viewer: lit by its slope, darker toward its foot, with a bright edge.
void drawFace(cairo_t* context, const Face& face, Rgba color, double edge = 1.1) {
    const Point3 normal = normalOf(face);
    // The sum is the normal's dot product with the direction toward the viewer, (1, 1, 1). Faces
    // seen from behind or edge on, and those without area, stop here.
    if (normal.x + normal.y + normal.z <= 1e-6) return;
    // A level top gets 0.76 + 0.3 = 1.06, an upright left wall (normal along y) 0.9 and an upright
    // right wall (normal along x) 0.65.
    const Rgba lit = color.shaded(0.76 - 0.11 * normal.x + 0.14 * normal.y + 0.3 * normal.z);
    traceFace(context, face);
    cairo_close_path(context);
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    // With an edge of 1 the outline has the same colour as the flat fill, so strips laid side by
    // side join without a visible line.
    if (edge == 1)
        setColor(context, lit);
    else
        setGradient(context, cairo_pattern_create_linear(0, top, 0, bottom), {lit.shaded(1.03), lit.shaded(0.92)});
    cairo_fill_preserve(context);
    setColor(context, lit.shaded(edge));
    cairo_set_line_width(context, hairline(context));
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// A solid on the ground shades what has been drawn before it, and nothing else.
void castShadow(const Shape& shape, const Face& outline, double z) {
    // The default is 1 for a solid standing at z 0 and 0 for a raised one; "shadow" overrides it
    // either way.
    if (shape.number("shadow", z == 0) == 0) return;
    const SavedState saved(shape.context);
    traceFace(shape.context, outline);
    // ATOP paints only where the context already has ink, so the caller must cast the shadow
    // before drawing its own faces.
    cairo_set_operator(shape.context, CAIRO_OPERATOR_ATOP);
    setColor(shape.context, kCastShadow);
    cairo_fill(shape.context);
}

void castBoxShadow(const Shape& shape, const std::vector<double>& box) {
    const double x0 = box[0] - box[3] / 2, x1 = box[0] + box[3] / 2, y0 = box[1] - box[4] / 2, y1 = box[1] + box[4] / 2;
    // A height of 30 throws the shadow 12.6 along x and 4.2 back along y. The outline closes with
    // a diagonal across the footprint, which the solid's own faces cover afterwards.
    const double z = box[2], dx = box[5] * kShadowLength, dy = -dx / 3;
    castShadow(shape, {{x0, y1, z}, {x1, y1, z}, {x1 + dx, y1 + dy, z}, {x1 + dx, y0 + dy, z}, {x1, y0, z}}, z);
}

enum class Plane { Top, Left, Right };

// From here on flat shapes lie in the plane, around `centre`.
void enterPlane(cairo_t* context, Plane plane, Point3 centre) {
    // Flat x follows the ground's x on the top and left planes, and runs against the ground's y on
    // the right one, so (10, 0) there lands at (10, -5) from the centre. On walls flat y runs
    // straight down the screen; on the top it follows the ground's y.
    cairo_matrix_t matrix{1, plane == Plane::Right ? -0.5 : 0.5, 0, 1, centre.screenX(), centre.screenY()};
    if (plane == Plane::Top) {
        matrix.xy = -1;
        matrix.yy = 0.5;
    }
    cairo_transform(context, &matrix);
}

void drawWindows(const Shape& shape, double width, double height, double light) {
    const std::string style = shape.text("windows", "");
    if (style.empty()) return;
    const bool band = style == "band";
    // A plain wall 30 wide and 40 high gets 4 floors and 4 columns. The bays are then stretched to
    // fill the wall: (30 - 3) / 4 = 6.75 wide, with panes of 6.75 * 0.56 = 3.78. A small wall
    // still gets one window.
    const int floors = std::max(int(height / shape.number("floor", 9)), 1);
    const int columns = std::max(int((width - 2) / shape.number("bay", band ? 5 : 7)), 1);
    const double bay = (width - 3) / columns, storey = (height - 1.5) / floors;
    const double paneWidth = bay * (band ? 0.9 : 0.56), paneHeight = storey * (style == "tall" ? 0.72 : 0.5);
    const Rgba glass = parseColor(shape.text("glass", band ? "#4f93c4" : "#33475e"));
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            const double x = (column + 0.5 - columns / 2.0) * bay - paneWidth / 2;
            const double y = (floor + 0.5 - floors / 2.0) * storey - paneHeight / 2;
            // Adding the light to the width gives the left and right walls of a square box
            // different patterns.
            const double chance = scatter(column, floor, width + light);
            // Yellow panes skip the wall's light, so they are as bright on the right wall as on
            // the left. A band has none.
            const Rgba pane =
                !band && chance < 0.36 ? parseColor("#ffe29a") : glass.shaded(light * (0.9 + chance * 0.3));
            setGradient(shape.context, cairo_pattern_create_linear(0, y, 0, y + paneHeight),
                        {pane.shaded(0.8), pane, pane.shaded(1.1)});
            cairo_rectangle(shape.context, x, y, paneWidth, paneHeight);
            cairo_fill(shape.context);
            setColor(shape.context, {1, 1, 1, 0.35 * light});
            cairo_rectangle(shape.context, x - 0.3, y + paneHeight, paneWidth + 0.6, 0.5);
            cairo_fill(shape.context);
        }
    }
}

void drawDecal(const Shape& shape, const char* key, Plane plane, Point3 centre) {
    // Indexing a const Json by a key it lacks is not allowed, so this test has to come first.
    if (!shape.node.contains(key)) return;
    const SavedState saved(shape.context);
    enterPlane(shape.context, plane, centre);
    shape.painter.draw(shape.node[key], shape.variables, shape.context);
}

void decorateWall(const Shape& shape, Plane plane, Point3 centre, double width, double height) {
    {
        // The block ends before the decal is drawn, because drawDecal() enters the plane by itself
        // and the two transforms would otherwise add up.
        const SavedState saved(shape.context);
        enterPlane(shape.context, plane, centre);
        drawWindows(shape, width, height, plane == Plane::Left ? 1 : 0.8);
    }
    drawDecal(shape, plane == Plane::Left ? "left" : "right", plane, centre);
}

// In order the back, right, front and left corners on screen. That is clockwise, as normalOf()
// needs, and drawBox() counts its sides by it.
std::array<Point3, 4> cornersOf(double x, double y, double z, double width, double depth) {
    const double w = width / 2, d = depth / 2;
    return {{{x - w, y - d, z}, {x + w, y - d, z}, {x + w, y + d, z}, {x - w, y + d, z}}};
}

// A flat roof of another colour, sunk behind a parapet.
void drawSunkenRoof(const Shape& shape, Point3 centre, double width, double depth) {
    if (!shape.node.contains("roof")) return;
    constexpr double kParapet = 1.4;
    const SavedState saved(shape.context);
    enterPlane(shape.context, Plane::Top, centre);
    // The dark pass fills the whole sunken area; the second starts 1.1 further in along both axes
    // but ends at the same far edges. A dark strip remains along the two back sides, like the
    // parapet's shade.
    for (const auto& [inset, light] : {std::pair{0.0, 0.68}, {1.1, 1.0}}) {
        const double x = width / 2 - kParapet, y = depth / 2 - kParapet;
        cairo_rectangle(shape.context, inset - x, inset - y, 2 * x - inset, 2 * y - inset);
        setColor(shape.context, colorOf(shape, "roof").shaded(light));
        cairo_fill(shape.context);
    }
}

void drawBox(const Shape& shape) {
    const auto box = shape.dimensions(6);
    const double x = box[0], y = box[1], z = box[2], width = box[3], depth = box[4], height = box[5];
    const auto taper = shape.variables.numbers(shape.node.value("taper", Json{width, depth}), 2);
    const auto foot = cornersOf(x, y, z, width, depth), head = cornersOf(x, y, z + height, taper[0], taper[1]);
    castBoxShadow(shape, box);
    // Side 3 faces -x, 0 faces -y, 1 faces +x and 2 faces +y. The back sides come first, since
    // with a taper they can lean into view and the front ones must lie over them.
    for (const int side : {3, 0, 1, 2}) {
        const int next = (side + 1) % 4;
        // A side is a gable when the head shrinks to a ridge that ends in it. A box 40 by 20 with
        // a taper of [40, 0] has its ridge along x, so sides 1 and 3 become triangles in the
        // "ends" colour.
        const bool gable = side % 2 == 1 ? taper[1] == 0 && taper[0] == width : taper[0] == 0 && taper[1] == depth;
        drawFace(shape.context, {foot[side], foot[next], head[next], head[side]},
                 colorOf(shape, gable ? "ends" : "color"));
    }
    drawFace(shape.context, {head.begin(), head.end()}, colorOf(shape));
    drawSunkenRoof(shape, {x, y, z + height}, taper[0], taper[1]);
    // The wall's middle lies halfway between foot and head: a depth of 20 with a taper of 10 puts
    // it (20 + 10) / 4 = 7.5 from the axis, between 10 and 5.
    decorateWall(shape, Plane::Left, {x, y + (depth + taper[1]) / 4, z + height / 2}, width, height);
    decorateWall(shape, Plane::Right, {x + (width + taper[0]) / 4, y, z + height / 2}, depth, height);
    drawDecal(shape, "top", Plane::Top, {x, y, z + height});
}

// Half a tube that lies along x.
void drawVault(const Shape& shape) {
    constexpr int kStrips = 14;
    const auto box = shape.dimensions(6);
    const double back = box[0] - box[3] / 2, front = box[0] + box[3] / 2;
    // Step 0 is the foot on the far side, step 7 the crown and step 14 the foot on the near side,
    // so the strips below are drawn from back to front.
    const auto rim = [&](double x, int step) {
        const double angle = kHalfTurn * step / kStrips;
        return Point3{x, box[1] - box[4] / 2 * std::cos(angle), box[2] + box[5] * std::sin(angle)};
    };
    castBoxShadow(shape, box);
    Face end{rim(front, kStrips)};
    for (int step = 0; step < kStrips; ++step) {
        drawFace(shape.context, {rim(back, step), rim(front, step), rim(front, step + 1), rim(back, step + 1)},
                 colorOf(shape), 1);
        // Collects the front rim from the near foot over the crown to the far one, clockwise on
        // screen, so that drawFace() takes the end as facing the viewer.
        end.push_back(rim(front, kStrips - 1 - step));
    }
    // A length of 30 gives 5 gaps of 6 and so 6 ribs, one at either end.
    const int ribs = int(box[3] / 7) + 1;
    for (int rib = 0; rib <= ribs; ++rib) {
        // The first steps lie on the far slope and are left out. The strokes before have emptied
        // the path, so the first line_to starts a new rib.
        for (int step = kStrips / 4; step <= kStrips; ++step) {
            const Point3 point = rim(back + box[3] * rib / ribs, step);
            cairo_line_to(shape.context, point.screenX(), point.screenY());
        }
        setColor(shape.context, colorOf(shape).shaded(0.72));
        cairo_set_line_width(shape.context, 0.5);
        cairo_stroke(shape.context);
    }
    drawFace(shape.context, end, colorOf(shape, "ends"));
    drawDecal(shape, "right", Plane::Right, {front, box[1], box[2] + box[5] / 2});
}

// Angles run clockwise from the right.
void traceArc(cairo_t* context, double y, double halfWidth, double halfHeight, double from, double to) {
    const SavedState saved(context);
    cairo_translate(context, 0, y);
    // Drawing a unit circle under a scale gives the ellipse. A scale of zero would put the Cairo
    // context into an error state, so a cone's tip with no width is held at 0.01. The path
    // outlives the restored transform, and a later stroke is not stretched.
    cairo_scale(context, std::max(halfWidth, 0.01), std::max(halfHeight, 0.01));
    (from < to ? cairo_arc : cairo_arc_negative)(context, 0, 0, 1, from, to);
}

// Moves the origin to the middle of a round solid's foot.
void standRound(const Shape& shape, const std::vector<double>& solid) {
    const Point3 foot{solid[0], solid[1], solid[2]};
    // The move is not undone here: the callers draw around (0, 0) from now on. The shadow's points
    // therefore have z 0, and the real height goes to castShadow() separately.
    cairo_translate(shape.context, foot.screenX(), foot.screenY());
    Face outline;
    for (int step = 0; step < 24; ++step) {
        // Points on the +x side are pushed out, which stretches the circle: with radius 5 and
        // height 20 the rightmost goes from (5, 0) to (13.4, -2.8).
        const double angle = kHalfTurn * step / 12, reach = std::cos(angle) > 0 ? solid[4] * kShadowLength : 0;
        outline.push_back({solid[3] * std::cos(angle) + reach, solid[3] * std::sin(angle) - reach / 3, 0});
    }
    castShadow(shape, outline, foot.z);
}

void drawCylinder(const Shape& shape) {
    const auto solid = shape.dimensions(5);
    cairo_t* context = shape.context;
    const double foot = solid[3] * kRoundWidth, head = shape.number("taper", solid[3]) * kRoundWidth, height = solid[4];
    const double widest = std::max(foot, head);
    const Rgba color = colorOf(shape);
    standRound(shape, solid);
    // Where the sides leave the foot's ellipse: further round the back the flatter the cone.
    const double lean = std::asin(std::clamp((foot - head) / 2 / std::max(height, 0.01), -1.0, 1.0));
    // With a half-width of 20 at the foot, a tip of 0 and a height of 20, lean is asin(0.5), 30
    // degrees, so this arc runs from -30 to 210. The next goes back along the head the other way,
    // and Cairo joins the two with the straight sides.
    traceArc(context, 0, foot, foot / 2, -lean, kHalfTurn + lean);
    traceArc(context, -height, head, head / 2, kHalfTurn + lean, -lean);
    setGradient(context, cairo_pattern_create_linear(-widest, 0, widest, 0),
                {color.shaded(0.84), color.shaded(1.02), color.shaded(0.88), color.shaded(0.7), color.shaded(0.58)});
    cairo_fill(context);
    // Without a lid the "top" decal is left out as well.
    if (shape.number("lid", 1) == 0) return;
    traceArc(context, -height, head, head / 2, 0, 2 * kHalfTurn);
    setColor(context, colorOf(shape, "roof").shaded(1.06));
    cairo_fill_preserve(context);
    setColor(context, color.shaded(1.16));
    cairo_set_line_width(context, hairline(context));
    cairo_stroke(context);
    drawDecal(shape, "top", Plane::Top, {0, 0, height});
}

void drawDome(const Shape& shape) {
    const auto solid = shape.dimensions(5);
    // The outline of a half ellipsoid seen at this slant is higher than the solid itself: radius
    // 10 and height 10 give hypot(10, 7.07), about 12.2.
    const double half = solid[3] * kRoundWidth, rise = std::hypot(solid[4], half / 2);
    const Rgba color = colorOf(shape);
    standRound(shape, solid);
    traceArc(shape.context, 0, half, half / 2, 0, kHalfTurn);
    traceArc(shape.context, 0, half, rise, kHalfTurn, 2 * kHalfTurn);
    setGradient(shape.context,
                cairo_pattern_create_radial(-half * 0.35, -rise * 0.55, 0, 0, -rise * 0.2, std::max(half, rise) * 1.1),
                {color.shaded(1.35), color, color.shaded(0.82), color.shaded(0.6)});
    cairo_fill(shape.context);
}

Face pointsOf(const Shape& shape) {
    const auto numbers = shape.dimensions(6);
    Face points;
    // Numbers left over after the last full three are ignored.
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
        points.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return points;
}

void drawBeam(const Shape& shape) {
    traceFace(shape.context, pointsOf(shape));
    setColor(shape.context, colorOf(shape));
    cairo_set_line_width(shape.context, shape.number("pen", 1));
    cairo_set_line_cap(shape.context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(shape.context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(shape.context);
}

void drawPanel(const Shape& shape) {
    // One winding faces the viewer and the other is dropped by drawFace(), so a panel shows
    // whichever way its corners run. Edge on, neither is drawn.
    const Face face = pointsOf(shape);
    drawFace(shape.context, face, colorOf(shape));
    drawFace(shape.context, {face.rbegin(), face.rend()}, colorOf(shape));
}

void drawGround(const Shape& shape) {
    drawDecal(shape, "ground", Plane::Top, {});
}

}  // namespace

const ShapeTable& solidShapes() {
    static const ShapeTable table = {{"box", drawBox},      {"vault", drawVault}, {"cylinder", drawCylinder},
                                     {"dome", drawDome},    {"beam", drawBeam},   {"panel", drawPanel},
                                     {"ground", drawGround}};
    return table;
}

}  // namespace qelt::art
