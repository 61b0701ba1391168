#pragma once
// The authored numbers of money grabber: the table and its safes, the pieces (which
// of the eight are coins and which notes), how they roll, the arms' pull, the
// spawn area and delays, colours and sounds. Read from the "MoneyGrabber" record;
// a missing or unusable value keeps its default, with a log line.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct MoneyGrabberConfig {
    static constexpr std::size_t kPieces = 8;
    float cameraSize = 10.0f;
    float safeY = 8.3f;             // the safes' centres, down and up
    glm::vec2 safeSize{4.6f, 3.2f}; // their triggers
    float coinRadius = 0.6f;
    glm::vec2 noteSize{1.9f, 0.95f};
    float pieceDrag = 9.0f; // damps the arms' spring so a piece settles at the finger
    float pieceAngularDrag = 4.0f;
    float handSpeed = 1.35f;
    glm::vec2 spawnHalf{5.0f, 5.0f};
    glm::vec2 spawnDelay{2.0f, 4.0f};
    std::vector<std::string> pieces{"coin", "coin", "note", "coin", "note", "coin", "coin", "note"};
    float palmSize = 0.9f;
    float armWidth = 0.28f;
    glm::vec4 background{0.16f, 0.27f, 0.2f, 1.0f};
    glm::vec4 felt{0.2f, 0.45f, 0.3f, 1.0f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 coin{0.98f, 0.78f, 0.25f, 1.0f};
    glm::vec4 note{0.45f, 0.75f, 0.4f, 1.0f};
    std::string bankClip = "coin";
    std::string tearClip = "swoosh";
    // Why the table cannot be played; empty, as every bad value keeps its default.
    std::string refusal;

    bool IsNote(std::size_t i) const { return i < pieces.size() && pieces[i] == "note"; }
    static MoneyGrabberConfig Load();
    static MoneyGrabberConfig FromRecord(const engine::RecordReader& record);
};
