#include "games/reflex/flappy-jump/flappy_jump.h"

#include "games/common/match_hold.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

void PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

bool Holding() {
    const auto* game = FlappyJumpGameController::Instance();
    return !game || game->Holding();
}

bool Playing() {
    const auto* game = FlappyJumpGameController::Instance();
    return game && game->started() && !game->stopped() && Brimo::MatchLink::Playing();
}

void SetLayerTree(engine::Object& o, int layer) {
    o.setLayer(layer);
    for (engine::Object* child : o.children())
        SetLayerTree(*child, layer);
}

} // namespace

// ---- the match -----------------------------------------------------------------

using Brimo::MatchLink;
using NotiType = NotiForInterAds::ScoreNotiType;

void FlappyJumpGameController::Awake() {
    instance_ = handleAs<FlappyJumpGameController>();
}

void FlappyJumpGameController::Start() {
    engine::Time::setTimeScale(1.0f);
    maxScore = MatchLink::UseReduceWinPoint() ? 5 : 10;
    match_.StartCountdown();
    redPlayerScore = bluePlayerScore = 0;
    SetPvPOrCom();
    match_.OnCountdownEnd([this] { StartGame(); });
}

// The cameras manager holds both players in either mode.
void FlappyJumpGameController::SetPvPOrCom() {
    const bool pvp = MatchLink::PvsP();
    FlappyJumpPlayer* red = RedPlayer.get();
    FlappyJumpPlayer* blue = BluePlayer.get();
    if (FlappyJumpCamerasManager* cams = flappyJumpCamerasManager.get(); cams && red && blue)
        cams->SetUp(*red, *blue);
    if (red)
        red->SetUp(pvp);
    if (blue)
        blue->SetUp(pvp);
    if (!pvp)
        match_.OnRevive([this] { RevivalPlayerRed(); });
}

void FlappyJumpGameController::OnDestroy() {
    match_.Disconnect();
    if (instance_.get() == this)
        instance_ = {};
}

// Play begins when the count ends; the bot starts from here, once the state is PLAY.
void FlappyJumpGameController::StartGame() {
    if (started_ || stopped_)
        return;
    MatchLink::SetState(GameState::PLAY);
    started_ = true;
    OnStartingGame.Invoke();
    if (FlappyJumpPlayer* blue = BluePlayer.get())
        if (FlappyJumpBot* bot = blue->flappyJumpBot.get(); bot && bot->enabled())
            bot->StartGame();
}

