/*
 * Runs small components from their engine callbacks and edits object trees by recursive walks.
 * Loader publishes itself in a static handle on waking, and Destruct withdraws it; ExtTest listens
 * for music changes only between OnEnable and OnDisable. The two batch edits differ in order: Run
 * finishes its walk before destroying anything, while Rename changes names during the walk and
 * repeats the whole walk for each rule.
 */
#include "foundation/utils/developer_tools.h"

#include "foundation/oxbe/audio.h"
#include "foundation/oxbe/delegate.h"
#include "foundation/oxbe/string_utils.h"
#include "foundation/oxbe/while_loop.h"

#include "engine/app/app_info.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cctype>
#include <functional>

// ---- library demonstrations ------------------------------------------------------

void FileDemo::FileDemo::Start() {
    data = &DataDemo::instance();
    engine::Log::Info(std::to_string(data->gold));
    data->gold += 1;
}

void Loader::Awake() {
    world().DontDestroyOnLoad(&object());
    instance = handleAs<Loader>();
}

void Loader::Start() {
    if (policyBtn)
        policyBtn->onClick.Add([this] { engine::Application::OpenURL(policyUrl); });
    if (acceptPolicyBtn)
        acceptPolicyBtn->onClick.Add([this] {
            Data::instance().isPolicyAccepted = true;
            Load();
        });
    Load();
}

void Loader::Load() {
    if (policyPopup)
        policyPopup->SetActive(false);
    Oxbe::Delegate::Schedule(this, delay, [] {});
}

void Loader::Destruct() {
    // Cleared before the destroy request, so code that reads the static handle from here on finds
    // no loader.
    instance.reset();
    world().Destroy(&object());
}

void ExtTest::Start() {
    Oxbe::Audio::LoadMusicState();
    Oxbe::Audio::LoadSoundState();
    StartRoutine(Test());
}

void ExtTest::OnEnable() {
    Oxbe::Audio::onMusicStateChanged.Add(this, &ExtTest::OnMusicStateChanged);
}

void ExtTest::OnDisable() {
    // Must name the same object and method as the Add in OnEnable, or a disabled component would
    // keep receiving changes.
    Oxbe::Audio::onMusicStateChanged.Remove(this, &ExtTest::OnMusicStateChanged);
}

void ExtTest::OnMusicStateChanged(bool on) {
    if (musicImg)
        musicImg->sprite = on ? enable : disable;
}

void ExtTest::Update() {
    if (engine::Input::GetKeyDown('a'))
        Oxbe::Audio::ToggleMusic();
}

engine::Routine ExtTest::Test() {
    // All four channels get the same value, so progress 0.25 gives 0.75 in colour and alpha alike.
    // Progress past 1 is held at clear, and a negative one counts as fully opaque.
    std::function<bool()> step = Oxbe::YieldInstruction::WhileLoop(1.0f, [this](float progress) {
                                     const float g =
                                         progress < 0 ? 1.0f : 1.0f - std::min(progress, 1.0f);
                                     if (testImg)
                                         testImg->color = glm::vec4(g);
                                 }).Step();
    co_await engine::KeepWaiting{std::move(step)};
}

// ---- test components -------------------------------------------------------------

glm::vec2 PlayerTest::RayDirection(glm::vec3 up, int i) {
    const glm::vec2 d(up.x + static_cast<float>(i - 2) * 0.5f, up.y);
    // With up (0, 1), ray 0 starts as (-1, 1) and becomes about (-0.71, 0.71), while ray 2 is up
    // itself. A zero length gives a zero direction instead of dividing by zero.
    const float len = glm::length(d);
    return len > 0 ? d / len : glm::vec2(0.0f);
}

void PlayerTest::Update() {
    const glm::vec2 origin(transform().position());
    for (int i = 0; i < 5; ++i)
        hits[static_cast<size_t>(i)] =
            engine::Physics2D::Raycast(origin, RayDirection(transform().up(), i), 1000.0f, Layer);
}

// ---- batch edits -----------------------------------------------------------------

int RemoveComponentAll::Run() {
    // Matches are gathered first so that destroying them cannot disturb the component and child
    // lists being walked.
    std::vector<engine::Component*> found;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        for (const auto& c : o.components())
            if (!c->destroyed() && c->TypeName() == typeString)
                found.push_back(c.get());
        for (engine::Object* child : o.children())
            walk(*child);
    };
    walk(object());
    for (engine::Component* c : found)
        world().Destroy(c);
    engine::Log::Info(
        Oxbe::String::format("Removed ({0}) component(s) of type {1}",
                             std::vector<std::string>{std::to_string(found.size()), typeString}));
    return static_cast<int>(found.size());
}

namespace {
std::string Lower(std::string s) {
    // Taking unsigned char matters because tolower is undefined for negative char values. Working
    // byte by byte keeps the length, so offsets found in the lowered text also fit the original.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void RenameHelper::StringPair::Trim(const std::string& chars) {
    const std::string set = chars.empty() ? std::string(" \t\n\r\f\v") : chars;
    auto trim = [&set](std::string& s) {
        const size_t b = s.find_first_not_of(set);
        // Nothing but trimmed characters: substr would throw on npos, so the string is emptied
        // here.
        if (b == std::string::npos) {
            s.clear();
            return;
        }
        s = s.substr(b, s.find_last_not_of(set) - b + 1);
    };
    trim(Key);
    trim(Value);
}

std::string RenameHelper::Apply(const std::string& name, const StringPair& rule) {
    // An empty key would be found at position 0 of every name and put the value in front of it.
    if (rule.Key.empty())
        return name;
    const std::string lname = Lower(name), lkey = Lower(rule.Key);
    const size_t at = lname.find(lkey);
    if (at == std::string::npos)
        return name;
    if (at == 0)
        return rule.Value + name.substr(rule.Key.size());
    // Tested before the general case, so a key at the end wins over an earlier occurrence: "_x" to
    // "_y" turns "a_x_x" into "a_x_y".
    if (lname.size() >= lkey.size() &&
        lname.compare(lname.size() - lkey.size(), lkey.size(), lkey) == 0)
        return name.substr(0, name.size() - rule.Key.size()) + rule.Value;
    return name.substr(0, at) + rule.Value + name.substr(at + rule.Key.size());
}

void RenameHelper::Rename() {
    // Later rules see the names left by earlier ones: "a" to "b" followed by "b" to "c" turns "a"
    // into "c".
    for (const StringPair& rule : RenameRules) {
        std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
            for (engine::Object* child : o.children()) {
                child->setName(Apply(child->name(), rule));
                walk(*child);
            }
        };
        walk(object());
    }
}

void RenameHelper::TrimAllRules() {
    // Edits the stored rules in place; a key of blanks becomes empty, which Apply then skips.
    for (StringPair& rule : RenameRules)
        rule.Trim();
}
