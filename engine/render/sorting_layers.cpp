/*
 * Holds the ordered list of layer names for the whole process and turns a name into a signed order
 * relative to "Default". Set filters a new list before storing it, and Order and Has search the
 * stored list linearly. They share one static list that no lock guards, so callers must serialise
 * access.
 */
#include "engine/render/sorting_layers.h"

#include "engine/log/log.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct LayerList {
    std::vector<std::string> names{"Default"};
    int defaultIndex = 0;
    std::set<std::string, std::less<>> warned;
};

LayerList& List() {
    static LayerList list;
    return list;
}

} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> kept;
    bool dropped = false;
    for (auto& n : names) {
        if (n.empty() || std::find(kept.begin(), kept.end(), n) != kept.end()) {
            dropped = true;
            continue;
        }
        kept.push_back(std::move(n));
    }
    if (dropped)
        Log::Warning("SortingLayers: empty or repeated layer names were dropped");
    auto def = std::find(kept.begin(), kept.end(), "Default");
    if (def == kept.end()) {
        Log::Warning("SortingLayers: the list has no \"Default\" layer; it is added first");
        kept.insert(kept.begin(), "Default");
        // The insertion invalidates def, so it is taken again.
        def = kept.begin();
    }
    LayerList& l = List();
    // Must be computed before kept is moved away. For {"Background", "Default", "UI"} the index is
    // 1, so Order yields -1, 0 and 1.
    l.defaultIndex = static_cast<int>(def - kept.begin());
    l.names = std::move(kept);
    // Lets a name that is unknown in the new list be logged again.
    l.warned.clear();
}

std::vector<std::string> SortingLayers::Names() {
    return List().names;
}

bool SortingLayers::Has(std::string_view name) {
    const auto& n = List().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayers::Order(std::string_view name) {
    LayerList& l = List();
    for (std::size_t i = 0; i < l.names.size(); ++i)
        if (l.names[i] == name)
            return static_cast<int>(i) - l.defaultIndex;
    if (l.warned.insert(std::string(name)).second)
        Log::Warning("SortingLayers: unknown sorting layer \"" + std::string(name) +
                     "\", drawn as Default");
    return 0;
}

void SortingLayers::Reset() {
    List() = LayerList{};
}

} // namespace engine
