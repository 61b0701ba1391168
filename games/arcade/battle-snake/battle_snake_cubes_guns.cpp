/*
 * Carries one strike from gun to cube and keeps the cube groups walking. A gun turns and draws
 * pooled bullets by the clock; each physics step a bullet asks its gun for the aim again, so
 * bullets in flight swing round with the gun. A touch on a cube takes one off its number, and at
 * zero the cube reports to its level item before it is destroyed. Guns and bullets act only while
 * the game controller says it is playing, while groups start and stop on its events. Bullets and
 * hit flashes go back to the pool, so their state has to be set afresh at each use.
 */
#include "games/arcade/battle-snake/battle_snake_cubes_guns.h"

#include "games/arcade/battle-snake/battle_snake_config.h"
#include "games/arcade/battle-snake/battle_snake_game.h"

#include "foundation/quov/quov_pooling.h"
#include "shell/audio_in_game.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/random/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh3d.h"
#include "engine/routine/routine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// ---- types
constexpr const char* kObstacleTag = "Obstacle";
// A slow frame fires at most this many shots, so a stall never floods the field.
constexpr int kMostShotsAFrame = 4;

// Plays the named sound unless it is already playing.
void PlayOnce(const char* name) {
    // With the default fireInterval shots come 0.067 s apart, about 15 a second, so a sound longer
    // than that gap is asked for again before it ends; such requests are dropped. A name with no
    // row in the list still reaches Play.
    auto* audio = Brimo::AudioInGame::Instance();
    if (!audio)
        return;
    for (const Brimo::Sound& s : audio->sounds)
        if (s.name == name) {
            if (const engine::AudioSource* src = s.audio.get(); src && src->isPlaying())
                return;
            break;
        }
    audio->Play(name);
}

// The hit flash goes back to the pool after a moment; gone with a destroyed cube, it
// lapses.
engine::Routine ReturnEffect(engine::Handle<engine::Object> fx,
                             engine::Handle<engine::Object> home) {
    // Both objects are held by handle across the wait, because the cube carrying the flash may be
    // destroyed within the 0.25 s.
    co_await engine::WaitForSeconds{0.25f};
    engine::Object* o = fx.get();
    engine::Object* back = home.get();
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    if (!o || !back || !pool)
        co_return;
    // The flash leaves the cube before it is pooled; left as its child, it would be lost when the
    // cube is destroyed.
    o->SetParent(back, false);
    o->transform().setLocalScale(glm::vec3(1.0f));
    pool->DestroyObject(o);
}

} // namespace

// ---- cubes ---------------------------------------------------------------------------

void BattleSnake_Cube::Awake() {
    ApplyMaterial();
}

// The colour follows MaxScore, not currentScore, so it stays the same while the number falls. With
// an empty colour list the index is negative and the mesh keeps the colour it was built with.
void BattleSnake_Cube::ApplyMaterial() {
    const int i = battle_snake::MaterialIndex(MaxScore, static_cast<int>(materials.size()));
    if (i < 0)
        return;
    if (engine::MeshRenderer* r = meshRenderer.get())
        r->material.color = materials[static_cast<std::size_t>(i)];
}

// Called from the level item's Awake. The size goes on the cube's own transform, while Pop scales
// the look child, so the two never overwrite each other.
void BattleSnake_Cube::SetUp(BattleSnakeLevelItem& owner) {
    currentScore = MaxScore;
    defaultScale = glm::vec3(battle_snake::CubeScale(MaxScore));
    transform().setLocalScale(defaultScale);
    ShowScore();
    level = owner.handleAs<BattleSnakeLevelItem>();
}

// Takes one bullet's worth off the number. A cube with MaxScore 50 goes on its fiftieth hit, and
// later calls return at the first test.
void BattleSnake_Cube::HitCube() {
    if (destroyed_)
        return;
    --currentScore;
    ShowScore();
    if (!popping_)
        StartRoutine(Pop());
    if (currentScore <= 0) {
        // The flag is raised before the report, so a hit arriving while listeners run cannot
        // report the cube twice. The report comes before Destroy because the level item looks the
        // cube up by its handle, which must still resolve.
        destroyed_ = true;
        if (BattleSnakeLevelItem* owner = level.get())
            owner->OnDestroyedCube.Invoke(this);
        world().Destroy(&object());
    }
}

