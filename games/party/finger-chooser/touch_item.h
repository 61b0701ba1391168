#pragma once
// One finger's marker: a coloured ring that follows the finger, with the parts a
// result shows. `trigger` is the bright pulsing ring, `border` its quiet outline,
// `circle` the soft fill, `temporary` the countdown's highlight glow, `result` the
// decided ring, `highlight` the growing winner's ring and `win` the ranking badge.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

class TouchItem : public engine::Component {
public:
    // The modes' markers differ only in what the win badge does.
    enum class Kind { Classic, Homograft, Ranking };
    Kind kind = Kind::Classic;

    engine::Handle<engine::Object> circle, border, trigger, temporary, result, highlight, win;
    engine::Handle<engine::ui::Text> rankText;

    void SetColor(glm::vec4 c);
    void SetTrigger(bool on);
    void SetColorWin(glm::vec4 c);
    void SetTriggerWin(bool on) { SetTrigger(on); }
    void Highlight(bool on);
    void ShowResult();
    void Select();
    void SelectWin();
    void SetRaking(int n);

    glm::vec4 color() const { return color_; }
    bool shown(const engine::Handle<engine::Object>& part) const;

    void Update() override;

private:
    void Show(const engine::Handle<engine::Object>& part, bool on);
    glm::vec4 color_{1.0f};
    float age_ = 0.0f;
    float grown_ = 0.0f; // seconds the winner's ring has been growing
};

// Builds a marker object under `parent` (the marker template).
TouchItem* MakeTouchItem(engine::Object& parent, TouchItem::Kind kind);
