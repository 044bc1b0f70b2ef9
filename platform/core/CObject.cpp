/*
 * Gives objects that store nothing a Serialize that leaves the archive untouched.
 */
#include "platform/core/CObject.h"

void CObject::Serialize(CArchive&) {}
