/*
 * Runs the bar over a match, from building its widgets to opening, score changes, turn markers,
 * pausing and leaving. InGamePanel subscribes to the hub's events in Awake and then hides itself;
 * OpenInGamePanel places the parts for the chosen game and activates the object, whereupon
 * OnEnable settles which parts show. The pause button and its overlay find each other through one
 * shared handle per type, set in Awake and cleared in OnDestroy. The engine's time scale is shared
 * state: pausing, the exit question and the score notice all write it, so closing the question
 * must look up whether the match was paused.
 */
#include "shell/panels/in_game_panel.h"

#include "shell/brimo_manager.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"
#include "services/ads/ads_error_popup.h"
#include "services/remote/firebase_init.h"
#include "services/revive/revival_bot_mode.h"

#include <limits>

namespace Brimo {
namespace {

// The bar's parts keep this far from the screen's side.
constexpr float kEdgeInset = 12.0f;

using namespace engine::ui;

// Given to SetSiblingIndex to ask for the last place among the siblings, where a panel is drawn
// over the others.
constexpr int kLast = std::numeric_limits<int>::max();

// Holds the current pause button for the whole program. The handle starts empty, so Instance()
// gives null until a button has run Awake, and callers must check for that.
engine::Handle<PauseButtonInGame>& ThePauseButton() {
    static engine::Handle<PauseButtonInGame> instance;
    return instance;
}

engine::Handle<PauseTouchPanel>& TheTouchPanel() {
    static engine::Handle<PauseTouchPanel> instance;
    return instance;
}

void Anchor(RectTransform& rt, glm::vec2 at) {
    rt.anchorMin = rt.anchorMax = at;
}

// A part anchored off the middle hangs away from it, into the screen band the
// layout chose, so it reaches no further into the field than its anchor: below
// an anchor in the lower part, above one in the upper part.
void AnchorAtEdge(RectTransform& rt, glm::vec2 at, float inset) {
    // For example, the exit at {1, 0.15} gets pivot {1, 1} and position {-12, 0}: its top right
    // corner lies 15% up the screen, 12 units in from the right side. The inset changes sign with
    // the side, so it points inwards on both.
    Anchor(rt, at);
    const float hang = at.y < 0.4f ? 1.0f : at.y > 0.6f ? 0.0f : 0.5f;
    rt.pivot = {at.x, hang};
    rt.anchoredPosition = {at.x < 0.5f ? inset : -inset, 0.0f};
}

// Takes the handle rather than the button, so callers can pass one that is empty and nothing
// happens.
void SetActive(const engine::Handle<Button>& b, bool on) {
    if (Button* button = b.get())
        button->object().SetActive(on);
}

// Two bars, drawn as one path whose joining edges cancel out.
Sprite PauseIcon() {
    return Sprite::Polygon({{0.22f, 0.14f},
                            {0.42f, 0.14f},
                            {0.42f, 0.86f},
                            {0.22f, 0.86f},
                            {0.22f, 0.14f},
                            {0.58f, 0.14f},
                            {0.78f, 0.14f},
                            {0.78f, 0.86f},
                            {0.58f, 0.86f},
                            {0.58f, 0.14f}});
}

Sprite PlayIcon() {
    return Sprite::Polygon({{0.26f, 0.12f}, {0.26f, 0.88f}, {0.86f, 0.5f}});
}

} // namespace

// ---- the bar ------------------------------------------------------------------------

void InGamePanel::Awake() {
    // Widgets are built only when no score panel has been wired up yet. This has to come first,
    // because the button and notice hookups below use the handles Build fills in.
    if (!scorePanel)
        Build();
    OnDisabeScorePanel.Add(this, [this] {
        if (RectTransform* panel = scorePanel.get())
            panel->object().SetActive(false);
    });
    // The hub is remembered in hub_ so that OnDestroy unsubscribes from the same object. These
    // subscriptions are what open the bar later, as Awake ends with the object inactive.
    if (auto* hub = UIManagerBrimo::Instance()) {
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->Callback_OpenInGamePanel.Add(this, &InGamePanel::OpenInGamePanel);
        hub->OnTurnOfPlayer.Add(this, &InGamePanel::OnTurnOfPlayer);
        hub->TurnOffAllPlayer.Add(this, &InGamePanel::TurnOffTurnAllPlayer);
        hub->SetScoreInModeGame.Add(this, &InGamePanel::SetScore);
        hub->OpenHome.Add(this, &InGamePanel::OnOpenHome);
        // The leading :: picks the class; inside InGamePanel the plain name means the member
        // handle.
        if (::NotiForInterAds* noti = NotiForInterAds.get())
            noti->ConnectOpenHome(hub->OpenHome, hub->handle());
    } else {
        engine::Log::Error("InGamePanel: no hub; the bar never opens");
    }
    // The notice asks through these callbacks instead of being handed values, so the game name and
    // the colours are read from the manager at the moment of each call. Each copes with a missing
    // manager: an empty name, or the same default red and blue that LoadColors falls back to.
    if (::NotiForInterAds* noti = NotiForInterAds.get()) {
        noti->playButtonSound = [] { look::PlayButtonSound(); };
        noti->runningGameName = [] {
            BrimoManager* m = BrimoManager::Instance();
            return m && m->currentMode ? m->currentMode->name : std::string();
        };
        noti->colorP1 = [] {
            BrimoManager* m = BrimoManager::Instance();
            return m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255};
        };
        noti->colorP2 = [] {
            BrimoManager* m = BrimoManager::Instance();
            return m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255};
        };
    }
    if (Button* exit = exitBtn.get())
        exit->onClick.Add(this, &InGamePanel::OnClickExit);
    if (Button* yes = ExitConfirmYesBtn.get())
        yes->onClick.Add(this, &InGamePanel::OnClickExitYes);
    if (Button* no = ExitConfirmNoBtn.get())
        no->onClick.Add(this, &InGamePanel::OnClickExitNo);
    // Hidden until the hub raises Callback_OpenInGamePanel. It comes last, after the parts are
    // built and every handler is attached.
    object().SetActive(false);
}

