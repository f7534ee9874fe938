/*
 * Composes the label texts from the model, which it only reads. An axis is numbered from 1,
 * whereas lines, pens and YChannelIDs are indexed from 0, hence the axis - 1 in the lookups.
 * Maxima come from the lines where there are any, and otherwise the channels chosen for the axes
 * decide whether N/A is worth saying.
 */
#include "rungraph/labels/LabelTexts.h"

#include "platform/core/Text.h"

namespace {

// Entries of the container's Units.
constexpr int kUnitOfConditionA = 12;
constexpr int kUnitOfConditionB = 11;

// Between the two values of a row.
constexpr const char* kIndent = "    ";

// Both a channel's sub-id and an axis's catalogue id tell the two kinds of air/fuel ratio so.
bool IsAirFuelRatio(std::uint32_t id) { return id == TChannel::kAirFuelRatio || id == 5; }

const TChannel* LineOn(const TGraphModel& model, int run, int axis) {
  return model.Data->GetLine(run, axis - 1);
}

AnsiString ChannelName(const TGraphModel& model, int axis) {
  return ItemOr(model.Data->CatalogNames, model.AxisButtons.GetEntry(axis));
}

// The data's own peak, which a manual limit doesn't change. A line without samples has none.
std::optional<AnsiString> MaximumOn(const TGraphModel& model, int run, int axis) {
  const TChannel* line = LineOn(model, run, axis);
  // No value at all means that the axis is left out of the label, while N/A below means that the
  // line is there but has no valid peak.
  if (!line || IsAirFuelRatio(line->ChannelSubID)) return std::nullopt;
  const float peak = line->GetDataMax();
  return ValidFloat(peak) ? Format("%f", peak) : AnsiString("N/A");
}

// Goes by the channel chosen for the axis and not by a line, so a run that has no line there can
// still be given an N/A. An id of 0 counts as no channel.
bool ExpectsMaximum(const TGraphModel& model, int axis) {
  const std::uint32_t id = model.Data->YChannelIDs[axis - 1];
  return id != 0 && !IsAirFuelRatio(id);
}

// One air/fuel ratio among the runs drawn rules out the whole axis, even if the other runs have
// ordinary lines on it.
bool HasMaximaOn(const TGraphModel& model, int axis) {
  for (int run = 0; run < model.GetDrawnRuns(); ++run) {
    const TChannel* line = LineOn(model, run, axis);
    if (line && IsAirFuelRatio(line->ChannelSubID)) return false;
  }
  return model.IsLineUsed(axis);
}

}  // namespace

// The first maximum found goes to Name together with the run's caption, and a second one to Value
// without it. With peaks of 120 on the left and 95 on the right, Name gets the caption and 120,
// and Value gets 95. With only the 95, Name gets the caption and 95. The N/A branches are reached
// only when neither line gave a text.
TRunLabel MaximaLabel(const TGraphModel& model, int run, int graph) {
  const TRunData* record = model.Data->GetRun(run);
  if (!record) return {};
  const auto says = [&](int axis, const AnsiString& value) {
    return Format("%s %s = %s", model.Texts[gtMax], ChannelName(model, axis), value);
  };
  const auto runSays = [&](int axis, const AnsiString& value) {
    return Format("%s %s ", record->Caption, says(axis, value));
  };
  const int left = LeftAxisOf(graph);
  const int right = RightAxisOf(graph);
  const std::optional<AnsiString> leftMax = MaximumOn(model, run, left);
  const std::optional<AnsiString> rightMax = MaximumOn(model, run, right);

  TRunLabel label;
  if (leftMax) {
    label.Name.Text = runSays(left, *leftMax);
    if (rightMax) label.Value.Text = kIndent + says(right, *rightMax);
  } else if (rightMax) {
    label.Name.Text = runSays(right, *rightMax);
  } else if (ExpectsMaximum(model, left)) {
    label.Name.Text = runSays(left, "N/A");
    if (ExpectsMaximum(model, right)) label.Value.Text = kIndent + says(right, "N/A ");
  } else if (ExpectsMaximum(model, right)) {
    label.Value.Text = kIndent + runSays(right, "N/A");
  }
  return label;
}

bool HasMaxima(const TGraphModel& model, int graph) {
  return HasMaximaOn(model, LeftAxisOf(graph)) || HasMaximaOn(model, RightAxisOf(graph));
}

TRunLabel AreasLabel(const TGraphModel& model, int run, int graph) {
  TRunLabel label;
  for (const int axis : {LeftAxisOf(graph), RightAxisOf(graph)}) {
    const TChannel* line = LineOn(model, run, axis);
    if (!line) continue;
    // Name is still empty until the first line is found, so a run with a line on the right axis
    // alone has its area in Name, without the indent.
    const bool isName = label.Name.Text.empty();
    TLabelText& next = isName ? label.Name : label.Value;
    next.Text = Format("%s%s %s %s = %f", isName ? "" : kIndent, model.Data->GetRun(run)->Caption,
                       ChannelName(model, axis), model.Texts[gtArea], line->AreaValues.Area);
    next.Color = model.GetLinePen(run, axis - 1).Color;
  }
  return label;
}

AnsiString ConditionsText(const TGraphModel& model, int run) {
  const TRunData* record = model.Data->GetRun(run);
  if (!record) return {};
  const auto unit = [&](int entry) { return ItemOr(model.Data->Units, entry).Abbreviation; };
  // Condition B is printed before A, and each is followed by the abbreviation of its own unit. The
  // humidity is rounded to a whole percent, so 45.6 reads 46%.
  return Format("%s: %f %s, %f %s, %s: %.0f%%, %s: %f", record->Caption, record->ConditionB,
                unit(kUnitOfConditionB), record->ConditionA, unit(kUnitOfConditionA),
                model.Texts[gtHumidity], record->Humidity, model.Texts[gtCorrectionStandard],
                record->CorrectionFactor);
}

AnsiString RunNameText(const TGraphModel& model, int run) {
  const TRunData* record = model.Data->GetRun(run);
  if (!record) return {};
  const AnsiString& description = record->RunTexts[2];
  // Without a description the caption stands alone, with no space after it.
  return description.empty() ? record->Caption : record->Caption + " " + description;
}
