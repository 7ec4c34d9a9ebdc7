#pragma once
// The full-screen scene that holds a dialog which both of them have (the store, the piggy bank):
// what such a dialog offers differs between the two, so the scene that builds it says which it is.

namespace ui {

enum class OwnerScreen { kLevelMap, kTable };

}  // namespace ui
