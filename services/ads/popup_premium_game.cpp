#include "services/ads/popup_premium_game.h"

#include "services/ads/ad_assignment.h"
#include "services/common/ui_look.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"

void PopupPremiumGame::Build() {
    using namespace engine::ui;
    RectOf(object()).Stretch();
    services::look::Dialog d = services::look::MakeDialog(object(), "Popup", {900, 1100});
    Image* picture = MakeImage(d.box, "ImageGame");
    services::look::Place(picture, {0, 200}, {520, 520});
    Text* name = MakeText(d.box, "TextGame", "", 60.0f);
    services::look::Place(name, {0, -130}, {800, 120});
    Button* watch =
        MakeButton(d.box, "WatchAdsBtn", "Watch ad to play", {600, 150}, services::look::kGreen);
    services::look::Place(watch, {0, -320}, {600, 150});
    Button* close = MakeButton(d.box, "CloseBtn", "X", {110, 110}, services::look::kGrey);
    services::look::Place(close, {380, 480}, {110, 110});
    Popup = d.root->handle();
    ImageGame = picture->handleAs<Image>();
    TextGame = name->handleAs<Text>();
    WatchAdsBtn = watch->handleAs<Button>();
    CloseBtn = close->handleAs<Button>();
}

void PopupPremiumGame::Awake() {
    LatestInstance::Awake();
    if (!Popup)
        Build();
    Popup->SetActive(false);
    if (CloseBtn)
        CloseBtn->onClick.Add(this, &PopupPremiumGame::CloseBtnOnClick);
    if (WatchAdsBtn)
        WatchAdsBtn->onClick.Add(this, &PopupPremiumGame::WatchAdsBtnOnClick);
}

void PopupPremiumGame::OnDestroy() {
    if (CloseBtn)
        CloseBtn->onClick.RemoveAll(this);
    if (WatchAdsBtn)
        WatchAdsBtn->onClick.RemoveAll(this);
}

bool PopupPremiumGame::IsShowing() const {
    return Popup && Popup->activeSelf();
}

void PopupPremiumGame::ShowPopup(const PremiumGameEntry& modeGameSheet) {
    if (Popup)
        Popup->SetActive(true);
    currentModeGameSheet = modeGameSheet;
    if (ImageGame)
        ImageGame->sprite = modeGameSheet.sprite;
    if (TextGame)
        TextGame->text = modeGameSheet.name;
}

void PopupPremiumGame::CloseBtnOnClick() {
    if (Popup)
        Popup->SetActive(false);
}

void PopupPremiumGame::WatchAdsBtnOnClick() {
    AdAssignment* ads = AdAssignment::Instance();
    if (!ads) {
        engine::Log::Warning("PopupPremiumGame: no advertising facade; the game stays locked");
        return;
    }
    ads->ShowRewardedVideo(
        [self = handleAs<PopupPremiumGame>()] {
            PopupPremiumGame* me = self.get();
            if (!me)
                return;
            if (me->Popup)
                me->Popup->SetActive(false);
            // A copy: the handler may show the popup again for another entry.
            const PremiumGameEntry entry = me->currentModeGameSheet;
            if (me->OnCompletedWatchAds)
                me->OnCompletedWatchAds(entry);
        },
        nullptr, kPlacementPrefix + currentModeGameSheet.name, 0);
}
