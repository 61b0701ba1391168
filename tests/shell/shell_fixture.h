#pragma once
// A whole shell in a fresh world: temporary data folder and asset root with a small
// catalogue, the shell's templates, a recording game and a recording panel, and the
// home scene booted through its real bootstrap. Frames run at 1/60 s.
#include "shell/brimo_manager.h"
#include "shell/countdown_panel.h"
#include "shell/game_data_handler.h"
#include "shell/game_init.h"
#include "shell/gold_manager.h"
#include "shell/loading_mode_game_panel.h"
#include "shell/mode_game_sheet.h"
#include "shell/shell_templates.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/assets/records.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/storage/prefs.h"
#include "foundation/oxbe/anti_cheat.h"
#include "foundation/oxbe/device.h"
#include "foundation/oxbe/file_delegate.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "services/ads/ad_assignment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace shell_test {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

inline void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// What the recording game and the recording panel saw, with the world time.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::pair<std::string, double>> countdown;
    int endCountdownFired = 0;
    int gamesCreated = 0;
    int gamesDestroyed = 0;
    bool shortCount = false;
    bool raiseCount = true;
};

// The game of a catalogue row: raises the count at its first frame and adds a
// play-start handler, as every game does.
class RecordingGame : public engine::Component {
public:
    explicit RecordingGame(Recorder& r) : rec(r) {}
    Recorder& rec;
    void Awake() override { ++rec.gamesCreated; }
    void Start() override {
        auto* m = Brimo::BrimoManager::Instance();
        m->OnEndCountdown.Add(this, [this] { ++rec.endCountdownFired; });
        if (!rec.raiseCount)
            return;
        if (rec.shortCount)
            m->OnStartCountdownP1.Invoke();
        else
            m->OnStartCountdown.Invoke();
    }
    void OnDestroy() override { ++rec.gamesDestroyed; }
};

// One catalogue row of the test records.
struct Row {
    int id;
    std::string name;
    std::string templateName;
    bool active = true;
    bool bot = true;
    int gold = 0;
};

inline std::vector<Row> DefaultRows() {
    return {
        {1, "Test Duel", "TestDuel", true, true, 20},
        {2, "Solo Puzzle", "TestDuel", true, false, 5},
        {3, "Unbuilt Duel", "TestDuel", false, true, 10},
        {4, "Broken Duel", "NoSuchTemplate", true, true, 10},
        {5, "Second Duel", "TestDuel", true, true, 10},
        {87, "Tool A", "TestDuel", true, false, 0},
        {88, "Tool B", "TestDuel", true, false, 0},
        {89, "Tool Wheel", "TestDuel", true, false, 0},
        {90, "Tool C", "TestDuel", false, false, 0},
        {91, "Tool D", "TestDuel", true, false, 0},
    };
}

inline std::string CatalogueJson(const std::vector<Row>& rows) {
    std::string s = R"({"ModeGames":[)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (i)
            s += ",";
        s += R"({"idPrefab":)" + std::to_string(r.id) + R"(,"name":")" + r.name +
             R"(","isActive":)" + (r.active ? "true" : "false") + R"(,"Bot":)" +
             (r.bot ? "true" : "false") + R"(,"goldReward":)" + std::to_string(r.gold) + "}";
    }
    return s + "]}";
}

inline std::string ModeGamesJson(const std::vector<Row>& rows) {
    int maxId = 0;
    for (const Row& r : rows)
        maxId = std::max(maxId, r.id);
    std::vector<std::string> refs(static_cast<size_t>(maxId + 1));
    for (const Row& r : rows)
        refs[static_cast<size_t>(r.id)] = r.templateName;
    std::string s = R"({"PartPrefabsType":"ModeGame","PartPrefabsMode":[)";
    for (size_t i = 0; i < refs.size(); ++i) {
        if (i)
            s += ",";
        s += R"({"name":"","assetReference":")" + refs[i] + "\"}";
    }
    return s + "]}";
}

