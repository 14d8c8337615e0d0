// What the login may ask of the loading scene. Its polls run as actions on `node()`.
#pragma once

#include <functional>
#include <string>

#include "framework/upward/scene_layer.h"

namespace qelt {

// `dd.loadingLayer`, and `dd.currentLayer` until the city starts.
class LoadingLayer : public SceneLayer {
public:
    SceneKind kind() const final { return SceneKind::Loading; }

    virtual void setProgress(int percent) = 0;
    virtual void setTips(const std::string& text) = 0;  // "" changes nothing
    virtual void setLabelColor(Color colour) = 0;
    // Only the update check calls these two.
    virtual void setVersion(const std::string& /*label*/) {}
    virtual void showVersionDetail(int /*since*/) {}

    // Starts the queued layout loads. `done` may be empty; it runs when the last one has finished.
    virtual void beginJsons(std::function<void()> done = nullptr, const std::string& tips = {}) = 0;
    virtual void finish() = 0;  // one load has finished
    // Runs `done` once no layout load is pending.
    virtual void onShowAsync(std::function<void()> done, const std::string& tips) = 0;

protected:
    ~LoadingLayer() = default;
};

// Does nothing once the loading scene has gone. Without a text the tip stays as it is.
void setProgress(int percent, const std::string& tips = {});

}  // namespace qelt
