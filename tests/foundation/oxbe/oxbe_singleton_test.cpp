/*
 * Checks three ways of keeping one shared instance per type: components tied to a scene,
 * components that outlast scene loads, and data objects read from a JSON record on first access.
 * The component tests build their own World and drive it with LoadScene and Frame, looking at the
 * result once a frame has run. The record tests point the asset root at a temporary folder and
 * write JSON there between accesses. Instances are static per type, so what one step leaves behind
 * decides what the next one sees, and the order of steps within a test matters.
 */
#include "foundation/oxbe/manager_singleton_oxbe.h"
#include "foundation/oxbe/scriptable_singleton.h"
#include "foundation/oxbe/scripton.h"
#include "foundation/oxbe/singleton_oxbe.h"

#include "engine/assets/records.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using engine::World;

namespace {

struct HealthManager : Oxbe::SingletonOxbe<HealthManager> {};
// The base Awake has to run first because it settles which copy `instance` points to. Only then
// does the comparison tell the kept copy from a duplicate, so setUps stays 0 on a duplicate.
struct AudioInitiator : Oxbe::ManagerSingletonOxbe<AudioInitiator> {
    int setUps = 0;
    void Awake() override {
        ManagerSingletonOxbe::Awake();
        if (instance == this)
            ++setUps;
    }
};

TEST(OxbeSingleton, SceneKindKeepsTheLastCopyAndDestroysNothing) {
    World world;
    world.AddScene("next", nullptr);
    auto* a = world.CreateObject("a")->AddComponent<HealthManager>();
    auto* b = world.CreateObject("b")->AddComponent<HealthManager>();
    EXPECT_EQ(HealthManager::instance, b);
    // The handle can be asked after the frame whether the object still exists, which a raw pointer
    // could not answer.
    auto ha = a->handleAs<HealthManager>();
    world.Frame(0.1f);
    EXPECT_TRUE(ha);
    world.LoadScene(0);
    world.Frame(0.1f);
    EXPECT_FALSE(HealthManager::instance) << "not kept across scene loads";
}

TEST(OxbeSingleton, ManagerKindKeepsTheFirstCopyAcrossSceneLoads) {
    World world;
    world.AddScene("next", nullptr);
    auto* first = world.CreateObject("first")->AddComponent<AudioInitiator>();
    world.LoadScene(0);
    world.Frame(0.1f);
    ASSERT_EQ(AudioInitiator::instance, first);
    // The next scene brings its own copy: it removes itself.
    auto* second = world.CreateObject("second")->AddComponent<AudioInitiator>();
    auto hs = second->handleAs<AudioInitiator>();
    EXPECT_EQ(second->setUps, 0) << "the duplicate skips its own work";
    world.Frame(0.1f);
    EXPECT_FALSE(hs);
    EXPECT_EQ(AudioInitiator::instance, first);
    EXPECT_EQ(first->setUps, 1);
}

struct NativeShare : Oxbe::Scripton<NativeShare> {};

TEST(OxbeSingleton, ScriptonMakesOneNamedPersistentObject) {
    World world;
    world.AddScene("next", nullptr);
    world.CreateObject("by hand")->AddComponent<NativeShare>();
    // Capture starts after the hand-placed copy is added, so the count of one line below covers
    // the Init calls alone.
    LogCapture log;
    NativeShare::Init();
    NativeShare* made = NativeShare::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "----------NativeShare----------") << "the hand-placed copy is ignored";
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "<color=#0000ffff>----------NativeShare---------- Initialized.</color>"));
    NativeShare::Init();
    EXPECT_EQ(NativeShare::instance(), made);
    // One object was placed by hand and one was made by the first Init; a third would mean that
    // the second Init built another.
    EXPECT_EQ(world.objectCount(), 2);
    EXPECT_EQ(log.lines().size(), 1u) << "a second Init does nothing";
    world.LoadScene(0);
    world.Frame(0.1f);
    EXPECT_EQ(NativeShare::instance(), made);
}

// ---- authored records ------------------------------------------------------------

struct Pool : Oxbe::ScriptableSingleton<Pool> {
    int amount = 10;
    int initialised = 0;
    // at() throws on a missing key and get<int>() throws on text, both before the assignment, so a
    // bad record leaves amount at its default.
    void FromRecord(const nlohmann::json& record) override {
        amount = record.at("poolAmount").get<int>();
    }
    void OnInitialized() override {
        ScriptableSingleton::OnInitialized();
        ++initialised;
    }
};

class AuthoredRecord : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test runs on the same machine from sharing a folder.
        root_ = std::filesystem::temp_directory_path() / ("oxbe-record-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "resources");
        engine::Assets::SetRoots({root_});
    }
    void TearDown() override {
        engine::Assets::ResetRoots();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& text) {
        std::ofstream(root_ / "resources" / "Pool.json") << text;
    }
    std::filesystem::path root_;
};

// The steps build on each other: the first access must find no record, the second must find the
// one written in between, and the last must return the object already loaded.
TEST_F(AuthoredRecord, LoadsOnFirstAccessRetriesWhenMissingAndInitialisesOnce) {
    {
        LogCapture log;
        EXPECT_EQ(Pool::instance(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "resources/Pool"));
    }
    Write(R"({"poolAmount": 4})");
    Pool* pool = Pool::instance();
    ASSERT_NE(pool, nullptr) << "a missing record is looked for again";
    EXPECT_EQ(pool->amount, 4);
    EXPECT_EQ(pool->name, "Pool");
    EXPECT_EQ(pool->Nickname(), "----------Pool----------");
    LogCapture log;
    Pool::Init();
    Pool::Init();
    EXPECT_TRUE(Pool::IsInitialized);
    // OnInitialized raises this counter on each call, so 1 after two Init calls shows that the
    // second one did not reach it.
    EXPECT_EQ(pool->initialised, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "----------Pool---------- Initialized</color>"));
    Write(R"({"poolAmount": 9})");
    EXPECT_EQ(Pool::instance(), pool) << "kept for the run";
}

// A type of its own keeps this test independent of Pool, whose instance stays loaded once a record
// has been read.
struct Broken : Oxbe::ScriptableSingleton<Broken> {
    int amount = 10;
    void FromRecord(const nlohmann::json& record) override {
        amount = record.at("poolAmount").get<int>();
    }
};

TEST_F(AuthoredRecord, MalformedRecordIsLoggedAndKeepsDefaults) {
    struct Case {
        const char* text;
        bool loads;
    };
    // One record type per run can load only once, so the cases share one type and go
    // from the ones that fail to load to the one that loads with defaults.
    for (const Case& c : {Case{"[1, 2]", false}, Case{"{not json", false},
                          Case{R"({"poolAmount": "many"})", true}}) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before instance() reads it. Opening it also discards the text of the previous case.
        std::ofstream(root_ / "resources" / "Broken.json") << c.text;
        LogCapture log;
        // "[1, 2]" is valid JSON but not an object, and "{not json" does not parse, so both give
        // null. The third is an object whose poolAmount is text: FromRecord throws, the error is
        // logged, and the object is still returned with amount 10.
        Broken* b = Broken::instance();
        EXPECT_EQ(b != nullptr, c.loads);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        if (b) {
            EXPECT_EQ(b->amount, 10);
        }
    }
}

} // namespace
