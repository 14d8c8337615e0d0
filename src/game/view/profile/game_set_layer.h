// The settings: sound, music and the 3D world, the HUD's alarms, the server's push notices, the game and translation
// languages, the gift code, the help desk, and the terms and privacy pages. One panel whose pages change inside it.
#pragma once

#include <string>
#include <vector>

#include "native/form.h"
#include "native/phone_codes.h"

#include "framework/screen.h"
#include "framework/screens/profile.h"
#include "game/kit/inner_panel.h"

namespace qelt {

struct Drops;
class CheckBox;

class gameSetLayer : public Screen, public SettingsView {
public:
    // The page on display; the pages of the main page's entries go by their entries' tags.
    enum class Page {
        Main = 1,
        Account = 2,
        Feedback = 3,
        OpenedOnFeedback = 7,
        Warnings = 8,
        Sound = 9,
        Push = 10,
        Language = 11,
        Server = 12
    };

    bool onShowGameSet(SettingsPage start);

    void get_google_login_callback(const std::string& account) override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void disAll();
    void goToMain();
    void showPage(Page page, std::string_view title);
    void initInfo();
    void saveSet(CheckBox& sender);
    void switchMusic(bool on);
    void chooseGameLanguage();
    void chooseTranslation();
    void sendGiftCode();
    void feedback(int topic);
    void popRewardDialog(const Drops& drops);
    // The account page.
    void showAccout();
    void onShowAccout();
    void showSocial(SocialKind kind);
    void showSocialStatus(SocialKind kind);
    void bindGoogle();
    void onBindGoogle(SocialKind kind);
    void onUnBindGoogle(SocialKind kind);
    void bindBack();
    void changeGoogle();
    void onChangeGoogle(SocialKind kind);
    void loginBack();
    void setMail();
    void doBind();
    void closeBindMail();
    bool inSubPage() const;
    // The server page.
    void showServer();
    void showServerList();
    void fillServer(Widget& row, int index);
    void clickServer(int serverId);
    void clearGame();

    Page state = Page::Main;
    SettingsPage startState = SettingsPage::Main;
    std::vector<std::string> selectLans;
    std::vector<AnswerPairs> _servers;
    int _serverCnt = 0;
    // The phone's sign-in answers here; the poll of a bind or a switch takes it on the main thread.
    struct SignInSlot {
        std::string answer;
        bool waiting = false;
    };
    enum class Poll { None, Bind, Switch };
    std::shared_ptr<SignInSlot> _signIn = std::make_shared<SignInSlot>();
    Poll _poll = Poll::None;
    InnerPanel _giftPop;   // where a gift code is typed in
    InnerPanel _bindMail;  // where the mail to bind is typed in, twice
};

}  // namespace qelt
