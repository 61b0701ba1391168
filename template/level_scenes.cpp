/*
 * Builds the template's scenes in code and registers them with the world. RegisterLevelTemplate
 * adds the loading scene and one scene per level; their builders run later, each time a scene is
 * opened. BuildLevel creates the controller, the world and the screens, and ties them together
 * through handles. The helpers at the top make single objects, while the Build functions below
 * them each assemble one screen or the playing field.
 */
#include "template/level_scenes.h"

#include "template/game_canvas.h"
#include "template/game_controller.h"
#include "template/gold.h"
#include "template/in_game_ui_stack.h"
#include "template/level_loading.h"
#include "template/level_progress.h"
#include "template/level_props.h"
#include "template/level_screens.h"
#include "template/movement_controller.h"

#include "shell/game_const.h"
#include "shell/shell_templates.h"
#include "shell/sound_manager.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/make.h"

#include <memory>
#include <string>

namespace Brimo {

namespace {

namespace ui = engine::ui;
using engine::Meshes;

// ---- types
constexpr float kPropHeight = 0.8f;

// Makes the typed handle that the components store instead of a raw pointer; a null pointer gives
// an empty handle.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// Adds a child with a look but no collider. Position and scale are local to the parent.
engine::Object* Mesh(engine::World& world, engine::Object& parent, const std::string& name,
                     std::shared_ptr<const engine::gfx::Mesh> mesh, glm::vec3 at, glm::vec3 scale,
                     glm::vec4 colour) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    o->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    o->AddComponent<engine::MeshRenderer>()->material.color = colour;
    return o;
}

// Both anchors meet in one point, so the size is absolute and `at` is the offset from that point
// of the parent.
ui::RectTransform& Place(engine::Component& c, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    ui::RectTransform& rt = ui::RectOf(c.object());
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return rt;
}

ui::Image* FullScreen(engine::Object& parent, const std::string& name, glm::vec4 colour) {
    ui::Image* img = ui::MakeImage(parent, name, {}, colour);
    ui::RectOf(img->object()).Stretch();
    return img;
}

// Places the button relative to the parent's centre; a caller that wants another anchor calls
// Place again afterwards.
ui::Button* Button(engine::Object& parent, const std::string& name, const std::string& label,
                   glm::vec2 at, glm::vec4 colour, glm::vec2 size = {480.0f, 140.0f}) {
    ui::Button* b = ui::MakeButton(parent, name, label, size, colour);
    Place(*b, {0.5f, 0.5f}, at, size);
    return b;
}

// The button calls `m` on `target` while the target lives.
template <class T, class... Args>
void OnTap(ui::Button* button, T* target, void (T::*m)(Args...), Args... args) {
    // The arguments are copied when the button is wired, so every tap passes the same values. They
    // have to match the method's parameter types exactly, because both deduce Args.
    button->onClick.Add([h = H(target), m, args...] {
        if (T* t = h.get())
            (t->*m)(args...);
    });
}

ui::Text* Label(engine::Object& parent, const std::string& name, const std::string& text,
                glm::vec2 anchor, glm::vec2 at, float size, glm::vec2 box = {900.0f, 140.0f}) {
    ui::Text* t = ui::MakeText(parent, name, text, size);
    Place(*t, anchor, at, box);
    return t;
}

// A panel of the stack: a dim backdrop and a card, inactive until opened.
engine::Object* StackPanel(engine::Object& parent, std::string_view name,
                           const LevelTemplateConfig& c, float cardHeight) {
    // The backdrop is the panel itself: its object carries the name that the stack searches by,
    // and hiding it hides the card. Callers add their texts and buttons to the backdrop after the
    // card, so these are drawn over it.
    ui::Image* dim = FullScreen(parent, std::string(name), {0.0f, 0.0f, 0.0f, 0.55f});
    ui::Image* card = ui::MakePanel(dim->object(), "Card", c.panel);
    Place(*card, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, cardHeight});
    dim->object().SetActive(false);
    return &dim->object();
}

