#include "platform/ui/window/CAccessibleTableSource.h"

#include "platform/ui/window/CAccessibleTable.h"

CAccessibleTableSource::CAccessibleTableSource()
{
    // Before the first widget of such a window is asked for.
    CAccessibleTable::InstallFactory();
}
