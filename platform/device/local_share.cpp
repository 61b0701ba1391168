/*
 * Turns share, e-mail and store requests into log lines and links for the URL opener. A true
 * result means that the opener accepted the link, not that a mail was sent or a page shown.
 */
#include "platform/device/local_share.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"
#include "platform/web/url.h"

namespace platform {
namespace {

// Log lines stay one line whatever the text holds.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be blanked as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = ' ';
    }
    return out;
}

} // namespace

UrlOpener ApplicationUrlOpener() {
    return [](const std::string& url) { return engine::Application::OpenURL(url); };
}

std::string MailtoLink(std::string_view to, std::string_view subject, std::string_view body) {
    // Each field is encoded on its own, so a "&" in the text cannot start another field.
    std::string link = "mailto:" + PercentEncode(to) + "?subject=" + PercentEncode(subject);
    if (!body.empty())
        link += "&body=" + PercentEncode(body);
    return link;
}

void LocalShare::ShareText(std::string_view text, std::string_view subject) {
    engine::Log::Info("share: \"" + Printable(text) + "\" (title \"" + Printable(subject) + "\")");
}

bool LocalShare::SendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    if (to.empty()) {
        engine::Log::Warning("share: e-mail without an address not sent");
        return false;
    }
    const std::string link = MailtoLink(to, subject, body);
    engine::Log::Info("share: send email " + link);
    // Calling an empty std::function throws, so a missing opener is reported as false instead.
    return opener_ && opener_(link);
}

bool LocalStore::OpenStorePage(std::string_view url) {
    if (!IsHttpUrl(url)) {
        engine::Log::Warning("store: refused to open \"" + Printable(url) +
                             "\" (not an http or https address)");
        return false;
    }
    return opener_ && opener_(std::string(url));
}

} // namespace platform