// ---- set-up: the loading scene

void BuildLoading(engine::World& world, const LevelTemplateConfig& c) {
    // The loading scene can be opened again while a SoundManager is still there, and a second one
    // must not be added.
    if (!world.FindObjectOfType<SoundManager>(true)) {
        std::vector<Sound> table = ShellSoundTable();
        std::erase_if(table, [](const Sound& s) { return s.sfx == SFX::None; });
        world.CreateObject("SoundManager")->AddComponent<SoundManager>(std::move(table));
    }
    ui::Canvas* canvas = ui::MakeCanvas(world, "LoadingCanvas");
    FullScreen(canvas->object(), "Backdrop", c.background);
    Label(canvas->object(), "Title", "Twinfold Levels", {0.5f, 0.5f}, {0.0f, 260.0f}, 96.0f);
    ui::Text* label =
        Label(canvas->object(), "LoadingText", "0%", {0.5f, 0.5f}, {0.0f, 40.0f}, 72.0f);
    engine::Object* loaderObj = world.CreateObject("LevelLoading");
    auto* loader = loaderObj->AddComponent<Duvel_Utils::LevelLoading>();
    loader->loadingText = H(label);
    loader->fakeTimeLoad = c.fakeTimeLoad;

    engine::Object* failure = StackPanel(canvas->object(), "LoadFailed", c, 620.0f);
    // A refused template explains itself on this panel; otherwise the text covers a load that
    // failed to start.
    Label(*failure, "Message", c.refusal.empty() ? "The level could not be opened" : c.refusal,
          {0.5f, 0.5f}, {0.0f, 170.0f}, 44.0f, {800.0f, 200.0f});
    auto* retry = Button(*failure, "RetryButton", "Retry", {0.0f, -20.0f}, c.button);
    OnTap(retry, loader, &Duvel_Utils::LevelLoading::Retry);
    // Multiplying the card's colour gives a lighter shade of it for secondary buttons: a red of
    // 0.10 becomes 0.16.
    auto* quit = Button(*failure, "QuitButton", "Quit", {0.0f, -190.0f}, c.panel * 1.6f);
    OnTap(quit, loader, &Duvel_Utils::LevelLoading::Quit);
    loader->failurePanel = failure->handle();
}

// ---- set-up: a level scene

struct LevelScreens {
    GameCanvas* canvas = nullptr;
    InGameUIStack* stack = nullptr;
};

// The screen shown before play. Its buttons call the canvas, while HomeUI gets handles to the
// parts it has to change.
void BuildHome(engine::Object& root, GameCanvas& canvas, const LevelTemplateConfig& c) {
    engine::Object* home = ui::MakeRect(root, "HomeUI")->object().handle().get();
    ui::RectOf(*home).Stretch();
    auto* homeUI = home->AddComponent<HomeUI>();
    homeUI->textLevel =
        H(Label(*home, "TextLevel", "Level 1", {0.5f, 0.5f}, {0.0f, 420.0f}, 110.0f));
    auto* start =
        Button(*home, "StartButton", "Tap to start", {0.0f, -420.0f}, c.button, {560.0f, 170.0f});
    OnTap(start, &canvas, &GameCanvas::StartGame);
    auto* rate =
        Button(*home, "RateButton", "Rate us", {0.0f, -620.0f}, c.panel * 1.6f, {360.0f, 110.0f});
    OnTap(rate, &canvas, &GameCanvas::RateUs);
    auto* ads =
        Button(*home, "AdsButton", "Free gold", {300.0f, 760.0f}, c.panel * 1.6f, {320.0f, 110.0f});
    // Starts hidden; HomeUI holds the handle through which it can be shown.
    ads->object().SetActive(false);
    homeUI->buttonAds = H(ads);
    canvas.homeUI = H(homeUI);
}

