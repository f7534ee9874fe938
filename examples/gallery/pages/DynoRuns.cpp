/*
 * Supplies the run graph with a channel catalogue and simulated runs. MakeDynoRun picks a tune and
 * its gears, simulates a pull as a list of readings, and splits these into one channel for each
 * quantity. PlotChosenChannels then gives the channels their x samples and puts the chosen ones
 * into the axis slots. The run number seeds the noise, so the same number gives the same run
 * again.
 */
#include "gallery/pages/DynoRuns.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/core/Text.h"

namespace {

// ForX and ForY tell which axes offer the channel: None is offered only for y, and Time only for
// x.
struct TCatalogEntry {
  TDynoChannel Id;
  const char* Name;
  const char* Title;
  const char* Label;
  bool ForX;
  bool ForY;
};

constexpr TCatalogEntry kCatalog[] = {
    {dcNone, "None", "None", "None", false, true},
    {dcTime, "Time", "Time (s)", "s", true, false},
    {dcEngineSpeed, "Engine Speed", "Engine Speed (RPM)", "RPM", true, true},
    {dcRoadSpeed, "Road Speed", "Road Speed (km/h)", "km/h", true, true},
    {dcPower, "Power", "Power (hp)", "hp", false, true},
    {dcTorque, "Torque", "Torque (lb-ft)", "lb-ft", false, true},
    {dcAirFuel, "Air/Fuel", "Air/Fuel Ratio", "AFR", false, true},
    {dcBoost, "Boost", "Boost (psi)", "psi", false, true},
};

struct TTune {
  const char* Name;
  const char* Note;
  double PeakBoost;   // psi
  double SpoolSpeed;  // where half the boost is there, in thousands of RPM
  double RichestMix;
};

constexpr TTune kTunes[] = {
    {"Baseline", "Stock map", 11, 3.0, 12.6},
    {"Stage 1", "Remapped", 15, 3.1, 12.0},
    {"Stage 2", "Large turbo", 21, 3.9, 11.5},
    {"Track", "Race fuel", 24, 3.6, 11.8},
};

constexpr int kSamplesPerGear = 360;
constexpr double kLowestSpeed = 2.0;
constexpr double kHighestSpeed = 6.95;

struct TReading {
  double Time = 0;
  double EngineSpeed = 0;
  double RoadSpeed = 0;
  double Boost = 0;
  double Torque = 0;
  double Power = 0;
  double AirFuel = 0;
};

constexpr std::pair<TDynoChannel, double TReading::*> kRecorded[] = {
    {dcTime, &TReading::Time},       {dcEngineSpeed, &TReading::EngineSpeed},
    {dcPower, &TReading::Power},     {dcRoadSpeed, &TReading::RoadSpeed},
    {dcTorque, &TReading::Torque},   {dcBoost, &TReading::Boost},
    {dcAirFuel, &TReading::AirFuel},
};

// A short gear loads the engine less, so the turbo comes in later. The speed is in thousands of
// RPM, and is recorded in RPM.
TReading Measure(const TTune& tune, double speed, double ratio, double ripple) {
  // Rises from 0 to 1 and is one half at SpoolSpeed plus a shift for the gear. For Baseline that
  // is 3.0 at ratio 1.2, and 3.27 at ratio 2.1.
  const double spool = 1 / (1 + std::exp(-3.2 * (speed - tune.SpoolSpeed - 0.3 * (ratio - 1.2))));
  // Above 5000 RPM the boost fades by 4 % for each further 1000 RPM.
  const double boost = tune.PeakBoost * spool * (1 - 0.04 * std::max(speed - 5, 0.0));
  // Without boost the torque peaks at 138 at 4300 RPM, and a boost of 17 would double it.
  const double torque = (138 - 4.6 * std::pow(speed - 4.3, 2)) * (1 + boost / 17) + ripple;
  // Time stays 0 for Pull to fill in. One ripple disturbs torque, boost and mixture together, and
  // reaches power through the torque.
  return {.EngineSpeed = speed * 1000,
          .RoadSpeed = speed * 31 / ratio,
          .Boost = boost + ripple / 12,
          .Torque = torque,
          .Power = torque * speed * 1000 / 5252,
          .AirFuel = std::lerp(14.5, tune.RichestMix, spool) + ripple / 18};
}

std::vector<TReading> Pull(const TTune& tune, const TGears& gears, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0, 0.45);
  std::vector<TReading> readings;
  double ripple = 0;
  double time = 0;
  for (float ratio : gears.Ratios) {
    for (int i = 0; i < kSamplesPerGear; ++i) {
      // The index never reaches kSamplesPerGear, so a gear ends one step, 13.75 RPM, short of the
      // highest speed.
      const double speed = std::lerp(kLowestSpeed, kHighestSpeed, 1.0 * i / kSamplesPerGear);
      // Keeps 93 % of the last ripple and adds fresh noise, so the curves wander instead of
      // jumping at each sample.
      ripple = 0.93 * ripple + noise(random);
      TReading& reading = readings.emplace_back(Measure(tune, speed, ratio, ripple));
      // Needs the torque, so it follows Measure. Time runs on through all gears: a torque of 140
      // at ratio 1.25 adds 0.04.
      reading.Time = time += 7 / (reading.Torque * ratio);
    }
  }
  return readings;
}

