/*
 * Runs a two-bird arena in stages, with a second player or a bot on the other bird. Taps are
 * latched as they come and used in the fixed step, which moves the birds, lets the bot act and
 * then tests contacts. The first death ends the stage and scores for the other side. The frame
 * update then plays the fall, checks for a win and counts down to the next stage, and it also
 * slides the spikes and draws. Nearly all of this stands still while holding() is true, and
 * isPlaying_ marks the part of a stage in which birds can fly and die.
 */
#include "games/reflex/bird-arena/bird_arena.h"

#include "games/common/level_paces.h"
#include "games/common/touch_points.h"

#include "shell/sound_manager.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "foundation/quov/quov_sound_management.h"

#include <algorithm>
#include <cmath>

using engine::Bounds;

// ---- the record ----------------------------------------------------------------

namespace {

// Reads one bird's row over its defaults; a missing row leaves d as it was.
void ReadData(const engine::RecordReader& r, std::string_view key, HBPlayerData& d) {
    const std::optional<engine::RecordReader> row = r.Child(key);
    if (!row)
        return;
    row->Float("vx", d.vx, Bounds::Between(0.1, 10.0));
    row->Float("vy", d.vy, Bounds::Between(0.1, 20.0));
    row->Float("gravityScale", d.gravityScale, Bounds::Between(0.1, 60.0));
    for (auto [name, dir] :
         {std::pair<std::string_view, int*>{"dirX", &d.dirX}, {"dirY", &d.dirY}}) {
        // Read into a copy so that a refused value never reaches the config. The range -1 to 1
        // lets 0 through, and a direction of 0 would cancel the movement it multiplies.
        int v = *dir;
        if (row->Int(name, v, -1, 1)) {
            if (v == 0)
                row->Refuse(name, "must be 1 or -1");
            else
                *dir = v;
        }
    }
}

} // namespace

HBPlayerConfig HBPlayerConfig::FromRecord(const engine::RecordReader& r) {
    HBPlayerConfig c;
    if (!r.valid())
        return c;
    ReadData(r, "redBird", c.redBird);
    ReadData(r, "blueBird", c.blueBird);
    ReadData(r, "botBird", c.botBird);
    games::ReadLevelPaces(r, "tapRates", c.tapRates);
    r.Int("winScore", c.winScore, 1, 99);
    r.Float("restartGameTime", c.restartGameTime, Bounds::Between(0.0, 10.0));
    r.Float("birdRadius", c.birdRadius, Bounds::Between(0.1, 0.8));
    r.Float("birdStartY", c.birdStartY, Bounds::Between(0.0, 3.5));
    r.FloatFields(Bounds::Between(0.05, 1.0), "trapHeight", c.trapHeight, "wallWidth", c.wallWidth,
                  "spikeDepth", c.spikeDepth, "spikeHeight", c.spikeHeight);
    r.Float("spikeSpan", c.spikeSpan, Bounds::Between(2.0, 9.0));
    r.ColourFields("red", c.red, "blue", c.blue, "spike", c.spike, "sky", c.sky, "background",
                   c.background);
    r.NameFields("singClip", c.singClip, "wallClip", c.wallClip, "deadClip", c.deadClip);
    return c;
}

HBPlayerConfig HBPlayerConfig::Load() {
    return FromRecord(engine::RecordReader::Load("BirdArena"));
}

namespace Brimo {

// ---- types -----------------------------------------------------------------------

namespace {

// The spike places that may be picked. 5, 6 and 7 are left out, so the wall always stays open
// there; kSpikes has to be above 11 for these indices to fit.
constexpr std::array<int, 9> kAllowed{0, 1, 2, 3, 4, 8, 9, 10, 11};

void PlaySound(std::string_view name) {
    if (QuovSoundManagement* s = QuovSoundManagement::instance())
        s->Play(name);
}

void Show(engine::Handle<engine::Object> h, bool on) {
    if (engine::Object* o = h.get())
        o->SetActive(on);
}

} // namespace

// Marks `quantity` different places, limited to the nine allowed: 20 gives nine and a negative
// number none. If the first draw is j = 5, place 8 is swapped to the front and marked, and the
// next draw starts at position 1, so 8 can't come up again.
std::array<bool, HBManager::kSpikes> HBManager::ChosenSpike(engine::Rng& rng, int quantity) {
    std::array<bool, kSpikes> chosen{};
    std::array<int, kAllowed.size()> places = kAllowed;
    const int n = std::clamp(quantity, 0, static_cast<int>(places.size()));
    // A partial shuffle of the allowed places only: nothing is drawn twice.
    for (int i = 0; i < n; ++i) {
        const int j = rng.Range(i, static_cast<int>(places.size()));
        std::swap(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(j)]);
        chosen[static_cast<std::size_t>(places[static_cast<std::size_t>(i)])] = true;
    }
    return chosen;
}

