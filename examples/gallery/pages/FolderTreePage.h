// Shows the folder tree on this machine's drives, with mapped folders of sample runs to try it on.
#pragma once

#include "foldertree/KVTreeView.h"
#include "gallery/pages/SampleFolder.h"
#include "platform/ui/Form.h"
#include "platform/widgets/Label.h"

class TFolderTreePage : public TForm {
 public:
  explicit TFolderTreePage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

 private:
  void ShowSamples();

  void TreeChange(TObject* sender, TTreeNode* node);
  void TreeError(TObject* sender, int errorCode);
  void TreeCanDisplayDetails(TTreeNode* node, AnsiString& details, bool& canDisplay);
  void CutClick(TObject*) { Tree->CutSelect(); }
  void CopyClick(TObject*) { Tree->CopySelect(); }
  void PasteClick(TObject*) { Tree->PasteSelect(); }
  void DeleteClick(TObject*) { Tree->DeleteSelected(); }
  void RenameClick(TObject*) { Tree->EditSelected(); }
  void NewFolderClick(TObject*) { Tree->AddNewDirectory(nullptr, ""); }
  // One item both hides and shows, since it sets the opposite of what the selection reports.
  void HideClick(TObject*) { Tree->SetSelectedHidden(!Tree->GetSelectedHidden()); }
  void ShowHiddenClick(TObject* sender);
  void MapClick(TObject* sender);

  // This and the label stay null until ReadFormResource binds them by their published names, so no
  // handler may run before that.
  TKVTreeView* Tree = nullptr;
  TLabel* LabelStatus = nullptr;
  // As a member it makes its folder before the constructor's body calls ShowSamples, and it
  // decides about removing it when the page is destroyed.
  TSampleFolder FSamples;
};
