/*
 * Lays out, measures and paints the rows of a tree view, putting work off until it is needed.
 * Changes withdraw the rows or mark a repaint as pending, and queue CatchUp(), which refills the
 * model, scrolls to a node to be revealed, repaints and places the label editor. Questions about
 * geometry or keys call CatchUp() first, so they are answered from the items as they now stand.
 * RowOf() is the one source of a row's measures. The selection lives in the shared items; Qt's
 * current index is only borrowed to work out moves.
 */
#include "platform/widgets/tree/TreeWidget.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <map>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

constexpr int kIndent = 19;
constexpr int kIconSize = 16;
constexpr int kIconGap = 3;
constexpr int kPadding = 2;  // around a label's text
constexpr int kNoteGap = 5;
constexpr int kMinEditorWidth = 120;
constexpr double kCutOpacity = 0.45;

// True when every ancestor is expanded. The node's own state does not matter, nor whether its row
// is scrolled out of sight.
bool IsOnShow(const TTreeNode& node) {
  const TTreeNode* parent = node.GetParent();
  return !parent || (parent->GetExpanded() && IsOnShow(*parent));
}

}  // namespace

TTreeWidget::TTreeWidget(std::shared_ptr<TTreeNodes> items) : FModel(std::move(items)) {
  setModel(&FModel);
  setHeaderHidden(true);
  // The column keeps the width that WidenForRowsInView() gives it, from which the horizontal
  // scroll range follows.
  header()->setStretchLastSection(false);
  setUniformRowHeights(true);
  setSelectionMode(NoSelection);
  setEditTriggers(NoEditTriggers);
  // Otherwise setting the current index in StartFromSelected() would scroll the view, though it
  // only prepares a question.
  setAutoScroll(false);
  Restyle();
  Reveal(FModel.GetItems().GetSelected());
}

void TTreeWidget::Restyle() {
  const TCustomTreeView& view = *GetView();
  // Comes first, as the row height may change below and the scroll position has to be read while
  // the rows still stand.
  WithdrawRows();
  setFont(ToQt(view.GetFont()));
  QPalette colors = palette();
  colors.setColor(QPalette::Base, ToQt(view.GetColor()));
  colors.setColor(QPalette::Text, ToQt(view.GetFont().Color));
  colors.setColor(QPalette::Highlight, ToQt(clHighlight));
  colors.setColor(QPalette::HighlightedText, ToQt(clHighlightText));
  setPalette(colors);
  // Room for the taller of text and icon: a font 13 pixels high gives 16 + 2 = 18, one of 20 gives
  // 22.
  FRowHeight = std::max(fontMetrics().height(), kIconSize) + kPadding;
  FModel.SetRowHeight(FRowHeight);
}

void TTreeWidget::WithdrawRows() {
  // A second call before the rows return must not overwrite the saved scroll position with that of
  // an empty view.
  if (!FModel.IsFilled()) return;
  FScrollPosition = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
  FModel.SetFilled(false);
  CatchUpSoon();
}

void TTreeWidget::InvalidateRows() {
  // However many calls come before the next CatchUp(), only the first one queues it.
  if (!std::exchange(FPaintPending, true)) CatchUpSoon();
}

void TTreeWidget::Reveal(TTreeNode* node) {
  // Only the latest request is kept, and weakly, so the node may go before its turn comes.
  FNodeToReveal = node;
  InvalidateRows();
}

void TTreeWidget::CatchUpSoon() {
  // Queued, so it runs from the event loop after the present handler is done. Qt drops the call if
  // the widget is destroyed first.
  QMetaObject::invokeMethod(this, &TTreeWidget::CatchUp, Qt::QueuedConnection);
}

