/*
 * Runs a race in which two sides copy an ordered pizza and the first bell ends the round. Update
 * drives a cycle of delay, banner, play and end, and a new order is drawn before the cycle
 * repeats. During play, touches are read before the bot takes its step, so a bell rung by a finger
 * stops the bot in the same frame. A piece's object is held by one keeper at a time, a drag, a
 * slot or the bot's move, and whoever lets go of it must pass it on or destroy it.
 */
#include "games/reflex/pizza-race/pizza_race.h"

#include "games/common/build_helpers.h"
#include "games/common/portrait.h"
#include "games/common/touch_points.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/quov/quov_sound_management.h"

#include <algorithm>
#include <set>

using engine::Bounds;

namespace {

// The first three are touch radii in world units, tested by squared distance: a finger 0.3 across
// and 0.3 up from a bell gives 0.18, under 0.25, and rings it. A slot reaches 0.36 while a piece
// is drawn only 0.25 from its centre, so a near miss still counts.
constexpr float kSlotRadius = 0.36f;
constexpr float kMenuRadius = 0.42f;
constexpr float kBellRadius = 0.5f;
constexpr float kPieceSize = 0.5f;

} // namespace

// ---- the record ----------------------------------------------------------------

PizzaRaceConfig::PizzaRaceConfig()
    : catalogue{{"Acciuga", EnumIngredientType::Acciuga, {0.45f, 0.5f, 0.6f, 1.0f}},
                {"Basilico", EnumIngredientType::Basilico, {0.2f, 0.6f, 0.25f, 1.0f}},
                {"Fungo", EnumIngredientType::Fungo, {0.66f, 0.52f, 0.38f, 1.0f}},
                {"Mozzarella", EnumIngredientType::Mozzarella, {0.98f, 0.98f, 0.94f, 1.0f}},
                {"Pomodoro", EnumIngredientType::Pomodoro, {0.9f, 0.15f, 0.12f, 1.0f}},
                {"Salame", EnumIngredientType::Salame, {0.6f, 0.12f, 0.2f, 1.0f}}},
      botMenu{EnumIngredientType::Acciuga,  EnumIngredientType::Basilico,
              EnumIngredientType::Fungo,    EnumIngredientType::Mozzarella,
              EnumIngredientType::Pomodoro, EnumIngredientType::Salame} {}

namespace {

// One table of names serves both the catalogue's types and the bot's menu. ReadType lists its rows
// by index, so a new type has to be added there too.
constexpr std::array<std::pair<std::string_view, EnumIngredientType>, 6> kTypes{
    {{"Acciuga", EnumIngredientType::Acciuga},
     {"Basilico", EnumIngredientType::Basilico},
     {"Fungo", EnumIngredientType::Fungo},
     {"Mozzarella", EnumIngredientType::Mozzarella},
     {"Pomodoro", EnumIngredientType::Pomodoro},
     {"Salame", EnumIngredientType::Salame}}};

bool ReadType(const engine::RecordReader& r, EnumIngredientType& out) {
    return r.Enum("type", out, {kTypes[0], kTypes[1], kTypes[2], kTypes[3], kTypes[4], kTypes[5]});
}

} // namespace

