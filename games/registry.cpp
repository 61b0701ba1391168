#include "games/registry.h"

#include "engine/core/world.h"
#include "games/ball/air-hockey/register.h"
#include "games/ball/corn-hole/register.h"
#include "games/arcade/archery/register.h"
#include "games/arcade/paint-the-floor/register.h"
#include "games/arcade/robot-trap/register.h"
#include "games/arcade/table-push/register.h"
#include "games/arcade/tanks/register.h"
#include "games/board/tic-tac-toe/register.h"
#include "games/party/finger-chooser/register.h"
#include "games/party/spin-wheel/register.h"
#include "games/reflex/sumo/register.h"

namespace games {
namespace {

using RegisterFn = void (*)(engine::World&);

// Adding a game adds one row here.
constexpr RegisterFn kGames[] = {
    &RegisterAirHockey,
    &RegisterTicTacToe,
    &RegisterSumo,
    &RegisterTanks,
    &RegisterRobotTrap,
    &RegisterTablePush,
    &RegisterFingerChooser,
    &RegisterSpinWheel,
    &RegisterArchery,
    &RegisterPaintTheFloor,
    &RegisterCornHole,
};

} // namespace

void RegisterAll(engine::World& world) {
    for (RegisterFn fn : kGames) fn(world);
}

} // namespace games
