#pragma once
// Drawable interface elements: the Graphic base (colour, raycast target), Image,
// RawImage and Text, plus the Shadow and Outline effects.
#include "engine/core/component.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine::ui {

struct DrawContext;
using TextAnchor = gfx::TextAnchor;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return RectOf(object()); }
    // Colour as drawn: color times the tint a Selectable applies.
    glm::vec4 drawColor() const { return color * tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 tint() const { return tint_; }

    // True when `screen` falls on this graphic.
    bool HitTest(glm::vec2 screen) const;
    // The same in local units (the rect by default; round images test the ellipse).
    virtual bool HitTestLocal(glm::vec2 local, const Rect& rect) const;
    // Draws in local units; ctx carries the matrix, the group alpha and the renderer.
    virtual void OnDraw(DrawContext& ctx) = 0;

private:
    glm::vec4 tint_{1.0f};
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Sprite sprite; // empty: a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f; // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rect to the sprite's native size (pictures and ids).
    void SetNativeSize();
    bool HitTestLocal(glm::vec2 local, const Rect& rect) const override;
    void OnDraw(DrawContext& ctx) override;

    struct Cache; // sprite made for the current raster size
    ~Image() override;

private:
    std::shared_ptr<Cache> cache_;
};

// A texture or a picture, drawn with a uv rectangle (0..1, y up).
class RawImage : public Graphic {
public:
    gfx::TextureId texture;
    std::shared_ptr<const gfx::Image> picture; // used when no texture is set
    Rect uvRect{0, 0, 1, 1};

    void OnDraw(DrawContext& ctx) override;
    ~RawImage() override;

private:
    struct Upload;
    std::shared_ptr<Upload> upload_;
};

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };

    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true; // <color=#..>, <b>, <size=N>
    bool bestFit = false;
    float minSize = 10.0f; // best fit range
    float maxSize = 72.0f;
    float lineSpacing = 1.0f;
    Overflow horizontalOverflow = Overflow::Wrap;

    // The size the text needs (width unbounded when wrap is off or `maxWidth` is 0).
    glm::vec2 PreferredSize(float maxWidth = 0.0f) const;
    // Texts are not touch targets unless asked.
    Text() { raycastTarget = false; }
    void OnDraw(DrawContext& ctx) override;

    gfx::TextStyle Style() const; // the backend style the text draws with (effects included)
};

// A drop shadow under the graphic on the same object (texts and images).
class Shadow : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{2.0f, -2.0f}; // canvas units, y up
};

// An outline around a text (width = the larger distance component).
class Outline : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{2.0f, 2.0f};
};

} // namespace engine::ui
