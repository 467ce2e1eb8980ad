// noxsky stars and noxsky hop: the stars of a field and the star-hop route to
// a target, with places of date, for a place and an instant.
#pragma once

namespace cli {

// "noxsky stars ARGS..." and "noxsky hop ARGS..."; argv[0] is the command's
// name. Return 0, or 2 for bad arguments and a target that cannot be found.
int StarsMain(int argc, char** argv);
int HopMain(int argc, char** argv);

}  // namespace cli
