// Metafiles and a host's paint devices show what a bitmap shows, and no target minds bad input.

#include <gmock/gmock.h>

#include <QPdfWriter>
#include <QProcess>

#include <climits>
#include <random>

#include "Scenes.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/QtGraphics.h"
#include "support/TemporaryFolder.h"

namespace {

// The counterpart of Drawn: the same drawing goes into a metafile, so that its playback can be
// compared with the bitmap.
TMetafile Recorded(TSize size, const Drawing& draw) {
  TMetafile metafile(size);
  TMetafileCanvas canvas(&metafile);
  draw(canvas);
  return metafile;
}

void DrawSceneAndText(TCanvas& canvas) {
  DrawScene(canvas);
  canvas.TextOut({70, 36}, "Text");
}

// A document with one page of the given pixels, at 72 to the inch.
class Pdf {
 public:
  // At 72 to the inch a pixel is one point, the unit in which the page size is given. The exact
  // match keeps Qt from taking a standard size close by, and without margins 0, 0 is the corner of
  // the page. The writer ends with the constructor, so the file is complete before GetText or
  // Render reads it.
  Pdf(TSize size, const Drawing& draw) {
    QPdfWriter writer(FPath);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(ToQt(size), {}, QPageSize::ExactMatch));
    writer.setPageMargins({});
    draw(*CreateCanvas(writer));
  }

  AnsiString GetText() const { return Run("pdftotext", {FPath, "-"}); }

  TBitmap Render(int zoom) const {
    TBitmap page;
    // One drawn pixel becomes zoom by zoom pixels: at a zoom of 8 a page of 40 is rendered at 576
    // to the inch and is 320 wide. Without a name for its output, pdftoppm writes the picture to
    // its standard output.
    page.LoadFromPng(Run("pdftoppm", {"-png", "-r", QString::number(72 * zoom), FPath}));
    return page;
  }

 private:
  static AnsiString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // There is no time limit. A program that can't be started also ends the wait with false, which
    // fails the test and leaves the output empty.
    EXPECT_TRUE(process.waitForFinished(-1));
    return process.readAllStandardOutput().toStdString();
  }

  // Declared before the path, whose initializer asks it for the folder.
  TemporaryFolder FFolder;
  QString FPath = ToQt((FFolder.GetPath() / "page.pdf").string());
};

TEST(Metafile, PlaysBackTheSamePixels) {
  const TMetafile metafile = Recorded(kSceneSize, DrawSceneAndText);
  const TBitmap scene = Drawn(kSceneSize, DrawSceneAndText);
  // The offset of 7, 3 would reveal recorded coordinates that ignore where the metafile is placed.
  EXPECT_EQ(Drawn({120, 70},
                  [&](TCanvas& canvas) {
                    canvas.Draw({7, 3}, metafile);
                  }),
            Drawn({120, 70}, [&](TCanvas& canvas) {
              canvas.Draw({7, 3}, scene);
            }));
}

TEST(Metafile, StretchesItsShapesPensAndText) {
  const TMetafile metafile = Recorded({60, 20}, [](TCanvas& canvas) {
    canvas.Pen.Color = clBlue;
    canvas.Brush.SetColor(clRed);
    canvas.Rectangle({1, 1, 9, 7});
    canvas.Brush.SetColor(clLime);
    canvas.TextOut({20, 2}, " a ");
  });
  // Three times the recorded size in both directions. The box at 1, 1, 9, 7 becomes 3, 3, 27, 21.
  // The pen grows to three pixels as well, so the red starts at 6 and not at 4.
  const TBitmap bitmap = Drawn({180, 60}, [&](TCanvas& canvas) {
    canvas.StretchDraw({0, 0, 180, 60}, metafile);
  });
  // The brush fills the ground behind the text, spaces included, so the lime bounds measure the
  // whole text box.
  const TSize text = MeasureText({}, " a ");
  EXPECT_EQ(BoundsOfColor(bitmap, clBlue), (TRect{3, 3, 27, 21}));
  EXPECT_EQ(BoundsOfColor(bitmap, clRed), (TRect{6, 6, 24, 18}));
  EXPECT_EQ(BoundsOfColor(bitmap, clLime), TRect::At({60, 6}, {3 * text.Width, 3 * text.Height}));
}

TEST(Metafile, StaysInsideItsFrameAndTheCanvassClipAndKeepsItsOwnPictures) {
  TBitmap picture = Drawn({9, 1}, [](TCanvas& canvas) { canvas.Line({0, 0}, {9, 0}); });
  const TMetafile metafile = Recorded({3, 1}, [&](TCanvas& canvas) { canvas.Draw({}, picture); });
  // The picture is erased after it was recorded but before playback, so the metafile must hold
  // pixels of its own.
  picture.Erase();
  const TBitmap bitmap = Drawn({6, 1}, [&](TCanvas& canvas) {
    canvas.SetClipRegion(TRegion(TRect{1, 0, 5, 1}));
    canvas.Draw({}, metafile);
    canvas.Brush.SetColor(clRed);
    // The frame of the metafile cuts the line after column 2, and the clip takes column 0. The
    // clip must outlast the playback: of this box only column 4 is painted.
    canvas.FillRect({4, 0, 6, 1});
  });
  EXPECT_EQ(SketchOf(bitmap), Sketch{".##.r."});
}

TEST(Device, AnImageGetsTheSamePixelsAsABitmap) {
  QImage image(ToQt(kSceneSize), QImage::Format_RGB32);
  // A new QImage has undefined pixels, while a bitmap starts out white.
  image.fill(Qt::white);
  DrawSceneAndText(*CreateCanvas(image));
  EXPECT_EQ(FromQt(image), Drawn(kSceneSize, DrawSceneAndText));
}

