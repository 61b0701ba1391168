/*
 * Runs the sword moves: a touch or the bot fills a slot, which closes input, shows the sword,
 * hands the turn over and reopens input; the fatal slot then goes on to the jump and the match's
 * end. Input is closed by the system's CanTouch, the slots' own canTouch and their colliders. A
 * filled slot leaves SwordsTriggers at once, so later reopening passes it by and the bot draws
 * from the free slots.
 */
#include "games/party/pop-up-pirate/popup_pirate.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/random/random.h"

#include <algorithm>
#include <cmath>

namespace {

void Play(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

} // namespace

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

// One slot, drawn uniformly, is fatal.
void PopupPirateSystem::Start() {
    turnsAfterResult = true;
    // Dead handles go first, since the loop below uses each entry unchecked and the draw must land
    // on a living slot.
    std::erase_if(SwordsTriggers, [](const engine::Handle<SwordsTrigger>& s) { return !s.get(); });
    for (auto& s : SwordsTriggers)
        s->PopupPirateSystem = handleAs<PopupPirateSystem>();
    if (!SwordsTriggers.empty())
        SwordsTriggers[engine::Random::Engine().Index(static_cast<int>(SwordsTriggers.size()))]
            ->IsDead = true;
}

// ---- play -------------------------------------------------------------------------

void PopupPirateSystem::SetColliders(bool on, const SwordsTrigger* except) {
    for (auto& s : SwordsTriggers)
        if (SwordsTrigger* slot = s.get(); slot && slot != except)
            if (engine::BoxCollider* box = slot->boxCollider.get())
                box->setEnabled(on);
}

void PopupPirateSystem::SetSlotsTouchable(bool on) {
    for (auto& s : SwordsTriggers)
        if (SwordsTrigger* slot = s.get())
            slot->canTouch = on;
}

// Drops dead handles along with the given slot. Only the list entry goes; the slot's object stays,
// and with it the sword it shows.
void PopupPirateSystem::Remove(const SwordsTrigger& slot) {
    std::erase_if(SwordsTriggers, [&](const engine::Handle<SwordsTrigger>& s) {
        return !s.get() || s.get() == &slot;
    });
}

// The index belongs to the list as it is now, and the list shrinks with each move: with A, B and C
// free and C fatal it is 2, and once A is filled it is 1. It is -1 after the fatal slot is filled.
int PopupPirateSystem::FatalIndex() const {
    for (size_t i = 0; i < SwordsTriggers.size(); ++i)
        if (SwordsTriggers[i].get() && SwordsTriggers[i]->IsDead)
            return static_cast<int>(i);
    return -1;
}

void PopupPirateSystem::StartBot() {
    StartRoutine(WaitCOMPlay());
}

// The 1.25 s hold outlasts the slot's own 0.55 + 0.5 = 1.05 s, so the turn is not given back
// early. The slot sets CanTouch at about 1.05 s, and the bot's Update clears it again as long as
// IsCOMTurn is set.
engine::Routine PopupPirateSystem::WaitCOMPlay() {
    SetColliders(false);
    auto* com = dynamic_cast<PopupPirateCOM*>(bot.get());
    if (com)
        com->IsCOMTurn = true;
    CanTouch = false;
    if (com)
        com->ComPlay();
    co_await engine::WaitForSeconds{kBotHold};
    if (auto* c = dynamic_cast<PopupPirateCOM*>(bot.get()))
        c->IsCOMTurn = false;
    CanTouch = true;
    SetColliders(true);
}

} // namespace Brimo

// ---- the bot ----------------------------------------------------------------------

void PopupPirateCOM::ComPlay() {
    auto* s = world().FindObjectOfType<Brimo::PopupPirateSystem>();
    if (!s || s->SwordsTriggers.empty())
        return; // no free slot: no move
    // The size, the fatal index and the lookup below all refer to the same list order, so nothing
    // may change the list between them.
    const int i = Pick(static_cast<int>(s->SwordsTriggers.size()), s->FatalIndex(), difficulty,
                       true, engine::Random::Engine());
    if (SwordsTrigger* slot = s->SwordsTriggers[i].get())
        slot->OnDetectSwords();
}

void PopupPirateCOM::Update() {
    if (!IsCOMTurn)
        return;
    if (auto* s = world().FindObjectOfType<Brimo::PopupPirateSystem>())
        s->CanTouch = false;
}

// ---- the slots --------------------------------------------------------------------

void SwordsAnim::ShowRedSword() {
    if (engine::Object* r = RedSword.get())
        r->SetActive(true);
    if (engine::Object* b = BlueSword.get())
        b->SetActive(false);
}

void SwordsAnim::ShowBlueSword() {
    if (engine::Object* r = RedSword.get())
        r->SetActive(false);
    if (engine::Object* b = BlueSword.get())
        b->SetActive(true);
}

void SwordsTrigger::Start() {
    // SetColliders and Update reach the box through this handle; without one the slot takes no
    // touch.
    if (auto* box = GetComponent<engine::BoxCollider>())
        boxCollider = box->handleAs<engine::BoxCollider>();
}

