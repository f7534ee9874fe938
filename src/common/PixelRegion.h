// Turns a picture into a shape.
#pragma once

#include <functional>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Region.h"

// The pixels whose colour passes the test.
TRegion RegionOfPixels(const TBitmap& bitmap, const std::function<bool(TColor)>& isInside);
