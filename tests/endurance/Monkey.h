#pragma once

#include "driver/Driver.h"

namespace spellbough {

/// Presses, drags, waits, moves the clock and restarts at random, and checks after each prank that the game is sound.
/// Every fault comes out as an exception. The same seed on the same save does the same again.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);
    ~Monkey();

    void play(double seconds);

    /// The game time spent in each scene. The tree scene counts apart while it hosts a tree level.
    const std::map<std::string, double>& secondsByScene() const { return secondsByScene_; }
    /// The latest pranks, oldest first.
    std::string trail() const;

private:
    void onFrame();
    void playPrank();
    void checkWayOn();

    void pressButton();
    void pressTwice();
    void pressTwoAtOnce();
    void pressAnywhere();
    void dragAnywhere();
    void useFinger();
    void playScene();
    void swipeWord();
    void tendTree();
    void playTreeLevel();
    void wait();
    void stall();
    void jumpClock();
    void goToBackground();
    void restart();

    std::optional<Driver::Seen> chooseButton();
    Vec2 anywhere();
    void click(Vec2 point);
    void liftFingers();

    Driver& driver_;
    Random chance_;
    double seconds_ = 0;
    std::map<std::string, double> secondsByScene_;
    std::map<std::string, int> timesPressed_;
    std::set<std::optional<int>> fingersDown_;
    std::deque<std::string> trail_;
};

} // namespace spellbough