// Removes what Awake attached, using `this` as the key, so that no event keeps a callback into a
// destroyed panel. Both the hub and the buttons are looked up through handles, since either may be
// gone by now.
void InGamePanel::OnDestroy() {
    OnDisabeScorePanel.RemoveAll(this);
    if (auto* hub = hub_.get()) {
        hub->Callback_OpenInGamePanel.RemoveAll(this);
        hub->OnTurnOfPlayer.RemoveAll(this);
        hub->TurnOffAllPlayer.RemoveAll(this);
        hub->SetScoreInModeGame.RemoveAll(this);
        hub->OpenHome.RemoveAll(this);
    }
    for (auto* b : {&exitBtn, &ExitConfirmYesBtn, &ExitConfirmNoBtn})
        if (Button* button = b->get())
            button->onClick.RemoveAll(this);
}

// With no manager or no game chosen the answer is Center. SetupLayout, by way of OpenInGamePanel,
// and OnEnable both rely on it, so they decide from the same layout.
InGameLayout InGamePanel::CurrentLayout() const {
    BrimoManager* m = BrimoManager::Instance();
    return m && m->currentMode ? m->currentMode->layout : InGameLayout::Center;
}

// Shows everything first and then hides what the layout leaves out, so a part hidden for one game
// comes back for the next. SetupLayout runs before the bar is activated, so its hiding of the
// score panel would be undone here without the second check; a new layout without scores must be
// added in both places.
void InGamePanel::OnEnable() {
    if (RectTransform* panel = scorePanel.get())
        panel->object().SetActive(true);
    ShowPauseAndExitButton();
    const InGameLayout layout = CurrentLayout();
    if (layout == InGameLayout::Border_HidenScore || layout == InGameLayout::SpinWheel)
        if (RectTransform* panel = scorePanel.get())
            panel->object().SetActive(false);
    if (layout == InGameLayout::SpinWheel)
        HidePauseAndExitButton();
}

// The markers are switched off along with the bar, because nothing in OpenInGamePanel resets them
// and a lit one could otherwise show when the next match opens.
void InGamePanel::OnOpenHome() {
    object().SetActive(false);
    for (auto* marker : {&turnP1, &turnP2})
        if (engine::Object* m = marker->get())
            m->SetActive(false);
}

