/*
 * Plays a skeleton's animations, draws its pictures and finds what a touch hits. Each tick moves
 * the current playback and any blend forward; pose samples the tracks at that time, and placeBones
 * turns the result into transforms. Drawing, hit testing and bounds all start from those, so they
 * agree on where a picture is. When an animation's time is up, complete starts the next queued
 * one, wraps a loop or stops the ticking.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/transform.h"

namespace qelt {
namespace {

// Smoke, glows and shadows are fainter than this, and let a touch through.
constexpr float kSolidAlpha = 96;

// Rotation is mixed as a plain number: halfway from 350 to 10 is 180, not 0.
BonePose blend(const BonePose& from, const BonePose& to, float share) {
    return {std::lerp(from.x, to.x, share),           std::lerp(from.y, to.y, share),
            std::lerp(from.rotate, to.rotate, share), std::lerp(from.scaleX, to.scaleX, share),
            std::lerp(from.scaleY, to.scaleY, share), std::lerp(from.alpha, to.alpha, share)};
}

Rect pictureRect(const SkeletonData::Bone& bone) {
    return {bone.corner.x, bone.corner.y, bone.frame.size().width, bone.frame.size().height};
}

// Whether every pixel of the frame is opaque.
bool isOpaque(const Frame& frame) {
    const Texture& texture = *frame.texture();
    const Rect& uv = frame.uv();
    // The uv area is in fractions of the texture, and rounding recovers whole pixels: 0.25 of a
    // width of 512 is column 128.
    const int left = int(std::lround(uv.x * float(texture.width())));
    const int top = int(std::lround(uv.y * float(texture.height())));
    const int right = left + int(std::lround(uv.width * float(texture.width())));
    const int bottom = top + int(std::lround(uv.height * float(texture.height())));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (texture.alphaAt(x, y) != 255) return false;
        }
    }
    // An empty area passes the loops without a single test, so it is refused here.
    return right > left && bottom > top;
}

// Whether `point` lies inside the convex quad, whichever way round its corners go.
bool inside(const std::array<Vec2, 4>& quad, Vec2 point) {
    // The sign of the cross product tells on which side of an edge the point lies; inside, all
    // four signs agree. For a square from (0, 0) to (10, 10), the point (5, 5) gives 50 four
    // times. A point on an edge gives 0 and counts as outside.
    int side = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % quad.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const int now = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (now == 0 || (side != 0 && now != side)) return false;
        side = now;
    }
    return true;
}

}  // namespace

Skeleton::Skeleton(std::string_view base) : Skeleton(SkeletonData::load(base)) {}

Skeleton::Skeleton(Ref<const SkeletonData> data) : _data(std::move(data)) {
    setSize(_data->size);
}

// The twin shares the data, so the animation pointers it copies stay valid. It ticks only if this
// one is playing.
Ref<Node> Skeleton::copy() const {
    const Ref<Skeleton> twin = makeNode<Skeleton>(*this);
    twin->setTicking(_playing);
    return twin;
}

Skeleton::Playback Skeleton::playbackOf(std::string_view name, Repeat repeat) const {
    const auto found = _data->animations.find(name);
    if (found != _data->animations.end()) return {std::string(name), repeat, &found->second};
    // A skeleton without bones has complained of its files already.
    if (!_data->bones.empty()) diagnose("skeleton {} has no animation \"{}\"", _data->name, name);
    // With no animation the length is 0, so the next unpaused tick completes it and the queue
    // moves on. The requested repeat is dropped, as there is nothing to loop.
    return {std::string(name)};
}

void Skeleton::play(std::string_view name, Repeat repeat) {
    _queue.clear();
    start(playbackOf(name, repeat));
}

void Skeleton::queue(std::string_view name, Repeat repeat) {
    // The name is looked up now, so an unknown one is reported when it is queued, not when its
    // turn comes.
    if (_playing)
        _queue.push_back(playbackOf(name, repeat));
    else
        play(name, repeat);
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    // The pair is ordered: a time from one animation to another says nothing about the way back. A
    // time of zero or less means no blend.
    _mixTimes[{std::string(from), std::string(to)}] = seconds;
}

// Mix times, the completion handler and the paused flag are kept.
void Skeleton::reset() {
    _queue.clear();
    _mix.reset();
    _current = {};
    _playing = false;
    setTicking(false);
}

void Skeleton::start(Playback playback) {
    const auto mix = _mixTimes.find({_current.name, playback.name});
    // The pose is taken before _current changes. It includes a blend still under way, so cutting
    // that short does not make the bones jump.
    if (mix != _mixTimes.end() && mix->second > 0)
        _mix = Mix{pose(), mix->second};
    else
        _mix.reset();
    _current = std::move(playback);
    _playing = true;
    setTicking(true);
}

void Skeleton::tick(float seconds) {
    // Pausing holds both the animation and the blend, as neither clock moves.
    if (_paused || !_playing) return;
    // Dropping the blend once its time is up keeps the share used in pose below 1.
    if (_mix && (_mix->time += seconds) >= _mix->seconds) _mix.reset();
    _current.time += seconds;
    const float length = _current.animation ? _current.animation->seconds : 0;
    if (_current.time >= length) complete(length);
}

// The handler runs last, so that whatever it plays is not undone.
void Skeleton::complete(float length) {
    // Copied first, because start replaces _current and the handler needs the old name.
    const std::string finished = _current.name;
    // The queue comes before the loop, so a looping animation gives way at the end of its lap.
    if (!_queue.empty()) {
        start(std::move(_queue.front()));
        _queue.pop_front();
    } else if (_current.repeat == Repeat::Loop && length > 0) {
        // The overshoot is kept for an even pace: with a length of 1, a time of 1.25 goes on at
        // 0.25. A zero length never gets here, where fmod would give NaN.
        _current.time = std::fmod(_current.time, length);
    } else {
        // _current stays as it is, so the last pose is held and a later start can still blend from
        // it.
        _mix.reset();
        _playing = false;
        setTicking(false);
    }
    // Calling a copy lets the handler replace or remove itself while it runs.
    if (const auto handler = _onComplete) guarded([&] { handler(finished); });
}

Pose Skeleton::pose() const {
    Pose pose(_data->bones.size());
    if (const SkeletonData::Animation* animation = _current.animation) {
        // A finished animation is sampled at 1. An animation of zero length also gets 1, which
        // avoids dividing by zero.
        const float progress = _current.time < animation->seconds ? _current.time / animation->seconds : 1;
        // Channels without a track keep BonePose's defaults. If two tracks move the same channel
        // of a bone, the later one wins.
        for (const auto& track : animation->tracks) pose[track.bone].*track.channel = track.valueAt(progress);
    }
    // start makes a blend only for a positive time, so the division is sound. At 0.05 of 0.2
    // seconds the share is 0.25, still mostly the old pose.
    if (_mix) {
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = blend(_mix->from[i], pose[i], _mix->time / _mix->seconds);
    }
    return pose;
}

std::vector<Skeleton::PlacedBone> Skeleton::placeBones() const {
    // The root sits at the anchor point, in the node's own space: an anchor of (0.5, 0.5) and a
    // size of 200 by 100 put it at (100, 50).
    const PlacedBone root{{.origin = {anchor().x * size().width, anchor().y * size().height}}};
    std::vector<PlacedBone> placed;
    placed.reserve(_data->bones.size());
    for (const BonePose& moved : pose()) {
        // placed.size() is the index of the bone in hand. Parents come before their children,
        // which readBone enforces, so placed[bone.parent] is already there.
        const SkeletonData::Bone& bone = _data->bones[placed.size()];
        const PlacedBone& parent = bone.parent < 0 ? root : placed[bone.parent];
        const auto local = Transform::of(bone.at + Vec2{moved.x, moved.y}, {moved.scaleX, moved.scaleY}, moved.rotate);
        // Alpha multiplies down the chain: a bone at 0.5 under a parent at 0.5 shows at 0.25, and
        // a parent at 0 hides its children.
        placed.push_back({parent.transform * local, parent.alpha * std::clamp(moved.alpha, 0.F, 1.F)});
    }
    return placed;
}

void Skeleton::draw(DrawList& list) {
    const Transform toScreen = list.pen.transform;
    for (std::size_t index = 0; const PlacedBone& placed : placeBones()) {
        // Counted before the skip below, so that bones without a picture keep the numbering in
        // step.
        const std::size_t number = index++;
        const SkeletonData::Bone& bone = _data->bones[number];
        if (!bone.frame || placed.alpha == 0) continue;
        // Must be set before coversScreen, which reads the transform from the pen.
        list.pen.transform = toScreen * placed.transform;
        const Color color{.a = std::uint8_t(placed.alpha * 255)};
        if (coversScreen(list, number, color)) list.coverEarlier();
        list.picture(bone.frame, pictureRect(bone), color);
    }
}

// A window without a graphics card would otherwise fill every pixel of what lies under it, such as a scene under the
// veil of a closing cloud. Its pictures' edges stay a pixel off the screen, where a window's filtering may mix in the
// sheet's neighbouring pixels.
bool Skeleton::coversScreen(const DrawList& list, std::size_t number, Color color) {
    const Pen& pen = list.pen;
    // The cheap tests come first; the pixels are read only when everything else fits.
    if (pen.look != Look::Normal || pen.blend != Blend::Alpha || modulate(pen.tint, color).a != 255) return false;
    const Rect screen{0, 0, list.screen().width, list.screen().height};
    if (overlap(list.clip(), screen) != screen) return false;
    const SkeletonData::Bone& bone = _data->bones[number];
    const Rect picture = pictureRect(bone);
    const Size pixels{float(bone.frame.texture()->width()) * bone.frame.uv().width,
                      float(bone.frame.texture()->height()) * bone.frame.uv().height};
    // The size of one texture pixel in the picture's units: a picture 100 wide cut from 50 pixels
    // gives 2, and the inset below leaves 96.
    const Vec2 pixel{picture.width / pixels.width, picture.height / pixels.height};
    const Rect within{picture.x + pixel.x, picture.y + pixel.y, picture.width - 2 * pixel.x,
                      picture.height - 2 * pixel.y};
    const std::array<Vec2, 4> quad{
        pen.transform.apply(within.origin()), pen.transform.apply({within.right(), within.y}),
        pen.transform.apply({within.right(), within.top()}), pen.transform.apply({within.x, within.top()})};
    // The quad is convex, so holding all four corners of the screen means holding all of it.
    for (const Vec2 corner : {screen.origin(), Vec2{screen.right(), screen.y}, Vec2{screen.right(), screen.top()},
                              Vec2{screen.x, screen.top()}}) {
        if (!inside(quad, corner)) return false;
    }
    // The answers depend only on the frames, so each picture is scanned at most once for this
    // node.
    if (_opaque.size() != _data->bones.size()) _opaque.assign(_data->bones.size(), std::nullopt);
    if (!_opaque[number]) _opaque[number] = isOpaque(bone.frame);
    return *_opaque[number];
}

std::vector<Ref<Texture>> Skeleton::textures() const {
    std::vector<Ref<Texture>> held;
    for (const SkeletonData::Bone& bone : _data->bones) {
        if (bone.frame && std::ranges::find(held, bone.frame.texture()) == held.end())
            held.push_back(bone.frame.texture());
    }
    return held;
}

bool Skeleton::hitTest(Vec2 local) const {
    for (std::size_t index = 0; const PlacedBone& placed : placeBones()) {
        const SkeletonData::Bone& bone = _data->bones[index++];
        const Rect picture = pictureRect(bone);
        // The point is taken back into the bone's space, where the picture is an upright rectangle
        // however the bone is turned.
        const Vec2 point = placed.transform.inverse().apply(local);
        if (!bone.frame || !picture.contains(point)) continue;
        const Vec2 fraction{(point.x - picture.x) / picture.width, (point.y - picture.y) / picture.height};
        // The pixel's alpha is scaled by the bone's: 255 at 0.35 gives about 89 and lets the touch
        // through, while at 0.4 it gives 102 and counts.
        if (bone.frame.alphaAt(fraction) * placed.alpha >= kSolidAlpha) return true;
    }
    return false;
}

Rect Skeleton::drawnBounds() const {
    std::optional<Rect> box;
    for (std::size_t index = 0; const PlacedBone& placed : placeBones()) {
        const SkeletonData::Bone& bone = _data->bones[index++];
        // Bones at alpha 0 still count towards the box, although draw skips them.
        if (!bone.frame) continue;
        const Rect picture = placed.transform.bounds(pictureRect(bone));
        if (!box) {
            box = picture;
            continue;
        }
        // Boxes {0, 0, 10, 10} and {5, -5, 10, 10} join to {0, -5, 15, 15}.
        const float left = std::min(box->x, picture.x), bottom = std::min(box->y, picture.y);
        box = Rect{left, bottom, std::max(box->right(), picture.right()) - left,
                   std::max(box->top(), picture.top()) - bottom};
    }
    // Without any picture the result is an empty Rect.
    return box.value_or(Rect{});
}

}  // namespace qelt
