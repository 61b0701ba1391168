/*
 * Moves the pieces and turns touches into shots. During a turn the slider's finger sets the knob's
 * x, and CarromPlayer passes it on to the striker; a finger near the striker then aims, and its
 * lift calls AddForceToBall, which the bot calls directly. From there CheckStopStriker reports the
 * start and the end of the shot through the callbacks that CarromPlayer::Init wired. Slider and
 * striker share isCanMove, which keeps a pull and a slide from running together. Init must come
 * before the first SetTurn(true), since the zoom and the resets return to what it recorded.
 */
#include "games/board/carrom/carrom_pucks.h"

#include "shell/framework/match_link.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

// ---- types
constexpr const char* kPocketTag = "Pool";
constexpr const char* kBallTag = "Ball";
// Shortens the aim vector without turning it, so neither the ray's direction nor the flick's
// strength depends on it.
constexpr float kAimDivisor = 1.5f;
constexpr float kForceDivisor = 5.0f;

using engine::RigidbodyConstraints2D::FreezeAll;
using engine::RigidbodyConstraints2D::FreezePosition;
using engine::RigidbodyConstraints2D::FreezePositionY;
using engine::RigidbodyConstraints2D::FreezeRotation;

engine::AudioSource* MakeSource(engine::Object& o, const std::string& clip) {
    auto* source = o.AddComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setLoop(false);
    source->setPlayOnAwake(false);
    source->setVolume(1.0f);
    return source;
}

// A source that is still sounding is left alone, so a burst of hits does not restart the clip
// again and again.
void PlayUnlessPlaying(engine::AudioSource* source) {
    if (source && !source->isPlaying())
        source->Play();
}

bool Touchable(glm::vec2 screen) {
    return engine::Time::timeScale() >= kCarromMinTimeScale &&
           !engine::ui::UiSystem::IsPointerOverUI(screen);
}

// Without a camera the screen position comes back unchanged.
glm::vec2 ToWorld(const engine::Handle<engine::Camera>& camera, glm::vec2 screen) {
    const engine::Camera* cam = camera.get();
    return cam ? glm::vec2(cam->ScreenToWorldPoint({screen, 0.0f})) : screen;
}

} // namespace

// ---- objects and pucks -----------------------------------------------------------

void CarromObject::Init() {
    defaultPos = glm::vec2(transform().localPosition());
    defaultScale = glm::vec2(transform().localScale());
}

// Running tweens are killed first, so a zoom in and a zoom out never pull at the same scale.
void CarromObject::Zoom(bool zoomIn) {
    engine::KillTweens(object());
    const glm::vec3 to = zoomIn ? glm::vec3(defaultScale, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    engine::DOScale(transform(), to, kZoomTime);
}

void CarromPuck::Init() {
    CarromObject::Init();
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    // The handles are tested so that a second Init adds no second pair of sources.
    if (!collisionSound_.get())
        collisionSound_ = MakeSource(object(), collisionClip)->handleAs<engine::AudioSource>();
    if (!inHoleSound_.get())
        inHoleSound_ = MakeSource(object(), inHoleClip)->handleAs<engine::AudioSource>();
}

void CarromPuck::MovePosition(float x) {
    const glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({x, p.y, 0.0f});
}

void CarromPuck::Reset() {
    // The shrink started by MoveInHole may still be running and would overwrite the scale set
    // below.
    engine::KillTweens(object());
    transform().setLocalPosition({defaultPos, 0.0f});
    transform().setLocalScale({defaultScale, 1.0f});
    object().SetActive(true);
    inHole = false;
    puckQueenInHole = false;
}

// Takes the piece out of play once per drop. The body is stopped and pinned before OnInHole runs;
// for a striker the zero velocity also ends the wait in CheckStopStriker, so a pocketed striker
// closes the turn like one that rolled out.
void CarromPuck::MoveInHole() {
    if (inHole)
        return;
    inHole = true;
    if (engine::Rigidbody2D* b = body()) {
        b->setVelocity({0.0f, 0.0f});
        b->setAngularVelocity(0.0f);
        // Added to the constraints already there. On the queen the pin outlasts Reset and goes
        // when LockAllPuck(false) clears the constraints at the next flick.
        b->setConstraints(b->constraints() | FreezePosition);
    }
    Zoom(false);
    if (OnInHole)
        OnInHole(this);
}

void CarromPuck::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag(kPocketTag) || inHole)
        return;
    if (auto* pocket = other.object().GetComponent<CarrormPocket>())
        pocket->InHole(puckType);
    MoveInHole();
    PlayUnlessPlaying(inHoleSound_.get());
    puckQueenInHole = puckType == PuckType::Queen;
}

