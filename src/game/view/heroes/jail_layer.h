// The prison: tab 2 holds the captured heroes, one to a slot, to punish, free or execute; tab 1 the zombie corpses
// that its slots study (jail_corpses.cpp).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/build/economy.h"
#include "message/events/military.h"
#include "state/config/fields.h"

namespace qelt {

struct Drops;

class JailLayer : public Screen {
public:
    void onShowJail();
    bool onReturn() override;

private:
    struct CorpseKind {
        std::string pic;
        int buffid = 0;
        Long buffnum = 0;
        TextId name = 0;
    };

    // jail_layer.cpp
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void onInit();
    void selectType(bool redraw, std::optional<int> type = std::nullopt);
    void showList();
    void update();
    void showPrisons();
    void drawPrisoner(Widget& row, const Prisoner& prisoner);
    void drawPrisonerTimes(Widget& row, const Prisoner& prisoner, Seconds now);
    void countPrisoner(Widget& row, int slot);
    const Prisoner* prisoner(int slot) const;
    int prisonRows() const;
    void drawPrisonRow(Widget& row, int slot);
    void act(PrisonAction action, int slot);
    void onPrisonAction(const PrisonActionResult& result);
    void popRewardDialog(const Drops& drops);

    // jail_corpses.cpp
    void readCorpseKinds();
    void showCorpses();
    void bindCorpseRow(Widget& row, Long slot);
    void drawCorpseRow(Widget& row, Long slot);
    void drawCorpse(Widget& row, const BuffZombie& corpse);
    void onCorpseButton(Long slot, int button);
    void onCorpseAction(const BuffZombieResult& result);

    int _type = 2;
    std::optional<std::map<int, Prisoner>> _prison;
    std::optional<std::map<Long, BuffZombie>> _info;
    std::map<Long, CorpseKind> _Cfg_Corpse;
    std::set<int> _expanded;         // the prison slots whose actions are open
    std::vector<Long> _corpseSlots;  // the corpse slots that the list shows, in its order
    Long _offeredSlot = 0;           // the free corpse slot that offers a study at once; 0 for none
    InnerPanel _help;
};

}  // namespace qelt
