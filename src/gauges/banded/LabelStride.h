// Thins out the labels of evenly spaced ticks, so that none covers another.
#pragma once

// Every how many ticks a label goes, when ticks lie `pitch` pixels apart and a label with the room
// that it keeps free takes `extent` of them. A pitch of no pixels leaves room for one label only.
int LabelStride(double pitch, int extent);
