/*
 * Reads forms from JSON text, writes them and reads them back, and checks that nothing changes on
 * the way, that components owned by a root are written while its own parts are not doubled, and
 * that faulty text raises an Exception naming the place and leaves the form empty. Class info
 * tables tie the names in the text to C++ members. The round trip and the table of faults share
 * one sample text, and each fault swaps a single fragment of it.
 */
#include <cmath>
#include <memory>

#include "platform/core/Exception.h"
#include "platform/ui/Action.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Timer.h"
#include "platform/ui/model/FormFile.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "support/Pictures.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class TSampleForm : public TForm {
 public:
  TSampleForm() : TForm(nullptr) { RegisterClasses<TLabel, TTimer, TPopupMenu>(); }

  static const TClassInfo& Class() {
    static const TClassInfo info = Publish<TSampleForm>("TSampleForm", TForm::Class())
                                       .Field("Ratio", &TSampleForm::Ratio, 1)
                                       .Field("Picture", &TSampleForm::Picture)
                                       .Member("Panel", &TSampleForm::Panel)
                                       .Handler("Count", &TSampleForm::Count);
    return info;
  }
  const TClassInfo& GetClass() const override { return Class(); }

  void Count(TObject*) { ++Clicks; }
  // Panel is used without a check, so the reader has to set it before it calls Loaded. The copy
  // also shows whether the layout is done by then.
  void Loaded() override { PanelWhenLoaded = Panel->GetBoundsRect(); }

  double Ratio = 1;
  TBitmap Picture;
  TPanel* Panel = nullptr;
  TRect PanelWhenLoaded;
  int Clicks = 0;
};

// A panel with a timer of its own from the start, and one more once it is loaded.
class TTimedPanel : public TPanel {
 public:
  explicit TTimedPanel(TComponent* owner) : TPanel(owner) { FFirst.MarkAsPart(); }

  static const TClassInfo& Class() {
    static const TClassInfo info = Publish<TTimedPanel>("TTimedPanel", TPanel::Class());
    return info;
  }
  const TClassInfo& GetClass() const override { return Class(); }

  void Loaded() override {
    // The panel owns both timers, so they count among its components; the mark is what keeps them
    // out of the written text.
    FLater = std::make_unique<TTimer>(this);
    FLater->MarkAsPart();
  }

 private:
  TTimer FFirst{this};
  std::unique_ptr<TTimer> FLater;
};

// The order matters to the table of faults, which replaces the first match of a fragment: "Count"
// occurs twice, and the first is the panel's. PopupMenu names a component that comes last, so the
// reference has to wait until the children are read.
constexpr std::string_view kSample = R"({
  "class": "TSampleForm", "name": "Sample",
  "properties": { "ClientWidth": 300, "Color": "#102030", "Font.Height": -20, "Ratio": "-inf",
                  "Font.Style": ["fsBold", "fsUnderline"], "PopupMenu": "Menu" },
  "children": [
    { "class": "TPanel", "name": "Panel",
      "properties": { "Align": "alTop", "Height": 30, "OnClick": "Count" },
      "children": [ { "class": "TLabel", "name": "Label", "properties": { "Caption": "Größe" } } ] },
    { "class": "TTimer", "name": "Timer", "properties": { "Enabled": false } },
    { "class": "TPopupMenu", "name": "Menu",
      "children": [ { "class": "TMenuItem", "properties": { "OnClick": "Count" } } ] } ] })";

TEST(FormFile, SurvivesReadingWritingAndReadingAgain) {
  TSampleForm first;
  ReadForm(first, kSample, "sample.json");
  first.Picture.SetSize({2, 2});
  first.Picture.GetCanvas()->SetPixel({1, 0}, clRed);
  const AnsiString written = WriteForm(first);
  // The sample sets neither of these properties, so they keep their defaults and must not be
  // written.
  EXPECT_THAT(written, AllOf(Not(HasSubstr("Interval")), Not(HasSubstr("BevelOuter"))));

  TSampleForm form;
  ReadForm(form, written, "written.json");
  EXPECT_EQ(WriteForm(form), written);
  EXPECT_EQ(form.GetColor(), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(form.Ratio, -INFINITY);
  EXPECT_EQ(form.Picture.GetPixel({1, 0}), clRed);
  // alTop stretches the panel over the client width of 300 and leaves its height at 30.
  EXPECT_EQ(form.PanelWhenLoaded, (TRect{0, 0, 300, 30}));

  auto& label = dynamic_cast<TLabel&>(*form.FindComponent("Label"));
  EXPECT_EQ(label.GetParent(), form.Panel);
  EXPECT_EQ(label.GetCaption(), "Größe");
  // The label's text sets no font; the styles come down from the form.
  EXPECT_EQ(label.GetFont().Style, (TFontStyles{fsBold, fsUnderline}));

  form.Panel->Click();
  form.GetPopupMenu()->GetItems().at(0)->Click();
  // One click on the panel and one on the menu item, both tied to the form just read and not to
  // the first one.
  EXPECT_EQ(form.Clicks, 2);
  EXPECT_EQ(first.Clicks, 0);
}

// Whoever holds a component that the root owns, a reader, the root's own list or a host (as a
// member or in a smart pointer), it is written; only the parts that the root makes stay out.
template <class Root>
void ExpectAHostsComponentsKeptAndNoPartMadeTwice(std::size_t parts) {
  RegisterClasses<Root, TTimer, TLabel>();
  Root root(nullptr);
  // For the timed panel this gives {"class": "TTimedPanel"}. Even so plain a text runs Loaded, so
  // the second part exists by the time the root is written.
  ReadForm(root, R"({"class": ")" + Root::Class().Name + "\"}", "plain.json");
  root.template Create<TTimer>()->SetName("Given");
  TTimer member(&root);
  member.SetName("Member");
  member.SetInterval(250);
  auto held = std::make_unique<TLabel>(&root);
  held->SetName("Held");
  held->SetParent(&root);
  held->SetCaption("held");
  const AnsiString written = WriteForm(root);

  Root read(nullptr);
  ReadForm(read, written, "written.json");
  // Given, Member and Held come on top of the parts: 0 + 3 for the form and 2 + 3 for the timed
  // panel, which would have 7 if its parts were written as well.
  EXPECT_EQ(read.GetComponents().size(), parts + 3) << written;
  EXPECT_NE(read.FindComponent("Given"), nullptr) << written;
  const auto* timer = dynamic_cast<const TTimer*>(read.FindComponent("Member"));
  ASSERT_NE(timer, nullptr) << written;
  EXPECT_EQ(timer->GetInterval(), 250);
  const auto* label = dynamic_cast<const TLabel*>(read.FindComponent("Held"));
  ASSERT_NE(label, nullptr) << written;
  EXPECT_EQ(label->GetParent(), &read);
  EXPECT_EQ(label->GetCaption(), "held");
}

