#pragma once
// Number-counting text tweens: a tween from initialValue to finalValue whose every
// step writes the value's text into a label. The label is reached through its text
// setter, so the same calls serve plain and rich text labels. Every call returns
// the tween, for the caller's ease, delay or completion.
#include "engine/tween/tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vantle::Extension {

class DOTweenExtension {
public:
    using TextSetter = std::function<void(const std::string&)>;
    template <class T> using Convertor = std::function<std::string(T)>;

    // convertor(value) at each step.
    static engine::Tween DOTextInt(TextSetter text, int initialValue, int finalValue,
                                   float duration, Convertor<int> convertor);
    // The decimal text, followed by `extension` when it is not empty.
    static engine::Tween DOTextInt(TextSetter text, int initialValue, int finalValue,
                                   float duration, const std::string& extension = "");

    static engine::Tween DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                     float duration, Convertor<float> convertor);
    // The float's default (shortest) text.
    static engine::Tween DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                     float duration);
    // One decimal ("F1"), followed by `extension` when it is not empty.
    static engine::Tween DOTextFloat(TextSetter text, float initialValue, float finalValue,
                                     float duration, const std::string& extension);

    static engine::Tween DOTextLong(TextSetter text, std::int64_t initialValue,
                                    std::int64_t finalValue, float duration,
                                    Convertor<std::int64_t> convertor);
    static engine::Tween DOTextLong(TextSetter text, std::int64_t initialValue,
                                    std::int64_t finalValue, float duration);

    static engine::Tween DOTextDouble(TextSetter text, double initialValue, double finalValue,
                                      float duration, Convertor<double> convertor);
    static engine::Tween DOTextDouble(TextSetter text, double initialValue, double finalValue,
                                      float duration);

    // The step texts of the forms without a convertor.
    static std::string DefaultText(float value);
    static std::string DefaultText(double value);
    static std::string FixedOneDecimal(float value);
};

} // namespace Vantle::Extension
