// The buttons that come and go with timed events, offers and reminders, in the two lists of the event area.
#pragma once

namespace qelt {

// Every second in the city: adds those that have fallen due, counts them down, and removes those that are over.
void checkUnionHelp();
// The same at once when the city shows again, so that the buttons left behind don't count on from the time the city
// was left until the tick's first run, a second and more later. The first refresh of all is the tick's.
void refreshEventButtonsOnReturn();

}  // namespace qelt
