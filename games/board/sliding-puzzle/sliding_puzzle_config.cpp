/*
 * Turns the puzzle's record into a config, starting from the defaults and overwriting them field
 * by field. The bounds passed with the fields keep out numbers the game's arithmetic cannot take,
 * such as a board side of zero, which is later a divisor. Load fetches the record by name and
 * hands it to FromRecord, which does the reading.
 */
#include "games/board/sliding-puzzle/sliding_puzzle_config.h"

#include "engine/assets/record_reader.h"

#include <glm/glm.hpp>

namespace {

using engine::Bounds;
using engine::RecordReader;

// Each picture is four corner colours; a picture with another count is left out.
void ReadPictures(const RecordReader& r, std::vector<SlidingPuzzleConfig::Picture>& out) {
    std::vector<RecordReader> entries;
    if (!r.Children("pictures", entries))
        return;
    // Gathered apart from `out`, so the default pictures are replaced as a set, and only when at
    // least one entry is usable.
    std::vector<SlidingPuzzleConfig::Picture> pictures;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::vector<glm::vec4> corners;
        if (!entries[i].Colours("corners", corners, {4, 4})) {
            r.LeaveOut("pictures", i, "needs four corner colours");
            continue;
        }
        pictures.push_back({corners[0], corners[1], corners[2], corners[3]});
    }
    if (pictures.empty())
        r.Refuse("pictures", "holds no usable picture");
    else
        out = std::move(pictures);
}

} // namespace

glm::vec4 SlidingPuzzleConfig::Picture::At(glm::vec2 uv) const {
    // Blends along the bottom and top edges by uv.x, then between the two by uv.y; (0.5, 0.5)
    // gives the mean of the four corners.
    return glm::mix(glm::mix(bottomLeft, bottomRight, uv.x), glm::mix(topLeft, topRight, uv.x),
                    uv.y);
}

int SlidingPuzzleConfig::SizeFor(int level) const {
    // There are two fallbacks: level 7 becomes index 0, and a list too short for the index gives
    // 3.
    const size_t i = level >= 0 && level <= 2 ? static_cast<size_t>(level) : 0;
    return i < sizes.size() ? sizes[i] : 3;
}

SlidingPuzzleConfig SlidingPuzzleConfig::FromRecord(const RecordReader& r) {
    SlidingPuzzleConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "boardSide", c.boardSide, "scrambleTime",
                  c.scrambleTime, "slideRate", c.slideRate, "previewSide", c.previewSide,
                  "shakeTime", c.shakeTime);
    r.FloatFields(Bounds::AtLeast(0), "tileGap", c.tileGap, "startWait", c.startWait,
                  "shakeStrength", c.shakeStrength, "panelDelay", c.panelDelay);
    r.FloatFields(Bounds::Between(0, 0.5), "tileCorner", c.tileCorner);
    r.FloatFields(Bounds::Between(0.05, 1), "numberScale", c.numberScale);
    // Three sides, Easy to Hard; a side below 2 has no puzzle, above 8 no room.
    r.Ints("sizes", c.sizes, 2, 8, {3, 3});
    // JugglePuzzle divides by passes times rows, so there must be at least one pass.
    r.Int("scramblePasses", c.scramblePasses, 1, 1000);
    // JugglePuzzle takes 0.15 off this time before sharing it out, so a value of 0.1, though above
    // zero, would give a negative pause. The field is already written here, so the default is put
    // back by hand.
    if (c.scrambleTime <= 0.15f) {
        r.Refuse("scrambleTime", "must be above 0.15");
        c.scrambleTime = SlidingPuzzleConfig{}.scrambleTime;
    }
    r.Vec2("boardCenter", c.boardCenter);
    r.Vec2("previewCenter", c.previewCenter);
    r.Vec2("counterAt", c.counterAt);
    r.Vec2("panelSize", c.panelSize, positive);
    r.Vec2("buttonSize", c.buttonSize, positive);
    r.ColourFields("background", c.background, "frameColour", c.frameColour, "numberColour",
                   c.numberColour, "panelColour", c.panelColour, "buttonColour", c.buttonColour);
    r.Text("counterLabel", c.counterLabel);
    r.Text("solvedText", c.solvedText);
    r.Texts("buttonTexts", c.buttonTexts, {3, 3});
    ReadPictures(r, c.pictures);
    games::ReadSoundRows(r, c.sounds);
    return c;
}

SlidingPuzzleConfig SlidingPuzzleConfig::Load() {
    return FromRecord(RecordReader::Load("SlidingPuzzle"));
}
