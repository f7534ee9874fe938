/*
 * Draws a ranking board with a header, a title, a message and a row for each place into a cached
 * bitmap, which Paint copies to the control. Setters that change what is shown go through Rebuild,
 * which redraws the cache and invalidates the control; Paint redraws it by itself just when the
 * size has changed. Each text is fitted to its box by searching for the largest font size that it
 * allows. The places are kept by index, and those without a name are not drawn.
 */
#include "controls/leaderboard/KVLeaderBoard.h"

#include "controls/leaderboard/LeaderBoardLayout.h"
#include "platform/core/Text.h"

namespace {

constexpr TBevels kFrame{.Outer = bvRaised, .Inner = bvLowered};

// By halving, since each size tried loads a font. Answers 1 when no size fits.
template <class Fits>
int FindLargestSize(int limit, Fits fits) {
  int size = 1;
  while (size < limit) {
    // Rounded up, so that middle is always above size and the loop ends. From 1 and a limit of 10
    // it tries 6; if that fits it tries 8, and if 8 fails the limit becomes 7 and 7 is tried last.
    // This relies on every size below a fitting one fitting too.
    const int middle = limit - (limit - size) / 2;
    if (fits(middle)) {
      size = middle;
    } else {
      limit = middle - 1;
    }
  }
  return size;
}

void DrawFitted(TCanvas* canvas, const TRect& box, const TFont& font, const AnsiString& text,
                TAlignment alignment = taCenter) {
  canvas->Font = font;
  canvas->Brush.SetStyle(bsClear);
  // Changes the size of the canvas's font, so it has to come before the text is measured for its
  // position.
  TKVLeaderBoard::CalcMaxFontSize(canvas, text, box.Width(), box.Height());
  TPoint at = CenteredIn(box, canvas->TextExtent(text));
  // Just the horizontal place changes; the text stays centred in height.
  if (alignment == taLeftJustify) at.X = box.Left;
  canvas->TextOut(at, text);
}

}  // namespace

TKVLeaderBoard::TKVLeaderBoard(TComponent* owner) : TSkinned(owner) {
  ControlStyle.Include(csOpaque);
  SetSize({150, 100});
}

const TClassInfo& TKVLeaderBoard::Class() {
  using T = TKVLeaderBoard;
  static const TClassInfo info =
      Publish<T>("TKVLeaderBoard", TSkinned::Class())
          .Property("NumPlaces", &T::GetNumPlaces, &T::SetNumPlaces, 5)
          .Property("Title", &T::GetTitle, &T::SetTitle, "")
          .Field("Message", &T::Message, "")
          .Property("FontHeader", &T::GetFontHeader, &T::SetFontHeader)
          .Property("FontTitle", &T::GetFontTitle, &T::SetFontTitle)
          .Property("FontPlace", &T::GetFontPlace, &T::SetFontPlace)
          .Property("FontCompany", &T::GetFontCompany, &T::SetFontCompany)
          .Property("FontScoreValue", &T::GetFontScoreValue, &T::SetFontScoreValue)
          .Property("FontScoreUnit", &T::GetFontScoreUnit, &T::SetFontScoreUnit)
          .Property("FontName", &T::GetFontName, &T::SetFontName)
          .Republish({"ColorFace", "ColorGrad", "ColorDark", "ColorLight"})
          .Republish({"Caption", "Align", "Anchors", "Color"});
  return info;
}

void TKVLeaderBoard::SetNumPlaces(int count) {
  if (!Change(FNumPlaces, count)) return;
  // A new count empties the board, so the caller has to set the places again. It also keeps stored
  // indexes below FNumPlaces, by which DrawPlaces divides its box into rows.
  FPlaces.clear();
  Rebuild();
}

void TKVLeaderBoard::SetPlaceData(int index, const AnsiString& name, const AnsiString& desc,
                                  const AnsiString& value, const AnsiString& unit) {
  if (index < 0 || index >= FNumPlaces) return;
  FPlaces[index] = {name, desc, value, unit};
  Rebuild();
}

