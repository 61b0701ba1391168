#pragma once
// Shows or hides a referenced screen part; an empty reference (a part the level
// does not have) is left alone.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace Brimo {

inline void SetShown(const engine::Handle<engine::Object>& part, bool on) {
    if (engine::Object* obj = part.get())
        obj->SetActive(on);
}

} // namespace Brimo
