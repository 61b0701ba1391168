/*
 * Swaps the roles of kicker and keeper. ChangeTurn flips one flag and hands the result to the
 * keeper art, the view, both inputs, the ball and the goal, skipping whichever handle is null.
 */
#include "games/ball/penalty-kicks/penalty_kicks_camera_turn.h"

#include "games/ball/penalty-kicks/penalty_kicks_ball.h"
#include "games/ball/penalty-kicks/penalty_kicks_goal.h"
#include "games/ball/penalty-kicks/penalty_kicks_input.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

// ---- set-up ------------------------------------------------------------------

void PenaltyKicksCameraTurn::Start() {
    if (auto* a = GetComponent<engine::Animator>())
        ani = a->handleAs<engine::Animator>();
}

// ---- update ------------------------------------------------------------------

void PenaltyKicksCameraTurn::ChangeTurn() {
    const bool old = IsRedPlayerKickBallTurn;
    // Flipped before the rest, since the angle and both inputs read the new value. After red's
    // kick old is true: red keeps goal, the view turns to 180 degrees and blue's input receives
    // true.
    IsRedPlayerKickBallTurn = !old;
    // The player who just kicked keeps goal now.
    ShowKeeper(old);
    transform().setLocalEulerAngles({0.0f, 0.0f, IsRedPlayerKickBallTurn ? 0.0f : 180.0f});
    if (PenaltyKicksInput* red = RedPlayerInput.get())
        red->ChangeTurnValue(IsRedPlayerKickBallTurn);
    if (PenaltyKicksInput* blue = BluePlayerInput.get())
        blue->ChangeTurnValue(!IsRedPlayerKickBallTurn);
    // This reset also lowers the ball's isKick; without it the new kicker's swipes would be
    // ignored.
    if (PenaltyKicksBall* b = ball.get())
        b->ResetBallPos();
    if (PenaltyKicksGoal* g = goal.get())
        g->ResetGoaliePos();
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(kWhistleSound);
}

// ---- draw --------------------------------------------------------------------

void PenaltyKicksCameraTurn::ShowKeeper(bool redKeeps) {
    if (engine::Object* o = GoalieRed.get())
        o->SetActive(redKeeps);
    if (engine::Object* o = GoalieBlue.get())
        o->SetActive(!redKeeps);
    // Both sides share these renderers, so the gloves change sprite while the keepers and goals
    // are switched on and off.
    for (const auto& hand : Hands)
        if (engine::SpriteRenderer* r = hand.get())
            r->sprite = redKeeps ? RedHand : BlueHand;
    if (engine::Object* o = GoalRed.get())
        o->SetActive(redKeeps);
    if (engine::Object* o = GoalBlue.get())
        o->SetActive(!redKeeps);
}
