/*
 * Builds the game's numbers by starting from the struct's built-in values and overwriting them
 * with what the record supplies. FromRecord reads the single fields first, then the levels,
 * pictures and sounds; tableCards has to come before the levels, since each entry is checked
 * against it. Levels are replaced one by one, while the picture list is replaced as a whole or not
 * at all.
 */
#include "games/board/memory-cards/memory_cards_config.h"

#include "engine/assets/record_reader.h"

#include <string>

namespace {

using engine::Bounds;
using engine::RecordReader;
using Shape = MemoryCardsConfig::Shape;

// Indexed by level, in the same order as cardData and the numbers ReadLevels gives the names; a
// change to one needs the others changed too.
constexpr std::string_view kLevelNames[] = {"Easy", "Normal", "Hard"};

// Collects into a local list, so `out` keeps its built-in pictures when the record has no list or
// no entry in it is usable. One bad entry costs only itself: with the second of four left out, the
// other three close up to indexes 0 to 2.
void ReadPictures(const RecordReader& r, std::vector<MemoryCardsConfig::Picture>& out) {
    std::vector<RecordReader> entries;
    if (!r.Children("pictures", entries))
        return;
    std::vector<MemoryCardsConfig::Picture> pictures;
    for (size_t i = 0; i < entries.size(); ++i) {
        MemoryCardsConfig::Picture p;
        const bool shape = entries[i].Enum("shape", p.shape,
                                           {{"circle", Shape::Circle},
                                            {"square", Shape::Square},
                                            {"triangle", Shape::Triangle},
                                            {"diamond", Shape::Diamond},
                                            {"pentagon", Shape::Pentagon},
                                            {"hexagon", Shape::Hexagon},
                                            {"star", Shape::Star},
                                            {"ring", Shape::Ring}});
        if (!shape || !entries[i].Colour("colour", p.colour)) {
            r.LeaveOut("pictures", i, "needs a shape and a colour");
            continue;
        }
        pictures.push_back(p);
    }
    if (pictures.empty())
        r.Refuse("pictures", "holds no usable picture");
    else
        out = std::move(pictures);
}

// Each level once; an entry the table cannot deal is refused whole.
void ReadLevels(const RecordReader& r, MemoryCardsConfig& c) {
    std::vector<RecordReader> entries;
    if (!r.Children("cardData", entries))
        return;
    // Marks levels accepted, not merely met: it is set only after every check, so a refused Easy
    // entry does not block a later good one.
    std::array<bool, 3> seen{};
    for (size_t i = 0; i < entries.size(); ++i) {
        const RecordReader& e = entries[i];
        int level = 0;
        const bool named =
            e.Enum("memoLevelEnum", level, {{"Easy", 0}, {"Normal", 1}, {"Hard", 2}});
        if (!named) {
            r.LeaveOut("cardData", i, "names no level (Easy, Normal or Hard)");
            continue;
        }
        const std::string key = "cardData[" + std::to_string(i) + "]";
        if (seen[static_cast<size_t>(level)]) {
            r.Refuse(key, "repeats a level; the first entry is kept");
            continue;
        }
        MemoryCardsConfig::CardData d;
        if (!e.Int("numberOfCard", d.numberOfCard, 2, 1000) ||
            !e.Vec2s("cardInitPositions", d.cardInitPositions)) {
            r.Refuse(key, "needs numberOfCard and cardInitPositions");
            continue;
        }
        // The result is not tested, so the rate cannot get an entry refused. The value in `d`
        // starts at CardData's 0.1, not at the rate of the built-in level being replaced.
        e.Float("rateOfBotChooseCorrectAnswer", d.rateOfBotChooseCorrectAnswer,
                Bounds::Between(0, 1));
        // Cards are matched in twos, so an odd count would leave one without a partner and the
        // table could not be emptied.
        if (d.numberOfCard % 2 != 0) {
            r.Refuse(key, "asks for an odd number of cards");
            continue;
        }
        if (d.numberOfCard > c.tableCards) {
            r.Refuse(key, "asks for more cards than the table holds (" +
                              std::to_string(c.tableCards) + ")");
            continue;
        }
        // Spare positions are fine; only too few are refused, because each dealt card needs its
        // own.
        if (d.numberOfCard > static_cast<int>(d.cardInitPositions.size())) {
            r.Refuse(key, "asks for more cards than it has positions");
            continue;
        }
        seen[static_cast<size_t>(level)] = true;
        c.cardData[static_cast<size_t>(level)] = std::move(d);
    }
    // Levels that keep their built-in entry were not checked against the record's tableCards. With
    // tableCards 14 and only Easy given, the built-in Normal needs 16, so the count goes back to
    // 20. That is a raise, so entries accepted under the smaller limit still fit.
    for (size_t l = 0; l < seen.size(); ++l)
        if (!seen[l] && c.cardData[l].numberOfCard > c.tableCards) {
            r.Refuse("tableCards", "is below a built-in level's cards; the default is kept");
            c.tableCards = MemoryCardsConfig{}.tableCards;
            break;
        }
    for (size_t l = 0; l < seen.size(); ++l)
        if (!seen[l])
            r.Refuse("cardData", "has no usable " + std::string(kLevelNames[l]) +
                                     " level; the built-in one is kept");
}

} // namespace

MemoryCardsConfig::CardData MemoryCardsConfig::DefaultLevel(int cols, int rows, float rate) {
    CardData d;
    d.numberOfCard = cols * rows;
    d.rateOfBotChooseCorrectAnswer = rate;
    const glm::vec2 step{1.8f, 2.35f};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            d.cardInitPositions.push_back(
                {(static_cast<float>(x) - (cols - 1) * 0.5f) * step.x,
                 (static_cast<float>(rows - 1 - y) - (rows - 1) * 0.5f) * step.y});
    return d;
}

// Keeps the result a valid index into the three cardData entries: 2 stays 2, while -1 and 3 both
// give 0.
int MemoryCardsConfig::LevelFor(int botState) {
    return botState >= 0 && botState <= 2 ? botState : 0;
}

MemoryCardsConfig MemoryCardsConfig::FromRecord(const RecordReader& r) {
    MemoryCardsConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "iconScale", c.iconScale, "flipDuration",
                  c.flipDuration, "panelFade", c.panelFade, "backgroundTween", c.backgroundTween);
    r.FloatFields(Bounds::AtLeast(0), "changeTurnDelay", c.changeTurnDelay, "compareWait",
                  c.compareWait, "botWait", c.botWait);
    r.Int("tableCards", c.tableCards, 2, 64);
    r.Vec2Fields(positive, "cardSize", c.cardSize, "turnPanelSize", c.turnPanelSize);
    r.Vec2Fields(engine::Bounds::Any(), "dealFrom", c.dealFrom, "leftCardPosition",
                 c.leftCardPosition, "rightCardPosition", c.rightCardPosition, "redOutPosition",
                 c.redOutPosition, "blueOutPosition", c.blueOutPosition);
    r.ColourFields("backColour", c.backColour, "backMark", c.backMark, "frontColour", c.frontColour,
                   "shadowColour", c.shadowColour, "redColour", c.redColour, "blueColour",
                   c.blueColour, "turnPanelColour", c.turnPanelColour);
    r.Text("turnText", c.turnText);
    ReadLevels(r, c);
    ReadPictures(r, c.pictures);
    games::ReadSoundRows(r, c.sounds);
    return c;
}

MemoryCardsConfig MemoryCardsConfig::Load() {
    return FromRecord(RecordReader::Load("MemoryCards"));
}
