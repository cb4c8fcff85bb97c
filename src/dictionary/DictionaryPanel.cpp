/*
 * Fetches the definitions of a word and keeps them in local storage. GetDataSever asks the
 * preferred dictionary, and starts GetDataSeverAll when accept finds nothing usable in the answer.
 * accept must write the cache before it calls SetstringNew, because the panels read the text back
 * from there.
 */
#include "dictionary/DictionaryPanel.h"

#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Web.h"

namespace spellbough {
namespace {

constexpr const char* textKeyPrefix = "Dictionary-";
constexpr const char* sourceKeyPrefix = "Source-";

std::string readCache(const std::string& key) {
    // A key that is not stored reads as empty. Tags are removed on reading too, whatever the
    // stored text holds.
    return ReplaceString(StStorageLocal::GetString(key).value_or(""));
}

void writeCache(const std::string& word, const DictionaryEntry& entry) {
    // Held until the function returns, so that text and source are both written within the
    // transaction.
    const auto together = StStorageLocal::transaction();
    StStorageLocal::SetString(textKeyPrefix + word, entry.text);
    StStorageLocal::SetString(sourceKeyPrefix + word, entry.source);
}

std::shared_ptr<WebRequest> ask(const std::string& word, Sources sources) {
    const std::string& base = Bridge::instance->settings().dictionaryAddress;
    const std::string& key = GameManager::instance->KeyGetDic;
    // Without an address or a key the offline definitions get the request, in the same form.
    WebClient& service = base.empty() || key.empty() ? Bridge::instance->offlineDefinitions() : engine().web();
    return service.get(definitionsAddress(base, word, sources, key));
}

} // namespace

std::string DictionaryPanel::CacheGetString(const std::string& word) {
    return readCache(textKeyPrefix + word);
}

std::string DictionaryPanel::CacheGetSource(const std::string& word) {
    return readCache(sourceKeyPrefix + word);
}

// The word is taken by value, since the sequence goes on after its caller's string may be gone.
Sequence DictionaryPanel::GetDataSever(std::string strWord) {
    const auto request = ask(strWord, Sources::Preferred);
    co_await request;
    if (!accept(strWord, *request, Sources::Preferred)) start(GetDataSeverAll(strWord));
}

Sequence DictionaryPanel::GetDataSeverAll(std::string strWord) {
    const auto request = ask(strWord, Sources::All);
    co_await request;
    // The result is dropped because there is no further source to try.
    accept(strWord, *request, Sources::All);
}

bool DictionaryPanel::accept(const std::string& word, const WebRequest& answer, Sources sources) {
    if (answer.networkError || answer.httpError) {
        log::debug("The dictionary gave no answer for \"{}\": {}", word, answer.error);
        return false;
    }
    const auto entry = readDefinitions(answer.text, sources);
    if (!entry) return false;
    writeCache(word, *entry);
    SetstringNew(word);
    return true;
}

} // namespace spellbough
