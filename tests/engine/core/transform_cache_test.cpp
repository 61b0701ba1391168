// World values are kept between reads; any change up the chain must show in the
// next read. Each case changes a chain whose world values were read already and
// an identical chain never read before, and both must read the same.
#include "engine/core/object.h"
#include "engine/core/world.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace engine;

namespace {

// The parent chain is top, mid, leaf; other is a separate root that some cases use as a new
// parent. The World creates the objects, so these pointers are good only as long as it lives.
struct Chain {
    Object* top;
    Object* mid;
    Object* leaf;
    Object* other;
};

// Makes the same calls with the same numbers each time, so two chains in one world start with
// equal values and differ only in what is done to them later.
Chain Make(World& w) {
    Chain c{w.CreateObject("top"), w.CreateObject("mid"), w.CreateObject("leaf"),
            w.CreateObject("other")};
    c.mid->SetParent(c.top, false);
    c.leaf->SetParent(c.mid, false);
    c.top->transform().setLocalPosition({1, 2, 0});
    // The middle is turned about z and the leaf sits 2 along x from it, so a new rotation here has
    // to move the leaf as well as turn it.
    c.mid->transform().setLocalEulerAngles({0, 0, 30});
    c.mid->transform().setLocalPosition({0, 3, 0});
    c.leaf->transform().setLocalPosition({2, 0, 1});
    // Position and scale differ from the main chain, so a leaf moved here with its local values
    // kept gets other world values; stale ones cannot match by chance.
    c.other->transform().setLocalPosition({-4, 5, 0});
    c.other->transform().setLocalScale({2, 2, 2});
    return c;
}

// Compares floats exactly, without a tolerance: both chains went through the same changes with the
// same numbers, so any difference means an old value was returned. Matrix, rotation and position
// are read through separate getters, and each must be up to date.
void ExpectSame(const Transform& a, const Transform& b) {
    const glm::mat4 ma = a.localToWorld(), mb = b.localToWorld();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(ma[i][j], mb[i][j]) << "matrix " << i << "," << j;
    const glm::quat ra = a.rotation(), rb = b.rotation();
    // Only w and z are compared because all rotations in these cases are about z.
    EXPECT_EQ(ra.w, rb.w);
    EXPECT_EQ(ra.z, rb.z);
    const glm::vec3 pa = a.position(), pb = b.position();
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
    EXPECT_EQ(pa.z, pb.z);
}

} // namespace

TEST(TransformCache, AChangeUpTheChainShowsInTheNextRead) {
    const struct {
        const char* name;
        // Takes the chain as an argument so that the very same change can run on the warm chain
        // and on the cold one.
        std::function<void(Chain&)> change;
    } cases[] = {
        {"local position of the top",
         [](Chain& c) {
             c.top->transform().setLocalPosition({5, 1, 0});
         }},
        {"world position of the top",
         [](Chain& c) {
             c.top->transform().setPosition({-2, 7, 0});
         }},
        {"local rotation of the middle",
         [](Chain& c) {
             c.mid->transform().setLocalRotation(Transform::FromEuler({0, 0, 75}));
         }},
        {"euler angles of the middle",
         [](Chain& c) {
             c.mid->transform().setLocalEulerAngles({0, 0, -40});
         }},
        {"rotate the middle",
         [](Chain& c) {
             c.mid->transform().Rotate({0, 0, 15});
         }},
        {"world rotation of the middle",
         [](Chain& c) {
             c.mid->transform().setRotation(Transform::FromEuler({0, 0, 10}));
         }},
        {"scale of the top",
         [](Chain& c) {
             c.top->transform().setLocalScale({3, 0.5f, 1});
         }},
        {"leaf moved under another parent, local kept",
         [](Chain& c) { c.leaf->SetParent(c.other, false); }},
        {"leaf moved under another parent, world kept",
         [](Chain& c) { c.leaf->SetParent(c.other, true); }},
        {"middle made a root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        {"leaf read under its new parent, then that parent moved",
         [](Chain& c) {
             // The reads bring the leaf's values up to date under its new parent before that
             // parent turns. Their results are dropped; without them the turn would reach a leaf
             // that was already due for a refresh.
             c.leaf->SetParent(c.other, false);
             c.leaf->transform().localToWorld();
             c.leaf->transform().rotation();
             c.other->transform().setLocalEulerAngles({0, 0, 50});
         }},
        {"middle read, then the top moved",
         [](Chain& c) {
             // Only the middle is read between the changes, so the leaf must notice the top's move
             // even when the object between them was read more recently.
             c.mid->transform().localToWorld();
             c.top->transform().setLocalPosition({-3, 0, 2});
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        World w;
        Chain warm = Make(w);
        // These reads must come before the change. Without them the warm chain would have no kept
        // values, and comparing it with the cold one would prove nothing.
        warm.leaf->transform().localToWorld();
        warm.leaf->transform().rotation();
        warm.mid->transform().position();
        k.change(warm);
        // Built after the warm chain was changed, in the same world; a change touches only the
        // chain it is given.
        Chain cold = Make(w);
        k.change(cold);
        ExpectSame(warm.leaf->transform(), cold.leaf->transform());
        ExpectSame(warm.mid->transform(), cold.mid->transform());
    }
}

// The stamp moves with every change up its own chain and with nothing else, so a
// reader that compares stamps never misses a change and skips the others' moves.
TEST(TransformCache, StampMovesOnlyWithItsOwnChain) {
    World w;
    Chain c = Make(w);
    // Stamps are compared only for equal or not equal; nothing here relies on their size or order.
    std::uint64_t seen = c.leaf->transform().stamp();
    c.other->transform().setLocalPosition({9, 9, 9});
    // A read between the two stamps, since reading alone must not move the stamp either.
    c.leaf->transform().position();
    EXPECT_EQ(c.leaf->transform().stamp(), seen) << "an unrelated move";
    // The order matters: the fourth step puts the middle under other, and only then does the fifth
    // step's move of other count for the leaf. The same kind of move left the stamp alone before
    // the loop.
    const std::function<void()> changes[] = {
        [&] {
            c.top->transform().setLocalScale({2, 2, 2});
        },
        [&] {
            c.mid->transform().Rotate({0, 0, 5});
        },
        [&] {
            c.leaf->transform().setPosition({1, 1, 1});
        },
        [&] { c.mid->SetParent(c.other, true); },
        [&] {
            c.other->transform().setLocalPosition({0, 1, 0});
        }, // the new top
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        EXPECT_NE(c.leaf->transform().stamp(), seen);
        // Each step is compared with the stamp left by the one before, so a step that changes
        // nothing cannot hide behind an earlier change.
        seen = c.leaf->transform().stamp();
    }
    c.top->transform().setLocalPosition({7, 0, 0}); // no longer above the leaf
    EXPECT_EQ(c.leaf->transform().stamp(), seen);
}
