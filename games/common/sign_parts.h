#pragma once
// The parts both rock-paper-scissors duels build a side from: a hand facing the
// middle (its pictures under an animated pivot) and a row of three sign buttons
// on the game's canvas, each with the overlays the games switch ("Active" for the
// pick, "NoPress" for no pick) and its sign's name as the icon.
#include "games/common/hand_signs.h"

#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class RecordReader;
class SpriteRenderer;
class ParticleSystem;
namespace ui {
class Button;
class RectTransform;
class Text;
struct Parent;
} // namespace ui
} // namespace engine

namespace games {

struct SignLayout {
    // The hands: world units from the middle line, and their scale.
    float handDistance = 3.7f;
    float handScale = 1.35f;
    // Each row: canvas pixels from the middle, a button's size, the step between
    // button centres.
    float rowDistance = 770.0f;
    glm::vec2 buttonSize{290.0f, 190.0f};
    float buttonStep = 330.0f;
    glm::vec4 skin{1.0f, 0.84f, 0.66f, 1.0f};
    glm::vec4 activeColour{1.0f, 0.86f, 0.30f, 1.0f};
};
// The layout's keys of a game's record over `layout`.
void ReadSignLayout(const engine::RecordReader& record, SignLayout& layout);

struct HandParts {
    engine::Object* side = nullptr; // carries the game's hand component
    engine::Animator* anim = nullptr;
    HandPictures pictures{};
};
HandParts BuildHand(engine::World& world, engine::Object& root, const std::string& name, bool top,
                    const SignLayout& layout, glm::vec4 colour, int order);

// The floor of a duel: the background, each player's half in a soft gradient of
// his colour, and the middle line.
void BuildDuelField(engine::World& world, engine::Object& root, float cameraSize,
                    glm::vec4 background, glm::vec4 redHalf, glm::vec4 blueHalf);

// The burst a won turn plays, on an object of its own (the game moves it).
engine::ParticleSystem* AddWinBurst(engine::World& world, engine::Object& root, glm::vec4 colour);

// A row turned to face its player; its buttons go at their sign's place.
engine::ui::RectTransform* BuildSignRow(engine::ui::Parent canvas, const std::string& name,
                                        bool top, const SignLayout& layout);

struct SignButtonParts {
    engine::ui::Button* button = nullptr; // no tint of its own: the game's states show
    engine::ui::Text* icon = nullptr;
    engine::Object* active = nullptr;
    engine::Object* noPress = nullptr;
    engine::Animator* anim = nullptr;
};
SignButtonParts BuildSignButton(engine::ui::RectTransform& row, int sign, const SignLayout& layout,
                                glm::vec4 colour);

// Plays `state` from its start; an animator on a hidden part is left alone (a
// play there would only log).
void PlayFromStart(engine::Animator* anim, const char* state);

// Every sprite of a hand's pictures with its order above the lowest one, so the
// whole hand goes to the front or back together.
class HandLayers {
public:
    template <class Pictures> void Collect(const Pictures& pictures) {
        for (const auto& picture : pictures)
            if (picture)
                Collect(*picture);
    }
    void SetOrder(int order);

private:
    void Collect(engine::Object& picture);
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, int>> layers_;
    int lowest_ = 0;
};

} // namespace games
