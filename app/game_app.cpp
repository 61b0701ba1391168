#include "app/game_app.h"

#include "app/ad_overlay.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/audio/audio_system.h"
#include "engine/core/lookup_cache.h"
#include "engine/core/world.h"
#include "engine/frontend/monkey_aims.h"
#include "engine/input/monkey.h"
#include "engine/input/touch_script.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/finger_selection.h"
#include "engine/render/render_system.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "foundation/oxbe/device.h"
#include "foundation/oxbe/file_delegate.h"
#include "foundation/oxbe/native.h"
#include "foundation/quov/quov_load_network.h"
#include "foundation/utils/vibrate_handler.h"
#include "games/registry.h"
#include "platform/ads/ads_config.h"
#include "platform/ads/local_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_crash_reporter.h"
#include "platform/analytics/local_remote_config.h"
#include "platform/analytics/service_app.h"
#include "platform/consent/local_consent_platform.h"
#include "platform/device/local_haptics.h"
#include "platform/device/local_share.h"
#include "platform/video/local_video_player.h"
#include "platform/web/curl_web_client.h"
#include "services/ads/ad_assignment.h"
#include "services/ads/ads_error_popup.h"
#include "services/ads/collapsible_banner_ads.h"
#include "services/analytics/fb_day.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/consent/brax_ggump.h"
#include "services/notices/noti_for_inter_ads.h"
#include "services/remote/firebase_init.h"
#include "services/revive/revival_bot_mode.h"
#include "shell/brimo_manager.h"
#include "shell/mode_game_sheet.h"
#include "shell/panels/in_game_panel.h"
#include "shell/panels/shell_panels.h"
#include "shell/shell_templates.h"
#include "shell/ui_manager_brimo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace app {

std::string NormalizeGameName(std::string_view name) {
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c))
            out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

namespace {

// What the ad placeholder logs when a full-screen ad goes up.
constexpr const char* kAdShownPrefix = "local ads: showing ";

// The offline SDKs; they outlive the world, which holds pointers to them.
struct PlatformStack {
    explicit PlatformStack(bool headless)
        : consent(engine::Prefs::Shared(),
                  platform::LocalConsentOptions{platform::LoadAdsConfig().consent_providers,
                                                headless}) {}
    platform::LocalAdsSdk ads;
    platform::LocalConsentPlatform consent;
    platform::LocalServiceApp serviceApp;
    platform::LocalAnalytics analytics;
    platform::LocalRemoteConfig remote;
    platform::LocalCrashReporter crash;
    platform::CurlWebClient web;
    platform::LocalVideoPlayer video{web};
    platform::LocalHaptics haptics{false};
    platform::LocalShare share;
    // The native bridge points here; it must not outlive the stack.
    ~PlatformStack() {
        Oxbe::AndroidNative::SetPlatform(nullptr, nullptr);
        QuovLoadNetwork::SetWebClient(nullptr);
    }
};

// A persistent component that forwards application events to the save files and
// keeps the ad stand-in's clock running.
class AppGlue : public engine::Component {
public:
    explicit AppGlue(PlatformStack& p) : p_(p) {}
    void Update() override {
        p_.ads.Update(engine::Time::unscaledDeltaTime());
        // Headless runs have nobody to tap an ad's close button.
        if (engine::Application::Headless() && p_.ads.Showing().full_screen &&
            p_.ads.Showing().full_screen->close_available)
            p_.ads.Close();
    }
    void OnApplicationPause(bool paused) override {
        Oxbe::FileDelegate::instance().OnApplicationPause(paused);
    }
    void OnApplicationFocus(bool focused) override {
        Oxbe::FileDelegate::instance().OnApplicationFocus(focused);
    }
    void OnApplicationQuit() override { Oxbe::FileDelegate::instance().OnApplicationQuit(); }

private:
    PlatformStack& p_;
};

} // namespace

