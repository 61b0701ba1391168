#include "games/arcade/bumper-cars/bumper_cars.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

namespace {

void Play(const char* sound) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(sound);
}

glm::vec2 Pos2(const engine::Component& c) {
    const glm::vec3 p = c.transform().position();
    return {p.x, p.y};
}

glm::vec2 Unit(glm::vec2 v) {
    const float len = glm::length(v);
    return len <= 0.00001f ? glm::vec2(0.0f) : v / len;
}

// The road's own frame, where the road runs along x and barriers come from -x, turned
// a quarter so the road runs up the screen.
glm::vec2 RoadToWorld(glm::vec2 v) {
    return {v.y, -v.x};
}

} // namespace

std::optional<bool> bumper_cars::PenaltyLoserIsRed(int red, int blue, int limit) {
    if (red >= limit)
        return true;
    if (blue >= limit)
        return false;
    return std::nullopt;
}

// ---- controller --------------------------------------------------------------

void TJController::OnEnable() {
    engine::Time::setTimeScale(bumper_cars::kTimeScale);
    maxscore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
}

void TJController::Start() {
    // The count runs over the road, which plays from the first frame.
    match_.StartCountdown();
    SetPvPOrCom();
}

void TJController::OnDestroy() {
    engine::Time::setTimeScale(1.0f);
    match_.Disconnect();
}

void TJController::SetPvPOrCom() {
    TrafficJCar* blue = Player2Input.get();
    TrafficJamBot* bot = ComInput.get();
    if (!MatchLink::Connected() || MatchLink::PvsP()) {
        if (blue)
            blue->setEnabled(true);
        if (bot)
            bot->setEnabled(false);
        return;
    }
    const int level = static_cast<int>(MatchLink::Level());
    if (level >= 0 && level <= 2)
        difficulty = level + 1;
    if (blue)
        blue->setEnabled(false);
    if (bot) {
        bot->SetBot(difficulty);
        bot->setEnabled(true);
    }
}

glm::vec2 TJController::ToWorld(glm::vec2 screen) const {
    if (const engine::Camera* cam = engine::Camera::Main(world())) {
        const glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
        return {p.x, p.y};
    }
    return screen;
}

void TJController::Update() {
    // Whatever put the clock back to 1 (pause, a notice) hands it back to the road's pace.
    if (!over_ && engine::Time::timeScale() == 1.0f)
        engine::Time::setTimeScale(bumper_cars::kTimeScale);
#ifndef NDEBUG
    // A developer's shortcut: every car in play drops into the water.
    if (world().input().GetKeyDown(engine::KeyCode::Space))
        for (TrafficJCar* car : {redCar.get(), Player2Input.get()})
            if (car && car->enabled())
                car->Fall();
#endif
    const bool slowed = engine::Time::timeScale() < kMinTouchTimeScale;
    if (TrafficJCar* red = redCar.get())
        Route(redFinger_, *red, false, slowed);
    if (TrafficJCar* blue = Player2Input.get(); blue && blue->enabled())
        Route(blueFinger_, *blue, true, slowed);
    if (pendingLoserRed_) {
        pendingWait_ -= engine::Time::unscaledDeltaTime();
        if (pendingWait_ <= 0.0f) {
            match_.End(*pendingLoserRed_ ? GamePlayer::P2 : GamePlayer::P1);
            pendingLoserRed_.reset();
        }
    }
}

void TJController::Route(engine::FingerClaim& claim, TrafficJCar& car, bool top, bool slowed) {
    const auto onHalf = [&](glm::vec2 screen) {
        return !slowed && (ToWorld(screen).y >= 0.0f) == top;
    };
    glm::vec2& origin = top ? blueOrigin_ : redOrigin_;
    const engine::FingerClaim::Result r = claim.Read(world().input().touches(), onHalf);
    using Step = engine::FingerClaim::Step;
    switch (r.step) {
    case Step::None:
        return;
    case Step::Took:
        origin = ToWorld(r.touch.position);
        car.joystick = {0.0f, 0.0f};
        car.PointDown();
        return;
    case Step::Moved: {
        const glm::vec2 d = (ToWorld(r.touch.position) - origin) / kStickRadius;
        car.joystick = glm::length(d) > 1.0f ? glm::normalize(d) : d;
        return;
    }
    case Step::Released:
    case Step::Lost:
        car.joystick = {0.0f, 0.0f};
        car.PointUp();
        return;
    }
}

