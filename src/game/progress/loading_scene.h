// What the two variants of the loading scene share: the layout, the progress, the count of layout loads, the update
// check and the opening of the config database.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widget.h"
#include "framework/upward/loading_layer.h"
#include "framework/version_manager.h"

namespace qelt {

class LoadingScene : public Node, public LoadingLayer {
public:
    // Shows the first progress and tip. The launch itself starts once the layer has entered the scene.
    void begin(int percent, const std::string& tips);

    Node& node() override { return *this; }
    void setProgress(int percent) override;
    void setTips(const std::string& text) override;
    void showVersionDetail(int since) override;

    void beginJsons(std::function<void()> done, const std::string& tips) override;
    void finish() override;
    void onShowAsync(std::function<void()> done, const std::string& tips) override;

protected:
    explicit LoadingScene(std::string name);

    Widget& layout() const { return _layout; }
    VersionManager& versions() { return _versions; }
    // Asks every second until `answered` holds, then runs `then`. One poll runs at a time.
    void poll(std::function<bool()> answered, std::function<void()> then);
    void keepReleaseEntries();
    void announceUpdateCheck();
    // Where the update check and the database download go on, whether or not they installed anything.
    void onSuccess();

    void handleEvent(NodeEvent event) override;

    virtual void onStart() = 0;
    virtual void onDatabaseOpen() = 0;
    virtual void showTips(const std::string& text) = 0;
    virtual void showCount(const std::string& prefix, int done, int total) = 0;
    virtual void showProgress(int /*percent*/) {}
    virtual void showSmoothedProgress(float /*percent*/) {}

private:
    void update();
    void runCallback();

    Widget& _layout;
    VersionManager _versions;
    ActionId _action{};
    int _value = 0;
    float _nowvalue = 0;

    int _count = 0;  // layout loads still pending
    int _total = 0;
    std::function<void()> _callback;
    std::string _tips;
};

}  // namespace qelt
