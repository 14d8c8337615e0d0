// The latest lines of the world's or the alliance's chat in the bottom bar, and the switch between the two.
#pragma once

#include <optional>
#include <vector>

#include "engine/text/text.h"
#include "game/hud/hud_element.h"

namespace qelt {

class ConstTableRow;
class ListView;
struct ChatLines;

// A row of `client_chat` as the strip writes it: the sender, then the text or what a shared link leads to.
std::vector<TextRun> chatStripLine(ConstTableRow line);

class ChatStrip : public HudElement {
public:
    static constexpr HudSlot kSlot{"chatArea", "hudChat", HudDepth::Map, "bottom"};

    // Lines of that channel have been stored. 0 new lines is an answer to a history request.
    void onChating(int channel, std::optional<int> newLines);
    void onChatingChannel(StripChannel channel);
    void showBadge();

private:
    void onCreate() override;
    void initEvent() override;
    void onShow(SceneKind scene, bool slideIn) override;

    ListView& lines() const;
    void onChatMessage(const ChatLines& news);
    void drawLinesAfter(std::int64_t& lastId);
    void onChangeChannel();
    void showChatDialog(TouchPhase phase);

    bool _switching = false;  // from a change of channel until the next chat message
    bool _listclick = false;  // the finger on the strip has not moved
};

}  // namespace qelt
