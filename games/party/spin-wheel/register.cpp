/*
 * Builds the spin wheel tool in code and registers it as a world template. BuildSpinWheel adds
 * sound and camera, then the wheel, then three panels that start inactive on one canvas, and last
 * the controller that ties them together. The controller comes last because it is given handles to
 * the parts made before it. The builders pass raw pointers around while they assemble, but what
 * one component keeps of another part is stored as a handle.
 */
#include "games/party/spin-wheel/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"

#include "games/party/spin-wheel/spin_wheel_config.h"
#include "games/party/spin-wheel/spw_add_result_panel.h"
#include "games/party/spin-wheel/spw_noti_name.h"
#include "games/party/spin-wheel/spw_reset_panel.h"
#include "games/party/spin-wheel/spw_result_panel.h"
#include "games/party/spin-wheel/spw_setup_spin_wheel.h"
#include "games/party/spin-wheel/spw_spin_wheel.h"
#include "games/party/spin-wheel/spw_spin_wheel_controller.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTemplateName = "SpinWheel";
constexpr float kCameraSize = 9.6f; // 100 logical pixels per world unit

const glm::vec4 kPanelColour{0.13f, 0.15f, 0.30f, 1.0f};
const glm::vec4 kStartColour{0.30f, 0.80f, 0.42f, 1.0f};
const glm::vec4 kAddColour{0.24f, 0.58f, 0.98f, 1.0f};
const glm::vec4 kNextColour{0.98f, 0.62f, 0.20f, 1.0f};
const glm::vec4 kIconColour{0.30f, 0.33f, 0.52f, 1.0f};

using games::Sprite;

// Callers below use the result without a null check, so the component's object must carry a
// RectTransform, as those from the engine::ui makers do.
engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// The pointer is dereferenced, so it must not be null. The template keyword is required because c
// has a dependent type; without it the angle bracket would parse as less-than.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

engine::ui::Button* Button(engine::ui::Parent parent, std::string name, std::string label,
                           glm::vec2 at, glm::vec2 size, glm::vec4 colour, float fontSize = 56) {
    auto* b = engine::ui::MakeButton(parent, std::move(name), std::move(label), size, colour);
    RectOf(b)->anchoredPosition = at;
    if (auto* t = b->object().GetComponentInChildren<engine::ui::Text>()) {
        t->fontSize = fontSize;
        t->bold = true;
    }
    return b;
}

// A full-screen panel root with a fading group and a sliding card.
struct Panel {
    engine::Object* root;
    engine::ui::CanvasGroup* group;
    engine::ui::Image* bg;
};

Panel MakePanelRoot(engine::ui::Parent canvas, std::string name, glm::vec2 cardSize) {
    // Stretched anchors with a zero sizeDelta make the root as large as the canvas, while the card
    // keeps its own size. The group sits on the root, so a fade takes in whatever hangs beside the
    // card, but moving bg slides the card alone.
    auto* rect = engine::ui::MakeRect(canvas, std::move(name));
    rect->SetAnchors(engine::ui::AnchorPreset::Stretch);
    rect->sizeDelta = {0, 0};
    auto* group = rect->object().AddComponent<engine::ui::CanvasGroup>();
    auto* bg = engine::ui::MakePanel(*rect, "Bg", kPanelColour, 48.0f);
    RectOf(bg)->sizeDelta = cardSize;
    return {&rect->object(), group, bg};
}

// Back (top left) and settings (top right) of a panel.
std::pair<engine::ui::Button*, engine::ui::Button*> CornerButtons(engine::ui::Parent p) {
    // The callers pass the panel root and not the card, so both buttons stay in their corners
    // while the card slides.
    auto* back = Button(p, "BackButton", "<", {-430, 850}, {130, 130}, kIconColour, 64);
    auto* settings = Button(p, "SettingButton", "=", {430, 850}, {130, 130}, kIconColour, 64);
    return {back, settings};
}

// ---- the wheel ---------------------------------------------------------------

