/*
 * Shows the outcome of a match and leads the player on from it. Awake() subscribes to the hub and
 * hides the panel, so the end of a game reaches Result() while the panel is hidden; Result() fills
 * in headline, colour and buttons and then shows it. The buttons act on the game through
 * BrimoManager, and hiding the panel during a tournament reports the stored winner. A second,
 * small component fills the card for the next tool whenever it is enabled.
 */
#include "shell/panels/result_panel.h"

#include "shell/brimo_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"

namespace Brimo {
namespace {

using namespace engine::ui;

void Wire(const engine::Handle<Button>& b, ResultPanel* owner, void (ResultPanel::*fn)()) {
    if (Button* button = b.get()) {
        // Clearing first leaves one handler however often a button is wired, but it also drops
        // handlers that were added elsewhere.
        button->onClick.Clear();
        button->onClick.Add(owner, fn);
    }
}

void SetShown(const engine::Handle<Button>& b, bool on) {
    if (Button* button = b.get())
        button->object().SetActive(on);
}

} // namespace

std::string ResultPanel::HeadlineFor(GamePlayer player, bool pvsP) {
    switch (player) {
    case GamePlayer::P1:
        return "YOU WON!";
    case GamePlayer::P2:
        return pvsP ? "YOU WON!" : "COM WON!";
    case GamePlayer::Peace:
        return "DRAW!";
    default:
        return {};
    }
}

void ResultPanel::Awake() {
    // Widgets assigned beforehand are kept; the layout in Build() is made just when no headline
    // text is set.
    if (!resultText)
        Build();
    if (auto* hub = UIManagerBrimo::Instance()) {
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->OnEndModeGame.Add(this, &ResultPanel::Result);
        hub->OpenHome.Add(this, [this] { object().SetActive(false); });
    } else {
        engine::Log::Error("ResultPanel: no hub; no result is ever shown");
    }
    object().SetActive(false);
}

void ResultPanel::Start() {
    Wire(ButtonExit, this, &ResultPanel::OnClickExit);
    Wire(ButtonReplay, this, &ResultPanel::OnClickReplay);
    Wire(ButtonNext, this, &ResultPanel::OnClickNext);
}

void ResultPanel::OnDestroy() {
    if (auto* hub = hub_.get()) {
        hub->OnEndModeGame.RemoveAll(this);
        hub->OpenHome.RemoveAll(this);
    }
    for (auto* b : {&ButtonExit, &ButtonReplay, &ButtonNext})
        if (Button* button = b->get())
            button->onClick.RemoveAll(this);
}

void ResultPanel::OnEnable() {
    if (auto* ads = AdAssignment::Instance())
        ads->ShowCollabBanner();
}

void ResultPanel::OnDisable() {
    // This runs however the panel gets hidden, also through the OpenHome listener, so winner must
    // already hold the result by then.
    BrimoManager* m = BrimoManager::Instance();
    if (m && m->isPlayTournament)
        if (auto* hub = hub_.get())
            hub->OnSaveGameTournament.Invoke(winner);
}

void ResultPanel::Result(GamePlayer player) {
    // Without a manager the match counts as a two-player one outside a tournament. A result of
    // None still stores the winner and sets the buttons, but does not bring up the panel.
    BrimoManager* m = BrimoManager::Instance();
    const bool pvsP = m ? m->PvsP : true;
    const bool tournament = m && m->isPlayTournament;
    winner = player;
    SetShown(ButtonReplay, !tournament);
    SetShown(ButtonNext, !tournament);
    if (player == GamePlayer::None)
        return;
    const std::string headline = HeadlineFor(player, pvsP);
    if (!headline.empty()) {
        if (Text* t = resultText.get())
            t->text = look::Tr(headline);
        if (Image* r = ribbon.get()) {
            const glm::u8vec4 p1 = m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255};
            const glm::u8vec4 p2 = m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255};
            r->color = player == GamePlayer::P1   ? look::ToColor(p1)
                       : player == GamePlayer::P2 ? look::ToColor(p2)
                                                  : look::kGold;
        }
    }
    if (player == GamePlayer::P1 || player == GamePlayer::P2)
        if (RectTransform* rt = resultTransform.get())
            rt->object().transform().setLocalEulerAngles({0, 0, 0});
    SetContentNextTwoPlayer();
    object().SetActive(true);
    if (RectTransform* rt = resultTransform.get()) {
        // A tween left from an earlier result would fight over the scale, so it is stopped first.
        // The ribbon grows from 0.6 to 1 in 0.35 s, passing 1 briefly because of OutBack, and
        // SetUpdate(true) keeps it moving while the time scale is 0.
        engine::KillTweens(rt->object());
        rt->object().transform().setLocalScale(glm::vec3(0.6f));
        DOScale(*rt, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

void ResultPanel::SetContentNextTwoPlayer() {
    BrimoManager* m = BrimoManager::Instance();
    ModeGameSheet::Ptr next = m ? m->GetNextMode2Player() : nullptr;
    look::ShowGame(icon, next.get());
}

void ResultPanel::ReplayMode() {
    if (BrimoManager* m = BrimoManager::Instance())
        m->ReplayMode();
}

void ResultPanel::PlayNext() {
    if (BrimoManager* m = BrimoManager::Instance())
        m->PlayNextTwoPlayer();
}

void ResultPanel::DestroyGame() {
    BrimoManager* m = BrimoManager::Instance();
    if (!m)
        return;
    if (engine::Object* game = m->modeGameObj.get())
        world().Destroy(game);
}

void ResultPanel::OnClickExit() {
    // The time scale is global, so it is reset before leaving; otherwise home would inherit a
    // slowed or stopped clock.
    engine::Time::setTimeScale(1.0f);
    look::PlayButtonSound();
    DestroyGame();
    UIManagerBrimo* hub = hub_.get();
    // OpenHome hides this panel through the listener added in Awake(), and OnDisable() then hands
    // the winner to the tournament. The order matters: the result is passed on before the
    // tournament screen opens and is told to go to its next game.
    if (hub)
        hub->OpenHome.Invoke();
    BrimoManager* m = BrimoManager::Instance();
    if (hub && m && m->isPlayTournament) {
        hub->OpenTournament.Invoke();
        hub->OnNextGameTournament.Invoke();
    }
    if (auto* log = QuovFirebaseLog::Instance(); log && m && m->currentMode)
        log->LogEXITMODE(m->currentMode->name, m->PvsP, static_cast<int>(m->botState),
                         !m->currentMode->Bot);
}

void ResultPanel::OnClickReplay() {
    engine::Time::setTimeScale(1.0f);
    ReplayMode();
    object().SetActive(false);
}

void ResultPanel::OnClickNext() {
    engine::Time::setTimeScale(1.0f);
    BrimoManager* m = BrimoManager::Instance();
    if (!m || !m->GetNextMode2Player()) {
        // Nothing to go on to: leaving for home beats a destroyed game and no way out.
        engine::Log::Warning("ResultPanel: no next game; going home instead");
        OnClickExit();
        return;
    }
    // The old game has to go first: after PlayNext(), modeGameObj could name the new game, and
    // DestroyGame() would remove that one.
    DestroyGame();
    PlayNext();
    object().SetActive(false);
}

// ---- look ---------------------------------------------------------------------------

void ResultPanel::Build() {
    // Inside the box, 1160 high, ribbon, label and picture are placed from the top and the buttons
    // from the bottom. The picture ends 670 below the top and the upper buttons reach 380 above
    // the bottom, which leaves 110 between them.
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(root, "Box", look::kCard, 56.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {940, 1160});

    Image* band = MakePanel(box->object(), "Ribbon", look::kGold, 48.0f);
    RectTransform& bandRt = look::Place(band, {0.5f, 1}, {0, -50}, {860, 300}, {0.5f, 1});
    ribbon = band->handleAs<Image>();
    // The animation in Result() works on this transform, so the ribbon and its headline pop while
    // the box stays still.
    resultTransform = bandRt.handleAs<RectTransform>();
    Image* shine = MakeImage(band->object(), "Shine",
                             Sprite::Gradient({1, 1, 1, 0.0f}, {1, 1, 1, 0.22f}, 90.0f, 48.0f));
    shine->rectTransform().Stretch();
    shine->raycastTarget = false;
    Text* headline = look::Label(band->object(), "resultText", look::Tr("DRAW!"), 130);
    RectOf(headline->object()).Stretch(20);
    headline->bestFit = true;
    headline->minSize = 60;
    headline->maxSize = 130;
    resultText = headline->handleAs<Text>();

    Text* nextLabel =
        look::Label(box->object(), "NextLabel", look::Tr("NEXT MATCH"), 36, look::kMuted);
    look::Place(nextLabel, {0.5f, 1}, {0, -400}, {600, 60}, {0.5f, 1});
    icon = look::MakeGameTile(box->object(), "icon", {200, 200});
    look::Place(icon.tile.get(), {0.5f, 1}, {0, -470}, {200, 200}, {0.5f, 1});

    Button* replay =
        look::Pill(box->object(), "ButtonReplay", look::Tr("REPLAY"), {400, 150}, look::kGreen, 75);
    // Replay and Next together span -415 to 415 with a gap of 30, which matches the 830 width of
    // the Home button below.
    look::Place(replay, {0.5f, 0}, {-215, 230}, {400, 150}, {0.5f, 0});
    Button* next = look::Pill(box->object(), "ButtonNext", look::Tr("NEXT"), {400, 150},
                              look::ToColor({33, 118, 232, 255}), 75);
    look::Place(next, {0.5f, 0}, {215, 230}, {400, 150}, {0.5f, 0});
    Button* exit = look::Pill(box->object(), "ButtonExit", look::Tr("HOME"), {830, 140},
                              glm::vec4(1, 1, 1, 0.14f), 70);
    look::Place(exit, {0.5f, 0}, {0, 60}, {830, 140}, {0.5f, 0});
    ButtonReplay = replay->handleAs<Button>();
    ButtonNext = next->handleAs<Button>();
    ButtonExit = exit->handleAs<Button>();
}

// ---- decider tools' next card ------------------------------------------------------------

void ModeNextGameSpinWheel::OnEnable() {
    // With no manager or no next tool the name is emptied, so the card does not keep text from an
    // earlier showing.
    BrimoManager* m = BrimoManager::Instance();
    ModeGameSheet::Ptr next = m ? m->GetModeItemInfo() : nullptr;
    look::ShowGame(ImageGame, next.get());
    if (Text* t = TextGame.get())
        t->text = next ? look::Upper(next->name) : std::string();
}

} // namespace Brimo