// Prepares the bar while it may still be inactive, with the parts placed and both scores at \"0\",
// and only then activates it, which leads to OnEnable. A missing game is logged but does not stop
// the opening.
void InGamePanel::OpenInGamePanel() {
    BrimoManager* m = BrimoManager::Instance();
    if (!m || !m->currentMode)
        engine::Log::Warning("InGamePanel: opened with no game chosen; the centre layout is used");
    SetupLayout(CurrentLayout());
    for (auto* score : {&scoreP1, &scoreP2})
        if (Text* t = score->get())
            t->text = "0";
    object().SetActive(true);
    // The world is searched only while the handle is empty; later openings reuse the popup found
    // before. Its window is then closed, so a match does not begin with it open.
    if (!revivalBotMode)
        if (auto* popup = world().FindObjectOfType<RevivalBotMode>(true))
            revivalBotMode = popup->handleAs<RevivalBotMode>();
    if (RevivalBotMode* revive = revivalBotMode.get())
        if (engine::Object* window = revive->Popup.get())
            window->SetActive(false);
}

// Moves the score panel and the exit to the places the layout asks for, then lets the pause follow
// the exit. Only positions and some visibility are set here; OnEnable has the last word on
// visibility when the bar is activated.
void InGamePanel::SetupLayout(InGameLayout layout) {
    RectTransform* panel = scorePanel.get();
    RectTransform* exit = exitBtn ? &RectOf(exitBtn->object()) : nullptr;
    if (panel)
        panel->object().SetActive(true);
    // Either part may be missing, so the null check sits here once instead of in every case.
    auto place = [](RectTransform* rt, glm::vec2 at) {
        if (rt)
            AnchorAtEdge(*rt, at, kEdgeInset);
    };
    // Parts in a band hang into it from the band's edge (see AnchorAtEdge).
    const FieldBand band = FieldBandOf(layout);
    switch (layout) {
    case InGameLayout::Center:
        place(panel, {0, 0.5f});
        place(exit, {1, 0.5f});
        break;
    case InGameLayout::Border:
        place(panel, {0, band.bottom});
        place(exit, {1, band.top});
        break;
    case InGameLayout::Border_HidenScore:
        if (panel)
            panel->object().SetActive(false);
        place(exit, {1, band.top});
        break;
    // Only the exit is moved in this case; the score panel stays wherever it was placed before.
    case InGameLayout::Bottom_Right:
        place(exit, {1, 0.15f});
        break;
    case InGameLayout::Score_Top_Exit_Bottom:
        place(panel, {0, band.bottom});
        place(exit, {1, 0.15f});
        break;
    // The exit is hidden here, while the pause button is hidden by OnEnable, which runs once the
    // bar becomes active.
    case InGameLayout::SpinWheel:
        if (panel)
            panel->object().SetActive(false);
        SetActive(exitBtn, false);
        break;
    default:
        engine::Log::Warning("InGamePanel: unknown layout " +
                             std::to_string(static_cast<int>(layout)) + "; nothing is moved");
        break;
    }
    // Has to come after the switch, because it reads the anchor, pivot and position the exit was
    // just given.
    KeepPauseByExit();
}

// The pause keeps to the exit: above it at the middle of the edge, and beside it
// (towards the middle) when the exit sits in a band at the top or bottom, so both
// stay in the screen margin the layout chose for them.
void InGamePanel::KeepPauseByExit() {
    Button* pause = PauseButton.get();
    Button* exit = exitBtn.get();
    if (!pause || !exit)
        return;
    RectTransform& prt = RectOf(pause->object());
    const RectTransform& ert = RectOf(exit->object());
    // AnchorAtEdge sets both anchors to the same point, so reading one is enough.
    const glm::vec2 at = ert.anchorMin;
    Anchor(prt, at);
    // At the middle the exit is 120 high and centred, so it reaches 60 above the anchor. The pause
    // starts at 90, leaving a gap of 30. These are the same values Build gives it.
    if (at.y > 0.4f && at.y < 0.6f) {
        prt.pivot = {1.0f, 0.0f};
        prt.anchoredPosition = {-18.0f, 90.0f};
        return;
    }
    prt.pivot = ert.pivot;
    // The exit's width plus 24 is the step towards the middle. With the exit at x -12 and 120
    // wide, the pause's right edge lands at -12 - 144 = -156, which is 24 short of the exit's left
    // edge at -132. Sharing the exit's pivot keeps both hanging the same way from the anchor.
    prt.anchoredPosition = ert.anchoredPosition + glm::vec2(-(ert.sizeDelta.x + 24.0f), 0.0f);
}

