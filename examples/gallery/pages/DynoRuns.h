// What a host of the run graph supplies: a channel catalogue, runs, and the lines for the channels
// that the user has put on the axes. The runs are pulls of an imaginary two-litre turbo engine.
#pragma once

#include <memory>

#include "rundata/GphData.h"

enum TDynoChannel : std::uint32_t {
  dcNone = 0,
  dcTime = 1,
  dcRoadSpeed = 2,
  dcEngineSpeed = 3,
  dcAirFuel = 4,
  dcPower = 6,
  dcTorque = 7,
  dcBoost = 8,
};

void FillDynoCatalog(TGphData& data);

// Runs differ from number to number. Every fourth, from number 2 on, goes through three gears.
std::unique_ptr<TRunData> MakeDynoRun(int number);

// The answer to OnRequestData.
void PlotChosenChannels(TGphData& data);
