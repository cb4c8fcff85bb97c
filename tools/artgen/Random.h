#pragma once

#include <random>
#include <string_view>

namespace artgen {

/// Random numbers that follow from a name. The standard distributions differ between libraries, so none is used.
class Random {
public:
    explicit Random(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine.seed(seed);
    }

    double operator()(double low, double high) { return low + (high - low) * engine() / std::mt19937::max(); }
    bool chance(double odds) { return (*this)(0, 1) < odds; }

private:
    std::mt19937 engine;
};

} // namespace artgen
