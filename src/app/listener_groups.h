// Tells the login which message modules there are.
#pragma once

namespace qelt {

// Fills `qz.listenerGroups`; call it again after `qz.reset()`.
void installListenerGroups();

}  // namespace qelt
