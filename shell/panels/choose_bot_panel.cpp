/*
 * Lets the player choose the bot's strength on a slider and keeps the slider, the panel's look and
 * the manager's botState in step. A slider move runs through OnChangeValue, which snaps the value,
 * repaints through ShowStrength and stores the strength; Open goes the other way and brings the
 * slider to the stored strength. Both panels share this base and differ in the hub events they
 * follow and in what play and back do. They subscribe in Awake and hide at the end of Start, after
 * which a hub event brings them up. A drifting icon pattern behind the box takes on the sprite of
 * the chosen strength.
 */
#include "shell/panels/choose_bot_panel.h"

#include "shell/brimo_manager.h"
#include "shell/game_const.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "services/analytics/quov_firebase_log.h"

#include <algorithm>
#include <cmath>

namespace Brimo {
namespace {

using namespace engine::ui;

} // namespace

BotState StrengthForSliderValue(float value) {
    // Clamping does not remove a NaN, and converting one to int is undefined. Infinity also gives
    // Easy here instead of being clamped to the top.
    if (!std::isfinite(value))
        return BotState::Easy;
    // The cast truncates, so the top state needs the full value: with a maxStateBot of 2, 0.49
    // gives 0, 0.5 gives 1 and only 1.0 gives 2.
    const int index = static_cast<int>(std::clamp(value, 0.0f, 1.0f) * GameConst::maxStateBot);
    return BotStateFromInt(index);
}

float SliderValueFor(BotState state) {
    // Casting first keeps the division fractional: with a maxStateBot of 2, state 1 gives 0.5.
    return static_cast<float>(static_cast<int>(state)) / GameConst::maxStateBot;
}

// ---- background ---------------------------------------------------------------------

IconBG* IconBG::Make(engine::Object& parent) {
    RectTransform* area = MakeRect(parent, "IconBG");
    area->Stretch();
    area->object().AddComponent<Mask>()->showMaskGraphic = false;
    area->object().AddComponent<Image>()->color = glm::vec4(0.0f);
    auto* bg = area->object().AddComponent<IconBG>();
    RectTransform* pattern = MakeRect(*area, "Pattern");
    pattern->anchorMin = pattern->anchorMax = {0, 0};
    pattern->pivot = {0, 0};
    // ApplyOffset pushes the pattern between one and two tiles past the lower left corner, so at
    // least four columns and seven rows remain to cover the area. A larger area or smaller tiles
    // need a larger grid.
    const int cols = 6, rows = 9;
    pattern->sizeDelta = {bg->tileSize * cols, bg->tileSize * rows};
    bg->pattern = pattern->handleAs<RectTransform>();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Image* tile = MakeImage(*pattern, "Icon", Sprite::Circle(), {1, 1, 1, 0.07f});
            tile->raycastTarget = false;
            // Odd rows sit half a tile to the right: the first icon is centred at 0.5 tiles in row
            // 0 and at 1.0 in row 1.
            const float shift = (r % 2) * bg->tileSize * 0.5f;
            look::Place(tile, {0, 0},
                        {bg->tileSize * (static_cast<float>(c) + 0.5f) + shift,
                         bg->tileSize * (static_cast<float>(r) + 0.5f)},
                        glm::vec2(bg->tileSize * 0.42f));
            tile->object().transform().setLocalEulerAngles({0, 0, -18.0f});
            bg->tiles.push_back(tile->handleAs<Image>());
        }
    }
    return bg;
}

// Reaches the face icon as well as the tiles, because Build points `image` at it.
void IconBG::ChangeSpriteIcon(const Sprite& sprite) {
    if (Image* i = image.get())
        i->sprite = sprite;
    for (auto& tile : tiles)
        if (Image* t = tile.get())
            t->sprite = sprite;
}

void IconBG::ApplyOffset(float x, float y) {
    if (RectTransform* p = pattern.get()) {
        // One tile of pattern per unit of offset, wrapped so the pattern never runs out.
        const float fx = x - std::floor(x), fy = y - std::floor(y);
        // Taking off the floor leaves a fraction from 0 up to 1 for negative offsets too: 2.25
        // places the pattern at -1.25 tiles, and -0.25 places it at -1.75.
        p->anchoredPosition = {-(fx + 1.0f) * tileSize, -(fy + 1.0f) * tileSize};
    }
}