// Builds what is seen during play. Most of it hangs under one "GameUI" object, so a single switch
// shows or hides it, and the canvas receives a handle to each part.
void BuildGameUI(engine::World& world, engine::Object& root, GameCanvas& canvas,
                 const LevelTemplateConfig& c, const LevelSpec& level) {
    engine::Object* game = ui::MakeRect(root, "GameUI")->object().handle().get();
    ui::RectOf(*game).Stretch();
    auto* pause =
        Button(*game, "PauseButton", "II", {0.0f, 0.0f}, c.panel * 1.6f, {130.0f, 130.0f});
    // Button has anchored it to the centre; this moves it to the top right corner, with negative
    // offsets pointing back into the screen.
    Place(*pause, {1.0f, 1.0f}, {-100.0f, -110.0f}, {130.0f, 130.0f});
    OnTap(pause, &canvas, &GameCanvas::Pause);
    ui::Text* timerText =
        Label(*game, "Timer", "", {0.5f, 1.0f}, {0.0f, -110.0f}, 84.0f, {400.0f, 130.0f});
    // The timer sits on the same object as its text, so activating that object brings up both.
    auto* timer = timerText->object().AddComponent<TimerUI>();
    timer->timerText = H(timerText);
    timerText->object().SetActive(false);
    canvas.timerUI = H(timer);
    ui::Text* streak =
        Label(*game, "Streak", "", {0.5f, 0.5f}, {0.0f, 520.0f}, 64.0f, {800.0f, 110.0f});
    streak->object().SetActive(false);
    canvas.streakText = H(streak);
    ui::Joystick* stick = ui::MakeJoystick(*game, "Joystick", 360.0f);
    Place(*stick, {0.5f, 0.0f}, {0.0f, 330.0f}, {360.0f, 360.0f});
    canvas.joystick = H(stick);
    engine::Object* weapon = &Label(*game, "WeaponChooseUI", "Water hose", {0.0f, 1.0f},
                                    {220.0f, -110.0f}, 40.0f, {380.0f, 90.0f})
                                  ->object();
    weapon->SetActive(false);
    canvas.weaponChooseUI = weapon->handle();
    // Hides the whole group. Parts that were switched off on their own, such as the timer, stay
    // hidden when the group is shown.
    game->SetActive(false);
    canvas.gameUI = game->handle();

    // Outside the game interface: shown through the start sequence itself.
    ui::Text* objective =
        Label(root, "Objective", level.objective, {0.5f, 0.5f}, {0.0f, 300.0f}, 64.0f);
    // A child of the root rather than of GameUI, so it can be seen while GameUI is still inactive.
    objective->object().SetActive(false);
    canvas.objectiveText = H(objective);
    ui::Text* tutorial =
        Label(root, "TutorialUI", "Drag the stick to move", {0.5f, 0.0f}, {0.0f, 620.0f}, 48.0f);
    tutorial->object().SetActive(false);
    canvas.tutorialUI = tutorial->object().handle();
    engine::Object* indicator = world.CreateObject("OffScreenIndicator", &root);
    canvas.offScreenIndicator = indicator->handle();
}

// The countdown shares the object of its text, as the timer does, and starts hidden. It hangs
// under the root, so it does not depend on GameUI being active.
void BuildCountdown(engine::Object& root, GameCanvas& canvas) {
    ui::Text* text =
        Label(root, "CountDownUI", "", {0.5f, 0.5f}, {0.0f, 60.0f}, 220.0f, {500.0f, 300.0f});
    auto* count = text->object().AddComponent<CountDownUI>();
    count->timerText = H(text);
    text->object().SetActive(false);
    canvas.countDownUI = H(count);
}

