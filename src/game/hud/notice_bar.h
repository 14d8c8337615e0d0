// The line under the top bar in the city: the VIP level, the notice ticker and the clock.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

class NoticeBar : public HudElement {
public:
    static constexpr HudSlot kSlot{"notice", "hudNotice", HudDepth::Map, "top"};

    void setVip();
    Widget& vipButton() const { return child<Widget>("vip"); }
    void setClock(std::string_view time) { setText("time", time); }

    // Scrolls the text through, in place of any other. A title rests for a while when it has come in.
    void startNoticeMove(std::string text, bool title);
    // From the start of a scroll until its end.
    bool playMsg() const { return _playMsg; }

private:
    void onCreate() override;
    void initEvent() override;
    void onShow(SceneKind scene, bool slideIn) override;

    bool _playMsg = false;
};

}  // namespace qelt
