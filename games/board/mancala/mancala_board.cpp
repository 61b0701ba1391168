/*
 * Runs a mancala match on a ring of pits and stores. A tap in Update or PlayBot's choice goes
 * through OnHoleClicked, which starts one routine: lift the balls, sow them around the ring, then
 * decide between another move, a capture and a change of turn. currentHole marks a move under way,
 * the two tap flags close input meanwhile, and the turn panel opens the next side's pits when it
 * has faded. When a side's pits are empty, the rest is swept into the stores and OnEndGameEvent
 * fires.
 */
#include "games/board/mancala/mancala_board.h"

#include "games/board/mancala/mancala_game_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

namespace Games::_82_MANCALA::Script {

using DataConfig::LevelEnum;
using DataConfig::MancalaDataConfig;

namespace {

// ---- types
constexpr float kFlashDelay = 0.05f;
constexpr float kFlashIn = 0.35f;
constexpr float kFlashOut = 0.15f;
constexpr float kFreeMoveRest = 0.5f;
constexpr int kStoreClusterFill = 4;

bool Moving(const engine::Tween* t) {
    return t->IsActive();
}

} // namespace

// ---- set-up ----------------------------------------------------------------------

void MancalaBoard::SetUpData(const MancalaDataConfig& config, LevelEnum level) {
    canTouch = true;
    if (const auto* data = config.GetMancalaGameDataByLevel(level))
        ballPerHole = data->ballPerHole;
    // Gathered once and kept: sowing moves balls to other parents, so reading the container again
    // on a later set-up would miss them.
    if (balls.empty())
        if (engine::Object* container = ballContainer.get())
            for (engine::Object* child : container->children())
                if (auto* ball = child->GetComponent<MancalaBall>())
                    balls.push_back(ball->handleAs<MancalaBall>());
    MancalaPlayer* red = playerRed.get();
    MancalaPlayer* blue = playerBlue.get();
    if (!red || !blue)
        return;
    auto relay = [this](int points, bool isRedSide) { OnScoreChanged(points, isRedSide); };
    red->OnScoreChangedEvent = relay;
    blue->OnScoreChangedEvent = relay;

    // The ring: red's six and store, blue's six and store, back to red's first.
    std::vector<MancalaHole*> ring = red->holes;
    // Both stores must exist here, as the ring is linked without a check. With six pits a side it
    // has 14 places, and the modulo makes place 13 point back to place 0.
    ring.push_back(red->bigHole.get());
    ring.insert(ring.end(), blue->holes.begin(), blue->holes.end());
    ring.push_back(blue->bigHole.get());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i]->nextHole = ring[(i + 1) % ring.size()];

    _holes.clear();
    for (MancalaHole* place : ring)
        if (!place->IsStore())
            _holes.push_back(place);
    // Ball k * per is the first of pit k: with a maxNumBall of 6, pit 2 gets balls 12 to 17. A
    // short ball list leaves the later pits with fewer or none.
    const auto per = static_cast<std::size_t>(maxNumBall);
    for (std::size_t k = 0; k < _holes.size(); ++k) {
        MancalaHole* pit = _holes[k];
        pit->balls.clear();
        for (std::size_t b = k * per; b < (k + 1) * per && b < balls.size(); ++b)
            pit->balls.push_back(balls[b]);
        pit->setNumOfBall(ballPerHole);
    }
    const auto half = _holes.begin() + static_cast<std::ptrdiff_t>(_holes.size() / 2);
    red->SetUpData({_holes.begin(), half}, ballPerHole);
    blue->SetUpData({half, _holes.end()}, ballPerHole);
    // Both sides start blocked; the panel started by SetIsRed opens red's pits when it has faded.
    BlockHole(*red);
    BlockHole(*blue);
    SetIsRed(true);
}

// ---- update ----------------------------------------------------------------------

void MancalaBoard::Update() {
    if (!tapConnected_ || PanelShown() || engine::Time::timeScale() < kMinTimeScale)
        return;
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began ||
            engine::ui::UiSystem::IsPointerOverUI(touch.position))
            continue;
        const glm::vec2 point(camera->ScreenToWorldPoint({touch.position, 0.0f}));
        if (MancalaHole* hole = HoleAt(point))
            hole->OnHoleClicked();
    }
}

