#pragma once
// One fish: thrown in from the centre of the rink on an arc, it lands, hops in
// place until a beak touches it, then vanishes into that beak. Its motion is
// stepped here on scaled time, so nothing outlives the fish when it goes.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>
#include <glm/vec3.hpp>

class FrozenBeaksPoolPesci : public engine::Component {
public:
    engine::Handle<engine::Object> ShadowTransform;
    glm::vec3 defaultScaleShadow{1.0f};
    float timeShowing = 0.5f;
    float timeIdle = 0.25f;
    float timeHide = 0.25f;
    glm::vec3 startingPos{0.0f};
    glm::vec3 finalPos{0.0f};
    bool canCollected = false;

    void Showing();
    // Eaten: shrinks into `posGoTo` over timeHide, then is destroyed and `callback`
    // runs. A later eater (another `by`) takes the fish over and only its callback
    // runs; the same eater touching it again changes nothing.
    void Hide(glm::vec3 posGoTo, std::function<void()> callback, const void* by = nullptr);
    bool CanCollected() const { return canCollected; }
    bool hiding() const { return phase_ == Phase::Hiding; }
    static bool IsOutAround2Dot5FromZero(glm::vec3 pos);

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Phase { Waiting, Arc, Settle, Idle, Hiding };
    void PickLanding();
    void StepIdle();

    Phase phase_ = Phase::Waiting;
    float t_ = 0.0f;
    float hopAt_ = 0.0f;
    bool hopStarted_ = false;
    float angleFrom_ = 0.0f, angleTo_ = 0.0f;
    glm::vec3 hideFrom_{0.0f};
    glm::vec3 hideTo_{0.0f};
    std::function<void()> callback_;
    const void* eater_ = nullptr;
};
