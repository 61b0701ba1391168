#pragma once
// The run report: one line per event on standard output ("scene index=1 name=home",
// "match-start ...", "run-end frames=600 t=10.00"), printed whatever the game's
// own log switch says. Tests capture the lines instead.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RunReport {
public:
    static void Line(std::string_view line);
    static void SetPrint(bool on);
    static const std::vector<std::string>& Lines();
    static void Clear();
};

} // namespace engine
