/*
 * Builds the lucky wheel's popup from a table of prizes, turns the wheel and pays out what stops
 * at the top. Open() makes a root with the view table, pool and window, then asks the window for
 * the popup, whose template RegisterLuckyWheel() must have registered before. Both spin buttons
 * end in Spin(), which asks the wheel manager for leave and starts a routine that turns the wheel
 * until FinishSpin() reads the prize from the angle. The popup listens to the manager's status and
 * countdown to show or hide its buttons.
 */
#include "shell/panels/picker_wheel_popup.h"

#include "shell/panels/panel_look.h"

#include "foundation/quov/quov_date.h"
#include "foundation/quov/quov_pooling.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "services/ads/ad_assignment.h"

#include <cmath>

namespace {

using namespace engine::ui;
namespace look = Brimo::look;

constexpr float kWheelSize = 860.0f;
// The frame time a spin is measured with when its first frame took none (a
// paused or first frame): the spin length never divides by zero.
constexpr float kFallbackFrame = 1.0f / 60.0f;

// A wedge of `degrees` centred straight up, in the 0..1 box of a square rect.
Sprite Wedge(float degrees) {
    // The outline starts at the centre and follows the arc clockwise in steps of about 4 degrees,
    // with at least two steps so that even a thin wedge has a point in the middle of its arc. For
    // 45 degrees there are 11 steps, so 12 points run from 112.5 down to 67.5 degrees.
    std::vector<glm::vec2> points{{0.5f, 0.5f}};
    const int steps = std::max(2, static_cast<int>(degrees / 4.0f));
    for (int k = 0; k <= steps; ++k) {
        const float a =
            glm::radians(90.0f + degrees * 0.5f - degrees * static_cast<float>(k) / steps);
        points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return Sprite::Polygon(std::move(points));
}

void BuildLine(engine::World&, engine::Object& root) {
    Image* line = root.AddComponent<Image>();
    line->color = {1, 1, 1, 0.85f};
    line->raycastTarget = false;
    RectTransform& rt = RectOf(root);
    // The pivot is the bottom middle and sits on the wheel's centre, so a rotation swings the
    // divider like a clock hand with its free end at the rim.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.0f};
    rt.sizeDelta = {8, kWheelSize * 0.5f};
}

void BuildItem(engine::World&, engine::Object& root) {
    RectTransform& rt = RectOf(root);
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    // The item covers the whole wheel and turns about its centre, so rotating this root carries
    // wedge, icon and amount to their sector together.
    rt.sizeDelta = glm::vec2(kWheelSize);
    auto* wedge = root.AddComponent<Image>();
    wedge->raycastTarget = false;
    auto* item = root.AddComponent<QuovPickerWheelItem>();
    Image* icon = MakeImage(root, "ItemImage", Sprite::Circle(), Brimo::look::kGold);
    icon->raycastTarget = false;
    Brimo::look::Place(icon, {0.5f, 0.5f}, {0, kWheelSize * 0.33f}, {96, 96});
    Text* amount = Brimo::look::Label(root, "AmountText", "0", 60);
    Brimo::look::Place(amount, {0.5f, 0.5f}, {0, kWheelSize * 0.21f}, {220, 80});
    item->ItemImage = icon->handleAs<Image>();
    item->AmountText = amount->handleAs<Text>();
}

} // namespace

namespace QuovUIManagerV2 {
namespace {

using namespace engine::ui;
using Status = QuovLuckyWheelManager::SpinStatus;

QuovLuckyWheelManager* Manager() {
    QuovLuckyWheelManager* m = QuovLuckyWheelManager::Instance();
    if (!m)
        engine::Log::Error("QuovPickerWheelPopUp: no lucky wheel manager in the scene");
    return m;
}

} // namespace

std::string QuovPickerWheelPopUp::SpinLabel(std::int64_t countDown) {
    return countDown <= 0 ? "Spin" : QuovDate::GetDayHouseMinSecondString(countDown);
}

float QuovPickerWheelPopUp::WheelAngle() const {
    // fmod keeps the sign of its input, so -30 has to be lifted to 330. The last test is for tiny
    // negative angles: adding 360 to one can round to exactly 360.0f, which would break the upper
    // bound.
    float z = std::fmod(angle_, 360.0f);
    if (z < 0)
        z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}

void QuovPickerWheelPopUp::TurnBy(float degrees) {
    // The angle is kept up even if the wheel object is gone, because FinishSpin() takes the prize
    // from it and not from the transform.
    angle_ = std::fmod(angle_ + degrees, 360.0f);
    if (engine::Object* wheel = PickerWheelTrans.get())
        wheel->transform().setLocalEulerAngles({0, 0, angle_});
}

void QuovPickerWheelPopUp::Start() {
    QuovLuckyWheelManager* m = Manager();
    // Without a manager no press could start a spin, so both buttons are hidden. bound_ stays
    // false, and OnDestroy() then leaves the unset binding handles alone.
    if (!m) {
        for (auto* b : {&buttonFreeSpin, &buttonAdsSpin})
            if (engine::Object* o = b->get())
                o->SetActive(false);
        return;
    }
    bound_ = true;
    statusBinding_ = m->SpiningStatus.Binding([this](const Status&) { UpdateButtonStatus(); });
    countBinding_ = m->countDown.Binding([this](const std::int64_t& left) {
        UpdateButtonStatus();
        if (Text* t = freeSpinText.get())
            t->text = SpinLabel(left);
    });
}

void QuovPickerWheelPopUp::OnDestroy() {
    if (QuovLuckyWheelManager* m = QuovLuckyWheelManager::Instance(); m && bound_) {
        m->SpiningStatus.UnBinding(statusBinding_);
        m->countDown.UnBinding(countBinding_);
    }
    QuovView::OnDestroy();
}

void QuovPickerWheelPopUp::OnDisable() {
    // Closed mid-spin: the wheel stops where it stands and that prize is given, so
    // the status never stays on spinning.
    if (spinning_)
        FinishSpin();
}

void QuovPickerWheelPopUp::UpdateButtonStatus() {
    QuovLuckyWheelManager* m = QuovLuckyWheelManager::Instance();
    if (!m)
        return;
    // The free button stays visible during the wait, since its label shows the time left. Idle
    // with a countdown of 90 shows both buttons, idle with 0 shows the free one alone, and a
    // running spin hides both.
    const bool spinning = m->SpiningStatus.Get() == Status::SPINGING;
    if (engine::Object* free = buttonFreeSpin.get())
        free->SetActive(!spinning);
    if (engine::Object* ad = buttonAdsSpin.get())
        ad->SetActive(!spinning && m->countDown.Get() > 0);
}

void QuovPickerWheelPopUp::Spin() {
    if (!refusal.empty() || PickerWheelItemList.empty()) {
        engine::Log::Warning("QuovPickerWheelPopUp: no prizes on the wheel; the spin is refused");
        return;
    }
    QuovLuckyWheelManager* m = Manager();
    // BeginSpin() is asked last, so that no spin is begun for an inactive popup, which could not
    // carry the routine through to FinishSpin().
    if (!m || !object().activeInHierarchy() || !m->BeginSpin())
        return;
    StartRoutine(SpinRoutine());
}

void QuovPickerWheelPopUp::AdSpin() {
    AdAssignment* ads = AdAssignment::Instance();
    if (!ads) {
        engine::Log::Warning("QuovPickerWheelPopUp: no advertising facade; no ad spin");
        return;
    }
    // The video can outlast the popup, so the callback holds a handle instead of this, and nothing
    // is granted if popup or manager has gone by then. The grant is set before Spin(), because
    // BeginSpin() decides there whether a spin may run during the wait.
    ads->ShowRewardedVideo(
        [self = handleAs<QuovPickerWheelPopUp>()] {
            QuovPickerWheelPopUp* me = self.get();
            QuovLuckyWheelManager* m = QuovLuckyWheelManager::Instance();
            if (!me || !m)
                return;
            m->adSpinGranted = true;
            me->Spin();
        },
        nullptr, "LuckyWheel", 0);
}

engine::Routine QuovPickerWheelPopUp::SpinRoutine() {
    spinning_ = true;
    // The number of frames is settled here from the first frame's time, while each turn below uses
    // the time of its own frame. With RotateTime 4, frames of 1/60 s and an extra of 1.5, the spin
    // lasts 241 frames.
    const float dt = engine::Time::deltaTime();
    const float frame = dt > 0.0f ? dt : kFallbackFrame;
    const float extra = engine::Random::Range(0.25f * RotateTime, 0.5f * RotateTime);
    const int frames = std::max(1, static_cast<int>(RotateTime / frame + extra));
    // The speed, in degrees per second, starts at the frame count and loses 1 per frame, so the
    // last step still turns forward at 1. Over 241 frames of 1/60 s the speeds add up to 29161, a
    // turn of about 486 degrees.
    float speed = static_cast<float>(frames);
    for (int i = 0; i < frames && spinning_; ++i) {
        TurnBy(speed * engine::Time::deltaTime());
        speed -= 1.0f;
        co_await engine::NextFrame{};
    }
    // OnDisable() may have finished the spin while the routine was waiting; spinning_ is then
    // false and the prize is not given twice.
    if (spinning_)
        FinishSpin();
}

void QuovPickerWheelPopUp::FinishSpin() {
    // Cleared first, so that if anything below disables the popup, OnDisable() does not finish the
    // same spin again.
    spinning_ = false;
    const int n = static_cast<int>(PickerWheelItemList.size());
    // The angle is cut to whole degrees, 0 to 359. With 8 prizes and the wheel at 100, prize 2 is
    // on top: GenerateItems() centres it at -112.5, so its sector is under the pointer from 90 to
    // 135.
    const int index = PrizeIndexForAngle(static_cast<int>(WheelAngle()), n);
    lastPrize_ = index;
    if (QuovLuckyWheelManager* m = QuovLuckyWheelManager::Instance())
        m->SpiningStatus.Set(Status::DONE, true);
    if (index < n)
        if (QuovPickerWheelItem* item = PickerWheelItemList[static_cast<size_t>(index)].get()) {
            item->GetReward();
            if (Text* t = winText.get())
                t->text =
                    "+" + std::to_string(item->Amount) + " " + Brimo::look::Tr(item->ItemName);
        }
}

// ---- wheel ----------------------------------------------------------------------------

void QuovPickerWheelPopUp::GenerateWheel() {
    // The lines come first because GenerateItems() ends by raising the ones in LineList above its
    // wedges.
    GenerateLineList();
    GenerateItems();
}

void QuovPickerWheelPopUp::GenerateLineList() {
    engine::Object* wheel = object().children().empty() ? nullptr : object().children().front();
    for (auto& line : LineList)
        if (engine::Object* o = line.get())
            world().DestroyImmediate(o);
    LineList.clear();
    const int n = static_cast<int>(PickerWheelItemInfos.size());
    if (!wheel || n == 0 || !LineSample)
        return;
    for (int i = 0; i < n; ++i) {
        engine::Object* line = world().Instantiate(LineSample, wheel);
        if (!line)
            continue;
        line->transform().setLocalEulerAngles({0, 0, static_cast<float>((360 / n) * i)});
        LineList.push_back(line->handle());
    }
}

void QuovPickerWheelPopUp::GenerateItems() {
    engine::Object* wheel = object().children().empty() ? nullptr : object().children().front();
    for (auto& item : PickerWheelItemList)
        if (QuovPickerWheelItem* p = item.get())
            world().DestroyImmediate(&p->object());
    PickerWheelItemList.clear();
    const int n = static_cast<int>(PickerWheelItemInfos.size());
    if (!wheel || n == 0 || !PickerWheelItemSample)
        return;
    const int s = 360 / n;
    for (int i = 0; i < n; ++i) {
        engine::Object* o = world().Instantiate(PickerWheelItemSample, wheel);
        auto* item = o ? o->GetComponent<QuovPickerWheelItem>() : nullptr;
        if (!item)
            continue;
        // Items follow each other clockwise from the top, each turned to the middle of its sector:
        // with 8 prizes item 0 stands at -22.5 and item 1 at -67.5. Turning the wheel by 67.5
        // therefore brings item 1 straight up.
        const float angle = -(static_cast<float>(i) + 0.5f) * static_cast<float>(s);
        o->transform().setLocalEulerAngles({0, 0, angle});
        engine::Log::Info("Item " + std::to_string(i) + " -- " + std::to_string(angle));
        const QuovPickerWheelItemInfp& info = PickerWheelItemInfos[static_cast<size_t>(i)];
        item->SetItem(info.NameItem, info.Icon, info.Amount);
        if (auto* wedge = o->GetComponent<Image>()) {
            wedge->sprite = Wedge(static_cast<float>(s));
            wedge->color = info.Colour;
        }
        PickerWheelItemList.push_back(item->handleAs<QuovPickerWheelItem>());
    }
    // The dividers go over the wedges.
    for (auto& line : LineList)
        if (engine::Object* l = line.get())
            l->SetSiblingIndex(static_cast<int>(wheel->children().size()) - 1);
}

} // namespace QuovUIManagerV2

namespace Brimo {
namespace {

using namespace engine::ui;
using QuovUIManagerV2::QuovPickerWheelPopUp;
using QuovUIManagerV2::QuovWindow;

void BuildPopup(engine::World& world, engine::Object& root) {
    RectOf(root).Stretch();
    // The root's own image dims home; its first child is the wheel that turns.
    Image* dim = root.AddComponent<Image>();
    // Darker than the shell's dim, so home's title bar does not read through the title.
    dim->color = {0.0f, 0.0f, 0.0f, 0.86f};
    auto* popup = root.AddComponent<QuovPickerWheelPopUp>();
    // A refused table still gives a popup that opens: the text below then says there are no
    // prizes, and Spin() declines.
    const LuckyWheelTable table = LuckyWheelTable::Load();
    popup->PickerWheelItemInfos = table.prizes;
    popup->RotateTime = table.RotateTime;
    popup->refusal = table.refusal;
    popup->LineSample = {"LuckyWheelLine", BuildLine};
    popup->PickerWheelItemSample = {"LuckyWheelItem", BuildItem};

    // This has to be the root's first child, because GenerateLineList() and GenerateItems() take
    // that child as the wheel. Rim, hub and pointer are its siblings, so they stay still while it
    // turns.
    RectTransform* wheel = MakeRect(root, "PickerWheelTrans");
    look::Place(wheel, {0.5f, 0.5f}, {0, 120}, glm::vec2(kWheelSize));
    popup->PickerWheelTrans = wheel->object().handle();
    Image* rim = MakeImage(root, "Rim", Sprite::Ring(34), look::kGold);
    rim->raycastTarget = false;
    look::Place(rim, {0.5f, 0.5f}, {0, 120}, glm::vec2(kWheelSize + 60));
    Image* hub = MakeImage(root, "Hub", Sprite::Circle(), look::kGold);
    hub->raycastTarget = false;
    look::Place(hub, {0.5f, 0.5f}, {0, 120}, {110, 110});
    Image* pointer = MakeImage(
        root, "Pointer", Sprite::Polygon({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}}), look::kWhite);
    pointer->raycastTarget = false;
    // The pointer's centre is 10 units above the wheel's top edge and its tip is 55 units lower,
    // so the tip overlaps the wheel by 45.
    look::Place(pointer, {0.5f, 0.5f}, {0, 120 + kWheelSize * 0.5f + 10}, {96, 110}, {0.5f, 0.5f});

