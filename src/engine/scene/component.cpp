#include "engine/scene/component.h"
