/*
 * Presents a window that supplies table data to assistive technology as a Qt accessible table,
 * whose children are the cells numbered row by row. The data stays with the window: queries look
 * it up through the widget and answer empty, zero or null when it is not there. What is kept here
 * is a map from cell number to the id of a cell object, filled on demand by child() and emptied
 * when rows are told to come or go. The static notifiers turn the window's changes into
 * accessibility events, which pass through Tell() to Qt or to a test's sink. They tell nothing
 * while nobody listens.
 */
#include "platform/ui/window/CAccessibleTable.h"

#include "platform/ui/window/CAccessibleTableCell.h"
#include "platform/ui/window/CAccessibleTableSource.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/CWnd.h"

#include <QTimer>

#include <algorithm>

namespace {

// Beyond this many rows a change is told as a new table, not cell by cell.
constexpr int kRowsToldOneByOne = 64;

// Null unless the widget is the window's own and the window is a table source. The comparison
// turns away a widget for which FromWidget answers with a window that has a different main widget.
const CAccessibleTableSource* SourceOf(const QWidget* widget)
{
    const CWnd* wnd = CWnd::FromWidget(widget);
    return wnd && wnd->GetWidget() == widget ? dynamic_cast<const CAccessibleTableSource*>(wnd) : nullptr;
}

// An empty sink means that events go to Qt. Being a local static, it is constructed on first use,
// whatever the order of static initialization.
std::function<void(QAccessibleEvent*)>& EventSink()
{
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

// Null for other objects leaves them to Qt's remaining factories and its standard interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && SourceOf(widget) ? new CAccessibleTable(widget) : nullptr;
}

} // namespace

CAccessibleTable::CAccessibleTable(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Table)
{
}

CAccessibleTable::~CAccessibleTable()
{
    // Qt's registry holds the cells and the map holds only their ids, so destroying the map alone
    // would leave the cells registered.
    DropCells();
}

void CAccessibleTable::InstallFactory()
{
    // The comma expression makes the installation part of a static's initialization, so repeated
    // calls install the factory once.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

void CAccessibleTable::SetEventSinkForTesting(std::function<void(QAccessibleEvent*)> sink)
{
    EventSink() = std::move(sink);
}

bool CAccessibleTable::IsListened()
{
    // A sink counts as a listener, so a test receives events with no assistive technology running.
    return EventSink() || QAccessible::isActive();
}

// The sink takes the event instead of Qt, so with a sink set Qt does not call modelChange() for
// it.
void CAccessibleTable::Tell(QAccessibleEvent& event)
{
    if (EventSink())
        EventSink()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// The row is represented by its first cell. Focus is told only while the widget has it, the
// selection in either case; a negative row tells nothing.
void CAccessibleTable::NotifyCurrentRow(QWidget* widget, int nRow)
{
    const CAccessibleTableSource* source = IsListened() ? SourceOf(widget) : nullptr;
    if (!source || nRow < 0)
        return;
    // Row 3 of a table with 4 columns is child 12, the same numbering that child() divides back
    // into row and column.
    const int index = nRow * source->AccessibleColumnCount();
    if (widget->hasFocus()) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(index);
        Tell(focus);
        QAccessibleEvent active(widget, QAccessible::ActiveDescendantChanged);
        active.setChild(index);
        Tell(active);
    }
    QAccessibleEvent selection(widget, QAccessible::Selection);
    selection.setChild(index);
    Tell(selection);
    // With no child set, this event concerns the table as a whole.
    QAccessibleEvent within(widget, QAccessible::SelectionWithin);
    Tell(within);
}

void CAccessibleTable::NotifyFocusIn(QWidget* widget)
{
    if (!IsListened() || !SourceOf(widget))
        return;
    // Qt tells of the focus reaching the window after the window has seen it.
    QTimer::singleShot(0, widget, [widget] {
        // Focus, source and current row are read when the timer fires, as they may have changed
        // since it was set. The widget is the timer's context object, so its destruction cancels
        // the call.
        const CAccessibleTableSource* source = SourceOf(widget);
        const int row = source ? source->AccessibleCurrentRow() : -1;
        // A row of 0 or more implies a source, so the test of the row count after it cannot reach
        // a null pointer.
        if (!widget->hasFocus() || row < 0 || row >= source->AccessibleRowCount())
            return;
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(row * source->AccessibleColumnCount());
        Tell(focus);
    });
}

// Both ends are inclusive and are clamped to the existing rows; a range that is empty after that
// tells nothing. Cell objects survive a change told cell by cell, since no position moves.
void CAccessibleTable::NotifyRowsChanged(QWidget* widget, int nFirst, int nLast)
{
    const CAccessibleTableSource* source = IsListened() ? SourceOf(widget) : nullptr;
    if (!source)
        return;
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, source->AccessibleRowCount() - 1);
    // Rows 0 to 63 differ by 63 and are told cell by cell; rows 0 to 64 become a reset.
    if (nLast - nFirst >= kRowsToldOneByOne) {
        TellRows(widget, QAccessibleTableModelChangeEvent::ModelReset, nFirst, nLast, QAccessible::NameChanged);
        return;
    }
    const int columns = source->AccessibleColumnCount();
    for (int row = nFirst; row <= nLast; ++row) {
        for (int column = 0; column < columns; ++column) {
            QAccessibleEvent changed(widget, QAccessible::NameChanged);
            changed.setChild(row * columns + column);
            Tell(changed);
        }
    }
}