PizzaRaceConfig PizzaRaceConfig::FromRecord(const engine::RecordReader& r) {
    PizzaRaceConfig c;
    if (!r.valid())
        return c;
    std::vector<engine::RecordReader> rows;
    if (r.Children("catalogue", rows)) {
        std::vector<PMIngredientInfo> read;
        std::set<std::string> names;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            PMIngredientInfo info;
            // A row counts only with both a name and a known type. The name is noted after this
            // test, so a row dropped for its type does not block a later row with the same name.
            if (!rows[i].valid() || !rows[i].Name("name", info.NameObject) ||
                !ReadType(rows[i], info.type)) {
                r.LeaveOut("catalogue", i, "needs a name and a known type");
                continue;
            }
            // Of two usable rows with the same name the first one stays.
            if (!names.insert(info.NameObject).second) {
                r.LeaveOut("catalogue", i, "repeats the name " + info.NameObject);
                continue;
            }
            // The result is not checked on purpose of the row's survival: an ingredient without a
            // usable colour is still kept.
            rows[i].Colour("colour", info.colour);
            read.push_back(std::move(info));
        }
        // An empty catalogue would leave nothing to order, so the default one stays when every row
        // was dropped.
        if (read.empty())
            r.Refuse("catalogue", "holds no usable ingredient");
        else
            c.catalogue = std::move(read);
    }
    std::vector<std::string> menu;
    if (r.Names("botMenu", menu)) {
        std::vector<EnumIngredientType> types;
        for (const std::string& name : menu) {
            const auto it = std::find_if(kTypes.begin(), kTypes.end(),
                                         [&](const auto& row) { return row.first == name; });
            // One unknown name is refused by itself; the known names around it still make up the
            // menu.
            if (it == kTypes.end())
                r.Refuse("botMenu", "names an unknown type " + name);
            else
                types.push_back(it->second);
        }
        c.botMenu = std::move(types);
    }
    r.Int("slots", c.slots, 1, 6);
    r.FloatFields(Bounds::Between(0.1, 10.0), "beginSeconds", c.beginSeconds, "endSeconds",
                  c.endSeconds, "firstDelay", c.firstDelay, "restartDelay", c.restartDelay,
                  "botMoveSeconds", c.botMoveSeconds);
    r.ColourFields("red", c.red, "blue", c.blue, "dough", c.dough, "sauce", c.sauce, "background",
                   c.background);
    r.NameFields("creationClip", c.creationClip, "destructionClip", c.destructionClip, "rightClip",
                 c.rightClip, "bellClip", c.bellClip, "winningClip", c.winningClip, "drawClip",
                 c.drawClip);
    return c;
}

PizzaRaceConfig PizzaRaceConfig::Load() {
    return FromRecord(engine::RecordReader::Load("PizzaRace"));
}

