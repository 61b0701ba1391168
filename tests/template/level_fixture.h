#pragma once
// A world with the level template's scenes, on fresh stores: loads by level
// number, frames by simulated time, taps on buttons, a finger on the joystick, and
// the screens of the open level.
#include "shell/shell_fixture.h"

#include "template/game_canvas.h"
#include "template/game_controller.h"
#include "template/gold.h"
#include "template/in_game_ui_stack.h"
#include "template/level_config.h"
#include "template/level_loading.h"
#include "template/level_progress.h"
#include "template/level_scenes.h"
#include "template/movement_controller.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <functional>
#include <optional>

namespace level_test {

constexpr float kFrame = 1.0f / 60.0f;

class LevelWorld : public shell_test::ShellEnv {
protected:
    void SetUp() override {
        shell_test::ShellEnv::SetUp();
        engine::Assets::AddRoot(std::filesystem::path(TWINFOLD_SOURCE_DIR) / "template" / "assets");
        config = Brimo::LevelTemplateConfig::Load();
        ASSERT_TRUE(config.refusal.empty()) << config.refusal;
    }
    void TearDown() override {
        world_.reset();
        engine::Time::setTimeScale(1);
        shell_test::ShellEnv::TearDown();
    }

    // The template's scenes registered in a fresh world (`config` as it stands).
    void Build() {
        world_.emplace();
        world_->MakeCurrent();
        world_->AddSystem<engine::AudioSystem>();
        Brimo::RegisterLevelTemplate(*world_, config);
    }
    engine::World& world() { return *world_; }

    // The stored level number, then the loading scene, until a level scene opens.
    void OpenLevel(int level) {
        if (!world_)
            Build();
        Brimo::LevelProgress::Set(level);
        world().LoadScene("Loading");
        world().Frame(kFrame);
        ASSERT_TRUE(RunUntil([&] { return world().activeScene().name.rfind("Level_", 0) == 0; }, 5))
            << "no level opened";
        world().Frame(kFrame);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world().Frame(kFrame);
    }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Frames until `done` holds or `seconds` of unscaled time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done())
                return true;
            world().Frame(kFrame);
        }
        return done();
    }

    static glm::vec2 CentreOf(engine::Object& o) {
        const auto corners = engine::ui::RectOf(o).GetScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // A tap at the middle of a button found by name in the open scene.
    void Tap(std::string_view name) {
        engine::Object* o = world().Find(name);
        ASSERT_NE(o, nullptr) << name;
        const glm::vec2 at = CentreOf(*o);
        world().input().Push({finger_, engine::PointerEvent::Down, at});
        world().Frame(kFrame);
        world().input().Push({finger_, engine::PointerEvent::Up, at});
        world().Frame(kFrame);
        ++finger_;
    }
    void Key(engine::KeyCode key) {
        world().input().PushKey(static_cast<int>(key), true);
        world().Frame(kFrame);
        world().input().PushKey(static_cast<int>(key), false);
        world().Frame(kFrame);
    }

    // A finger held on the joystick, pushed towards `direction` (screen axes).
    void Stick(glm::vec2 direction) {
        engine::Object* stick = &canvas()->joystick->object();
        const glm::vec2 centre = CentreOf(*stick);
        if (!holding_) {
            world().input().Push({kStickFinger, engine::PointerEvent::Down, centre});
            holding_ = true;
        }
        world().input().Push(
            {kStickFinger, engine::PointerEvent::Move, centre + direction * 150.0f});
    }
    void ReleaseStick() {
        if (!holding_)
            return;
        world().input().Push(
            {kStickFinger, engine::PointerEvent::Up, CentreOf(canvas()->joystick->object())});
        holding_ = false;
    }
    // Steers the hero with the stick until it stands within `reach` of `at` (x, z).
    // A prop stops the hero once it is touched, so `reach` is at least the touch.
    bool SteerTo(glm::vec2 at, float reach, float seconds) {
        const bool got = RunUntil(
            [&] {
                if (!hero())
                    return false;
                const glm::vec3 p = hero()->transform().position();
                const glm::vec2 d = at - glm::vec2(p.x, p.z);
                if (glm::length(d) <= reach)
                    return true;
                Stick(glm::normalize(d));
                return false;
            },
            seconds);
        ReleaseStick();
        world().Frame(kFrame);
        return got;
    }

    // Start tap, the weapon panel's Go when it opens, then the countdown.
    void StartPlay() {
        Tap("StartButton");
        if (controller()->Mode() != Brimo::GameMode::Fire) {
            ASSERT_TRUE(RunUntil([&] { return Shown("WeaponRandom"); }, 3));
            Tap("GoButton");
        }
        ASSERT_TRUE(RunUntil([&] { return controller()->TimerStarted(); }, 10));
    }

    bool Shown(std::string_view name) {
        engine::Object* o = world().Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) {
        engine::Object* o = world().Find(name);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    Brimo::GameController* controller() {
        return world().FindObjectOfType<Brimo::GameController>(true);
    }
    Brimo::GameCanvas* canvas() { return world().FindObjectOfType<Brimo::GameCanvas>(true); }
    Brimo::InGameUIStack* stack() { return world().FindObjectOfType<Brimo::InGameUIStack>(true); }
    Brimo::GoldSpawner* spawner() { return world().FindObjectOfType<Brimo::GoldSpawner>(true); }
    engine::Object* hero() { return world().Find("Hero"); }
    Brimo::MovementController* movement() {
        return hero()->GetComponent<Brimo::MovementController>();
    }

    Brimo::LevelTemplateConfig config;
    std::optional<engine::World> world_;

private:
    static constexpr int kStickFinger = 9;
    int finger_ = 20;
    bool holding_ = false;
};

} // namespace level_test