void CAccessibleTable::NotifyRowCountChanged(QWidget* widget)
{
    const CAccessibleTableSource* source = IsListened() ? SourceOf(widget) : nullptr;
    // An empty table gives the range 0 to -1, which TellRows() lets through for a reset. A reset
    // tells no single cells, so the cell event passed here has no effect.
    if (source)
        TellRows(widget, QAccessibleTableModelChangeEvent::ModelReset, 0, source->AccessibleRowCount() - 1,
                 QAccessible::NameChanged);
}

void CAccessibleTable::NotifyRowsInserted(QWidget* widget, int nFirst, int nLast)
{
    TellRows(widget, QAccessibleTableModelChangeEvent::RowsInserted, nFirst, nLast, QAccessible::ObjectCreated);
}

void CAccessibleTable::NotifyRowsRemoving(QWidget* widget, int nFirst, int nLast)
{
    TellRows(widget, QAccessibleTableModelChangeEvent::RowsRemoved, nFirst, nLast, QAccessible::ObjectDestroyed);
}

// Shared by the row notifiers: tells the change itself and, unless it is a reset, each cell that
// comes or goes. An empty range is ignored except for a reset.
void CAccessibleTable::TellRows(QWidget* widget, QAccessibleTableModelChangeEvent::ModelChangeType type, int nFirst,
                                int nLast, QAccessible::Event cellEvent)
{
    const CAccessibleTableSource* source = IsListened() ? SourceOf(widget) : nullptr;
    if (!source || (nFirst > nLast && type != QAccessibleTableModelChangeEvent::ModelReset))
        return;
    // A large insertion or removal turns into a reset here, before the type is tested below, so
    // its cells are not told singly.
    if (nLast - nFirst >= kRowsToldOneByOne)
        type = QAccessibleTableModelChangeEvent::ModelReset;
    const int columns = source->AccessibleColumnCount();
    // A cell going is named before the model changes, one coming after.
    const auto tellCells = [&] {
        // With 3 columns, rows 2 to 3 are the indexes 6 to 11.
        for (int index = nFirst * columns; index < (nLast + 1) * columns; ++index) {
            QAccessibleEvent cell(widget, cellEvent);
            cell.setChild(index);
            Tell(cell);
        }
    };
    if (type == QAccessibleTableModelChangeEvent::RowsRemoved)
        tellCells();
    // The cells made for the old rows go now, whoever hears of it.
    if (auto* table = dynamic_cast<CAccessibleTable*>(QAccessible::queryAccessibleInterface(widget)))
        table->DropCells();
    QAccessibleTableModelChangeEvent change(widget, type);
    // A reset concerns the whole table and carries no range.
    if (type != QAccessibleTableModelChangeEvent::ModelReset) {
        change.setFirstRow(nFirst);
        change.setLastRow(nLast);
        change.setFirstColumn(0);
        change.setLastColumn(columns - 1);
    }
    Tell(change);
    if (type == QAccessibleTableModelChangeEvent::RowsInserted)
        tellCells();
}

const CAccessibleTableSource* CAccessibleTable::Source() const
{
    return SourceOf(widget());
}