// The pit whose cell of the board holds the point: a fingertip, not a pinpoint.
MancalaHole* MancalaBoard::HoleAt(glm::vec2 point) const {
    MancalaHole* best = nullptr;
    float bestDistance = 0.0f;
    for (MancalaHole* hole : _holes) {
        const glm::vec2 d = point - glm::vec2(hole->transform().position());
        // The cell is a rectangle of half-size tapHalf around the pit; where two cells overlap the
        // nearer centre wins, and on a tie the earlier pit in the ring stays.
        if (std::abs(d.x) > tapHalf.x || std::abs(d.y) > tapHalf.y)
            continue;
        if (!best || glm::length(d) < bestDistance) {
            best = hole;
            bestDistance = glm::length(d);
        }
    }
    return best;
}

// tapConnected_ lets Update read touches, and canTouch lets a click start a move; a tap needs
// both.
void MancalaBoard::EnableTap() {
    tapConnected_ = true;
    canTouch = true;
}

void MancalaBoard::DisableTap() {
    canTouch = false;
    tapConnected_ = false;
}

// Clearing the handler cuts a pit's clicks off from the board, whatever the tap flags say;
// UnBlockHole restores it.
void MancalaBoard::BlockHole(MancalaPlayer& player) {
    for (MancalaHole* hole : player.holes)
        hole->OnHoleClickedEvent = nullptr;
}

void MancalaBoard::UnBlockHole(MancalaPlayer& player) {
    for (MancalaHole* hole : player.holes)
        hole->OnHoleClickedEvent = [this](MancalaHole* h) { OnHoleClicked(h); };
}

// One empty side is enough, and a missing player also counts as the end, so no turn starts without
// both.
bool MancalaBoard::IsEndGame() const {
    const MancalaPlayer* red = playerRed.get();
    const MancalaPlayer* blue = playerBlue.get();
    return !red || !blue || red->BallsInPits() == 0 || blue->BallsInPits() == 0;
}

// The path for a person's click, with the checks on it. PlayBot calls the other overload directly,
// because taps are off on the bot's turn and this one would refuse.
void MancalaBoard::OnHoleClicked(MancalaHole* clickedHole) {
    if (!canTouch || currentHole || !clickedHole || clickedHole->numOfBall() < 1)
        return;
    OnHoleClicked(clickedHole, false);
}

void MancalaBoard::OnHoleClicked(MancalaHole* clickedHole, bool /*isBot*/) {
    DisableTap();
    // Stays set until the turn has changed or a free move is granted, which blocks a second click
    // during this move.
    currentHole = clickedHole;
    MancalaSound("ChooseHole");
    StartRoutine(DistributeBallInHole(clickedHole));
}

void MancalaBoard::OnScoreChanged(int score, bool isRedPlayer) {
    if (OnScoreChangedEvent)
        OnScoreChangedEvent(score, isRedPlayer);
}

// One move: lift the pit's balls, sow them, then decide.
engine::Routine MancalaBoard::DistributeBallInHole(MancalaHole* first) {
    // The lift carries the balls as its children: red's slides towards negative x and blue's
    // towards positive x. The starting x is kept so that it can return there.
    const float x0 = first->transform().position().x;
    engine::Object* lift = first->targetPos.get();
    if (lift) {
        for (auto& h : first->balls)
            if (MancalaBall* ball = h.get())
                ball->ChangeParent(lift->transform());
        const bool red = first->mancalaColorHole == MancalaColorHole::Red;
        engine::DOMoveX(lift->transform(), x0 + (red ? -kLift : kLift), kLiftTime);
    }
    // The lift goes back after the sowing, when the balls have gone to new parents and are not
    // dragged along.
    co_await MoveBall(first);
    if (lift)
        engine::DOMoveX(lift->transform(), x0, kLiftTime);
    co_await MakeDecision(first, lastHole);
}

engine::Routine MancalaBoard::MoveBall(MancalaHole* first) {
    co_await engine::WaitForSeconds{kLiftTime};
    const bool moverRed = first->mancalaColorHole == MancalaColorHole::Red;
    MancalaHole* target = first->nextHole;
    // The pit must be empty before sowing: 13 balls visit the 13 places left without the other
    // store, and the last one returns to this pit.
    std::vector<engine::Handle<MancalaBall>> hand = std::move(first->balls);
    first->balls.clear();
    first->setNumOfBall(0);
    bool firstBall = true;
    for (auto& h : hand) {
        MancalaBall* ball = h.get();
        if (!ball)
            continue;
        if (!firstBall)
            co_await engine::WaitForSeconds{kBallEvery};
        firstBall = false;
        // Skips the opponent's store: red passes from blue's last pit straight to its own first
        // pit.
        if (target->IsStore() && target->mancalaColorHole != first->mancalaColorHole)
            target = target->nextHole;
        SendBall(*ball, *target, moverRed);
        lastHole = target;
        target = target->nextHole;
    }
    // Balls leave in turn and their flights take the same time, so the last to leave is the last
    // to land.
    const engine::Tween* last = &lastTween;
    co_await engine::WaitWhile{[last] { return Moving(last); }};
}