void FlappyJumpGameController::Update() {
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void FlappyJumpGameController::StopEverything() {
    stopped_ = true;
    StopAllRoutines();
    for (FlappyJumpPlayer* p : {RedPlayer.get(), BluePlayer.get()}) {
        if (!p)
            continue;
        if (FlappyJumpBot* bot = p->flappyJumpBot.get())
            bot->StopAllRoutines();
        if (FlappyJumpBackground* bg = p->flappyJumpBackground.get())
            bg->moving = false;
        for (FlappyJumpHoop* hoop : p->Hoops()) {
            hoop->StopAllRoutines();
            if (auto* zone = hoop->flappyJumpHoop_ScoreTrigger.get())
                zone->StopAllRoutines();
        }
    }
}

bool FlappyJumpGameController::Holding() const {
    return stopped_ || games::MatchHolds(match_);
}

void FlappyJumpGameController::UpdateScore(GamePlayer player, int score) {
    if (stopped_ || match_.Ended() || (score != 0 && Holding()))
        return;
    int& count = player == GamePlayer::P1 ? redPlayerScore : bluePlayerScore;
    count = std::clamp(count + score, 0, maxScore);
    MatchLink::ReportScore(player, count, NotiType::NoScore, false, 1);
    // One check waits at a time, so two quick points cannot raise the offer twice.
    if (!checkPending_) {
        checkPending_ = true;
        StartRoutine(CheckLater());
    }
}

engine::Routine FlappyJumpGameController::CheckLater() {
    co_await engine::WaitForSeconds{kCheckDelay};
    checkPending_ = false;
    CheckWinLose();
}

void FlappyJumpGameController::CheckWinLose() {
    if (!stopped_ && !match_.Ended() && !match_.OfferUp())
        games::EndAtTarget(match_, redPlayerScore, bluePlayerScore, maxScore);
}

void FlappyJumpGameController::RevivalPlayerRed() {
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    CheckWinLose();
}

// ---- players -------------------------------------------------------------------

void FlappyJumpPlayer::SetMovingSpeed(float v) {
    movingSpeed_ = std::clamp(v, minSpeed, maxSpeed);
    OnChangeMovingSpeed.Invoke(movingSpeed_);
}

std::vector<FlappyJumpHoop*> FlappyJumpPlayer::Hoops() const {
    std::vector<FlappyJumpHoop*> out;
    if (FlappyJumpBackground* bg = flappyJumpBackground.get())
        for (engine::Object* child : bg->object().children())
            if (auto* hoop = child->GetComponent<FlappyJumpHoop>())
                out.push_back(hoop);
    return out;
}

void FlappyJumpPlayer::SetUp(bool isPvsP) {
    SetMovingSpeed(defaultSpeed);
    flappyJumpBackground = object().GetComponentInChildren<FlappyJumpBackground>(true)
                               ? object()
                                     .GetComponentInChildren<FlappyJumpBackground>(true)
                                     ->handleAs<FlappyJumpBackground>()
                               : engine::Handle<FlappyJumpBackground>{};
    if (auto* area = object().GetComponentInChildren<FlappyJumpTouchArea>(true)) {
        flappyJumpTouchArea = area->handleAs<FlappyJumpTouchArea>();
        area->SetUp(*this);
    }
    if (auto* floor = object().GetComponentInChildren<FlappyJumpFloor>(true)) {
        flappyJumpFloor = floor->handleAs<FlappyJumpFloor>();
        floor->SetUp(*this);
    }
    if (auto* cam = object().GetComponent<engine::Camera>())
        playerCamera = cam->handleAs<engine::Camera>();
    if (FlappyJumpBackground* bg = flappyJumpBackground.get())
        bg->SetUp(*this);
    ShowBot(isPvsP);
    SetMovingSpeed(defaultSpeed);

    engine::Object* spawn = birdBallSpawnPoint.get();
    // Made upright beside the spawn point; the bird then flies under the cameras manager.
    engine::Object* holder = spawn && spawn->parent() ? spawn->parent() : &object();
    if (engine::Object* bird = world().Instantiate(flappyJumpBirdBallTemplate, holder)) {
        if (spawn)
            bird->transform().setPosition(spawn->transform().position());
        bird->transform().setLocalScale(glm::vec3(0.0f));
        if (auto* ball = bird->GetComponent<FlappyJumpBirdBall>()) {
            birdBall = ball->handleAs<FlappyJumpBirdBall>();
            ball->SetUp(*this);
        }
    }
    FlappyJumpBackground* bg = flappyJumpBackground.get();
    for (const auto& point : hoopSpawnPoints) {
        const engine::Object* at = point.get();
        engine::Object* o =
            bg ? world().Instantiate(flappyJumpHoopTemplate, &bg->object()) : nullptr;
        if (!o || !at)
            continue;
        glm::vec3 p = at->transform().localPosition();
        p.y += engine::Random::Range(hoopJitter.x, hoopJitter.y);
        p.z = 0.0f;
        o->transform().setLocalPosition(p);
        o->transform().setLocalScale(glm::vec3(0.6f));
        if (auto* hoop = o->GetComponent<FlappyJumpHoop>()) {
            hoop->randomRotation();
            hoop->SetUp(*this);
        }
    }
}

void FlappyJumpPlayer::ShowBot(bool isPvsP) {
    FlappyJumpBot* bot = flappyJumpBot.get();
    if (gamePlayer != GamePlayer::P2 || !bot)
        return;
    bot->setEnabled(!isPvsP);
    if (!isPvsP) {
        const BotState level = MatchLink::Level();
        bot->SetUp(*this, level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
    }
}

// ---- the bird ------------------------------------------------------------------

engine::Rigidbody2D* FlappyJumpBirdBall::body() const {
    return GetComponent<engine::Rigidbody2D>();
}

void FlappyJumpBirdBall::SetUp(FlappyJumpPlayer& player) {
    flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>();
    gamePlayer = player.gamePlayer;
    SetLayerTree(object(), player.layer());
    if (engine::Rigidbody2D* rb = body()) {
        defaultGravityScale = rb->gravityScale();
        rb->setGravityScale(0.0f);
    }
    const engine::Handle<FlappyJumpBirdBall> self = handleAs<FlappyJumpBirdBall>();
    player.OnChangeMovingSpeed.Add(this, [self](float s) {
        if (FlappyJumpBirdBall* b = self.get())
            b->ChangeMovingSpeed(s);
    });
    if (FlappyJumpCamerasManager* cams = player.flappyJumpCamerasManager.get())
        object().SetParent(&cams->object(), true);
    vectorUp_ = glm::vec2(0.0f, 1.0f) * jumpSpeed * 0.5f;
    vectorRight_ = glm::vec2(1.0f, 0.0f) / (jumpSpeed * 0.5f);
    if (const engine::Object* spawn = player.birdBallSpawnPoint.get())
        birdSpawnPointX = spawn->transform().localPosition().x;
    StartRoutine(EnumShowing());
}

engine::Routine FlappyJumpBirdBall::EnumShowing() {
    float t = 0.0f;
    while (t < timeToShow) {
        object().transform().setLocalScale(showScale * (t / timeToShow));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    object().transform().setLocalScale(showScale);
    if (engine::Rigidbody2D* rb = body())
        rb->setGravityScale(defaultGravityScale);
    shown = true;
    if (FlappyJumpBirdBall_Wings* wings = flappyJumpBirdBall_Wings.get())
        wings->ShowWings();
}

// Stops the fall, then +0.52 across and 7.5 up, the climb capped.
void FlappyJumpBirdBall::Jump() {
    PlaySound("Fly");
    engine::Rigidbody2D* rb = body();
    if (!rb)
        return;
    glm::vec2 v = rb->velocity();
    v.y = 0.0f;
    v += vectorUp_ * 3.0f + vectorRight_ * 1.3f;
    v.y = std::min(v.y, limitMaxVelocityY);
    rb->setVelocity(v);
    if (FlappyJumpBirdBall_Wings* wings = flappyJumpBirdBall_Wings.get())
        wings->Flap();
}

float FlappyJumpBirdBall::GetRigidbodySpeedX() const {
    const engine::Rigidbody2D* rb = body();
    return rb ? std::abs(rb->velocity().x) : 0.0f;
}

void FlappyJumpBirdBall::Follow() {
    engine::Rigidbody2D* rb = body();
    if (!rb)
        return;
    glm::vec2 p = rb->position();
    if (p.x > maxX) {
        p.x = minX;
        rb->setPosition(p);
        object().transform().setPosition({p, object().transform().position().z});
        if (engine::TrailRenderer* trail = trailRenderer.get()) {
            trail->Clear();
            trail->emitting = false;
            trailOffOneFrame_ = true;
        }
    }
    const float w = rb->angularVelocity();
    if (std::abs(w) > maxAngularSpeed)
        rb->setAngularVelocity(std::copysign(maxAngularSpeed, w));
    FlappyJumpPlayer* player = flappyJumpPlayer.get();
    if (!player)
        return;
    glm::vec3 cam = player->object().transform().localPosition();
    cam.x = object().transform().localPosition().x - birdSpawnPointX;
    player->object().transform().setLocalPosition(cam);
}

void FlappyJumpBirdBall::FixedUpdate() {
    Follow();
}

void FlappyJumpBirdBall::Update() {
    if (trailOffOneFrame_) {
        trailOffOneFrame_ = false;
    } else if (engine::TrailRenderer* trail = trailRenderer.get()) {
        trail->emitting = true;
    }
    Follow();
    if (FlappyJumpPlayer* player = flappyJumpPlayer.get())
        player->SetMovingSpeed(GetRigidbodySpeedX());
}

void FlappyJumpBirdBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (!other)
        return;
    if (other->CompareTag("Box"))
        PlaySound("Ball");
    else if (other->CompareTag("Barrier"))
        PlaySound("HitSideHoop");
}

void FlappyJumpBirdBall_Wings::ShowWings() {
    isShowing = true;
    if (FlappyJumpBirdBall* bird = flappyJumpBirdBall.get())
        if (engine::Object* parent = bird->object().parent())
            object().SetParent(parent, true);
    object().SetActive(true);
}

void FlappyJumpBirdBall_Wings::Flap() {
    if (flapping || !object().activeInHierarchy())
        return;
    flapping = true;
    StartRoutine(EnumWings());
}

engine::Routine FlappyJumpBirdBall_Wings::EnumWings() {
    for (int leg = 0; leg < 2; ++leg) {
        const glm::vec3 from = leg == 0 ? defaultRotation : targetRotation;
        const glm::vec3 to = leg == 0 ? targetRotation : defaultRotation;
        float t = 0.0f;
        while (t < timeWings) {
            object().transform().setLocalEulerAngles(from + (to - from) * (t / timeWings));
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
        }
    }
    object().transform().setLocalEulerAngles(defaultRotation);
    flapping = false;
}

void FlappyJumpBirdBall_Wings::LateUpdate() {
    if (!isShowing)
        return;
    if (const FlappyJumpBirdBall* bird = flappyJumpBirdBall.get())
        object().transform().setLocalPosition(bird->object().transform().localPosition());
}

// ---- background and hoops ------------------------------------------------------

void FlappyJumpBackground::SetUp(FlappyJumpPlayer& player) {
    flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>();
    object().transform().setLocalPosition(startLocalPosition);
    const engine::Handle<FlappyJumpBackground> self = handleAs<FlappyJumpBackground>();
    player.OnChangeMovingSpeed.Add(this, [self](float s) {
        if (FlappyJumpBackground* b = self.get())
            b->ChangeMovingSpeed(s);
    });
    if (FlappyJumpGameController* game = FlappyJumpGameController::Instance())
        game->OnStartingGame.Add(this, [self] {
            if (FlappyJumpBackground* b = self.get())
                b->StartGame();
        });
}

void FlappyJumpBackground::Update() {
    if (moving)
        MoveBackground(engine::Time::deltaTime());
}

void FlappyJumpBackground::MoveBackground(float dt) {
    glm::vec3 p = object().transform().localPosition();
    p.x -= speed * dt;
    if (p.x < endLocalScale.x) {
        object().transform().setLocalPosition(startLocalPosition);
        if (FlappyJumpPlayer* player = flappyJumpPlayer.get())
            player->OnChangeHoop.Invoke();
        return;
    }
    object().transform().setLocalPosition(p);
}

void FlappyJumpHoop::SetUp(FlappyJumpPlayer& player) {
    flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>();
    if (auto* zone = flappyJumpHoop_ScoreTrigger.get())
        zone->SetUp(*this, player.gamePlayer);
    for (const auto& s : {backSprite, frontSprite})
        if (engine::SpriteRenderer* r = s.get())
            r->color = player.HoopColor;
    SetLayerTree(object(), player.layer());
    const engine::Handle<FlappyJumpHoop> self = handleAs<FlappyJumpHoop>();
    player.OnChangeHoop.Add(this, [self] {
        if (FlappyJumpHoop* h = self.get())
            h->ChangeHoop();
    });
    player.OnDisableHoop.Add(this, [self](FlappyJumpHoop* which) {
        if (FlappyJumpHoop* h = self.get())
            h->OnDisableHoop(which);
    });
}

// Mostly tilted one way: four times in five within [0, max], else within [min, 0].
void FlappyJumpHoop::randomRotation() {
    const float z = engine::Random::Range(0, 5) < 4 ? engine::Random::Range(0.0f, maxRangeRotation)
                                                    : engine::Random::Range(minRangeRotation, 0.0f);
    object().transform().setLocalEulerAngles({0.0f, 0.0f, z});
}

void FlappyJumpHoop::SetColliders(bool on) {
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        c->setEnabled(on);
}

void FlappyJumpHoop::ChangeHoop() {
    if (fade_)
        StopRoutine(fade_);
    fade_ = {};
    fading = false;
    glm::vec3 p = object().transform().localPosition();
    p.y = engine::Random::Range(heights.x, heights.y);
    object().transform().setLocalPosition(p);
    randomRotation();
    object().transform().setLocalScale(glm::vec3(0.6f));
    if (engine::Object* s = sprites.get())
        s->transform().setLocalScale(showingScale);
    if (FlappyJumpPlayer* player = flappyJumpPlayer.get())
        for (const auto& s : {backSprite, frontSprite})
            if (engine::SpriteRenderer* r = s.get())
                r->color = player->HoopColor;
    if (auto* zone = flappyJumpHoop_ScoreTrigger.get())
        zone->object().SetActive(true);
    if (engine::ParticleSystem* fx = particleCollect.get())
        fx->object().SetActive(false);
    SetColliders(true);
}

void FlappyJumpHoop::OnDisableHoop(FlappyJumpHoop* hoop) {
    if (hoop != this || fading)
        return;
    fading = true;
    PlaySound("Collect");
    if (auto* zone = flappyJumpHoop_ScoreTrigger.get())
        zone->object().SetActive(false);
    SetColliders(false);
    if (engine::ParticleSystem* fx = particleCollect.get()) {
        fx->object().SetActive(true);
        fx->Play();
    }
    fade_ = StartRoutine(EnumDisableHoop());
}

engine::Routine FlappyJumpHoop::EnumDisableHoop() {
    engine::Object* s = sprites.get();
    float t = 0.0f;
    while (t < timeDisableHoop) {
        const float k = t / timeDisableHoop;
        const float smooth = k * k * (3.0f - 2.0f * k);
        if (s)
            s->transform().setLocalScale(showingScale + (hidingScale - showingScale) * smooth);
        for (const auto& h : {backSprite, frontSprite})
            if (engine::SpriteRenderer* r = h.get())
                r->color.a = 1.0f - k;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (s)
        s->transform().setLocalScale(hidingScale);
    for (const auto& h : {backSprite, frontSprite})
        if (engine::SpriteRenderer* r = h.get())
            r->color.a = 0.0f;
}

void FlappyJumpHoop_ScoreTrigger::SetUp(FlappyJumpHoop& hoop, GamePlayer player) {
    flappyJumpHoop = hoop.handleAs<FlappyJumpHoop>();
    gamePlayer = player;
}

void FlappyJumpHoop_ScoreTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag("Player"))
        return;
    pending_ = false;
    const auto* mine = GetComponent<engine::Collider2D>();
    const float centre = mine ? mine->bounds().center.y : transform().position().y;
    if (!hassTriggeredPlayerFromBellow && other.object().transform().position().y <= centre) {
        hassTriggeredPlayerFromBellow = true;
        StartRoutine(Spoil());
        return;
    }
    pending_ = other.object().GetComponent<FlappyJumpBirdBall>() != nullptr;
    Score();
}

// A bird that came in from above while the match held scores once it goes on.
void FlappyJumpHoop_ScoreTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    if (pending_ && other.object().CompareTag("Player"))
        Score();
}