// In screen coordinates, as Qt's accessibility expects. The source's rectangle is relative to the
// client widget where the window has one, else to the widget itself. With that origin at (100,
// 200) on the screen, a cell from (10, 20) to (60, 36) comes out at (110, 220), 50 by 16.
QRect CAccessibleTable::CellRect(int nRow, int nColumn) const
{
    const CAccessibleTableSource* source = Source();
    if (!source)
        return {};
    const CWnd* wnd = CWnd::FromWidget(widget());
    const QWidget* client = wnd->GetClientWidget() ? wnd->GetClientWidget() : widget();
    const CRect r = source->AccessibleCellRect(nRow, nColumn);
    return {client->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
}

QAccessible::Role CAccessibleTable::role() const
{
    return QAccessible::Table;
}

QString CAccessibleTable::text(QAccessible::Text t) const
{
    const CAccessibleTableSource* source = Source();
    if (t == QAccessible::Name && source)
        return CQtText::ToQString(source->AccessibleName());
    return QAccessibleWidget::text(t);
}

int CAccessibleTable::childCount() const
{
    return rowCount() * columnCount();
}

// Makes a cell object on first request and returns the same one until DropCells(), so its id stays
// stable for the listener. With 3 columns, index 7 is row 2, column 1.
QAccessibleInterface* CAccessibleTable::child(int index) const
{
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount())
        return nullptr;
    if (auto found = m_cells.find(index); found != m_cells.end())
        return QAccessible::accessibleInterface(found->second);
    auto* cell = new CAccessibleTableCell(widget(), index / columns, index % columns);
    // Registering hands the object to Qt, which keeps it until deleteAccessibleInterface() is
    // called with this id.
    m_cells[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

// The inverse of child(). A cell of another table, or an interface that is not a cell, gives -1;
// the const_cast is there because tableCellInterface() is not a const method.
int CAccessibleTable::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || child->parent() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Takes screen coordinates. The first cell's height picks the row, then the columns are searched
// in that row alone, so a point beside its cells gives null at once.
QAccessibleInterface* CAccessibleTable::childAt(int x, int y) const
{
    const CAccessibleTableSource* source = Source();
    if (!source)
        return nullptr;
    const int columns = source->AccessibleColumnCount();
    for (int row = 0; row < source->AccessibleRowCount(); ++row) {
        const QRect first = CellRect(row, 0);
        if (y < first.top() || y > first.bottom())
            continue;
        for (int column = 0; column < columns; ++column) {
            const QRect cell = CellRect(row, column);
            if (x >= cell.left() && x <= cell.right())
                return child(row * columns + column);
        }
        return nullptr;
    }
    return nullptr;
}

QAccessibleInterface* CAccessibleTable::focusChild() const
{
    const CAccessibleTableSource* source = Source();
    if (!source || !widget()->hasFocus())
        return nullptr;
    // The first cell of the current row, matching what NotifyCurrentRow() tells; cellAt() turns a
    // row of -1 into null.
    return cellAt(source->AccessibleCurrentRow(), 0);
}

void* CAccessibleTable::interface_cast(QAccessible::InterfaceType t)
{
    // Qt casts the returned void pointer straight to the table interface, so it must already point
    // at that base; a plain "this" could have a different address.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* CAccessibleTable::caption() const
{
    return nullptr;
}

QAccessibleInterface* CAccessibleTable::summary() const
{
    return nullptr;
}

// Row and column are checked separately because a column too far would land in the next row: with
// 3 columns, row 0, column 3 would be index 3, which is row 1, column 0.
QAccessibleInterface* CAccessibleTable::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

int CAccessibleTable::columnCount() const
{
    const CAccessibleTableSource* source = Source();
    return source ? source->AccessibleColumnCount() : 0;
}

int CAccessibleTable::rowCount() const
{
    const CAccessibleTableSource* source = Source();
    return source ? source->AccessibleRowCount() : 0;
}

QString CAccessibleTable::columnDescription(int column) const
{
    const CAccessibleTableSource* source = Source();
    return source && column >= 0 && column < columnCount() ? CQtText::ToQString(source->AccessibleColumnName(column))
                                                          : QString();
}

QString CAccessibleTable::rowDescription(int) const
{
    return {};
}

int CAccessibleTable::selectedCellCount() const
{
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> CAccessibleTable::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells.append(cellAt(row, column));
    return cells;
}

int CAccessibleTable::selectedColumnCount() const
{
    return 0;
}

int CAccessibleTable::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

QList<int> CAccessibleTable::selectedColumns() const
{
    return {};
}

// The current row is the selection, so there is at most one; a current row outside the table
// counts as none. The other selection queries on rows and cells build on this.
QList<int> CAccessibleTable::selectedRows() const
{
    const CAccessibleTableSource* source = Source();
    const int current = source ? source->AccessibleCurrentRow() : -1;
    if (current < 0 || current >= rowCount())
        return {};
    return {current};
}

bool CAccessibleTable::isColumnSelected(int) const
{
    return false;
}

bool CAccessibleTable::isRowSelected(int row) const
{
    return selectedRows().contains(row);
}

// The current row is moved with the keys and the mouse, as a person does.
bool CAccessibleTable::selectRow(int)
{
    return false;
}

bool CAccessibleTable::selectColumn(int)
{
    return false;
}

bool CAccessibleTable::unselectRow(int)
{
    return false;
}

bool CAccessibleTable::unselectColumn(int)
{
    return false;
}

// Called by Qt when it delivers a table model change. For one sent by TellRows() the map is
// already empty and this does nothing.
void CAccessibleTable::modelChange(QAccessibleTableModelChangeEvent*)
{
    DropCells();
}

// Object and id must go together: child() looks a kept id up in Qt's registry, and would return
// null for a cell deleted there. erase() supplies the next iterator, so the loop stays valid while
// the map shrinks.
void CAccessibleTable::DropCells()
{
    for (auto at = m_cells.begin(); at != m_cells.end(); at = m_cells.erase(at))
        QAccessible::deleteAccessibleInterface(at->second);
}