void CarromPuck::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject()->CompareTag(kBallTag))
        PlayUnlessPlaying(collisionSound_.get());
}

// ---- ring ------------------------------------------------------------------------

void CarromColor::Awake() {
    defaultSize = glm::vec2(transform().localScale());
    if (!ring.get())
        if (auto* sprite = GetComponent<engine::SpriteRenderer>())
            ring = sprite->handleAs<engine::SpriteRenderer>();
}

// Scales the ring and leaves its colour target alone. sizeValue starts at 100, above the cap, so
// the first call is applied even for 0.
void CarromColor::SetSize(float v) {
    if (v == sizeValue)
        return;
    sizeValue = std::clamp(v, 0.0f, kMaxSize);
    transform().setLocalScale({sizeValue * defaultSize, 1.0f});
}

// Size and colour target both follow the pull up to kMaxPull: a pull of 1.5 gives 1.5 times the
// default size and temp 0.5, and a pull of 6 is held at 3 and temp 1.
void CarromColor::SetSizeColor(float v) {
    if (v == sizeValue)
        return;
    sizeValue = std::clamp(v, 0.0f, kMaxPull);
    transform().setLocalScale({sizeValue * defaultSize, 1.0f});
    temp = sizeValue / kMaxPull;
}

void CarromColor::Update() {
    if (std::abs(temp - evaluate) <= 0.01f)
        return;
    const float step = kBlendSpeed * engine::Time::deltaTime();
    // At most 4 per second, so a full change from 0 to 1 takes a quarter of a second; the clamp
    // keeps a long frame from overshooting.
    evaluate += std::clamp(temp - evaluate, -step, step);
    if (engine::SpriteRenderer* r = ring.get())
        r->color = color.Evaluate(evaluate);
}

// ---- striker ---------------------------------------------------------------------

void CarromStriker::Init() {
    CarromPuck::Init();
    ShowLines(false);
}

// Its size is the turn's zoom, so only the place and the state come back.
void CarromStriker::Reset() {
    transform().setLocalPosition({defaultPos, 0.0f});
    object().SetActive(true);
    inHole = false;
    isShoot = false;
    isCanMove = true;
    selectable = true;
    if (CarromColor* ring = carromColor.get())
        ring->SetSize(0.0f);
    if (engine::Rigidbody2D* b = body()) {
        b->setVelocity({0.0f, 0.0f});
        b->setAngularVelocity(0.0f);
        // On the baseline only y is held, so the slider can still move the striker along x.
        // AddForceToBall replaces this constraint when the shot leaves.
        b->setConstraints(FreezePositionY);
    }
}

void CarromStriker::SetCanMove(bool on) {
    isCanMove = on;
    if (CarromColor* ring = carromColor.get())
        ring->SetSize(0.0f);
}

