/*
 * Runs one set of lifecycle tests over seven singleton types and then tests rules that belong to
 * derived classes or single bases. Each type carries a constexpr Rules row on which the typed
 * tests branch, so the differences between the bases stand in one place. A copy claims its role
 * while AddComponent runs, but destruction waits for the end of the frame. Tests therefore read
 * Instance at once and check who survived after a Frame, through handles.
 */
#include "foundation/quov/quov_singleton.h"
#include "foundation/utils/humble_singleton.h"
#include "foundation/utils/irresolute_mono_singleton.h"
#include "foundation/utils/mono_singleton.h"
#include "foundation/utils/persistent_humble_singleton.h"
#include "foundation/utils/persistent_singleton.h"
#include "foundation/utils/singleton.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

using engine::Handle;
using engine::LogCapture;
using engine::LogLevel;
using engine::World;

namespace {

// What each base promises, one row per base.
struct Rules {
    bool lastWins;           // of two copies waking in one frame, the later holds Instance
    bool duplicateDestroyed; // the other copy's object is gone at the end of the frame
    bool survivesLoad;       // a root winner lives through a scene load
    bool createsWhenMissing; // the accessor makes a new object when none is found
    bool looksUp;            // the accessor searches the scene when the reference is unset
    bool newestWins = false; // a copy that wakes later in time removes the older ones
};

// Waking overwrites the reference but removes nobody: with two copies the later holds Instance and
// both objects stay.
struct PlainSingleton : Tools::Singleton<PlainSingleton> {
    static constexpr Rules rules{true, false, false, true, true};
};
// The first copy keeps the reference and crosses scene loads, and later ones are destroyed. If
// none exists, the accessor makes one.
struct KeptSingleton : Tools::PersistentSingleton<KeptSingleton> {
    static constexpr Rules rules{false, true, true, true, true};
};
// Differs from PlainSingleton in one value: an access that finds nothing returns null and logs an
// error instead of creating an object.
struct LookedUpSingleton : Tools::HumbleSingleton<LookedUpSingleton> {
    static constexpr Rules rules{true, false, false, false, true};
};
// Two copies of one frame share a wake-up time, so neither is removed.
struct NewestSingleton : Tools::PersistentHumbleSingleton<NewestSingleton> {
    // The sixth value turns on newestWins, which the other rows leave at false.
    static constexpr Rules rules{false, false, true, true, true, true};
};
// The accessor neither searches nor creates, so Instance stays null until a copy wakes.
struct FirstMono : MonoSingleton<FirstMono> {
    static constexpr Rules rules{false, true, true, false, false};
};
// Same as FirstMono except that a scene load removes the winner too.
struct FirstIrresolute : IrresoluteMonoSingleton<FirstIrresolute> {
    static constexpr Rules rules{false, true, false, false, false};
};
struct QuovOne : QuovSingletonMB<QuovOne> {
    static constexpr Rules rules{true, false, false, true, true};
};

template <class T> class SingleInstance : public ::testing::Test {
protected:
    static constexpr Rules rules = T::rules;
    T* AddCopy(const char* name, engine::Object* parent = nullptr) {
        return world.CreateObject(name, parent)->template AddComponent<T>();
    }
    // A handle reads false once its object is gone, so a test can ask about a copy after the frame
    // that may have removed it, when the raw pointer must not be used. The template keyword is
    // required because the type of t depends on T.
    static Handle<T> H(T* t) { return t->template handleAs<T>(); }
    // New for each test. Instance is kept per type and not per World, so a reference left from an
    // earlier test's World has to read as empty here.
    World world;
};

using Bases = ::testing::Types<PlainSingleton, KeptSingleton, LookedUpSingleton, NewestSingleton,
                               FirstMono, FirstIrresolute, QuovOne>;
// Every typed test below is instantiated once for each type in Bases. A further base needs only a
// struct with its rules and an entry in that list.
TYPED_TEST_SUITE(SingleInstance, Bases);

TYPED_TEST(SingleInstance, TwoCopiesInOneScene) {
    // Fixture members are reached through this-> because the base class depends on TypeParam.
    const Rules& r = this->rules;
    TypeParam* a = this->AddCopy("a");
    TypeParam* b = this->AddCopy("b");
    // Read before any frame: the reference is already settled when AddComponent returns.
    EXPECT_EQ(TypeParam::Instance(), r.lastWins ? b : a);
    // Handles must be taken before the frame, since the second copy may be destroyed in it.
    auto ha = this->H(a), hb = this->H(b);
    this->world.Frame(1.0f / 60);
    EXPECT_TRUE(ha) << "the first copy always stays";
    EXPECT_EQ(static_cast<bool>(hb), !r.duplicateDestroyed);
}

TYPED_TEST(SingleInstance, SceneLoadKeepsOnlyPersistentWinners) {
    const Rules& r = this->rules;
    // Loading this empty scene clears the old one, and index 0 refers to it as the first scene
    // added.
    this->world.AddScene("next", nullptr);
    auto winner = this->H(this->AddCopy("winner"));
    this->world.LoadScene(0);
    // The effect of the load is checked after this frame, when objects of the old scene are gone
    // unless their base kept them.
    this->world.Frame(1.0f / 60);
    EXPECT_EQ(static_cast<bool>(winner), r.survivesLoad);
    if (r.survivesLoad) {
        EXPECT_EQ(TypeParam::Instance(), winner.get());
        // The next scene's own copy wakes a frame later.
        TypeParam* late = this->AddCopy("late");
        // Holds even for the base where the newest wins: there the late copy takes over during the
        // following frame, not on waking.
        EXPECT_EQ(TypeParam::Instance(), winner.get());
        auto hl = this->H(late);
        this->world.Frame(1.0f / 60);
        if (r.newestWins) {
            EXPECT_FALSE(winner);
            EXPECT_EQ(TypeParam::Instance(), late);
        } else {
            EXPECT_TRUE(winner);
            EXPECT_EQ(static_cast<bool>(hl), !r.duplicateDestroyed);
        }
    }
}

TYPED_TEST(SingleInstance, AccessWithNoCopyInTheScene) {
    const Rules& r = this->rules;
    LogCapture log;
    // No copy was added, so this first access shows whether the base searches, creates or gives
    // up.
    TypeParam* got = TypeParam::Instance();
    if (r.createsWhenMissing) {
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->name(), "New Game Object");
        EXPECT_EQ(TypeParam::Instance(), got) << "made once, then remembered";
        EXPECT_EQ(this->world.objectCount(), 1);
        // A copy waking later: same rule as between two copies of the scene.
        TypeParam* later = this->AddCopy("later");
        EXPECT_EQ(TypeParam::Instance(), r.lastWins ? later : got);
        auto hl = this->H(later);
        // No time passes between making the first object and adding the later one, so
        // NewestSingleton sees equal wake-up times and keeps both.
        this->world.Frame(1.0f / 60);
        EXPECT_EQ(static_cast<bool>(hl), !r.duplicateDestroyed);
    } else {
        EXPECT_EQ(got, nullptr);
        EXPECT_EQ(TypeParam::Instance(), nullptr);
        EXPECT_EQ(this->world.objectCount(), 0) << "never creates";
    }
    const bool humble = std::is_base_of_v<Tools::HumbleSingleton<TypeParam>, TypeParam>;
    // The two accesses of the empty branch log one error each for the type built on
    // HumbleSingleton. The other types log none, even when they have to create an object.
    EXPECT_EQ(log.Count(LogLevel::Error), humble ? 2 : 0) << "one error per empty access";
    if (humble) {
        EXPECT_TRUE(log.Contains("The HumbleSingleton is not found (NULL) on scene"));
    }
}

