/*
 * Builds the settings window and turns its taps into changes of sound and vibration state that
 * lives outside the panel. Awake builds the widgets unless they were assigned, subscribes Open to
 * the hub, wires the buttons and hides the object. Showing it runs OnEnable, which reloads the
 * ratings record, re-reads both switches and asks again whether the privacy button is needed. A
 * setter changes the outside state first and then lets ShowPairs read it back, so the panel keeps
 * no copy that could drift. Back only deactivates the object, so the widgets and the subscription
 * serve the next opening.
 */
#include "shell/panels/settings_panel.h"

#include "services/rating/pop_up_ratings.h"

#include "shell/panels/panel_look.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/app/app_info.h"
#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/utils/vibrate_handler.h"
#include "platform/web/url.h"
#include "services/consent/brax_ggump.h"

namespace Brimo {
namespace {

using namespace engine::ui;

constexpr float kBoxHeight = 1180.0f;
// Equals the distance between the rate us and privacy buttons in Build (-580 and -750). Taking it
// off the box, 1180 - 170 = 1010, leaves the same 90 units between Back and the button above it,
// with or without the privacy button.
constexpr float kRowStep = 170.0f;

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->SetActive(on);
}

void OnTap(const engine::Handle<engine::Object>& o, SettingsPanel* owner,
           std::function<void()> fn) {
    if (engine::Object* obj = o.get())
        if (Button* b = obj->GetComponent<Button>()) {
            // Drops what this owner added earlier, so wiring a button twice replaces the action
            // instead of running it twice per tap. Listeners of other owners stay.
            b->onClick.RemoveAll(owner);
            b->onClick.Add(owner, std::move(fn));
        }
}

void OnTap(const engine::Handle<Button>& b, SettingsPanel* owner, std::function<void()> fn) {
    if (Button* button = b.get()) {
        button->onClick.RemoveAll(owner);
        button->onClick.Add(owner, std::move(fn));
    }
}

} // namespace

void SettingsPanel::Awake() {
    // backBtn stands for the whole set of widgets: if it is already assigned, Build is skipped and
    // the other handles are used as they are. An empty one among them is passed over by OnTap and
    // Show.
    if (!backBtn)
        Build();
    if (auto* hub = UIManagerBrimo::Instance()) {
        // Held as a handle so that OnDestroy unsubscribes only while the hub still exists,
        // whichever of the two is destroyed first.
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->OpenSettings.Add(this, &SettingsPanel::Open);
    } else {
        engine::Log::Error("SettingsPanel: no hub; the settings never open");
    }
    // Tapping the shown half of a pair switches to the other half.
    OnTap(audioOn, this, [this] { SetAudio(false); });
    OnTap(audioOff, this, [this] { SetAudio(true); });
    OnTap(vibrateOn, this, [this] { SetVibrate(false); });
    OnTap(vibrateOff, this, [this] { SetVibrate(true); });
    OnTap(rateUsBtn, this, [this] { OnClick_RateUs_Btn(); });
    OnTap(backBtn, this, [this] { OnClick_Back_Btn(); });
    OnTap(PrivacyPolicyBtn, this, [this] { OnClick_PrivacyPolicy_Btn(); });
    // Hidden, not destroyed: the subscription made above still reaches Open and can show the panel
    // again.
    object().SetActive(false);
}

void SettingsPanel::OnDestroy() {
    if (auto* hub = hub_.get())
        hub->OpenSettings.RemoveAll(this);
}

void SettingsPanel::Open() {
    object().SetActive(true);
}