// Writes the score text first, whatever happens to the notice. The notice follows only if the
// caller asked for it, the remote setting AdsCustom is not 1, the player is P1 or P2, and the
// notice exists.
void InGamePanel::SetScore(GamePlayer player, int score, ::NotiForInterAds::ScoreNotiType notiType,
                           bool isNoti, int scorePlus) {
    if (player == GamePlayer::P1) {
        if (Text* t = scoreP1.get())
            t->text = std::to_string(score);
    } else if (player == GamePlayer::P2) {
        if (Text* t = scoreP2.get())
            t->text = std::to_string(score);
    }
    FirebaseInit* remote = FirebaseInit::Instance();
    if (!isNoti || (remote && remote->AdsCustom() == 1))
        return;
    if (player != GamePlayer::P1 && player != GamePlayer::P2)
        return;
    ::NotiForInterAds* noti = NotiForInterAds.get();
    if (!noti)
        return;
    BrimoManager* m = BrimoManager::Instance();
    const bool pvsP = m ? m->PvsP : true;
    // Time drops to a hundredth of normal speed only after every early return is behind, so a call
    // that shows no notice leaves the time scale alone. Without a manager the match counts as
    // PvsP.
    engine::Time::setTimeScale(kNoticeTimeScale);
    if (player == GamePlayer::P1)
        noti->ShowRedNoti(pvsP, notiType, scorePlus);
    else
        noti->ShowBlueNoti(pvsP, notiType, scorePlus);
    // Activated last, once the red or blue variant has been given its contents.
    noti->object().SetActive(true);
}

// Any value other than P1 lights P2's marker. The marker goes off again by itself when the
// ShowTurn routine ends.
void InGamePanel::OnTurnOfPlayer(GamePlayer player) {
    StartRoutine(ShowTurn(player == GamePlayer::P1 ? turnP1 : turnP2));
}

// The handle is taken by value, because the routine outlives the call that started it and a
// reference could dangle. It is looked up again after the wait, since the marker may have been
// destroyed in the meantime.
engine::Routine InGamePanel::ShowTurn(engine::Handle<engine::Object> marker) {
    if (engine::Object* m = marker.get())
        m->SetActive(true);
    co_await engine::WaitForSeconds{kTurnMarkerSeconds};
    if (engine::Object* m = marker.get())
        m->SetActive(false);
}

// The player argument is ignored: both markers go off whoever it names. It is there to fit the
// hub's event.
void InGamePanel::TurnOffTurnAllPlayer(GamePlayer) {
    for (auto* marker : {&turnP1, &turnP2})
        if (engine::Object* m = marker->get())
            m->SetActive(false);
}

// Turns the button a quarter turn when the current mode has Bot set and back to upright otherwise,
// which includes having no mode. The angle is set outright, so repeated calls do not add up.
void InGamePanel::SetRotationPauseButton() {
    BrimoManager* m = BrimoManager::Instance();
    const bool bot = m && m->currentMode && m->currentMode->Bot;
    if (Button* pause = PauseButton.get())
        pause->object().transform().setLocalEulerAngles({0, 0, bot ? 90.0f : 0.0f});
}

void InGamePanel::HidePauseAndExitButton() {
    SetActive(PauseButton, false);
    SetActive(exitBtn, false);
}

void InGamePanel::ShowPauseAndExitButton() {
    SetActive(PauseButton, true);
    SetActive(exitBtn, true);
}

// ---- exit confirmation --------------------------------------------------------------

void InGamePanel::OnClickExit() {
    // The match stands still while the question is open; the Yes and No handlers each set the time
    // scale again.
    engine::Time::setTimeScale(0.0f);
    engine::Object* confirm = ExitConfirmPanel.get();
    if (!confirm)
        return;
    confirm->SetActive(true);
    // Under the top-most canvas, so it lies above every panel and notice.
    if (AdsErrorPopup* top = AdsErrorPopup::Instance();
        top && top->object().GetComponentInParent<Canvas>() && confirm->parent() != &top->object())
        confirm->SetParent(&top->object(), false);
    // Done on every click, not just when the parent changes, since siblings added later would
    // otherwise cover the question.
    confirm->SetSiblingIndex(kLast);
}

