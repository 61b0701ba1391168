#pragma once
// How the local share and store stand-ins open a link: the application's URL
// opener, or a test's capture.
#include <functional>
#include <string>

namespace platform {

using UrlOpener = std::function<bool(const std::string& url)>;

// engine::Application::OpenURL.
UrlOpener ApplicationUrlOpener();

} // namespace platform
