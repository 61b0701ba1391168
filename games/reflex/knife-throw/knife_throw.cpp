/*
 * Plays knife throwing at a turning board: two sides throw seven knives a round, and each knife
 * that sticks scores a point. Update drives it all in a fixed order, from locks through board,
 * knives, idle players and rounds to the bot, and does nothing while the match is held. Taps and
 * the bot both throw through OnDetectKnife; StepKnives flies the knife and finds where it meets
 * the rim, Resolve sticks or bounces it, and OnCheckThrowCount books the result. StepRounds swaps
 * the board once both sides have thrown and no knife is still undecided. Angles on the board are
 * in degrees in the board's own frame, so they stay true while it turns.
 */
#include "games/reflex/knife-throw/knife_throw.h"

#include "games/common/build_helpers.h"
#include "games/common/level_paces.h"
#include "games/common/particle_burst.h"
#include "games/common/tints.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>

using engine::Bounds;

// ---- the record ----------------------------------------------------------------

KnifeThrowConfig KnifeThrowConfig::FromRecord(const engine::RecordReader& r) {
    KnifeThrowConfig c;
    if (!r.valid())
        return c;
    std::vector<engine::RecordReader> rows;
    // Without a list the default boards stay.
    if (r.Children("boards", rows)) {
        std::vector<KnifeBoardLook> boards;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const engine::RecordReader& b = rows[i];
            if (!b.valid()) {
                // One bad row costs only itself; the index passed is its place in the authored
                // list.
                r.LeaveOut("boards", i, "is not a board");
                continue;
            }
            KnifeBoardLook look;
            // The largest radius, 2.4, is below the smallest spawnDistance, 2.6, read further
            // down, so a knife starts outside a centred board whatever the record says. Widening
            // one range means looking at the other.
            b.Float("radius", look.radius, Bounds::Between(0.5, 2.4));
            b.Float("degreesPerSecond", look.degreesPerSecond, Bounds::Between(-720.0, 720.0));
            b.Float("reverseSeconds", look.reverseSeconds, Bounds::Between(0.0, 60.0));
            b.Floats("obstacles", look.obstacles, Bounds::Between(-360.0, 360.0), {0, 8, false});
            b.Colour("wood", look.wood);
            boards.push_back(std::move(look));
        }
        // The list is replaced only by one that holds something, because CreateBoards picks an
        // index from it.
        if (boards.empty())
            r.Refuse("boards", "holds no usable board");
        else
            c.boards = std::move(boards);
    }
    r.FloatFields(Bounds::AboveZero(), "knifeSpeed", c.knifeSpeed, "knifeLength", c.knifeLength,
                  "idleSeconds", c.idleSeconds);
    r.FloatFields(Bounds::Between(1.0, 60.0), "knifeGapDegrees", c.knifeGapDegrees,
                  "obstacleDegrees", c.obstacleDegrees);
    r.Float("spawnDistance", c.spawnDistance, Bounds::Between(2.6, 4.6));
    games::ReadLevelPaces(r, "botSeconds", c.botSeconds);
    r.ColourFields("red", c.red, "blue", c.blue, "steel", c.steel, "obstacle", c.obstacle,
                   "background", c.background);
    r.NameFields("throwClip", c.throwClip, "tableClip", c.tableClip, "knifeClip", c.knifeClip);
    return c;
}

KnifeThrowConfig KnifeThrowConfig::Load() {
    return FromRecord(engine::RecordReader::Load("KnifeThrow"));
}

void DrawKnife(engine::World& world, engine::Object& knife, const KnifeThrowConfig& c,
               glm::vec4 handle) {
    // The knife's origin is its tip, and it points along +y. The blade runs from 0 to -0.5 of the
    // length and the handle from there to -0.94, so placing the object on the rim puts the tip on
    // the wood.
    const float l = c.knifeLength;
    games::Sprite(world, knife, "Blade", {0.0f, -l * 0.25f}, {0.16f, l * 0.5f},
                  engine::Sprite2D::Polygon(
                      {{0.5f, 1.0f}, {1.0f, 0.7f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.7f}}),
                  c.steel, 5);
    games::Sprite(world, knife, "Handle", {0.0f, -l * 0.72f}, {0.2f, l * 0.44f},
                  engine::Sprite2D::RoundedRect(0.06f), handle, 5);
}

