/*
 * Covers a mixed set of small helper components: renaming objects by rules, removing a component
 * type from a tree, a fan of test rays, a demo of saved data, a loader with a policy popup, and an
 * image fade tied to the music switch. Most tests build a small world, add the component, fill in
 * its fields and run frames, since much of the work happens on the first frame. Those that touch
 * saved data use a fixture whose Restart() stands for a new run of the game.
 */
#include "foundation/oxbe/audio.h"
#include "foundation/utils/developer_tools.h"

#include "foundation/oxbe/save_fixture.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Object;
using engine::World;

namespace {

// The rule's key is found whatever its case, but the replacement is written exactly as given:
// "CloseBTN" becomes "CloseButton". A name without the key stays as it is.
TEST(RenameHelper, RulesMatchIgnoringCaseAtTheStartTheEndOrInside) {
    struct Case {
        const char* name;
        const char* renamed;
    };
    const RenameHelper::StringPair rule{"btn", "Button"};
    for (const Case& c :
         {Case{"btnPlay", "ButtonPlay"}, Case{"CloseBTN", "CloseButton"},
          Case{"myBtnX", "myButtonX"}, Case{"Label", "Label"}, Case{"BTN", "Button"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RenameHelper::Apply(c.name, rule), c.renamed);
    }
}

TEST(RenameHelper, RenamesEveryObjectBelowInactiveOnesIncludedRuleByRule) {
    World world;
    Object* root = world.CreateObject("btnRoot");
    Object* a = world.CreateObject("btnPlay", root);
    Object* b = world.CreateObject("CloseBTN", a);
    b->SetActive(false);
    auto* helper = root->AddComponent<RenameHelper>();
    helper->RenameRules = {{"  btn ", "Button\t"}, {"Play", "Start"}};
    // Has to run before Rename(), because "  btn " with its spaces would match none of the names.
    helper->TrimAllRules();
    EXPECT_EQ(helper->RenameRules[0].Key, "btn");
    EXPECT_EQ(helper->RenameRules[0].Value, "Button");
    helper->Rename();
    // btnPlay becomes ButtonPlay by the first rule and then ButtonStart by the second, so the
    // order of the rules matters.
    EXPECT_EQ(a->name(), "ButtonStart") << "the second rule sees the first one's result";
    EXPECT_EQ(b->name(), "CloseButton");
    EXPECT_EQ(root->name(), "btnRoot") << "only the objects below";

    RenameHelper::StringPair p{"--x--", "*y*"};
    // The argument is a set of characters, not a word: dashes and stars are both removed from
    // either end.
    p.Trim("-*");
    EXPECT_EQ(p.Key, "x");
    EXPECT_EQ(p.Value, "y");
}

// An empty component that serves as the type to remove.
struct Marker : engine::Component {};

TEST(RemoveComponentAll, RemovesTheNamedTypeFromTheWholeTree) {
    World world;
    Object* root = world.CreateObject("Root");
    root->AddComponent<Marker>();
    Object* child = world.CreateObject("Child", root);
    child->AddComponent<Marker>();
    child->SetActive(false);
    Object* other = world.CreateObject("Other");
    other->AddComponent<Marker>();
    auto* tool = root->AddComponent<RemoveComponentAll>();
    // The type is given by its readable name, which is taken from typeid so that it fits the
    // unnamed namespace.
    tool->typeString = engine::DemangledName(typeid(Marker));
    engine::LogCapture log;
    // The count covers the root itself and its inactive child, but not the object outside the
    // tree.
    EXPECT_EQ(tool->Run(), 2);
    world.Frame(1.0f / 60);
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);
    EXPECT_NE(other->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Removed (2) component(s) of type " + tool->typeString));
    tool->typeString = "No::Such";
    // An unknown type name removes nothing and gives a count of 0.
    EXPECT_EQ(tool->Run(), 0);
}

// Ray 0 points 45 degrees to the left of up, ray 2 straight up and ray 4 45 degrees to the right.
TEST(PlayerTest, FiveRaysFanAboutUp) {
    struct Case {
        int i;
        glm::vec2 dir;
    };
    // About 0.707, the length of each part of a unit vector at 45 degrees.
    const float s = 1.0f / std::sqrt(2.0f);
    for (const Case& c : {Case{0, {-s, s}}, Case{2, {0, 1}}, Case{4, {s, s}}}) {
        SCOPED_TRACE(c.i);
        const glm::vec2 d = PlayerTest::RayDirection({0, 1, 0}, c.i);
        EXPECT_NEAR(d.x, c.dir.x, 1e-5f);
        EXPECT_NEAR(d.y, c.dir.y, 1e-5f);
    }
    World world;
    Object* wall = world.CreateObject("Wall");
    wall->transform().setPosition({0, 5, 0});
    // The wall is 1 high around y = 5, so its lower edge is at 4.5. It reaches 10 to each side,
    // and the outer rays meet it at x = -4.5 and 4.5, so all five hit.
    wall->AddComponent<engine::BoxCollider2D>()->setSize({20, 1});
    auto* probe = world.CreateObject("Probe")->AddComponent<PlayerTest>();
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NE(probe->hits[i].collider, nullptr) << i;
    // The middle ray runs from the origin straight to the lower edge.
    EXPECT_NEAR(probe->hits[2].distance, 4.5f, 1e-3f);
}

class DeveloperSaves : public oxbe_test::SaveTest {};

// The demo adds one gold to the data in memory on its first frame and does not write it to disk.
TEST_F(DeveloperSaves, FileDemoLogsTheSavedGoldAndAddsOneInMemory) {
    {
        World world;
        auto* demo = world.CreateObject("FileDemo")->AddComponent<FileDemo::FileDemo>();
        world.Frame(1.0f / 60);
        const auto& lines = log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& l) {
            return l.text == "0";
        })) << "the first run logs 0";
        EXPECT_EQ(demo->data->gold, 1);
    }
    // Drops the data in memory, and the gold added above goes with it because Save() was not
    // called.
    Restart();
    EXPECT_EQ(FileDemo::FileDemo::DataDemo::instance().gold, 0) << "not saved, not kept";
    FileDemo::FileDemo::DataDemo::instance().gold = 4;
    ASSERT_TRUE(FileDemo::FileDemo::DataDemo::Save());
    Restart();
    World world;
    auto* demo = world.CreateObject("FileDemo")->AddComponent<FileDemo::FileDemo>();
    world.Frame(1.0f / 60);
    // The saved 4 was read back and the demo added one.
    EXPECT_EQ(demo->data->gold, 5);
}

