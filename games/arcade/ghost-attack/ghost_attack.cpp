/*
 * Runs the chase from the first step to the verdict. GhostAttackPlayer moves one character per
 * fixed step, by stick or by its own target search, once GhostAttackSystem has set IsStart. A
 * ghost that touches a person converts it through SetGhostPlayerState, leaves a death copy through
 * the manager and has the manager decide again. The manager counts the ghosts, hands the counts to
 * the free function Decide and passes the verdict to MatchLink. In a bot match a revive comes back
 * through the handlers set in OnEnable.
 */
#include "games/arcade/ghost-attack/ghost_attack.h"

#include "services/revive/string_popup_revival_bot_mode.h"
#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/ui/joystick.h"
#include "engine/ui/selectable.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

using Brimo::MatchLink;

namespace {

// Gives the turn that points +z along `d` on the floor; the AI steps rely on that when they move
// by turning a +z vector. Without a length on the floor normalize would divide by zero, so the
// identity comes back and the character faces +z.
glm::quat LookAlong(glm::vec3 d) {
    d.y = 0.0f;
    if (glm::length(d) <= 1e-5f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(d), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace

// ---- rules ---------------------------------------------------------------------

ghost_attack::Decision ghost_attack::Decide(bool redGhost, bool blueGhost, int ghosts, int bots,
                                            bool twoPlayers) {
    // With two players `bots` leaves blue out. Of three bots, all three and blue as ghosts make
    // red the winner; both humans and two bots as ghosts leave one bot, a draw.
    Decision d;
    if (twoPlayers) {
        if (!redGhost && blueGhost && ghosts == bots)
            d.verdict = Verdict::RedWins;
        else if (redGhost && !blueGhost && ghosts == bots)
            d.verdict = Verdict::BlueWins;
        else if (redGhost && blueGhost) {
            // Set whenever both humans are caught, draw or not: with one bot of three caught the
            // verdict stays None, and the players can end the match by hand.
            d.showSkip = true;
            if (ghosts == bots - 1)
                d.verdict = Verdict::Draw;
        }
        return d;
    }
    // Blue is one of the bots here.
    if (!redGhost && blueGhost && ghosts >= bots)
        d.verdict = Verdict::RedWins;
    else if (redGhost && ghosts == bots - 1)
        d.verdict = Verdict::Revive;
    // With three authored bots plus blue, `bots` is 4 here. Red as a person beside 4 ghosts wins;
    // red as a ghost beside 3 leaves one person, so the revive is offered. Red caught beside 2
    // ghosts leaves two persons and the chase goes on.
    return d;
}

float ghost_attack::LevelSpeed(const std::array<float, 3>& speeds, int botState) {
    return speeds[static_cast<std::size_t>(std::clamp(botState, 0, 2))];
}

glm::vec3 ghost_attack::PersonAim(glm::vec3 own, glm::vec3 ghost, float jitter) {
    return {ghost.x - own.x + jitter, 0.0f, ghost.z - own.z + jitter};
}

// ---- a character ---------------------------------------------------------------

void GhostAttackPlayer::OnEnable() {
    defaultPos = transform().position();
    if (!MatchLink::Connected() || MatchLink::PvsP())
        return;
    // A revive makes red a person again; the others go back to their starts as whatever they are
    // by then.
    if (PlayerTypeChoose == PlayerType::Player1)
        match_.OnRevive([this] { RevivalPlayerRed(); });
    else
        match_.OnRevive([this] { ResetPos(); });
}

void GhostAttackPlayer::OnDisable() {
    match_.Disconnect();
}

void GhostAttackPlayer::Start() {
    // The builder lists all characters for everyone, itself included. Left in, a ghost's random
    // pick would now and then be wasted on itself.
    std::erase_if(OtherPlayer, [this](const engine::Handle<GhostAttackPlayer>& p) {
        return !p.get() || p.get() == this;
    });
    // PlayerState may be set to Ghost beforehand while IsDead is still false and neither model is
    // hidden; the setter brings them in line.
    SetGhostPlayerState(PlayerState);
}

void GhostAttackPlayer::SetGhostPlayerState(GhostPlayerState state) {
    // IsDead is written here alone, so a state change has to come through this method: the target
    // searches and the count read IsDead, while the movement branches on PlayerState.
    PlayerState = state;
    IsDead = state == GhostPlayerState::Ghost;
    ShowModel(IsDead);
    if (engine::Animator* a = (IsDead ? AnimatorGhost : AnimatorPerson).get())
        a->SetBool("IsRun", true);
}

void GhostAttackPlayer::ShowModel(bool ghost) {
    if (engine::Object* p = PersonModel.get())
        p->SetActive(!ghost);
    if (engine::Object* g = GhostModel.get())
        g->SetActive(ghost);
}

void GhostAttackPlayer::FixedUpdate() {
    if (!IsStart)
        return;
    const float t = engine::Time::fixedDeltaTime();
    if (human())
        HumanMovement(t);
    else if (PlayerState == GhostPlayerState::Person)
        AIPersonMovement(t);
    else
        AIGhostMovement(t);
}

void GhostAttackPlayer::HumanMovement(float t) {
    const bool red = PlayerTypeChoose == PlayerType::Player1;
    const engine::ui::Joystick* stick = (red ? RedVariableJoystick : BlueVariableJoystick).get();
    const glm::vec2 hv = stick ? stick->direction() : glm::vec2(0.0f);
    // Red's factor is 1 until a revive raises it to 1.5. A human's `difficulty` keeps its 1, since
    // the manager writes the level speed to BotPlayers alone.
    float speed = red ? inscreaseSpeed : 1.0f;
    if (PlayerState == GhostPlayerState::Ghost)
        speed *= difficulty;
    const glm::vec3 way{hv.x, 0.0f, hv.y};
    Step(way * t * speed, LookAlong(way));
    if (engine::Animator* a = AnimatorPerson.get())
        a->SetBool("IsRun", hv.x != 0.0f || hv.y != 0.0f);
}

void GhostAttackPlayer::AIPersonMovement(float t) {
    // Always the first ghost in the list: a ghost target is dropped and found again.
    EnemyTarget = {};
    for (const engine::Handle<GhostAttackPlayer>& p : OtherPlayer)
        if (const GhostAttackPlayer* other = p.get(); other && other->IsDead) {
            EnemyTarget = p;
            break;
        }
    if (const GhostAttackPlayer* target = EnemyTarget.get()) {
        // A fresh jitter each step makes the aim waver, and the slerp below smooths it: an aim 90
        // degrees off turns the person by 9 degrees in this step, so it runs in curves.
        const float r = engine::Random::Range(-ghost_attack::kJitter, ghost_attack::kJitter);
        const glm::vec3 own = transform().position();
        const glm::quat aim =
            LookAlong(ghost_attack::PersonAim(own, target->transform().position(), r));
        const glm::quat turned = glm::slerp(facing(), aim, ghost_attack::kTurnShare);
        Step(turned * glm::vec3(0.0f, 0.0f, t), turned);
    }
    timePersonToFindNewTarget -= t;
    if (timePersonToFindNewTarget <= 0.0f && engine::Random::Range(0, 100) <= 9) {
        EnemyTarget = {};
        timePersonToFindNewTarget = ghost_attack::kPersonRetarget;
    }
}

void GhostAttackPlayer::AIGhostMovement(float t) {
    if (const GhostAttackPlayer* target = EnemyTarget.get(); target && target->IsDead)
        EnemyTarget = {};
    if (!EnemyTarget.get() && !OtherPlayer.empty()) {
        // One draw per step: if it lands on a ghost, the target stays empty, this ghost stands
        // still and draws again next step. Range has to leave out its upper end, as size() is no
        // valid index.
        const engine::Handle<GhostAttackPlayer>& pick = OtherPlayer[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(OtherPlayer.size())))];
        if (const GhostAttackPlayer* p = pick.get(); p && !p->IsDead)
            EnemyTarget = pick;
    }
    if (const GhostAttackPlayer* target = EnemyTarget.get()) {
        const glm::quat face = LookAlong(target->transform().position() - transform().position());
        // Unlike a person, a ghost turns at once and runs straight at its target; at 0.8 it covers
        // 0.8 units a second against a person's 1.
        Step(face * glm::vec3(0.0f, 0.0f, t * difficulty), face);
    }
    timeToFindNewTarget -= t;
    // Once ten seconds have passed, each step drops the target with a chance of ten in a hundred
    // (0 to 9). The wait starts over only when a draw hits.
    if (timeToFindNewTarget <= 0.0f && engine::Random::Range(0, 100) <= 9) {
        EnemyTarget = {};
        timeToFindNewTarget = ghost_attack::kGhostRetarget;
    }
}

glm::quat GhostAttackPlayer::facing() const {
    const engine::Object* f = Facing.get();
    return f ? f->transform().localRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void GhostAttackPlayer::Step(glm::vec3 delta, glm::quat face) {
    if (engine::Object* f = Facing.get())
        f->transform().setLocalRotation(face);
    glm::vec3 next = transform().position() + delta;
    // The walls hold them too; this keeps a push from squeezing one through.
    next.x = std::clamp(next.x, -bounds.x, bounds.x);
    // `bounds.y` holds the z extent. The limits lie around the world origin, so the arena has to
    // stand there: with a bound of 3.06 a z of 3.2 becomes 3.06.
    next.z = std::clamp(next.z, -bounds.y, bounds.y);
    if (engine::Rigidbody* body = rb.get()) {
        body->setVelocity(glm::vec3(0.0f));
        body->MovePosition(next);
    } else {
        transform().setPosition(next);
    }
}

void GhostAttackPlayer::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsDead || PlayerState != GhostPlayerState::Ghost)
        return;
    const engine::Object* other = collision.gameObject();
    if (!other || other->tag() != ghost_attack::kCharacterTag)
        return;
    // Sound and lunge also come with a bump into a fellow ghost; the test for a person follows
    // below.
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(ghost_attack::kAttackSound);
    if (engine::Animator* a = AnimatorGhost.get())
        a->SetTrigger("Attack");
    GhostAttackPlayer* victim = other->GetComponent<GhostAttackPlayer>();
    if (!victim || victim->PlayerState != GhostPlayerState::Person)
        return;
    // The state changes first, because CheckAlive counts IsDead and would otherwise still see a
    // person.
    victim->SetGhostPlayerState(GhostPlayerState::Ghost);
    if (Brimo::GhostAttackGameManager* m = GhostAttackGameManager.get())
        m->DeathAnimation(*victim);
    victim->CheckAlive();
}

