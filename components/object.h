#pragma once

namespace components {

// What every component of the window is, so that a handler can be told which one sent it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

} // namespace components
