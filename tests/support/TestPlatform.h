#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "support/FakeWebClient.h"

namespace spellbough {

/// An outside world in which nothing happens unless a test makes it.
struct TestPlatform {
    ManualClock clock;
    Random random{1};
    Store store;
    FakeWebClient web;
    SilentAudioDevice audio;

    operator Platform() { return {clock, random, store, web, audio}; }
};

} // namespace spellbough