namespace Brimo {

// ---- rules ------------------------------------------------------------------------

PMPizzaController::Pace PMPizzaController::PaceOf(int level) {
    switch (level) {
    case 0:
        return {2.0f, 2.5f};
    case 1:
        return {1.5f, 2.0f};
    case 2:
        return {1.0f, 1.5f};
    default:
        return {2.0f, 4.0f};
    }
}

int PMPizzaController::Matches(const std::vector<EnumIngredientType>& pizza,
                               const std::vector<EnumIngredientType>& order) {
    int n = 0;
    // Position counts, not just the type. Pizza Fungo, None, Salame against order Fungo, Basilico,
    // Pomodoro gives 1. Slots or order entries beyond the shorter list are ignored, and an empty
    // slot never matches.
    for (std::size_t i = 0; i < std::min(pizza.size(), order.size()); ++i)
        n += pizza[i] != EnumIngredientType::None && pizza[i] == order[i];
    return n;
}

// ---- set-up -------------------------------------------------------------------------

void PMPizzaController::Start() {
    // The generator has to be seeded before NewOrder draws from it.
    rng_.Seed(engine::Random::Engine().Next());
    NewOrder();
    BrellController::Start();
}

void PMPizzaController::SetPvPEnviroment() {
    isPvP = true;
    botOn_ = false;
    phase_ = Phase::Delay;
    phaseLeft_ = config.firstDelay;
}

void PMPizzaController::SetComEnviroment() {
    isPvP = false;
    botOn_ = true;
    const Pace p = PaceOf(difficulty);
    // The pause is drawn once here and reused for every piece, so the bot keeps one steady rhythm
    // until this is called again. At level 1 it lies between 1.5 and 2 seconds.
    timeToDrag_ = rng_.Range(p.min, p.max);
    phase_ = Phase::Delay;
    phaseLeft_ = config.firstDelay;
}

void PMPizzaController::SetWinScoreAndStart() {
    winScore = MatchLink::UseReduceWinPoint() ? 3 : 5;
    isIncreasePoint = true;
}

// ---- the order ------------------------------------------------------------------------

// As many entries as the catalogue holds, each drawn from its first five entries
// (fewer when the catalogue is shorter), so an index never leaves the catalogue.
void PMPizzaController::NewOrder() {
    const int n = static_cast<int>(config.catalogue.size());
    const int kinds = std::min(kOrderedKinds, n);
    std::vector<int> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back(rng_.Range(0, kinds));
    SetOrder(std::move(entries));
}

void PMPizzaController::SetOrder(std::vector<int> entries) {
    order_.clear();
    // Entries outside the catalogue are dropped and later ones move up: with six ingredients, 0,
    // 9, 2 becomes an order of two, and entry 2 is then wanted in the second slot.
    for (int e : entries)
        if (e >= 0 && e < static_cast<int>(config.catalogue.size()))
            order_.push_back(config.catalogue[static_cast<std::size_t>(e)].type);
    ShowOrder();
}

std::vector<EnumIngredientType> PMPizzaController::Placed(bool red) const {
    std::vector<EnumIngredientType> out;
    // Empty slots are written as None and not skipped, which keeps each piece lined up with its
    // place in the order.
    for (const auto& p : pizzas[red ? 0 : 1].placed)
        out.push_back(p ? p->type : EnumIngredientType::None);
    return out;
}

// ---- update ---------------------------------------------------------------------------

bool PMPizzaController::holding() const {
    // While this is true Update does nothing, so phase timers, touches and the bot all stand still
    // together. After the match has ended it also keeps the next round from being set up.
    return match.Ended() || match.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < games::kMinTapTimeScale;
}

void PMPizzaController::Update() {
    if (holding())
        return;
    const float dt = engine::Time::deltaTime();
    switch (phase_) {
    case Phase::Waiting:
        return;
    case Phase::Delay:
        // The time left over is not carried into the next phase: with 0.01 left and a frame of
        // 0.016, the banner still gets its full beginSeconds.
        if ((phaseLeft_ -= dt) > 0.0f)
            return;
        phase_ = Phase::Begin;
        phaseLeft_ = config.beginSeconds;
        ShowBanner(true);
        return;
    case Phase::Begin:
        if ((phaseLeft_ -= dt) > 0.0f)
            return;
        ShowBanner(false);
        phase_ = Phase::Play;
        // Play begins here, and touches are read in no other phase, so fingers cannot lay pieces
        // while the banner is up.
        ++round_;
        PlayBot();
        return;
    case Phase::Play:
        ReadTouches();
        StepBot(dt);
        return;
    case Phase::End:
        if ((phaseLeft_ -= dt) > 0.0f)
            return;
        SetRestart(0);
        return;
    }
}

void PMPizzaController::ReadTouches() {
    const engine::Camera* cam = camera.get();
    if (!cam)
        return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        const glm::vec2 at(cam->ScreenToWorldPoint({t.position, 0.0f}));
        // The search comes before any push_back, which could invalidate the iterator. The branch
        // for a new touch adds drags but never reads `drag` afterwards.
        auto drag = std::find_if(drags_.begin(), drags_.end(),
                                 [&](const Drag& d) { return d.finger == t.fingerId; });
        if (t.phase == engine::TouchPhase::Began) {
            // The half of the screen that was touched decides whose bell and menu are tested.
            // Placed pieces and drops are not tied to that half.
            const bool red = !games::InTopHalf(t.position);
            if (!red && !isPvP)
                continue; // blue's menu and bell are the bot's
            Pizza& own = pizzas[red ? 0 : 1];
            if (glm::vec2 d = at - own.bell; d.x * d.x + d.y * d.y < kBellRadius * kBellRadius) {
                Ring(red);
                // A bell that was accepted has ended the round and emptied the drags, so the
                // remaining touches must not start new ones. A refused bell leaves the phase at
                // Play and the loop goes on.
                if (phase_ != Phase::Play)
                    return;
                continue;
            }
            for (std::size_t m = 0; m < own.menu.size(); ++m) {
                const glm::vec2 d = at - own.menu[m];
                if (d.x * d.x + d.y * d.y < kMenuRadius * kMenuRadius) {
                    drags_.push_back({t.fingerId, MakePiece(static_cast<int>(m), at, false)});
                    Sound("Creation");
                    break;
                }
            }
            // A placed piece of any pizza may be picked up again.
            for (Pizza& p : pizzas)
                for (std::size_t s = 0; s < p.slots.size(); ++s) {
                    const glm::vec2 d = at - p.slots[s];
                    if (p.placed[s] && d.x * d.x + d.y * d.y < kSlotRadius * kSlotRadius &&
                        !p.placed[s]->belongToBot && !(botPlaying_ && !p.red)) {
                        // The piece is copied into the drag before its slot is emptied below. Its
                        // object is not destroyed, only handed over and put back under the common
                        // root.
                        drags_.push_back({t.fingerId, *p.placed[s]});
                        if (engine::Object* o = p.placed[s]->object.get())
                            o->SetParent(pieceRoot.get(), true);
                        p.placed[s].reset();
                    }
                }
            continue;
        }
        if (drag == drags_.end())
            continue;
        if (engine::Object* o = drag->piece.object.get())
            o->transform().setPosition({at.x, at.y, 0.0f});
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            continue;
        // Released: on the slot under it, or gone.
        Piece piece = drag->piece;
        // The piece was copied out first because erasing ends the drag's entry. From here on the
        // local copy must end up in a slot or be destroyed.
        drags_.erase(drag);
        bool placed = false;
        for (Pizza& p : pizzas)
            for (std::size_t s = 0; s < p.slots.size() && !placed; ++s) {
                const glm::vec2 d = at - p.slots[s];
                if (d.x * d.x + d.y * d.y >= kSlotRadius * kSlotRadius)
                    continue;
                // While the bot fills its pizza a human piece is refused there.
                if (!p.red && botPlaying_)
                    break;
                // A piece dropped on a filled slot replaces the old one, whose object has to go
                // first, since overwriting the entry would lose the only handle to it.
                if (p.placed[s])
                    DestroyPiece(*p.placed[s]);
                p.placed[s] = piece;
                if (engine::Object* o = piece.object.get()) {
                    o->SetParent(p.root.get(), true);
                    o->transform().setPosition({p.slots[s].x, p.slots[s].y, 0.0f});
                }
                Sound("RightPosition");
                placed = true;
            }
        // This covers a release away from every slot and also one over blue's pizza while the bot
        // fills it, because the break above leaves `placed` false.
        if (!placed) {
            DestroyPiece(piece);
            Sound("Destruction");
        }
    }
}

