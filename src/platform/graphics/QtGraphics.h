// The platform's own passage between its graphics values and Qt's. Not for components.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>
#include <string_view>

#include "platform/graphics/Bitmap.h"

class QPaintDevice;

inline QPoint ToQt(TPoint point) { return {point.X, point.Y}; }
inline TPoint FromQt(QPoint point) { return {point.x(), point.y()}; }
inline QSize ToQt(TSize size) { return {size.Width, size.Height}; }
inline TSize FromQt(QSize size) { return {size.width(), size.height()}; }
inline QRect ToQt(const TRect& rect) { return {ToQt(rect.TopLeft()), ToQt(rect.Size())}; }
inline TRect FromQt(const QRect& rect) {
  return TRect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }
inline AnsiString FromQt(const QString& text) { return text.toStdString(); }

QColor ToQt(TColor color);
QFont ToQt(const TFont& font);
const QRegion& ToQt(const TRegion& region);
const QImage& ToQt(const TBitmap& bitmap);
TBitmap FromQt(const QImage& image);

// The device is being painted on until the canvas is destroyed.
std::unique_ptr<TCanvas> CreateCanvas(QPaintDevice& device);
