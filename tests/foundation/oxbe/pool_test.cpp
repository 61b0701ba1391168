/*
 * Tests an object pool that prepares rows of inactive copies from templates, as listed in a JSON
 * record, and hands them out on request. Start writes the record and adds the manager, whose
 * start-up fills the rows; GetPool then returns the first inactive copy of a row, or appends a new
 * one when all are in use. The active state is what marks a copy as taken, so a test frees a copy
 * by switching it off. The pool is one shared instance, which is why the fixture resets it around
 * each test.
 */
#include "foundation/oxbe/save_fixture.h"

#include "foundation/oxbe/pool.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using engine::Object;
using engine::World;
using Oxbe::Pool;
using Oxbe::PoolList;

namespace {

// The id gives a CollectPool filter something to tell copies apart by, as it receives the
// component and not the row index.
struct Bullet : engine::Component {
    int id = 0;
};

class OxbePool : public oxbe_test::SaveTest {
protected:
    // The base set-up comes first because it chooses the asset root that the record folder is
    // created in. Reset then clears any pool left over from a test with another World.
    void SetUp() override {
        SaveTest::SetUp();
        Pool::Reset();
        std::filesystem::create_directories(assets_ / "resources");
        world.AddScene("next", nullptr);
        // Both templates carry a Bullet, so GetPool<Bullet> can be used on either row.
        world.RegisterTemplate("Bullet", [](World&, Object& root) { root.AddComponent<Bullet>(); });
        world.RegisterTemplate("Egg", [](World&, Object& root) { root.AddComponent<Bullet>(); });
    }
    // Undo the set-up in reverse. The World is a member and outlives this call, so the pool is
    // reset while its copies still exist.
    void TearDown() override {
        Pool::Reset();
        SaveTest::TearDown();
    }
    // The record must be on disk before the manager is added, because the pool reads it while the
    // manager starts.
    Oxbe::PoolManager* Start(const std::string& record) {
        oxbe_test::WriteAll(assets_ / "resources" / "Pool.json", record);
        auto* m = world.CreateObject("PoolManager")->AddComponent<Oxbe::PoolManager>();
        world.Frame(1.0f / 60); // the copies come back under the manager a frame later
        return m;
    }
    Oxbe::PoolManager* StartTwoRows() {
        return Start(R"({"initData": [{"key": "DragonBullet", "poolAmount": 3, "source": "Bullet"},
                                      {"key": "FloatingEgg", "poolAmount": 2, "source": "Egg"}]})");
    }
    // Goes from key to name, from name to row number through poolHolder, and then resolves each
    // handle in that row. A name without a row makes at() throw, so use it only for keys the
    // record lists.
    static std::vector<Object*> Row(PoolList key) {
        Pool* p = Pool::instance();
        std::vector<Object*> out;
        for (auto& h : p->poolList[static_cast<size_t>(
                 p->poolHolder.at(std::string(Oxbe::PoolListName(key))))])
            out.push_back(h.get());
        return out;
    }

    World world;
};

TEST_F(OxbePool, RowsArePreparedInOrderSwitchedOffUnderTheManager) {
    Oxbe::PoolManager* manager = StartTwoRows();
    Pool* p = Pool::instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->poolHolder.at("DragonBullet"), 0);
    EXPECT_EQ(p->poolHolder.at("FloatingEgg"), 1);
    ASSERT_EQ(Row(PoolList::DragonBullet).size(), 3u);
    ASSERT_EQ(Row(PoolList::FloatingEgg).size(), 2u);
    for (Object* o : Row(PoolList::DragonBullet)) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), &manager->object());
        EXPECT_NE(o->GetComponent<PoolEvent>(), nullptr);
    }
    EXPECT_TRUE(manager->runningPools.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "----------Pool---------- Initialized"));

    // Hand-outs come in row order; each running copy is listed by the manager.
    std::vector<Object*> row = Row(PoolList::DragonBullet);
    // Each hand-out is in use afterwards, so the next call passes over it and call i returns
    // row[i].
    for (size_t i = 0; i < row.size(); ++i) {
        Bullet* b = Pool::GetPool<Bullet>(PoolList::DragonBullet, {1, 2, 0}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(&b->object(), row[i]);
        EXPECT_EQ(b->object().transform().position(), glm::vec3(1, 2, 0));
    }
    EXPECT_EQ(manager->runningPools.size(), 3u);

    // The scene changes: copies and manager stay.
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    // The same pointers in the same order show that the copies survived the load and were not
    // rebuilt.
    EXPECT_EQ(Row(PoolList::DragonBullet), row);
    for (Object* o : row)
        EXPECT_NE(o, nullptr);
}

TEST_F(OxbePool, EveryCopyInUseGrowsTheRowForGood) {
    StartTwoRows();
    std::vector<Object*> row = Row(PoolList::DragonBullet);
    // Three hand-outs use up the row of three, so the next request finds no inactive copy and has
    // to append a fourth.
    for (size_t i = 0; i < row.size(); ++i)
        Pool::GetPool<Bullet>(PoolList::DragonBullet, true);
    Bullet* extra = Pool::GetPool<Bullet>(PoolList::DragonBullet, true);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->object().activeSelf()) << "the template's own active state";
    // Prepared copies carry a PoolEvent, but one added by growth does not, so code that handles
    // copies cannot count on finding it.
    EXPECT_EQ(extra->GetComponent<PoolEvent>(), nullptr);
    ASSERT_EQ(Row(PoolList::DragonBullet).size(), 4u);
    EXPECT_EQ(Row(PoolList::DragonBullet).back(), &extra->object());
    EXPECT_EQ(Pool::instance()->inst.get(), &extra->object());
    // Once free again, the grown copy is handed out in its turn.
    for (Object* o : Row(PoolList::DragonBullet))
        o->SetActive(false);
    // With copy 1 in use, the free ones are 0, 2 and the grown one at 3, and they are handed out
    // in that order.
    row[1]->SetActive(true);
    EXPECT_EQ(&Pool::GetPool<Bullet>(PoolList::DragonBullet, true)->object(), row[0]);
    EXPECT_EQ(&Pool::GetPool<Bullet>(PoolList::DragonBullet, true)->object(), row[2]);
    EXPECT_EQ(Pool::GetPool<Bullet>(PoolList::DragonBullet, true), extra);
}