PLACE_DATA TKVLeaderBoard::GetPlace(int index) const {
  // Looks up without inserting, so asking for a place that was never set does not add one to the
  // map.
  const auto found = FPlaces.find(index);
  return found == FPlaces.end() ? PLACE_DATA{} : found->second;
}

void TKVLeaderBoard::SetTitle(const AnsiString& title) {
  if (Change(FTitle, title)) Rebuild();
}

void TKVLeaderBoard::SetFontHeader(const TFont& font) {
  FFontHeader = font;
  // There is no test for an equal font: each assignment redraws the cache and updates the control
  // at once.
  SkinChanged();
}

void TKVLeaderBoard::Loaded() {
  Rebuild();
  TSkinned::Loaded();
}

void TKVLeaderBoard::SkinChanged() {
  Rebuild();
  Update();
}

void TKVLeaderBoard::Rebuild() {
  DrawCacheBmp();
  Invalidate();
}

void TKVLeaderBoard::Paint() {
  // Covers resizing, which changes the box sizes and with them the fitted fonts.
  if (FCacheBmp.GetSize() != GetClientSize()) DrawCacheBmp();
  GetCanvas()->Draw({}, FCacheBmp);
}

void TKVLeaderBoard::DrawCacheBmp() {
  FCacheBmp.SetSize(GetClientSize());
  TCanvas* canvas = FCacheBmp.GetCanvas();
  // The skin covers the whole bitmap, so it goes first and the texts are drawn over it.
  DrawSkin(canvas, FCacheBmp.GetRect(), {FColors}, kFrame);
  const TLeaderBoardLayout layout = LayOutLeaderBoard(FCacheBmp.GetSize());
  DrawHeader(canvas, layout.Header);
  DrawTitle(canvas, layout.Title);
  DrawTime(canvas, layout.Message);
  DrawPlaces(canvas, layout.Places);
}

void TKVLeaderBoard::DrawHeader(TCanvas* canvas, const TRect& box) const {
  DrawFitted(canvas, box, FFontHeader, GetCaption());
}

void TKVLeaderBoard::DrawTitle(TCanvas* canvas, const TRect& box) const {
  DrawFitted(canvas, box, FFontTitle, FTitle);
}

void TKVLeaderBoard::DrawTime(TCanvas* canvas, const TRect& box) const {
  DrawFitted(canvas, box, FFontTitle, Message);
}

void TKVLeaderBoard::DrawPlaces(TCanvas* canvas, const TRect& box) const {
  for (const auto& [index, place] : FPlaces) {
    DrawPlace(index, canvas, GetPlaceRow(box, index, FNumPlaces));
  }
}

void TKVLeaderBoard::DrawPlace(int index, TCanvas* canvas, const TRect& row) const {
  const PLACE_DATA place = GetPlace(index);
  if (place.Name.empty()) return;
  const TPlaceLayout layout = LayOutPlace(row);
  // Indexes count from 0 and the numbers shown from 1, so index 0 is written as "1.".
  DrawFitted(canvas, layout.Number, FFontPlace, IntToStr(index + 1) + ".");
  DrawFitted(canvas, layout.Name, FFontName, place.Name, taLeftJustify);
  DrawFitted(canvas, layout.Score, FFontScoreValue, place.Value + " " + place.Unit);
  DrawFitted(canvas, layout.Description, FFontCompany, place.Desc, taLeftJustify);
}

int TKVLeaderBoard::CalcMaxFontSize(TCanvas* canvas, const AnsiString& text, int width,
                                    int height) {
  // Empty text sets no limit, so the font keeps its size.
  if (text.empty()) return canvas->Font.GetSize();
  // A point is more than a pixel, so no size above the height can fit.
  const int size = FindLargestSize(std::min(height, TBitmap::kMaxSide), [&](int candidate) {
    canvas->Font.SetSize(candidate);
    const TSize extent = canvas->TextExtent(text);
    // Leaves a twentieth of the text's width spare: a text 200 pixels wide needs a box of 210. The
    // clamped sum keeps a huge width from overflowing.
    return extent.Height < height && ClampedSum(extent.Width, extent.Width / 20) <= width;
  });
  // The last size tried may have been one that failed, so the size found is set again.
  canvas->Font.SetSize(size);
  return size;
}
