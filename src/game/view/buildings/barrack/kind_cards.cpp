/*
 * Keeps one card per kind and passes counts, selection and job marks on to it. A screen calls
 * countJobs before adding cards, since cards added earlier get no countdown. On an update
 * showCounts comes before showProgress, because it hides every card's job marks.
 */
#include "game/view/buildings/barrack/kind_cards.h"

#include "engine/ui/progress.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "state/config/army_rows.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/training.h"

namespace qelt {

void KindCards::add(Widget& host, const Widget& model, const SoldierRow& kind, const std::string& icon, bool locked) {
    Widget& card = host.addClone(model);
    card.setTag(kind.soldierid);
    card.setPicture("icon", icon);
    card.child<Widget>("icon").setGrey(locked);
    card.show("lock", locked);
    card.setText("name", langString(kind.soldierName));
    card.setText("stars", starLine(kind.step));
    // Not every model has this text, so it is looked up as optional.
    if (auto* tips = card.findChild<Widget>("tips")) tips->setText(langString(kind.tips));
    if (_screen) {
        // The countdown reaches `_jobEnd` through `this`, so this object has to outlive its cards.
        // The id is copied and does not depend on `kind` staying valid.
        card.child<Countdown>("job/bar/label").countWhileOpen(*_screen, [this, id = kind.soldierid] {
            return _jobEnd(id);
        });
    }
    // A second add of the same kind would replace the handle and leave the first card in its host,
    // so clear comes before refilling.
    _cards[kind.soldierid] = card;
}

void KindCards::countJobs(Screen& screen, std::function<std::optional<Seconds>(Id kind)> end) {
    _screen = &screen;
    _jobEnd = std::move(end);
}

void KindCards::clear() {
    // The map is emptied before the widgets go. A handle may already be empty if the host dropped
    // its children.
    for (const auto& [kind, card] : std::exchange(_cards, {})) {
        if (card) card->removeFromParent();
    }
}

bool KindCards::isLocked(Id kind) const {
    // The card's lock picture is itself the record of the state; a kind without a card counts as
    // not locked.
    return has(kind) && _cards.at(kind)->child("lock").isVisible();
}

void KindCards::select(Id selected) {
    for (const auto& [kind, card] : _cards) card->show("frame", kind == selected);
}

void KindCards::showCounts(QueueType job) {
    for (const auto& [kind, card] : _cards) {
        card->setText("count", getFormatMoney(heldCount(myForces(), job, kind)));
        card->show("job", false);
    }
}

void KindCards::showProgress(Id kind, double percent) {
    // A job may concern a kind that has no card on this screen, and is then ignored.
    if (!has(kind)) return;
    auto& marks = _cards.at(kind)->child<Widget>("job");
    marks.setVisible(true);
    marks.child<ProgressBar>("bar").setPercent(percent);
}

void KindCards::showTime(Id kind) {
    if (has(kind)) _cards.at(kind)->child<Countdown>("job/bar/label").refresh();
}

}  // namespace qelt