// tapRate is the share of quick answers: at 0.7 about seven in ten delays are under 0.05 seconds
// and the others lie between 0.1 and 0.15.
float HBManager::ReactionDelay(engine::Rng& rng, float tapRate) {
    return rng.Value() <= tapRate ? rng.Range(0.0f, 0.05f) : rng.Range(0.1f, 0.15f);
}

// ---- set-up -------------------------------------------------------------------------

void HBManager::Start() {
    // The game's own generator, drawn from the run's seed so a run repeats.
    rng_.Seed(engine::Random::Engine().Next());
    // Comes after the seeding, so whatever the base class sets off here finds rng_ ready.
    BrellController::Start();
}

void HBManager::SetUpData() {
    redPlayerScore = 0;
    bluePlayerScore = 0;
    isIncreasePoint = true;
    UseRevival = true;
    winScore = playerConfig.winScore;
    // There is one gap fewer than there are spikes, so a span of 6 puts the first at -3 and the
    // last at +3.
    const float step = playerConfig.spikeSpan / static_cast<float>(kSpikes - 1);
    for (int i = 0; i < kSpikes; ++i) {
        Spike& s = spikes[static_cast<std::size_t>(i)];
        s.y = -playerConfig.spikeSpan * 0.5f + step * static_cast<float>(i);
        s.chosen = false;
        s.shown = 0.0f;
    }
    // Index 0 is red, starting in the lower half, and index 1 the opponent in the upper half. Data
    // and initPos have to be set before ResetBird, which copies from them.
    birds[0].tag = PlayerTagEnum::Red;
    birds[0].data = playerConfig.redBird;
    birds[0].initPos = {0.0f, -playerConfig.birdStartY};
    birds[1].tag = PlayerTagEnum::Blue;
    birds[1].data = playerConfig.blueBird;
    birds[1].initPos = {0.0f, playerConfig.birdStartY};
    for (HBPlayer& b : birds)
        ResetBird(b);
    ShowBirds();
    ShowSpikes();
    Show(countdownPanel, false);
}

void HBManager::SetPvPEnviroment() {
    isPlaying_ = false;
    botOn_ = false;
    botReactions_.clear();
    safetyLeft_.reset();
}

void HBManager::SetComEnviroment() {
    isPlaying_ = false;
    botOn_ = true;
    // Only the tag and data change here; the bot's own dirX takes effect when OnStartGame resets
    // the birds.
    birds[1].tag = PlayerTagEnum::Bot;
    birds[1].data = playerConfig.botBird;
    // A difficulty outside 0 to 2 uses the nearest entry, so 5 reads the last one.
    tapRate_ = playerConfig.tapRates[static_cast<std::size_t>(std::clamp(difficulty, 0, 2))];
}

void HBManager::SetWinScoreAndStart() {
    winScore = MatchLink::UseReduceWinPoint() ? 2 : playerConfig.winScore;
    isIncreasePoint = true;
    OnStartGame();
}

// Begins every stage, the first as well as those after a countdown. Timers and bot reactions left
// from the previous stage are dropped, while the scores carry on. Setting deadCurrent_ to None is
// what allows the next death to count.
void HBManager::OnStartGame() {
    if (match.Ended())
        return;
    for (Spike& s : spikes) {
        s.chosen = false;
        s.shown = 0.0f;
    }
    deadCurrent_ = PlayerTagEnum::None;
    spikeChangeLeft_.reset();
    botReactions_.clear();
    safetyLeft_.reset();
    after_ = After::None;
    for (HBPlayer& b : birds)
        ResetBird(b);
    ++stage_;
    isPlaying_ = true;
    Show(countdownPanel, false);
}

