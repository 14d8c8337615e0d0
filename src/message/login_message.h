// The login to the game server, from opening the connection to entering the city.
// It runs on the loading layer before the message pump does, so it polls for its own replies.
#pragma once

#include <functional>
#include <string>

#include "native/message.h"

namespace qelt {

// Starts the preloading, connects, logs in, loads the player's data and enters the city.
void login_begin();

// The rest are its steps.

void login_start();
void login_startResult(Message& reply);
void login_getuid();  // creates the account's player on this server
void login_initHeros();
void clearDB();  // forgets the chat history of the device's previous player
void login_error(Code code, const std::string& label = {});

// Ends all of the loading layer's polls when the reply is there, or with a dialog when it will never come.
void pollLoginReply(Cmd reply, std::function<void(Message&)> onReply);

struct LoadingStep {
    int percent;
    std::string tip;
};

void login_sounds(const LoadingStep& step);
void login_ok(const LoadingStep& step);
void initCity();

}  // namespace qelt
