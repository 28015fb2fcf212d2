// Preparing the process's heap for a large job.
#pragma once

#include <QtGlobal>

// A conversion holds up to some thirty bytes of tables, lines and pages per byte of input,
// nearly all of it fresh from the system. On Linux with glibc this sets aside that much heap
// up front (address space: only what the job uses is ever touched) and marks it for
// transparent huge pages, so that filling it costs one page fault per 2 MB instead of one
// per 4 KB; memory freed between the steps stays with the process and is reused in address
// order. Small inputs are left alone; where any of it is unavailable, nothing changes.
void bereidGeheugenVoor(qint64 invoerBytes);
