/*
 * Builds a skeleton by letting a Painter draw the recipe while a callback takes the moving shapes
 * out of the picture. Rig's constructor sets this going: for a moving shape lift() records a bone,
 * turns its moves into tracks and paints it on a canvas of its own, where shapes nested in it may
 * be lifted in turn. _parent holds the joint that the next lifted bone hangs from. _bones and
 * _pictures run in step, with the body at index 0. write() comes last, as it names the frames and
 * hands everything to the output.
 */
#include "standin/art/rig.h"

#include <cmath>

#include "standin/art/painter.h"

namespace qelt::art {
namespace {

constexpr int kDefaultCanvas = 512;
constexpr int kSamplesPerFormula = 32;
constexpr int kBody = 0;

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Pairs of time (0 to 1) and value, from a formula in t, a constant, evenly spaced values, or such pairs.
Json keysOf(const Json& field, const Variables& variables, double unit) {
    Json keys = Json::array();
    const auto add = [&](double time, double value) { keys.push_back({rounded(time), rounded(value * unit)}); };
    if (field.is_string()) {
        // Both ends are sampled, which gives 33 keys; sample 8 sets t to 0.25.
        for (int sample = 0; sample <= kSamplesPerFormula; ++sample) {
            Variables timed(&variables);
            timed.set("t", double(sample) / kSamplesPerFormula);
            add(double(sample) / kSamplesPerFormula, timed.number(field));
        }
        return keys;
    }
    // A constant is visited once, as the JSON library iterates over a plain value as one element,
    // and gives a single key at time 0. Plain values are spread evenly: [0, 5, 0] falls at times
    // 0, 0.5 and 1. The max() keeps a list of one from dividing by zero.
    for (const Json& key : field) {
        if (key.is_array())
            add(variables.number(key.at(0)), variables.number(key.at(1)));
        else
            add(double(keys.size()) / std::max(double(field.size()) - 1, 1.0), variables.number(key));
    }
    return keys;
}

class Rig {
public:
    // The animations and bone 0 must exist before picture() runs, because lift() is called from
    // inside it and relies on both. The callback holds `this`, so a Rig must stay where it was
    // built.
    Rig(const Json& recipe, const Variables& variables, const Json& parts)
        : _painter(parts, [this](const Shape& shape) { lift(shape); }) {
        for (const auto& [name, seconds] : recipe.at("animations").items()) {
            _animations[variables.text(name)] = {{"seconds", variables.number(seconds)}, {"tracks", Json::array()}};
        }
        _bones.push_back(Json::object());
        _pictures.emplace_back();
        const auto size = variables.numbers(recipe.at("size"), 2);
        _size = {std::lround(size[0]), std::lround(size[1])};
        _parent = {kBody, size[0] / 2, size[1] / 2};
        attach(_parent, _painter.picture(recipe, variables));
    }

    void write(const std::string& base, Output& output) {
        // frameName() fills _frames as it goes, so this loop has to finish before the sheet is
        // written.
        for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
            if (_pictures[bone]) _bones[bone]["frame"] = frameName(*_pictures[bone]);
        }
        output.writeSheet(base + ".atlas", _frames);
        output.write(base + ".json", Json{{"size", _size}, {"bones", _bones}, {"animations", _animations}}.dump());
    }

private:
    // A bone's joint, in the pixels of the canvas that it is drawn on.
    struct Joint {
        int bone = kBody;
        double x = 0;
        double y = 0;
    };

    void lift(const Shape& shape) {
        cairo_matrix_t matrix;
        cairo_get_matrix(shape.context, &matrix);
        const auto size = shape.variables.numbers(shape.node.value("canvas", Json(kDefaultCanvas)), 2);
        const Image canvas{int(size[0]), int(size[1])};
        const Joint joint{int(_bones.size()), size[0] / 2, size[1] / 2};
        // The bone is added before its insides are drawn, so a parent stands before its children
        // in the list. y is flipped to point up: a parent's joint at y 256 and a shape at y 200
        // give 56.
        _bones.push_back(
            {{"parent", _parent.bone}, {"at", {rounded(matrix.x0 - _parent.x), rounded(_parent.y - matrix.y0)}}});
        _pictures.emplace_back();
        addMoves(joint.bone, shape, std::hypot(matrix.xx, matrix.yx));

        // Only the offset is replaced, by the canvas's middle; scale, turn and slant stay as they
        // were in the parent's drawing.
        matrix.x0 = joint.x;
        matrix.y0 = joint.y;
        cairo_set_matrix(canvas.context(), &matrix);
        // Shapes lifted during the drawing hang from this joint. Without putting the old one back,
        // the next sibling would become a child.
        const Joint parent = std::exchange(_parent, joint);
        _painter.drawInPlace({shape.node, shape.variables, _painter, canvas.context()});
        _parent = parent;

        // Ink on the border may have been cut off, so one clear pixel is required on each side. A
        // shape without ink passes and stays a bone without a picture.
        const Area ink = canvas.ink();
        if (ink.width > 0 && (ink.x == 0 || ink.y == 0 || ink.x + ink.width == canvas.width() ||
                              ink.y + ink.height == canvas.height())) {
            throw Error("a moving shape reaches the edge of its \"canvas\" of {} by {}", canvas.width(),
                        canvas.height());
        }
        attach(joint, canvas);
    }