TYPED_TEST(SingleInstance, DestroyedInstanceReadsEmptyUntilReplaced) {
    const Rules& r = this->rules;
    TypeParam* a = this->AddCopy("a");
    TypeParam* b = this->AddCopy("b");
    // Which copy this is depends on the base, so the other one is worked out from it instead of
    // being assumed.
    TypeParam* holder = TypeParam::Instance();
    ASSERT_NE(holder, nullptr);
    // Reads empty after the frame if the base removed that copy as a duplicate. For KeptSingleton
    // it does, and the accessor then creates a new object; for PlainSingleton the copy lives on
    // and the accessor finds it.
    auto other = this->H(holder == a ? b : a);
    this->world.Destroy(&holder->object());
    EXPECT_EQ(TypeParam::Instance(), holder) << "destruction waits for the end of the frame";
    this->world.Frame(1.0f / 60);

    LogCapture quiet;
    TypeParam* after = TypeParam::Instance();
    if (other) {
        // The surviving copy is found by a lookup, never by the other bases.
        EXPECT_EQ(after, r.looksUp ? other.get() : nullptr);
    } else if (r.createsWhenMissing) {
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->name(), "New Game Object");
    } else {
        EXPECT_EQ(after, nullptr);
    }
    // Applies to the two bases without a lookup, FirstMono and FirstIrresolute. The destroyed
    // holder must not count as present, or the new copy would be removed as a duplicate.
    if (!r.looksUp) {
        // Only a waking copy sets it again, and it is no duplicate.
        TypeParam* next = this->AddCopy("next");
        EXPECT_EQ(TypeParam::Instance(), next);
        auto hn = this->H(next);
        this->world.Frame(1.0f / 60);
        EXPECT_TRUE(hn);
    }
}

