#pragma once
// Every action of the engine, for code that builds animations.

#include "engine/core/action.h"
#include "engine/core/actions_composite.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
