#include "services/analytics/fb_day.h"

#include "engine/storage/prefs.h"
#include "platform/analytics/analytics.h"

#include <chrono>

std::int64_t CurrentTime::Seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void FBDay::Configure(engine::Prefs* prefs, platform::Analytics* analytics,
                      std::function<std::int64_t()> nowSeconds) {
    prefs_ = prefs;
    analytics_ = analytics;
    now_ = std::move(nowSeconds);
}

engine::Prefs& FBDay::Store() const {
    return prefs_ ? *prefs_ : engine::Prefs::Shared();
}

int FBDay::InstallDays() {
    _installDays = Store().GetInt(kInstallDaysKey, 0);
    return _installDays;
}

void FBDay::SetInstallDays(int value) {
    Store().SetInt(kInstallDaysKey, value);
    _installDays = value;
}

int FBDay::SectionPlayGameTime() {
    return Store().GetInt(kSectionPlayGameTimeKey, 0);
}

void FBDay::SetSectionPlayGameTime(int value) {
    Store().SetInt(kSectionPlayGameTimeKey, value);
}

std::int64_t FBDay::SecondsSinceInstall() {
    const std::int64_t now = now_ ? now_() : CurrentTime::Seconds();
    return now - InstallDays();
}

bool FBDay::M15() {
    return SecondsSinceInstall() < 900;
}
bool FBDay::M30() {
    return SecondsSinceInstall() < 1800;
}

void FBDay::SetProperty(const char* name, const std::string& value) {
    if (analytics_)
        analytics_->SetUserProperty(name, value);
}

std::string FBDay::GetDayString() {
    const std::int64_t d = SecondsSinceInstall();
    std::int64_t days = 30;
    if (d < 86400)
        days = 0;
    else if (d < 2678400)
        days = d / 86400;
    std::string text = "D" + std::to_string(days);
    SetProperty(kPlayDayTimeProperty, text);
    return text;
}

std::string FBDay::GetM15OrM30String() {
    std::string text = M15() ? "m15" : M30() ? "m30" : "";
    if (!text.empty())
        SetProperty(kPlayDayTimeProperty, text);
    return text;
}

bool FBDay::IsEmptyGetM15OrM30String() {
    return GetM15OrM30String().empty();
}

std::string FBDay::GetSectionPlayGameTimeString() {
    std::string text = "s" + std::to_string(SectionPlayGameTime());
    SetProperty(kSectionCountProperty, text);
    return text;
}
