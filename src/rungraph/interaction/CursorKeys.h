// What the arrow keys do to a position on the X axis.
#pragma once

#include <optional>

#include "platform/ui/Input.h"
#include "rungraph/scale/AxisScales.h"

// Left and Right go to the next minor tick, and with Ctrl one pixel. Down and Up go to the next
// major tick, and with Ctrl half a minor division. None for any other key.
std::optional<double> StepAlongAxis(double x, TKey key, bool ctrl, const TAxisScale& axis);