    Text* title = look::Label(root, "Title", look::Tr("LUCKY WHEEL"), 96, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -110}, {960, 130}, {0.5f, 1});
    Text* win = look::Label(root, "winText", "", 64);
    look::Place(win, {0.5f, 0.5f}, {0, -420}, {960, 90});
    popup->winText = win->handleAs<Text>();
    if (!table.refusal.empty())
        win->text = look::Tr("The wheel has no prizes");

    Button* spin = look::Pill(root, "buttonFreeSpin", "Spin", {520, 170}, look::kGreen, 85);
    look::Place(spin, {0.5f, 0}, {-150, 220}, {520, 170}, {0.5f, 0});
    spin->onClick.Add(popup, [popup] { popup->Spin(); });
    popup->buttonFreeSpin = spin->object().handle();
    if (engine::Object* label = spin->object().Find("Text"))
        popup->freeSpinText = label->GetComponent<Text>()->handleAs<Text>();
    Button* ad = look::Pill(root, "buttonAdsSpin", look::Tr("AD SPIN"), {300, 170},
                            look::ToColor({33, 118, 232, 255}), 85);
    look::Place(ad, {0.5f, 0}, {300, 220}, {300, 170}, {0.5f, 0});
    ad->onClick.Add(popup, [popup] { popup->AdSpin(); });
    popup->buttonAdsSpin = ad->object().handle();
    ad->object().SetActive(false);

