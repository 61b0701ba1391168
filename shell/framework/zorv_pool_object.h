#pragma once
// A pool of reusable arcade pieces: the authored list is handed out in order and
// grows by copies when it runs out; a reset hides every piece handed out.
//
// A game derives from it and fills SettingObject(index), run just before the piece
// at `index` is shown.
#include "foundation/utils/singleton.h"

#include "engine/core/world.h"

#include <vector>

class ZorvPoolObject : public Tools::Singleton<ZorvPoolObject> {
public:
    // What new pieces are built from. The engine cannot copy a scene object, so a
    // copy of the first entry is made from the template that entry was built from.
    engine::Template Object;
    std::vector<engine::Handle<engine::Object>> Objects; // the first is the model
    int countObject = 0;                                 // pieces handed out

    virtual void SettingObject(int index) = 0;

    // Shows the next piece, growing the list when every piece is out. Null when
    // no piece can be had (no template to grow with).
    engine::Object* ActiveObject();
    // Shows the piece at `id` again.
    void InActiveObject(int id);
    void ResetAllObjects();
    int GetCount() const { return countObject; }
};
