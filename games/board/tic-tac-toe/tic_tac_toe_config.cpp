/*
 * Fills the game's numbers from the "TicTacToe" record, starting from the struct's defaults and
 * overwriting them field by field. The sound table is taken whole or not at all, and the win
 * line's start scale has a check of its own.
 */
#include "games/board/tic-tac-toe/tic_tac_toe_config.h"

#include "engine/assets/record_reader.h"

#include <cmath>

namespace {

using engine::Bounds;
using engine::RecordReader;

// The full x scale of the win line; at the default unit of 0.19 it is 18 * 0.19 = 3.42 cells long.
constexpr float kGrownScale = 18.0f;

// A row without a name and a clip refuses the whole table: the game plays its
// sounds by those names.
void ReadSounds(const RecordReader& r, std::vector<TicTacToeConfig::SoundRow>& out) {
    std::vector<RecordReader> entries;
    if (!r.Children("sounds", entries))
        return;
    // Rows gather in a local list, so a refusal halfway leaves the default sounds untouched.
    std::vector<TicTacToeConfig::SoundRow> rows;
    for (const RecordReader& e : entries) {
        TicTacToeConfig::SoundRow s;
        if (!e.Quiet().Text("name", s.name) || !e.Quiet().Text("clip", s.clip)) {
            r.Refuse("sounds", "has a row without a name and a clip");
            return;
        }
        e.Float("volume", s.volume);
        e.Float("pitch", s.pitch, Bounds::AboveZero());
        rows.push_back(std::move(s));
    }
    // The table replaces the defaults rather than adding to them: a record listing only "Bolla1"
    // drops "Bolla2".
    out = std::move(rows);
}

} // namespace

TicTacToeConfig TicTacToeConfig::FromRecord(const RecordReader& r) {
    TicTacToeConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "cellSize", c.cellSize, "gridThickness",
                  c.gridThickness, "gridLength", c.gridLength, "oDiameter", c.oDiameter,
                  "oThickness", c.oThickness, "winLineUnit", c.winLineUnit, "winLineThickness",
                  c.winLineThickness);
    r.Vec2("boardCenter", c.boardCenter);
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue,
                   "panelColor", c.panelColor, "gridColor", c.gridColor, "xColor", c.xColor,
                   "oColor", c.oColor, "winLineColor", c.winLineColor);
    r.Vec2("xStroke", c.xStroke, positive);
    float start = c.winLineStartScale;
    // The line grows in steps of 0.5 and stops only on the grown scale exactly.
    if (r.Float("winLineStartScale", start, Bounds::Between(0, kGrownScale))) {
        // Multiples of 0.5 are exact in binary floating point, so comparing the remainder with
        // zero is reliable. 17.5 passes; 0.3 leaves 0.3 and is refused, as is 18 itself.
        if (start >= kGrownScale || std::fmod(start, 0.5f) != 0.0f)
            r.Refuse("winLineStartScale", "must be a multiple of 0.5 from 0 up to below 18");
        else
            c.winLineStartScale = start;
    }
    r.FloatFields(positive, "zoomOutTime", c.zoomOutTime, "zoomOutOvershoot", c.zoomOutOvershoot);
    ReadSounds(r, c.sounds);
    return c;
}

TicTacToeConfig TicTacToeConfig::Load() {
    return FromRecord(RecordReader::Load("TicTacToe"));
}
