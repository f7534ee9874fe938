// A picture kept as the drawing that made it. Any canvas plays it back, at any size, with its lines
// still lines and its text still text.
#pragma once

#include <memory>

#include "platform/graphics/Canvas.h"

class TMetafile {
 public:
  explicit TMetafile(TSize size = {});

  TSize GetSize() const { return FSize; }
  int GetWidth() const { return FSize.Width; }
  int GetHeight() const { return FSize.Height; }

 private:
  friend class TCanvas;
  friend class TMetafileCanvas;
  class Recorder;
  struct Recording;

  void Play(TCanvasTarget& target, const TRect& destination) const;

  TSize FSize;
  std::shared_ptr<Recording> FRecording;
};

// Records into a metafile, in place of what that held. Either may be destroyed first.
class TMetafileCanvas : public TCanvas {
 public:
  explicit TMetafileCanvas(TMetafile* metafile);
};
