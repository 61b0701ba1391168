/*
 * Passes the turn from one side to the other. ChangeTurn flips the turn flag first and derives the
 * visible ball, the camera's roll and the active input from the new value; then the pins and the
 * ball are reset for the new bowler. Once the match has ended, the turn stays as it is.
 */
#include "games/ball/bowling/bowling_camera_turn.h"

#include "games/ball/bowling/bowling_ball.h"
#include "games/ball/bowling/bowling_controller.h"
#include "games/ball/bowling/bowling_input.h"
#include "games/ball/bowling/bowling_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"

// ---- set-up -----------------------------------------------------------------------

void BowlingCameraTurn::Awake() {
    instance_ = handleAs<BowlingCameraTurn>();
}

void BowlingCameraTurn::Start() {
    defaultPos = transform().localPosition();
}

void BowlingCameraTurn::OnDestroy() {
    // A roll still running would go on writing to a transform that is gone.
    engine::KillTweens(object());
}

// ---- update -----------------------------------------------------------------------

void BowlingCameraTurn::ChangeTurn() {
    if (auto* controller = Brimo::BowlingController::Instance(); controller && controller->ended())
        return;
    ++turns;
    IsRedPlayerThrowBallTurn = !IsRedPlayerThrowBallTurn;
    const bool red = IsRedPlayerThrowBallTurn;
    if (BowlingPlayer* scorer = BowlingPlayer::Instance())
        scorer->score = 0;
    if (engine::Object* b = BallRed.get())
        b->SetActive(red);
    if (engine::Object* b = BallBlue.get())
        b->SetActive(!red);
    // A turn change during the half-second roll must stop the old tween, or two would fight over
    // the rotation.
    engine::KillTweens(object());
    engine::DOLocalRotate(transform(), {kPitch, 0.0f, red ? 0.0f : 180.0f}, kTurnSeconds);
    transform().setLocalPosition(defaultPos);
    BowlingInput* on = (red ? RedPlayerInput : BluePlayerInput).get();
    BowlingInput* off = (red ? BluePlayerInput : RedPlayerInput).get();
    if (on)
        on->ChangeTurnValue(true);
    if (off)
        off->ChangeTurnValue(false);
    if (BowlingPlayer* scorer = BowlingPlayer::Instance())
        scorer->ResetPins();
    if (BowlingBall* ball = BowlingBall::Instance())
        ball->ResetBall();
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Fischio");
}
