/*
 * Hands out pooled pieces in list order, using countObject both as the number out and as the next
 * index. When the list is used up it appends a copy of the template, and ResetAllObjects hides the
 * pieces and rewinds the count so that later calls reuse them.
 */
#include "shell/framework/zorv_pool_object.h"

#include "shell/framework/zorv_object.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>
#include <string>

engine::Object* ZorvPoolObject::ActiveObject() {
    // With 3 pieces all out, countObject is 3, the copy is appended at index 3 and its Id becomes
    // 4 - 1 = 3, matching its slot.
    if (countObject >= static_cast<int>(Objects.size())) {
        engine::Object* copy = Object ? world().Instantiate(Object, &object()) : nullptr;
        if (!copy) {
            engine::Log::Error("ZorvPoolObject: no template to grow the pool '" + name() +
                               "'; no piece handed out");
            return nullptr;
        }
        // A copy starts hidden or shown as its model is.
        if (engine::Object* model = Objects.empty() ? nullptr : Objects.front().get();
            model && !model->activeSelf())
            copy->SetActive(false);
        Objects.push_back(copy->handle());
        if (auto* piece = copy->GetComponent<ZorvObject>())
            piece->Id = static_cast<int>(Objects.size()) - 1;
    }
    // The hook runs while countObject still excludes this piece. A slot whose object is gone is
    // counted too, so the next call moves past it.
    const int index = countObject;
    SettingObject(index);
    engine::Object* piece = Objects[static_cast<std::size_t>(index)].get();
    if (piece)
        piece->SetActive(true);
    else
        engine::Log::Warning("ZorvPoolObject: piece " + std::to_string(index) + " of '" + name() +
                             "' is gone");
    ++countObject;
    return piece;
}

void ZorvPoolObject::InActiveObject(int id) {
    if (id < 0 || id >= static_cast<int>(Objects.size())) {
        engine::Log::Warning("ZorvPoolObject: no piece " + std::to_string(id));
        return;
    }
    if (engine::Object* piece = Objects[static_cast<std::size_t>(id)].get())
        piece->SetActive(true);
}

void ZorvPoolObject::ResetAllObjects() {
    // countObject is a public field, so the loop is bounded by the list size as well.
    const int n = std::min(countObject, static_cast<int>(Objects.size()));
    for (int i = 0; i < n; ++i)
        if (engine::Object* piece = Objects[static_cast<std::size_t>(i)].get())
            piece->SetActive(false);
    countObject = 0;
}
