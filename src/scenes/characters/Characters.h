#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

#include <span>

/// The small animated characters. Each function adds one last child to `parent` and returns the Animator on it. That
/// node rests at scale 1 and no clip touches it, so its owner may move, scale and fade it freely.
namespace spellbough::characters {

/// Loops "off" (asleep, the default), "on" (awake) and "full" (hopping; ends each pass with the event "end_full").
/// "ear_coin" drops coins in for 2 s, with the events "particle" and "end_earn_coin".
/// Child 0 is a burst of coins, inactive until its owner switches it on.
Animator& piggy(Node& parent, Vec2 position, float width = 150);

/// Loops "idle" (shut, the default). "click" throws the lid off and ends after 0.9 s with the event "end_click".
/// Loops "idle_coin" (open, heaped with coins). Open, it reaches about `width` above its centre.
Animator& giftBox(Node& parent, Vec2 position, float width = 330);

/// "in" ends with the event "end_in"; loops "idle" (the default); "out" ends with "end_out".
/// `diameter` is the disc's, and the rays reach half as far again. The face keeps to the top of the disc, which leaves
/// room for a number 0.3 diameters high set 0.06 diameters below the centre, and a caption under that.
Animator& sun(Node& parent, Vec2 position, float diameter = 350);

/// The game's name, about 880 wide. "in" (the default) ends with the event "end_in" and goes on to "idle", which
/// loops; "out" ends with "end_out".
Animator& logo(Node& parent, Vec2 position);

/// A pointing hand whose fingertip is the node's position. Child 0 carries its Image.
/// Loops "idle" (the default, for a hand moved by its owner), "tap", "swipe" (a slash to the right) and "rub".
Animator& hand(Node& parent, Vec2 position);

/// Loops "idle" (the default); "shake" refuses and goes back to it; "open" springs the shackle. Fade it by the node's
/// alpha.
Animator& padlock(Node& parent, Vec2 position, float width = 100);

/// A potted seedling. Loops "idle" (the default); "insight_up" makes it shoot up and flower in 1.4 s.
Animator& sapling(Node& parent, Vec2 position, float height = 300);

/// A ribbon of praise. The slot "all" has the attachments "godd", "great", "ama", "extr", "out" and "unbeli".
/// "notication" shows it for 1.3 s and ends with the event "end_notication".
Animator& praiseBanner(Node& parent, Vec2 position);

/// The flash on the gold counter when coins land: an Animator with "Money", which lasts 0.5 s.
Template coinFlash();

constexpr Vec2 luckyCardSize{280, 400};
constexpr Vec2 openLuckyCardSize{780, 1120};
/// Where the reward lies on an open card, from the card's centre.
constexpr Vec2 luckyCardRewardPosition{0, -322};
constexpr Vec2 luckyCardRewardSize{576, 288};

/// A face-down card: a Button called `name`, with an Image. Its child 0 has the Animator, and that node's child 1 is
/// the description's Text and child 2 the reward's empty holder, both inactive.
/// Loops "idle" (the default). "click" turns the card over and enlarges it, with the events "move_off" at once and
/// "end_click" after 2.6 s. "idle_2" is the open card at rest.
/// The slot "text_title" has an attachment "word/Meadow" for each of `words`, however those are capitalised.
Button& luckyCard(Node& parent, std::string name, Vec2 position, std::span<const std::string> words);

} // namespace spellbough::characters
