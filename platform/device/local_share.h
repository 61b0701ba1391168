#pragma once
// Share and store on a desktop: a shared text is logged (there is no share
// sheet); e-mail goes out as a mailto link with every field percent-encoded
// ("mailto:<to>?subject=<subject>&body=<body>"); the store page goes to the
// URL opener.
#include "platform/device/share.h"
#include "platform/device/store.h"
#include "platform/device/url_opener.h"

namespace platform {

// The mailto link SendEmail hands over; the body part is left out when empty.
std::string MailtoLink(std::string_view to, std::string_view subject, std::string_view body);

class LocalShare final : public Share {
public:
    explicit LocalShare(UrlOpener opener = ApplicationUrlOpener()) : opener_(std::move(opener)) {}
    void ShareText(std::string_view text, std::string_view subject) override;
    bool SendEmail(std::string_view to, std::string_view subject, std::string_view body) override;

private:
    UrlOpener opener_;
};

class LocalStore final : public Store {
public:
    explicit LocalStore(UrlOpener opener = ApplicationUrlOpener()) : opener_(std::move(opener)) {}
    bool OpenStorePage(std::string_view url) override;

private:
    UrlOpener opener_;
};

} // namespace platform
