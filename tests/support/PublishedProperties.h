// Checks that every component passes, driven by its table of published properties.
#pragma once

#include <functional>

#include "platform/ui/model/ClassInfo.h"

// Gives each property of a showing control hostile values (NaN, infinities, the integer limits,
// empty and long texts, every member of an enumeration) and paints after each; then again with
// values left to pile up. `exercise` can feed the control before each paint.
void ExpectSurvivesHostileValues(const TClassInfo& controlClass,
                                 const std::function<void(TComponent&)>& exercise = {});

// Changes each property in turn, writes the form, reads it into a new one and compares, with the
// component as a form's child and as the root of its own file; and so with the declared default of
// each property that starts with another value. `overridden` names
// the properties that the class itself sets anew once it is loaded.
void ExpectSurvivesFormFile(const TClassInfo& componentClass, const TStringList& overridden = {});
