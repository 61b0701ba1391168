/*
 * Turns the characters, throws and catches the potato, and decides when a bot throws. Each input
 * makes the holder rotate and perhaps throw, while the others face the potato; a trigger contact
 * passes a flying potato to the next character in the ring. The bot answers through the same
 * input, as a bool that is true once the holder has turned past a randomly drawn angle. The shared
 * state is HotPotato's HolderID and flags and the manager's firstShot.
 */
#include "games/reflex/hot-potato/hot_potato_character.h"

#include "games/reflex/hot-potato/hot_potato.h"
#include "games/reflex/hot-potato/hot_potato_game_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

// ---- angles -----------------------------------------------------------------------

namespace hot_potato {

// Result is at least 0 and below 360: -400 gives -40, then 320.
float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360 in float, which would break the
    // range.
    return a >= 360.0f ? 0.0f : a;
}

// Compares the signed shortest difference, so it works across 0: 359 against 2 gives 357, then -3.
// Both ends of the window are excluded.
bool InAutoThrowWindow(float angle, float autoThrowAngle) {
    float d = NormalizeAngle(angle - autoThrowAngle);
    if (d > 180.0f)
        d -= 360.0f;
    return d > -HotPotatoCharacter::kAutoThrowWindow && d < HotPotatoCharacter::kAutoThrowWindow;
}

// True while a lies in the half turn below t, since the holder's angle falls as it turns. For t =
// 300 that is 120 to 300; for t = 100 it wraps, so below 100 or above 280. Both angles must
// already be normalised, and a equal to t has not passed.
bool PassedThrowAngle(float a, float t) {
    const float b = NormalizeAngle(t - 180.0f);
    return b <= t ? (a < t && a > b) : (a < t || a > b);
}

float LookAngle(glm::vec2 dir, float current) {
    if (glm::length(dir) < 0.00001f)
        return current;
    const glm::vec2 d = glm::normalize(dir);
    // The 90 makes Down() point along dir: (1, 0) gives 90, and Down() at 90 is (1, 0) again.
    return glm::degrees(std::atan2(d.y, d.x)) + 90.0f;
}

} // namespace hot_potato

// ---- character: set-up ------------------------------------------------------------

void HotPotatoCharacter::Awake() {
    angle_ = transform().eulerAngles().z;
    // Turns an offset from the starting pose into an absolute angle, so it must run only once.
    autoThrowAngle += angle_;
}

// angle_ is kept as given and can leave the 0 to 360 range as the holder turns, so comparisons
// have to normalise it.
void HotPotatoCharacter::SetAngle(float degrees) {
    angle_ = degrees;
    transform().setEulerAngles({0.0f, 0.0f, degrees});
}

glm::vec2 HotPotatoCharacter::Down() const {
    const float r = glm::radians(angle_);
    return {std::sin(r), -std::cos(r)};
}

void HotPotatoCharacter::LookAt(glm::vec2 position) {
    SetAngle(hot_potato::LookAngle(position - glm::vec2(transform().position()), angle_));
}

// Stays true for the thrower during the flight, so callers must check IsFlying as well.
bool HotPotatoCharacter::IsHolder() const {
    const HotPotato* p = HotPotato::Instance();
    return p && p->HolderID == characterID;
}

// Zero when there is no manager or next character, or when both stand on the same spot.
glm::vec2 HotPotatoCharacter::NextCharacterDir() const {
    const HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    const HotPotatoCharacter* next = gm ? gm->Character(NextCharacter()) : nullptr;
    if (!next)
        return {0.0f, 0.0f};
    const glm::vec2 d = glm::vec2(next->transform().position()) - glm::vec2(transform().position());
    return glm::length(d) < 0.00001f ? glm::vec2(0.0f) : glm::normalize(d);
}

void HotPotatoCharacter::ShowArms(bool active) {
    if (engine::Object* a = activeArms.get())
        a->SetActive(active);
    if (engine::Object* a = inactiveArms.get())
        a->SetActive(!active);
}

// ---- character: every frame -------------------------------------------------------

