// How a form file spells the value of each kind of property.
#pragma once

#include <QJsonValue>

#include "platform/ui/model/ClassInfo.h"

// References and handlers are looked up in `root`. Throws Exception for a value that doesn't fit.
TValue ValueFromJson(const TProperty& property, const QJsonValue& json, TComponent& root);

// Undefined for what a file cannot name: a nameless component, or a handler assigned in code.
QJsonValue ValueToJson(const TProperty& property, const TValue& value, const TComponent& root);
