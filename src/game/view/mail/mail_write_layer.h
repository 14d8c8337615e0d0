// The composer: one mail to a player, a typed name, picked friends or the whole alliance.
#pragma once

#include <map>

#include "framework/screen.h"
#include "framework/screens/social.h"

namespace qelt {

class EditBox;

class mailWriteLayer : public Screen {
public:
    bool onShowMailWrite(const MailDraft& draft);

private:
    void onCreate() override;
    void onEnd() override;

    void initData(const MailDraft& draft, const std::map<std::int64_t, std::string>& users = {});
    void initData2(const PickedFriends& picked);
    void makeBoxes(bool nameTakesInput);
    void sendMail();

    std::int64_t _toUid = -1;  // -1 for a free mail, 0 once friends were picked
    std::map<std::int64_t, std::string> _toUsers;
    std::int64_t _rId = 0;
    bool _ismail = false;  // to the whole alliance
    std::string _lanType = "en";
    EditBox* _titleBox = nullptr;
    EditBox* _nameBox = nullptr;
    EditBox* _infoBox = nullptr;
};

}  // namespace qelt