// One ball's flight to a pit's anchor or to a cluster of the mover's store.
void MancalaBoard::SendBall(MancalaBall& ball, MancalaHole& target, bool moverRed) {
    engine::Handle<MancalaHole> place = target.handleAs<MancalaHole>();
    // The update callback can run several times near the goal; this shared flag lets the arrival
    // effects happen once.
    auto arrived = std::make_shared<bool>(false);
    engine::Object* ballObject = &ball.object();
    engine::Handle<engine::Object> flying = ballObject->handle();
    glm::vec3 to;
    std::function<void()> onArrive, onLand;
    if (auto* store = dynamic_cast<MancalaBigHole*>(&target)) {
        // The cluster from MaxContainBall is kept while it counts 4 or fewer; at 5 the ball goes
        // to the one from MinContainBall instead.
        ContainBall* cluster = store->MaxContainBall();
        if (cluster && cluster->count() > kStoreClusterFill)
            cluster = store->MinContainBall();
        if (!cluster)
            return;
        to = cluster->transform().position();
        store->balls.push_back(ball.handleAs<MancalaBall>());
        cluster->attachedBalls.push_back(ball.handleAs<MancalaBall>());
        ball.ChangeParent(cluster->transform());
        const glm::vec4 flash = moverRed ? bigHoleChangeColorRed : bigHoleChangeColorBlue;
        engine::Handle<MancalaBoard> self = handleAs<MancalaBoard>();
        onArrive = [self, place, flash] {
            if (MancalaBoard* b = self.get(); b && place.get())
                b->ChangeColorHoleBorder(*place.get(), flash);
            MancalaSound("BallCameBigHole");
        };
        onLand = [self, moverRed] {
            if (MancalaBoard* b = self.get())
                b->OnScoreChanged(1, moverRed);
        };
    } else {
        engine::Object* inner = target.innerPos.get();
        if (!inner)
            return;
        to = inner->transform().position();
        target.balls.push_back(ball.handleAs<MancalaBall>());
        ball.ChangeParent(inner->transform());
        ChangeColorHoleBorder(target, holeChangeColor);
        onArrive = [] { MancalaSound("BallCameHole"); };
        // The counter rises on landing, so during a flight it lags behind the balls list.
        // MakeDecision reads it, which is why MoveBall waits for the last flight.
        onLand = [place] {
            if (MancalaHole* p = place.get())
                p->setNumOfBall(p->numOfBall() + 1);
        };
    }
    // Keeping the ball's own depth makes the arrival distance below a distance in the plane of the
    // board.
    to.z = ballObject->transform().position().z;
    lastTween = engine::DOMove(ballObject->transform(), to, kFlight).SetEase(engine::Ease::Linear);
    lastTween.OnUpdate([flying, arrived, to, onArrive] {
        engine::Object* o = flying.get();
        if (!o || *arrived || glm::length(o->transform().position() - to) >= kArrive)
            return;
        *arrived = true;
        onArrive();
    });
    lastTween.OnComplete(onLand);
}

// Last ball in the mover's own store: move again. Last ball in an own pit that now holds 1, so it
// was empty before: capture from the facing pit if that has balls, then change turn. Anything else
// just changes the turn.
engine::Routine MancalaBoard::MakeDecision(MancalaHole* first, MancalaHole* last) {
    const bool moverRed = first->mancalaColorHole == MancalaColorHole::Red;
    MancalaPlayer* mover = Mover(moverRed);
    MancalaPlayer* other = Mover(!moverRed);
    const bool bot = MancalaGameManager::IsBot;
    if (last && last->IsStore() && last->mancalaColorHole == first->mancalaColorHole) {
        MancalaSound("FreeMove");
        if (moverRed || !bot) {
            co_await mover->ContinueTurn();
            co_await engine::WaitForSeconds{kFreeMoveRest};
            currentHole = nullptr;
            if (!IsEndGame())
                EnableTap();
        } else {
            co_await engine::WaitForSeconds{kBotFreeMoveWait};
            // Cleared before PlayBot, which sets it to the bot's next pit; clearing it afterwards
            // would wipe that mark.
            currentHole = nullptr;
            if (!IsEndGame())
                PlayBot();
        }
    } else if (last && !last->IsStore() && last->mancalaColorHole == first->mancalaColorHole &&
               last->numOfBall() == 1) {
        // Facing pits share an index, so the last pit's own index finds the one across.
        MancalaHole* facing = other->GetHoleByIndex(last->index);
        if (facing && facing->numOfBall() >= 1)
            co_await mover->CaptureBall(facing, last);
        co_await ChangeTurn();
    } else {
        co_await ChangeTurn();
    }
    // The branches above start no new move once a side is empty, so the closing sweep begins here.
    if (IsEndGame())
        co_await CaptureAllBallToBigHole();
}

