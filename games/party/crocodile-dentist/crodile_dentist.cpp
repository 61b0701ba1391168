/*
 * Runs the 3D duel from the draw of the dead tooth to the end of the match. A finger in
 * TeethTrigger::Update and the bot in ComPlay both press through OnDetectTeeth, which takes the
 * tooth off the shared TeethTriggers list and starts one of two timed routines. IEDisable passes
 * the turn after a safe tooth; winDelay shuts the jaw and ends the match after the dead one. Start
 * must have linked the teeth to the system, since a tooth without that link ignores presses.
 */
#include "games/party/crocodile-dentist/crodile_dentist.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/random/random.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

// One tooth, drawn uniformly, is dead.
void CrodileDentistSystem::Start() {
    // Empty handles go first: the loop and the draw below use the handles unchecked, and the draw
    // must land on a tooth that exists.
    std::erase_if(TeethTriggers, [](const engine::Handle<TeethTrigger>& t) { return !t.get(); });
    for (auto& t : TeethTriggers)
        t->CrodileDentistSystem = handleAs<CrodileDentistSystem>();
    if (!TeethTriggers.empty())
        TeethTriggers[engine::Random::Engine().Index(static_cast<int>(TeethTriggers.size()))]
            ->IsDead = true;
}

void CrodileDentistGameManager::Opening() {
    if (auto* s = dynamic_cast<CrodileDentistSystem*>(system.get()))
        s->SetJaw(true);
}

// ---- play -------------------------------------------------------------------------

void CrodileDentistSystem::SetJaw(bool open) {
    // Shutting takes half as long as opening: with jawTime at 0.4 s, 0.4 s to open and 0.2 s to
    // shut.
    if (engine::Object* hinge = HeadAnimator.get())
        engine::DOLocalRotate(hinge->transform(), {open ? openAngle : 0.0f, 0.0f, 0.0f},
                              open ? jawTime : jawTime * 0.5f);
}

void CrodileDentistSystem::Remove(const TeethTrigger& tooth) {
    std::erase_if(TeethTriggers, [&](const engine::Handle<TeethTrigger>& t) {
        return !t.get() || t.get() == &tooth;
    });
}

// The index holds only until the next Remove, which closes the gap: with the dead tooth at 4,
// removing the one at 1 moves it to 3. Gives -1 once the dead tooth is off the list.
int CrodileDentistSystem::DeadIndex() const {
    for (size_t i = 0; i < TeethTriggers.size(); ++i)
        if (TeethTriggers[i].get() && TeethTriggers[i]->IsDead)
            return static_cast<int>(i);
    return -1;
}

void CrodileDentistSystem::StartBot() {
    StartRoutine(WaitCOMPlay());
}

// A press below the pause's time scale is dropped, so the bot waits for full time
// first rather than lose its turn and leave the match waiting.
engine::Routine CrodileDentistSystem::WaitCOMPlay() {
    co_await engine::WaitForSeconds{kBotWait};
    co_await engine::WaitUntil{[] { return engine::Time::timeScale() >= kMinTimeScale; }};
    if (auto* com = dynamic_cast<CrodileDentistCOM*>(bot.get()))
        com->ComPlay();
    // Undoes the lock that a finger's press set in TeethTrigger::Update, even when no bot was
    // found.
    CanTouch = true;
}

} // namespace Brimo

void CrodileDentistCOM::ComPlay() {
    auto* s = dynamic_cast<Brimo::CrodileDentistSystem*>(
        engine::Component::world().FindObjectOfType<Brimo::CrodileDentistSystem>());
    if (!s || s->TeethTriggers.empty())
        return;
    const int i = Pick(static_cast<int>(s->TeethTriggers.size()), s->DeadIndex(), difficulty, false,
                       engine::Random::Engine());
    if (TeethTrigger* t = s->TeethTriggers[i].get())
        t->OnDetectTeeth();
}

// ---- the teeth --------------------------------------------------------------------

void TeethTrigger::Start() {
    if (auto* box = GetComponent<engine::BoxCollider>())
        boxCollider = box->handleAs<engine::BoxCollider>();
}

// The first finger in any phase: a finger held or slid onto a tooth touches it.
void TeethTrigger::Update() {
    Brimo::CrodileDentistSystem* s = CrodileDentistSystem.get();
    if (!s || !canTouch || !s->PeopleMayTouch() || engine::Input::touchCount() < 1)
        return;
    engine::BoxCollider* box = boxCollider.get();
    if (!box || s->HitUnder(engine::Input::GetTouch(0).position) != box)
        return;
    s->CanTouch = false;
    for (auto& t : s->TeethTriggers)
        if (t.get())
            t->canTouch = false;
    OnDetectTeeth();
    // An accepted press has taken this tooth off the list by now, so the loop reopens the others
    // and leaves this one shut.
    for (auto& t : s->TeethTriggers)
        if (t.get())
            t->canTouch = true;
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Hit");
}

void TeethTrigger::OnDetectTeeth() {
    Brimo::CrodileDentistSystem* s = CrodileDentistSystem.get();
    if (!s || s->Decided() ||
        engine::Time::timeScale() < Brimo::CrodileDentistSystem::kMinTimeScale)
        return;
    canTouch = false;
    if (IsDead) {
        // Marked before the delays, because the check above refuses presses on a decided match and
        // EndMatch comes only about 2 s later.
        s->Decide();
        StartRoutine(winDelay());
    } else {
        StartRoutine(IEDisable());
    }
    s->Remove(*this);
}

engine::Routine TeethTrigger::IEDisable() {
    if (engine::MeshRenderer* r = look.get())
        r->material.color = trueM;
    co_await engine::WaitForSeconds{kTurnDelay};
    if (Brimo::CrodileDentistSystem* s = CrodileDentistSystem.get())
        s->ChangePlayer();
    // Counted from the turn change, so the tooth vanishes about 2.5 s after the press, during the
    // next turn.
    co_await engine::WaitForSeconds{kGoneDelay};
    object().SetActive(false);
}

engine::Routine TeethTrigger::winDelay() {
    if (engine::MeshRenderer* r = look.get())
        r->material.color = falseM;
    co_await engine::WaitForSeconds{kCloseDelay};
    if (Brimo::CrodileDentistSystem* s = CrodileDentistSystem.get())
        s->SetJaw(false);
    // With a 0.2 s shut, the closed jaw stays in view for about 0.8 s before the match ends.
    co_await engine::WaitForSeconds{kEndDelay};
    if (Brimo::CrodileDentistSystem* s = CrodileDentistSystem.get())
        s->EndMatch();
}
