// The node that shows a skeleton and plays its animations.
#pragma once

#include <deque>
#include <optional>

#include "engine/anim/skeleton_data.h"
#include "engine/scene/node.h"

namespace qelt {

enum class Repeat { Once, Loop };

// Drawn around its position, whatever its anchor. `size()` is the content size from its file.
class Skeleton : public Node {
public:
    // `base` is the path of its files without ".json" and ".atlas".
    explicit Skeleton(std::string_view base);
    explicit Skeleton(Ref<const SkeletonData> data);

    bool hasAnimation(std::string_view name) const { return _data->animations.contains(name); }
    // The one that plays, or whose last pose is held; "" for none.
    const std::string& animation() const { return _current.name; }
    bool isPlaying() const { return _playing; }

    // Starts from the beginning and drops the queue. An unknown name gives a diagnostic and completes at once.
    void play(std::string_view name, Repeat repeat = Repeat::Once);
    void loop(std::string_view name) { play(name, Repeat::Loop); }
    // Starts when what is before it completes; now when nothing plays.
    void queue(std::string_view name, Repeat repeat = Repeat::Once);
    // `to` blends in over that time when it follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    // Stops, and stands in the setup pose.
    void reset();

    // Called on a later frame at the end of every animation and of every lap of a loop, also while hidden; not for
    // one that `play` or `reset` cut short. Replaces the handler; the handler may replace or remove itself.
    void onComplete(std::function<void(const std::string& animation)> handler) { _onComplete = std::move(handler); }

    // The textures that its pictures are cut from, each once.
    std::vector<Ref<Texture>> textures() const;

    // Whether a point of the node's own space lies on something drawn.
    bool hitTest(Vec2 local) const;
    // The box round its pictures in the pose it stands in, in the node's own space: a skeleton is drawn round its
    // position, so this is where it shows, where `screenBounds` holds only its content size.
    Rect drawnBounds() const;

protected:
    void tick(float seconds) override;
    void draw(DrawList& list) override;
    Ref<Node> copy() const override;

private:
    struct Playback {
        std::string name;
        Repeat repeat = Repeat::Once;
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
    };
    struct Mix {
        Pose from;
        float seconds = 0;
        float time = 0;
    };
    struct PlacedBone {
        Transform transform;
        float alpha = 1;
    };

    // Whether the bone's picture, drawn next in `color`, paints the whole screen opaquely.
    bool coversScreen(const DrawList& list, std::size_t bone, Color color);
    Playback playbackOf(std::string_view name, Repeat repeat) const;
    void start(Playback playback);
    void complete(float length);
    Pose pose() const;
    std::vector<PlacedBone> placeBones() const;

    Ref<const SkeletonData> _data;
    Playback _current;
    std::deque<Playback> _queue;
    std::optional<Mix> _mix;
    std::map<std::pair<std::string, std::string>, float> _mixTimes;
    std::function<void(const std::string&)> _onComplete;
    bool _playing = false;
    bool _paused = false;
    std::vector<std::optional<bool>> _opaque;  // whether each bone's picture is, once asked
};

}  // namespace qelt
