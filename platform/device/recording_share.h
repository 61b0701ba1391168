/*
 * Keeps share and mail requests in call order for a test to read back, and reports a mail as sent
 * when it has an address.
 */
#pragma once
// Test double of the share sheet and mail: keeps what was asked, sends nothing.
#include "platform/device/share.h"

#include <string>
#include <vector>

namespace platform {

class RecordingShare final : public Share {
public:
    struct Shared {
        std::string text;
        std::string subject;
    };
    void ShareText(std::string_view text, std::string_view subject) override {
        // Copies the text, since the views may not outlive the call.
        shared_.push_back({std::string(text), std::string(subject)});
    }
    bool SendEmail(std::string_view to, std::string_view subject, std::string_view body) override {
        // Recorded before the address is checked, so a mail that returns false is listed too.
        mails_.push_back(std::string(to) + "|" + std::string(subject) + "|" + std::string(body));
        return !to.empty();
    }
    const std::vector<Shared>& SharedTexts() const { return shared_; }
    const std::vector<std::string>& Mails() const { return mails_; }

private:
    std::vector<Shared> shared_;
    std::vector<std::string> mails_;
};

} // namespace platform
