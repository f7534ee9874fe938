#include "foldertree/KVTreeView.h"

#include "foldertree/commands/FileCommands.h"
#include "foldertree/commands/FolderDragging.h"
#include "foldertree/commands/FolderNaming.h"
#include "foldertree/commands/SelectionInput.h"
#include "platform/shell/FileIcons.h"
#include "platform/shell/ShellDialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"

struct TKVTreeView::Helpers : TFolderModel {
  using TFolderModel::TFolderModel;

  TSelectionInput Input{*this};
  TFileCommands Files{*this};
  TFolderNaming Naming{*this};
  TFolderDragging Dragging{*this};
};

TKVTreeView::TKVTreeView(TComponent* owner)
    : TCustomTreeView(owner), FHelpers(std::make_shared<Helpers>(this, ShareItems())) {
  SetSize({180, 120});
  SetHideSelection(false);
  SetDragMode(dmAutomatic);
  OnExpanding = [this](TObject*, TTreeNode* node, bool& allow) {
    if (!Help()->Lister.PrepareExpansion(node)) allow = false;
  };
  OnDragOver = [this](TObject* sender, TObject* source, TPoint position, TDragState, bool& accept) {
    Help()->Dragging.HighlightDragged();
    accept = sender == this && source == this && Help()->Dragging.CanDropOn(GetNodeAt(position));
  };
  OnDragDrop = [this](TObject* sender, TObject* source, TPoint position) {
    if (sender == this && source == this) Help()->Dragging.DropOn(GetNodeAt(position));
  };
  OnEndDrag = [this](TObject*, TObject*, TPoint) { Help()->Dragging.End(); };
  FHelpers->Dragging.ScrollTimer.OnTimer = [this](TObject* sender) { ScrollTimerTimer(sender); };
}

TKVTreeView::~TKVTreeView() = default;

const TClassInfo& TKVTreeView::Class() {
  using T = TKVTreeView;
  static const TClassInfo info =
      Publish<T>("TKVTreeView", TCustomTreeView::Class())
          .Republish({"Align", "Anchors", "Color", "Enabled", "HideSelection", "ParentShowHint",
                      "PopupMenu", "ReadOnly", "RightClickSelect", "ShowHint", "TabOrder",
                      "Visible"})
          .Default("HideSelection", false)
          .Republish({"OnChange", "OnChanging", "OnClick", "OnDblClick", "OnDeletion", "OnDragDrop",
                      "OnDragOver", "OnEdited", "OnEditing", "OnEndDrag", "OnEnter", "OnExit",
                      "OnExpanded", "OnExpanding", "OnMouseMove", "OnMouseUp"})
          .Field("RegistryKey", &T::RegistryKey)
          .ReadOnly("SelectedPaths", &T::GetSelectedPaths)
          .Property("SortMethod", &T::GetSortMethod, &T::SetSortMethod, srtName)
          .Property("ShowHidden", &T::GetShowHidden, &T::SetShowHidden, false)
          .Property("ShowFiles", &T::GetShowFiles, &T::SetShowFiles, true)
          .Field("RestrictLevel", &T::RestrictLevel, true)
          .Property("DisplayDetails", &T::GetDisplayDetails, &T::SetDisplayDetails, false)
          .Field("OnValidateFile", &T::OnValidateFile)
          .Field("OnError", &T::OnError)
          .Field("OnNodeHint", &T::OnNodeHint)
          .Field("OnMouseOver", &T::OnMouseOver)
          .Field("OnCanDisplayDetails", &T::OnCanDisplayDetails);
  return info;
}

void TKVTreeView::Loaded() {
  const std::shared_ptr<Helpers> help = Help();
  TCustomTreeView::Loaded();
  help->Refresher.ReLoad();
  if (TTreeNode* root = help->Items.GetRoot()) root->Expand();
}

void TKVTreeView::CreateWnd() {
  TFont font = GetFont();
  font.Name = "MS Sans Serif";
  font.SetSize(9);
  SetFont(font);
  SetImages(&SystemImages());
}

void TKVTreeView::SetSortMethod(TSort method) {
  if (::Change(FSortMethod, method)) Refresh();
}

void TKVTreeView::SetShowHidden(bool show) {
  if (::Change(FShowHidden, show)) Refresh();
}

void TKVTreeView::SetShowFiles(bool show) {
  if (::Change(FShowFiles, show)) Refresh();
}

void TKVTreeView::SetDisplayDetails(bool display) {
  if (::Change(FDisplayDetails, display)) InvalidateItems();
}

// Listing and looking up

void TKVTreeView::ReLoad() { Help()->Refresher.ReLoad(); }
void TKVTreeView::Refresh() { Help()->Refresher.Refresh(); }
void TKVTreeView::RefreshFromNode(TTreeNode* node) { Help()->Refresher.RefreshFromNode(node); }
void TKVTreeView::RefreshFromPath(const AnsiString& path) {
  Help()->Refresher.RefreshFromPath(path);
}

