/*
 * Fills a cell's part pointers from the template's fields by name, so that behaviours can reach a
 * sprite, number or marker without searching the node tree.
 */
#include "gameplay/cells/cell_comp.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "gameplay/effects/number_drawer_scale.h"

namespace vorn {

VORN_COMPONENT(CellComp);

// The strings, not the member names, tie this to the template. They must match its field names
// letter for letter, odd spellings such as "scatte" included. A new part needs a member, a line
// here and a field there.
void CellComp::Read(Fields& fields) {
    fields.Require("baseObj", baseObj);
    fields.Require("baseImg", baseImg);
    fields.Require("numDrawer", numDrawer);
    fields.Require("numTL", numTL);
    fields.Require("numTR", numTR);
    fields.Require("numBL", numBL);
    fields.Require("numBR", numBR);
    fields.Require("numTC", numTC);
    fields.Require("addBallNum", addBallNum);
    fields.Require("addBullet1", addBullet1);
    fields.Require("addBullet2", addBullet2);
    fields.Require("addBullet3", addBullet3);
    fields.Require("scatte", scatte);
    fields.Require("laserV", laserV);
    fields.Require("laserH", laserH);
    fields.Require("laserS", laserS);
    fields.Require("boomV", boomV);
    fields.Require("boomH", boomH);
    fields.Require("boomS", boomS);
    fields.Require("boomA", boomA);
    fields.Require("doorOpen", doorOpen);
    fields.Require("doorClose", doorClose);
    fields.Require("dingOpen", dingOpen);
    fields.Require("dingClose", dingClose);
}

}  // namespace vorn
