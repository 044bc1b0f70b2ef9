#pragma once

#include <QAccessibleWidget>

#include <functional>
#include <map>

class CAccessibleTableSource;

// The accessible face of a window that paints its table (a
// CAccessibleTableSource): a table whose children are its cells, row by row,
// with the current row's cells selected and, while the window has the focus,
// its first cell focused. The window tells of changes through the Notify
// calls, which cost nothing while no assistive technology listens.
class CAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CAccessibleTable(QWidget* widget);
    ~CAccessibleTable() override;

    // Makes Qt ask for this interface for every such window's widget.
    static void InstallFactory();
    // The current row moved to nRow: focus and active cell (when the window
    // has the focus), the cell's selected state and the table's selection.
    static void NotifyCurrentRow(QWidget* widget, int nRow);
    // The window got the focus: its current cell is told as focused once the
    // focus change itself has been told, which names the table only.
    static void NotifyFocusIn(QWidget* widget);
    // The texts of rows nFirst to nLast changed; a wide range is told as a
    // new table.
    static void NotifyRowsChanged(QWidget* widget, int nFirst, int nLast);
    // The table changed as a whole (a column came or went): told as a new table.
    static void NotifyRowCountChanged(QWidget* widget);
    // Rows nFirst to nLast were added, at the end of the table.
    static void NotifyRowsInserted(QWidget* widget, int nFirst, int nLast);
    // Rows nFirst to nLast, at the end of the table, are about to go: called
    // while they still count, so that their cells can be named.
    static void NotifyRowsRemoving(QWidget* widget, int nFirst, int nLast);
    // Events go to the sink instead of the platform's bridge (none on the
    // offscreen platform), as if a screen reader listened; null restores.
    static void SetEventSinkForTesting(std::function<void(QAccessibleEvent*)> sink);

    const CAccessibleTableSource* Source() const;
    // A cell's place on the screen.
    QRect CellRect(int nRow, int nColumn) const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    static bool IsListened();
    static void Tell(QAccessibleEvent& event);
    // Tells of a change of rows as the table's model changing: as a new
    // table where it is wide, else as these rows and each of their cells.
    static void TellRows(QWidget* widget, QAccessibleTableModelChangeEvent::ModelChangeType type, int nFirst,
                         int nLast, QAccessible::Event cellEvent);
    void DropCells();

    // Cells made so far, by child index; Qt's cache owns them.
    mutable std::map<int, QAccessible::Id> m_cells;
};