bool PMPizzaController::Drop(bool onRed, int slot, int entry, bool byBot) {
    Pizza& p = pizzas[onRed ? 0 : 1];
    // Lays a piece without a finger, for either side. MakePiece indexes the catalogue unchecked,
    // so both indices are tested here before anything is destroyed or made.
    if (slot < 0 || slot >= static_cast<int>(p.slots.size()) || entry < 0 ||
        entry >= static_cast<int>(config.catalogue.size()) || phase_ != Phase::Play)
        return false;
    if (!onRed && botPlaying_ && !byBot)
        return false;
    auto& at = p.placed[static_cast<std::size_t>(slot)];
    if (at)
        DestroyPiece(*at);
    at = MakePiece(entry, p.slots[static_cast<std::size_t>(slot)], byBot);
    if (engine::Object* o = at->object.get())
        o->SetParent(p.root.get(), true);
    Sound("RightPosition");
    return true;
}

bool PMPizzaController::Ring(bool red) {
    if (phase_ != Phase::Play || holding())
        return false;
    const Pizza& p = pizzas[red ? 0 : 1];
    // An empty pizza cannot ring, which stops a player from ending the round before laying
    // anything.
    const bool empty =
        std::none_of(p.placed.begin(), p.placed.end(), [](const auto& s) { return s.has_value(); });
    if (empty)
        return false;
    // The bot's flying piece is kept in botMove_ and not among the drags, so OnGameDone would not
    // clear it away; StopBot does that first.
    StopBot();
    Sound("RingBell");
    OnGameDone();
    return true;
}

