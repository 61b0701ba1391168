/*
 * Builds tweens that count from one number to another and pass each step's text to a
 * caller-supplied setter. The public overloads differ only in number type and in how a value
 * becomes text; they all hand both functions to CountText, which checks them and creates the
 * tween. Nothing is written to the label during that call by this code itself: the text is made
 * inside the setter given to the tween engine. The functions therefore have to stay usable for as
 * long as the tween may step.
 */
#include "foundation/utils/dotween_extension.h"

#include "engine/log/log.h"
#include "engine/tween/tween_engine.h"

#include <charconv>
#include <cstdio>

namespace Vantle::Extension {

namespace {

// The getter always answers the initial value, as the counting tweens are built.
template <class T>
engine::Tween CountText(DOTweenExtension::TextSetter text, T initialValue, T finalValue,
                        float duration, std::function<std::string(T)> toText) {
    // Calling an empty std::function throws, so a missing setter or convertor is caught here,
    // before a tween exists, and the caller gets a default-constructed Tween.
    if (!text || !toText) {
        engine::Log::Warning("DOTweenExtension: no label or no text for the steps");
        return {};
    }
    // The start is captured by value because a label offers only a setter, with no number to read
    // back. Both functions move into the closure, which then owns them; anything they refer to
    // must outlive the tween.
    return engine::tween::To(engine::Getter<T>([initialValue] { return initialValue; }),
                             engine::Setter<T>([text = std::move(text), toText = std::move(toText)](
                                                   T value) { text(toText(value)); }),
                             finalValue, duration);
}

template <class T> std::string Shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length. Its digits are the
    // fewest that read back as the same value, whatever the locale: 0.1f gives "0.1" and 3.0f
    // gives "3".
    return std::string(buffer, result.ptr);
}

std::string WithExtension(std::string text, const std::string& extension) {
    if (!extension.empty())
        text += extension;
    return text;
}

} // namespace

std::string DOTweenExtension::DefaultText(float value) {
    return Shortest(value);
}
// Kept apart from the float form because the shortest text depends on the type: 0.1f widened to
// double would read "0.10000000149011612".
std::string DOTweenExtension::DefaultText(double value) {
    return Shortest(value);
}

std::string DOTweenExtension::FixedOneDecimal(float value) {
    char buffer[64];
    // Always keeps one decimal, so 3 gives "3.0" and 2.96 also gives "3.0". Even the largest
    // float, 39 digits with sign and decimal, fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

engine::Tween DOTweenExtension::DOTextInt(TextSetter text, int initialValue, int finalValue,
                                          float duration, Convertor<int> convertor) {
    return CountText<int>(std::move(text), initialValue, finalValue, duration,
                          std::move(convertor));
}

engine::Tween DOTweenExtension::DOTextInt(TextSetter text, int initialValue, int finalValue,
                                          float duration, const std::string& extension) {
    // The extension is captured by copy because the lambda runs at later steps, when the
    // referenced string, perhaps the temporary made for the default argument, may be gone. The
    // type is spelled out since T cannot be deduced from a lambda through std::function.
    return CountText<int>(
        std::move(text), initialValue, finalValue, duration,
        [extension](int value) { return WithExtension(std::to_string(value), extension); });
}

engine::Tween DOTweenExtension::DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                            float duration, Convertor<float> convertor) {
    return CountText<float>(std::move(text), initialValue, finalValue, duration,
                            std::move(convertor));
}

engine::Tween DOTweenExtension::DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                            float duration) {
    return CountText<float>(std::move(text), initialValue, finalValue, duration,
                            [](float value) { return DefaultText(value); });
}

engine::Tween DOTweenExtension::DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                            float duration, const std::string& extension) {
    // Passing an extension, even an empty one, also changes the number format: 3 reads "3.0" here
    // but "3" in the form without it.
    return CountText<float>(
        std::move(text), initialValue, finalValue, duration,
        [extension](float value) { return WithExtension(FixedOneDecimal(value), extension); });
}

engine::Tween DOTweenExtension::DOTextLong(TextSetter text, std::int64_t initialValue,
                                           std::int64_t finalValue, float duration,
                                           Convertor<std::int64_t> convertor) {
    return CountText<std::int64_t>(std::move(text), initialValue, finalValue, duration,
                                   std::move(convertor));
}

engine::Tween DOTweenExtension::DOTextLong(TextSetter text, std::int64_t initialValue,
                                           std::int64_t finalValue, float duration) {
    return CountText<std::int64_t>(std::move(text), initialValue, finalValue, duration,
                                   [](std::int64_t value) { return std::to_string(value); });
}

engine::Tween DOTweenExtension::DOTextDouble(TextSetter text, double initialValue,
                                             double finalValue, float duration,
                                             Convertor<double> convertor) {
    return CountText<double>(std::move(text), initialValue, finalValue, duration,
                             std::move(convertor));
}

engine::Tween DOTweenExtension::DOTextDouble(TextSetter text, double initialValue,
                                             double finalValue, float duration) {
    return CountText<double>(std::move(text), initialValue, finalValue, duration,
                             [](double value) { return DefaultText(value); });
}

} // namespace Vantle::Extension
