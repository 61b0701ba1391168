/*
 * Runs a tournament of seven random games: it draws each game, stores each result, shows the score
 * and replays the results at the end. Hub events and page buttons drive PlayTournamentPanel, which
 * draws in NextGame, hides its pages for the match and takes the winner in SaveGameTour. Results
 * are kept as small integers in listWin, which the result panel and the give-up dialog read
 * through a handle and convert back for their own markers. The drawn game, the two-player flag and
 * the tournament flag are shared through BrimoManager. A result must be in listWin before the
 * result panel is activated, because activation starts the replay.
 */
#include "shell/panels/tournament_panel.h"

#include "shell/brimo_manager.h"
#include "shell/panels/choose_bot_panel.h"
#include "shell/ui_manager_brimo.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"

#include <algorithm>

namespace Brimo {
namespace {

using namespace engine::ui;

// Stands for a draw: ColourOf returns it for every player value other than P1 and P2, and the
// markers use it for their third fill.
constexpr glm::vec4 kPurple{0.62f, 0.33f, 0.86f, 1.0f};
// The gap is measured from centre to centre, so markers 104 wide and 132 apart leave 28 units free
// between neighbours.
constexpr float kMarkerSize = 104.0f;
constexpr float kMarkerGap = 132.0f;
// Darker than the shell's dim: the pages' own titles sit right behind these boxes.
constexpr glm::vec4 kDeepDim{0.0f, 0.0f, 0.0f, 0.86f};

// The listener is registered under its owner, which lets Unwire find it again. The callbacks
// capture the owner's raw pointer, so each panel that wires a button in Start has to unwire it in
// OnDestroy. An empty handle is skipped, so a layout may leave a button out.
void Wire(const engine::Handle<Button>& b, engine::Component* owner, std::function<void()> fn) {
    if (Button* button = b.get())
        button->onClick.Add(owner, std::move(fn));
}

// Removes everything the owner registered on this button's click event, not just one callback.
void Unwire(const engine::Handle<Button>& b, engine::Component* owner) {
    if (Button* button = b.get())
        button->onClick.RemoveAll(owner);
}

// An empty handle makes this a no-op, which is why callers pass optional pages and parts without
// testing them first.
void SetShown(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->SetActive(on);
}

// The player colours come from the manager, with built-in red and blue used when there is no
// manager instance. The value is read at the moment of the call, so parts coloured while being
// built keep that colour afterwards.
glm::vec4 ColourOf(GamePlayer p) {
    BrimoManager* m = BrimoManager::Instance();
    if (p == GamePlayer::P1)
        return look::ToColor(m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255});
    if (p == GamePlayer::P2)
        return look::ToColor(m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255});
    return kPurple;
}

// A row of seven markers centred on `y` of `parent`.
std::vector<engine::Handle<WinPointTour>> MarkerRow(engine::Object& parent, float y) {
    // The row is as wide as all the slots together: 7 * 132 = 924, which fits the 960 and 980 wide
    // boxes that Build puts it in.
    RectTransform* row = MakeRect(parent, "WinPoints");
    look::Place(row, {0.5f, 0.5f}, {0, y}, {kMarkerGap * PlayTournamentPanel::kGames, 120});
    std::vector<engine::Handle<WinPointTour>> out;
    for (int i = 0; i < PlayTournamentPanel::kGames; ++i) {
        WinPointTour* w =
            WinPointTour::Make(row->object(), "WinPointTour" + std::to_string(i + 1), kMarkerSize);
        // Offsets are counted from the middle marker. With seven games, i = 0 gives (0 - 3) * 132
        // = -396, i = 3 gives 0 and i = 6 gives 396.
        look::Place(
            w, {0.5f, 0.5f},
            {(static_cast<float>(i) - (PlayTournamentPanel::kGames - 1) * 0.5f) * kMarkerGap, 0},
            glm::vec2(kMarkerSize));
        out.push_back(w->handleAs<WinPointTour>());
    }
    return out;
}

// A gold cup drawn from three parts.
engine::Object* MakeCup(engine::Object& parent, float size) {
    RectTransform* cup = MakeRect(parent, "CupImage");
    cup->sizeDelta = glm::vec2(size);
    Image* bowl = MakeImage(cup->object(), "Bowl",
                            Sprite::Polygon({{0.08f, 1.0f},
                                             {0.92f, 1.0f},
                                             {0.7f, 0.42f},
                                             {0.56f, 0.34f},
                                             {0.44f, 0.34f},
                                             {0.3f, 0.42f}}),
                            look::kGold);
    // All measures scale with size. For size 100 the bowl hangs from the top edge and is 60 high,
    // the base fills heights 0 to 14 and the stem starts at 12, so stem and base overlap by 2 and
    // no gap shows between them.
    look::Place(bowl, {0.5f, 1}, {0, 0}, {size, size * 0.6f}, {0.5f, 1});
    Image* stem = MakeImage(cup->object(), "Stem", Sprite{}, look::Shade(look::kGold, -0.15f));
    look::Place(stem, {0.5f, 0}, {0, size * 0.12f}, {size * 0.14f, size * 0.32f}, {0.5f, 0});
    Image* base = MakePanel(cup->object(), "Base", look::Shade(look::kGold, -0.25f), size * 0.06f);
    look::Place(base, {0.5f, 0}, {0, 0}, {size * 0.56f, size * 0.14f}, {0.5f, 0});
    // The cup is decoration, so none of its parts should take pointer input meant for what lies
    // around it.
    for (Image* part : {bowl, stem, base})
        part->raycastTarget = false;
    return &cup->object();
}

// Build calls this before it adds the dialog box, so the dim comes first among the children and
// the box lies over it.
Image* Dim(engine::Object& root) {
    Image* dim = MakeImage(root, "Dim", Sprite{}, kDeepDim);
    dim->rectTransform().Stretch();
    return dim;
}

} // namespace

