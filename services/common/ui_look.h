#pragma once
// The look the services' popups share when their trees are built in code: a dim
// full-screen backdrop with a centred box, sized for the 1080 x 1920 canvas.
#include "engine/ui/make.h"

#include <string>

namespace services::look {

inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 kRed{0.86f, 0.22f, 0.24f, 1.0f};
inline constexpr glm::vec4 kBlue{0.20f, 0.42f, 0.92f, 1.0f};
inline constexpr glm::vec4 kGreen{0.16f, 0.70f, 0.36f, 1.0f};
inline constexpr glm::vec4 kGrey{0.42f, 0.44f, 0.50f, 1.0f};

// A hidden backdrop filling `parent`, and the box on it.
struct Dialog {
    engine::Object* root = nullptr;
    engine::Object* box = nullptr;
};

inline Dialog MakeDialog(engine::ui::Parent parent, std::string name, glm::vec2 boxSize) {
    using namespace engine::ui;
    Image* dim = MakePanel(parent, std::move(name), kDim, 0.0f);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(dim->object(), "Box");
    box->rectTransform().sizeDelta = boxSize;
    dim->object().SetActive(false);
    return {&dim->object(), &box->object()};
}

inline void Place(engine::Component* c, glm::vec2 position, glm::vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectOf(c->object());
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
}

} // namespace services::look
