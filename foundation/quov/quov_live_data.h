#pragma once
// A named observable value: loaded lazily by its get function on the first read,
// handed to its save function on every write, and announced to bound listeners.
// Main thread only.
#include "engine/log/log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T> class QuovLiveData {
public:
    using Callback = std::function<void(const T&)>;
    // The identity of one binding; binding the same handle twice makes it run twice.
    using Handle = std::shared_ptr<const Callback>;
    using SaveFunction = std::function<void(QuovLiveData&)>;
    using GetFunction = std::function<T(QuovLiveData&)>;

    // Storage functions use it as their key.
    std::string name;

    QuovLiveData(std::string name, SaveFunction save, GetFunction get)
        : name(std::move(name)), _SaveFunction(std::move(save)), _GetFunction(std::move(get)) {}

    // Stores and saves; no listener is told. While the save function runs, Get()
    // answers the value being written: a pending load waits for the next read.
    void Set(T value) {
        _value = std::move(value);
        if (!_SaveFunction)
            return;
        saving_ = true;
        _SaveFunction(*this);
        saving_ = false;
    }
    // Stores, saves, and with `notify` tells every listener.
    void Set(T value, bool notify) {
        Set(std::move(value));
        if (notify)
            Notify();
    }

    // The first read runs the get function once (its result replaces the value)
    // and drops it.
    const T& Get() {
        if (_GetFunction && !saving_) {
            // Dropped before the call, so a loader that reads the value cannot recurse.
            GetFunction load = std::move(_GetFunction);
            _GetFunction = nullptr;
            _value = load(*this);
        }
        return _value;
    }

    // Reads the value (running a pending load), then calls each listener in
    // binding order. Listeners bound or unbound meanwhile take effect next time.
    void Notify() {
        const T value = Get();
        const auto listeners = callbacks;
        for (const auto& listener : listeners)
            if (listener && *listener)
                (*listener)(value);
    }

    // Appends the callback and calls it at once with the current value; the
    // handle unbinds it.
    Handle Binding(Callback callback) {
        return Binding(std::make_shared<const Callback>(std::move(callback)));
    }
    Handle Binding(Handle handle) {
        callbacks.push_back(handle);
        if (handle && *handle)
            (*handle)(Get());
        else
            engine::Log::Warning("QuovLiveData " + name + ": empty listener bound");
        return handle;
    }
    // Removes the first binding of `handle`; nothing when it is not bound.
    void UnBinding(const Handle& handle) {
        auto it = std::find(callbacks.begin(), callbacks.end(), handle);
        if (it != callbacks.end())
            callbacks.erase(it);
    }

private:
    T _value{};
    std::vector<Handle> callbacks;
    SaveFunction _SaveFunction;
    GetFunction _GetFunction;
    bool saving_ = false;
};
