/*
 * Passes a tagged ball entering a basket zone on to its own CheckCollider, provided ball and zone
 * belong to the same player.
 */
#include "games/arcade/water-game/water_game_basket.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

void WaterGame_ScoreColliders::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.object();
    if (o.tag() != WaterGame_Ball::kTag)
        return;
    WaterGame_Ball* ball = o.GetComponent<WaterGame_Ball>();
    if (ball && ball->gamePlayer == gamePlayer)
        ball->CheckCollider(gamePlayer, side);
}
