/*
 * Stands for one row and column of a painted table. CAccessibleTable makes the cell and registers
 * it with Qt's cache, which owns it from then on. The cell finds its table again through the
 * widget for each answer instead of keeping a pointer to it.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class CAccessibleTable;

// One cell of a CAccessibleTable: its text read afresh from the window each
// time, so it never shows an old value.
class CAccessibleTableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CAccessibleTableCell(QWidget* table, int nRow, int nColumn);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    CAccessibleTable* Table() const;

    // Becomes null by itself when the widget is destroyed, so a late query finds no table rather
    // than a dangling pointer.
    QPointer<QWidget> m_table;
    // Fixed for the cell's life; isValid() compares both numbers with the table's present size.
    int m_nRow;
    int m_nColumn;
};
