// The keys of the alliance screens, and what the pushes ask of them.
#pragma once

#include <memory>
#include <string>

#include "framework/screens/key.h"

namespace qelt {

class NetTable;

enum class UnionTab { Home = 1, Shop = 2, Diplomacy = 3 };
enum class NoUnionPage { Start = 1, Join = 2 };

struct TransportReceiver {
    std::int64_t touid = 0;
    int totem = 0;
    int level = 0;
    std::string name = {};
    int cid = 0;
};

// One of the player's own transports, or the goods of someone else's as the watchtower sees them.
struct TransportInfoArgs {
    std::int64_t troop = 0;
    std::shared_ptr<const NetTable> viewOnly = nullptr;
};

// What the manager bar of the alliance home has opened over it.
enum class UnionManager { None = 1, Member = 2, Tec = 3, Option = 5, Help = 6, InnerRank = 7 };

class UnionView {
public:
    // Closes the innermost open layer; true when that leaves the home open. `force` closes them all, and gives false.
    virtual bool onClose(bool force = false) = 0;
    virtual void selectPoints() = 0;    // opens "unionHelp" as its own page
    virtual void selectMember() = 0;    // opens "unionMember"
    virtual void selectHome() = 0;      // the home page, closing the manager screen
    virtual void closeGiftClear() = 0;  // the gift screen has closed
    // The header's values again and, unless `update` is false, the manager screen that was open.
    virtual void updateInfo(bool update = true) = 0;
    virtual UnionManager managerIndex() const = 0;
    virtual void setManagerIndex(UnionManager index) = 0;
    virtual void forgetMessages() = 0;

protected:
    ~UnionView() = default;
};

class NoUnionView {
public:
    virtual void returnBack() = 0;     // closes its child popups and itself
    virtual void showJoinView() = 0;   // the join page, on the recommended tab, which it asks for
    virtual void showUnionJoin() = 0;  // asks for the recommended alliances again

protected:
    ~NoUnionView() = default;
};

class UnionRankView {
public:
    virtual bool onClose() = 0;  // closes a profile opened from the ranking; false when none showed

protected:
    ~UnionRankView() = default;
};

class UnionHelpView {
public:
    virtual void noticeMyView() = 0;  // redraws the requests

protected:
    ~UnionHelpView() = default;
};

namespace screen {
inline constexpr ScreenKey<UnionTab> union_{"union"};
inline constexpr ScreenKey<> unionHistory{"unionHistory"};
inline constexpr ScreenKey<> unionInnerRank{"unionInnerRank"};
inline constexpr ScreenKey<> unionMember{"unionMember"};
inline constexpr ScreenKey<std::int64_t> unionMessage{"unionMessage"};  // by alliance id; 0 for the player's own
inline constexpr ScreenKey<> unionOption{"unionOption"};
inline constexpr ScreenKey<> ChristmasTree{"ChristmasTree"};
inline constexpr ScreenKey<NoUnionPage> noUnion{"noUnion"};
inline constexpr ScreenKey<TransportReceiver> transport{"transport"};
inline constexpr ScreenKey<TransportInfoArgs> transportInfo{"transportInfo"};
inline constexpr ScreenKey<> unionDiplomacy{"unionDiplomacy"};
inline constexpr ScreenKey<> unionGift{"unionGift"};
inline constexpr ScreenKey<> unionHelp{"unionHelp"};
inline constexpr ScreenKey<std::string> unionInfo{"unionInfo"};  // by alliance tag
inline constexpr ScreenKey<> unionRank{"unionRank"};
inline constexpr ScreenKey<> unionShop{"unionShop"};
inline constexpr ScreenKey<> unionTec{"unionTec"};
}  // namespace screen

}  // namespace qelt