void TJController::UpdateScore(bool isRedPlayer, int score) {
    int& s = isRedPlayer ? redPlayerScore : bluePlayerScore;
    s = std::clamp(s + score, 0, 10);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, s, ScoreNotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

void TJController::CheckWinLose() {
    const std::optional<bool> loserRed =
        bumper_cars::PenaltyLoserIsRed(redPlayerScore, bluePlayerScore, maxscore);
    if (!loserRed || pendingLoserRed_)
        return;
    EndGame();
    pendingLoserRed_ = *loserRed;
    pendingWait_ = kWaitTime;
}

void TJController::SetPlayerDead(bool isRedPlayer) {
    EndGame();
    match_.End(isRedPlayer ? GamePlayer::P2 : GamePlayer::P1);
}

void TJController::CarFellIn(bool isRedPlayer) {
    match_.End(isRedPlayer ? GamePlayer::P2 : GamePlayer::P1);
}

void TJController::EndGame() {
    over_ = true;
    if (TrafficJamBot* bot = ComInput.get())
        bot->setEnabled(false);
    if (TrafficJCar* blue = Player2Input.get())
        blue->setEnabled(false);
}

// ---- the fall ----------------------------------------------------------------

void CarFall::Begin(engine::Component& car, float scaleTime, float minSize) {
    if (running_)
        return;
    running_ = true;
    timer_ = 0.0f;
    scaleTime_ = scaleTime;
    minSize_ = minSize;
    const glm::vec3 s = car.transform().localScale();
    from_ = {s.x, s.y};
}

bool CarFall::Step(engine::Component& car, float dt) {
    const float t = std::clamp(timer_ / scaleTime_, 0.0f, 1.0f);
    const glm::vec2 s = glm::mix(from_, glm::vec2(minSize_), t);
    car.transform().setLocalScale({s, 0.0f});
    timer_ += dt;
    return timer_ >= scaleTime_;
}

// ---- player car --------------------------------------------------------------

void TrafficJCar::Awake() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void TrafficJCar::Update() {
    if (fall_.running()) {
        if (fall_.Step(*this, engine::Time::deltaTime()) && !fallTold_) {
            fallTold_ = true;
            const bool red = isRedPlayer;
            Invoke("water", 0.0f, [] { Play("Water"); });
            Invoke("lost", 1.0f, [this, red] {
                if (TJController* c = TJController::Instance())
                    c->CarFellIn(red);
            });
        }
        return;
    }
    if (!isTouch)
        return;
    engine::Rigidbody2D* body = rigi.get();
    if (body && (joystick.x != 0.0f || joystick.y != 0.0f))
        body->AddForce(moveSpeed * Unit(joystick));
    glm::vec3 p = transform().position();
    if (p.y < -kLimit || p.y > kLimit) {
        p.y = std::clamp(p.y, -kLimit, kLimit);
        transform().setPosition(p);
        if (body)
            body->setPosition({p.x, p.y});
    }
}

void TrafficJCar::Fall() {
    if (fall_.running())
        return;
    if (engine::Rigidbody2D* body = rigi.get())
        body->setVelocity({0.0f, 0.0f});
    setEnabled(true); // the shrink runs on this car's frames, also for the bot's car
    isTouch = false;
    fall_.Begin(*this, scaleTime, minSize);
}

// Contacts reach this component while it is off for steering, so the bot's car keeps
// the penalty, box and ramming rules.
void TrafficJCar::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    if (!other || fall_.running())
        return;
    if (other->tag() == bumper_cars::kBarrierTag) {
        Play("Barrier");
        if (TJController* c = TJController::Instance())
            c->UpdateScore(isRedPlayer, 1);
    } else if (other->tag() == bumper_cars::kBumpTag) {
        Play("CrashCar");
        const glm::vec3 d3 = other->transform().position() - transform().position();
        const glm::vec2 u = Unit({d3.x, d3.y});
        if (auto* theirs = other->GetComponent<engine::Rigidbody2D>())
            theirs->AddForce(ForceImpact * u, engine::ForceMode2D::Impulse);
        if (engine::Rigidbody2D* mine = rigi.get())
            mine->AddForce(-ForceImpact * u, engine::ForceMode2D::Impulse);
    }
}

