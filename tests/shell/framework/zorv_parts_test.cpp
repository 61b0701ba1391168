// The arcade adapter's companions: the pool of pieces, the piece itself, the bot
// start, the stick input and the colour sprite.
#include "framework_fixture.h"

#include "shell/framework/zorv_color_sprite.h"
#include "shell/framework/zorv_com.h"
#include "shell/framework/zorv_input.h"
#include "shell/framework/zorv_object.h"
#include "shell/framework/zorv_pool_object.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/quov/quov_pooling.h"

#include <cmath>

namespace framework_test {
namespace {

// Small subclasses that count or record their hooks stand in for the game's own pieces, pool, bot
// and stick, so the tests can see when the base classes call them. The fixture registers a "Piece"
// template for the pool to copy and offers Make for single pieces that stay in the scene. Each
// test fills in the public fields first and then lets frames pass, because timers, spinning,
// forces and colours take effect over frames. Pool, piece, bot start, stick and colour sprite are
// each tested on their own.
class Piece : public ZorvObject {
public:
    int setups = 0;
    int cleanups = 0;
    void StartSetup() override { ++setups; }
    void RunWhenDestroy() override { ++cleanups; }
    void OnForceAnotherObject(const engine::Collision&) override {}
};

class Pool : public ZorvPoolObject {
public:
    std::vector<int> settings;
    // Records the index of each piece handed out, in order, so a test can tell which one the pool
    // was preparing.
    void SettingObject(int index) override { settings.push_back(index); }
};

class Bot : public ZorvCom {
public:
    int started = 0;
    void SetStart() override { ++started; }
    void SetBot(int level) override { botStage = level; }
};

class Stick : public ZorvInput {
public:
    int asked = 0;
    glm::vec3 GetValueJoystick() override {
        // The value is a plain zero, since only the number of calls matters here.
        ++asked;
        return glm::vec3(0.0f);
    }
};

class ArcadeParts : public FrameworkWorld {
protected:
    void SetUp() override {
        FrameworkWorld::SetUp();
        world().RegisterTemplate("Piece", [](engine::World&, engine::Object& root) {
            // Copies grown from the template inherit this flag, which keeps them from leaving the
            // scene on their timer in the middle of a test.
            root.AddComponent<Piece>()->DontDestroy = true;
        });
    }
    Piece* Make(const char* name, engine::Object* parent = nullptr) {
        engine::Object* o = world().CreateObject(name, parent);
        Piece* p = o->AddComponent<Piece>();
        p->DontDestroy = true;
        return p;
    }
};

TEST_F(ArcadeParts, ThePoolHandsOutInOrderGrowsByCopiesAndResets) {
    engine::Object* host = world().CreateObject("Pool");
    Pool* pool = host->AddComponent<Pool>();
    Piece* first = Make("First", host);
    // Hiding the piece here already runs its clean-up once, which counts towards the total checked
    // after the reset.
    first->object().SetActive(false);
    pool->Objects = {first->object().handle()};
    pool->Object = world().GetTemplate("Piece");

    EXPECT_EQ(pool->ActiveObject(), &first->object());
    EXPECT_TRUE(first->object().activeSelf());
    // The only listed piece is out, so the pool copies its template, puts the copy under its own
    // object and gives it the next position, 1, as Id.
    engine::Object* second = pool->ActiveObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), host);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->GetComponent<Piece>()->Id, 1);
    EXPECT_EQ(pool->settings, (std::vector<int>{0, 1}));
    EXPECT_EQ(pool->GetCount(), 2);

    pool->ResetAllObjects();
    EXPECT_EQ(pool->GetCount(), 0);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // One clean-up comes from hiding the piece before the pool had it, the other from the reset.
    EXPECT_EQ(first->cleanups, 2) << "every hiding runs the clean-up";
    // Despite its name the call shows the piece at that index. It does not move the count, so the
    // next piece handed out is still the first.
    pool->InActiveObject(1);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(pool->ActiveObject(), &first->object()) << "handed out from the start again";
    // The three are its creation, its first hand-out and the hand-out after the reset.
    EXPECT_EQ(first->setups, 3) << "set up at creation and at each showing";

    // Index 7 lies past the two pieces, and the call must pass without effect.
    pool->InActiveObject(7);
    pool->Object = {};
    // This uses up the second and last piece. With the template gone, the next request has nothing
    // to copy: it yields null, logs an error and leaves the count at 2.
    pool->ActiveObject();
    EXPECT_EQ(pool->ActiveObject(), nullptr);
    EXPECT_EQ(pool->GetCount(), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no template to grow"));
    EXPECT_EQ(Tools::Singleton<ZorvPoolObject>::Instance(), pool);
}