// The side that just moved is blocked at once, so its player cannot start
// another move while the next player's panel is still up.
engine::Routine MancalaBoard::ChangeTurn() {
    if (MancalaPlayer* mover = Mover(isRed_))
        BlockHole(*mover);
    SetIsRed(!isRed_);
    const engine::Tween* turn = &changeTurnAnim;
    co_await engine::WaitWhile{[turn] { return Moving(turn); }};
    currentHole = nullptr;
    if (IsEndGame())
        co_return;
    if (isRed_ || !MancalaGameManager::IsBot)
        EnableTap();
    else
        PlayBot();
}

void MancalaBoard::PlayBot() {
    MancalaPlayer* blue = playerBlue.get();
    MancalaPlayer* red = playerRed.get();
    if (!blue || !red)
        return;
    std::vector<MancalaHole*> legal;
    for (MancalaHole* hole : blue->holes)
        if (hole->numOfBall() >= 1)
            legal.push_back(hole);
    if (legal.empty())
        return;
    const int choice = GetBestHoleIndexToChoose(legal, blue->holes, red->holes);
    if (MancalaHole* hole = blue->GetHoleByIndex(choice))
        OnHoleClicked(hole, true);
}

// Later rules override earlier ones: the first legal pit, then the first pit that passes the
// modulo test, then the last pit whose landing spot promises a capture.
int MancalaBoard::GetBestHoleIndexToChoose(const std::vector<MancalaHole*>& legal,
                                           const std::vector<MancalaHole*>& bluePits,
                                           const std::vector<MancalaHole*>& redPits) {
    if (legal.empty())
        return 0;
    int choice = legal.front()->index;
    // A capture must beat this count: if the first legal pit holds 4, a facing pit needs at least
    // 5 balls.
    const int base = legal.front()->numOfBall();
    // A pit whose last ball lands in the store: a free move.
    for (MancalaHole* pit : legal)
        if ((pit->numOfBall() % 13) % (pit->index + 1) == 0) {
            choice = pit->index;
            break;
        }
    // A pit whose last ball lands in an empty own pit facing more than `base`.
    std::vector<MancalaHole*> empty;
    for (MancalaHole* pit : bluePits)
        if (pit->numOfBall() == 0)
            empty.push_back(pit);
    for (std::size_t i = 1; i < legal.size(); ++i) {
        const MancalaHole* pit = legal[i];
        const MancalaHole* best = nullptr;
        for (MancalaHole* landing : empty) {
            // Indices fall towards the store: a pit at index 5 with 3 balls ends at index 2.
            if (landing->index != pit->index - pit->numOfBall())
                continue;
            if (landing->index < 0 || landing->index >= static_cast<int>(redPits.size()))
                continue;
            const MancalaHole* facing = redPits[static_cast<std::size_t>(landing->index)];
            if (!best || facing->numOfBall() > best->numOfBall())
                best = facing;
        }
        if (best && best->numOfBall() > base)
            choice = pit->index;
    }
    return choice;
}

engine::Routine MancalaBoard::CaptureAllBallToBigHole() {
    MancalaPlayer* red = playerRed.get();
    MancalaPlayer* blue = playerBlue.get();
    if (red && blue) {
        // Both sweeps take the same time: start one, wait for the other.
        StartRoutine(red->CaptureAllBallToBigHole());
        co_await blue->CaptureAllBallToBigHole();
    }
    co_await engine::WaitForSeconds{kEndWait};
    StopAllRoutines();
    if (OnEndGameEvent)
        OnEndGameEvent();
}

// ---- draw ------------------------------------------------------------------------

