// Decides which control gets each mouse event: the one with the capture, or else the one under the
// pointer. While a window or a drag-and-drop source is being dragged, that drag gets them instead.
#pragma once

#include <optional>

#include "platform/ui/WinControl.h"

class QMouseEvent;

class TPointer {
 public:
  void Serve(TWinControl& receiver, const QMouseEvent& event);
  // The pointer has left one of our top-level windows.
  void Leave();

  // None while the pointer is outside our windows, where we don't see it move.
  std::optional<TPoint> GetPosition() const;
  TShiftState GetShiftState() const { return FShift; }
  void SetModifierKeys(TShiftState keys);

  TControl* GetCapture() const { return FCapture; }
  void SetCapture(TControl* control) { FCapture = control; }
  void RefreshCursor();

  void DragWindow(TWinControl& window);
  void BeginDrag(TControl& source);
  TControl* GetDragSource() const { return FDrag ? FDrag->Source.Get() : nullptr; }
  // Gives up either kind of drag. Answers whether there was one.
  bool CancelDrag();

 private:
  struct WindowMove {
    TWeak<TWinControl> Window;
    TPoint StartPointer;
    TRect StartBounds;
  };
  struct DragAndDrop {
    TWeak<TControl> Source;
    TWeak<TControl> Target;
    TCursor CursorBefore = crDefault;
  };

  TControl* FindControl(TWinControl& receiver) const;
  void DropUnreachableCapture();
  void SetHovered(TControl* control);
  void Deliver(TControl& target, TWMMouse message);
  void ContinueMove(const TWMMouse& message);
  void ContinueDrag(TControl* under, const TWMMouse& message);
  bool AskTarget(TDragState state);
  bool Ask(const DragAndDrop& drag, TDragState state) const;
  void EndDrag(bool drop);

  TPoint FPosition;
  TShiftState FShift;
  bool FInside = false;
  TWeak<TWinControl> FReceiver;  // whose widget shows the cursor
  TWeak<TControl> FCapture;
  TWeak<TControl> FHovered;
  std::optional<WindowMove> FMove;
  std::optional<DragAndDrop> FDrag;
};

TPointer& Pointer();