TEST(Device, ADocumentGetsRealText) {
  // The word is found only if the document holds characters rather than their shapes or pixels.
  EXPECT_THAT(Pdf(kSceneSize, DrawSceneAndText).GetText(), testing::HasSubstr("Text"));
}

TEST(Device, ADocumentGetsTheSameGeometry) {
  constexpr int kZoom = 8;
  const Drawing drawings[] = {
      [](TCanvas& canvas) {
        canvas.Line({30, 5}, {4, 5});
      },
      [](TCanvas& canvas) {
        canvas.Rectangle({3, 4, 30, 20});
      },
      [](TCanvas& canvas) {
        canvas.Ellipse({3, 4, 30, 20});
      },
      [](TCanvas& canvas) {
        canvas.Pie({3, 3, 28, 28}, {40, 15}, {15, 0});
      },
      [](TCanvas& canvas) {
        canvas.TextOut({3, 4}, "Ag");
      },
  };
  for (const Drawing& draw : drawings) {
    // One pixel can lie right on an edge, but four cannot lie evenly on both sides of it, so an
    // even width also checks to which side the pen leans.
    for (const int width : {1, 4}) {
      const Drawing inRed = [&](TCanvas& canvas) {
        canvas.SetColors(clRed);
        canvas.Pen.Width = width;
        draw(canvas);
      };
      const TBitmap page = Pdf({40, 40}, inRed).Render(kZoom);
      // The page comes back with 320 by 320 pixels and is brought down to the 40 by 40 of the
      // direct drawing. Only the bounds of the ink are compared, not each shade.
      const TBitmap sampled = Drawn({40, 40}, [&](TCanvas& canvas) {
        canvas.StretchDraw({0, 0, 40, 40}, page);
      });
      // The loop variable refers to the array's own element, so the difference of addresses is its
      // index.
      EXPECT_EQ(BoundsOfInk(sampled, clWhite), BoundsOfInk(Drawn({40, 40}, inRed), clWhite))
          << "drawing " << &draw - drawings << ", width " << width;
    }
  }
}

// Every operation with every kind of number. The sanitizers judge it.
void DrawNonsense(TCanvas& canvas) {
  // INT_MIN has no positive counterpart in an int, while INT_MIN + 1 has. 70000 doesn't fit in 16
  // bits, and its square not in 32.
  constexpr int kNumbers[] = {INT_MIN, INT_MIN + 1, -70000, -1, 0, 1, 7, 20, 70000, INT_MAX};
  // The seed is fixed, so each target gets the same numbers and a failure can be repeated.
  std::mt19937 random(4);
  const auto number = [&] { return kNumbers[random() % std::size(kNumbers)]; };
  const auto point = [&] { return TPoint{number(), number()}; };
  const auto rect = [&] { return TRect{number(), number(), number(), number()}; };
  const TBitmap picture(TSize{3, 3});
  const TMetafile metafile = Recorded(kSceneSize, DrawSceneAndText);

  // 420 is the least common multiple of 7, 3 and 20, and 2 and 4 divide 20. So each pen style
  // meets each brush style at each step of the cycle of twenty.
  for (int trial = 0; trial < 420; ++trial) {
    canvas.Pen = {clRed, number(), TPenStyle(trial % 7), TPenMode(trial % 2)};
    canvas.Brush = TBrush(clBlue, TBrushStyle(trial % 3));
    // One trial in twenty has a wild font height; the others keep -11.
    canvas.Font = {.Height = trial % 20 ? -11 : number(), .Orientation = number()};
    canvas.CopyMode = TCopyMode(trial % 4);
    const std::vector<TPoint> points{point(), point(), point()};
    if (trial % 20 == 0) canvas.SetClipRegion(TRegion::Ellipse(rect()).Offset(point()));
    if (trial % 20 == 2) canvas.SetClipRegion(TRegion::Polygon(points));
    // The clip is gone in trials 4 to 19 of each twenty, so that a clip which hides everything
    // can't keep the other operations from painting.
    if (trial % 20 == 4) canvas.SetClipRegion(std::nullopt);
    canvas.LineTo(point());
    canvas.Polyline(points);
    canvas.Polygon(points);
    canvas.RoundRect(rect(), {number(), number()});
    canvas.Ellipse(rect());
    canvas.Pie(rect(), point(), point());
    canvas.Arc(rect(), point(), point());
    canvas.FrameRect(rect());
    // \xFF occurs nowhere in valid UTF-8, and the line break and the tab are control characters.
    canvas.TextRect(rect(), point(), "\xFF\n\t text");
    canvas.SetPixel(point(), canvas.GetPixel(point()));
    canvas.Draw(point(), picture);
    canvas.CopyRect(rect(), picture, rect());
    canvas.StretchDraw(rect(), metafile);
  }
}

TEST(Canvas, TakesAnyNumbersOnAnyTarget) {
  constexpr TSize kSize{16, 16};
  const TMetafile metafile = Recorded(kSize, DrawNonsense);
  // The bitmap has 16 by 16, so 256 pixels. Fewer white ones mean that something was painted in
  // spite of the wild numbers.
  EXPECT_LT(CountPixels(Drawn(kSize, DrawNonsense), clWhite), 256);
  Drawn({}, DrawNonsense);
  // The target starts left of the bitmap and ends right of it, so the playback is stretched and
  // cut at once.
  Drawn(kSize, [&](TCanvas& canvas) { canvas.StretchDraw({-3, 2, 40, 9}, metafile); });
  const Pdf document(kSize, DrawNonsense);
}

}  // namespace