// May be called at any time and does only what is outstanding. The rows come first, because
// revealing needs their indexes; the editor comes last, when scrolling has settled.
void TTreeWidget::CatchUp() {
  if (!GetView()) return;
  if (!FModel.IsFilled()) FillRows();
  // While the widget is hidden the request is kept; showEvent() queues another try.
  if (isVisible() && FNodeToReveal) {
    const int left = horizontalScrollBar()->value();
    // For a node under a collapsed one, scrollTo() would expand the parents in the widget behind
    // the items' back. Such a request is dropped.
    if (IsOnShow(*FNodeToReveal)) scrollTo(FModel.IndexOf(FNodeToReveal));
    // scrollTo() may also scroll sideways, which is undone here.
    horizontalScrollBar()->setValue(left);
    FNodeToReveal = nullptr;
  }
  if (std::exchange(FPaintPending, false)) viewport()->update();
  PlaceEditor();
}

void TTreeWidget::FillRows() {
  FModel.SetFilled(true);
  scheduleDelayedItemsLayout();  // so that expanding only takes note
  for (TTreeNode* node = FModel.GetItems().GetFirstNode(); node; node = node->GetNextVisible()) {
    if (node->GetExpanded()) expand(FModel.IndexOf(node));
  }
  // The layout has to be done before the scroll bar is set, or its old range would cut the saved
  // value short.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(FScrollPosition.y());
  // Widening only ever adds, so starting from 1 is what lets the column shrink. The horizontal
  // position can be restored only after the width is back.
  setColumnWidth(0, 1);
  WidenForRowsInView();
  horizontalScrollBar()->setValue(FScrollPosition.x());
}

void TTreeWidget::showEvent(QShowEvent* event) {
  QTreeView::showEvent(event);
  CatchUpSoon();
}

// Measures in viewport coordinates. At level 2 with images, unscrolled, the button spans 38 to 57
// and the icon 57 to 76; a text 50 wide gives a label from 76 to 130. Without images the icon is
// empty and the label starts at 57. An item without children still keeps the room for a button.
TTreeRow TTreeWidget::RowOf(const TTreeNode& node, int top) const {
  const TCustomTreeView& view = *GetView();
  const auto cell = [&](int left, int width) {
    return TRect::At({left, top}, {width, FRowHeight});
  };
  const int left = node.GetLevel() * kIndent - horizontalOffset();
  TTreeRow row{.Line = cell(0, viewport()->width())};
  if (view.GetShowButtons() && node.GetHasChildren()) row.Button = cell(left, kIndent);
  row.Icon = cell(left + kIndent, view.GetImages() ? kIconSize + kIconGap : 0);
  row.Label =
      cell(row.Icon.Right, fontMetrics().horizontalAdvance(ToQt(node.GetText())) + 2 * kPadding);
  return row;
}

TTreeRow TTreeWidget::ClientRowOf(const TTreeNode& node) {
  CatchUp();
  if (!IsOnShow(node)) return {};
  TTreeRow row = RowOf(node, visualRect(FModel.IndexOf(&node)).top());
  // From viewport to client coordinates, which differ by the viewport's position in the widget.
  for (TRect* piece : {&row.Line, &row.Button, &row.Icon, &row.Label}) {
    *piece = piece->Offset(FromQt(viewport()->pos()));
  }
  return row;
}

TTreeNode* TTreeWidget::NodeAt(TPoint clientPoint) {
  CatchUp();
  if (!viewport()->geometry().contains(ToQt(clientPoint))) return nullptr;
  // Asked at x = 0, because the column may be narrower than the viewport while a row counts across
  // all of it.
  return TTreeModel::NodeOf(indexAt({0, clientPoint.Y - viewport()->y()}));
}

