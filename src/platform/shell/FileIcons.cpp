#include "platform/shell/FileIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <map>
#include <numbers>

#include "platform/graphics/QtGraphics.h"

namespace {

constexpr int kIconSize = 16;

QImage PictureOf(const QIcon& icon) {
  QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  icon.paint(&painter, picture.rect());
  return picture;
}

QImage WithStar(QImage picture) {
  constexpr QPointF kCenter(10.5, 10.5);
  constexpr int kCorners = 10;
  QPolygonF star;
  for (int corner = 0; corner < kCorners; ++corner) {
    const double angle = corner * 2 * std::numbers::pi / kCorners;
    star << kCenter + QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 == 0 ? 5.5 : 2.6);
  }
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(150, 95, 0), 0.7));
  painter.setBrush(QColor(255, 205, 40));
  painter.drawPolygon(star);
  return picture;
}

class TIconCache {
 public:
  TIconCache() {
    const QFileIconProvider provider;
    const QImage folder = PictureOf(provider.icon(QFileIconProvider::Folder));
    // In the order of TStockIcon.
    Add(PictureOf(provider.icon(QFileIconProvider::Computer)));
    Add(PictureOf(provider.icon(QFileIconProvider::Drive)));
    Add(folder);
    Add(PictureOf(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon)));
    Add(WithStar(folder));
    Add(PictureOf(provider.icon(QFileIconProvider::File)));
  }

  int IndexOfExtension(std::string_view extension) {
    if (const auto known = FByExtension.find(extension); known != FByExtension.end()) {
      return known->second;
    }
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile("file" + ToQt(extension), QMimeDatabase::MatchExtension);
    return FByExtension[AnsiString(extension)] = type.isDefault() ? siFile : IndexOfType(type);
  }

  TImageList Images{nullptr};

 private:
  int IndexOfType(const QMimeType& type) {
    const auto [entry, isNew] = FByType.try_emplace(type.name(), siFile);
    if (isNew) {
      const QIcon icon =
          QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
      if (!icon.isNull()) entry->second = Add(PictureOf(icon));
    }
    return entry->second;
  }

  int Add(const QImage& picture) { return Images.Add(FromQt(picture)); }

  std::map<AnsiString, int, std::less<>> FByExtension;
  std::map<QString, int> FByType;
};

TIconCache& Cache() {
  static TIconCache cache;
  return cache;
}

}  // namespace

TImageList& SystemImages() { return Cache().Images; }

int FileIconIndex(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? siFile : Cache().IndexOfExtension(fileName.substr(dot));
}