// Builds the panels that the stack can open by name. The controller is needed only for the button
// that starts play.
void BuildPanels(engine::Object& root, GameCanvas& canvas, InGameUIStack& stack,
                 const LevelTemplateConfig& c, GameController& controller) {
    // Pause.
    engine::Object* pause = StackPanel(root, GameConst::PANEL_PAUSE, c, 900.0f);
    auto* pp = pause->AddComponent<PausePanel>();
    Label(*pause, "Title", "Paused", {0.5f, 0.5f}, {0.0f, 340.0f}, 80.0f);
    pp->levelText = H(Label(*pause, "LevelText", "Level 1", {0.5f, 0.5f}, {0.0f, 230.0f}, 52.0f));
    auto toggle = [&](const char* name, const char* label, float x, float y, bool on,
                      void (PausePanel::*fn)(bool)) {
        // Each button is named after the state it shows and a tap asks for the opposite: "AudioOn"
        // calls SetAudio(false), "AudioOff" calls SetAudio(true). The two buttons of a pair lie on
        // the same spot, so one covers the other if both are active.
        auto* b =
            Button(*pause, name, label, {x, y}, on ? c.button : c.panel * 1.8f, {340.0f, 120.0f});
        OnTap(b, pp, fn, !on);
        return b->object().handle();
    };
    pp->audioOn = toggle("AudioOn", "Sound on", -190.0f, 80.0f, true, &PausePanel::SetAudio);
    pp->audioOff = toggle("AudioOff", "Sound off", -190.0f, 80.0f, false, &PausePanel::SetAudio);
    pp->vibrateOn = toggle("VibrateOn", "Vibrate on", 190.0f, 80.0f, true, &PausePanel::SetVibrate);
    pp->vibrateOff =
        toggle("VibrateOff", "Vibrate off", 190.0f, 80.0f, false, &PausePanel::SetVibrate);
    auto* cont = Button(*pause, "ContinueButton", "Continue", {0.0f, -120.0f}, c.button);
    OnTap(cont, pp, &PausePanel::Continue);
    auto* replay = Button(*pause, "ReplayButton", "Replay", {0.0f, -290.0f}, c.panel * 1.8f);
    OnTap(replay, pp, &PausePanel::Replay);
    canvas.pausePanel = H(pp);

    // The weapon pick that starts play in every goal but Fire.
    engine::Object* weapon = StackPanel(root, GameConst::PANEL_WEAPON_RANDOM, c, 560.0f);
    Label(*weapon, "Title", "Your gear: water hose", {0.5f, 0.5f}, {0.0f, 150.0f}, 56.0f);
    auto* go = Button(*weapon, "GoButton", "Go!", {0.0f, -100.0f}, c.button);
    // Back closes the topmost panel, which is this one while its button can be tapped, and play
    // starts after that. Both objects are held by handle, so a tap after either is gone skips that
    // half.
    go->onClick.Add([hc = H(&controller), hs = H(&stack)] {
        if (auto* s = hs.get())
            s->Back();
        if (auto* ctl = hc.get())
            ctl->StartGame();
    });

    engine::Object* chest = StackPanel(root, GameConst::PANEL_CHEST, c, 500.0f);
    Label(*chest, "Title", "Chest opened!", {0.5f, 0.5f}, {0.0f, 60.0f}, 64.0f);

    // OpenPanel and FindPanel search only this list, so a new panel has to be added here to be
    // opened by name.
    stack.panels = {pause->handle(), weapon->handle(), chest->handle()};
}

