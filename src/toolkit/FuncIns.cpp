#include "toolkit/FuncIns.h"

#include "engine/Engine.h"

namespace spellbough::FuncIns {

Node& Instantiate(const Template& recipe) {
    return instantiate(recipe);
}

Node& Instantiate(const Template& recipe, Node& parent) {
    return instantiate(recipe, parent);
}

Node& Instantiate(const Template& recipe, Vec2 position, float rotation) {
    return Instantiate(recipe, position, rotation, engine().root());
}

Node& Instantiate(const Template& recipe, Vec2 position, float rotation, Node& parent) {
    const auto buildInPlace = [&](Node& node) {
        recipe.build(node);
        node.setWorldPosition(position).setWorldRotation(rotation);
    };
    return instantiate({recipe.name, buildInPlace}, parent);
}

Node& instantiateBefore(const Template& recipe, Node& sibling) {
    Node& made = sibling.parent() ? instantiate(recipe, *sibling.parent()) : instantiate(recipe);
    made.setSiblingIndex(sibling.siblingIndex());
    return made;
}

void updateSameSize(const Node& source, Node& copy) {
    copy.setAnchors(source.anchorMin(), source.anchorMax()).setSizeDelta(source.sizeDelta());
    copy.setPosition(source.position()).setRotation(source.rotation()).setScale(source.scale());
}

} // namespace spellbough::FuncIns
