// Resource identifiers shared by tolvik.rc and the window code.
#pragma once

// The application icon; the lowest id, so Explorer shows it for the executable too.
#define IDI_TOLVIK 1
