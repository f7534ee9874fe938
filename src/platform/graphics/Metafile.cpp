/*
 * Keeps drawing as a list of functions and runs them again on another target. A Recorder is the
 * target behind a TMetafileCanvas: its methods copy their arguments into steps. Play makes a
 * TPlayback, which holds the scale and the clip, and hands it to the steps in the order they were
 * recorded. The metafile and its recorder share the list, so either can go first.
 */
#include "platform/graphics/Metafile.h"

#include <deque>
#include <vector>

#include "platform/graphics/targets/CanvasTarget.h"

namespace {

// One showing of a recording: where it goes, and how its coordinates get there.
class TPlayback {
 public:
  // Divides by the size, so Play turns empty sizes away first. The target's clip is copied before
  // the body replaces it. A 100 by 50 recording shown in 200 by 200 has scales 2 and 4.
  TPlayback(TCanvasTarget& target, TSize size, const TRect& destination)
      : Target(target),
        FDestination(destination),
        FScaleX(1.0 * destination.Width() / size.Width),
        FScaleY(1.0 * destination.Height() / size.Height),
        FOuterClip(target.GetClip()) {
    // Holds the drawing inside the destination even if the recording sets no clip.
    Clip(std::nullopt);
  }
  ~TPlayback() { Target.SetClip(FOuterClip); }

  // Starts again from the destination and the outer clip each time, so a recorded clip replaces
  // the one before it instead of narrowing it.
  void Clip(const std::optional<TRegion>& clip) {
    TRegion allowed(FDestination);
    if (FOuterClip) allowed = allowed & *FOuterClip;
    if (clip) allowed = allowed & TRegion::FromRects(MapAll(clip->GetRects()));
    Target.SetClip(allowed);
  }

  // A corner stays a corner; a pixel becomes the one in the middle of its enlargement.
  TPoint MapCorner(TPoint corner) const { return Place(corner.X * FScaleX, corner.Y * FScaleY); }
  // At scale 3, pixel 0 covers 0 to 2 and maps to 0.5 * 3 - 0.5 = 1, while corner 1 maps to 3.
  TPoint Map(TPoint pixel) const {
    return Place((pixel.X + 0.5) * FScaleX - 0.5, (pixel.Y + 0.5) * FScaleY - 0.5);
  }

  // Both edges are mapped as corners, so rectangles that touch in the recording still touch when
  // scaled.
  TRect Map(const TRect& rect) const {
    return Between(MapCorner(rect.TopLeft()), MapCorner({rect.Right, rect.Bottom}));
  }

  // The item's type chooses the Map: points go as pixels, rectangles by their corners.
  template <class Item>
  std::vector<Item> MapAll(std::vector<Item> items) const {
    for (Item& item : items) item = Map(item);
    return items;
  }

  TPen Map(TPen pen) const {
    // A pen has one width for both directions, so the smaller scale sets it: 3 becomes 6 at scales
    // 2 and 4.
    pen.Width = raster::NearestCoordinate(raster::PenWidth(pen) * std::min(FScaleX, FScaleY));
    return pen;
  }

  raster::Figure Map(raster::Figure figure, const TPen& pen) const {
    const TRect box = figure.Box;
    if (pen.Style == psClear || pen.Style == psInsideFrame) {
      figure.Box = Map(box);
    } else {  // the pen grows to both sides of the edge pixels
      // Maps the first and last edge pixels to their middles. At scale 3 a box of 0 to 10 becomes
      // 1 to 29, and a pen grown from 1 to 3 then covers 0 to 30; mapped corners would let it
      // stick out by one pixel.
      figure.Box =
          Between(Map(box.TopLeft()), Map(TPoint{box.Right - 1, box.Bottom - 1}) + TPoint{1, 1});
    }
    figure.Corner = {raster::NearestCoordinate(figure.Corner.Width * FScaleX),
                     raster::NearestCoordinate(figure.Corner.Height * FScaleY)};
    figure.Start = Map(figure.Start);
    figure.End = Map(figure.End);
    return figure;
  }

  TPlacedText Map(TPlacedText text) const {
    text.At = MapCorner(text.At);
    // Multiplied, not set, so that a metafile played into another one adds its scale to the next:
    // 2 and then 3 make 6.
    text.ScaleX *= FScaleX;
    text.ScaleY *= FScaleY;
    return text;
  }

