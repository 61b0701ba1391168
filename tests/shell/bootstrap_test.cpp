// Start-up: the loading scene's timing and the home scene's bootstrap.
#include "shell_fixture.h"

#include "shell/loading.h"

#include "services/analytics/fb_day.h"
#include "services/remote/firebase_init.h"

namespace shell_test {
namespace {

// Points at the running fixture's `seen` between SetUp and TearDown and is null otherwise. The
// recorders are built by templates that hold no link to the fixture, so they write through this
// global; none of them may fire outside that span.
std::vector<std::string>* g_seen = nullptr;

// A default panel that notes what the hub tells the panels and when they wake.
class RecordingPanel : public engine::Component {
public:
    // The hub is dereferenced here with no check, so its instance has to exist before the default
    // panels are built.
    void Awake() override {
        auto* hub = Brimo::UIManagerBrimo::Instance();
        hub->OpenHome.Add(this, [] { g_seen->push_back("OpenHome"); });
        hub->SetMainScore.Add(this, [](GamePlayer p, int n) {
            g_seen->push_back("SetMainScore " + std::string(Brimo::ToString(p)) + " " +
                              std::to_string(n));
        });
    }
};

// Notes the order in which the persistent objects wake.
struct WakeProbe : engine::Component {
    explicit WakeProbe(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { g_seen->push_back("wake " + name); }
};

class Bootstrap : public ShellEnv {
protected:
    // Everything is registered before a test loads its first scene. The recorder's template sits
    // under the default panel prefix, and that path alone gets it built below the hub: no test
    // asks for it by name.
    void SetUp() override {
        ShellEnv::SetUp();
        g_seen = &seen;
        world.AddSystem<engine::AudioSystem>();
        Brimo::RegisterShellTemplates(world);
        world.RegisterTemplate(
            "Prefabs/UI Panel/Default/Recorder",
            [](engine::World&, engine::Object& root) { root.AddComponent<RecordingPanel>(); });
        Brimo::RegisterShellScenes(world);
        // Pairs each loaded scene's build index with the clock at that moment. The test's own
        // LoadScene call is entry 0, so the move the loading scene makes by itself is entry 1.
        world.sceneLoaded.Add(
            [this](engine::Scene& s) { loads.emplace_back(s.buildIndex, world.clock().time); });
    }
    void TearDown() override {
        g_seen = nullptr;
        ShellEnv::TearDown();
    }
    void Run(float seconds) {
        // Rounded, not cut off: the division can land a hair under a whole number, and truncation
        // would then lose a frame.
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i)
            world.Frame(kFrame);
    }
    // Keeps the object through the change from scene 0 to scene 1, which would otherwise take it
    // away with the scene it was made in.
    engine::Object* Persistent(const char* name) {
        engine::Object* o = world.CreateObject(name);
        world.DontDestroyOnLoad(o);
        return o;
    }
    FirebaseInit* Remote() { return world.CreateObject("Remote")->AddComponent<FirebaseInit>(); }
    std::vector<std::string> seen;
    std::vector<std::pair<int, double>> loads;
    engine::World world;
};

TEST_F(Bootstrap, CreatesTheShellInOrderAndGreetsTheHomePanelAfterAQuarterSecond) {
    // Wrap each persistent template to see the order of creation.
    for (const char* name :
         {Brimo::GameInit::kGameDataHandlerTemplate, Brimo::GameInit::kBrimoManagerTemplate,
          Brimo::GameInit::kUIManagerTemplate, Brimo::GameInit::kSoundManagerTemplate}) {
        // A copy of the real template is taken before the same name is registered again. The
        // wrapper runs that copy; looking the name up at build time would find the wrapper itself.
        engine::Template inner = world.GetTemplate(name);
        world.RegisterTemplate(
            name, [inner, n = std::string(name)](engine::World& w, engine::Object& root) {
                root.AddComponent<WakeProbe>(n);
                inner.build(w, root);
            });
    }
    world.LoadScene(1);
    // Stops short of the quarter second, so the wakes can be checked before the greeting is due.
    Run(0.2f);
    EXPECT_EQ(ModeGameSheet::GetDictionary().size(), DefaultRows().size());
    // Guards the `begin() + 4` below, which would run past the end of a shorter list.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
              (std::vector<std::string>{"wake ===GameDataHandler===", "wake ===BrimoController===",
                                        "wake ===MasterCanvas===", "wake ===SoundManager==="}));
    // With the wakes cleared, the next 0.1 s takes the total to 0.3 s, past the quarter second.
    // The list must then hold the greeting and nothing else.
    seen.clear();
    Run(0.1f);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"OpenHome", "SetMainScore P1 0", "SetMainScore P2 0"}));
    auto* hub = Brimo::UIManagerBrimo::Instance();
    EXPECT_NE(hub->object().Find("Recorder"), nullptr) << "copies carry the template's name";
    EXPECT_NE(hub->object().Find("CountdownPanel"), nullptr);
    EXPECT_FALSE(hub->loadingModeGamePanel->object().activeSelf());
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "the manager switches it on again";
    EXPECT_EQ(Brimo::BrimoManager::Instance()->ModeGames.AssetReferenceAt(1), "TestDuel");
}

