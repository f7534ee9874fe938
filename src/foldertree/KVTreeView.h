// The file system as a tree: the computer, below it the user's mapped folders (favourites, kept in
// the registry) and the drives, and below those the folders and files. Several siblings can be
// selected, and cut, copied, pasted, deleted, renamed, hidden or dragged as in a file manager.
//
// The tree is empty until its form has loaded or ReLoad is called. It does its work in the events
// OnExpanding, OnDragOver, OnDragDrop and OnEndDrag: a host that assigns one takes that work over.
#pragma once

#include "foldertree/NodeData.h"
#include "platform/shell/FileOperation.h"
#include "platform/widgets/tree/TreeView.h"

// The codes of OnError, each of which follows a beep, and the answers of MapPath.
enum TFolderTreeError {
  fteNone = 0,
  fteBadPasteTarget = 1,  // not exactly one folder is selected
  fteNothingToMap = 2,    // not exactly one item is selected, or the path is no good
  fteCaptionTaken = 3,    // by another mapped folder
  fteNothingToRename = 4,
  fteBadName = 5,  // or, for MapPath, a caption that is empty or holds a separator
};

class TKVTreeView : public TCustomTreeView {
 public:
  explicit TKVTreeView(TComponent* owner);
  ~TKVTreeView() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TSort GetSortMethod() const { return FSortMethod; }
  void SetSortMethod(TSort method);
  bool GetShowHidden() const { return FShowHidden; }
  void SetShowHidden(bool show);
  bool GetShowFiles() const { return FShowFiles; }
  void SetShowFiles(bool show);
  bool GetDisplayDetails() const { return FDisplayDetails; }
  void SetDisplayDetails(bool display);

  // Listing. The refreshes keep what is expanded, and Refresh also what is selected.
  void ReLoad();
  void Refresh();
  void RefreshFromNode(TTreeNode* node);
  void RefreshFromPath(const AnsiString& path);
  void DeleteNodesBelow(TTreeNode* node);

  // Among the items listed so far: the item itself, and the deepest folder on the way to it.
  TTreeNode* GetNodeAtPath(const AnsiString& path) const;
  TTreeNode* GetNodeAtMappedPath(const AnsiString& path, const AnsiString& mapName) const;
  // Expands the folders on the way, selects the deepest and answers its path. `mapped` is cleared
  // when no mapped folder has the name.
  AnsiString SetExpansionState(const AnsiString& path, bool& mapped, const AnsiString& mapName);
  void OpenPath([[maybe_unused]] const AnsiString& path) {}

  AnsiString GetPathFromNode(const TTreeNode* node) const { return DataOf(node).Path; }
  bool IsNodeRoot(const TTreeNode* node) const;
  bool IsNodeDrive(const TTreeNode* node) const { return DataOf(node).IsDrive; }
  bool IsNodeDirectory(const TTreeNode* node) const { return DataOf(node).IsDirectory; }
  bool IsNodeMapped(const TTreeNode* node) const { return DataOf(node).IsMapped; }

  // Mapped folders.
  TTreeNode* FindMappedNode(TTreeNode* node) const;
  bool MapSelected();
  bool MapNode(TTreeNode* node);
  int MapPath(const AnsiString& path, const AnsiString& name);
  AnsiString BrowseForFolder(const AnsiString& title);

  // Selection. Besides the one item with the focus, any of its siblings can carry a mark.
  virtual bool IsNodeSelected(const TTreeNode* node) const { return DataOf(node).IsSelected; }
  virtual void RedrawNode(TTreeNode* node);
  virtual void SelectNode(TTreeNode* node, bool select, bool redraw);
  // From the earlier item to the later, or from `node1` to the end.
  virtual void SelectNodes(TTreeNode* node1, TTreeNode* node2, bool select, bool siblingsOnly);
  virtual void SelectAll(bool select);
  virtual void SelectAllExcept(TTreeNode* node1, TTreeNode* node2, bool select);
  void ClearSelected();
  TTreeNode* GetSelectedNode() const;  // null unless exactly one item is selected
  TStringList GetSelectedPaths() const;
  bool DetectDrag();

  // File operations. Each answers true only when all that was asked for has been done.
  // A move to another drive is a copy.
  static bool DoSHFileOp(TWinControl* window, TFileOperationKind operation, const TStringList& from,
                         const AnsiString& to);
  bool CutSelect();
  bool CopySelect();
  bool PasteSelect();
  bool DeleteSelected();  // of a mapped folder, only the mapping
  bool EditSelected();
  void Repath(TTreeNode* node, const AnsiString& newPath);
  bool AddNewDirectory(TTreeNode* node, const AnsiString& name);
  bool GetSelectedHidden() const;
  bool SetSelectedHidden(bool hide);
  static bool StrContains(const AnsiString& chars, const AnsiString& text);

  void ScrollTimerTimer(TObject* sender);

  AnsiString RegistryKey;     // without one, mapped folders last until the next refresh
  bool RestrictLevel = true;  // below a mapped folder, only the folders of level 4 show files

  std::function<void(TObject* sender, const AnsiString& fileName, bool& allowFile)> OnValidateFile;
  std::function<void(TObject* sender, int errorCode)> OnError;
  std::function<void(TTreeNode* node, TCMHintShow& hint, bool& canShow)> OnNodeHint;
  std::function<void(TObject* sender, TTreeNode* node)> OnMouseOver;
  std::function<void(TTreeNode* node, AnsiString& details, bool& canDisplay)> OnCanDisplayDetails;

 protected:
  void Loaded() override;
  void CreateWnd() override;

  void Change(TTreeNode* node) override;
  void Delete(TTreeNode* node) override;
  bool CanEdit(TTreeNode* node) override;
  void Edit(TTreeNode* node, const std::optional<AnsiString>& text) override;
  void CNCustomDraw(TTreeNode* node, TTreeItemLook& look) override;
  void CNBeginDrag(TTreeNode* node) override;
  void CMHintShow(TCMHintShow& message) override;

  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void WMRButtonDown(const TWMMouse& message) override;
  void WMKeyDown(TWMKey& message) override;
  void WMChar(TWMChar& message) override;
  void MouseDown(TMouseButton, TShiftState, TPoint) override {}  // OnMouseDown never fires
  void MouseMove(TShiftState shift, TPoint position) override;
  void KeyDown(TKey& key, TShiftState shift) override;  // nor does OnKeyDown

 private:
  struct Helpers;

  // By value: the helpers live to the end of the call, even if a handler destroys the tree.
  std::shared_ptr<Helpers> Help() const { return FHelpers; }
  AnsiString DetailsOf(TTreeNode* node);

  std::shared_ptr<Helpers> FHelpers;
  TSort FSortMethod = srtName;
  bool FShowHidden = false;
  bool FShowFiles = true;
  bool FDisplayDetails = false;
  TWeak<TTreeNode> FHoverNode;
};
