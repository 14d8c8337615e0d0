/*
 * Fills the card from the data that it is given and opens it; the button runs the opener's
 * callback and then closes the card. The silver is compared with the cost once, at the opening.
 */
#include "game/hud/dialogs/player_card.h"

#include "native/names.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"

namespace qelt {

void PlayerCard::showPeek(const PeekCard& card, std::function<void()> onScout) {
    constexpr Count kScoutSilver = 1000;

    // Both an id and a name are needed; without either the card says that there is no alliance.
    const bool allied = card.unionid > 0 && !card.uname.empty();
    setText("name", card.name);
    setText("union", allied ? taggedName(card.tag, card.uname) : langString("无"));
    setText("power", getFormatMoney(card.power));
    setText("level", levelText(card.level));
    setPicture("icon", card.image);

    const bool affordable = dd.silver() >= kScoutSilver;
    setText("cost", getFormatMoney(kScoutSilver));
    child("cost").setColor(affordable ? palette::kText : palette::kBad);
    child<Widget>("sure").setActive(affordable);
    onTap("sure", [this, onScout = std::move(onScout)] {
        if (onScout) onScout();
        dismiss();
    });
    open();
}

}  // namespace qelt
