#pragma once
// Multicast callback: handlers run in subscription order; a handler may add or
// remove handlers (itself included) while the event runs; one handler that throws
// is logged and the rest still run. Connect returns a Connection that removes its
// handler when it goes, and does nothing if the event went first.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

void LogEventHandlerFailure(const char* what);

namespace detail {
struct EventSlotBase {
    virtual ~EventSlotBase() = default;
    bool live = true;
};
// The handler list, shared so a connection can tell whether it still exists.
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Drop(const EventSlotBase* slot) = 0;
};
} // namespace detail

template <class... Args> class Event;

// Owns one subscription: move-only; destroying, resetting or reassigning it removes
// the handler. Holds only weak references, so it may outlive its event.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept = default;
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            list_ = std::move(o.list_);
            slot_ = std::move(o.slot_);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto list = list_.lock())
            if (auto slot = slot_.lock())
                list->Drop(slot.get());
        list_.reset();
        slot_.reset();
    }
    void reset() { Disconnect(); }
    // True while the event lives and the handler is subscribed.
    bool connected() const {
        auto slot = slot_.lock();
        return slot && slot->live && !list_.expired();
    }
    explicit operator bool() const { return connected(); }

private:
    template <class...> friend class Event;
    Connection(std::weak_ptr<detail::EventListBase> list, std::weak_ptr<detail::EventSlotBase> slot)
        : list_(std::move(list)), slot_(std::move(slot)) {}

    std::weak_ptr<detail::EventListBase> list_;
    std::weak_ptr<detail::EventSlotBase> slot_;
};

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

    Event() = default;
    // A copy has its own list holding the same handlers: a handler removed from
    // either (or its connection dropped) stops in both.
    Event(const Event& o) : list_(o.list_ ? std::make_shared<List>(*o.list_) : nullptr) {}
    Event& operator=(const Event& o) {
        if (this != &o)
            list_ = o.list_ ? std::make_shared<List>(*o.list_) : nullptr;
        return *this;
    }
    // Handlers and their connections go with the list; the source is left empty.
    Event(Event&& o) noexcept = default;
    Event& operator=(Event&& o) noexcept = default;
    ~Event() = default;

    // Adds a plain function; the returned key removes it.
    Key Add(Fn fn) { return Add(Key{nullptr, ++L().nextTag}, std::move(fn)); }
    // Adds a function owned by `owner`; RemoveAll(owner) drops it.
    Key Add(const void* owner, Fn fn) { return Add(Key{owner, ++L().nextTag}, std::move(fn)); }
    // Adds a member function; the same object and member make the same identity,
    // so Remove(obj, &C::M) drops exactly that one.
    template <class C> Key Add(C* obj, void (C::*m)(Args...)) {
        return Add(MemberKey(obj, m), [obj, m](Args... a) { (obj->*m)(a...); });
    }
    Key Add(Key key, Fn fn) {
        Push(key, std::move(fn));
        return key;
    }

    // Adds a handler owned by the returned connection.
    [[nodiscard]] Connection Connect(Fn fn) {
        return Subscribe(Key{nullptr, ++L().nextTag}, std::move(fn));
    }
    template <class C> [[nodiscard]] Connection Connect(C* obj, void (C::*m)(Args...)) {
        return Subscribe(MemberKey(obj, m), [obj, m](Args... a) { (obj->*m)(a...); });
    }

    // Removes the most recently added handler with this identity, as delegate
    // removal does.
    bool Remove(Key key) {
        if (!list_)
            return false;
        auto& h = list_->slots;
        for (auto it = h.rbegin(); it != h.rend(); ++it) {
            if ((*it)->key == key) {
                (*it)->live = false;
                h.erase(std::next(it).base());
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
        if (!list_)
            return;
        auto& h = list_->slots;
        for (auto& s : h)
            if (s->key.owner == owner)
                s->live = false;
        std::erase_if(h, [owner](auto& s) { return s->key.owner == owner; });
    }
    void Clear() {
        if (!list_)
            return;
        for (auto& s : list_->slots)
            s->live = false;
        list_->slots.clear();
    }
    bool Empty() const { return !list_ || list_->slots.empty(); }
    std::size_t Count() const { return list_ ? list_->slots.size() : 0; }
    explicit operator bool() const { return !Empty(); }

    // Runs a snapshot of the handlers; one removed meanwhile is skipped. The
    // snapshot keeps the handlers alive even if a handler destroys the event.
    void Invoke(Args... args) const {
        if (!list_)
            return;
        auto snapshot = list_->slots;
        for (auto& s : snapshot) {
            if (!s->live)
                continue;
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
    struct Slot : detail::EventSlotBase {
        Slot(Key k, Fn f) : key(k), fn(std::move(f)) {}
        Key key;
        Fn fn;
    };
    struct List : detail::EventListBase {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextTag = 0;
        void Drop(const detail::EventSlotBase* slot) override {
            auto it = std::find_if(slots.begin(), slots.end(),
                                   [slot](auto& s) { return s.get() == slot; });
            if (it == slots.end())
                return;
            (*it)->live = false;
            slots.erase(it);
        }
    };
    template <class C> static Key MemberKey(C* obj, void (C::*m)(Args...)) {
        std::uint64_t tag = 0x8000000000000000ull;
        unsigned char bytes[sizeof(m)];
        std::memcpy(bytes, &m, sizeof(m));
        for (unsigned char b : bytes)
            tag = tag * 1099511628211ull + b;
        return Key{obj, tag | 0x8000000000000000ull};
    }
    std::shared_ptr<Slot> Push(Key key, Fn fn) {
        auto slot = std::make_shared<Slot>(key, std::move(fn));
        L().slots.push_back(slot);
        return slot;
    }
    Connection Subscribe(Key key, Fn fn) {
        std::shared_ptr<Slot> slot = Push(key, std::move(fn));
        return Connection(list_, slot);
    }

    // Made on the first subscription; most events never get one.
    List& L() {
        if (!list_)
            list_ = std::make_shared<List>();
        return *list_;
    }

    std::shared_ptr<List> list_;
};

} // namespace engine