// The advertising facade on a scripted SDK with an interstitial always ready and
// no spacing, so every interstitial the shell asks for reaches the SDK.
struct AdsProbe {
    platform::ScriptedAdsSdk sdk;
    AdAssignment* ads = nullptr;
    void Attach(engine::World& w) {
        ads = w.CreateObject("Ads")->AddComponent<AdAssignment>();
        Tools::ConfigureAds config;
        config.interstitial_unit = "inter";
        ads->Configure(&sdk, nullptr, config);
        ads->UseBreakAds = false;
        ads->ad_interval = 0;
        sdk.Initialize({}, nullptr);
        sdk.SetLoaded(platform::AdFormat::Interstitial, true);
    }
    // Placements of the interstitials shown so far; each is closed at once.
    std::vector<std::string> Interstitials() {
        std::vector<std::string> out;
        const std::string prefix = "Show interstitial ";
        for (const auto& c : sdk.Calls())
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c.substr(prefix.size()));
        return out;
    }
    void CloseShown() {
        sdk.FinishShow(false);
        sdk.SetLoaded(platform::AdFormat::Interstitial, true);
    }
};

// Fresh stores and asset root; the world is made by each fixture.
class ShellEnv : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("shell-test-" + std::to_string(rd()));
        assets_ = root_ / "assets";
        WriteFile(assets_ / "config" / "anticheat.json", R"({"checksumSalt":"ShellTestSalt-17c"})");
        WriteCatalogue(DefaultRows());
        WriteFile(assets_ / "catalogue" / "Panels.json", R"({"PartPrefabsType":"UI"})");
        engine::Application::SetDataPath(root_ / "data");
        engine::Assets::SetRoots({assets_});
        engine::Log::SetEcho(false);
        engine::Log::SetEnabled(true);
        engine::Prefs::Shared().DeleteAll();
        engine::RunReport::SetPrint(false);
        engine::RunReport::Clear();
        engine::Random::SeedAll(7);
        Oxbe::FileDelegate::instance().Reset();
        Oxbe::Device::instance() = Oxbe::Device{};
        Duvel_Utils::AntiCheat::Reload();
        Deserializer::Release();
        Brimo::SoundManager::sfxAlive = true;
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        Deserializer::Release();
        Oxbe::FileDelegate::instance().Reset();
        Oxbe::Device::Reload();
        Duvel_Utils::AntiCheat::Reload();
        engine::Prefs::Shared().DeleteAll();
        engine::Assets::ResetRoots();
        engine::Application::Reset();
        engine::RunReport::Clear();
        engine::Log::SetEnabled(true);
        engine::Log::SetEcho(true);
        Brimo::SoundManager::sfxAlive = true;
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void WriteCatalogue(const std::vector<Row>& rows) {
        WriteFile(assets_ / "catalogue" / "SerializableSet.json", CatalogueJson(rows));
        WriteFile(assets_ / "catalogue" / "ModeGames.json", ModeGamesJson(rows));
    }

    engine::LogCapture& log() { return *log_; }

    fs::path root_, assets_;
    std::optional<engine::LogCapture> log_;
};

// The home scene booted: bootstrap, data handler, manager, hub with its default
// panels, sound player and gold counter, 0.3 s after start.
class ShellWorld : public ShellEnv {
protected:
    void SetUp() override {
        ShellEnv::SetUp();
        world_.emplace();
        world_->AddSystem<engine::AudioSystem>();
        Brimo::RegisterShellTemplates(*world_);
        world_->RegisterTemplate("TestDuel", [this](engine::World&, engine::Object& root) {
            root.AddComponent<RecordingGame>(rec);
        });
        Brimo::RegisterShellScenes(*world_);
        ads.Attach(*world_);
        world_->LoadScene(1);
        Run(0.3f);
        manager = Brimo::BrimoManager::Instance();
        hub = Brimo::UIManagerBrimo::Instance();
        data = Brimo::GameDataHandler::Instance();
        gold = GoldManager::Instance();
        countdown = hub->object().GetComponentInChildren<Brimo::CountdownPanel>(true);
        loadingPanel = hub->loadingModeGamePanel.get();
        ASSERT_NE(countdown, nullptr);
        ASSERT_NE(loadingPanel, nullptr);
        countdown->onTextChanged = [this](const std::string& t) {
            rec.countdown.emplace_back(t, world_->clock().time);
        };
        hub->OnEndModeGame.Add([this](GamePlayer p) {
            rec.events.push_back("end " + std::string(Brimo::ToString(p)));
        });
        hub->OpenHome.Add([this] { rec.events.push_back("home"); });
        hub->OpenRatings.Add([this] { rec.events.push_back("ratings"); });
        hub->Callback_OpenInGamePanel.Add([this] { rec.events.push_back("in-game bar"); });
    }
    void TearDown() override {
        world_.reset();
        ShellEnv::TearDown();
    }