// Leaves the match in a running state before ExitMode is called: time at normal speed, pause
// undone, question closed.
void InGamePanel::OnClickExitYes() {
    engine::Time::setTimeScale(1.0f);
    // PauseOnClick is a toggle, so it may be called only when the match is paused; otherwise it
    // would start a pause. Going through it resets the flag, the icon and the overlay together.
    if (PauseButtonInGame* pause = PauseButtonInGame::Instance(); pause && pause->IsPausing())
        pause->PauseOnClick();
    if (engine::Object* confirm = ExitConfirmPanel.get())
        confirm->SetActive(false);
    if (BrimoManager* m = BrimoManager::Instance())
        m->ExitMode();
}

// Returns to the state before the question. The exit button lies above the pause overlay and can
// be pressed during a pause, so time goes back to 0 and the overlay stays if the match was paused,
// and to 1 without an overlay if it was not.
void InGamePanel::OnClickExitNo() {
    const PauseButtonInGame* pause = PauseButtonInGame::Instance();
    const bool paused = pause && pause->IsPausing();
    engine::Time::setTimeScale(paused ? 0.0f : 1.0f);
    if (PauseTouchPanel* overlay = PauseTouchPanel::Instance())
        overlay->SetActivePauseTouchPanel(paused);
    if (engine::Object* confirm = ExitConfirmPanel.get())
        confirm->SetActive(false);
}

// ---- pause --------------------------------------------------------------------------

PauseButtonInGame* PauseButtonInGame::Instance() {
    return ThePauseButton().get();
}

// The newest button wins: an older one still registered is destroyed as a component and this one
// takes its place. Sprites that were already set are kept, and only empty ones get the drawn
// icons.
void PauseButtonInGame::Awake() {
    if (PauseButtonInGame* older = ThePauseButton().get(); older && older != this)
        world().Destroy(static_cast<engine::Component*>(older));
    ThePauseButton() = handleAs<PauseButtonInGame>();
    if (pauseSprite.empty())
        pauseSprite = PauseIcon();
    if (playSprite.empty())
        playSprite = PlayIcon();
    if (auto* own = GetComponent<Image>())
        image = own->handleAs<Image>();
    // The first child is taken as the front icon, so the child order matters. ShowSprite then
    // changes the back and front images together.
    if (object().childCount() > 0)
        if (auto* first = object().child(0)->GetComponent<Image>())
            imageChild = first->handleAs<Image>();
    if (auto* button = GetComponent<Button>()) {
        thisbutton = button->handleAs<Button>();
        button->onClick.Add(this, &PauseButtonInGame::PauseOnClick);
    }
}

void PauseButtonInGame::OnDestroy() {
    if (Button* button = thisbutton.get())
        button->onClick.RemoveAll(this);
    // The shared handle is cleared only if it still points here; a button that was replaced must
    // not wipe out its successor.
    if (ThePauseButton().get() == this)
        ThePauseButton().reset();
}

// Each time the button is enabled it starts with the flag off and the pause icon showing. The time
// scale and the overlay are not touched.
void PauseButtonInGame::OnEnable() {
    isPausing = false;
    ShowSprite(pauseSprite);
}

void PauseButtonInGame::ShowSprite(const Sprite& sprite) {
    for (auto* target : {&image, &imageChild})
        if (Image* img = target->get())
            img->sprite = sprite;
}

// Flag, icon and time scale change before the overlay is looked up, so pausing works without an
// overlay too. While paused the icon is the play triangle, showing what the next press does.
void PauseButtonInGame::PauseOnClick() {
    isPausing = !isPausing;
    ShowSprite(isPausing ? playSprite : pauseSprite);
    engine::Time::setTimeScale(isPausing ? 0.0f : 1.0f);
    PauseTouchPanel* overlay = PauseTouchPanel::Instance();
    if (!overlay)
        return;
    overlay->SetActivePauseTouchPanel(isPausing);
    if (engine::Object* panel = overlay->pausePanel.get())
        panel->SetSiblingIndex(kLast);
}

PauseTouchPanel* PauseTouchPanel::Instance() {
    return TheTouchPanel().get();
}

// The last panel to wake is the one Instance() returns; OnDestroy clears the handle only if it is
// still this one.
void PauseTouchPanel::Awake() {
    TheTouchPanel() = handleAs<PauseTouchPanel>();
}

void PauseTouchPanel::OnDestroy() {
    if (TheTouchPanel().get() == this)
        TheTouchPanel().reset();
}

