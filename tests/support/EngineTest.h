#pragma once

#include "engine/Engine.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace spellbough {

/// A running engine with a main camera and a canvas, on a simulated clock of 60 frames a second.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void step(int frameCount = 1);
    void run(float duration);
    /// Each posts one event, in virtual pixels from the lower left, and runs a frame.
    void down(Vec2 position, std::optional<int> finger = {});
    void move(Vec2 position, std::optional<int> finger = {});
    void up(std::optional<int> finger = {});
    void click(const Node& node);
    /// Presses, moves in equal steps and releases.
    void drag(Vec2 from, Vec2 to, int frameCount = 10);

    TestPlatform platform;
    Engine world;
    /// These last until the first scene change.
    Node& root;
    Node& canvas;

private:
    std::map<std::optional<int>, Vec2> pointers_;
};

} // namespace spellbough
