#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "toolkit/FuncGO.h"
#include "toolkit/TweenActionTree.h"
#include "treegame/currency/CoinPref.h"

namespace spellbough {

/// Shows a stored amount in the first Text at or below its node, and counts to the new amount when asked.
template <int (*stored)()>
class CurrencyView final : public Component {
public:
    /// Every active counter of this currency counts after `delay` seconds.
    static void UpdateViewAll(float delay) {
        for (CurrencyView* view : engine().findAll<CurrencyView>()) {
            const auto update = [view] { view->UpdateView(); };
            FuncGO::invokeCoroutine(*view, update, delay);
        }
    }

    /// Counts on from the number that shows.
    void UpdateView() {
        if (action) action->destroy();
        const auto step = [this, from = shown_, to = stored()](float share) {
            show(static_cast<int>(std::lround(std::lerp(static_cast<double>(from), to, share))));
        };
        action = TweenActionTree::addTweenAction(node(), step, {0, 1}, updateDuration);
    }

    float updateDuration = 1;

private:
    void onCreate() override {
        text = node().template findFirst<Text>(Node::Search::All);
        show(stored());
    }

    void show(int amount) {
        shown_ = amount;
        text->text = std::to_string(amount);
    }

    Handle<Text> text;
    Handle<TweenActionTree> action;
    int shown_ = 0;
};

using CoinViewController = CurrencyView<CoinPref::getCoin>;
using SeedViewController = CurrencyView<CoinPref::getSeed>;

} // namespace spellbough
