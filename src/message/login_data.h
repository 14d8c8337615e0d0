// The data load: one reply, read block by block, that fills every synced table of `dd`.
#pragma once

#include "message/login_message.h"

namespace qelt {

// Shows the step, asks for the data and polls for it.
void login_login_ex(const LoadingStep& step);
// Fills the tables and hands over to the city start. A reply that is cut short throws and changes nothing.
void login_login_ex_result(Message& reply);

}  // namespace qelt
