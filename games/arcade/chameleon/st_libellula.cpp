/*
 * Moves the dragonfly: each frame Update holds it inside the flight area and then lets Steer set
 * its velocity, from the shared stick for a human or from random draws for the bot. Between turns
 * Init brings it back to the centre and GetJoyStick hands over the stick. Stick animations are
 * bound to the stick's own object, so one KillTweens on that object cancels a pending hide before
 * the stick is shown again.
 */
#include "games/arcade/chameleon/st_libellula.h"

#include "games/arcade/chameleon/chameleon_rules.h"
#include "games/arcade/chameleon/st_game_controller.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

// Relies on the side effect of disabling; the earlier enabled state is put back, so a stick that
// was off stays off.
void ReleaseStick(engine::ui::Joystick& stick) {
    // A disabled stick drops its finger and reads 0.
    const bool on = stick.enabled();
    stick.setEnabled(false);
    stick.setEnabled(on);
}

void ScaleStick(engine::ui::Joystick& stick, float to, float seconds, std::function<void()> then) {
    engine::Object& holder = stick.object();
    engine::ui::RectTransform* knob = stick.handle.get();
    if (!knob) {
        // With no knob to animate, the follow-up still runs, at once, so a caller waiting to hide
        // the stick isn't left hanging.
        if (then)
            then();
        return;
    }
    engine::Tween t = engine::DOScale(knob->object().transform(), glm::vec3(to), seconds);
    // The tween scales the knob but is bound to the stick's object, which is the one callers pass
    // to KillTweens.
    engine::BindTo(t, holder);
    if (then)
        t.OnComplete(std::move(then));
}

engine::Handle<engine::ui::Joystick>& ST_Libellula::joyStick() {
    static engine::Handle<engine::ui::Joystick> stick;
    return stick;
}

void ST_Libellula::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
}

void ST_Libellula::Start() {
    SetFlip();
}

void ST_Libellula::SetFlip() {
    isFlipped = Brimo::MatchLink::PvsP() ? 1 : -1;
}

// With two players the sign changes at each hand-over, as the camera makes a half turn between
// turns. Negating both axes is that same half turn, so a push keeps its direction on the screen.
void ST_Libellula::Flip() {
    if (Brimo::MatchLink::PvsP())
        isFlipped = -isFlipped;
    else
        isFlipped = -1;
}

void ST_Libellula::Update() {
    if (isCatch) {
        // Repeated every frame while caught, and the return skips steering, so nothing sets it
        // moving again until Init clears isCatch.
        if (engine::Rigidbody2D* body = rb.get())
            body->setVelocity({0.0f, 0.0f});
        return;
    }
    RestrictThearea();
    Steer();
}

void ST_Libellula::Steer() {
    engine::ui::Joystick* stick = joyStick().get();
    MoveToJoyStick(stick ? stick->direction() : glm::vec2(0.0f));
}

void ST_Libellula::RestrictThearea() {
    engine::Transform& t = transform();
    const glm::vec3 p = t.position();
    // topLeft holds the smallest x and the largest y, bottomRight the reverse; std::clamp needs
    // them in that order. With the default corners, (5, 7) becomes (4, 6). A z other than 0 is
    // also put right by Place.
    const glm::vec2 clamped{std::clamp(p.x, topLeft.x, bottomRight.x),
                            std::clamp(p.y, bottomRight.y, topLeft.y)};
    if (clamped.x != p.x || clamped.y != p.y || p.z != 0.0f)
        Place(clamped);
}

void ST_Libellula::MoveToJoyStick(glm::vec2 direction) {
    // For example, stick (0, 1) with isFlipped -1 and speed 5 gives velocity (0, -5) and a heading
    // of -90 degrees.
    moveH = direction.x * static_cast<float>(isFlipped);
    moveV = direction.y * static_cast<float>(isFlipped);
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity(glm::vec2(moveH, moveV) * speed);
    // A centred stick has already stopped the body above; returning here keeps the last heading,
    // where atan2(0, 0) would turn it to 0.
    if (moveH == 0.0f && moveV == 0.0f)
        return;
    const float angle = std::atan2(moveV, moveH) * chameleon::kDegPerRad;
    for (const auto& part : {mesh, ombra})
        if (engine::Object* o = part.get())
            engine::DORotate(o->transform(), {0.0f, 0.0f, angle}, 0.1f);
}

void ST_Libellula::Catch() {
    isCatch = true;
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
}

// Sets the transform and the body together, so that neither pulls the dragonfly back to its old
// position.
void ST_Libellula::Place(glm::vec2 at) {
    transform().setPosition({at, 0.0f});
    if (engine::Rigidbody2D* body = rb.get())
        body->setPosition(at);
}

