// The notice reader: one notice of the mailbox at full length, its award with the coins that fly from it, and
// its link.
#pragma once

#include <map>
#include <vector>

#include "engine/gfx/pictures.h"
#include "framework/screen.h"
#include "framework/screens/social.h"
#include "message/report_message.h"

namespace qelt {

class mailLayer;
class GiftSlot;
class Sprite;

class noticeLayer : public Screen {
public:
    bool onShowNotice(const MailPlace& place);

private:
    void onCreate() override;
    void onEnd() override;

    mailLayer* parent() const;
    const ReportRow* shown() const;
    void onInit(std::size_t index, std::size_t count);
    void onShow();
    void upMail() { step(-1); }
    void nextMail() { step(1); }
    void step(int by);
    void deleteEvent();
    void getAward();
    void GoTo();
    void updateReporBonus(const ReportBonus& result);
    void flyCoins(Vec2 from);
    void flyIcon(const GiftSlot& slot, Vec2 from);
    void playToScal();

    std::size_t _index = 0;
    std::size_t _indexMax = 0;
    std::map<Long, std::vector<std::string>> _hqmail;
    std::map<Long, std::string> _Cfg_Activity;
    std::vector<Frame> _animroll, _animstar;
    Handle<Sprite> _star;  // over the gold while a claim's gold comes in
};

}  // namespace qelt