// Asking with `false` leaves the copy inactive, so nothing marks it as taken and the next call
// returns it again. A caller that needs two different copies must switch the first one on before
// asking for the second.
TEST_F(OxbePool, AnInactiveHandOutIsFoundFreeAgain) {
    StartTwoRows();
    Bullet* first = Pool::GetPool<Bullet>(PoolList::FloatingEgg, false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(Pool::GetPool<Bullet>(PoolList::FloatingEgg, false), first);
}

TEST_F(OxbePool, CollectSkipsKeptCopiesAndCountsInactiveOnes) {
    struct Case {
        const char* what;
        int amount;
        std::vector<bool> activeBefore;
        std::vector<int> keep; // indices `exclude` keeps
        std::vector<bool> activeAfter;
    };
    // In the second case copy 0 is kept and not counted, so the amount of 2 is spent on copies 1
    // and 2. In the third, the inactive copy 0 uses up one, copy 1 goes off as the second, and
    // copy 2 stays active.
    const Case cases[] = {
        {"more than the pool: every active copy not kept goes off", 9, {1, 1, 1}, {1}, {0, 1, 0}},
        {"a kept copy does not count toward the amount", 2, {1, 1, 1}, {0}, {1, 0, 0}},
        {"an inactive copy counts without being touched", 2, {0, 1, 1}, {}, {0, 0, 1}},
        {"nothing asked, nothing changes", 0, {1, 1, 1}, {}, {1, 1, 1}},
    };
    StartTwoRows();
    std::vector<Object*> row = Row(PoolList::DragonBullet);
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->GetComponent<Bullet>()->id = static_cast<int>(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case changed the active states, so each case sets all of them again.
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->SetActive(c.activeBefore[i]);
        std::vector<int> keep = c.keep;
        Pool::CollectPool<Bullet>(PoolList::DragonBullet, c.amount, [&keep](Bullet* b) {
            return std::find(keep.begin(), keep.end(), b->id) != keep.end();
        });
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->activeSelf(), c.activeAfter[i]) << i;
    }
}

TEST_F(OxbePool, StopAllAndDisableAllSwitchCopiesOff) {
    Oxbe::PoolManager* manager = StartTwoRows();
    Object* parent = world.CreateObject("Gun");
    // Moving the copies under another object first gives the parent check below its meaning:
    // StopAll must bring them back under the manager as well as switch them off.
    for (int i = 0; i < 2; ++i)
        Pool::GetPool<Bullet>(PoolList::DragonBullet, true)->object().SetParent(parent);
    Pool::GetPool<Bullet>(PoolList::FloatingEgg, true);
    manager->StopAll();
    for (Object* o : Row(PoolList::DragonBullet)) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), &manager->object());
    }
    EXPECT_TRUE(manager->runningPools.empty());

    // StopAll has already switched everything off, so DisableAll needs a newly activated copy to
    // act on.
    Pool::GetPool<Bullet>(PoolList::FloatingEgg, true);
    Pool::DisableAll();
    for (Object* o : Row(PoolList::FloatingEgg))
        EXPECT_FALSE(o->activeSelf());
}

TEST_F(OxbePool, ASecondManagerRemovesItselfAndTheFirstKeepsThePools) {
    Oxbe::PoolManager* first = StartTwoRows();
    world.LoadScene(0);
    world.Frame(1.0f / 60);
    // Keep a handle and not the pointer, since the object is gone after the next frame.
    auto second = world.CreateObject("PoolManager")->AddComponent<Oxbe::PoolManager>()->handle();
    world.Frame(1.0f / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(Oxbe::PoolManager::instance.get(), first);
    // Three copies and not six: the second manager did not fill the rows again.
    EXPECT_EQ(Row(PoolList::DragonBullet).size(), 3u) << "prepared once";
    EXPECT_NE(Pool::GetPool<Bullet>(PoolList::DragonBullet, true), nullptr);
}

TEST_F(OxbePool, UnknownKeysAndBadRowsAreLoggedAndHandOutNothing) {
    // The first row has text as its amount, the second a key that is not text, and the third a
    // template that is not registered. One bad row does not stop the rows after it from being
    // read.
    Start(R"({"initData": [{"key": "DragonBullet", "poolAmount": "x", "source": "Bullet"},
                           {"key": 5}, {"key": "FloatingEgg", "source": "NoSuchTemplate"}]})");
    EXPECT_EQ(Row(PoolList::DragonBullet).size(), 10u) << "a bad amount falls back to 10";
    EXPECT_TRUE(Row(PoolList::FloatingEgg).empty());
    EXPECT_EQ(Pool::GetPool<Bullet>(PoolList::DameNumber, true), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no pool row \"DameNumber\""));
    // FloatingEgg has a row, but it is empty and its template cannot be made, so growing it yields
    // null too. DameNumber above fails earlier, for lack of a row.
    EXPECT_EQ(Pool::GetPool<Bullet>(PoolList::FloatingEgg, true), nullptr);
    EXPECT_GE(log().Count(engine::LogLevel::Error), 4);
}

} // namespace