void CarromStriker::Update() {
    if (!selectable || botControlled)
        return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId == finger_ && (touch.phase == engine::TouchPhase::Ended ||
                                          touch.phase == engine::TouchPhase::Canceled)) {
            // A cancelled touch flicks just like a lifted one. The lift is handled before any
            // aiming, so the shot uses the points of the last frame in which the finger was down.
            Flick();
            continue;
        }
        if (touch.phase == engine::TouchPhase::Began && finger_ < 0 && isCanMove &&
            Touchable(touch.position)) {
            const glm::vec2 at = ToWorld(cameraMain, touch.position);
            if (glm::length(at - glm::vec2(transform().position())) <= touchRadius) {
                finger_ = touch.fingerId;
                aimHit_ = false;
            }
        }
        // A finger that took hold just above gets here in the same pass, so forceDir belongs to
        // this pull before a lift can use it.
        if (touch.fingerId == finger_ && isCanMove)
            AimFrom(ToWorld(cameraMain, touch.position));
    }
}

// Refreshes the pull from the finger's place: the aim runs from the finger through the striker,
// and its end is stored in forceDir for Flick. A finger exactly on the striker gives no direction,
// so forceDir stays as it was and the aim line shrinks to a point.
void CarromStriker::AimFrom(glm::vec2 fingerWorld) {
    startPoint = glm::vec2(transform().localPosition());
    endPoint = fingerWorld;
    const glm::vec2 aim = (glm::vec2(transform().position()) - endPoint) / kAimDivisor;
    ShowLines(true);
    if (engine::LineRenderer* drag = forceLineRenderer.get())
        drag->SetPositions({glm::vec3(startPoint, 0.0f), glm::vec3(endPoint, 0.0f)});
    glm::vec2 aimEnd = startPoint;
    if (glm::length(aim) > 0.0f) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            startPoint, aim, kAimLength, engine::Layers::Mask(engine::Layers::IgnoreRaycast));
        if (hit) {
            forceDir = hit.point;
            // From now until the next hold, a ray that misses keeps the last hit point instead of
            // jumping to the straight reach.
            aimHit_ = true;
        } else if (!aimHit_) {
            // Nothing hit yet in this pull: straight ahead, not towards an old point.
            forceDir = startPoint + glm::normalize(aim) * straightReach;
        }
        aimEnd = forceDir;
    }
    if (engine::LineRenderer* line = directLineRenderer.get())
        line->SetPositions({glm::vec3(startPoint, 0.0f), glm::vec3(aimEnd, 0.0f)});
    if (CarromColor* ring = carromColor.get())
        ring->SetSizeColor(glm::length(startPoint - endPoint));
}

void CarromStriker::Flick() {
    if (finger_ < 0)
        return;
    finger_ = -1;
    ShowLines(false);
    // The slider was taken during the pull, so the lift only lets go and hides the lines.
    if (!isCanMove)
        return;
    // Strength grows with both the aim's reach and the pull: with no hit, a reach of 12 and a pull
    // of 6 give 12 * 6 / 5 = 14.4, which speed 5 turns into an impulse of 72.
    const glm::vec2 force =
        (forceDir - startPoint) * glm::length(endPoint - startPoint) / kForceDivisor;
    AddForceToBall(force.x, force.y);
}

void CarromStriker::AddForceToBall(float x, float y) {
    if (CarromColor* ring = carromColor.get())
        ring->SetSize(0.0f);
    // Too weak a flick is dropped before any state changes, so the player may pull again. The test
    // comes before speed is applied: at a reach of 12, a pull of 0.8 gives 1.92 and is refused,
    // while 0.9 gives 2.16 and shoots.
    if (glm::length(glm::vec2(x, y)) <= kLeastForce)
        return;
    isShoot = true;
    isCanMove = false;
    engine::Rigidbody2D* b = body();
    if (b) {
        // This replaces the hold on y; with that still set, the striker could only slide along its
        // baseline.
        b->setConstraints(FreezeRotation);
        b->WakeUp();
        b->AddForce(glm::vec2(x, y) * speed, engine::ForceMode2D::Impulse);
    }
    selectable = false;
    StartRoutine(CheckStopStriker());
}

