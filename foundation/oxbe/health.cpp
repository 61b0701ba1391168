/*
 * Drives health bars: Health turns a value into a material fraction, a sprite's visibility and an
 * event, while HealthManager creates the bars and lists them in Healths. CreateHealth adds a bar
 * to that list and the bar's OnDisable takes it out again. While rotation is locked, Update turns
 * the listed bars to the rotation that Start computed.
 */
#include "foundation/oxbe/health.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace Oxbe {

void Health::setHealth(int value) {
    health_ = value;
    // With startHealth 100, a value of 40 writes 0.4. Values are not clamped, so 150 writes 1.5
    // and hides the sprite.
    material.SetFloat(property, startHealth != 0
                                    ? static_cast<float>(health_) / static_cast<float>(startHealth)
                                    : 0.0f);
    if (engine::SpriteRenderer* sprite = spriteRenderer())
        sprite->setEnabled(health_ > 0 && health_ < startHealth);
    // Raised last, so listeners already see the new health, material and sprite state.
    onValueChanged.Invoke(value);
}

void Health::LoadHealth(int value) {
    // Must come before setHealth, which divides by startHealth.
    startHealth = value;
    setHealth(value);
}

engine::SpriteRenderer* Health::spriteRenderer() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!spriteRenderer_)
        spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    return spriteRenderer_;
}

void Health::OnDisable() {
    if (HealthManager* manager = HealthManager::instance.get())
        manager->Remove(this);
}

Health* HealthManager::CreateHealth(int value, glm::vec3 offset, engine::Object* parent) {
    engine::Object* copy = Source ? world().Instantiate(Source, parent) : nullptr;
    Health* bar = copy ? copy->GetComponent<Health>() : nullptr;
    if (!bar) {
        engine::Log::Error("Oxbe.HealthManager: the bar template makes no Health");
        if (copy)
            world().Destroy(copy);
        return nullptr;
    }
    bar->startHealth = value;
    bar->setHealth(value);
    engine::Transform& t = copy->transform();
    const glm::vec3 templateScale = t.localScale();
    t.setLocalPosition(offset + position);
    // With a local scale of 1, lossyScale reports what the parents contribute. Dividing by it
    // keeps the size: template 2 under a parent of 4 gets 0.5. An axis whose parent scale is 0
    // keeps the template's value.
    t.setLocalScale(glm::vec3(1.0f));
    const glm::vec3 world = t.lossyScale();
    auto axis = [](float want, float has) { return has != 0 ? want / has : want; };
    t.setLocalScale({axis(templateScale.x, world.x), axis(templateScale.y, world.y),
                     axis(templateScale.z, world.z)});
    Healths.push_back(bar->handleAs<Health>());
    return bar;
}

Health* HealthManager::CreateHealth(int value, glm::vec3 offset, glm::quat rotation,
                                    engine::Object* parent) {
    Health* bar = CreateHealth(value, offset, parent);
    if (bar)
        bar->object().transform().setRotation(rotation);
    return bar;
}

void HealthManager::Remove(Health* bar) {
    std::erase_if(Healths, [bar](const engine::Handle<Health>& h) { return h.get() == bar; });
}

void HealthManager::Start() {
    // Converted once, so later changes to rotationConstraint do not reach Update.
    euler = engine::Transform::FromEuler(rotationConstraint);
}

void HealthManager::Update() {
    if (!lockRotation)
        return;
    for (const auto& h : Healths)
        if (Health* bar = h.get())
            bar->object().transform().setRotation(euler);
}

} // namespace Oxbe