// The loader hides the popup on the first frame even though the policy is not accepted yet; the
// flag changes with the accept button alone.
TEST_F(DeveloperSaves, LoaderHidesThePolicyAndRecordsTheAcceptance) {
    World world;
    Object* popup = world.CreateObject("Policy");
    Object* o = world.CreateObject("Loader");
    auto* policy = world.CreateObject("PolicyBtn")->AddComponent<engine::ui::Button>();
    auto* accept = world.CreateObject("AcceptBtn")->AddComponent<engine::ui::Button>();
    auto* loader = o->AddComponent<Loader>();
    loader->policyPopup = popup;
    loader->policyBtn = policy;
    loader->acceptPolicyBtn = accept;
    loader->policyUrl = "https://example.org/policy";
    // Set as soon as the component is added, before any frame has run.
    EXPECT_EQ(Loader::instance.get(), loader);
    world.Frame(1.0f / 60);
    EXPECT_FALSE(popup->activeSelf()) << "it goes on at once";
    EXPECT_FALSE(Loader::Data::instance().isPolicyAccepted);
    policy->onClick.Invoke();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "https://example.org/policy"));
    accept->onClick.Invoke();
    EXPECT_TRUE(Loader::Data::instance().isPolicyAccepted);
    // The static instance is given up here, so later code does not find a loader that has gone.
    loader->Destruct();
    EXPECT_FALSE(Loader::instance);
}

// Follows two separate images: one shows the state of the music switch, the other fades out over
// about a second.
TEST_F(DeveloperSaves, ExtTestFollowsTheMusicSwitchAndFadesItsImage) {
    Oxbe::Audio::Reset();
    std::filesystem::create_directories(assets_ / "resources");
    // An empty object is enough for the audio set-up, as the test plays no clip from it.
    oxbe_test::WriteAll(assets_ / "resources" / "Audio.json", "{}");
    {
        World world;
        world.AddSystem<engine::AudioSystem>();
        world.CreateObject("===Audio===")->AddComponent<Oxbe::AudioInitiator>();
        Object* o = world.CreateObject("ExtTest");
        auto* test = o->AddComponent<engine::ui::Image>();
        auto* music = world.CreateObject("Music")->AddComponent<engine::ui::Image>();
        auto* ext = o->AddComponent<ExtTest>();
        ext->testImg = test;
        ext->musicImg = music;
        // Two different shapes, so the kind of the sprite tells which state is shown.
        ext->enable = engine::ui::Sprite::Circle();
        ext->disable = engine::ui::Sprite::RegularPolygon(5);
        world.Frame(1.0f / 60);
        ASSERT_TRUE(music->sprite.shape.has_value());
        EXPECT_EQ(music->sprite.shape->kind, engine::gfx::ShapeKind::Circle) << "music on";
        Oxbe::Audio::ToggleMusic();
        // The picture changes within the toggle call itself, with no frame in between.
        EXPECT_EQ(music->sprite.shape->kind, engine::gfx::ShapeKind::RegularPolygon);
        // Thirty frames are half a second, so the value has dropped from 1 to about 0.5.
        for (int i = 0; i < 30; ++i)
            world.Frame(1.0f / 60);
        EXPECT_NEAR(test->color.r, 0.5f, 0.05f) << "half way through the fade";
        // Exact equality holds because the colour and the alpha carry the same faded value.
        EXPECT_EQ(test->color.r, test->color.a);
        // Together with the frames before, this is more than a second, so the fade has run its
        // course.
        for (int i = 0; i < 40; ++i)
            world.Frame(1.0f / 60);
        EXPECT_LT(test->color.a, 0.05f);
        EXPECT_GT(test->color.a, 0.0f) << "the last progress seen is below 1";
    }
    // These lists are static and outlive the world that closed above, so the listeners added
    // during the test are removed before the next one.
    Oxbe::Audio::onSoundStateChanged.Clear();
    Oxbe::Audio::onMusicStateChanged.Clear();
    Oxbe::Audio::Reset();
}

} // namespace