// A finger that begins on this slot, first on the camera's ray, fills it. Read
// each frame so no touch falls between physics steps.
void SwordsTrigger::Update() {
    Brimo::PopupPirateSystem* s = PopupPirateSystem.get();
    engine::BoxCollider* box = boxCollider.get();
    if (!s || !canTouch || !box || !box->enabled() || !s->PeopleMayTouch() ||
        engine::Input::touchCount() < 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || s->HitUnder(touch.position) != box)
        return;
    s->CanTouch = false;
    s->SetSlotsTouchable(false);
    OnDetectSwords();
}

void SwordsTrigger::OnDetectSwords() {
    Brimo::PopupPirateSystem* s = PopupPirateSystem.get();
    if (!s)
        return;
    // The bot comes straight here without passing through Update, so the slots are closed here
    // too.
    s->SetSlotsTouchable(false);
    s->SetColliders(false);
    if (IsDead) {
        s->Decide(); // the filler is known now, whatever comes after
        StartRoutine(winDelay());
    } else {
        StartRoutine(AnimSwordsAndChangePlayer());
    }
    // This must follow SetColliders(false), which walks the list: a slot removed earlier would
    // keep its collider on and go on catching the camera's ray.
    s->Remove(*this);
}

// The colour is read before the first wait, while the player who filled the slot is still on turn.
// ChangePlayer follows after 0.55 s, and input reopens 0.5 s later.
engine::Routine SwordsTrigger::WaitAnimSwords() {
    Brimo::PopupPirateSystem* s = PopupPirateSystem.get();
    if (!s)
        co_return;
    s->CanTouch = false;
    if (SwordsAnim* anim = swords.get()) {
        if (s->IsRedPlayer)
            anim->ShowRedSword();
        else
            anim->ShowBlueSword();
    }
    Play("Sword");
    co_await engine::WaitForSeconds{kSwordTime};
    // The system may have gone during the wait, so the handle is asked again rather than reusing
    // s.
    if (Brimo::PopupPirateSystem* sys = PopupPirateSystem.get()) {
        sys->CanTouch = false;
        sys->ChangePlayer();
    }
    co_await engine::WaitForSeconds{kReopenTime};
    if (Brimo::PopupPirateSystem* sys = PopupPirateSystem.get()) {
        sys->SetSlotsTouchable(true);
        sys->SetColliders(true);
        sys->CanTouch = true;
    }
}

engine::Routine SwordsTrigger::AnimSwordsAndChangePlayer() {
    co_await WaitAnimSwords();
}

// The fatal slot's path: 0.55 + 0.5 + 0.25 = 1.3 s until the jump, then jumpTime, 1.6 s by
// default, so EndMatch comes at about 2.9 s. With no pirate, jump stays 0 and the match still
// ends.
engine::Routine SwordsTrigger::winDelay() {
    engine::Handle<PopupPirateCharacterAnim> pirate;
    if (auto* p = world().FindObjectOfType<PopupPirateCharacterAnim>())
        pirate = p->handleAs<PopupPirateCharacterAnim>();
    co_await WaitAnimSwords();
    co_await engine::WaitForSeconds{kJumpDelay};
    float jump = 0.0f;
    if (pirate.get()) {
        pirate->AnimJump();
        jump = pirate->jumpTime;
    }
    // The result is due when the jump is over, whether or not its look reports it.
    co_await engine::WaitForSeconds{jump};
    if (Brimo::PopupPirateSystem* s = PopupPirateSystem.get())
        s->EndMatch();
}

// ---- the pirate -------------------------------------------------------------------

void PopupPirateCharacterAnim::AnimJump() {
    // One jump per pirate: a second would take the current mid-air place as its start.
    if (jumped_)
        return;
    jumped_ = true;
    StartRoutine(Jump());
}

void PopupPirateCharacterAnim::PlaySoundFly() {
    Play("LamaRotante");
}

void PopupPirateCharacterAnim::PlaySoundFall() {
    Play("Fall");
}

void PopupPirateCharacterAnim::WinGame() {
    if (Brimo::PopupPirateSystem* s = PopupPirateSystem.get())
        s->EndMatch();
}

// Up and spinning, then down beside the barrel; at its end it asks for the result,
// which the fatal slot has asked for at the same time already.
engine::Routine PopupPirateCharacterAnim::Jump() {
    const glm::vec3 start = transform().localPosition();
    PlaySoundFly();
    bool fell = false;
    float t = 0.0f;
    while (t < jumpTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // Capped at 1 so that a long last frame can't carry the pirate past the end of the arc.
        const float k = std::min(1.0f, t / jumpTime);
        if (!fell && k >= 0.5f) {
            fell = true;
            PlaySoundFall();
        }
        // A parabola that is 0 at both ends and jumpHeight at k = 0.5. With a height of 7, k =
        // 0.25 gives 4 * 0.25 * 0.75 * 7 = 5.25.
        const float up = 4.0f * k * (1.0f - k) * jumpHeight;
        transform().setLocalPosition(start + glm::vec3(k * 2.5f, up, 0.0f));
        transform().setLocalEulerAngles({0.0f, 0.0f, -540.0f * k});
    }
    WinGame();
}
