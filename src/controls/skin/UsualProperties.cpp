#include "controls/skin/UsualProperties.h"

TClassInfo WithUsualProperties(TClassInfo info) {
  for (const char* name :
       {"Align", "Anchors", "DockSite", "DragKind", "DragMode", "Enabled", "Font", "ParentFont",
        "ShowHint", "PopupMenu", "TabOrder", "TabStop", "UseDockManager", "Visible"}) {
    info.Republish(name);
  }
  for (const char* name :
       {"OnCanResize", "OnClick",    "OnConstrainedResize", "OnDblClick",  "OnDockDrop",
        "OnDockOver",  "OnDragDrop", "OnDragOver",          "OnEndDrag",   "OnEndDock",
        "OnEnter",     "OnExit",     "OnGetSiteInfo",       "OnMouseDown", "OnMouseMove",
        "OnMouseUp",   "OnResize",   "OnStartDock",         "OnStartDrag", "OnUnDock"}) {
    info.Republish(name);
  }
  return info;
}
