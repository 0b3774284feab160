#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class PlayDriver;

// What the fuzz targets share: the game opened once for the whole run, headless, on a throw-away
// user folder, and a loopback server whose every reply is the text under test.
namespace fuzz {

// The game, opened at the first call. The network counts as reachable (only loopback is talked to).
PlayDriver& Game();

// Runs frames until `done` holds or `limit` frames have passed; whether it held.
bool RunUntil(const std::function<bool()>& done, int limit);
// Runs frames until `done` holds or `seconds` of wall time have passed: for what comes from
// another thread (a reply), since headless frames take no time at all.
bool RunUntilSeconds(const std::function<bool()>& done, double seconds);

std::string_view AsText(const uint8_t* data, size_t size);

// The run's one HTTP server on 127.0.0.1, started at the first call, now answering every request
// with `body` as status 200; its address, "http://127.0.0.1:PORT/".
const std::string& ReplyWith(std::string_view body);

}  // namespace fuzz

// The entry points that libFuzzer, or the replay program, calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
