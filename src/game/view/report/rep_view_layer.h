// The reports of one kind that has a list of its own: gatherings, hero and monster fights, bosses and event waves.
// Pages come at each bounce at the bottom; a row opens to its details; the kind can be cleared.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "game/kit/spinner.h"
#include "message/report_message.h"

namespace qelt {

class repViewLayer : public Screen {
public:
    bool onShowRepView(int kind);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void askPage();
    void onGetRepInfo(const std::optional<ReportPage>& page);
    void showInfo(bool rebuild);
    void drawRow(std::size_t index);
    void addHelp();
    void openItems(std::size_t index);
    void closeItems(std::size_t index);
    void fillRow(Widget& row, std::size_t index, bool expanded);
    Widget* rowAt(std::size_t index);
    void toMap(std::size_t index);
    void BtnDeleteEvent();

    ReportKind _type{};
    std::vector<ReportRow> _repData;
    std::size_t _shown = 0;
    Id _repCount = 0;
    bool _isGet = false;
    std::map<Long, std::string> _enemy;
    Spinner _spinner;
};

}  // namespace qelt
