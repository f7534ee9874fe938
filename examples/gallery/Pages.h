// The gallery's pages. Each is a form that shows some of the library's components at work.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/Form.h"

struct TGalleryPage {
  std::string_view Name;
  TForm* (*Open)();  // the application owns the form
};

std::span<const TGalleryPage> GetGalleryPages();