// ---- marker -------------------------------------------------------------------------

WinPointTour* WinPointTour::Make(engine::Object& parent, std::string name, float size) {
    // The ring is the marker's own object and stays visible as the empty state; the three fills
    // are its children and start hidden. For size 104 a fill is about 77 across, which keeps the
    // ring visible around it.
    Image* ring = MakeImage(parent, std::move(name), Sprite::Ring(size * 0.09f), look::kMuted);
    ring->rectTransform().sizeDelta = glm::vec2(size);
    ring->raycastTarget = false;
    auto* w = ring->object().AddComponent<WinPointTour>();
    // The order Blue, Red, Purple matters: FindParts identifies the fills by their position among
    // the children, not by their names.
    for (auto [part, colour] :
         {std::pair{"Blue", ColourOf(GamePlayer::P2)}, std::pair{"Red", ColourOf(GamePlayer::P1)},
          std::pair{"Purple", kPurple}}) {
        Image* fill = MakeImage(ring->object(), part, Sprite::Circle(), colour);
        fill->raycastTarget = false;
        look::Place(fill, {0.5f, 0.5f}, {0, 0}, glm::vec2(size * 0.74f));
        fill->object().SetActive(false);
    }
    w->FindParts();
    return w;
}

// Fills the three part handles from child positions. A position past the end yields an empty
// handle, so a marker with fewer children still works and just never shows the absent fill.
void WinPointTour::FindParts() {
    engine::Object& o = object();
    const auto& kids = o.children();
    auto at = [&](size_t i) {
        return i < kids.size() ? kids[i]->handle() : engine::Handle<engine::Object>{};
    };
    // Position 0 is the ring's own art when a marker is authored with one; the
    // builder's marker has the fills at 0, 1, 2.
    const size_t first = kids.size() >= 4 ? 1 : 0;
    Blue = at(first);
    Red = at(first + 1);
    Purple = at(first + 2);
}

// Shows exactly one fill for a win or a draw. Any other value leaves the marker as it was;
// clearing it is the job of ResetWinPoint.
void WinPointTour::SetWin(GamePlayer player) {
    if (player != GamePlayer::P1 && player != GamePlayer::P2 && player != GamePlayer::Peace)
        return;
    // The handles are looked up again on demand, which covers a marker that did not come from Make
    // and so has not had its parts found yet.
    if (!Blue || !Red || !Purple)
        FindParts();
    SetShown(Red, player == GamePlayer::P1);
    SetShown(Blue, player == GamePlayer::P2);
    SetShown(Purple, player == GamePlayer::Peace);
}

void WinPointTour::ResetWinPoint() {
    if (!Blue || !Red || !Purple)
        FindParts();
    for (auto* part : {&Blue, &Red, &Purple})
        SetShown(*part, false);
}

// Reads the result back from which fill is active, so there is no separate stored value that could
// drift from what is on screen. None means that the marker is still empty.
GamePlayer WinPointTour::Shown() const {
    auto on = [](const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); };
    if (on(Red))
        return GamePlayer::P1;
    if (on(Blue))
        return GamePlayer::P2;
    if (on(Purple))
        return GamePlayer::Peace;
    return GamePlayer::None;
}

// ---- counter ------------------------------------------------------------------------

TournamentPlayerProcess* TournamentPlayerProcess::Make(engine::Object& parent, std::string name,
                                                       GamePlayer who, glm::vec4 colour,
                                                       std::string label) {
    Image* pill = MakePanel(parent, std::move(name), colour, 60);
    pill->rectTransform().sizeDelta = {420, 170};
    pill->raycastTarget = false;
    // The component sits on the pill itself, and playerID decides which score it gets:
    // ShowCounters and the replay both select counters by that field rather than by name or order.
    auto* p = pill->object().AddComponent<TournamentPlayerProcess>();
    p->playerID = who;
    Text* tag = look::Label(pill->object(), "Who", std::move(label), 44, {1, 1, 1, 0.85f});
    look::Place(tag, {0, 0.5f}, {36, 0}, {150, 90}, {0, 0.5f});
    tag->alignment = TextAnchor::MiddleLeft;
    Text* count = look::Label(pill->object(), "CountText", "0", 96);
    look::Place(count, {0.5f, 0.5f}, {20, 0}, {120, 140});
    p->CountText = count->handleAs<Text>();
    engine::Object* cup = MakeCup(pill->object(), 104);
    look::Place(&RectOf(*cup), {1, 0.5f}, {-30, 0}, {104, 104}, {1, 0.5f});
    // The cup starts hidden and appears only once this player is ahead.
    cup->SetActive(false);
    p->CupImage = cup->handle();
    return p;
}

// Also makes the number visible again, undoing an earlier HideCount, so every update of the score
// restores the text without a separate call.
void TournamentPlayerProcess::SetCountWin(int count) {
    count_ = count;
    if (Text* t = CountText.get()) {
        t->text = std::to_string(count);
        t->object().SetActive(true);
    }
}

// Differs from SetCountWin(0), which leaves a visible 0: here the number disappears until the next
// SetCountWin.
void TournamentPlayerProcess::HideCount() {
    count_ = 0;
    if (Text* t = CountText.get()) {
        t->text = "0";
        t->object().SetActive(false);
    }
}

void TournamentPlayerProcess::SetCupImageActive(bool active) {
    SetShown(CupImage, active);
}

bool TournamentPlayerProcess::CupShown() const {
    return CupImage && CupImage->activeSelf();
}

// ---- animations ---------------------------------------------------------------------