void SettingsPanel::OnEnable() {
    // Read afresh each time, as the prompts read it.
    ::RatingsInfo* info = ratingsInfo.get();
    // Without an assigned record the panel adds its own component once and keeps the handle, so
    // later openings reuse it instead of adding another.
    if (!info) {
        info = object().AddComponent<::RatingsInfo>();
        ratingsInfo = info->handleAs<::RatingsInfo>();
    }
    // OnClick_RateUs_Btn reads URLStore from this same record without loading it again, so the
    // load has to happen here.
    info->Load();
    ShowPairs();
    // Asked each time: the consent information may have arrived after start-up.
    const bool privacy = Brax_GGUMP::RequirePrivacyOptionsForm();
    if (Button* b = PrivacyPolicyBtn.get())
        b->object().SetActive(privacy);
    if (engine::Object* box = object().Find("Box")) {
        RectTransform& rt = RectOf(*box);
        // Without the privacy row the window closes up over its place.
        rt.sizeDelta.y = privacy ? kBoxHeight : kBoxHeight - kRowStep;
        // Reopening within 0.25 seconds could find the last opening's tween still running; two
        // tweens would then fight over the scale. The new one starts at 0.85, overshoots 1.0 a
        // little and settles there.
        engine::KillTweens(*box);
        box->transform().setLocalScale(glm::vec3(0.85f));
        DOScale(rt, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

// Keeps exactly one half of each pair active. Build puts both halves on the same spot, so two
// active halves would cover each other.
void SettingsPanel::ShowPairs() {
    const bool sound = SoundManager::IsSFXAlive();
    Show(audioOn, sound);
    Show(audioOff, !sound);
    const bool vibrate = Duvel_Utils::VibrateHandler::IsVibrateAlive();
    Show(vibrateOn, vibrate);
    Show(vibrateOff, !vibrate);
}

void SettingsPanel::SetAudio(bool enable) {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (enable)
            sound->OnEnableSound();
        else
            sound->OnDisabledSound();
    } else {
        // The pair is still redrawn from SoundManager's static state below, so the switch keeps
        // showing the setting in force rather than the one asked for.
        engine::Log::Warning("SettingsPanel: no sound player; the sound switch is not changed");
    }
    ShowPairs();
    // After the switch: turning sound off ends silent, turning it on ends with the click.
    look::PlayButtonSound();
}

void SettingsPanel::SetVibrate(bool enable) {
    if (enable)
        Duvel_Utils::VibrateHandler::OpenVibrate();
    else
        Duvel_Utils::VibrateHandler::StopVibrate();
    ShowPairs();
    // Felt only when vibration is now on.
    Duvel_Utils::VibrateHandler::Vibrate();
}

void SettingsPanel::OnClick_RateUs_Btn() {
    look::PlayButtonSound();
    const ::RatingsInfo* info = ratingsInfo.get();
    // OpenURL is reached only with a live record whose address passes IsHttpUrl; otherwise the tap
    // ends in a warning and the panel stays open.
    if (!info || !platform::IsHttpUrl(info->URLStore)) {
        engine::Log::Warning(std::string("SettingsPanel: no store page in ") +
                             ::RatingsInfo::kRecord + "; rate us opens nothing");
        return;
    }
    engine::Application::OpenURL(info->URLStore);
}

void SettingsPanel::OnClick_Back_Btn() {
    look::PlayButtonSound();
    object().SetActive(false);
}

void SettingsPanel::OnClick_PrivacyPolicy_Btn() {
    look::PlayButtonSound();
    // Asked again at the tap, because the answer may have changed since OnEnable decided to show
    // the button.
    if (!Brax_GGUMP::RequirePrivacyOptionsForm()) {
        engine::Log::Warning("SettingsPanel: the consent platform offers no privacy options now");
        return;
    }
    Brax_GGUMP::ShowPrivacyOptionsForm();
}

// ---- look ---------------------------------------------------------------------------

void SettingsPanel::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    // OnEnable finds this object by the name "Box" to resize and animate it; renaming it here
    // alone would silently drop both.
    Image* box = MakePanel(root, "Box", look::kCard, 56.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {900, kBoxHeight});
    Text* title = look::Label(box->object(), "Title", look::Tr("SETTINGS"), 80, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -50}, {800, 110}, {0.5f, 1});

    // One row: the label on the left, the pair of switch halves on the right.
    auto row = [&](const char* name, const std::string& label, float y,
                   engine::Handle<engine::Object>& on, engine::Handle<engine::Object>& off) {
        // Rows hang from the top edge of the box and y is their upper side: the first covers 200
        // to 350 below the edge, the second starts at 380, leaving a gap of 30.
        Image* band = MakePanel(box->object(), name, glm::vec4(1, 1, 1, 0.06f), 40.0f);
        look::Place(band, {0.5f, 1}, {0, y}, {800, 150}, {0.5f, 1});
        Text* t = look::Label(band->object(), "Label", label, 52);
        look::Place(t, {0, 0.5f}, {40, 0}, {440, 100}, {0, 0.5f});
        t->alignment = TextAnchor::MiddleLeft;
        Button* onBtn =
            look::Pill(band->object(), "On", look::Tr("ON"), {240, 110}, look::kGreen, 55);
        look::Place(onBtn, {1, 0.5f}, {-30, 0}, {240, 110}, {1, 0.5f});
        Button* offBtn =
            look::Pill(band->object(), "Off", look::Tr("OFF"), {240, 110}, look::kGrey, 55);
        look::Place(offBtn, {1, 0.5f}, {-30, 0}, {240, 110}, {1, 0.5f});
        // The references are the panel's own members, so the switch halves reach Awake and
        // ShowPairs from here.
        on = onBtn->object().handle();
        off = offBtn->object().handle();
    };
    row("Sound", look::Tr("SOUND"), -200, audioOn, audioOff);
    row("Vibration", look::Tr("VIBRATION"), -380, vibrateOn, vibrateOff);

    Button* rate =
        look::Pill(box->object(), "rateUsBtn", look::Tr("RATE US"), {800, 140}, look::kGold, 70);
    look::Place(rate, {0.5f, 1}, {0, -580}, {800, 140}, {0.5f, 1});
    Button* privacy = look::Pill(box->object(), "PrivacyPolicyBtn", look::Tr("PRIVACY POLICY"),
                                 {800, 140}, glm::vec4(1, 1, 1, 0.14f), 70);
    look::Place(privacy, {0.5f, 1}, {0, -750}, {800, 140}, {0.5f, 1});
    // Anchored to the bottom edge, unlike the rows and buttons above, so it moves up when OnEnable
    // shortens the box.
    Button* back = look::Pill(box->object(), "backBtn", look::Tr("BACK"), {800, 140},
                              look::ToColor({33, 118, 232, 255}), 70);
    look::Place(back, {0.5f, 0}, {0, 60}, {800, 140}, {0.5f, 0});
    rateUsBtn = rate->handleAs<Button>();
    PrivacyPolicyBtn = privacy->handleAs<Button>();
    backBtn = back->handleAs<Button>();
}

} // namespace Brimo