// With T at 0 and y0 at the start height, the bird sets off as if it had just flapped.
void HBManager::ResetBird(HBPlayer& b) {
    b.dirX = b.data.dirX;
    b.T = 0.0f;
    b.pos = b.initPos;
    b.y0 = b.initPos.y;
    b.state = State::Fly;
    b.singLeft = 0.0f;
    b.tapLatched = false;
    b.fallVelocity = {0.0f, 0.0f};
    b.fallSpin = 0.0f;
}

// ---- update ---------------------------------------------------------------------------

bool HBManager::holding() const {
    return match.Ended() || match.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < games::kMinTapTimeScale;
}

// Taps arrive between fixed steps, so they are only noted here, and several before one step make a
// single flap. The other area counts only with a second player.
void HBManager::OnTapArea(bool red) {
    if (holding() || !isPlaying_ || (!red && !isPvP))
        return;
    bird(red).tapLatched = true;
}

void HBManager::Flap(bool red) {
    HBPlayer& b = bird(red);
    if (!isPlaying_ || b.state == State::Dead)
        return;
    PlaySound(kSingSound);
    b.state = State::Sing;
    b.singLeft = kSingSeconds;
    // The height is computed from the time since the last flap, so a flap restarts the clock and
    // takes the present height as its base.
    b.T = 0.0f;
    b.y0 = b.pos.y;
    // Only a bot answers red's flaps; a second player's bird flies by his taps alone.
    if (red && botOn_ && !isPvP) {
        const HBPlayer& bot = birds[1];
        // Each flap of red queues one delayed answer, unless the bot is already below -edgeY() /
        // 2.
        if (bot.pos.y >= -edgeY() * 0.5f)
            botReactions_.push_back(ReactionDelay(rng_, tapRate_));
    }
}

// Contacts come last so that they see the positions of this step. Red is tested first and a death
// clears isPlaying_, so if both birds would die in the same step only red's death counts.
void HBManager::FixedUpdate() {
    if (holding() || !isPlaying_)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    for (HBPlayer& b : birds)
        if (b.tapLatched) {
            b.tapLatched = false;
            Flap(b.tag == PlayerTagEnum::Red);
        }
    for (HBPlayer& b : birds)
        Move(b, dt);
    StepBot(dt);
    for (HBPlayer& b : birds)
        if (isPlaying_)
            Contacts(b);
}

void HBManager::Move(HBPlayer& b, float dt) {
    if (b.state == State::Dead)
        return;
    // Uses the time before this step, so the first step after a flap still gives y0. With vy = 5,
    // gravityScale = 20 and dirY = 1 the bird peaks 0.625 above y0 at t = 0.25 and is back at y0
    // at t = 0.5; dirY = -1 mirrors the arc.
    const float t = b.T;
    b.T += dt;
    b.pos.x += b.data.vx * static_cast<float>(b.dirX) * dt;
    b.pos.y = b.y0 + (b.data.vy * t - 0.5f * b.data.gravityScale * t * t) *
                         static_cast<float>(b.data.dirY);
}

void HBManager::Contacts(HBPlayer& b) {
    if (b.state == State::Dead || deadCurrent_ != PlayerTagEnum::None)
        return;
    const HBPlayerConfig& c = playerConfig;
    const float r = c.birdRadius;
    const float wall = arenaHalf.x - c.wallWidth;
    // The ceiling and floor traps.
    if (b.pos.y + r >= arenaHalf.y - c.trapHeight || b.pos.y - r <= -arenaHalf.y + c.trapHeight) {
        OnStageEnd(b.tag, {b.pos.x, b.pos.y > 0.0f ? arenaHalf.y : -arenaHalf.y});
        return;
    }
    // A spike stands out of the wall by its share of the depth.
    const float side = b.pos.x >= 0.0f ? 1.0f : -1.0f;
    // Tested before the wall, so a bird reaching the wall at a spike dies instead of turning. The
    // test uses the distance from the centre line, so the same spikes count on both sides, and one
    // less than half out is harmless.
    for (const Spike& s : spikes) {
        if (s.shown < 0.5f)
            continue;
        // With the wall at 4, a depth of 0.5 and shown at 0.6 the face is at 3.7. In height a bird
        // is hit within half the spike plus half its radius: 0.35 for a height of 0.4 and a radius
        // of 0.3.
        const float face = wall - c.spikeDepth * s.shown;
        if (std::abs(b.pos.x) + r >= face &&
            std::abs(b.pos.y - s.y) < c.spikeHeight * 0.5f + r * 0.5f) {
            OnStageEnd(b.tag, {side * wall, s.y});
            return;
        }
    }
    if (std::abs(b.pos.x) + r < wall)
        return;
    // Sets the bird flush with the wall. Red may still touch it on the step after turning, and the
    // direction test below keeps it from turning straight back.
    b.pos.x = side * (wall - r);
    // Only red's wall contact turns the birds and changes the spikes.
    if (b.tag == PlayerTagEnum::Red && static_cast<float>(b.dirX) * side > 0.0f)
        OnTouchWall();
}

