#pragma once
// One set of table push: the table and the two figures, built from the set
// template and rebuilt after every point. The blue figure carries both its human
// component and the bot's; Init enables the one the match needs.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Transform;
}
class TTBPlayer;
class TTBCom;

class TTBGameInit : public engine::Component {
public:
    engine::Handle<engine::Object> TableTrans; // the table; its local x decides points
    engine::Handle<TTBPlayer> RedPlayer;
    engine::Handle<TTBPlayer> BluePlayer;
    engine::Handle<TTBCom> Com;

    // Two players: the human blue figure. Against the bot: the bot's, waiting up to
    // 2 - dificult seconds, its loop started.
    void Init(bool isPvP, float dificult);

    // The table's x in the set's frame (0 when it is missing).
    float TableLocalX() const;
    // Stops every body of the set where it is (the banner between points).
    void Freeze();
};