void ST_Libellula::Init() {
    const Brimo::ST_GameController* c = Brimo::ST_GameController::Instance();
    engine::KillTweens(object());
    // After a marked turn the dragonfly jumps to the centre and faces 0 degrees; otherwise, or
    // with no controller, it glides there from where it stopped.
    if (c && c->state) {
        Place({0.0f, 0.0f});
        for (const auto& part : {mesh, ombra})
            if (engine::Object* o = part.get()) {
                engine::KillTweens(*o);
                o->transform().setLocalEulerAngles(glm::vec3(0.0f));
            }
    }
    isPlaying = false;
    isCatch = false;
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    // The body follows the glide, so the flight area check sees where it is.
    engine::Tween glide = engine::DOMove(transform(), glm::vec3(0.0f), 0.5f);
    engine::Handle<engine::Rigidbody2D> body = rb;
    engine::Handle<engine::Object> self = object().handle();
    // Handles, not pointers, are captured, since the glide runs on over later frames in which
    // either object may go away.
    glide.OnUpdate([body, self] {
        if (engine::Rigidbody2D* b = body.get())
            if (engine::Object* o = self.get())
                b->setPosition(glm::vec2(o->transform().position()));
    });
    object().SetActive(true);
    if (engine::ui::Joystick* stick = joyStick().get()) {
        // Without this kill, a hide begun by OnDisable could finish later and switch off the stick
        // shown below.
        engine::KillTweens(stick->object());
        ReleaseStick(*stick);
        stick->object().SetActive(true);
        ScaleStick(*stick, 1.0f, 0.3f);
    }
}

engine::Routine ST_Libellula::GetJoyStick(engine::Handle<engine::ui::Joystick> joy) {
    // Done before the early return, because the direction must change even when the same stick is
    // kept, as happens in a bot match once the first stick is set.
    Flip();
    if (joy == joyStick())
        co_return;
    co_await engine::WaitForSeconds{0.5f};
    joyStick() = joy;
    engine::ui::Joystick* stick = joy.get();
    if (!stick)
        co_return;
    engine::KillTweens(stick->object());
    stick->object().SetActive(true);
    engine::Handle<engine::ui::Joystick> h = joy;
    // The release at the end drops a finger laid on the stick while it was still growing, so
    // steering starts from 0.
    ScaleStick(*stick, 1.0f, 0.3f, [h] {
        if (engine::ui::Joystick* s = h.get())
            ReleaseStick(*s);
    });
}

void ST_Libellula::OnDisable() {
    engine::ui::Joystick* stick = joyStick().get();
    if (!stick)
        return;
    ReleaseStick(*stick);
    // A delay on the stick itself, so a later hand-over's kill cancels it.
    engine::Handle<ST_Libellula> self = handleAs<ST_Libellula>();
    // An empty tween used as a 0.2 second timer. With the 0.3 second shrink, the hide takes about
    // the half second that SwapJoyStick waits before Init.
    engine::Tween wait = engine::tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.2f);
    engine::BindTo(wait, stick->object());
    wait.OnComplete([self] {
        // A virtual call: the human's version shrinks the knob first, the bot's switches the stick
        // off at once.
        if (ST_Libellula* d = self.get())
            d->HideJoyStick();
    });
}

void ST_Libellula::HideJoyStick() {
    engine::ui::Joystick* stick = joyStick().get();
    if (!stick)
        return;
    engine::Handle<engine::Object> holder = stick->object().handle();
    ScaleStick(*stick, 0.0f, 0.3f, [holder] {
        if (engine::Object* o = holder.get())
            o->SetActive(false);
    });
}

// ---- bot -----------------------------------------------------------------------

void ST_Libellula_Bot::Start() {
    SetFlip();
    HideJoyStick();
    // The clamp keeps the index inside the three delays, whatever difficulty holds.
    timeDelay = timeToMove[static_cast<std::size_t>(std::clamp(difficulty, 0, 2))];
}

void ST_Libellula_Bot::HideJoyStick() {
    if (engine::ui::Joystick* stick = joyStick().get())
        stick->object().SetActive(false);
}

void ST_Libellula_Bot::Steer() {
    // Until AuthorizationToMove sets isPlaying, the bot doesn't draw and its countdown stands
    // still.
    if (!isPlaying || isCatch)
        return;
    timeDelay -= engine::Time::deltaTime();
    // The body's velocity isn't touched between draws, so the last heading holds for the whole
    // delay: 0.9 seconds at difficulty 0, 0.35 at 2.
    if (timeDelay > 0.0f)
        return;
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    // Each axis is drawn on its own and not normalised, so speed varies too: a draw of (1, 1) at
    // speed 5 gives about 7.1.
    ST_Libellula::MoveToJoyStick({x, y});
    timeDelay = timeToMove[static_cast<std::size_t>(std::clamp(difficulty, 0, 2))];
}
