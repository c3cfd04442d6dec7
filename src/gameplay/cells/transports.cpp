/*
 * Moves a cell between slots, leaving the old one, if any, first.
 */
#include "gameplay/cells/transports.h"

#include "gameplay/board/grid.h"

namespace vorn {

void TransSink::EnterSink(Grid& desGrid) {
    if (Grid* srcGrid = mCell.grid()) srcGrid->DetachCell();
    desGrid.AttachCell(mCell);
}

}  // namespace vorn
