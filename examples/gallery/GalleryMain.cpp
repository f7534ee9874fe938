/*
 * Finds the page named on the command line, or takes the first, then opens it and runs the
 * application. An unknown name ends the program with failure before an application exists, and a
 * standard exception thrown later is printed and also gives failure.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "gallery/Pages.h"
#include "platform/ui/Application.h"

// gallery [page]. Without a name it shows the first page.
int main(int argc, char** argv) {
  const std::span<const TGalleryPage> pages = GetGalleryPages();
  const std::string_view name = argc > 1 ? argv[1] : pages.front().Name;
  const auto page = std::ranges::find(pages, name, &TGalleryPage::Name);
  const bool found = page != pages.end();
  if (!found || argc == 1) {
    std::cerr << "The gallery's pages:";
    for (const TGalleryPage& known : pages) std::cerr << ' ' << known.Name;
    std::cerr << '\n';
  }
  if (!found) return EXIT_FAILURE;

  try {
    TApplication application;
    application.SetTitle("Gallery");
    page->Open();
    application.Run();
  } catch (const std::exception& exception) {
    std::cerr << exception.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
