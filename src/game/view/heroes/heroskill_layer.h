// A hero's skill tree: its skills on a grid with what each hangs from, raising one with free points in a pop over
// the tree, a reset for an item, and the next hero.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "native/net_table.h"
#include "state/config/fields.h"
#include "state/config/item_queries.h"

namespace qelt {

class heroskillLayer : public Screen {
public:
    void onShowHeroskillLayer(int row);
    bool onReturn() override;

    using SkillShow = SkillTreeRow;
    struct LevelRow {
        std::array<int, 3> preids{};
        std::array<int, 3> params{};
        std::array<Long, 3> values{};
    };

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    void updateView();
    void updateSkillList();
    void showTree(const SkillShow& skill, int state, float height);
    void deleteTree();
    void updateBasicInfo();
    void updatePop(int skill);
    void openPop();
    void closePop();
    void pointAction();
    void updateEffect();
    void onAdd();
    void onMinus();
    void onSave();
    void onHeroSkillAction(Code code);
    int isPreok(int skill, int level);
    int levelOf(int skill) const;
    Count freePoints() const;
    const LevelRow* levelRow(int skill, int level);
    ConstTableRow hero() const;

    InnerPanel _pop;  // the points of one skill
    int _selectindex = 1;
    int _curskillid = 0;
    int _curskilllv = 0;
    int _toskilllv = 0;
    Count _curpoints = 0;
    Count _points = 0;
    std::map<int, SkillShow> _cfgskillshow;
    std::map<int, std::map<int, std::optional<LevelRow>>> _cfgheroskillup;
    std::vector<Handle<Widget>> _items;
};

}  // namespace qelt
