// Umbrella header of the engine stand-in.
#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/Easing.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TableCell.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/Types.h"
#include "platform/engine/Updatable.h"
#include "platform/engine/View.h"
// Later: Sprite, Label, SlicedSprite, ClipNode (stencil), ProgressBar, TextureCache,
// FrameCache, SoftwareRenderer, captureScreen.
