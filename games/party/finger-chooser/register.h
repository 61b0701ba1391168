#pragma once
// Registers the finger chooser's four templates with a world: "FingerChooserClassic"
// (one winner), "FingerChooserChooser" (N winners), "FingerChooserHomograft"
// (G groups) and "FingerChooserRanking" (a full ranking).
namespace engine {
class World;
}

void RegisterFingerChooser(engine::World& world);
