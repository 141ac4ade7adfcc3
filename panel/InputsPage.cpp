/*
 * Builds the "Wejścia" page, a FieldTableModel of kInputCount rows by kInputColumnCount columns.
 * Its cells are keyed "panel.inputN.<item>", shown through InputCellShownText and edited from text
 * with " sek." removed. Flag cells are never typed: toggleFlag reads the current state through
 * ShowField and stores the opposite through the binder. The "Opcje" label is not in the layout but
 * floats over space the layout reserves above the grid. placeOptionsCaption moves it over the flag
 * columns on show, on header resize and on horizontal scroll.
 */
#include "panel/InputsPage.h"

#include "binding/FieldGrid.h"
#include "images/LanguageResource.h"
#include "panel/InputsTable.h"
#include "panel/PanelMap.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// The record part of each column, as its field key ends.
QString columnItem(int column) {
  // Named columns have fixed items. Every other column uses its header in lower case, so column 7
  // "AW" gives "aw" and input 2's flag there is "panel.input2.aw". The headers come from
  // InputGridHeaders, not the translated set, so keys stay the same in either language.
  switch (column) {
    case kInputNameColumn: return QStringLiteral("name");
    case kLineTypeColumn: return QStringLiteral("linetype");
    case kSensitivityColumn: return QStringLiteral("sensitivity");
    case kReactionColumn: return QStringLiteral("reaction");
    case kEntryTimeColumn: return QStringLiteral("entrytime");
    default: return InputGridHeaders()[column].toLower();
  }
}

// One width per column, 16 in all like kInputColumnCount: number, name, line type, sensitivity,
// reaction and entry time, then ten flag columns of 22 with the last at 28.
const std::vector<int> kColumnWidths{20, 118, 86, 56, 136, 72, 22, 22, 22, 22, 22, 22, 22, 22, 22, 28};

}  // namespace

InputsPage::InputsPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("inputsPage"));
  auto *model = new FieldTableModel(services_, kInputCount, kInputColumnCount, this);
  // Headers follow the language resource, so in English columns 7 and 8 read "AE" and "BE".
  model->setColumnHeaders(InputGridHeadersFor(LanguageResource()));
  QStringList numbers;
  for (int n = 1; n <= kInputCount; ++n) {
    numbers << QString::number(n);
    // Keys start at the name column; the number column has none, and the row labels carry the
    // number instead.
    for (int c = kInputNameColumn; c < kInputColumnCount; ++c)
      model->setKey(n - 1, c, QStringLiteral("panel.input%1.%2").arg(n).arg(columnItem(c)));
  }
  model->setRowLabels(numbers);
  const Image &panel = services_.model.PanelImage;
  // The model's own text is ignored and each cell is rebuilt from the panel image, held by
  // reference so every repaint reads its current bytes. Rows are 0-based and inputs 1-based, hence
  // row + 1.
  model->displayText = [&panel](const QModelIndex &index, const QString &) {
    return InputCellShownText(panel, index.row() + 1, index.column());
  };
  // The entry time's editor starts from its number, without " sek.".
  model->editText = [](const QModelIndex &index, const QString &shown) {
    // For example, "30 sek." opens the editor as "30". Other columns start from the shown text
    // unchanged.
    return index.column() == kEntryTimeColumn ? QString(shown).remove(QStringLiteral(" sek.")) : shown;
  };
  model->hint = [](const QModelIndex &index) { return InputColumnHint(index.column()); };
  // Flags are toggled, not typed.
  model->editable = [](const QModelIndex &index) { return index.column() < kFirstFlagColumn; };
  inputs_ = grid(model, "SG_We5");
  inputs_->setColumnWidths(kColumnWidths);
  // Every line type reads whole, in either language ("0: Brak czujki" is what
  // an unused input shows). The reaction column keeps its width: only the
  // rarest type is cut there, and the column's hint lists them all.
  inputs_->widenToFit(kLineTypeColumn, InputColumnHint(kLineTypeColumn).split(u'\n'));
  inputs_->toggle = [this](const QModelIndex &cell) { return toggleFlag(cell); };  // Space, double click

  optionsCaption_ = new QLabel(QCoreApplication::translate("InputsPage", "Opcje"), this);
  optionsCaption_->setObjectName(QStringLiteral("optionsCaption"));
  optionsCaption_->setAlignment(Qt::AlignCenter);
  optionsCaption_->setFrameShape(QFrame::Box);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // Reserves the caption's height above the grid; placeOptionsCaption puts the label in that gap,
  // just above inputs_->y().
  layout->addSpacing(optionsCaption_->sizeHint().height());
  layout->addWidget(inputs_);
  layout->addStretch();
  inputs_->fitToContents();

  // Header resizes and horizontal scrolling both move the flag columns, so either one re-places
  // the caption.
  connect(inputs_->horizontalHeader(), &QHeaderView::sectionResized, this, &InputsPage::placeOptionsCaption);
  connect(inputs_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &InputsPage::placeOptionsCaption);
}

bool InputsPage::toggleFlag(const QModelIndex &cell) {
  // Invalid cells and non-flag columns return false without reaching the binder, so Space on a
  // text cell has no effect here.
  if (!cell.isValid() || cell.column() < kFirstFlagColumn) return false;
  const Field *f = inputs_->fieldModel()->field(cell);
  if (!f) return false;
  // The state is judged by the shown text: equal to kFlagSetText counts as set. The result is
  // whatever the binder's storeEdit returns.
  const bool set = ShowField(services_.model, *f) == kFlagSetText;
  return binder_->storeEdit(*f, set ? QString() : QStringLiteral("X"));
}

void InputsPage::showEvent(QShowEvent *event) {
  // The base handler runs first, so the grid's geometry is in place when the caption is
  // positioned.
  EditorPage::showEvent(event);
  placeOptionsCaption();
}

// The caption spans exactly the flag columns, wherever they are scrolled to.
void InputsPage::placeOptionsCaption() {
  QHeaderView *header = inputs_->horizontalHeader();
  // Viewport positions go negative once the flag columns scroll left past the viewport's edge.
  const int left = header->sectionViewportPosition(kFirstFlagColumn);
  const int right = header->sectionViewportPosition(kLastFlagColumn) + header->sectionSize(kLastFlagColumn);
  const QPoint origin = inputs_->viewport()->mapTo(this, QPoint(0, 0));
  const int height = optionsCaption_->sizeHint().height();
  // With the left edge at 0 and the right at 220, the width is 221. The extra pixel spans the last
  // column's right border.
  const int x = origin.x() + left, width = right - left + 1;
  // Clips the caption at the viewport's left edge. For example, with origin.x 10 and x -20, it
  // starts at 10 and loses 30 pixels of width. The width becomes 0, not negative, once the flags
  // scroll fully out.
  const int clippedLeft = std::max(x, origin.x());
  optionsCaption_->setGeometry(clippedLeft, inputs_->y() - height, std::max(0, x + width - clippedLeft), height);
}

}  // namespace vr8