// The end screens borrow the look of a stack panel but are not listed in the stack's panels. The
// canvas holds them directly, so OpenPanel cannot find them.
void BuildEndScreens(engine::Object& root, GameCanvas& canvas, const LevelTemplateConfig& c) {
    // Lose: the revive offer counts down, then the level opens again.
    engine::Object* lose = StackPanel(root, "LoseScene", c, 900.0f);
    auto* lp = lose->AddComponent<LosePanel>();
    // The length of the offer comes from the config, while the "4" in the label below is only its
    // first text.
    lp->time = c.loseOfferTime;
    Label(*lose, "Title", "Level failed", {0.5f, 0.5f}, {0.0f, 330.0f}, 80.0f);
    ui::Image* ring = ui::MakeImage(*lose, "Ring", engine::ui::Sprite{}, c.button);
    Place(*ring, {0.5f, 0.5f}, {0.0f, 70.0f}, {300.0f, 300.0f});
    // The ring fills as a full circle beginning at the top, like a clock face.
    ring->type = ui::Image::Type::Filled;
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    ring->fillOrigin = ui::Image::Origin360Top;
    lp->fillImage = H(ring);
    lp->timerText =
        H(Label(*lose, "TimerText", "4", {0.5f, 0.5f}, {0.0f, 70.0f}, 120.0f, {300.0f, 200.0f}));
    auto* revive = Button(*lose, "ReviveButton", "Revive", {0.0f, -190.0f}, c.button);
    OnTap(revive, lp, &LosePanel::OnWatchedAd);
    auto* giveUp = Button(*lose, "GiveUpButton", "Try again", {0.0f, -350.0f}, c.panel * 1.8f);
    OnTap(giveUp, lp, &LosePanel::Lose);
    canvas.loseScene = lose->handle();

    // Win.
    engine::Object* win = StackPanel(root, "WinScene", c, 800.0f);
    auto* wp = win->AddComponent<WinPanel>();
    Label(*win, "Title", "Level complete!", {0.5f, 0.5f}, {0.0f, 260.0f}, 84.0f);
    wp->textGoldCollected =
        H(Label(*win, "GoldCollected", "", {0.5f, 0.5f}, {0.0f, 120.0f}, 52.0f));
    auto* leave = Button(*win, "LeaveButton", "", {0.0f, -150.0f}, c.button, {520.0f, 150.0f});
    OnTap(leave, wp, &WinPanel::Leave);
    wp->leaveButton = H(leave);
    // The button's caption is a child object named "Text". If no such child is found, leaveText
    // stays an empty handle.
    if (engine::Object* t = leave->object().Find("Text"))
        wp->leaveText = H(t->GetComponent<ui::Text>());
    canvas.winScene = win->handle();
}

