/*
 * Steps the running tweens once a frame, then drops those that are finished or have lost their
 * owner. A tween begins only when its elapsed time is no longer negative: it then reads where it
 * starts from, takes over from older tweens on the same property and turns a speed into a
 * duration. Each value follows from the total time elapsed, not from the value of the last frame.
 */
#include "engine/anim/TweenPlayer.h"

namespace spellbough {
namespace {

constexpr double timeTolerance = 1e-4;

} // namespace

void TweenPlayer::cancel(const Object& owner) {
    for (const auto& tween : tweens_) {
        if (tween->owner_.get() == &owner) tween->cancel();
    }
}

void TweenPlayer::advance(float dt, float realDt) {
    // By index, because callbacks add tweens; those wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.finished_ && tween.owner_) advance(tween, tween.realTime_ ? realDt : dt);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished_ || !tween->owner_; });
}

void TweenPlayer::begin(Tween& tween) {
    using Property = Tween::Property;
    const auto target = [](Property property) {
        return property == Property::WorldPosition || property == Property::Path ? Property::Position : property;
    };
    if (tween.property_ != Property::Value) {
        tween.from_ = tween.read();
        for (const auto& other : tweens_) {
            if (!other->begun_ || other->owner_ != tween.owner_) continue;
            // Position, world position and path count as one target. The newcomer takes just the
            // components it moves: if it moves x, an older tween of x and y goes on with y.
            if (target(other->property_) == target(tween.property_))
                other->moves_ = other->moves_ && glm::not_(tween.moves_);
        }
    }
    if (tween.speed_ > 0)
        tween.duration_ = glm::length((tween.to_ - tween.from_) * glm::vec4(tween.moves_)) / tween.speed_;
    tween.begun_ = true;
}

void TweenPlayer::advance(Tween& tween, float dt) {
    tween.elapsed_ += dt;
    if (tween.elapsed_ < 0) return;
    if (!tween.begun_) begin(tween);

    const bool endless = tween.passes_ == Tween::forever && tween.duration_ > 0;
    const int passes = std::max(tween.passes_, 1);
    // A duration of zero is over at once, which keeps the next line from dividing by it.
    const bool over = !endless && tween.elapsed_ >= double{tween.duration_} * passes - timeTolerance;
    const double position = over ? passes : tween.elapsed_ / tween.duration_;
    // The last frame stays in the last pass: three passes of 0.5 s end at position 3, pass 2, t 1.
    const long long pass = over ? passes - 1 : static_cast<long long>(position);
    const auto t = static_cast<float>(position - static_cast<double>(pass));
    const bool returning = tween.loop_ == Tween::Loop::PingPong && pass % 2 == 1;
    tween.write(eased(tween.ease_, returning ? 1 - t : t));

    // An endless tween that has been silenced altogether would otherwise stay for good.
    if (endless && !glm::any(tween.moves_)) tween.cancel();
    if (over && !std::exchange(tween.finished_, true) && tween.then_) tween.then_();
}

} // namespace spellbough