void TKVTreeView::DeleteNodesBelow(TTreeNode* node) {
  if (node) node->DeleteChildren();
}

TTreeNode* TKVTreeView::GetNodeAtPath(const AnsiString& path) const {
  return Help()->Items.NodeAtPath(path);
}

TTreeNode* TKVTreeView::GetNodeAtMappedPath(const AnsiString& path,
                                            const AnsiString& mapName) const {
  return Help()->Items.NodeAtMappedPath(path, mapName);
}

AnsiString TKVTreeView::SetExpansionState(const AnsiString& path, bool& mapped,
                                          const AnsiString& mapName) {
  const TFolderPlace place{path, mapped ? std::optional(mapName) : std::nullopt};
  if (!Help()->Items.MappingNamed(mapName)) mapped = false;
  return DataOf(Help()->Refresher.ExpandTo(place)).Path;
}

bool TKVTreeView::IsNodeRoot(const TTreeNode* node) const { return Help()->Items.IsRoot(node); }

// Mapped folders

TTreeNode* TKVTreeView::FindMappedNode(TTreeNode* node) const { return MappingAround(node); }
bool TKVTreeView::MapSelected() { return Help()->Maps.MapSelected(); }
bool TKVTreeView::MapNode(TTreeNode* node) { return Help()->Maps.MapNode(node); }

int TKVTreeView::MapPath(const AnsiString& path, const AnsiString& name) {
  return Help()->Maps.MapPath(path, name);
}

AnsiString TKVTreeView::BrowseForFolder(const AnsiString& title) {
  return ChooseFolder(this, title);
}

// Selection

void TKVTreeView::RedrawNode(TTreeNode* node) {
  if (node) InvalidateItems();
}

void TKVTreeView::SelectNode(TTreeNode* node, bool select, bool redraw) {
  if (node && FHelpers->Selection.StoreMark(*node, select) && redraw) RedrawNode(node);
}

void TKVTreeView::SelectNodes(TTreeNode* node1, TTreeNode* node2, bool select, bool siblingsOnly) {
  Help()->Selection.MarkRange(node1, node2, select, siblingsOnly);
}

void TKVTreeView::SelectAll(bool select) {
  SelectNodes(GetItems()->GetFirstNode(), nullptr, select, false);
}

void TKVTreeView::SelectAllExcept(TTreeNode* node1, TTreeNode* node2, bool select) {
  Help()->Selection.MarkOutside(node1, node2, select);
}

void TKVTreeView::ClearSelected() { Help()->Selection.ClearSiblings(); }
TTreeNode* TKVTreeView::GetSelectedNode() const { return Help()->Selection.GetSingle(); }
TStringList TKVTreeView::GetSelectedPaths() const { return Help()->Selection.GetSelectedPaths(); }

void TKVTreeView::Change(TTreeNode* node) {
  SelectNode(node, true, false);
  TCustomTreeView::Change(node);
}

void TKVTreeView::Delete(TTreeNode* node) {
  FHelpers->Selection.ForgetPathOf(*node);
  TCustomTreeView::Delete(node);
}

// File operations

bool TKVTreeView::DoSHFileOp(TWinControl* window, TFileOperationKind operation,
                             const TStringList& from, const AnsiString& to) {
  if (operation == FO_MOVE && !from.empty()) {
    const std::vector<TVolume> drives = GetVolumes();
    if (FindVolume(drives, from.front()) != FindVolume(drives, to)) operation = FO_COPY;
  }
  return RunFileOperationWithDialogs(window, {operation, from, to});
}

bool TKVTreeView::CutSelect() { return Help()->Files.Cut(); }
bool TKVTreeView::CopySelect() { return Help()->Files.Copy(); }
bool TKVTreeView::PasteSelect() { return Help()->Files.Paste(); }
bool TKVTreeView::DeleteSelected() { return Help()->Files.Delete(); }
bool TKVTreeView::GetSelectedHidden() const { return Help()->Files.IsAnyHidden(); }
bool TKVTreeView::SetSelectedHidden(bool hide) { return Help()->Files.SetHidden(hide); }
bool TKVTreeView::EditSelected() { return Help()->Naming.EditSelected(); }

bool TKVTreeView::AddNewDirectory(TTreeNode* node, const AnsiString& name) {
  return Help()->Naming.AddFolder(node ? node : GetSelectedNode(), name);
}

void TKVTreeView::Repath(TTreeNode* node, const AnsiString& newPath) {
  if (node) Help()->Naming.Repath(node, newPath);
}

bool TKVTreeView::StrContains(const AnsiString& chars, const AnsiString& text) {
  return text.find_first_of(chars) != AnsiString::npos;
}