struct GameApp::State {
    engine::RunOptions options;
    std::unique_ptr<PlatformStack> platform;
    // Driver of --game.
    bool homeSeen = false;
    double homeAt = 0;
    bool started = false;
    bool matchOn = false;
    std::optional<double> endedAt;
    size_t reportSeen = 0;
    int exitCode = 0;
    std::unique_ptr<engine::Monkey> monkey;
    // --touches: read once, replayed from each match's start.
    std::optional<engine::TouchScript> touchPlan, touches;
    double touchesFrom = 0;
    int revivesTaken = 0;
    int adLogSink = -1;
    double noticeSince = -1;
    double errorSince = -1;
    // Asked every frame: kept until the world changes what a lookup would find.
    engine::LookupCache<Brimo::BrimoManager> manager;
    engine::LookupCache<Brimo::UIManagerBrimo> hubLookup;
    engine::LookupCache<NotiForInterAds> notices;
    engine::LookupCache<AdsErrorPopup> adErrors;
    engine::LookupCache<RevivalBotMode> revives;

    void Setup(engine::World& w);
    void AfterFrame(engine::World& w);
    bool Done(engine::World& w) const;
    ModeGameSheet::Ptr FindEntry() const;
    void StartGame(engine::World& w);
    void WatchReport(engine::World& w);
    void AnswerPopups(engine::World& w);
    void Fail(const std::string& why) {
        engine::Log::Error("twinfold: " + why);
        exitCode = 1;
        engine::Application::Quit();
    }
};

namespace {
// An all-digit --game is an id; one past int matches nothing.
ModeGameSheet::Ptr FindEntryIn(const std::vector<ModeGameSheet::Ptr>& rows,
                               const std::string& want) {
    const bool numeric =
        !want.empty() &&
        std::all_of(want.begin(), want.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    int id = -1;
    if (numeric) {
        auto [p, ec] = std::from_chars(want.data(), want.data() + want.size(), id);
        if (ec != std::errc() || p != want.data() + want.size())
            return nullptr;
    }
    for (const auto& e : rows) {
        if (!e)
            continue;
        if (numeric ? e->idPrefab == id : NormalizeGameName(e->name) == NormalizeGameName(want))
            return e;
    }
    return nullptr;
}

// Why --game cannot be played as asked, or empty. `hasTemplate` says whether the
// world holds the template a catalogue row names.
std::string RefuseEntry(const ModeGameSheet::Ptr& e, const engine::RunOptions& options,
                        const std::string& ref, bool hasTemplate) {
    if (!e)
        return "no catalogue entry matches --game " + options.game;
    if (!e->isActive || ref.empty() || !hasTemplate)
        return "'" + e->name + "' is not playable in this build (" +
               (e->isActive ? "no template '" + ref + "'" : "inactive entry") + ")";
    if (options.rival == "bot" && !e->Bot)
        return "'" + e->name + "' has no bot";
    return {};
}
} // namespace

namespace {
// The catalogue as home will read it (a repeated id keeps its first row), read
// without filling the shared dictionary home builds later.
struct Catalogue {
    std::vector<ModeGameSheet::Ptr> rows;
    std::optional<Brimo::Data::Scriptable::PartPrefabs> modes;
    bool read = false;

    static Catalogue Load() {
        Catalogue c;
        auto set = SerializableSet::Load("catalogue/SerializableSet");
        c.modes = Brimo::Data::Scriptable::PartPrefabs::Load("catalogue/ModeGames");
        c.read = set.has_value();
        if (!set)
            return c;
        std::set<int> seen;
        for (const auto& row : set->ModeGames)
            if (seen.insert(row.idPrefab).second)
                c.rows.push_back(std::make_shared<ModeGameSheet>(row));
        return c;
    }
    std::string Reference(const ModeGameSheet& e) const {
        return modes ? modes->AssetReferenceAt(e.idPrefab) : "";
    }
};
} // namespace

GameApp::GameApp(engine::RunOptions options) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
}
GameApp::~GameApp() {
    if (s_->adLogSink >= 0)
        engine::Log::RemoveSink(s_->adLogSink);
}

