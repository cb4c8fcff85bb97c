#pragma once

// All the shared widgets, for a file that lays out a screen. Layout.h gives their conventions.

#include "scenes/widgets/Basics.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Clips.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Layout.h"
#include "scenes/widgets/Meters.h"
#include "scenes/widgets/Palette.h"
#include "scenes/widgets/Popup.h"
