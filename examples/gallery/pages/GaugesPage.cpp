/*
 * Drives a dashboard from a formula instead of a real engine. ReadEngine turns a time into a set
 * of readings, ShowReadings puts them on the gauges and RecordReadings adds them to the two
 * charts. The constructor first records a history, then calls FeedTimer once by hand so that the
 * gauges start with values, and later calls come from the timer. FSeconds is shared state: the
 * charts' time index and the injectors' ripple use it, so it must be set before either method
 * runs.
 */
#include "gallery/pages/GaugesPage.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/model/Publish.h"

namespace {

void SetColorStops(TKVEllipseBar& bar, std::initializer_list<ColorStop> stops) {
  bar.ClearColors();
  for (const ColorStop& stop : stops) bar.AddColor(stop.Position, stop.Color);
}

// A value's place in the list is its line number. Values and time index are set inside one update,
// so that they belong to one sample.
void RecordSample(TKVCustomTrend& chart, double seconds, std::initializer_list<double> values) {
  chart.BeginUpdate();
  int line = 0;
  for (double value : values) chart.SetCurValue(line++, value);
  chart.SetTimeIndex(seconds);
  chart.EndUpdate();
}

}  // namespace

// The designated initializers in ReadEngine have to follow the order of these fields.
struct TGaugesPage::Readings {
  double Throttle;  // from 0 to 1
  double KiloRpm;
  double Speed;
  double OilPressure;
  double Coolant;
  double PulseWidth;
  double Lambda;
};

TGaugesPage::TGaugesPage(TComponent* owner) : TForm(owner) {
  ReadFormResource(*this, "GaugesPage");
  constexpr TColor kBlue = RGB(40, 120, 230);
  constexpr TColor kGreen = RGB(30, 170, 90);
  constexpr TColor kAmber = RGB(240, 180, 20);
  constexpr TColor kRed = RGB(230, 50, 40);
  // Load shows ten times the throttle, so its stops lie at throttle 0.3, 0.65 and 0.9.
  SetColorStops(*Load, {{kGreen, 3}, {kAmber, 6.5}, {kRed, 9}});
  SetColorStops(*Mixture, {{kBlue, 0.7}, {kGreen, 1}, {kRed, 1.3}});
  int line = 0;
  for (TColor color : {kAmber, kGreen, kBlue}) {
    EngineTrend->SetClrLines(line, color);
    FuelTrend->SetClrLines(line++, color);
  }

  // The charts open with a history.
  for (double time : GetHistoryTimes(*EngineTrend)) {
    FSeconds = time;
    RecordReadings(ReadEngine(FSeconds));
  }
  // Each history time lies before the end of the window, so the first live sample, one interval
  // after that end, keeps the times rising.
  FSeconds = EngineTrend->GetSeconds();
  FeedTimer(Feed);
}

std::vector<double> GetHistoryTimes(const TKVCustomTrend& chart) {
  constexpr double kSpacing = 0.2;
  const double seconds = chart.GetSeconds();
  const int columns = std::max(1, chart.GetWidth());
  // With a 60 second window, 500 columns keep the spacing of 0.2 and give 300 samples, while 100
  // columns widen it to 0.6. The count in the loop's condition stops an extra sample that rounding
  // could let in.
  const double spacing = std::max(kSpacing, seconds / columns);
  std::vector<double> times;
  for (double time = 0; time < seconds && std::ssize(times) < columns; time += spacing) {
    times.push_back(time);
  }
  return times;
}

const TClassInfo& TGaugesPage::Class() {
  using T = TGaugesPage;
  static const TClassInfo info = Publish<T>("TGaugesPage", TForm::Class())
                                     .Member("Tachometer", &T::Tachometer)
                                     .Member("Speedometer", &T::Speedometer)
                                     .Member("OilPressure", &T::OilPressure)
                                     .Member("Coolant", &T::Coolant)
                                     .Member("Load", &T::Load)
                                     .Member("Mixture", &T::Mixture)
                                     .Member("Duty", &T::Duty)
                                     .Member("Throttle", &T::Throttle)
                                     .Member("Injectors", &T::Injectors)
                                     .Member("EngineTrend", &T::EngineTrend)
                                     .Member("FuelTrend", &T::FuelTrend)
                                     .Member("Feed", &T::Feed)
                                     .Handler("FeedTimer", &T::FeedTimer);
  return info;
}

// A rider's hand wanders on the throttle, and the rest follows with a lag.
TGaugesPage::Readings TGaugesPage::ReadEngine(double seconds) {
  const auto throttle = [seconds](double lag) {
    // The sines add up to at most 0.47, which keeps the throttle between 0.05 and 0.99.
    return 0.52 + 0.33 * std::sin(0.62 * (seconds - lag)) + 0.14 * std::sin(1.5 * (seconds - lag));
  };
  // Lambda drops while the throttle opens: if it is 0.7 now and was 0.5 at 0.6 seconds ago, the
  // result is 1 + 0.5 * (0.5 - 0.7) = 0.9.
  return {.Throttle = throttle(0),
          .KiloRpm = 1.2 + 7.2 * throttle(0.5),
          .Speed = 15 + 130 * throttle(1.4),
          .OilPressure = 1 + 3.5 * throttle(0.9),
          .Coolant = 88 + 9 * std::sin(0.11 * seconds),
          .PulseWidth = 1.5 + 5.5 * throttle(0.1),
          .Lambda = 1 + 0.5 * (throttle(0.6) - throttle(0))};
}

void TGaugesPage::FeedTimer(TObject*) {
  // Time moves on by the nominal interval and not by the clock, so a late event slows the engine
  // but leaves no gap.
  FSeconds += Feed->GetInterval() / 1000.0;
  const Readings engine = ReadEngine(FSeconds);
  ShowReadings(engine);
  RecordReadings(engine);
}

void TGaugesPage::ShowReadings(const Readings& engine) {
  Tachometer->SetValue(engine.KiloRpm);
  Tachometer->SetAlarmOn(engine.KiloRpm > Tachometer->GetMaximumValue());
  Speedometer->SetValue(engine.Speed);
  OilPressure->SetValue(engine.OilPressure);
  Coolant->SetValue(engine.Coolant);
  Load->SetDisplayValue(static_cast<float>(10 * engine.Throttle));
  Mixture->SetDisplayValue(static_cast<float>(engine.Lambda));
  // Taking PulseWidth as milliseconds, a revolution lasts 60 / KiloRpm of them, and the pulse's
  // share of it in percent is this product over 0.6: 6 ms at 8 gives 80.
  Duty->SetValue(engine.PulseWidth * engine.KiloRpm / 0.6);
  Throttle->SetValue(100 * engine.Throttle);

  Injectors->BeginUpdate();
  for (int cylinder = 0; cylinder < Injectors->GetNumBars(); ++cylinder) {
    // The offset of 2 radians per cylinder makes the bars ripple out of step, by up to 0.6 either
    // way.
    Injectors->SetCurValue(cylinder, engine.PulseWidth + 0.6 * std::sin(FSeconds + 2 * cylinder));
  }
  Injectors->EndUpdate();
}

void TGaugesPage::RecordReadings(const Readings& engine) {
  RecordSample(*EngineTrend, FSeconds, {engine.KiloRpm, engine.OilPressure});
  RecordSample(*FuelTrend, FSeconds, {engine.PulseWidth, engine.Lambda});
}
