/*
 * Prepares the home scene in two steps: Awake loads templates and records and fills the catalogue,
 * then Start applies settings and creates the persistent objects from those templates. Awake has
 * to come first, since Start only instantiates what it finds in the template fields.
 */
#include "shell/game_init.h"

#include "shell/sound_manager.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "foundation/oxbe/string_utils.h"
#include "foundation/utils/vibrate_handler.h"

namespace Brimo {
namespace {

void Miss(const char* what) {
    engine::Log::Error(Oxbe::String::color(std::string("Miss ") + what, glm::vec4(0, 0, 1, 1)));
}

// A missing template is logged and returned empty; Start tests for that and skips it, so the other
// objects are still created.
engine::Template LoadTemplate(engine::World& world, const char* name) {
    engine::Template t = world.GetTemplate(name);
    if (!t)
        engine::Log::Error(std::string("GameInit: no template ") + name);
    return t;
}

} // namespace

GameInit* GameInit::Find() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<GameInit>() : nullptr;
}

void GameInit::Awake() {
    HumbleSingleton::Awake();
    engine::World& w = world();
    _UIManager = LoadTemplate(w, kUIManagerTemplate);
    _SoundManager = LoadTemplate(w, kSoundManagerTemplate);
    _BrimoManager = LoadTemplate(w, kBrimoManagerTemplate);
    _GameDataHandler = LoadTemplate(w, kGameDataHandlerTemplate);
    _set = SerializableSet::Load(kCatalogueRecord);
    Panels = Data::Scriptable::PartPrefabs::Load(kPanelsRecord);
    ModeGames = Data::Scriptable::PartPrefabs::Load(kModeGamesRecord);
    if (!_set)
        Miss("SerializableSet");
    if (!Panels)
        Miss("Panels");
    if (!ModeGames)
        Miss("ModeGames");
    // Done in Awake so that the catalogue is filled before Start creates the managers.
    if (_set)
        Deserializer::Deserialize(*_set);
}

void GameInit::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    // Comes after Awake's checks, so their error messages are issued before logging goes off.
    engine::Log::SetEnabled(false);
    SoundManager::LoadSettings();
    Duvel_Utils::VibrateHandler::LoadSettings();
    engine::World& w = world();
    // Each copy's creation hook runs inside its creation; a second home visit makes
    // copies that lose to the first ones and destroy themselves.
    for (const engine::Template* t :
         {&_GameDataHandler, &_BrimoManager, &_UIManager, &_SoundManager})
        if (*t)
            w.Instantiate(*t, nullptr, true);
}

} // namespace Brimo
