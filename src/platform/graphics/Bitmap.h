// A picture in memory with a canvas of its own. A copy takes the pixels and the transparency, and
// leaves the canvas's pen, brush and font alone.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/Canvas.h"

class QImage;

class TBitmap {
 public:
  // A larger side is cut to this; a negative one is 0.
  static constexpr int kMaxSide = 8192;

  // Asks for a layer: a bitmap that is see-through wherever nothing has been drawn. Controls keep
  // their pictures in layers.
  struct AsLayer {};

  TBitmap();
  explicit TBitmap(TSize size);
  explicit TBitmap(AsLayer);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap();

  TCanvas* GetCanvas();
  TColor GetPixel(TPoint point) const;

  TSize GetSize() const;
  int GetWidth() const { return GetSize().Width; }
  int GetHeight() const { return GetSize().Height; }
  TRect GetRect() const { return TRect::At({}, GetSize()); }
  bool IsEmpty() const { return GetSize().IsEmpty(); }

  // Keeps the pixels that still fit; new ones are blank. The same size costs nothing.
  void SetSize(TSize size);
  // Makes every pixel blank: white, or see-through in a layer.
  void Erase();
  // As good as a new bitmap of that size (blank, with a fresh canvas), in the same memory.
  void Reset(TSize size);

  bool GetTransparent() const;
  void SetTransparent(bool transparent);
  // The bottom-left pixel's colour.
  TColor GetTransparentColor() const;

  // Resources are the files "bitmaps/<name>.bmp" or ".png". The loading operations throw Exception
  // and leave the bitmap as it was.
  static bool HasResource(std::string_view name);
  void LoadFromResourceName(std::string_view name);
  void LoadFromPng(std::string_view bytes);
  AnsiString SaveToPng() const;  // no bytes for an empty bitmap
  void SaveToFile(const std::filesystem::path& path) const;

  // Compares sizes and pixels.
  bool operator==(const TBitmap& other) const;

 private:
  // Valid until the bitmap next changes.
  friend const QImage& ToQt(const TBitmap& bitmap);
  friend TBitmap FromQt(const QImage& image);

  struct Impl;
  std::unique_ptr<Impl> FImpl;
};
