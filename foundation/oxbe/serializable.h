#pragma once
// A record type with one instance per run, opened from its file on first use
// under the empty file name and saved at the save moments.
#include "foundation/oxbe/file.h"

namespace Oxbe {

template <class T> class Serializable : public SerializableBase {
public:
    static T& instance() { return File::Open<T>(); }
    static bool Save() { return File::Save(instance()); }
};

} // namespace Oxbe
