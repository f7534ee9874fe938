/*
 * Puts a folder tree on a form and reports on it in a status label. The constructor reads the form
 * resource before it calls ShowSamples, which needs the tree that the resource binds, and
 * ShowSamples then maps two sample folders. Published handlers answer the tree's events and the
 * menu's clicks, and a failed mapping in MapClick goes through the same TreeError as the errors
 * that the tree raises itself.
 */
#include "gallery/pages/FolderTreePage.h"

#include "platform/core/Text.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Menu.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Panel.h"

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

// Samples that were kept last time are still mapped, and are shown in place of the new ones.
void TFolderTreePage::ShowSamples() {
  // The result of MapPath is dropped on purpose: if the name is taken, the lookup by name finds
  // the earlier mapping, and the path to expand is built from that node and not from FSamples.
  const auto show = [this](const AnsiString& name, const AnsiString& below) {
    Tree->MapPath(FSamples.PathOf(name), name);
    bool mapped = true;
    Tree->SetExpansionState(Tree->GetPathFromNode(Tree->GetNodeAtPath(name)) + below, mapped, name);
  };
  show("Fuel maps", "");
  // Both parts must match folders that TSampleFolder creates.
  show("Customers", "/Lindqvist/Sport 600");
}

// A mapped folder's caption stands for its path.
void TFolderTreePage::TreeChange(TObject*, TTreeNode* node) {
  const TTreeNode* mapping = Tree->FindMappedNode(node);
  // The cut goes by length alone, so the mapping's path has to be the start of the node's path.
  // With "/tmp/s/Customers" mapped as "Customers", the node "/tmp/s/Customers/Okafor" is shown as
  // "Customers/Okafor".
  const AnsiString below = DataOf(node).Path.substr(DataOf(mapping).Path.size());
  LabelStatus->SetCaption(mapping ? mapping->GetText() + below : below);
}

void TFolderTreePage::TreeError(TObject*, int errorCode) {
  // The position is the error code, so 3 reports a name that is already taken. A new code needs
  // its text at the same index.
  static const TStringList texts{"",
                                 "Select one folder to paste into.",
                                 "Choose one folder to map.",
                                 "Another mapped folder has that name.",
                                 "Select one item to rename.",
                                 "That name cannot be used."};
  LabelStatus->SetCaption(texts.at(errorCode));
}

void TFolderTreePage::TreeCanDisplayDetails(TTreeNode* node, AnsiString& details, bool&) {
  // A kilobyte counts as 1000 bytes here: 3700 bytes give "3.7 kB".
  details = Format("%.1f kB", DataOf(node).FindData.Size / 1000.0);
}

// A form may bind this to something else than a menu item.
void TFolderTreePage::ShowHiddenClick(TObject* sender) {
  Tree->SetShowHidden(!Tree->GetShowHidden());
  // The mark is read back from the tree, so it shows the state that the tree really has.
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) item->Checked = Tree->GetShowHidden();
}

void TFolderTreePage::MapClick(TObject*) {
  const AnsiString path = Tree->BrowseForFolder("Map a Folder");
  if (path.empty()) return;
  // Zero means success. The last part of the path becomes the caption, "Maps" for "/home/Maps".
  if (const int error = Tree->MapPath(path, ExtractFileName(path))) TreeError(Tree, error);
}