void PMPizzaController::OnGameDone() {
    phase_ = Phase::End;
    phaseLeft_ = config.endSeconds;
    // Pieces still under a finger belong to no slot and do not count, so they go before the pizzas
    // are compared.
    for (Drag& d : drags_)
        DestroyPiece(d.piece);
    drags_.clear();
    const int red = Matches(Placed(true), order_);
    const int blue = Matches(Placed(false), order_);
    if (red == blue) {
        Sound("Draw");
        return;
    }
    Sound("Winning");
    // Only the winner scores, and by the difference: four matches against one give three points.
    // Equal counts return earlier and change no score.
    UpdateScore(red > blue, std::abs(red - blue));
    CheckWinLose();
}

void PMPizzaController::SetRestart(int) {
    // The pizzas are cleared only now, after endSeconds, so both stay visible while the result is
    // shown.
    ClearAll();
    NewOrder();
    phase_ = Phase::Delay;
    phaseLeft_ = config.restartDelay;
}

void PMPizzaController::ClearAll() {
    for (Pizza& p : pizzas)
        for (auto& s : p.placed)
            if (s) {
                DestroyPiece(*s);
                s.reset();
            }
}

// ---- the bot ---------------------------------------------------------------------------

void PMPizzaController::PlayBot() {
    if (isPvP || !botOn_)
        return;
    botPlaying_ = true;
    botSlot_ = NextBotSlot(0);
    botWait_ = 0.0f; // the first piece leaves at once
    botMove_.reset();
}

void PMPizzaController::StopBot() {
    botPlaying_ = false;
    if (botMove_)
        DestroyPiece(botMove_->piece);
    botMove_.reset();
}

// The next slot from `from` that wants a piece the bot's menu offers: a slot that
// already holds the ordered type, or a type the menu lacks, is passed by.
int PMPizzaController::NextBotSlot(int from) const {
    const Pizza& p = pizzas[1];
    const int n = static_cast<int>(std::min(p.slots.size(), order_.size()));
    for (int i = from; i < n; ++i) {
        const EnumIngredientType want = order_[static_cast<std::size_t>(i)];
        const auto& at = p.placed[static_cast<std::size_t>(i)];
        if (at && at->type == want)
            continue;
        if (std::find(config.botMenu.begin(), config.botMenu.end(), want) == config.botMenu.end())
            continue;
        return i;
    }
    // Returning n means nothing is left to lay, which StepBot takes as the sign to ring.
    return n;
}

