/*
 * Builds the Spinner scene in code and registers it as a template. BuildSpinner lays down the
 * sound table, the camera, the dial with its labelled sectors, the physics arrow and then the
 * canvas, whose widgets it hands to the UISpin component. The dial stays still while the body
 * turns over it, so sectors, labels and the arrow's rest direction share one convention: no turn
 * means straight up. The dial, the arrow's length and the collider are derived from dialRadius and
 * have to change together.
 */
#include "games/party/spinner/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/decider_tool.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/spinner/spinner_config.h"
#include "games/party/spinner/ui_spin.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/make.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// ---- types
constexpr const char* kTemplateName = "Spinner";
constexpr float kCameraSize = 9.6f;
// Six steps over a 30-degree wedge put a rim point every 5 degrees, close enough to look round.
constexpr int kArcSteps = 6;
// Sorting orders from back to front. The gaps matter: the rim shadow uses kRim - 1 and the hub dot
// kHub + 1.
enum Order { kRim = -20, kSector = -10, kLabel = -5, kShadow = 0, kArrow = 1, kHub = 2 };
const glm::vec4 kRestartColour{0.30f, 0.80f, 0.42f, 1.0f};
const glm::vec4 kNextColour{0.98f, 0.62f, 0.20f, 1.0f};

using engine::Sprite2D;
using games::Sprite;

// The inner template keyword is needed because c has a dependent type; without it the < would be
// read as less-than.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// Label i sits where the spinner's tip points when it is turned 30 x i degrees.
float MarkDegrees(int i) {
    // Mark 0 is straight up and the marks go counter-clockwise: mark 3 is at 90 + 3 x 30 = 180
    // degrees, on the left.
    return 90.0f + UISpin::kSector * static_cast<float>(i);
}

// A 30-degree wedge around mark i, in the 0..1 box of the dial.
Sprite2D Wedge(int i) {
    std::vector<glm::vec2> pts{{0.5f, 0.5f}};
    // Starts half a sector back, so the mark is the wedge's middle: wedge 0 covers 75 to 105
    // degrees.
    const float from = MarkDegrees(i) - UISpin::kSector / 2;
    for (int s = 0; s <= kArcSteps; ++s) {
        const float a = glm::radians(from + UISpin::kSector * static_cast<float>(s) / kArcSteps);
        // The box's middle is the dial's centre, so a sprite of size 2r placed there puts the
        // wedge in position without any rotation.
        pts.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return Sprite2D::Polygon(std::move(pts));
}

// ---- set-up
void BuildDial(engine::World& world, engine::Object& stand, const SpinnerConfig& c) {
    const float r = c.dialRadius;
    Sprite(world, stand, "RimShadow", {0.1f, -0.2f}, glm::vec2(2 * r + 0.8f), Sprite2D::Circle(),
           {0, 0, 0, 0.35f}, kRim - 1);
    Sprite(world, stand, "Rim", {0, 0}, glm::vec2(2 * r + 0.4f), Sprite2D::Circle(),
           {0.97f, 0.93f, 0.85f, 1}, kRim);
    for (int i = 0; i < UISpin::kSectors; ++i) {
        // Colours repeat when there are fewer than sectors, but the list needs at least one, as
        // the modulo divides by its size. The labels do not wrap and need an entry per sector.
        const glm::vec4 colour =
            c.sectorColors[static_cast<std::size_t>(i) % c.sectorColors.size()];
        Sprite(world, stand, "Sector" + std::to_string(i), {0, 0}, glm::vec2(2 * r), Wedge(i),
               i % 2 ? games::Shade(colour, 0.85f) : colour, kSector);
        engine::Object* label = world.CreateObject("Label" + std::to_string(i), &stand);
        const float a = glm::radians(MarkDegrees(i));
        label->transform().setLocalPosition({0.8f * r * std::cos(a), 0.8f * r * std::sin(a), 0});
        auto* text = label->AddComponent<engine::WorldText>();
        text->text = c.labels[static_cast<std::size_t>(i)];
        text->fontSize = 6;
        text->bold = true;
        text->sortingOrder = kLabel;
    }
}

UISpin* BuildSpinnerBody(engine::World& world, engine::Object& stand, const SpinnerConfig& c) {
    const float r = c.dialRadius;
    engine::Object* body = world.CreateObject("SpinBody", &stand);
    const std::vector<glm::vec2> arrow{
        {0.5f, 1.0f}, {0.78f, 0.55f}, {0.6f, 0.0f}, {0.4f, 0.0f}, {0.22f, 0.55f}};
    Sprite(world, *body, "ArrowShadow", {0.08f, 0.35f * r - 0.1f}, {1.3f, 0.68f * r + 0.2f},
           Sprite2D::Polygon(arrow), {0, 0, 0, 0.35f}, kShadow);
    // Centred at 0.35r and 0.7r tall, the arrow reaches from the pivot to 0.7r, just short of the
    // label centres at 0.8r.
    Sprite(world, *body, "Arrow", {0, 0.35f * r}, {1.2f, 0.7f * r}, Sprite2D::Polygon(arrow),
           {0.97f, 0.95f, 0.90f, 1}, kArrow);
    Sprite(world, *body, "Hub", {0, 0}, glm::vec2(1.3f), Sprite2D::Circle(),
           {0.20f, 0.22f, 0.35f, 1}, kHub);
    Sprite(world, *body, "HubDot", {0, 0}, glm::vec2(0.5f), Sprite2D::Circle(),
           {0.90f, 0.25f, 0.30f, 1}, kHub + 1);

    auto* rb = body->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    // Position is frozen so that the body can turn but not drift off the dial when pushed.
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezePosition);
    rb->setMass(c.bodyMass);
    rb->setAngularDrag(0.1f);
    body->AddComponent<engine::CircleCollider2D>()->setRadius(r);
    auto* sound = body->AddComponent<engine::AudioSource>();
    sound->setClip(engine::LoadClip("spin_tick"));
    sound->setLoop(true);

    auto* spin = body->AddComponent<UISpin>();
    spin->spinBody = H(rb);
    spin->spinSound = H(sound);
    spin->spinResults = c.labels;
    spin->minFlickSpeed = c.minFlickSpeed;
    spin->minSpinVelocity = c.minSpinVelocity;
    spin->spinFastDuration = c.spinFastDuration;
    return spin;
}

