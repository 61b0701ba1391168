/*
 * Runs a two-player chopping race in which both trees read one random branch sequence. The manager
 * hands it out, opens play when the countdown ends and turns each new touch into a side for the
 * player whose half it hit; a bot may chop for P2 on its own clock. The tree's Hit lowers the
 * column and judges the chop, then the player matches its pieces to it and reports a score, and
 * the manager looks for a winner. Update eases the segments' heights, LateUpdate copies them onto
 * the objects. Holding gates touches, bot and knock-out clock alike.
 */
#include "games/reflex/lumberjack/lumberjack.h"

#include "games/common/build_helpers.h"
#include "games/common/tints.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utils/vibrate_handler.h"

#include <algorithm>

namespace Brimo {

// ---- types -------------------------------------------------------------------

namespace {

constexpr float kFallSeconds = 0.15f;
constexpr glm::vec2 kFallMove{1.5f, -0.35f};
constexpr float kFallDegrees = 30.0f;
constexpr float kTrunkWidth = 1.4f;
constexpr float kBranchLength = 2.0f;
constexpr float kFigureX = 1.6f;
enum Order { kTrunk = -20, kBranch = -15 };

PersonSide Opposite(TreeState branch) {
    return branch == TreeState::Left ? PersonSide::Right : PersonSide::Left;
}

float SideSign(PersonSide side) {
    return side == PersonSide::Left ? -1.0f : 1.0f;
}

} // namespace

BranchSequence BranchSequence::Random(int length) {
    std::vector<TreeState> sides(static_cast<std::size_t>(std::max(length, 1)));
    for (TreeState& s : sides)
        s = engine::Random::Range(0, 2) == 0 ? TreeState::Left : TreeState::Right;
    return BranchSequence(std::move(sides));
}

BranchSequence::BranchSequence(std::vector<TreeState> sides) : sides_(std::move(sides)) {
    if (sides_.empty())
        sides_.push_back(TreeState::Left);
}

// Wraps both ways, so the sequence repeats for ever: with 5 sides, index 7 reads side 2. The added
// n and second remainder bring a negative index round, -1 to 4, where a plain remainder would stay
// negative. The constructor keeps the list from being empty, so n is never 0.
TreeState BranchSequence::At(int index) const {
    const int n = Size();
    return sides_[static_cast<std::size_t>(((index % n) + n) % n)];
}

// ---- the tree ------------------------------------------------------------------

void LumberjackTreeControl::InitTree(std::shared_ptr<const BranchSequence> sequence, int count,
                                     float distance) {
    sequence_ = std::move(sequence);
    distance_ = distance;
    passedIndex_ = 0;
    currentTrees_.clear();
    // Segments stand lowest first with rising indices; Hit takes from the front and adds at the
    // back. Height and target start equal, so the column rests until the first chop.
    for (int i = 0; i < count; ++i) {
        const float y = distance_ * static_cast<float>(i);
        currentTrees_.push_back({sequence_->At(i), i, y, y});
    }
}

TreeState LumberjackTreeControl::OnCheckLowestTreeSide() const {
    return currentTrees_.empty() ? TreeState::None : currentTrees_.front().treeState;
}

// Each step of passedIndex_ lowers the whole column by half a segment: at 3, segment 4 belongs at
// 4 - 1.5 = 2.5 distances. Targets are worked out afresh from the indices, so no rounding error
// piles up.
void LumberjackTreeControl::Retarget() {
    for (Segment& s : currentTrees_)
        s.targetY =
            distance_ * (static_cast<float>(s.treeIndex) - static_cast<float>(passedIndex_) * 0.5f);
}

// Two chops fell one segment: the first, with passedIndex_ even, lowers the column by half, the
// second removes the front and puts the next index on top, so the count stays the same. `removed`
// is written only on that second chop. Standing on the branch side is a knock-out once the segment
// has sunk to kDownY; while it is still higher, the chop goes through but scores nothing.
LumberjackTreeControl::Chop LumberjackTreeControl::Hit(PersonSide side, Segment* removed) {
    if (currentTrees_.empty())
        return Chop::NoScore;
    const Segment lowest = currentTrees_.front();
    const bool underBranch = (lowest.treeState == TreeState::Left && side == PersonSide::Left) ||
                             (lowest.treeState == TreeState::Right && side == PersonSide::Right);
    if (underBranch && lowest.y <= kDownY) {
        // Knocked out: a first chop still lowers the column, the segment stays.
        if (passedIndex_ % 2 == 0) {
            // The count is odd after this, so the next good chop removes the segment. At an odd
            // count nothing moves, so repeated knock-outs cannot sink the column further.
            ++passedIndex_;
            Retarget();
        }
        return Chop::KnockedOut;
    }
    const int before = passedIndex_++;
    if (before % 2 == 1) {
        // passedIndex_ is already raised here, so the new segment starts on its own target and
        // does not slide in. With 6 segments the second chop adds index 6 at 6 - 1 = 5 distances,
        // one above the old top's new target.
        const int index = currentTrees_.back().treeIndex + 1;
        const float y =
            distance_ * (static_cast<float>(index) - static_cast<float>(passedIndex_) * 0.5f);
        currentTrees_.push_back({sequence_->At(index), index, y, y});
        if (removed)
            *removed = lowest;
        currentTrees_.pop_front();
    }
    Retarget();
    // Judged against the segment chopped, not the one removed before it.
    return underBranch ? Chop::NoScore : Chop::Scored;
}

void LumberjackTreeControl::Step(float dt) {
    // Each frame covers a share of what is left, a sixth at 60 frames a second. From 0.1 s upwards
    // the clamp makes it the whole way, so a long frame cannot overshoot.
    const float share = std::clamp(10.0f * dt, 0.0f, 1.0f);
    for (Segment& s : currentTrees_)
        s.y += (s.targetY - s.y) * share;
}

// ---- the player ------------------------------------------------------------------

glm::vec2 LumberjackPlayer::World(glm::vec2 local) const {
    // Only y takes `up`, so one tree can be mirrored while left and right keep the same direction
    // for both.
    return foot + glm::vec2(local.x * unit.x, local.y * unit.y * up);
}

void LumberjackPlayer::SetUp(std::shared_ptr<const BranchSequence> sequence) {
    for (Piece& p : pieces_)
        if (engine::Object* o = p.object.get())
            world().Destroy(o);
    pieces_.clear();
    tree.InitTree(std::move(sequence), look.numberOfTrees, look.distanceBetweenTrees);
    for (const LumberjackTreeControl::Segment& s : tree.Segments())
        AddPiece(s);
    currentPersonSide = Opposite(tree.OnCheckLowestTreeSide());
    IsSleeping = false;
    sleepLeft_ = 0.0f;
}

void LumberjackPlayer::AddPiece(const LumberjackTreeControl::Segment& s) {
    engine::Object* o = games::Child(world(), object(), "Segment", World({0.0f, s.y}));
    const float h = look.distanceBetweenTrees;
    // The object stands at the segment's foot, so the trunk is centred half a height along `up`.
    // The extra 2 percent makes neighbours overlap and hides the seam.
    games::Sprite(world(), *o, "Trunk", {0.0f, h * 0.5f * unit.y * up},
                  {kTrunkWidth * unit.x, h * unit.y * 1.02f}, engine::Sprite2D::Rect(),
                  games::Shade(look.bark, s.treeIndex % 2 ? 0.9f : 1.0f), kTrunk);
    if (s.treeState != TreeState::None) {
        const float sign = s.treeState == TreeState::Left ? -1.0f : 1.0f;
        games::Sprite(
            world(), *o, "Branch",
            {sign * (kTrunkWidth + kBranchLength) * 0.5f * unit.x, h * 0.7f * unit.y * up},
            {kBranchLength * unit.x, 0.5f * unit.y}, engine::Sprite2D::RoundedRect(0.04f),
            look.leaves, kBranch);
    }
    pieces_.push_back({o->handle(), s.treeIndex});
}

void LumberjackPlayer::OnHittingBySide(PersonSide side) {
    if (!manager || manager->Holding() || !CanTouch || IsSleeping)
        return;
    Chop(side);
}

// The bot stands away from the lowest branch; it neither waits for CanTouch nor
// can it be knocked out.
void LumberjackPlayer::AutoHittingBySide() {
    if (!manager || manager->Holding())
        return;
    const TreeState lowest = tree.OnCheckLowestTreeSide();
    if (lowest == TreeState::None)
        return;
    Chop(Opposite(lowest));
}

void LumberjackPlayer::Chop(PersonSide side) {
    currentPersonSide = side;
    hitLeft_ = look.hitSeconds;
    if (auto* audio = AudioInGame::Instance())
        audio->Play(LumberjackGameManager::kChopSound);
    LumberjackTreeControl::Segment removed;
    // Hit leaves this alone unless a segment comes off, so -1 still means that nothing fell; real
    // indices start at 0.
    removed.treeIndex = -1;
    const LumberjackTreeControl::Chop result = tree.Hit(side, &removed);
    if (removed.treeIndex >= 0) {
        for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
            if (it->treeIndex != removed.treeIndex)
                continue;
            const float dir = removed.treeState == TreeState::Left ? -1.0f : 1.0f;
            // The object changes lists instead of being destroyed at once: LateUpdate stops
            // placing it with the tree, plays its fall towards the branch's side and then destroys
            // it.
            falls_.push_back({it->object, dir, 0.0f});
            pieces_.erase(it);
            break;
        }
        AddPiece(tree.Segments().back());
    }
    switch (result) {
    case LumberjackTreeControl::Chop::KnockedOut:
        IsSleeping = true;
        CanTouch = false;
        sleepLeft_ = look.sleepSeconds;
        Duvel_Utils::VibrateHandler::Vibrate();
        break;
    case LumberjackTreeControl::Chop::Scored:
        // Score must go up before the report, because CheckScore reads it from the player; a
        // winning chop ends the match inside that call.
        ++Score;
        if (manager)
            manager->SetScoreInGame(gamePlayer, Score);
        break;
    case LumberjackTreeControl::Chop::NoScore:
        break;
    }
}

void LumberjackPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    // Stands before the check so the column still settles while play is held or after the end.
    tree.Step(dt);
    if (!manager || manager->ended())
        return;
    // The knock-out runs on its own clock; he stands up away from the lowest branch.
    if (IsSleeping && !manager->Holding()) {
        sleepLeft_ -= dt;
        if (sleepLeft_ <= 0.0f) {
            IsSleeping = false;
            CanTouch = true;
        }
    }
    hitLeft_ = std::max(0.0f, hitLeft_ - dt);
    if (botEnabled && !manager->Holding()) {
        botClock_ += dt;
        // difficulty is the seconds between the bot's chops, so a smaller value is harder. The
        // clock restarts from 0, so a long frame gives one chop, not several.
        if (botClock_ >= difficulty) {
            botClock_ = 0.0f;
            AutoHittingBySide();
        }
    }
}

// ---- draw ------------------------------------------------------------------------

void LumberjackPlayer::LateUpdate() {
    for (const LumberjackTreeControl::Segment& s : tree.Segments())
        for (const Piece& p : pieces_)
            if (p.treeIndex == s.treeIndex)
                if (engine::Object* o = p.object.get())
                    o->transform().setPosition(glm::vec3(World({0.0f, s.y}), 0.0f));
    const float dt = engine::Time::deltaTime();
    for (auto it = falls_.begin(); it != falls_.end();) {
        engine::Object* o = it->object.get();
        it->t += dt;
        if (!o || it->t >= kFallSeconds) {
            if (o)
                world().Destroy(o);
            it = falls_.erase(it);
            continue;
        }
        // k runs from 0 to 1 over the fall. Halfway, at 0.075 s, a piece falling left has moved
        // 0.75 times unit.x, leans 15 degrees and is half faded.
        const float k = it->t / kFallSeconds;
        const glm::vec2 base = World({0.0f, 0.0f});
        o->transform().setPosition(glm::vec3(
            base + glm::vec2(it->dir * kFallMove.x * unit.x, kFallMove.y * up) * k, 0.0f));
        o->transform().setEulerAngles({0.0f, 0.0f, -it->dir * kFallDegrees * k});
        for (engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>())
            r->color.a = 1.0f - k;
        ++it;
    }
    // He stands opposite the lowest branch while knocked out and after.
    const PersonSide shown =
        IsSleeping ? Opposite(tree.OnCheckLowestTreeSide()) : currentPersonSide;
    if (engine::Object* f = figurePart.get()) {
        f->transform().setPosition(glm::vec3(World({SideSign(shown) * kFigureX, 1.2f}), 0.0f));
        f->transform().setEulerAngles(
            {0.0f, 0.0f, (up > 0 ? 0.0f : 180.0f) + (IsSleeping ? SideSign(shown) * 90.0f : 0.0f)});
    }
    if (engine::SpriteRenderer* b = bodyPart.get()) {
        const glm::vec4 colour = gamePlayer == GamePlayer::P1 ? look.red : look.blue;
        b->color =
            IsSleeping ? games::Mix(colour, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), 0.6f) : colour;
    }
    if (engine::Object* a = axePart.get())
        a->transform().setLocalEulerAngles(
            {0.0f, 0.0f, -SideSign(shown) * (hitLeft_ > 0.0f ? 80.0f : 20.0f)});
}

