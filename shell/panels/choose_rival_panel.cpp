/*
 * Takes the player from a chosen game to its match, and builds the web address of the game's
 * tutorial video. Awake makes the controls if needed, subscribes to the hub and closes the panel;
 * a hub event then leads to Show, which fills it from the manager's currentMode and activates it.
 * Activation runs OnEnable, which sets the tutorial button, the layout and the idle pulses, and
 * starts VideoCheck when there is an address. The choice buttons write PvsP on the manager before
 * they start a match or ask the hub for the bot panel. currentMode must be set before an open
 * event fires.
 */
#include "shell/panels/choose_rival_panel.h"

#include "shell/brimo_manager.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"
#include "platform/web/url.h"
#include "platform/web/web_client.h"
#include "services/analytics/quov_firebase_log.h"

#include <cctype>
#include <memory>
#include <vector>

namespace Brimo {
namespace {

using namespace engine::ui;

// std::isspace is undefined for negative values other than EOF, and a plain char can be negative,
// hence the cast; the other character tests here cast for the same reason.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// "https://host" or "https://host:port", a trailing slash allowed.
std::optional<std::string> SecureOrigin(std::string_view origin) {
    constexpr std::string_view scheme = "https://";
    // Demands at least one character after the scheme, which also keeps origin[i] in range below.
    if (origin.size() <= scheme.size())
        return std::nullopt;
    // An upper-case scheme passes, and the return at the end writes it back in lower case.
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(origin[i])) != scheme[i])
            return std::nullopt;
    std::string_view host = origin.substr(scheme.size());
    // One slash goes, not more: in "host//" the slash left over fails the character test.
    if (!host.empty() && host.back() == '/')
        host.remove_suffix(1);
    if (host.empty())
        return std::nullopt;
    // Without a colon, find gives npos: substr then takes the whole host and the port test is
    // skipped.
    const size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-')
        return std::nullopt;
    // User info with "@", a path, a query or a fragment fails here or in the digit test on the
    // port.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            return std::nullopt;
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5)
            return std::nullopt;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
    }
    return "https://" + std::string(host);
}

// An empty handle is passed over here and in OnClick, so a layout may leave a button out.
void SetShown(const engine::Handle<Button>& b, bool on) {
    if (Button* button = b.get())
        button->object().SetActive(on);
}

// `owner` is the key by which OnDestroy takes the listeners off again.
void OnClick(const engine::Handle<Button>& b, ChooseRivalPanel* owner, std::function<void()> fn) {
    if (Button* button = b.get())
        button->onClick.Add(owner, std::move(fn));
}

} // namespace

std::string TrimTutorialPath(std::string_view path) {
    // The empty test comes first because front() and back() need a character. Text made of blanks
    // alone ends as an empty string, which the callers read as no tutorial.
    while (!path.empty() && IsSpace(path.front()))
        path.remove_prefix(1);
    while (!path.empty() && IsSpace(path.back()))
        path.remove_suffix(1);
    return std::string(path);
}

std::optional<std::string> TutorialVideoUrl(std::string_view origin, std::string_view path) {
    const std::string trimmed = TrimTutorialPath(path);
    if (trimmed.empty())
        return std::nullopt;
    const std::optional<std::string> base = SecureOrigin(origin);
    if (!base) {
        engine::Log::Error("ChooseRivalPanel: the tutorial server origin \"" + std::string(origin) +
                           "\" is not an https origin; no video is requested");
        return std::nullopt;
    }
    // Segment by segment, so the authored text can name a file but never climb out
    // of the tutorial folder or add a query.
    std::string encoded;
    size_t start = 0;
    // The <= allows a last, empty segment after a trailing slash. Empty segments are dropped, so
    // "a//b/" is walked as "a", "", "b", "" and comes out as "a/b".
    while (start <= trimmed.size()) {
        size_t end = trimmed.find('/', start);
        if (end == std::string::npos)
            end = trimmed.size();
        const std::string_view segment = std::string_view(trimmed).substr(start, end - start);
        // Tested on the raw text before encoding. One bad segment refuses the whole path instead
        // of being left out of it.
        if (segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos) {
            engine::Log::Error("ChooseRivalPanel: the tutorial path \"" + trimmed +
                               "\" is refused; no video is requested");
            return std::nullopt;
        }
        if (!segment.empty()) {
            if (!encoded.empty())
                encoded += '/';
            encoded += platform::PercentEncode(segment);
        }
        start = end + 1;
    }
    // A path of slashes alone, such as "/", is not blank but still names no file.
    if (encoded.empty())
        return std::nullopt;
    // SecureOrigin removed the origin's trailing slash, and the folder begins and ends with one,
    // so the parts join with single slashes.
    return *base + std::string(ChooseRivalPanel::kTutorialFolder) + encoded + ".mp4";
}

