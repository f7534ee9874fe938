#include <QFile>
#include <QProcess>
#include <QResource>

#include <fstream>
#include <regex>
#include <set>

#include "gallery/Pages.h"
#include "gallery/pages/GaugesPage.h"
#include "platform/core/Exception.h"
#include "platform/ui/model/ClassInfo.h"
#include "support/Desktop.h"
#include "support/TemporaryFolder.h"
#include "support/UiTest.h"

// What Q_INIT_RESOURCE and Q_CLEANUP_RESOURCE call for the gallery's own resources.
int qInitResources_gallery_pages();
int qCleanupResources_gallery_pages();

namespace {

// While it lives, the gallery's page of that name reads its form from the text in place of its own.
class FormInPlace {
 public:
  FormInPlace(const AnsiString& name, const AnsiString& text) {
    std::filesystem::create_directory(FFolder.GetPath() / "forms");
    std::ofstream(FFolder.GetPath() / "forms" / (name + ".json")) << text;
    std::ofstream(FFolder.GetPath() / "forms.qrc")
        << "<RCC><qresource prefix=\"/\"><file>forms/" << name << ".json</file></qresource></RCC>";
    QProcess::execute(RCC, {"--binary", Path("forms.qrc"), "-o", Path("forms.rcc")});
    qCleanupResources_gallery_pages();  // the first resource of a name is the one that is read
    EXPECT_TRUE(QResource::registerResource(Path("forms.rcc")));
  }
  ~FormInPlace() {
    QResource::unregisterResource(Path("forms.rcc"));
    qInitResources_gallery_pages();
  }

  static AnsiString Original(const AnsiString& name) {
    QFile file(QString::fromStdString(":/forms/" + name + ".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
  }

 private:
  QString Path(const char* name) const {
    return QString::fromStdString((FFolder.GetPath() / name).string());
  }

  TemporaryFolder FFolder;
};

std::size_t CountColors(const TBitmap& picture) {
  std::set<TColor> colors;
  for (int y = 0; y < picture.GetHeight(); y += 2) {
    for (int x = 0; x < picture.GetWidth(); x += 2) colors.insert(picture.GetPixel({x, y}));
  }
  return colors.size();
}

TEST(Gallery, EveryPageShowsAndCloses) {
  for (const TGalleryPage& page : GetGalleryPages()) {
    SCOPED_TRACE(page.Name);
    const MessageBoxes none;
    TForm* form = page.Open();
    ShowOnDesktop(*form);
    EXPECT_GT(CountColors(DesktopPicture(form->GetBoundsRect())), 8U);

    Xdotool("key alt+F4");
    EXPECT_TRUE(WaitUntil([&] { return !form->GetVisible(); }));
    form->Free();
  }
}

// Each of a page's handlers in each place where its form names one. A handler that takes other
// arguments than its event gives makes the form fail; any other opens the page.
TEST(Gallery, EveryPageOpensWithItsHandlersBoundAnywhere) {
  const std::regex binding(R"re("On\w+": "(\w+)")re");
  for (const TGalleryPage& page : GetGalleryPages()) {
    const MessageBoxes none;
    TForm* form = page.Open();
    const AnsiString name = form->GetClass().Name.substr(1);
    form->Free();
    const AnsiString original = FormInPlace::Original(name);

    std::vector<std::pair<std::size_t, std::size_t>> places;  // of the handlers' names
    std::set<AnsiString> handlers;
    for (auto match = std::sregex_iterator(original.begin(), original.end(), binding);
         match != std::sregex_iterator(); ++match) {
      places.emplace_back(match->position(1), match->length(1));
      handlers.insert(match->str(1));
    }
    for (const auto& [start, length] : places) {
      for (const AnsiString& handler : handlers) {
        AnsiString text = original;
        text.replace(start, length, handler);
        SCOPED_TRACE(name + ": " + text.substr(start - 20, handler.size() + 20));
        const FormInPlace form(name, text);
        TForm* opened = nullptr;
        try {
          opened = page.Open();
        } catch (const Exception& refusal) {
          EXPECT_THAT(refusal.what(), testing::HasSubstr("takes other arguments"));
          continue;
        }
        opened->Show();
        Application().ProcessMessages();
        opened->Free();
      }
    }
  }
}

TEST(Gallery, AChartOpensWithAHistoryOfAtMostOneSampleForEachPixelColumn) {
  TKVTrend chart(nullptr);
  chart.SetSize({418, 338});
  chart.SetSeconds(20);
  const std::vector<double> times = GetHistoryTimes(chart);
  EXPECT_NEAR(times.size(), 100, 1);  // the fifths of a second add up to a little less than 20
  EXPECT_NEAR(times.at(50), 10, 1e-9);
  chart.SetSeconds(1e308);
  EXPECT_EQ(GetHistoryTimes(chart).size(), 418U);
}

}  // namespace