void HBManager::OnTouchWall() {
    PlaySound(kWallSound);
    for (HBPlayer& b : birds)
        b.dirX = -b.dirX;
    // The spikes change a little later, not at the touch; a new touch restarts the wait.
    if (isPlaying_)
        spikeChangeLeft_ = kSpikeChangeDelay;
}

void HBManager::ChangeStateSpike() {
    // The upper end is exclusive, so two or three spikes are picked. Only the chosen flags change
    // here, and Update slides the spikes in or out.
    const int quantity = rng_.Range(2, 4);
    const std::array<bool, kSpikes> chosen = ChosenSpike(rng_, quantity);
    for (int i = 0; i < kSpikes; ++i)
        spikes[static_cast<std::size_t>(i)].chosen = chosen[static_cast<std::size_t>(i)];
}

void HBManager::OnStageEnd(PlayerTagEnum dead, glm::vec2 point) {
    if (deadCurrent_ != PlayerTagEnum::None)
        return; // one death a stage
    if (dead == PlayerTagEnum::None) {
        engine::Log::Error("PlayerTagEnumDead is None");
    } else {
        PlaySound(kDeadSound);
        const bool redDied = dead == PlayerTagEnum::Red;
        // The point goes to the survivor: red's death passes false, the other bird's passes true.
        UpdateScore(!redDied, 1);
        HBPlayer& b = bird(redDied);
        b.state = State::Dead;
        const glm::vec2 away = b.pos - point;
        const float len = std::sqrt(away.x * away.x + away.y * away.y);
        // The dead bird is pushed from the contact point at speed 2, so a contact straight below
        // gives (0, 2). If the two points coincide there is no direction, and the check avoids
        // dividing by zero.
        b.fallVelocity = len > 0.00001f ? away / len * 2.0f : glm::vec2(0.0f);
        b.fallSpin = 0.0f;
    }
    isPlaying_ = false;
    // None can't be stored, as it would mean that nobody has died and let a second death through;
    // Red stands in for it.
    deadCurrent_ = dead == PlayerTagEnum::None ? PlayerTagEnum::Red : dead;
    spikeChangeLeft_.reset(); // a change due just before the death is dropped
    botReactions_.clear();
    safetyLeft_.reset();
    after_ = After::Fall;
    afterLeft_ = playerConfig.restartGameTime;
}

// The bot flaps for two reasons: a queued answer to red that has come due, or a safety timer
// started when it drifts past edgeY() / 2.
void HBManager::StepBot(float dt) {
    if (!botOn_ || isPvP)
        return;
    for (float& left : botReactions_)
        left -= dt;
    // Due answers are counted and removed before the flaps, so the list isn't changed while it is
    // being walked. Each flap also cancels the safety timer, which would otherwise add another
    // soon after.
    const auto due = std::count_if(botReactions_.begin(), botReactions_.end(),
                                   [](float left) { return left <= 0.0f; });
    std::erase_if(botReactions_, [](float left) { return left <= 0.0f; });
    for (long i = 0; i < due; ++i) {
        Flap(false);
        safetyLeft_.reset();
    }
    if (safetyLeft_) {
        *safetyLeft_ -= dt;
        if (*safetyLeft_ <= 0.0f) {
            safetyLeft_.reset();
            Flap(false);
        }
    } else if (birds[1].pos.y > edgeY() * 0.5f && birds[1].state != State::Dead) {
        safetyLeft_ = kSafetyDelay; // away from its own floor
    }
}