// ---- lifecycle ----------------------------------------------------------------------

void ChooseRivalPanel::Awake() {
    // nameTxt alone tells whether the controls exist. Build has to come before the OnClick calls
    // below, which skip empty handles.
    if (!nameTxt)
        Build();
    if (auto* hub = UIManagerBrimo::Instance()) {
        hub_ = hub->handleAs<UIManagerBrimo>();
        hub->OpenChooseRival.Add(this, &ChooseRivalPanel::OpenChooseRival);
        hub->OpenChooseRivalOnePlayer.Add(this, &ChooseRivalPanel::OpenChooseRivalOnePlayer);
        hub->OnStartModeGame.Add(this, [this] { CloseChooseRival(); });
    } else {
        engine::Log::Error("ChooseRivalPanel: no hub; the rival panel never opens");
    }
    OnClick(pVsPBtn, this, [this] { OnClick_pVsP_Btn(); });
    OnClick(pVsBotBtn, this, [this] { OnClick_pVsBot_Btn(); });
    OnClick(onePlayerPlayBtn, this, [this] { OnClick_OnePlayer_Btn(); });
    OnClick(backBtn, this, [this] { CloseChooseRival(); });
    OnClick(openTutorialBtn, this, [this] { OpenTutorial(); });
    // The panel starts hidden. Its hub subscriptions stay in place while it is inactive, and they
    // are what opens it again.
    CloseChooseRival();
}

void ChooseRivalPanel::OnDestroy() {
    // The stored handle, not Instance(), leads back to the very hub the listeners were added to.
    // They hold this panel's pointer and must not outlive it.
    if (auto* hub = hub_.get()) {
        hub->OpenChooseRival.RemoveAll(this);
        hub->OpenChooseRivalOnePlayer.RemoveAll(this);
        hub->OnStartModeGame.RemoveAll(this);
    }
    for (auto* b : {&pVsPBtn, &pVsBotBtn, &onePlayerPlayBtn, &backBtn, &openTutorialBtn})
        if (Button* button = b->get())
            button->onClick.RemoveAll(this);
}

void ChooseRivalPanel::OnEnable() {
    BrimoManager* m = BrimoManager::Instance();
    const std::string path =
        m && m->currentMode ? TrimTutorialPath(m->currentMode->TutorialVideoPath) : std::string();
    // The button depends on the path alone; the outcome of the check below does not change it. It
    // is set before Relayout, which leaves no room for hidden buttons.
    SetShown(openTutorialBtn, !path.empty());
    Relayout();
    if (!path.empty()) {
        // A refused origin or path gives no address, and then no request is made.
        if (std::optional<std::string> url = TutorialVideoUrl(tutorialOrigin, path))
            StartRoutine(VideoCheck(*url));
    }
    StartIdleAnimations();
}

// ---- opening and closing --------------------------------------------------------------