void IconBG::Start() {
    offsetX = OffsetXDefault;
    offsetY = OffsetYDefault;
    ApplyOffset(offsetX, offsetY);
}

void IconBG::LateUpdate() {
    // At a speed of 1 the offset grows by one tile per 0.16 of delta time, so a frame of 0.016
    // adds a tenth of a tile. The offsets themselves are not wrapped; ApplyOffset does that when
    // drawing.
    const float step = engine::Time::deltaTime() / 0.16f * speed;
    offsetX += step;
    offsetY += step;
    ApplyOffset(offsetX, offsetY);
}

void IconBG::OnEnable() {
    ApplyOffset(OffsetXDefault, OffsetYDefault);
}

void IconBG::OnDisable() {
    ApplyOffset(OffsetXDefault, OffsetYDefault);
}

// ---- panels -------------------------------------------------------------------------

void ChooseBotPanelBase::Awake() {
    // The slider marks a panel that already has its controls; without one, the whole layout is
    // built in code.
    if (!stateBotScrollbar)
        Build();
    // Indexed by BotState in ShowStrength, so the order must follow the enum's values and each
    // state needs an entry.
    sprites = {Sprite::Circle(), Sprite::RoundedRect(60.0f), look::StarSprite()};
    if (auto* hub = UIManagerBrimo::Instance()) {
        // Kept as a handle so OnDestroy can unsubscribe from this same hub, and only while it
        // still exists.
        hub_ = hub->handleAs<UIManagerBrimo>();
        Subscribe(*hub);
    } else {
        engine::Log::Error(TypeName() + ": no hub; the panel never opens");
    }
}

void ChooseBotPanelBase::Start() {
    if (Button* play = playBtn.get())
        play->onClick.Add(this, [this] { OnPlay(); });
    if (Button* back = backBtn.get())
        back->onClick.Add(this, [this] { OnBack(); });
    if (Slider* slider = stateBotScrollbar.get()) {
        slider->onValueChanged.Add(this, &ChooseBotPanelBase::OnChangeValue);
        // A nonzero start value goes through OnChangeValue, which also stores the strength in the
        // manager; the zero case only repaints and leaves botState alone.
        if (slider->value() != 0.0f)
            slider->SetValue(0.0f);
        else
            ShowStrength(0.0f); // no change, so only the look follows
    }
    Close();
}

// The listeners capture `this`, so they must be gone before the panel is. All three hub events are
// cleared whichever panel this is, which spares the base from knowing what Subscribe added; a new
// event in Subscribe needs its removal here.
void ChooseBotPanelBase::OnDestroy() {
    if (auto* hub = hub_.get()) {
        hub->OpenChooseBot.RemoveAll(this);
        hub->OpenChooseBotTournament.RemoveAll(this);
        hub->OnStartModeGame.RemoveAll(this);
    }
    if (Slider* slider = stateBotScrollbar.get())
        slider->onValueChanged.RemoveAll(this);
    for (auto* b : {&playBtn, &backBtn})
        if (Button* button = b->get())
            button->onClick.RemoveAll(this);
}

glm::vec4 ChooseBotPanelBase::GradientAt(float t) const {
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    // Two blends joined at the middle colour: 0.25 is halfway from the first to the second, 0.5 is
    // exactly the second, and 0.75 is halfway from the second to the third.
    const glm::vec4 c = t < 0.5f ? glm::mix(gradient[0], gradient[1], t * 2.0f)
                                 : glm::mix(gradient[1], gradient[2], (t - 0.5f) * 2.0f);
    // Rounds each channel to a whole step of 1/255, so 0.25 becomes 64/255.
    return glm::round(c * 255.0f) / 255.0f;
}

