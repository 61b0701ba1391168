#pragma once
// The interface system of a world (one per world; MakeCanvas adds it): lays out
// the canvases, hit-tests the frame's touches against them in the input phase and
// delivers pointer events, answers "is this point over the interface", and draws
// the canvases over the world as a render pass.
//
// Hit order: the canvas with the highest sorting order first (equal orders: the
// one drawn later), then elements in reverse drawing order. Inactive objects,
// graphics with raycastTarget off, subtrees under a CanvasGroup that does not
// block raycasts and points outside a Mask never hit.
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/render/render_pass.h"
#include "engine/ui/pointer_events.h"

#include <memory>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;

class UiSystem : public System, public RenderPass {
public:
    static constexpr int kRenderOrder = 1000; // over world cameras and effects

    UiSystem();
    ~UiSystem() override;

    // The world's system, added when missing.
    static UiSystem& Ensure(World& world);
    // The current world's system (null when it has none).
    static UiSystem* Current();

    // Over the interface of the current world: a point on screen, or where a
    // finger (by fingerId) is now or was when it lifted this frame.
    static bool IsPointerOverUI(glm::vec2 screenPoint);
    static bool IsPointerOverUI(int fingerId);
    // Same as IsPointerOverUI(fingerId), under the common engine name.
    static bool IsPointerOverGameObject(int fingerId) { return IsPointerOverUI(fingerId); }

    // Hit elements under a point, top-most first (each graphic's object).
    std::vector<Object*> RaycastAll(glm::vec2 screen);
    Object* Raycast(glm::vec2 screen); // top-most, or null
    bool PointerOver(glm::vec2 screen) { return Raycast(screen) != nullptr; }

    // The logical screen the canvases cover (the renderer's logical size once drawn).
    glm::vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 size);

    float dragThreshold = 10.0f; // pixels before a press becomes a drag

    // Layout of every canvas now (groups, fitters, transforms).
    void UpdateLayout();
    // The renderer last drawn with (text measuring); may be null.
    gfx::Renderer* renderer() const { return renderer_; }

    InputField* focusedField() const;
    void SetFocusedField(InputField* field);

    // Press state of a finger (for tests and tools); null when it is not down.
    const PointerEventData* PointerData(int fingerId) const;

    // System and render pass hooks.
    void OnInput(World& world) override;
    void OnObjectDestroyed(Object& obj) override;
    int order() const override { return kRenderOrder; }
    void Draw(World& world, gfx::Renderer& renderer) override;

    // Canvas registry (Canvas::Awake).
    void Register(Canvas& canvas);

    // The draw and hit lists are rebuilt only when something they depend on
    // changed: the trees' shape (objects, activity, parents, components) or a
    // value (rect transforms, transforms, groups, nested canvases, masks, the
    // screen). SetDirty forces a rebuild on the next use; listBuilds counts them.
    void SetDirty();
    std::size_t listBuilds() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    gfx::Renderer* renderer_ = nullptr;
};

using EventSystem = UiSystem;

} // namespace engine::ui
