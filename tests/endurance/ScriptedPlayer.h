#pragma once

#include "driver/Driver.h"
#include "endurance/Ledger.h"

namespace spellbough {

class GameController;
class Tree;

/// A sensible player, who finds the way from any screen to the newest level and solves it, by swipes and presses alone.
/// Now and then it buys a hint, finds a bonus word, visits the tree or plays a tree puzzle that still lacks a star, and
/// it takes every reward on offer.
class ScriptedPlayer {
public:
    /// `whim` is the chance of each detour, from 0 to 1.
    ScriptedPlayer(Driver& driver, std::uint64_t seed, float whim) : driver_(driver), chance_(seed), whim_(whim) {}

    /// From now on every move is followed by an audit.
    void keepBooks() { ledger_.emplace(); }
    /// Plays until `goal` holds. Throws std::logic_error when it goes for minutes without reaching it or a new level.
    void playUntil(const std::function<bool()>& goal);

    int answersFound() const { return answersFound_; }
    int pagesUnlocked() const { return pagesUnlocked_; }
    /// How often a button was pressed, whatever its index.
    int presses(const std::string& name) const { return presses_.contains(name) ? presses_.at(name) : 0; }

private:
    void move();
    void lookAround();
    bool canPress(const std::string& name) const;
    bool press(const std::string& name);
    bool pressFirstOf(std::initializer_list<const char*> names);
    bool feelsLike(float rarity = 1) { return chance_.value() * rarity < whim_; }
    void note(TypeGift kind, int amount);

    bool moveInWordScene();
    bool moveOnBoard();
    void swipe(const std::string& word);
    bool buyHint();
    bool emptyPiggy();
    void score(int words);

    bool moveInMenu();
    bool takeDailyCard();
    bool claimQuests();
    bool browse();
    bool moveInTreeScenes();
    bool choosePuzzle();
    bool playPuzzle();

    Driver& driver_;
    Random chance_;
    float whim_;
    std::optional<Ledger> ledger_;
    std::map<std::string, int> presses_;
    /// The buttons that were active as this move began, which spares most hit tests.
    std::set<std::string> onScreen_;
    int answersFound_ = 0;
    int pagesUnlocked_ = 0;

    Handle<GameController> board_;
    int streak_ = 0;
    bool earnsKnowledge_ = false;
    bool hasSeenQuests_ = false;
    Handle<Tree> tendedTree_;
    /// The tree puzzle that the player has set out to play, if any.
    std::optional<int> puzzle_;
};

} // namespace spellbough