QScrollBar* TTreeWidget::ScrollBar(Qt::Orientation orientation) {
  CatchUp();
  return orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void TTreeWidget::StartFromSelected() {
  CatchUp();
  setCurrentIndex(FModel.IndexOf(FModel.GetItems().GetSelected()));
}

TTreeNode* TTreeWidget::NodeAfterKey(TKey key) {
  static const std::map<TKey, CursorAction> kMoves{
      {vkUp, MoveUp},   {vkDown, MoveDown},     {vkHome, MoveHome},
      {vkEnd, MoveEnd}, {vkPageUp, MovePageUp}, {vkPageDown, MovePageDown}};
  const auto move = kMoves.find(key);
  if (move == kMoves.end()) return nullptr;
  StartFromSelected();
  // moveCursor() only works out the index; the caller does the selecting.
  return TTreeModel::NodeOf(moveCursor(move->second, Qt::NoModifier));
}

TTreeNode* TTreeWidget::NodeAfterTyping(char32_t character) {
  StartFromSelected();
  const QModelIndex before = currentIndex();
  // Qt joins characters typed in quick succession, so "a" and then "b" look for "ab". The search
  // moves the current index, and the comparison shows whether it found another row.
  keyboardSearch(QString::fromUcs4(&character, 1));
  return currentIndex() == before ? nullptr : TTreeModel::NodeOf(currentIndex());
}

void TTreeWidget::OpenEditor(TTreeNode* node) {
  CatchUp();
  FEditedNode = node;
  // The editor does not close itself: it reports to the view, whose EndEdit() calls CloseEditor()
  // and passes the text on.
  FEditor = new TLabelEditor(viewport(), ToQt(node->GetText()), [this](bool cancel) {
    if (TCustomTreeView* view = GetView()) Guarded([&] { view->EndEdit(cancel); });
  });
  FEditor->show();
  FEditor->setFocus();
  PlaceEditor();
}

void TTreeWidget::PlaceEditor() {
  if (!FEditor) return;
  if (!FEditedNode || !IsOnShow(*FEditedNode)) {
    // The node is gone or hidden under a collapsed one. The text is dropped, as nobody takes the
    // result.
    CloseEditor();
    return;
  }
  TRect place = RowOf(*FEditedNode, visualRect(FModel.IndexOf(FEditedNode)).top()).Label;
  // Leaves room to type: a label 54 wide gets 120, one 154 wide gets 173.
  place.Right = std::max(place.Right + kIndent, place.Left + kMinEditorWidth);
  FEditor->setGeometry(ToQt(place.Inflated(1, 1)));
}

std::optional<AnsiString> TTreeWidget::CloseEditor() {
  // Needs an open editor. Both fields are cleared before focus moves or the editor hides, so if
  // either makes the editor report back, EndEdit() finds no edit and returns.
  TLabelEditor* const editor = std::exchange(FEditor, nullptr);
  FEditedNode = nullptr;
  if (window()->focusWidget() == editor) setFocus();
  editor->hide();
  // The call may come from the editor's own callback, so it must not be deleted at once. Its text
  // can still be read below.
  editor->deleteLater();
  return editor->HasChanged() ? std::optional(FromQt(editor->text())) : std::nullopt;
}

std::vector<TWeak<TTreeNode>> TTreeWidget::NodesInView() {
  std::vector<TWeak<TTreeNode>> nodes;
  TTreeNode* node = TTreeModel::NodeOf(indexAt({0, 0}));
  // With rows of 18 in a viewport 100 high, the tops run from 0 to 90: six nodes, the last one cut
  // off.
  for (int top = 0; node && top <= viewport()->height(); top += FRowHeight) {
    nodes.emplace_back(node);
    node = node->GetNextVisible();
  }
  return nodes;
}

// The host has its say before Qt starts to paint, so it may do to the items what it likes.
void TTreeWidget::CollectLooks() {
  std::unordered_map<const TTreeNode*, TTreeItemLook> looks;
  const QPointer self(this);
  for (const TWeak<TTreeNode>& node : NodesInView()) {
    if (!node) continue;
    TTreeItemLook look = GetView()->LookOf(node);
    // LookOf() can run host code that destroys the node. The map is keyed by bare addresses, so
    // only living nodes go in, and a fresh map replaces the old one each time.
    if (node) looks[node] = std::move(look);
  }
  if (self) FLooks = std::move(looks);
}

// Measuring every row would take as long as listing them, so the width grows as rows come by.
void TTreeWidget::WidenForRowsInView() {
  int width = columnWidth(0);
  for (const TWeak<TTreeNode>& node : NodesInView()) {
    const auto look = FLooks.find(node);
    const AnsiString note = look == FLooks.end() ? AnsiString() : look->second.Note;
    // RowOf() takes the scroll offset off, so it is added back: a label ending at 130 is measured
    // as 90 when scrolled by 40. The gap and the note's width follow.
    width = std::max(width, horizontalOffset() + RowOf(*node, 0).Label.Right + kNoteGap +
                                fontMetrics().horizontalAdvance(ToQt(note)));
  }
  if (width == columnWidth(0)) return;
  setColumnWidth(0, width);
  updateGeometries();
}

void TTreeWidget::paintEvent(QPaintEvent* event) {
  const QPointer self(this);
  CatchUp();
  Guarded([this] { CollectLooks(); });
  if (!self || !GetView()) return;
  // The host may have changed items while giving the looks, so the rows are brought up to date
  // again before Qt walks them.
  CatchUp();
  WidenForRowsInView();
  QTreeView::paintEvent(event);
}

void TTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const TTreeNode& node = *TTreeModel::NodeOf(index);
  const TTreeRow row = RowOf(node, option.rect.top());
  // Pen and opacity set for one row must not carry over to the next.
  painter->save();
  if (!row.Button.IsEmpty()) DrawButton(*painter, node, row.Button);
  DrawLabel(*painter, node, row.Label);
  DrawIcon(*painter, node, row.Icon);
  painter->restore();
}

