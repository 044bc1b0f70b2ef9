#include "resources/ProgramIcon.h"

const char* const* ProgramIcon()
{
    // folvane.svg drawn at 32 pixels when the program is built, as the
    // desktop's icons are.
    static const char* const xpm[] = {
#include "ProgramIcon32.xpm.inc"
    };
    return xpm;
}