void BuildWheel(engine::World& world, engine::Object& root, const SpinWheelConfig& c,
                SPW_SetupSpinWheel*& setup, SPW_SpinWheel*& spin) {
    // The wheel works in local units and the stand's trimmings in world units. With the defaults
    // this gives 500 * 0.0085 = 4.25.
    const float worldRadius = c.radius * c.wheelScale;
    engine::Object* stand = world.CreateObject("WheelStand", &root);
    stand->transform().setLocalPosition({0.0f, c.wheelY, 0.0f});

    // Drawn over the 3D segments: the rim is hollow, the hub and pointer sit on top.
    Sprite(world, *stand, "RimShadow", {0, -0.12f}, glm::vec2(2 * worldRadius + 0.9f),
           engine::Sprite2D::Ring(0.45f), {0, 0, 0, 0.35f}, 1);
    // With the defaults the rim is 2 * 4.25 + 0.5 = 9 world units across, reaching 0.25 past the
    // wheel's edge. It hangs on the stand, as do the bulbs, hub and pointer, so none of them turns
    // with the wheel.
    Sprite(world, *stand, "Rim", {0, 0}, glm::vec2(2 * worldRadius + 0.5f),
           engine::Sprite2D::Ring(0.3f), {0.97f, 0.93f, 0.85f, 1}, 2);
    // 24 steps of 15 degrees close the circle, so count and angle must change together. An even
    // count also keeps the colours alternating across the seam: bulb 23 is yellow and bulb 0 is
    // white.
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.0f * static_cast<float>(i));
        const float r = worldRadius + 0.12f;
        Sprite(world, *stand, "Bulb" + std::to_string(i), {r * std::cos(a), r * std::sin(a)},
               glm::vec2(0.16f), engine::Sprite2D::Circle(),
               i % 2 ? glm::vec4(1, 0.85f, 0.3f, 1) : glm::vec4(1, 1, 1, 1), 3);
    }
    Sprite(world, *stand, "Hub", {0, 0}, glm::vec2(0.9f), engine::Sprite2D::Circle(),
           {0.97f, 0.93f, 0.85f, 1}, 4);
    Sprite(world, *stand, "HubDot", {0, 0}, glm::vec2(0.42f), engine::Sprite2D::Circle(),
           {0.90f, 0.25f, 0.30f, 1}, 5);
    const float top = worldRadius + 0.2f;
    Sprite(world, *stand, "PointerShadow", {0.05f, top - 0.05f}, {0.9f, 1.0f},
           engine::Sprite2D::Polygon({{0, 1}, {1, 1}, {0.5f, 0}}), {0, 0, 0, 0.4f}, 6);
    Sprite(world, *stand, "Pointer", {0, top}, {0.8f, 0.95f},
           engine::Sprite2D::Polygon({{0, 1}, {1, 1}, {0.5f, 0}}), {0.92f, 0.22f, 0.28f, 1}, 7);

    engine::Object* wheel = world.CreateObject("Wheel", stand);
    // This scale takes the wheel from local to world units, which is why the collider below gets
    // the plain c.radius. Giving it worldRadius would apply the scale twice.
    wheel->transform().setLocalScale(glm::vec3(c.wheelScale, c.wheelScale, 1.0f));
    auto* body = wheel->AddComponent<engine::Rigidbody2D>();
    // No gravity and a frozen position keep the wheel on its stand, while rotation stays free for
    // the spin.
    body->setGravityScale(0.0f);
    body->setConstraints(engine::RigidbodyConstraints2D::FreezePosition);
    body->setMass(c.wheelMass);
    auto* collider = wheel->AddComponent<engine::CircleCollider2D>();
    collider->setRadius(c.radius);
    auto* sound = wheel->AddComponent<engine::AudioSource>();
    sound->setClip(engine::LoadClip("spin_tick"));
    sound->setLoop(true);

    setup = root.AddComponent<SPW_SetupSpinWheel>();
    setup->radius = c.radius;
    setup->textRadiusOffset = c.textRadiusOffset;
    setup->labelFontSize = c.labelFontSize;
    setup->textColor = c.textColor;
    setup->segmentColors = c.segmentColors;
    setup->wheelTransform = wheel->handle();

    spin = wheel->AddComponent<SPW_SpinWheel>();
    spin->spinBody = H(body);
    spin->spinSound = H(sound);
}

