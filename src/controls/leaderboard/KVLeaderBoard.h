// A header, a title, a list of places and a message, each text as large as its box allows. The
// header is the control's Caption.
//
// The board is kept in a bitmap. A new Caption or Message, and any font but the header's, shows
// only when another change or a new size has it drawn again.
#pragma once

#include <map>

#include "controls/skin/Skinned.h"

struct PLACE_DATA {
  AnsiString Name;  // a place without one stays blank
  AnsiString Desc;
  AnsiString Value;
  AnsiString Unit;
};

class TKVLeaderBoard : public TSkinned<TGraphicControl> {
 public:
  explicit TKVLeaderBoard(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Another number empties every place.
  int GetNumPlaces() const { return FNumPlaces; }
  void SetNumPlaces(int count);
  // An index that names no place stores nothing, and reads as empty.
  void SetPlaceData(int index, const AnsiString& name, const AnsiString& desc,
                    const AnsiString& value, const AnsiString& unit);
  AnsiString GetPlaceName(int index) const { return GetPlace(index).Name; }
  AnsiString GetPlaceDesc(int index) const { return GetPlace(index).Desc; }
  AnsiString GetPlaceValue(int index) const { return GetPlace(index).Value; }
  AnsiString GetPlaceUnit(int index) const { return GetPlace(index).Unit; }

  const AnsiString& GetTitle() const { return FTitle; }
  void SetTitle(const AnsiString& title);

  const TFont& GetFontHeader() const { return FFontHeader; }
  void SetFontHeader(const TFont& font);
  const TFont& GetFontTitle() const { return FFontTitle; }
  void SetFontTitle(const TFont& font) { FFontTitle = font; }
  const TFont& GetFontPlace() const { return FFontPlace; }
  void SetFontPlace(const TFont& font) { FFontPlace = font; }
  const TFont& GetFontCompany() const { return FFontCompany; }
  void SetFontCompany(const TFont& font) { FFontCompany = font; }
  const TFont& GetFontScoreValue() const { return FFontScoreValue; }
  void SetFontScoreValue(const TFont& font) { FFontScoreValue = font; }
  // Stored and streamed only: the unit is drawn in the value's font.
  const TFont& GetFontScoreUnit() const { return FFontScoreUnit; }
  void SetFontScoreUnit(const TFont& font) { FFontScoreUnit = font; }
  const TFont& GetFontName() const { return FFontName; }
  void SetFontName(const TFont& font) { FFontName = font; }

  void DrawCacheBmp();
  void DrawHeader(TCanvas* canvas, const TRect& box) const;
  void DrawTitle(TCanvas* canvas, const TRect& box) const;
  void DrawTime(TCanvas* canvas, const TRect& box) const;  // the message line
  void DrawPlaces(TCanvas* canvas, const TRect& box) const;
  void DrawPlace(int index, TCanvas* canvas, const TRect& row) const;

  // Gives the canvas's font the largest size at which the text fits, at least 1, and answers it.
  static int CalcMaxFontSize(TCanvas* canvas, const AnsiString& text, int width, int height);

  AnsiString Message;

 protected:
  void Loaded() override;
  void Paint() override;
  void SkinChanged() override;

 private:
  PLACE_DATA GetPlace(int index) const;
  void Rebuild();

  AnsiString FTitle = "Title";
  int FNumPlaces = 5;
  std::map<int, PLACE_DATA> FPlaces;  // those that have been set, so any NumPlaces is cheap
  TFont FFontHeader{.Color = clRed};
  TFont FFontTitle{.Color = clBlue};
  TFont FFontPlace{.Color = clWhite};
  TFont FFontCompany{.Color = clWhite};
  TFont FFontScoreValue{.Color = clWhite};
  TFont FFontScoreUnit{.Color = clWhite};
  TFont FFontName{.Color = clWhite};
  TBitmap FCacheBmp;
};
