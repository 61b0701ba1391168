#pragma once
// The loading scene (scene 0): waits for the remote configuration, counts the
// launch, asks for advertising consent on the first run, starts the advertising
// SDK, then waits about 5.2 s and loads the home scene (scene 1).
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

class Loading : public engine::Component {
public:
    static constexpr const char* kConsentKey = "gdpr";
    static constexpr int kHomeScene = 1;

    // The loading scene's component, while it exists.
    static Loading* Instance();

    engine::Handle<engine::Object> GDPR_Popup;
    // Raised when start-up may go on to the home scene.
    engine::Event<> OnStartingGame;
    float maxTimeDelayForOpenAds = 5;
    std::string privacyPolicyUrl;

    void StartGame();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void ShowPrivacyOptionsForm();
    void ShowGDPRPopup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFetchComplete();
    void StoreChoice(int value);
    void InitializeAds();
    engine::Routine Launch();
    engine::Routine Consent();
    engine::Routine LastStep();

    bool launched_ = false;
    bool fetchSubscribed_ = false;
};
