// What drawing is measured against. Speed goals are ratios to these within one run.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graphics/Geometry.h"

using Curve = std::vector<TPoint>;

// A slow wave with noise on it, across a picture of that size. A seed always gives the same curve.
Curve NoisyCurve(TSize size, int pointCount, unsigned seed = 1);

// Times plain QPainter::drawPolyline: all the curves, one pixel wide, once for each iteration.
void TimePlainPolylines(benchmark::State& state, TSize size, const std::vector<Curve>& curves);
