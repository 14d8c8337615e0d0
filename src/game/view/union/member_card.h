// The card of one alliance member that the member list and the inner ranking each show over themselves: what it
// shows, which buttons the viewer's rank allows, and what those buttons send or open, with their handlers. The two
// screens differ only in the rank that manages from their card and in the card's heights.
#pragma once

#include "engine/ui/widget.h"
#include "message/union/lists.h"

namespace qelt {

class InnerPanel;

class AllianceMemberCard {
public:
    struct Look {
        Long managerRank = 0;   // manages lower ranks and sees when members were last online
        float tall = 0;         // the card's height for such a viewer
        float shortHeight = 0;  // and for anyone else
    };

    explicit AllianceMemberCard(Look look) : _look(look) {}

    // Fills the screen's card with the member, and shows it when it is hidden.
    void show(InnerPanel& card, const UnionMember& member) const;
    // The promote and demote labels by the member's rank, and the buttons that the viewer's rank enables.
    void setButtons(Widget& card, Long mine, Long rank, Id uid) const;

    // The card's buttons, for the member on it (none: nothing is sent or opened). The first three check the viewer's
    // rank before anything else and tell them when it is too low.
    // A deputy only by handing the leadership over, after asking in a box that goes with the owner.
    static void promote(Node& owner, const UnionMember* member);
    static void demote(const UnionMember* member);
    static void expel(const UnionMember* member);
    static void reinforce(const UnionMember* member);
    static void sendResources(const UnionMember* member);
    static void openProfile(Id uid);

    static Long myRank();

private:
    Look _look;
};

// The card's button handlers, written once for both screens that show the card: each acts on the screen's member on
// the card (its `selected()`, its `selectUid`), and its `onCloseUser` hides the card. A screen derives from it with
// itself as `Owner` and befriends it.
template <class Owner>
class MemberCardButtons {
protected:
    // Binds the card's buttons to the handlers below.
    void bindCardButtons() {
        Owner& o = owner();
        o.onTap("card/close", [&o] { o.onCloseUser(); });
        o.onTap("card/up", [this] { levelUp(); });
        o.onTap("card/down", [this] { levelDown(); });
        o.onTap("card/kick", [this] { kickMember(); });
        o.onTap("card/reinforce", [this] { addArmys(); });
        o.onTap("card/transport", [this] { transport(); });
        o.onTap("card/profile", [this] { showInfo(); });
    }

    void levelUp() { AllianceMemberCard::promote(owner(), owner().selected()); }
    void levelDown() { AllianceMemberCard::demote(owner().selected()); }
    void kickMember() { AllianceMemberCard::expel(owner().selected()); }
    // Closes the card, also when the member is gone.
    void addArmys() {
        AllianceMemberCard::reinforce(owner().selected());
        owner().onCloseUser();
    }
    void transport() { AllianceMemberCard::sendResources(owner().selected()); }
    void showInfo() { AllianceMemberCard::openProfile(owner().selectUid); }

private:
    Owner& owner() { return static_cast<Owner&>(*this); }
};

}  // namespace qelt
