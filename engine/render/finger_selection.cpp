/*
 * Turns finger events into selections. FingerSelector's constructor hooks its own gestures: a
 * finger down goes through SelectAt and FindAt to the top-most hit, and a finger up ends the hold
 * on what that finger selected. OnInput drives this by feeding the world's input to the gestures.
 * The selection state lives in each FingerSelectable, which raises its events as the state
 * changes.
 */
#include "engine/render/finger_selection.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void FingerSelectable::Awake() {
    FingerSelector::Ensure(world());
}

void FingerSelectable::OnDisable() {
    Deselect();
}

// A repeated Select replaces the finger and raises OnSelect again, with no OnDeselect between.
void FingerSelectable::Select(const Finger& finger) {
    selected_ = true;
    held_ = finger.set;
    finger_ = finger.index;
    OnSelect.Invoke(finger);
}

void FingerSelectable::Deselect() {
    if (!selected_)
        return;
    // State is cleared before the event, so a handler that calls Deselect again returns at once.
    selected_ = false;
    held_ = false;
    finger_ = -1;
    OnDeselect.Invoke();
}

FingerSelector::FingerSelector() {
    gestures_.OnFingerDown.Add(this, [this](const Finger& f) {
        if (world_ && selectOnFingerDown && !f.startedOverGui)
            SelectAt(*world_, f);
    });
    gestures_.OnFingerUp.Add(this, [this](const Finger& f) {
        if (!world_)
            return;
        for (FingerSelectable* s : world_->FindObjectsOfType<FingerSelectable>(true)) {
            if (!s->selected_ || !s->held_ || s->finger_ != f.index)
                continue;
            s->held_ = false;
            // The handler may destroy the object, so the handle is asked again before the object
            // is touched.
            Handle<FingerSelectable> keep = s->handleAs<FingerSelectable>();
            s->OnSelectUp.Invoke(f);
            if (FingerSelectable* live = keep.get(); live && live->deselectOnUp)
                live->Deselect();
        }
    });
}

FingerSelector& FingerSelector::Ensure(World& world) {
    if (FingerSelector* s = world.GetSystem<FingerSelector>())
        return *s;
    return *world.AddSystem<FingerSelector>();
}

FingerSelectable* FingerSelector::FindAt(const World& world, glm::vec2 screen) const {
    const Camera* cam = Camera::Main(world);
    if (!cam)
        return nullptr;
    const gfx::Camera3D c3 = cam->ToCamera3D();
    if (!c3.PixelRect().Contains(screen))
        return nullptr;
    const CameraView view(c3, 1.0f);
    FingerSelectable* best = nullptr;
    DrawOrder2D bestOrder;
    int sequence = 0;
    for (FingerSelectable* s : world.FindObjectsOfType<FingerSelectable>()) {
        if (!s->enabled())
            continue;
        for (SpriteRenderer* sr : s->object().GetComponentsInChildren<SpriteRenderer>()) {
            // Counted before the filters, so skipped sprites still take up a place in the order.
            ++sequence;
            if (!sr->enabled() || sr->sprite.empty() || !cam->Sees(sr->object().layer()))
                continue;
            const float depth = view.Depth(sr->sortPoint());
            if (!view.InDepthRange(depth))
                continue;
            // The pixel is taken to this sprite's own depth, since in perspective it covers a
            // different world point at each depth.
            const glm::vec3 p = c3.ScreenToWorld({screen, depth});
            if (!sr->bounds().Contains2D(glm::vec2(p)))
                continue;
            const DrawOrder2D order = DrawOrderOf(*sr, view, sequence);
            if (!best || DrawsBefore(bestOrder, order)) {
                best = s;
                bestOrder = order;
            }
        }
    }
    return best;
}

FingerSelectable* FingerSelector::SelectAt(World& world, const Finger& finger) {
    FingerSelectable* hit = FindAt(world, finger.screenPosition);
    // A miss leaves the present selections alone.
    if (!hit)
        return nullptr;
    // Deselect handlers may destroy the hit, so it is looked up again before Select.
    Handle<FingerSelectable> keep = hit->handleAs<FingerSelectable>();
    for (FingerSelectable* s : world.FindObjectsOfType<FingerSelectable>(true))
        if (s != hit && s->selected_ && !s->held_)
            s->Deselect();
    hit = keep.get();
    if (hit)
        hit->Select(finger);
    return hit;
}

void FingerSelector::DeselectAll(World& world) {
    for (FingerSelectable* s : world.FindObjectsOfType<FingerSelectable>(true))
        s->Deselect();
}

void FingerSelector::OnInput(World& world) {
    // Set before Update, as the finger handlers need the world.
    world_ = &world;
    gestures_.Update(world.input(), world.clock().unscaledDeltaTime, overUi);
}

} // namespace engine
