// The loading scene on iOS. It draws its own bar and entry list, and its first requests are answered by events.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/progress/loading_scene.h"

namespace qelt {

class ProgressLayer_ios final : public LoadingScene {
public:
    ProgressLayer_ios();

    void setLabelColor(Color colour) override;
    void setVersion(const std::string& text) override;

private:
    void initUI();
    void dealHttpIF(const std::string& event, const std::string& text);
    void dealRestart();
    void handleEvent(NodeEvent event) override;

    void onStart() override;
    void showServers();
    void choose(int id);
    void onClickOk();
    void onClickFeed();
    void login();
    void checkUpdate();
    void checkVersionIOS();
    void onDatabaseOpen() override;
    void nextSuccess();
    void onLogin();

    void showTips(const std::string& text) override;
    void showCount(const std::string& prefix, int done, int total) override;
    void showSmoothedProgress(float percent) override;

    std::map<std::string, std::string> _params;  // the text of each event by its name; "" while it is awaited
    Scope _listeners;
    int _chosen = 1;                                  // the id of an entry
    std::vector<std::pair<int, std::string>> _shown;  // the entries listed, by id and label
};

}  // namespace qelt
