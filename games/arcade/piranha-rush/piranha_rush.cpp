/*
 * Runs a match between two fish in a river: drift and stick forces move them, hazards and the left
 * edge hurt them, and the controller keeps health and decides the result. Both sources of damage
 * go through UpdateScore, which reports the new health and lets Decide end the match. The blue
 * fish is driven by its player component or by the bot, and SetUp picks one after the start delay.
 * The bot probes with rays in Update and applies the resulting heading in FixedUpdate. Spawners
 * run on their own timers, apart from the match state.
 */
#include "games/arcade/piranha-rush/piranha_rush.h"

#include "games/arcade/shared/ray_fan.h"
#include "games/arcade/shared/up_axis.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

namespace {

glm::vec2 Pos2(const engine::Component& c) {
    const glm::vec3 p = c.transform().position();
    return {p.x, p.y};
}

glm::vec2 Axis(glm::vec3 v) {
    return {v.x, v.y};
}

// Gives length 1, or exact zero for a vector too short to divide by, so a resting stick yields no
// NaN and callers can compare with zero.
glm::vec2 Unit(glm::vec2 v) {
    const float len = glm::length(v);
    return len <= 1e-5f ? glm::vec2(0.0f) : v / len;
}

// Writes transform and body together, so the two agree on the limited x. Inside the bounds LimitX
// returns x unchanged, so the exact comparison holds and neither is written.
void KeepX(engine::Component& fish, engine::Rigidbody2D* body) {
    const glm::vec3 p = fish.transform().position();
    const float x = piranha::LimitX(p.x);
    if (x == p.x)
        return;
    fish.transform().setPosition({x, p.y, p.z});
    if (body)
        body->setPosition({x, p.y});
}

} // namespace

float piranha::LimitX(float x) {
    return std::clamp(x, kMinX, kMaxX);
}

int piranha::AfterHit(int health, int hit) {
    return std::max(0, health - hit);
}

// ---- controller ----------------------------------------------------------------