// Shrinks the look towards 0.8 of its size, then brings it back. popping_ keeps pops from
// overlapping: a second one would read the half-shrunk scale as its rest size and leave the cube
// smaller for good.
engine::Routine BattleSnake_Cube::Pop() {
    engine::Object* part = look.get();
    if (!part)
        co_return;
    popping_ = true;
    const glm::vec3 s = part->transform().localScale();
    float clock = 0.0f;
    while (clock < timeAnimScale) {
        co_await engine::NextFrame{};
        clock += engine::Time::deltaTime();
        const bool down = clock < timeAnimScaleDown;
        const glm::vec3 target = down ? 0.8f * s : s;
        // Each half runs its own 0 to 1. With the defaults, 0.025 s in gives t = 0.5 on the way
        // down, and 0.075 s gives 0.5 on the way up. t is applied to the distance still left, not
        // to the whole change, so the motion eases.
        const float t =
            std::clamp(down ? clock / timeAnimScaleDown
                            : (clock - timeAnimScaleDown) / (timeAnimScale - timeAnimScaleDown),
                       0.0f, 1.0f);
        const glm::vec3 now = part->transform().localScale();
        part->transform().setLocalScale(now + (target - now) * t);
    }
    // Frame steps seldom end exactly on the rest size, so it is written back outright and no error
    // builds up over many hits.
    part->transform().setLocalScale(s);
    popping_ = false;
}

void BattleSnake_Cube::ShowScore() {
    if (engine::TextMesh3D* t = TextScore.get())
        t->text = std::to_string(currentScore);
}

// ---- cube groups ---------------------------------------------------------------------

void BattleSnake_CubeContainer::Awake() {
    // Without a game controller nothing is connected, so walking_ stays false and the group never
    // moves.
    if (auto* game = BattleSnakeGameController::Instance()) {
        onStart_ = game->OnStartingGame.Connect(this, &BattleSnake_CubeContainer::StartingGame);
        onOver_ = game->OnGameOver.Connect(this, &BattleSnake_CubeContainer::GameOver);
    }
    initialXPos = defaultPos.x;
    initialZPos = defaultPos.z;
    DrawTargets();
    moveState = engine::Random::Value() < 0.5f ? MoveState::Horizontal : MoveState::Vertical;
}

void BattleSnake_CubeContainer::SetUp(BattleSnakeLevelItem& owner) {
    level = owner.handleAs<BattleSnakeLevelItem>();
}

// Both targets are measured from the home, not from where the group stands, so legs do not add up
// and carry it off the field. With a home x of 2 and the default range 1 to 6, the target x lies
// between 3 and 8.
void BattleSnake_CubeContainer::DrawTargets() {
    targetXPos = defaultPos.x + engine::Random::Range(minRangeMove, maxRangeMove);
    targetZPos = defaultPos.z + engine::Random::Range(minRangeMove, maxRangeMove);
}

// Runs at each OnStartingGame, so a revive also puts the group back at its home and makes it wait
// again. Targets and axis stay as last drawn.
void BattleSnake_CubeContainer::StartingGame() {
    transform().setLocalPosition(defaultPos);
    walking_ = true;
    wait_ = startWait;
}

void BattleSnake_CubeContainer::GameOver() {
    walking_ = false;
}

