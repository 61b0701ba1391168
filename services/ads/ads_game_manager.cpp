/*
 * Counts requests for an interstitial and lets them through at a rate that depends on the date.
 * Awake loads the switch-over moment, and each ShowAdsInterGame compares it with the clock again,
 * so the rate can change during a run. Requests go to requestInterstitial when it is set,
 * otherwise to AdAssignment.
 */
#include "services/ads/ads_game_manager.h"

#include "services/ads/ad_assignment.h"

#include "foundation/oxbe/date_time.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <ctime>

void AdsGameManager::Awake() {
    MonoSingleton::Awake();
    LoadSwitchOver();
}

void AdsGameManager::Start() {
    currentDate = std::chrono::time_point_cast<std::chrono::seconds>(clock());
}

void AdsGameManager::LoadSwitchOver(std::string_view record) {
    engine::RecordReader r = engine::RecordReader::Load(record).Quiet();
    r.Int("SwitchOverDay", dateInput, 1, 31);
    r.Int("SwitchOverMonth", monthInput, 1, 12);
    r.Int("SwitchOverYear", yearInput, 1970, 9999);
    r.Int("SwitchOverHour", hourInput, 0, 23);
}

std::int64_t AdsGameManager::CurrentTime() const {
    return std::chrono::duration_cast<std::chrono::seconds>(clock().time_since_epoch()).count();
}

std::int64_t AdsGameManager::InputTime() const {
    std::tm t = Oxbe::CalendarTime(yearInput, monthInput, dateInput, hourInput);
    // timegm reads the fields as UTC, so the device's time zone does not shift the moment.
    return static_cast<std::int64_t>(timegm(&t));
}

bool AdsGameManager::CheckDayToUnlockModes() const {
    // The switch-over second itself already counts as after.
    return CurrentTime() >= InputTime();
}

void AdsGameManager::ShowAdsInterGame() {
    ++countAds;
    const bool before = !CheckDayToUnlockModes();
    // Before the moment, calls 3, 6 and 9 pass while 1, 2, 4 and 5 are only counted. The count
    // goes up even when no ad is requested.
    if (!before || countAds % 3 == 0) {
        if (requestInterstitial)
            requestInterstitial();
        else if (AdAssignment* ads = AdAssignment::Instance())
            ads->ShowInterstitial("", 10);
    }
    engine::Log::Info(std::string(before ? "countAds3ngaydau " : "countAdssau3ngay ") +
                      std::to_string(countAds));
    engine::Log::Info("countAds" + std::to_string(countAds));
}
