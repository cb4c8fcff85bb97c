/*
 * Maps a stored class name to a new object by comparing it with the names that the classes
 * themselves declare.
 */
#include "treegame/daily/KnownClass.h"

#include "treegame/daily/ChallengeFunction.h"
#include "treegame/daily/ItemFunction.h"

namespace spellbough {

std::shared_ptr<KnownClass> KnownClass::make(std::string_view name) {
    // The goal of 1 is provisional: the challenge loader calls read next, which overwrites it.
    if (name == Challenge_GrowNumberTree::name) return std::make_shared<Challenge_GrowNumberTree>(1);
    if (name == Item_Indomitable::name) return std::make_shared<Item_Indomitable>();
    return nullptr;
}

} // namespace spellbough
