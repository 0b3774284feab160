#pragma once

#include <string_view>

#include "platform/net/http.h"

// How the game's server requests end, shared by them: the form, the time-outs from the settings,
// and the log line of each way a request can fail.
namespace request_outcome {

// Sends a form to the game server with the time-outs of the settings.
void Send(const engine::FormFields& fields, engine::HttpCallback done);

// True for a finished request with a success status. Otherwise writes the failure's line, each
// starting with `prefix` ("HTTPLoad ", "Save "), and gives false.
bool Check(const engine::HttpRequest& request, std::string_view prefix);

}  // namespace request_outcome