// Only paints, without writing to the slider or the manager, so Start can call it directly. Bar
// and colour follow the exact value, while label and sprite follow the strength derived from it.
void ChooseBotPanelBase::ShowStrength(float value) {
    const BotState state = StrengthForSliderValue(value);
    if (Image* f = fill.get())
        f->fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (Text* label = stateText.get())
        label->text = look::Tr(state == BotState::Hard     ? hardStr
                               : state == BotState::Normal ? normalStr
                                                           : easyStr);
    const Sprite& sprite = sprites[static_cast<size_t>(state)];
    if (Image* i = icon.get())
        i->sprite = sprite;
    if (IconBG* bg = iconBG.get())
        bg->ChangeSpriteIcon(sprite);
    const glm::vec4 colour = GradientAt(value);
    for (auto* target : {&fill, &playImg, &handle_Child, &icon})
        if (Image* img = target->get())
            img->color = colour;
}

void ChooseBotPanelBase::OnChangeValue(float value) {
    // More than one step is required, since a single one would make `last` zero and divide by it.
    // With three steps, 0.3 scales to 0.6, rounds to 1 and becomes 0.5, while 0.2 falls back to 0.
    if (steps > 1 && std::isfinite(value)) {
        const float last = static_cast<float>(steps - 1);
        const float snapped = std::round(std::clamp(value, 0.0f, 1.0f) * last) / last;
        if (snapped != value) {
            value = snapped;
            // Moves the handle without raising the change event, which would enter this method
            // again from inside itself.
            if (Slider* slider = stateBotScrollbar.get())
                slider->SetValueWithoutNotify(value);
        }
    }
    ShowStrength(value);
    if (BrimoManager* m = BrimoManager::Instance())
        m->botState = StrengthForSliderValue(value);
}

// Strengths are compared, not slider positions, so a handle that already stands for the stored
// strength is not moved.
void ChooseBotPanelBase::Open() {
    // The slider shows the strength that will be played: a Next on the result
    // panel resets the strength without touching the slider.
    if (BrimoManager* m = BrimoManager::Instance())
        if (Slider* slider = stateBotScrollbar.get();
            slider && StrengthForSliderValue(slider->value()) != m->botState)
            slider->SetValue(SliderValueFor(m->botState));
    object().SetActive(true);
}

void ChooseBotPanelBase::Close() {
    look::PlayButtonSound();
    object().SetActive(false);
}

void ChooseBotPanel::Subscribe(UIManagerBrimo& hub) {
    hub.OpenChooseBot.Add(this, [this] { Open(); });
    // This is what hides the panel when a match starts; OnPlay does not close it itself.
    hub.OnStartModeGame.Add(this, [this] { Close(); });
}

void ChooseBotPanel::OnPlay() {
    look::PlayButtonSound();
    BrimoManager* m = BrimoManager::Instance();
    if (!m || !m->currentMode) {
        engine::Log::Error("ChooseBotPanel: play with no game chosen");
        return;
    }
    m->OnStartModeGame();
    // The mode is tested again because it is read after OnStartModeGame has run. The false and the
    // negated Bot stand where the other match logs pass PvsP and OnePlayer().
    if (auto* log = QuovFirebaseLog::Instance(); log && m->currentMode)
        log->LogPLAY_MENU(m->currentMode->name, false, static_cast<int>(m->botState),
                          !m->currentMode->Bot);
}

void ChooseBotPanel::OnBack() {
    Close();
}

void ChooseBotTourPanel::Subscribe(UIManagerBrimo& hub) {
    hub.OpenChooseBotTournament.Add(this, [this] { Open(); });
}

void ChooseBotTourPanel::OnPlay() {
    look::PlayButtonSound();
    // Hides the panel directly, as Close would play the button sound a second time. No match is
    // started from here.
    object().SetActive(false);
}

void ChooseBotTourPanel::OnBack() {
    Close();
    // The same event that ExitMode raises when a tournament match is left.
    if (auto* hub = hub_.get())
        hub->OnCloseGameTournament.Invoke();
}

// ---- look ---------------------------------------------------------------------------