// ---- base-type lookups answer for derived games --------------------------------

struct GameController : Tools::Singleton<GameController> {
    virtual int Kind() const = 0;
};
struct TablePush : GameController {
    int Kind() const override { return 1; }
};
struct Snakes : GameController {
    int Kind() const override { return 2; }
};

TEST(SingleInstanceDerived, BaseAccessorFindsTheDerivedGame) {
    World world;
    {
        LogCapture log;
        // Although Singleton normally creates a missing object, here the access logs an error,
        // returns null and leaves the world empty.
        EXPECT_EQ(Tools::Singleton<GameController>::Instance(), nullptr)
            << "an abstract base cannot be created";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(world.objectCount(), 0);
    }
    auto* push = world.CreateObject("push")->AddComponent<TablePush>();
    auto* snakes = world.CreateObject("snakes")->AddComponent<Snakes>();
    EXPECT_EQ(GameController::Instance(), snakes) << "the last to wake";
    world.Destroy(&snakes->object());
    // Destruction is completed at the end of this frame; before that the reference would still
    // give snakes.
    world.Frame(1.0f / 60);
    // The reference reads empty; the lookup finds the remaining derived game.
    GameController* found = Tools::Singleton<GameController>::Instance();
    ASSERT_EQ(found, push);
    EXPECT_EQ(found->Kind(), 1);
}

// Shows the order a derived Awake must keep: the base call first decides who holds Instance, and
// only the holder goes on with its own work. Without the check a duplicate would run its set-up
// before being destroyed.
struct SharedManager : Tools::PersistentSingleton<SharedManager> {
    int awakeWork = 0;
    void Awake() override {
        PersistentSingleton::Awake();
        if (Instance() == this)
            ++awakeWork;
    }
};
// Inherits the slot of SharedManager, so a HomeManager and a SharedManager compete for the same
// Instance.
struct HomeManager : SharedManager {};

TEST(SingleInstanceDerived, PersistentBaseKeepsTheFirstDerivedCopy) {
    World world;
    world.AddScene("game", nullptr);
    auto* home = world.CreateObject("home")->AddComponent<HomeManager>();
    auto* dup = world.CreateObject("dup")->AddComponent<SharedManager>();
    EXPECT_TRUE(home->_enabled);
    // The duplicate is disabled as soon as it wakes, while its object remains until the end of the
    // frame. That is why its fields can still be read here.
    EXPECT_FALSE(dup->_enabled);
    EXPECT_EQ(home->awakeWork, 1);
    EXPECT_EQ(dup->awakeWork, 0) << "the duplicate's own work is skipped";
    auto hd = dup->handleAs<SharedManager>();
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    EXPECT_FALSE(hd);
    // The winner crossed the load even though its class is further derived than the type argument.
    EXPECT_EQ(SharedManager::Instance(), home);
}

