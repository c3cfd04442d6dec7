/// vexlcore: the receive queues, in which the answers of all the libraries wait until their owner ticks them.
#pragma once
#include <stdint.h>

#include "vexl/export.h"

struct VexlCoreCallbacks {
    /// `table` is "<game>_an_<topic>"; `data` is key=value pairs joined by "&".
    void (*OnReportTolmi)(int handle, const char* table, const char* data);
};

VEXL_ENTRY int vexlcore_init(const char* gameName, int handle, const void* table, int tableSize);
/// Drops whatever still waits in a queue.
VEXL_ENTRY int vexlcore_destroy(void);
VEXL_ENTRY int vexlcore_pause(void);
VEXL_ENTRY int vexlcore_resume(void);
/// Runs what waits in the main queue, on the calling thread. The libraries keep their own time and ignore `deltaT`.
VEXL_ENTRY int vexlcore_tick(uint64_t deltaT);

/// A callback hands back its answer with one of these, and returns their result: the answer's length.
VEXL_ENTRY int vexlcore_store(const char* text);
VEXL_ENTRY int vexlcore_store2(const char* data, int len);

/// Writes the main queue's name and returns its length. Works before `vexlcore_init`.
VEXL_ENTRY int vexlcore_getMainRecvQueue(char* out, int len);
VEXL_ENTRY int vexlcore_createRecvQueue(const char* namedGuid);
VEXL_ENTRY int vexlcore_tickRecvQueue(const char* namedGuid);
VEXL_ENTRY int vexlcore_destroyRecvQueue(const char* namedGuid);
