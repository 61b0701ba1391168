/*
 * Logs the empty-sequence error here, so the templated header needs no log include.
 */
#include "foundation/oxbe/array_utils.h"

#include "engine/log/log.h"

#include <string>

namespace Oxbe::detail {

void LogEmptySequence(std::string_view operation) {
    engine::Log::Error(std::string(operation) + ": the sequence is empty");
}

} // namespace Oxbe::detail
