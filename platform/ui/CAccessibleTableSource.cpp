#include "platform/ui/CAccessibleTableSource.h"

#include "platform/ui/CAccessibleTable.h"

CAccessibleTableSource::CAccessibleTableSource()
{
    // Before the first widget of such a window is asked for.
    CAccessibleTable::InstallFactory();
}
