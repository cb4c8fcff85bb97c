/*
 * Puts coins on the cells of challenge words and pays them out cell by cell. Gold is booked at
 * once, but goldInFlight holds back what is still flying, so the counter shows the booked gold
 * less the flying part. placeCoin fills ListGoChangleWord, and delayShowChangleWord takes a coin
 * out of that list before sending it to the shop.
 */
#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"

namespace spellbough {

namespace {

/// As shares of a cell.
constexpr Vec2 coinSize{0.6f, 0.6f * 1.0707071f};

// The fade ends at 0.9 s (0.65 + 0.25), just before the node is destroyed at 1 s.
void flyToCounter(Node& coin) {
    tween::moveWorld(coin, BoardLinks::instance->aimAtShop() + Vec2(0.15f, 0), 0.5f).ease(Ease::InOutQuad);
    tween::resize(coin, {55, 55}, 1);
    tween::fade(coin, 0, 0.25f).delay(0.65f);
    coin.destroy(1);
}

} // namespace

void ListAnswerController::placeCoin(const LocationWord& cell) {
    const GameController& level = *GameController::instance;
    if (level.ListChangleWord.empty() || level.isLeaving) return;
    const bool needsIntroduction = StStorageLocal::GetBool(storedKeys::challengeIntroduction);
    const Vec2 place = cell.node().worldPosition();

    const auto isOnCell = [&cell](const Word& word) { return passesThrough(word, cell.i, cell.j); };
    // A cell where two challenge words cross still gets a single coin.
    if (std::ranges::any_of(level.ListChangleWord, isOnCell)) {
        Node& coin = instantiate(goCoinChangleWord, *ParenCoinChangleWord);
        coin.setSize(coinSize * cell.node().size()).setWorldPosition(place).setScale(0);
        tween::scale(coin, 1, 0.25f).delay(0.25f).ease(Ease::OutBack);
        auto* location = coin.get<LoactionChangleWord>();
        location->i = cell.i;
        location->j = cell.j;
        ListGoChangleWord.emplace_back(location);
        if (needsIntroduction) {
            Node& marker = instantiate(goTutChangleWord, *ParenTutChangleWord);
            ListGoTutChangleWord.emplace_back(marker.setSize(cell.node().size()).setWorldPosition(place));
        }
    }
    if (needsIntroduction) BoardLinks::instance->OpenpanelChallegne.emit();
}

LoactionChangleWord* ListAnswerController::coinAt(int i, int j) const {
    const auto found =
        std::ranges::find_if(ListGoChangleWord, [=](const auto& coin) { return coin->i == i && coin->j == j; });
    return found == ListGoChangleWord.end() ? nullptr : found->get();
}

void ListAnswerController::payCoin(LoactionChangleWord& coin) {
    // A coin paid by settle stays in the list, so its flight may still follow. That flight then
    // adds no second gold, yet lowers the goldInFlight raised here.
    if (std::exchange(coin.isPaid, true)) return;
    ++GameManager::currentData.Gold;
    ++BoardLinks::instance->goldInFlight;
    GameManager::SaveData();
}

Sequence ListAnswerController::delayShowChangleWord(int i, int j) {
    const Handle<LoactionChangleWord> coin = coinAt(i, j);
    if (!coin) co_return;
    // Taken out before the wait, so another call for the same cell finds no coin and ends.
    std::erase(ListGoChangleWord, coin);
    payCoin(*coin);
    flyToCounter(coin->node());
    co_await seconds(0.75f);

    --BoardLinks::instance->goldInFlight;
    SoundController::play(&SoundClips::CoinCollect);
    BoardLinks::instance->updateUIGamePlay.emit();
    // Counted against the gold of the moment, which the player may be spending meanwhile.
    const auto showGold = [](float stillToCount) {
        const BoardLinks& links = *BoardLinks::instance;
        // With 12 gold and one other coin in flight, landed is 11. The counter shows 10 until
        // stillToCount drops below 0.5, then 11. The floor of 0 covers gold spent during the
        // count.
        const int landed = GameManager::currentData.Gold - links.goldInFlight;
        links.changeValueGold.emit(std::max(landed - static_cast<int>(std::lround(stillToCount)), 0));
    };
    ValueFromTo(node(), 1, 0, 0.5f, showGold, Ease::Linear);
}

void ListAnswerController::ValueFromTo(Node& gameObject, float from, float to, float time,
                                       std::function<void(float)> step, Ease type) {
    tween::value(gameObject, from, to, time, std::move(step)).ease(type).realTime();
}

} // namespace spellbough
