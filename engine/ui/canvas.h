#pragma once
// Canvases: the roots of interface hierarchies, drawn over the world in
// sortingOrder. A root canvas covers the logical screen; its CanvasScaler sets
// how many screen pixels one canvas unit takes. A nested canvas lays out as an
// element of its parent and, with overrideSorting, draws and hits in its own order.
#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;
class UiSystem;

// Both modes draw over the whole logical screen; ScreenSpaceCamera is kept for
// code written against it and behaves like the overlay.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false; // nested canvases only

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorting order this canvas draws with (a nested canvas without override: its parent's).
    int renderOrder() const;
    // Screen pixels per canvas unit (the root's scaler; 1 without one).
    float scaleFactor() const;
    // The logical screen the canvas covers (the UiSystem's screen size).
    glm::vec2 screenSize() const;
    RectTransform& rectTransform() const;

    // Runs layout groups and size fitters of the current world now.
    static void ForceUpdateCanvases();

    void Awake() override;

private:
    UiSystem* system_ = nullptr;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f; // 0 = match width, 1 = match height (log blend between)
    float scaleFactor = 1.0f;        // ConstantPixelSize

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(glm::vec2 screen) const;

private:
    // The last screen and settings a scale with screen size was computed for:
    // the canvas asks every frame and they rarely change.
    mutable glm::vec2 memoScreen_{-1.0f}, memoReference_{0.0f};
    mutable float memoMatch_ = 0.0f, memoScale_ = 1.0f;
};

// Fades and disables a subtree: alpha multiplies every graphic below, interactable
// false turns off the selectables below, blocksRaycasts false lets touches pass.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The combined effect of the groups at and above an object.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& obj);

} // namespace engine::ui
