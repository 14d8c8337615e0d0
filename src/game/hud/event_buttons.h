// The buttons that come and go with timed events, offers and reminders, in the two lists of the event area.
#pragma once

namespace qelt {

// Every second in the city: adds those that have fallen due, counts them down, and removes those that are over.
void checkUnionHelp();

}  // namespace qelt