void LumberjackPlayer::OnDestroy() {
    manager = nullptr;
}

// ---- the manager -------------------------------------------------------------------

void LumberjackGameManager::Start() {
    maxScore = MatchLink::UseReduceWinPoint() ? 50 : 100;
    sequence_ =
        std::make_shared<const BranchSequence>(BranchSequence::Random(config.sequenceLength));
    const BotState level = MatchLink::Level();
    const std::size_t pace = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
    for (auto& h : players) {
        LumberjackPlayer* p = h.get();
        if (!p)
            continue;
        p->manager = this;
        p->SetUp(sequence_);
        SetScoreInGame(p->gamePlayer, 0);
        p->botEnabled = p->gamePlayer == GamePlayer::P2 && !MatchLink::PvsP();
        p->difficulty = config.botSeconds[pace];
    }
    match_.OnCountdownEnd([this] { OnEndCountdown(); });
    match_.StartCountdown();
    stateLumberjackGame = StateLumberjackGame::Start;
}

void LumberjackGameManager::OnDestroy() {
    match_.Disconnect();
    // Players hold a bare pointer to the manager and test it before use; clearing it keeps a
    // player that outlives the manager from following it.
    for (auto& h : players)
        if (LumberjackPlayer* p = h.get())
            p->manager = nullptr;
}

