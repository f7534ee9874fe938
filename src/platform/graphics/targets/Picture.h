// Where and how a picture goes onto a canvas.
#pragma once

#include <QImage>

#include <optional>

#include "platform/graphics/Canvas.h"

struct TPicturePlacement {
  TRect Destination;
  TRect Source;
  TCopyMode Mode = cmSrcCopy;
  std::optional<QRgb> Key;  // pixels of this colour are left out

  bool IsStretched() const { return Destination.Size() != Source.Size(); }
};

// The pixels that land on `part` of the destination, each from the nearest one of the source.
// Those with the key colour and those outside the image are see-through.
QImage SamplePicture(const QImage& image, const TPicturePlacement& placement, const TRect& part);
