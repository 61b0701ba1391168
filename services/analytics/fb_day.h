#pragma once
// Install time and launch counter in the settings store, and the texts of the
// event variants built from them (day since install, fresh-install minutes,
// launch count), each also set as a user property of the analytics service.
#include "services/common/single_instance.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Prefs;
}
namespace platform {
class Analytics;
}

// Whole seconds from 1970-01-01 00:00:00 UTC to now, truncated.
class CurrentTime {
public:
    static std::int64_t Seconds();
};

class FBDay : public services::LatestInstance<FBDay> {
public:
    static constexpr const char* kInstallDaysKey = "InstallDays";
    static constexpr const char* kSectionPlayGameTimeKey = "SectionPlayGameTime";
    static constexpr const char* kPlayDayTimeProperty = "PlayDayTime";
    static constexpr const char* kSectionCountProperty = "SectionCount";

    // Defaults: the shared settings store, no analytics (properties are then not
    // set), the system clock.
    void Configure(engine::Prefs* prefs, platform::Analytics* analytics,
                   std::function<std::int64_t()> nowSeconds = {});

    int InstallDays();
    void SetInstallDays(int value);
    int SectionPlayGameTime();
    void SetSectionPlayGameTime(int value);
    bool M15();
    bool M30();

    std::string GetDayString();
    std::string GetM15OrM30String();
    bool IsEmptyGetM15OrM30String();
    std::string GetSectionPlayGameTimeString();

private:
    engine::Prefs& Store() const;
    std::int64_t SecondsSinceInstall();
    void SetProperty(const char* name, const std::string& value);

    engine::Prefs* prefs_ = nullptr;
    platform::Analytics* analytics_ = nullptr;
    std::function<std::int64_t()> now_;
    int _installDays = 0;
};