void LumberjackGameManager::OnEndCountdown() {
    if (match_.Ended())
        return;
    stateLumberjackGame = StateLumberjackGame::Playing;
    MatchLink::SetState(GameState::PLAY);
    for (auto& h : players)
        if (LumberjackPlayer* p = h.get())
            p->CanTouch = true;
}

bool LumberjackGameManager::Holding() const {
    return stateLumberjackGame != StateLumberjackGame::Playing || match_.Ended() ||
           match_.OfferUp() || engine::Time::timeScale() < games::kMinTapTimeScale;
}

LumberjackPlayer* LumberjackGameManager::Player(GamePlayer who) const {
    for (const auto& h : players)
        if (LumberjackPlayer* p = h.get(); p && p->gamePlayer == who)
            return p;
    return nullptr;
}

void LumberjackGameManager::OnTouch(glm::vec2 at) {
    // A touch exactly on the middle line belongs to nobody.
    if (at.y == 0.0f)
        return;
    LumberjackPlayer* p = Player(at.y < 0.0f ? GamePlayer::P1 : GamePlayer::P2);
    if (!p || p->botEnabled)
        return;
    const float cx = p->CenterX();
    const PersonSide side = p->gamePlayer == GamePlayer::P1
                                ? (at.x < cx ? PersonSide::Left : PersonSide::Right)
                                : (at.x > cx ? PersonSide::Right : PersonSide::Left);
    p->OnHittingBySide(side);
}

void LumberjackGameManager::Update() {
    const engine::Camera* cam = camera.get();
    if (!cam || Holding())
        return;
    // Both players may tap in one frame, so each new touch is handled. If the first one wins the
    // match, OnHittingBySide drops the rest, because Holding is true by then.
    for (const glm::vec2 at : games::BegunTouches(*cam))
        OnTouch(at);
}

void LumberjackGameManager::SetScoreInGame(GamePlayer player, int score) {
    MatchLink::ReportScore(player, score, MatchLink::NotiType::NoScore, false, 1);
    if (stateLumberjackGame == StateLumberjackGame::Playing)
        CheckScore();
}

void LumberjackGameManager::CheckScore() {
    const LumberjackPlayer* red = Player(GamePlayer::P1);
    const LumberjackPlayer* blue = Player(GamePlayer::P2);
    if (!red || !blue || match_.Ended())
        return;
    // Peace stands here for no winner yet. Only a side alone at maxScore wins: with a target of
    // 100, 100 against 97 ends the match.
    GamePlayer winner = GamePlayer::Peace;
    if (red->Score >= maxScore && blue->Score < maxScore)
        winner = GamePlayer::P1;
    else if (blue->Score >= maxScore && red->Score < maxScore)
        winner = GamePlayer::P2;
    if (winner == GamePlayer::Peace)
        return;
    // Every clock stops at the end; the shell takes the game state from here.
    stateLumberjackGame = StateLumberjackGame::End;
    for (const auto& h : players)
        if (LumberjackPlayer* p = h.get()) {
            p->CanTouch = false;
            p->botEnabled = false;
        }
    match_.End(winner);
}

} // namespace Brimo
