#pragma once
// Sharing a text through the platform's share sheet, and sending an e-mail
// through the mail application.
#include <string_view>

namespace platform {

class Share {
public:
    virtual ~Share() = default;
    // The subject is only the share sheet's title.
    virtual void ShareText(std::string_view text, std::string_view subject) = 0;
    // False when no mail could be started (no address, the opener refused).
    virtual bool SendEmail(std::string_view to, std::string_view subject,
                           std::string_view body) = 0;
};

} // namespace platform
