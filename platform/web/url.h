#pragma once
// URL helpers shared by the web, share and store stand-ins.
#include <string>
#include <string_view>

namespace platform {

// Every byte except the unreserved letters, digits and "-._~" written as %XX
// (upper-case hex), so any text is safe inside a URL component.
std::string PercentEncode(std::string_view text);

// An absolute http or https URL with a host, without spaces or control characters.
bool IsHttpUrl(std::string_view url);

// The address as logs may show it: everything from the first '?' or '#' cut off,
// since a query or a fragment may carry keys or what the user wrote.
std::string WithoutQuery(std::string_view url);

} // namespace platform
