#pragma once
// One bow of the archery duel: three arrows a round, spare-arrow icons, a
// three-point bowstring, aiming by a finger dragged on its own half, the shot on
// release, and the swing back to its rest pose when its round is over. Base of
// the bot's bow.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/gestures.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class LineRenderer;
}
class ArcheryArrow;

class Archery : public engine::Component {
public:
    static constexpr int kArrows = 3;
    // A release closer than this to the bow calls the shot off.
    static constexpr float kMinPull = 1.25f;

    bool isRedPlayer = true;
    bool isBot = false;
    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<ArcheryArrow> arrow2;
    int arrowCount = 0;
    std::function<void()> onEndRound;
    std::function<void(Archery&)> onBallTargeted;
    int touchID = -1;
    std::vector<engine::Handle<ArcheryArrow>> arrows;
    std::vector<engine::Handle<engine::Object>> arrowSpawns;
    engine::Handle<engine::LineRenderer> lr;
    engine::Handle<engine::Object> posLeftAr, posRightAr, NoPullPoint, PullPoint;
    bool isReset = false;
    glm::vec3 _posStart{0.0f};
    glm::vec3 defaultRot{0.0f};
    float x = 0.0f;
    float speedRotate = 20.0f;
    engine::Handle<engine::Object> bowTransform;
    bool isDraging = false;
    bool allowTouch = true;
    float timeAllowTouch = 0.01f;
    float currentTimeAllowTouch = 0.0f;
    bool reseted = false;
    bool hasEndRound = false;
    bool isRotate = false;

    // Finger handlers; points are in world units.
    void FingerDown(int finger, glm::vec3 point, bool overUi);
    void FingerUpdate(int finger, glm::vec3 point);
    void FingerUp(int finger, glm::vec3 point);

    void DragMove(glm::vec3 point);
    void Rotate(glm::vec3 point);
    void EndMove(glm::vec3 point, bool shooting);
    void Shot(glm::vec3 point);
    virtual void SetLindRenderer(bool value, glm::vec3 endPoint, float direc);
    engine::Routine ResetRotation(float delayTime);
    void Creat3Arrows();
    void InitArrow();
    void HideAll();
    void SetCallBackForArrow(ArcheryArrow& arrow);
    void BallEffect(engine::Object& ball);
    void SaveBowState();
    void RestoreBowState();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // The per-frame step: reload when asked.
    virtual void Step();
    bool OnOwnHalf(glm::vec3 point) const;
    bool CanAim(int finger) const;
    void OnArrowGone(ArcheryArrow& arrow);

private:
    engine::Routine CreateAndInit();
    engine::Routine BallEffectRoutine(engine::Handle<engine::Object> ball);
    engine::Routine RelaxWhileRotating();
    glm::vec3 WorldOf(const engine::Handle<engine::Object>& h) const;
    void ReadFingers();

    engine::Gestures gestures_;
    bool listening_ = false;
};