bool TKVTreeView::CanEdit(TTreeNode* node) {
  return (node->GetLevel() > 1 || IsMapping(node)) && TCustomTreeView::CanEdit(node);
}

void TKVTreeView::Edit(TTreeNode* node, const std::optional<AnsiString>& text) {
  const TWeak edited(node);
  const AnsiString name = Help()->Naming.Rename(node, text.value_or(""));
  AnsiString wanted = name;
  if (edited && Fire(OnEdited, this, node, wanted) && edited && wanted != name) {
    node->SetText(wanted);
  }
}

// Drawing and hints

void TKVTreeView::CNCustomDraw(TTreeNode* node, TTreeItemLook& look) {
  if (TFolderSelection::Includes(node)) look = {clHighlightText, clHighlight};
  if (!FDisplayDetails || DataOf(node).IsDirectory) return;
  if (const AnsiString details = DetailsOf(node); !details.empty()) look.Note = '[' + details + ']';
}

AnsiString TKVTreeView::DetailsOf(TTreeNode* node) {
  const TWeak asked(node);
  AnsiString details = DataOf(node).Details;
  bool canDisplay = true;
  Fire(OnCanDisplayDetails, node, details, canDisplay);
  if (asked) EditDataOf(*node).Details = details;
  return canDisplay ? details : AnsiString();
}

void TKVTreeView::CMHintShow(TCMHintShow& message) {
  if (!GetShowHint()) return;
  bool canShow = true;
  if (OnNodeHint && GetHitTestInfoAt(message.CursorPos) == htOnItem) {
    TTreeNode* node = GetNodeAt(message.CursorPos);
    message.CursorRect = DisplayRect(node, false);
    if (!Fire(OnNodeHint, node, message, canShow)) return;
  }
  canShow ? TCustomTreeView::CMHintShow(message) : message.HintStr.clear();
}

// Mouse and keys

void TKVTreeView::WMLButtonDown(const TWMMouse& message) {
  const TWeak self(this);
  const bool passOn = IsEditing() || Help()->Input.LeftPress(message);
  if (self && passOn) TCustomTreeView::WMLButtonDown(message);
}

void TKVTreeView::WMLButtonUp(const TWMMouse& message) {
  const TWeak self(this);
  Help()->Input.LeftRelease();
  if (self) TCustomTreeView::WMLButtonUp(message);
}

void TKVTreeView::WMRButtonDown(const TWMMouse& message) {
  if (!RightClickSelect) return;
  const TWeak self(this);
  Help()->Input.RightPress(message.Position);
  if (self) TCustomTreeView::WMRButtonDown(message);
}

void TKVTreeView::MouseMove(TShiftState shift, TPoint position) {
  const TWeak self(this);
  TCustomTreeView::MouseMove(shift, position);
  if (!self) return;
  TTreeNode* const node = GetNodeAt(position);
  if (std::exchange(FHoverNode, node) != node) Fire(OnMouseOver, this, node);
}

void TKVTreeView::WMKeyDown(TWMKey& message) {
  const std::shared_ptr<Helpers> help = Help();
  const TWeak self(this);
  if (message.Key == vkF2) EditSelected();
  if (message.Key == vkF5) Refresh();
  help->Input.KeyDown(message, [&] {
    if (self) TCustomTreeView::WMKeyDown(message);
  });
}

void TKVTreeView::WMChar(TWMChar& message) {
  const std::shared_ptr<Helpers> help = Help();
  const TWeak self(this);
  help->Input.FollowFocus([&] {
    if (self) TCustomTreeView::WMChar(message);
  });
}

void TKVTreeView::KeyDown(TKey& key, TShiftState shift) {
  if (IsEditing()) return;
  if (shift.Contains(ssCtrl)) {
    if (key == TKey{'X'}) CutSelect();
    if (key == TKey{'C'} || key == vkInsert) CopySelect();
    if (key == TKey{'V'}) PasteSelect();
  } else if (shift.Contains(ssShift)) {
    if (key == vkDelete) CutSelect();
    if (key == vkInsert) PasteSelect();
  } else if (key == vkDelete) {
    DeleteSelected();
  }
}

// Dragging

void TKVTreeView::CNBeginDrag(TTreeNode* node) {
  if (IsNodeRoot(node) || IsNodeDrive(node)) return;
  FHelpers->Input.DragStarted();
  FHelpers->Dragging.Begin();
  TCustomTreeView::CNBeginDrag(node);
}

bool TKVTreeView::DetectDrag() {
  const TWeak self(this);
  if (!FHelpers->Selection.GetParent() || !DragDetect(Screen().GetCursorPos()) || !self) {
    return false;
  }
  SetDragCursor(GetSelectedNode() ? crDrag : crMultiDrag);
  FHelpers->Input.DragStarted();
  BeginDrag();
  return true;
}

void TKVTreeView::ScrollTimerTimer(TObject*) { Help()->Dragging.Tick(); }