// ---- rules of single bases -----------------------------------------------------

TEST(PersistentHumbleSingleton, NewestCopyReplacesOlderOnes) {
    World world;
    auto* old = world.CreateObject("old")->AddComponent<NewestSingleton>();
    // Half a second passes, so the two copies get different wake-up times. Copies of equal age
    // would both stay.
    world.Frame(0.5f);
    auto* fresh = world.CreateObject("fresh")->AddComponent<NewestSingleton>();
    EXPECT_GT(fresh->InitializationTime, old->InitializationTime);
    EXPECT_EQ(NewestSingleton::Instance(), old) << "the reference is only taken when unset";
    auto ho = old->handleAs<NewestSingleton>();
    // During this frame the newer copy removes the older one, after which the accessor gives the
    // newer.
    world.Frame(0.5f);
    EXPECT_FALSE(ho);
    EXPECT_EQ(NewestSingleton::Instance(), fresh);
}

// Waking under a parent is enough to hold Instance, but only a root object is carried over a scene
// load. The child goes with its scene, and because this base does not search or create, Instance
// is null afterwards.
TEST(MonoSingleton, CopyUnderAParentWinsButDiesWithItsScene) {
    World world;
    world.AddScene("next", nullptr);
    engine::Object* parent = world.CreateObject("game");
    auto* child = world.CreateObject("manager", parent)->AddComponent<FirstMono>();
    EXPECT_EQ(FirstMono::Instance(), child);
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    EXPECT_EQ(FirstMono::Instance(), nullptr);
}

struct RacingCarPlayer : engine::Component {};
// Typed on another class: its slot stays empty, so no copy ever removes another.
struct RacingCarManager : MonoSingleton<RacingCarPlayer> {};

TEST(MonoSingleton, TypeArgumentOtherThanTheClassStoresNothing) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<RacingCarManager>();
    auto* b = world.CreateObject("b")->AddComponent<RacingCarManager>();
    EXPECT_EQ(RacingCarManager::Instance(), nullptr);
    // Neither copy found a holder when it woke, so both handles must still be valid after the
    // frame.
    auto ha = a->handleAs<RacingCarManager>(), hb = b->handleAs<RacingCarManager>();
    world.Frame(1.0f / 60);
    EXPECT_TRUE(ha);
    EXPECT_TRUE(hb);
}

// The base Awake cannot stop the override that called it, so it reports a duplicate through
// isDestroyedBySingleton. The override has to test that flag and return before its own work.
struct ScoreKeeper : IrresoluteMonoSingleton<ScoreKeeper> {
    int setUps = 0;
    void Awake() override {
        IrresoluteMonoSingleton::Awake();
        if (isDestroyedBySingleton)
            return;
        ++setUps;
    }
};

TEST(IrresoluteMonoSingleton, DuplicateMarksItselfAndSkipsItsWork) {
    World world;
    auto* first = world.CreateObject("first")->AddComponent<ScoreKeeper>();
    auto* second = world.CreateObject("second")->AddComponent<ScoreKeeper>();
    EXPECT_FALSE(first->isDestroyedBySingleton);
    // No frame runs in this test, so the duplicate is marked but its object can still be read.
    EXPECT_TRUE(second->isDestroyedBySingleton);
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(second->setUps, 0);
    EXPECT_EQ(ScoreKeeper::Instance(), first);
    // The setter accepts anything, also nothing; then the next copy wins.
    ScoreKeeper::SetInstance(nullptr);
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
    // The first copy is still in the world, but what counts is the empty reference, so the third
    // is not treated as a duplicate.
    auto* third = world.CreateObject("third")->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::Instance(), third);
    EXPECT_FALSE(third->isDestroyedBySingleton);
}

} // namespace
