// ColorLayer is the same class as LayerColor; this header exists for callers that use that name.
#pragma once

#include "platform/engine/LayerColor.h"