    engine::World& world() { return *world_; }
    // Runs whole frames until `seconds` of unscaled time have passed.
    void Run(float seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i)
            world_->Frame(kFrame);
    }
    // Chooses a catalogue entry and starts it the way the rival panel does.
    void Start(int id, bool pvsP = true, BotState level = BotState::Easy) {
        manager->currentMode = ModeGameSheet::Get(id);
        manager->PvsP = pvsP;
        manager->botState = level;
        manager->OnStartModeGame();
    }
    // Closes the interstitial on screen; the SDK reports the close a frame later.
    void CloseAds() {
        ads.CloseShown();
        world_->Frame(kFrame);
    }
    bool Saw(const std::string& e) const {
        return std::find(rec.events.begin(), rec.events.end(), e) != rec.events.end();
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(rec.events.begin(), rec.events.end(), e));
    }
    // A game's template as the manager brings it: the entry's settings set, state
    // START, the template made and its first frame run.
    engine::Object* InstantiateMatch(const std::string& templateName, bool pvsP, BotState level,
                                     bool reduce, int entryId = 1) {
        manager->currentMode = ModeGameSheet::Get(entryId);
        manager->PvsP = pvsP;
        manager->botState = level;
        manager->UseReduceWinPoint = reduce;
        manager->gameState = GameState::START;
        engine::Object* game = world_->Instantiate(templateName);
        if (game)
            world_->Frame(kFrame);
        return game;
    }
    // Renders the world as it stands to `png` (and to the file named by the
    // environment variable `keepEnv`, when set) and reads the pixels back.
    engine::gfx::Image Shoot(const std::string& png, const char* keepEnv) {
        if (engine::Object* home = manager->_camera.get())
            home->SetActive(false); // the manager hides it when a match arrives
        auto& render = engine::RenderSystem::Install(*world_);
        if (!render.Screenshot(*world_, png))
            return {};
        if (const char* keep = std::getenv(keepEnv))
            render.Screenshot(*world_, keep);
        return render.renderer()->ReadPixels();
    }
    // The pixel of `shot` under `worldPoint` as `camera` shows it.
    static glm::vec4 PixelAt(const engine::gfx::Image& shot, const engine::Camera& camera,
                             glm::vec2 worldPoint) {
        const glm::vec2 s =
            glm::vec2(camera.WorldToScreenPoint({worldPoint, 0.0f})) / glm::vec2(1080, 1920);
        return shot.At(static_cast<int>(s.x * shot.width),
                       static_cast<int>((1.0f - s.y) * shot.height));
    }
    std::vector<std::string> ReportLines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : engine::RunReport::Lines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }

    Recorder rec;
    std::optional<engine::World> world_;
    AdsProbe ads;
    Brimo::BrimoManager* manager = nullptr;
    Brimo::UIManagerBrimo* hub = nullptr;
    Brimo::GameDataHandler* data = nullptr;
    GoldManager* gold = nullptr;
    Brimo::CountdownPanel* countdown = nullptr;
    Jurn_LoadingModeGamePanel* loadingPanel = nullptr;
};

} // namespace shell_test
