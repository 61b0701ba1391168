/*
 * Turns the table of games into templates held by a world. RegisterAll() passes kRows to
 * RegisterRows(), which checks the rows in order, runs a register function the first time it turns
 * up and counts a row if the world then holds its template. A row that fails a check is logged and
 * skipped, so one bad row does not keep later games out. The sets inside RegisterRows() hold what
 * earlier rows claimed, so the order of the table decides which of two clashing rows wins.
 */
#include "games/registry.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "games/arcade/archery/register.h"
#include "games/arcade/bumper-cars/register.h"
#include "games/arcade/chameleon/register.h"
#include "games/arcade/fata-cannons/register.h"
#include "games/arcade/fireworks/register.h"
#include "games/arcade/frogs/register.h"
#include "games/arcade/frozen-beaks/register.h"
#include "games/arcade/king-of-the-yard/register.h"
#include "games/arcade/knife-target/register.h"
#include "games/arcade/paint-the-floor/register.h"
#include "games/arcade/pinball/register.h"
#include "games/arcade/piranha-rush/register.h"
#include "games/arcade/racing/register.h"
#include "games/arcade/robot-trap/register.h"
#include "games/arcade/ship-battle/register.h"
#include "games/arcade/shuriken/register.h"
#include "games/arcade/snakes/register.h"
#include "games/arcade/space-star-catch/register.h"
#include "games/arcade/table-push/register.h"
#include "games/arcade/tanks/register.h"
#include "games/arcade/thief-and-guard/register.h"
#include "games/arcade/unfair-fishing/register.h"
#include "games/arcade/water-game/register.h"
#include "games/ball/air-hockey/register.h"
#include "games/ball/basketball/register.h"
#include "games/ball/beach-ball/register.h"
#include "games/ball/beetle-football/register.h"
#include "games/ball/billiards/register.h"
#include "games/ball/bowling/register.h"
#include "games/ball/corn-hole/register.h"
#include "games/ball/crab-volley/register.h"
#include "games/ball/mini-football/register.h"
#include "games/ball/mini-golf/register.h"
#include "games/ball/penalty-kicks/register.h"
#include "games/ball/ping-pong/register.h"
#include "games/ball/volley/register.h"
#include "games/board/carrom/register.h"
#include "games/board/connect-four/register.h"
#include "games/board/dots-and-boxes/register.h"
#include "games/board/mancala/register.h"
#include "games/board/memory-cards/register.h"
#include "games/board/pop-it/register.h"
#include "games/board/sliding-puzzle/register.h"
#include "games/board/tic-tac-toe/register.h"
#include "games/party/coin-flip/register.h"
#include "games/party/coin-toss/register.h"
#include "games/party/crocodile-dentist/register.h"
#include "games/party/dice/register.h"
#include "games/party/finger-chooser/register.h"
#include "games/party/pop-up-pirate/register.h"
#include "games/party/random-number/register.h"
#include "games/party/rock-paper-scissors-a/register.h"
#include "games/party/rock-paper-scissors-b/register.h"
#include "games/party/spin-wheel/register.h"
#include "games/party/spinner/register.h"
#include "games/party/spinning-bottle/register.h"
#include "games/reflex/bird-arena/register.h"
#include "games/reflex/disco/register.h"
#include "games/reflex/finger-battle/register.h"
#include "games/reflex/finger-boxing/register.h"
#include "games/reflex/flappy-jump/register.h"
#include "games/reflex/fruit-duel/register.h"
#include "games/reflex/fruit-slash/register.h"
#include "games/reflex/grab-the-diamond/register.h"
#include "games/reflex/hand-slap/register.h"
#include "games/reflex/happy-hippo/register.h"
#include "games/reflex/high-striker/register.h"
#include "games/reflex/hot-potato/register.h"
#include "games/reflex/knife-throw/register.h"
#include "games/reflex/lumberjack/register.h"
#include "games/reflex/math-quiz/register.h"
#include "games/reflex/money-grabber/register.h"
#include "games/reflex/pizza-race/register.h"
#include "games/reflex/pull-the-rope/register.h"
#include "games/reflex/rat-race/register.h"
#include "games/reflex/sashimi/register.h"
#include "games/reflex/shot-duel/register.h"
#include "games/reflex/sumo/register.h"
#include "games/reflex/whack-a-mole/register.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

