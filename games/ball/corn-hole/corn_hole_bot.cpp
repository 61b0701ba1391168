/*
 * Answers the controller's OnBotThrow with one timed throw. SetUp must run first, since it takes
 * the launch point, drag area and speed range from the controller; AIThrow then decides whether a
 * throw may start, and ThrowRoutine lifts the current bag and hands the release to the drag area.
 * The routine id in throwing_ bars a second throw while one is pending.
 */
#include "games/ball/corn-hole/corn_hole_bot.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_controller.h"
#include "games/ball/corn-hole/corn_hole_drag_area.h"
#include "games/ball/corn-hole/corn_hole_player.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/random/random.h"

using Brimo::MatchLink;

CornHoleBot::Range CornHoleBot::RangeFor(BotState level) {
    switch (level) {
    case BotState::Easy:
        return {-21.5f, -22.5f};
    case BotState::Hard:
        return {-22.6f, -22.85f};
    default:
        return {-22.3f, -22.7f};
    }
}

// ---- set-up ------------------------------------------------------------------

void CornHoleBot::SetUp(CornHolePlayer& player) {
    player_ = player.handleAs<CornHolePlayer>();
    gamePlayer = player.gamePlayer;
    CornHoleGameController* c = CornHoleGameController::Instance();
    if (!c)
        return;
    controller_ = c->handleAs<CornHoleGameController>();
    // Dropping the old subscription first keeps a repeated SetUp from stacking handlers.
    c->OnBotThrow.RemoveAll(this);
    c->OnBotThrow.Add(this, [this] { AIThrow(); });
    if (engine::Object* launch = c->BagLaunchPoint.get())
        startPos = glm::vec2(launch->transform().position());
    dragArea_ = c->DragArea;
    const Range r = RangeFor(MatchLink::Level());
    rangeMinY = r.minY;
    rangeMaxY = r.maxY;
}

void CornHoleBot::OnDestroy() {
    if (CornHoleGameController* c = controller_.get())
        c->OnBotThrow.RemoveAll(this);
}

// ---- update ------------------------------------------------------------------

void CornHoleBot::AIThrow() {
    CornHoleGameController* c = controller_.get();
    if (MatchLink::PvsP() || !c || c->PlayerTurn != gamePlayer || throwing_)
        return;
    throwing_ = StartRoutine(ThrowRoutine());
}

engine::Routine CornHoleBot::ThrowRoutine() {
    co_await engine::WaitForSeconds{kLiftWait};
    // The bag is looked up after the wait, so it is the one current at that moment.
    if (CornHoleGameController* c = controller_.get())
        if (CornHoleBag* bag = c->CurrentBag.get())
            bag->ActiveWhenDraging(true);
    co_await engine::WaitForSeconds{kThrowWait};
    // minY is the weaker end: Easy with a draw of 0.25 gives -21.5 - 0.25 = -21.75.
    const float y = rangeMinY + (rangeMaxY - rangeMinY) * engine::Random::Value();
    if (CornHoleDragArea* area = dragArea_.get())
        area->BotFingerThrow(startPos, {0.0f, y});
    // Until this is cleared AIThrow refuses every later call.
    throwing_ = {};
}
