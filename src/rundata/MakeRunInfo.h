// The parts from which a host builds the default name of a run's file.
#pragma once

#include "platform/core/AnsiString.h"

inline AnsiString RunFileBaseName = "RIGPULL";
inline AnsiString RunFileExtension = ".kvr";
inline AnsiString RunFileSeparator = "_";