namespace Brimo {

void PiranhaRushController::Start() {
    maxHealth = MatchLink::UseReduceWinPoint() ? piranha::kReducedHealth : piranha::kHealth;
    redHealth = blueHealth = maxHealth;
    match_.StartCountdown();
    if (engine::Object* sticks = CanvasJoystick.get())
        sticks->SetActive(false);
    // Until SetUp runs, isPlaying is false and the sticks are hidden, so neither drift nor input
    // moves a fish during these 1.5 seconds.
    Invoke("setup", kStartDelay, [this] { SetUp(); });
}

void PiranhaRushController::OnDestroy() {
    match_.Disconnect();
}

void PiranhaRushController::SetUp() {
    ::PiranhaRushBot* bot = PiranhaRushBot.get();
    ::PiranhaRushPlayer* blue = PiranhaRushPlayer2.get();
    if (!MatchLink::Connected() || MatchLink::PvsP()) {
        if (blue)
            blue->setEnabled(true);
        if (bot)
            bot->setEnabled(false);
    } else {
        if (bot) {
            bot->setEnabled(true);
            const int state = static_cast<int>(MatchLink::Level());
            // Levels 0 to 2 become stages 1 to 3. Any other level becomes 0, which SetBot ignores,
            // so buffer stays 0 and the bot's updates return at once.
            bot->SetBot(state >= 0 && state <= 2 ? state + 1 : 0);
        }
        if (blue)
            blue->setEnabled(false);
        if (engine::Object* s = blueStick.get())
            s->SetActive(false);
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    MatchLink::ReportScore(GamePlayer::P1, redHealth, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, blueHealth, ScoreNotiType::NoScore, false, 1);
    for (const engine::Handle<::PiranhaRushPlayer>& h : {redFish, PiranhaRushPlayer2})
        if (::PiranhaRushPlayer* fish = h.get())
            fish->isPlaying = true;
    if (engine::Object* sticks = CanvasJoystick.get())
        sticks->SetActive(true);
}

void PiranhaRushController::UpdateScore(bool isRedPiranha, int score) {
    int& health = isRedPiranha ? redHealth : blueHealth;
    health = piranha::AfterHit(health, score);
    MatchLink::ReportScore(isRedPiranha ? GamePlayer::P1 : GamePlayer::P2, health,
                           ScoreNotiType::NoScore, false, 1);
    // Hits after the end still lower and report health, but isEnd keeps them from producing a
    // second result.
    if (!isEnd)
        Decide();
}

void PiranhaRushController::Decide() {
    if (redHealth <= 0) {
        isEnd = true;
        if (engine::Object* sticks = CanvasJoystick.get())
            sticks->SetActive(false);
        // Against the bot the match is not ended here: isEnd stays true while the revive is on
        // offer, and RevivalPlayerRed clears it so that later hits are judged again.
        if (!MatchLink::Connected() || MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
    } else if (blueHealth <= 0) {
        isEnd = true;
        if (engine::Object* sticks = CanvasJoystick.get())
            sticks->SetActive(false);
        match_.End(GamePlayer::P1);
    }
}

void PiranhaRushController::RevivalPlayerRed() {
    redHealth = maxHealth;
    MatchLink::ReportScore(GamePlayer::P1, redHealth, ScoreNotiType::NoScore, false, 1);
    isEnd = false;
    if (engine::Object* sticks = CanvasJoystick.get())
        sticks->SetActive(true);
}

} // namespace Brimo

// ---- fish ----------------------------------------------------------------------

void PiranhaRushPlayer::Start() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void PiranhaRushPlayer::Update() {
    if (!isPlaying)
        return;
    const float dt = engine::Time::deltaTime();
    engine::Rigidbody2D* body = rigi.get();
    // The current carries the fish itself, not its body.
    glm::vec3 p = transform().position();
    p.x -= moveSpeed * dt;
    transform().setPosition(p);
    const engine::ui::Joystick* stick = joystick.get();
    // Only the stick's direction counts, so a half tilt pushes as hard as a full one. At 60 frames
    // a second the default force is 36000 / 60 = 600 in a frame.
    const glm::vec2 d = Unit(stick ? stick->direction() : glm::vec2(0.0f));
    if (body && d != glm::vec2(0.0f))
        body->AddForce(d * speed * dt);
    // A resting stick has no angle to aim at, so the fish keeps its heading. Otherwise the turn
    // step is 360 / 60 = 6 degrees in such a frame.
    if (d != glm::vec2(0.0f)) {
        const float from = arcade::UpAxisDegrees(Axis(transform().up()));
        const float to = arcade::TurnDegrees(from, arcade::UpAxisDegrees(d), rotateSpeed * dt);
        transform().setEulerAngles({0.0f, 0.0f, to});
    }
    // Runs last so that this frame's drift is limited too. The centre stops at -7, where a fish of
    // radius 0.85 reaches to -7.85 and so still touches the edge trigger that begins at -7.4.
    limitX();
}

void PiranhaRushPlayer::limitX() {
    KeepX(*this, rigi.get());
}

// Enter comes once per contact, so resting against a hazard costs one health, not one each frame.
// Drift logs fail the tag test and merely block the way.
void PiranhaRushPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    if (!other || other->tag() != piranha::kHazardTag)
        return;
    if (Brimo::PiranhaRushController* c = controller.get())
        c->UpdateScore(isRedPlayer, 1);
}

// ---- input and bot -------------------------------------------------------------

glm::vec3 PiranhaRushInput::GetValueJoystick() {
    const engine::ui::Joystick* stick = fixedJoystick.get();
    const glm::vec2 s = stick ? stick->direction() : glm::vec2(0.0f);
    return {s.x, 0.0f, s.y};
}

void PiranhaRushBot::Start() {
    // Takes only the body: the bot does not wait for the end of the count.
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

void PiranhaRushBot::SetBot(int botStage) {
    struct Level {
        int buffer;
        float ray, rayFish, speed, lerp;
    };
    static constexpr Level kLevels[] = {{8, 20.0f, 20.0f, 2.0f, 0.05f},
                                        {14, 22.0f, 15.0f, 2.4f, 0.1f},
                                        {18, 24.0f, 15.0f, 3.0f, 0.15f}};
    if (botStage < 1 || botStage > 3)
        return;
    const Level& l = kLevels[botStage - 1];
    buffer = l.buffer;
    DistanRay = l.ray;
    DistanRayFish = l.rayFish;
    SpeedBot = l.speed;
    LerpBot = l.lerp;
}

glm::vec3 PiranhaRushBot::GetValueJoystick() {
    return {direction.x, direction.y, 0.0f};
}

void PiranhaRushBot::limitX() {
    KeepX(*this, rigi.get());
}

void PiranhaRushBot::Update() {
    // No stage has been set yet. Going on with a buffer of 0 would make LaneProbes divide by zero
    // lanes.
    if (buffer <= 0)
        return;
    LaneProbes();
    HeadingProbes();
    limitX();
}

void PiranhaRushBot::LaneProbes() {
    const engine::Object* origin = rayCastPos.get();
    if (!origin)
        return;
    const int lanes = buffer / 2;
    // Spreads lanes + 1 ray starts over 32 units, both ends included. A buffer of 8 gives 4 gaps
    // of 8, so from the default origin at y -16 the rays start at -16, -8, 0, 8 and 16.
    sideSensorPos = 32.0f / static_cast<float>(lanes);
    const engine::Physics2D& physics = engine::Physics2D::Of(world());
    const glm::vec3 o3 = origin->transform().position();
    const glm::vec2 right = Unit(Axis(origin->transform().right()));
    for (int j = 0; j <= lanes; ++j) {
        const glm::vec2 start{o3.x, o3.y + sideSensorPos * static_cast<float>(j)};
        // A hit within DistanRay marks the lane as blocked. Each clear lane adds its own pull, so
        // for a fish at y 0 the forces toward clear lanes at -8 and 8 cancel out on average.
        if (physics.Raycast(start, right, DistanRay, Layer))
            continue;
        SteerToward(start);
        SteerToward(start);
    }
}

void PiranhaRushBot::SteerToward(glm::vec2 lane) {
    // LerpBot is a rate per second: 0.05 at 60 frames a second gives a t of about 0.0008, a slight
    // bend per call. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(LerpBot * engine::Time::deltaTime(), 0.0f, 1.0f);
    const glm::vec2 at = Pos2(*this);
    const float dy = lane.y - at.y;
    const glm::vec2 up = Axis(transform().up());
    const glm::vec2 eased{up.x + ((6.0f - at.x) * SpeedBot - up.x) * t,
                          up.y + (dy * SpeedBot - up.y) * t};
    arcade::SetUpAxis(transform(), eased);
    // The x force averages zero, while the y force is centred on the distance to the lane: 8 units
    // above at SpeedBot 2 it falls between 14 and 18.
    if (engine::Rigidbody2D* body = rigi.get())
        body->AddForce({engine::Random::Range(-2.0f, 2.0f) * SpeedBot,
                        engine::Random::Range(dy - 1.0f, dy + 1.0f) * SpeedBot});
}

void PiranhaRushBot::HeadingProbes() {
    arcade::RayFan fan;
    fan.origin = Pos2(*this);
    fan.up = Axis(transform().up());
    fan.right = Axis(transform().right());
    fan.length = DistanRayFish;
    fan.layerMask = Layer;
    // Room for the largest buffer: 2 * (18 / 3) = 12 hits. Buffers of 8 and 14 use 4 and 8 of
    // them, and the min below keeps a larger buffer inside the array.
    std::array<engine::RaycastHit2D, 2 * (18 / 3)> hits{};
    const std::size_t used = static_cast<std::size_t>(2 * (buffer / 3));
    direction =
        arcade::SteerByRayFan(fan, std::span(hits.data(), std::min(used, hits.size())), direction);
}

void PiranhaRushBot::FixedUpdate() {
    if (buffer <= 0)
        return;
    const float t = std::clamp(LerpBot * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    // direction is whatever HeadingProbes last left, so several physics steps can share one
    // heading when frames are slow.
    arcade::EaseUpAxis(transform(), direction * SpeedBot, t);
    if (engine::Rigidbody2D* body = rigi.get())
        body->AddForce(direction * SpeedBot, engine::ForceMode2D::Impulse);
}

// ---- river ---------------------------------------------------------------------

void Corallo::Update() {
    glm::vec3 p = transform().position();
    p.x -= moveSpeed * engine::Time::deltaTime();
    transform().setPosition(p);
}

void SpawnCorallo::Start() {
    Next();
}

// Each spawn books the next one with a fresh random delay, even when nothing was built, so one
// call from Start keeps the chain going.
void SpawnCorallo::Next() {
    Invoke("spawn", engine::Random::Range(SpawnTimeMin, SpawnTimeMax), [this] {
        if (make && templates > 0) {
            const int index = engine::Random::Range(0, templates);
            const glm::vec3 p = transform().position();
            // With the defaults a barrier lives 14 seconds at speed 3 and covers 42 units, from x
            // 11 to -31, so it has passed the left edge long before it is destroyed.
            if (engine::Object* o = make(object(), index, {p.x, posYSpawn}))
                world().Destroy(o, TimeDesTroy);
        }
        Next();
    });
}

void PiranhaLeft::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.object();
    Brimo::PiranhaRushController* c = controller.get();
    // Logs are only switched off, as Next has already booked their destruction. Fish are told
    // apart by object name, so the names given at build time must match these constants.
    if (o.tag() == piranha::kDriftTag)
        o.SetActive(false);
    else if (o.name() == piranha::kBlueFish && c)
        c->UpdateScore(false, 1);
    else if (o.name() == piranha::kRedFish && c)
        c->UpdateScore(true, 1);
}
