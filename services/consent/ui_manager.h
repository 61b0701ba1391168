#pragma once
// A small ads-settings menu: its action forgets the ads choice ("npa" = -1) and
// restarts from the loading scene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Prefs;
} // namespace engine

class UIManager : public engine::Component {
public:
    engine::Handle<engine::Object> panelMenu; // built under this object when not authored
    engine::Prefs* prefs = nullptr;           // null: the shared store

    void ShowMenu();
    void HideMenu();
    void OnUserClickAdsSettings();

    void Awake() override;
};