void GhostAttackPlayer::CheckAlive() {
    if (Brimo::GhostAttackGameManager* m = GhostAttackGameManager.get())
        m->Decide();
}

void GhostAttackPlayer::RevivalPlayerRed() {
    // Red has to be a person again before CheckAlive. With 3 of 4 bots as ghosts the verdict is
    // then None and the chase goes on; if the last one was caught meanwhile, 4 of 4 makes red the
    // winner at once.
    inscreaseSpeed = ghost_attack::kRevivalSpeed;
    SetGhostPlayerState(GhostPlayerState::Person);
    ResetPos();
    CheckAlive();
}

void GhostAttackPlayer::ResetPos() {
    if (engine::Rigidbody* body = rb.get()) {
        body->setPosition(defaultPos);
        body->setVelocity(glm::vec3(0.0f));
    } else {
        transform().setPosition(defaultPos);
    }
}

// ---- the match -------------------------------------------------------------------

namespace Brimo {

void GhostAttackSystem::StartGame() {
    ::Brimo::GhostAttackGameManager* m = GhostAttackGameManager.get();
    if (!m)
        return;
    for (const engine::Handle<GhostAttackPlayer>& h : {m->Player1, m->Player2})
        if (GhostAttackPlayer* p = h.get())
            p->IsStart = true;
    for (const engine::Handle<GhostAttackPlayer>& h : m->BotPlayers)
        if (GhostAttackPlayer* p = h.get())
            p->IsStart = true;
}

void GhostAttackGameManager::Awake() {
    Singleton::Awake();
    if (engine::Object* skip = SkipToEndButton.get())
        skip->SetActive(false);
    const auto self = handleAs<GhostAttackGameManager>();
    for (const engine::Handle<GhostAttackPlayer>& h : {Player1, Player2})
        if (GhostAttackPlayer* p = h.get())
            p->GhostAttackGameManager = self;
    for (const engine::Handle<GhostAttackPlayer>& h : BotPlayers)
        if (GhostAttackPlayer* p = h.get())
            p->GhostAttackGameManager = self;
}

void GhostAttackGameManager::Start() {
    // Nothing is scored: the bar shows no score.
    if (auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
    if (Brimo::GhostAttackSystem* system = GhostAttackSystem.get())
        system->GhostAttackGameManager = handleAs<GhostAttackGameManager>();
    if (!MatchLink::PvsP()) {
        if (GhostAttackPlayer* blue = Player2.get()) {
            if (engine::ui::Joystick* stick = blue->BlueVariableJoystick.get())
                stick->object().SetActive(false);
            blue->PlayerTypeChoose = GhostAttackPlayer::PlayerType::Bot;
            // Has to come before the speed loop, or blue would hunt at factor 1 whatever the
            // level; Decide also counts him through this list.
            BotPlayers.push_back(Player2);
        }
        const float speed =
            ghost_attack::LevelSpeed(levelSpeeds, static_cast<int>(MatchLink::Level()));
        for (const engine::Handle<GhostAttackPlayer>& h : BotPlayers)
            if (GhostAttackPlayer* p = h.get())
                p->difficulty = speed;
    }
    if (engine::Object* skip = SkipToEndButton.get())
        if (auto* button = skip->GetComponent<engine::ui::Button>()) {
            button->onClick.Clear();
            button->onClick.Add(this, [this] { SkipToEnd(); });
        }
    match_.StartCountdown();
    Invoke("StartGame", ghost_attack::kStartDelay, [this] {
        if (Brimo::GhostAttackSystem* system = GhostAttackSystem.get())
            system->StartGame();
    });
}

void GhostAttackGameManager::Decide() {
    const GhostAttackPlayer* red = Player1.get();
    const GhostAttackPlayer* blue = Player2.get();
    if (!red || !blue)
        return;
    int ghosts = 0;
    for (const engine::Handle<GhostAttackPlayer>& h : BotPlayers)
        if (const GhostAttackPlayer* p = h.get(); p && p->IsDead)
            ++ghosts;
    const bool twoPlayers = MatchLink::PvsP();
    const ghost_attack::Decision d = ghost_attack::Decide(
        red->IsDead, blue->IsDead, ghosts, static_cast<int>(BotPlayers.size()), twoPlayers);
    if (d.showSkip)
        if (engine::Object* skip = SkipToEndButton.get())
            skip->SetActive(true);
    switch (d.verdict) {
    case ghost_attack::Verdict::None:
        return;
    case ghost_attack::Verdict::RedWins:
        match_.End(GamePlayer::P1);
        return;
    case ghost_attack::Verdict::BlueWins:
        match_.End(GamePlayer::P2);
        return;
    case ghost_attack::Verdict::Draw:
        match_.End(GamePlayer::Peace);
        return;
    case ghost_attack::Verdict::Revive:
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFasterMovement);
        return;
    }
}

void GhostAttackGameManager::DeathAnimation(const GhostAttackPlayer& victim) {
    // The victim itself plays on as a ghost, so its fall is shown by a copy under the manager's
    // object.
    if (!makeDeathCopy)
        return;
    engine::Object* copy = makeDeathCopy(object(), victim);
    if (!copy)
        return;
    copy->transform().setPosition(victim.transform().position());
    copy->transform().setRotation(victim.facing());
    copy->transform().setLocalScale(victim.transform().localScale() * 0.5f);
    copy->SetActive(true);
    if (auto* a = copy->GetComponent<engine::Animator>())
        a->SetBool("IsDead", true);
    // The delay equals the two seconds of the "Dead" clip, so the copy goes once it has sunk.
    world().Destroy(copy, ghost_attack::kDeathSeconds);
}

} // namespace Brimo