void HotPotatoCharacter::ThrowAhead() {
    HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    if (HotPotato* p = HotPotato::Instance()) {
        // Ends the opening phase, in which the holder stands still and a bot throws at once.
        if (gm)
            gm->firstShot = false;
        p->Throw(Down());
    }
}

void HotPotatoCharacter::OnInput(const std::any& input) {
    HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    HotPotato* potato = HotPotato::Instance();
    if (!gm || !potato || gm->Holding())
        return;
    // The type is tested first because any_cast throws on a mismatch; an empty or non-bool input
    // means no throw.
    const bool throwAsked = input.type() == typeid(bool) && std::any_cast<bool>(input);
    // The thrower also lands here once the potato has left, and throw requests are ignored.
    if (!IsHolder() || potato->IsFlying || potato->IsRemoved) {
        LookAt(glm::vec2(potato->transform().position()));
        return;
    }
    if (!gm->firstShot)
        SetAngle(angle_ - gm->currentRotateSpeed * engine::Time::deltaTime());
    // Returning here keeps the automatic throw below from sending the potato a second time in the
    // same call.
    if (throwAsked) {
        ThrowAhead();
        return;
    }
    // Only the holder, still holding, throws by itself: a watcher that happens to
    // face the potato at its angle must not send it off.
    if (hot_potato::InAutoThrowWindow(angle_, autoThrowAngle))
        ThrowAhead();
}

void HotPotatoCharacter::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object* o = &other.object();
    // The collider may sit on a child, so the potato is looked for on the object that owns the
    // body.
    if (engine::Rigidbody2D* rb = other.attachedRigidbody())
        o = &rb->object();
    HotPotato* potato = o->GetComponent<HotPotato>();
    HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    if (!potato || !gm || gm->Stopped() || !potato->IsFlying || potato->IsRemoved)
        return;
    // Only the next character in the ring catches, and the last index wraps to 0. This also stops
    // the thrower from catching its own throw as it leaves the hand.
    if ((potato->HolderID + 1) % NUM_CHAR != characterID)
        return;
    gm->AttachPotatoToCharacter(characterID);
}

// ---- bot --------------------------------------------------------------------------

void HotPotatoBotControl::Awake() {
    BotControlBase::Awake();
    // The base angle lies 60 below the starting one, in the direction the holder turns: a start of
    // 30 gives 330.
    nextCharAngle = hot_potato::NormalizeAngle(transform().eulerAngles().z - 60.0f);
    nextThrowAngle = nextCharAngle;
}

void HotPotatoBotControl::StartGame() {
    BotControlBase::StartGame();
    nextThrowAngle = GetRandomThrowAngle();
}

// The clamp keeps the level inside the table's three entries. With a range of 20 and a base of
// 350, r = 1 gives 370, wrapped to 10 as PassedThrowAngle requires.
float HotPotatoBotControl::GetRandomThrowAngle() {
    const int level = std::clamp(static_cast<int>(Difficulty), 0, 2);
    const float r = engine::Random::Range(-1.0f, 1.0f);
    return hot_potato::NormalizeAngle(nextCharAngle +
                                      r * randomAngleRange[static_cast<std::size_t>(level)]);
}

std::any HotPotatoBotControl::GetInput() {
    const HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    const auto* me =
        thisCharacter.get() ? dynamic_cast<HotPotatoCharacter*>(thisCharacter.get()) : nullptr;
    const HotPotato* potato = HotPotato::Instance();
    // Only a holder with the potato in hand has anything to decide.
    if (!gm || !me || !potato || gm->Holding() || !me->IsHolder() || potato->IsFlying ||
        potato->IsRemoved)
        return false;
    // The first shot cannot wait for an angle, because the holder does not turn until it is
    // thrown.
    if (gm->firstShot ||
        hot_potato::PassedThrowAngle(hot_potato::NormalizeAngle(me->Angle()), nextThrowAngle)) {
        // Drawn anew for the next hold, so asking again straight after a true answer can give
        // false.
        nextThrowAngle = GetRandomThrowAngle();
        return true;
    }
    return false;
}