// Segments must follow the order in which Pull records the gears. Each end is one past its last
// sample: three ratios give 0 to 360, 360 to 720 and 720 to 1080. The last gear is left as the
// current one.
std::shared_ptr<TGears> MakeGears(std::vector<float> ratios) {
  auto gears = std::make_shared<TGears>();
  for (int gear = 0; gear < std::ssize(ratios); ++gear) {
    gears->SegStart.push_back(gear * kSamplesPerGear);
    gears->SegEnd.push_back((gear + 1) * kSamplesPerGear);
    gears->CurrentGear = gear;
  }
  gears->Ratios = std::move(ratios);
  return gears;
}

std::unique_ptr<TChannel> Record(TDynoChannel id, double TReading::*quantity,
                                 const std::vector<TReading>& readings) {
  auto channel = std::make_unique<TChannel>();
  channel->ChannelID = channel->ChannelSubID = id;
  channel->NumPoints = static_cast<int>(readings.size());
  channel->YData = std::make_shared<std::vector<float>>();
  for (const TReading& reading : readings) {
    channel->YData->push_back(static_cast<float>(reading.*quantity));
  }
  // The minimum and maximum need at least one sample, so the readings must not be empty.
  channel->YMin = std::ranges::min(*channel->YData);
  channel->YMax = std::ranges::max(*channel->YData);
  if (id == dcAirFuel) {
    channel->ManualMin = 10;
    channel->ManualMax = 16;
  }
  return channel;
}

// Between neighbouring samples. A gear starts again from the lowest speed.
float SmallestStep(const std::vector<float>& samples) {
  // Zero means that no step was found yet. It is also the result for fewer than two samples, or
  // when all are equal.
  float smallest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const float step = std::abs(samples[i] - samples[i - 1]);
    if (step > 0 && (smallest == 0 || step < smallest)) smallest = step;
  }
  return smallest;
}

// Gives null for an id that the run did not record, such as dcNone. The run keeps ownership of the
// channel.
TChannel* Find(const TRunData& run, std::uint32_t id) {
  const auto found = std::ranges::find(run.Channels, id, &TChannel::ChannelID);
  return found == run.Channels.end() ? nullptr : found->get();
}

}  // namespace

// Appends to the lists, so a second call on the same data would repeat the entries.
void FillDynoCatalog(TGphData& data) {
  for (const TCatalogEntry& entry : kCatalog) {
    data.CatalogIDs.push_back(entry.Id);
    data.CatalogNames.emplace_back(entry.Name);
    data.CatalogTitles.emplace_back(entry.Title);
    data.CatalogLabels.emplace_back(entry.Label);
    for (int axis = 0; axis < kNumAxes; ++axis) {
      // Axis 0 is x and the rest are y. Every axis gets an entry for every channel, in the order
      // of the ids.
      data.AxisOffers[axis].push_back(axis == 0 ? entry.ForX : entry.ForY);
    }
  }
  data.Units.resize(11);
  data.Units.push_back({"Degrees Celsius", "\u00B0C"});
  data.Units.push_back({"Kilopascals", "kPa"});
  data.Smoothing = 3;
}

std::unique_ptr<TRunData> MakeDynoRun(int number) {
  // Tunes repeat after the fourth: number 5 takes Stage 1 again, with the caption "Stage 1 #6".
  const TTune& tune = kTunes[number % std::size(kTunes)];
  auto run = std::make_unique<TRunData>();
  run->Caption = number < std::ssize(kTunes) ? tune.Name : Format("%s #%d", tune.Name, number + 1);
  // The minutes stay between 5 and 59: number 14 gives 56 % 55 + 5, which is 10:06.
  run->RunTexts = {"Bay 1", "", tune.Note, Format("10:%02d", 5 + 4 * number % 55), "98 RON"};
  run->ConditionA = 100.8 - 0.1 * number;
  run->ConditionB = 21.5 + 0.7 * number;
  run->Humidity = 44 + number;
  run->CorrectionFactor = 1.01;

  const auto gears =
      MakeGears(number % 4 == 2 ? std::vector{2.1F, 1.52F, 1.19F} : std::vector{1.19F});
  const std::vector<TReading> readings = Pull(tune, *gears, number);
  for (const auto& [id, quantity] : kRecorded) {
    // All channels of a run share one gears object.
    run->Channels.emplace_back(Record(id, quantity, readings))->Gears = gears;
  }
  return run;
}

void PlotChosenChannels(TGphData& data) {
  for (int index = 0; index < data.GetNumRuns(); ++index) {
    TRunData& run = *data.GetRun(index);
    TChannel* x = Find(run, data.XChannelID);
    run.XChannels = {x};
    // Without an x channel the step is 0 and the channels below get no x samples.
    const float step = x ? SmallestStep(*x->YData) : 0;
    for (const auto& channel : run.Channels) {
      channel->XData = x ? x->YData : nullptr;
      channel->XStep = step;
      // Clears the marks of the last choice, so it has to come before the slots are filled.
      channel->PlotLine = TChannel::kNotPlotted;
    }
    for (int slot = 0; slot < kNumYAxes; ++slot) {
      run.Lines[slot] = Find(run, data.YChannelIDs[slot]);
      if (run.Lines[slot]) run.Lines[slot]->PlotLine = slot + 1;
    }
    data.CalcRunExtents(index);
  }
}
