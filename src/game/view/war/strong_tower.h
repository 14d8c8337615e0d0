// A district's sentry tower: the guard who holds it for its alliance, his troops, and the rules of taking a district.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "game/kit/inner_panel.h"
#include "state/site_records.h"

namespace qelt {

class StrongTowerLayer : public Screen {
public:
    void onShowStrongTower(const SentryTowerArgs& args);
    bool onReturn() override;

private:
    void onCreate() override;
    void onEnd() override;
    void showList();
    void fillRow(Widget& row, int index);

    std::optional<TowerRecord> _info;  // as it was when the popup opened
    int _id = 0;
    InnerPanel _rules;
};

// The name of a district by its id.
const char* districtName(int district);

}  // namespace qelt