void ChooseRivalPanel::Show(bool onePlayerVariant) {
    BrimoManager* m = BrimoManager::Instance();
    const ModeGameSheet* entry = m ? m->currentMode.get() : nullptr;
    // Returns before a control is touched, so the panel stays as it was.
    if (!entry) {
        engine::Log::Error("ChooseRivalPanel: opened with no game chosen");
        return;
    }
    if (Image* banner = bannerTopImg.get())
        banner->color = look::ToColor(entry->color);
    look::ShowCardPicture(entry, bannerPicture.get(), bannerDisc.get(), bannerInitials.get());
    if (Text* name = nameTxt.get())
        name->text = look::Upper(entry->name);
    if (Text* describe = describeTxt.get())
        describe->text = entry->describe;
    if (onePlayerVariant)
        if (Image* tint = bannerTint.get())
            tint->color = look::ToColor(entry->color);
    SetShown(pVsPBtn, entry->Bot);
    SetShown(pVsBotBtn, entry->Bot);
    SetShown(onePlayerPlayBtn, onePlayerVariant);
    // Comes after the choices are set, because OnEnable runs from here and stacks the buttons that
    // are on.
    object().SetActive(true);
    // Covers a panel that was already active, where OnEnable does not run again although the
    // choices may have changed.
    Relayout();
}

void ChooseRivalPanel::OpenChooseRival() {
    Show(false);
}

void ChooseRivalPanel::OpenChooseRivalOnePlayer() {
    Show(true);
}

void ChooseRivalPanel::CloseChooseRival() {
    look::PlayButtonSound();
    object().SetActive(false);
}

// ---- buttons ------------------------------------------------------------------------

void ChooseRivalPanel::OnClick_pVsP_Btn() {
    look::PlayButtonSound();
    BrimoManager* m = BrimoManager::Instance();
    if (!m || !m->currentMode)
        return;
    // Set before OnStartModeGame, so the start already sees a two-player match.
    m->PvsP = true;
    m->OnStartModeGame();
    // currentMode is tested a second time because the start call may have changed it, and its name
    // is read next.
    if (auto* log = QuovFirebaseLog::Instance(); log && m->currentMode)
        log->LogPLAY_MENU(m->currentMode->name, true, static_cast<int>(m->botState), false);
}

// Starts no match itself: it records that the opponent is not a person and leaves the rest to the
// strength panel.
void ChooseRivalPanel::OnClick_pVsBot_Btn() {
    look::PlayButtonSound();
    if (BrimoManager* m = BrimoManager::Instance())
        m->PvsP = false;
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenChooseBot.Invoke();
}

void ChooseRivalPanel::OnClick_OnePlayer_Btn() {
    look::PlayButtonSound();
    BrimoManager* m = BrimoManager::Instance();
    if (!m || !m->currentMode)
        return;
    m->PvsP = false;
    // A game with strengths goes by way of the bot panel and is neither started nor logged here.
    // One without them starts at once, logged with the strength the manager already holds.
    if (m->currentMode->OnePlayerHasEasyNormalHard) {
        if (auto* hub = UIManagerBrimo::Instance())
            hub->OpenChooseBot.Invoke();
        return;
    }
    m->OnStartModeGame();
    if (auto* log = QuovFirebaseLog::Instance(); log && m->currentMode)
        log->LogPLAY_MENU(m->currentMode->name, false, static_cast<int>(m->botState), true);
}

void ChooseRivalPanel::OpenTutorial() {
    look::PlayButtonSound();
    // A missing panel costs only a warning; the tap is still reported to analytics below.
    if (engine::Object* panel = tutorialPanel.get())
        panel->SetActive(true);
    else
        engine::Log::Warning("ChooseRivalPanel: no video tutorial panel to open");
    BrimoManager* m = BrimoManager::Instance();
    if (auto* log = QuovFirebaseLog::Instance(); log && m && m->currentMode)
        log->LogTUTORIAL(m->currentMode->name);
}

// ---- video check --------------------------------------------------------------------

