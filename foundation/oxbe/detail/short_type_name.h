#pragma once
// The short name of a C++ type, without namespaces ("Oxbe::Audio" -> "Audio"), as
// the self-creating bases name their objects and records.
#include <string>
#include <typeinfo>

namespace Oxbe::detail {

std::string ShortTypeName(const std::type_info& type);

} // namespace Oxbe::detail
