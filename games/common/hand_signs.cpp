/*
 * Judges a duel of two picks and builds what a hand shows: four pictures made of sprites and one
 * shared set of clips. Every picture gets a fist first, then the fingers or marks that tell it
 * apart, stacked within sorting orders `order` to `order + 4`. The pictures come back hidden, so
 * the caller has to activate the one it wants. The clips move only the angle and scale of the
 * object that carries the animator, so they work for a hand and a button alike.
 */
#include "games/common/hand_signs.h"

#include "games/common/build_helpers.h"
#include "games/common/tints.h"

#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/sprite2d.h"

#include <string>
#include <vector>

namespace games {
namespace {

bool IsSign(int s) {
    return s >= 0 && s < kSignCount;
}

// A finger: a capsule of `length` standing on its base at `base`, turned by `degrees`.
void Finger(engine::World& world, engine::Object& picture, const std::string& name, glm::vec2 base,
            glm::vec2 size, float degrees, glm::vec4 skin, int order) {
    // The pivot carries the turn, and the shape is lifted so that the centre of its lower round
    // end lies on the pivot. A size of 0.38 by 1.7 gives a lift of 0.85 - 0.19 = 0.66, so a
    // leaning finger swings about its base and not its middle.
    engine::Object* pivot = Child(world, picture, name, base, degrees);
    Sprite(world, *pivot, "Shape", {0.0f, size.y * 0.5f - size.x * 0.5f}, size,
           engine::Sprite2D::RoundedRect(size.x * 0.5f), skin, order);
}

// The fist every picture starts from: palm, knuckles, thumb and the sleeve.
void Fist(engine::World& world, engine::Object& picture, glm::vec4 skin, glm::vec4 sleeve,
          int order, bool knuckles) {
    Sprite(world, picture, "Sleeve", {0.0f, -1.05f}, {1.25f, 0.8f},
           engine::Sprite2D::RoundedRect(0.18f), sleeve, order);
    Sprite(world, picture, "Palm", {0.0f, 0.0f}, {1.5f, 1.45f},
           engine::Sprite2D::RoundedRect(0.45f), skin, order + 1);
    // Centres at -0.54, -0.18, 0.18 and 0.54; each is 0.44 wide on a step of 0.36, so neighbours
    // overlap into one ridge.
    if (knuckles)
        for (int i = 0; i < 4; ++i)
            Sprite(world, picture, "Knuckle" + std::to_string(i),
                   {-0.54f + 0.36f * static_cast<float>(i), 0.62f}, glm::vec2(0.44f),
                   engine::Sprite2D::Circle(), Shade(skin, 0.92f), order + 2);
    Finger(world, picture, "Thumb", {-0.62f, -0.2f}, {0.36f, 0.85f}, 35.0f, Shade(skin, 0.95f),
           order + 3);
}

} // namespace

TurnWinner SignDuel(int first, int second) {
    // Missing picks are settled before the rule is applied, because SignBeating wraps any number:
    // for -1 it answers 0, and rock against no pick would be judged a loss.
    const bool a = IsSign(first), b = IsSign(second);
    if (!a && !b)
        return TurnWinner::None;
    if (!a)
        return TurnWinner::Second;
    if (!b)
        return TurnWinner::First;
    if (first == second)
        return TurnWinner::None;
    // Scissors (0) against paper (2): SignBeating(2) is 3 % 3 = 0, which equals the first pick, so
    // the first side wins.
    return first == SignBeating(second) ? TurnWinner::First : TurnWinner::Second;
}

HandPictures BuildHandPictures(engine::World& world, engine::Object& hand, glm::vec4 skin,
                               glm::vec4 sleeve, int order) {
    HandPictures pictures{};
    // The names follow the values of kScissors, kRock, kPaper and kNoSignPicture, since the same
    // index fills the array here and picks from it below.
    const char* names[] = {"Scissors", "Rock", "Paper", "NoSign"};
    for (int i = 0; i < 4; ++i) {
        pictures[i] = Child(world, hand, names[i]);
        pictures[i]->SetActive(false);
    }
    engine::Object& scissors = *pictures[kScissors];
    Fist(world, scissors, skin, sleeve, order, false);
    // A positive turn leans left and a negative one right, so the two fingers open into a V.
    Finger(world, scissors, "Index", {-0.25f, 0.35f}, {0.38f, 1.7f}, 14.0f, skin, order + 2);
    Finger(world, scissors, "Middle", {0.2f, 0.35f}, {0.38f, 1.8f}, -14.0f, skin, order + 2);

    Fist(world, *pictures[kRock], skin, sleeve, order, true);

    engine::Object& paper = *pictures[kPaper];
    Fist(world, paper, skin, sleeve, order, false);
    // The bases run from -0.5 to 0.52 while the turn falls through 8, 3, -2 and -7 degrees, which
    // fans the fingers out; the outer two are shorter.
    for (int i = 0; i < 4; ++i)
        Finger(world, paper, "Finger" + std::to_string(i),
               {-0.5f + 0.34f * static_cast<float>(i), 0.35f},
               {0.32f, i == 0 || i == 3 ? 1.35f : 1.6f}, 8.0f - 5.0f * static_cast<float>(i), skin,
               order + 2);

    // No pick: a pale fist with a question mark of two dots and a hook.
    engine::Object& none = *pictures[kNoSignPicture];
    Fist(world, none, Alpha(skin, 0.45f), Alpha(sleeve, 0.45f), order, true);
    // `order + 4` lies above the thumb, the fist's topmost part at `order + 3`.
    Sprite(world, none, "Mark", {0.0f, 0.1f}, glm::vec2(0.75f), engine::Sprite2D::Ring(0.16f),
           Alpha(sleeve, 0.9f), order + 4);
    Sprite(world, none, "Dot", {0.0f, -0.5f}, glm::vec2(0.2f), engine::Sprite2D::Circle(),
           Alpha(sleeve, 0.9f), order + 4);
    return pictures;
}

namespace {

struct Key {
    float t;
    float angle; // degrees about z
    float scale;
};

// Each key goes into both curves, so a clip that only turns still writes scale 1, and one that
// only scales still writes angle 0.
engine::AnimClip Clip(std::string name, bool loop, const std::vector<Key>& keys) {
    engine::AnimClip clip;
    clip.name = std::move(name);
    clip.loop = loop;
    engine::AnimTrack turn, size;
    turn.property = "localEulerAngles";
    size.property = "localScale";
    for (const Key& k : keys) {
        turn.curve.AddKey(k.t, {0.0f, 0.0f, k.angle, 0.0f});
        size.curve.AddKey(k.t, {k.scale, k.scale, 1.0f, 0.0f});
    }
    clip.tracks.push_back(std::move(turn));
    clip.tracks.push_back(std::move(size));
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> HandAnimations() {
    // Built on the first call and shared by every later one; it is const because all animators
    // read the same clips.
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Two equal keys hold the rest pose. The scale clips end away from 1 (0.92 and 1.3), and
        // this one writes it back.
        c->clips.Add(Clip("Empty", false, {{0.0f, 0.0f, 1.0f}, {0.1f, 0.0f, 1.0f}}));
        // The looping clips end on the pose they start from, so the wrap shows no jump.
        c->clips.Add(Clip(
            "RPS_Rotation", true,
            {{0.0f, 0.0f, 1.0f}, {0.1f, 12.0f, 1.0f}, {0.3f, -12.0f, 1.0f}, {0.4f, 0.0f, 1.0f}}));
        c->clips.Add(Clip("RPS_HandScale", false,
                          {{0.0f, 0.0f, 1.0f}, {0.15f, 0.0f, 0.82f}, {0.35f, 0.0f, 0.92f}}));
        c->clips.Add(Clip("RPS_BigHandScale", false,
                          {{0.0f, 0.0f, 1.0f}, {0.2f, 0.0f, 1.4f}, {0.35f, 0.0f, 1.3f}}));
        c->clips.Add(
            Clip("RPS_Idle", true, {{0.0f, 0.0f, 1.0f}, {0.6f, 4.0f, 1.0f}, {1.2f, 0.0f, 1.0f}}));
        for (const char* pop : {"RPS_Click", "RPS_Button"})
            c->clips.Add(
                Clip(pop, false, {{0.0f, 0.0f, 1.0f}, {0.08f, 0.0f, 1.12f}, {0.2f, 0.0f, 1.0f}}));
        // Gives each clip a state of the same name, so it must run after the last clip is added; a
        // later clip would have no state to play.
        for (const auto& clip : c->clips.clips()) {
            engine::AnimState state;
            state.name = clip->name;
            state.clip = clip->name;
            c->states.push_back(state);
        }
        c->defaultState = "Empty";
        return c;
    }();
    return shared;
}

} // namespace games
