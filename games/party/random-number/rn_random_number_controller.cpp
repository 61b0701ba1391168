/*
 * Holds the current settings and carries each press through to the tiles. Start links the panels'
 * events to the methods here: an accepted OnConfigure stores the settings and updates the main
 * panel's texts, GenerateNumbers draws from them and raises an event that ShowNumbers answers, and
 * ShowConfigure opens the settings panel with them.
 */
#include "games/party/random-number/rn_random_number_controller.h"

#include "games/party/random-number/rn_panels.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

// ---- set-up --------------------------------------------------------------------

void RN_RandomNumberController::Awake() {
    instance_ = handleAs<RN_RandomNumberController>();
    Brimo::MatchLink::SetState(GameState::PLAY);
}

void RN_RandomNumberController::Start() {
    if (RN_ConfigurePanel* panel = configurePanel.get())
        links_.push_back(
            panel->callback_Configure.Connect([this](int min, int max, int count, bool repeat) {
                OnConfigure(min, max, count, repeat);
            }));
    RN_MainGamePanel* main = mainGamePanel.get();
    if (main)
        links_.push_back(main->callback_ShowConfigure.Connect([this] { ShowConfigure(); }));
    // The starting values take the same path as typed ones, so they are checked and shown before
    // the first draw.
    OnConfigure(minNumber, maxNumber, countOfNumbers, allowRepeat);
    if (main) {
        links_.push_back(callback_NumbersGenerated.Connect(
            [main](const std::vector<int>& n) { main->ShowNumbers(n); }));
        links_.push_back(main->callback_GenerateNumbers.Connect([this] { GenerateNumbers(); }));
    }
}

void RN_RandomNumberController::OnDestroy() {
    links_.clear();
    // Only the controller that Instance() still points to clears it; if a later one has taken over
    // in Awake, its entry stays.
    if (instance_.get() == this)
        instance_.reset();
}

// ---- update --------------------------------------------------------------------

void RN_RandomNumberController::OnConfigure(int min, int max, int count, bool repeat) {
    const random_number::Settings s{min, max, count, repeat};
    // The check comes before any field is written, so the four settings change together or not at
    // all.
    if (const std::string why = random_number::Refusal(s); !why.empty()) {
        engine::Log::Warning("RandomNumber: settings " + std::to_string(min) + ".." +
                             std::to_string(max) + " x" + std::to_string(count) +
                             " refused: " + why + "; the last ones are kept");
        return;
    }
    minNumber = min;
    maxNumber = max;
    countOfNumbers = count;
    allowRepeat = repeat;
    if (RN_MainGamePanel* main = mainGamePanel.get())
        main->SetConfigureTexts(min, max, count, repeat);
}

void RN_RandomNumberController::GenerateNumbers() {
    numbers = random_number::Draw(settings(), engine::Random::Engine());
    callback_NumbersGenerated.Invoke(numbers);
}

void RN_RandomNumberController::ShowConfigure() {
    if (RN_ConfigurePanel* panel = configurePanel.get())
        panel->Show(settings());
}
