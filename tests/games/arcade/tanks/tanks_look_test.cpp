// What the players see: the arena with both tanks in their colours where they
// stand, red at the bottom and blue at the top, shells in flight with trails.
#include "tanks_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"

#include <cstdlib>

namespace tanks_test {
namespace {

class TanksLook : public TanksWorld {};

TEST_F(TanksLook, BothTanksShowInTheirColoursOverTheSandFloor) {
    Play(true);
    Press(1, "Player1Input/ShotStickRed", glm::normalize(glm::vec2(0.3f, 1.0f)));
    Press(2, "Player2Input/ShotStickBlue", {0, -1});
    Press(3, "Player1Input/MoveStickRed", {1, 0});
    Run(0.9f);
    red->GetComponent<TanksPoolBullets>()->SpawnBullet(0, 1, 2.5f, 3.4f); // one into the top wall

    engine::RenderSystem& render = engine::RenderSystem::Install(world());
    const char* keep = std::getenv("TANKS_SCREENSHOT");
    const std::string path = keep ? keep : (root_ / "tanks.png").string();
    ASSERT_TRUE(render.Screenshot(world(), path));
    const engine::gfx::Image shot = render.renderer()->ReadPixels();
    ASSERT_FALSE(shot.Empty());

    engine::Camera* camera = Find("Camera")->GetComponent<engine::Camera>();
    const glm::vec2 screen = engine::Camera::ScreenSize();
    auto pixel = [&](glm::vec2 world) {
        const glm::vec3 s = camera->WorldToScreenPoint({world, 0});
        const int x = static_cast<int>(s.x / screen.x * static_cast<float>(shot.width));
        const int y = static_cast<int>((1.0f - s.y / screen.y) * static_cast<float>(shot.height));
        return shot.At(x, y);
    };
    // Over the hull and turret, however they are turned, the team colour dominates.
    auto around = [&](glm::vec2 centre) {
        glm::vec4 sum{0.0f};
        int n = 0;
        for (float x = -0.35f; x <= 0.36f; x += 0.07f)
            for (float y = -0.35f; y <= 0.36f; y += 0.07f, ++n)
                sum += pixel(centre + glm::vec2(x, y));
        return sum / static_cast<float>(n);
    };
    const glm::vec4 r = around(Pos(*red));
    const glm::vec4 b = around(Pos(*blue));
    EXPECT_GT(r.r, r.b + 0.2f) << "red tank at the bottom";
    EXPECT_GT(b.b, b.r + 0.2f) << "blue tank at the top";
    EXPECT_LT(Pos(*red).y, 0.0f);
    EXPECT_GT(Pos(*blue).y, 0.0f);
    // The floor is sand: warm and light, unlike the dark border around it.
    const glm::vec4 sand = pixel({-2.0f, -1.6f});
    EXPECT_GT(sand.r, 0.5f);
    EXPECT_GT(sand.r, sand.b);
}

} // namespace
} // namespace tanks_test
