#pragma once
// Small health bars on scene objects: the manager makes a bar from its template
// under a parent; each bar puts its fraction in a material value and hides its
// sprite while full or empty.
//
//   Oxbe::Health* bar = Oxbe::HealthManager::instance->CreateHealth(100, {0, 1, 0}, enemy);
//   bar->setHealth(40);
#include "foundation/oxbe/singleton_oxbe.h"

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace Oxbe {

class Health : public engine::Component {
public:
    // The material value that receives health / startHealth.
    std::string property = "_Horizontal";
    int startHealth = 0;
    // Raised after every change, with the new value.
    engine::Event<int> onValueChanged;
    // The bar sprite's own material (our sprite renderer keeps none), read by
    // whatever draws the fill.
    engine::Material material;

    int health() const { return health_; }
    // Stores the value and its fraction (0 while startHealth is 0); the sprite
    // shows only while 0 < value < startHealth.
    void setHealth(int value);
    // A new full value; the bar is then full, so hidden.
    void LoadHealth(int value);
    // The bar's sprite renderer, looked up once.
    engine::SpriteRenderer* spriteRenderer();

    void OnDisable() override;

private:
    int health_ = 0;
    engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

class HealthManager : public SingletonOxbe<HealthManager> {
public:
    // The bar template; its root carries a Health.
    engine::Template Source;
    // Added to every bar's local position.
    glm::vec3 position{0.0f};
    bool lockRotation = false;
    // Euler degrees of the rotation bars keep while lockRotation is set.
    glm::vec3 rotationConstraint{0.0f};
    glm::quat euler{1, 0, 0, 0};
    // The bars made and still enabled.
    std::vector<engine::Handle<Health>> Healths;

    // A full bar under `parent`, at offset + position, at the template's size
    // whatever the parent's scale. Null (logged) when the template makes no bar.
    Health* CreateHealth(int value, glm::vec3 offset, engine::Object* parent);
    Health* CreateHealth(int value, glm::vec3 offset, glm::quat rotation, engine::Object* parent);
    void Remove(Health* bar);

protected:
    void Start() override;
    // Keeps every bar upright while lockRotation is set.
    void Update() override;
};

} // namespace Oxbe