namespace games {
namespace {

// Adding a game adds its rows here.
constexpr GameRow kRows[] = {
    {"AirHockey", "AirHockey", &RegisterAirHockey},
    {"TicTacToe", "TicTacToe", &RegisterTicTacToe},
    {"Sumo", "Sumo", &RegisterSumo},
    {"Tanks", "Tanks", &RegisterTanks},
    {"Snakes", "Snakes", &RegisterSnakes},
    {"SpaceStarCatch", "SpaceStarCatch", &RegisterSpaceStarCatch},
    {"RobotTrap", "RobotTrap", &RegisterRobotTrap},
    {"KingOfTheYard", "KingOfTheYard", &RegisterKingOfTheYard},
    {"TablePush", "TablePush", &RegisterTablePush},
    {"Pinball", "", &RegisterPinball},
    // The four finger chooser tools share one record and one register function.
    {"FingerChooserClassic", "FingerChooser", &RegisterFingerChooser},
    {"FingerChooserChooser", "", &RegisterFingerChooser},
    {"FingerChooserHomograft", "", &RegisterFingerChooser},
    {"FingerChooserRanking", "", &RegisterFingerChooser},
    {"SpinWheel", "SpinWheel", &RegisterSpinWheel},
    {"Archery", "Archery", &RegisterArchery},
    {"Chameleon", "Chameleon", &RegisterChameleon},
    {"Frogs", "Frogs", &RegisterFrogs},
    {"ThiefAndGuard", "ThiefAndGuard", &RegisterThiefAndGuard},
    {"UnfairFishing", "UnfairFishing", &RegisterUnfairFishing},
    {"PaintTheFloor", "PaintTheFloor", &RegisterPaintTheFloor},
    {"FrozenBeaks", "FrozenBeaks", &RegisterFrozenBeaks},
    {"MiniGolf", "MiniGolf", &RegisterMiniGolf},
    {"CornHole", "CornHole", &RegisterCornHole},
    {"CrabVolley", "CrabVolley", &RegisterCrabVolley},
    {"MiniFootball", "MiniFootball", &RegisterMiniFootball},
    {"DungBeetleFootball", "DungBeetleFootball", &RegisterBeetleFootball},
    {"FingerBattle", "FingerBattle", &RegisterFingerBattle},
    {"PullTheRope", "PullTheRope", &RegisterPullTheRope},
    {"HappyHippo", "HappyHippo", &RegisterHappyHippo},
    {"FruitDuelSlash", "FruitDuelSlash", &RegisterFruitSlash},
    {"HighStriker", "", &RegisterHighStriker},
    {"HandSlap", "HandSlap", &RegisterHandSlap},
    {"ShotDuel", "ShotDuel", &RegisterShotDuel},
    {"GrabTheDiamond", "GrabTheDiamond", &RegisterGrabTheDiamond},
    {"Lumberjack", "Lumberjack", &RegisterLumberjack},
    {"MathQuiz", "MathQuiz", &RegisterMathQuiz},
    {"KnifeThrow", "KnifeThrow", &RegisterKnifeThrow},
    {"BirdArena", "BirdArena", &RegisterBirdArena},
    {"PizzaRace", "PizzaRace", &RegisterPizzaRace},
    {"PenaltyKicks", "PenaltyKicks", &RegisterPenaltyKicks},
    {"MemoryCards", "MemoryCards", &RegisterMemoryCards},
    {"PopIt", "PopIt", &RegisterPopIt},
    {"SlidingPuzzle", "SlidingPuzzle", &RegisterSlidingPuzzle},
    {"CrocodileDentist", "CrocodileDentist", &RegisterCrocodileDentist},
    {"CrocodileDentist3D", "CrocodileDentist3D", &RegisterCrocodileDentist3D},
    {"PopUpPirate", "PopUpPirate", &RegisterPopUpPirate},
    {"CoinFlip", "CoinFlip", &RegisterCoinFlip},
    {"SpinningBottle", "SpinningBottle", &RegisterSpinningBottle},
    {"Spinner", "Spinner", &RegisterSpinner},
    {"Dice", "Dice", &RegisterDice},
    {"CoinToss", "CoinToss", &RegisterCoinToss},
    {"Mancala", "Mancala", &RegisterMancala},
    {"Carrom", "Carrom", &RegisterCarrom},
    {"ConnectFour", "ConnectFour", &RegisterConnectFour},
    {"DotsAndBoxes", "DotsAndBoxes", &RegisterDotsAndBoxes},
    {"RockPaperScissors", "RockPaperScissors", &RegisterRockPaperScissors},
    {"RockPaperScissorsDuel", "RockPaperScissorsDuel", &RegisterRockPaperScissorsDuel},
    {"RandomNumber", "RandomNumber", &RegisterRandomNumber},
    {"Bowling", "Bowling", &RegisterBowling},
    {"Basketball", "Basketball", &RegisterBasketball},
    {"BeachBall", "BeachBall", &RegisterBeachBall},
    {"PingPong", "PingPong", &RegisterPingPong},
    {"Volley", "Volley", &RegisterVolley},
    {"Billiards", "Billiards", &RegisterBilliards},
    {"FruitDuelSabre", "FruitDuelSabre", &RegisterFruitDuelSabre},
    {"MoneyGrabber", "MoneyGrabber", &RegisterMoneyGrabber},
    {"FlappyJump", "FlappyJump", &RegisterFlappyJump},
    {"Disco", "Disco", &RegisterDisco},
    {"WhackAMole", "WhackAMole", &RegisterWhackAMole},
    {"FingerBoxing", "FingerBoxing", &RegisterFingerBoxing},
    {"Sashimi", "Sashimi", &RegisterSashimi},
    {"HotPotato", "HotPotato", &RegisterHotPotato},
    {"RatRace", "RatRace", &RegisterRatRace},
    {"WaterGame", "WaterGame", &RegisterWaterGame},
    {"FataCannons", "FataCannons", &RegisterFataCannons},
    {"Fireworks", "Fireworks", &RegisterFireworks},
    {"KnifeTarget", "KnifeTarget", &RegisterKnifeTarget},
    {"Shuriken", "Shuriken", &RegisterShuriken},
    {"ShipBattle", "ShipBattle", &RegisterShipBattle},
    {"BumperCars", "BumperCars", &RegisterBumperCars},
    {"Racing", "Racing", &RegisterRacing},
    {"PiranhaRush", "PiranhaRush", &RegisterPiranhaRush},
};

} // namespace

// The span points at the table itself, which has static storage, so it stays valid for the whole
// run and copies no rows.
std::span<const GameRow> Rows() {
    return kRows;
}

// Returns the number of rows whose template the world holds after their turn, not the number of
// functions run. An empty span gives 0, and so does a second run of the same rows on a world that
// took them in full, since their names are then in the first snapshot.
int RegisterRows(engine::World& world, std::span<const GameRow> rows) {
    // Taken once, before the loop. A function shared by several rows may add their templates
    // together at the first of them, and a test against the live world would then refuse the
    // others as already held.
    const std::vector<std::string> held = world.TemplateNames();
    const std::set<std::string> before(held.begin(), held.end());
    // These views point at the rows' own text, so that text has to outlive this call.
    std::set<std::string_view> templates, records;
    std::set<void (*)(engine::World&)> ran;
    int registered = 0;
    for (const GameRow& row : rows) {
        const std::string name(row.templateName);
        // This just logs; the caller has to follow it with continue, or the refused row would go
        // on to be registered.
        auto refuse = [&](const std::string& why) {
            engine::Log::Error("game registry: row '" + name + "' " + why + "; it is refused");
        };
        // Comes first because the later steps use the name as a key and call through the pointer,
        // and a null one cannot be called.
        if (name.empty() || !row.registerFn) {
            refuse("has no template name or no register function");
            continue;
        }
        // A refused row leaves nothing in the sets, as they are filled further down, after the
        // checks. If a row is turned down for its record, its template name stays free for a later
        // row.
        if (templates.count(row.templateName)) {
            refuse("names a template an earlier row named");
            continue;
        }
        // An empty record is neither tested here nor stored below, so it may repeat, as it does in
        // the Pinball and HighStriker rows and in three of the finger chooser rows.
        if (!row.record.empty() && records.count(row.record)) {
            refuse("names the record '" + std::string(row.record) + "' an earlier row named");
            continue;
        }
        // Catches templates registered before this call, by other code or by an earlier run; names
        // added during this loop are not in the set.
        if (before.count(name)) {
            refuse("names a template the world already holds");
            continue;
        }
        // The insert reports true just for the first row with this function. FingerChooserClassic
        // runs RegisterFingerChooser; the three rows after it get false, skip the call and go
        // straight to the template check.
        if (ran.insert(row.registerFn).second) {
            try {
                row.registerFn(world);
            } catch (const std::exception& e) {
                // A throw does not refuse the row by itself: the template check below decides, so
                // a function that threw after adding its template still counts. The function stays
                // in ran, so rows that share it do not try it again. An exception not derived from
                // std::exception is not caught and ends the whole run.
                engine::Log::Error("game registry: registering '" + name + "' failed: " + e.what());
            }
        }
        // Claimed even if the function failed, so a later row with the same template name is
        // refused as a duplicate instead of getting a second try.
        templates.insert(row.templateName);
        if (!row.record.empty())
            records.insert(row.record);
        // Asks the live world, not the snapshot, as the template may come from the call above or
        // from an earlier row's call to the same function. After a throw this can add a second log
        // line for the row.
        if (!world.HasTemplate(name)) {
            engine::Log::Error("game registry: row '" + name +
                               "': its register function registers no such template");
            continue;
        }
        // Counts rows, so the four finger chooser rows add 4 when their one function has
        // registered the four templates.
        ++registered;
    }
    return registered;
}

// The count is dropped here, so failed rows show up in the log alone; a caller that needs the
// number can pass Rows() to RegisterRows() instead.
void RegisterAll(engine::World& world) {
    RegisterRows(world, kRows);
}

} // namespace games
