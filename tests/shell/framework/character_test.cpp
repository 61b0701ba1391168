// Characters of the character games: the player's tint on the listed parts, and the
// running and turning character on a 2D body.
#include "framework_fixture.h"

#include "shell/framework/character_move_rotate.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace framework_test {
namespace {

// Ignores its input, so only what the base does with the colours is at work here.
class Statue : public CharacterBase {
public:
    void OnInput(const std::any&) override {}
};

class CharacterParts : public FrameworkWorld {};

TEST_F(CharacterParts, TintsTheListedPartsInThePlayersColour) {
    struct Case {
        const char* name;
        GamePlayer side;
        bool children;
    };
    for (const Case& c : {Case{"P1, whole parts", GamePlayer::P1, true},
                          Case{"P2, the parts' own sprites only", GamePlayer::P2, false}}) {
        SCOPED_TRACE(c.name);
        engine::Object* o = world().CreateObject("Character");
        engine::Object* part = world().CreateObject("Body", o);
        auto* own = part->AddComponent<engine::SpriteRenderer>();
        auto* inner = world().CreateObject("Eye", part)->AddComponent<engine::SpriteRenderer>();
        auto* unlisted = world().CreateObject("Shadow", o)->AddComponent<engine::SpriteRenderer>();
        Statue* s = o->AddComponent<Statue>();
        s->playerID = c.side;
        s->changeColorChild = c.children;
        // Only the body is listed. The eye lies below it and follows changeColorChild, while the
        // shadow is the body's sibling and must keep its white either way.
        s->partsToChangeColor = {part->handle()};
        world().Frame(shell_test::kFrame);
        // The manager keeps its colours on a scale of 0 to 255, the sprites on one of 0 to 1.
        const glm::vec4 want =
            glm::vec4(c.side == GamePlayer::P1 ? manager->colorP1 : manager->colorP2) / 255.0f;
        EXPECT_EQ(own->color, want);
        EXPECT_EQ(inner->color, c.children ? want : glm::vec4(1.0f));
        EXPECT_EQ(unlisted->color, glm::vec4(1.0f));
        world().Destroy(o);
        Run(0.1f);
    }
}

TEST_F(CharacterParts, RunsAlongTheDirectionAndTurnsToFaceIt) {
    engine::Physics2D::Of(world());
    engine::Object* o = world().CreateObject("Runner");
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Without gravity the velocity is exactly what OnInput sets, so it can be compared for
    // equality.
    rb->setGravityScale(0);
    auto* runner = o->AddComponent<CharacterMoveRotate>();
    // No frame has run yet: the body is found as soon as the component is added, so it has to be
    // on the object first.
    EXPECT_EQ(runner->thisRig.get(), rb);
    EXPECT_EQ(runner->currentSpeed, 10.0f);

    // Only the direction counts, not its length: (0, 0.3) becomes (0, 1), and times the speed of
    // 10 gives (0, 10).
    runner->OnInput(glm::vec2(0.0f, 0.3f));
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f, 10.0f)) << "the direction is normalised";
    EXPECT_NEAR(o->transform().eulerAngles().z, 0.0f, 1e-3f) << "up is already faced";

    // The turn takes time, so the same direction is fed frame after frame until it has settled.
    // Facing +x from up is a quarter turn clockwise, -90 or 270 degrees.
    for (int i = 0; i < 120; ++i) {
        runner->OnInput(glm::vec2(2.0f, 0.0f));
        world().Frame(shell_test::kFrame);
    }
    EXPECT_NEAR(std::fmod(o->transform().eulerAngles().z + 360.0f, 360.0f), 270.0f, 0.5f)
        << "turned to face +x";

    const glm::quat turned = o->transform().rotation();
    // Too short to be normalised sensibly, so it counts as no input: the runner stops but keeps
    // the way it faces.
    runner->OnInput(glm::vec2(1e-6f, 0.0f));
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
    EXPECT_EQ(o->transform().rotation(), turned) << "no direction, no turn";

    // Two inputs of different wrong types, yet they share a single warning, so a wrongly wired
    // control does not fill the log.
    runner->OnInput(true);
    runner->OnInput(3);
    int warned = 0;
    for (const engine::LogLine& l : log().lines())
        warned += l.text.find("not a direction") != std::string::npos;
    EXPECT_EQ(warned, 1) << "a wrong input is logged once";
}

} // namespace
} // namespace framework_test
