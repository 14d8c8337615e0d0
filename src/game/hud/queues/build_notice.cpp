#include "game/hud/queues/build_notice.h"

#include "engine/anim/skeleton.h"
#include "framework/sounds.h"
#include "game/hud/toast_lane.h"
#include "game/kit/building_picture.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr Tag kGlitter = 999;
constexpr float kShownSeconds = 2;

}  // namespace

void BuildNotice::onCreate() {
    addChild(makeNode<Skeleton>("images/city/tips"), int(kGlitter), kGlitter);
    setVisible(false);
}

void BuildNotice::onShowQueQueTips(int bid, Long level) {
    if (level <= 0 || bid == building::Headquarters) return;
    auto& box = child<Widget>("sureok");
    // A skeletal row was found, so its level fits the table's levels.
    const bool skeletal = dd.cfgBuildingUp[bid][level].isSkeletal();
    constexpr float kSkeletonHeight = 90;
    showBuildingPicture(box.child<Widget>("icon"), bid, skeletal ? int(level) : 1, 0, kSkeletonHeight);
    const bool isNew = level == 1;
    box.setText(langString(isNew ? "{0} 建造完成!" : "{0} 升级完成!已经升级到", langString(dd.cfgBuilding[bid].name)));
    box.show("level_image", !isNew);
    box.setText("level_image/level", std::to_string(level));

    // A second notice while one shows only changes what it says, and runs for its own two seconds.
    showWhenLaneClear(*this, box, [this] {
        auto& glitter = child<Skeleton>(kGlitter);
        glitter.setPosition(size().centre());
        glitter.play("lvkuang_animation");
        playSound(sound::GoodNews);

        setVisible(true);
        stopAllActions();
        run(act::sequence(act::delay(kShownSeconds), act::call([this] { setVisible(false); })));
    });
}

}  // namespace qelt
