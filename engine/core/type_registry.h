#pragma once
// The live components of a world by dynamic type, and cached casts: each pair of a
// dynamic type and a requested type is cast once with dynamic_cast and the result
// (no, or the pointer offset) is reused, so lookups by a base type still find
// derived components without RTTI name compares on every call.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
// Defined with Component; the slot its dynamic type got in its world's registry.
inline int TypeSlotOf(const Component& c) noexcept;

// Readable C++ name of a type, namespace included.
std::string DemangledName(const std::type_info& type);

namespace detail {
int NextRequestedTypeId();
} // namespace detail

// A small dense id per type asked for in a lookup, shared by all worlds.
template <class T> int RequestedTypeId() {
    static const int id = detail::NextRequestedTypeId();
    return id;
}

class TypeRegistry {
public:
    // A newly attached component joins the list of its dynamic type (creation order).
    void Add(Component& c);
    // A destroyed component leaves it.
    void Remove(Component& c);
    // Readable name of a slot's type ("Brimo::BrimoManager").
    const std::string& Name(int slot) const { return slots_[static_cast<size_t>(slot)].name; }

    // `c` as a T, or null; `c` must be registered.
    template <class T> T* Cast(Component* c) {
        if constexpr (std::is_same_v<T, Component>) {
            return c;
        } else {
            const auto slot = static_cast<size_t>(TypeSlotOf(*c));
            Row& row = RowOf(RequestedTypeId<T>());
            if (row.offsets.size() <= slot)
                row.offsets.resize(slots_.size(), kUnknown);
            int32_t off = row.offsets[slot];
            if (off == kUnknown)
                off = row.offsets[slot] = Test<T>(c);
            if (off == kNo)
                return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
        }
    }

    // Calls fn(Component*) for every live component that is a T, by type, then in
    // creation order; fn must not add or remove components.
    template <class T, class F> void ForEach(F&& fn) {
        Row& row = RowOf(RequestedTypeId<T>());
        // Types registered since the last call, then types that had no live
        // component to test until now.
        for (; row.scanned < slots_.size(); ++row.scanned)
            row.untested.push_back(row.scanned);
        for (size_t i = 0; i < row.untested.size();) {
            const size_t s = row.untested[i];
            if (slots_[s].live.empty()) {
                ++i;
                continue;
            }
            if (Cast<T>(slots_[s].live.front()))
                row.matches.push_back(s);
            row.untested[i] = row.untested.back();
            row.untested.pop_back();
        }
        for (size_t s : row.matches)
            for (Component* c : slots_[s].live)
                fn(c);
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNo = INT32_MIN + 1;
    struct Slot {
        std::string name;
        std::vector<Component*> live;
    };
    struct Row {
        std::vector<int32_t> offsets; // by slot
        std::vector<size_t> matches;  // slots whose type is a T
        std::vector<size_t> untested; // slots not classified yet (no live sample)
        size_t scanned = 0;
    };

    template <class T> static int32_t Test(Component* c) {
        T* t = dynamic_cast<T*>(c);
        if (!t)
            return kNo;
        return static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c));
    }
    Row& RowOf(int id) {
        if (rows_.size() <= static_cast<size_t>(id))
            rows_.resize(static_cast<size_t>(id) + 1);
        return rows_[static_cast<size_t>(id)];
    }

    std::vector<Slot> slots_;
    std::unordered_map<std::type_index, int> slotOf_;
    std::vector<Row> rows_;
};

} // namespace engine
