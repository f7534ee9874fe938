// The run graph's properties as plain data.
#pragma once

#include <array>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/model/Object.h"

class TListView;
class TPopupMenu;

enum TZoomModeType { zmZoom, zmPan, zmNone };
constexpr auto EnumNames(TZoomModeType) { return std::array{"zmZoom", "zmPan", "zmNone"}; }

// The properties that a host simply writes. A change shows at the next drawing.
struct TGraphFields {
  static TFont BoldFont(int size) {
    TFont font{.Name = "Verdana", .Style = {fsBold}, .Color = clBlack};
    font.SetSize(size);
    return font;
  }

  AnsiString MainTitle;
  AnsiString SubTitle;
  AnsiString BottomTitle;
  bool DisplayCorrectionFactor = true;
  bool DisplaySmoothing = true;

  TFont MainTitleFont = BoldFont(-10);
  TFont SubTitleFont = MainTitleFont;
  TFont BottomTitleFont = MainTitleFont;
  TFont AxisLabelFont = BoldFont(-11);
  TFont AxisBtnFont = MainTitleFont;
  TFont CursorFont = MainTitleFont;
  TFont MultiLabelFont = MainTitleFont;

  bool ShowBanner = false;
  TBitmap BannerImage;
  int Radius = 10;  // of the graphs' corners

  TZoomModeType ZoomMode = zmZoom;
  bool DisplayCoordinates = false;
  bool DisplayCursor = false;
  TPen CursorPen;
  bool crsrTitles = false;  // the cursor's read-outs name the run
  bool crsrTypes = false;   // and the channel

  bool QuickMove = false;
  bool Magnifyer = false;
  float MinZoomMult = 0;
  int AxisButton = 1;  // the axis whose button was clicked last

  // These three are read when the graph is loaded.
  AnsiString RegistryKey;
  TWeak<TListView> ListView;
  TWeak<TPopupMenu> magBoxPopup;

  // Stored and streamed only.
  AnsiString LeftAxisLabel;
  AnsiString RightAxisLabel;
  AnsiString BottomAxisLabel;
  TBitmap BackGroundImage;
  bool ShowIdent = true;
  bool VerticalDrag = false;
};

// The properties whose setters redraw.
struct TGraphLook {
  TColor ColorBackground = clWhite;  // fades to ColorFade from left to right
  TColor ColorFade = clBtnFace;
  TColor ColorBorder = clBtnFace;
  TColor ColorFrame = clBlack;
  TColor ColorGrid = clBlack;
  TColor ColorTickMarks = clBlack;
  TColor ColorGraph = clWhite;  // in print only
  TColor ColorShadow = clBtnShadow;
  TColor ColorAxisLabel = clBlack;
  TColor ColorAxisScale = clBlack;
  TColor ColorMainTitle = clBlack;
  TColor ColorSubTitle = clBlack;
  TColor ColorBottomTitle = clBlack;

  bool ShowGraphBmp = false;
  bool ShowTickarks = true;
  bool ShowShadow = true;
  bool ShowAFRBaseline = true;
  float AFRBaseline = 13;
};