std::shared_ptr<const engine::AnimatorController> TournamentButtonPulse() {
    engine::AnimClip clip;
    clip.name = "Idle";
    clip.loop = true;
    // One loop takes 1.2 seconds and grows the button by 5 percent at its midpoint, so a 760 wide
    // button reaches 798. The first and last keys are equal, which keeps the loop from jumping
    // when it restarts.
    engine::AnimTrack track;
    track.property = "localScale";
    track.curve.AddKey(0.0f, {1.0f, 1.0f, 1.0f, 0.0f});
    track.curve.AddKey(0.6f, {1.05f, 1.05f, 1.0f, 0.0f});
    track.curve.AddKey(1.2f, {1.0f, 1.0f, 1.0f, 0.0f});
    clip.tracks.push_back(std::move(track));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->clips.Add(std::move(clip));
    engine::AnimState state;
    state.name = "Idle";
    // Refers to the clip by its name, so this text has to match clip.name above.
    state.clip = "Idle";
    controller->states.push_back(state);
    controller->defaultState = "Idle";
    return controller;
}

// These states carry no clip; they only give the animator names to switch between. PlayState
// passes the same strings, so a name changed here must be changed in PlayBack and OnEnable too.
std::shared_ptr<const engine::AnimatorController> TournamentWinnerStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Idle", "WinnerRed", "WinnerBlue", "WinnerPEACE"}) {
        engine::AnimState state;
        state.name = name;
        controller->states.push_back(state);
    }
    controller->defaultState = "Idle";
    return controller;
}

// ---- final result -------------------------------------------------------------------

std::string TournamentResultPanel::HeadlineFor(int p1Wins, int p2Wins, bool pvsP) {
    // P1 is the human in a match against the bot, hence YOU WIN. For example 4 to 2 gives RED
    // WINS! with two players and YOU WIN! against the bot, while 3 to 3 with one drawn game gives
    // DRAW!.
    if (p1Wins > p2Wins)
        return pvsP ? "RED WINS!" : "YOU WIN!";
    if (p2Wins > p1Wins)
        return pvsP ? "BLUE WINS!" : "COM WINS!";
    return "DRAW!";
}

std::string TournamentResultPanel::State() const {
    return state_;
}

void TournamentResultPanel::Start() {
    Wire(NextTourBtn, this, [this] { NextTourBtnOnclick(); });
    Wire(MenuBtn, this, [this] { MenuBtnOnclick(); });
}

void TournamentResultPanel::OnDestroy() {
    Unwire(NextTourBtn, this);
    Unwire(MenuBtn, this);
}

// The name is stored even when the animator is absent or inactive, so State() reports the last
// requested state whether or not an animation played.
void TournamentResultPanel::PlayState(const std::string& state) {
    state_ = state;
    if (engine::Animator* a = AnimatorWinner.get(); a && a->object().activeInHierarchy())
        a->Play(state);
}

std::vector<TournamentPlayerProcess*> TournamentResultPanel::Counters() const {
    return object().GetComponentsInChildren<TournamentPlayerProcess>(true);
}

// Clears what the previous tournament left behind before the replay starts; otherwise the old
// headline would stay up while the new results are still being counted.
void TournamentResultPanel::OnEnable() {
    PlayState("Idle");
    if (Text* t = headline.get())
        t->text = "";
    StartRoutine(PlayBack());
}

// Replays the stored results one step at a time, filling a marker and raising a counter for each,
// and only then decides the winner. The score is counted afresh from the list here, not taken from
// the counters on the play page.
engine::Routine TournamentResultPanel::PlayBack() {
    TournamentPlayerProcess* red = nullptr;
    TournamentPlayerProcess* blue = nullptr;
    // The conditional picks which of the two pointers to assign. Any counter whose playerID is not
    // P1 is taken as blue, and a later match replaces an earlier one.
    for (TournamentPlayerProcess* c : Counters())
        (c->playerID == GamePlayer::P1 ? red : blue) = c;
    // A reset hid the counts; the playback counts up from a shown 0.
    for (TournamentPlayerProcess* c : {red, blue})
        if (c) {
            c->SetCountWin(0);
            c->SetCupImageActive(false);
        }
    PlayTournamentPanel* tour = playTournamentPanel.get();
    // Takes a copy, because the routine is suspended between steps and ResetTour may clear the
    // panel's list in the meantime.
    const std::vector<int> results = tour ? tour->listWin : std::vector<int>{};
    int p1 = 0, p2 = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        co_await engine::WaitForSeconds{kStepSeconds};
        // A draw fills its marker in purple but raises neither counter. The results 1, 0, 2, 1
        // therefore end at 2 to 1 with four markers filled.
        const GamePlayer p = PlayTournamentPanel::FromTally(results[i]);
        if (i < listWinPointTour.size())
            if (WinPointTour* w = listWinPointTour[i].get())
                w->SetWin(p);
        if (p == GamePlayer::P1 && red)
            red->SetCountWin(++p1);
        if (p == GamePlayer::P2 && blue)
            blue->SetCountWin(++p2);
    }
    // The comparison is strict on both sides, so a level score shows no cup at all.
    if (red)
        red->SetCupImageActive(p1 > p2);
    if (blue)
        blue->SetCupImageActive(p2 > p1);
    // Peace stands for a level final score here, just as it stands for a single drawn game in the
    // list. The same comparison picks the animator state below, so the two have to stay in step.
    Winner = p1 > p2 ? GamePlayer::P1 : p2 > p1 ? GamePlayer::P2 : GamePlayer::Peace;
    PlayState(p1 > p2 ? "WinnerRed" : p2 > p1 ? "WinnerBlue" : "WinnerPEACE");
    BrimoManager* m = BrimoManager::Instance();
    if (Text* t = headline.get()) {
        // Without a manager the two-player wording is used.
        t->text = look::Tr(HeadlineFor(p1, p2, m ? m->PvsP : true));
        t->color = ColourOf(Winner);
    }
}