// The null call frees the pucks before the wait for the physics step, so the striker meets pucks
// that can move. Only the striker's own speed ends the wait; pucks may still be rolling when the
// second call comes.
engine::Routine CarromStriker::CheckStopStriker() {
    if (OnShoot)
        OnShoot();
    if (OnShootCallback)
        OnShootCallback(nullptr);
    // The impulse takes effect in the next step; only then can the striker stop.
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        const engine::Rigidbody2D* b = body();
        // A missing body counts as stopped, so the turn still ends.
        if (!b || glm::length(b->velocity()) <= kStopSpeed)
            break;
    }
    if (OnShootCallback)
        OnShootCallback(this);
}

// While the striker is being placed, touching a puck drives the ring to the far end of its
// gradient, and leaving it drives it back. Once isShoot is set, the hits of the shot no longer
// change the colour.
void CarromStriker::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!isShoot && collision.gameObject()->CompareTag(kBallTag))
        if (CarromColor* ring = carromColor.get())
            ring->temp = 1.0f;
}

void CarromStriker::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (!isShoot && collision.gameObject()->CompareTag(kBallTag))
        if (CarromColor* ring = carromColor.get())
            ring->temp = 0.0f;
}

void CarromStriker::ShowLines(bool on) {
    if (engine::LineRenderer* drag = forceLineRenderer.get())
        drag->setEnabled(on);
    if (engine::LineRenderer* line = directLineRenderer.get())
        line->setEnabled(on);
}

// ---- slider ----------------------------------------------------------------------

void CarromPlayerInput::Reset() {
    selectable = true;
    // The knob copies the striker's x, so the striker has to be back on its spot before this runs.
    if (CarromPuck* knob = carromPuckInput.get())
        if (CarromStriker* striker = Striker.get())
            knob->MovePosition(striker->transform().localPosition().x);
}

void CarromPlayerInput::OnShoot() {
    Zoom(false);
    selectable = false;
    // With the finger forgotten, its later lift no longer reaches OnTouchInput(false), which would
    // set isCanMove on a striker already shot.
    finger_ = -1;
}

void CarromPlayerInput::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId == finger_ && (touch.phase == engine::TouchPhase::Ended ||
                                          touch.phase == engine::TouchPhase::Canceled)) {
            finger_ = -1;
            if (OnTouchInput)
                OnTouchInput(false);
            continue;
        }
        // Touchable is asked only when a finger lands; a slide that has begun goes on even when
        // the finger crosses the UI.
        if (touch.phase != engine::TouchPhase::Began || finger_ >= 0 || !selectable ||
            botControlled || !Touchable(touch.position))
            continue;
        const glm::vec2 at =
            ToWorld(cameraMain, touch.position) - glm::vec2(transform().position());
        if (std::abs(at.x) <= touchHalf.x && std::abs(at.y) <= touchHalf.y) {
            finger_ = touch.fingerId;
            if (OnTouchInput)
                OnTouchInput(true);
        }
    }
}

// After the frame's other work, so the striker stands where the knob ends.
void CarromPlayerInput::LateUpdate() {
    const engine::Touch* held = nullptr;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId == finger_)
            held = &touch;
    if (finger_ < 0 || !held) {
        // The two flags make this start once per release: returning_ covers the wait and returned_
        // the time after it, until a finger holds the slider again.
        if (!returning_ && !returned_) {
            returning_ = true;
            knobReturn_ = StartRoutine(ReturnKnob());
        }
        return;
    }
    returned_ = false;
    // A return still waiting would otherwise pull the knob from under the new finger.
    if (returning_) {
        StopRoutine(knobReturn_);
        returning_ = false;
    }
    // The finger's world x is used directly as the local x of knob and striker: with a range of
    // 7.5, a finger at 9 puts both at 7.5.
    value = std::clamp(ToWorld(cameraMain, held->position).x, -range, range);
    if (CarromPuck* knob = carromPuckInput.get())
        knob->MovePosition(value);
    if (OnValueChange)
        OnValueChange(value);
}

