/*
 * Maps queue types to the help records and counters kept for them, and turns away types that have
 * none.
 */
#include "state/records.h"

#include "state/enums.h"

namespace qelt {

std::optional<OwnHelp>* OwnHelps::ofQueue(Long queueType) {
    switch (queueType) {
        case queue::Build: return &buildHelp;
        case queue::SecondBuild: return &buildHelp1;
        case queue::Research: return &tecHelp;
        default: return nullptr;
    }
}

Long HelpCounters::operator[](Long queueType) const {
    // Types count from 1 and slots from 0: type 13 reads slot 12, while 0 and 15 give `kNotAsked`.
    return queueType >= 1 && queueType <= Long(_helps.size()) ? _helps[queueType - 1] : kNotAsked;
}

void HelpCounters::set(Long queueType, Long helps) {
    if (queueType >= 1 && queueType <= Long(_helps.size())) _helps[queueType - 1] = helps;
}

}  // namespace qelt