engine::Routine ChooseRivalPanel::VideoCheck(std::string url) {
    if (!webClient) {
        engine::Log::Warning("ChooseRivalPanel: no web client; the tutorial video is not checked");
        co_return;
    }
    // Recorded after the client test, so lastTutorialRequest does not name an address that was
    // never asked for.
    lastRequest_ = url;
    struct Outcome {
        bool done = false;
        platform::WebResult result;
    };
    // The answer may come after this panel is gone; it only fills this record.
    auto outcome = std::make_shared<Outcome>();
    platform::WebRequestOptions options;
    // 64u << 20 is 67,108,864 bytes, or 64 MiB. The callback ignores the bytes and keeps just the
    // result.
    options.max_bytes = 64u << 20;
    webClient->GetBytes(url, options,
                        [outcome](const platform::WebResult& r, const std::vector<std::uint8_t>&) {
                            outcome->result = r;
                            outcome->done = true;
                        });
    // A plain pointer: the frame keeps the record alive while it waits.
    const Outcome* pending = outcome.get();
    // The callback writes `done` after `result`, so the result is complete once the wait ends.
    co_await engine::WaitUntil{[pending] { return pending->done; }};
    if (outcome->result.ok()) {
        if (prepareTutorial)
            prepareTutorial(url);
        co_return;
    }
    const platform::WebResult& r = outcome->result;
    // The error's own message is preferred; its general name fills in when that is empty.
    engine::Log::Error(
        "Request failed: " +
        (r.message.empty() ? std::string(platform::WebErrorName(r.error)) : r.message) +
        ", code: " + std::to_string(r.status));
}

// ---- look ---------------------------------------------------------------------------