engine::Routine CarromPlayerInput::ReturnKnob() {
    co_await engine::WaitForSeconds{kKnobReturn};
    CarromPuck* knob = carromPuckInput.get();
    CarromStriker* striker = Striker.get();
    if (knob && striker) {
        glm::vec3 p = knob->transform().position();
        p.x = striker->transform().position().x;
        knob->transform().setPosition(p);
    }
    returning_ = false;
    returned_ = true;
}

// ---- player ----------------------------------------------------------------------

void CarromPlayer::Init(std::function<void(CarromStriker*)> onShoot) {
    CarromStriker* striker = carromStriker.get();
    CarromPlayerInput* input = playerInput.get();
    if (!striker || !input)
        return;
    striker->Init();
    engine::Handle<CarromPlayerInput> slider = playerInput;
    // The handle is looked up at each shot, so a slider that is gone by then is simply skipped.
    striker->OnShoot = [slider] {
        if (CarromPlayerInput* s = slider.get())
            s->OnShoot();
    };
    striker->OnShootCallback = std::move(onShoot);
    input->Init();
    input->OnTouchInput = [this](bool down) { OnTouchInput(down); };
    input->OnValueChange = [this](float x) { OnValueChange(x); };
}

void CarromPlayer::SetTurn(bool value) {
    CarromStriker* striker = carromStriker.get();
    CarromPlayerInput* input = playerInput.get();
    if (!striker || !input)
        return;
    striker->Zoom(value);
    input->Zoom(value);
    if (!value) {
        striker->selectable = false;
        input->selectable = false;
        return;
    }
    // The striker goes first because the slider's Reset reads its x; in the other order the knob
    // would stand where the striker was last.
    striker->Reset();
    input->Reset();
}

// While the slider is held the striker takes no pull; letting go allows it again.
void CarromPlayer::OnTouchInput(bool down) {
    if (CarromStriker* striker = carromStriker.get())
        striker->SetCanMove(!down);
}

void CarromPlayer::OnValueChange(float x) {
    if (CarromStriker* striker = carromStriker.get()) {
        striker->MovePosition(x);
        if (CarromColor* ring = striker->carromColor.get())
            ring->SetSize(1.0f);
    }
}

// ---- pockets and bot -------------------------------------------------------------

void CarrormPocket::InHole(PuckType type) {
    engine::ParticleSystem* e = effect.get();
    if (!e)
        return;
    // Particles left from the last drop go first. A striker has no colour of its own here, so its
    // burst keeps the one set before.
    e->Clear();
    if (type == PuckType::Queen)
        e->main.startColor = queenMaterial;
    else if (type == PuckType::Blue)
        e->main.startColor = blueMaterial;
    else if (type == PuckType::Red)
        e->main.startColor = redMaterial;
    e->Play();
}

// The first draw spans both sides and the second runs downwards only: 0.75 and 0.5 with force 27
// give (13.5, -13.5).
glm::vec2 CarrormBot::Flick(float r1, float r2, float force) {
    return {(2.0f * r1 - 1.0f) * force, -r2 * force};
}

void CarrormBot::Shoot() {
    CarromStriker* striker = carromStriker.get();
    if (!striker || !striker->isCanMove)
        return;
    // Used when all the draws come out too short. A draw of 0.5 and 0.05 with force 27 gives (0,
    // -1.35), which AddForceToBall would drop without ending the turn, so it is drawn again.
    glm::vec2 f{0.0f, -force};
    for (int i = 0; i < kDraws; ++i) {
        const float r1 = engine::Random::Range(0.0f, 1.0f);
        const float r2 = engine::Random::Range(0.0f, 1.0f);
        const glm::vec2 drawn = Flick(r1, r2, force);
        if (glm::length(drawn) > CarromStriker::kLeastForce) {
            f = drawn;
            break;
        }
    }
    striker->AddForceToBall(f.x, f.y);
}
