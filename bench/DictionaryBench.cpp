// An answer of the definition service is read on the frame loop. An offline look-up runs beside it.

#include "dictionary/Definitions.h"
#include "services/definitions/OfflineDictionary.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace spellbough {
namespace {

/// Close to every limit, with no two tags alike.
void DictionaryReadLargestAnswer(benchmark::State& state) {
    nlohmann::json list(200, {{"text", std::string(230, 'x')}, {"notes", std::vector<int>(400)}});
    for (int tag = 0; tag < 2000; ++tag) list[tag / 10]["text"].get_ref<std::string&>() += fmt::format("<t{}>", tag);
    const std::string answer = list.dump();
    for (auto _ : state) benchmark::DoNotOptimize(readDefinitions(answer, Sources::All).value());
    state.counters["answer_kB"] = static_cast<double>(answer.size()) / 1000;
}
BENCHMARK(DictionaryReadLargestAnswer)->Unit(benchmark::kMillisecond);

void DictionaryLookUpOffline(benchmark::State& state) {
    const OfflineDictionary dictionary;
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.lookUp("running"));
}
BENCHMARK(DictionaryLookUpOffline)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