// Builds the camera, light, ground, hero, props and gold spawner of one level. The hero's movement
// is returned because the joystick it needs is made later, with the screens.
MovementController* BuildLevelWorld(engine::World& world, const LevelTemplateConfig& c,
                                    const LevelSpec& level) {
    // The result is unused: the call is made for its effect, ahead of the body and collider added
    // further down.
    engine::Physics3D::Of(world);
    engine::Object* camObj = world.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition(c.cameraStart);
    camObj->transform().setLocalEulerAngles({c.cameraPitch, 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = false;
    cam->fieldOfView = c.fieldOfView;
    cam->backgroundColor = c.background;
    engine::Object* sun = world.CreateObject("Light");
    sun->transform().setLocalEulerAngles({55.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    // Parent of the ground, the hero and the props, which are therefore placed in its local space.
    engine::Object* field = world.CreateObject("Level");
    // A subdivided plane: the renderer sorts triangles by their middles, so small
    // floor triangles stay behind what stands on them.
    static const auto plane =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Plane({10.0f, 10.0f}, 40));
    // The shared mesh is 10 by 10, so the wanted size is divided by 10: a ground of 12 by 16 gets
    // a scale of 1.2 by 1.6.
    Mesh(world, *field, "Ground", plane, glm::vec3(0.0f),
         {c.groundSize.x / 10.0f, 1.0f, c.groundSize.y / 10.0f}, c.ground);

    engine::Object* hero = world.CreateObject("Hero", field);
    hero->setTag("Player");
    hero->transform().setLocalPosition({level.heroStart.x, 0.6f, level.heroStart.y});
    auto* body = hero->AddComponent<engine::Rigidbody>();
    // Without gravity and with its height frozen, the hero stays at 0.6 and moves only in the
    // ground plane. Frozen rotation keeps collisions from tipping it over.
    body->setUseGravity(false);
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY);
    hero->AddComponent<engine::SphereCollider>()->setRadius(0.45f);
    // Only the visible children are scaled. The hero's own object keeps a scale of one, so the
    // collider's radius stays 0.45.
    Mesh(world, *hero, "Body", Meshes::Capsule(), {0.0f, 0.0f, 0.0f}, {0.8f, 0.6f, 0.8f}, c.hero);
    // Sits off centre towards positive z, which makes the direction the hero faces visible.
    Mesh(world, *hero, "Nose", Meshes::Box(), {0.0f, 0.25f, 0.4f}, {0.25f, 0.2f, 0.3f},
         glm::vec4(1.0f));
    auto* move = hero->AddComponent<MovementController>();
    move->speed = c.heroSpeed;
    move->rotationSpeed = c.heroRotationSpeed;
    move->rigidBody = H(body);

    auto prop = [&](LevelProp::Kind kind, glm::vec2 at, const char* name,
                    std::shared_ptr<const engine::gfx::Mesh> mesh, glm::vec3 scale,
                    glm::vec4 colour) {
        // The prop's own object stands on the ground unscaled, and its distance to the hero is
        // measured from there. The look is a child raised by half its y scale: a fire of 0.8 has
        // its centre at 0.4.
        engine::Object* o = world.CreateObject(name, field);
        o->transform().setLocalPosition({at.x, 0.0f, at.y});
        Mesh(world, *o, "Look", std::move(mesh), {0.0f, scale.y / 2, 0.0f}, scale, colour);
        auto* p = o->AddComponent<LevelProp>();
        p->kind = kind;
        p->reach = c.touchRadius;
        p->gold = c.goldPerProp;
        p->goldExtendedDelay = c.goldExtendedDelay;
        p->goldInitialDelay = c.goldInitialDelay;
        // LevelProp does nothing without this handle, so the hero has to exist before the first
        // prop is made.
        p->hero = hero->handle();
    };
    for (glm::vec2 at : level.crew)
        prop(LevelProp::Kind::Crew, at, "Crew", Meshes::Capsule(), {0.7f, 0.55f, 0.7f},
             c.crewColour);
    for (glm::vec2 at : level.fires)
        prop(LevelProp::Kind::Fire, at, "Fire", Meshes::Sphere(), {0.8f, kPropHeight, 0.8f},
             c.fire);
    for (glm::vec2 at : level.hazards)
        prop(LevelProp::Kind::Hazard, at, "Hazard", Meshes::Cylinder(), {1.4f, 0.12f, 1.4f},
             c.hazard);
    for (glm::vec2 at : level.keys)
        prop(LevelProp::Kind::Key, at, "Key", Meshes::Box(), {0.3f, 0.3f, 0.6f}, c.key);
    for (glm::vec2 at : level.chests)
        prop(LevelProp::Kind::Chest, at, "Chest", Meshes::Box(), {1.0f, 0.7f, 0.7f}, c.chest);
    for (glm::vec2 at : level.valves)
        prop(LevelProp::Kind::Valve, at, "Valve", Meshes::Cylinder(), {0.6f, 0.3f, 0.6f}, c.valve);
    auto* counts = field->AddComponent<LevelCounts>();
    // Taken from the same lists that the loops above go through, so the controller's totals match
    // the props that were placed.
    counts->crew = static_cast<int>(level.crew.size());
    counts->fires = static_cast<int>(level.fires.size());

    auto* spawner = world.CreateObject("GoldSpawner")->AddComponent<GoldSpawner>();
    // Must be the name that RegisterGold registers, or SpawnGold finds no template to instantiate.
    spawner->gold = kGoldTemplate;
    spawner->radius = c.goldRadius;
    return move;
}

// Assembles a level in a fixed order: the controller with its settings, the canvas and stack, the
// field, then the screens. Children made later under the root are drawn over earlier ones, so the
// order of the Build calls is also the layering.
void BuildLevel(engine::World& world, const LevelTemplateConfig& c, const LevelSpec& level) {
    engine::Object* ctlObj = world.CreateObject("GameController");
    auto* controller = ctlObj->AddComponent<GameController>();
    controller->gameMode = level.goal;
    controller->limitedTime = level.limitedTime;
    controller->singleStreaks = c.singleStreaks;
    controller->doubleStreak = c.doubleStreak;
    controller->multiKill = c.multiKill;
    controller->killStreakTime = c.killStreakTime;
    controller->fadeDuration = c.fadeDuration;
    controller->countDownDuration = c.countDownDuration;
    controller->_camZoomTo = level.camZoomTo;
    controller->winDuration = c.winDuration;
    controller->loseDuration = c.loseDuration;

    ui::Canvas* uiCanvas = ui::MakeCanvas(world, "LevelCanvas");
    engine::Object& root = uiCanvas->object();
    auto* canvas = root.AddComponent<GameCanvas>();
    canvas->storeUrl = c.storeUrl;
    auto* stack = root.AddComponent<InGameUIStack>();

    MovementController* hero = BuildLevelWorld(world, c, level);
    BuildHome(root, *canvas, c);
    BuildGameUI(world, root, *canvas, c, level);
    // Possible only now: the hero comes from BuildLevelWorld and the joystick from BuildGameUI.
    hero->_joystick = canvas->joystick;
    BuildCountdown(root, *canvas);
    // Over the play screens, under the panels and end screens it leaves usable.
    ui::Image* blocker = FullScreen(root, "RaycastBlocker", {0.0f, 0.0f, 0.0f, 0.0f});
    blocker->object().AddComponent<RaycastBlocker>();
    BuildPanels(root, *canvas, *stack, c, *controller);
    BuildEndScreens(root, *canvas, c);
    ui::Image* fade = FullScreen(root, "Fade", {0.0f, 0.0f, 0.0f, 0.0f});
    // The fade is the last child and covers the whole screen, so as a raycast target it would
    // swallow the taps meant for everything below it.
    fade->raycastTarget = false;
    fade->object().SetActive(false);
    canvas->fade = H(fade);
}

void RegisterGold(engine::World& world, const LevelTemplateConfig& c) {
    // The builder keeps its own copy of the config, because pickups are instantiated long after
    // this call has returned. Gold goes on the root object, where SpawnGold looks for it.
    world.RegisterTemplate(kGoldTemplate, [c](engine::World& w, engine::Object& root) {
        Mesh(w, root, "Coin", Meshes::Cylinder(), glm::vec3(0.0f), {0.35f, 0.04f, 0.35f}, c.gold);
        root.AddComponent<Gold>();
    });
}

} // namespace

void RegisterLevelTemplate(engine::World& world, const LevelTemplateConfig& config) {
    if (!config.refusal.empty())
        engine::Log::Error("LevelTemplate: " + config.refusal + "; no level opens");
    // Registered even for a refused template, so that there is still a scene to show the reason.
    world.AddScene(std::string(GameConst::SCENE_LOADING),
                   [config](engine::World& w) { BuildLoading(w, config); });
    // Without level scenes the loader finds no scene for any number, falls back to "Level_0" and
    // cannot open that either.
    if (!config.refusal.empty())
        return;
    RegisterGold(world, config);
    // Scenes are numbered from 0 without gaps, through the same SceneName that the loader uses.
    // Each builder captures a copy of the config and its own index, since it may run many times
    // after this function has returned.
    for (std::size_t i = 0; i < config.levels.size(); ++i)
        world.AddScene(LevelProgress::SceneName(static_cast<int>(i)),
                       [config, i](engine::World& w) { BuildLevel(w, config, config.levels[i]); });
}

// Reads the config from the record; the other overload takes one that is already made.
void RegisterLevelTemplate(engine::World& world) {
    RegisterLevelTemplate(world, LevelTemplateConfig::Load());
}

} // namespace Brimo