void ChooseRivalPanel::StartIdleAnimations() {
    // Staggered idle pulses stand in for the buttons' animators.
    int index = 0;
    // index counts the buttons that exist: the first pulses at once, the second half a second
    // later, and a lone one has no delay.
    for (auto* b : {&pVsPBtn, &pVsBotBtn}) {
        Button* button = b->get();
        if (!button)
            continue;
        RectTransform& rt = RectOf(button->object());
        // OnEnable comes here on each opening. The endless pulse from last time has to go and the
        // scale return to 1, or the new pulse would start from wherever the old one stood.
        engine::KillTweens(button->object());
        button->object().transform().setLocalScale(glm::vec3(1.0f));
        DOScale(rt, 1.04f, 0.7f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(0.5f * static_cast<float>(index++));
    }
}

void ChooseRivalPanel::Relayout() {
    // Visible choices stack under the description without gaps; the box ends
    // below the last one.
    constexpr float kGap = 28.0f;
    // The top edge of the first choice, counted down from the top of the box. Two choices 150 high
    // and the tutorial button at 100 get tops at -830, -1008 and -1186, and y ends at -1314.
    float y = -830.0f;
    for (auto* b : {&pVsPBtn, &pVsBotBtn, &onePlayerPlayBtn, &openTutorialBtn}) {
        Button* button = b->get();
        // activeSelf rather than activeInHierarchy, because Build can lay out the buttons while
        // the panel itself is inactive.
        if (!button || !button->object().activeSelf())
            continue;
        RectTransform& rt = RectOf(button->object());
        rt.anchoredPosition = {0.0f, y};
        y -= rt.sizeDelta.y + kGap;
    }
    // y lies one gap past the last button, so that gap is given back before the bottom margin of
    // 56: 1314 - 28 + 56 = 1342. With no button showing, the height is 830 - 28 + 56 = 858.
    if (RectTransform* box = box_.get())
        box->sizeDelta.y = -y - kGap + 56.0f;
}

void ChooseRivalPanel::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(root, "Box", look::kCard, 56.0f);
    // The height of 1500 is a first value; Relayout replaces it at the end of Build.
    box_ = look::Place(box, {0.5f, 0.5f}, {0, 0}, {960, 1500}).handleAs<RectTransform>();

    Image* banner = MakePanel(box->object(), "bannerTopImg", look::kGrey, 44.0f);
    look::Place(banner, {0.5f, 1}, {0, -40}, {880, 440}, {0.5f, 1});
    bannerTopImg = banner->handleAs<Image>();
    Image* tint = MakeImage(banner->object(), "Tint",
                            Sprite::Gradient({0, 0, 0, 0.25f}, {1, 1, 1, 0.0f}, 90.0f, 44.0f));
    tint->rectTransform().Stretch();
    tint->raycastTarget = false;
    bannerTint = tint->handleAs<Image>();
    Image* disc = MakeImage(banner->object(), "Disc", Sprite::Circle(), {1, 1, 1, 0.18f});
    look::Place(disc, {0.5f, 0.5f}, {0, 0}, {300, 300});
    bannerDisc = disc->handleAs<Image>();
    Text* initials = look::Label(disc->object(), "Initials", "?", 150);
    RectOf(initials->object()).Stretch();
    bannerInitials = initials->handleAs<Text>();
    // Hidden until Show has a game to picture. preserveAspect fits other shapes into 820 x 400
    // without stretching them.
    Image* picture = MakeImage(banner->object(), "Picture", Sprite{}, look::kWhite);
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    look::Place(picture, {0.5f, 0.5f}, {0, 0}, {820, 400});
    picture->object().SetActive(false);
    bannerPicture = picture->handleAs<Image>();
    Button* back = look::Pill(box->object(), "backBtn", "\u2715", {110, 110},
                              glm::vec4(0, 0, 0, 0.45f), 55.0f);
    look::Place(back, {1, 1}, {-24, -24}, {110, 110}, {1, 1});
    backBtn = back->handleAs<Button>();

    // Down from the top of the box, the name takes 500 to 600, the description 600 to 730 and the
    // heading 755 to 805, which clears the first choice at 830. Moving these means moving the
    // start value in Relayout too.
    Text* name = look::Label(box->object(), "nameTxt", "", 76);
    look::Place(name, {0.5f, 1}, {0, -500}, {880, 100}, {0.5f, 1});
    name->bestFit = true;
    name->minSize = 40;
    name->maxSize = 76;
    nameTxt = name->handleAs<Text>();
    Text* describe = look::Label(box->object(), "describeTxt", "", 40, look::kMuted, false);
    look::Place(describe, {0.5f, 1}, {0, -600}, {820, 130}, {0.5f, 1});
    describeTxt = describe->handleAs<Text>();
    Text* choose =
        look::Label(box->object(), "Choose", look::Tr("CHOOSE YOUR RIVAL"), 34, look::kGold);
    look::Place(choose, {0.5f, 1}, {0, -755}, {820, 50}, {0.5f, 1});

    // The colours are read once, at build time; the literals serve when there is no manager.
    BrimoManager* m = BrimoManager::Instance();
    const glm::vec4 red = look::ToColor(m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255});
    const glm::vec4 blue = look::ToColor(m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255});
    // The position is left at 0 for Relayout to set. Its offsets count down from the top of the
    // box, so each choice needs this top-centre anchor. A radius of half the height rounds the
    // ends fully: 75 for 150.
    auto choice = [&](const char* id, const std::string& label, glm::vec4 colour, float height) {
        Button* b = look::Pill(box->object(), id, label, {800, height}, colour, height * 0.5f);
        look::Place(b, {0.5f, 1}, {0, 0}, {800, height}, {0.5f, 1});
        return b->handleAs<Button>();
    };
    pVsPBtn = choice("pVsPBtn", look::Tr("2 PLAYERS"), red, 150);
    pVsBotBtn = choice("pVsBotBtn", look::Tr("BOT"), blue, 150);
    onePlayerPlayBtn = choice("onePlayerPlayBtn", look::Tr("1 PLAYER"), look::kGreen, 150);
    openTutorialBtn =
        choice("openTutorialBtn", look::Tr("HOW TO PLAY"), glm::vec4(1, 1, 1, 0.12f), 100);
    Relayout();
}

} // namespace Brimo
