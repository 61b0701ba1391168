/*
 * Builds a two-button dialog when no panel was authored, and after that only switches the panel on
 * and off. The settings button stores a value and reloads scene 0, while the close button just
 * hides the panel.
 */
#include "services/consent/ui_manager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/make.h"

#include "services/common/ui_look.h"

void UIManager::Awake() {
    if (!panelMenu) {
        using namespace engine::ui;
        RectOf(object()).Stretch();
        services::look::Dialog d = services::look::MakeDialog(object(), "panelMenu", {800, 520});
        Button* settings = MakeButton(d.box, "AdsSettings", "Ads settings", {560, 150});
        services::look::Place(settings, {0, 80}, {560, 150});
        settings->onClick.Add(this, &UIManager::OnUserClickAdsSettings);
        Button* close = MakeButton(d.box, "Close", "Close", {360, 120}, services::look::kGrey);
        services::look::Place(close, {0, -140}, {360, 120});
        close->onClick.Add(this, &UIManager::HideMenu);
        panelMenu = d.root->handle();
    }
    // Runs for an authored panel too, so the menu starts closed either way.
    panelMenu->SetActive(false);
}

void UIManager::ShowMenu() {
    if (panelMenu)
        panelMenu->SetActive(true);
}

void UIManager::HideMenu() {
    if (panelMenu)
        panelMenu->SetActive(false);
}

void UIManager::OnUserClickAdsSettings() {
    (prefs ? *prefs : engine::Prefs::Shared()).SetInt("npa", -1);
    // The value is written first, so scene 0 starts with "npa" already at -1.
    world().LoadScene(0);
}