void FlappyJumpHoop_ScoreTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.object().CompareTag("Player"))
        pending_ = false;
}

void FlappyJumpHoop_ScoreTrigger::Score() {
    FlappyJumpHoop* hoop = flappyJumpHoop.get();
    if (hassTriggeredPlayerFromBellow || !hoop) {
        pending_ = false;
        return;
    }
    FlappyJumpGameController* game = FlappyJumpGameController::Instance();
    FlappyJumpPlayer* player = hoop->flappyJumpPlayer.get();
    if (!game || !player || Holding())
        return;
    pending_ = false;
    game->UpdateScore(gamePlayer, 1);
    player->OnDisableHoop.Invoke(hoop);
}

engine::Routine FlappyJumpHoop_ScoreTrigger::Spoil() {
    co_await engine::WaitForSeconds{kSpoilSeconds};
    ResetHassTriggeredPlayerFromBellow();
}

// ---- taps, the bot, the cameras ------------------------------------------------------

void FlappyJumpTouchArea::SetUp(FlappyJumpPlayer& player) {
    flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>();
    if (auto* box = GetComponent<engine::BoxCollider2D>())
        boxCollider2D = box->handleAs<engine::BoxCollider2D>();
}

void FlappyJumpTouchArea::Update() {
    if (!touchOn || engine::Time::timeScale() < games::kMinTapTimeScale || !Playing())
        return;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began)
            Tap(touch.position);
}