void TrafficJCar::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.object().tag();
    if (tag == bumper_cars::kBoxTag && !isDead) {
        isDead = true;
        if (TJController* c = TJController::Instance())
            c->SetPlayerDead(isRedPlayer);
    } else if (tag == bumper_cars::kWaterTag) {
        if (TJController* c = TJController::Instance(); c && !isRedPlayer)
            if (TrafficJamBot* bot = c->ComInput.get())
                bot->setEnabled(false);
        Fall();
    }
}

// ---- bot ---------------------------------------------------------------------

void TrafficJamBot::Awake() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void TrafficJamBot::SetBot(int botStage) {
    struct Level {
        float distance, speed;
    };
    static constexpr Level kLevels[] = {{12.0f, 18.0f}, {10.0f, 12.0f}, {9.9f, 6.0f}};
    if (botStage < 1 || botStage > 3)
        return;
    hits = 7 * (botStage - 1) + 10;
    DistanRay = kLevels[botStage - 1].distance;
    SpeedBot = kLevels[botStage - 1].speed;
}

void TrafficJamBot::Update() {
    RayCastCheck();
}

void TrafficJamBot::RayCastCheck() {
    engine::Physics2D& physics = engine::Physics2D::Of(world());
    const glm::vec2 from = Pos2(*this);
    const glm::vec2 up{0.0f, 1.0f}, right{1.0f, 0.0f}; // in the road's frame
    const auto cast = [&](glm::vec2 d) {
        const engine::RaycastHit2D hit = physics.Raycast(from, RoadToWorld(d), DistanRay, Layer);
        if (hit && &hit.collider->object() != &object())
            CheckBarrier(hit.point);
    };
    for (int k = 0; k < hits / 2; ++k) {
        const float b = ((10.0f - static_cast<float>(k)) - 0.5f) / 10.0f;
        const float c = 1.0f - b;
        const glm::vec2 a = Unit(c * up - b * right);
        direction = a;
        cast(a);
        cast(Unit(-b * right - c * up));
    }
}

void TrafficJamBot::CheckBarrier(glm::vec2 hit) {
    // Lateral world x of the road is the road frame's y.
    const glm::vec2 push = hit.x < 0.0f ? glm::vec2(direction.x * 0.4f, direction.y)
                                        : glm::vec2(direction.x * -0.4f, -direction.y);
    if (engine::Rigidbody2D* body = rigi.get())
        body->AddForce(SpeedBot * RoadToWorld(push), engine::ForceMode2D::Impulse);
}

// ---- road --------------------------------------------------------------------

void TJSpawnBarrier::Start() {
    Next();
}

void TJSpawnBarrier::Next() {
    Invoke("spawn", engine::Random::Range(SpawnTimeMin, SpawnTimeMax), [this] {
        if (make && templates > 0) {
            const int index = engine::Random::Range(0, templates);
            if (engine::Object* o = make(object(), index, {x, posYSpawn}))
                world().Destroy(o, TimeDesTroy);
        }
        Next();
    });
}

void TrafficJLinePath::Update() {
    glm::vec3 p = transform().localPosition();
    p.y -= moveSpeed * engine::Time::deltaTime();
    if (p.y <= -kLimit)
        p.y = kLimit;
    transform().setLocalPosition(p);
}
