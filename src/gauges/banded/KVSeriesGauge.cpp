/*
 * Holds several averaged values, each with its own read-out, and funnels redraws through one
 * guarded pass. Setters store a value and call DrawMainGauge, which FUpdating silences both during
 * a pass and between BeginUpdate and EndUpdate. A change in a read-out arrives in Redraw7Seg; one
 * in the published read-out is copied to the series' read-outs before the whole gauge is redrawn.
 */
#include "gauges/banded/KVSeriesGauge.h"

#include "gauges/base/SplitTitles.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr TSize kInitialSize{480, 320};

}  // namespace

TKVSeriesGauge::TKVSeriesGauge(TComponent* owner, int seriesCount, double readoutHeight)
    : TKVBandedGauge(owner), FSeries(seriesCount), FReadoutHeight(readoutHeight) {
  SetSize(kInitialSize);
  ConnectReadouts();
}

TKVSeriesGauge::TKVSeriesGauge(TComponent* owner, const TKVSeriesGauge& source)
    : TKVBandedGauge(owner, source),
      FSeries(source.FSeries.size()),
      FSizeMarker(source.FSizeMarker),
      FReadoutHeight(source.FReadoutHeight) {
  for (std::size_t i = 0; i < FSeries.size(); ++i) {
    FSeries[i].Value = source.FSeries[i].Value;
    FSeries[i].History = source.FSeries[i].History;
  }
  // The handlers hold `this`, so a copy needs handlers of its own.
  ConnectReadouts();
}

const TClassInfo& TKVSeriesGauge::Class() {
  using T = TKVSeriesGauge;
  static const TClassInfo info =
      Publish<T>("TKVSeriesGauge", TKVBandedGauge::Class())
          .Property("SizeMarker", &T::GetSizeMarker, &T::SetSizeMrk)
          .Property("TitlePrimary", &T::GetTitlePrimary, &T::SetTitle1)
          .Property("TitleSecondary", &T::GetTitleSecondary, &T::SetTitle2);
  return info;
}

void TKVSeriesGauge::ConnectReadouts() {
  const auto connect = [this](DigitalDisp& readout) {
    readout.SetFFracHeight(FReadoutHeight);
    readout.SetSize(kInitialSize.Height);
    // Set after the sizes, so that this handler does not hear of them: a redraw from inside the
    // constructor would reach DrawPicture while it is still pure virtual.
    readout.OnChange = [this](TObject* sender) { Redraw7Seg(sender); };
  };
  connect(FDigitalDisplay);
  for (Series& series : FSeries) connect(series.Readout);
}

void TKVSeriesGauge::Redraw7Seg(TObject* sender) {
  static_cast<DigitalDisp*>(sender)->Draw7Seg();
  if (sender != &FDigitalDisplay) return;
  // A change that these setters report comes back with a series read-out as sender and ends at the
  // check above.
  for (Series& series : FSeries) {
    series.Readout.SetBkgndClr(FDigitalDisplay.GetColorBkgnd());
    series.Readout.SetOutlnClr(FDigitalDisplay.GetColorBorder());
    series.Readout.SetDigitClr(FDigitalDisplay.GetColorDigit());
    series.Readout.SetFFracHeight(FDigitalDisplay.GetHeight());
  }
  DrawMainGauge();
}

// While updates are held back the value still enters the history and is stored; only the drawing
// is skipped.
void TKVSeriesGauge::SetCurValue(int index, double value) {
  if (!HasSeries(index)) return;
  Series& series = FSeries[index];
  Store(series.Value, Averaged(series.History, value));
}

void TKVSeriesGauge::EndUpdate() {
  // Cleared first, or CanDraw would turn the drawing away.
  FUpdating = false;
  DrawMainGauge();
}

void TKVSeriesGauge::DrawMainGauge() {
  if (!CanDraw()) return;
  // A setter called from DrawPicture ends at CanDraw instead of starting a second pass.
  FUpdating = true;
  DrawPicture();
  FUpdating = false;
}

// Only the upper end is checked, so the index must not be negative.
std::string_view TKVSeriesGauge::GetLegend(int index) const {
  return index < std::ssize(FTitleSecondary) ? FTitleSecondary[index] : std::string_view{};
}

void TKVSeriesGauge::DrawPrimaryTitle(TCanvas* canvas, TRect& face) const {
  if (FTitlePrimary.empty()) return;
  canvas->Font = FLook.TitleFont;
  // A title wider than the face is shortened, rather than run over the frame with both its ends
  // lost; the row keeps its height.
  const AnsiString title =
      ShortenTitle(FTitlePrimary, face.Width(),
                   [canvas](std::string_view text) { return canvas->TextExtent(text).Width; });
  // Centred on the whole bitmap, though the face limits the width: a title 100 wide on a bitmap of
  // 480 starts at 190.
  canvas->TextOut({(FBackBitmap.GetWidth() - canvas->TextExtent(title).Width) / 2, face.Top},
                  title);
  face.Top += canvas->TextExtent(FTitlePrimary).Height;
}