// ---- the panels --------------------------------------------------------------

SPW_AddResultSpinWheelPanel* BuildEditor(engine::ui::Parent canvas) {
    Panel p = MakePanelRoot(canvas, "AddResultSpinWheelPanel", {1010, 1360});
    // Switched off before the component is added, so that the button handles set at the end of
    // this function are in place when the panel is activated and OnEnable wires them. The other
    // two builders keep the same order.
    p.root->SetActive(false);
    auto* panel = p.root->AddComponent<SPW_AddResultSpinWheelPanel>();
    auto* title = engine::ui::MakeText(*p.bg, "Title", "SPIN THE WHEEL", 72);
    title->bold = true;
    RectOf(title)->anchoredPosition = {0, 600};
    auto* hint = engine::ui::MakeText(*p.bg, "Hint", "Labels of 2 to 10 letters", 38,
                                      {0.8f, 0.83f, 1.0f, 1});
    RectOf(hint)->anchoredPosition = {0, 535};
    // Rows are laid out around this rect's centre. Ten of them run from y 460 down to 460 - 9 *
    // 104 = -476, so the last, 94 high, ends at -523, just above the buttons' top edge at -600 +
    // 60 = -540.
    auto* rows = engine::ui::MakeRect(*p.bg, "Results");
    rows->sizeDelta = {1000, 1150};
    auto* add = Button(*p.bg, "AddResultButton", "+ ADD", {-250, -600}, {440, 120}, kAddColour);
    auto* start = Button(*p.bg, "StartSpinButton", "SPIN!", {250, -600}, {440, 120}, kStartColour);
    auto [back, settings] = CornerButtons(*p.root);

    // Hangs on the root, so it does not slide with the card. At its shown y of 150 the card ends
    // at 150 - 680 = -530, and the notice lies below that, from -645 to -795.
    auto* noti = engine::ui::MakePanel(*p.root, "NotiName", {0.90f, 0.25f, 0.30f, 0.97f}, 36);
    RectOf(noti)->sizeDelta = {900, 150};
    RectOf(noti)->anchoredPosition = {0, -720};
    auto* notiText = engine::ui::MakeText(*noti, "Text", "Every label needs 2 to 10 letters", 44);
    notiText->bold = true;
    auto* notiName = noti->object().AddComponent<SPW_NotiName>();
    noti->object().SetActive(false);

    panel->addResultButton = H(add);
    panel->startSpinButton = H(start);
    panel->backButton = H(back);
    panel->settingButton = H(settings);
    panel->resultParent = rows->object().handle();
    panel->notiName = H(notiName);
    panel->canvasGroup = H(p.group);
    panel->bg = H(RectOf(p.bg));
    panel->buttonStart = H(RectOf(start));
    panel->buttonAddResult = H(RectOf(add));
    return panel;
}

SPW_ResultSpinWheelPanel* BuildResult(engine::ui::Parent canvas) {
    Panel p = MakePanelRoot(canvas, "ResultSpinWheelPanel", {900, 620});
    p.root->SetActive(false);
    auto* panel = p.root->AddComponent<SPW_ResultSpinWheelPanel>();
    auto* title = engine::ui::MakeText(*p.bg, "Title", "THE WHEEL SAYS", 52, {1, 0.85f, 0.3f, 1});
    title->bold = true;
    RectOf(title)->anchoredPosition = {0, 200};
    auto* result = engine::ui::MakeText(*p.bg, "ResultText", "", 110);
    result->bold = true;
    RectOf(result)->sizeDelta = {860, 180};
    RectOf(result)->anchoredPosition = {0, 40};
    auto* close = Button(*p.bg, "CloseButton", "OK", {0, -200}, {400, 130}, kStartColour);
    auto [back, settings] = CornerButtons(*p.root);
    panel->resultText = H(result);
    panel->closeButton = H(close);
    panel->backButton = H(back);
    panel->settingButton = H(settings);
    panel->canvasGroup = H(p.group);
    panel->bg = H(RectOf(p.bg));
    panel->backButtonObj = H(RectOf(back));
    return panel;
}

