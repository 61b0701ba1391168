#pragma once
// Oxbe's bridge to two device services: sharing a text through the share sheet
// and vibrating for a time. Native always forwards to the Android variant, which
// reaches the platform's share and haptics; the editor and iOS variants only log.
//
//   Oxbe::Native::instance()->Share("I won!", "Twinfold");
#include "foundation/oxbe/scripton.h"

#include <cstdint>
#include <string>

namespace platform {
class Haptics;
class Share;
} // namespace platform

namespace Oxbe {

class INative {
public:
    virtual ~INative() = default;
    // The subject is only the share sheet's title.
    virtual void Share(const std::string& shareText, const std::string& shareSubject) = 0;
    virtual void Vibrate(std::int64_t duration) = 0;
};

class AndroidNative : public Scripton<AndroidNative>, public INative {
public:
    // Where the share sheet and the vibrator are; the front-end sets them once.
    // Without them a call is logged and does nothing.
    static void SetPlatform(platform::Share* share, platform::Haptics* haptics);

    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;

private:
    inline static platform::Share* share_ = nullptr;
    inline static platform::Haptics* haptics_ = nullptr;
};

class EditorNative : public Scripton<EditorNative>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

// Its instance base is the Android variant's, so iOSNative::instance() is that one.
class iOSNative : public Scripton<AndroidNative>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

class Native : public Scripton<Native>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

} // namespace Oxbe