games::SoundTable Sounds() {
    return games::SoundTable("Spinner", {{"GameOver1", "win"}, {"Btn", "start_click"}});
}

} // namespace

void BuildSpinner(engine::World& world, engine::Object& root, const SpinnerConfig& c) {
    root.AddComponent<QuovSoundManagement>(Sounds().QuovSounds());
    games::AddMainCamera(world, root, kCameraSize, c.background);
    engine::Object* stand = games::Child(world, root, "Dial", {0, c.dialY});
    BuildDial(world, *stand, c);
    UISpin* spin = BuildSpinnerBody(world, *stand, c);

    auto* canvas = engine::ui::MakeCanvas(world, "SpinnerCanvas", 10, &root);
    games::ToolLabel(*canvas, "Title", "SPINNER", {0, 800}, 84);
    games::ToolLabel(*canvas, "Hint", "Drag and flick the arrow", {0, 700}, 44,
                     {0.8f, 0.83f, 1, 1});
    auto* result = engine::ui::MakePanel(*canvas, "SpinResult", {0.13f, 0.15f, 0.30f, 0.96f}, 40);
    engine::ui::RectTransform* resultRect =
        result->object().GetComponent<engine::ui::RectTransform>();
    resultRect->sizeDelta = {700, 190};
    resultRect->anchoredPosition = {0, -520};
    // Lets pointer input pass through the panel to what lies beneath it.
    result->raycastTarget = false;
    auto* text = games::ToolLabel(*result, "SpinResultText", "", {0, 0}, 100, {1, 0.85f, 0.3f, 1});
    auto* restart = games::ToolButton(*canvas, "RestartButton", "RESTART", {-250, -760}, {440, 130},
                                      kRestartColour);
    auto* next =
        games::ToolButton(*canvas, "NextButton", "NEXT", {250, -760}, {440, 130}, kNextColour);
    games::MarkLeaving(next);

    // The body is built before the canvas, so these handles are filled in once the widgets exist.
    spin->spinResult = result->object().handle();
    spin->spinResultText = H(text);
    spin->restartButton = H(restart);
    spin->nextButton = H(next);
}

void RegisterSpinner(engine::World& world) {
    // SpinnerConfig::Load runs when the template is built, not at registration, so each build asks
    // for the config again.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSpinner(w, root, SpinnerConfig::Load());
    });
}
