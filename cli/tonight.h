// noxsky tonight: the night planner on the command line.
#pragma once

namespace astro {
struct State;
}

namespace cli {

class JsonWriter;

// The Sun's events of the night that begins on the date of `date` (a local
// serial) under `key`: "HH:MM" texts ("--:--" when an event does not happen)
// and their hours from the date's 00:00.
void WriteTwilights(JsonWriter& w, const char* key, const astro::State& place, double date);

// Runs "noxsky tonight ARGS..."; argv[0] is the program. Returns the exit
// status: 0, 1 when an output file cannot be written, 2 for bad arguments.
int TonightMain(int argc, char** argv);

}  // namespace cli