void GameApp::State::Setup(engine::World& w) {
    const auto data = engine::Application::DataPath();
    engine::RemoveStaleTemporaries(data);
    // A device record that cannot be read would change how saves are read, so
    // the run stops before any save is touched.
    if (const auto& device = Oxbe::Device::instance(); !device.fault.empty())
        Fail("cannot start: the save settings (config/oxbe_device) cannot be used: " +
             device.fault + "; the save files are left as they are");
    engine::Prefs::Shared().Open(data / "settings.json");
    if (!options.touches.empty()) {
        std::ifstream in(options.touches);
        std::string why = "cannot be read";
        touchPlan = in ? engine::TouchScript::Read(in, why) : std::nullopt;
        if (!touchPlan)
            Fail("--touches " + options.touches + ": " + why);
    }
    // The local remote configuration is a file the maintainer may edit; a first run
    // starts it empty, so the built-in defaults apply and the fetch succeeds.
    if (!std::filesystem::exists(data / "remote_config.json"))
        engine::WriteFileAtomic(data / "remote_config.json", "{}\n");
    platform = std::make_unique<PlatformStack>(options.headless);

    w.AddSystem<engine::AudioSystem>()->Init(options.headless);
    engine::Physics2D::Of(w);
    engine::Physics3D::Of(w);
    engine::ui::UiSystem::Ensure(w);
    // Scene objects picked by finger: after the interface, skipping fingers over it.
    engine::FingerSelector::Ensure(w).overUi = [](glm::vec2 p) {
        return engine::ui::UiSystem::IsPointerOverUI(p);
    };

    PlatformStack& p = *platform;
    Duvel_Utils::VibrateHandler::SetHaptics([&p] { p.haptics.LightImpact(); });
    Oxbe::AndroidNative::SetPlatform(&p.share, &p.haptics);
    QuovLoadNetwork::SetWebClient(&p.web);
    // The world lists its systems only by type, so the overlay is handed to the
    // render system as a pass; that makes no renderer until one is needed.
    engine::RenderSystem::Install(w).AddPass(w.AddSystem<AdOverlay>(p.ads));
    p.ads.focus_changed.Add([&w](bool focused) { w.SendApplicationFocus(focused); });

    // The services' persistent objects, alive for the whole run.
    engine::Object* services = w.CreateObject("===Services===");
    w.DontDestroyOnLoad(services);
    services->AddComponent<AppGlue>(p);
    services->AddComponent<FirebaseInit>()->Configure(&p.serviceApp, &p.analytics, &p.crash,
                                                      &p.remote);
    auto* ads = services->AddComponent<AdAssignment>();
    ads->Configure(&p.ads, &p.analytics, Tools::LoadConfigureAds());
    // Headless, ad pacing runs on the simulated clock so a seeded run repeats.
    if (options.headless)
        ads->SetWallClock([&w] {
            return std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(w.clock().realtime)));
        });
    services->AddComponent<CollapsibleBannerAds>()->Configure(&p.ads, Tools::LoadConfigureAds());
    services->AddComponent<FBDay>()->Configure(&engine::Prefs::Shared(), &p.analytics);
    services->AddComponent<QuovFirebaseLog>()->Configure(
        &p.analytics, Brimo::BrimoManager::CurrentGameProvider());
    services->AddComponent<Brax_GGUMP>()->Configure(&p.consent, &engine::Prefs::Shared());

    // Headless runs have no screen to see an ad on: each full-screen ad the
    // placeholder shows is written to the log even after home switches it off.
    if (options.headless)
        adLogSink = engine::Log::AddSink([](const engine::LogLine& line) {
            if (engine::Log::Echoes(engine::LogLevel::Info) ||
                line.text.rfind(kAdShownPrefix, 0) != 0)
                return;
            const engine::World* now = engine::World::Current();
            std::fprintf(stderr, "[info] %s t=%.2f\n", line.text.c_str(),
                         now ? now->clock().unscaledTime : 0.0);
        });

    Brimo::RegisterShellTemplates(w);
    // No tutorial server is configured offline: the rival panel checks no video.
    Brimo::RegisterShellPanels(w, {&p.consent, &p.web, "", &p.video});
    games::RegisterAll(w);
    // A --game the run cannot play is said now, not after the loading waits.
    if (!options.game.empty()) {
        const Catalogue c = Catalogue::Load();
        const ModeGameSheet::Ptr e = FindEntryIn(c.rows, options.game);
        const std::string ref = e ? c.Reference(*e) : "";
        if (std::string why = RefuseEntry(e, options, ref, w.HasTemplate(ref)); !why.empty())
            return Fail(why);
    }
    Brimo::RegisterShellScenes(w);
    w.LoadScene(0);
}

ModeGameSheet::Ptr GameApp::State::FindEntry() const {
    return FindEntryIn(ModeGameSheet::GetDictionary(), options.game);
}

