/*
 * Collects report lines in one process-wide list and, when printing is on, also writes them to
 * stdout.
 */
#include "engine/app/run_report.h"

#include <cstdio>

namespace engine {
namespace {
struct ReportState {
    bool print = false;
    std::vector<std::string> lines;
};
ReportState& S() {
    static ReportState s;
    return s;
}
} // namespace

void RunReport::Line(std::string_view line) {
    S().lines.emplace_back(line);
    if (S().print) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed per line, so a reader on a pipe sees each event at once.
        std::fflush(stdout);
    }
}
void RunReport::SetPrint(bool on) {
    S().print = on;
}
const std::vector<std::string>& RunReport::Lines() {
    return S().lines;
}
void RunReport::Clear() {
    S().lines.clear();
}

} // namespace engine
