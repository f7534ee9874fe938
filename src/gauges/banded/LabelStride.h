// Thins out the labels of evenly spaced ticks, so that none covers another.
#pragma once

#include <functional>
#include <vector>

// Every how many ticks a label goes, when ticks lie `pitch` pixels apart and a label with the room
// that it keeps free takes `extent` of them. A pitch of no pixels leaves room for one label only.
int LabelStride(double pitch, int extent);

// Which of the `divisions` + 1 ticks of a scale get labels, given whether the labels of two ticks
// stand apart: both ends, and between them every n-th tick from the low end, for the smallest n at
// which each label that shows stands apart from the next; one too close to the high end gives way
// to it. Where a stride that divides the divisions shows as many, it is taken, so that the labels
// stay evenly spaced. Where even the ends meet, the low end alone.
std::vector<bool> PickLabels(int divisions, const std::function<bool(int lower, int upper)>& apart);