void ChooseBotPanelBase::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    look::Backdrop(root);
    IconBG* bg = IconBG::Make(root);
    iconBG = bg->handleAs<IconBG>();

    Image* box = MakePanel(root, "Box", look::kCard, 56.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {920, 1180});
    Button* back = look::Pill(box->object(), "backBtn", "\u2715", {110, 110},
                              glm::vec4(0, 0, 0, 0.35f), 55.0f);
    look::Place(back, {1, 1}, {-24, -24}, {110, 110}, {1, 1});
    backBtn = back->handleAs<Button>();
    Text* title = look::Label(box->object(), "Title", look::Tr(title_), 64, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -50}, {600, 90}, {0.5f, 1});

    Image* halo = MakeImage(box->object(), "Halo", Sprite::Circle(), {1, 1, 1, 0.08f});
    look::Place(halo, {0.5f, 1}, {0, -170}, {380, 380}, {0.5f, 1});
    Image* face = MakeImage(halo->object(), "icon", Sprite::Circle(), gradient[0]);
    look::Place(face, {0.5f, 0.5f}, {0, 0}, {280, 280});
    icon = face->handleAs<Image>();
    // Has to follow the creation of the face, as `icon` is empty until then.
    bg->image = icon;
    for (float x : {-52.0f, 52.0f}) {
        Image* eye = MakeImage(face->object(), "Eye", Sprite::Circle(), {1, 1, 1, 1});
        look::Place(eye, {0.5f, 0.5f}, {x, 22}, {62, 62});
        Image* pupil =
            MakeImage(eye->object(), "Pupil", Sprite::Circle(), {0.08f, 0.09f, 0.15f, 1});
        look::Place(pupil, {0.5f, 0.5f}, {0, -4}, {30, 30});
    }
    Image* mouth = MakePanel(face->object(), "Mouth", {0.08f, 0.09f, 0.15f, 0.85f}, 10);
    look::Place(mouth, {0.5f, 0.5f}, {0, -62}, {110, 22});

    Text* state = look::Label(box->object(), "stateText", look::Tr(easyStr), 84);
    look::Place(state, {0.5f, 1}, {0, -580}, {700, 110}, {0.5f, 1});
    stateText = state->handleAs<Text>();

    Slider* slider = MakeSlider(box->object(), "stateBotScrollbar", {740, 90});
    look::Place(slider, {0.5f, 1}, {0, -740}, {740, 90}, {0.5f, 1});
    // One filled bar across the track follows the value; the stock fill is not used.
    if (engine::Object* area = slider->object().Find("Fill Area"))
        area->SetActive(false);
    slider->fillRect = nullptr;
    Image* bar = MakePanel(slider->object(), "Fill", gradient[0], 22.0f);
    RectTransform& barRt = bar->rectTransform();
    barRt.SetAnchors(AnchorPreset::StretchMiddle);
    barRt.sizeDelta = {0, 45};
    // Filled horizontally, the bar shows the share that ShowStrength writes to fillAmount, so 0.5
    // covers half the track.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    bar->object().SetSiblingIndex(1); // above the track, below the handle
    fill = bar->handleAs<Image>();
    // If the slider has no such child, handle_Child stays empty and ShowStrength passes over it
    // when tinting.
    if (engine::Object* handle = slider->object().Find("Handle Slide Area/Handle")) {
        Image* dot = MakeImage(*handle, "handle_Child", Sprite::Circle(), gradient[0]);
        RectOf(dot->object()).Stretch(18);
        dot->raycastTarget = false;
        handle_Child = dot->handleAs<Image>();
    }
    stateBotScrollbar = slider->handleAs<Slider>();
    const char* marks[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        Text* mark =
            look::Label(box->object(), marks[i], look::Tr(marks[i]), 32, look::kMuted, false);
        // The three marks are centred at -330, 0 and 330, under the left, middle and right of the
        // 740 wide slider.
        look::Place(mark, {0.5f, 1}, {-330.0f + 330.0f * static_cast<float>(i), -845}, {220, 50},
                    {0.5f, 1});
    }

    Button* play =
        look::Pill(box->object(), "playBtn", look::Tr("PLAY"), {620, 160}, gradient[0], 80.0f);
    look::Place(play, {0.5f, 0}, {0, 60}, {620, 160}, {0.5f, 0});
    playBtn = play->handleAs<Button>();
    // The tint goes to the button's own background, which relies on Pill putting an Image on that
    // same object.
    playImg = play->object().GetComponent<Image>()->handleAs<Image>();
}

} // namespace Brimo
