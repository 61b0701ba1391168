#pragma once
// A world with one root canvas and scripted fingers, stepped at 1/60 s.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

namespace engine::ui::testing {

class UiTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    UiTest() {
        world.MakeCurrent();
        canvas = MakeCanvas(world, "Canvas", 0);
        ui = world.GetSystem<UiSystem>();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Frame(kDt);
    }
    void Down(glm::vec2 p, int id = 0) {
        world.input().Push({id, PointerEvent::Down, p});
        Frame();
    }
    void Move(glm::vec2 p, int id = 0) {
        world.input().Push({id, PointerEvent::Move, p});
        Frame();
    }
    void Up(glm::vec2 p, int id = 0) {
        world.input().Push({id, PointerEvent::Up, p});
        Frame(2); // the lift shows as Ended on the frame after the push at the latest
    }
    void Tap(glm::vec2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }
    // Moves in `steps` frames from a to b with the finger down.
    void Drag(glm::vec2 a, glm::vec2 b, int steps, int id = 0, bool lift = true) {
        Down(a, id);
        for (int i = 1; i <= steps; ++i)
            Move(a + (b - a) * (static_cast<float>(i) / steps), id);
        if (lift)
            Up(b, id);
    }

    World world;
    Canvas* canvas = nullptr;
    UiSystem* ui = nullptr;
};

// A rect placed by its centre and size in canvas units (the canvas is 1080 x 1920).
inline RectTransform* Box(Parent parent, const char* name, glm::vec2 centre, glm::vec2 size) {
    RectTransform* rt = MakeRect(parent, name);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return rt;
}

} // namespace engine::ui::testing
