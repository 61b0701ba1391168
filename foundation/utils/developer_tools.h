#pragma once
// Components for developers: demonstrations of the Oxbe library (a save-file
// demo, a policy loader, an audio-switch test), test components (a single
// instance, five fanned 2D rays) and two batch edits of an object tree (remove a
// component type everywhere, rename by rules). None is reached from the game.
#include "foundation/oxbe/serializable.h"
#include "foundation/utils/singleton.h"

#include "engine/core/component.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/sprite.h"

#include <array>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

// Does nothing; kept as the typed store's demo slot.
class PlayerPrefsDemo : public engine::Component {};

namespace FileDemo {

// Opens its record's save file at start, logs the gold and adds one in memory
// (the file changes when the record is saved).
class FileDemo : public engine::Component {
public:
    struct DataDemo : Oxbe::Serializable<DataDemo> {
        static std::string_view TypeFullName() { return "FileDemo.FileDemo+DataDemo"; }
        int gold = 0;

    protected:
        void VisitFields(Oxbe::Fields& f) override { f.Field("gold", gold); }
    };
    DataDemo* data = nullptr;

    void Start() override;
};

} // namespace FileDemo

// Shows a privacy policy before going on: the policy button opens the page, the
// accept button records the choice; either way it goes on at once.
class Loader : public engine::Component {
public:
    struct Data : Oxbe::Serializable<Data> {
        static std::string_view TypeFullName() { return "Loader+Data"; }
        bool isPolicyAccepted = false;

    protected:
        void VisitFields(Oxbe::Fields& f) override {
            f.Field("isPolicyAccepted", isPolicyAccepted);
        }
    };

    inline static engine::Handle<Loader> instance;
    engine::Object* policyPopup = nullptr;
    engine::ui::Button* policyBtn = nullptr;
    engine::ui::Button* acceptPolicyBtn = nullptr;
    std::string policyUrl;
    float delay = 2;
    // Authored but never read.
    int sceneToLoad = 0;

    void ValidatePolicy() { Load(); }
    void Destruct();

    void Awake() override;
    void Start() override;

private:
    // Hides the popup and waits `delay` real seconds (nothing follows the wait).
    void Load();
};

// The audio switches on show: the music image follows the music switch, the key
// A toggles it, and a one-second fade runs on the test image at start.
class ExtTest : public engine::Component {
public:
    engine::ui::Image* testImg = nullptr;
    engine::ui::Image* musicImg = nullptr;
    engine::ui::Sprite enable;
    engine::ui::Sprite disable;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Fades the test image from opaque white to clear over one second.
    engine::Routine Test();

private:
    void OnMusicStateChanged(bool on);
};

class TestSingleton : public Tools::Singleton<TestSingleton> {
public:
    void Test() {}
};

// Every frame casts five 2D rays fanned about its up direction, 1000 units long.
class PlayerTest : public engine::Component {
public:
    int Layer = engine::Layers::DefaultRaycastLayers;
    std::array<engine::RaycastHit2D, 5> hits{};

    // Ray i points along (up.x + (i - 2) * 0.5, up.y), normalised.
    static glm::vec2 RayDirection(glm::vec3 up, int i);
    void Update() override;
};

// Removes every component of the type named `typeString` (its registered name,
// "Brimo::BrimoManager") from its object and everything below it.
class RemoveComponentAll : public engine::Component {
public:
    std::string typeString;
    // Logs "Removed (<n>) component(s) of type <name>"; the count of what it removed.
    int Run();
};

// Renames objects under it by rules, matching the key ignoring case: a name that
// starts with it gets the value in front, one that ends with it at the end, any
// other the first occurrence replaced.
class RenameHelper : public engine::Component {
public:
    struct StringPair {
        std::string Key;
        std::string Value;
        // Trims `chars` (blanks when empty) from both ends of key and value.
        void Trim(const std::string& chars = "");
    };
    std::vector<StringPair> RenameRules;

    // The renamed text of one name by one rule (unchanged when the key is absent).
    static std::string Apply(const std::string& name, const StringPair& rule);
    // Every object under this one, inactive ones included, rule after rule.
    void Rename();
    void TrimAllRules();
};

// Authored rule sets for RenameHelper.
struct RenameRules {
    std::vector<RenameHelper::StringPair> Rules;
};
