/*
 * Keeps the constant table that links each page's name to the function that opens it.
 */
#include "gallery/Pages.h"

#include "gallery/pages/ControlsPage.h"
#include "gallery/pages/EditorPage.h"
#include "gallery/pages/FolderTreePage.h"
#include "gallery/pages/GaugesPage.h"
#include "gallery/pages/PlatformPage.h"
#include "gallery/pages/RunGraphPage.h"
#include "platform/ui/Application.h"

namespace {

// Gives every page class a function of the same signature, so the table can hold its address. The
// application must exist before the call.
template <class Page>
TForm* Open() {
  return Application().CreateForm<Page>();
}

constexpr TGalleryPage kPages[] = {
    {"controls", Open<TControlsPage>}, {"gauges", Open<TGaugesPage>},
    {"platform", Open<TPlatformPage>}, {"editor", Open<TEditorPage>},
    {"rungraph", Open<TRunGraphPage>}, {"foldertree", Open<TFolderTreePage>},
};

}  // namespace

std::span<const TGalleryPage> GetGalleryPages() { return kPages; }