// Empties the panel for its next showing. The counters go back to a visible 0 and the markers to
// bare rings, so a replay does not begin with old wins on display.
void TournamentResultPanel::OnDisable() {
    for (TournamentPlayerProcess* c : Counters()) {
        c->SetCountWin(0);
        c->SetCupImageActive(false);
    }
    for (auto& w : listWinPointTour)
        if (WinPointTour* marker = w.get())
            marker->ResetWinPoint();
}

// The tournament is reset while the panel is still up; hiding the panel then runs OnDisable, which
// clears its own markers and counters.
void TournamentResultPanel::NextTourBtnOnclick() {
    look::PlayButtonSound();
    if (PlayTournamentPanel* tour = playTournamentPanel.get())
        tour->ResetTour();
    object().SetActive(false);
}

void TournamentResultPanel::MenuBtnOnclick() {
    look::PlayButtonSound();
    // The tournament ends here, before home opens: a match from the home grid
    // earns gold again.
    if (PlayTournamentPanel* tour = playTournamentPanel.get())
        tour->CloseAndGoHome();
    object().SetActive(false);
}

// ---- give-up dialog -----------------------------------------------------------------

void TournamentExitPanel::Start() {
    Wire(ResumeBtn, this, [this] { OnClickResume(); });
    Wire(ExitBtn, this, [this] { OnClickExit(); });
}

void TournamentExitPanel::OnDestroy() {
    Unwire(ResumeBtn, this);
    Unwire(ExitBtn, this);
}

// Zeroed first so that closing the dialog before the delay has passed finds no markers to clear.
void TournamentExitPanel::OnEnable() {
    shownCount_ = 0;
    StartRoutine(ShowResults());
}

engine::Routine TournamentExitPanel::ShowResults() {
    co_await engine::WaitForSeconds{kShowDelay};
    PlayTournamentPanel* tour = playTournamentPanel.get();
    if (!tour)
        co_return;
    // Bounded by both lists, as a layout may have fewer markers than there are results. After
    // three games only the first three markers are filled and the other four stay bare.
    const size_t n = std::min(tour->listWin.size(), listWinPointTour.size());
    for (size_t i = 0; i < n; ++i)
        if (WinPointTour* w = listWinPointTour[i].get())
            w->SetWin(PlayTournamentPanel::FromTally(tour->listWin[i]));
    // Remembers how many markers were filled so that OnDisable clears just those. listWin cannot
    // serve for that, since giving up empties it before the dialog is hidden.
    shownCount_ = n;
}

void TournamentExitPanel::OnDisable() {
    for (size_t i = 0; i < shownCount_ && i < listWinPointTour.size(); ++i)
        if (WinPointTour* w = listWinPointTour[i].get())
            w->ResetWinPoint();
    shownCount_ = 0;
}

// Turns both pages back on and leaves the results and the drawn game untouched, so play continues
// where it stopped.
void TournamentExitPanel::OnClickResume() {
    look::PlayButtonSound();
    if (PlayTournamentPanel* tour = playTournamentPanel.get()) {
        SetShown(tour->StartPanel, true);
        SetShown(tour->PlayPanel, true);
    }
    object().SetActive(false);
}

// Giving up discards all results: CloseAndGoHome resets the tournament before home opens, and the
// dialog is hidden last.
void TournamentExitPanel::OnClickExit() {
    look::PlayButtonSound();
    if (PlayTournamentPanel* tour = playTournamentPanel.get())
        tour->CloseAndGoHome();
    object().SetActive(false);
}

// ---- tournament ---------------------------------------------------------------------

int PlayTournamentPanel::TallyValue(GamePlayer player) {
    // Defines the codes kept in listWin: 1 for P1, 2 for P2 and 0 for a draw. The -1 marks a value
    // that is not a result, and SaveGameTour uses it to refuse the entry.
    switch (player) {
    case GamePlayer::P1:
        return 1;
    case GamePlayer::P2:
        return 2;
    case GamePlayer::Peace:
        return 0;
    default:
        return -1;
    }
}

// Inverse of TallyValue for the stored codes. Every value other than 1 and 2 reads as a draw,
// including -1, so that code must never get into listWin.
GamePlayer PlayTournamentPanel::FromTally(int value) {
    return value == 1 ? GamePlayer::P1 : value == 2 ? GamePlayer::P2 : GamePlayer::Peace;
}

// Derived from the list on each call, so no separate score has to be kept in step. Passing Peace
// counts the drawn games.
int PlayTournamentPanel::WinsOf(GamePlayer player) const {
    const int v = TallyValue(player);
    return static_cast<int>(std::count(listWin.begin(), listWin.end(), v));
}

void PlayTournamentPanel::Awake() {
    // A layout that already supplies the start page is kept; otherwise the whole interface is
    // built in code.
    if (!StartPanel)
        Build();
    if (auto* hub = UIManagerBrimo::Instance()) {
        // Keeps a handle to the hub that was subscribed to, so OnDestroy removes the listeners
        // from that same hub and skips the step if it is already gone.
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->OpenTournament.Add(this, [this] { OpenTournament(); });
        hub->OnNextGameTournament.Add(this, [this] { NextGame(); });
        hub->OnSaveGameTournament.Add(this, [this](GamePlayer p) { SaveGameTour(p); });
        hub->OnCloseGameTournament.Add(this, [this] { OnClick_backPlay_Btn(); });
        hub->OpenHome.Add(this, [this] {
            if (BrimoManager* m = BrimoManager::Instance(); m && m->isPlayTournament)
                StartRoutine(ComeBackIfHidden());
        });
    } else {
        engine::Log::Error("PlayTournamentPanel: no hub; the tournament never opens");
    }
    ShowPages(false, false);
}

