#pragma once
// Multicast callback: handlers run in subscription order; a handler may add or
// remove handlers (itself included) while the event runs; one handler that throws
// is logged and the rest still run.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

void LogEventHandlerFailure(const char* what);

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Identity of a subscription: an owner pointer plus a discriminator (a member
    // function's bytes, or a fresh number for a plain function).
    struct Key {
        const void* owner = nullptr;
        std::uint64_t tag = 0;
        bool operator==(const Key&) const = default;
    };

    // Adds a plain function; the returned key removes it.
    Key Add(Fn fn) { return Add(Key{nullptr, ++next_tag_}, std::move(fn)); }
    // Adds a function owned by `owner`; RemoveAll(owner) drops it.
    Key Add(const void* owner, Fn fn) { return Add(Key{owner, ++next_tag_}, std::move(fn)); }
    // Adds a member function; the same object and member make the same identity,
    // so Remove(obj, &C::M) drops exactly that one.
    template <class C> Key Add(C* obj, void (C::*m)(Args...)) {
        return Add(MemberKey(obj, m), [obj, m](Args... a) { (obj->*m)(a...); });
    }
    Key Add(Key key, Fn fn) {
        handlers_.push_back(std::make_shared<Slot>(Slot{key, std::move(fn), true}));
        return key;
    }

    // Removes the most recently added handler with this identity, as delegate
    // removal does.
    bool Remove(Key key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->key == key) {
                (*it)->live = false;
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    template <class C> bool Remove(C* obj, void (C::*m)(Args...)) {
        return Remove(MemberKey(obj, m));
    }
    // Removes every handler added with this owner (member or owned function).
    void RemoveAll(const void* owner) {
        for (auto& s : handlers_)
            if (s->key.owner == owner) s->live = false;
        std::erase_if(handlers_, [owner](auto& s) { return s->key.owner == owner; });
    }
    void Clear() {
        for (auto& s : handlers_) s->live = false;
        handlers_.clear();
    }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }
    explicit operator bool() const { return !Empty(); }

    // Runs a snapshot of the handlers; one removed meanwhile is skipped.
    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& s : snapshot) {
            if (!s->live) continue;
            try {
                s->fn(args...);
            } catch (const std::exception& e) {
                LogEventHandlerFailure(e.what());
            } catch (...) {
                LogEventHandlerFailure("unknown exception");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Replaces every handler with one (an assignment rather than an add).
    void Set(Fn fn) {
        Clear();
        Add(std::move(fn));
    }

private:
    struct Slot {
        Key key;
        Fn fn;
        bool live;
    };
    template <class C> static Key MemberKey(C* obj, void (C::*m)(Args...)) {
        std::uint64_t tag = 0x8000000000000000ull;
        unsigned char bytes[sizeof(m)];
        std::memcpy(bytes, &m, sizeof(m));
        for (unsigned char b : bytes) tag = tag * 1099511628211ull + b;
        return Key{obj, tag | 0x8000000000000000ull};
    }

    std::vector<std::shared_ptr<Slot>> handlers_;
    std::uint64_t next_tag_ = 0;
};

} // namespace engine
