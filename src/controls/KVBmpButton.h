// A button made of three glyphs: at rest, held down and under the mouse. Its parent shows through
// wherever the glyph is transparent.
#pragma once

#include <array>
#include <optional>

#include "platform/ui/WinControl.h"

class TKVBmpButton : public TCustomControl {
 public:
  explicit TKVBmpButton(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // The colour of a glyph's bottom-left pixel is not drawn.
  const TBitmap& GetGlyphUp() const { return FGlyphs[kUp]; }
  void SetGlyphUp(const TBitmap& glyph) { SetGlyph(kUp, glyph); }
  const TBitmap& GetGlyphDown() const { return FGlyphs[kDown]; }
  void SetGlyphDown(const TBitmap& glyph) { SetGlyph(kDown, glyph); }
  const TBitmap& GetGlyphOver() const { return FGlyphs[kOver]; }
  void SetGlyphOver(const TBitmap& glyph) { SetGlyph(kOver, glyph); }

  bool AutoSize = true;  // setting GlyphUp gives the button its size

 protected:
  void CreateParams(TCreateParams& params) override { params.Transparent = true; }
  void Loaded() override;
  void Paint() override;

  // None of these is passed on, so the button neither captures the mouse nor fires mouse events.
  void WMEraseBkgnd() override {}
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void CMMouseLeave() override;

 private:
  enum State { kUp, kDown, kOver };

  void SetGlyph(State state, const TBitmap& glyph);
  void ShowState(State state);
  void RepaintOverParent();

  std::array<TBitmap, 3> FGlyphs;
  State FState = kUp;
  bool FMouseInside = false;
  std::optional<TRect> FLoadedBounds;
};