TEST_F(Bootstrap, MissingRecordsAreReportedAndTheShellStillStands) {
    // The records go before the scene loads, because the home scene's start reads them.
    fs::remove(assets_ / "catalogue" / "SerializableSet.json");
    fs::remove(assets_ / "catalogue" / "Panels.json");
    fs::remove(assets_ / "catalogue" / "ModeGames.json");
    world.LoadScene(1);
    Run(0.4f);
    for (const char* what : {"Miss SerializableSet", "Miss Panels", "Miss ModeGames"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, what)) << what;
    EXPECT_TRUE(ModeGameSheet::GetDictionary().empty());
    // The recorder is registered in code and not through a record, so it is greeted even with the
    // panel record gone. No WakeProbe is wrapped in this test, so the greeting is the first entry.
    EXPECT_EQ(seen.front(), "OpenHome");
}

TEST_F(Bootstrap, ASecondHomeVisitKeepsTheFirstShell) {
    world.LoadScene(1);
    Run(0.4f);
    auto* manager = Brimo::BrimoManager::Instance();
    // A mark on the first manager. The same pointer later proves the object survived; this value
    // shows that the second visit did not set it up afresh.
    manager->PvsP = false;
    world.LoadScene(1);
    Run(0.4f);
    EXPECT_EQ(world.FindObjectsOfType<Brimo::BrimoManager>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Brimo::UIManagerBrimo>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Brimo::SoundManager>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Brimo::GameDataHandler>().size(), 1u);
    EXPECT_EQ(Brimo::BrimoManager::Instance(), manager);
    EXPECT_FALSE(manager->PvsP);
    EXPECT_EQ(ModeGameSheet::GetDictionary().size(), DefaultRows().size());
}

// ---- loading scene ------------------------------------------------------------------

TEST_F(Bootstrap, ALaterLaunchGoesHomeAbout6Point4SecondsAfterTheRemoteReport) {
    // The key's presence marks a later launch, even with the value 0; the first-launch test below
    // leaves it absent.
    engine::Prefs::Shared().SetInt("gdpr", 0);
    // An arbitrary value that must come through untouched: the install day is written once and
    // kept.
    engine::Prefs::Shared().SetInt("InstallDays", 1234);
    Persistent("Day")->AddComponent<FBDay>();
    // Stays at -1 until the report arrives, so the assertion after the run tells "no report" from
    // a report at time 0.
    double reported = -1;
    Remote()->OnFetchComplete.Add([&] { reported = world.clock().time; });
    world.LoadScene(0);
    Run(8.0f);
    ASSERT_GE(reported, 0);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].first, 1);
    // Measured from the report, not from the scene's load. Both times fall on frame boundaries,
    // hence the slack of three frames.
    EXPECT_NEAR(loads[1].second - reported, 6.4, 3 * kFrame);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("InstallDays", 0), 1234);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("SectionPlayGameTime", 0), 1);
}

TEST_F(Bootstrap, TheLoadingSceneOpenedAgainGoesOnWithoutASecondReport) {
    engine::Prefs::Shared().SetInt("gdpr", 1);
    Remote();
    world.LoadScene(0);
    Run(8.0f);
    ASSERT_EQ(loads.size(), 2u);
    world.LoadScene(0);
    Run(8.0f);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads[3].first, 1);
    // The loads are loading scene, home, loading scene, home. No second report comes, so the wait
    // is measured from the scene's own load, entry 2.
    EXPECT_NEAR(loads[3].second - loads[2].second, 6.4, 3 * kFrame);
}

TEST_F(Bootstrap, WithoutAConsentGateTheFirstLaunchGoesOnAndAsksAgainNextTime) {
    Persistent("Day")->AddComponent<FBDay>();
    Remote();
    world.LoadScene(0);
    Run(8.0f);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("gdpr"));
    EXPECT_TRUE(engine::Prefs::Shared().HasKey("InstallDays"));
    // The launch must not leave the game's time slowed or stopped behind it.
    EXPECT_EQ(world.clock().timeScale, 1.0f);
}

} // namespace
} // namespace shell_test