// The walk is measured in the level's space, where the home and targets are.
void BattleSnake_CubeContainer::Update() {
    if (!walking_)
        return;
    float dt = engine::Time::deltaTime();
    if (wait_ > 0.0f) {
        wait_ -= dt;
        if (wait_ > 0.0f)
            return;
        // The frame that ends the wait walks only for the time left over: with 0.010 s to wait and
        // a 0.016 s frame, dt becomes 0.006 s. wait_ then stays at or below zero, so this block is
        // skipped until the next start.
        dt = -wait_;
    }
    glm::vec3 p = transform().localPosition();
    const bool horizontal = moveState == MoveState::Horizontal;
    // A reference into p, so the code below moves whichever axis is active and leaves the other as
    // it was.
    float& at = horizontal ? p.x : p.z;
    const float target = horizontal ? targetXPos : targetZPos;
    const float step = speedMove * dt;
    // A target within one step is taken exactly, which prevents overshoot and jitter around it. At
    // speed 6 and a 1/60 s frame the step is 0.1, so a gap of 0.08 ends the leg and the other axis
    // takes over.
    if (std::abs(target - at) <= step) {
        at = target;
        (horizontal ? initialXPos : initialZPos) = target;
        moveState = horizontal ? MoveState::Vertical : MoveState::Horizontal;
        DrawTargets();
    } else {
        at += target > at ? step : -step;
    }
    transform().setLocalPosition(p);
}

// ---- guns ----------------------------------------------------------------------------

void BattleSnake_Gun::Start() {
    // Speed and heading are drawn per gun, so several guns on one head spread out instead of
    // sweeping together.
    speedRotate = engine::Random::Range(turnRange.x, turnRange.y);
    const float heading = static_cast<float>(engine::Random::Range(0, 360));
    transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    delayShoot = 0.0f;
}

// Taken from world positions, so it includes the turn of the head as well as the gun's own. The
// length test avoids dividing by zero.
glm::vec3 BattleSnake_Gun::AimDirection() const {
    const engine::Object* from = ShootPoint.get();
    const engine::Object* to = ShootVector.get();
    if (!from || !to)
        return glm::vec3(0.0f);
    const glm::vec3 d = to->transform().position() - from->transform().position();
    const float len = glm::length(d);
    return len < 0.00001f ? glm::vec3(0.0f) : d / len;
}

// Turn and fire by the clock: degrees a second and shots a second, whatever the
// frame rate.
void BattleSnake_Gun::Update() {
    if (!BattleSnakeGameController::IsPlaying())
        return;
    const float dt = engine::Time::deltaTime();
    const glm::quat turn = glm::angleAxis(glm::radians(speedRotate * dt), glm::vec3(0, 1, 0));
    transform().setLocalRotation(transform().localRotation() * turn);
    delayShoot -= dt;
    // delayShoot goes below zero by the time owed, and each shot pays back one interval. From 0, a
    // 0.1 s frame gives -0.1; two shots at 0.067 s bring it to 0.034 and the loop ends.
    for (int n = 0; delayShoot <= 0.0f && n < kMostShotsAFrame; ++n) {
        Shoot();
        delayShoot += delayShootDefault;
    }
    // Drops what is still owed after the most shots allowed. A one-second stall leaves about -0.73
    // after four shots; kept, it would go on firing bursts in the next frames.
    delayShoot = std::max(delayShoot, 0.0f);
}

void BattleSnake_Gun::Shoot() {
    if (!BattleSnakeGameController::IsPlaying())
        return;
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    engine::Object* muzzle = ShootPoint.get();
    auto* game = BattleSnakeGameController::Instance();
    if (!pool || !muzzle || !game || !bulletTemplate)
        return;
    const glm::vec3 at = muzzle->transform().position();
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    engine::Object* o = pool->GenerateObject(bulletTemplate, at, none, &object());
    if (!o)
        return;
    auto* bullet = o->GetComponent<BattleSnake_Bullet>();
    if (!bullet)
        return;
    bullet->speed = bulletSpeed;
    bullet->hitReturn = hitReturn;
    // SetUp writes its own timeDestroy, so bulletLife has to be assigned after it.
    bullet->SetUp(*this, at, none, &object());
    bullet->timeDestroy = bulletLife;
    // The bullet moves from the gun to the game object keeping its world place; as the gun's child
    // it would also be carried round by the gun's transform.
    o->SetParent(&game->object(), true);
    o->SetActive(true);
    bullet->PlaySoundShoot();
    ++shots;
}