void PlayTournamentPanel::Start() {
    Wire(pVsPBtn, this, [this] { OnClick_pVsP_Btn(); });
    Wire(pVsBotBtn, this, [this] { OnClick_pVsBot_Btn(); });
    Wire(playBtn, this, [this] { OnClick_Play_Btn(); });
    Wire(backPlayBtn, this, [this] { OnClick_backPlay_Btn(); });
    Wire(backStartBtn, this, [this] { OnClick_BackStart_Btn(); });
    // The member has the same name as the panel's type and hides it inside this class, which is
    // why the type is written with its namespace.
    if (!ChooseBotTourPanel)
        if (auto* hub = hub_.get())
            if (auto* panel = hub->object().GetComponentInChildren<Brimo::ChooseBotTourPanel>(true))
                ChooseBotTourPanel = panel->object().handle();
    InitializedModeItem();
}

// Takes back the subscriptions made in Awake and the clicks wired in Start. Their lambdas capture
// this object, so an event added there needs its removal here.
void PlayTournamentPanel::OnDestroy() {
    if (auto* hub = hub_.get()) {
        hub->OpenTournament.RemoveAll(this);
        hub->OnNextGameTournament.RemoveAll(this);
        hub->OnSaveGameTournament.RemoveAll(this);
        hub->OnCloseGameTournament.RemoveAll(this);
        hub->OpenHome.RemoveAll(this);
    }
    for (auto* b : {&pVsPBtn, &pVsBotBtn, &playBtn, &backPlayBtn, &backStartBtn})
        Unwire(*b, this);
}

void PlayTournamentPanel::ShowPages(bool start, bool play) {
    SetShown(StartPanel, start);
    SetShown(PlayPanel, play);
}

void PlayTournamentPanel::OpenTournament() {
    object().SetActive(true);
    SetShown(StartPanel, true);
    // The choice buttons start their idle pulse one after the other.
    for (auto* a : {&pVsPBtnAnim, &pVsBotBtnAnim})
        if (engine::Animator* anim = a->get())
            anim->setEnabled(false);
    if (engine::Animator* anim = pVsPBtnAnim.get())
        anim->setEnabled(true);
    // Reopening within half a second would otherwise leave the earlier routine running, and it
    // would start the bot button's pulse too soon.
    if (animRoutine_)
        StopRoutine(animRoutine_);
    animRoutine_ = StartRoutine(EnableBotAnimLater());
}

// The delay puts the bot button half a second behind the other one in the 1.2 second pulse, so the
// two do not swell together. Clearing the handle at the end tells OpenTournament that nothing is
// pending.
engine::Routine PlayTournamentPanel::EnableBotAnimLater() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::Animator* anim = pVsBotBtnAnim.get())
        anim->setEnabled(true);
    animRoutine_ = {};
}

engine::Routine PlayTournamentPanel::ComeBackIfHidden() {
    // Whoever sent home (a result's Exit, the bar's exit) shows a page in the same
    // frame; a start that failed shows none, and the tournament comes back as it was.
    co_await engine::NextFrame{};
    // Everything is read after the wait, since the flag, the game state and the pages may all have
    // changed during that frame. Both pages return only if the tournament is still on, the game is
    // at home and no page, dialog or final panel is visible.
    BrimoManager* m = BrimoManager::Instance();
    auto shown = [](const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); };
    const bool dialog = ExitPanel && ExitPanel->object().activeSelf();
    const bool final_ = ResultPanel && ResultPanel->object().activeSelf();
    if (m && m->isPlayTournament && m->gameState == GameState::HOME && !shown(StartPanel) &&
        !shown(PlayPanel) && !dialog && !final_)
        ShowPages(true, true);
}

// Refills the pool from the catalogue with the active games. It replaces the whole pool, so games
// already drawn become available again.
void PlayTournamentPanel::InitializedModeItem() {
    listModeGame.clear();
    for (const ModeGameSheet::Ptr& e : ModeGameSheet::GetDictionary())
        if (e && e->isActive)
            listModeGame.push_back(e);
}

// Draws without repeats until the pool has no bot-capable game left. With three such games the
// first three draws all differ, and the fourth comes from a refilled pool. Returns false only when
// even a fresh pool offers none.
bool PlayTournamentPanel::ChooseRandomMode() {
    std::vector<size_t> duels;
    for (size_t i = 0; i < listModeGame.size(); ++i)
        if (listModeGame[i] && listModeGame[i]->Bot)
            duels.push_back(i);
    if (duels.empty()) {
        InitializedModeItem();
        for (size_t i = 0; i < listModeGame.size(); ++i)
            if (listModeGame[i] && listModeGame[i]->Bot)
                duels.push_back(i);
    }
    if (duels.empty()) {
        engine::Log::Error("PlayTournamentPanel: the catalogue has no duel with a bot; "
                           "a tournament cannot be played");
        return false;
    }
    // duels holds positions in listModeGame, so the random pick has to be mapped back. If only
    // entries 1 and 2 have a bot, duels is {1, 2} and a pick of 1 selects entry 2.
    const size_t index =
        duels[static_cast<size_t>(engine::Random::Engine().Index(static_cast<int>(duels.size())))];
    ModeGameSheet::Ptr chosen = listModeGame[index];
    if (BrimoManager* m = BrimoManager::Instance())
        m->currentMode = chosen;
    if (auto* ads = AdAssignment::Instance())
        ads->ShowInterstitial(kPlacementPrefix + chosen->name, BrimoManager::kInterstitialLevel);
    // Erasing shifts the entries behind it and makes the positions in duels stale, so this comes
    // after their last use.
    listModeGame.erase(listModeGame.begin() + static_cast<std::ptrdiff_t>(index));
    // The refill brings back the game just drawn, so the same game can come up twice in a row
    // across a refill.
    if (std::none_of(listModeGame.begin(), listModeGame.end(),
                     [](const ModeGameSheet::Ptr& e) { return e && e->Bot; }))
        InitializedModeItem();
    return true;
}

