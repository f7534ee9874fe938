// The base of everything visible. A control keeps its picture in a surface of its own, on which its
// canvas draws at any time; wherever nothing has been drawn, what lies behind it shows.
#pragma once

#include <array>
#include <functional>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Messages.h"
#include "platform/ui/model/Component.h"

class TAction;
class TControl;
class TPopupMenu;
class TWinControl;

enum TControlStyleFlag {
  csAcceptsControls,
  csCaptureMouse,  // a left press captures the mouse until the release
  csClickEvents,   // a left press and release on the control is a click
  csDoubleClicks,  // without it, a double click is two presses
  csOpaque,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TDragMode { dmManual, dmAutomatic };
constexpr auto EnumNames(TDragMode) { return std::array{"dmManual", "dmAutomatic"}; }
enum TDragKind { dkDrag, dkDock };
constexpr auto EnumNames(TDragKind) { return std::array{"dkDrag", "dkDock"}; }
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

enum TBiDiMode { bdLeftToRight, bdRightToLeft };
constexpr auto EnumNames(TBiDiMode) { return std::array{"bdLeftToRight", "bdRightToLeft"}; }

using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, TPoint position)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, TPoint position)>;
using TCanResizeEvent = std::function<void(TObject* sender, TSize& newSize, bool& resize)>;
using TConstrainedResizeEvent = std::function<void(TObject* sender, TSizeConstraints& limits)>;
using TDragOverEvent = std::function<void(TObject* sender, TObject* source, TPoint position,
                                          TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, TPoint position)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, TPoint position)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // Publishes the bounds, Cursor, Hint and HelpContext, and offers the other properties and events.
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A parent shows its controls but does not own them.
  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  void BringToFront();

  // Bounds, in the parent's coordinates or on the screen. Sizes below 0 become 0.
  int GetLeft() const { return FPosition.X; }
  int GetTop() const { return FPosition.Y; }
  int GetWidth() const { return FSize.Width; }
  int GetHeight() const { return FSize.Height; }
  TRect GetBoundsRect() const { return TRect::At(FPosition, FSize); }
  void SetLeft(int left) { SetBounds(left, GetTop(), GetWidth(), GetHeight()); }
  void SetTop(int top) { SetBounds(GetLeft(), top, GetWidth(), GetHeight()); }
  void SetWidth(int width) { SetBounds(GetLeft(), GetTop(), width, GetHeight()); }
  void SetHeight(int height) { SetBounds(GetLeft(), GetTop(), GetWidth(), height); }
  void SetSize(TSize size) { SetBounds(GetLeft(), GetTop(), size.Width, size.Height); }
  void SetBoundsRect(const TRect& to) { SetBounds(to.Left, to.Top, to.Width(), to.Height()); }
  virtual void SetBounds(int left, int top, int width, int height);

  // Frames belong to the window manager, so the client area is the whole control.
  TSize GetClientSize() const { return FSize; }
  TRect GetClientRect() const { return TRect::At({}, FSize); }
  virtual TPoint GetClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const { return point + GetClientOrigin(); }
  TPoint ScreenToClient(TPoint point) const { return point - GetClientOrigin(); }

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign align);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors);
  const TSizeConstraints& GetConstraints() const { return FConstraints; }
  void SetConstraints(const TSizeConstraints& constraints);

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  const AnsiString& GetCaption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);
  // Setting one of these three stops the control from following its parent's.
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& font);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool show);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool follow);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool follow);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool follow);

  const AnsiString& GetHint() const { return FHint; }
  void SetHint(const AnsiString& hint) { FHint = hint; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);
  TPopupMenu* GetPopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);
  TAction* GetAction() const;
  void SetAction(TAction* action);

  // Painting. Invalidate has the control painted soon; Update paints now what is waiting.
  TCanvas* GetCanvas();
  void Invalidate();
  void Update();
  void Repaint();
  // Visible, in parents that are all visible, up to a form or a host's widget.
  virtual bool IsShowing() const;
  // The control's picture as it stands, without its children.
  const TBitmap& GetSurface() const { return FSurface; }
  // The up-to-date picture with all visible children, on white. Needs no window.
  TBitmap Snapshot();
  // The same picture on another canvas, over what is there.
  void PaintTo(TCanvas* canvas, TPoint at);

  // While a control has the capture, it gets the mouse messages of all the program's windows.
  bool GetMouseCapture() const;
  void SetMouseCapture(bool capture);

  // Starts drag and drop, which ends when the mouse button comes up or Escape is pressed.
  void BeginDrag();
  bool Dragging() const;
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode mode) { FDragMode = mode; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }

  // Each routes its message to the virtual handler named after it.
  void Dispatch(const TWMMouse& message);
  void Dispatch(TWMNCHitTest& message) { WMNCHitTest(message); }
  void Dispatch(TCMHintShow& message) { CMHintShow(message); }
  void Dispatch(TNotice notice);

  virtual void Click();

  TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnResize;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TNotifyEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  // Stored and streamed only.
  int HelpContext = 0;
  TBiDiMode BiDiMode = bdLeftToRight;
  bool ParentBiDiMode = true;
  TDragKind DragKind = dkDrag;
  TNotifyEvent OnStartDock;
  TEndDragEvent OnEndDock;

 protected:
  // Message handlers. The base version is the platform's own handling: call it to pass the message
  // on. It may run the host's code, so check a TWeak before going on after it.
  virtual void WMMouseMove(const TWMMouse& message);
  virtual void WMLButtonDown(const TWMMouse& message);
  virtual void WMLButtonDblClk(const TWMMouse& message);
  virtual void WMLButtonUp(const TWMMouse& message);
  virtual void WMRButtonDown(const TWMMouse& message);
  virtual void WMRButtonUp(const TWMMouse& message);
  virtual void WMNCHitTest([[maybe_unused]] TWMNCHitTest& message) {}
  virtual void CMHintShow([[maybe_unused]] TCMHintShow& message) {}
  // A windowed control gets these two when its window is created, and from then on at each change.
  virtual void WMSize();
  virtual void WMMove() {}
  virtual void WMEraseBkgnd() {}
  virtual void WMPaint() { Paint(); }
  virtual void WMSetFocus() {}
  virtual void WMKillFocus() {}
  virtual void WMExitSizeMove() {}
  virtual void WMEnterMenuLoop() {}
  virtual void WMExitMenuLoop() {}
  virtual void CMMouseEnter() {}
  virtual void CMMouseLeave() {}
  virtual void CMEnter() {}
  virtual void CMExit() {}
  virtual void CMVisibleChanged();
  virtual void CMEnabledChanged();
  virtual void CMTextChanged() {}
  virtual void CMFontChanged() { Invalidate(); }
  virtual void CMColorChanged() { Invalidate(); }

  // What the platform's handling calls. Each base version fires the event of its name.
  virtual void Paint() {}
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, TPoint position);
  virtual void MouseMove(TShiftState shift, TPoint position);
  virtual void MouseUp(TMouseButton button, TShiftState shift, TPoint position);
  virtual void Resize();

 private:
  friend class TAction;
  friend class TKeyboard;
  friend class TPointer;
  friend class TWinControl;

  // Lets the stock widget behind the control, if there is one, act on the input being dispatched.
  virtual void DefaultHandler() {}
  virtual void BoundsChanged(bool moved, bool resized);
  virtual void ParentChanged() {}
  virtual void PassOnInherited() {}
  virtual void PictureChanged();
  virtual bool StartsFromBlank() const { return true; }
  virtual bool DragsOnPress() const { return FDragMode == dmAutomatic; }
  virtual bool AcceptsInput() const { return FEnabled; }
  virtual void PaintWaiting();
  virtual void Compose(TCanvas* canvas, TPoint origin);

  // Showing, and neither the control nor a parent refuses input.
  bool IsReachable() const;
  void ApplyFont(const TFont& font);
  void ApplyColor(TColor color);
  bool NegotiateSize(TSize& size);
  void RecordAnchorBase();
  void FollowParent();
  void FollowAction();
  bool SurvivesDefaultHandler();
  void Press(const TWMMouse& message);
  void Release(const TWMMouse& message);
  void ShowContextMenu(TPoint position);

  TWinControl* FParent = nullptr;
  TPoint FPosition;
  TSize FSize;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TSizeConstraints FConstraints;
  // The bounds that the host last gave, and the parent's size then: anchoring never accumulates.
  TRect FAnchorBounds;
  TSize FAnchorParentSize;

  bool FVisible = true;
  bool FEnabled = true;
  AnsiString FCaption;
  TFont FFont;
  TColor FColor = clWindow;
  bool FShowHint = false;
  bool FParentFont = true;
  bool FParentColor = true;
  bool FParentShowHint = true;
  AnsiString FHint;
  TCursor FCursor = crDefault;
  TWeak<TPopupMenu> FPopupMenu;
  TWeak<TAction> FAction;
  TDragMode FDragMode = dmManual;
  TCursor FDragCursor = crDrag;

  TBitmap FSurface{TBitmap::AsLayer{}};
  bool FNeedsPaint = true;
  bool FClicked = false;
};

// A control without a window. It lies under its windowed siblings and never has the focus.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};

// Null releases the capture, whoever has it.
void SetCaptureControl(TControl* control);
inline void ReleaseCapture() { SetCaptureControl(nullptr); }
