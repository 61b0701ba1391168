#pragma once
// What a localized label does when it wakes, without the label types (the scene
// component passes its labels' texts and its fonts list): the authored text is
// the key, and a rich text label also takes the font of the stored language.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

class QuovTextLocalization {
public:
    // The text the label shows in place of its authored text.
    static std::string LocalizedText(const std::string& authored);
    // The entry of a fonts list of `fontCount` entries for the stored language, or
    // none (logged) when the list has no entry for it: the label keeps its font.
    static std::optional<std::size_t> FontPosition(std::size_t fontCount);
};

// One entry of the fonts list, by language index; only `font` is read.
class FontLanguage {
public:
    template <class Font> struct FontLanguageText {
        int indexKey = 0;
        std::string key;
        Font font{};

        FontLanguageText() = default;
        FontLanguageText(int indexKey, Font font) : indexKey(indexKey), font(std::move(font)) {}
    };
};
