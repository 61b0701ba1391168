#pragma once
// The smallest game the kit builds, kept compiled as the skeleton games/README.md
// describes: each player taps his own half of the screen, a tap counts for that
// half and plays the "Tap" sound, and the tapped pad lights up for a moment. It
// has no match around it (a real game reaches the shell through the match link).
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
class Object;
class SpriteRenderer;
} // namespace engine

namespace Brimo {
class AudioInGame;
}

namespace tap_duel {

// ---- types ---------------------------------------------------------------------

// What a real game reads from its JSON table through the shared record reader.
struct TapDuelConfig {
    float cameraSize = 9.6f;
    glm::vec4 background{0.08f, 0.09f, 0.16f, 1.0f};
    glm::vec4 red{0.90f, 0.22f, 0.27f, 1.0f};
    glm::vec4 blue{0.13f, 0.46f, 0.91f, 1.0f};
    std::string tapClip = "pop";
    float flashSeconds = 0.25f;
};

inline constexpr const char* kTemplateName = "TapDuel";
inline constexpr const char* kTapSound = "Tap";

// ---- state ---------------------------------------------------------------------

class TapDuel : public engine::Component {
public:
    // Index 0: the bottom player (P1), 1: the top player (P2).
    int taps[2] = {0, 0};
    engine::Handle<engine::SpriteRenderer> pads[2];
    glm::vec4 colours[2]{};
    float flashSeconds = 0.25f;
    engine::Handle<Brimo::AudioInGame> audio;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float flash_[2] = {0.0f, 0.0f};
};

// ---- set-up --------------------------------------------------------------------

void BuildTapDuel(engine::World& world, engine::Object& root, const TapDuelConfig& c);
void RegisterTapDuel(engine::World& world);

} // namespace tap_duel