void TTreeWidget::DrawButton(QPainter& painter, const TTreeNode& node, const TRect& place) const {
  QStyleOption button;
  button.initFrom(this);
  button.rect = ToQt(place);
  button.state = QStyle::State_Enabled | QStyle::State_Children;
  button.state.setFlag(QStyle::State_Open, node.GetExpanded());
  style()->drawPrimitive(QStyle::PE_IndicatorBranch, &button, &painter, this);
}

void TTreeWidget::DrawIcon(QPainter& painter, const TTreeNode& node, const TRect& place) const {
  const TImageList* images = GetView()->GetImages();
  const int index = node.HasState(nsSelected) ? node.GetSelectedIndex() : node.GetImageIndex();
  const TBitmap* image = images ? images->GetBitmap(index) : nullptr;
  if (!image) return;
  painter.setOpacity(node.HasState(nsCut) ? kCutOpacity : 1);
  painter.drawImage(QRect(place.Left, place.Center().Y - kIconSize / 2, kIconSize, kIconSize),
                    ToQt(*image));
}

void TTreeWidget::DrawLabel(QPainter& painter, const TTreeNode& node, const TRect& place) const {
  const auto found = FLooks.find(&node);
  // A node without a collected look gets the plain window colours.
  const TTreeItemLook look = found == FLooks.end() ? TTreeItemLook() : found->second;
  const QRect label = ToQt(place);
  constexpr int kOneLine = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
  painter.fillRect(label, ToQt(look.Background));
  painter.setPen(palette().color(QPalette::Text));
  // Drawn in the label's rectangle moved to the right; as clipping is off, a longer note runs on
  // past it. It comes before the opacity is set, so a cut item's note is not dimmed.
  painter.drawText(label.translated(label.width() + kNoteGap, 0), kOneLine, ToQt(look.Note));

  painter.setPen(QPen(ToQt(look.TextColor), 0, Qt::DotLine));
  if (hasFocus() && &node == FModel.GetItems().GetSelected()) {
    // An outline covers one pixel more than its rectangle's width and height, hence the -1.
    painter.drawRect(label.adjusted(0, 0, -1, -1));
  }
  painter.setOpacity(node.HasState(nsCut) ? kCutOpacity : 1);
  painter.drawText(label.translated(kPadding, 0), kOneLine, ToQt(node.GetText()));
}
