// Dynamometer runs as a host hands them to the run graph: channels of samples, cut into gear
// segments, and the catalogue of channels that the axes can show. The host fills the fields; the
// functions read them safely whatever it has put there.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "common/Numbers.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Indexes.h"
#include "platform/graphics/Tools.h"
#include "platform/ui/model/Object.h"

// Axis 0 is X. Graph g has the left axis 2g + 1 and the right axis 2g + 2. Line slots 0 to 5 carry
// the first channel of axes 1 to 6, and slots 6 to 11 a second one.
constexpr int kMaxGraphs = 3;
constexpr int kNumYAxes = 2 * kMaxGraphs;
constexpr int kNumAxes = 1 + kNumYAxes;
constexpr int kNumLineSlots = 2 * kNumYAxes;

constexpr int LeftAxisOf(int graph) { return 2 * graph + 1; }
constexpr int RightAxisOf(int graph) { return 2 * graph + 2; }
constexpr int GraphOfAxis(int axis) { return (axis - 1) / 2; }
constexpr int AxisOfLine(int slot) { return slot % kNumYAxes + 1; }

// Which samples were recorded in which gear. Several channels of a run may share one.
struct TGears {
  std::vector<float> Ratios;  // 1.0 when the ratio is not known
  std::vector<int> SegStart;
  std::vector<int> SegEnd;  // the sample after the gear's last
  std::any GearData;        // the host's
  int CurrentGear = 0;      // the gear that is drawn

  // The gears that have both a start and an end.
  int GearCount() const;
  // 1.0 for a gear without a ratio.
  float GetRatio(int gear) const { return ItemOr(Ratios, gear, 1.0F); }
};

// One gear's samples. Every index from Start up to End is inside both arrays.
struct TSegment {
  std::span<const float> X;
  std::span<const float> Y;
  int Start = 0;
  int End = 0;

  bool IsValid(int sample) const { return ValidFloat(X[sample]) && ValidFloat(Y[sample]); }
};

// Shared, so that the X channel's own values can be the X array of every other channel.
using TSamples = std::shared_ptr<std::vector<float>>;

struct TAreaValues {
  float Area = 0;        // X units times Y units
  float MeanHeight = 0;  // pixels above the bottom of the axis
  float Width = 0;       // the X extent that contributed
};

struct TChannel {
  static constexpr int kNotPlotted = -1;
  static constexpr std::uint32_t kAirFuelRatio = 4;  // a ChannelSubID

  std::array<AnsiString, 3> ChannelTexts;  // the host's
  std::shared_ptr<TGears> Gears;
  int NumPoints = 0;  // the host's count: the segments and the arrays decide what is read
  TSamples XData;
  TSamples YData;

  // The extents of the current gear's segment.
  float YMax = 0;
  float YMin = 0;
  float XMax = 0;
  float XMin = 0;

  float XOffset = 0;
  float YOffset = 0;
  int PlotLine = 0;  // the line slot + 1; not drawn when 0 or less
  std::uint32_t ChannelID = 0;
  std::uint32_t ChannelSubID = 0;
  float XStep = 0;  // the smallest X spacing
  TAreaValues AreaValues;

  float SavedYMax = 0;
  float SavedYMin = 0;
  float SavedXMax = 0;
  float SavedXMin = 0;

  // Configured limits, used only when finite.
  float ManualMin = std::numeric_limits<float>::quiet_NaN();
  float ManualMax = std::numeric_limits<float>::quiet_NaN();

  // False when the current gear had no sample with both values finite as the extents were last
  // found: they are stand-ins then, but for the manual limits.
  bool HasSamples = true;

  // The manual limits, the lower one first, whichever way round they were given.
  float GetManualMin() const;
  float GetManualMax() const;
  // The largest Y of the current gear's valid samples, whatever the manual limits; NaN when there
  // is none.
  float GetDataMax() const;

  // 1 to 6, or 0 for a channel that is not plotted.
  int GetAxis() const { return PlotLine > 0 ? AxisOfLine(PlotLine - 1) : 0; }

  // Whether the channel has that gear, and both arrays.
  bool HasSegment(int gear) const;
  bool HasCurrentSegment() const { return Gears && HasSegment(Gears->CurrentGear); }
  // Cut to the samples there are. Empty when it is missing or starts below 0.
  TSegment GetSegment(int gear) const;
  TSegment GetCurrentSegment() const { return Gears ? GetSegment(Gears->CurrentGear) : TSegment{}; }
};

// Records that a run carries for the host.
template <class Value, int kCount>
struct THostArrays {
  std::array<std::vector<Value>, kCount> Arrays;
};
struct TRPMData : THostArrays<float, 3> {};
struct TDrumData : THostArrays<float, 7> {};
struct TIntData : THostArrays<int, 3> {};
struct TFloatData : THostArrays<float, 3> {};
struct TCorrectionFactor {};

struct TRecordLists {
  std::vector<TRPMData> RPM;
  std::vector<TDrumData> Drum;
  std::vector<TIntData> Int;
  std::vector<TFloatData> Float;
};

struct TRunData {
  bool Marked = false;  // strikes the run's swatch through
  std::vector<std::unique_ptr<TChannel>> Channels;
  TRecordLists RecordLists;

  // These two point into Channels, or are null.
  std::vector<TChannel*> XChannels;  // one for each gear set; the first is the run's X channel
  std::array<TChannel*, kNumLineSlots> Lines{};

  AnsiString Caption;
  std::array<AnsiString, 8> RunTexts;

  double ConditionA = 0;
  double ConditionB = 0;
  double Humidity = 0;  // percent
  double CorrectionFactor = 0;

  std::vector<int> Markers;         // sample indices, ascending
  std::vector<std::any> RunArrays;  // the host's

  // One for each Y axis. The graph keeps a colour slot's number in Color, not a colour.
  std::array<TPen, kNumYAxes> Pens;

  int NumGearSets() const { return static_cast<int>(XChannels.size()); }
  int MarkerCount() const { return static_cast<int>(Markers.size()); }

  // Null when there is no such channel.
  TChannel* GetChannel(int index) const;
  TChannel* GetLine(int slot) const { return ItemOr(Lines, slot); }
  TChannel* GetXChannel(int gearSet = 0) const { return ItemOr(XChannels, gearSet); }
};

using TRunList = std::vector<std::unique_ptr<TRunData>>;

struct TUnit {
  AnsiString Name;
  AnsiString Abbreviation;
};

class TDllData : public TPersistent {
 public:
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Null when there is no such run.
  TRunData* GetRun(int index) const;
  int CatalogCount() const { return static_cast<int>(CatalogIDs.size()); }
  bool IsOffered(int axis, int entry) const;

  int Smoothing = 0;
  std::uint32_t XChannelID = 0;  // catalogue ids; 0 is none
  std::array<std::uint32_t, kNumYAxes> YChannelIDs{};
  TRunList Runs;  // a slot may be empty
  std::vector<TUnit> Units;
  std::vector<std::any> ExtraRecords;  // the host's

  // The channel catalogue, whose entry 0 stands for no channel. An id's low 16 bits are the kind
  // of channel, and its high 16 bits the instance, counted from 0.
  std::vector<std::uint32_t> CatalogIDs;
  std::vector<std::any> CatalogData;  // the host's
  TStringList CatalogNames;           // for menus and label boxes
  TStringList CatalogTitles;          // for the axis buttons
  TStringList CatalogLabels;          // shorter, for tight places
  std::array<std::vector<bool>, kNumAxes> AxisOffers;
};
