#pragma once
// Translations of the interface labels: a label's authored text is the key, and
// the table of the stored language gives its translation. The table is loaded by
// the first lookup of the run and kept; a language chosen later applies from the
// next start.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QuovLocalizationSystem {
public:
    struct QuovLanguageText {
        std::string key;
        std::string translated;
    };
    struct QuovLocalLanguage {
        std::vector<QuovLanguageText> items;
    };

    // Settings key of the chosen language index.
    static constexpr std::string_view kLanguageKey = "LanguageSpinWheel";
    static constexpr int kLanguageCount = 8;
    static constexpr int kEnglish = 1;

    // The translation of `key` in the cached table, or `key` itself. Logs "_" + key.
    static std::string GetText(const std::string& key);
    // Table name of the stored language ("EnglishSpinWheel", ...).
    static std::string Language();
    // The stored language index, 0 to 7: English (1) when nothing is stored, when
    // the stored value is not a whole number, or when it is out of range. Every
    // index read from the stored choice (tables, fonts, the language list) goes
    // through here.
    static int LanguageIndex();
    // Table name of an index; English for any index out of range.
    static std::string_view TableName(int index);

    // The parsed table, none until a table was found.
    static const std::optional<QuovLocalLanguage>& localLanguage();
    // Forgets the cached table, so the next lookup loads again (tests, a restart).
    static void Reset();

private:
    static void LoadTable();
    struct State {
        std::optional<QuovLocalLanguage> localLanguage;
        std::unordered_map<std::string, std::string> localLanguageHasktable;
        bool warnedMissing = false;
    };
    static State& state();
};
