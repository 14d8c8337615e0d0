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
    void showInfo();
    bool hasHelp() const;
    void fillEntry(Widget& row, std::size_t place);  // from 0, the help included
    void fillGathering(Widget& entry, std::size_t index);
    void openItems(std::size_t index);
    void closeItems(std::size_t index);
    void fillRow(Widget& row, std::size_t index, bool expanded);  // from 1
    void toMap(std::size_t index);
    void BtnDeleteEvent();

    ReportKind _type{};
    std::vector<ReportRow> _repData;
    std::vector<bool> _open;  // by row, whether it shows its details
    Id _repCount = 0;
    bool _isGet = false;
    std::map<Long, std::string> _enemy;
    Spinner _spinner;
};

}  // namespace qelt
