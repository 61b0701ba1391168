/*
 * Switches the blue figure between its human and bot components, and gives TTBGameplay the table
 * position and the freeze it needs around a point.
 */
#include "games/arcade/table-push/ttb_game_init.h"

#include "games/arcade/table-push/ttb_com.h"
#include "games/arcade/table-push/ttb_player.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

void TTBGameInit::Init(bool isPvP, float dificult) {
    TTBPlayer* blue = BluePlayer.get();
    TTBCom* com = Com.get();
    if (!blue || !com) {
        engine::Log::Error("TTBGameInit: the blue figure is incomplete; the set is left as it is");
        return;
    }
    if (isPvP) {
        com->Pause();
        com->setEnabled(false);
        blue->setEnabled(true);
        return;
    }
    // The shared body must have one driver, so the human component goes off here. A setting of 1.0
    // gives waits up to 1 s.
    com->setEnabled(true);
    com->botStage = 2.0f - dificult;
    blue->setEnabled(false);
    com->Run();
}

float TTBGameInit::TableLocalX() const {
    engine::Object* table = TableTrans.get();
    if (!table)
        return 0.0f;
    // The set's frame, whatever lies between the set and the table.
    return transform().InverseTransformPoint(table->transform().position()).x;
}

void TTBGameInit::Freeze() {
    for (engine::Rigidbody2D* rb : object().GetComponentsInChildren<engine::Rigidbody2D>()) {
        // Zeroed as well, since a kinematic body would keep moving at its last velocity.
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}