TEST(FormFile, HoldsWhatAHostGaveItsRootAndNotWhatTheRootMakesItself) {
  ExpectAHostsComponentsKeptAndNoPartMadeTwice<TForm>(0);
  ExpectAHostsComponentsKeptAndNoPartMadeTwice<TTimedPanel>(2);
}

TEST(FormFile, NamesTheFaultAndLeavesNothingBehind) {
  const struct {
    std::string_view Good, Bad, Message;
  } cases[] = {
      {R"("Height": 30,)", R"("Height": 30,,)", "line 7"},
      {"TSampleForm", "TOtherForm", "TOtherForm"},
      {"TTimer", "TClock", "unknown class \"TClock\""},
      {"\"Enabled\"", "\"Able\"", "Timer.Able: unknown property"},
      {"\"Enabled\"", R"("En\u0000abled")", "Timer.En\\u0000abled: unknown property"},
      {"\"Count\"", "\"Tally\"", "Panel.OnClick: unknown handler Tally"},
      {"\"OnClick\"", "\"OnMouseUp\"", "Panel.OnMouseUp: Count takes other arguments"},
      {": 30,", ": 30.5,", "Panel.Height: expected a whole number"},
      {": 30,", ": 1e10,", "Panel.Height: expected a whole number"},
      {"false", "0", "Timer.Enabled: expected true or false"},
      {"alTop", "alMiddle", "Panel.Align: unknown value alMiddle"},
      {"#102030", "#1020", "Sample.Color: expected a colour"},
      {"-inf", "1.5", "Sample.Ratio: expected a number"},
      {": \"Menu\" }", ": \"Timer\" }", "Sample.PopupMenu: Timer is of the wrong class"},
      {": \"Menu\" }", R"(: "Me\u0000nu" })", "Sample.PopupMenu: unknown component Me\\u0000nu"},
      {": \"Menu\" }", ": \"Card\" }", "Sample.PopupMenu: unknown component Card"},
      {"\"Label\"", "\"Panel\"", "Panel: the name is used twice"},
      {"\"Panel\"", "\"Board\"", "Panel: missing"},
      {"TMenuItem", "TLabel", "Menu: cannot hold a TLabel"},
      {"\"children\"", "\"kids\"", "unexpected \"kids\""},
  };
  for (const auto& [good, bad, message] : cases) {
    AnsiString text(kSample);
    // A good fragment has to occur in the sample: otherwise find returns npos, and replace throws
    // std::out_of_range.
    text.replace(text.find(good), good.size(), bad);
    TSampleForm form;
    EXPECT_THAT([&] { ReadForm(form, text, "bad.json"); },
                testing::ThrowsMessage<Exception>(
                    AllOf(HasSubstr("bad.json: "), HasSubstr(AnsiString(message)))));
    EXPECT_TRUE(form.GetComponents().empty() && form.GetControls().empty()) << message;
    EXPECT_EQ(form.Panel, nullptr);
  }

  TSampleForm form;
  EXPECT_THAT(
      [&] {
        // This root has no name, so the message uses its class instead. The reference does find
        // the timer, zero character included, which is why the complaint is about the class and
        // not about an unknown component.
        ReadForm(form, R"({"class": "TSampleForm", "properties": {"PopupMenu": "Ti\u0000mer"},
                           "children": [{"class": "TTimer", "name": "Ti\u0000mer"}]})",
                 "bad.json");
      },
      testing::ThrowsMessage<Exception>(
          testing::StrEq("bad.json: TSampleForm.PopupMenu: Ti\\u0000mer is of the wrong class")));
}

TEST(FormFile, StockComponentsKeepTheirPropertiesAndSurviveHostileOnes) {
  for (const TClassInfo* info : {&TPanel::Class(), &TTimer::Class(), &TAction::Class()}) {
    ExpectSurvivesFormFile(*info);
    ExpectSurvivesHostileValues(*info);
  }
  ExpectSurvivesFormFile(TLabel::Class(), {"Width", "Height"});
  ExpectSurvivesHostileValues(TLabel::Class());
}

}  // namespace