void HBManager::Update() {
    if (holding())
        return;
    const float dt = engine::Time::deltaTime();
    for (HBPlayer& b : birds) {
        if (b.state == State::Sing && (b.singLeft -= dt) <= 0.0f)
            b.state = State::Fly;
        if (b.state == State::Dead) {
            // Each dead bird falls towards its own side, red down and the other up.
            b.fallVelocity.y -= 9.0f * dt * (b.tag == PlayerTagEnum::Red ? 1.0f : -1.0f);
            b.pos += b.fallVelocity * dt;
            b.fallSpin += 360.0f * dt;
        }
    }
    for (Spike& s : spikes) {
        const float to = s.chosen ? 1.0f : 0.0f;
        const float step = dt / kSpikeMoveSeconds;
        // Moves shown towards its target at a steady rate and stops exactly on it: from 0.95 a
        // step of 0.1 gives 1, not 1.05.
        s.shown = s.shown < to ? std::min(to, s.shown + step) : std::max(to, s.shown - step);
    }
    if (spikeChangeLeft_ && (*spikeChangeLeft_ -= dt) <= 0.0f) {
        spikeChangeLeft_.reset();
        if (isPlaying_)
            ChangeStateSpike();
    }
    switch (after_) {
    case After::None:
        break;
    case After::Fall:
        if ((afterLeft_ -= dt) > 0.0f)
            break;
        // The win is decided only after the fall has played; a finished match gets no countdown.
        CheckWinLose();
        if (match.Ended() || MatchLink::State() == GameState::END) {
            after_ = After::None;
            break;
        }
        after_ = After::Count;
        // The text shows one less than this counter. 3 appears at once, the next two steps show 2
        // and 1, and the third brings the counter to 1 and starts the stage.
        countShown_ = 4;
        afterLeft_ = kCountStep;
        Show(countdownPanel, true);
        SetCountText("3");
        if (auto* s = SoundManager::Instance())
            s->Play(SFX::Countdown);
        break;
    case After::Count:
        if ((afterLeft_ -= dt) > 0.0f || holding())
            break;
        afterLeft_ = kCountStep;
        if (--countShown_ > 1) {
            SetCountText(std::to_string(countShown_ - 1));
            if (auto* s = SoundManager::Instance())
                s->Play(SFX::Countdown);
        } else {
            if (auto* s = SoundManager::Instance())
                s->Play(SFX::EndCountdown);
            OnStartGame();
        }
        break;
    }
    // Drawn last, so the objects show this frame's positions, also for a stage that has just been
    // reset.
    ShowBirds();
    ShowSpikes();
}

// A watched revive: the match goes on with red's points and blue's at nothing.
void HBManager::RevivalPlayerRed() {
    // holding() is true in the END state, so the match can't go on without this.
    MatchLink::SetState(GameState::PLAY);
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::NoScore, false, 1);
}

// ---- draw ---------------------------------------------------------------------------

void HBManager::ShowBirds() {
    for (const HBPlayer& b : birds) {
        engine::Object* o = b.object.get();
        if (!o)
            continue;
        o->transform().setLocalPosition({b.pos.x, b.pos.y, 0.0f});
        const float flip = b.data.dirY < 0 ? -1.0f : 1.0f;
        // A negative scale mirrors the picture, so the bird faces the way it flies and one with a
        // negative dirY is upside down.
        o->transform().setLocalScale({static_cast<float>(b.dirX), flip, 1.0f});
        o->transform().setLocalEulerAngles(
            {0.0f, 0.0f, b.state == State::Dead ? b.fallSpin : 0.0f});
        Show(b.looks[0], b.state == State::Fly);
        Show(b.looks[1], b.state == State::Sing);
        Show(b.looks[2], b.state == State::Dead);
    }
}

void HBManager::ShowSpikes() {
    const float wall = arenaHalf.x - playerConfig.wallWidth;
    for (const Spike& s : spikes)
        for (std::size_t w = 0; w < 2; ++w)
            if (engine::Object* o = s.objects[w].get()) {
                const float side = w == 0 ? -1.0f : 1.0f;
                // A hidden spike sits 1.1 depths behind its resting place at the wall. With the
                // wall at 4 and a depth of 0.5, x is 4.55 when hidden, 4.275 halfway and 4 when
                // fully out.
                const float x = side * (wall + playerConfig.spikeDepth * (1.0f - s.shown) * 1.1f);
                o->transform().setLocalPosition({x, s.y, 0.0f});
            }
}

void HBManager::SetCountText(const std::string& text) {
    for (const auto& h : countdownTexts)
        if (engine::ui::Text* t = h.get())
            t->text = text;
}

} // namespace Brimo
