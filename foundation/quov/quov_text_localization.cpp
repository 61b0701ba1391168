/*
 * Stateless helpers that take the text and the language index from QuovLocalizationSystem.
 */
#include "foundation/quov/quov_text_localization.h"

#include "engine/log/log.h"
#include "foundation/quov/quov_localization_system.h"

std::string QuovTextLocalization::LocalizedText(const std::string& authored) {
    return QuovLocalizationSystem::GetText(authored);
}

std::optional<std::size_t> QuovTextLocalization::FontPosition(std::size_t fontCount) {
    // A negative index would become a huge value in this cast, so the one comparison below rejects
    // it as well.
    const auto index = static_cast<std::size_t>(QuovLocalizationSystem::LanguageIndex());
    if (index < fontCount)
        return index;
    engine::Log::Warning("QuovTextLocalization: no font for language " + std::to_string(index) +
                         "; the label keeps its font");
    return std::nullopt;
}
