// The loading scene on Android and desktop. On Android the bar, the tips and the questions are the phone's own.
#pragma once

#include "game/progress/loading_scene.h"
#include "native/phone_codes.h"

namespace qelt {

class ProgressLayer final : public LoadingScene {
public:
    ProgressLayer() : LoadingScene("ProgressLayer") {}

    void setLabelColor(Color colour) override;

private:
    void onStart() override;
    void start();
    void askForEntry();
    void askForConsent();
    bool logIn();
    void checkUpdate();
    void onDatabaseOpen() override;
    void onLogin();

    void showTips(const std::string& text) override;
    void showCount(const std::string& prefix, int done, int total) override;
    void showProgress(int percent) override;

    // The phone's answers are only recorded; the polls act on them.
    PhoneCallback answerEntry(void (ProgressLayer::*record)(const std::string&));
    void auto_login(const std::string& answer);
    void servers_callback(const std::string& row);
    void privacy_callback(const std::string& answer);

    void soon(void (ProgressLayer::*step)());

    std::int64_t _back = 0;  // the chosen row of the entry list, or 1 once the sign-in chooser has answered
    std::int64_t _privacty = 0;
    std::string _google;
    std::string _alias;
};

}  // namespace qelt
