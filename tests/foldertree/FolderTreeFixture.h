// A folder tree on a form, over a sandbox. Paths are relative to drive C.
#pragma once

#include "foldertree/KVTreeView.h"
#include "support/Sandbox.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

class FolderTreeFixture : public UiTest {
 protected:
  FolderTreeFixture() { Restart(); }

  // A new tree, which knows of the old one only through the registry.
  void Restart();
  // A drive on another file system than drive C, listed at the next reload. Empty when the machine
  // has none.
  AnsiString AddOtherDrive();
  // Makes the files, and lists them with every folder expanded.
  void Show(const Files& files);
  static void ExpandAll(TTreeNode* node);

  TTreeNode* Root() const { return Tree->GetItems()->GetFirstNode(); }
  TTreeNode* Node(const AnsiString& path) const { return Tree->GetNodeAtPath(Disk / path); }
  TTreeNode* Mapped(const AnsiString& captions) const { return Tree->GetNodeAtPath(captions); }
  static TStringList Captions(const TTreeNode* parent);
  // "caption=path" for each mapped folder.
  TStringList Mappings() const;
  // The captions of all items that are drawn as selected.
  TStringList Highlighted() const;

  TPoint LabelOf(const TTreeNode* node) const { return Tree->DisplayRect(node, true).Center(); }
  TPoint ButtonOf(const TTreeNode* node) const;
  void Click(const TTreeNode* node, TShiftState keys = {});
  void Click(const AnsiString& path, TShiftState keys = {}) { Click(Node(path), keys); }
  void Drag(const TTreeNode* from, const TTreeNode* to, TShiftState keys = {}) {
    DragMouse(*Tree, LabelOf(from), LabelOf(to), keys);
  }
  std::vector<int> TakeErrors() { return std::exchange(FErrors, {}); }
  // Does the action, answering the message boxes so, and no others.
  bool Answering(std::deque<TModalResult> answers, bool (TKVTreeView::*action)());

  static constexpr const char* kKey = "Software\\Test\\Tree";
  Sandbox Disk;
  TWeak<TKVTreeView> Tree;

 private:
  std::vector<int> FErrors;
};
