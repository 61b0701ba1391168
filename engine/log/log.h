#pragma once
// The engine log: info, warning and error lines, with a global switch the
// game turns off at home, and a capture that tests read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The game's own switch ("logging off"). Errors are still written to stderr
    // when the switch is off so failures never go unseen; captures get everything.
    static void SetEnabled(bool on);
    static bool Enabled();

    // Lines go to stderr unless silenced (tests and the headless runner keep stdout
    // for the run report).
    static void SetEcho(bool on);
    // Information lines reach stderr only with this on (the binary's --verbose), so
    // warnings and errors stand out; sinks still get them.
    static void SetEchoInfo(bool on);
    // Whether a line of `level` would be written to stderr now.
    static bool Echoes(LogLevel level);

    // "[info] ", "[warn] " or "[error] ", as stderr shows them.
    static const char* Prefix(LogLevel level);

    // A sink sees every line whatever the switch says.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
};

} // namespace engine
