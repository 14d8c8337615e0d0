// The stand-in's account service: the login, bindings, the server list and store receipts.
#pragma once

#include <string>

#include "native/form.h"

namespace qelt::server {

class Server;

std::string answerAccountRequest(Server& server, const AnswerPairs& request, int gamePort);

}  // namespace qelt::server
