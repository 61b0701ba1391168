/*
 * Maps label keys to translations read from a JSON table chosen by a stored language index.
 * GetText triggers LoadTable while no table is cached; LoadTable goes from the index to a table
 * name, reads that asset, and fills both a list and a hash map in one static State. Later lookups
 * use the map alone, so changing the stored index has no effect on them until Reset.
 */
#include "foundation/quov/quov_localization_system.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/storage/json_text.h"
#include "engine/storage/prefs.h"

#include <array>
#include <nlohmann/json.hpp>

namespace {

// The position is the stored language index, so reordering entries would change the meaning of
// saved choices. kEnglish (1) must keep pointing at the English table.
constexpr std::array<std::string_view, QuovLocalizationSystem::kLanguageCount> kTables = {
    "ArabicSpinWheel",    "EnglishSpinWheel",    "GermanySpinWheel", "HindiSpinWheel",
    "IndonesiaSpinWheel", "PortugueseSpinWheel", "SpanishSpinWheel", "VietnamSpinWheel",
};

} // namespace

// Built on first use, so the state is ready whenever the first call comes.
QuovLocalizationSystem::State& QuovLocalizationSystem::state() {
    static State s;
    return s;
}

const std::optional<QuovLocalizationSystem::QuovLocalLanguage>&
QuovLocalizationSystem::localLanguage() {
    return state().localLanguage;
}

void QuovLocalizationSystem::Reset() {
    // Also clears warnedMissing, so a table that is still missing is warned about once more.
    state() = State{};
}

int QuovLocalizationSystem::LanguageIndex() {
    const std::string key(kLanguageKey);
    auto& prefs = engine::Prefs::Shared();
    if (!prefs.HasKey(key))
        return kEnglish;
    const int index = prefs.GetInt(key, kEnglish);
    // Valid indexes are 0 to 7; a stored 8 or -1 is logged and read as 1.
    if (index < 0 || index >= kLanguageCount) {
        engine::Log::Warning("QuovLocalizationSystem: stored language " + std::to_string(index) +
                             " is out of range; using English");
        return kEnglish;
    }
    return index;
}

std::string_view QuovLocalizationSystem::TableName(int index) {
    if (index < 0 || index >= kLanguageCount)
        return kTables[kEnglish];
    return kTables[static_cast<std::size_t>(index)];
}

std::string QuovLocalizationSystem::Language() {
    return std::string(TableName(LanguageIndex()));
}

void QuovLocalizationSystem::LoadTable() {
    const std::string name = "language/" + Language();
    auto text = engine::Assets::LoadText(name + ".json");
    State& s = state();
    if (!text) {
        // Tried again at the next lookup; said once.
        if (!s.warnedMissing)
            engine::Log::Warning("QuovLocalizationSystem: no language table " + name);
        s.warnedMissing = true;
        // localLanguage stays empty here, which is what makes GetText try the load again.
        return;
    }
    QuovLocalLanguage table;
    std::unordered_map<std::string, std::string> lookup;
    std::string error;
    // A failed parse becomes a discarded value, so it takes the same branch as a document that is
    // not an object.
    const auto json = engine::ParseJsonText(*text, error)
                          .value_or(nlohmann::json(nlohmann::json::value_t::discarded));
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("QuovLocalizationSystem: " + name +
                           " is not a JSON object; labels keep their keys");
    } else if (auto items = json.find("items"); items == json.end() || !items->is_array()) {
        engine::Log::Error("QuovLocalizationSystem: " + name +
                           " has no items list; labels keep their keys");
    } else {
        std::size_t skipped = 0;
        for (const auto& item : *items) {
            const auto key = item.is_object() ? item.find("key") : item.end();
            const auto translated = item.is_object() ? item.find("translated") : item.end();
            // The object test comes first: for other items both iterators are just end() and must
            // not be dereferenced.
            if (!item.is_object() || key == item.end() || translated == item.end() ||
                !key->is_string() || !translated->is_string()) {
                ++skipped;
                continue;
            }
            // The list keeps repeated entries while the map does not: "Play" given as "A" and then
            // "B" makes two items, and GetText returns "A".
            table.items.push_back({key->get<std::string>(), translated->get<std::string>()});
            // A repeated key keeps its first translation.
            if (!lookup.emplace(table.items.back().key, table.items.back().translated).second)
                engine::Log::Warning("QuovLocalizationSystem: " + name + " repeats the key \"" +
                                     table.items.back().key + "\"");
        }
        if (skipped > 0)
            engine::Log::Warning("QuovLocalizationSystem: " + name + ": skipped " +
                                 std::to_string(skipped) + " entries without key and translated");
    }
    // Reached after a malformed table too: an empty table is cached, so the file is not parsed
    // again and its error is logged once per load.
    s.localLanguage = std::move(table);
    s.localLanguageHasktable = std::move(lookup);
}

std::string QuovLocalizationSystem::GetText(const std::string& key) {
    engine::Log::Info("_" + key);
    if (!state().localLanguage)
        LoadTable();
    const auto& lookup = state().localLanguageHasktable;
    if (auto it = lookup.find(key); it != lookup.end())
        return it->second;
    // Covers a missing table, a malformed one and an unknown key alike: the label shows its own
    // key.
    return key;
}
