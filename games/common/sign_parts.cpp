/*
 * Builds a duel's floor, hands, sign buttons and win burst from one SignLayout, which
 * ReadSignLayout should fill before anything is built. Turns and scales that must last sit on
 * parent objects, because the animators below them write the angle and scale of their own object.
 * The returned part structs hold plain pointers into the built objects, through which the game
 * switches overlays, pictures and states.
 */
#include "games/common/sign_parts.h"

#include "games/common/build_helpers.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "engine/anim/animator.h"
#include "engine/assets/record_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <algorithm>

namespace games {
namespace {

// Indexed by sign, so the order must stay that of kScissors, kRock and kPaper.
constexpr const char* kSignNames[] = {"SCISSORS", "ROCK", "PAPER"};

engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

} // namespace

void ReadSignLayout(const engine::RecordReader& r, SignLayout& l) {
    r.FloatFields(engine::Bounds::AboveZero(), "handScale", l.handScale, "buttonStep",
                  l.buttonStep);
    r.FloatFields(engine::Bounds::AtLeast(0), "handDistance", l.handDistance, "rowDistance",
                  l.rowDistance);
    r.Vec2("buttonSize", l.buttonSize, engine::Bounds::AboveZero());
    r.ColourFields("skin", l.skin, "activeColour", l.activeColour);
}

HandParts BuildHand(engine::World& world, engine::Object& root, const std::string& name, bool top,
                    const SignLayout& l, glm::vec4 colour, int order) {
    HandParts parts;
    // The side object takes the place and the half turn, and everything below inherits both. With
    // the default distance the bottom hand's root ends at -3.7 - 0.6 = -4.3 and the top one's at
    // 4.3, as the turn flips the offset too.
    parts.side = Child(world, root, name, {0.0f, SideSign(top) * l.handDistance});
    FacePlayer(*parts.side, top);
    // The scale sits above the animated pivot, whose clips keep scale 1 at rest.
    engine::Object* scaled = Child(world, *parts.side, "HandRoot", {0.0f, -0.6f});
    scaled->transform().setLocalScale({l.handScale, l.handScale, 1.0f});
    engine::Object* hand = Child(world, *scaled, "Hand");
    parts.anim = hand->AddComponent<engine::Animator>(HandAnimations());
    parts.pictures = BuildHandPictures(world, *hand, l.skin, colour, order);
    return parts;
}

void BuildDuelField(engine::World& world, engine::Object& root, float cameraSize,
                    glm::vec4 background, glm::vec4 redHalf, glm::vec4 blueHalf) {
    // Far below zero, so the floor stays behind sprites that use ordinary orders.
    enum Order { kFloor = -100, kHalf = -90, kLine = -80 };
    const glm::vec2 field = FieldSize(cameraSize);
    Sprite(world, root, "Floor", {0, 0}, field + 1.0f, engine::Sprite2D::Rect(), background,
           kFloor);
    for (bool top : {false, true}) {
        const glm::vec4 half = top ? blueHalf : redHalf;
        // At camera size 5 the centre is 2.65 and the height 4.7, so a half covers 0.3 to 5.0 and
        // leaves a strip of background on each side of the middle line. The gradient's angle is
        // mirrored along with the half.
        Sprite(world, root, top ? "HalfBlue" : "HalfRed",
               {0.0f, SideSign(top) * (cameraSize * 0.5f + 0.15f)},
               {field.x + 1.0f, cameraSize - 0.3f},
               Linear(engine::Sprite2D::Rect(), Shade(half, 1.3f), half, top ? 90.0f : -90.0f),
               glm::vec4(1.0f), kHalf);
    }
    Sprite(world, root, "MiddleLine", {0, 0}, {field.x + 1.0f, 0.08f}, engine::Sprite2D::Rect(),
           Alpha(glm::vec4(1.0f), 0.25f), kLine);
}

engine::ParticleSystem* AddWinBurst(engine::World& world, engine::Object& root, glm::vec4 colour) {
    BurstLook look;
    // maxParticles stays 0, so AddBurst sets the cap to 80.
    look.count = 40;
    look.colour = colour;
    look.speed = {3.0f, 7.0f};
    look.size = {0.12f, 0.32f};
    look.shrink = true;
    look.order = 10;
    return AddBurst(*Child(world, root, "WinParticle"), look);
}

engine::ui::RectTransform* BuildSignRow(engine::ui::Parent canvas, const std::string& name,
                                        bool top, const SignLayout& l) {
    auto* rect = engine::ui::MakeRect(canvas, name);
    // Two steps plus one button: 330 * 2 + 290 = 950 pixels with the defaults.
    rect->sizeDelta = {l.buttonStep * 2.0f + l.buttonSize.x, l.buttonSize.y};
    rect->anchoredPosition = {0.0f, SideSign(top) * l.rowDistance};
    FacePlayer(rect->object(), top);
    return rect;
}

SignButtonParts BuildSignButton(engine::ui::RectTransform& row, int sign, const SignLayout& l,
                                glm::vec4 colour) {
    SignButtonParts parts;
    const glm::vec2 size = l.buttonSize;
    parts.button = engine::ui::MakeButton(row, std::string("Button") + kSignNames[sign],
                                          kSignNames[sign], size, colour);
    parts.button->transition = engine::ui::Selectable::Transition::None;
    // Signs 0, 1 and 2 land at -330, 0 and 330 in the row's own space, so each player sees the
    // same order from his side.
    RectOf(parts.button)->anchoredPosition = {l.buttonStep * static_cast<float>(sign - 1), 0.0f};
    engine::Object& b = parts.button->object();
    // Fetched before the cross adds a second text, so the one found is the button's own label.
    parts.icon = b.GetComponentInChildren<engine::ui::Text>(true);
    parts.icon->object().setName("Icon");
    parts.icon->fontSize = 44;
    parts.icon->bold = true;

    auto* active = engine::ui::MakePanel(b, "Active", l.activeColour, 10.0f);
    // Neither overlay takes raycasts, so presses still reach the button beneath.
    active->raycastTarget = false;
    RectOf(active)->sizeDelta = {size.x - 50.0f, 18.0f};
    // For a height of 190 this is -95 + 24 = -71, a bar just inside the lower edge.
    RectOf(active)->anchoredPosition = {0.0f, -size.y * 0.5f + 24.0f};
    parts.active = &active->object();
    auto* cover = engine::ui::MakePanel(b, "NoPress", {0.0f, 0.0f, 0.0f, 0.5f}, 28.0f);
    cover->raycastTarget = false;
    RectOf(cover)->sizeDelta = size;
    engine::ui::MakeText(*cover, "Cross", "X", 120, {1.0f, 1.0f, 1.0f, 0.8f})->bold = true;
    // Neither overlay is switched off here; the caller sets the first state.
    parts.noPress = &cover->object();
    parts.anim = b.AddComponent<engine::Animator>(HandAnimations());
    return parts;
}

void PlayFromStart(engine::Animator* anim, const char* state) {
    // The explicit start time restarts a state that is already playing, so quick repeated taps
    // each show their pop.
    if (anim && anim->object().activeInHierarchy())
        anim->Play(state, 0.0f);
}

void HandLayers::Collect(engine::Object& picture) {
    // Hidden children are included, since BuildHandPictures leaves every picture inactive.
    for (auto* s : picture.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Keeps `lowest_` the least order met so far. Orders 5 and 7 are stored as 0 and 2; a
        // sprite at 3 then raises them by 2 to 2 and 4 and goes in as 0. The first sprite always
        // sets `lowest_`, whatever its initial 0 says.
        if (layers_.empty() || s->sortingOrder < lowest_) {
            for (auto& layer : layers_)
                layer.second += lowest_ - s->sortingOrder;
            lowest_ = s->sortingOrder;
        }
        layers_.emplace_back(s->handleAs<engine::SpriteRenderer>(), s->sortingOrder - lowest_);
    }
}

void HandLayers::SetOrder(int order) {
    for (auto& [sprite, offset] : layers_)
        if (sprite)
            sprite->sortingOrder = order + offset;
}

} // namespace games