    Button* close =
        look::Pill(root, "CloseButton", "\u2715", {120, 120}, glm::vec4(0, 0, 0, 0.35f), 60);
    look::Place(close, {1, 1}, {-40, -40}, {120, 120}, {1, 1});
    close->onClick.Add(popup, [popup] {
        look::PlayButtonSound();
        popup->Back();
    });
    popup->closeButton = close->handleAs<Button>();
    popup->GenerateWheel();
    (void)world;
}

// A host whose popup has closed lives on until its LateUpdate(). Skipping hosts with an empty
// history lets the wheel be opened again in that gap, with a new host.
LuckyWheelHost* LiveHost(engine::World& world) {
    for (LuckyWheelHost* h : world.FindObjectsOfType<LuckyWheelHost>())
        if (h->window && !h->window->_history.empty())
            return h;
    return nullptr;
}

} // namespace

QuovPickerWheelPopUp* LuckyWheelHost::Shown(engine::World& world) {
    LuckyWheelHost* host = LiveHost(world);
    if (!host)
        return nullptr;
    QuovUIManagerV2::QuovView* last = host->window->LastView();
    return last ? dynamic_cast<QuovPickerWheelPopUp*>(last) : nullptr;
}

QuovPickerWheelPopUp* LuckyWheelHost::Open(engine::World& world) {
    if (QuovPickerWheelPopUp* shown = Shown(world))
        return shown;
    if (!world.HasTemplate(kPickerWheelPopUpTemplate)) {
        engine::Log::Error("LuckyWheelHost: no template " + std::string(kPickerWheelPopUpTemplate));
        return nullptr;
    }
    engine::Object* root = world.CreateObject("LuckyWheel");
    look::MakeRootCanvas(*root, look::kLuckyWheelOrder);
    auto* init = root->AddComponent<QuovUIManagerV2::QuovInitView>();
    // This entry ties the popup's type name to its template, and it has to be in the table before
    // ShowSubView() asks for that type.
    init->ViewInfoSystem.ViewInfos.push_back(
        {engine::DemangledName(typeid(QuovPickerWheelPopUp)), kPickerWheelPopUpTemplate});
    // The scene's own pool serves when there is one; a second would remove itself.
    if (!world.FindObjectOfType<QuovPoolingGameManager>(true))
        world.CreateObject("Pool", root)->AddComponent<QuovPoolingGameManager>();
    auto* window = root->AddComponent<QuovWindow>();
    window->level = 1;
    auto* host = root->AddComponent<LuckyWheelHost>();
    host->window = window->handleAs<QuovWindow>();
    auto* popup = window->ShowSubView<QuovPickerWheelPopUp>();
    if (!popup) {
        engine::Log::Error("LuckyWheelHost: the lucky wheel could not be shown");
        world.Destroy(root);
    }
    return popup;
}