TEST_F(ArcadeParts, APieceGoesBackAfterItsTimeUnlessKept) {
    world().CreateObject("Pooling")->AddComponent<QuovPoolingGameManager>();
    Piece* kept = Make("Kept");
    engine::Object* o = world().CreateObject("Timed");
    // Added directly and not through Make, because Make would set the flag that switches the timer
    // off.
    Piece* timed = o->AddComponent<Piece>();
    timed->TimeToDestroy = 0.5f;
    auto life = o->handle();
    // The timer stands at 0.5 seconds, so the piece is still there after 0.4 and gone after 0.6.
    // The handle turns false once its object is gone, where a plain pointer would dangle.
    Run(0.4f);
    EXPECT_TRUE(life);
    Run(0.2f);
    EXPECT_FALSE(life) << "not made by the pool: it leaves the scene";
    EXPECT_FALSE(kept->destroyed());
}

TEST_F(ArcadeParts, APieceSpinsFacesShootsAndPulls) {
    engine::Physics2D::Of(world());
    Piece* spinner = Make("Spinner");
    spinner->IsRotate = true;
    spinner->RotateForce = 1;
    Run(1.0f);
    // A force of 1 turns the piece 50 degrees in a second. At 60 frames a second one frame is
    // about 0.83 degrees, so the tolerance is narrow enough to notice a lost one.
    EXPECT_NEAR(spinner->transform().eulerAngles().z, 50.0f, 0.5f);

    Piece* shot = Make("Shot");
    auto* rb = shot->object().AddComponent<engine::Rigidbody2D>();
    // Without gravity the body's velocity comes from the piece alone.
    rb->setGravityScale(0);
    shot->Rb = rb->handleAs<engine::Rigidbody2D>();
    shot->Speed = 2;
    shot->Shot({3.0f, 4.0f});
    // The direction (3, 4) has length 5 and becomes (0.6, 0.8). Times the speed of 2 this gives
    // (1.2, 1.6), while the piece's up axis takes the unit direction itself.
    EXPECT_NEAR(rb->velocity().x, 1.2f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 1.6f, 1e-5f);
    EXPECT_NEAR(shot->transform().up().x, 0.6f, 1e-5f);
    EXPECT_NEAR(shot->transform().up().y, 0.8f, 1e-5f);
    shot->Shot({0.0f, 1e-6f});
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f)) << "a tiny direction stops the piece";
    shot->Move({-1.0f, 0.0f});
    EXPECT_NEAR(shot->transform().up().x, -1.0f, 1e-5f);
    // Move turns the piece at once, but its velocity is checked only after a frame.
    world().Frame(shell_test::kFrame);
    EXPECT_LT(rb->velocity().x, 0.0f);

    Piece* magnet = Make("Magnet");
    magnet->Force = 1;
    magnet->transform().setPosition({2.0f, 0.0f, 0.0f});
    shot->transform().setPosition({0.0f, 0.0f, 0.0f});
    // The leftward speed left by Move is cleared, so that a positive x below can only come from
    // the pull.
    rb->setVelocity({0.0f, 0.0f});
    magnet->AddForceToAnotherObject(*shot);
    Run(0.05f);
    EXPECT_GT(rb->velocity().x, 0.0f) << "pulled towards the magnet";
    Piece* bodiless = Make("Bodiless");
    magnet->AddForceToAnotherObject(*bodiless); // nothing to push, nothing happens
}

TEST_F(ArcadeParts, TheBotStartsWhenTheCountEndsAndNotAfterItIsGone) {
    Begin(false);
    Bot* bot = world().CreateObject("Bot")->AddComponent<Bot>();
    Bot* gone = world().CreateObject("Gone")->AddComponent<Bot>();
    world().Frame(shell_test::kFrame);
    manager->OnStartCountdown.Invoke();
    // Destroyed while the count is already running, so a start still pending for it would meet a
    // dead bot.
    world().Destroy(&gone->object());
    Run(1.0f);
    // Halfway through, the bot must still be waiting; a second later it has started exactly once.
    EXPECT_EQ(bot->started, 0);
    Run(1.0f);
    EXPECT_EQ(bot->started, 1);
}

TEST_F(ArcadeParts, StickInputReadsItsOwnJoystickEveryFrame) {
    engine::Object* o = world().CreateObject("Stick");
    auto* joystick = o->AddComponent<engine::ui::Joystick>();
    Stick* stick = o->AddComponent<Stick>();
    Run(0.5f);
    EXPECT_EQ(stick->FixedJoystick.get(), joystick);
    // Half a second at 60 frames a second makes 30 calls, one for each frame.
    EXPECT_EQ(stick->asked, 30);
}

TEST_F(ArcadeParts, TheColourSpriteTakesItsPlayersColourAFrameLate) {
    for (bool p1 : {true, false}) {
        SCOPED_TRACE(p1 ? "P1" : "P2");
        engine::Object* o = world().CreateObject("Sprite");
        auto* image = o->AddComponent<engine::SpriteRenderer>();
        auto* tint = o->AddComponent<ZorvColorSprite>();
        tint->P1 = p1;
        world().Frame(shell_test::kFrame);
        // After the first frame the image is still white; the player's colour arrives with the
        // second, scaled from 0 to 255 down to 0 to 1.
        EXPECT_EQ(image->color, glm::vec4(1.0f));
        world().Frame(shell_test::kFrame);
        EXPECT_EQ(image->color, glm::vec4(p1 ? manager->colorP1 : manager->colorP2) / 255.0f);
    }
}

} // namespace
} // namespace framework_test
