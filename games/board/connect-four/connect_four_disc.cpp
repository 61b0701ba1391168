/*
 * Slides a dropped piece to its slot and bounces it. MoveTo stores the target in tempPos and
 * starts a routine; several routines can overlap, and each compares its own target with tempPos to
 * see whether it is outdated. The first arrival passes the turn and starts Land, which uses MoveTo
 * again for the recoil and the return.
 */
#include "games/board/connect-four/connect_four_disc.h"

#include "games/board/connect-four/connect_four_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <glm/geometric.hpp>

namespace {

// Least slide of each band, longest first, with its recoil range.
struct Band {
    float from;
    Connect4Piece::Recoil recoil;
};
constexpr Band kBands[] = {
    {7.8f, {4.5f, 5.0f}}, {6.6f, {2.0f, 2.5f}},  {5.3f, {0.3f, 0.5f}},
    {4.0f, {0.1f, 0.3f}}, {1.4f, {0.05f, 0.1f}},
};

constexpr const char* kPucks[] = {"Puck1", "Puck2", "Puck3"};

} // namespace

Connect4Piece::Recoil Connect4Piece::RecoilFor(float direction) {
    // The first match wins, so the table must stay sorted from long to short: a slide of 7.0
    // misses 7.8 and takes the 6.6 band.
    for (const Band& band : kBands)
        if (direction >= band.from)
            return band.recoil;
    return {};
}

void Connect4Piece::MoveTo(glm::vec2 target, float speed) {
    // Set before the routine starts, because running routines read it to learn that they are
    // outdated.
    tempPos = target;
    StartRoutine(MovePosition(target, speed));
}

engine::Routine Connect4Piece::MovePosition(glm::vec2 target, float speed) {
    for (;;) {
        co_await engine::WaitForSeconds{kStepWait};
        engine::Transform& t = transform();
        const glm::vec2 at(t.localPosition());
        const glm::vec2 to = target - at;
        const float gap = glm::length(to);
        const float reach = speed * engine::Time::deltaTime();
        // The last step lands exactly on the target instead of overshooting. A gap of 0 also ends
        // here, which avoids dividing by zero.
        const glm::vec2 next = gap <= reach ? target : at + to / gap * reach;
        t.setLocalPosition({next, t.localPosition().z});
        if (glm::distance(next, target) > kCloseEnough) {
            // Tested after the step, so an outdated movement still makes one step before it stops.
            if (glm::distance(tempPos, target) > kCloseEnough)
                co_return; // a newer movement took over
            speed *= kSpeedUp;
            continue;
        }
        if (isMove)
            co_return;
        // Set before Land starts, so that the recoil and return do not pass the turn again.
        isMove = true;
        t.setLocalPosition({target, t.localPosition().z});
        if (auto* system = Connect4System::Instance())
            system->ChangePlayerTurn();
        StartRoutine(Land());
        if (auto* audio = Brimo::AudioInGame::Instance())
            audio->Play(kPucks[engine::Random::Engine().Index(3)]);
        co_return;
    }
}

engine::Routine Connect4Piece::Land() {
    if (auto* burst = landingParticles.get())
        burst->Play();
    const Recoil band = RecoilFor(Direction);
    if (band.most <= 0.0f)
        co_return;
    // Copied, because the recoil's MoveTo overwrites tempPos.
    const glm::vec2 rest = tempPos;
    const float r = engine::Random::Engine().Range(band.least, band.most);
    MoveTo({rest.x - r, rest.y}, kRecoilSpeed);
    co_await engine::WaitForSeconds{kRecoilHold};
    // Starts after the hold even if the recoil has not arrived; the new target then stops that
    // movement.
    MoveTo(rest, kReturnSpeed);
}
