/*
 * Fires shells from a fixed ring without creating objects. A shot takes the shell at count, shows
 * and aims it, sets its velocity and position, clears its trails and then steps count on.
 */
#include "games/arcade/tanks/tanks_pool_bullets.h"

#include "games/arcade/shared/up_axis.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/trail_renderer.h"

void TanksPoolBullets::SetCount() {
    // After place 9 the next value would be 10, so the ring returns to 0.
    count = count + 1 >= kRing ? 0 : count + 1;
}

void TanksPoolBullets::SpawnBullet(float forceX, float forceY, float positionX, float positionY) {
    // count is a public field, so a value set from outside is brought back into range before it is
    // used as an index.
    if (count < 0 || count >= kRing)
        count = 0;
    engine::Object* shell = count < static_cast<int>(Bullets.size())
                                ? Bullets[static_cast<size_t>(count)].get()
                                : nullptr;
    if (!shell) {
        engine::Log::Warning("TanksPoolBullets on '" + name() + "': no shell at ring place " +
                             std::to_string(count) + "; the shot is lost");
        // Stepping on even here means an empty place costs one shot and does not block the ring.
        SetCount();
        return;
    }
    shell->SetActive(true);
    arcade::SetUpAxis(shell->transform(), {forceX, forceY});
    if (auto* body = shell->GetComponent<engine::Rigidbody2D>()) {
        // Velocity comes from the shell's up axis, not from the force, so a half-pushed stick
        // fires as fast as a full one.
        const glm::vec3 up = shell->transform().up();
        body->setVelocity(glm::vec2(up.x, up.y) * kShellSpeed);
    }
    shell->transform().setPosition({positionX, positionY, 0.0f});
    // A reused shell must not draw a streak from where it last flew.
    for (auto* trail : shell->GetComponentsInChildren<engine::TrailRenderer>())
        trail->Clear();
    SetCount();
}