// Open() adds the host and shows the popup in one call, so the history is normally filled by the
// first check. Once it is empty, the root goes, and the window and view table on it go too.
void LuckyWheelHost::LateUpdate() {
    QuovWindow* w = window.get();
    if (!w || w->_history.empty())
        world().Destroy(&object());
}

void RegisterLuckyWheel(engine::World& world) {
    world.RegisterTemplate(kPickerWheelPopUpTemplate, BuildPopup);
}

Button* AddLuckyWheelButton(engine::Object& parent) {
    Button* b = look::Pill(parent, "LuckyWheelBtn", "", {130, 130}, look::kGold, 65);
    Image* ring =
        MakeImage(b->object(), "Wheel", Sprite::Ring(12), look::Shade(look::kGold, -0.6f));
    ring->raycastTarget = false;
    look::Place(ring, {0.5f, 0.5f}, {0, 0}, {92, 92});
    // Each spoke is centred and crosses the ring, so four of them at 0, 45, 90 and 135 degrees
    // look like eight.
    for (int i = 0; i < 4; ++i) {
        Image* spoke =
            MakeImage(ring->object(), "Spoke", Sprite{}, look::Shade(look::kGold, -0.6f));
        spoke->raycastTarget = false;
        look::Place(spoke, {0.5f, 0.5f}, {0, 0}, {9, 84});
        spoke->object().transform().setLocalEulerAngles({0, 0, 45.0f * static_cast<float>(i)});
    }
    b->onClick.Add(b, [&world = parent.world()] {
        look::PlayButtonSound();
        LuckyWheelHost::Open(world);
    });
    return b;
}

} // namespace Brimo