  TPicturePlacement Map(TPicturePlacement placement) const {
    // The source stays as it is, being in the picture's own pixels.
    placement.Destination = Map(placement.Destination);
    return placement;
  }

  std::int64_t MapPhase(std::int64_t phase) const {
    return raster::ToCoordinate(static_cast<double>(phase) * std::min(FScaleX, FScaleY));
  }

  TCanvasTarget& Target;

 private:
  static TRect Between(TPoint first, TPoint second) {
    return {first.X, first.Y, second.X, second.Y};
  }

  TPoint Place(double x, double y) const {
    return {raster::NearestCoordinate(FDestination.Left + x),
            raster::NearestCoordinate(FDestination.Top + y)};
  }

  TRect FDestination;
  double FScaleX;
  double FScaleY;
  std::optional<TRegion> FOuterClip;
};

// A span only points at the caller's memory, which may be gone when the step runs.
std::vector<TPoint> Kept(std::span<const TPoint> points) { return {points.begin(), points.end()}; }

}  // namespace

// A deque, so that a metafile played onto its own canvas does not move the step being played.
struct TMetafile::Recording {
  std::deque<std::function<void(TPlayback&)>> Steps;
};

class TMetafile::Recorder : public TCanvasTarget {
 public:
  // Gives the metafile a new list and leaves the old one to whoever still shares it, such as a
  // copy of the metafile.
  explicit Recorder(TMetafile* metafile)
      : FBounds(TRect::At({}, metafile->FSize)), FRecording(std::make_shared<Recording>()) {
    metafile->FRecording = FRecording;
  }

  TRect GetBounds() const override { return FBounds; }

  void DrawLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase) override {
    Add([points = Kept(points), pen, dashPhase](TPlayback& play) {
      play.Target.DrawLines(play.MapAll(points), play.Map(pen), play.MapPhase(dashPhase));
    });
  }

  void DrawPolygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) override {
    Add([points = Kept(points), pen, brush](TPlayback& play) {
      play.Target.DrawPolygon(play.MapAll(points), play.Map(pen), brush);
    });
  }

  void DrawFigure(const raster::Figure& figure, const TPen& pen, const TBrush& brush) override {
    // Mapping a figure uses Right - 1 and Bottom - 1 as its last pixels, which an empty box does
    // not have.
    if (figure.Box.IsEmpty()) return;
    Add([=](TPlayback& play) {
      play.Target.DrawFigure(play.Map(figure, pen), play.Map(pen), brush);
    });
  }

  void FillRect(const TRect& rect, const TBrush& brush) override {
    Add([=](TPlayback& play) { play.Target.FillRect(play.Map(rect), brush); });
  }

  void DrawText(const TPlacedText& text) override {
    Add([=](TPlayback& play) { play.Target.DrawText(play.Map(text)); });
  }

  void DrawPicture(const QImage& image, const TPicturePlacement& placement) override {
    // A deep copy, since the bitmap may change or go away before the step runs.
    Add([pixels = image.copy(), placement](TPlayback& play) {
      play.Target.DrawPicture(pixels, play.Map(placement));
    });
  }

 private:
  // The clip is a step like the others, so it takes effect at the same point in the drawing; an
  // absent one is recorded too.
  void ClipChanged() override {
    Add([clip = GetClip()](TPlayback& play) { play.Clip(clip); });
  }

  void Add(std::function<void(TPlayback&)> step) { FRecording->Steps.push_back(std::move(step)); }

  TRect FBounds;
  std::shared_ptr<Recording> FRecording;
};

TMetafile::TMetafile(TSize size) : FSize{std::max(size.Width, 0), std::max(size.Height, 0)} {}

void TMetafile::Play(TCanvasTarget& target, const TRect& destination) const {
  if (!FRecording || FSize.IsEmpty() || destination.IsEmpty()) return;
  // Fixed before the playback starts, because playing onto the metafile's own canvas appends
  // steps, and a loop up to the current size would run after them without end.
  const std::size_t count = FRecording->Steps.size();
  TPlayback playback(target, FSize, destination);
  for (std::size_t i = 0; i < count; ++i) FRecording->Steps[i](playback);
}

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile)
    : TCanvas(std::make_unique<TMetafile::Recorder>(metafile)) {}