void PlayTournamentPanel::NextGame() {
    // Seven results end the tournament: no eighth game is drawn behind the final
    // panel, and so no interstitial is asked for it.
    if (Full())
        return;
    SetShown(PlayPanel, true);
    if (!ChooseRandomMode()) {
        CloseAndGoHome();
        return;
    }
    // The drawn game reaches this method through the manager. With no manager there is no game to
    // describe: the texts go blank and the bot button is hidden.
    BrimoManager* m = BrimoManager::Instance();
    const ModeGameSheet* e = m ? m->currentMode.get() : nullptr;
    look::ShowGame(gameBanner, e);
    if (Text* t = gameName.get())
        t->text = e ? look::Upper(e->name) : std::string();
    if (Text* t = gameDesc.get())
        t->text = e ? e->describe : std::string();
    // Numbers the coming game, not the finished ones: with two stored results it reads GAME 3 / 7.
    if (Text* t = gameRound.get())
        t->text = look::Tr("GAME") + " " + std::to_string(listWin.size() + 1) + " / " +
                  std::to_string(kGames);
    if (Button* bot = pVsBotBtn.get())
        bot->object().SetActive(e && e->Bot);
}

bool PlayTournamentPanel::SaveGameTour(GamePlayer player) {
    const int value = TallyValue(player);
    if (value < 0)
        return false; // a match left without a result counts for nothing
    if (Full()) {
        engine::Log::Warning("PlayTournamentPanel: the tournament already holds " +
                             std::to_string(kGames) + " results; the result " +
                             std::string(ToString(player)) + " is not stored");
        return false;
    }
    // Stored before anything is shown, because both the result panel's replay and ShowCounters
    // read this list.
    listWin.push_back(value);
    if (Full())
        if (TournamentResultPanel* r = ResultPanel.get())
            r->object().SetActive(true);
    ShowCounters();
    // The list has just grown, so size minus one cannot underflow. The third result has index 2
    // and fills the third marker.
    const size_t last = listWin.size() - 1;
    if (last < listWinPointTour.size())
        if (WinPointTour* w = listWinPointTour[last].get())
            w->SetWin(player);
    return true;
}

// Updates the play page from listWin. The cup marks the current leader during the tournament and
// disappears from both counters when the score is level.
void PlayTournamentPanel::ShowCounters() {
    const int p1 = WinsOf(GamePlayer::P1), p2 = WinsOf(GamePlayer::P2);
    for (auto& h : PlayPanelTournamentPlayerProcesses) {
        TournamentPlayerProcess* c = h.get();
        if (!c)
            continue;
        const bool red = c->playerID == GamePlayer::P1;
        c->SetCountWin(red ? p1 : p2);
        c->SetCupImageActive(red ? p1 > p2 : p2 > p1);
    }
}

// Goes back to an empty tournament with a full pool. The start page is left as it is, so a caller
// that wants it hidden does that itself.
void PlayTournamentPanel::ResetTour() {
    listWin.clear();
    for (auto& w : listWinPointTour)
        if (WinPointTour* marker = w.get())
            marker->ResetWinPoint();
    // Searches the world rather than the panel's own list, which also reaches the counters on the
    // result panel.
    for (TournamentPlayerProcess* c : world().FindObjectsOfType<TournamentPlayerProcess>(true)) {
        c->SetCupImageActive(false);
        c->HideCount();
    }
    InitializedModeItem();
    SetShown(PlayPanel, false);
}

void PlayTournamentPanel::CloseModePlayTour() {
    ResetTour();
    ShowPages(false, false);
    if (BrimoManager* m = BrimoManager::Instance())
        m->isPlayTournament = false;
}

// The order matters: the OpenHome listener added in Awake checks isPlayTournament, and with the
// flag still set it would start ComeBackIfHidden for a tournament that has just ended.
void PlayTournamentPanel::CloseAndGoHome() {
    CloseModePlayTour();
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenHome.Invoke();
}

// ---- buttons --------------------------------------------------------------------------

void PlayTournamentPanel::OnClick_pVsP_Btn() {
    // The mode is set before the draw, and the choice stays in the manager for later games until
    // another button changes it.
    look::PlayButtonSound();
    if (BrimoManager* m = BrimoManager::Instance())
        m->PvsP = true;
    SetShown(PlayPanel, true);
    NextGame();
}

void PlayTournamentPanel::OnClick_pVsBot_Btn() {
    look::PlayButtonSound();
    if (BrimoManager* m = BrimoManager::Instance())
        m->PvsP = false;
    SetShown(PlayPanel, true);
    // Asks for the bot choice first; the game is then drawn in the same click, without waiting for
    // a bot to be picked.
    if (auto* hub = hub_.get())
        hub->OpenChooseBotTournament.Invoke();
    NextGame();
}

void PlayTournamentPanel::OnClick_Play_Btn() {
    BrimoManager* m = BrimoManager::Instance();
    // Relies on NextGame having put a game into the manager. Without one nothing is hidden or
    // started, so the player stays on the current page.
    if (!m || !m->currentMode) {
        engine::Log::Error("PlayTournamentPanel: Play with no game drawn");
        return;
    }
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogPLAY_MENU(m->currentMode->name, m->PvsP, static_cast<int>(m->botState),
                          !m->currentMode->Bot);
    look::PlayButtonSound();
    // Both pages are hidden before the match starts. ComeBackIfHidden depends on that state: it
    // restores them when home opens with the tournament still on and nothing else showing.
    ShowPages(false, false);
    m->OnStartModeGame();
}