// Starts the entry as a card tap does: the entry becomes current, then the rival
// choice (two players, the bot at a strength, or one player alone) starts it.
void GameApp::State::StartGame(engine::World& w) {
    started = true;
    auto* m = manager.Find(w);
    ModeGameSheet::Ptr e = FindEntry();
    const std::string ref = e ? m->ModeGames.AssetReferenceAt(e->idPrefab) : "";
    if (std::string why = RefuseEntry(e, options, ref, w.HasTemplate(ref)); !why.empty())
        return Fail(why);
    std::string rival = options.rival;
    if (rival.empty())
        rival = e->Bot ? "friend" : "one";
    m->currentMode = e;
    if (rival == "friend") {
        m->PvsP = true;
    } else {
        m->PvsP = false;
        // A one-player entry with strengths asks for one as the bot's panel does.
        if (rival == "bot" || e->OnePlayerHasEasyNormalHard) {
            const std::string& l = options.level;
            m->botState = l == "hard"     ? BotState::Hard
                          : l == "normal" ? BotState::Normal
                                          : BotState::Easy;
        }
    }
    m->OnStartModeGame();
}

void GameApp::State::WatchReport(engine::World& w) {
    const auto& lines = engine::RunReport::Lines();
    for (; reportSeen < lines.size(); ++reportSeen) {
        const std::string& l = lines[reportSeen];
        if (l.rfind("match-start", 0) == 0) {
            matchOn = true;
            revivesTaken = 0;
            touches = touchPlan;
            touchesFrom = w.clock().unscaledTime;
            if (options.monkey) {
                auto* m = manager.Find(w);
                const float W = static_cast<float>(engine::Application::ScreenWidth());
                const float H = static_cast<float>(engine::Application::ScreenHeight());
                // A bot plays the top half; the monkey plays what no bot plays.
                // Turn-based board games have no half of their own: the bot waits
                // for its turn, so the monkey may touch the whole board.
                const bool bot = m && !m->PvsP && m->currentMode && m->currentMode->Bot &&
                                 m->currentMode->kind != "board";
                std::vector<engine::ScreenRect> regions{{{0, 0}, {W, bot ? H * 0.5f : H}}};
                monkey = std::make_unique<engine::Monkey>(options.seed ^ 0x5EEDull, regions);
                monkey->SetAims([&w] { return engine::MonkeyAimsOf(w); });
                // Keep away from the shell's buttons (pause, exit) and the game's own
                // buttons that leave it, not the game's other ones.
                monkey->SetDownFilter([this, &w](glm::vec2 pt) {
                    auto* mgr = manager.Find(w);
                    engine::Object* game = mgr ? mgr->modeGameObj.get() : nullptr;
                    for (engine::Object* hit : engine::ui::UiSystem::Current()
                                                   ? engine::ui::UiSystem::Current()->RaycastAll(pt)
                                                   : std::vector<engine::Object*>{}) {
                        for (engine::Object* o = hit; o; o = o->parent()) {
                            if (o->CompareTag(engine::Monkey::kKeepOffTag))
                                return false;
                            if (o == game)
                                return true;
                        }
                        return false;
                    }
                    return true;
                });
            }
        } else if (l.rfind("match-end", 0) == 0) {
            matchOn = false;
            if (!endedAt)
                endedAt = w.clock().unscaledTime;
            if (monkey)
                monkey->ReleaseAll(w.input());
            monkey.reset();
            touches.reset();
        }
    }
}

// Nobody sits in front of a headless run: round notices are continued after a
// second, and the revive offer is taken once per match and refused after that, each
// as soon as its close button shows.
void GameApp::State::AnswerPopups(engine::World& w) {
    // A round notice waits for Continue; a second is long enough to be read.
    if (auto* notice = notices.Find(w)) {
        engine::Object* red = notice->PlayerRedNoti.get();
        engine::Object* blue = notice->PlayerBlueNoti.get();
        const bool redUp = red && red->activeInHierarchy();
        const bool blueUp = blue && blue->activeInHierarchy();
        if (!redUp && !blueUp) {
            noticeSince = -1;
        } else if (noticeSince < 0) {
            noticeSince = w.clock().unscaledTime;
        } else if (w.clock().unscaledTime - noticeSince >= 1.0) {
            noticeSince = -1;
            if (redUp)
                notice->ContinueRedOnClick();
            if (blueUp)
                notice->ContinueBlueOnClick();
        }
    }
    // The ad-error popup stops time until OK.
    if (auto* error = adErrors.Find(w); error && error->IsShowing()) {
        if (errorSince < 0)
            errorSince = w.clock().unscaledTime;
        else if (w.clock().unscaledTime - errorSince >= 1.0) {
            errorSince = -1;
            error->OnOkButtonClicked();
        }
    } else {
        errorSince = -1;
    }
    auto* revive = revives.Find(w);
    if (!revive || !revive->IsShowing() || !revive->CloseShown())
        return;
    if (revivesTaken++ == 0)
        revive->OnClickRevival();
    else
        revive->OnClickClose();
}

