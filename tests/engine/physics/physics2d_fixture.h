/*
 * Builds 2D bodies in one call and counts the contact callbacks they get. Make creates and places
 * the object and adds a Rigidbody2D unless Body::None is asked for; Box and Ball call it and then
 * add the collider, so with None they give a collider without a body. Steps moves the world on by
 * fixed steps, and Rb and Pos read the result. Tests get all this by inheriting from
 * Physics2DTest, or create a Scene2D of their own.
 */
#pragma once
// A world with 2D physics and helpers that build bodies in one line.
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

// Counts every contact callback its object receives.
struct Recorder : engine::Component {
    int enter = 0, stay = 0, exit = 0;
    int tEnter = 0, tStay = 0, tExit = 0;
    std::vector<long> stayFrames;
    // The last collision is kept as a copy, but lastTrigger is a plain pointer and is good only
    // while that collider lives.
    engine::Collision2D lastEnter;
    engine::Collider2D* lastTrigger = nullptr;
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++enter;
        lastEnter = c;
    }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++stay; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(engine::Collider2D& c) override {
        ++tEnter;
        lastTrigger = &c;
    }
    void OnTriggerStay2D(engine::Collider2D&) override {
        ++tStay;
        // Storing the frame number of each stay lets a test tell in which frames the calls came,
        // not just how many there were.
        stayFrames.push_back(world().clock().frameCount);
    }
    void OnTriggerExit2D(engine::Collider2D&) override { ++tExit; }
};

enum class Body { None, Dynamic, Kinematic, Static };

// A world with helpers; usable on its own where a test needs several worlds.
struct Scene2D {
    engine::World world;
    // Members are initialised in declaration order, so world has to stay above phys, which is
    // bound to it.
    engine::Physics2D& phys = engine::Physics2D::Of(world);

    engine::Object* Make(const std::string& name, glm::vec2 pos, Body body) {
        engine::Object* o = world.CreateObject(name);
        o->transform().setPosition(glm::vec3(pos, 0));
        if (body != Body::None) {
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            // None was ruled out above, so the last branch can only mean Static.
            rb->setBodyType(body == Body::Dynamic     ? engine::RigidbodyType2D::Dynamic
                            : body == Body::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                      : engine::RigidbodyType2D::Static);
        }
        return o;
    }
    engine::Object* Box(const std::string& name, glm::vec2 pos, glm::vec2 size, Body body,
                        bool trigger = false) {
        engine::Object* o = Make(name, pos, body);
        auto* c = o->AddComponent<engine::BoxCollider2D>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return o;
    }
    engine::Object* Ball(const std::string& name, glm::vec2 pos, float r, Body body,
                         bool trigger = false) {
        engine::Object* o = Make(name, pos, body);
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->setRadius(r);
        c->setIsTrigger(trigger);
        return o;
    }
    // One frame holding exactly one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(0.02f);
    }
    // Meant for objects made with a Body other than None, as the others were given no Rigidbody2D.
    static engine::Rigidbody2D* Rb(engine::Object* o) {
        return o->GetComponent<engine::Rigidbody2D>();
    }
    static glm::vec2 Pos(engine::Object* o) {
        const glm::vec3 p = o->transform().position();
        return {p.x, p.y};
    }
};

class Physics2DTest : public ::testing::Test, public Scene2D {};

} // namespace physics_test
