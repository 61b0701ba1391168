// The bottom bar's selection rules and the rig binder's bone matching.
#include "template/bottom_bar.h"
#include "template/rig_helper.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

namespace {

class BottomBar : public ::testing::Test {
protected:
    // The bar is inactive while it is put together, so it is first enabled by the test, with its
    // button list complete. The images rest at height 5 and not 0, so a return to the rest place
    // can be told from a reset to zero.
    void SetUp() override {
        w.MakeCurrent();
        barObj = w.CreateObject("Bar");
        barObj->SetActive(false);
        bar = barObj->AddComponent<BasicMenuBottomBar>();
        for (int i = 0; i < 3; ++i) {
            engine::Object* o = w.CreateObject("Button" + std::to_string(i), barObj);
            auto* b = o->AddComponent<BasicBottomBarButton>();
            engine::Object* img = w.CreateObject("Image", o);
            img->transform().setLocalPosition({0.0f, 5.0f, 0.0f});
            b->imageTrans = img->handle();
            bar->bottomBarButtons.push_back(b->handleAs<BasicBottomBarButton>());
            buttons.push_back(b);
        }
    }
    // Selected buttons move over several frames, so heights are compared only after this half
    // second.
    void Settle() {
        for (int i = 0; i < 30; ++i)
            w.Frame(1.0f / 60.0f);
    }
    float Y(int i) {
        return buttons[static_cast<std::size_t>(i)]->imageTrans->transform().localPosition().y;
    }

    engine::World w;
    engine::Object* barObj = nullptr;
    BasicMenuBottomBar* bar = nullptr;
    std::vector<BasicBottomBarButton*> buttons;
};

TEST_F(BottomBar, SelectionRisesOnlyValidButtonsAndReenablingKeepsIt) {
    barObj->SetActive(true);
    Settle();
    EXPECT_EQ(bar->Selected(), 0);
    EXPECT_FLOAT_EQ(Y(0), 32.0f);
    std::vector<bool> asked;
    buttons[2]->AddValidCondition([&](bool selecting) {
        asked.push_back(selecting);
        return false;
    });
    bar->ButtonOnClick(2);
    EXPECT_EQ(bar->Selected(), 0) << "a refused click changes nothing";
    EXPECT_FALSE(buttons[2]->IsValid());
    bar->ButtonOnClick(1);
    Settle();
    EXPECT_EQ(bar->Selected(), 1);
    EXPECT_FLOAT_EQ(Y(0), 5.0f) << "back to its rest place";
    EXPECT_FLOAT_EQ(Y(1), 32.0f);
    // The answers come in order from the refused click on button 2, from the IsValid call, and
    // from the reset when button 1 is clicked.
    EXPECT_EQ(asked, (std::vector<bool>{true, true, false})) << "reset asks with false";
    buttons[2]->RemoveValidCondition();
    EXPECT_TRUE(buttons[2]->IsValid());
    bar->ButtonOnClick(1); // the selected one again
    EXPECT_EQ(bar->Selected(), 1);
    // Button 1 is selected when the bar is switched off, and the first button is selected once it
    // is on again.
    barObj->SetActive(false);
    barObj->SetActive(true);
    Settle();
    EXPECT_EQ(bar->Selected(), 0);
    bar->ButtonOnClick(0);
    barObj->SetActive(false);
    barObj->SetActive(true);
    Settle();
    EXPECT_EQ(bar->Selected(), 0) << "enabled with the first one selected: unchanged";
    EXPECT_FLOAT_EQ(Y(0), 32.0f);
}

class Rig : public ::testing::Test {
protected:
    void SetUp() override { w.MakeCurrent(); }
    engine::Object* Node(const std::string& name, engine::Object* parent) {
        return w.CreateObject(name, parent);
    }
    static std::vector<std::string> Names(const engine::SkinnedMeshRenderer& r) {
        std::vector<std::string> out;
        for (const auto& b : r.bones)
            out.push_back(b ? b->name() : "<none>");
        return out;
    }
    engine::World w;
};

TEST_F(Rig, BonesMatchByNameOrAfterAColonAndMissingOnesAreDropped) {
    engine::Object* skeleton = Node("Root", nullptr);
    engine::Object* hips = Node("rig:Hips", skeleton);
    engine::Object* spine = Node("rig:Spine", hips);
    Node("Head", spine);
    // The name "Spine" finds "rig:Spine" by the part after the colon. FindBone applies that rule
    // only below the node it starts from, while FindChildBone applies it to the starting node too.
    EXPECT_EQ(Brimo::Utils::RigHelper::FindBone(*skeleton, "Spine"), spine);
    EXPECT_EQ(Brimo::Utils::RigHelper::FindBone(*skeleton, "Root"), skeleton);
    EXPECT_EQ(Brimo::Utils::RigHelper::FindBone(*hips, "Hips"), nullptr)
        << "the root matches exactly";
    EXPECT_EQ(Brimo::Utils::RigHelper::FindChildBone(*hips, "Hips"), hips);

    engine::Object* outfit = Node("Outfit", nullptr);
    engine::Object* oldRig = Node("OldRig", nullptr);
    auto bone = [&](const char* n) { return Node(n, oldRig)->handle(); };
    auto* own = outfit->AddComponent<engine::SkinnedMeshRenderer>();
    // The old bones hang under a rig of their own. "Tail" has no match in the skeleton and is
    // dropped, so three bones become two and the others keep their order.
    own->bones = {bone("Head"), bone("Tail"), bone("Hips")};
    own->rootBone = bone("Spine");
    auto* child = Node("Hat", outfit)->AddComponent<engine::SkinnedMeshRenderer>();
    child->bones = {bone("Head")};
    Brimo::Utils::RigHelper::ApplyRig(*outfit, *skeleton, true);
    EXPECT_EQ(Names(*own), (std::vector<std::string>{"Head", "rig:Hips"}));
    EXPECT_EQ(own->rootBone.get(), spine);
    EXPECT_EQ(own->localBounds.size(), glm::vec3(1.0f));
    // Both rigs have a bone called "Head", so only its parent shows which one is bound. With the
    // last argument true, the hat keeps its old bone.
    EXPECT_EQ(child->bones.front().get()->parent(), oldRig) << "children ignored";

    engine::LogCapture log;
    engine::Object* bare = Node("Bare", nullptr);
    // With children left out, an object without a renderer of its own has nothing to bind, which
    // gives a warning.
    Brimo::Utils::RigHelper::ApplyRig(*bare, *skeleton, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There's no skinned mesh renderer"));
    // Only children carry renderers: theirs are bound.
    engine::Object* pack = Node("Pack", nullptr);
    auto* strap = Node("Strap", pack)->AddComponent<engine::SkinnedMeshRenderer>();
    strap->bones = {bone("Head")};
    // Passing false includes the children, so the strap is bound although the pack itself has no
    // renderer.
    Brimo::Utils::RigHelper::ApplyRig(*pack, *skeleton, false);
    EXPECT_EQ(Names(*strap), (std::vector<std::string>{"Head"}));
    EXPECT_EQ(strap->bones.front().get()->parent(), spine);
}

} // namespace
