#pragma once

#include "Track.h"

#include <map>
#include <string>

namespace soundgen {

/// Finished recordings by file name: the sound controller's field, with "-0", "-1"... for the entries of a list.
using Clips = std::map<std::string, Track>;

Clips composeEffects();
Clips composeMusic();

} // namespace soundgen
