// Form files: a tree of components with their published properties, as JSON.
//
//   { "class": "TFormMainForm", "name": "FormMainForm",
//     "properties": { "Color": "clGray", "Font.Style": ["fsBold"], "OnPaint": "FormPaint" },
//     "children": [ { "class": "TTimer", "name": "Timer1", "properties": { "Interval": 100 } } ] }
//
// A colour is a name, "#RRGGBB" or its number; a reference is a component's name; a bitmap is
// { "resource": name } or { "png": base64 }. Properties are applied in the order of the class's
// table, whatever their order in the file.
#pragma once

#include <string_view>

#include "platform/ui/model/Component.h"

// Applies the text to `root`, which comes to own every component that the text creates. A fault
// throws an Exception that names the file and the property, and leaves none of them behind. What
// the root's class knows for its own parts, as files of earlier versions held them, is left out.
void ReadForm(TComponent& root, std::string_view text, std::string_view fileName);

// Reads the resource "forms/<name>.json". A form calls this first in its constructor.
void ReadFormResource(TComponent& root, std::string_view name);

// Holds the components that `root` owns, but for parts (see Component.h), and each property that
// differs from its declared default or from the value with which a new component starts.
AnsiString WriteForm(const TComponent& root);