void PMPizzaController::StepBot(float dt) {
    if (!botPlaying_)
        return;
    Pizza& p = pizzas[1];
    if (botMove_) {
        // Progress runs from 0 to 1 over botMoveSeconds: at half a second, a frame of 0.05 adds
        // 0.1. The record's lower limit of 0.1 keeps a zero from reaching this division.
        botMove_->t += dt / config.botMoveSeconds;
        const glm::vec2 to = p.slots[static_cast<std::size_t>(botMove_->slot)];
        // The clamp stops a long frame from drawing the piece past its slot; 0.95 plus 0.1 is
        // drawn at 1.
        const float t = std::min(1.0f, botMove_->t);
        if (engine::Object* o = botMove_->piece.object.get()) {
            const glm::vec2 at = botMove_->from + (to - botMove_->from) * t;
            o->transform().setPosition({at.x, at.y, 0.0f});
        }
        if (botMove_->t < 1.0f)
            return;
        auto& slot = p.placed[static_cast<std::size_t>(botMove_->slot)];
        if (slot)
            DestroyPiece(*slot);
        slot = botMove_->piece;
        if (engine::Object* o = slot->object.get())
            o->SetParent(p.root.get(), true);
        Sound("RightPosition");
        botMove_.reset();
        botSlot_ = NextBotSlot(botSlot_ + 1);
        // The same pause follows the last piece too, so the bot rings one pause after finishing
        // and leaves its opponent that long to ring first.
        botWait_ = timeToDrag_;
        return;
    }
    if ((botWait_ -= dt) > 0.0f)
        return;
    const int n = static_cast<int>(std::min(p.slots.size(), order_.size()));
    if (botSlot_ >= n) {
        botPlaying_ = false;
        Ring(false); // refused only for a pizza the bot could not fill at all
        return;
    }
    const EnumIngredientType want = order_[static_cast<std::size_t>(botSlot_)];
    int entry = 0;
    // The order is drawn from this catalogue, so a match is found. When several entries share the
    // type, the last one is used, as ShowOrder does for the colour.
    for (std::size_t i = 0; i < config.catalogue.size(); ++i)
        if (config.catalogue[i].type == want)
            entry = static_cast<int>(i);
    const glm::vec2 from = p.menu[static_cast<std::size_t>(entry)];
    botMove_ = BotMove{MakePiece(entry, from, true), botSlot_, from, 0.0f};
    Sound("Creation");
}

// A watched revive: blue starts again from nothing.
void PMPizzaController::RevivalPlayerRed() {
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::HasScore, false, 1);
}

// ---- draw ----------------------------------------------------------------------------

PMPizzaController::Piece PMPizzaController::MakePiece(int entry, glm::vec2 at, bool byBot) {
    const PMIngredientInfo& info = config.catalogue[static_cast<std::size_t>(entry)];
    // A new piece starts under the common root; whoever places it moves it under the pizza.
    engine::Object* o = world().CreateObject(info.NameObject, pieceRoot.get());
    o->transform().setPosition({at.x, at.y, 0.0f});
    games::Draw(*o, engine::Sprite2D::Circle(), glm::vec2(kPieceSize), info.colour, 10);
    games::Sprite(world(), *o, "Edge", {0.0f, 0.0f}, glm::vec2(kPieceSize * 1.08f),
                  engine::Sprite2D::Ring(0.05f), glm::vec4(0.35f, 0.3f, 0.28f, 0.9f), 11);
    games::Sprite(world(), *o, "Shine", {-0.08f, 0.08f}, glm::vec2(kPieceSize * 0.3f),
                  engine::Sprite2D::Circle(), glm::vec4(1.0f, 1.0f, 1.0f, 0.45f), 11);
    return {o->handle(), info.type, byBot};
}

void PMPizzaController::DestroyPiece(Piece& p) {
    if (engine::Object* o = p.object.get())
        world().Destroy(o);
    // Clearing the handle makes a second call on the same piece do nothing.
    p.object = {};
}

void PMPizzaController::Sound(const char* name) const {
    if (QuovSoundManagement* s = QuovSoundManagement::instance())
        s->Play(name);
}

void PMPizzaController::ShowOrder() {
    for (const auto& side : orderPictures)
        for (std::size_t i = 0; i < side.size(); ++i) {
            engine::Object* o = side[i].get();
            if (!o)
                continue;
            // Pictures beyond the order's length are hidden, and ones hidden by a shorter order
            // come back when a longer one is shown.
            const bool shown = i < order_.size();
            o->SetActive(shown);
            if (!shown)
                continue;
            for (const PMIngredientInfo& info : config.catalogue)
                if (info.type == order_[i])
                    if (auto* s = o->GetComponent<engine::SpriteRenderer>())
                        s->color = info.colour;
        }
}

void PMPizzaController::ShowBanner(bool on) {
    for (const auto& b : banners)
        if (engine::Object* o = b.get())
            o->SetActive(on);
}

} // namespace Brimo