// The flash becomes a child of the struck cube and so walks with its group. Its local place and
// scale are reset after the new parent is set, which centres it on the cube.
void BattleSnake_Gun::PlayEffectFire(glm::vec3 position, engine::Object& parent) {
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    auto* game = BattleSnakeGameController::Instance();
    if (!pool || !game || !FireEffect)
        return;
    engine::Object* fx =
        pool->GenerateObject(FireEffect, position, glm::quat(1, 0, 0, 0), &game->object());
    if (!fx)
        return;
    fx->SetParent(&parent, false);
    fx->transform().setLocalPosition(glm::vec3(0.0f));
    fx->transform().setLocalScale(glm::vec3(1.0f));
    fx->SetActive(true);
    StartRoutine(ReturnEffect(fx->handle(), game->object().handle()));
}

void BattleSnake_Gun::DestroyBullet(engine::Object* bullet) {
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance(); pool && bullet)
        pool->DestroyObject(bullet);
}

// ---- bullets -------------------------------------------------------------------------

void BattleSnake_Bullet::SetUp(BattleSnake_Gun& from, glm::vec3 position, glm::quat rotation,
                               engine::Object* parent) {
    if (parent)
        object().SetParent(parent, true);
    gun = from.handleAs<BattleSnake_Gun>();
    timeDestroy = 2.0f;
    returnIn = -1.0f;
    transform().setPosition(position);
    transform().setRotation(rotation);
}

// Outside play the bullet hangs where it is with both timers stopped, and flies on if play
// resumes. A bullet whose gun or aim points are gone has no direction, so it goes back at once.
void BattleSnake_Bullet::FixedUpdate() {
    if (!BattleSnakeGameController::IsPlaying())
        return;
    const float dt = engine::Time::fixedDeltaTime();
    const BattleSnake_Gun* from = gun.get();
    if (!from || !from->ShootPoint.get() || !from->ShootVector.get()) {
        Return();
        return;
    }
    // At speed 30 a 0.02 s step moves the bullet 0.6 units, and the default 2 s life gives it 60
    // units of path.
    transform().setPosition(transform().position() + from->AimDirection() * speed * dt);
    if (returnIn >= 0.0f) {
        returnIn -= dt;
        if (returnIn < 0.0f) {
            Return();
            return;
        }
    }
    timeDestroy -= dt;
    if (timeDestroy <= 0.0f)
        Return();
}

void BattleSnake_Bullet::OnTriggerEnter(engine::Collider& other) {
    // The active test ignores touches reported for a bullet that is already back in the pool.
    if (!BattleSnakeGameController::IsPlaying() || !object().activeInHierarchy())
        return;
    engine::Object& hit = other.object();
    engine::Object* body = &hit;
    // A collider may sit on a child of the tagged object.
    while (body && !body->CompareTag(BattleSnake_Cube::kTag) && !body->CompareTag(kObstacleTag))
        body = body->parent();
    if (!body)
        return;
    if (body->CompareTag(kObstacleTag)) {
        // Walls stop bullets: nothing behind one is struck.
        Return();
        return;
    }
    auto* cube = body->GetComponent<BattleSnake_Cube>();
    if (!cube || cube->destroyed())
        return;
    BattleSnake_Gun* from = gun.get();
    const glm::vec3 at = transform().position();
    cube->HitCube();
    // A cube destroyed by this hit gets no flash, since the flash would go with it.
    if (from && !cube->destroyed())
        from->PlayEffectFire(at, cube->object());
    PlayOnce("Hit");
    // Only the first strike starts the countdown. Until it ends the bullet flies on and can hit
    // more cubes, which do not lengthen it: at speed 30 the default 0.5 s is 15 more units.
    if (returnIn < 0.0f)
        returnIn = hitReturn;
}

void BattleSnake_Bullet::DestroyBullet() {
    if (BattleSnakeGameController::IsPlaying())
        Return();
}

// Goes straight to the pool when the gun no longer exists, so a bullet can outlive its gun.
void BattleSnake_Bullet::Return() {
    returnIn = -1.0f;
    if (BattleSnake_Gun* from = gun.get())
        from->DestroyBullet(&object());
    else if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&object());
}

void BattleSnake_Bullet::PlaySoundShoot() {
    PlayOnce("Shoot");
}
