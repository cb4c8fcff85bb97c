#include "engine/scene/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace spellbough {
namespace {

struct Generations {
    /// A deque, because handles keep pointers into it.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Generations& generations() {
    // Never freed: a static handle may be read after every other static is gone.
    static auto* table = new Generations;
    return *table;
}

std::uint32_t* takeGeneration() {
    Generations& table = generations();
    if (table.unused.empty()) return &table.all.emplace_back(0);
    std::uint32_t* generation = table.unused.back();
    table.unused.pop_back();
    return generation;
}

} // namespace

Object::Object() : generation_(takeGeneration()) {}

Object::~Object() {
    expireHandles();
    generations().unused.push_back(generation_);
}

void Object::expireHandles() {
    ++*generation_;
}

void Object::throwEmptyHandle(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("used an empty handle: ") + (name ? name.get() : type.name()));
}

} // namespace spellbough
