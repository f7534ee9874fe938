#include "platform/graphics/Bitmap.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <new>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/targets/BitmapTarget.h"

namespace {

// Both keep 0xFF in the alpha byte of an opaque pixel, so rows copy between them as they are.
constexpr QImage::Format kOpaqueFormat = QImage::Format_RGB32;
constexpr QImage::Format kLayerFormat = QImage::Format_ARGB32_Premultiplied;

TSize Limited(TSize size) {
  return {std::clamp(size.Width, 0, TBitmap::kMaxSide),
          std::clamp(size.Height, 0, TBitmap::kMaxSide)};
}

std::optional<QString> FindResource(std::string_view name) {
  for (const char* extension : {".bmp", ".png"}) {
    const QString path = ":/bitmaps/" + ToQt(name) + extension;
    if (QFile::exists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

struct TBitmap::Impl {
  explicit Impl(std::unique_ptr<TBitmapTarget> target = std::make_unique<TBitmapTarget>())
      : Target(*target), Canvas(std::move(target)) {}

  QRgb GetBlank() const { return Format == kLayerFormat ? 0 : qRgb(255, 255, 255); }

  // Leaves the pixels undefined.
  void Allocate(TSize size, QImage::Format format) {
    if (size == Size && format == Format) return;
    QImage image(ToQt(size), format);
    if (image.isNull() && !size.IsEmpty()) throw std::bad_alloc();
    Target.SetImage(std::move(image));
    Size = size;
    Format = format;
  }

  void Load(const QImage& image) {
    const QImage::Format format = image.hasAlphaChannel() ? kLayerFormat : kOpaqueFormat;
    const QImage pixels = image.convertToFormat(format);
    Allocate(Limited(FromQt(image.size())), format);
    Target.TakePixels(pixels);
  }

  TBitmapTarget& Target;  // the canvas owns it
  TCanvas Canvas;
  TSize Size;  // an image with no pixels forgets its other side
  QImage::Format Format = kOpaqueFormat;
  bool Transparent = false;
};

TBitmap::TBitmap() : FImpl(std::make_unique<Impl>()) {}

TBitmap::TBitmap(TSize size) : TBitmap() { SetSize(size); }

TBitmap::TBitmap(AsLayer) : TBitmap() { FImpl->Format = kLayerFormat; }

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { *this = other; }

TBitmap::~TBitmap() = default;

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  FImpl->Allocate(other.FImpl->Size, other.FImpl->Format);
  FImpl->Target.TakePixels(ToQt(other));
  FImpl->Transparent = other.FImpl->Transparent;
  return *this;
}

TCanvas* TBitmap::GetCanvas() { return &FImpl->Canvas; }

TColor TBitmap::GetPixel(TPoint point) const { return FImpl->Target.GetPixel(point); }

TSize TBitmap::GetSize() const { return FImpl->Size; }

void TBitmap::SetSize(TSize size) {
  if (Limited(size) == GetSize()) return;
  const QImage previous = ToQt(*this);
  FImpl->Allocate(Limited(size), FImpl->Format);
  Erase();
  FImpl->Target.TakePixels(previous);
}

void TBitmap::Erase() { FImpl->Target.Clear(FImpl->GetBlank()); }

void TBitmap::Reset(TSize size) {
  FImpl->Allocate(Limited(size), FImpl->Format);
  Erase();
  FImpl->Transparent = false;
  FImpl->Canvas.ResetTools();
}

bool TBitmap::GetTransparent() const { return FImpl->Transparent; }

void TBitmap::SetTransparent(bool transparent) { FImpl->Transparent = transparent; }

TColor TBitmap::GetTransparentColor() const { return GetPixel({0, GetHeight() - 1}); }

bool TBitmap::HasResource(std::string_view name) { return FindResource(name).has_value(); }

void TBitmap::LoadFromResourceName(std::string_view name) {
  const std::optional<QString> path = FindResource(name);
  const QImage image = path ? QImage(*path) : QImage();
  if (image.isNull()) throw Exception(Format("Cannot load the bitmap resource \"%s\"", name));
  FImpl->Load(image);
}

void TBitmap::LoadFromPng(std::string_view bytes) {
  const QImage image = QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)), "PNG");
  if (image.isNull()) throw Exception("The picture is not a valid PNG image");
  FImpl->Load(image);
}

AnsiString TBitmap::SaveToPng() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!IsEmpty() && !ToQt(*this).save(&buffer, "PNG")) throw Exception("Cannot encode the picture");
  return buffer.data().toStdString();
}

void TBitmap::SaveToFile(const std::filesystem::path& path) const {
  QSaveFile file(QFile::decodeName(path.c_str()));
  const char* format = SameText(path.extension().string(), ".bmp") ? "BMP" : "PNG";
  if (!file.open(QIODevice::WriteOnly) || !ToQt(*this).save(&file, format) || !file.commit()) {
    throw Exception(Format("Cannot save the picture as \"%s\"", path.string()));
  }
}

bool TBitmap::operator==(const TBitmap& other) const {
  if (GetSize() != other.GetSize()) return false;
  const QImage& mine = ToQt(*this);
  return std::equal(mine.constBits(), mine.constBits() + mine.sizeInBytes(),
                    ToQt(other).constBits());
}

const QImage& ToQt(const TBitmap& bitmap) { return bitmap.FImpl->Target.GetImage(); }

TBitmap FromQt(const QImage& image) {
  TBitmap bitmap;
  bitmap.FImpl->Load(image);
  return bitmap;
}
