// The inherited properties and events that most windowed skinned controls publish.
#pragma once

#include "platform/ui/model/ClassInfo.h"

// They come after the class's own, so that no handler is in place while those are being loaded.
TClassInfo WithUsualProperties(TClassInfo info);