bool FlappyJumpTouchArea::Tap(glm::vec2 screen) {
    FlappyJumpPlayer* player = flappyJumpPlayer.get();
    const engine::Camera* cam = player ? player->playerCamera.get() : nullptr;
    const engine::BoxCollider2D* box = boxCollider2D.get();
    if (!cam || !box || !touchOn)
        return false;
    const glm::vec2 point = glm::vec2(cam->ScreenToWorldPoint({screen, 0.0f}));
    const auto hits = engine::Physics2D::OverlapPointAll(point, engine::Layers::AllLayers);
    if (std::find(hits.begin(), hits.end(), static_cast<const engine::Collider2D*>(box)) ==
        hits.end())
        return false;
    FlappyJumpBirdBall* bird = player->birdBall.get();
    if (!bird)
        return false;
    player->SetMovingSpeed(bird->GetRigidbodySpeedX() + 1.0f);
    bird->Jump();
    return true;
}

void FlappyJumpBot::SetUp(FlappyJumpPlayer& player, int level) {
    flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>();
    if (FlappyJumpTouchArea* area = player.flappyJumpTouchArea.get())
        area->EnableTouchArea(false);
    if (level >= 0 && level <= 2) {
        waitTimeToJump = kPaces[level].waitTimeToJump;
        timeAI = kPaces[level].timeAI;
    }
}

