#include "gallery/pages/FolderTreePage.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Text.h"
#include "platform/shell/Paths.h"
#include "platform/shell/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Panel.h"

namespace {

constexpr const char* kSampleFiles[] = {
    "Customers/Almeida/Roadster/Baseline.txt",
    "Customers/Lindqvist/Sport 600/01 Stock.txt",
    "Customers/Lindqvist/Sport 600/02 New exhaust.txt",
    "Customers/Lindqvist/Sport 600/03 Richer midrange.txt",
    "Customers/Lindqvist/Sport 600/04 Surgefeed on.txt",
    "Customers/Lindqvist/Tourer 1200/Baseline.txt",
    "Customers/Okafor/Trail 450/Baseline.txt",
    "Fuel maps/Race/Sport 600.txt",
    "Fuel maps/Street/Sport 600.txt",
};

// The samples are made once and never removed: the user may have moved files in among them.
AnsiString SampleFolder() {
  AnsiString folder = ExtractFilePath(TRegistry::GetFileName()) + "samples/";
  if (EntryExists(folder)) return folder;
  size_t size = 0;
  for (const char* name : kSampleFiles) {
    std::filesystem::create_directories(ExtractFilePath(folder + name));
    std::ofstream(folder + name) << AnsiString(size += 3700, ' ');
  }
  return folder;
}

}  // namespace

TFolderTreePage::TFolderTreePage(TComponent* owner) : TForm(owner) {
  RegisterClasses<TPanel, TPopupMenu>();
  ReadFormResource(*this, "FolderTreePage");
  ShowSamples();
}

const TClassInfo& TFolderTreePage::Class() {
  using T = TFolderTreePage;
  static const TClassInfo info = Publish<T>("TFolderTreePage", TForm::Class())
                                     .Member("Tree", &T::Tree)
                                     .Member("LabelStatus", &T::LabelStatus)
                                     .Handler("TreeChange", &T::TreeChange)
                                     .Handler("TreeError", &T::TreeError)
                                     .Handler("TreeCanDisplayDetails", &T::TreeCanDisplayDetails)
                                     .Handler("CutClick", &T::CutClick)
                                     .Handler("CopyClick", &T::CopyClick)
                                     .Handler("PasteClick", &T::PasteClick)
                                     .Handler("DeleteClick", &T::DeleteClick)
                                     .Handler("RenameClick", &T::RenameClick)
                                     .Handler("NewFolderClick", &T::NewFolderClick)
                                     .Handler("HideClick", &T::HideClick)
                                     .Handler("ShowHiddenClick", &T::ShowHiddenClick)
                                     .Handler("MapClick", &T::MapClick);
  return info;
}

void TFolderTreePage::ShowSamples() {
  const AnsiString samples = SampleFolder();
  bool mapped = true;
  for (const char* name : {"Fuel maps", "Customers"}) {
    Tree->MapPath(samples + name, name);
    Tree->SetExpansionState(samples + name, mapped, name);
  }
  Tree->SetExpansionState(samples + "Customers/Lindqvist/Sport 600", mapped, "Customers");
}

// A mapped folder's caption stands for its path.
void TFolderTreePage::TreeChange(TObject*, TTreeNode* node) {
  const TTreeNode* mapping = Tree->FindMappedNode(node);
  const AnsiString below = DataOf(node).Path.substr(DataOf(mapping).Path.size());
  LabelStatus->SetCaption(mapping ? mapping->GetText() + below : below);
}

void TFolderTreePage::TreeError(TObject*, int errorCode) {
  static const TStringList texts{"",
                                 "Select one folder to paste into.",
                                 "Choose one folder to map.",
                                 "Another mapped folder has that name.",
                                 "Select one item to rename.",
                                 "That name cannot be used."};
  LabelStatus->SetCaption(texts.at(errorCode));
}

void TFolderTreePage::TreeCanDisplayDetails(TTreeNode* node, AnsiString& details, bool&) {
  details = Format("%.1f kB", DataOf(node).FindData.Size / 1000.0);
}

void TFolderTreePage::ShowHiddenClick(TObject* sender) {
  Tree->SetShowHidden(!Tree->GetShowHidden());
  static_cast<TMenuItem*>(sender)->Checked = Tree->GetShowHidden();
}

void TFolderTreePage::MapClick(TObject*) {
  const AnsiString path = Tree->BrowseForFolder("Map a Folder");
  if (path.empty()) return;
  if (const int error = Tree->MapPath(path, ExtractFileName(path))) TreeError(Tree, error);
}
