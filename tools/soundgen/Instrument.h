#pragma once

#include <vector>

namespace soundgen {

/// A struck thing, as a few sine partials that each die away at their own rate.
struct Instrument {
    struct Partial {
        double ratio; ///< to the note's frequency
        double level;
        double decay; ///< seconds to fall to 1/e
    };
    double attack; ///< seconds; even the hardest mallet needs a few milliseconds, or it clicks
    std::vector<Partial> partials;
};

inline const Instrument woodBlock{0.002, {{1, 1, 0.03}, {2.6, 0.25, 0.012}}};
inline const Instrument marimba{0.003, {{1, 1, 0.11}, {4, 0.2, 0.03}, {9.8, 0.04, 0.01}}};
inline const Instrument kalimba{0.004, {{1, 1, 0.22}, {2, 0.14, 0.12}, {5.9, 0.08, 0.025}}};
inline const Instrument bell{0.004, {{1, 1, 0.34}, {2, 0.3, 0.2}, {3, 0.1, 0.12}, {4.2, 0.05, 0.06}}};
inline const Instrument coin{0.002, {{1, 1, 0.07}, {2.76, 0.28, 0.04}, {5.4, 0.07, 0.02}}};
/// The two close partials beat slowly, which warms a long note.
inline const Instrument vibraphone{0.012, {{1, 0.7, 1.1}, {1.002, 0.3, 1.3}, {2, 0.1, 0.6}, {4, 0.06, 0.15}}};
inline const Instrument harp{0.008, {{1, 1, 0.9}, {2, 0.35, 0.5}, {3, 0.12, 0.3}, {4, 0.04, 0.2}}};

} // namespace soundgen
