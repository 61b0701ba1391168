/*
 * Routes share and vibrate requests to the device. Native looks up the AndroidNative instance and
 * forwards to it, and that one calls the services handed over through SetPlatform; the editor and
 * iOS variants stop at a log line or do nothing.
 */
#include "foundation/oxbe/native.h"

#include "foundation/oxbe/string_utils.h"

#include "engine/log/log.h"
#include "platform/device/haptics.h"
#include "platform/device/share.h"

namespace Oxbe {

void AndroidNative::SetPlatform(platform::Share* share, platform::Haptics* haptics) {
    // The pointers are static, so they serve any instance. Nothing here deletes them, so both
    // services must outlive their use; passing null turns a service off again.
    share_ = share;
    haptics_ = haptics;
}

void AndroidNative::Share(const std::string& shareText, const std::string& shareSubject) {
    if (!share_) {
        engine::Log::Warning("Oxbe.AndroidNative: no share sheet on this platform");
        return;
    }
    share_->ShareText(shareText, shareSubject);
}

void AndroidNative::Vibrate(std::int64_t duration) {
    if (!haptics_) {
        engine::Log::Warning("Oxbe.AndroidNative: no vibrator on this platform");
        return;
    }
    haptics_->Vibrate(duration);
}

void EditorNative::Share(const std::string& shareText, const std::string& shareSubject) {
    engine::Log::Info(String::format("Dummy share called.\n Text: {0}, Subject: {1}",
                                     std::vector<std::string>{shareText, shareSubject}));
}

void EditorNative::Vibrate(std::int64_t /*duration*/) {
    engine::Log::Info("Dummy vibrate called.");
}

void iOSNative::Share(const std::string& /*shareText*/, const std::string& /*shareSubject*/) {
    engine::Log::Info("IOS SHARE");
}

void iOSNative::Vibrate(std::int64_t /*duration*/) {}

void Native::Share(const std::string& shareText, const std::string& shareSubject) {
    // With no Android instance the request is dropped without a log, unlike a missing service,
    // which warns.
    if (AndroidNative* android = AndroidNative::instance())
        android->Share(shareText, shareSubject);
}

void Native::Vibrate(std::int64_t duration) {
    if (AndroidNative* android = AndroidNative::instance())
        android->Vibrate(duration);
}

} // namespace Oxbe
