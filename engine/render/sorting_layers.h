#pragma once
// Named sorting layers of 2D renderers, drawn in list order. "Default" always
// exists and has order 0; layers before it are negative, after it positive.
// One process-wide list, like the project settings it stands for.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list (e.g. {"Background", "Default", "Foreground", "UI"}). A
    // list without "Default" gets it first; repeated and empty names are dropped;
    // each with a log line.
    static void Set(std::vector<std::string> namesInDrawOrder);
    static std::vector<std::string> Names();
    static bool Has(std::string_view name);
    // Order of a layer; an unknown name is logged once and sorts as "Default".
    static int Order(std::string_view name);
    // Back to {"Default"} (tests).
    static void Reset();
};

} // namespace engine