void PauseTouchPanel::SetActivePauseTouchPanel(bool active) {
    if (engine::Object* panel = pausePanel.get())
        panel->SetActive(active);
}

// ---- player colour ------------------------------------------------------------------

glm::vec4 LoadColors::PlayerColor() const {
    if (IsTest)
        return Player == GamePlayer::P1 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1);
    BrimoManager* m = BrimoManager::Instance();
    const glm::u8vec4 c = Player == GamePlayer::P1
                              ? (m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255})
                              : (m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255});
    return look::ToColor(c);
}

// The colour is read once, at Start rather than Awake, so a Player value assigned right after
// AddComponent still counts, as Build does. Later changes to the manager's colours are not picked
// up.
void LoadColors::Start() {
    const glm::vec4 c = PlayerColor();
    if (auto* img = GetComponent<Image>())
        img->color = c;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->color = c;
}

// ---- look ---------------------------------------------------------------------------

void InGamePanel::Build() {
    // Creates the whole widget tree under this object and fills in the public handles. The scores,
    // markers and notice come first, then the overlay, the button layer and the exit question; the
    // question, overlay, notice and markers all start hidden.
    engine::Object& root = object();
    RectOf(root).Stretch();

    // Turn markers along each player's edge.
    auto marker = [&](const char* name, GamePlayer who, bool top) {
        // The strip is strongest at the screen's edge, at 0.9 opacity, and fades to nothing
        // towards the field, so the two colours swap places for the top one. It is white so that
        // LoadColors can tint it, and it takes no touches from the game below.
        Image* strip = MakeImage(
            root, name,
            Sprite::Gradient({1, 1, 1, top ? 0.0f : 0.9f}, {1, 1, 1, top ? 0.9f : 0.0f}, 90.0f));
        RectTransform& rt = strip->rectTransform();
        rt.SetAnchors(top ? AnchorPreset::StretchTop : AnchorPreset::StretchBottom);
        rt.sizeDelta = {0, 46};
        strip->raycastTarget = false;
        strip->object().AddComponent<LoadColors>()->Player = who;
        strip->object().SetActive(false);
        return strip->object().handle();
    };
    turnP1 = marker("turnP1", GamePlayer::P1, false);
    turnP2 = marker("turnP2", GamePlayer::P2, true);

    // Scores: P2's half on top, turned to face the far side.
    Image* panel = MakePanel(root, "scorePanel", glm::vec4(0.04f, 0.05f, 0.10f, 0.55f), 40);
    RectTransform& prt = look::Place(panel, {0, 0.5f}, {kEdgeInset, 0}, {124, 330}, {0, 0.5f});
    panel->raycastTarget = false;
    scorePanel = prt.handleAs<RectTransform>();
    // Each half is 150 high and centred 80 from the middle, so P2 covers 5 to 155 and P1 -155 to
    // -5. That leaves 10 between them and 10 to each end of the 330 high panel.
    auto half = [&](const char* name, GamePlayer who, float y) {
        Image* back = MakePanel(panel->object(), name, look::kGrey, 32);
        look::Place(back, {0.5f, 0.5f}, {0, y}, {108, 150});
        back->raycastTarget = false;
        back->object().AddComponent<LoadColors>()->Player = who;
        Text* t = look::Label(back->object(), "Score", "0", 96);
        RectOf(t->object()).Stretch();
        // The text is sized to fit between 36 and 80, so a score with more digits shrinks instead
        // of spilling out.
        t->bestFit = true;
        t->minSize = 36;
        t->maxSize = 80;
        if (who == GamePlayer::P2)
            back->object().transform().setLocalEulerAngles({0, 0, 180.0f});
        return t->handleAs<Text>();
    };
    scoreP2 = half("P2", GamePlayer::P2, 80);
    scoreP1 = half("P1", GamePlayer::P1, -80);

    // The round notice, drawn over the pause and exit buttons while it is up.
    engine::Object* notice = root.world().CreateObject("NotiForInterAds", &root);
    RectOf(*notice).Stretch();
    // A canvas of its own lets the notice sort apart from its parent: kInGameOrder + 2 is 42, one
    // above the button layer's 41.
    auto* noticeLayer = notice->AddComponent<Canvas>();
    noticeLayer->overrideSorting = true;
    noticeLayer->sortingOrder = look::kInGameOrder + 2;
    NotiForInterAds = notice->AddComponent<::NotiForInterAds>()->handleAs<::NotiForInterAds>();
    notice->SetActive(false);

    // The pause overlay swallows touches over the whole screen.
    engine::Object* touch = root.world().CreateObject("PauseTouchPanel", &root);
    RectOf(*touch).Stretch();
    // The component sits on the outer object, which stays active, and only the inner pausePanel is
    // switched. Instance() therefore keeps working while the overlay is hidden.
    auto* touchPanel = touch->AddComponent<PauseTouchPanel>();
    Image* overlay =
        MakeImage(*touch, "pausePanel", Sprite{}, glm::vec4(0.02f, 0.03f, 0.08f, 0.72f));
    overlay->rectTransform().Stretch();
    // The word appears once per player, with the upper one turned round so that it can be read
    // from the far side.
    for (bool top : {false, true}) {
        Text* t = look::Label(overlay->object(), top ? "PausedP2" : "PausedP1", look::Tr("PAUSE"),
                              110, look::kWhite);
        look::Place(t, {0.5f, top ? 0.75f : 0.25f}, {0, 0}, {800, 160});
        if (top)
            t->object().transform().setLocalEulerAngles({0, 0, 180.0f});
    }
    touchPanel->pausePanel = overlay->object().handle();
    overlay->object().SetActive(false);

    // Pause and exit sit on their own layer, above the overlay the pause opens.
    Canvas* layer = MakeCanvas(root.world(), "ButtonLayer", look::kInGameOrder + 1, &root);
    Button* exit = look::Pill(*layer, "exitBtn", "\u2715", {120, 120},
                              glm::vec4(0.04f, 0.05f, 0.10f, 0.6f), 60.0f);
    look::Place(exit, {1, 0.5f}, {-kEdgeInset, 0}, {120, 120}, {1, 0.5f});
    exitBtn = exit->handleAs<Button>();
    // The dark, half transparent copy at the back serves as a shadow: the white icon above it is
    // shifted by {-3, 4}, so the dark one shows at the lower right.
    Image* pauseImage = MakeImage(*layer, "PauseButton", PauseIcon(), {0, 0, 0, 0.45f});
    look::Place(pauseImage, {1, 0.5f}, {-18, 90}, {110, 110}, {1, 0});
    Image* pauseFront = MakeImage(pauseImage->object(), "Icon", PauseIcon(), look::kWhite);
    RectTransform& front = RectOf(pauseFront->object());
    front.Stretch();
    front.anchoredPosition = {-3, 4};
    pauseFront->raycastTarget = false;
    auto* pauseButton = pauseImage->object().AddComponent<Button>();
    pauseButton->targetGraphic = pauseFront;
    // Added after the Button and the Icon child, because its Awake looks for both on this object.
    pauseImage->object().AddComponent<PauseButtonInGame>();
    PauseButton = pauseButton->handleAs<Button>();

    // The exit confirmation.
    Image* dim = MakeImage(root, "ExitConfirmPanel", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(dim->object(), "Box", look::kCard, 48.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {880, 560});
    Text* ask = look::Label(box->object(), "Question", look::Tr("Do you want to exit the game?"),
                            54, look::kWhite);
    look::Place(ask, {0.5f, 1}, {0, -70}, {780, 200}, {0.5f, 1});
    Button* yes = look::Pill(box->object(), "ExitConfirmYesBtn", look::Tr("YES"), {340, 140},
                             look::ToColor({230, 57, 70, 255}), 70);
    // Both buttons are 340 wide and centred 190 to either side, so Yes covers -360 to -20 and No
    // 20 to 360, with 40 between them inside the 880 wide box.
    look::Place(yes, {0.5f, 0}, {-190, 60}, {340, 140}, {0.5f, 0});
    Button* no =
        look::Pill(box->object(), "ExitConfirmNoBtn", look::Tr("NO"), {340, 140}, look::kGreen, 70);
    look::Place(no, {0.5f, 0}, {190, 60}, {340, 140}, {0.5f, 0});
    ExitConfirmPanel = dim->object().handle();
    ExitConfirmYesBtn = yes->handleAs<Button>();
    ExitConfirmNoBtn = no->handleAs<Button>();
    dim->object().SetActive(false);
}

} // namespace Brimo