void MancalaBoard::SetIsRed(bool red) {
    isRed_ = red;
    // The old tween is stopped first, or two of them would write the camera colour at the same
    // time.
    changeTurnAnim.Kill();
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Handle<engine::Camera> cam = camera->handleAs<engine::Camera>();
        changeTurnAnim = engine::tween::To(
            [cam] { return cam.get() ? cam.get()->backgroundColor : glm::vec4(0.0f); },
            [cam](glm::vec4 c) {
                if (engine::Camera* k = cam.get())
                    k->backgroundColor = c;
            },
            playerColors[red ? 0 : 1], kTurnTween);
    }
    // The bot's turn shows no panel, and as the panel is what unblocks pits, blue's stay closed to
    // taps.
    if (!red && MancalaGameManager::IsBot)
        return;
    // An older panel left running would, at its end, open the former side's pits again.
    if (panelRunning_)
        StopRoutine(panelRoutine_);
    panelRoutine_ = StartRoutine(ShowPanel(red));
}

bool MancalaBoard::PanelShown() const {
    const engine::Object* panel = changeTurnPanel.get();
    return panel && panel->activeSelf();
}

engine::Routine MancalaBoard::ShowPanel(bool red) {
    panelRunning_ = true;
    engine::Object* panel = changeTurnPanel.get();
    if (panel) {
        panel->transform().setLocalRotation(glm::vec3(0.0f, 0.0f, red ? 0.0f : 180.0f));
        if (engine::WorldText* text = changeTurnText.get())
            text->text = red ? "Red's turn" : "Blue's turn";
        SetPanelAlpha(0.0f);
        panel->SetActive(true);
    }
    co_await engine::WaitForSeconds{changeTurnDelay};
    auto fade = [this](float to) {
        engine::Handle<MancalaBoard> self = handleAs<MancalaBoard>();
        return engine::tween::To([self] { return self.get() ? self.get()->panelAlpha_ : 0.0f; },
                                 [self](float a) {
                                     if (MancalaBoard* b = self.get())
                                         b->SetPanelAlpha(a);
                                 },
                                 to, kPanelFade);
    };
    engine::Tween in = fade(1.0f);
    const engine::Tween* running = &in;
    co_await engine::WaitWhile{[running] { return Moving(running); }};
    engine::Tween out = fade(0.0f);
    running = &out;
    co_await engine::WaitWhile{[running] { return Moving(running); }};
    if (engine::Object* p = changeTurnPanel.get())
        p->SetActive(false);
    // Zeroed after the first panel, so later ones appear at once.
    changeTurnDelay = 0.0f;
    // Pits open after the fade, so a tap cannot start a move under the panel.
    if (MancalaPlayer* mover = Mover(red))
        UnBlockHole(*mover);
    if (MancalaPlayer* other = Mover(!red))
        BlockHole(*other);
    panelRunning_ = false;
}

void MancalaBoard::SetPanelAlpha(float alpha) {
    panelAlpha_ = alpha;
    if (engine::SpriteRenderer* back = changeTurnBack.get())
        back->color.a = 0.85f * alpha;
    if (engine::WorldText* text = changeTurnText.get())
        text->color.a = alpha;
}

void MancalaBoard::ChangeColorHoleBorder(MancalaHole& hole, glm::vec4 color) {
    engine::SpriteRenderer* rim = hole.border.get();
    if (!rim)
        return;
    engine::Handle<engine::SpriteRenderer> h = rim->handleAs<engine::SpriteRenderer>();
    // The resting colour comes from the pit, not from the rim's current colour, which may be
    // halfway through an earlier flash.
    const glm::vec4 rest = hole.rimColour;
    // Finds an earlier flash by the target set below; without it two flashes on one rim would
    // fight over the colour.
    engine::tween::Kill(rim);
    auto get = [h] { return h.get() ? h.get()->color : glm::vec4(0.0f); };
    auto set = [h](glm::vec4 c) {
        if (engine::SpriteRenderer* r = h.get())
            r->color = c;
    };
    // A whole flash takes 0.05 + 0.35 + 0.15 = 0.55 s.
    engine::Tween in = engine::tween::To(get, set, color, kFlashIn).SetDelay(kFlashDelay);
    in.SetTarget(rim);
    in.OnComplete(
        [get, set, rest, rim] { engine::tween::To(get, set, rest, kFlashOut).SetTarget(rim); });
}

} // namespace Games::_82_MANCALA::Script