// Also serves the hub's close event. Once a result exists, leaving would lose it, so the give-up
// dialog decides; before that it simply returns to the start page and closes the bot choice.
void PlayTournamentPanel::OnClick_backPlay_Btn() {
    look::PlayButtonSound();
    if (!listWin.empty()) {
        if (TournamentExitPanel* e = ExitPanel.get())
            e->object().SetActive(true);
        return;
    }
    SetShown(StartPanel, true);
    SetShown(ChooseBotTourPanel, false);
    SetShown(PlayPanel, false);
}

// With no results the tournament ends at once, without sending OpenHome. Otherwise the give-up
// dialog asks first.
void PlayTournamentPanel::OnClick_BackStart_Btn() {
    look::PlayButtonSound();
    if (listWin.empty()) {
        CloseModePlayTour();
        return;
    }
    if (TournamentExitPanel* e = ExitPanel.get())
        e->object().SetActive(true);
}

void PlayTournamentPanel::PlayGameBtn() {
    look::PlayButtonSound();
}

// ---- look ---------------------------------------------------------------------------

void PlayTournamentPanel::Build() {
    // Creates the two pages, the final result and the give-up dialog, and stores handles to the
    // parts that later code updates. It only lays things out: clicks are wired in the Start
    // methods, which need these handles to be set.
    engine::Object& root = object();
    RectOf(root).Stretch();

    // Start page: two players or the bot.
    Image* start = look::Backdrop(root, "StartPanel");
    StartPanel = start->object().handle();
    Text* title = look::Label(start->object(), "Title", look::Tr("TOURNAMENT"), 120, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -300}, {960, 160}, {0.5f, 1});
    engine::Object* bigCup = MakeCup(start->object(), 260);
    look::Place(&RectOf(*bigCup), {0.5f, 1}, {0, -500}, {260, 260}, {0.5f, 1});
    Text* sub = look::Label(start->object(), "Describe",
                            look::Tr("Seven random duels. Most wins takes the cup."), 44,
                            look::kMuted, false);
    look::Place(sub, {0.5f, 1}, {0, -800}, {940, 80}, {0.5f, 1});
    Button* twoPlayers =
        look::Pill(start->object(), "pVsPBtn", look::Tr("2 PLAYERS"), {760, 190}, look::kGreen, 95);
    look::Place(twoPlayers, {0.5f, 0.5f}, {0, -120}, {760, 190});
    Button* vsBot = look::Pill(start->object(), "pVsBotBtn", look::Tr("VS BOT"), {760, 190},
                               ColourOf(GamePlayer::P2), 95);
    look::Place(vsBot, {0.5f, 0.5f}, {0, -360}, {760, 190});
    pVsPBtn = twoPlayers->handleAs<Button>();
    pVsBotBtn = vsBot->handleAs<Button>();
    pVsPBtnAnim = twoPlayers->object()
                      .AddComponent<engine::Animator>(TournamentButtonPulse())
                      ->handleAs<engine::Animator>();
    pVsBotBtnAnim = vsBot->object()
                        .AddComponent<engine::Animator>(TournamentButtonPulse())
                        ->handleAs<engine::Animator>();
    Button* backStart = look::Pill(start->object(), "BackButton", "\u2715", {120, 120},
                                   glm::vec4(0, 0, 0, 0.35f), 60);
    look::Place(backStart, {0, 1}, {40, -40}, {120, 120}, {0, 1});
    backStartBtn = backStart->handleAs<Button>();

    // Play page: the drawn game, the tally and both counters (blue's faces the top).
    Image* play = look::Backdrop(root, "PlayPanel");
    PlayPanel = play->object().handle();
    TournamentPlayerProcess* blue = TournamentPlayerProcess::Make(
        play->object(), "BlueProcess", GamePlayer::P2, ColourOf(GamePlayer::P2), "P2");
    look::Place(blue, {0.5f, 1}, {0, -160}, {420, 170});
    blue->object().transform().setLocalEulerAngles({0, 0, 180});
    TournamentPlayerProcess* red = TournamentPlayerProcess::Make(
        play->object(), "RedProcess", GamePlayer::P1, ColourOf(GamePlayer::P1), "P1");
    look::Place(red, {0.5f, 0}, {0, 160}, {420, 170});
    // The order of the two does not matter, as ShowCounters goes by each counter's playerID.
    PlayPanelTournamentPlayerProcesses = {red->handleAs<TournamentPlayerProcess>(),
                                          blue->handleAs<TournamentPlayerProcess>()};
    Image* card = MakePanel(play->object(), "Card", look::kCard, 56);
    look::Place(card, {0.5f, 0.5f}, {0, 40}, {960, 1240});
    Text* round = look::Label(card->object(), "gameRound", "", 48, look::kGold);
    look::Place(round, {0.5f, 1}, {0, -40}, {800, 70}, {0.5f, 1});
    gameRound = round->handleAs<Text>();
    gameBanner = look::MakeGameTile(card->object(), "gameBanner", {340, 340});
    look::Place(gameBanner.tile.get(), {0.5f, 1}, {0, -130}, {340, 340}, {0.5f, 1});
    Text* name = look::Label(card->object(), "gameName", "", 84);
    look::Place(name, {0.5f, 1}, {0, -490}, {900, 110}, {0.5f, 1});
    // Lets a long game name shrink from 84 down to 48 to fit the 900 wide line.
    name->bestFit = true;
    name->minSize = 48;
    name->maxSize = 84;
    gameName = name->handleAs<Text>();
    Text* desc = look::Label(card->object(), "gameDesc", "", 40, look::kMuted, false);
    look::Place(desc, {0.5f, 1}, {0, -610}, {880, 120}, {0.5f, 1});
    gameDesc = desc->handleAs<Text>();
    listWinPointTour = MarkerRow(card->object(), -190);
    Button* playButton =
        look::Pill(card->object(), "playBtn", look::Tr("PLAY"), {620, 170}, look::kGreen, 85);
    look::Place(playButton, {0.5f, 0}, {0, 60}, {620, 170}, {0.5f, 0});
    playBtn = playButton->handleAs<Button>();
    Button* backPlay = look::Pill(play->object(), "BackButton", "\u2715", {120, 120},
                                  glm::vec4(0, 0, 0, 0.35f), 60);
    look::Place(backPlay, {0, 1}, {40, -40}, {120, 120}, {0, 1});
    backPlayBtn = backPlay->handleAs<Button>();

    // Final result over both pages.
    engine::Object* resultRoot = world().CreateObject("TournamentResultPanel", &root);
    RectOf(*resultRoot).Stretch();
    Dim(*resultRoot);
    auto* result = resultRoot->AddComponent<TournamentResultPanel>();
    // This link is how the panel gets the results to replay and how its buttons reset or close the
    // tournament.
    result->playTournamentPanel = handleAs<PlayTournamentPanel>();
    result->AnimatorWinner = resultRoot->AddComponent<engine::Animator>(TournamentWinnerStates())
                                 ->handleAs<engine::Animator>();
    // Keeps the card's colour but forces full opacity, so the page behind does not show through
    // the box.
    Image* box = MakePanel(*resultRoot, "Box", glm::vec4(glm::vec3(look::kCard), 1.0f), 56);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {980, 1300});
    Text* resultTitle =
        look::Label(box->object(), "Title", look::Tr("TOURNAMENT"), 64, look::kGold);
    look::Place(resultTitle, {0.5f, 1}, {0, -50}, {800, 90}, {0.5f, 1});
    engine::Object* resultCup = MakeCup(box->object(), 200);
    look::Place(&RectOf(*resultCup), {0.5f, 1}, {0, -160}, {200, 200}, {0.5f, 1});
    Text* head = look::Label(box->object(), "Headline", "", 120);
    look::Place(head, {0.5f, 1}, {0, -380}, {900, 160}, {0.5f, 1});
    head->bestFit = true;
    head->minSize = 60;
    head->maxSize = 120;
    result->headline = head->handleAs<Text>();
    result->listWinPointTour = MarkerRow(box->object(), 40);
    TournamentPlayerProcess* resultRed = TournamentPlayerProcess::Make(
        box->object(), "RedProcess", GamePlayer::P1, ColourOf(GamePlayer::P1), "P1");
    // Side by side and both upright here: the red counter spans -435 to -15 and the blue one 15 to
    // 435, leaving 30 between them.
    look::Place(resultRed, {0.5f, 0.5f}, {-225, -150}, {420, 170});
    TournamentPlayerProcess* resultBlue = TournamentPlayerProcess::Make(
        box->object(), "BlueProcess", GamePlayer::P2, ColourOf(GamePlayer::P2), "P2");
    look::Place(resultBlue, {0.5f, 0.5f}, {225, -150}, {420, 170});
    Button* again = look::Pill(box->object(), "NextTourBtn", look::Tr("NEW TOURNAMENT"), {830, 150},
                               look::kGreen, 75);
    look::Place(again, {0.5f, 0}, {0, 220}, {830, 150}, {0.5f, 0});
    Button* menu = look::Pill(box->object(), "MenuBtn", look::Tr("MENU"), {830, 140},
                              glm::vec4(1, 1, 1, 0.14f), 70);
    look::Place(menu, {0.5f, 0}, {0, 50}, {830, 140}, {0.5f, 0});
    result->NextTourBtn = again->handleAs<Button>();
    result->MenuBtn = menu->handleAs<Button>();
    ResultPanel = result->handleAs<TournamentResultPanel>();
    // Has to end up inactive, since activating this object is what SaveGameTour uses to start the
    // replay.
    resultRoot->SetActive(false);

    // Give-up dialog.
    engine::Object* exitRoot = world().CreateObject("TournamentExitPanel", &root);
    RectOf(*exitRoot).Stretch();
    Dim(*exitRoot);
    auto* exit = exitRoot->AddComponent<TournamentExitPanel>();
    // The dialog reads the results and resumes or ends the tournament through this link.
    exit->playTournamentPanel = handleAs<PlayTournamentPanel>();
    Image* ask = MakePanel(*exitRoot, "Box", glm::vec4(glm::vec3(look::kCard), 1.0f), 56);
    look::Place(ask, {0.5f, 0.5f}, {0, 0}, {960, 820});
    Text* question = look::Label(ask->object(), "Question", look::Tr("GIVE UP THE TOURNAMENT?"), 60,
                                 look::kWhite);
    look::Place(question, {0.5f, 1}, {0, -70}, {880, 100}, {0.5f, 1});
    question->bestFit = true;
    question->minSize = 36;
    question->maxSize = 60;
    exit->listWinPointTour = MarkerRow(ask->object(), 90);
    Button* resume =
        look::Pill(ask->object(), "ResumeBtn", look::Tr("RESUME"), {400, 150}, look::kGreen, 75);
    // The two buttons mirror each other: 400 wide at -215 and 215, they leave 30 between them.
    look::Place(resume, {0.5f, 0}, {-215, 70}, {400, 150}, {0.5f, 0});
    Button* giveUp = look::Pill(ask->object(), "ExitBtn", look::Tr("GIVE UP"), {400, 150},
                                ColourOf(GamePlayer::P1), 75);
    look::Place(giveUp, {0.5f, 0}, {215, 70}, {400, 150}, {0.5f, 0});
    exit->ResumeBtn = resume->handleAs<Button>();
    exit->ExitBtn = giveUp->handleAs<Button>();
    ExitPanel = exit->handleAs<TournamentExitPanel>();
    // Kept hidden until a back button is pressed with results stored; each activation refills the
    // markers from the current list.
    exitRoot->SetActive(false);
}

} // namespace Brimo
