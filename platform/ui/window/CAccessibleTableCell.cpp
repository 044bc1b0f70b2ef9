/*
 * Answers for a single table cell, which has no children and holds only its widget, row and
 * column. A query goes through Table() to the table's interface and from there to the window's
 * source. Row and column never change, while the table may shrink, so text, place and state check
 * isValid() first and otherwise come back empty or marked invalid.
 */
#include "platform/ui/window/CAccessibleTableCell.h"

#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CAccessibleTableSource.h"
#include "platform/ui/qt/CQtText.h"

CAccessibleTableCell::CAccessibleTableCell(QWidget* table, int nRow, int nColumn)
    : m_table(table)
    , m_nRow(nRow)
    , m_nColumn(nColumn)
{
}

// Null once the widget is destroyed, as m_table then clears itself, or when Qt gives the widget
// another kind of interface.
CAccessibleTable* CAccessibleTableCell::Table() const
{
    return m_table ? dynamic_cast<CAccessibleTable*>(QAccessible::queryAccessibleInterface(m_table)) : nullptr;
}

// Only the upper bounds are tested, since CAccessibleTable::child() makes no cell with a negative
// row or column.
bool CAccessibleTableCell::isValid() const
{
    const CAccessibleTable* table = Table();
    return table && m_nRow < table->rowCount() && m_nColumn < table->columnCount();
}

// No QObject stands behind a cell, so events about it name the table's widget and a child number
// instead.
QObject* CAccessibleTableCell::object() const
{
    return nullptr;
}

QWindow* CAccessibleTableCell::window() const
{
    const CAccessibleTable* table = Table();
    return table ? table->window() : nullptr;
}

QAccessibleInterface* CAccessibleTableCell::parent() const
{
    return Table();
}

QAccessibleInterface* CAccessibleTableCell::child(int) const
{
    return nullptr;
}

int CAccessibleTableCell::childCount() const
{
    return 0;
}

int CAccessibleTableCell::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* CAccessibleTableCell::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CAccessibleTableCell::focusChild() const
{
    return nullptr;
}

// The column's name serves as the description, so a listener can tell which column a bare value
// belongs to.
QString CAccessibleTableCell::text(QAccessible::Text t) const
{
    const CAccessibleTable* table = Table();
    const CAccessibleTableSource* source = table ? table->Source() : nullptr;
    if (!source || !isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return CQtText::ToQString(source->AccessibleCellText(m_nRow, m_nColumn));
    case QAccessible::Description:
        return CQtText::ToQString(source->AccessibleColumnName(m_nColumn));
    default:
        return {};
    }
}

void CAccessibleTableCell::setText(QAccessible::Text, const QString&) {}

QRect CAccessibleTableCell::rect() const
{
    const CAccessibleTable* table = Table();
    return table && isValid() ? table->CellRect(m_nRow, m_nColumn) : QRect();
}

QAccessible::Role CAccessibleTableCell::role() const
{
    return QAccessible::Cell;
}

QAccessible::State CAccessibleTableCell::state() const
{
    QAccessible::State state;
    const CAccessibleTable* table = Table();
    const CAccessibleTableSource* source = table ? table->Source() : nullptr;
    if (!source || !isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.readOnly = true;
    const bool current = source->AccessibleCurrentRow() == m_nRow;
    state.selected = current;
    // Must agree with CAccessibleTable::focusChild(), which also gives the current row's first
    // cell, and only while the widget has the focus.
    state.focused = current && m_nColumn == 0 && m_table->hasFocus();
    // Both rectangles are in screen coordinates. A widget from y 100 with height 200 ends at 299,
    // so a cell starting at 300 leaves an empty intersection and is reported as invisible; a cell
    // partly in view is not.
    const QRect shown = rect() & QRect(m_table->mapToGlobal(QPoint(0, 0)), m_table->size());
    state.invisible = shown.isEmpty();
    state.offscreen = state.invisible;
    return state;
}

void* CAccessibleTableCell::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool CAccessibleTableCell::isSelected() const
{
    const CAccessibleTable* table = Table();
    return table && table->isRowSelected(m_nRow);
}

// There are no header cells to point to; column names come from the table's columnDescription()
// and the cell's description.
QList<QAccessibleInterface*> CAccessibleTableCell::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface*> CAccessibleTableCell::rowHeaderCells() const
{
    return {};
}

int CAccessibleTableCell::columnIndex() const
{
    return m_nColumn;
}

int CAccessibleTableCell::rowIndex() const
{
    return m_nRow;
}

int CAccessibleTableCell::columnExtent() const
{
    return 1;
}

int CAccessibleTableCell::rowExtent() const
{
    return 1;
}

QAccessibleInterface* CAccessibleTableCell::table() const
{
    return Table();
}
