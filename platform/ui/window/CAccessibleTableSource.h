#pragma once

#include "platform/ui/gfx/CRect.h"

#include <string>

// What a window that paints a table itself tells assistive technology: its
// rows and columns, each cell's text as shown (program text) and place, and
// the current row. A CWnd that derives from this is presented as a table
// (CAccessibleTable) once its widget is asked for.
class CAccessibleTableSource {
public:
    virtual std::string AccessibleName() const = 0;
    virtual int AccessibleRowCount() const = 0;
    virtual int AccessibleColumnCount() const = 0;
    virtual std::string AccessibleColumnName(int nColumn) const = 0;
    virtual std::string AccessibleCellText(int nRow, int nColumn) const = 0;
    // In client coordinates (the client widget's, or the widget's without one).
    virtual CRect AccessibleCellRect(int nRow, int nColumn) const = 0;
    // -1 when no row is current.
    virtual int AccessibleCurrentRow() const = 0;

protected:
    CAccessibleTableSource();
    virtual ~CAccessibleTableSource() = default;
};
