// The reward popup: it shows what the player has just received, and after a sign-in offers to share the news.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/hud.h"
#include "game/view/reward/friend_picker.h"

namespace qelt {

class rewardLayer : public Screen, public RewardView {
public:
    static constexpr std::size_t kColumns = 5;
    static std::size_t visibleRows(std::size_t cells);

    void onShowReward(const RewardArgs& args);
    void updateFBFace(const std::string& id) override;

private:
    friend void facebook_friends(const std::string& text);
    friend void updateFaceShare(const std::string& text);

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    enum class SizeMode { Gifts, Friends };

    void updateList(const std::vector<Gift>& gifts);
    // The panel and the grid that shows grow with its rows, one or two, and with the share strip.
    void onAutoSize(SizeMode mode);
    void setSharingPossible(bool possible);
    void showFriends(bool shown);
    void playDropAct();
    void share();

    bool _share = false;
    std::size_t _rewardCount = 0;
    std::optional<FriendPicker> _friends;  // of this opening
};

// The phone's answers, which may come when the popup is gone: the friend list, and the end of a sign-in.
void facebook_friends(const std::string& text);
void updateFaceShare(const std::string& text);

}  // namespace qelt