    void attach(Joint joint, const Image& canvas) {
        const Area ink = canvas.ink();
        if (ink.width == 0) return;
        _pictures[joint.bone] = canvas.cut(ink);
        // The ink's lower left corner, from the joint with y up. With the joint at (256, 256), ink
        // at (240, 230) and 30 high gives (-16, -4).
        _bones[joint.bone]["corner"] = {ink.x - joint.x, joint.y - ink.y - ink.height};
    }

    // With "moves" a bone is seen only in the animations named; "move" serves for all the others.
    void addMoves(int bone, const Shape& shape, double unit) {
        Json moves = Json::object();
        const Json named = shape.node.value("moves", Json::object());
        for (const auto& [key, move] : named.items()) {
            const std::string name = shape.variables.text(key);
            if (!_animations.contains(name)) throw Error("\"{}\" is not one of the \"animations\"", name);
            moves[name] = move;
        }
        // With no "move" either, the bone gets a constant alpha of 0 in the animations not named.
        const Json otherwise = shape.node.value("move", Json{{"alpha", 0}});
        for (auto& [name, animation] : _animations.items()) {
            addTracks(animation["tracks"], bone, moves.value(name, otherwise), shape.variables, unit);
        }
    }

    static void addTracks(Json& tracks, int bone, const Json& move, const Variables& variables, double unit) {
        static const std::multimap<std::string, const char*> kChannels = {
            {"x", "x"},           {"y", "y"},           {"rotate", "rotate"}, {"alpha", "alpha"},
            {"scaleX", "scaleX"}, {"scaleY", "scaleY"}, {"scale", "scaleX"},  {"scale", "scaleY"}};
        for (const auto& [key, field] : move.items()) {
            if (key == "repeat" || key == "phase") continue;
            if (!kChannels.contains(key)) throw Error("\"{}\" is nothing that can move", key);
            for (auto [channel, end] = kChannels.equal_range(key); channel != end; ++channel) {
                // x and y are given in the shape's own units: at a drawing scale of 2 a key of 5
                // becomes 10 pixels. "scale" is in the map twice, so it makes two tracks with
                // equal keys.
                tracks.push_back({{"bone", bone},
                                  {"channel", channel->second},
                                  {"repeat", variables.number(move, "repeat", 1)},
                                  {"phase", rounded(variables.number(move, "phase", 0))},
                                  {"keys", keysOf(field, variables, key == "x" || key == "y" ? unit : 1)}});
            }
        }
    }

    // Bones that look alike share a frame.
    std::string frameName(const Image& picture) {
        // Only pixels are compared; where the ink lies is kept in the bone's "corner".
        for (const NamedImage& frame : _frames) {
            if (frame.image.samePixels(picture)) return frame.name;
        }
        _frames.push_back({std::to_string(_frames.size()), picture});
        return _frames.back().name;
    }

    Painter _painter;
    Joint _parent;
    Json _size;
    Json _bones = Json::array();
    Json _animations = Json::object();
    std::vector<std::optional<Image>> _pictures;  // by bone
    std::vector<NamedImage> _frames;
};

}  // namespace

void makeSkeleton(const std::string& base, const Json& recipe, const Variables& variables, const Json& parts,
                  Output& output) {
    // Trimmed to the height of its still picture, moving parts included.
    Json fitted = recipe;
    // The key leaves the copy alone: the still picture is made from the recipe that has it, Rig's
    // from the one that does not.
    if (fitted.erase("trimTop") > 0) {
        const Image still = Painter(parts).picture(recipe, variables);
        fitted["size"] = {still.width(), still.height()};
        // Counted from the bottom, the origin is not disturbed by rows cut from the top: 70 down
        // in a height of 100 becomes 30.
        fitted["origin"] = {originOf(recipe, variables).first,
                            variables.numbers(recipe["size"], 2)[1] - originOf(recipe, variables).second};
    }
    Rig(fitted, variables, parts).write(base, output);
}

}  // namespace qelt::art
