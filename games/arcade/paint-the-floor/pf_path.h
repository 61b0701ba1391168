#pragma once
// Marks a path point of the floor: a place for the pick-up and a waypoint of the
// bot. The floor lays the points out; nothing else is stored here.
#include "engine/core/component.h"

class PFPath : public engine::Component {};
