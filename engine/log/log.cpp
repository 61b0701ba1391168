/*
 * Every line passes through Write, which prints it to stderr if the switches allow and then hands
 * it to every sink, whatever the switches say. One mutex guards the switches and the sink list,
 * and it is held only while they are read or changed, never while a sink runs. LogCapture is a
 * sink tied to an object's lifetime.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool echo = true;
    bool echoInfo = true;
    int next_id = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState s;
    return s;
}

// Errors pass the game's switch so failures never go unseen.
bool EchoesLocked(const LogState& s, LogLevel level) {
    // The echo switch outranks the rest: with it off, even errors are not printed.
    return s.echo && (s.enabled || level == LogLevel::Error) &&
           (s.echoInfo || level != LogLevel::Info);
}

} // namespace

const char* Log::Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warn] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<Sink> sinks;
    bool print = false;
    {
        // Sinks are copied under the lock and called after it is released. The mutex is not
        // recursive, so a sink that logs, adds or removes a sink would deadlock if it were called
        // in here.
        std::lock_guard lock(s.mutex);
        print = EchoesLocked(s, level);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    if (print) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    LogLine line{level, std::string(text)};
    for (auto& sink : sinks)
        sink(line);
}

void Log::SetEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetEcho(bool on) {
    std::lock_guard lock(State().mutex);
    State().echo = on;
}

void Log::SetEchoInfo(bool on) {
    std::lock_guard lock(State().mutex);
    State().echoInfo = on;
}

bool Log::Echoes(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return EchoesLocked(s, level);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused, so a stale id cannot remove a newer sink; an unknown id
    // removes nothing.
    int id = s.next_id++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

// The sink holds this object's address, so the object must not be copied or moved. The list is
// declared before the id and therefore exists before the first line can arrive.
LogCapture::LogCapture() : id_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        n += l.level == level;
    return n;
}

} // namespace engine