SPW_ResetSpinWheelPanel* BuildReset(engine::ui::Parent canvas) {
    Panel p = MakePanelRoot(canvas, "ResetSpinWheelPanel", {900, 560});
    p.root->SetActive(false);
    auto* panel = p.root->AddComponent<SPW_ResetSpinWheelPanel>();
    auto* title = engine::ui::MakeText(*p.bg, "Title", "SPIN AGAIN?", 64);
    title->bold = true;
    RectOf(title)->anchoredPosition = {0, 180};
    auto* reset = Button(*p.bg, "ResetButton", "EDIT & SPIN", {0, 20}, {600, 130}, kStartColour);
    auto* next = Button(*p.bg, "NextButton", "NEXT TOOL", {0, -160}, {600, 130}, kNextColour);
    // Headless random fingers keep to the wheel, not the way to another tool.
    next->object().setTag(engine::Monkey::kKeepOffTag);
    auto [back, settings] = CornerButtons(*p.root);
    panel->resetButton = H(reset);
    panel->nextButton = H(next);
    panel->backButton = H(back);
    panel->settingButton = H(settings);
    panel->canvasGroup = H(p.group);
    panel->bg = H(RectOf(p.bg));
    // Despite the plural names, these two fields hold the rects of the same single buttons as
    // resetButton and nextButton.
    panel->resetButtons = H(RectOf(reset));
    panel->nextButtons = H(RectOf(next));
    return panel;
}

games::SoundTable Sounds() {
    // Two names differ only in the case of their first letter and lead to different clips, so
    // callers must spell them exactly. The label editor plays the lower-case one.
    return games::SoundTable("SpinWheel",
                             {{"Btn", "start_click"}, {"btn", "click"}, {"BattleWin", "win"}});
}

} // namespace

void BuildSpinWheel(engine::World& world, engine::Object& root, const SpinWheelConfig& c) {
    root.AddComponent<QuovSoundManagement>(Sounds().QuovSounds());
    games::AddMainCamera(world, root, kCameraSize, c.backgroundColor);

    // BuildWheel fills both through reference parameters. It has to run before H(setup) and
    // H(spin) below, which dereference them.
    SPW_SetupSpinWheel* setup = nullptr;
    SPW_SpinWheel* spin = nullptr;
    BuildWheel(world, root, c, setup, spin);

    auto* canvas = engine::ui::MakeCanvas(world, "SpinWheelCanvas", 10, &root);
    auto* editor = BuildEditor(*canvas);
    auto* result = BuildResult(*canvas);
    auto* reset = BuildReset(*canvas);

    engine::Object* controllerObj = world.CreateObject("SpinWheelController", &root);
    auto* controller = controllerObj->AddComponent<SPW_SpinWheelController>();
    // A label's place in the config becomes its index, so the default labels give Yes 0, No 1,
    // Maybe 2 and Again 3. They go into spinResultsDefault, while the editor reads spinResults.
    for (std::size_t i = 0; i < c.labels.size(); ++i)
        controller->spinResultsDefault.push_back({c.labels[i], static_cast<int>(i)});
    controller->setupSpinWheel = H(setup);
    controller->spinWheel = H(spin);
    controller->addResultSpinWheel = H(editor);
    controller->resultSpinWheel = H(result);
    controller->resetSpinWheel = H(reset);
}

void RegisterSpinWheel(engine::World& world) {
    // The record is loaded inside the callback, so it is read when the template is built and not
    // at registration. The temporary config lives until BuildSpinWheel returns.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSpinWheel(w, root, SpinWheelConfig::Load());
    });
}