void GameApp::State::AfterFrame(engine::World& w) {
    if (!options.game.empty() && !started) {
        // Looked up, never created: the bootstrap makes them from their templates.
        auto* hub = hubLookup.Find(w);
        auto* m = manager.Find(w);
        // Home is up once its scene is loaded and the hub and manager exist; the
        // hub opens the home panel 0.25 s after it starts.
        if (!homeSeen && hub && m && w.activeScene().buildIndex == 1) {
            homeSeen = true;
            homeAt = w.clock().unscaledTime;
        }
        if (homeSeen && w.clock().unscaledTime - homeAt >= 1.0)
            StartGame(w);
    }
    // The start went back home (the template failed to build): nothing will play.
    if (started && !matchOn && !endedAt && exitCode == 0)
        if (auto* m = manager.Find(w); m && m->failedStarts > 0)
            Fail("'" + options.game + "' could not be started; see the error above");
    WatchReport(w);
    if (!options.game.empty() && engine::Application::Headless())
        AnswerPopups(w);
    if (monkey && matchOn)
        monkey->Step(w.input(), w.clock().unscaledDeltaTime);
    if (touches && matchOn)
        touches->Feed(w.input(), w.clock().unscaledTime - touchesFrom);
}

bool GameApp::State::Done(engine::World& w) const {
    return endedAt && w.clock().unscaledTime - *endedAt >= 2.0;
}

engine::RunHooks GameApp::Hooks() {
    engine::RunHooks h;
    State* s = s_.get();
    h.setup = [s](engine::World& w, const engine::RunOptions&) { s->Setup(w); };
    h.afterFrame = [s](engine::World& w) { s->AfterFrame(w); };
    h.done = [s](engine::World& w) { return s->Done(w); };
    h.exitCode = [s] { return s->exitCode; };
    h.windowOpened = [](engine::World& w, void* window) {
        engine::RenderSystem::Install(w).AttachWindow(window);
    };
    h.windowClosing = [](engine::World& w) {
        if (auto* rs = engine::RenderSystem::Find(w))
            rs->DetachWindow();
    };
    h.screenshot = [s](engine::World& w, const std::string& file) {
        const glm::ivec2 crop{s->options.cropWidth, s->options.cropHeight};
        // A cropped shot is a card picture: the game alone, without the shell's bar.
        engine::Object* bar = nullptr;
        if (crop.x > 0)
            if (auto* panel = w.FindObjectOfType<Brimo::InGamePanel>();
                panel && panel->object().activeSelf())
                bar = &panel->object();
        if (bar)
            bar->SetActive(false);
        const bool ok = engine::RenderSystem::Install(w).Screenshot(w, file, crop);
        if (bar)
            bar->SetActive(true);
        return ok;
    };
    return h;
}

int GameApp::ListGames() {
    engine::World w;
    games::RegisterAll(w);
    const Catalogue c = Catalogue::Load();
    if (!c.read) {
        engine::Log::Error("twinfold: the catalogue could not be read");
        return 1;
    }
    if (c.rows.empty()) {
        engine::Log::Error("twinfold: the catalogue has no rows");
        return 1;
    }
    for (const auto& e : c.rows) {
        const std::string ref = c.Reference(*e);
        const bool playable = e->isActive && !ref.empty() && w.HasTemplate(ref);
        std::printf("%d\t%s\t%s\t%s\n", e->idPrefab, e->name.c_str(), e->kind.c_str(),
                    playable ? "playable" : "missing");
    }
    return 0;
}

} // namespace app
