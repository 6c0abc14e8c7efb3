#pragma once

// What nearly every component's .cpp file needs. Headers include only what they use.
#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/game_time.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
