#pragma once

#include "engine/Math.h"

/// The colours of the interface. In the word game a page's theme takes the place of coral.
namespace spellbough::widgets::palette {

constexpr Color white{};
constexpr Color ink = Color::hex(0x26304f);
constexpr Color cream = Color::hex(0xfffaf0);
constexpr Color coral = Color::hex(0xf0694f);
constexpr Color leaf = Color::hex(0x35a05f);
constexpr Color gold = Color::hex(0xffc53d);
constexpr Color sky = Color::hex(0x3688d4);
constexpr Color lime = Color::hex(0xa6d96a);

/// Second-rank text on cream, and quiet buttons.
constexpr Color slate = Color::hex(0x6b7391);
/// Rows, wells and tracks on a cream card.
constexpr Color sand = Color::hex(0xf1e8d5);
/// Text on gold.
constexpr Color bark = Color::hex(0x8a4b0f);
/// Behind white icons and text that float over the scenery.
constexpr Color glass = Color::hex(0x1b2340, 0.4f);
/// The layer under a popup.
constexpr Color dim = Color::hex(0x141a33, 0.74f);

/// The darker edge under a control of this colour.
constexpr Color lipOf(Color face) {
    return face * Color{0.78f, 0.75f, 0.74f, 1};
}

/// Ink or white, whichever reads on this colour.
constexpr Color textOn(Color face) {
    return 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > 0.66f ? ink : white;
}

} // namespace spellbough::widgets::palette
