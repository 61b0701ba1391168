/*
 * Turns the first finger's touches into a lane choice. While the finger moves, Update finds the
 * lane under it, remembers it in Row, lights it and moves the held piece; on release it passes the
 * lane to the game system. SetPlayer clears the choice for the next turn.
 */
#include "games/board/connect-four/connect_four_held_disc.h"

#include "games/board/connect-four/connect_four_input.h"
#include "games/board/connect-four/connect_four_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

#include <algorithm>

void Connect4FloatPiece::SetPlayer(int turn) {
    const bool blue = turn == 2;
    if (engine::Object* red = players[0].get())
        red->SetActive(!blue);
    if (engine::Object* b = players[1].get())
        b->SetActive(blue);
    // A new turn holds no lane: only a finger that passes over a lane now drops.
    Row = kNoLane;
    transform().setPosition({Connect4System::kEntryX, 0.0f, 0.0f});
}

void Connect4FloatPiece::MoveYDirection(float y) {
    transform().setPosition({Connect4System::kEntryX, std::clamp(y, -kReach, kReach), 0.0f});
}

Connect4Input* Connect4FloatPiece::LaneAt(glm::vec2 screen) const {
    const engine::Camera* camera = MainCamera.get();
    if (!camera)
        return nullptr;
    const glm::vec2 point(camera->ScreenToWorldPoint({screen, 0.0f}));
    // Several colliders can lie under the finger. Only one that belongs to a known lane counts,
    // and the others are skipped.
    for (engine::Collider2D* hit : engine::Physics2D::Of(world()).scene().OverlapPointAll(point))
        for (const auto& lane : lanes)
            if (lane && &lane->object() == &hit->object())
                return lane.get();
    return nullptr;
}

// Passing null turns all the lights off, as no live lane equals it.
void Connect4FloatPiece::HighlightOnly(const Connect4Input* lit) {
    for (const auto& lane : lanes)
        if (lane)
            lane->SetHighLight(lane.get() == lit);
}

void Connect4FloatPiece::Update() {
    if (!isStart || engine::Time::timeScale() < kMinTimeScale || engine::Input::touchCount() < 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    Connect4Input* lane = LaneAt(touch.position);
    const float worldY = MainCamera ? MainCamera->ScreenToWorldPoint({touch.position, 0.0f}).y : 0;
    switch (touch.phase) {
    case engine::TouchPhase::Began:
    case engine::TouchPhase::Moved:
        if (lane) {
            // Kept so that the sound below can tell a new lane from the same one. The limit of 6
            // keeps full lanes silent.
            const int was = Row;
            Row = lane->Row;
            // Once per lane entered, not on every frame the finger moves.
            if (Row <= 6 && (Row != was || touch.phase == engine::TouchPhase::Began))
                if (auto* audio = Brimo::AudioInGame::Instance())
                    audio->Play("Touch");
            HighlightOnly(lane);
        } else if (touch.phase == engine::TouchPhase::Moved) {
            // Off the lanes the light goes out, but Row keeps the last lane passed.
            HighlightOnly(nullptr);
        }
        // Once a lane has been passed, the piece follows the finger even between lanes; before
        // that it waits at the middle.
        if (Row != kNoLane)
            MoveYDirection(worldY);
        else
            MoveYDirection(0.0f);
        break;
    case engine::TouchPhase::Ended: {
        HighlightOnly(nullptr);
        // Only a release over an open lane, after passing over one, drops.
        const bool drops = Row != kNoLane && lane && lane->Row != Connect4Input::kFull;
        // Row is not cleared here, so after a failed release the player can try again in the same
        // turn.
        if (!drops) {
            MoveYDirection(0.0f);
            break;
        }
        // Uses the lane's fixed index, since its Row changes to kFull when it fills up.
        const int into = lane->lane;
        // Cleared before the drop, so another release does nothing until a lane is passed over
        // again.
        Row = kNoLane;
        if (auto* system = Connect4System::Instance())
            system->SpawnPiece(into);
        break;
    }
    default:
        break;
    }
}