namespace Brimo {

// ---- types -----------------------------------------------------------------------

namespace {

constexpr float kOffField = 7.0f; // a knife this far from the middle has missed
constexpr float kEffectSeconds = 1.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLeaveWait = 0.5f;
constexpr float kEnterWait = 0.25f;
constexpr float kBounceSeconds = 0.25f;
constexpr glm::vec2 kStartPosition{-5.0f, 0.0f};
constexpr glm::vec2 kEndPosition{5.0f, 0.0f};
// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 57.29578f;

void Play(const char* sound) {
    // Without an audio instance the game goes on silently.
    if (auto* audio = AudioInGame::Instance())
        audio->Play(sound);
}

// The shake: up to 1.2 over 0.075 s, held 0.075 s, back to 1 over 0.1 s.
float ShakeScale(float t) {
    if (t < 0.075f)
        return 1.0f + 0.2f * t / 0.075f;
    if (t < 0.15f)
        return 1.2f;
    if (t < 0.25f)
        return 1.2f - 0.2f * (t - 0.15f) / 0.1f;
    return 1.0f;
}

} // namespace

float KTBoardController::AngleBetween(float a, float b) {
    // The shortest signed turn from b to a, from -180 to 180. The remainder keeps the sign of a -
    // b, so both ends need a correction: 350 against 10 gives 340, then -20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d < -180.0f)
        d += 360.0f;
    return d;
}

// A stuck knife stands out of the rim, so it is met before the wood; an obstacle
// sits on the rim.
KTBoardController::Meet KTBoardController::MeetAt(float at, const std::vector<float>& stuck,
                                                  const std::vector<float>& boxes, float knifeGap,
                                                  float boxHalf) {
    // The comparison is strict and goes round the circle. With a gap of 10 and a knife stuck at
    // 355, a hit at 4 is 9 degrees away and strikes it, while a hit at 5 is exactly 10 away and
    // does not.
    for (float s : stuck)
        if (std::abs(AngleBetween(at, s)) < knifeGap)
            return Meet::Knife;
    for (float b : boxes)
        if (std::abs(AngleBetween(at, b)) < boxHalf)
            return Meet::Box;
    return Meet::Table;
}

// ---- set-up -------------------------------------------------------------------------

void KTBoardController::Start() {
    pvp_ = MatchLink::PvsP();
    const int target = MatchLink::UseReduceWinPoint() ? 10 : 20;
    for (std::size_t i = 0; i < players.size(); ++i) {
        KTPlayerController& p = players[i];
        p.IsRedPlayer = i == 0;
        p.maxScore = target;
        p.PlayerScore = 0;
        p.CountThrow = 0;
        p.marks.fill(Mark::Default);
        // Against the bot, blue counts as touched all the time, which shuts out taps on that half.
        // The bot does not go through OnTap, so this does not hinder it.
        p._isTouched = !p.IsRedPlayer && !pvp_;
        SetPlayerActive(p.IsRedPlayer, false);
        for (int k = 0; k < kKnives; ++k)
            SetMark(p.IsRedPlayer, k, Mark::Default);
    }
    const BotState level = MatchLink::Level();
    // Index into botSeconds; any level other than Hard or Normal takes the first entry.
    const std::size_t l = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
    difficulty_ = config.botSeconds[l];
    for (GamePlayer g : {GamePlayer::P1, GamePlayer::P2})
        MatchLink::ReportScore(g, 0, MatchLink::NotiType::NoScore, false, 1);
    // A revive is offered only in a bot match, so only there is a callback needed.
    if (!pvp_)
        match_.OnRevive([this] { RevivalPlayerRed(); });
    match_.OnCountdownEnd([this] {
        countOver_ = true;
        CheckWin(); // a target reached during the count is decided only now
    });
    if (!match_.StartCountdown())
        countOver_ = true; // no shell: nothing counts down
}

void KTBoardController::OnDestroy() {
    // The callbacks given to match_ capture this controller, so they must be cut before it goes.
    match_.Disconnect();
}

// ---- update ---------------------------------------------------------------------------

bool KTBoardController::ended() const {
    return match_.Ended() || MatchLink::State() == GameState::END;
}

bool KTBoardController::Holding() const {
    return ended() || match_.OfferUp() || engine::Time::timeScale() < games::kMinTapTimeScale;
}

int KTBoardController::flying() const {
    // A bouncing knife has already been booked as a miss, so only knives without a result are
    // counted and only these keep a round open.
    return static_cast<int>(
        std::count_if(knives_.begin(), knives_.end(), [](const Knife& k) { return !k.bouncing; }));
}

void KTBoardController::Update() {
    // A held frame returns before any timer is touched, so locks, slides and flights resume where
    // they stood.
    if (Holding())
        return;
    const float dt = engine::Time::deltaTime();
    if (!started_) {
        startLeft_ -= dt;
        if (startLeft_ > 0.0f)
            return;
        started_ = true;
        // The mode: a second player takes blue's half, or the bot wakes.
        if (pvp_)
            players[1]._isTouched = false;
        else
            botOn_ = true;
        // The first round enters the cycle at RoundEnd. There is no board to burst yet, so
        // StepRounds goes straight on to create one.
        phase_ = Phase::RoundEnd;
        phaseLeft_ = kCheckSeconds;
    }
    for (KTPlayerController& p : players) {
        // Zero or less means that no lock is running, so a release happens once for each lock.
        if (p.lockLeft <= 0.0f)
            continue;
        p.lockLeft -= dt;
        if (p.lockLeft <= 0.0f) {
            // The lock always ends, whatever became of the knife.
            p._isTouched = !p.IsRedPlayer && !pvp_;
            if (p.CountThrow <= kKnives - 1)
                SetPlayerActive(p.IsRedPlayer, true);
        }
    }
    // The board moves before the knives, so a hit is judged by the position and angle shown at the
    // end of this same frame.
    StepBoard(dt);
    StepKnives(dt);
    // A knife landing in StepKnives can win the match; rounds and bot must not go on after that.
    if (ended())
        return;
    StepIdle(dt);
    StepRounds(dt);
    StepBot(dt);
    ShowBoard();
}

void KTBoardController::OnTap(bool red) {
    // Blue's taps count only with a second player.
    if (Holding() || !started_ || (!red && !pvp_))
        return;
    KTPlayerController& p = players[Index(red)];
    if (p._isTouched || !p.active)
        return;
    if (p.CountThrow <= kKnives - 1) {
        SetPlayerActive(red, false);
        p._isTouched = true;
        // Sets the pace of throwing: until the lock runs out in Update, further taps by this
        // player are ignored.
        p.lockLeft = kTouchLockSeconds;
        OnDetectKnife(red);
    } else {
        SetPlayerActive(red, false);
    }
}

void KTBoardController::OnDetectKnife(bool red) {
    KTPlayerController& p = players[Index(red)];
    engine::Object* parent = boardRoot.get();
    // Tested here and not only in OnTap, because the bot calls this directly.
    if (p.CountThrow >= kKnives || !parent || ended())
        return;
    // Counted when thrown, not when it lands, so several knives can be in the air, each with its
    // own mark: the third throw makes the count 3 and gets index 2.
    ++p.CountThrow;
    p.idleLeft = config.idleSeconds;
    // Red throws upwards from below the middle, blue downwards from above, hence the half turn of
    // the object.
    const float side = red ? -1.0f : 1.0f;
    engine::Object* o = world().CreateObject("Knife", parent);
    o->setTag("Knife");
    o->transform().setLocalPosition({0.0f, side * config.spawnDistance, 0.0f});
    o->transform().setLocalEulerAngles({0.0f, 0.0f, red ? 0.0f : 180.0f});
    DrawKnife(world(), *o, config, red ? config.red : config.blue);
    Knife k;
    k.object = o->handle();
    k.red = red;
    k.index = p.CountThrow - 1;
    // The flight is worked out on this number; the object's position only follows it.
    k.y = side * config.spawnDistance;
    knives_.push_back(k);
    Play(kThrowSound);
}

glm::vec2 KTBoardController::BoardPos() const {
    // A straight slide from slideFrom_ to slideTo_: a fifth of the way in from x = -5 puts the
    // board at -4.
    const float t = std::clamp(slideT_, 0.0f, 1.0f);
    return slideFrom_ + (slideTo_ - slideFrom_) * t;
}

void KTBoardController::StepBoard(float dt) {
    if (!hasBoard())
        return;
    slideT_ = std::min(1.0f, slideT_ + dt / kSlideSeconds);
    shake_ += dt;
    // Only the turning stops here; slide and shake have moved on already, so a stopped board can
    // still leave the field.
    if (!board_.turning)
        return;
    const KnifeBoardLook& look = config.boards[static_cast<std::size_t>(board_.look)];
    board_.angle = std::fmod(board_.angle + board_.turn * look.degreesPerSecond * dt, 360.0f);
    // The clock runs only when reverseSeconds is above zero; at zero the board keeps its direction
    // for good.
    if (look.reverseSeconds > 0.0f && (board_.turnClock += dt) >= look.reverseSeconds) {
        board_.turnClock = 0.0f;
        board_.turn = -board_.turn;
    }
}

void KTBoardController::AimBoard(bool red, float at) {
    // Turns the board so that its own angle `at` faces the given side. Red meets a centred board
    // at -90, so for 30 the angle becomes -120, and a hit then reads -90 - (-120) = 30. The
    // turning stops, or the aim would drift.
    board_.angle = (red ? -90.0f : 90.0f) - at;
    board_.turning = false;
    ShowBoard();
}

void KTBoardController::StepKnives(float dt) {
    const float step = config.knifeSpeed * dt;
    // The index moves on only past a knife that stays; after an erase the next one already stands
    // at i.
    for (std::size_t i = 0; i < knives_.size();) {
        Knife& k = knives_[i];
        engine::Object* o = k.object.get();
        const float dir = k.red ? 1.0f : -1.0f;
        if (k.bouncing) {
            // A bouncing knife falls back at half speed and spins up to 900 * 0.25 = 225 degrees,
            // and it no longer meets the board.
            k.bounceLeft -= dt;
            k.y -= dir * step * 0.5f;
            if (o) {
                o->transform().setLocalPosition({0.0f, k.y, 0.0f});
                o->transform().setLocalEulerAngles(
                    {0.0f, 0.0f,
                     (k.red ? 0.0f : 180.0f) + 900.0f * (kBounceSeconds - k.bounceLeft)});
            }
            // A knife whose object is gone is dropped at once.
            if (k.bounceLeft <= 0.0f || !o) {
                if (o)
                    world().Destroy(o);
                knives_.erase(knives_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
            continue;
        }
        const float before = k.y;
        k.y += dir * step;
        bool resolved = false;
        if (hasBoard()) {
            const KnifeBoardLook& look = config.boards[static_cast<std::size_t>(board_.look)];
            const glm::vec2 c = BoardPos();
            // The shake only shows: the rim stays where the wood is.
            const float r = look.radius;
            // Knives fly along x = 0, so a board can be hit only while its disc covers that line.
            if (std::abs(c.x) < r) {
                // Half the chord the disc cuts from the knives' line: radius 1.5 with the centre
                // 0.9 to the side gives 1.2. The full radius would be right only for a centred
                // board.
                const float h = std::sqrt(r * r - c.x * c.x);
                // The rim on the thrower's side, below the centre for red and above it for blue.
                // The test that follows also needs the knife to have begun the step short of the
                // far rim, so one that has already flown by is not pulled back.
                const float rim = c.y - dir * h;
                // At or past the rim this step (a board sliding in under a knife too).
                if ((k.y - rim) * dir >= 0.0f && (before - (c.y + dir * h)) * dir < 0.0f) {
                    // Takes back the overshoot of the step, so the tip rests on the rim at any
                    // frame rate.
                    k.y = rim;
                    // Direction from the board's centre to the point of contact, then brought into
                    // the board's frame: for a centred board red hits at -90, and with the board
                    // turned by 30 that is -120 on the wood.
                    const float world = std::atan2(rim - c.y, -c.x) * kDegrees;
                    const float at = AngleBetween(world, board_.angle);
                    const Meet meet = MeetAt(at, board_.stuck, board_.boxes, config.knifeGapDegrees,
                                             config.obstacleDegrees);
                    Resolve(k, meet, at);
                    resolved = true;
                }
            }
        }
        // Resolve leaves bouncing false only for a knife that stuck. It leaves the list here, but
        // its object lives on as a child of the board.
        if (resolved && !k.bouncing) { // stuck: it now turns with the board
            knives_.erase(knives_.begin() + static_cast<std::ptrdiff_t>(i));
            if (ended())
                return;
            continue;
        }
        if (ended())
            return;
        if (o && !k.bouncing)
            o->transform().setLocalPosition({0.0f, k.y, 0.0f});
        if (!k.bouncing && std::abs(k.y) > kOffField) {
            // It met nothing (no board in the way): a miss.
            const bool red = k.red;
            // Copied out because k no longer refers to this knife after the erase.
            const int index = k.index;
            if (o)
                world().Destroy(o);
            knives_.erase(knives_.begin() + static_cast<std::ptrdiff_t>(i));
            OnCheckThrowCount(red, index, false);
            continue;
        }
        ++i;
    }
}

void KTBoardController::Resolve(Knife& k, Meet meet, float at) {
    engine::Object* o = k.object.get();
    engine::Object* board = board_.object.get();
    if (meet == Meet::Table && board && o) {
        const KnifeBoardLook& look = config.boards[static_cast<std::size_t>(board_.look)];
        // The knife becomes a child of the board, so its place is set anew in the board's frame:
        // at radius and angle, turned by at + 90 so that the tip points inwards. For at = -90 that
        // is 0, just as red's knife flies.
        o->SetParent(board, false);
        const float rad = at / kDegrees;
        o->transform().setLocalPosition(
            {look.radius * std::cos(rad), look.radius * std::sin(rad), 0.0f});
        o->transform().setLocalEulerAngles({0.0f, 0.0f, at + 90.0f});
        o->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // From now on MeetAt tests later knives against this angle.
        board_.stuck.push_back(at);
        games::BurstLook burst;
        burst.count = 10;
        burst.colour = games::Lighten(look.wood, 0.3f);
        burst.size = {0.06f, 0.14f};
        burst.order = 6;
        if (engine::ParticleSystem* ps = games::AddBurst(*o, burst))
            ps->Play();
        // Zero starts the shake; StepBoard runs the time on from here.
        shake_ = 0.0f;
        Play(kTableSound);
        // Booked last, because the point may win the match and destroy the board that was used
        // above.
        OnCheckThrowCount(k.red, k.index, true);
        return;
    }
    // Hitting a knife or a box ends here, and so does a hit whose board or knife object is gone.
    // The miss is booked now, not when the bounce is over.
    k.bouncing = true;
    k.bounceLeft = kBounceSeconds;
    Play(kKnifeSound);
    OnCheckThrowCount(k.red, k.index, false);
}

void KTBoardController::OnCheckThrowCount(bool red, int index, bool success) {
    KTPlayerController& p = players[Index(red)];
    if (index < 0 || index >= kKnives)
        return;
    // The mark goes by the knife's own index, so knives that land out of order still fill the
    // right places.
    SetMark(red, index, success ? Mark::Success : Mark::Fail);
    if (success) {
        ++p.PlayerScore;
        MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, p.PlayerScore,
                               MatchLink::NotiType::NoScore, false, 1);
        CheckWin();
    }
    // With the last knife thrown the lock is cleared, so its release in Update cannot switch the
    // player on again before the next round.
    if (p.CountThrow == kKnives) {
        p.lockLeft = 0.0f;
        SetPlayerActive(red, false);
    }
}

void KTBoardController::CheckWin() {
    // Points made during the count still add up; the end of the count calls this again. While an
    // offer is up, no second one is made.
    if (!countOver_ || ended() || match_.OfferUp())
        return;
    const KTPlayerController& red = players[0];
    const KTPlayerController& blue = players[1];
    if (red.PlayerScore >= red.maxScore) {
        if (engine::Object* b = board_.object.get())
            world().Destroy(b);
        match_.End(GamePlayer::P1);
    } else if (blue.PlayerScore >= blue.maxScore) {
        if (pvp_) {
            if (engine::Object* b = board_.object.get())
                world().Destroy(b);
            match_.End(GamePlayer::P2);
        } else {
            // Losing to the bot does not end the match here; if the revive is taken,
            // RevivalPlayerRed sets blue back to zero.
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        }
    }
}

// A player who stops throwing cannot hold the round: once the other has thrown all
// seven, the knives he has not thrown within idleSeconds of his last count as misses.
void KTBoardController::StepIdle(float dt) {
    if (phase_ != Phase::Play)
        return;
    for (std::size_t i = 0; i < players.size(); ++i) {
        KTPlayerController& p = players[i];
        const KTPlayerController& other = players[1 - i];
        if (other.CountThrow < kKnives || p.CountThrow >= kKnives)
            continue;
        // This clock runs only while the other side has finished, and a throw refills it.
        p.idleLeft -= dt;
        if (p.idleLeft > 0.0f)
            continue;
        const int from = p.CountThrow;
        // Set before the misses are booked, so OnCheckThrowCount sees a full count and shuts the
        // player off. With four knives thrown, the loop marks 4, 5 and 6; knives still in the air
        // keep their own marks.
        p.CountThrow = kKnives;
        // The bot keeps a count of its own, which must agree or it would go on trying to throw.
        if (!p.IsRedPlayer && !pvp_)
            botCount_ = kKnives;
        for (int k = from; k < kKnives; ++k)
            OnCheckThrowCount(p.IsRedPlayer, k, false);
    }
}

void KTBoardController::StepRounds(float dt) {
    // The phases go round from Play through RoundEnd, Effect, Leave and Enter back to Play. This
    // timer serves all but Play, which uses checkLeft_ to look for the end of the round at
    // intervals.
    phaseLeft_ -= dt;
    switch (phase_) {
    case Phase::Waiting:
        return;
    case Phase::Play:
        checkLeft_ -= dt;
        if (checkLeft_ > 0.0f)
            return;
        checkLeft_ = kCheckSeconds;
        // A knife still flying belongs to this round: the round waits for it.
        if (players[0].CountThrow == kKnives && players[1].CountThrow == kKnives && flying() == 0) {
            // Taps stay shut because both players were switched off with their last knife, and
            // botCount_ is left at seven so the bot waits too. ResetRound opens both again.
            players[0].CountThrow = 0;
            players[1].CountThrow = 0;
            phase_ = Phase::RoundEnd;
            phaseLeft_ = kCheckSeconds;
        }
        return;
    case Phase::RoundEnd:
        if (phaseLeft_ > 0.0f)
            return;
        if (hasBoard()) {
            // The board stands still while the burst plays and stays so as it leaves.
            board_.turning = false;
            const KnifeBoardLook& look = config.boards[static_cast<std::size_t>(board_.look)];
            games::BurstLook burst;
            burst.count = 24;
            burst.colour = look.wood;
            burst.radius = look.radius * 0.8f;
            burst.size = {0.1f, 0.25f};
            burst.order = 7;
            if (engine::ParticleSystem* ps = games::AddBurst(*board_.object.get(), burst))
                ps->Play();
            phase_ = Phase::Effect;
            phaseLeft_ = kEffectSeconds;
        } else {
            CreateBoards();
        }
        return;
    case Phase::Effect:
        if (phaseLeft_ > 0.0f)
            return;
        // Starts from where the board is now, so there is no jump if it had not reached the
        // middle.
        slideFrom_ = BoardPos();
        slideTo_ = kEndPosition;
        slideT_ = 0.0f;
        phase_ = Phase::Leave;
        // The longer of the two, so the board is not destroyed in the middle of its slide,
        // whichever constant changes.
        phaseLeft_ = std::max(kSlideSeconds, kLeaveWait);
        return;
    case Phase::Leave:
        if (phaseLeft_ > 0.0f)
            return;
        if (engine::Object* b = board_.object.get())
            world().Destroy(b);
        // Also forgets the stuck angles and boxes, which belonged to the old board.
        board_ = Board{};
        CreateBoards();
        return;
    case Phase::Enter:
        if (phaseLeft_ > 0.0f)
            return;
        ResetRound();
        return;
    }
}

void KTBoardController::CreateBoards() {
    engine::Object* parent = boardRoot.get();
    if (!parent)
        return;
    const int n = static_cast<int>(config.boards.size());
    board_ = Board{};
    board_.look = engine::Random::Range(0, n);
    const KnifeBoardLook& look = config.boards[static_cast<std::size_t>(board_.look)];
    board_.turn = 1.0f;
    // Copied into the board in the same degrees that hits are measured in, so MeetAt can compare
    // them directly.
    board_.boxes = look.obstacles;
    engine::Object* b = games::Child(world(), *parent, "Board", kStartPosition);
    b->setTag("Table");
    const float d = look.radius * 2.0f;
    // Wider than the wood by 0.16, which leaves a dark edge of 0.08 all round; only the wood's
    // radius counts for hits.
    games::Sprite(world(), *b, "Rim", {0.0f, 0.0f}, glm::vec2(d + 0.16f),
                  engine::Sprite2D::Circle(), games::Shade(look.wood, 0.55f), 0);
    games::Sprite(world(), *b, "Wood", {0.0f, 0.0f}, glm::vec2(d), engine::Sprite2D::Circle(),
                  look.wood, 1);
    games::Sprite(world(), *b, "Ring", {0.0f, 0.0f}, glm::vec2(d * 0.62f),
                  engine::Sprite2D::Ring(0.05f), games::Shade(look.wood, 0.8f), 2);
    games::Sprite(world(), *b, "Core", {0.0f, 0.0f}, glm::vec2(d * 0.22f),
                  engine::Sprite2D::Circle(), games::Shade(look.wood, 0.7f), 2);
    for (float a : look.obstacles) {
        // Drawn at the angle MeetAt tests: 45 degrees on a radius of 2 is about (1.41, 1.41),
        // turned by 135. Moving the picture alone would part it from the place that blocks.
        const float rad = a / kDegrees;
        engine::Object* box =
            games::Child(world(), *b, "Box",
                         {look.radius * std::cos(rad), look.radius * std::sin(rad)}, a + 90.0f);
        box->setTag("Box");
        games::Sprite(world(), *box, "Stone", {0.0f, -0.08f}, {0.34f, 0.34f},
                      engine::Sprite2D::RoundedRect(0.08f), config.obstacle, 3);
    }
    board_.object = b->handle();
    slideFrom_ = kStartPosition;
    slideTo_ = {0.0f, 0.0f};
    slideT_ = 0.0f;
    // Past the 0.25 s of the shake, so a new board comes in at its plain size.
    shake_ = 1.0f;
    ShowBoard();
    phase_ = Phase::Enter;
    phaseLeft_ = kEnterWait;
}

void KTBoardController::ResetRound() {
    ++round_;
    for (KTPlayerController& p : players) {
        // Zeroed before SetPlayerActive, which shows the throwing area only while the count is
        // below seven.
        p.CountThrow = 0;
        p.idleLeft = config.idleSeconds;
        for (int k = 0; k < kKnives; ++k)
            SetMark(p.IsRedPlayer, k, Mark::Default);
        SetPlayerActive(p.IsRedPlayer, true);
        // The same rule as in Start: blue stays shut to taps unless a second player holds it.
        p._isTouched = !p.IsRedPlayer && !pvp_;
        p.lockLeft = 0.0f;
    }
    botCount_ = 0;
    phase_ = Phase::Play;
    checkLeft_ = kCheckSeconds;
}

void KTBoardController::StepBot(float dt) {
    if (!botOn_)
        return;
    // The wait is used up first; only then does the clock between throws run.
    if (botWait_ > 0.0f) {
        botWait_ -= dt;
        return;
    }
    botClock_ -= dt;
    if (botClock_ > 0.0f)
        return;
    // Set again whether or not a throw follows, so a try without a board in place costs the bot a
    // full interval.
    botClock_ = difficulty_;
    // It throws at a board in the way, its own count limiting it to seven.
    if (hasBoard() && botCount_ <= kKnives - 1) {
        ++botCount_;
        // Goes past OnTap, so neither the touch lock nor the active flag holds the bot back; its
        // pace comes from difficulty_ alone.
        OnDetectKnife(false);
    }
}

// A watched revive: blue starts again from nothing; red keeps his points.
void KTBoardController::RevivalPlayerRed() {
    players[1].PlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::NoScore, false, 1);
}

// ---- draw ---------------------------------------------------------------------------

void KTBoardController::SetPlayerActive(bool red, bool on) {
    KTPlayerController& p = players[Index(red)];
    // The flag says that taps are taken, so it stays false for a blue bot, while the area picture
    // below is shown for either side that has knives left.
    p.active = on && (red || pvp_);
    if (engine::Object* a = p.areaSprite.get())
        a->SetActive(on && p.CountThrow < kKnives);
}

void KTBoardController::SetMark(bool red, int index, Mark m) {
    KTPlayerController& p = players[Index(red)];
    // The index must be 0 to 6; OnCheckThrowCount tests it, and the other callers loop over
    // kKnives. The mark is kept even when its indicator is gone.
    p.marks[static_cast<std::size_t>(index)] = m;
    if (engine::SpriteRenderer* s = p.indicators[static_cast<std::size_t>(index)].get())
        s->color = m == Mark::Success ? (red ? config.red : config.blue)
                   : m == Mark::Fail  ? glm::vec4(0.2f, 0.2f, 0.22f, 1.0f)
                                      : glm::vec4(0.85f, 0.85f, 0.88f, 0.9f);
}

void KTBoardController::ShowBoard() {
    engine::Object* b = board_.object.get();
    if (!b)
        return;
    // Carries slide, angle and shake over to the object; stuck knives and stones are its children
    // and follow along. The scale touches the picture only, as hits are worked out from
    // look.radius.
    const glm::vec2 at = BoardPos();
    b->transform().setLocalPosition({at.x, at.y, 0.0f});
    b->transform().setLocalEulerAngles({0.0f, 0.0f, board_.angle});
    const float s = ShakeScale(shake_);
    b->transform().setLocalScale({s, s, 1.0f});
}

} // namespace Brimo
