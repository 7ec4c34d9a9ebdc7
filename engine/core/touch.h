#pragma once
// One finger on the screen, in design coordinates (1280 x 720, y up). The backend that owns the touch
// moves it; listeners only read it.

#include "engine/core/math.h"

namespace engine {

class Touch {
  public:
    Touch(int id, Vec2 location) : id_(id), location_(location), start_(location), previous_(location) {}

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    // Where the finger first came down.
    Vec2 getStartLocation() const { return start_; }
    // Where it was before the last move.
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }

  private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine
