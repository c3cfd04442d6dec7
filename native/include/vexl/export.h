#pragma once

#define VEXL_EXPORT __attribute__((visibility("default")))

/// Marks an entry point. Texts are NUL-terminated UTF-8 and are copied if kept; flags are nonzero for true.
/// Unless it says otherwise, an entry returns 0, or -1 when it did nothing.
#ifdef __cplusplus
#define VEXL_ENTRY extern "C" VEXL_EXPORT
#else
#define VEXL_ENTRY VEXL_EXPORT
#endif
