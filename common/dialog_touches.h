#pragma once
// A dialog over a scene takes, while it shows, every touch that its own buttons do not, so that
// nothing below it moves. Its buttons still answer: they sit in front of it in the dispatch order.

#include <functional>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"

// Listens for the life of `dialog`; `shown` is asked at the start of every touch.
engine::RefPtr<engine::EventListenerTouchOneByOne> swallowTouchesWhile(engine::Node* dialog,
                                                                       std::function<bool()> shown);
