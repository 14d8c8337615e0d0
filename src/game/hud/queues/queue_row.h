// One row of the queue panel's list. It shows a queue, busy or idle, or a march, and sends taps to what it shows.
#pragma once

#include <string_view>
#include <utility>

#include "native/net_table.h"
#include "state/enums.h"

namespace qelt {

class Widget;
struct MarchClock;

class QueueRow {
public:
    // The widget, a queues/queueRow, must not outlive this.
    explicit QueueRow(Widget& widget);
    QueueRow(const QueueRow&) = delete;

    // `caption` is the source text that names the queue while it is idle.
    void showQueue(QueueType type, std::string_view caption);
    void showMarch(ConstTableRow march);
    void hide();

private:
    void showJob(ConstTableRow job);
    void showPicture(std::string_view picture, ConstTableRow building = {});
    void showClock(const MarchClock& clock, std::string_view fill);
    void showNote(const std::string& text);
    void showButton(std::string_view name);

    Widget& _widget;
    QueueType _type{};
    Id _march = 0;
    std::pair<int, int> _building;  // the id and level whose picture it holds
};

}  // namespace qelt
