#pragma once
// The authored numbers of memory cards: the table's card objects, one level entry
// each for Easy, Normal and Hard (cards dealt, their positions, the bot's recall),
// the pictures, the card look, the turn panel and colours, the timing and sounds.
// Read from the "MemoryCards" record. A level entry that asks for more cards than
// the table or its positions hold, an odd count, or a level left out is refused
// with a log line and that level keeps its built-in entry.
#include "games/common/sound_table.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct MemoryCardsConfig {
    enum class Shape { Circle, Square, Triangle, Diamond, Pentagon, Hexagon, Star, Ring };
    struct Picture {
        Shape shape = Shape::Circle;
        glm::vec4 colour{1.0f};
    };
    struct CardData {
        int numberOfCard = 0;
        std::vector<glm::vec2> cardInitPositions;
        float rateOfBotChooseCorrectAnswer = 0.1f;
    };

    float cameraSize = 9.6f;
    int tableCards = 20; // card objects on the table
    std::array<CardData, 3> cardData{DefaultLevel(3, 4, 0.3f), DefaultLevel(4, 4, 0.55f),
                                     DefaultLevel(4, 5, 0.8f)};
    std::vector<Picture> pictures{
        {Shape::Circle, {0.93f, 0.30f, 0.35f, 1}},   {Shape::Square, {0.24f, 0.55f, 0.93f, 1}},
        {Shape::Triangle, {0.30f, 0.75f, 0.40f, 1}}, {Shape::Diamond, {0.98f, 0.70f, 0.20f, 1}},
        {Shape::Pentagon, {0.62f, 0.40f, 0.88f, 1}}, {Shape::Hexagon, {0.15f, 0.75f, 0.78f, 1}},
        {Shape::Star, {0.98f, 0.52f, 0.20f, 1}},     {Shape::Ring, {0.90f, 0.35f, 0.70f, 1}},
        {Shape::Star, {0.35f, 0.45f, 0.95f, 1}},     {Shape::Triangle, {0.85f, 0.25f, 0.25f, 1}},
    };

    glm::vec2 cardSize{1.55f, 1.95f};
    glm::vec4 backColour{0.30f, 0.34f, 0.62f, 1.0f};
    glm::vec4 backMark{1.0f, 1.0f, 1.0f, 0.22f};
    glm::vec4 frontColour{0.98f, 0.97f, 0.94f, 1.0f};
    glm::vec4 shadowColour{0.0f, 0.0f, 0.05f, 0.35f};
    float iconScale = 0.62f; // of the card's width

    // Where cards come from when dealt, where a found pair is shown, where it leaves to.
    glm::vec2 dealFrom{0.0f, 0.0f};
    glm::vec2 leftCardPosition{-2.0f, 0.0f};
    glm::vec2 rightCardPosition{2.0f, 0.0f};
    glm::vec2 redOutPosition{0.0f, -12.0f};
    glm::vec2 blueOutPosition{0.0f, 12.0f};

    glm::vec4 redColour{0.36f, 0.12f, 0.16f, 1.0f}; // backgrounds for the player to move
    glm::vec4 blueColour{0.10f, 0.18f, 0.38f, 1.0f};
    glm::vec2 turnPanelSize{7.0f, 2.2f};
    glm::vec4 turnPanelColour{0.0f, 0.0f, 0.0f, 0.6f};
    std::string turnText = "YOUR TURN";

    float flipDuration = 0.5f;
    float changeTurnDelay = 2.5f; // before the first turn panel; 0 after it
    float panelFade = 0.6f;
    float backgroundTween = 0.7f;
    float compareWait = 0.5f;
    float botWait = 1.0f;

    std::vector<games::SoundRow> sounds{{"DealCard", "whoosh", 0.6f, 1.0f, true},
                                        {"FlipCard", "swoosh", 0.8f, 1.2f},
                                        {"Success", "coin", 1.0f, 1.0f}};

    // Cards of `cols` x `rows` on a grid that fits the portrait table.
    static CardData DefaultLevel(int cols, int rows, float rate);
    // The level for a strength: 0..2 as they are, anything else Easy.
    static int LevelFor(int botState);

    static MemoryCardsConfig Load();
    static MemoryCardsConfig FromRecord(const engine::RecordReader& record);
};