void FlappyJumpBot::StartGame() {
    if (running_)
        return;
    running_ = true;
    StartRoutine(AIMove());
}

// Bursts of flaps in game time; the bot waits while the match holds.
engine::Routine FlappyJumpBot::AIMove() {
    for (;;) {
        if (Holding())
            co_await engine::WaitWhile{[] { return Holding(); }};
        if (!Playing())
            co_return;
        for (int i = 0; i < jumpCount; ++i) {
            co_await engine::WaitForSeconds{waitTimeToJump};
            if (Holding())
                co_await engine::WaitWhile{[] { return Holding(); }};
            FlappyJumpPlayer* player = flappyJumpPlayer.get();
            FlappyJumpBirdBall* bird = player ? player->birdBall.get() : nullptr;
            if (!bird)
                co_return;
            player->SetMovingSpeed(bird->GetRigidbodySpeedX() + 1.0f);
            bird->Jump();
            ++flaps;
        }
        co_await engine::WaitForSeconds{timeAI};
    }
}

void FlappyJumpCamerasManager::SetUp(FlappyJumpPlayer& red, FlappyJumpPlayer& blue) {
    RedPlayer = red.handleAs<FlappyJumpPlayer>();
    BluePlayer = blue.handleAs<FlappyJumpPlayer>();
    if (auto* c = red.object().GetComponent<engine::Camera>())
        RedCamera = c->handleAs<engine::Camera>();
    if (auto* c = blue.object().GetComponent<engine::Camera>())
        BlueCamera = c->handleAs<engine::Camera>();
    red.flappyJumpCamerasManager = handleAs<FlappyJumpCamerasManager>();
    blue.flappyJumpCamerasManager = handleAs<FlappyJumpCamerasManager>();
}
